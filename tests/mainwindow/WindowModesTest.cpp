// The main window's modes on the offscreen platform: the tool bar, the
// compact and expanded sizes, stay-on-top and the title bar, dragging, the
// tray and its way back with the list editor open, F1 and Esc, help and
// closing.
#include "mainwindow/main.h"

#include "FileTestUtils.h"
#include "MainFormFixture.h"
#include "ScriptedDialogs.h"
#include "TestProgram.h"
#include "controls/ActiveCtrls.h"
#include "listeditor/editlistunit.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Installed as the handler for file URLs. QDesktopServices calls the slot by the name "open" with
// the URL, so that slot must stay a slot with this signature.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, in order.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Builds a mouse event and sends it straight to the widget, bypassing the window system. The
// global point is mapped from the widget's current place, so after the window has moved, the same
// local point gives another global point.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint local)
{
    // No button is held after a release; otherwise the given button is held, and a move with
    // Qt::NoButton holds none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, held, Qt::NoModifier);
    // sendEvent delivers the event at once, so the checks after a call see its effect.
    QApplication::sendEvent(widget, &event);
}

// A point of the tool bar that no button covers.
QPoint FreeSpotOf(QToolBar* bar)
{
    // Scans from the right edge inwards at half the bar's height and returns the first column with
    // no child there. It returns (0, 0) if every column down to 1 is covered.
    for (int x = bar->width() - 2; x > 0; --x) {
        if (!bar->childAt(x, bar->height() / 2))
            return {x, bar->height() / 2};
    }
    return {};
}

} // namespace

// Each test runs on its own program and window, made in init through start(); a test that needs
// stored settings calls start() again with them.
class WindowModesTest : public MainFormFixture {
    Q_OBJECT

private:
    std::string settingsFile() const { return program->configDir() + "hueharvester.ini"; }
    std::string helpFile() const { return program->exeDir() + "HueHarvesterHelp.html"; }

    // A run whose settings file holds settings (none when empty).
    void start(const std::string& settings = {})
    {
        // The old window is destroyed first, so its exit writes into the old program's folder
        // before that program is replaced.
        form.reset();
        program = std::make_unique<TestProgram>();
        if (!settings.empty()) {
            QDir().mkpath(QString::fromStdString(program->configDir()));
            WriteBytes(settingsFile(), settings);
        }
        form = std::make_unique<TMainForm>(program->environment());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Messages from start-up are cleared, so each test counts only its own.
        dialogs->clear();
    }

    // Ends the run; the settings file as written at exit.
    std::string finish()
    {
        // Destroying the form writes the settings, which are then read back.
        form.reset();
        return ReadBytes(settingsFile());
    }

    TEditListForm& editor() { return form->EditListForm(); }

    // Dropping the file makes it the current list; the edit button then opens it in the editor,
    // which must become the active window.
    void openInEditor(const std::string& path)
    {
        form->FormDropFiles({QString::fromStdString(path)});
        QCOMPARE(form->Unit().ColorListFile(), path);
        form->View().btnEditColors->click();
        QTRY_VERIFY(editor().isActiveWindow());
        QVERIFY(editor().Unit().EditorOpen);
    }

    // Focuses the widget and clicks the key there, a press followed by its release.
    void releaseKeyIn(QWidget* widget, Qt::Key key)
    {
        widget->setFocus();
        QTest::keyClick(widget, key);
    }

private slots:
    // The scripted dialogs must exist before start(), which clears them and whose window shows its
    // messages through them.
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        start();
    }

    void cleanup()
    {
        endRun();
    }

    void theToolBarHoldsEveryCommandInOrder()
    {
        // Each action is written as its object name, a space and its tool tip; each separator as
        // "|".
        const QStringList expected = {
            "actCopy Copy Color to Clipboard",
            "actPaste Paste Color from Clipboard",
            "|",
            "actOnTop Stay on Top",
            "actOnTray Send Application to System Tray",
            "actPlusMin Minimize or maximize Window",
            "|",
            "actColorDial1 Windows Colors",
            "actOptions Options",
            "|",
            "actClose Close Application",
            "|",
            "actAbout About",
            "actHelp Help",
            "actShowTitleBar Title Bar on/off",
        };
        QStringList actual;
        for (QAction* action : form->View().ToolBar1->actions())
            actual << (action->isSeparator() ? QStringLiteral("|") : action->objectName() + u' ' + action->toolTip());
        QCOMPARE(actual, expected);

        // Eleven buttons, one for each action above that is not a separator.
        const QStringList buttons = {"btnCopy",  "btnPaste", "btnOnTop", "btnOnTray", "btnPlusMin", "btnColorDial1",
                                     "btnOptions", "btnClose", "btnAbout", "btnHelp", "btnShowTitleBar"};
        for (const QString& name : buttons) {
            auto* button = form->findChild<QToolButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->size(), QSize(29, 29));
            // The accessible name matches the tool tip, both as set on the button and as given
            // through the accessibility interface.
            QCOMPARE(button->accessibleName(), button->defaultAction()->toolTip());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(accessible->text(QAccessible::Name), button->toolTip());
            // The window is 380 wide, and every button fits in it.
            QVERIFY2(button->isVisible(), qPrintable(name));
            QVERIFY2(button->geometry().right() < form->View().ToolBar1->width(), qPrintable(name));
            QVERIFY2(!button->icon().isNull(), qPrintable(name));
        }
        // The tool bar's extension button would hold the actions that do not fit; it is absent or
        // hidden.
        auto* extension = form->View().ToolBar1->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(!extension || !extension->isVisible());

        QCOMPARE(form->View().btnPlusMin->text(), QStringLiteral("+"));
        QVERIFY(form->View().actOnTop->isCheckable());
        QVERIFY(!form->View().btnOnTop->isChecked());
        QVERIFY(form->View().btnOptions->isEnabled());
        QVERIFY(form->View().btnAbout->isEnabled());
        QVERIFY(form->View().btnHelp->isEnabled());

        // The tray icon's context menu holds exactly its two items, in this order.
        QCOMPARE(form->View().TrayIcon->toolTip(), QStringLiteral("Click to open HueHarvester"));
        QCOMPARE(form->View().TrayIcon->contextMenu(), form->View().pmTrayIcon);
        QCOMPARE(form->View().pmTrayIcon->actions(), (QList<QAction*>{form->View().MenuItem1, form->View().MenuItem2}));
        QCOMPARE(form->View().MenuItem1->text(), QStringLiteral("Show HueHarvester"));
        QCOMPARE(form->View().MenuItem2->text(), QStringLiteral("Close HueHarvester"));
        QVERIFY(!form->View().pmTrayIcon->accessibleName().isEmpty());
    }

    void theSizeButtonSwitchesBetweenCompactAndExpanded()
    {
        // The offscreen platform gives windows a frame, as a desktop does.
        const int width = form->width();
        // The frame is 380 x 387, while the client height is 383, as shown below.
        QCOMPARE(form->frameGeometry().size(), QSize(380, 387));
        QVERIFY(form->Unit().BigSmall);

        // BigSmall is on, so the first click makes the window compact.
        form->View().btnPlusMin->click();
        // The client area is the tool bar's; the frame comes on top.
        QCOMPARE(form->height(), 31);
        QCOMPARE(form->frameGeometry().height(), 35);
        QCOMPARE(form->width(), width);
        QVERIFY(!form->Unit().BigSmall);
        QVERIFY(form->View().ToolBar1->isVisible());
        QVERIFY(!form->View().MovePanel->isVisible());
        QVERIFY(!form->View().Panel2->isVisible());
        // In the compact state the tool bar fills the whole client area.
        QCOMPARE(form->View().ToolBar1->geometry(), QRect(0, 0, width, 31));

        form->View().btnPlusMin->click();
        // Back at the start-up size, the frame of 2 around it included.
        QCOMPARE(form->height(), 383);
        QCOMPARE(form->frameGeometry().size(), QSize(380, 387));
        QCOMPARE(form->width(), width);
        QVERIFY(form->Unit().BigSmall);
        QVERIFY(form->View().MovePanel->isVisible());
        QVERIFY(form->View().Panel2->isVisible());
        // The button's caption stays "+" in both states.
        QCOMPARE(form->View().btnPlusMin->text(), QStringLiteral("+"));
    }

    void aStoredExpandedStateMakesTheFirstClickExpand()
    {
        // The stored state is compact, but the window opens at its full size.
        start("[Options]\r\nBigSmall=0\r\n");
        // The window always opens at its full start size.
        QCOMPARE(form->frameGeometry().size(), QSize(380, 387));
        QVERIFY(!form->Unit().BigSmall);
        // The first click only flips the state to expanded; the size stays as it is.
        form->View().btnPlusMin->click();
        QCOMPARE(form->frameGeometry().size(), QSize(380, 387));
        QVERIFY(form->Unit().BigSmall);
        form->View().btnPlusMin->click();
        QCOMPARE(form->height(), 31);
        QVERIFY(!form->Unit().BigSmall);
    }

    // Parts separated by "|" must each appear in the written file. After compacting and expanding
    // again ClientHeight is written as 383, the client height, not the 387 of the default
    // settings.
    void theSizeStateIsWrittenAtExit_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("written");
        QTest::newRow("none") << 0 << "BigSmall=1\r\n|CapButton=+\r\nImageIndex=60\r\n";
        QTest::newRow("compact") << 1 << "BigSmall=0\r\n|CapButton=+\r\nImageIndex=59\r\n";
        QTest::newRow("expanded again") << 2 << "BigSmall=1\r\nClientHeight=383\r\nCapButton=+\r\nImageIndex=60\r\n";
    }

    void theSizeStateIsWrittenAtExit()
    {
        QFETCH(int, clicks);
        QFETCH(QString, written);
        // Each click flips the state; then the run ends and its file is read.
        for (int i = 0; i < clicks; ++i)
            form->View().btnPlusMin->click();
        const std::string settings = finish();
        for (const QString& part : written.split(u'|'))
            QVERIFY2(settings.find(part.toStdString()) != std::string::npos, qPrintable(part));
    }

    void stayOnTopSwitchesAndKeepsPositionAndSize()
    {
        form->move(120, 90);
        // QTRY_COMPARE waits, since the move may not apply at once.
        QTRY_COMPARE(form->pos(), QPoint(120, 90));
        const QSize size = form->size();
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // Stay-on-top keeps the window visible, in place and at its size, with quit-on-close and
        // the Tool flag.
        form->View().btnOnTop->click();
        QVERIFY(form->Unit().lOnTop);
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(form->View().btnOnTop->isChecked());
        QVERIFY(form->isVisible());
        QCOMPARE(form->pos(), QPoint(120, 90));
        QCOMPARE(form->size(), size);
        QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(form->windowFlags().testFlag(Qt::Tool));

        form->View().btnOnTop->click();
        QVERIFY(!form->Unit().lOnTop);
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!form->View().btnOnTop->isChecked());
        QVERIFY(form->isVisible());
        QCOMPARE(form->pos(), QPoint(120, 90));
        QCOMPARE(form->size(), size);
        // A third click leaves stay-on-top on, so the exit writes lOnTop=1.
        form->View().btnOnTop->click();
        QVERIFY2(finish().find("lOnTop=1\r\n") != std::string::npos, "lOnTop written");
    }

    void aStoredStayOnTopShowsOnItsButton()
    {
        start("[Options]\r\nlOnTop=1\r\n");
        // A stored lOnTop=1 sets the flag and checks the button at start-up.
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(form->View().btnOnTop->isChecked());
    }

    void theTitleBarSwitchesAndKeepsPositionAndSize()
    {
        form->move(70, 40);
        QTRY_COMPARE(form->pos(), QPoint(70, 40));
        const QSize size = form->size();
        QVERIFY(form->Unit().ShowTitleBar);
        QVERIFY(!form->windowFlags().testFlag(Qt::FramelessWindowHint));

        // Hiding the title bar makes the window frameless; it stays a Tool window, visible, in
        // place and at its size.
        form->View().btnShowTitleBar->click();
        QVERIFY(!form->Unit().ShowTitleBar);
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form->windowFlags().testFlag(Qt::Tool));
        QVERIFY(form->isVisible());
        QCOMPARE(form->pos(), QPoint(70, 40));
        QCOMPARE(form->size(), size);
        QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));

        form->View().btnShowTitleBar->click();
        QVERIFY(form->Unit().ShowTitleBar);
        QVERIFY(!form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form->isVisible());
        QCOMPARE(form->pos(), QPoint(70, 40));
        QCOMPARE(form->size(), size);
        // A third click leaves the title bar off, so the exit writes ShowTitleBar=0.
        form->View().btnShowTitleBar->click();
        QVERIFY2(finish().find("ShowTitleBar=0\r\n") != std::string::npos, "ShowTitleBar written");
    }

    void aLeftPressDragsTheWindowByItsBodyAndItsToolBar_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("tool bar") << "ToolBar1";
        QTest::newRow("body") << "MovePanel";
    }

    void aLeftPressDragsTheWindowByItsBodyAndItsToolBar()
    {
        QFETCH(QString, control);
        QWidget* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        form->move(100, 100);
        QTRY_COMPARE(form->pos(), QPoint(100, 100));
        // On the tool bar the spot must miss its buttons; on the body (2, 2) is used.
        const QPoint spot = control == QStringLiteral("ToolBar1") ? FreeSpotOf(form->View().ToolBar1) : QPoint(2, 2);
        // No child lies under the spot, so the events below reach the dragged widget itself.
        QVERIFY(!widget->childAt(spot));

        // A left press starts the drag and makes the window translucent, at an opacity of 200 out
        // of 255.
        SendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, spot);
        QVERIFY(form->Modes().Dragging());
        QCOMPARE(form->windowOpacity(), 200.0 / 255.0);
        // Moved by (37, -21) from the press, the window goes from (100, 100) to (137, 79).
        SendMouse(widget, QEvent::MouseMove, Qt::LeftButton, spot + QPoint(37, -21));
        QCOMPARE(form->pos(), QPoint(137, 79));
        // The control moved with the window: the same local point is now
        // somewhere else on the screen.
        SendMouse(widget, QEvent::MouseMove, Qt::LeftButton, spot + QPoint(3, 5));
        // The window is now at (137, 79), so spot + (3, 5) maps to the press point plus (40, -16),
        // which puts the window at (140, 84).
        QCOMPARE(form->pos(), QPoint(140, 84));
        SendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, spot + QPoint(3, 5));
        // The release ends the drag and restores full opacity; a later move with no button leaves
        // the window where it is.
        QVERIFY(!form->Modes().Dragging());
        QCOMPARE(form->windowOpacity(), 1.0);
        SendMouse(widget, QEvent::MouseMove, Qt::NoButton, spot + QPoint(50, 50));
        QCOMPARE(form->pos(), QPoint(140, 84));
    }

    void otherButtonsDoNotDragButAnyReleaseEndsADrag()
    {
        const QPoint spot = FreeSpotOf(form->View().ToolBar1);
        form->move(100, 100);
        QTRY_COMPARE(form->pos(), QPoint(100, 100));
        // A right press starts no drag and changes no opacity, and moving with it does not move
        // the window.
        SendMouse(form->View().ToolBar1, QEvent::MouseButtonPress, Qt::RightButton, spot);
        QVERIFY(!form->Modes().Dragging());
        QCOMPARE(form->windowOpacity(), 1.0);
        SendMouse(form->View().ToolBar1, QEvent::MouseMove, Qt::RightButton, spot + QPoint(10, 10));
        QCOMPARE(form->pos(), QPoint(100, 100));
        SendMouse(form->View().ToolBar1, QEvent::MouseButtonRelease, Qt::RightButton, spot + QPoint(10, 10));

        SendMouse(form->View().ToolBar1, QEvent::MouseButtonPress, Qt::LeftButton, spot);
        QVERIFY(form->Modes().Dragging());
        // A drag started with the left button ends on a right release.
        SendMouse(form->View().ToolBar1, QEvent::MouseButtonRelease, Qt::RightButton, spot);
        QVERIFY(!form->Modes().Dragging());
        QCOMPARE(form->windowOpacity(), 1.0);
    }

    void escapeSendsToTheTrayOnlyWhenTheOptionIsOn_data()
    {
        QTest::addColumn<bool>("escapeButton");
        QTest::addColumn<QString>("focus");
        // Esc is tried in a text field, a spin box and a combo box, with the option on and off.
        QTest::newRow("on, colour text") << true << "EdColor";
        QTest::newRow("on, red box") << true << "spRed";
        QTest::newRow("on, notation box") << true << "CopyAs";
        QTest::newRow("off, colour text") << false << "EdColor";
        QTest::newRow("off, red box") << false << "spRed";
    }

    void escapeSendsToTheTrayOnlyWhenTheOptionIsOn()
    {
        QFETCH(bool, escapeButton);
        QFETCH(QString, focus);
        // The section is written in lower case here, and lEscapeButton is still read from it.
        start(escapeButton ? "[options]\r\nlEscapeButton=1\r\n" : "[options]\r\nlEscapeButton=0\r\n");
        QCOMPARE(form->Unit().lEscapeButton, escapeButton);
        // The tray is reported present, so Esc hides the window and shows the tray icon rather
        // than minimising.
        form->Modes().SetTraySource([] { return true; });
        releaseKeyIn(form->findChild<QWidget*>(focus), Qt::Key_Escape);
        QCOMPARE(form->isVisible(), !escapeButton);
        QCOMPARE(form->View().TrayIcon->isVisible(), escapeButton);
        QVERIFY(dialogs->shown.empty());
    }

    void aReleaseWithoutItsPressDoesNothing()
    {
        start("[options]\r\nlEscapeButton=1\r\n");
        form->View().EdColor->setFocus();
        // Only releases are sent, with no press before them; neither Esc nor F1 acts.
        QTest::keyRelease(form->View().EdColor, Qt::Key_Escape);
        QTest::keyRelease(form->View().EdColor, Qt::Key_F1);
        QVERIFY(form->isVisible());
        QVERIFY(dialogs->shown.empty());
    }

    void f1WithoutTheHelpFileSaysSo_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("colour text") << "EdColor";
        QTest::newRow("red box") << "spRed";
        QTest::newRow("notation box") << "CopyAs";
        QTest::newRow("zoom box") << "spZoom";
        QTest::newRow("button") << "btnHelp";
    }

    void f1WithoutTheHelpFileSaysSo()
    {
        QFETCH(QString, focus);
        // F1 works from every focused control in the rows, buttons included.
        releaseKeyIn(form->findChild<QWidget*>(focus), Qt::Key_F1);
        QCOMPARE(dialogs->shown.size(), size_t(1));
        // The message puts the help file's full path between CR LF line breaks, with no caption.
        QCOMPARE(dialogs->shown[0].text, QStringLiteral("Help File\r\n") + QString::fromStdString(program->exeDir())
                                             + QStringLiteral("HueHarvesterHelp.html\r\ndoes not exist"));
        QCOMPARE(dialogs->shown[0].icon, MsgIcon::Information);
        QCOMPARE(dialogs->shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(dialogs->shown[0].caption, QString());
    }

    void theHelpButtonSaysSoToo()
    {
        form->View().btnHelp->click();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Help File\r\n") + QString::fromStdString(helpFile())
                                                  + QStringLiteral("\r\ndoes not exist")});
    }

    void f1AndTheHelpButtonOpenTheHelpFile()
    {
        UrlRecorder recorder;
        // File URLs go to the recorder while it is installed; it is removed before the checks, so
        // a failed check leaves no handler behind.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        WriteBytes(helpFile(), "<html></html>\n");
        releaseKeyIn(form->View().spGreen, Qt::Key_F1);
        form->View().btnHelp->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // F1 and the button each open the help file once, as a local file URL.
        QCOMPARE(recorder.opened, (QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(helpFile())),
                                               QUrl::fromLocalFile(QString::fromStdString(helpFile()))}));
        QVERIFY(dialogs->shown.empty());
    }

    void f1WithoutAProgramToShowTheHelpFileNamesIt()
    {
        // No URL handler: the offscreen platform cannot open a page.
        WriteBytes(helpFile(), "<html></html>\n");
        releaseKeyIn(form->View().spGreen, Qt::Key_F1);
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Help File\r\n") + QString::fromStdString(helpFile())
                                                  + QStringLiteral("\r\ncould not be opened")});
    }

    void theTrayRoundTripKeepsTheEditorsEditsAndSkipsOneReload_data()
    {
        QTest::addColumn<bool>("pendingEdit");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("no edits, icon click") << false << false;
        QTest::newRow("no edits, menu") << false << true;
        QTest::newRow("pending edit, icon click") << true << false;
    }

    void theTrayRoundTripKeepsTheEditorsEditsAndSkipsOneReload()
    {
        QFETCH(bool, pendingEdit);
        QFETCH(bool, byMenu);
        // A tray is reported present, so the window goes into it rather than being minimised.
        form->Modes().SetTraySource([] { return true; });
        const std::string path = program->root.filePath(QStringLiteral("two.txt")).toStdString();
        WriteBytes(path, "Snow,255 250 250\r\nRed,255 0 0\r\n");
        openInEditor(path);
        Lines held = {"Snow,255 250 250", "Red,255 0 0"};
        if (pendingEdit) {
            editor().Unit().SelIndex = 1;
            editor().Edit1->setText(QStringLiteral("Scarle"));
            QTest::keyClick(editor().Edit1, Qt::Key_T);
            QVERIFY(editor().ChangesPending());
            held = {"Snow,255 250 250", "Scarlet,255 0 0"};
        }
        QCOMPARE(editor().Unit().EditList, held);
        // Changed behind the editor's back: a reload would show it.
        WriteBytes(path, "Teal,0 128 128\r\n");

        // Hiding into the tray hides the editor too, and marks it to come back, since it is open.
        form->View().btnOnTray->click();
        QVERIFY(!form->isVisible());
        QVERIFY(!editor().isVisible());
        QVERIFY(form->View().TrayIcon->isVisible());
        QVERIFY(editor().Unit().RestoreFromTray);
        QVERIFY(editor().Unit().EditorOpen);

        // The window comes back either through the menu's Show item or through a click on the
        // icon.
        if (byMenu)
            form->View().MenuItem1->trigger();
        else
            emit form->View().TrayIcon->activated(QSystemTrayIcon::Trigger);
        QVERIFY(form->isVisible());
        QVERIFY(editor().isVisible());
        QVERIFY(!form->View().TrayIcon->isVisible());
        editor().activateWindow();
        QTRY_VERIFY(editor().isActiveWindow());
        // The first activation after the tray clears the mark and keeps the held lines, so the
        // file's new contents are not shown.
        QVERIFY(!editor().Unit().RestoreFromTray);
        QCOMPARE(editor().Unit().EditList, held);
        QCOMPARE(editor().ChangesPending(), pendingEdit);

        // Only one activation is skipped.
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        editor().activateWindow();
        QTRY_VERIFY(editor().isActiveWindow());
        QCOMPARE(editor().Unit().EditList, pendingEdit ? held : Lines{"Teal,0 128 128"});
    }

    void aClosedEditorStaysClosedThroughTheTray()
    {
        // The editor was never opened here, so nothing marks it to come back.
        form->Modes().SetTraySource([] { return true; });
        form->View().btnOnTray->click();
        QVERIFY(!editor().Unit().RestoreFromTray);
        form->TrayIconClick();
        QVERIFY(form->isVisible());
        QVERIFY(!editor().isVisible());
    }

    void withoutATrayTheWindowIsMinimisedAndComesBackWithTheEditor()
    {
        // Without a tray the window is minimised; it stays visible, and the editor is hidden and
        // marked to come back.
        form->Modes().SetTraySource([] { return false; });
        const std::string path = program->root.filePath(QStringLiteral("one.txt")).toStdString();
        WriteBytes(path, "Red,255 0 0\r\n");
        openInEditor(path);

        form->View().btnOnTray->click();
        QVERIFY(form->isMinimized());
        QVERIFY(form->isVisible());
        QVERIFY(!form->View().TrayIcon->isVisible());
        QVERIFY(!editor().isVisible());
        QVERIFY(editor().Unit().RestoreFromTray);

        // Restoring the window brings the editor back.
        form->showNormal();
        QVERIFY(!form->isMinimized());
        QVERIFY(editor().isVisible());
        // A later minimise of the user's own leaves the editor alone.
        form->showMinimized();
        form->showNormal();
        QVERIFY(editor().isVisible());
    }

    void aTrayThatGoesAwayBringsTheWindowBackMinimised()
    {
        // Shared: the form may ask after this function has returned.
        const auto trayThere = std::make_shared<bool>(true);
        // The window asks this source whether a tray is there.
        form->Modes().SetTraySource([trayThere] { return *trayThere; });
        const std::string path = program->root.filePath(QStringLiteral("one.txt")).toStdString();
        WriteBytes(path, "Red,255 0 0\r\n");
        openInEditor(path);
        form->View().btnOnTray->click();
        QVERIFY(!form->isVisible());
        // A tray that stays keeps the window in it.
        QTest::qWait(1200);
        QVERIFY(!form->isVisible());
        QVERIFY(form->View().TrayIcon->isVisible());

        *trayThere = false;
        // Noticed within a second.
        QTRY_VERIFY_WITH_TIMEOUT(form->isVisible(), 1000);
        // Once the tray is gone, the window is visible again but minimised, with the tray icon and
        // the editor hidden.
        QVERIFY(form->isMinimized());
        QVERIFY(!form->View().TrayIcon->isVisible());
        QVERIFY(!editor().isVisible());

        // Restored by the desktop, it brings the editor with it.
        form->showNormal();
        // The editor was still marked, so it comes back with the window.
        QVERIFY(editor().isVisible());
    }

    void closeAndTheTrayMenusCloseCloseTheWindow_data()
    {
        QTest::addColumn<bool>("fromTray");
        QTest::newRow("Close Application") << false;
        QTest::newRow("Close HueHarvester") << true;
    }

    void closeAndTheTrayMenusCloseCloseTheWindow()
    {
        QFETCH(bool, fromTray);
        bool closed = false;
        // The close query records that closing went through it.
        form->OnCloseQuery = [&closed](QObject*, bool&) { closed = true; };
        if (fromTray) {
            form->Modes().SetTraySource([] { return true; });
            // The window is sent to the tray first, so the Close item of the tray's menu is used.
            form->View().btnOnTray->click();
            form->View().MenuItem2->trigger();
        } else {
            form->View().btnClose->click();
        }
        QVERIFY(closed);
        // Either way the window is closed and no longer visible.
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(WindowModesTest)
#include "WindowModesTest.moc"
