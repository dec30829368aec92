// The main window on a real X server with a window manager: the size it
// starts with is its outer size, frame included, Enter pressed to close a
// message box is not read as Enter typed into the colour text, the mouse
// drags the window by its tool bar, compact mode keeps the whole tool bar
// below the title bar, new window flags leave the window where it was, and
// a tray that goes away gives the window back.
#include "mainwindow/main.h"

#include "FrameExtents.h"
#include "TestProgram.h"
#include "controls/ActiveCtrls.h"
#include "desktop/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

bool Xdotool(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// A point of the tool bar that no button covers.
QPoint FreeSpotOf(QToolBar* bar)
{
    for (int x = bar->width() - 2; x > 0; --x) {
        if (!bar->childAt(x, bar->height() / 2))
            return {x, bar->height() / 2};
    }
    return {};
}

QStringList MouseTo(QPoint p)
{
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
}

} // namespace

class MainFormDesktopTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestProgram> program;
    std::unique_ptr<TMainForm> form;

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        form = std::make_unique<TMainForm>(program->environment());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        platform::setDialogs(nullptr);
        form.reset();
        program.reset();
    }

    void theStartSizeIsTheOuterSize()
    {
        QMargins frame;
        QTRY_VERIFY((frame = FrameExtents(form->winId())).top() > 0);
        QTRY_COMPARE(form->size(), QSize(380 - frame.left() - frame.right(), 387 - frame.top() - frame.bottom()));
        QTRY_COMPARE(form->frameGeometry().size(), QSize(380, 387));
        // The stored position is the frame's, and stays where it was put.
        QTRY_COMPARE(form->frameGeometry().topLeft(), QPoint(15, 15));
    }

    void enterThatClosesAMessageBoxIsNotTypedIntoTheColourText()
    {
        // The real message box, which the user closes with Enter: the press
        // closes it, and the release, a moment later, reaches the colour text.
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        form->View().EdColor->setFocus();
        QTRY_VERIFY(form->View().EdColor->hasFocus());
        form->View().EdColor->setText(QStringLiteral("#12345"));

        int boxes = 0;
        enum class Step { WaitForBox, WaitForFocusBack, Released } step = Step::WaitForBox;
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && !box->property("counted").toBool()) {
                box->setProperty("counted", true);
                ++boxes;
                if (step == Step::WaitForBox) {
                    QCOMPARE(box->text(), QStringLiteral("Cannot create # hex Color from: \r\r#12345"));
                    QVERIFY(Xdotool({QStringLiteral("keydown"), QStringLiteral("Return")}));
                    step = Step::WaitForFocusBack;
                } else {
                    box->done(0); // the box came back: close it, the test has failed
                }
                return;
            }
            if (step == Step::WaitForFocusBack && !box && form->View().EdColor->hasFocus()) {
                QVERIFY(Xdotool({QStringLiteral("keyup"), QStringLiteral("Return")}));
                step = Step::Released;
            }
        });
        watcher.start();

        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(step == Step::Released, 10000);
        QTest::qWait(500);
        QCOMPARE(boxes, 1);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#12345"));
    }

    void theMouseDragsTheWindowByItsToolBar()
    {
        QTRY_VERIFY(FrameExtents(form->winId()).top() > 0);
        QTRY_COMPARE(form->frameGeometry().topLeft(), QPoint(15, 15));
        const QPoint spot = FreeSpotOf(form->View().ToolBar1);
        QVERIFY(!spot.isNull());
        const QPoint grip = form->View().ToolBar1->mapToGlobal(spot);

        QVERIFY(Xdotool(MouseTo(grip)));
        QVERIFY(Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTRY_VERIFY(form->Modes().Dragging());
        QCOMPARE(form->windowOpacity(), 200.0 / 255.0);
        for (const QPoint step : {QPoint(20, 10), QPoint(70, 35), QPoint(130, 85)}) {
            QVERIFY(Xdotool(MouseTo(grip + step)));
            QTRY_COMPARE(form->frameGeometry().topLeft(), QPoint(15, 15) + step);
        }
        QVERIFY(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_VERIFY(!form->Modes().Dragging());
        QCOMPARE(form->windowOpacity(), 1.0);
        QVERIFY(Xdotool(MouseTo(grip + QPoint(200, 200))));
        QTest::qWait(200);
        QCOMPARE(form->frameGeometry().topLeft(), QPoint(145, 100));
        QCOMPARE(form->frameGeometry().size(), QSize(380, 387));
    }

    void compactModeShrinksTheClientAreaToTheToolBar_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("title bar") << true;
        QTest::newRow("no title bar") << false;
    }

    void compactModeShrinksTheClientAreaToTheToolBar()
    {
        QFETCH(bool, titleBar);
        QTRY_VERIFY(FrameExtents(form->winId()).top() > 0);
        QTRY_COMPARE(form->frameGeometry(), QRect(15, 15, 380, 387));
        if (!titleBar) {
            form->View().btnShowTitleBar->click();
            QTRY_COMPARE(FrameExtents(form->winId()), QMargins());
        }
        const QMargins frame = FrameExtents(form->winId());
        form->View().btnPlusMin->click();
        // The window manager's frame comes on top of the tool bar, whose
        // buttons stay whole.
        QTRY_COMPARE(form->height(), 31);
        QTRY_COMPARE(form->frameGeometry().height(), 31 + frame.top() + frame.bottom());
        QCOMPARE(form->View().ToolBar1->geometry(), QRect(0, 0, form->width(), 31));
        QVERIFY(form->View().btnPlusMin->geometry().bottom() < 31);
        // Expanded again, the client area is as high as at start-up, within
        // the outer 387, or as the layout needs at this desktop's font.
        form->View().btnPlusMin->click();
        QTRY_COMPARE(form->height(), std::max(387 - frame.top() - frame.bottom(), form->minimumSizeHint().height()));
    }

    void newWindowFlagsLeaveTheWindowWhereItWas_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("stay on top") << "btnOnTop";
        QTest::newRow("title bar") << "btnShowTitleBar";
    }

    void newWindowFlagsLeaveTheWindowWhereItWas()
    {
        QFETCH(QString, button);
        QTRY_VERIFY(FrameExtents(form->winId()).top() > 0);
        QTRY_COMPARE(form->frameGeometry().size(), QSize(380, 387));
        QTRY_COMPARE(form->frameGeometry().topLeft(), QPoint(15, 15));
        const QSize client = form->size();
        auto* toolButton = form->findChild<QToolButton*>(button);
        QVERIFY(toolButton);

        for (int i = 0; i < 2; ++i) {
            toolButton->click();
            QVERIFY(form->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            QTest::qWait(300);
            QTRY_COMPARE(form->pos(), QPoint(15, 15));
            QTRY_COMPARE(form->size(), client);
        }
        QTRY_COMPARE(form->frameGeometry(), QRect(15, 15, 380, 387));
    }

    void aTrayHostThatEndsGivesTheWindowBackMinimised()
    {
        // A small panel that holds tray icons, as a desktop's panel does.
        QProcess tray;
        tray.start(QStringLiteral("trayer"), {});
        QVERIFY2(tray.waitForStarted(5000), "the tray host trayer is not installed");
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        form->View().btnOnTray->click();
        QVERIFY(!form->isVisible());
        QTest::qWait(1200);
        QVERIFY(!form->isVisible());

        tray.kill();
        QVERIFY(tray.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(form->isVisible(), 2000);
        QVERIFY(form->isMinimized());
        QVERIFY(!form->View().TrayIcon->isVisible());
    }
};

QTEST_MAIN(MainFormDesktopTest)
#include "MainFormDesktopTest.moc"
