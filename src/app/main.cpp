#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("HueHarvester 3.4"));
    window.resize(380, 387);
    window.show();
    return app.exec();
}
