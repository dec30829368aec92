// Both pickers take the device pixel under the real pointer, at every scale
// factor: Qt rounds a widget's mouse positions to logical pixels, which at
// 2 hides every odd device column and row and at 1.5 moves some onto their
// neighbour. A window of 1-pixel stripes, driven by real pointer moves
// (xdotool, in device pixels), shows each off-by-one. Run at scale 1, at
// QT_SCALE_FACTOR=1.5 and at QT_SCALE_FACTOR=2.
#include "ColorTestUtils.h"

#include "desktop/HintWindow.h"
#include "desktop/OverlayWindow.h"
#include "picking/Magnifier.h"
#include "picking/ScreenWin.h"
#include "picking/mbDeskPickerButton.h"

#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Device pixels, relative to the stripes window: 1-pixel columns on the
// left half, 1-pixel rows on the right half.
constexpr int StripesWidth = 200;   // logical
constexpr int StripesHeight = 100;  // logical
constexpr QRgb EvenColumn = qRgb(0xE8, 0x13, 0x13);
constexpr QRgb OddColumn = qRgb(0x13, 0xE8, 0x6A);
constexpr QRgb EvenRow = qRgb(0x20, 0x60, 0xA0);
constexpr QRgb OddRow = qRgb(0xF0, 0xC0, 0x30);

class StripesWindow : public QWidget {
public:
    // At a logical position whose device position is whole at 1, 1.5 and 2.
    StripesWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setAccessibleName(QStringLiteral("Stripes"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_ShowWithoutActivating);
        const qreal f = QGuiApplication::primaryScreen()->devicePixelRatio();
        image_ = QImage(qRound(StripesWidth * f), qRound(StripesHeight * f), QImage::Format_RGB32);
        for (int y = 0; y < image_.height(); ++y) {
            for (int x = 0; x < image_.width(); ++x) {
                const bool columns = x < image_.width() / 2;
                image_.setPixel(x, y, columns ? (x % 2 ? OddColumn : EvenColumn) : (y % 2 ? OddRow : EvenRow));
            }
        }
        image_.setDevicePixelRatio(f);
        setGeometry(40, 40, StripesWidth, StripesHeight);
    }

    QPoint deviceOrigin() const
    {
        const qreal f = QGuiApplication::primaryScreen()->devicePixelRatio();
        return {qRound(40 * f), qRound(40 * f)};
    }
    QImage image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image_);
    }

private:
    QImage image_;
};

// The whole primary screen in device pixels, read through Qt.
QImage DeviceScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool Xdotool(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

bool MovePointerTo(QPoint device)
{
    return Xdotool({QStringLiteral("mousemove"), QString::number(device.x()), QString::number(device.y())});
}

// Drives a lens from a panel's mouse events, as the main window does.
class LensDriver : public QObject {
public:
    explicit LensDriver(TMagnifier& lens)
        : lens_(lens)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        auto* me = static_cast<QMouseEvent*>(e);
        if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton)
            lens_.BeginMagnify(me->position());
        else if (type == QEvent::MouseMove && (me->buttons() & Qt::LeftButton))
            lens_.Magnify(me->position());
        else if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton)
            lens_.EndMagnify();
        return false;
    }

private:
    TMagnifier& lens_;
};

QString Text(TColor c)
{
    return QString::fromStdString(ColorText(c));
}

} // namespace

class ExactPointerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StripesWindow> stripes;

    // The rows: a device pixel of the stripes and the colour it shows.
    void stripeRows()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("expected");
        const int right = qRound(StripesWidth * QGuiApplication::primaryScreen()->devicePixelRatio()) / 2;
        QTest::newRow("even column 10") << QPoint(10, 30) << QStringLiteral("#E81313");
        QTest::newRow("odd column 11") << QPoint(11, 30) << QStringLiteral("#13E86A");
        QTest::newRow("even column 12") << QPoint(12, 31) << QStringLiteral("#E81313");
        QTest::newRow("odd column 13") << QPoint(13, 31) << QStringLiteral("#13E86A");
        QTest::newRow("even row 30") << QPoint(right + 10, 30) << QStringLiteral("#2060A0");
        QTest::newRow("odd row 31") << QPoint(right + 10, 31) << QStringLiteral("#F0C030");
        QTest::newRow("even row 32") << QPoint(right + 11, 32) << QStringLiteral("#2060A0");
        QTest::newRow("odd row 33") << QPoint(right + 11, 33) << QStringLiteral("#F0C030");
    }

    QPoint target(QPoint offset) const { return stripes->deviceOrigin() + offset; }

private slots:
    void init()
    {
        MovePointerTo(QPoint(700, 700));
        stripes = std::make_unique<StripesWindow>();
        stripes->show();
        QVERIFY(QTest::qWaitForWindowExposed(stripes.get()));
        // The screen shows every stripe where the tests expect it.
        const QRect device(stripes->deviceOrigin(), stripes->image().size());
        QTRY_VERIFY(DeviceScreen().copy(device) == stripes->image().convertToFormat(QImage::Format_RGB32)
                                                      .copy(QRect(QPoint(0, 0), device.size())));
    }

    void cleanup()
    {
        // A failed lens test leaves the button down.
        Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        stripes.reset();
    }

    void clickAndPickTakesTheDevicePixel_data() { stripeRows(); }

    void clickAndPickTakesTheDevicePixel()
    {
        QFETCH(QPoint, offset);
        QFETCH(QString, expected);
        TScreenForm form;
        form.SetShowHint(true);
        form.SetHintFormat(QStringLiteral("%hex"));
        std::vector<TColor> colours;
        connect(&form, &TScreenForm::selColorChanged, this, [&] { colours.push_back(form.SelectedColor()); });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(QWidget::mouseGrabber(), &form);

        // From a neighbour stripe, so that the last move is the one to the target.
        QVERIFY(MovePointerTo(target(offset) + QPoint(1, 1)));
        QVERIFY(MovePointerTo(target(offset)));
        QTRY_COMPARE(Text(colours.empty() ? clNone : colours.back()), expected);
        QTest::qWait(50);
        QCOMPARE(Text(colours.back()), expected);
        QCOMPARE(Text(form.SelectedColor()), expected);
        // The hint, at the cursor, shows the same pixel.
        QCOMPARE(form.Hint().hintText(), expected);
        QVERIFY(form.Hint().isVisible());

        // The release picks the pixel under the pointer.
        QVERIFY(Xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(Text(form.SelectedColor()), expected);
    }

    void enterPicksTheDevicePixelOfTheLastMove_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("expected");
        QTest::newRow("odd column") << QPoint(11, 30) << QStringLiteral("#13E86A");
        QTest::newRow("odd row") << QPoint(qRound(StripesWidth * QGuiApplication::primaryScreen()->devicePixelRatio()) / 2 + 10, 31)
                                 << QStringLiteral("#F0C030");
    }

    void enterPicksTheDevicePixelOfTheLastMove()
    {
        QFETCH(QPoint, offset);
        QFETCH(QString, expected);
        TScreenForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(QWidget::keyboardGrabber(), &form);
        QVERIFY(MovePointerTo(target(offset) + QPoint(1, 1)));
        QVERIFY(MovePointerTo(target(offset)));
        QTRY_COMPARE(Text(form.SelectedColor()), expected);
        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(Text(form.SelectedColor()), expected);
    }

    void enterWithoutAMovePicksTheDevicePixel_data() { enterPicksTheDevicePixelOfTheLastMove_data(); }

    // The button follows the mouse before its form opens: the pointer's
    // last move, over another window, still gives the exact pixel.
    void enterWithoutAMovePicksTheDevicePixel()
    {
        QFETCH(QPoint, offset);
        QFETCH(QString, expected);
        TmbDeskPickerButton button;
        QVERIFY(MovePointerTo(target(offset) + QPoint(1, 1)));
        QVERIFY(MovePointerTo(target(offset)));
        QTest::qWait(100);
        bool pressed = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(button.ScreenForm());
            QTRY_COMPARE(QWidget::keyboardGrabber(), button.ScreenForm());
            QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
            pressed = true;
        });
        button.click();
        QVERIFY(pressed);
        QCOMPARE(Text(button.SelectedColor()), expected);
    }

    void theLensTakesTheDevicePixel_data() { stripeRows(); }

    void theLensTakesTheDevicePixel()
    {
        QFETCH(QPoint, offset);
        QFETCH(QString, expected);
        QWidget panel(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        panel.setAccessibleName(QStringLiteral("Panel"));
        panel.setGeometry(400, 300, 100, 80);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        TMagnifier lens;
        lens.SetPanel(&panel);
        lens.SetSize(85);
        lens.SetZoomFactor(5);
        std::vector<TColor> shown;
        connect(&lens, &TMagnifier::shown, this, [&](int, int, TColor c) { shown.push_back(c); });
        LensDriver driver(lens);
        panel.installEventFilter(&driver);

        const qreal f = QGuiApplication::primaryScreen()->devicePixelRatio();
        QVERIFY(MovePointerTo(QPoint(qRound(450 * f), qRound(340 * f))));
        QTRY_COMPARE(QCursor::pos(), QPoint(450, 340));
        QVERIFY(Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTRY_VERIFY(lens.Active());
        QVERIFY(MovePointerTo(target(offset) + QPoint(1, 1)));
        QVERIFY(MovePointerTo(target(offset)));
        QTRY_COMPARE(Text(shown.empty() ? clNone : shown.back()), expected);
        QTest::qWait(50);
        QCOMPARE(Text(shown.back()), expected);
        // The lens is centred on that pixel and shows it in its centre.
        const QRect lensRect = lens.DesktopCanvas().Overlay().pictureRect();
        QCOMPARE(lensRect.topLeft() + QPoint(42, 42), target(offset));
        QCOMPARE(QColor(lens.LensBitmap().pixel(42, 42)).name().toUpper(), expected);
        QVERIFY(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_VERIFY(!lens.Active());
        QCOMPARE(Text(lens.OutColor()), expected);
        panel.removeEventFilter(&driver);
    }
};

QTEST_MAIN(ExactPointerTest)
#include "ExactPointerTest.moc"
