// The list editor on the offscreen platform, with a fake main window and
// scripted dialogs: its settings, the reload on activation and the edits it
// keeps, the four commit buttons and the bytes they leave on disk, dropped
// files, the views' colours, navigation, the name box and in-place renames.
#include "listeditor/editlistunit.h"

#include "ColorTestUtils.h"
#include "FakeHost.h"
#include "FileTestUtils.h"
#include "SaveCounter.h"
#include "LayoutChecks.h"
#include "PlacementRows.h"
#include "ScriptedDialogs.h"
#include "colour/QtColor.h"
#include "controls/ActiveCtrls.h"
#include "controls/fButton.h"
#include "controls/uTRepeatButton.h"
#include "core/ColorLists.h"
#include "core/EditListLines.h"
#include "core/EditListModel.h"
#include "listeditor/SortMarkHeader.h"
#include "widgets/Panel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

using Lines = std::vector<std::string>;

// Registers MsgResult with Qt's meta-type system, so the data rows of
// aDropOnTheEditorAsksBeforeItsChangesGo can carry a scripted answer through QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(platform::MsgResult)

namespace {

// A list made on Windows, in its code page: accented letters, and the five
// bytes Windows-1252 leaves undefined and the euro sign in one name. Its
// colours ascend, as a sort by colour leaves them.
const std::string Windows1252List = "Caf\xE9,1 2 3\r\nCaf\xE8,4 5 6\r\nZ\x81\x8D\x8F\x90\x9D\x80,9 9 9\r\n"
                                    "Cr\xE8me,255 253 208\r\n";

// Ten rows named C1 to C10 whose red value is ten times the number in the name. Row r therefore
// reads "C(r+1)" with red 10*(r+1): row 2 is C3 with red 30, and row 9 is C10 with red 100.
// Navigation and copy tests rely on this to compute what they expect.
const std::string TenEntries = "C1,10 0 0\r\nC2,20 0 0\r\nC3,30 0 0\r\nC4,40 0 0\r\nC5,50 0 0\r\n"
                               "C6,60 0 0\r\nC7,70 0 0\r\nC8,80 0 0\r\nC9,90 0 0\r\nC10,100 0 0\r\n";

// Gives the centre of a row's name cell in viewport coordinates. The drag helpers use it both for
// the press and for the drop, so a drag lands on the row it names.
QPoint RowPoint(QTableView* view, int row)
{
    // visualRect takes the first column's index. The point is always inside the name column,
    // whatever the width of the value column.
    return view->visualRect(view->model()->index(row, 0)).center();
}

// The question before the editor's pending changes would be lost.
QString PendingQuestion(const std::string& file)
{
    // The test compares this text exactly with what the editor shows, including the "\r\r"
    // paragraph break. Any change to the editor's wording has to be made here as well.
    return QStringLiteral("The Color List Editor has changes to ") + QString::fromStdString(file)
           + QStringLiteral(" that are not applied.\r\rYes applies them to that file, No discards them, Cancel "
                            "stops this command.");
}

// Turns a QColor held in a model role into the TColor that QCOMPARE_COLOR compares. The tests'
// numbers keep red in the low byte: Snow, 255 250 250, is written 0x00FAFAFF, and Navy, 0 0 128,
// is written 0x00800000.
TColor Shown(const QVariant& value)
{
    return platform::FromQColor(value.value<QColor>());
}

} // namespace

// Each private slot drives the form only through its handlers, its widgets and the fake main
// window. It then checks the unit's lines, the widgets' state and the exact bytes on disk. Every
// slot and data row starts from the fresh objects made in init.
class EditListFormTest : public QObject {
    Q_OBJECT

private:
    // Holds the scripted answers. messageAnswers are used up in order, as write() shows by
    // checking the list is empty afterwards. shown records every dialog with its kind, text,
    // buttons and file request. Tests that install their own service put this one back with
    // platform::setDialogs.
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Every file a test writes, the settings file included, is placed under this folder. Tests
    // therefore never touch a real list or settings file.
    std::unique_ptr<TempFolder> folder;
    // Stands in for the main window. It holds the current list file, the notation and the
    // row-select setting. It records the files the editor asks it to open (opened) and every
    // notation change the editor reports (notationChanges).
    std::unique_ptr<FakeHost> host;
    // Only create() makes the form, and it is built from host->setup and *host. cleanup destroys
    // it before the host for that reason.
    std::unique_ptr<TEditListForm> form;

    std::string listFile(const std::string& bytes, const std::string& name = "list.txt")
    {
        // Writes the bytes under the given name and returns the full path. The default "list.txt"
        // is the name that the duplicate-deletion question and PendingQuestion expect to see.
        return folder->withFile(bytes, name);
    }

    void create()
    {
        // The settings have to be read before the form is built, because the constructor takes
        // host->setup. Reversing the two calls would leave the form with its defaults, whatever
        // the settings file holds.
        host->ReadStartSettings();
        form = std::make_unique<TEditListForm>(host->setup, *host);
        // Gives the fake main window the editor it reports to. This is set after construction,
        // because the form does not exist before then.
        host->editor = form.get();
    }

    // The editor open on a list, as after the main window showed it.
    void openOn(const std::string& bytes)
    {
        // The list file is set before create() and FormActivate, because activation loads whatever
        // host->listFile names at that moment.
        host->listFile = listFile(bytes);
        create();
        // The handler is called directly, so most tests need neither a shown window nor a real
        // activation to get the list loaded.
        form->FormActivate();
    }

    // A row dragged onto another, through the view's own handlers.
    void dragRow(int from, int to)
    {
        // The row is selected first. noDragWithoutASelectionOrTheLeftButton shows that a press
        // with nothing selected is ignored, so without this no drag would start.
        SelectRow(from);
        const QPoint press = RowPoint(form->ListView, from);
        // aDragStartsAtTwoPixels shows that a left press on a selected row records DragIndex and
        // DownX. The move below then measures from DownX.
        form->ViewMouseDown(form->ListView, Qt::LeftButton, press.x(), press.y());
        // A move of three pixels down is past the two-pixel threshold, so the drag starts. If it
        // does not, QVERIFY returns from this helper only, and the caller's own checks then fail.
        QVERIFY(form->ViewMouseMove(form->ListView, Qt::LeftButton, press.x(), press.y() + 3));
        const QPoint drop = RowPoint(form->ListView, to);
        // The drop goes to the centre of the target row. Dropping on the row it came from leaves
        // the lines as they are (dropsOnTheSameRowOrBelowTheRowsChangeNothing).
        form->ListViewDragDrop(drop.x(), drop.y());
    }

    void SelectRow(int row)
    {
        // ClearAndSelect with Rows leaves exactly one whole row selected, as a plain click does.
        // selectRows, by contrast, adds rows to a cleared selection.
        form->ListView->selectionModel()->select(form->ListView->model()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // The editor's size and layout are those of a shown window.
    void layOut()
    {
        // The window has real geometry and header section sizes but never appears on a screen.
        // clickHeader and the header image comparison need that geometry.
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        // A window kept off the screen is never exposed: waiting for that
        // would only time out. Showing it has laid it out.
        QApplication::processEvents();
        // Confirms the show took effect before a test measures rows, viewport heights or header
        // sections.
        QVERIFY(form->isVisible());
    }

    // Rows selected as a user adds them one by one (ctrl-click), in that order.
    void selectRows(std::initializer_list<int> rows, QTableView* view = nullptr)
    {
        // Without a view argument the main list is used. Passing ListviewDubbel selects in the
        // duplicates view instead.
        QTableView* target = view ? view : form->ListView;
        // The selection is cleared first, so the rows given become the whole selection.
        target->clearSelection();
        // Rows are added in the order given. selectRows({7, 1, 4}) is still expected to write C2,
        // C5, C8, which shows the editor works in list order, not click order.
        for (const int row : rows)
            target->selectionModel()->select(target->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::vector<int> selectedRows(QTableView* view = nullptr) const
    {
        std::vector<int> rows;
        // selectedRows reports whole selected rows only, so a partly selected row would not be
        // counted.
        for (const QModelIndex& index : (view ? view : form->ListView)->selectionModel()->selectedRows())
            rows.push_back(index.row());
        // Sorted, so tests can compare against a fixed ascending vector whatever order the
        // selection model reports.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // A real click on a column header of the main view (the form is laid out).
    void clickHeader(int column)
    {
        QHeaderView* header = form->ListView->horizontalHeader();
        // Aims at the middle of the section, taken from the live header geometry. The form has to
        // be laid out first, or the sections have no real size.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        // A real click on the header's viewport, so the header's own click handling runs and then
        // calls the sort, rather than the sort being called directly.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The marks of the "Color Name" and the "Color Value" header.
    QPair<Qt::SortOrder, Qt::SortOrder> sortMarks() const
    {
        // TSortMarkHeader keeps one mark per column. QHeaderView itself shows a single sort
        // indicator, which is why headerClicksSortAndFlipTheDirection can see the name mark
        // survive a sort by colour.
        return {form->ListViewHeader->SortMark(0), form->ListViewHeader->SortMark(1)};
    }

    // The main window's answer to a save dialog.
    void answerSave(const std::string& fileName, int filterIndex = 1)
    {
        // The answer goes to the next save-file dialog. The filter index passed here is what the
        // tests then find stored in the settings, such as FIss=2 or FfIss=1.
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(fileName), filterIndex});
    }

    // The list read, an edit pending and a duplicate found: what each of the
    // editor's three writers starts from.
    void openWithAnEditAndADuplicate()
    {
        // A and C share the colour 1 1 1, so a search by colour finds one duplicate.
        openOn("A,1 1 1\r\nB,2 2 2\r\nC,1 1 1\r\n");
        // Moving row 0 to row 2 makes the order B, C, A. That leaves an edit pending and puts the
        // duplicate A last.
        dragRow(0, 2);
        QCOMPARE(form->Unit().EditList, (Lines{"B,2 2 2", "C,1 1 1", "A,1 1 1"}));
        form->btnDuplicateColorsClick(); // by colour: A is the duplicate of C
        // C, now at position 1, comes first with its colour and is kept. A, at position 2, is
        // recorded as the duplicate.
        QCOMPARE(form->Unit().DupIndexList, std::vector<int>{2});
        QVERIFY(form->ChangesPending());
        // Clears the dialogs recorded so far, so writeDialogs sees only what the writer under test
        // showed.
        dialogs->clear();
    }

    // Runs the writer; the delete of duplicates first asks for its own
    // confirmation, which is answered Yes.
    void write(const QString& writer, std::initializer_list<platform::MsgResult> answers)
    {
        // The delete of duplicates asks its own question before anything else. Its Yes has to come
        // ahead of the caller's answers for the file check.
        if (writer == QLatin1String("delete duplicates"))
            dialogs->messageAnswers.push_back(platform::MsgResult::Yes);
        // The caller's answers are added after that, in order, one for each question the writer is
        // expected to ask.
        dialogs->messageAnswers.insert(dialogs->messageAnswers.end(), answers);
        if (writer == QLatin1String("OK"))
            form->BtnOKClick();
        else if (writer == QLatin1String("Apply"))
            form->BtnApplyClick();
        else
            form->btnDeleteDupColorsClick();
        // Every scripted answer was used up. A writer that asked fewer questions than expected
        // fails here.
        QVERIFY(dialogs->messageAnswers.empty());
    }

    // The dialogs of the write, without the delete's own confirmation.
    std::vector<ScriptedDialogs::Shown> writeDialogs(const QString& writer) const
    {
        std::vector<ScriptedDialogs::Shown> shown = dialogs->shown;
        // Only for the delete writer, and only when something was shown, the first entry is its
        // own confirmation. Dropping it lets the three writers be compared on the same dialogs.
        if (writer == QLatin1String("delete duplicates") && !shown.empty())
            shown.erase(shown.begin());
        return shown;
    }

    // Nothing was written: the editor is open with its lines, its pending
    // edit and the duplicate it found.
    void editorKeptEverything()
    {
        // These are the lines as openWithAnEditAndADuplicate left them after the move of row 0 to
        // row 2.
        QCOMPARE(form->Unit().EditList, (Lines{"B,2 2 2", "C,1 1 1", "A,1 1 1"}));
        QVERIFY(form->ChangesPending());
        QVERIFY(form->BtnApply->isEnabled());
        // 0x0000FF is the colour every test expects on Panel7 while changes are pending. With
        // nothing pending, the tests expect 0x00FF00.
        QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
        QVERIFY(form->Unit().EditorOpen);
        // The duplicate's recorded position is still there, so a later delete of duplicates could
        // still act on it.
        QCOMPARE(form->Unit().DupIndexList, std::vector<int>{2});
        // The main window was never asked to reopen the file, which it is after every write that
        // succeeds.
        QVERIFY(host->opened.empty());
    }

    // F2, typing and Enter on the real view, as the user renames a row.
    void renameInPlace(int row, const QString& typed)
    {
        // The form is shown so the view can take keyboard focus and place its in-place editor.
        form->show();
        SelectRow(row);
        // F2 edits the current index, so the current index has to be the name cell of that row,
        // not only a selected one.
        form->ListView->setCurrentIndex(form->ListView->model()->index(row, 0));
        form->ListView->setFocus();
        // F2 starts the in-place editor on the current cell.
        QTest::keyClick(form->ListView, Qt::Key_F2);
        // While the in-place edit is open, the line edit it creates is found as a child of the
        // view.
        auto* editor = form->ListView->findChild<QLineEdit*>();
        QVERIFY(editor);
        // A null QString means Enter alone, with the editor's text left as the view filled it. Any
        // other text replaces the whole name.
        if (!typed.isNull()) {
            editor->selectAll();
            QTest::keyClicks(editor, typed);
        }
        // Return ends the edit and hands the text back to the model.
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits the edit on its next round of events.
        QApplication::processEvents();
    }

    // The rows of the tests of the three writers.
    static void writerRows()
    {
        // Each writer row names the writer and the exact bytes it should leave on disk.
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QByteArray>("written"); // what the writer puts in the file
        // OK and Apply write every line in the order the move left them.
        QTest::newRow("OK") << QStringLiteral("OK") << QByteArray("B,2 2 2\r\nC,1 1 1\r\nA,1 1 1\r\n");
        QTest::newRow("Apply") << QStringLiteral("Apply") << QByteArray("B,2 2 2\r\nC,1 1 1\r\nA,1 1 1\r\n");
        // The delete of duplicates writes the lines without A, the duplicate at position 2.
        QTest::newRow("delete duplicates") << QStringLiteral("delete duplicates") << QByteArray("B,2 2 2\r\nC,1 1 1\r\n");
    }

private slots:
    void init()
    {
        // init runs before every test function, and again before every data row. Each one starts
        // with fresh dialogs, a fresh folder and a fresh fake main window.
        dialogs = std::make_unique<ScriptedDialogs>();
        folder = std::make_unique<TempFolder>();
        host = std::make_unique<FakeHost>();
        // The settings file lives inside the temporary folder. This lets FileExists show whether a
        // step wrote settings at all.
        host->setup.IniFileName = folder->path("hueharvester.ini");
    }

    void cleanup()
    {
        // The form goes first, because it was built from the host's setup and refers to the host.
        // The folder holding its files goes only after both.
        form.reset();
        host.reset();
        folder.reset();
        dialogs.reset();
    }

    // ----------------------------------------------------------- creation

    void aFirstStartTakesTheDefaults()
    {
        // No list file and no activation: only the constructor and its reading of settings are
        // tested.
        create();
        QCOMPARE(form->objectName(), QStringLiteral("EditListForm"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Edit Color List"));
        // With no settings file, the test expects position 10,10 and size 790x657.
        QCOMPARE(form->pos(), QPoint(10, 10));
        QCOMPARE(form->size(), QSize(790, 657));
        // Button id 1 is the search by colour, as its text on the next line shows. The settings
        // key rgSearchDuplicates stores this id.
        QCOMPARE(form->rgSearchDuplicatesItems->checkedId(), 1);
        QCOMPARE(form->rgSearchDuplicatesItems->checkedButton()->text(), QStringLiteral("Color"));
        QVERIFY(!form->cbShowColorValues->isChecked());
        QVERIFY(form->Unit().lSortNameAZ);
        QVERIFY(form->Unit().lSortColorLD);
        // With no stored RowSelect, the host's setting stays true, and the next two lines show
        // whole-row selection in both views.
        QVERIFY(host->rowSelect);
        QCOMPARE(form->ListView->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(form->ListviewDubbel->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(!form->ChangesPending());
        // The colour for nothing pending, matching the disabled Apply and Undo buttons below.
        QCOMPARE_COLOR(form->Panel7->Color(), 0x00FF00);
        QVERIFY(!form->BtnApply->isEnabled());
        QVERIFY(!form->btnUndoChanges->isEnabled());
        QVERIFY(!form->btnDeleteDupColors->isEnabled());
        // The trailing blank is part of the expected text. It is compared exactly, unlike the " -
        // N" form shown after a list is loaded.
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor "));
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        // Masked to the window type, the flags have to be exactly Qt::Tool. The stays-on-top flag
        // is checked separately above.
        QCOMPARE(form->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(form->acceptDrops());
        QVERIFY(!FileExists(host->setup.IniFileName)); // creation only reads
        QVERIFY(dialogs->shown.empty());
    }

    void settingsAreReadAndWrittenBack()
    {
        // Every stored value differs from its default, so each read of a setting can be seen in
        // the checks that follow.
        WriteBytes(host->setup.IniFileName, "[EdWindow]\r\nTop=120\r\nLeft=140\r\n[Options]\r\nrgSearchDuplicates=0\r\n"
                                  "cbShowRGB=1\r\nlSortNameAZ=0\r\nlSortColorLD=0\r\nRowSelect=0\r\n");
        // Set to true first, so the check at 324 shows that the stored RowSelect=0 replaces the
        // host's value.
        host->rowSelect = true;
        create();
        // Left=140 becomes x and Top=120 becomes y.
        QCOMPARE(form->pos(), QPoint(140, 120));
        QCOMPARE(form->rgSearchDuplicatesItems->checkedId(), 0);
        QVERIFY(form->cbShowColorValues->isChecked());
        QVERIFY(!form->Unit().lSortNameAZ);
        QVERIFY(!form->Unit().lSortColorLD);
        QVERIFY(!host->rowSelect);
        // RowSelect=0 gives item selection instead of row selection in the main view.
        QCOMPARE(form->ListView->selectionBehavior(), QAbstractItemView::SelectItems);

        // These changes cover each kind of value the editor writes back: position, radio id, check
        // box, sort flag and row select.
        form->move(33, 44);
        form->rgSearchDuplicatesItems->button(1)->setChecked(true);
        form->cbShowColorValues->setChecked(false);
        form->Unit().lSortNameAZ = true;
        host->rowSelect = true;
        // Deactivation writes the settings. The whole file is compared, so section order, key
        // order and the CRLF line ends are all fixed.
        form->FormDeactivate();
        QCOMPARE(ReadBytes(host->setup.IniFileName),
                 std::string("[EdWindow]\r\nTop=44\r\nLeft=33\r\n[Options]\r\nrgSearchDuplicates=1\r\n"
                             "cbShowRGB=0\r\nlSortNameAZ=1\r\nlSortColorLD=0\r\nRowSelect=1\r\n"));
    }

    void aPositionOffTheScreensGivesWayToTheDefault_data()
    {
        // The rows give the stored [EdWindow] text, the position it should yield on this platform,
        // and the text written back.
        AddDialogPlacementRows();
    }

    void aPositionOffTheScreensGivesWayToTheDefault()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QPoint, expected);
        QFETCH(QByteArray, written);
        // The stored rows hold only the keys after the section header, so the header is added
        // here.
        WriteBytes(host->setup.IniFileName, "[EdWindow]\r\n" + stored.toStdString());
        create();
        // A stored position off every screen gives way to the default. One on a screen is kept, as
        // the row's expected point says.
        QCOMPARE(form->pos(), expected);
        form->FormDeactivate();
        // Nothing in [Options] was stored, so each of its keys is written back at its default.
        QCOMPARE(ReadBytes(host->setup.IniFileName), "[EdWindow]\r\n" + written.toStdString()
                                               + "[Options]\r\nrgSearchDuplicates=1\r\ncbShowRGB=0\r\n"
                                                 "lSortNameAZ=1\r\nlSortColorLD=1\r\nRowSelect=1\r\n");
    }

    void theDefaultsAreWrittenOnTheFirstDeactivation()
    {
        // No settings file exists before this. The first deactivation writes the defaults anyway.
        create();
        form->FormDeactivate();
        QCOMPARE(ReadBytes(host->setup.IniFileName),
                 std::string("[EdWindow]\r\nTop=10\r\nLeft=10\r\n[Options]\r\nrgSearchDuplicates=1\r\n"
                             "cbShowRGB=0\r\nlSortNameAZ=1\r\nlSortColorLD=1\r\nRowSelect=1\r\n"));
    }

    // "OK" closes the editor, which then writes its settings: one save of
    // the settings file for the nine keys, never a half-written file.
    void okWritesTheSettingsInOneSave()
    {
        // A section the editor does not own. The expected text shows it survives the save and
        // stays first.
        WriteBytes(host->setup.IniFileName, "[Windows]\r\nTop=15\r\n");
        openOn("Snow,255 250 250\r\n");
        // A real shown and active window, so the OK click runs the real close path that writes the
        // settings.
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->move(33, 44);
        form->cbShowColorValues->setChecked(true);
        // The counter watches the settings file. watching() has to be true, or a count of zero
        // would prove nothing.
        SaveCounter counter(host->setup.IniFileName);
        QVERIFY(counter.watching());
        // click() goes through the button's signal, not the handler called directly.
        form->BtnOK->click();
        // Polls until the file matches, so a write that happens on a later round of events still
        // passes.
        QTRY_COMPARE(ReadBytes(host->setup.IniFileName),
                     std::string("[Windows]\r\nTop=15\r\n[EdWindow]\r\nTop=44\r\nLeft=33\r\n[Options]\r\n"
                                 "rgSearchDuplicates=1\r\ncbShowRGB=1\r\nlSortNameAZ=1\r\nlSortColorLD=1\r\n"
                                 "RowSelect=1\r\n"));
        // Exactly one save holds all nine keys and the foreign section. There are no partial saves
        // in between.
        QCOMPARE(counter.saves(), 1);
    }

    // ---------------------------------------------------------- activation

    // A list the user only looks at is held once; the first edit keeps a
    // copy for Undo, and Undo hands it back.
    void theUndoCopyWaitsForTheFirstEdit()
    {
        // LF line ends only, which the editor keeps when it writes.
        openOn("A,1 1 1\nB,2 2 2\n");
        // After loading, nothing is kept for Undo yet, and UndoLines still reports the loaded
        // lines (activationLoadsTheCurrentList).
        QVERIFY(!form->Unit().UndoCopyKept());
        dragRow(0, 1);
        // The move is the first edit, so the copy is taken now. It holds the lines from before the
        // move.
        QVERIFY(form->Unit().UndoCopyKept());
        QCOMPARE(form->Unit().UndoLines(), (Lines{"A,1 1 1", "B,2 2 2"}));
        form->btnUndoChanges->click();
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "B,2 2 2"}));
        // Undo gives the copy back, and from then on no separate copy is kept.
        QVERIFY(!form->Unit().UndoCopyKept());
    }

    void activationLoadsTheCurrentList()
    {
        // The host's notation is set before opening, so activation takes it over. HSV is the
        // notation the editor reports as not working, in label5.
        host->notation = NotationHSV;
        // The third line quotes its name because the name holds a comma.
        openOn("Snow,255 250 250\r\nRed,232 19 19\r\n\"Red, dark\",139 0 0\r\n");
        const QString file = QString::fromStdString(host->listFile);
        // The title is the path, " - ", and the number of lines: three here.
        QCOMPARE(form->windowTitle(), file + QStringLiteral(" - 3"));
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 3"));
        QCOMPARE(form->Unit().EditHeader, std::string("Color List Editor - 3"));
        // EditList keeps each line raw, quotes included. The view shows "Red, dark" without the
        // quotes (416).
        QCOMPARE(form->Unit().EditList, (Lines{"Snow,255 250 250", "Red,232 19 19", "\"Red, dark\",139 0 0"}));
        QCOMPARE(form->Unit().UndoLines(), form->Unit().EditList);
        // -1 means no row is chosen yet. The navigation rows show next and previous starting from
        // it.
        QCOMPARE(form->Unit().SelIndex, -1);
        QVERIFY(form->Unit().EditorOpen);
        QCOMPARE(form->ListView->model()->rowCount(), 3);
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(2, 0)).toString(),
                 QStringLiteral("Red, dark"));
        QCOMPARE(form->label5->text(), QStringLiteral("HSV did not work"));
        QCOMPARE(form->CopyAsCLE->currentIndex(), int(NotationHSV));
        QCOMPARE(form->CopyAsCLE->currentText(), QStringLiteral("HSV"));
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        QCOMPARE(form->lbFileName1->text(), QString());
        QCOMPARE(form->Unit().DupHeader, std::string("List Duplicate Colors "));
        QVERIFY(host->notationChanges.empty()); // taking over the notation is no change of it
        QVERIFY(dialogs->shown.empty());

        // A different notation in the main window, taken over at the next activation. label5
        // clears, and values show in RGB form.
        host->notation = NotationRGB;
        form->FormActivate();
        QCOMPARE(form->label5->text(), QString());
        // Row 1 is Red, 232 19 19, shown with commas in RGB notation.
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(1, 1)).toString(),
                 QStringLiteral("232,19,19"));
    }

    void activationWithoutEditsReloadsTheFile()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        // Another program changes the file while the editor holds nothing pending.
        WriteBytes(host->listFile, "A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n");
        // With no edits pending, activation reloads: the third line appears and the count in the
        // title follows.
        form->FormActivate();
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"}));
        QCOMPARE(form->windowTitle(), QString::fromStdString(host->listFile) + QStringLiteral(" - 3"));
    }

    void activationKeepsPendingEdits()
    {
        // Ten lines, so a reload that took the one-line file written below would show plainly.
        openOn(TenEntries);
        dragRow(0, 2);
        QVERIFY(form->ChangesPending());
        // The file on disk is replaced while the edit is pending.
        WriteBytes(host->listFile, "Other,1 2 3\r\n");
        form->FormDeactivate();
        form->FormActivate();
        // C1 is still where the drag put it, and all ten lines remain. Activation kept the pending
        // edit instead of reloading.
        QCOMPARE(form->Unit().EditList[2], std::string("C1,10 0 0"));
        QCOMPARE(form->Unit().EditList.size(), size_t(10));
        QVERIFY(form->ChangesPending());
        // The pending colour and the enabled Apply and Undo buttons come back with the kept edit.
        QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
        QVERIFY(form->BtnApply->isEnabled());
        QVERIFY(form->btnUndoChanges->isEnabled());
    }

    void theTrayRestoreSkipsOneReload()
    {
        openOn("A,1 1 1\r\n");
        WriteBytes(host->listFile, "Changed,1 1 1\r\n");
        // The flag is set as a restore from the tray would set it.
        form->Unit().RestoreFromTray = true;
        form->FormActivate();
        // This activation skipped the reload: the old line stays although the file changed.
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1"}));
        // The skip happens once, because the activation cleared the flag.
        QVERIFY(!form->Unit().RestoreFromTray);
        form->FormActivate();
        // The next activation reloads as usual.
        QCOMPARE(form->Unit().EditList, (Lines{"Changed,1 1 1"}));
    }

    void aListThatCannotBeReadLeavesTheEditorEmptyAndTheFileAlone()
    {
        // The explicit length keeps the NUL byte, which a plain literal would cut at. The NUL is
        // what makes the file unreadable as a list.
        const std::string bytes("Bin\0ary,1 2 3\r\n", 15);
        openOn(bytes);
        QCOMPARE(dialogs->messages().size(), 1);
        // Only the start of the message is fixed. The rest, which names the reason, is not
        // checked.
        QVERIFY2(dialogs->messages().front().startsWith(
                     QStringLiteral("The Color List cannot be read, so the editor shows no entries and will not "
                                    "write the file.\r\r")),
                 qPrintable(dialogs->messages().front()));
        QVERIFY(form->Unit().EditList.empty());
        QCOMPARE(form->ListView->model()->rowCount(), 0);
        // Both commit buttons are disabled while the editor holds a list it could not read.
        QVERIFY(!form->BtnOK->isEnabled());
        QVERIFY(!form->BtnApply->isEnabled());
        // The handlers are also called directly. The bytes still match at 486, so neither writes
        // even when reached without a button.
        form->BtnOKClick();
        form->BtnApplyClick();
        QCOMPARE(ReadBytes(host->listFile), bytes);
        QVERIFY(host->opened.empty());
    }

    // The editor's own message box takes the activation away and gives it
    // back; that return is no return from another window.
    void comingBackFromTheEditorsOwnMessageDoesNotReload_data()
    {
        // The return either happens after the box has closed, or inside showError, while the box
        // is still closing.
        QTest::addColumn<bool>("backWhileOpen");
        QTest::newRow("back after the box returned") << false;
        QTest::newRow("back while the box is closing") << true;
    }

    void comingBackFromTheEditorsOwnMessageDoesNotReload()
    {
        QFETCH(bool, backWhileOpen);
        host->listFile = listFile("A,1 1 1\r\n");
        create();
        form->show();
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1"}));
        QWidget box;
        // A dialog service whose error box takes the activation away, as a real modal box does. In
        // one row it gives the activation back to the editor before showError returns.
        struct BoxTakingFocus final : platform::DialogService {
            QWidget* box = nullptr;
            QWidget* editor = nullptr;
            bool backWhileOpen = false;
            int errors = 0;
            platform::MsgResult messageBox(const QString&, const QString&, platform::MsgIcon,
                                           platform::MsgButtons) override
            {
                // Every message box is answered Ok without being shown. Only showError, the path a
                // failed save takes, moves the focus.
                return platform::MsgResult::Ok;
            }
            // The input and file dialogs answer as if cancelled. This test does not use them.
            std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override { return {}; }
            std::optional<platform::FileDialogAnswer> openFile(const platform::FileDialogRequest&) override { return {}; }
            std::optional<platform::FileDialogAnswer> saveFile(const platform::FileDialogRequest&) override { return {}; }
            std::optional<TColor> chooseColor(TColor, const QStringList&) override { return {}; }
            // Counted, so the test can check the save failed exactly once.
            void showError(const QString&) override
            {
                ++errors;
                box->show();
                box->activateWindow();
                QTRY_VERIFY(box->isActiveWindow());
                box->hide();
                // Only in the second row: the editor is activated again before the error call has
                // returned.
                if (backWhileOpen) {
                    editor->activateWindow();
                    QTRY_VERIFY(editor->isActiveWindow());
                }
            }
        } service;
        service.box = &box;
        service.editor = form.get();
        service.backWhileOpen = backWhileOpen;
        // From here until 544, errors go to this service instead of the scripted dialogs.
        platform::setDialogs(&service);
        ::chmod(host->listFile.c_str(), 0444);
        // Put straight into the unit, so nothing marks it pending. A reload on activation would
        // replace it, and 547 shows none happened.
        form->Unit().EditList = {"Kept,1 1 1"}; // as an operation that asks first would leave it
        // The file was made read-only just above, so the save fails and reports through showError.
        form->BtnOKClick();
        QCOMPARE(service.errors, 1);
        // The scripted dialogs are installed again before the editor is reactivated.
        platform::setDialogs(dialogs.get());
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        // Coming back from the editor's own error box did not reload, so the line set at 541 is
        // still there.
        QCOMPARE(form->Unit().EditList, (Lines{"Kept,1 1 1"}));
        // The next return from elsewhere reloads again.
        box.show();
        // Another window takes the activation, as when the user switches away.
        box.activateWindow();
        QTRY_VERIFY(box.isActiveWindow());
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        // A return from another window does reload. The file's line replaces the one set directly.
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1"}));
    }

    void pagesShowTheirHeaders()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        // Page 1 shows the duplicates header. No search has run, so no count follows it.
        form->PageControl1->setCurrentIndex(1);
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("List Duplicate Colors "));
        form->PageControl1->setCurrentIndex(0);
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 2"));
        // An index beyond the two pages leaves the header as it was.
        form->PageControl1Change(2);
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 2"));
    }

    // -------------------------------------------------------------- commit

    void applyWritesTheFileAndMakesItTheUndoPoint()
    {
        // LF line ends, which 576 shows are kept by the write.
        openOn("A,1 1 1\nB,2 2 2\nC,3 3 3\n");
        dragRow(0, 2);
        QCOMPARE(form->Unit().EditList, (Lines{"B,2 2 2", "C,3 3 3", "A,1 1 1"}));
        form->BtnApply->click();
        // Apply writes at once, in the order the move left.
        QCOMPARE(ReadBytes(host->listFile), std::string("B,2 2 2\nC,3 3 3\nA,1 1 1\n"));
        // After a successful write, the main window is asked to open the file.
        QCOMPARE(host->opened, (std::vector<std::string>{host->listFile}));
        // After Apply, the header has two blanks before the dash, unlike the single blank set on
        // activation. The comparison is exact.
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor  - 3"));
        QCOMPARE(form->windowTitle(), QString::fromStdString(host->listFile) + QStringLiteral(" - 3"));
        QVERIFY(!form->ChangesPending());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x00FF00);
        QVERIFY(!form->BtnApply->isEnabled());
        QVERIFY(form->Unit().EditorOpen);

        // Undo goes back to what was applied, not to the file as first loaded.
        dragRow(2, 0);
        // Dragging row 2 back to 0 restores the loaded order. That order differs from the applied
        // one, so Undo's target can be told apart.
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"}));
        form->btnUndoChanges->click();
        QCOMPARE(form->Unit().EditList, (Lines{"B,2 2 2", "C,3 3 3", "A,1 1 1"}));
        QVERIFY(!form->ChangesPending());
        // Undo leaves nothing pending, so it disables itself.
        QVERIFY(!form->btnUndoChanges->isEnabled());
        // The view is rebuilt from the undone lines, so row 0 shows B again.
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 0)).toString(),
                 QStringLiteral("B"));
    }

    void undoWithNothingPendingDoesNothing()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        // A direct change of the lines that never went through the editor's handlers, so nothing
        // is pending.
        form->Unit().EditList[0] = "Typed,1 1 1"; // an edit that did not set the pending state
        // The test expects this action to leave the lines and itself alone when nothing is
        // pending.
        form->MenuItem12->trigger();
        QCOMPARE(form->Unit().EditList, (Lines{"Typed,1 1 1", "B,2 2 2"}));
        QVERIFY(form->MenuItem12->isEnabled());
    }

    void okSavesClosesAndReopensTheList()
    {
        // LF line ends, kept by the OK write at 617.
        openOn("Snow,255 250 250\nRed,232 19 19\n");
        form->show();
        form->ListView->selectionModel()->select(form->ListView->model()->index(1, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The click takes the selected row into Edit1 and makes it the chosen entry.
        form->ListViewClick();
        QCOMPARE(form->Edit1->text(), QStringLiteral("Red"));
        // The characters are typed after "Red". The comma is refused, and the blank and the rest
        // are kept: "Red dark".
        QTest::keyClicks(form->Edit1, QStringLiteral(", dark"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("Red dark"));
        QVERIFY(form->ChangesPending());
        form->BtnOK->click();
        QCOMPARE(ReadBytes(host->listFile), std::string("Snow,255 250 250\nRed dark,232 19 19\n"));
        // OK writes, then asks the main window to open the file.
        QCOMPARE(host->opened, (std::vector<std::string>{host->listFile}));
        // OK also ends the editing session and hides the window.
        QVERIFY(!form->Unit().EditorOpen);
        QVERIFY(form->isHidden());
    }

    void okWithoutChangesStillRewritesTheFileInItsEncoding()
    {
        // Without a line end after its last line, so that the rewrite shows.
        const std::string utf16("\xFF\xFE" "A\0,\0" "1\0 \0" "2\0 \0" "3\0", 16);
        openOn(utf16);
        // The file was only read, so nothing is pending.
        QVERIFY(!form->ChangesPending());
        form->BtnOKClick();
        QCOMPARE(ReadBytes(host->listFile),
                 std::string("\xFF\xFE" "A\0,\0" "1\0 \0" "2\0 \0" "3\0\r\0\n\0", 20));
        // The main window is asked to open the file once, even without changes.
        QCOMPARE(host->opened.size(), size_t(1));
    }

    void aSaveThatFailsLosesNothing()
    {
        // CRLF line ends, checked byte for byte at 649 and 658.
        openOn("A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n");
        // Moving row 0 to row 1 makes the order B, A, C. The file is then made read-only on the
        // next line.
        dragRow(0, 1);
        ::chmod(host->listFile.c_str(), 0444);
        form->BtnApplyClick();
        // One error, and it is the only dialog. No question comes before it.
        QCOMPARE(dialogs->shown.size(), size_t(1));
        QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::Error);
        const QString prefix = QStringLiteral("Cannot save \"") + QString::fromStdString(host->listFile);
        QVERIFY2(dialogs->shown.front().text.startsWith(prefix), qPrintable(dialogs->shown.front().text));
        // OK fails the same way and adds a second error without closing the editor (653).
        form->BtnOKClick();
        QCOMPARE(dialogs->shown.size(), size_t(2));
        QCOMPARE(dialogs->shown.back().kind, ScriptedDialogs::Kind::Error);
        ::chmod(host->listFile.c_str(), 0644);
        // The file still holds the loaded bytes. A failed save never truncated it.
        QCOMPARE(ReadBytes(host->listFile), std::string("A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n"));
        QCOMPARE(form->Unit().EditList, (Lines{"B,2 2 2", "A,1 1 1", "C,3 3 3"}));
        // The undo copy is still the file as loaded, because the failed save did not become an
        // undo point.
        QCOMPARE(form->Unit().UndoLines(), (Lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"}));
        QVERIFY(form->ChangesPending());
        QVERIFY(form->Unit().EditorOpen);
        // The main window was not asked to open anything after the failed saves.
        QVERIFY(host->opened.empty());
        // One blank before the dash, as on activation. A save that succeeded would have set the
        // two-blank form seen after Apply.
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 3"));
        // A second try once the file may be written again goes through.
        form->BtnApplyClick();
        // With write access back, the same pending lines are written in their order.
        QCOMPARE(ReadBytes(host->listFile), std::string("B,2 2 2\r\nA,1 1 1\r\nC,3 3 3\r\n"));
    }

    void closeAndTheCloseBoxEndTheSession()
    {
        openOn("A,1 1 1\r\n");
        form->show();
        // Close hides the window and ends the session without writing.
        form->BtnCLose->click();
        QVERIFY(!form->Unit().EditorOpen);
        QVERIFY(form->isHidden());
        form->show();
        // A new activation opens the session again.
        form->FormActivate();
        QVERIFY(form->Unit().EditorOpen);
        // close() returns true, so the close box is not refused. It ends the session too.
        QVERIFY(form->close()); // the close box
        QVERIFY(!form->Unit().EditorOpen);
        QVERIFY(host->opened.empty());
        // Neither way wrote the file or asked the main window to open it.
        QCOMPARE(ReadBytes(host->listFile), std::string("A,1 1 1\r\n"));
    }

    // Close, the close box and OK end the editing: whatever was pending is
    // gone, and the next showing reads the main window's list anew.
    void endingTheEditingDropsWhatWasPending_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Close") << QStringLiteral("Close");
        QTest::newRow("close box") << QStringLiteral("close box");
        QTest::newRow("OK") << QStringLiteral("OK");
    }

    void endingTheEditingDropsWhatWasPending()
    {
        QFETCH(QString, way);
        openOn("Snow,255 250 250\r\nred,255 0 0\r\n");
        form->show();
        // Uppercasing every name makes a pending change to drop or write.
        form->act_UPPERCASE->trigger();
        QVERIFY(form->ChangesPending());
        // Recorded before the editing ends, so the row headers made afterwards can be compared
        // with it.
        const int rowHeight = form->ListView->verticalHeader()->defaultSectionSize();
        if (way == QStringLiteral("Close"))
            form->BtnCLose->click();
        else if (way == QStringLiteral("close box"))
            QVERIFY(form->close());
        else
            form->BtnOK->click();
        QVERIFY(form->isHidden());
        QVERIFY(!form->ChangesPending());
        // The tables' new row headers are set up as the first ones were.
        const std::vector<const QTableView*> tables{form->ListView, form->ListviewDubbel};
        // Each table is checked: its new row header has no sections yet, is hidden, keeps the
        // recorded row height and has fixed row sizes.
        for (const QTableView* table : tables) {
            QCOMPARE(table->verticalHeader()->count(), 0);
            QVERIFY(table->verticalHeader()->isHidden());
            QCOMPARE(table->verticalHeader()->defaultSectionSize(), rowHeight);
            QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        }
        // Only OK writes the uppercase names. Close and the close box leave the file as loaded.
        const std::string expected = way == QStringLiteral("OK") ? "SNOW,255 250 250\r\nRED,255 0 0\r\n"
                                                                 : "Snow,255 250 250\r\nred,255 0 0\r\n";
        QCOMPARE(ReadBytes(host->listFile), expected);
        // Another program changes the list before the next showing.
        WriteBytes(host->listFile, "Ivory,255 255 240\r\n");
        // The next showing, after another program changed the file.
        form->show();
        form->FormActivate();
        // The new showing reads the file anew and carries nothing from the dropped edit.
        QCOMPARE(form->Unit().EditList, (Lines{"Ivory,255 255 240"}));
        QVERIFY(!form->ChangesPending());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x00FF00);
        QVERIFY(!form->BtnApply->isEnabled());
        form->BtnOK->click();
        // OK with nothing pending writes the lines back unchanged.
        QCOMPARE(ReadBytes(host->listFile), std::string("Ivory,255 255 240\r\n"));
    }

    // The editor shows the main window's list after it was closed with
    // edits pending: never the list it had before, nor one that is gone.
    void theNextShowingFollowsTheMainWindowsList()
    {
        // ConfigDir points at the temporary folder, which the save dialog opens in.
        host->setup.ConfigDir = folder->path("");
        openOn(TenEntries);
        form->show();
        // Rows 1, 4 and 7 are C2, C5 and C8.
        selectRows({1, 4, 7});
        const std::string newsel = folder->path("newsel.txt");
        answerSave(newsel);
        // The new list is written and becomes the editor's file, as its title shows.
        form->act_newcolorlist->trigger();
        QCOMPARE(form->windowTitle(), QString::fromStdString(newsel) + QStringLiteral(" - 3"));
        // An edit on the new list, which Close then drops.
        form->act_lowercase->trigger();
        form->BtnCLose->click();
        // The main window opens another list while the editor is closed.
        const std::string other = listFile("Other,1 2 3\r\nMore,4 5 6\r\n", "other.txt");
        // The main window now shows another file.
        host->listFile = other;
        form->show();
        form->FormActivate();
        // The editor follows the main window's file, not the new list it was closed on.
        QCOMPARE(form->windowTitle(), QString::fromStdString(other) + QStringLiteral(" - 2"));
        QCOMPARE(form->Unit().EditList, (Lines{"Other,1 2 3", "More,4 5 6"}));
        form->BtnOK->click();
        // OK asked the main window to open the file it was showing.
        QCOMPARE(host->opened.back(), other);
        // The new list keeps its first bytes, uppercase C included. The lowercase edit was never
        // written.
        QCOMPARE(ReadBytes(newsel), std::string("C2,20 0 0\r\nC5,50 0 0\r\nC8,80 0 0\r\n"));

        // The list it was closed on is deleted, the main window opens another.
        form->show();
        // The editor is shown on "other", then given an edit and closed. The file is then deleted.
        form->FormActivate();
        form->act_UPPERCASE->trigger();
        form->BtnCLose->click();
        QVERIFY(QFile::remove(QString::fromStdString(other)));
        // The main window shows the new list again.
        host->listFile = newsel;
        form->show();
        form->FormActivate();
        // The editor shows the new list, not the pending uppercase lines of the deleted file.
        QCOMPARE(form->Unit().EditList, (Lines{"C2,20 0 0", "C5,50 0 0", "C8,80 0 0"}));
        QVERIFY(form->BtnOK->isEnabled());
        // No question about the pending edits of the deleted file, and no read error.
        QVERIFY(dialogs->messages().isEmpty());
    }

    void theMainWindowReloadsTheEditor()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        // A fake duplicate search result, page and label, so the reload can be seen clearing them.
        form->Unit().DupList = {"A,1 1 1"};
        form->Unit().DupIndexList = {0};
        form->PageControl1->setCurrentIndex(1);
        form->lbFileName1->setText(QStringLiteral("found"));
        // The chosen row, which the reload is expected to keep.
        form->Unit().SelIndex = 1;
        WriteBytes(host->listFile, "New,9 9 9\r\nA,1 1 1\r\nB,2 2 2\r\n");
        // The main window asks the editor to reload. The file on disk now has three lines.
        form->ReloadFromMainWindow();
        QCOMPARE(form->Unit().EditList, (Lines{"New,9 9 9", "A,1 1 1", "B,2 2 2"}));
        // The reload also becomes the undo point.
        QCOMPARE(form->Unit().UndoLines(), form->Unit().EditList);
        QCOMPARE(form->ListView->model()->rowCount(), 3);
        QCOMPARE(form->windowTitle(), QString::fromStdString(host->listFile) + QStringLiteral(" - 3"));
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 3"));
        // EditHeader keeps the old count of 2 while the label shows 3. The test fixes both values.
        QCOMPARE(form->Unit().EditHeader, std::string("Color List Editor - 2")); // kept
        QVERIFY(form->Unit().DupList.empty());
        QVERIFY(form->Unit().DupIndexList.empty());
        QCOMPARE(form->ListviewDubbel->model()->rowCount(), 0);
        // The reload returns to the first page and clears the search result label.
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        QCOMPARE(form->lbFileName1->text(), QString());
        // The chosen row survives the reload. The test does not check that it still points at the
        // same entry.
        QCOMPARE(form->Unit().SelIndex, 1);
    }

    void duplicatePositionsNeverOutliveTheirList()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\nA,1 1 1\r\n");
        // Positions set by hand, then each kind of change is checked to clear them.
        form->Unit().DupIndexList = {0, 2};
        dragRow(0, 1);
        QVERIFY(form->Unit().DupIndexList.empty());
        form->Unit().DupIndexList = {0, 2};
        form->btnUndoChangesClick();
        QVERIFY(form->Unit().DupIndexList.empty());
        form->Unit().DupIndexList = {0, 2};
        // Dropping the editor's own file reloads it and clears the positions.
        form->FormDropFiles({QString::fromStdString(host->listFile)});
        QVERIFY(form->Unit().DupIndexList.empty());
        form->Unit().DupIndexList = {0, 2};
        // A second move makes a pending change for the Apply below to write. The positions are set
        // again after it, so only Apply can clear them.
        dragRow(0, 1);
        form->Unit().DupIndexList = {0, 2};
        form->BtnApplyClick();
        // Applying clears the positions as well.
        QVERIFY(form->Unit().DupIndexList.empty());
    }

    // ----------------------------------------------------- notation, copy

    void theNotationBoxSetsTheMainWindowsNotation()
    {
        openOn("Red,232 19 19\r\n");
        // The default notation, "# hex": 232 19 19 is E8 13 13.
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 1)).toString(),
                 QStringLiteral("#E81313"));
        // Choosing a notation in the box tells the main window once.
        form->CopyAsCLE->setCurrentIndex(NotationRGB);
        QCOMPARE(host->notationChanges, (std::vector<int>{NotationRGB}));
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 1)).toString(),
                 QStringLiteral("232,19,19"));
        QCOMPARE(form->label5->text(), QString());
        form->CopyAsCLE->setCurrentIndex(NotationHSV);
        // HSV shows the same note as when it was taken over on activation.
        QCOMPARE(form->label5->text(), QStringLiteral("HSV did not work"));

        // A change in the main window comes back as FollowMainNotation.
        host->notation = NotationInteger;
        // The main window reports a change it made. The box follows without reporting back, which
        // is why 827 still counts two changes.
        form->FollowMainNotation(NotationInteger);
        QCOMPARE(form->CopyAsCLE->currentIndex(), int(NotationInteger));
        QCOMPARE(host->notationChanges.size(), size_t(2));
        // Integer notation puts red in the low byte: 232 + 19*256 + 19*65536 = 1250280.
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 1)).toString(),
                 QStringLiteral("1250280"));
    }

    // The pop-up menu as a right click on the main view opens it, at a point
    // of its viewport.
    void openMenuAt(const QPoint& at)
    {
        // A mouse context-menu event with both a local and a global position, sent to the viewport
        // as a right click would be.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, form->ListView->viewport()->mapToGlobal(at));
        QApplication::sendEvent(form->ListView->viewport(), &click);
        // Waits until the menu is up, because later steps act while it is open.
        QTRY_VERIFY(form->PopupMenu1->isVisible());
    }

    // "Copy Color to Clipboard" copies the row that was right-clicked, also
    // after the view has painted other rows (as a change of notation makes
    // it paint every row); opened off the rows, the current row.
    void copyColourCopiesTheRowTheMenuWasOpenedOn_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("expected");
        // C3 has red 30, which is 1E in hex, so # hex gives #1E0000.
        QTest::newRow("# hex") << int(NotationHashHex) << QStringLiteral("#1E0000");
        QTest::newRow("RGB") << int(NotationRGB) << QStringLiteral("30,0,0");
        // Integer keeps red in the low byte, so 30 0 0 gives 30.
        QTest::newRow("Integer") << int(NotationInteger) << QStringLiteral("30");
        // In HSV notation the clipboard is expected to hold "nothing".
        QTest::newRow("HSV") << int(NotationHSV) << QStringLiteral("nothing");
    }

    void copyColourCopiesTheRowTheMenuWasOpenedOn()
    {
        QFETCH(int, notation);
        QFETCH(QString, expected);
        openOn(TenEntries);
        layOut();
        // The menu opens on row 2, C3.
        openMenuAt(RowPoint(form->ListView, 2));
        // The notation is changed while the menu is open, so every row is repainted afterwards.
        form->CopyAsCLE->setCurrentIndex(notation);
        // Forces the paint now, so the unit's painting state ends on the last row before the copy
        // runs.
        form->ListView->viewport()->repaint();
        QCOMPARE_COLOR(form->Unit().RowColor, 0x00000064); // the last row painted: C10,100 0 0
        // Cleared, so a copy that wrote nothing would show as empty rather than as stale text.
        QGuiApplication::clipboard()->clear();
        form->act_copycolortoclipboard->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        // The open menu is closed, so it is not left open when the test ends.
        form->PopupMenu1->close();
    }

    void offTheRowsTheMenuCopiesTheCurrentRow()
    {
        openOn(TenEntries);
        layOut();
        // A first opening on row 4 leaves a remembered row that the later openings off the rows
        // must not use.
        openMenuAt(RowPoint(form->ListView, 4));
        form->PopupMenu1->close();
        // Row 6 is C7, red 70, which is 46 in hex.
        form->ListView->setCurrentIndex(form->ListView->model()->index(6, 0));
        // Below the last row, and on the panel beside the view.
        const QPoint belowTheRows(10, form->ListView->viewport()->height() - 2);
        // The point is below the last of the ten rows. No index is there, so the current row
        // decides.
        QVERIFY(!form->ListView->indexAt(belowTheRows).isValid());
        openMenuAt(belowTheRows);
        form->act_copycolortoclipboard->trigger();
        // C7's colour: the current row was copied, not row 4.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#460000"));
        form->PopupMenu1->close();

        // Row 7 is C8, red 80, which is 50 in hex.
        form->ListView->setCurrentIndex(form->ListView->model()->index(7, 0));
        // A right click on Panel2, beside the view, also opens the same menu.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), form->Panel2->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form->Panel2, &click);
        QTRY_VERIFY(form->PopupMenu1->isVisible());
        form->act_copycolortoclipboard->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#500000"));
        form->PopupMenu1->close();

        // No current row: nothing is copied.
        form->ListView->setCurrentIndex(QModelIndex());
        // A marker that must survive: with no current row, the copy writes nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        // The same Panel2 event is sent again, now with no current row.
        QApplication::sendEvent(form->Panel2, &click);
        form->act_copycolortoclipboard->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        form->PopupMenu1->close();
    }

    void showColorValuesDecidesTheTextColour()
    {
        openOn("Snow,255 250 250\r\nNavy,0 0 128\r\n");
        // The duplicates model is loaded directly. The separators are set first, so its lines
        // split into name and colour.
        form->ListviewDubbelModel()->SetSeparators(",", " ");
        form->ListviewDubbelModel()->Reset({"Navy,0 0 128"});
        QAbstractItemModel* model = form->ListView->model();
        QAbstractItemModel* dup = form->ListviewDubbel->model();
        QVERIFY(!form->cbShowColorValues->isChecked());
        // With values hidden, the name is drawn in its own colour: Snow, 255 250 250, is
        // 0x00FAFAFF.
        QCOMPARE_COLOR(Shown(model->data(model->index(0, 0), Qt::ForegroundRole)), 0x00FAFAFF);
        // The value cell of Navy is drawn in Navy's colour too.
        QCOMPARE_COLOR(Shown(model->data(model->index(1, 1), Qt::ForegroundRole)), 0x00800000);
        QCOMPARE_COLOR(Shown(dup->data(dup->index(0, 0), Qt::ForegroundRole)), 0x00800000);
        // The name cell's background is the row's colour as well.
        QCOMPARE_COLOR(Shown(model->data(model->index(1, 0), Qt::BackgroundRole)), 0x00800000);
        // With values shown, text switches to black or white, chosen for contrast: black on light
        // Snow, white on dark Navy.
        form->cbShowColorValues->click();
        QCOMPARE_COLOR(Shown(model->data(model->index(0, 0), Qt::ForegroundRole)), clBlack);
        QCOMPARE_COLOR(Shown(model->data(model->index(1, 1), Qt::ForegroundRole)), clWhite);
        QCOMPARE_COLOR(Shown(dup->data(dup->index(0, 0), Qt::ForegroundRole)), clWhite);
        // The value cell's background now carries the colour, here Snow's.
        QCOMPARE_COLOR(Shown(model->data(model->index(0, 1), Qt::BackgroundRole)), 0x00FAFAFF);
    }

    // ------------------------------------------------------------- drops

    void droppedFiles_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("opened");
        // Picture, settings and web-page files are refused by their extension, in any letter case.
        QTest::newRow("picture") << QStringList{QStringLiteral("a.png")} << 0;
        QTest::newRow("capital extension") << QStringList{QStringLiteral("a.PNG")} << 0;
        QTest::newRow("settings") << QStringList{QStringLiteral("b.Ini")} << 0;
        QTest::newRow("web page") << QStringList{QStringLiteral("c.HTML")} << 0;
        // A refused first file stops the drop, even though a text list follows it.
        QTest::newRow("archive first") << QStringList{QStringLiteral("d.zip"), QStringLiteral("new.txt")} << 0;
        QTest::newRow("text") << QStringList{QStringLiteral("new.txt")} << 1;
        // Only the first of several dropped text files is opened.
        QTest::newRow("three files") << QStringList{QStringLiteral("new.txt"), QStringLiteral("x.txt"),
                                                    QStringLiteral("y.txt")}
                                     << 1;
        QTest::newRow("none") << QStringList{} << 0;
    }

    void droppedFiles()
    {
        QFETCH(QStringList, names);
        QFETCH(int, opened);
        openOn("Old,1 1 1\r\n");
        // The dropped files that are expected to open exist. The refused names, such as a.png,
        // never exist, so they are refused before any reading.
        listFile("New,2 2 2\r\nMore,3 3 3\r\n", "new.txt");
        listFile("X,4 4 4\r\n", "x.txt");
        QStringList paths;
        for (const QString& name : names)
            paths << QString::fromStdString(folder->path(name.toStdString()));
        // Called directly with full paths, as the window's drop handling would pass them.
        form->FormDropFiles(paths);
        QCOMPARE(int(host->opened.size()), opened);
        if (opened == 1) {
            // The first path was opened, and the editor now holds its lines and count.
            QCOMPARE(host->opened.front(), folder->path("new.txt"));
            QCOMPARE(form->Unit().EditList, (Lines{"New,2 2 2", "More,3 3 3"}));
            QCOMPARE(form->windowTitle(), QString::fromStdString(folder->path("new.txt")) + QStringLiteral(" - 2"));
            QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 2"));
            // The opened file is also the new undo point.
            QCOMPARE(form->Unit().UndoLines(), form->Unit().EditList);
        } else {
            // A refused drop leaves the old list in place.
            QCOMPARE(form->Unit().EditList, (Lines{"Old,1 1 1"}));
        }
    }

    void aDropIsTakenAsACopyOnly()
    {
        openOn("Old,1 1 1\r\n");
        const std::string dropped = listFile("New,2 2 2\r\n", "new.txt");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
        // A source that can only move the file is refused.
        QDragEnterEvent moveOnly(QPoint(100, 100), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &moveOnly);
        QVERIFY(!moveOnly.isAccepted());
        const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
        // Shift with both actions offered makes Move the proposal.
        QDragEnterEvent enter(QPoint(100, 100), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        // Confirms the proposal before the editor sees the event, so 977 shows the editor changed
        // it.
        QCOMPARE(enter.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        // The enter is accepted as a copy.
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        // Entering opens nothing. Only the drop does.
        QVERIFY(host->opened.empty());
        QDropEvent copy(QPointF(100, 100), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(form.get(), &copy);
        QVERIFY(copy.isAccepted());
        // The drop is also taken as a copy, so the source keeps the file (985).
        QCOMPARE(copy.dropAction(), Qt::CopyAction);
        // The dropped file is opened through the main window.
        QCOMPARE(host->opened, (std::vector<std::string>{dropped}));
        QCOMPARE(form->Unit().EditList, (Lines{"New,2 2 2"}));
        QVERIFY(FileExists(dropped));
    }

    void aRefusedDropReloadsTheListStillOpen()
    {
        openOn("Old,1 1 1\r\nOld2,2 2 2\r\n");
        // A move makes the pending changes that the question is about.
        dragRow(0, 1);
        const std::string notAList = listFile("just some words\r\n", "words.txt");
        dialogs->clear();
        dialogs->messageAnswers.push_back(platform::MsgResult::No);  // the changes pending are discarded
        // The dropped file is text, but not a colour list.
        form->FormDropFiles({QString::fromStdString(notAList)});
        // First the question about the pending changes, then the refusal of the dropped file.
        QCOMPARE(dialogs->messages(),
                 (QStringList{PendingQuestion(folder->path("list.txt")),
                              QStringLiteral("Cannot open this file because it is not a Color List file.")}));
        // The main window's file did not change to the refused one.
        QCOMPARE(host->listFile, folder->path("list.txt"));
        // "No" discarded the move, and the file still open was read again.
        QCOMPARE(form->Unit().EditList, (Lines{"Old,1 1 1", "Old2,2 2 2"}));
        QCOMPARE(form->windowTitle(), QString::fromStdString(folder->path("list.txt")) + QStringLiteral(" - 2"));
        // The editor now holds that file as it is: nothing of the old edits
        // is pending or waiting in the undo copy.
        QVERIFY(!form->ChangesPending());
        // The undo point is the reloaded file.
        QCOMPARE(form->Unit().UndoLines(), form->Unit().EditList);
    }

    void aDropOnTheEditorAsksBeforeItsChangesGo_data()
    {
        QTest::addColumn<platform::MsgResult>("answer");
        QTest::addColumn<QByteArray>("bytes");  // list.txt afterwards
        QTest::addColumn<bool>("opened");
        // Yes writes the pending order to list.txt, then opens the dropped file.
        QTest::newRow("apply") << platform::MsgResult::Yes << QByteArray("Old2,2 2 2\r\nOld,1 1 1\r\n") << true;
        QTest::newRow("discard") << platform::MsgResult::No << QByteArray("Old,1 1 1\r\nOld2,2 2 2\r\n") << true;
        // Cancel writes nothing and opens nothing. The edit stays pending.
        QTest::newRow("cancel") << platform::MsgResult::Cancel << QByteArray("Old,1 1 1\r\nOld2,2 2 2\r\n") << false;
    }

    void aDropOnTheEditorAsksBeforeItsChangesGo()
    {
        QFETCH(platform::MsgResult, answer);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opened);
        openOn("Old,1 1 1\r\nOld2,2 2 2\r\n");
        // Shown, so the question can have the form as its owner (1032).
        form->show();
        dragRow(0, 1);
        const std::string dropped = listFile("New,2 2 2\r\n", "new.txt");
        dialogs->clear();
        dialogs->messageAnswers.push_back(answer);
        form->FormDropFiles({QString::fromStdString(dropped)});
        QCOMPARE(dialogs->messages(), QStringList{PendingQuestion(folder->path("list.txt"))});
        // Three choices: apply, discard or cancel.
        QCOMPARE(dialogs->shown.front().buttons, platform::MsgButtons::YesNoCancel);
        QCOMPARE(dialogs->shown.front().owner, form.get());
        QCOMPARE(QByteArray::fromStdString(ReadBytes(folder->path("list.txt"))), bytes);
        // The main window's file changes only when the drop went ahead.
        QCOMPARE(host->listFile, opened ? dropped : folder->path("list.txt"));
        QCOMPARE(form->ChangesPending(), !opened);
        // The lines are the dropped file's, or the kept edit after Cancel.
        QCOMPARE(form->Unit().EditList, (opened ? Lines{"New,2 2 2"} : Lines{"Old2,2 2 2", "Old,1 1 1"}));
    }

    // ------------------------------------------- selection and navigation

    void navigationWrapsAround_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expected");
        // Past the last row, next wraps to the first.
        QTest::newRow("next on the last") << 9 << "next" << 0;
        QTest::newRow("next") << 3 << "next" << 4;
        // With no chosen row, next goes to the first row and previous to the last.
        QTest::newRow("next after activation") << -1 << "next" << 0;
        QTest::newRow("previous on the first") << 0 << "previous" << 9;
        QTest::newRow("previous") << 5 << "previous" << 4;
        QTest::newRow("previous after activation") << -1 << "previous" << 9;
        // A chosen index beyond the ten rows: previous goes to the last and next wraps to the
        // first.
        QTest::newRow("previous past the end") << 12 << "previous" << 9;
        QTest::newRow("next past the end") << 12 << "next" << 0;
        QTest::newRow("first") << 5 << "first" << 0;
        QTest::newRow("last") << 5 << "last" << 9;
    }

    void navigationWrapsAround()
    {
        QFETCH(int, start);
        QFETCH(QString, button);
        QFETCH(int, expected);
        openOn(TenEntries);
        // Set directly, so each start, including -1 and 12, is tested without first selecting a
        // row.
        form->Unit().SelIndex = start;
        if (button == QLatin1String("next"))
            form->btnNext->click();
        else if (button == QLatin1String("previous"))
            form->btnPrevious->click();
        else if (button == QLatin1String("first"))
            form->btnFirst->click();
        else
            form->btnLast->click();
        QCOMPARE(form->Unit().SelIndex, expected);
        // The box shows the reached row's name: row n holds C(n+1).
        QCOMPARE(form->Edit1->text(), QStringLiteral("C%1").arg(expected + 1));
        QCOMPARE(form->ListView->currentIndex().row(), expected);
        const QModelIndexList rows = form->ListView->selectionModel()->selectedRows();
        // Exactly one row ends selected, and it is the current row.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.front().row(), expected);
        // Moving between rows changes no line.
        QVERIFY(!form->ChangesPending());
        QCOMPARE(form->Unit().EditList.size(), size_t(10));
    }

    void navigationOnAnEmptyListReachesNothing()
    {
        openOn("A,1 1 1\r\n");
        // Only the view's model is emptied; EditList still holds its line. The buttons act on the
        // view's rows.
        form->ListViewModel()->Reset({});
        form->Unit().SelIndex = -1;
        form->btnNext->click();
        form->btnPrevious->click();
        form->btnFirst->click();
        form->btnLast->click();
        // With no rows to reach, nothing is chosen and the box stays empty.
        QCOMPARE(form->Unit().SelIndex, -1);
        QCOMPARE(form->Edit1->text(), QString());
    }

    void theRepeatButtonsRepeatAsTheEditorSetsThem()
    {
        create();
        // Both step buttons are expected to use a start interval of 750 and a repeat interval of
        // 100.
        QCOMPARE(form->btnNext->StartInterval(), 750);
        QCOMPARE(form->btnNext->RepeatInterval(), 100);
        QCOMPARE(form->btnPrevious->StartInterval(), 750);
        QCOMPARE(form->btnPrevious->RepeatInterval(), 100);
    }

    void clickingARowShowsItsNameAndRewritesNothing()
    {
        // The second name starts with two blanks.
        openOn("A,1 1 1\r\n  Lead,2 2 2\r\n");
        form->show();
        SelectRow(1);
        form->ListViewClick();
        QCOMPARE(form->Unit().SelIndex, 1);
        // The box shows the name as stored, blanks included.
        QCOMPARE(form->Edit1->text(), QStringLiteral("  Lead"));
        QCOMPARE(form->Unit().EditList[1], std::string("  Lead,2 2 2"));
        // Showing the name did not rewrite the line or mark a change.
        QVERIFY(!form->ChangesPending());
        // Typing in the box renames the entry it shows.
        QTest::keyClicks(form->Edit1, QStringLiteral("X"));
        // Typing rewrites the line with the name trimmed: "  Lead" plus "X" becomes "LeadX".
        QCOMPARE(form->Unit().EditList[1], std::string("LeadX,2 2 2"));
    }

    void longNamesSurviveClicksStepsAndInPlaceEdits()
    {
        // A hundred thousand bytes of ASCII: one QString unit per byte.
        const std::string first(100000, 'a');
        const std::string second = std::string(99999, 'b') + "\xC3\xA9"; // ends in an e acute
        const std::string bytes = first + ",1 2 3\r\n" + second + ",4 5 6\r\n";
        openOn(bytes);
        form->show();
        // Both rows are clicked, row 1 last. Its name is 99,999 letters plus one character that
        // takes one unit, so it also has 100,000 units.
        for (const int row : {0, 1}) {
            SelectRow(row);
            form->ListViewClick();
        }
        QCOMPARE(form->Edit1->text().size(), qsizetype(100000));
        // From row 1: next wraps to 0, previous goes to 1, last to 1 and first to 0. The box ends
        // on the first name.
        form->btnNextClick();
        form->btnPreviousClick();
        form->btnLastClick();
        form->btnFirstClick();
        QCOMPARE(form->Edit1->text().size(), qsizetype(100000));
        // The whole first name, not cut to a box or field limit.
        QCOMPARE(form->Edit1->text(), QString::fromStdString(first));
        // The in-place editor takes the whole name and gives it back whole.
        const QModelIndex name = form->ListView->model()->index(1, 0);
        form->ListView->setCurrentIndex(name);
        // Opens the in-place editor on row 1's name directly.
        form->ListView->edit(name);
        auto* editor = form->ListView->findChild<QLineEdit*>();
        QVERIFY(editor);
        // The editor holds the whole second name, including its last character.
        QCOMPARE(editor->text(), QString::fromStdString(second));
        QTest::keyClick(editor, Qt::Key_Return);
        // Enter without a change left nothing pending.
        QVERIFY(!form->ChangesPending());
        form->BtnOKClick();
        // The file is written back byte for byte.
        QCOMPARE(ReadBytes(host->listFile), bytes);
        // 100,000 + 8 bytes for ",1 2 3\r\n", plus 99,999 + 2 + 8 for the second line: 200,017.
        QCOMPARE(ReadBytes(host->listFile).size(), size_t(200017));
    }

    void enterAloneRewritesNothing()
    {
        // The second name has a blank on each side.
        openOn("A,1 1 1\r\n B ,2 2 2\r\n");
        // Set directly, so Return acts on that row without a click.
        form->Unit().SelIndex = 1;
        QTest::keyClick(form->ListView, Qt::Key_Return);
        // Return keeps the line, blanks and all.
        QCOMPARE(form->Unit().EditList[1], std::string(" B ,2 2 2"));
        // Return puts the chosen name into the box unchanged.
        QCOMPARE(form->Edit1->text(), QStringLiteral(" B "));
        QVERIFY(!form->ChangesPending());
        // With no chosen row, Return changes nothing.
        form->Unit().SelIndex = -1;
        QTest::keyClick(form->ListView, Qt::Key_Return);
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", " B ,2 2 2"}));
    }

    void controlASelectsAllRowsInEitherView()
    {
        openOn(TenEntries);
        // Ctrl+A selects all ten rows.
        QTest::keyClick(form->ListView, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form->ListView->selectionModel()->selectedRows().size(), 10);
        // The duplicates model is filled directly with two lines.
        form->ListviewDubbelModel()->Reset({"C1,10 0 0", "C1,10 0 0"});
        QTest::keyClick(form->ListviewDubbel, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form->ListviewDubbel->selectionModel()->selectedRows().size(), 2);
        // Delete in the duplicates view does nothing.
        QTest::keyClick(form->ListviewDubbel, Qt::Key_Delete);
        // The Delete key removed nothing, and no question was shown.
        QCOMPARE(form->Unit().DupList.size(), size_t(2));
        QVERIFY(dialogs->shown.empty());
    }

    // ------------------------------------------------------ drag and drop

    void aDragStartsAtTwoPixels_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("starts");
        // A move of one pixel on both axes does not start a drag. The threshold of two applies to
        // each axis, not to their sum.
        QTest::newRow("one and one") << 1 << 1 << false;
        QTest::newRow("one back") << -1 << 0 << false;
        QTest::newRow("two right") << 2 << 0 << true;
        QTest::newRow("two up") << 0 << -2 << true;
        // Two pixels on one axis start the drag, whatever happens on the other.
        QTest::newRow("two left") << -2 << 1 << true;
    }

    void aDragStartsAtTwoPixels()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, starts);
        openOn(TenEntries);
        SelectRow(1);
        const QPoint press = RowPoint(form->ListView, 1);
        form->ViewMouseDown(form->ListView, Qt::LeftButton, press.x(), press.y());
        // The press recorded the row and the x position the move is measured from.
        QCOMPARE(form->Unit().DragIndex, 1);
        QCOMPARE(form->Unit().DownX, press.x());
        // ViewMouseMove reports whether this move started the drag.
        QCOMPARE(form->ViewMouseMove(form->ListView, Qt::LeftButton, press.x() + dx, press.y() + dy), starts);
        // Starting the drag sets DownX to -1, which spends the press.
        QCOMPARE(form->Unit().DownX, starts ? -1 : press.x());
        // No second drag for the same press.
        QVERIFY(!form->ViewMouseMove(form->ListView, Qt::LeftButton, press.x() + 20, press.y() + 20) || !starts);
    }

    void noDragWithoutASelectionOrTheLeftButton()
    {
        openOn(TenEntries);
        // A marker value: a press that is ignored leaves it as it is.
        form->Unit().DownX = 5;
        // Nothing is selected, so the press is ignored.
        form->ViewMouseDown(form->ListView, Qt::LeftButton, 40, 40); // nothing selected
        QCOMPARE(form->Unit().DownX, 5);
        SelectRow(0);
        // A right press is ignored even with a row selected.
        form->ViewMouseDown(form->ListView, Qt::RightButton, 40, 40);
        QCOMPARE(form->Unit().DownX, 5);
        // No drag with the right button.
        QVERIFY(!form->ViewMouseMove(form->ListView, Qt::RightButton, 60, 60));
    }

    void dropsMoveOneEntryWithinTheView()
    {
        openOn(TenEntries);
        // C2 leaves row 1 and lands at row 4, so C3 to C5 each move up one place.
        dragRow(1, 4);
        QCOMPARE(form->Unit().EditList, (Lines{"C1,10 0 0", "C3,30 0 0", "C4,40 0 0", "C5,50 0 0", "C2,20 0 0",
                                               "C6,60 0 0", "C7,70 0 0", "C8,80 0 0", "C9,90 0 0", "C10,100 0 0"}));
        // DropIndex records the row the drop landed on.
        QCOMPARE(form->Unit().DropIndex, 4);
        // The moved row ends as the only selected row.
        const QModelIndexList rows = form->ListView->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.front().row(), 4);
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(4, 0)).toString(),
                 QStringLiteral("C2"));
        // A move is a pending change, like any other edit.
        QVERIFY(form->ChangesPending());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
        QVERIFY(form->BtnApply->isEnabled());
    }

    void dropsOnTheSameRowOrBelowTheRowsChangeNothing()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n");
        // Laid out, so the viewport has room below the three rows.
        layOut();
        // Dropping a row onto itself leaves the lines as they are.
        dragRow(1, 1);
        const QPoint below(10, form->ListView->viewport()->height() - 2);
        // The point two pixels above the viewport's bottom is on no row.
        QCOMPARE(form->ListView->rowAt(below.y()), -1);
        // A drop there is ignored.
        form->ListViewDragDrop(below.x(), below.y());
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"}));
        QVERIFY(!form->ChangesPending());
    }

    void aDragFromTheOtherViewIsRefused()
    {
        create();
        // A drag is accepted only from the view with the same object name, so drags cannot cross
        // between the two views. An empty source is refused.
        QVERIFY(!TEditListView::ViewDragOver(form->ListView, QStringLiteral("ListviewDubbel")));
        QVERIFY(!TEditListView::ViewDragOver(form->ListviewDubbel, QStringLiteral("ListView")));
        QVERIFY(!TEditListView::ViewDragOver(form->ListView, QString()));
        QVERIFY(TEditListView::ViewDragOver(form->ListView, QStringLiteral("ListView")));
        QVERIFY(TEditListView::ViewDragOver(form->ListviewDubbel, QStringLiteral("ListviewDubbel")));
    }

    void dropsInTheDuplicatesViewMoveOnlyThere()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        // The separators are set before the lines, so the model can split them.
        form->ListviewDubbelModel()->SetSeparators(",", " ");
        form->ListviewDubbelModel()->Reset({"A,1 1 1", "B,2 2 2", "A,1 1 1"});
        form->ListviewDubbel->selectionModel()->select(form->ListviewDubbel->model()->index(0, 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const QPoint press = RowPoint(form->ListviewDubbel, 0);
        // Pressing row 0 records it as the row being dragged.
        form->ViewMouseDown(form->ListviewDubbel, Qt::LeftButton, press.x(), press.y());
        const QPoint drop = RowPoint(form->ListviewDubbel, 1);
        // A is dropped on row 1: B, A, A.
        form->ListviewDubbelDragDrop(drop.x(), drop.y());
        QCOMPARE(form->Unit().DupList, (Lines{"B,2 2 2", "A,1 1 1", "A,1 1 1"}));
        // After a drop in the duplicates view, nothing is left selected. The main view, by
        // contrast, selects the moved row.
        QVERIFY(!form->ListviewDubbel->selectionModel()->hasSelection());
        QVERIFY(!form->ChangesPending());
        // The main list is not touched, and nothing is pending.
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "B,2 2 2"}));
    }

    // --------------------------------------------------------- renaming

    void refusedCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("notice");
        // Each refused character shows the notice and is left out of the name.
        QTest::newRow("comma") << "Red," << "Red" << true;
        QTest::newRow("double quote") << "Red\"" << "Red" << true;
        QTest::newRow("apostrophe") << "Red'" << "Red" << true;
        // The notice is hidden again by the next accepted character.
        QTest::newRow("next letter hides it") << "Re,d" << "Red" << false;
        QTest::newRow("plain") << "Rose" << "Rose" << false;
    }

    void refusedCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, notice);
        openOn("Old,1 2 3\r\n");
        // The only line is made the chosen entry.
        form->Unit().SelIndex = 0;
        // The box is emptied first, so the typed characters make up the whole name.
        form->Edit1->setText(QString());
        QTest::keyClicks(form->Edit1, typed);
        QCOMPARE(form->Edit1->text(), shown);
        QCOMPARE(form->Label2->isVisibleTo(form.get()), notice);
        // The line is rebuilt from the shown name and the line's own colour.
        QCOMPARE(form->Unit().EditList, (Lines{shown.toStdString() + ",1 2 3"}));
        QVERIFY(form->ChangesPending());
    }

    void theRefusedNoticeText()
    {
        create();
        // The notice lists the three refused characters. The two blanks are part of the text.
        QCOMPARE(form->Label2->text(), QStringLiteral("prohibited Chars in Name  , \" '"));
        QVERIFY(!form->Label2->isVisibleTo(form.get()));
    }

    void aPasteIsTakenAsTyping_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QByteArray>("bytes");
        // Pasting is filtered like typing: the comma goes and the blank stays.
        QTest::newRow("comma") << "Red, dark" << "Red dark" << true << QByteArray("Red dark,139 0 0\r\n");
        QTest::newRow("double quotes") << "\"Rose\"" << "Rose" << true << QByteArray("Rose,139 0 0\r\n");
        // The apostrophe is removed from inside the name.
        QTest::newRow("apostrophe") << "O'Hara red" << "OHara red" << true << QByteArray("OHara red,139 0 0\r\n");
        // Every refused character is removed, so only the letters are left.
        QTest::newRow("all three") << ",'\"Dark\"'," << "Dark" << true << QByteArray("Dark,139 0 0\r\n");
        QTest::newRow("plain") << "Maroon" << "Maroon" << false << QByteArray("Maroon,139 0 0\r\n");
    }

    void aPasteIsTakenAsTyping()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(bool, notice);
        QFETCH(QByteArray, bytes);
        openOn("Red,139 0 0\r\n");
        SelectRow(0);
        form->ListViewClick();
        // The clipboard holds the text to paste.
        QApplication::clipboard()->setText(pasted);
        // Selecting all makes the paste replace "Red" rather than add to it.
        form->Edit1->selectAll();
        // Ctrl+V pastes through the box's own key handling.
        QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Edit1->text(), shown);
        QCOMPARE(form->Label2->isVisibleTo(form.get()), notice);
        QVERIFY(form->ChangesPending());
        form->BtnOKClick();
        // The written file holds the filtered name.
        QCOMPARE(QByteArray::fromStdString(ReadBytes(host->listFile)), bytes);
    }

    void aPasteFromTheContextMenuIsPendingToo()
    {
        openOn("Red,139 0 0\r\n");
        SelectRow(0);
        form->ListViewClick();
        QApplication::clipboard()->setText(QStringLiteral("Wine"));
        form->Edit1->selectAll();
        form->Edit1->paste();  // what the box's own menu does, without a key
        // The plain paste renamed the entry too.
        QCOMPARE(form->Unit().EditList, (Lines{"Wine,139 0 0"}));
        QVERIFY(form->ChangesPending());
        QVERIFY(form->BtnApply->isEnabled());
    }

    void typingWithoutASelectedEntryChangesNothing()
    {
        openOn("Old,1 2 3\r\n");
        // Nothing is chosen after loading.
        QCOMPARE(form->Unit().SelIndex, -1);
        // Typing with no chosen entry changes no line.
        QTest::keyClicks(form->Edit1, QStringLiteral("New"));
        // An index beyond the single line: typing still changes nothing.
        form->Unit().SelIndex = 5;
        QTest::keyClicks(form->Edit1, QStringLiteral("er"));
        QCOMPARE(form->Unit().EditList, (Lines{"Old,1 2 3"}));
        QVERIFY(!form->ChangesPending());
    }

    void anEntryWithoutAValuePartKeepsItsName()
    {
        openOn("Good,1 2 3\r\nno value part\r\n");
        form->Unit().SelIndex = 1;
        form->Edit1->setText(QStringLiteral("Renamed"));
        // That line keeps its text, and no error is shown for it.
        QCOMPARE(form->Unit().EditList, (Lines{"Good,1 2 3", "no value part"}));
        QVERIFY(dialogs->shown.empty());
    }

    void renamingInPlaceQuotesAndIsPending()
    {
        openOn("A,1 1 1\r\nRed,139 0 0\r\n");
        QAbstractItemModel* model = form->ListView->model();
        // Only the name column can be edited in place.
        QVERIFY(model->flags(model->index(1, 0)) & Qt::ItemIsEditable);
        QVERIFY(!(model->flags(model->index(1, 1)) & Qt::ItemIsEditable));
        // The duplicates view cannot be edited in place at all.
        QVERIFY(!(form->ListviewDubbel->model()->flags(form->ListviewDubbel->model()->index(0, 0))
                  & Qt::ItemIsEditable));
        // A rename in place through the model, as the in-place editor would commit it.
        QVERIFY(model->setData(model->index(1, 0), QStringLiteral("Red, dark")));
        // The renamed row becomes the chosen entry.
        QCOMPARE(form->Unit().SelIndex, 1);
        // A name that holds a comma is stored quoted.
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "\"Red, dark\",139 0 0"}));
        // The view shows the name without its quotes.
        QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("Red, dark"));
        QVERIFY(form->ChangesPending());
        QVERIFY(form->BtnApply->isEnabled());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
    }

    void anInPlaceRenameIsAnEditLikeAnyOther_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QByteArray>("bytes");  // the file afterwards
        QTest::newRow("Apply") << "Apply" << QByteArray("Snow,255 250 250\nCrimson,232 19 19\n");
        QTest::newRow("OK") << "OK" << QByteArray("Snow,255 250 250\nCrimson,232 19 19\n");
        QTest::newRow("Undo Changes, then OK") << "Undo" << QByteArray("Snow,255 250 250\nRed,232 19 19\n");
    }

    void anInPlaceRenameIsAnEditLikeAnyOther()
    {
        QFETCH(QString, ending);
        QFETCH(QByteArray, bytes);
        openOn("Snow,255 250 250\nRed,232 19 19\n");
        // The rename goes through F2, typing and Enter on the real view.
        renameInPlace(1, QStringLiteral("Crimson"));
        QCOMPARE(form->Unit().EditList, (Lines{"Snow,255 250 250", "Crimson,232 19 19"}));
        QVERIFY(form->ChangesPending());
        QVERIFY(form->BtnApply->isEnabled());
        QVERIFY(form->btnUndoChanges->isEnabled());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
        // A visit to another window keeps it.
        form->FormDeactivate();
        // The activation after the visit does not reload over the rename.
        form->FormActivate();
        QCOMPARE(form->Unit().EditList, (Lines{"Snow,255 250 250", "Crimson,232 19 19"}));
        QVERIFY(form->ChangesPending());
        // The visit wrote nothing.
        QCOMPARE(ReadBytes(host->listFile), std::string("Snow,255 250 250\nRed,232 19 19\n"));
        if (ending == QLatin1String("Apply")) {
            form->BtnApply->click();
            QVERIFY(!form->ChangesPending());
        } else if (ending == QLatin1String("OK")) {
            form->BtnOK->click();
        } else {
            form->btnUndoChanges->click();
            // Undo brings back the loaded name, so the later OK writes the file unchanged.
            QCOMPARE(form->Unit().EditList, (Lines{"Snow,255 250 250", "Red,232 19 19"}));
            QVERIFY(!form->ChangesPending());
            form->BtnOK->click();
        }
        QCOMPARE(QByteArray::fromStdString(ReadBytes(host->listFile)), bytes);
        QVERIFY(dialogs->shown.empty());
    }

    void anInPlaceRenameThatKeepsTheNameRewritesNothing_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("typed");  // null: Enter without typing
        // Enter alone keeps a name with blanks around it.
        QTest::newRow("blanks, Enter alone") << " Snow ,255 250 250" << QString();
        // Quotes around a name without a comma survive Enter alone.
        QTest::newRow("quotes, Enter alone") << "\"Plain\",1 2 3" << QString();
        // Typing the unquoted name again counts as no change.
        QTest::newRow("quotes, the name typed again") << "\"Plain\",1 2 3" << "Plain";
        QTest::newRow("a quoted comma, Enter alone") << "\"Red, dark\",139 0 0" << QString();
        // Typed blanks around the name are trimmed, so the result equals the name already there.
        QTest::newRow("blanks typed around the trimmed name") << "Snow,255 250 250" << " Snow ";
    }

    void anInPlaceRenameThatKeepsTheNameRewritesNothing()
    {
        QFETCH(QString, line);
        QFETCH(QString, typed);
        // The line under test is the second, after a plain one.
        const std::string bytes = "A,1 1 1\r\n" + line.toStdString() + "\r\n";
        openOn(bytes);
        renameInPlace(1, typed);
        // The line is kept byte for byte, quotes and blanks included.
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", line.toStdString()}));
        QVERIFY(!form->ChangesPending());
        QVERIFY(!form->BtnApply->isEnabled());
        // The clean colour: the rename did not count as an edit.
        QCOMPARE_COLOR(form->Panel7->Color(), 0x00FF00);
    }

    // --------------------------------------- encodings and control characters

    void aWindows1252ListComesBackByteForByte()
    {
        openOn(Windows1252List);
        layOut();
        // The encoding is found from the bytes, as no byte-order mark is given.
        QCOMPARE(form->Unit().Encoding, platform::TextEncoding::Windows1252);
        QAbstractItemModel* model = form->ListView->model();
        // The code-page bytes are read as accented letters.
        QCOMPARE(model->data(model->index(3, 0)).toString(), QStringLiteral("Cr\u00E8me"));
        // The test expects the undefined bytes to come through as characters that can be written
        // back unchanged (1493).
        QCOMPARE(model->data(model->index(2, 0)).toString(),
                 QStringLiteral("Z\u0081\u008D\u008F\u0090\u009D\u20AC"));
        // Each row is clicked in turn, so the box last holds the fourth name.
        for (int row = 0; row < 4; ++row) {
            SelectRow(row);
            form->ListViewClick();
        }
        QCOMPARE(form->Edit1->text(), QStringLiteral("Cr\u00E8me"));
        // The buttons run through every row again, rewriting nothing.
        form->btnFirstClick();
        form->btnNextClick();
        form->btnPreviousClick();
        form->btnLastClick();
        // Return on the view, which also rewrites nothing.
        QTest::keyClick(form->ListView, Qt::Key_Return);
        // Sorting by name puts Caf\xE8 before Caf\xE9 and changes the order.
        clickHeader(0);
        clickHeader(1);  // by colour: the file's order again
        form->rgSearchDuplicatesItems->button(0)->setChecked(true);  // by name: Caf\xE9 is not Caf\xE8
        form->btnDuplicateColorsClick();
        // The search by name compares the accented names as different.
        QCOMPARE(form->lbFileName1->text(), QStringLiteral("Nothing found"));
        QVERIFY(form->Unit().DupList.empty());
        form->rgSearchDuplicatesItems->button(1)->setChecked(true);
        form->btnDuplicateColorsClick();
        // No two colours are equal, so the search by colour finds nothing either.
        QVERIFY(form->Unit().DupList.empty());
        QVERIFY(dialogs->shown.empty());
        form->BtnOKClick();
        // After the sorts, OK writes the same bytes back, including the undefined ones.
        QCOMPARE(ReadBytes(host->listFile), Windows1252List);
    }

    void aRenameIsWrittenInTheListsCodePage()
    {
        openOn(Windows1252List);
        // Row 3 is Cr\xE8me.
        SelectRow(3);
        form->ListViewClick();
        // Typing the new name into the box renames row 3.
        form->Edit1->setText(QStringLiteral("Cr\u00E8me br\u00FBl\u00E9" "e"));
        QAbstractItemModel* model = form->ListView->model();
        // An in-place rename of row 0 with a euro sign.
        QVERIFY(model->setData(model->index(0, 0), QStringLiteral("\u20AC uro")));
        form->BtnOKClick();
        // Both new names are written in the list's code page, the euro sign included.
        QCOMPARE(ReadBytes(host->listFile), std::string("\x80 uro,1 2 3\r\nCaf\xE8,4 5 6\r\nZ\x81\x8D\x8F\x90\x9D\x80,9 9 9\r\n"
                                                        "Cr\xE8me br\xFBl\xE9" "e,255 253 208\r\n"));
        QVERIFY(dialogs->shown.empty());
    }

    void aNameTheListCannotHoldIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("set") << QStringLiteral("set");
        QTest::newRow("typed") << QStringLiteral("typed");
        QTest::newRow("pasted") << QStringLiteral("pasted");
        QTest::newRow("in place") << QStringLiteral("in place");
    }

    void aNameTheListCannotHoldIsRefused()
    {
        QFETCH(QString, how);
        openOn(Windows1252List);
        SelectRow(3);
        form->ListViewClick();
        const Lines before = form->Unit().EditList;
        // A name with a character the list's code page has no byte for.
        const QString omega = QStringLiteral("\u03A9mega");
        if (how == QStringLiteral("set")) {
            form->Edit1->setText(omega);
        } else if (how == QStringLiteral("typed")) {
            // A blank first, then a key event carrying only the text, as an input method sends it.
            QTest::keyClick(form->Edit1, Qt::Key_Space);
            QTest::sendKeyEvent(QTest::Click, form->Edit1, Qt::Key_unknown, QStringLiteral("\u03A9"), Qt::NoModifier);
        } else if (how == QStringLiteral("pasted")) {
            QApplication::clipboard()->setText(omega);
            form->Edit1->selectAll();
            // Pasted through the box without a key.
            form->Edit1->paste();
        } else {
            QAbstractItemModel* model = form->ListView->model();
            // The in-place rename of row 1, while row 3 is the chosen entry.
            QVERIFY(model->setData(model->index(1, 0), omega));
            // The refused rename leaves row 3 chosen. An accepted one makes the renamed row chosen
            // (1388).
            QCOMPARE(form->Unit().SelIndex, 3);
        }
        // One message, which names the character, its code point and the encoding.
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("This name cannot be used: the character \"\u03A9\" (U+03A9) does not exist "
                                            "in Windows-1252, the encoding of this Color List.")});
        // The box goes back to the name it held before.
        QCOMPARE(form->Edit1->text(), QStringLiteral("Cr\u00E8me"));
        QCOMPARE(form->Unit().EditList, before);
        form->BtnOKClick();
        // The file is written back unchanged.
        QCOMPARE(ReadBytes(host->listFile), Windows1252List);
    }

    void aUtf8ListTakesAnyName()
    {
        // A list with only ASCII bytes, written back as UTF-8.
        openOn("Old,1 2 3\r\n");
        form->Unit().SelIndex = 0;
        form->Edit1->setText(QStringLiteral("\u03A9mega"));
        form->BtnOKClick();
        // The name is written in UTF-8.
        QCOMPARE(ReadBytes(host->listFile), std::string("\xCE\xA9mega,1 2 3\r\n"));
        QVERIFY(dialogs->shown.empty());
    }

    void aPastedNameHoldsNoControlCharacter_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("bytes");
        // A line feed becomes a blank.
        QTest::newRow("LF, first entry") << 0 << QStringLiteral("Snow\nwhite") << QStringLiteral("Snow white")
                                         << QByteArray("Snow white,255 250 250\r\nRed,255 0 0\r\n");
        QTest::newRow("LF, another row") << 1 << QStringLiteral("Snow\nwhite") << QStringLiteral("Snow white")
                                         << QByteArray("White,255 250 250\r\nSnow white,255 0 0\r\n");
        // CR LF together become one blank. The trailing one is kept in the box but trimmed in the
        // file.
        QTest::newRow("CR LF") << 1 << QStringLiteral("Dark\r\nred\r\n") << QStringLiteral("Dark red ")
                               << QByteArray("White,255 250 250\r\nDark red,255 0 0\r\n");
        QTest::newRow("lone CR") << 0 << QStringLiteral("Snow\rwhite") << QStringLiteral("Snow white")
                                 << QByteArray("Snow white,255 250 250\r\nRed,255 0 0\r\n");
        // A NUL is removed without a blank in its place.
        QTest::newRow("NUL") << 0 << (QStringLiteral("Sn") + QChar(0) + QStringLiteral("ow")) << QStringLiteral("Snow")
                             << QByteArray("Snow,255 250 250\r\nRed,255 0 0\r\n");
        // The tab becomes a blank. The escape and DEL characters are removed.
        QTest::newRow("tab and escape") << 1 << QStringLiteral("Dark\tred\x1B\x7F") << QStringLiteral("Dark red")
                                        << QByteArray("White,255 250 250\r\nDark red,255 0 0\r\n");
    }

    void aPastedNameHoldsNoControlCharacter()
    {
        QFETCH(int, row);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QByteArray, bytes);
        openOn("White,255 250 250\r\nRed,255 0 0\r\n");
        // The pasted name goes to this row.
        SelectRow(row);
        form->ListViewClick();
        QApplication::clipboard()->setText(pasted);
        form->Edit1->selectAll();
        QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
        // The box already shows the cleaned name.
        QCOMPARE(form->Edit1->text(), shown);
        form->BtnOKClick();
        QCOMPARE(QByteArray::fromStdString(ReadBytes(host->listFile)), bytes);
        // The written file reads back as a colour list, so no control character broke a line.
        QCOMPARE(LoadColorList(host->listFile, ",").outcome, ColorListLoad::Outcome::Opened);
        QVERIFY(dialogs->shown.empty());
    }

    void aNameRenamedInPlaceHoldsNoControlCharacter()
    {
        openOn("White,255 250 250\r\nRed,255 0 0\r\n");
        QAbstractItemModel* model = form->ListView->model();
        // An in-place rename with a line feed.
        QVERIFY(model->setData(model->index(1, 0), QStringLiteral("Dark\nred")));
        form->BtnOKClick();
        QCOMPARE(ReadBytes(host->listFile), std::string("White,255 250 250\r\nDark red,255 0 0\r\n"));
    }

    void theLongestFileNameSaves()
    {
        // The file name is 251 letters plus ".txt": 255 characters.
        const std::string name = std::string(251, 'n') + ".txt";
        host->listFile = listFile("A,1 1 1\r\nB,2 2 2\r\n", name);
        create();
        form->FormActivate();
        dragRow(0, 1);
        form->BtnOKClick();
        // On failure, every message is shown.
        QVERIFY2(dialogs->shown.empty(), qPrintable(dialogs->messages().join(QLatin1Char('\n'))));
        // The save went through.
        QCOMPARE(ReadBytes(host->listFile), std::string("B,2 2 2\r\nA,1 1 1\r\n"));
        // The save left no hidden entry in the folder.
        QCOMPARE(QDir(folder->dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // ------------------------------------------------ bulk name actions

    void nameActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("notation");
        QTest::addColumn<QStringList>("expected");
        // Capitalize raises the first letter of each blank-separated word and lowers the rest, so
        // "sea-GREEN" becomes "Sea-green". Double blanks are kept.
        QTest::newRow("capitalize") << QStringLiteral("act_capitalize") << int(NotationHashHex)
                                    << QStringList{"Dark Sea-green,1 2 3", "\"Red, Dark\",139 0 0",
                                                   "\u00C9cru Blanc,240 234 214", "Dark  Slate Grey,47 79 79",
                                                   "O'hara,255 250 250"};
        QTest::newRow("uppercase") << QStringLiteral("act_UPPERCASE") << int(NotationHashHex)
                                   << QStringList{"DARK SEA-GREEN,1 2 3", "\"RED, DARK\",139 0 0",
                                                  "\u00C9CRU BLANC,240 234 214", "DARK  SLATE GREY,47 79 79",
                                                  "O'HARA,255 250 250"};
        QTest::newRow("lowercase") << QStringLiteral("act_lowercase") << int(NotationHashHex)
                                   << QStringList{"dark sea-green,1 2 3", "\"red, dark\",139 0 0",
                                                  "\u00C9cru blanc,240 234 214", "dark  slate grey,47 79 79",
                                                  "o'hara,255 250 250"};
        // Remove spaces takes every blank out of every name, quoted ones too, and keeps the case.
        QTest::newRow("remove spaces") << QStringLiteral("act_removespaces") << int(NotationHashHex)
                                       << QStringList{"darksea-GREEN,1 2 3", "\"Red,dark\",139 0 0",
                                                      "\u00C9cruBLANC,240 234 214", "DARKSLATEgrey,47 79 79",
                                                      "o'HARA,255 250 250"};
        // The name becomes the colour in # hex, and the quotes go.
        QTest::newRow("names from # hex") << QStringLiteral("act_replacenamesvalues") << int(NotationHashHex)
                                          << QStringList{"#010203,1 2 3", "#8B0000,139 0 0", "#F0EAD6,240 234 214",
                                                         "#2F4F4F,47 79 79", "#FFFAFA,255 250 250"};
        // In RGB notation, the name becomes the three values as the line gives them.
        QTest::newRow("names from RGB") << QStringLiteral("act_replacenamesvalues") << int(NotationRGB)
                                        << QStringList{"1 2 3,1 2 3", "139 0 0,139 0 0", "240 234 214,240 234 214",
                                                       "47 79 79,47 79 79", "255 250 250,255 250 250"};
    }

    void nameActions()
    {
        QFETCH(QString, action);
        QFETCH(int, notation);
        QFETCH(QStringList, expected);
        // Five names that mix case, a quoted comma, an accented first letter, double blanks and an
        // apostrophe.
        const std::string bytes = "dark sea-GREEN,1 2 3\r\n\"Red, dark\",139 0 0\r\n\xC3\x89" "cru BLANC,240 234 214\r\n"
                                  "DARK  SLATE grey,47 79 79\r\no'HARA,255 250 250\r\n";
        host->notation = notation;
        openOn(bytes);
        // Only row 1 is selected, yet the expected lines show that every row changes.
        selectRows({1});
        // The action is looked up by its object name, as the row gives it.
        auto* trigger = form->findChild<QAction*>(action);
        QVERIFY(trigger);
        trigger->trigger();
        Lines lines;
        for (const QString& line : expected)
            lines.push_back(line.toStdString());
        QCOMPARE(form->Unit().EditList, lines);
        // The view shows the new name of row 1, without quotes.
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(1, 0)).toString(),
                 QString::fromStdString(RowName(lines[1], ",")));
        QVERIFY(form->ChangesPending());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
        QVERIFY(form->BtnApply->isEnabled());
        // The action leaves the selection as it was.
        QCOMPARE(selectedRows(), (std::vector<int>{1})); // the selection is left alone
        QCOMPARE(form->Unit().UndoLines().size(), size_t(5));
        // An action changes lines in memory only.
        QCOMPARE(ReadBytes(host->listFile), bytes); // nothing is written
        QVERIFY(dialogs->shown.empty());
    }

    void aNameActionOnAnEmptyListOnlyMarksChanges()
    {
        openOn("");
        // Nothing to change, yet the state is marked pending.
        form->BtnCapitalizeColorsClick();
        QVERIFY(form->Unit().EditList.empty());
        QVERIFY(form->ChangesPending());
        QVERIFY(dialogs->shown.empty());
    }

    void aLineThatStopsANameActionKeepsTheLinesBeforeIt_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("error");
        QTest::newRow("no separator")
            << QStringLiteral("act_UPPERCASE") << QStringLiteral("a b,1 1 1\r\nNo separator\r\nc d,2 2 2\r\n")
            << QStringList{"A B,1 1 1", "No separator", "c d,2 2 2"}
            << QStringLiteral("Line 2 has no \",\" between a name and its color: No separator");
        QTest::newRow("no colour values")
            << QStringLiteral("act_replacenamesvalues") << QStringLiteral("Snow,255 250 250\r\nBad,1 x\r\nRed,255 0 0\r\n")
            << QStringList{"#FFFAFA,255 250 250", "Bad,1 x", "Red,255 0 0"}
            << QStringLiteral("Line 2 does not give three color values: Bad,1 x");
    }

    void aLineThatStopsANameActionKeepsTheLinesBeforeIt()
    {
        QFETCH(QString, action);
        QFETCH(QString, bytes);
        QFETCH(QStringList, expected);
        QFETCH(QString, error);
        openOn(bytes.toStdString());
        // Triggered by object name.
        form->findChild<QAction*>(action)->trigger();
        Lines lines;
        for (const QString& line : expected)
            lines.push_back(line.toStdString());
        QCOMPARE(form->Unit().EditList, lines);
        // The change to the earlier line counts as pending.
        QVERIFY(form->ChangesPending());
        QCOMPARE(dialogs->shown.size(), size_t(1));
        QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::Error);
        // The error names the line by its 1-based number, with its text.
        QCOMPARE(dialogs->shown.front().text, error);
    }

    // ------------------------------------------------------------- invert

    void invertChangesExactlyTheSelectedRows()
    {
        openOn(TenEntries);
        // Rows 5 and 2 are C6 and C3.
        selectRows({5, 2});
        form->BtnInvertColors->click();
        // Each value becomes 255 minus itself: 30 0 0 gives 225 255 255, and 60 0 0 gives 195 255
        // 255.
        QCOMPARE(form->Unit().EditList,
                 (Lines{"C1,10 0 0", "C2,20 0 0", "C3,225 255 255", "C4,40 0 0", "C5,50 0 0", "C6,195 255 255",
                        "C7,70 0 0", "C8,80 0 0", "C9,90 0 0", "C10,100 0 0"}));
        QCOMPARE(dialogs->shown.size(), size_t(1));
        // The message counts the inverted colours.
        QCOMPARE(dialogs->shown.front().text,
                 QStringLiteral("2 Colors are now inverted and pressing OK Button will apply the Changes."));
        QCOMPARE(dialogs->shown.front().icon, platform::MsgIcon::Information);
        // One Yes button.
        QCOMPARE(dialogs->shown.front().buttons, platform::MsgButtons::Yes);
        QVERIFY(selectedRows().empty()); // the inverted rows end deselected
        QVERIFY(form->ChangesPending());
        // Row 2 now shows 225 255 255 in # hex: E1 FF FF.
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(2, 1)).toString(),
                 QStringLiteral("#E1FFFF"));
        // Twice gives the colours back.
        selectRows({2, 5});
        // Inverting the same rows again gives back their values.
        form->InvertColors();
        QCOMPARE(form->Unit().EditList, form->Unit().UndoLines());
        // Inverting writes nothing.
        QCOMPARE(ReadBytes(host->listFile), TenEntries);
    }

    void invertWithoutASelectionAsksForOne()
    {
        openOn(TenEntries);
        // No selection.
        form->act_invertcolors->trigger();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Select one or more Colors to convert")});
        QCOMPARE(dialogs->shown.front().buttons, platform::MsgButtons::Ok);
        // Nothing changed, and nothing is pending.
        QCOMPARE(form->Unit().EditList, form->Unit().UndoLines());
        QVERIFY(!form->ChangesPending());
    }

    void aLineThatStopsInvertIsCountedAndStaysSelected()
    {
        openOn("Snow,255 250 250\r\nBad,1 x\r\nRed,255 0 0\r\nBlue,0 0 255\r\n");
        selectRows({0, 1, 2});
        form->InvertColors();
        QCOMPARE(form->Unit().EditList, (Lines{"Snow,0 5 5", "Bad,1 x", "Red,255 0 0", "Blue,0 0 255"}));
        // The count says 2: Snow and the line that stopped the inversion.
        QCOMPARE(dialogs->messages(),
                 (QStringList{QStringLiteral("2 Colors are now inverted and pressing OK Button will apply the Changes."),
                              QStringLiteral("Line 2 does not give three color values: Bad,1 x")}));
        // Rows 1 and 2 stay selected. The row that was done, 0, is not.
        QCOMPARE(selectedRows(), (std::vector<int>{1, 2}));
        QVERIFY(form->ChangesPending());
    }

    // ------------------------------------------------------------- delete

    void deletingSelectedRowsAsksFirst_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("yes");
        QTest::newRow("button, yes") << false << true;
        QTest::newRow("button, no") << false << false;
        QTest::newRow("Delete key, yes") << true << true;
        QTest::newRow("Delete key, no") << true << false;
    }

    void deletingSelectedRowsAsksFirst()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, yes);
        openOn("E0,0 0 0\r\nE1,1 1 1\r\nE2,2 2 2\r\nE3,3 3 3\r\nE4,4 4 4\r\nE5,5 5 5\r\n");
        // Rows 4, 1 and 3, selected in that order.
        selectRows({4, 1, 3});
        // One answer for the question.
        dialogs->messageAnswers = {yes ? platform::MsgResult::Yes : platform::MsgResult::No};
        if (byKey)
            QTest::keyClick(form->ListView, Qt::Key_Delete);
        else
            form->BtnDelItems->click();
        // The question counts the selected rows.
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Are you sure you want to delete 3 item(s)?")});
        QCOMPARE(dialogs->shown.front().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(dialogs->shown.front().icon, platform::MsgIcon::Question);
        const QString path = QString::fromStdString(host->listFile);
        if (yes) {
            // Rows 1, 3 and 4 go, leaving rows 0, 2 and 5.
            QCOMPARE(form->Unit().EditList, (Lines{"E0,0 0 0", "E2,2 2 2", "E5,5 5 5"}));
            QCOMPARE(form->ListView->model()->rowCount(), 3);
            // After a delete, the title takes the form "[N Colors] path".
            QCOMPARE(form->windowTitle(), QStringLiteral("[3 Colors] ") + path);
            QVERIFY(form->ChangesPending());
            QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
        } else {
            QCOMPARE(form->Unit().EditList.size(), size_t(6));
            QCOMPARE(form->windowTitle(), QStringLiteral("[6 Colors] ") + path);
            QVERIFY(!form->ChangesPending());
            // After No, the selection is kept.
            QCOMPARE(selectedRows(), (std::vector<int>{1, 3, 4}));
        }
        // A delete only changes lines in memory.
        QCOMPARE(ReadBytes(host->listFile), std::string("E0,0 0 0\r\nE1,1 1 1\r\nE2,2 2 2\r\nE3,3 3 3\r\nE4,4 4 4\r\n"
                                                        "E5,5 5 5\r\n"));
    }

    void allButOneRowMayGo()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n");
        // Two of three rows: every row but one may go.
        selectRows({0, 2});
        dialogs->messageAnswers = {platform::MsgResult::Yes};
        form->BtnDelItemsClick();
        QCOMPARE(form->Unit().EditList, (Lines{"B,2 2 2"}));
    }

    void deletingRefusesNoRowsAndAllRows()
    {
        openOn(TenEntries);
        const QString title = form->windowTitle();
        // Nothing is selected.
        form->BtnDelItemsClick();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Select one or more Colors to remove")});
        dialogs->clear();
        // Ctrl+A selects every row, then Delete is pressed.
        QTest::keyClick(form->ListView, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->ListView, Qt::Key_Delete);
        // Deleting every row is refused.
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("You cannot remove all Colors")});
        QCOMPARE(dialogs->shown.front().buttons, platform::MsgButtons::Ok);
        // The refusal leaves row 0 as the only selected row.
        QCOMPARE(selectedRows(), (std::vector<int>{0}));
        QCOMPARE(form->Unit().EditList.size(), size_t(10));
        // Nothing was deleted, so the title keeps its form.
        QCOMPARE(form->windowTitle(), title);
        QVERIFY(!form->ChangesPending());
    }

    // A message box runs an event loop: an action started from inside it
    // (a shortcut, a queued click) must not run in the middle of another.
    void noActionStartsInTheMiddleOfAnother()
    {
        openOn("a,1 1 1\r\nb,2 2 2\r\nc,3 3 3\r\n");
        // A dialog service whose message box runs a callback while it is open, as a real box's
        // event loop would run a shortcut or a queued click.
        struct Reentering final : platform::DialogService {
            // Runs at most once, inside the first message box.
            std::function<void()> meanwhile;
            // Every question and error shown, in order.
            QStringList asked;
            platform::MsgResult messageBox(const QString& text, const QString&, platform::MsgIcon,
                                           platform::MsgButtons) override
            {
                asked << text;
                // The callback is taken out before it runs, so a message box it opens itself
                // cannot run it again.
                if (meanwhile)
                    std::exchange(meanwhile, nullptr)();
                return platform::MsgResult::Yes;
            }
            std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override { return {}; }
            std::optional<platform::FileDialogAnswer> openFile(const platform::FileDialogRequest&) override { return {}; }
            std::optional<platform::FileDialogAnswer> saveFile(const platform::FileDialogRequest&) override { return {}; }
            std::optional<TColor> chooseColor(TColor, const QStringList&) override { return {}; }
            // Errors are recorded too, so an unexpected one would show up in asked.
            void showError(const QString& text) override { asked << text; }
        } service;
        // Uppercase, select all and delete, each started while the first delete's question is
        // still open.
        service.meanwhile = [this] {
            form->act_UPPERCASE->trigger();
            selectRows({0, 1, 2});
            form->BtnDelItemsClick();
        };
        platform::setDialogs(&service);
        selectRows({1});
        // Deletes b, the only selected row.
        form->BtnDelItemsClick();
        platform::setDialogs(dialogs.get());
        // Only the first question was asked. The nested delete never reached its own.
        QCOMPARE(service.asked, QStringList{QStringLiteral("Are you sure you want to delete 1 item(s)?")});
        // The nested uppercase was ignored too: the names are still lowercase.
        QCOMPARE(form->Unit().EditList, (Lines{"a,1 1 1", "c,3 3 3"}));
        // Once it has ended, the next one runs.
        form->act_UPPERCASE->trigger();
        // Once the first action ended, the uppercase runs.
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "C,3 3 3"}));
    }

    // ------------------------------------------------------------ sorting

    // Each header draws its own mark as Qt's header draws its single one: a
    // reference header beside the view, with Qt's mark on one section, gives
    // the expected picture of that section.
    void bothHeadersDrawTheirOwnMark_data()
    {
        QTest::addColumn<int>("sortedColumn");
        QTest::addColumn<Qt::SortOrder>("nameMark");
        QTest::addColumn<Qt::SortOrder>("valueMark");
        // At start, no click, and both marks are ascending.
        QTest::newRow("at start") << -1 << Qt::AscendingOrder << Qt::AscendingOrder;
        QTest::newRow("by name") << 0 << Qt::AscendingOrder << Qt::AscendingOrder;
        // A second click on the same column turns its mark.
        QTest::newRow("by name twice") << 0 << Qt::DescendingOrder << Qt::AscendingOrder;
        QTest::newRow("by colour") << 1 << Qt::AscendingOrder << Qt::AscendingOrder;
        QTest::newRow("by colour twice") << 1 << Qt::AscendingOrder << Qt::DescendingOrder;
    }

    void bothHeadersDrawTheirOwnMark()
    {
        QFETCH(int, sortedColumn);
        QFETCH(Qt::SortOrder, nameMark);
        QFETCH(Qt::SortOrder, valueMark);
        openOn("Snow,255 250 250\r\nRed,255 0 0\r\n");
        layOut();
        // The data tag tells whether to click twice.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (sortedColumn >= 0)
            clickHeader(sortedColumn);
        if (row.endsWith(QStringLiteral("twice")))
            clickHeader(sortedColumn);
        QCOMPARE(sortMarks(), qMakePair(nameMark, valueMark));

        TSortMarkHeader* header = form->ListViewHeader;
        // Crops a grabbed header image to one section. The rectangle is taken from the editor's
        // header for both images, so they are cut at the same place.
        const auto section = [header](QHeaderView* view, int column) {
            return view->grab().toImage().copy(
                QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height()));
        };
        // A sibling of the header, so that it has the same font, palette and window.
        QHeaderView reference(Qt::Horizontal, form->ListView);
        // The reference shows the same model, so its captions match.
        reference.setModel(form->ListView->model());
        reference.setSectionsClickable(true);
        reference.setHighlightSections(false);
        reference.setStretchLastSection(true);
        // Same size and first section width. With its last section stretched, the second also
        // matches, as 1924 checks.
        reference.setGeometry(QRect(QPoint(0, 0), header->size()));
        reference.resizeSection(0, header->sectionSize(0));
        reference.show();
        QCOMPARE(reference.sectionSize(1), header->sectionSize(1));
        // A picture of section 0 without a mark, kept for the check at 1934.
        const QImage unmarked = section(&reference, 0);
        reference.setSortIndicatorShown(true);
        const Qt::SortOrder marks[] = {nameMark, valueMark};
        for (const int column : {0, 1}) {
            // Qt shows one indicator at a time, so it is set for each column before that column is
            // compared.
            reference.setSortIndicator(column, marks[column]);
            QCOMPARE(section(header, column), section(&reference, column));
        }
        // The mark is there to be seen.
        reference.setSortIndicator(0, Qt::AscendingOrder);
        // The ascending mark changes the picture, so equal images above mean the marks really were
        // drawn.
        QVERIFY(section(&reference, 0) != unmarked);
    }

    void headerClicksSortAndFlipTheDirection()
    {
        // Mixed case, a quoted comma and a value with leading zeros.
        const std::string bytes = "Snow,255 250 250\r\nblack,0 0 0\r\nRed,255 0 0\r\nred,10 0 0\r\n"
                                  "\"Red, dark\",139 0 0\r\nDim,007 0 0\r\n";
        openOn(bytes);
        layOut();
        // Both marks start ascending.
        QCOMPARE(sortMarks(), qMakePair(Qt::AscendingOrder, Qt::AscendingOrder));
        // The first click sorts by name ascending.
        clickHeader(0);
        // Names compare case-folded, then their value texts: "Red, dark,1..." comes before "red,10 ..."
        // since the blank sorts before the digit.
        QCOMPARE(form->Unit().EditList, (Lines{"black,0 0 0", "Dim,007 0 0", "\"Red, dark\",139 0 0", "red,10 0 0",
                                               "Red,255 0 0", "Snow,255 250 250"}));
        // After the ascending sort, the flag is false and the mark is ascending.
        QVERIFY(!form->Unit().lSortNameAZ);
        QCOMPARE(sortMarks(), qMakePair(Qt::AscendingOrder, Qt::AscendingOrder));
        QVERIFY(form->ChangesPending());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 0)).toString(), QStringLiteral("black"));

        // The second click reverses the order.
        clickHeader(0);
        QCOMPARE(form->Unit().EditList, (Lines{"Snow,255 250 250", "Red,255 0 0", "red,10 0 0",
                                               "\"Red, dark\",139 0 0", "Dim,007 0 0", "black,0 0 0"}));
        QVERIFY(form->Unit().lSortNameAZ);
        // Now the name mark is descending, and the flag is true again.
        QCOMPARE(sortMarks(), qMakePair(Qt::DescendingOrder, Qt::AscendingOrder));

        clickHeader(1);
        // Ascending by value: 0, 7, 10, 139, then 255 0 0 and 255 250 250. "007" is written back
        // as "7".
        QCOMPARE(form->Unit().EditList, (Lines{"black,0 0 0", "Dim,7 0 0", "red,10 0 0", "\"Red, dark\",139 0 0",
                                               "Red,255 0 0", "Snow,255 250 250"}));
        QVERIFY(!form->Unit().lSortColorLD);
        // Each sort sets its own column's mark: the name column keeps its own.
        QCOMPARE(sortMarks(), qMakePair(Qt::DescendingOrder, Qt::AscendingOrder));
        clickHeader(1);
        // Descending. The test expects 139 0 0 before 10 0 0.
        QCOMPARE(form->Unit().EditList, (Lines{"Snow,255 250 250", "Red,255 0 0", "\"Red, dark\",139 0 0",
                                               "red,10 0 0", "Dim,7 0 0", "black,0 0 0"}));
        QVERIFY(form->Unit().lSortColorLD);
        QCOMPARE(sortMarks(), qMakePair(Qt::DescendingOrder, Qt::DescendingOrder));
        // Sorting writes nothing to the list.
        QCOMPARE(ReadBytes(host->listFile), bytes); // nothing written
        QVERIFY(dialogs->shown.empty());
        // The directions are kept in the settings.
        form->FormDeactivate();
        // Both flags, true after the second clicks, are written to the settings.
        QVERIFY(ReadBytes(host->setup.IniFileName).find("lSortNameAZ=1\r\nlSortColorLD=1\r\n") != std::string::npos);
    }

    void aStoppedSortLeavesTheLinesAndTheMarkAlone_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("error");
        // A line without a comma stops the sort by name.
        QTest::newRow("by name") << 0 << QStringLiteral("Line 2 has no \",\" between a name and its color: Bad line");
        QTest::newRow("by colour") << 1 << QStringLiteral("Line 2 has no \",\" between a name and its color: Bad line");
        // A line without three values stops the sort by colour.
        QTest::newRow("by colour, no values") << 1 << QStringLiteral("Line 3 does not give three color values: X,1 2");
    }

    void aStoppedSortLeavesTheLinesAndTheMarkAlone()
    {
        QFETCH(int, column);
        QFETCH(QString, error);
        // The bytes hold a bad line that matches the row's error.
        const std::string bytes = error.contains(QStringLiteral("X,1 2")) ? "B,2 2 2\r\nA,1 1 1\r\nX,1 2\r\n"
                                                                          : "B,2 2 2\r\nBad line\r\nA,1 1 1\r\n";
        openOn(bytes);
        layOut();
        const Lines before = form->Unit().EditList;
        clickHeader(column);
        // The lines are as they were before the click.
        QCOMPARE(form->Unit().EditList, before);
        QCOMPARE(dialogs->messages(), QStringList{error});
        QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::Error);
        // Neither mark moved.
        QCOMPARE(sortMarks(), qMakePair(Qt::AscendingOrder, Qt::AscendingOrder));
        // Neither flag changed.
        QVERIFY(form->Unit().lSortNameAZ);
        QVERIFY(form->Unit().lSortColorLD);
        QVERIFY(!form->ChangesPending());
        // Nothing pending: the stopped sort changed nothing.
        QCOMPARE_COLOR(form->Panel7->Color(), 0x00FF00);
    }

    // --------------------------------------------------------- duplicates

    void theSearchShowsItsResultOnTheDuplicatesPage_data()
    {
        QTest::addColumn<int>("searchBy");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QString>("result");
        // Snow has White's colour and comes after it, so it is the duplicate, at position 1.
        QTest::newRow("by colour")
            << 1 << QStringLiteral("White,255 255 255\r\nSnow,255 255 255\r\nRed,255 0 0\r\n")
            << QStringList{"Snow,255 255 255"} << QList<int>{1} << QStringLiteral("1 duplicate Colors found by Color");
        // Names compare without regard to case or surrounding blanks. The later snow and "SNOW "
        // are found, at positions 1 and 3, and listed trimmed.
        QTest::newRow("by name")
            << 0 << QStringLiteral("Snow,1 1 1\r\nsnow,2 2 2\r\nRed,255 0 0\r\nSNOW ,3 3 3\r\n")
            << QStringList{"snow,2 2 2", "SNOW,3 3 3"} << QList<int>{1, 3}
            << QStringLiteral("2 duplicate Colors found by Name");
    }

    void theSearchShowsItsResultOnTheDuplicatesPage()
    {
        QFETCH(int, searchBy);
        QFETCH(QString, bytes);
        QFETCH(QStringList, found);
        QFETCH(QList<int>, positions);
        QFETCH(QString, result);
        openOn(bytes.toStdString());
        // Button id 0 searches by name and id 1 by colour.
        form->rgSearchDuplicatesItems->button(searchBy)->setChecked(true);
        form->btnDuplicateColors->click();
        Lines lines;
        for (const QString& line : found)
            lines.push_back(line.toStdString());
        QCOMPARE(form->Unit().DupList, lines);
        QCOMPARE(form->Unit().DupIndexList, std::vector<int>(positions.begin(), positions.end()));
        // A search that finds something switches to the duplicates page.
        QCOMPARE(form->PageControl1->currentIndex(), 1);
        QCOMPARE(form->lbFileName1->text(), result);
        // The header ends with the number found.
        const QString header = QStringLiteral("List Duplicate Colors ") + QString::number(found.size());
        QCOMPARE(form->BCLabel1->text(), header);
        QCOMPARE(QString::fromStdString(form->Unit().DupHeader), header);
        // The delete of duplicates becomes available.
        QVERIFY(form->btnDeleteDupColors->isEnabled());
        QCOMPARE(form->ListviewDubbel->model()->rowCount(), int(found.size()));
        QCOMPARE(form->ListviewDubbel->model()->data(form->ListviewDubbel->model()->index(0, 0)).toString(),
                 QString::fromStdString(RowName(lines[0], ",")));
        // A search changes no line.
        QVERIFY(!form->ChangesPending());
        QVERIFY(dialogs->shown.empty());
        // Back on the first page, its own header.
        form->PageControl1->setCurrentIndex(0);
        // Page 0 shows its own header again.
        QVERIFY(form->BCLabel1->text().startsWith(QStringLiteral("Color List Editor - ")));
    }

    void aSearchWithoutDuplicatesStaysOnThePage()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        form->btnDuplicateColorsClick();
        // No duplicates: a note, and the page stays.
        QCOMPARE(form->lbFileName1->text(), QStringLiteral("Nothing found"));
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        QVERIFY(!form->btnDeleteDupColors->isEnabled());
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 2"));
    }

    void aSecondSearchListsOnlyWhatItFinds()
    {
        // By colour, B duplicates A. By name, the second A duplicates the first.
        openOn("A,1 1 1\r\nB,1 1 1\r\nA,2 2 2\r\n");
        form->btnDuplicateColorsClick(); // by colour: B
        form->rgSearchDuplicatesItems->button(0)->setChecked(true);
        form->btnDuplicateColorsClick(); // by name: the second A
        // The second search replaces the first's result.
        QCOMPARE(form->Unit().DupList, (Lines{"A,2 2 2"}));
        QCOMPARE(form->Unit().DupIndexList, (std::vector<int>{2}));
        dialogs->messageAnswers = {platform::MsgResult::Yes};
        // The delete uses the second search's position, 2.
        form->btnDeleteDupColorsClick();
        QCOMPARE(ReadBytes(host->listFile), std::string("A,1 1 1\r\nB,1 1 1\r\n"));
    }

    void deletingTheDuplicatesWritesTheFileAtOnce()
    {
        // 1 1 1 is found at 0, 2 and 7, and 2 2 2 at 1 and 4.
        openOn("C1,1 1 1\r\nC2,2 2 2\r\nC3,1 1 1\r\nC4,4 4 4\r\nC5,2 2 2\r\nC6,6 6 6\r\nC7,7 7 7\r\nC8,1 1 1\r\n"
               "C9,9 9 9\r\nC10,10 10 10\r\n");
        form->btnDuplicateColors->click();
        // The first of each colour is kept. The later ones, at 2, 4 and 7, are duplicates.
        QCOMPARE(form->Unit().DupIndexList, (std::vector<int>{2, 4, 7}));
        // No: nothing happens.
        form->btnDeleteDupColors->click();
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("Are you sure you want to delete 3 Color(s) from Color List: list.txt ?")});
        QCOMPARE(dialogs->shown.front().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(form->Unit().EditList.size(), size_t(10));
        QVERIFY(form->btnDeleteDupColors->isEnabled());

        dialogs->messageAnswers = {platform::MsgResult::Yes};
        // With Yes, the duplicates are deleted and the file is written at once.
        form->btnDeleteDupColors->click();
        QCOMPARE(ReadBytes(host->listFile), std::string("C1,1 1 1\r\nC2,2 2 2\r\nC4,4 4 4\r\nC6,6 6 6\r\nC7,7 7 7\r\n"
                                                        "C9,9 9 9\r\nC10,10 10 10\r\n"));
        QCOMPARE(form->Unit().EditList.size(), size_t(7));
        QCOMPARE(form->ListView->model()->rowCount(), 7);
        QVERIFY(form->Unit().DupList.empty());
        QVERIFY(form->Unit().DupIndexList.empty());
        QCOMPARE(form->ListviewDubbel->model()->rowCount(), 0);
        QVERIFY(!form->btnDeleteDupColors->isEnabled());
        // The label shows the count left.
        QCOMPARE(form->lbFileName1->text(), QStringLiteral("Found: 0 duplicate Colors"));
        // The write leaves nothing pending.
        QVERIFY(!form->ChangesPending());
        // The undo copy still has the ten loaded lines.
        QCOMPARE(form->Unit().UndoLines().size(), size_t(10));
        // The main window takes the file as written, so that its next add or
        // delete does not bring the deleted entries back.
        QCOMPARE(host->opened, (std::vector<std::string>{host->listFile}));
    }

    void deletingTheDuplicatesWithAFileThatCannotBeWritten()
    {
        const std::string bytes = "A,1 1 1\r\nB,1 1 1\r\n";
        openOn(bytes);
        // By colour, B at position 1.
        form->btnDuplicateColorsClick();
        ::chmod(host->listFile.c_str(), 0444);
        dialogs->messageAnswers = {platform::MsgResult::Yes};
        // The delete removes B from the lines, then the write fails.
        form->btnDeleteDupColorsClick();
        ::chmod(host->listFile.c_str(), 0644);
        // The file keeps both lines.
        QCOMPARE(ReadBytes(host->listFile), bytes);
        QCOMPARE(dialogs->shown.back().kind, ScriptedDialogs::Kind::Error);
        QVERIFY2(dialogs->shown.back().text.startsWith(QStringLiteral("Cannot save \"")),
                 qPrintable(dialogs->shown.back().text));
        // The duplicate state is cleared all the same.
        QVERIFY(form->Unit().DupList.empty());
        // The delete button is disabled again.
        QVERIFY(!form->btnDeleteDupColors->isEnabled());
        // The lines in memory lack B, although the file still has it.
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1"}));
    }

    // ------------------------------------- writing over a file that changed

    void aBinaryFileInThePlaceOfTheListIsNeverWritten_data() { writerRows(); }
    // Run once for each writer row.
    void aBinaryFileInThePlaceOfTheListIsNeverWritten()
    {
        QFETCH(QString, writer);
        openWithAnEditAndADuplicate();
        // Sixteen bytes with NUL bytes in them, given with an explicit length so the NULs are
        // kept.
        const std::string binary("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
        WriteBytes(host->listFile, binary);
        // No answer is scripted: no question is expected, only an error.
        write(writer, {});
        QCOMPARE(ReadBytes(host->listFile), binary);
        const std::vector<ScriptedDialogs::Shown> shown = writeDialogs(writer);
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().kind, ScriptedDialogs::Kind::Error);
        // The error names the file and the reason it cannot be read.
        QCOMPARE(shown.front().text,
                 QStringLiteral("The Color List is not saved: its file has changed on disk and cannot be written "
                                "over.\r\rCannot read \"")
                     + QString::fromStdString(host->listFile)
                     + QStringLiteral("\": it is not a text file (it holds NUL bytes)."));
        editorKeptEverything();
    }

    // Run once for each writer row.
    void aListAnotherProgramChangedIsReplacedOnlyOnYes_data() { writerRows(); }
    void aListAnotherProgramChangedIsReplacedOnlyOnYes()
    {
        QFETCH(QString, writer);
        QFETCH(QByteArray, written);
        openWithAnEditAndADuplicate();
        // Another program's version, with an extra line first.
        const std::string theirs = "Theirs,9 9 9\r\nA,1 1 1\r\nB,2 2 2\r\nC,1 1 1\r\n";
        WriteBytes(host->listFile, theirs);
        // No keeps the other program's file.
        write(writer, {platform::MsgResult::No});
        QCOMPARE(ReadBytes(host->listFile), theirs);
        const std::vector<ScriptedDialogs::Shown> shown = writeDialogs(writer);
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().kind, ScriptedDialogs::Kind::Message);
        QCOMPARE(shown.front().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(shown.front().text, QStringLiteral("The Color List \"") + QString::fromStdString(host->listFile)
                                         + QStringLiteral("\" has been changed by another program since it was "
                                                          "read.\r\rReplace it? The other program's changes will be "
                                                          "lost."));
        editorKeptEverything();

        dialogs->clear();
        // Yes writes the editor's lines over it.
        write(writer, {platform::MsgResult::Yes});
        QCOMPARE(ReadBytes(host->listFile), written.toStdString());
        // Only the question was shown. No error followed.
        QCOMPARE(writeDialogs(writer).size(), size_t(1));
        QCOMPARE(host->opened, (std::vector<std::string>{host->listFile}));
    }

    // Run once for each writer row.
    void aListAnotherProgramDeletedIsWrittenAgainOnlyOnYes_data() { writerRows(); }
    void aListAnotherProgramDeletedIsWrittenAgainOnlyOnYes()
    {
        QFETCH(QString, writer);
        QFETCH(QByteArray, written);
        openWithAnEditAndADuplicate();
        // The file is deleted after the editor read it.
        QVERIFY(QFile::remove(QString::fromStdString(host->listFile)));
        // No leaves the file deleted.
        write(writer, {platform::MsgResult::No});
        QVERIFY(!FileExists(host->listFile));
        const std::vector<ScriptedDialogs::Shown> shown = writeDialogs(writer);
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(shown.front().text, QStringLiteral("The Color List \"") + QString::fromStdString(host->listFile)
                                         + QStringLiteral("\" has been deleted by another program since it was "
                                                          "read.\r\rSave it again?"));
        editorKeptEverything();

        dialogs->clear();
        // Yes writes it again.
        write(writer, {platform::MsgResult::Yes});
        QCOMPARE(ReadBytes(host->listFile), written.toStdString());
    }

    // Run once for each writer row.
    void anUnchangedListIsWrittenWithoutAQuestion_data() { writerRows(); }
    void anUnchangedListIsWrittenWithoutAQuestion()
    {
        QFETCH(QString, writer);
        QFETCH(QByteArray, written);
        openWithAnEditAndADuplicate();
        // The file is as the editor read it, so no question is asked.
        write(writer, {});
        QCOMPARE(ReadBytes(host->listFile), written.toStdString());
        QVERIFY(writeDialogs(writer).empty());
        QCOMPARE(host->opened, (std::vector<std::string>{host->listFile}));
    }

    // Each save renews what the editor knows of the file, so its own writes
    // never look like another program's.
    void theEditorsOwnSavesAskNothing()
    {
        openWithAnEditAndADuplicate();
        dialogs->messageAnswers = {platform::MsgResult::Yes};
        // The first write, which deletes A.
        form->btnDeleteDupColorsClick();
        QCOMPARE(ReadBytes(host->listFile), std::string("B,2 2 2\r\nC,1 1 1\r\n"));
        // Right after the editor's own write, Apply asks nothing.
        form->BtnApplyClick();
        QCOMPARE(ReadBytes(host->listFile), std::string("B,2 2 2\r\nC,1 1 1\r\n"));
        dragRow(0, 1);
        form->BtnApplyClick();
        // After a move, Apply writes again without a question.
        QCOMPARE(ReadBytes(host->listFile), std::string("C,1 1 1\r\nB,2 2 2\r\n"));
        dragRow(0, 1);
        form->BtnOKClick();
        QCOMPARE(ReadBytes(host->listFile), std::string("B,2 2 2\r\nC,1 1 1\r\n"));
        // Only the delete's own confirmation was shown.
        QCOMPARE(dialogs->messages().size(), 1); // the delete's confirmation only
        QVERIFY(!form->Unit().EditorOpen);
    }

    // After a save as, the editor's file is the new one, as it wrote it.
    void aSaveAsIsTheNewFileToCheckAgainst()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        dragRow(0, 1);
        const std::string copy = folder->path("copy.txt");
        answerSave(copy);
        // Save as writes the moved order to the new file.
        form->btnSaveAsClick();
        QCOMPARE(ReadBytes(copy), std::string("B,2 2 2\r\nA,1 1 1\r\n"));
        dragRow(0, 1);
        form->BtnApplyClick();
        // Apply now writes the new file without asking.
        QCOMPARE(ReadBytes(copy), std::string("A,1 1 1\r\nB,2 2 2\r\n"));
        QCOMPARE(dialogs->messages(), QStringList());
    }

    // Every change of the lines after a search drops the positions it
    // recorded; what leaves the lines as they are keeps them.
    void positionsAreDroppedWhenTheListChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        // Each of these changes is expected to drop the positions.
        for (const char* change : {"sort", "delete", "name action", "invert", "undo", "move", "rename", "reload",
                                   "drop"})
            QTest::newRow(change) << QString::fromLatin1(change) << false;
        // Showing a row changes no line, so the positions stay.
        QTest::newRow("click on a row") << QStringLiteral("click") << true;
        QTest::newRow("page change") << QStringLiteral("page") << true;
        // A delete answered No removes nothing, so the positions stay.
        QTest::newRow("delete answered No") << QStringLiteral("delete no") << true;
    }

    void positionsAreDroppedWhenTheListChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        // C shares B's colour, so C at position 2 is found.
        const std::string bytes = "B,1 1 1\r\nA,2 2 2\r\nC,1 1 1\r\nD,4 4 4\r\n";
        openOn(bytes);
        // Laid out, so the header click works.
        layOut();
        // Undo needs something pending, so a move comes first: B, A, D, C.
        if (change == QLatin1String("undo"))
            dragRow(3, 2);
        form->btnDuplicateColorsClick();
        QVERIFY(form->btnDeleteDupColors->isEnabled());
        // The search switched to the duplicates page, so the test goes back to page 0.
        form->PageControl1->setCurrentIndex(0);
        if (change == QLatin1String("sort")) {
            clickHeader(0);
        } else if (change.startsWith(QLatin1String("delete"))) {
            selectRows({0});
            // Yes deletes the row, while No leaves everything.
            dialogs->messageAnswers = {change == QLatin1String("delete") ? platform::MsgResult::Yes
                                                                         : platform::MsgResult::No};
            form->BtnDelItemsClick();
        } else if (change == QLatin1String("name action")) {
            form->BtnLowerCaseColorsClick();
        } else if (change == QLatin1String("invert")) {
            selectRows({1});
            form->InvertColors();
        } else if (change == QLatin1String("undo")) {
            form->btnUndoChangesClick();
        } else if (change == QLatin1String("move")) {
            dragRow(0, 3);
        } else if (change == QLatin1String("rename")) {
            selectRows({1});
            form->ListViewClick();
            QTest::keyClicks(form->Edit1, QStringLiteral("x"));
        } else if (change == QLatin1String("reload")) {
            form->ReloadFromMainWindow();
        } else if (change == QLatin1String("drop")) {
            // Dropping the editor's own file reloads it.
            form->FormDropFiles({QString::fromStdString(host->listFile)});
        } else if (change == QLatin1String("click")) {
            selectRows({1});
            form->ListViewClick();
        } else if (change == QLatin1String("page")) {
            form->PageControl1->setCurrentIndex(1);
        }
        // The delete button follows the positions.
        QCOMPARE(form->btnDeleteDupColors->isEnabled(), kept);
        QCOMPARE(form->Unit().DupIndexList.empty(), !kept);
        if (kept)
            return;
        // The delete of duplicates has nothing to apply to the changed lines.
        dialogs->clear();
        // An answer is scripted, yet no question is expected.
        dialogs->messageAnswers = {platform::MsgResult::Yes};
        const Lines now = form->Unit().EditList;
        // With the positions dropped, there is nothing to delete.
        form->btnDeleteDupColorsClick();
        QVERIFY(dialogs->shown.empty());
        QCOMPARE(form->Unit().EditList, now);
        // The file keeps its bytes.
        QCOMPARE(ReadBytes(host->listFile), bytes);
    }

    void deletingSelectedDuplicatesShortensOnlyTheirList()
    {
        // B, C and D are all duplicates of A.
        openOn("A,1 1 1\r\nB,1 1 1\r\nC,1 1 1\r\nD,1 1 1\r\n");
        form->btnDuplicateColorsClick();
        QCOMPARE(form->Unit().DupList, (Lines{"B,1 1 1", "C,1 1 1", "D,1 1 1"}));
        // With nothing selected in the duplicates view, the delete is refused.
        form->BtnDelItems1->click();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Select one or more Colors to remove")});
        dialogs->clear();
        // All three rows of the duplicates view.
        selectRows({0, 1, 2}, form->ListviewDubbel);
        form->BtnDelItems1Click();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("You cannot remove all Colors")});
        // The refusal leaves row 0 selected in that view.
        QCOMPARE(selectedRows(form->ListviewDubbel), (std::vector<int>{0}));
        dialogs->clear();
        // C, the second row of the duplicates view.
        selectRows({1}, form->ListviewDubbel);
        dialogs->messageAnswers = {platform::MsgResult::Yes};
        form->BtnDelItems1Click();
        // This view asks about "Color(s)", where the main view asks about "item(s)".
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Are you sure you want to delete 1 Color(s)?")});
        QCOMPARE(form->Unit().DupList, (Lines{"B,1 1 1", "D,1 1 1"}));
        // Positions 1 and 3 are still positions in the full list.
        QCOMPARE(form->Unit().DupIndexList, (std::vector<int>{1, 3}));
        QCOMPARE(form->ListviewDubbel->model()->rowCount(), 2);
        // The full list keeps all four lines.
        QCOMPARE(form->Unit().EditList.size(), size_t(4));
        QVERIFY(!form->ChangesPending());
        // The title keeps its count form.
        QCOMPARE(form->windowTitle(), QString::fromStdString(host->listFile) + QStringLiteral(" - 4"));
        // Deleting the duplicates takes the ones still listed.
        dialogs->clear();
        dialogs->messageAnswers = {platform::MsgResult::Yes};
        // The delete takes only the two still listed.
        form->btnDeleteDupColorsClick();
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("Are you sure you want to delete 2 Color(s) from Color List: list.txt ?")});
        // B and D go. A and C stay.
        QCOMPARE(ReadBytes(host->listFile), std::string("A,1 1 1\r\nC,1 1 1\r\n"));
    }

    // A duplicate moved within its view keeps its position in the list.
    void aMovedDuplicateKeepsItsPosition()
    {
        openOn("A,1 1 1\r\nB,1 1 1\r\nC,1 1 1\r\nD,1 1 1\r\n");
        // By colour, B, C and D at 1, 2 and 3.
        form->btnDuplicateColorsClick();
        QCOMPARE(form->Unit().DupIndexList, (std::vector<int>{1, 2, 3}));
        selectRows({0}, form->ListviewDubbel);
        const QPoint press = RowPoint(form->ListviewDubbel, 0);
        form->ViewMouseDown(form->ListviewDubbel, Qt::LeftButton, press.x(), press.y());
        const QPoint drop = RowPoint(form->ListviewDubbel, 2);
        // B is dropped on row 2: C, D, B.
        form->ListviewDubbelDragDrop(drop.x(), drop.y());
        QCOMPARE(form->Unit().DupList, (Lines{"C,1 1 1", "D,1 1 1", "B,1 1 1"}));
        // Each position moves with its line.
        QCOMPARE(form->Unit().DupIndexList, (std::vector<int>{2, 3, 1}));
        selectRows({0}, form->ListviewDubbel);
        // Two answers: one for the delete in the view, one for the delete of duplicates.
        dialogs->messageAnswers = {platform::MsgResult::Yes, platform::MsgResult::Yes};
        // Removes C, row 0 of the view, from the duplicates.
        form->BtnDelItems1Click();
        QCOMPARE(form->Unit().DupList, (Lines{"D,1 1 1", "B,1 1 1"}));
        form->btnDeleteDupColorsClick();
        // D and B, at 3 and 1, are deleted. C stays.
        QCOMPARE(ReadBytes(host->listFile), std::string("A,1 1 1\r\nC,1 1 1\r\n"));
    }

    void theDuplicatesAreSavedAsANewList()
    {
        // The save dialog opens in the temporary folder.
        host->setup.ConfigDir = folder->path("");
        // The second name is the first with a blank after its quote.
        openOn("\"Red, dark\",139 0 0\r\n\"Red, dark\" ,139 0 0\r\nA,1 1 1\r\n");
        form->btnDuplicateColors1Click(); // nothing found yet: nothing happens
        QVERIFY(dialogs->shown.empty());
        // Searching by name finds the second line.
        form->rgSearchDuplicatesItems->button(0)->setChecked(true);
        form->btnDuplicateColorsClick();
        const std::string target = folder->path("dups.txt");
        // The answer uses filter index 2.
        answerSave(target, 2);
        form->btnDuplicateColors1->click();
        QCOMPARE(dialogs->shown.size(), size_t(1));
        const platform::FileDialogRequest request = dialogs->shown.front().fileRequest;
        QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(request.title, QStringLiteral("Create Color List with duplicate Colors"));
        QCOMPARE(request.initialDir, QString::fromStdString(folder->path("")));
        QCOMPARE(request.filter, QStringLiteral("Text Files (*.txt);;All Files (*)"));
        // No stored index yet, so 0.
        QCOMPARE(request.filterIndex, 0);
        QCOMPARE(request.defaultSuffix, QString());
        QVERIFY(request.confirmOverwrite);
        QVERIFY(request.pathMustExist);
        // The duplicate is written trimmed, as the first line's bytes.
        QCOMPARE(ReadBytes(target), std::string("\"Red, dark\",139 0 0\r\n"));
        // The answered filter index is stored.
        QCOMPARE(ReadBytes(host->setup.IniFileName), std::string("[Files]\r\nFIss=2\r\n"));
        QVERIFY(host->opened.empty()); // the file is not opened
        // The next time the dialog starts with its last file and the stored filter.
        form->btnDuplicateColors1Click();
        // The next dialog proposes the last file and the stored filter.
        QCOMPARE(dialogs->shown.back().fileRequest.fileName, QString::fromStdString(target));
        QCOMPARE(dialogs->shown.back().fileRequest.filterIndex, 2);
    }

    // ------------------------------------------------ new list, save as

    void aNewListFromTheSelectedRows()
    {
        host->setup.ConfigDir = folder->path("");
        openOn(TenEntries);
        // Rows 7, 1 and 4, selected in that order.
        selectRows({7, 1, 4});
        const std::string target = folder->path("new.txt");
        answerSave(target);
        form->act_newcolorlist->trigger();
        QCOMPARE(dialogs->shown.size(), size_t(1));
        QCOMPARE(dialogs->shown.front().fileRequest.title, QStringLiteral("Create new Color List"));
        QCOMPARE(dialogs->shown.front().fileRequest.initialDir, QString::fromStdString(folder->path("")));
        // Written in list order.
        QCOMPARE(ReadBytes(target), std::string("C2,20 0 0\r\nC5,50 0 0\r\nC8,80 0 0\r\n"));
        // The new list is opened and becomes the editor's file.
        QCOMPARE(host->opened, (std::vector<std::string>{target}));
        QCOMPARE(host->listFile, target);
        QCOMPARE(form->Unit().EditList, (Lines{"C2,20 0 0", "C5,50 0 0", "C8,80 0 0"}));
        // The new list is the undo point.
        QCOMPARE(form->Unit().UndoLines(), form->Unit().EditList);
        QCOMPARE(form->Unit().LoadedFile, target);
        QCOMPARE(form->ListView->model()->rowCount(), 3);
        QCOMPARE(form->windowTitle(), QString::fromStdString(target) + QStringLiteral(" - 3"));
        // The filter index is stored under its own key.
        QCOMPARE(ReadBytes(host->setup.IniFileName), std::string("[Files]\r\nFfIss=1\r\n"));
        QCOMPARE(ReadBytes(folder->path("list.txt")), TenEntries); // the old list stays as it was
    }

    void aNewListNeedsASelectionAndAFile()
    {
        openOn(TenEntries);
        // No selection.
        form->btnNewColorListClick();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Select one or more Colors to add to new Color List")});
        dialogs->clear();
        selectRows({1});
        // No answer is scripted, so the dialog counts as cancelled.
        form->btnNewColorListClick(); // cancelled
        QCOMPARE(dialogs->shown.size(), size_t(1));
        QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(form->Unit().EditList.size(), size_t(10));
        QVERIFY(host->opened.empty());
        // A cancel stores no settings.
        QVERIFY(!FileExists(host->setup.IniFileName));
    }

    void saveAsProposesTheCurrentNameInTheConfigurationFolder()
    {
        QVERIFY(QDir().mkpath(QString::fromStdString(folder->path("config"))));
        // A config folder with a trailing slash.
        host->setup.ConfigDir = folder->path("config") + "/";
        openOn("B,2 2 2\r\nA,1 1 1\r\n");
        dragRow(0, 1);
        // The filter index stored for save as.
        WriteBytes(host->setup.IniFileName, "[Files]\r\nFfIst=2\r\n");
        // Same name as the list, in the config folder.
        const std::string target = host->setup.ConfigDir + "list.txt";
        answerSave(target, 1);
        form->btnSaveAs->click();
        const platform::FileDialogRequest request = dialogs->shown.front().fileRequest;
        QCOMPARE(request.title, QStringLiteral("Save Color List as"));
        QCOMPARE(request.initialDir, QString::fromStdString(host->setup.ConfigDir));
        // The proposed name is the list's file name.
        QCOMPARE(request.fileName, QStringLiteral("list.txt"));
        // The stored index is proposed.
        QCOMPARE(request.filterIndex, 2);
        // The moved order goes to the new file.
        QCOMPARE(ReadBytes(target), std::string("A,1 1 1\r\nB,2 2 2\r\n"));
        // The old file stays as it was.
        QCOMPARE(ReadBytes(folder->path("list.txt")), std::string("B,2 2 2\r\nA,1 1 1\r\n"));
        QCOMPARE(host->opened, (std::vector<std::string>{target}));
        QCOMPARE(form->windowTitle(), QString::fromStdString(target) + QStringLiteral(" - 2"));
        // The saved lines are the undo point.
        QCOMPARE(form->Unit().UndoLines(), (Lines{"A,1 1 1", "B,2 2 2"}));
        QVERIFY(form->ChangesPending()); // unchanged
        // The answered index replaces the stored one.
        QCOMPARE(ReadBytes(host->setup.IniFileName), std::string("[Files]\r\nFfIst=1\r\n"));
        // OK now writes the new file.
        form->Unit().EditList = {"C,3 3 3"};
        // OK writes the editor's file, now the new one.
        form->BtnOKClick();
        QCOMPARE(ReadBytes(target), std::string("C,3 3 3\r\n"));
        QCOMPARE(ReadBytes(folder->path("list.txt")), std::string("B,2 2 2\r\nA,1 1 1\r\n"));
    }

    void saveAsKeepsTheEncodingOfTheList()
    {
        host->setup.ConfigDir = folder->path("");
        // UTF-8 with a byte-order mark.
        openOn(std::string("\xEF\xBB\xBF" "A,1 2 3\r\n"));
        const std::string target = folder->path("copy.txt");
        answerSave(target);
        form->btnSaveAsClick();
        // The copy keeps the mark.
        QCOMPARE(ReadBytes(target), std::string("\xEF\xBB\xBF" "A,1 2 3\r\n"));
    }

    // A file that cannot be written: the error's text, the old file whole,
    // and the editor as it was.
    void aFailedWriteLosesNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("readOnlyFile");
        for (const char* operation : {"save as", "new list", "duplicates"}) {
            // For each operation, once with a read-only folder and once with a read-only file
            // already there.
            QTest::newRow(qPrintable(QStringLiteral("%1, read-only folder").arg(QLatin1String(operation))))
                << QString::fromLatin1(operation) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, read-only file").arg(QLatin1String(operation))))
                << QString::fromLatin1(operation) << true;
        }
    }

    void aFailedWriteLosesNothing()
    {
        QFETCH(QString, operation);
        QFETCH(bool, readOnlyFile);
        // The folder the target is placed in.
        const std::string locked = folder->path("locked");
        QVERIFY(QDir().mkpath(QString::fromStdString(locked)));
        const std::string target = locked + "/target.txt";
        const std::string old = "Old,1 1 1\r\n";
        // Either the target exists and is read-only, or the folder cannot be written.
        if (readOnlyFile) {
            WriteBytes(target, old);
            ::chmod(target.c_str(), 0444);
        } else {
            ::chmod(locked.c_str(), 0555);
        }
        // B is found twice, so there is a duplicate and more than one row to take.
        openOn("B,2 2 2\r\nA,1 1 1\r\nB,2 2 2\r\n");
        // A, B, B after the move.
        dragRow(0, 1);
        const Lines edited = form->Unit().EditList;
        answerSave(target);
        if (operation == QLatin1String("save as")) {
            form->btnSaveAsClick();
        } else if (operation == QLatin1String("new list")) {
            // Rows 0 and 2: A and B.
            selectRows({0, 2});
            form->btnNewColorListClick();
        } else {
            form->btnDuplicateColorsClick();
            // The save of the duplicates found, B.
            form->btnDuplicateColors1Click();
        }
        ::chmod(locked.c_str(), 0755);
        // The error names the target.
        QCOMPARE(dialogs->shown.back().kind, ScriptedDialogs::Kind::Error);
        QVERIFY2(dialogs->shown.back().text.contains(QString::fromStdString(target)),
                 qPrintable(dialogs->shown.back().text));
        if (readOnlyFile)
            QCOMPARE(ReadBytes(target), old);
        else
            QVERIFY(!FileExists(target));
        // Only the old target, if there was one, is in the folder: no temporary file was left.
        QCOMPARE(QDir(QString::fromStdString(locked)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(),
                 readOnlyFile ? 1 : 0); // no temporary file left behind
        QCOMPARE(form->Unit().EditList, edited);
        // The undo point is still the file as loaded.
        QCOMPARE(form->Unit().UndoLines(), (Lines{"B,2 2 2", "A,1 1 1", "B,2 2 2"}));
        // The editor's file did not change.
        QCOMPARE(form->Unit().LoadedFile, host->listFile);
        QVERIFY(form->ChangesPending());
        QVERIFY(host->opened.empty());
        // The title still shows the old file.
        QCOMPARE(form->windowTitle(), QString::fromStdString(host->listFile) + QStringLiteral(" - 3"));
    }

    // ------------------------------------------------------ the window

    void theActionsAndTheMenu()
    {
        create();
        QStringList menu;
        // Each entry becomes its text, "-" for a separator, or " (off)" when disabled.
        for (QAction* action : form->PopupMenu1->actions())
            menu << (action->isSeparator() ? QStringLiteral("-")
                                           : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        QCOMPARE(menu, (QStringList{QStringLiteral("Capitalize Color Names"),
                                    QStringLiteral("UPPERCASE Color Names"),
                                    QStringLiteral("lowercase Color Names"),
                                    QStringLiteral("Remove Spaces from Names"),
                                    QStringLiteral("Replace Names with Color Values"),
                                    QStringLiteral("Invert selected Colors"),
                                    QStringLiteral("-"),
                                    QStringLiteral("New List with selected Colors ..."),
                                    QStringLiteral("Save Color List as ..."),
                                    QStringLiteral("Delete selected Colors ..."),
                                    QStringLiteral("-"),
                                    QStringLiteral("Copy Color to Clipboard"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Open Color File (off)"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Undo all Changes")}));
        QCOMPARE(form->BtnCapitalizeColors->text(), QStringLiteral("Capitalize Color Names"));
        QCOMPARE(form->BtnDelItems->text(), QStringLiteral("Delete selected Colors ..."));
        QCOMPARE(form->btnSaveAs->text(), QStringLiteral("Save Color List as ..."));
        QVERIFY(form->btnSaveAs->isEnabled());
        QVERIFY(form->btnNewColorList->isEnabled());
        QVERIFY(form->btnDuplicateColors->isEnabled());
        QVERIFY(form->btnDuplicateColors1->isEnabled());
        QVERIFY(form->BtnDelItems1->isEnabled());
        QVERIFY(!form->btnDeleteDupColors->isEnabled()); // until a search found something
        QVERIFY(form->ListView->horizontalHeader()->sectionsClickable());
        QVERIFY(!form->ListviewDubbel->horizontalHeader()->sectionsClickable());
        QCOMPARE(form->btnDuplicateColors->toolTip(), QStringLiteral("Search for duplicates on Names or Color"));
        QCOMPARE(form->ListView->toolTip(), QStringLiteral("Click Header te sort Column"));
        QCOMPARE(form->BtnOK->toolTip(), QStringLiteral("Finalize all Changes by saving the Color List and close the Editor"));
        QCOMPARE(form->BtnCLose->toolTip(), QStringLiteral("Only close the Editor"));
        QCOMPARE(form->btnUndoChanges->toolTip(), QStringLiteral("Reset to loaded Color List"));
        QCOMPARE(form->BtnApply->toolTip(), QStringLiteral("Aplly all Changes "));
        QCOMPARE(form->btnDeleteDupColors->text(),
                 QStringLiteral("Delete duplicate Colors from the current Color list, press OK or Apply button to confirm"));
        QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("Edit Colors"));
        QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Duplicate Colors"));
        QCOMPARE(form->PageControl1->tabPosition(), QTabWidget::South);
        // Ten notations, from "# hex" to "Integer".
        QCOMPARE(form->CopyAsCLE->count(), 10);
        QCOMPARE(form->CopyAsCLE->itemText(0), QStringLiteral("# hex"));
        QCOMPARE(form->CopyAsCLE->itemText(9), QStringLiteral("Integer"));
        QCOMPARE(form->ListView->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Color Name"));
        QCOMPARE(form->ListView->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Color Value"));
    }

    void everyControlIsNamedAndNothingIsClipped()
    {
        host->listFile = listFile("A,1 1 1\r\n");
        create();
        layOut();
        // The default size.
        QCOMPARE(form->size(), QSize(790, 657));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        // The header and the multi-line button wrap their captions at their
        // width; the views' column headers are parts of their tables.
        const ControlsCheckScope scope{true,
                                       {form->BCLabel1, form->btnDeleteDupColors},
                                       {form->ListView->horizontalHeader(), form->ListviewDubbel->horizontalHeader()}};
        // Checked controls are counted across both pages.
        int checked = 0;
        // Each page in turn, because the hidden page's controls are not visible.
        for (int page = 0; page < 2; ++page) {
            form->PageControl1->setCurrentIndex(page);
            QApplication::processEvents();
            const ControlsCheck controls = CheckControlsNamedAndWhole(*form, scope);
            QVERIFY2(controls.fault.isEmpty(), qPrintable(controls.fault));
            checked += controls.checked;
        }
        // 32 controls in all.
        QCOMPARE(checked, 32);
        QCOMPARE(form->btnNext->accessibleName(), QStringLiteral("Next"));
        QCOMPARE(form->BtnOK->accessibleName(), QStringLiteral("OK"));
        QCOMPARE(form->Edit1->accessibleName(), QStringLiteral("Edit Color Name:"));
        // The header is tall enough for one line of its font.
        QVERIFY(form->BCLabel1->height() >= QFontMetrics(form->BCLabel1->font()).height());
    }
};

// QTEST_MAIN creates the application and runs every private slot, each data row on its own,
// between init and cleanup.
QTEST_MAIN(EditListFormTest)
#include "EditListFormTest.moc"
