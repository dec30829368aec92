#pragma once

// The list editor: a tool window in which the user edits the current colour
// list as a whole, on a copy of its lines, and writes it back with "OK" or
// "Apply"; "Undo Changes" goes back to the lines as last loaded or applied.
// The main window shows it, keeps it current while it is open (through
// ReloadFromMainWindow and FollowMainNotation) and hides it for the tray
// (HideForTray). The editor reaches the main window only through a
// TListEditorHost; the paths and separators it is given when it is made.

#include "base/Status.h"
#include "core/EditListEntry.h"
#include "core/EditListUnit.h"
#include "core/ListWindowSetup.h"
#include "desktop/Dialogs.h"
#include "desktop/FileDialogs.h"
#include "listeditor/EditListFormView.h"
#include "listeditor/EditListView.h"
#include "widgets/Form.h"

#include <QScopedValueRollback>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TEditListModel;
class TListEditorHost;

class TEditListForm : public platform::TForm, public TEditListFormView {
    Q_OBJECT

public:
    // Reads the editor's settings from the setup's settings file.
    TEditListForm(const TListWindowSetup& setup, TListEditorHost& host, QWidget* parent = nullptr);
    ~TEditListForm() override;

    TEditListUnit& Unit() { return unit_; }
    const TEditListUnit& Unit() const { return unit_; }
    bool ChangesPending() const { return changesPending_; }

    // The save dialog of the duplicates, the new list and the save-as: it
    // keeps the file name it last held.
    platform::TSaveDialog SaveDial;

    TEditListModel* ListViewModel() const { return editModel_; }
    TEditListModel* ListviewDubbelModel() const { return dupModel_; }

    // Window and commit.
    void FormActivate();
    void FormDeactivate();
    void FormDropFiles(const QStringList& FileNames);
    void PageControl1Change(int index);
    void SetChanged(bool changed);
    void UpdateActions();
    void BtnOKClick();
    // False when the lines were not written (refused, or the write failed).
    bool BtnApplyClick();
    void btnUndoChangesClick();
    void BtnCLoseClick();
    void CopyAsCLEChange(int index);
    void cbShowColorValuesClick();
    // Copies the text of the row the pop-up menu was opened on, in the main
    // window's notation ("nothing" in HSV); off the rows, of the current row.
    void MenuItem12Click();

    // What the main window calls while EditorOpen: after it has changed and
    // saved the current list, and after its notation changed.
    void ReloadFromMainWindow();
    // Before a command would reload the editor or change the list it edits:
    // with changes pending the user chooses to apply them to the editor's
    // file, to discard them, or to cancel the command. True when the command
    // may go on (nothing was pending, the changes were written, or they
    // were discarded).
    bool SettlePendingEdits();
    // The main window's notation changed: the editor's notation box and the
    // colour texts of both views follow it.
    void FollowMainNotation(int index);
    // The main window goes to the tray: the open editor hides with it and,
    // when it is shown again, keeps its lines as they are once.
    void HideForTray();

    // Views, selection, drag and rename.
    void ListViewClick();
    void btnFirstClick();
    void btnLastClick();
    void btnNextClick();
    void btnPreviousClick();
    // Key releases in the views.
    void ListViewKeyUp(int Key, Qt::KeyboardModifiers Shift);
    void ListviewDubbelKeyUp(int Key, Qt::KeyboardModifiers Shift);
    // Presses and moves with the left button in a view's client coordinates.
    void ViewMouseDown(QTableView* view, Qt::MouseButton Button, int X, int Y);
    // True when the move starts a drag.
    bool ViewMouseMove(QTableView* view, Qt::MouseButtons Held, int X, int Y);
    void ListViewDragDrop(int X, int Y);
    void ListviewDubbelDragDrop(int X, int Y);
    void ListViewEndDrag();
    void Edit1Change();
    void Edit1KeyPress(char& Key);
    void ListViewEdited(int row, const QString& text);

    void RenameEntry(const std::string& newName);
    // False, after a message, when the list's encoding cannot hold the name.
    bool NameFitsTheList(const std::string& name);

    // Bulk name and colour actions. The name actions rewrite every entry;
    // inverting and deleting take the rows selected in ListView.
    void BtnCapitalizeColorsClick();
    void BtnUPPERCaseColorsClick();
    void BtnLowerCaseColorsClick();
    void BtnRemoveSpacesClick();
    void BtnReplNamesValuesClick();
    void InvertColors();
    void BtnDelItemsClick();

    // Sorting by a click on a header of ListView (0 name, 1 colour).
    void ListViewColumnClick(int column);
    // The sorts themselves; false (and EditList as it was) when a line
    // stopped them.
    bool SorteerNamen();
    bool SorteerKleuren();

    // Duplicates and new files.
    void btnDuplicateColorsClick();
    void btnDuplicateColors1Click();
    void BtnDelItems1Click();
    void btnDeleteDupColorsClick();
    void btnNewColorListClick();
    void btnSaveAsClick();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A count of lines as the captions and headers show it.
    static QString LinesCount(std::size_t count);
    void BuildView();
    void ConnectHandlers();
    // The view's signals go to its drop and key handlers; presses and moves
    // to the handlers both views share.
    void ConnectView(TEditListView* view, void (TEditListForm::*drop)(int, int),
                     void (TEditListForm::*keyUp)(int, Qt::KeyboardModifiers));
    void FormCreate();

    // The edit model changed the lines: the change is pending.
    void EditListEdited();
    // Sets ChangesPending, shows it and enables what follows it.
    void SetChangesPending(bool pending);
    // Loads EditList from the file, which becomes the undo point, and shows
    // the count in the caption. A failure leaves the editor empty; the
    // status says why.
    TStatus LoadEditList(const std::string& fileName);
    void ShowEditHeader(const std::string& header);
    void ForgetDuplicatePositions();
    void ClearDuplicates();
    void ApplyRowSelect();
    // Writes EditList over the loaded file as over allows.
    TStatus WriteEditList(WriteOver over);
    // Saves EditList; a failure is shown and leaves everything as it was.
    bool SaveEditList();
    // Whether the loaded file may be written over, and which version: the
    // one the editor read or last saved, or any, when the user chose to
    // replace another program's. A refusal is shown.
    std::optional<WriteOver> MayWriteLoadedFile();
    // Shows an error of the editor's own; the return of the activation that
    // the message box takes does not reload the list.
    void ShowOwnError(const QString& text);
    void SelectOnly(QTableView* view, int row);
    void NavigateTo(int index);
    // The name box shows the row's name, renaming nothing.
    void ShowNameInBox(int row);
    // Close, the close box and OK: nothing stays pending for the next showing.
    void EndEditing();
    // Frees the lines, the undo copy and the duplicates.
    void ReleaseLines();
    static int RowAt(const QTableView* view, int X, int Y);

    ListSeparators Separators() const;
    // The rows selected in a view, each once, in ascending order: read once
    // from its selection model.
    static std::vector<std::size_t> SelectedRows(const QTableView* view);
    // The message boxes of the editor's own operations; coming back from
    // them is no return from another window.
    platform::MsgResult Ask(const QString& text, platform::MsgIcon icon, platform::MsgButtons buttons);
    void Inform(const QString& text);
    // The error report of a line that stopped an operation.
    void ShowLineFault(const ListActionOutcome& outcome, const std::vector<std::string>& lines);
    void RunNameAction(const std::function<ListActionOutcome(std::vector<std::string>&)>& action);
    using ListSorter = ListActionOutcome (*)(std::vector<std::string>&, const ListSeparators&, bool);
    // The steps both sorts share: sort by the column's key in the direction
    // held by ascending, then flip it for the next click. A line that stops
    // the sort leaves the list and the header's mark as they were.
    bool SortEditList(int column, bool& ascending, const ListSorter& sort);
    // The refusal when every row of a view is selected: only row 0 stays
    // selected, scrolled into view.
    void SelectFirstRowOnly(QTableView* view);
    // What both deletions of selected rows check and ask before they delete:
    // nothing when the rows cannot go (the user was told why), else whether
    // the user agreed. question ends the "delete n" question.
    std::optional<bool> ConfirmRowDeletion(QTableView* view, std::size_t lineCount,
                                           const std::vector<std::size_t>& rows, const QString& question);
    // Runs SaveDial for one of its three uses; false when cancelled.
    bool ExecuteSaveDial(const QString& title, const char* filterKey, const QString& proposedName);
    // Writes lines to fileName atomically in the encoding of the list being
    // edited, giving the stamp of what it wrote; the error is shown and
    // nothing returned when it fails.
    std::optional<platform::FileStamp> WriteListFile(const std::string& fileName,
                                                     const std::vector<std::string>& lines);
    // Opens a list in the main window, whose messages count as the editor's
    // own.
    void OpenInMainWindow(const std::string& fileName);
    // Runs call with ownDialogOpen_ set, and puts its old value back. What
    // it shows belongs to the editor, unless another window's action
    // started it.
    template <typename Call>
    decltype(auto) WhileOwnDialogOpen(Call&& call)
    {
        const QScopedValueRollback own(ownDialogOpen_, true);
        const platform::DialogOwner owner(this);
        return call();
    }

    // Shows the pop-up menu at the global point; row is the main view's row
    // it was opened on, or -1 off the rows.
    void PopUpMenu(int row, const QPoint& global);

    const TListWindowSetup setup_;
    TListEditorHost& host_;
    TEditListUnit unit_;
    bool changesPending_ = false;
    // A message box the editor asked for is open (its own, or the main
    // window's while it opens a list for the editor), and it took the
    // activation away: the activation's return is no return from elsewhere.
    bool ownDialogOpen_ = false;
    bool deactivatedByOwnDialog_ = false;
    // An operation of the editor is running: a second one that a nested
    // event loop (a message box, a file dialog) lets through is refused, so
    // that none works on lines another has half changed.
    bool operationRunning_ = false;
    // The row of the main view the pop-up menu was last opened on; -1 when
    // it was opened off the rows, and its copy then takes the current row.
    int menuRow_ = -1;
    TEditListModel* editModel_ = nullptr;
    TEditListModel* dupModel_ = nullptr;
};
