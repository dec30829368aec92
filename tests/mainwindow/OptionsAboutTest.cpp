// The options command and the about box as the main window runs them: the
// dialogs open modally from their tool buttons, the restart question after
// a changed portable mode, a restart that cannot start, and the list
// editor's row-select setting written when it changes.
#include "mainwindow/main.h"

#include "FileTestUtils.h"
#include "MainFormFixture.h"
#include "ScriptedDialogs.h"
#include "TestProgram.h"
#include "about/aboutunit.h"
#include "base/TextFile.h"
#include "controls/rvkColorComboBoxEX.h"
#include "options/optionunit.h"
#include "support/MyIniFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <array>
#include <functional>
#include <memory>

#include <sys/stat.h>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Tests that drive the options dialog and the about box through the main window's tool buttons, on
// a run that MainFormFixture starts in init and ends in cleanup. Message boxes are not shown to a
// user: the scripted dialogs object takes answers queued in messageAnswers, one per box in the
// order the boxes come up, and records each box in shown and its text in messages(). runOptions
// finds the dialog among the form's children, clicks boxes, closes it, and requires that no modal
// widget remains. The checks then read the unit's fields, the combo's name display, the marker
// file in the program folder and the ini file.
const QString RestartQuestion = QStringLiteral(
    "Application needs to be restarted for the change to take effect.\n\rPress OK button to restart HueHarvester");

// The dialog of type Dialog the main window shows now, or null.
template <class Dialog>
Dialog* ShownDialog(const QWidget& owner)
{
    // findChildren searches recursively and this returns the first visible match, so a hidden
    // dialog left from an earlier open is skipped.
    for (Dialog* dialog : owner.findChildren<Dialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

class OptionsAboutTest : public MainFormFixture {
    Q_OBJECT

private:
    // The marker sits in the program's own folder, so when that folder cannot be written the
    // marker stays absent.
    std::string marker() const { return program->exeDir() + "hh_portable.ini"; }

    // Clicks the options button and, in the dialog, the boxes given, then
    // the button that closes it.
    void runOptions(const std::function<std::vector<QCheckBox*>(TOptionForm&)>& boxes, bool ok)
    {
        form->View().btnOptions->click();
        // The checks below expect the dialog to be visible and modal once the click returns; if
        // none is found, QVERIFY leaves runOptions before any box is clicked.
        TOptionForm* dialog = ShownDialog<TOptionForm>(*form);
        QVERIFY(dialog);
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        for (QCheckBox* box : boxes(*dialog))
            box->click();
        (ok ? dialog->btnOK : dialog->BitBtn2)->click();
        // With no modal widget left, the dialog has closed and every message box it raised has
        // been answered from messageAnswers.
        QVERIFY(!QApplication::activeModalWidget());
    }

private slots:
    void init()
    {
        startRun(Window::Shown);
        // Clearing here means messages() holds only what the test's own steps raised, not anything
        // from the start of the run.
        dialogs->clear();
    }

    void cleanup()
    {
        endRun();
    }

    void bothButtonsAreThereAndEnabled()
    {
        QVERIFY(form->View().btnOptions->isEnabled());
        QVERIFY(form->View().btnAbout->isEnabled());
        QCOMPARE(form->View().btnOptions->accessibleName(), QStringLiteral("Options"));
        QCOMPARE(form->View().btnAbout->accessibleName(), QStringLiteral("About"));
    }

    void cancelChangesNoFlagAndAsksNothing()
    {
        const TMainUnit& unit = form->Unit();
        // Five settings in one array, so a single QCOMPARE covers every box that is clicked and
        // then cancelled.
        const std::array before{unit.Portable, unit.lAuto, unit.ShowColorNames, unit.lEscapeButton, unit.RowSelect};
        runOptions([](TOptionForm& d) { return std::vector{d.cbPortable, d.cbCopyColor2Cl, d.cbShowCNames,
                                                           d.cbEsc2Tray, d.cbRowSelect}; },
                   false);
        const std::array after{unit.Portable, unit.lAuto, unit.ShowColorNames, unit.lEscapeButton, unit.RowSelect};
        QCOMPARE(after, before);
        QVERIFY(dialogs->messages().isEmpty());
        QVERIFY(!platform::fileExists(marker()));
    }

    void okWithThePortableModeUnchangedAsksNothingAndTheComboFollowsAtOnce()
    {
        // A first start shows the names and copies automatically.
        QVERIFY(form->View().RVKColorComboBoxEX->ShowNames());
        QVERIFY(form->Unit().lAuto);
        runOptions([](TOptionForm& d) { return std::vector{d.cbShowCNames, d.cbCopyColor2Cl}; }, true);
        QVERIFY(!form->Unit().ShowColorNames);
        QVERIFY(!form->View().RVKColorComboBoxEX->ShowNames());
        QVERIFY(!form->Unit().lAuto);
        QVERIFY(dialogs->messages().isEmpty());
        QVERIFY(form->isVisible());

        runOptions([](TOptionForm& d) { return std::vector{d.cbShowCNames}; }, true);
        QVERIFY(form->View().RVKColorComboBoxEX->ShowNames());
    }

    void declinedRestartPutsThePortableModeAndTheMarkerBack()
    {
        // Cancel to the restart question sets the portable flag back to off and rewrites the
        // marker with portable=0.
        dialogs->messageAnswers = {MsgResult::Cancel};
        runOptions([](TOptionForm& d) { return std::vector{d.cbPortable}; }, true);
        QCOMPARE(dialogs->messages(), QStringList{RestartQuestion});
        QCOMPARE(dialogs->shown[0].icon, MsgIcon::Question);
        QCOMPARE(dialogs->shown[0].buttons, MsgButtons::OkCancel);
        QVERIFY(!form->Unit().Portable);
        QCOMPARE(ReadBytes(marker()), std::string("[options]\r\nportable=0\r\n"));
        QVERIFY(form->isVisible());
    }

    void aRestartThatCannotStartSaysSoAndThisInstanceGoesOn()
    {
        // The test program's file does not exist, so no new process can start.
        dialogs->messageAnswers = {MsgResult::Ok, MsgResult::Ok};
        // The first OK accepts the restart question and the second answers the error box; the mode
        // stays portable with the marker saying portable=1.
        runOptions([](TOptionForm& d) { return std::vector{d.cbPortable}; }, true);
        QCOMPARE(dialogs->messages(),
                 (QStringList{RestartQuestion, QStringLiteral("You do not have write permission for this folder")}));
        QCOMPARE(dialogs->shown[1].icon, MsgIcon::Error);
        QCOMPARE(dialogs->shown[1].buttons, MsgButtons::Ok);
        QVERIFY(form->Unit().Portable);
        QCOMPARE(ReadBytes(marker()), std::string("[options]\r\nportable=1\r\n"));
        // A short wait lets queued events run before checking that this window is still shown.
        QTest::qWait(50);
        QVERIFY(form->isVisible());
    }

    void aPortableChangeInAReadOnlyFolderStillAsksAndTheNextStartKeepsTheMode()
    {
        // An installed copy: the program's folder cannot be written.
        QCOMPARE(::chmod(program->exeDir().c_str(), 0555), 0);
        // Only two messages are required; a third answer is queued so that any further box is
        // still answered.
        dialogs->messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Ok};
        runOptions([](TOptionForm& d) { return std::vector{d.cbPortable}; }, true);
        const QStringList messages = dialogs->messages();
        QVERIFY(messages.size() >= 2);
        QCOMPARE(messages[0], QStringLiteral("You do not have write permission for this folder"));
        QCOMPARE(messages[1], RestartQuestion);
        QVERIFY(!platform::fileExists(marker()));

        // The run ends, as a restart ends it; the next start reads no marker.
        form.reset();
        ::chmod(program->exeDir().c_str(), 0755);
        // The form is destroyed while the folder is still read-only; write access is restored
        // afterwards and the marker must still be absent.
        QVERIFY(!platform::fileExists(marker()));
        // A new form on the same environment stands for the next start.
        form = std::make_unique<TMainForm>(program->environment());
        QVERIFY(!form->Unit().Portable);
        QVERIFY(form->windowTitle().startsWith(QStringLiteral("HueHarvester 3.4 - ")));
    }

    void aChangedRowSelectIsStoredAtOnce()
    {
        QVERIFY(form->Unit().RowSelect);
        runOptions([](TOptionForm& d) { return std::vector{d.cbRowSelect}; }, true);
        QVERIFY(!form->Unit().RowSelect);
        // The ini file named by the unit is read back while the run goes on, showing the value was
        // written when OK was clicked.
        const TIniFile ini(form->Unit().IniFileName);
        QCOMPARE(ini.ReadString("Options", "RowSelect", "unset"), std::string("0"));
    }

    void theAboutBoxOpensOnItsFirstTabEveryTime()
    {
        // The first round selects the second tab before closing, so the second round checks that
        // the box opens on index 0 again.
        for (int round = 0; round < 2; ++round) {
            form->View().btnAbout->click();
            TAboutForm* about = ShownDialog<TAboutForm>(*form);
            QVERIFY(about);
            QCOMPARE(QApplication::activeModalWidget(), about);
            QCOMPARE(about->PageControl1->currentIndex(), 0);
            QCOMPARE(about->BCLabel1->text(), QStringLiteral("HueHarvester 3.4"));
            about->PageControl1->setCurrentIndex(1);
            about->BtnOK->click();
            QVERIFY(!about->isVisible());
        }
        QVERIFY(dialogs->messages().isEmpty());
    }
};

QTEST_MAIN(OptionsAboutTest)
#include "OptionsAboutTest.moc"
