// A window of one colour, titled as asked: the known pixels that the
// Wayland session test picks, as a native Wayland client or as an X client
// (QT_QPA_PLATFORM chooses).
//
//   hh_solid_window <title> <#RRGGBB>
#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

namespace {

class SolidWindow : public QRasterWindow {
public:
    explicit SolidWindow(QColor color)
        : color_(color)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), color_);
    }

private:
    QColor color_;
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QColor color = arguments.size() == 3 ? QColor::fromString(arguments.at(2)) : QColor();
    if (!color.isValid()) {
        std::fputs("usage: hh_solid_window <title> <#RRGGBB>\n", stderr);
        return 2;
    }
    SolidWindow window(color);
    window.setTitle(arguments.at(1));
    window.resize(300, 300);
    window.show();
    return app.exec();
}
