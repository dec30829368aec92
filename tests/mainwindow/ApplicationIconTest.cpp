// The tray's picture of the program: the application's own icon once the
// entry has set one, and a drawn picture before that.
#include "mainwindow/CommandIcons.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

class ApplicationIconTest : public QObject {
    Q_OBJECT

private slots:
    void withoutAnApplicationIconTheDrawnOneServes()
    {
        QVERIFY(QApplication::windowIcon().isNull());
        const QIcon icon = CommandIcons::Application();
        QVERIFY(!icon.isNull());
        // The drawn drops: the red one's centre at (12, 8) of 24 x 24.
        const QImage image = icon.pixmap(QSize(24, 24), 1.0).toImage();
        QCOMPARE(image.size(), QSize(24, 24));
        QCOMPARE(QColor(image.pixel(12, 8)), QColor(0xE8, 0x13, 0x13));
    }

    void theApplicationsIconIsTheTraysIcon()
    {
        QImage blue(16, 16, QImage::Format_ARGB32);
        blue.fill(QColor(0x11, 0x22, 0x33));
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(blue)));
        const QImage image = CommandIcons::Application().pixmap(QSize(16, 16), 1.0).toImage();
        QApplication::setWindowIcon(QIcon());
        QCOMPARE(QColor(image.pixel(8, 8)), QColor(0x11, 0x22, 0x33));
    }
};

QTEST_MAIN(ApplicationIconTest)
#include "ApplicationIconTest.moc"
