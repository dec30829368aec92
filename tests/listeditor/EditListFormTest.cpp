// The list editor on the offscreen platform, with a fake main window and
// scripted dialogs: its settings, the reload on activation and the edits it
// keeps, the four commit buttons and the bytes they leave on disk, dropped
// files, the views' colours, navigation, the name box and in-place renames.
#include "listeditor/editlistunit.h"

#include "ColorTestUtils.h"
#include "FakeHost.h"
#include "FileTestUtils.h"
#include "ScriptedDialogs.h"
#include "colour/QtColor.h"
#include "controls/ActiveCtrls.h"
#include "controls/fButton.h"
#include "controls/uTRepeatButton.h"
#include "core/EditListModel.h"
#include "widgets/Panel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <memory>

using Lines = std::vector<std::string>;

namespace {

const std::string TenEntries = "C1,10 0 0\r\nC2,20 0 0\r\nC3,30 0 0\r\nC4,40 0 0\r\nC5,50 0 0\r\n"
                               "C6,60 0 0\r\nC7,70 0 0\r\nC8,80 0 0\r\nC9,90 0 0\r\nC10,100 0 0\r\n";

QPoint RowPoint(QTableView* view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

TColor Shown(const QVariant& value)
{
    return platform::FromQColor(value.value<QColor>());
}

} // namespace

class EditListFormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<TEditListForm> form;

    std::string listFile(const std::string& bytes, const std::string& name = "list.txt")
    {
        return folder->withFile(bytes, name);
    }

    void create()
    {
        form = std::make_unique<TEditListForm>(*host);
        host->editor = form.get();
    }

    // The editor open on a list, as after the main window showed it.
    void openOn(const std::string& bytes)
    {
        host->listFile = listFile(bytes);
        create();
        form->FormActivate();
    }

    // A row dragged onto another, through the view's own handlers.
    void dragRow(int from, int to)
    {
        SelectRow(from);
        const QPoint press = RowPoint(form->ListView, from);
        form->ViewMouseDown(form->ListView, Qt::LeftButton, press.x(), press.y());
        QVERIFY(form->ViewMouseMove(form->ListView, Qt::LeftButton, press.x(), press.y() + 3));
        const QPoint drop = RowPoint(form->ListView, to);
        form->ListViewDragDrop(drop.x(), drop.y());
    }

    void SelectRow(int row)
    {
        form->ListView->selectionModel()->select(form->ListView->model()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // The editor's size and layout are those of a shown window.
    void layOut()
    {
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()) || form->isVisible());
    }

private slots:
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        folder = std::make_unique<TempFolder>();
        host = std::make_unique<FakeHost>();
        host->iniFile = folder->path("hueharvester.ini");
    }

    void cleanup()
    {
        form.reset();
        host.reset();
        folder.reset();
        dialogs.reset();
    }

    // ----------------------------------------------------------- creation

    void aFirstStartTakesTheDefaults()
    {
        create();
        QCOMPARE(form->objectName(), QStringLiteral("EditListForm"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Edit Color List"));
        QCOMPARE(form->pos(), QPoint(10, 10));
        QCOMPARE(form->size(), QSize(790, 657));
        QCOMPARE(form->rgSearchDuplicatesItems->checkedId(), 1);
        QCOMPARE(form->rgSearchDuplicatesItems->checkedButton()->text(), QStringLiteral("Color"));
        QVERIFY(!form->cbShowColorValues->isChecked());
        QVERIFY(form->Unit().lSortNameAZ);
        QVERIFY(form->Unit().lSortColorLD);
        QVERIFY(host->rowSelect);
        QCOMPARE(form->ListView->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(form->ListviewDubbel->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(!form->ChangesPending());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x00FF00);
        QVERIFY(!form->BtnApply->isEnabled());
        QVERIFY(!form->btnUndoChanges->isEnabled());
        QVERIFY(!form->btnDeleteDupColors->isEnabled());
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor "));
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(form->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(form->acceptDrops());
        QVERIFY(!FileExists(host->iniFile)); // creation only reads
        QVERIFY(dialogs->shown.empty());
    }

    void settingsAreReadAndWrittenBack()
    {
        WriteBytes(host->iniFile, "[EdWindow]\r\nTop=120\r\nLeft=140\r\n[Options]\r\nrgSearchDuplicates=0\r\n"
                                  "cbShowRGB=1\r\nlSortNameAZ=0\r\nlSortColorLD=0\r\nRowSelect=0\r\n");
        host->rowSelect = true;
        create();
        QCOMPARE(form->pos(), QPoint(140, 120));
        QCOMPARE(form->rgSearchDuplicatesItems->checkedId(), 0);
        QVERIFY(form->cbShowColorValues->isChecked());
        QVERIFY(!form->Unit().lSortNameAZ);
        QVERIFY(!form->Unit().lSortColorLD);
        QVERIFY(!host->rowSelect);
        QCOMPARE(form->ListView->selectionBehavior(), QAbstractItemView::SelectItems);

        form->move(33, 44);
        form->rgSearchDuplicatesItems->button(1)->setChecked(true);
        form->cbShowColorValues->setChecked(false);
        form->Unit().lSortNameAZ = true;
        host->rowSelect = true;
        form->FormDeactivate();
        QCOMPARE(ReadBytes(host->iniFile),
                 std::string("[EdWindow]\r\nTop=44\r\nLeft=33\r\n[Options]\r\nrgSearchDuplicates=1\r\n"
                             "cbShowRGB=0\r\nlSortNameAZ=1\r\nlSortColorLD=0\r\nRowSelect=1\r\n"));
    }

    void theDefaultsAreWrittenOnTheFirstDeactivation()
    {
        create();
        form->FormDeactivate();
        QCOMPARE(ReadBytes(host->iniFile),
                 std::string("[EdWindow]\r\nTop=10\r\nLeft=10\r\n[Options]\r\nrgSearchDuplicates=1\r\n"
                             "cbShowRGB=0\r\nlSortNameAZ=1\r\nlSortColorLD=1\r\nRowSelect=1\r\n"));
    }

    // ---------------------------------------------------------- activation

    void activationLoadsTheCurrentList()
    {
        host->notation = NotationHSV;
        openOn("Snow,255 250 250\r\nRed,232 19 19\r\n\"Red, dark\",139 0 0\r\n");
        const QString file = QString::fromStdString(host->listFile);
        QCOMPARE(form->windowTitle(), file + QStringLiteral(" - 3"));
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 3"));
        QCOMPARE(form->Unit().EditHeader, std::string("Color List Editor - 3"));
        QCOMPARE(form->Unit().EditList, (Lines{"Snow,255 250 250", "Red,232 19 19", "\"Red, dark\",139 0 0"}));
        QCOMPARE(form->Unit().UndoList, form->Unit().EditList);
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

        host->notation = NotationRGB;
        form->FormActivate();
        QCOMPARE(form->label5->text(), QString());
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(1, 1)).toString(),
                 QStringLiteral("232,19,19"));
    }

    void activationWithoutEditsReloadsTheFile()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        WriteBytes(host->listFile, "A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n");
        form->FormActivate();
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"}));
        QCOMPARE(form->windowTitle(), QString::fromStdString(host->listFile) + QStringLiteral(" - 3"));
    }

    void activationKeepsPendingEdits()
    {
        openOn(TenEntries);
        dragRow(0, 2);
        QVERIFY(form->ChangesPending());
        WriteBytes(host->listFile, "Other,1 2 3\r\n");
        form->FormDeactivate();
        form->FormActivate();
        QCOMPARE(form->Unit().EditList[2], std::string("C1,10 0 0"));
        QCOMPARE(form->Unit().EditList.size(), size_t(10));
        QVERIFY(form->ChangesPending());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
        QVERIFY(form->BtnApply->isEnabled());
        QVERIFY(form->btnUndoChanges->isEnabled());
    }

    void theTrayRestoreSkipsOneReload()
    {
        openOn("A,1 1 1\r\n");
        WriteBytes(host->listFile, "Changed,1 1 1\r\n");
        form->Unit().RestoreFromTray = true;
        form->FormActivate();
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1"}));
        QVERIFY(!form->Unit().RestoreFromTray);
        form->FormActivate();
        QCOMPARE(form->Unit().EditList, (Lines{"Changed,1 1 1"}));
    }

    void aListThatCannotBeReadLeavesTheEditorEmptyAndTheFileAlone()
    {
        const std::string bytes("Bin\0ary,1 2 3\r\n", 15);
        openOn(bytes);
        QCOMPARE(dialogs->messages().size(), 1);
        QVERIFY2(dialogs->messages().front().startsWith(
                     QStringLiteral("The Color List cannot be read, so the editor shows no entries and will not "
                                    "write the file.\r\r")),
                 qPrintable(dialogs->messages().front()));
        QVERIFY(form->Unit().EditList.empty());
        QCOMPARE(form->ListView->model()->rowCount(), 0);
        QVERIFY(!form->BtnOK->isEnabled());
        QVERIFY(!form->BtnApply->isEnabled());
        form->BtnOKClick();
        form->BtnApplyClick();
        QCOMPARE(ReadBytes(host->listFile), bytes);
        QVERIFY(host->opened.empty());
    }

    // The editor's own message box takes the activation away and gives it
    // back; that return is no return from another window.
    void comingBackFromTheEditorsOwnMessageDoesNotReload_data()
    {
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
        struct BoxTakingFocus final : platform::DialogService {
            QWidget* box = nullptr;
            QWidget* editor = nullptr;
            bool backWhileOpen = false;
            int errors = 0;
            platform::MsgResult messageBox(const QString&, const QString&, platform::MsgIcon,
                                           platform::MsgButtons) override
            {
                return platform::MsgResult::Ok;
            }
            std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override { return {}; }
            std::optional<platform::FileDialogAnswer> openFile(const platform::FileDialogRequest&) override { return {}; }
            std::optional<platform::FileDialogAnswer> saveFile(const platform::FileDialogRequest&) override { return {}; }
            std::optional<TColor> chooseColor(TColor, const QStringList&) override { return {}; }
            void showError(const QString&) override
            {
                ++errors;
                box->show();
                box->activateWindow();
                QTRY_VERIFY(box->isActiveWindow());
                box->hide();
                if (backWhileOpen) {
                    editor->activateWindow();
                    QTRY_VERIFY(editor->isActiveWindow());
                }
            }
        } service;
        service.box = &box;
        service.editor = form.get();
        service.backWhileOpen = backWhileOpen;
        platform::setDialogs(&service);
        ::chmod(host->listFile.c_str(), 0444);
        form->Unit().EditList = {"Kept,1 1 1"}; // as an operation that asks first would leave it
        form->BtnOKClick();
        QCOMPARE(service.errors, 1);
        platform::setDialogs(dialogs.get());
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->Unit().EditList, (Lines{"Kept,1 1 1"}));
        // The next return from elsewhere reloads again.
        box.show();
        box.activateWindow();
        QTRY_VERIFY(box.isActiveWindow());
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1"}));
    }

    void pagesShowTheirHeaders()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        form->PageControl1->setCurrentIndex(1);
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("List Duplicate Colors "));
        form->PageControl1->setCurrentIndex(0);
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 2"));
        form->PageControl1Change(2);
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 2"));
    }

    // -------------------------------------------------------------- commit

    void applyWritesTheFileAndMakesItTheUndoPoint()
    {
        openOn("A,1 1 1\nB,2 2 2\nC,3 3 3\n");
        dragRow(0, 2);
        QCOMPARE(form->Unit().EditList, (Lines{"B,2 2 2", "C,3 3 3", "A,1 1 1"}));
        form->BtnApply->click();
        QCOMPARE(ReadBytes(host->listFile), std::string("B,2 2 2\r\nC,3 3 3\r\nA,1 1 1\r\n"));
        QCOMPARE(host->opened, (std::vector<std::string>{host->listFile}));
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor  - 3"));
        QCOMPARE(form->windowTitle(), QString::fromStdString(host->listFile) + QStringLiteral(" - 3"));
        QVERIFY(!form->ChangesPending());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x00FF00);
        QVERIFY(!form->BtnApply->isEnabled());
        QVERIFY(form->isHidden() || form->Unit().EditorOpen);
        QVERIFY(form->Unit().EditorOpen);

        // Undo goes back to what was applied, not to the file as first loaded.
        dragRow(2, 0);
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"}));
        form->btnUndoChanges->click();
        QCOMPARE(form->Unit().EditList, (Lines{"B,2 2 2", "C,3 3 3", "A,1 1 1"}));
        QVERIFY(!form->ChangesPending());
        QVERIFY(!form->btnUndoChanges->isEnabled());
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 0)).toString(),
                 QStringLiteral("B"));
    }

    void undoWithNothingPendingDoesNothing()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        form->Unit().EditList[0] = "Typed,1 1 1"; // an edit that did not set the pending state
        form->MenuItem12->trigger();
        QCOMPARE(form->Unit().EditList, (Lines{"Typed,1 1 1", "B,2 2 2"}));
        QVERIFY(form->MenuItem12->isEnabled());
    }

    void okSavesClosesAndReopensTheList()
    {
        openOn("Snow,255 250 250\nRed,232 19 19\n");
        form->show();
        form->ListView->selectionModel()->select(form->ListView->model()->index(1, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        form->ListViewClick();
        QCOMPARE(form->Edit1->text(), QStringLiteral("Red"));
        QTest::keyClicks(form->Edit1, QStringLiteral(", dark"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("Red dark"));
        QVERIFY(form->ChangesPending());
        form->BtnOK->click();
        QCOMPARE(ReadBytes(host->listFile), std::string("Snow,255 250 250\r\nRed dark,232 19 19\r\n"));
        QCOMPARE(host->opened, (std::vector<std::string>{host->listFile}));
        QVERIFY(!form->Unit().EditorOpen);
        QVERIFY(form->isHidden());
    }

    void okWithoutChangesStillRewritesTheFileInItsEncoding()
    {
        const std::string utf16("\xFF\xFE" "A\0,\0" "1\0 \0" "2\0 \0" "3\0\n\0", 18);
        openOn(utf16);
        QVERIFY(!form->ChangesPending());
        form->BtnOKClick();
        QCOMPARE(ReadBytes(host->listFile),
                 std::string("\xFF\xFE" "A\0,\0" "1\0 \0" "2\0 \0" "3\0\r\0\n\0", 20));
        QCOMPARE(host->opened.size(), size_t(1));
    }

    void aSaveThatFailsLosesNothing()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n");
        dragRow(0, 1);
        ::chmod(host->listFile.c_str(), 0444);
        form->BtnApplyClick();
        QCOMPARE(dialogs->shown.size(), size_t(1));
        QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::Error);
        const QString prefix = QStringLiteral("Cannot save \"") + QString::fromStdString(host->listFile);
        QVERIFY2(dialogs->shown.front().text.startsWith(prefix), qPrintable(dialogs->shown.front().text));
        form->BtnOKClick();
        QCOMPARE(dialogs->shown.size(), size_t(2));
        QCOMPARE(dialogs->shown.back().kind, ScriptedDialogs::Kind::Error);
        ::chmod(host->listFile.c_str(), 0644);
        QCOMPARE(ReadBytes(host->listFile), std::string("A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n"));
        QCOMPARE(form->Unit().EditList, (Lines{"B,2 2 2", "A,1 1 1", "C,3 3 3"}));
        QCOMPARE(form->Unit().UndoList, (Lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"}));
        QVERIFY(form->ChangesPending());
        QVERIFY(form->Unit().EditorOpen);
        QVERIFY(host->opened.empty());
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 3"));
        // A second try once the file may be written again goes through.
        form->BtnApplyClick();
        QCOMPARE(ReadBytes(host->listFile), std::string("B,2 2 2\r\nA,1 1 1\r\nC,3 3 3\r\n"));
    }

    void closeAndTheCloseBoxEndTheSession()
    {
        openOn("A,1 1 1\r\n");
        form->show();
        form->BtnCLose->click();
        QVERIFY(!form->Unit().EditorOpen);
        QVERIFY(form->isHidden());
        form->show();
        form->FormActivate();
        QVERIFY(form->Unit().EditorOpen);
        QVERIFY(form->close()); // the close box
        QVERIFY(!form->Unit().EditorOpen);
        QVERIFY(host->opened.empty());
        QCOMPARE(ReadBytes(host->listFile), std::string("A,1 1 1\r\n"));
    }

    void theMainWindowReloadsTheEditor()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        form->Unit().DupList = {"A,1 1 1"};
        form->Unit().DupIndexList = {0};
        form->PageControl1->setCurrentIndex(1);
        form->lbFileName1->setText(QStringLiteral("found"));
        form->Unit().SelIndex = 1;
        WriteBytes(host->listFile, "New,9 9 9\r\nA,1 1 1\r\nB,2 2 2\r\n");
        form->ReloadFromMainWindow();
        QCOMPARE(form->Unit().EditList, (Lines{"New,9 9 9", "A,1 1 1", "B,2 2 2"}));
        QCOMPARE(form->Unit().UndoList, form->Unit().EditList);
        QCOMPARE(form->ListView->model()->rowCount(), 3);
        QCOMPARE(form->windowTitle(), QString::fromStdString(host->listFile) + QStringLiteral(" - 3"));
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 3"));
        QCOMPARE(form->Unit().EditHeader, std::string("Color List Editor - 2")); // kept
        QVERIFY(form->Unit().DupList.empty());
        QVERIFY(form->Unit().DupIndexList.empty());
        QCOMPARE(form->ListviewDubbel->model()->rowCount(), 0);
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        QCOMPARE(form->lbFileName1->text(), QString());
        QCOMPARE(form->Unit().SelIndex, 1);
    }

    void duplicatePositionsNeverOutliveTheirList()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\nA,1 1 1\r\n");
        form->Unit().DupIndexList = {0, 2};
        dragRow(0, 1);
        QVERIFY(form->Unit().DupIndexList.empty());
        form->Unit().DupIndexList = {0, 2};
        form->btnUndoChangesClick();
        QVERIFY(form->Unit().DupIndexList.empty());
        form->Unit().DupIndexList = {0, 2};
        form->FormDropFiles({QString::fromStdString(host->listFile)});
        QVERIFY(form->Unit().DupIndexList.empty());
        form->Unit().DupIndexList = {0, 2};
        dragRow(0, 1);
        form->Unit().DupIndexList = {0, 2};
        form->BtnApplyClick();
        QVERIFY(form->Unit().DupIndexList.empty());
    }

    // ----------------------------------------------------- notation, copy

    void theNotationBoxSetsTheMainWindowsNotation()
    {
        openOn("Red,232 19 19\r\n");
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 1)).toString(),
                 QStringLiteral("#E81313"));
        form->CopyAsCLE->setCurrentIndex(NotationRGB);
        QCOMPARE(host->notationChanges, (std::vector<int>{NotationRGB}));
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 1)).toString(),
                 QStringLiteral("232,19,19"));
        QCOMPARE(form->label5->text(), QString());
        form->CopyAsCLE->setCurrentIndex(NotationHSV);
        QCOMPARE(form->label5->text(), QStringLiteral("HSV did not work"));

        // A change in the main window comes back as CopyAsChanged.
        host->notation = NotationInteger;
        form->CopyAsChanged(NotationInteger);
        QCOMPARE(form->CopyAsCLE->currentIndex(), int(NotationInteger));
        QCOMPARE(host->notationChanges.size(), size_t(2));
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 1)).toString(),
                 QStringLiteral("1250280"));
    }

    void copyColourPutsTheLastRowColourOnTheClipboard()
    {
        openOn("Red,232 19 19\r\nSnow,255 250 250\r\n");
        form->ListView->model()->data(form->ListView->model()->index(1, 1));
        form->act_copycolortoclipboard->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FFFAFA"));
        host->notation = NotationHSV;
        form->MenuItem12Click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nothing"));
    }

    void showColorValuesDecidesTheTextColour()
    {
        openOn("Snow,255 250 250\r\nNavy,0 0 128\r\n");
        form->ListviewDubbelModel()->SetSeparators(",", " ");
        form->Unit().DupList = {"Navy,0 0 128"};
        form->ListviewDubbelModel()->LinesReset();
        QAbstractItemModel* model = form->ListView->model();
        QAbstractItemModel* dup = form->ListviewDubbel->model();
        QVERIFY(!form->cbShowColorValues->isChecked());
        QCOMPARE_COLOR(Shown(model->data(model->index(0, 0), Qt::ForegroundRole)), 0x00FAFAFF);
        QCOMPARE_COLOR(Shown(model->data(model->index(1, 1), Qt::ForegroundRole)), 0x00800000);
        QCOMPARE_COLOR(Shown(dup->data(dup->index(0, 0), Qt::ForegroundRole)), 0x00800000);
        QCOMPARE_COLOR(Shown(model->data(model->index(1, 0), Qt::BackgroundRole)), 0x00800000);
        form->cbShowColorValues->click();
        QCOMPARE_COLOR(Shown(model->data(model->index(0, 0), Qt::ForegroundRole)), clBlack);
        QCOMPARE_COLOR(Shown(model->data(model->index(1, 1), Qt::ForegroundRole)), clWhite);
        QCOMPARE_COLOR(Shown(dup->data(dup->index(0, 0), Qt::ForegroundRole)), clWhite);
        QCOMPARE_COLOR(Shown(model->data(model->index(0, 1), Qt::BackgroundRole)), 0x00FAFAFF);
    }

    // ------------------------------------------------------------- drops

    void droppedFiles_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("opened");
        QTest::newRow("picture") << QStringList{QStringLiteral("a.png")} << 0;
        QTest::newRow("capital extension") << QStringList{QStringLiteral("a.PNG")} << 0;
        QTest::newRow("settings") << QStringList{QStringLiteral("b.Ini")} << 0;
        QTest::newRow("web page") << QStringList{QStringLiteral("c.HTML")} << 0;
        QTest::newRow("archive first") << QStringList{QStringLiteral("d.zip"), QStringLiteral("new.txt")} << 0;
        QTest::newRow("text") << QStringList{QStringLiteral("new.txt")} << 1;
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
        listFile("New,2 2 2\r\nMore,3 3 3\r\n", "new.txt");
        listFile("X,4 4 4\r\n", "x.txt");
        QStringList paths;
        for (const QString& name : names)
            paths << QString::fromStdString(folder->path(name.toStdString()));
        form->FormDropFiles(paths);
        QCOMPARE(int(host->opened.size()), opened);
        if (opened == 1) {
            QCOMPARE(host->opened.front(), folder->path("new.txt"));
            QCOMPARE(form->Unit().EditList, (Lines{"New,2 2 2", "More,3 3 3"}));
            QCOMPARE(form->windowTitle(), QString::fromStdString(folder->path("new.txt")) + QStringLiteral(" - 2"));
            QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 2"));
            QCOMPARE(form->Unit().UndoList, form->Unit().EditList);
        } else {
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
        QDragEnterEvent enter(QPoint(100, 100), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(enter.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QVERIFY(host->opened.empty());
        QDropEvent copy(QPointF(100, 100), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(form.get(), &copy);
        QVERIFY(copy.isAccepted());
        QCOMPARE(copy.dropAction(), Qt::CopyAction);
        QCOMPARE(host->opened, (std::vector<std::string>{dropped}));
        QCOMPARE(form->Unit().EditList, (Lines{"New,2 2 2"}));
        QVERIFY(FileExists(dropped));
    }

    void aRefusedDropReloadsTheListStillOpen()
    {
        openOn("Old,1 1 1\r\nOld2,2 2 2\r\n");
        dragRow(0, 1);
        const std::string notAList = listFile("just some words\r\n", "words.txt");
        form->FormDropFiles({QString::fromStdString(notAList)});
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("Cannot open this file because it is not a Color List file.")});
        QCOMPARE(host->listFile, folder->path("list.txt"));
        QCOMPARE(form->Unit().EditList, (Lines{"Old,1 1 1", "Old2,2 2 2"}));
        QCOMPARE(form->windowTitle(), QString::fromStdString(folder->path("list.txt")) + QStringLiteral(" - 2"));
        // The editor now holds that file as it is: nothing of the old edits
        // is pending or waiting in the undo copy.
        QVERIFY(!form->ChangesPending());
        QCOMPARE(form->Unit().UndoList, form->Unit().EditList);
    }

    // ------------------------------------------- selection and navigation

    void navigationWrapsAround_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expected");
        QTest::newRow("next on the last") << 9 << "next" << 0;
        QTest::newRow("next") << 3 << "next" << 4;
        QTest::newRow("next after activation") << -1 << "next" << 0;
        QTest::newRow("previous on the first") << 0 << "previous" << 9;
        QTest::newRow("previous") << 5 << "previous" << 4;
        QTest::newRow("previous after activation") << -1 << "previous" << 9;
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
        QCOMPARE(form->Edit1->text(), QStringLiteral("C%1").arg(expected + 1));
        QCOMPARE(form->ListView->currentIndex().row(), expected);
        const QModelIndexList rows = form->ListView->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.front().row(), expected);
        QVERIFY(!form->ChangesPending());
        QCOMPARE(form->Unit().EditList.size(), size_t(10));
    }

    void navigationOnAnEmptyListReachesNothing()
    {
        openOn("A,1 1 1\r\n");
        form->Unit().EditList.clear();
        form->ListViewModel()->LinesReset();
        form->Unit().SelIndex = -1;
        form->btnNext->click();
        form->btnPrevious->click();
        form->btnFirst->click();
        form->btnLast->click();
        QCOMPARE(form->Unit().SelIndex, -1);
        QCOMPARE(form->Edit1->text(), QString());
    }

    void theRepeatButtonsRepeatAsTheEditorSetsThem()
    {
        create();
        QCOMPARE(form->btnNext->StartInterval(), 750);
        QCOMPARE(form->btnNext->RepeatInterval(), 100);
        QCOMPARE(form->btnPrevious->StartInterval(), 750);
        QCOMPARE(form->btnPrevious->RepeatInterval(), 100);
    }

    void clickingARowRenamesItToItsOwnTrimmedName()
    {
        openOn("A,1 1 1\r\n  Lead,2 2 2\r\n");
        SelectRow(1);
        form->ListViewClick();
        QCOMPARE(form->Unit().SelIndex, 1);
        QCOMPARE(form->Edit1->text(), QStringLiteral("  Lead"));
        QCOMPARE(form->Unit().EditList[1], std::string("Lead,2 2 2"));
        QVERIFY(!form->ChangesPending());
    }

    void enterRenamesTheSelectedEntryToItsCaption()
    {
        openOn("A,1 1 1\r\n B ,2 2 2\r\n");
        form->Unit().SelIndex = 1;
        QTest::keyClick(form->ListView, Qt::Key_Return);
        QCOMPARE(form->Unit().EditList[1], std::string("B,2 2 2"));
        QCOMPARE(form->Edit1->text(), QStringLiteral(" B "));
        form->Unit().SelIndex = -1;
        form->Unit().EditList[1] = " B ,2 2 2";
        QTest::keyClick(form->ListView, Qt::Key_Return);
        QCOMPARE(form->Unit().EditList[1], std::string(" B ,2 2 2"));
    }

    void controlASelectsAllRowsInEitherView()
    {
        openOn(TenEntries);
        QTest::keyClick(form->ListView, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form->ListView->selectionModel()->selectedRows().size(), 10);
        form->Unit().DupList = {"C1,10 0 0", "C1,10 0 0"};
        form->ListviewDubbelModel()->LinesReset();
        QTest::keyClick(form->ListviewDubbel, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form->ListviewDubbel->selectionModel()->selectedRows().size(), 2);
        // Delete does nothing yet.
        QTest::keyClick(form->ListView, Qt::Key_Delete);
        QCOMPARE(form->Unit().EditList.size(), size_t(10));
        QVERIFY(dialogs->shown.empty());
    }

    // ------------------------------------------------------ drag and drop

    void aDragStartsAtTwoPixels_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("starts");
        QTest::newRow("one and one") << 1 << 1 << false;
        QTest::newRow("one back") << -1 << 0 << false;
        QTest::newRow("two right") << 2 << 0 << true;
        QTest::newRow("two up") << 0 << -2 << true;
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
        QCOMPARE(form->Unit().DragIndex, 1);
        QCOMPARE(form->Unit().DownX, press.x());
        QCOMPARE(form->ViewMouseMove(form->ListView, Qt::LeftButton, press.x() + dx, press.y() + dy), starts);
        QCOMPARE(form->Unit().DownX, starts ? -1 : press.x());
        // No second drag for the same press.
        QVERIFY(!form->ViewMouseMove(form->ListView, Qt::LeftButton, press.x() + 20, press.y() + 20) || !starts);
    }

    void noDragWithoutASelectionOrTheLeftButton()
    {
        openOn(TenEntries);
        form->Unit().DownX = 5;
        form->ViewMouseDown(form->ListView, Qt::LeftButton, 40, 40); // nothing selected
        QCOMPARE(form->Unit().DownX, 5);
        SelectRow(0);
        form->ViewMouseDown(form->ListView, Qt::RightButton, 40, 40);
        QCOMPARE(form->Unit().DownX, 5);
        QVERIFY(!form->ViewMouseMove(form->ListView, Qt::RightButton, 60, 60));
    }

    void dropsMoveOneEntryWithinTheView()
    {
        openOn(TenEntries);
        dragRow(1, 4);
        QCOMPARE(form->Unit().EditList, (Lines{"C1,10 0 0", "C3,30 0 0", "C4,40 0 0", "C5,50 0 0", "C2,20 0 0",
                                               "C6,60 0 0", "C7,70 0 0", "C8,80 0 0", "C9,90 0 0", "C10,100 0 0"}));
        QCOMPARE(form->Unit().DropIndex, 4);
        const QModelIndexList rows = form->ListView->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.front().row(), 4);
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(4, 0)).toString(),
                 QStringLiteral("C2"));
        QVERIFY(form->ChangesPending());
        QCOMPARE_COLOR(form->Panel7->Color(), 0x0000FF);
        QVERIFY(form->BtnApply->isEnabled());
    }

    void dropsOnTheSameRowOrBelowTheRowsChangeNothing()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n");
        layOut();
        dragRow(1, 1);
        const QPoint below(10, form->ListView->viewport()->height() - 2);
        QCOMPARE(form->ListView->rowAt(below.y()), -1);
        form->ListViewDragDrop(below.x(), below.y());
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"}));
        QVERIFY(!form->ChangesPending());
    }

    void aDragFromTheOtherViewIsRefused()
    {
        create();
        QVERIFY(!TEditListForm::ViewDragOver(form->ListView, QStringLiteral("ListviewDubbel")));
        QVERIFY(!TEditListForm::ViewDragOver(form->ListviewDubbel, QStringLiteral("ListView")));
        QVERIFY(!TEditListForm::ViewDragOver(form->ListView, QString()));
        QVERIFY(TEditListForm::ViewDragOver(form->ListView, QStringLiteral("ListView")));
        QVERIFY(TEditListForm::ViewDragOver(form->ListviewDubbel, QStringLiteral("ListviewDubbel")));
    }

    void dropsInTheDuplicatesViewMoveOnlyThere()
    {
        openOn("A,1 1 1\r\nB,2 2 2\r\n");
        form->ListviewDubbelModel()->SetSeparators(",", " ");
        form->Unit().DupList = {"A,1 1 1", "B,2 2 2", "A,1 1 1"};
        form->ListviewDubbelModel()->LinesReset();
        form->ListviewDubbel->selectionModel()->select(form->ListviewDubbel->model()->index(0, 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const QPoint press = RowPoint(form->ListviewDubbel, 0);
        form->ViewMouseDown(form->ListviewDubbel, Qt::LeftButton, press.x(), press.y());
        const QPoint drop = RowPoint(form->ListviewDubbel, 1);
        form->ListviewDubbelDragDrop(drop.x(), drop.y());
        QCOMPARE(form->Unit().DupList, (Lines{"B,2 2 2", "A,1 1 1", "A,1 1 1"}));
        QVERIFY(!form->ListviewDubbel->selectionModel()->hasSelection());
        QVERIFY(!form->ChangesPending());
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "B,2 2 2"}));
    }

    // --------------------------------------------------------- renaming

    void refusedCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("notice");
        QTest::newRow("comma") << "Red," << "Red" << true;
        QTest::newRow("double quote") << "Red\"" << "Red" << true;
        QTest::newRow("apostrophe") << "Red'" << "Red" << true;
        QTest::newRow("next letter hides it") << "Re,d" << "Red" << false;
        QTest::newRow("plain") << "Rose" << "Rose" << false;
    }

    void refusedCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, notice);
        openOn("Old,1 2 3\r\n");
        form->Unit().SelIndex = 0;
        form->Edit1->setText(QString());
        QTest::keyClicks(form->Edit1, typed);
        QCOMPARE(form->Edit1->text(), shown);
        QCOMPARE(form->Label2->isVisibleTo(form.get()), notice);
        QCOMPARE(form->Unit().EditList, (Lines{shown.toStdString() + ",1 2 3"}));
        QVERIFY(form->ChangesPending());
    }

    void theRefusedNoticeText()
    {
        create();
        QCOMPARE(form->Label2->text(), QStringLiteral("prohibited Chars in Name  , \" '"));
        QVERIFY(!form->Label2->isVisibleTo(form.get()));
    }

    void aPastedNameIsQuoted()
    {
        openOn("Red,139 0 0\r\n");
        form->Unit().SelIndex = 0;
        form->Edit1->setText(QStringLiteral("Red, dark"));
        QCOMPARE(form->Unit().EditList, (Lines{"\"Red, dark\",139 0 0"}));
        QCOMPARE(form->ListView->model()->data(form->ListView->model()->index(0, 0)).toString(),
                 QStringLiteral("Red, dark"));
    }

    void typingWithoutASelectedEntryChangesNothing()
    {
        openOn("Old,1 2 3\r\n");
        QCOMPARE(form->Unit().SelIndex, -1);
        QTest::keyClicks(form->Edit1, QStringLiteral("New"));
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
        QCOMPARE(form->Unit().EditList, (Lines{"Good,1 2 3", "no value part"}));
        QVERIFY(dialogs->shown.empty());
    }

    void renamingInPlaceQuotesAndLeavesApplyOff()
    {
        openOn("A,1 1 1\r\nRed,139 0 0\r\n");
        QAbstractItemModel* model = form->ListView->model();
        QVERIFY(model->flags(model->index(1, 0)) & Qt::ItemIsEditable);
        QVERIFY(!(model->flags(model->index(1, 1)) & Qt::ItemIsEditable));
        QVERIFY(!(form->ListviewDubbel->model()->flags(form->ListviewDubbel->model()->index(0, 0))
                  & Qt::ItemIsEditable));
        QVERIFY(model->setData(model->index(1, 0), QStringLiteral("Red, dark")));
        QCOMPARE(form->Unit().SelIndex, 1);
        QCOMPARE(form->Unit().EditList, (Lines{"A,1 1 1", "\"Red, dark\",139 0 0"}));
        QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("Red, dark"));
        QVERIFY(!form->ChangesPending());
        QVERIFY(!form->BtnApply->isEnabled());
        // Typing in the name box enables it at the first key release.
        QTest::keyClick(form->Edit1, Qt::Key_X);
        QVERIFY(form->BtnApply->isEnabled());
    }

    // ------------------------------------------------------ the window

    void theActionsAndTheMenu()
    {
        create();
        QStringList menu;
        for (QAction* action : form->PopupMenu1->actions())
            menu << (action->isSeparator() ? QStringLiteral("-")
                                           : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        QCOMPARE(menu, (QStringList{QStringLiteral("Capitalize Color Names (off)"),
                                    QStringLiteral("UPPERCASE Color Names (off)"),
                                    QStringLiteral("lowercase Color Names (off)"),
                                    QStringLiteral("Remove Spaces from Names (off)"),
                                    QStringLiteral("Replace Names with Color Values (off)"),
                                    QStringLiteral("Invert selected Colors (off)"),
                                    QStringLiteral("-"),
                                    QStringLiteral("New List with selected Colors ... (off)"),
                                    QStringLiteral("Save Color List as ... (off)"),
                                    QStringLiteral("Delete selected Colors ... (off)"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Copy Color to Clipboard"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Open Color File (off)"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Undo all Changes")}));
        QCOMPARE(form->BtnCapitalizeColors->text(), QStringLiteral("Capitalize Color Names"));
        QCOMPARE(form->BtnDelItems->text(), QStringLiteral("Delete selected Colors ..."));
        QCOMPARE(form->btnSaveAs->text(), QStringLiteral("Save Color List as ..."));
        QVERIFY(!form->btnSaveAs->isEnabled());
        QVERIFY(!form->btnDuplicateColors->isEnabled());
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
        QCOMPARE(form->size(), QSize(790, 657));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        for (int page = 0; page < 2; ++page) {
            form->PageControl1->setCurrentIndex(page);
            QApplication::processEvents();
            for (QWidget* widget : form->findChildren<QWidget*>()) {
                if (!widget->isVisible() || widget->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                const QString what = widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className();
                if (!qobject_cast<QLabel*>(widget) && !widget->objectName().isEmpty()) {
                    QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(what));
                }
                const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget)
                                     || qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget);
                // The multi-line button wraps its caption at its width.
                if (!control || widget == form->BCLabel1 || widget == form->btnDeleteDupColors)
                    continue;
                const QSize needed = widget->minimumSizeHint();
                QVERIFY2(widget->width() >= needed.width() && widget->height() >= needed.height(),
                         qPrintable(what + QStringLiteral(" %1x%2 < %3x%4")
                                               .arg(widget->width())
                                               .arg(widget->height())
                                               .arg(needed.width())
                                               .arg(needed.height())));
                QVERIFY2(widget->geometry().right() < widget->parentWidget()->width()
                             && widget->geometry().bottom() < widget->parentWidget()->height(),
                         qPrintable(what + QStringLiteral(" leaves its panel")));
            }
        }
        QCOMPARE(form->btnNext->accessibleName(), QStringLiteral("Next"));
        QCOMPARE(form->BtnOK->accessibleName(), QStringLiteral("OK"));
        QCOMPARE(form->Edit1->accessibleName(), QStringLiteral("Edit Color Name:"));
        QVERIFY(form->BCLabel1->height() >= QFontMetrics(form->BCLabel1->font()).height());
    }
};

QTEST_MAIN(EditListFormTest)
#include "EditListFormTest.moc"
