// Checks the ground the screen tests stand on: a private X server of depth
// 24 whose pixels Qt can read back exactly.
#include "ColorTestUtils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class XScreenHarnessTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnAPrivateXServer()
    {
        // The harness requires the xcb platform, a DISPLAY, and a screen depth of 24.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        QCOMPARE(QGuiApplication::primaryScreen()->depth(), 24);
    }

    void readsBackTheExactPixelsOfAWindow()
    {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        // The window is filled with one palette colour, so any pixel inside it should read back as
        // 0x123456.
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
        window.setPalette(palette);
        window.setGeometry(100, 120, 50, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A short wait after exposure gives the paint time to reach the screen before the grab.
        QTest::qWait(100);

        // Reads one pixel at global (110,130), 10 pixels in from the corner the window was placed
        // at.
        const QImage grab = QGuiApplication::primaryScreen()->grabWindow(0, 110, 130, 1, 1).toImage();
        QCOMPARE_COLOR(RGBToColor(qRed(grab.pixel(0, 0)), qGreen(grab.pixel(0, 0)), qBlue(grab.pixel(0, 0))),
                       RGBToColor(0x12, 0x34, 0x56));
    }
};

QTEST_MAIN(XScreenHarnessTest)
#include "XScreenHarnessTest.moc"
