// The list editor and the new-list dialog as the main window reaches them:
// their buttons, the reload after the main window's own list commands, the
// shared notation, the editor's OK landing in the main window's list, and a
// new list of the stack colours opened in both, on real files.
#include "mainwindow/main.h"

#include "FileTestUtils.h"
#include "MainFormFixture.h"
#include "ScriptedDialogs.h"
#include "TestProgram.h"
#include "controls/ActiveCtrls.h"
#include "controls/fButton.h"
#include "controls/rvkColorComboBoxEX.h"
#include "core/EditListModel.h"
#include "listeditor/editlistunit.h"
#include "newlist/newformunit.h"
#include "widgets/Panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

using Lines = std::vector<std::string>;
using platform::MsgResult;

// Checks how the main window, the list editor and the new-list dialog stay in step while each
// works on real list files written under the test program's root folder. Each test starts from a
// shown main window with the recorded dialogs cleared, builds its files with listFile, opens them
// through the main window, then drives buttons and slots directly and checks the file bytes, the
// main window's combo box and title and the editor's unit. Dialog answers are queued on the
// scripted dialogs before the command that asks, in the order the questions come. Registering
// MsgResult as a metatype lets the data-driven tests carry it in their columns.
Q_DECLARE_METATYPE(platform::MsgResult)

class ListWindowsLinkTest : public MainFormFixture {
    Q_OBJECT

private:
    std::string listFile(const std::string& name, const std::string& bytes)
    {
        // The file lands in the run's root folder, so every list a test makes is removed with that
        // folder and tests cannot see one another's files.
        const std::string path = program->root.filePath(QString::fromStdString(name)).toStdString();
        WriteBytes(path, bytes);
        return path;
    }

    TEditListForm& editor() { return form->EditListForm(); }

    // How many of each list window exist: {list editors, new-list dialogs}.
    static std::pair<int, int> listWindows()
    {
        // A value-initialised pair starts at {0, 0}, so each top-level widget adds one to at most
        // one of the two counts.
        std::pair<int, int> count;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            count.first += qobject_cast<TEditListForm*>(window) != nullptr;
            count.second += qobject_cast<TNewListForm*>(window) != nullptr;
        }
        return count;
    }

    // Opens the list in the main window and shows the editor on it.
    void openInEditor(const std::string& path)
    {
        // Opening goes through the main window's drop handler; the editor always shows the main
        // window's current list, so it has to be open there before the edit button is pressed.
        form->FormDropFiles({QString::fromStdString(path)});
        QCOMPARE(form->Unit().ColorListFile(), path);
        form->View().btnEditColors->click();
        // Activation is asynchronous, hence the retrying check; the editor may reload on
        // activation, so EditorOpen is checked only after it.
        QTRY_VERIFY(editor().isActiveWindow());
        QVERIFY(editor().Unit().EditorOpen);
    }

    // The editor on two.txt with its lines sorted by name and not applied.
    std::string openWithASortPending()
    {
        const std::string path = listFile("two.txt", "Snow,255 250 250\r\nRed,255 0 0\r\n");
        openInEditor(path);
        // Sorting by the first column turns "Snow, Red" into "Red, Snow" in the editor only; the
        // file keeps its order until the change is applied.
        editor().ListViewColumnClick(0);
        // QVERIFY returns from the function it sits in, which here must return a string; inside
        // the lambda a failure still marks the test failed but returns only from the lambda.
        [&] { QVERIFY(editor().ChangesPending()); }();
        // The commands under test are the main window's, so it is brought to the front with the
        // editor's sort still pending.
        form->activateWindow();
        return path;
    }

    // Runs one of the commands that reload the editor; the answers to its
    // own questions come first, then the answer about the editor's changes.
    void runCommand(const QString& command, const std::string& other, MsgResult settle)
    {
        const QString otherName = QString::fromStdString(other);
        if (command == QLatin1String("open")) {
            dialogs->fileAnswers.push_back(platform::FileDialogAnswer{otherName, 1});
            dialogs->messageAnswers.push_back(settle);
            form->btnOpenColorListClick();
        } else if (command == QLatin1String("drop")) {
            dialogs->messageAnswers.push_back(settle);
            form->FormDropFiles({otherName});
        } else if (command == QLatin1String("add")) {
            dialogs->inputAnswers.push_back(QStringLiteral("Mine"));
            dialogs->messageAnswers.push_back(settle);
            form->SaveCurrentColor2List();
        } else if (command == QLatin1String("delete")) {
            // In the main window the file still reads "Snow, Red" (the sort is not applied), so
            // index 1 is Red; the first Yes confirms the delete itself.
            form->View().RVKColorComboBoxEX->SetItemIndex(1);  // Red
            dialogs->messageAnswers.push_back(MsgResult::Yes);
            dialogs->messageAnswers.push_back(settle);
            form->DeleteColorfromList();
        } else if (command == QLatin1String("append")) {
            // Append and the empty list are commands of the new-list dialog, so the main window's
            // button has to show it first.
            form->View().btnCreateNewLists->click();
            dialogs->messageAnswers.push_back(MsgResult::Yes);
            dialogs->messageAnswers.push_back(settle);
            form->NewListForm().BtnAppendStackColors->click();
        } else {
            form->View().btnCreateNewLists->click();
            // With the activate box ticked the new empty list is opened in the main window, which
            // is what makes this command reload the editor.
            form->NewListForm().cbActivate->setChecked(true);
            dialogs->fileAnswers.push_back(platform::FileDialogAnswer{otherName, 1});
            dialogs->messageAnswers.push_back(settle);
            form->NewListForm().BtnEmptyList->click();
        }
        // All queued message answers consumed means the pending-changes question was really asked;
        // a command that skipped it would leave the settling answer behind.
        QVERIFY(dialogs->messageAnswers.empty());
    }

private slots:
    void init()
    {
        startRun(Window::Shown);
        // Clearing after start-up keeps messages from the program's start out of every test's
        // counts.
        dialogs->clear();
    }

    void cleanup()
    {
        endRun();
    }

    void eachListWindowIsMadeWhenItsButtonFirstOpensIt()
    {
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
        // Neither list window exists before its button is first pressed, not even after the window
        // has been exposed and events processed.
        QCOMPARE(listWindows(), std::make_pair(0, 0));
        // Nothing to put away on the way to the tray, nothing to bring back.
        form->btnOnTrayClick();
        form->TrayIconClick();
        // The round trip through the tray must not create the list windows on its way.
        QCOMPARE(listWindows(), std::make_pair(0, 0));

        form->View().btnEditColors->click();
        QCOMPARE(listWindows(), std::make_pair(1, 0));
        QTRY_VERIFY(editor().isVisible());
        form->View().btnCreateNewLists->click();
        QCOMPARE(listWindows(), std::make_pair(1, 1));
        QVERIFY(form->NewListForm().isVisible());
        form->View().btnEditColors->click();
        form->View().btnCreateNewLists->click();
        // Pressing both buttons again reuses the existing windows: the counts stay at one each.
        QCOMPARE(listWindows(), std::make_pair(1, 1));
    }

    void theEditorIsMadeHiddenAndItsButtonShowsItOnTheCurrentList()
    {
        QVERIFY(!editor().isVisible());
        QCOMPARE(form->View().btnEditColors->toolTip(), QStringLiteral("Edit Color List"));
        QCOMPARE(form->View().btnEditColors->accessibleName(), QStringLiteral("Edit Color List"));

        const std::string path = listFile("three.txt", "Snow,255 250 250\r\nRed,255 0 0\r\nTeal,0 128 128\r\n");
        openInEditor(path);
        QVERIFY(editor().isVisible());
        QCOMPARE(editor().Unit().EditList, (Lines{"Snow,255 250 250", "Red,255 0 0", "Teal,0 128 128"}));
        // The title is the list's path followed by " - " and its line count, three here.
        QCOMPARE(editor().windowTitle(), QString::fromStdString(path) + QStringLiteral(" - 3"));
    }

    void addingAndDeletingInTheMainWindowReloadTheOpenEditor()
    {
        openInEditor(listFile("two.txt", "Snow,255 250 250\r\nRed,255 0 0\r\n"));
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());

        dialogs->inputAnswers.push_back(QStringLiteral("Mine"));
        form->SaveCurrentColor2List();
        // The add puts the new entry at the top of the open editor's lines, taking the colour 232
        // 19 19 the main window holds.
        QCOMPARE(editor().Unit().EditList, (Lines{"Mine,232 19 19", "Snow,255 250 250", "Red,255 0 0"}));
        // After the reload the undo copy equals the lines, so Undo cannot bring back the list from
        // before the main window's add.
        QCOMPARE(editor().Unit().UndoLines(), editor().Unit().EditList);

        // After the add the list is "Mine, Snow, Red", so index 1 now picks Snow, and the editor
        // shows Mine and Red.
        form->View().RVKColorComboBoxEX->SetItemIndex(1);
        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->DeleteColorfromList();
        QCOMPARE(editor().Unit().EditList, (Lines{"Mine,232 19 19", "Red,255 0 0"}));
    }

    void aClosedEditorIsNotReloaded()
    {
        openInEditor(listFile("two.txt", "Snow,255 250 250\r\nRed,255 0 0\r\n"));
        // Close ends the editing without writing the file.
        editor().BtnCLose->click();
        QVERIFY(!editor().Unit().EditorOpen);
        // A closed editor holds no lines, and the main window's change
        // reads none into it.
        QCOMPARE(editor().Unit().EditList, Lines{});
        dialogs->inputAnswers.push_back(QStringLiteral("Mine"));
        form->SaveCurrentColor2List();
        QCOMPARE(editor().Unit().EditList, Lines{});
    }

    void theNotationIsSharedBothWays()
    {
        openInEditor(listFile("one.txt", "Red,255 0 0\r\n"));
        // Choosing a notation in either window's combo box sets the same index in the other one.
        form->View().CopyAs->setCurrentIndex(3); // "RGB"
        QCOMPARE(editor().CopyAsCLE->currentIndex(), 3);

        editor().CopyAsCLE->setCurrentIndex(1); // "hex"
        QCOMPARE(form->View().CopyAs->currentIndex(), 1);
        // Switching to hex also rewrites the main window's colour field: 232 19 19 becomes E8 13
        // 13, joined as E81313.
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("E81313"));
        QCOMPARE(editor().CopyAsCLE->currentIndex(), 1);
    }

    void okWritesTheFileAndTheMainWindowShowsIt()
    {
        const std::string path = listFile("two.txt", "Snow,255 250 250\r\nRed,255 0 0\r\n");
        openInEditor(path);
        // SelIndex 1 is the Red row, so the text typed next renames that entry.
        editor().Unit().SelIndex = 1;
        editor().Edit1->setText(QStringLiteral("Scarlet"));
        editor().BtnOK->click();

        // OK writes the edited lines back with CRLF endings, and the main window reloads the file,
        // so its combo box holds both entries.
        QCOMPARE(ReadBytes(path), std::string("Snow,255 250 250\r\nScarlet,255 0 0\r\n"));
        QCOMPARE(form->Unit().CurrentColorList().lines, (Lines{"Snow,255 250 250", "Scarlet,255 0 0"}));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 2);
        QVERIFY(!editor().isVisible());
        QVERIFY(!editor().Unit().EditorOpen);
    }

    // However the editing ends, the editor keeps none of the list: not its
    // lines, not the copy Undo would go back to, not the duplicates found.
    void theEndOfEditingFreesTheLines_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("OK") << 0;
        QTest::newRow("Close") << 1;
        QTest::newRow("close box") << 2;
    }

    void theEndOfEditingFreesTheLines()
    {
        QFETCH(int, way);
        openInEditor(listFile("four.txt", "Snow,255 250 250\r\nRed,255 0 0\r\nCopy,255 0 0\r\nTeal,0 128 128\r\n"));
        // Searching by colour finds one duplicate: Copy has 255 0 0, the same as Red.
        editor().rgSearchDuplicatesItems->button(1)->setChecked(true);  // by colour: Copy repeats Red
        editor().btnDuplicateColorsClick();
        QCOMPARE(editor().Unit().DupList, (Lines{"Copy,255 0 0"}));
        editor().Unit().SelIndex = 0;
        editor().Edit1->setText(QStringLiteral("White"));
        // The rename to White leaves the undo copy at the file's first line, so the checks below
        // prove the end of editing emptied a copy that was full.
        QCOMPARE(editor().Unit().UndoLines().front(), std::string("Snow,255 250 250"));
        if (way == 0)
            editor().BtnOK->click();
        else if (way == 1)
            editor().BtnCLose->click();
        else
            editor().close();
        QVERIFY(!editor().isVisible());
        QCOMPARE(editor().Unit().EditList, Lines{});
        QCOMPARE(editor().Unit().UndoLines(), Lines{});
        QCOMPARE(editor().Unit().DupList, Lines{});
        // Both list views' models are emptied as well as the unit's lines.
        QCOMPARE(editor().ListViewModel()->rowCount(), 0);
        QCOMPARE(editor().ListviewDubbelModel()->rowCount(), 0);
    }

    // The editor's delete of duplicates writes the file at once; the main
    // window's next add must start from those lines, not from its old copy.
    void deletedDuplicatesStayDeletedAfterAnAddInTheMainWindow()
    {
        const std::string path = listFile("twelve.txt",
                                          "C1,1 1 1\r\nC2,2 2 2\r\nC3,1 1 1\r\nC4,4 4 4\r\nC5,2 2 2\r\nC6,6 6 6\r\n"
                                          "C7,7 7 7\r\nC8,1 1 1\r\nC9,9 9 9\r\nC10,4 4 4\r\nC11,11 11 11\r\n"
                                          "C12,7 7 7\r\n");
        openInEditor(path);
        // No search kind is chosen before this click, so the default one is used; here it finds by
        // colour.
        editor().btnDuplicateColors->click(); // by colour
        dialogs->messageAnswers.push_back(MsgResult::Yes);
        // Five lines repeat an earlier colour: C3 and C8 repeat 1 1 1, C5 repeats 2 2 2, C10
        // repeats 4 4 4 and C12 repeats 7 7 7; the Yes answers the confirmation for those five.
        editor().btnDeleteDupColors->click();
        const std::string seven = "C1,1 1 1\r\nC2,2 2 2\r\nC4,4 4 4\r\nC6,6 6 6\r\nC7,7 7 7\r\nC9,9 9 9\r\n"
                                  "C11,11 11 11\r\n";
        QCOMPARE(ReadBytes(path), seven);
        // The file is written at once and the main window reloads it, so its combo box counts the
        // seven lines left.
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 7);

        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        dialogs->inputAnswers.push_back(QStringLiteral("Mine"));
        form->SaveCurrentColor2List();
        // The new entry goes in front of the seven lines on disk, not in front of the twelve the
        // main window first read.
        QCOMPARE(ReadBytes(path), "Mine,232 19 19\r\n" + seven);
        // The only message is the delete's own confirmation: the main window does not take the
        // editor's write for another program's.
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral(
                                          "Are you sure you want to delete 5 Color(s) from Color List: twelve.txt ?")});
    }

    // A row that is no entry dragged to the top: the editor writes the list
    // with its first entry first, so that the main window opens it again.
    void anAppliedListAlwaysBeginsWithAnEntry()
    {
        const std::string path = listFile("two.txt", "Snow,255 250 250\r\nno colour here\r\n");
        openInEditor(path);
        dialogs->clear();
        // The second row, the one that is no entry, is selected so the drag below moves it.
        editor().ListView->selectionModel()->select(editor().ListView->model()->index(1, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const QPoint press = editor().ListView->visualRect(editor().ListView->model()->index(1, 0)).center();
        editor().ViewMouseDown(editor().ListView, Qt::LeftButton, press.x(), press.y());
        // The three-pixel move is reported as a started drag; the drop on the first row's centre
        // then moves the selected row above Snow.
        QVERIFY(editor().ViewMouseMove(editor().ListView, Qt::LeftButton, press.x(), press.y() + 3));
        const QPoint drop = editor().ListView->visualRect(editor().ListView->model()->index(0, 0)).center();
        editor().ListViewDragDrop(drop.x(), drop.y());
        QCOMPARE(editor().Unit().EditList, (Lines{"no colour here", "Snow,255 250 250"}));
        editor().BtnApply->click();
        // Applying writes Snow first, with the non-entry after it, and the main window opens the
        // result again without any message.
        QCOMPARE(ReadBytes(path), std::string("Snow,255 250 250\r\nno colour here\r\n"));
        QVERIFY(dialogs->shown.empty());
        QCOMPARE(form->Unit().ColorListFile(), path);
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 2);
        // The editor's lines follow the written order after the apply, not the order the drag
        // left.
        QCOMPARE(editor().Unit().EditList, (Lines{"Snow,255 250 250", "no colour here"}));
    }

    // A list the main window refuses when it opens its own file again
    // (another program wrote other text there) is dropped there, so that
    // neither add nor delete writes the old lines back.
    void aListTheMainWindowRefusesOnReopeningIsNotWrittenBack()
    {
        const std::string path = listFile("two.txt", "Snow,255 250 250\r\nRed,255 0 0\r\n");
        openInEditor(path);
        const std::string replaced = "no colour here\r\nSnow,255 250 250\r\n";
        // Another program's text now stands where the main window's list was; its first line is no
        // entry.
        WriteBytes(path, replaced);
        dialogs->clear();
        form->FormDropFiles({QString::fromStdString(path)});
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("Cannot open this file because it is not a Color List file.")});
        // The refused file is closed in the main window: "[none]" as the file name, an empty combo
        // box and a title without a list.
        QCOMPARE(form->Unit().ColorListFile(), std::string("[none]"));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4"));

        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        dialogs->clear();
        dialogs->inputAnswers.push_back(QStringLiteral("Mine"));
        form->SaveCurrentColor2List();
        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->DeleteColorfromList();
        // With no list open, neither the add nor the delete writes anything, so the other
        // program's text stays as it was, and nothing is asked.
        QCOMPARE(ReadBytes(path), replaced);
        QVERIFY(dialogs->shown.empty());

        // Back in the editor: it follows the main window, which has no list.
        editor().activateWindow();
        // On activation the editor takes its lines from the main window, which has none, and shows
        // nothing more.
        QTRY_VERIFY(editor().isActiveWindow());
        QVERIFY(editor().Unit().EditList.empty());
        QVERIFY(dialogs->shown.empty());
    }

    // The title always names what is open, also while the editor is open
    // and a file dropped on either window is refused or missing: the list
    // that stays open, or none once its own file was refused.
    void theTitleNamesWhatIsOpenAfterARefusedDrop_data()
    {
        QTest::addColumn<bool>("onEditor");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<int>("messages");
        for (const bool onEditor : {false, true}) {
            const QString where = onEditor ? QStringLiteral(" on the editor") : QStringLiteral(" on the main window");
            // A file that is no list is refused with one message and the open list stays; the
            // title names the file and its five entries.
            QTest::newRow(qPrintable(QStringLiteral("another file") + where))
                << onEditor << QStringLiteral("other.txt") << QStringLiteral("HueHarvester 3.4 - t5b.txt - 5") << true
                << 1;
            // A file that does not exist is skipped without a message and the open list stays.
            QTest::newRow(qPrintable(QStringLiteral("a missing file") + where))
                << onEditor << QStringLiteral("missing.txt") << QStringLiteral("HueHarvester 3.4 - t5b.txt - 5")
                << true << 0;
            // Rewriting the open list's own file and dropping it closes the list, with one
            // message; the title loses the file part.
            QTest::newRow(qPrintable(QStringLiteral("the list's own file") + where))
                << onEditor << QStringLiteral("t5b.txt") << QStringLiteral("HueHarvester 3.4") << false << 1;
        }
    }

    void theTitleNamesWhatIsOpenAfterARefusedDrop()
    {
        QFETCH(bool, onEditor);
        QFETCH(QString, dropped);
        QFETCH(QString, title);
        QFETCH(bool, stillOpen);
        QFETCH(int, messages);
        const std::string list = listFile("t5b.txt", "A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\nD,4 4 4\r\nE,5 5 5\r\n");
        listFile("other.txt", "not a list, at, all\r\n");
        openInEditor(list);
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - t5b.txt - 5"));
        // Only the own-file case spoils the open list, and before the drop, so the drop opens that
        // file again and refuses it.
        if (dropped == QStringLiteral("t5b.txt"))
            WriteBytes(list, "no longer, a, list\r\n");
        dialogs->clear();
        const QStringList files{program->root.filePath(dropped)};
        if (onEditor)
            editor().FormDropFiles(files);
        else
            form->FormDropFiles(files);
        QCOMPARE(dialogs->messages().size(), messages);
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(form->Unit().ColorListFile(), stillOpen ? list : std::string("[none]"));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), stillOpen ? 5 : 0);
    }

    void theNewListButtonShowsTheDialogOnTheOpenList()
    {
        QVERIFY(!form->NewListForm().isVisible());
        QCOMPARE(form->View().btnCreateNewLists->toolTip(), QStringLiteral("Create new Color Lists"));
        QCOMPARE(form->View().btnCreateNewLists->accessibleName(), QStringLiteral("Create new Color Lists"));
        form->View().btnCreateNewLists->click();
        QVERIFY(form->NewListForm().isVisible());
        // The label starts out naming whatever file the main window has open, the same string as
        // its unit reports.
        QCOMPARE(form->NewListForm().lbCurrentName->text(), QString::fromStdString(form->Unit().ColorListFile()));
    }

    // "Current Color List Name:" names the list that "Add Stack Colors to
    // current Color List" changes: the main window's list now, however it
    // was opened, while the dialog stays open.
    void theNewListDialogNamesTheListItsAddCommandChanges()
    {
        form->View().btnCreateNewLists->click();
        const TNewListForm& dialog = form->NewListForm();
        QCOMPARE(dialog.Label2->text(), QStringLiteral("Current Color List Name:"));
        const std::string two = listFile("two.txt", "Snow,255 250 250\r\nRed,255 0 0\r\n");
        const QString twoPath = program->root.filePath(QStringLiteral("two.txt"));
        form->FormDropFiles({twoPath});
        QCOMPARE(dialog.lbCurrentName->text(), twoPath);
        // The tooltip repeats the full path, which a narrow label may cut off.
        QCOMPARE(dialog.lbCurrentName->toolTip(), twoPath);

        // A file the main window refuses leaves its list open, and named.
        const QString bad = QString::fromStdString(listFile("bad.txt", "not, a, list\r\n"));
        form->FormDropFiles({bad});
        // A refused drop leaves the main window's list open, so the label keeps its path.
        QCOMPARE(dialog.lbCurrentName->text(), twoPath);

        // Through the editor, which opens its dropped file in the main window.
        const QString three = QString::fromStdString(listFile("three.txt", "A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n"));
        form->View().btnEditColors->click();
        QTRY_VERIFY(editor().isActiveWindow());
        // A file dropped on the editor is opened by the main window, and the dialog's label
        // follows it.
        editor().FormDropFiles({three});
        QCOMPARE(dialog.lbCurrentName->text(), program->root.filePath(QStringLiteral("three.txt")));

        // The named list is the one the command writes.
        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->NewListForm().BtnAppendStackColors->click();
        // Three lines of nine bytes each come first, then "color 1," (eight bytes): 27 + 8 = 35,
        // so the stack went to the end of three.txt.
        QCOMPARE(ReadBytes(three.toStdString()).substr(0, 35),
                 std::string("A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\ncolor 1,"));
        // two.txt, the list opened earlier, is left untouched.
        QCOMPARE(ReadBytes(two), std::string("Snow,255 250 250\r\nRed,255 0 0\r\n"));

        // Its own file refused, the main window has no list any more.
        WriteBytes(three.toStdString(), "no colour list\r\n");
        form->FormDropFiles({three});
        // Once its own file is refused the main window has no list, and the label reads "[none]".
        QCOMPARE(dialog.lbCurrentName->text(), QStringLiteral("[none]"));
    }

    void goingToTheTrayClosesTheNewListDialog()
    {
        form->View().btnCreateNewLists->click();
        QVERIFY(form->NewListForm().isVisible());
        form->btnOnTrayClick();
        // Going to the tray hides the new-list dialog.
        QVERIFY(!form->NewListForm().isVisible());
        form->TrayIconClick();
        QVERIFY(!form->NewListForm().isVisible()); // it stays closed, as its own Close leaves it
    }

    void aNewStackListOpensInTheMainWindowAndTheOpenEditor()
    {
        openInEditor(listFile("two.txt", "Snow,255 250 250\r\nRed,255 0 0\r\n"));
        // SetColor takes the red part in the lowest byte: 0x0000FF is written as 255 0 0 and
        // 0x804020 as 32 64 128.
        form->View().pStack[0]->SetColor(0x0000FF); // pure red
        form->View().pStack[14]->SetColor(0x804020);
        form->View().btnCreateNewLists->click();
        form->NewListForm().cbActivate->setChecked(true);
        const std::string chosen = program->root.filePath(QStringLiteral("stack.txt")).toStdString();
        // The chosen path answers the save dialog; the activate box ticked above makes the new
        // list open in the main window.
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(chosen), 0});
        form->NewListForm().BtnListwStackColors->click();

        const std::string bytes = ReadBytes(chosen);
        // The first line, "color 1," plus "255 0 0" and CRLF, is 8 + 7 + 2 = 17 bytes.
        QCOMPARE(bytes.substr(0, 17), std::string("color 1,255 0 0\r\n"));
        // The last line, "color 15," (9) plus "32 64 128" (9) and CRLF (2), is the file's final 20
        // bytes.
        QCOMPARE(bytes.substr(bytes.size() - 20), std::string("color 15,32 64 128\r\n"));
        QCOMPARE(form->Unit().ColorListFile(), chosen);
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 15);
        // The open editor reloads to the fifteen stack lines, first one first.
        QCOMPARE(editor().Unit().EditList.size(), std::size_t(15));
        QCOMPARE(editor().Unit().EditList.front(), std::string("color 1,255 0 0"));
    }

    // ------------------------------------------- the editor's pending changes

    void theMainWindowsCommandsAskBeforeTheEditorLosesItsChanges_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<MsgResult>("settle");
        QTest::addColumn<QByteArray>("listStart");  // what two.txt starts with afterwards
        QTest::addColumn<int>("listLines");
        QTest::addColumn<bool>("done");             // the command went on
        const QByteArray original("Snow,255 250 250\r\nRed,255 0 0\r\n");
        // The applied order is the editor's sort of "Snow, Red"; two.txt reads so only when Yes
        // applies it.
        const QByteArray applied("Red,255 0 0\r\nSnow,255 250 250\r\n");
        for (const char* command : {"open", "drop", "new active list"}) {
            QTest::addRow("%s, apply", command) << command << MsgResult::Yes << applied << 2 << true;
            QTest::addRow("%s, discard", command) << command << MsgResult::No << original << 2 << true;
            // Open, drop and a new active list leave two.txt at two lines: Yes applies the sort,
            // No and Cancel leave the file as it was.
            QTest::addRow("%s, cancel", command) << command << MsgResult::Cancel << original << 2 << false;
        }
        QTest::newRow("add, apply") << "add" << MsgResult::Yes
                                    << QByteArray("Mine,232 19 19\r\nRed,255 0 0\r\nSnow,255 250 250\r\n") << 3 << true;
        QTest::newRow("add, discard") << "add" << MsgResult::No
                                      << QByteArray("Mine,232 19 19\r\nSnow,255 250 250\r\nRed,255 0 0\r\n") << 3
                                      << true;
        // Cancel stops the add: the file keeps its two original lines.
        QTest::newRow("add, cancel") << "add" << MsgResult::Cancel << original << 2 << false;
        // The entry confirmed is deleted where the applied list has it.
        QTest::newRow("delete, apply") << "delete" << MsgResult::Yes << QByteArray("Snow,255 250 250\r\n") << 1 << true;
        QTest::newRow("delete, discard") << "delete" << MsgResult::No << QByteArray("Snow,255 250 250\r\n") << 1
                                         << true;
        QTest::newRow("delete, cancel") << "delete" << MsgResult::Cancel << original << 2 << false;
        // Appending the fifteen stack lines after two gives seventeen, after the applied or the
        // original order.
        QTest::newRow("append, apply") << "append" << MsgResult::Yes << applied << 17 << true;
        QTest::newRow("append, discard") << "append" << MsgResult::No << original << 17 << true;
        QTest::newRow("append, cancel") << "append" << MsgResult::Cancel << original << 2 << false;
    }

    void theMainWindowsCommandsAskBeforeTheEditorLosesItsChanges()
    {
        QFETCH(QString, command);
        QFETCH(MsgResult, settle);
        QFETCH(QByteArray, listStart);
        QFETCH(int, listLines);
        QFETCH(bool, done);
        const std::string path = openWithASortPending();
        const std::string other = listFile("other.txt", "Teal,0 128 128\r\n");
        dialogs->clear();
        runCommand(command, other, settle);

        // The scripted dialogs record every dialog, so the one with Yes, No and Cancel is picked
        // out as the question about the editor's changes.
        const auto question = std::find_if(dialogs->shown.begin(), dialogs->shown.end(), [](const auto& shown) {
            return shown.buttons == platform::MsgButtons::YesNoCancel;
        });
        QVERIFY(question != dialogs->shown.end());
        QCOMPARE(question->text, QStringLiteral("The Color List Editor has changes to ") + QString::fromStdString(path)
                                     + QStringLiteral(" that are not applied.\r\rYes applies them to that file, No "
                                                      "discards them, Cancel stops this command."));
        // The two commands of the new-list dialog ask from that dialog; the others ask from the
        // main window.
        QWidget* asking = command == QLatin1String("append") || command == QLatin1String("new active list")
                              ? static_cast<QWidget*>(&form->NewListForm())
                              : form.get();
        QCOMPARE(question->owner, asking);

        const QByteArray bytes = QByteArray::fromStdString(ReadBytes(path));
        // The file's start and its number of line feeds together show which order was written and
        // whether the command added lines.
        QVERIFY2(bytes.startsWith(listStart), bytes.constData());
        QCOMPARE(bytes.count('\n'), listLines);
        // A command that went on settled the editor's changes, by applying or by dropping them;
        // Cancel keeps them pending.
        QCOMPARE(editor().ChangesPending(), !done);
        if (!done) {
            // After Cancel the editor still holds its sorted lines and the main window still has
            // two.txt open.
            QCOMPARE(editor().Unit().EditList, (Lines{"Red,255 0 0", "Snow,255 250 250"}));
            QCOMPARE(form->Unit().ColorListFile(), path);
        }
        const bool opensOther = command == QLatin1String("open") || command == QLatin1String("drop")
                                || command == QLatin1String("new active list");
        // Open, drop and a new active list that went on leave other.txt open in the main window;
        // the other commands keep two.txt.
        QCOMPARE(form->Unit().ColorListFile(), done && opensOther ? other : path);
    }

    void withNothingPendingNothingIsAsked()
    {
        const std::string path = listFile("two.txt", "Snow,255 250 250\r\nRed,255 0 0\r\n");
        openInEditor(path);
        dialogs->clear();
        dialogs->inputAnswers.push_back(QStringLiteral("Mine"));
        form->SaveCurrentColor2List();
        // Only one dialog is recorded: without pending changes in the editor the add asks nothing
        // about them.
        QCOMPARE(dialogs->shown.size(), size_t(1));
        QCOMPARE(ReadBytes(path), std::string("Mine,232 19 19\r\nSnow,255 250 250\r\nRed,255 0 0\r\n"));
    }

    // "Save duplicate Colors" over the open list is the program's own write:
    // neither the editor's next save nor the main window's blames another
    // program, and the main window shows what its file now holds.
    void duplicatesSavedOverTheOpenListAreTheProgramsOwnWrite()
    {
        const std::string path = listFile("dups.txt", "A,1 1 1\r\nB,1 1 1\r\nC,3 3 3\r\n");
        openInEditor(path);
        editor().rgSearchDuplicatesItems->button(1)->setChecked(true);  // by colour: B repeats A
        editor().btnDuplicateColorsClick();
        // Searching by colour finds B, which has the same 1 1 1 as A.
        QCOMPARE(editor().Unit().DupList, (Lines{"B,1 1 1"}));
        dialogs->clear();

        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(path), 1});
        // The duplicates are saved over the open list itself, so the file shrinks to B alone and
        // the main window reloads it.
        editor().btnDuplicateColors1Click();
        QCOMPARE(ReadBytes(path), std::string("B,1 1 1\r\n"));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 1);
        editor().BtnOKClick();
        // OK then writes the editor's three lines back over the file without treating the save of
        // the duplicates as another program's write.
        QCOMPARE(ReadBytes(path), std::string("A,1 1 1\r\nB,1 1 1\r\nC,3 3 3\r\n"));

        openInEditor(path);
        editor().rgSearchDuplicatesItems->button(1)->setChecked(true);
        editor().btnDuplicateColorsClick();
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(path), 1});
        editor().btnDuplicateColors1Click();
        form->activateWindow();
        dialogs->inputAnswers.push_back(QStringLiteral("Mine"));
        form->SaveCurrentColor2List();
        // The second round ends with the main window's add: Mine goes in front of the lone B,
        // again with no message.
        QCOMPARE(ReadBytes(path), std::string("Mine,232 19 19\r\nB,1 1 1\r\n"));
        QCOMPARE(dialogs->messages(), QStringList());
    }

    // ------------------------------------------------ adding the stack

    void addingTheStackAppendsAndReopens()
    {
        // This list has LF line endings only.
        const std::string path = listFile("three.txt", "A,1 1 1\nB,2 2 2\nC,3 3 3\n");
        openInEditor(path);
        form->View().pStack[0]->SetColor(0x0000FF);  // pure red
        form->View().btnCreateNewLists->click();
        dialogs->clear();
        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->NewListForm().BtnAppendStackColors->click();
        QCOMPARE(dialogs->shown.size(), size_t(1));
        const std::string bytes = ReadBytes(path);
        // The appended lines keep the file's LF endings; the first one carries the stack colour
        // set just above.
        QCOMPARE(bytes.substr(0, 40), std::string("A,1 1 1\nB,2 2 2\nC,3 3 3\ncolor 1,255 0 0\n"));
        // Three lines plus fifteen stack lines make eighteen line feeds, and eighteen entries in
        // the main window and the editor.
        QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 18);
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 18);
        // After the reopen the main window's combo box selects its first entry.
        QCOMPARE(form->View().RVKColorComboBoxEX->ItemIndex(), 0);
        QCOMPARE(editor().Unit().EditList.size(), std::size_t(18));

        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->NewListForm().BtnAppendStackColors->click();
        // A second append adds fifteen more: 18 + 15 = 33.
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 33);
    }

    void addingTheStackKeepsTheListsEncoding()
    {
        // The byte 0xE9 is no valid UTF-8 on its own; the file must come back with that same byte.
        const std::string path = listFile("cafe.txt", "Caf\xE9,1 2 3\r\n");
        form->FormDropFiles({QString::fromStdString(path)});
        form->View().btnCreateNewLists->click();
        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->NewListForm().BtnAppendStackColors->click();
        const std::string bytes = ReadBytes(path);
        // "Caf\xE9,1 2 3" is 10 bytes, CRLF makes 12 and "color 1," eight more, 20 in all.
        QCOMPARE(bytes.substr(0, 20), std::string("Caf\xE9,1 2 3\r\ncolor 1,"));
    }

    // What another program did to the open list since it was read: the
    // stack goes in only after the same check as an add.
    void addingTheStackChecksTheFileFirst_data()
    {
        QTest::addColumn<QByteArray>("replaced");  // what another program left
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<MsgResult>("answer");     // to "changed by another program"
        QTest::addColumn<QString>("shownStart");
        QTest::addColumn<bool>("kept");            // the other program's file is left as it is
        // Text that is no list: No leaves it, Yes lets the append write the list over it.
        QTest::newRow("notes, No") << QByteArray("my notes\nmore notes\n") << false << MsgResult::No
                                   << QStringLiteral("The Color List \"") << true;
        QTest::newRow("notes, Yes") << QByteArray("my notes\nmore notes\n") << false << MsgResult::Yes
                                    << QStringLiteral("The Color List \"") << false;
        // The length is given so the NUL byte stays in the array; such a file is refused with a
        // message, not a question.
        QTest::newRow("NUL bytes") << QByteArray("A,1 1 1\0\r\n", 10) << false << MsgResult::No
                                   << QStringLiteral("The Color List is not saved") << true;
        // An empty replacement means the file keeps its list; only its mode is changed to
        // read-only.
        QTest::newRow("read-only") << QByteArray() << true << MsgResult::No << QStringLiteral("Cannot save \"")
                                   << true;
    }

    void addingTheStackChecksTheFileFirst()
    {
        QFETCH(QByteArray, replaced);
        QFETCH(bool, readOnly);
        QFETCH(MsgResult, answer);
        QFETCH(QString, shownStart);
        QFETCH(bool, kept);
        const std::string path = listFile("three.txt", "A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n");
        form->FormDropFiles({QString::fromStdString(path)});
        // Another program's write is imitated only after the main window has read the file.
        if (!replaced.isEmpty())
            WriteBytes(path, replaced.toStdString());
        if (readOnly)
            ::chmod(path.c_str(), 0444);
        const QByteArray before = QByteArray::fromStdString(ReadBytes(path));
        form->View().btnCreateNewLists->click();
        dialogs->clear();
        // The first answer confirms the append, the second answers the check; when the check only
        // refuses, the second is left unused.
        dialogs->messageAnswers.push_back(MsgResult::Yes);
        dialogs->messageAnswers.push_back(answer);
        form->NewListForm().BtnAppendStackColors->click();
        // The question, then the check's question or refusal.
        QVERIFY(dialogs->shown.size() >= 2);
        QVERIFY2(dialogs->shown[1].text.startsWith(shownStart), qPrintable(dialogs->shown[1].text));
        // The check's message belongs to the new-list dialog, the window whose command is running.
        QCOMPARE(dialogs->shown[1].owner, &form->NewListForm());
        const std::string bytes = ReadBytes(path);
        if (kept) {
            QCOMPARE(QByteArray::fromStdString(bytes), before);
        } else {
            // Replacing the notes writes the main window's three entries with the stack after
            // them: 3 + 15 = 18 lines.
            QCOMPARE(bytes.substr(0, 35), std::string("A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\ncolor 1,"));
            QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 18);
        }
    }
};

QTEST_MAIN(ListWindowsLinkTest)
#include "ListWindowsLinkTest.moc"
