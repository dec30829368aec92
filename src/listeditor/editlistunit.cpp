/*
 * Runs a tool window that edits a copy of the main window's colour list, through one model over
 * the list's lines and one over the duplicate-search results. Activation reloads the main window's
 * list, except when edits are pending, when the window comes back from a tray hide, or when it
 * returns from one of its own message boxes; deactivation writes the window's settings. Every
 * change of the lines reaches EditListEdited, which marks changes pending. Apply and OK check the
 * loaded file and then save it, and the main window reopens it. Undo takes back the lines kept
 * when an edit began, and closing drops unapplied edits and releases the lines. Bulk actions and
 * sorts run under operationRunning_, which turns away a second one started while the first is
 * still running.
 */
#include "listeditor/editlistunit.h"

#include "base/FreedMemory.h"
#include "base/RuntimeText.h"
#include "base/TextFile.h"
#include "controls/ActiveCtrls.h"
#include "controls/fButton.h"
#include "controls/uTRepeatButton.h"
#include "core/ColorLists.h"
#include "core/ColorNotations.h"
#include "core/EditListActions.h"
#include "core/EditListDuplicates.h"
#include "core/EditListLines.h"
#include "core/EditListModel.h"
#include "core/EditListSort.h"
#include "core/MainSettings.h"
#include "desktop/AccessibleWindow.h"
#include "desktop/Dialogs.h"
#include "desktop/FileDrops.h"
#include "desktop/WindowPosition.h"
#include "listeditor/EditListView.h"
#include "listeditor/SortMarkHeader.h"
#include "listeditor/ListEditorHost.h"
#include "support/MyIniFiles.h"
#include "widgets/Panel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace {

// Panel7 shows the first colour while edits wait for Apply or OK, and the second when the lines
// match the file.
constexpr TColor PendingColor = 0x0000FF;  // red
constexpr TColor LoadedColor = 0x00FF00;   // lime

const QString EditHeaderPrefix = QStringLiteral("Color List Editor - ");
// This differs from the edit header only by a second space before the dash, which marks a list
// just applied.
const QString AppliedHeaderPrefix = QStringLiteral("Color List Editor  - ");
const QString HsvNotice = QStringLiteral("HSV did not work");

// The selection of a view's rows as contiguous runs, for one call to the
// selection model.
QItemSelection RowRuns(const QAbstractItemModel& model, const std::vector<std::size_t>& rows)
{
    // The rows must be ascending for neighbours to join: rows {2,3,4,7} give two ranges, rows 2-4
    // and row 7, each across all columns.
    QItemSelection selection;
    const int lastColumn = model.columnCount() - 1;
    std::size_t i = 0;
    while (i < rows.size()) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        selection.select(model.index(static_cast<int>(rows[i]), 0), model.index(static_cast<int>(rows[j]), lastColumn));
        i = j + 1;
    }
    return selection;
}

} // namespace

TEditListForm::TEditListForm(const TListWindowSetup& setup, TListEditorHost& host, QWidget* parent)
    : platform::TForm(parent), setup_(setup), host_(host)
{
    // The order matters: the controls and models must exist before they get accessible names and
    // connections, and FormCreate calls handlers that those connections already serve.
    BuildView();
    platform::NameControlsForAccessibility(this);
    ConnectHandlers();
    FormCreate();
}

TEditListForm::~TEditListForm() = default;

QString TEditListForm::LinesCount(std::size_t count)
{
    return QString::number(static_cast<qulonglong>(count));
}

void TEditListForm::BuildView()
{
    setObjectName(QStringLiteral("EditListForm"));
    setWindowTitle(QStringLiteral("Edit Color List"));
    // A tool window kept on top, with a title bar and a close button only.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    connect(new platform::TFileDropTarget(*this), &platform::TFileDropTarget::filesDropped, this,
            &TEditListForm::FormDropFiles);
    editModel_ = new TEditListModel(unit_.EditList, unit_.RowColor, this);
    // Only the main list's names can be edited in place; the duplicate model pairs its rows with
    // the positions in DupIndexList.
    editModel_->SetNamesEditable(true);
    dupModel_ = new TEditListModel(unit_.DupList, unit_.DupRowColor, this);
    dupModel_->PairPositions(unit_.DupIndexList);
    SetupView(this, editModel_, dupModel_);
}

void TEditListForm::ConnectHandlers()
{
    // The header label and the panels open the menu for no row (-1), so the copy command falls
    // back to the list's current row.
    for (QWidget* widget : {static_cast<QWidget*>(BCLabel1), Panel1, Panel2}) {
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint& at) { PopUpMenu(-1, widget->mapToGlobal(at)); });
    }
    connect(ListView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // indexAt gives row -1 below the last row.
        PopUpMenu(ListView->indexAt(at).row(), ListView->viewport()->mapToGlobal(at));
    });

    connect(PageControl1, &QTabWidget::currentChanged, this, &TEditListForm::PageControl1Change);
    connect(BtnOK, &QPushButton::clicked, this, &TEditListForm::BtnOKClick);
    connect(BtnApply, &QPushButton::clicked, this, &TEditListForm::BtnApplyClick);
    connect(btnUndoChanges, &QPushButton::clicked, this, &TEditListForm::btnUndoChangesClick);
    // The menu item named MenuItem12 runs Undo, while the copy action runs MenuItem12Click.
    connect(MenuItem12, &QAction::triggered, this, &TEditListForm::btnUndoChangesClick);
    connect(BtnCLose, &QPushButton::clicked, this, &TEditListForm::BtnCLoseClick);
    connect(CopyAsCLE, &QComboBox::currentIndexChanged, this, &TEditListForm::CopyAsCLEChange);
    connect(cbShowColorValues, &QCheckBox::toggled, this, &TEditListForm::cbShowColorValuesClick);
    connect(act_copycolortoclipboard, &QAction::triggered, this, &TEditListForm::MenuItem12Click);

    connect(act_capitalize, &QAction::triggered, this, &TEditListForm::BtnCapitalizeColorsClick);
    connect(act_UPPERCASE, &QAction::triggered, this, &TEditListForm::BtnUPPERCaseColorsClick);
    connect(act_lowercase, &QAction::triggered, this, &TEditListForm::BtnLowerCaseColorsClick);
    connect(act_removespaces, &QAction::triggered, this, &TEditListForm::BtnRemoveSpacesClick);
    connect(act_replacenamesvalues, &QAction::triggered, this, &TEditListForm::BtnReplNamesValuesClick);
    connect(act_invertcolors, &QAction::triggered, this, &TEditListForm::InvertColors);
    connect(act_delselectedcolors, &QAction::triggered, this, &TEditListForm::BtnDelItemsClick);
    connect(act_newcolorlist, &QAction::triggered, this, &TEditListForm::btnNewColorListClick);
    connect(act_saveas, &QAction::triggered, this, &TEditListForm::btnSaveAsClick);
    connect(ListView->horizontalHeader(), &QHeaderView::sectionClicked, this, &TEditListForm::ListViewColumnClick);
    connect(btnDuplicateColors, &QPushButton::clicked, this, &TEditListForm::btnDuplicateColorsClick);
    connect(btnDuplicateColors1, &QPushButton::clicked, this, &TEditListForm::btnDuplicateColors1Click);
    connect(BtnDelItems1, &QPushButton::clicked, this, &TEditListForm::BtnDelItems1Click);
    connect(btnDeleteDupColors, &TfButton::clicked, this, &TEditListForm::btnDeleteDupColorsClick);

    connect(ListView, &QAbstractItemView::clicked, this, &TEditListForm::ListViewClick);
    connect(btnFirst, &QToolButton::clicked, this, &TEditListForm::btnFirstClick);
    connect(btnLast, &QToolButton::clicked, this, &TEditListForm::btnLastClick);
    connect(btnNext, &TRepeatButton::clickedOrRepeated, this, &TEditListForm::btnNextClick);
    connect(btnPrevious, &TRepeatButton::clickedOrRepeated, this, &TEditListForm::btnPreviousClick);
    connect(Edit1, &TActiveEdit::changed, this, &TEditListForm::Edit1Change);
    // The hook can set the key to 0, and Edit1KeyPress does so to refuse a character.
    Edit1->OnKeyPress = [this](QObject*, char& key) { Edit1KeyPress(key); };
    // Both models format colours through the host, so their text follows the main window's
    // notation.
    editModel_->FormatColor = [this](TColor color) { return host_.FormatColor(color); };
    dupModel_->FormatColor = [this](TColor color) { return host_.FormatColor(color); };
    connect(editModel_, &TEditListModel::nameEdited, this, &TEditListForm::ListViewEdited);
    // The undo lines are kept as an edit begins, before the model changes them.
    connect(editModel_, &TEditListModel::aboutToEdit, this, [this] { unit_.KeepUndoLines(); });
    connect(editModel_, &TEditListModel::edited, this, &TEditListForm::EditListEdited);
    ConnectView(ListView, &TEditListForm::ListViewDragDrop, &TEditListForm::ListViewKeyUp);
    ConnectView(ListviewDubbel, &TEditListForm::ListviewDubbelDragDrop, &TEditListForm::ListviewDubbelKeyUp);
    // Only the main list repaints at the end of a drag.
    connect(ListView, &TEditListView::dragEnded, this, &TEditListForm::ListViewEndDrag);
}

void TEditListForm::ConnectView(TEditListView* view, void (TEditListForm::*drop)(int, int),
                                void (TEditListForm::*keyUp)(int, Qt::KeyboardModifiers))
{
    connect(view, &TEditListView::mousePressed, this,
            [this, view](Qt::MouseButton button, QPoint at) { ViewMouseDown(view, button, at.x(), at.y()); });
    // The view's own drag is armed only when the form's move rule agrees.
    connect(view, &TEditListView::mouseMoved, this, [this, view](Qt::MouseButtons held, QPoint at) {
        if (ViewMouseMove(view, held, at.x(), at.y()))
            view->ArmDrag();
    });
    // The drop goes to the handler given for this view, ListViewDragDrop or
    // ListviewDubbelDragDrop.
    connect(view, &TEditListView::dropped, this, [this, drop](QPoint at) { (this->*drop)(at.x(), at.y()); });
    connect(view, &TEditListView::keyReleased, this, keyUp);
}

// -------------------------------------------------------- window, commit

void TEditListForm::FormCreate()
{
    // The separators come first, so both models split lines the same way as the file does.
    editModel_->SetSeparators(setup_.NameSeparator, setup_.ValueSeparator);
    dupModel_->SetSeparators(setup_.NameSeparator, setup_.ValueSeparator);
    const TIniFile ini(setup_.IniFileName);
    const TEditListSettings settings = TEditListSettings::Read(ini);
    const TEditListSettings defaults;
    // A stored position is used if there is one, otherwise the settings' default Left and Top.
    platform::RestoreWindowPosition(*this, ini, "EdWindow", {defaults.Left, defaults.Top});
    // A stored id that names no button leaves the group as it is.
    if (QAbstractButton* button = rgSearchDuplicatesItems->button(settings.rgSearchDuplicates))
        button->setChecked(true);
    cbShowColorValues->setChecked(settings.cbShowRGB);
    unit_.lSortNameAZ = settings.lSortNameAZ;
    unit_.lSortColorLD = settings.lSortColorLD;
    // setChecked emits nothing when the box already has that state, so the shown-values state is
    // applied explicitly.
    cbShowColorValuesClick();
    // The editor starts with nothing pending: Apply and Undo are disabled.
    SetChangesPending(false);
    ApplyRowSelect();
}

void TEditListForm::FormDeactivate()
{
    // All settings are written on every loss of activation, the host's whole-row option among them
    // under the editor's keys.
    TEditListSettings settings;
    const QPoint position = platform::FramePosition(*this);
    settings.Top = position.y();
    settings.Left = position.x();
    settings.rgSearchDuplicates = rgSearchDuplicatesItems->checkedId();
    settings.cbShowRGB = cbShowColorValues->isChecked();
    settings.lSortNameAZ = unit_.lSortNameAZ;
    settings.lSortColorLD = unit_.lSortColorLD;
    settings.RowSelect = host_.RowSelect();
    TIniFile ini(setup_.IniFileName);
    settings.Write(ini);
}

void TEditListForm::FormActivate()
{
    // A return from a tray hide keeps everything, once; the flag is set again by the next
    // HideForTray.
    if (unit_.RestoreFromTray) {
        unit_.RestoreFromTray = false;
        return;
    }
    // Coming back from the editor's own message box is no return from
    // another window: the operation that asked goes on with the same list.
    if (deactivatedByOwnDialog_) {
        deactivatedByOwnDialog_ = false;
        return;
    }
    // Unapplied edits are kept: the user only looked at another window.
    const bool keepEdits = changesPending_;
    // Without pending edits the main window's list is read anew, since that window may have opened
    // another list meanwhile.
    if (!keepEdits) {
        const std::string file = host_.ColorListFile();
        const TStatus loaded = LoadEditList(file);
        ShowEditHeader((EditHeaderPrefix + LinesCount(unit_.EditList.size())).toStdString());
        // No entry is selected, so Enter and the name box rename nothing until a row is clicked or
        // stepped to.
        unit_.SelIndex = -1;
        PageControl1->setCurrentIndex(0);
        // With no list open in the main window there is nothing to read.
        if (!loaded.ok() && file != NoColorList) {
            ShowOwnError(QStringLiteral("The Color List cannot be read, so the editor shows no entries and "
                                        "will not write the file.\r\r")
                         + QString::fromStdString(loaded.message));
        }
    }
    const int notation = host_.NotationIndex();
    label5->setText(notation == NotationHSV ? HsvNotice : QString());
    {
        // The blocker keeps CopyAsCLEChange from writing the same notation back to the host.
        const QSignalBlocker blocker(CopyAsCLE);
        CopyAsCLE->setCurrentIndex(notation);
    }
    unit_.EditorOpen = true;
    if (!keepEdits)
        SetChangesPending(false);
    ApplyRowSelect();
    // Pending edits also keep the last duplicate search and its file name.
    if (!keepEdits) {
        ClearDuplicates();
        unit_.DupHeader = DefaultDupHeader;
        lbFileName1->setText(QString());
    }
}

void TEditListForm::PageControl1Change(int index)
{
    // Other page indexes leave the label as it is.
    if (index == 0)
        BCLabel1->setText(QString::fromStdString(unit_.EditHeader));
    else if (index == 1)
        BCLabel1->setText(QString::fromStdString(unit_.DupHeader));
}

void TEditListForm::FormDropFiles(const QStringList& FileNames)
{
    if (FileNames.isEmpty())
        return;
    // Only the first dropped file is used.
    const std::string fileName = FileNames.first().toStdString();
    // Pending edits are settled first; Cancel, or a failed Apply, stops the drop before the main
    // window opens anything.
    if (IsExcludedFromDrop(fileName) || !SettlePendingEdits())
        return;
    OpenInMainWindow(fileName);
    // The list the main window has open now: the dropped one, or the one it
    // kept when it refused the file. A failure to read it leaves the editor
    // empty, without a message of its own.
    LoadEditList(host_.ColorListFile());
    ShowEditHeader((EditHeaderPrefix + LinesCount(unit_.EditList.size())).toStdString());
    // The selection and the pending state follow the new lines (as Undo
    // does), so that neither Undo nor Apply puts another list's lines into
    // this file.
    unit_.SelIndex = -1;
    SetChangesPending(false);
}

void TEditListForm::SetChanged(bool changed)
{
    Panel7->SetColor(changed ? PendingColor : LoadedColor);
}

void TEditListForm::UpdateActions()
{
    BtnApply->setEnabled(changesPending_);
    btnUndoChanges->setEnabled(changesPending_);
    // OK stays enabled while the loaded list was readable or no file is loaded at all.
    BtnOK->setEnabled(unit_.Readable || unit_.LoadedFile.empty());
}

void TEditListForm::SetChangesPending(bool pending)
{
    changesPending_ = pending;
    SetChanged(pending);
    UpdateActions();
}

TStatus TEditListForm::LoadEditList(const std::string& fileName)
{
    TStatus loaded;
    // The load runs inside the model's Reload, so the model and its views follow the new lines.
    editModel_->Reload([&] { loaded = unit_.Load(fileName); });
    // The positions of the last duplicate search index the previous lines.
    ForgetDuplicatePositions();
    // For example, a list of 42 lines in colors.txt gives "colors.txt - 42".
    setWindowTitle(QString::fromStdString(fileName) + QStringLiteral(" - ") + LinesCount(unit_.EditList.size()));
    UpdateActions();
    return loaded;
}

void TEditListForm::ShowEditHeader(const std::string& header)
{
    unit_.EditHeader = header;
    BCLabel1->setText(QString::fromStdString(header));
}

void TEditListForm::ForgetDuplicatePositions()
{
    unit_.DupIndexList.clear();
    // Without positions the duplicates found cannot be deleted.
    btnDeleteDupColors->setEnabled(false);
}

void TEditListForm::ClearDuplicates()
{
    dupModel_->Reset({});
    ForgetDuplicatePositions();
}

void TEditListForm::ApplyRowSelect()
{
    // Both views follow the host's option, which the options dialog may have changed since the
    // last activation.
    const auto behavior = host_.RowSelect() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems;
    ListView->setSelectionBehavior(behavior);
    ListviewDubbel->setSelectionBehavior(behavior);
}

void TEditListForm::ShowOwnError(const QString& text)
{
    // Like Ask, the box goes through WhileOwnDialogOpen, so its closing is not taken as a return
    // from another window that would reload the list.
    WhileOwnDialogOpen([&text] { platform::dialogs().showError(text); });
}

std::optional<WriteOver> TEditListForm::MayWriteLoadedFile()
{
    const ColorListWriteCheck check = unit_.CheckBeforeSave();
    switch (check.verdict) {
    case ColorListWriteCheck::Verdict::Write:
        // The verdicts map this way: Write writes over the version read; Ask with Yes writes over
        // any version; Refuse, or No, writes nothing.
        return WriteOver::VersionRead;
    case ColorListWriteCheck::Verdict::Refuse:
        ShowOwnError(QString::fromStdString(check.text));
        return std::nullopt;
    case ColorListWriteCheck::Verdict::Ask:
        if (Ask(QString::fromStdString(check.text), platform::MsgIcon::Warning, platform::MsgButtons::YesNo)
            == platform::MsgResult::Yes)
            return WriteOver::AnyVersion;
        return std::nullopt;
    }
    // All three verdicts return above; this keeps every path returning.
    return std::nullopt;
}

TStatus TEditListForm::WriteEditList(WriteOver over)
{
    // The save may put the first entry first.
    TStatus saved;
    editModel_->Reload([&] { saved = unit_.Save(setup_.NameSeparator, over); });
    return saved;
}

bool TEditListForm::SaveEditList()
{
    // The result is false when the write is refused, declined or fails, and the caller then stops.
    const std::optional<WriteOver> over = MayWriteLoadedFile();
    if (!over)
        return false;
    if (const TStatus saved = WriteEditList(*over); !saved.ok()) {
        ShowOwnError(QString::fromStdString(saved.message));
        return false;
    }
    return true;
}

void TEditListForm::BtnOKClick()
{
    // The lines go back to the file they came from, also when the main
    // window has opened another list meanwhile.
    if (!SaveEditList())
        return;
    // The editor's lines go before the main window reads the file again:
    // its new lines then take their place, instead of lying between them
    // where the freed memory could not go back to the system.
    const std::string file = unit_.LoadedFile;
    EndEditing();
    OpenInMainWindow(file);
    close();
}

bool TEditListForm::BtnApplyClick()
{
    if (!SaveEditList())
        return false;
    const std::string file = unit_.LoadedFile;
    // The main window reopens the file just written, and the editor reads it again, because the
    // save may have reordered the lines.
    OpenInMainWindow(file);
    const TStatus loaded = LoadEditList(file);
    ShowEditHeader((AppliedHeaderPrefix + LinesCount(unit_.EditList.size())).toStdString());
    SetChangesPending(false);
    if (!loaded.ok())
        ShowOwnError(QString::fromStdString(loaded.message));
    // The result is true once the save succeeded, even when the reread failed, so a command
    // waiting on SettlePendingEdits goes on.
    return true;
}

bool TEditListForm::SettlePendingEdits()
{
    // There is nothing to settle while the editor is closed or no edit waits.
    if (!unit_.EditorOpen || !changesPending_)
        return true;
    const QString question =
        QStringLiteral("The Color List Editor has changes to %1 that are not applied.\r\r"
                       "Yes applies them to that file, No discards them, Cancel stops this command.")
            .arg(QString::fromStdString(unit_.LoadedFile));
    switch (Ask(question, platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel)) {
    case platform::MsgResult::Yes:
        return BtnApplyClick();
    case platform::MsgResult::No:
        btnUndoChangesClick();
        return true;
    // Cancel, or a box closed without an answer, stops the command.
    default:
        return false;
    }
}

void TEditListForm::btnUndoChangesClick()
{
    if (!changesPending_)
        return;
    // The view skips painting while the model takes all the kept lines at once.
    ListView->setUpdatesEnabled(false);
    editModel_->Reset(unit_.TakeUndoLines());
    ForgetDuplicatePositions();
    ListView->setUpdatesEnabled(true);
    SetChangesPending(false);
}

void TEditListForm::BtnCLoseClick()
{
    EndEditing();
    close();
}

void TEditListForm::closeEvent(QCloseEvent* event)
{
    platform::TForm::closeEvent(event);
    // A close that is refused leaves the edits in place.
    if (event->isAccepted())
        EndEditing();
}

void TEditListForm::EndEditing()
{
    // Edits survive a change of the active window, not the end of the
    // editing: whatever was not applied is gone, and the next showing
    // reads the main window's list anew.
    unit_.EditorOpen = false;
    SetChangesPending(false);
    ReleaseLines();
}

void TEditListForm::ReleaseLines()
{
    // The next showing reads the list anew, so a closed editor needs none
    // of its lines; a list of a million lines would keep a hundred
    // megabytes that the main window holds already.
    editModel_->Reset({});
    unit_.MarkUndoPoint();
    ClearDuplicates();
    RenewRowHeaders();
    platform::ReturnFreedMemory();
}

void TEditListForm::CopyAsCLEChange(int index)
{
    // A change in the editor's box changes the main window's notation; both models repaint, since
    // every colour text depends on it.
    host_.CopyAsChange(index);
    editModel_->Repaint();
    dupModel_->Repaint();
    label5->setText(index == NotationHSV ? HsvNotice : QString());
}

// This is the other direction: the main window's notation changed, and the blocker keeps the box
// from sending it back.
void TEditListForm::FollowMainNotation(int index)
{
    {
        const QSignalBlocker blocker(CopyAsCLE);
        CopyAsCLE->setCurrentIndex(index);
    }
    editModel_->Repaint();
    dupModel_->Repaint();
}

void TEditListForm::HideForTray()
{
    // A closed editor has nothing to hide; the flag makes the next activation skip the reload.
    if (!unit_.EditorOpen)
        return;
    unit_.RestoreFromTray = true;
    hide();
}

void TEditListForm::cbShowColorValuesClick()
{
    editModel_->SetShowValues(cbShowColorValues->isChecked());
    dupModel_->SetShowValues(cbShowColorValues->isChecked());
}

void TEditListForm::PopUpMenu(int row, const QPoint& global)
{
    menuRow_ = row;
    PopupMenu1->popup(global);
}

void TEditListForm::MenuItem12Click()
{
    if (host_.NotationIndex() == NotationHSV) {
        // In the HSV notation a fixed text is copied instead of a colour.
        QGuiApplication::clipboard()->setText(QStringLiteral("nothing"));
        return;
    }
    // The row the menu was opened on, not the row the view painted last:
    // a repaint between the click and the choice (a change of notation
    // repaints every row) must not change what is copied.
    const int row = menuRow_ >= 0 ? menuRow_ : ListView->currentIndex().row();
    // Nothing is copied when the model gives no colour for the row, as when no row is current.
    if (const std::optional<TColor> color = editModel_->Color(row))
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(platform::Trim(host_.FormatColor(*color).toStdString())));
}

void TEditListForm::ReloadFromMainWindow()
{
    const std::string file = host_.ColorListFile();
    // A failed read shows its message and leaves the header, page and duplicates as they were.
    if (const TStatus loaded = LoadEditList(file); !loaded.ok()) {
        ShowOwnError(QString::fromStdString(loaded.message));
        return;
    }
    BCLabel1->setText(EditHeaderPrefix + LinesCount(unit_.EditList.size()));
    ClearDuplicates();
    PageControl1->setCurrentIndex(0);
    // The page change showed the stored header; the count just read wins.
    BCLabel1->setText(EditHeaderPrefix + LinesCount(unit_.EditList.size()));
    lbFileName1->setText(QString());
}

void TEditListForm::changeEvent(QEvent* event)
{
    platform::TForm::changeEvent(event);
    // Only changes of activation matter here.
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        FormActivate();
    } else {
        // The mark is set before the settings are written, so FormActivate knows that the editor's
        // own box took the focus.
        if (ownDialogOpen_)
            deactivatedByOwnDialog_ = true;
        FormDeactivate();
    }
}

// ------------------------------------------------ views, selection, names

void TEditListForm::SelectOnly(QTableView* view, int row)
{
    QAbstractItemModel* model = view->model();
    const QModelIndex index = model->index(row, 0);
    view->setCurrentIndex(index);
    // Rows makes the whole row selected even when the view selects single cells.
    view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TEditListForm::ListViewClick()
{
    const QModelIndexList selected = ListView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    int first = selected.front().row();
    for (const QModelIndex& index : selected)
        first = std::min(first, index.row());
    unit_.SelIndex = first;
    ShowNameInBox(first);
}

void TEditListForm::ShowNameInBox(int row)
{
    // Only what the user types or pastes renames the entry: a click or a
    // step that put the name back through the box would rewrite every entry
    // it passes, trimmed and re-quoted.
    const QSignalBlocker blocker(Edit1);
    Edit1->setText(QString::fromStdString(editModel_->Name(row)));
}

void TEditListForm::NavigateTo(int index)
{
    unit_.SelIndex = index;
    ShowNameInBox(index);
    SelectOnly(ListView, index);
    ListView->scrollTo(editModel_->index(index, 0), QAbstractItemView::EnsureVisible);
}

void TEditListForm::btnFirstClick()
{
    if (unit_.EditList.empty())
        return;
    NavigateTo(0);
    ListView->setFocus();
}

void TEditListForm::btnLastClick()
{
    if (unit_.EditList.empty())
        return;
    NavigateTo(static_cast<int>(unit_.EditList.size()) - 1);
    ListView->setFocus();
}

void TEditListForm::btnNextClick()
{
    const int count = static_cast<int>(unit_.EditList.size());
    if (count == 0)
        return;
    // The step wraps: with 5 rows, SelIndex 4 goes to 0, and SelIndex -1 (nothing selected) also
    // goes to 0.
    int next = unit_.SelIndex + 1;
    if (next >= count || next < 0)
        next = 0;
    // The repeat button can fire quickly; the view paints once per step instead of for each change
    // of selection.
    ListView->setUpdatesEnabled(false);
    NavigateTo(next);
    ListView->setUpdatesEnabled(true);
}

void TEditListForm::btnPreviousClick()
{
    const int count = static_cast<int>(unit_.EditList.size());
    if (count == 0)
        return;
    int previous = unit_.SelIndex - 1;
    // With 5 rows, SelIndex 0 or -1 goes to row 4.
    if (previous < 0 || previous >= count)
        previous = count - 1;
    ListView->setUpdatesEnabled(false);
    NavigateTo(previous);
    ListView->setUpdatesEnabled(true);
}

void TEditListForm::ListViewKeyUp(int Key, Qt::KeyboardModifiers Shift)
{
    // Keys act on release; Delete asks before it removes the selected rows.
    if ((Shift & Qt::ControlModifier) && Key == Qt::Key_A)
        ListView->selectAll();
    if (Key == Qt::Key_Delete)
        BtnDelItemsClick();
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && unit_.HasSelectedEntry()) {
        // The row's own caption leaves its name as it is: nothing is rewritten.
        RenameEntry(editModel_->Name(unit_.SelIndex));
        ShowNameInBox(unit_.SelIndex);
    }
}

void TEditListForm::ListviewDubbelKeyUp(int Key, Qt::KeyboardModifiers Shift)
{
    if ((Shift & Qt::ControlModifier) && Key == Qt::Key_A)
        ListviewDubbel->selectAll();
}

int TEditListForm::RowAt(const QTableView* view, int, int Y)
{
    // The column plays no part; only the height decides the row, -1 below the last row.
    return view->rowAt(Y);
}

void TEditListForm::ViewMouseDown(QTableView* view, Qt::MouseButton Button, int X, int Y)
{
    // Only a left press with a selection already present records a drag start.
    if (Button != Qt::LeftButton || !view->selectionModel()->hasSelection())
        return;
    unit_.DownX = X;
    unit_.DownY = Y;
    // DragIndex is the row under the press, or -1 below the rows.
    unit_.DragIndex = RowAt(view, X, Y);
}

bool TEditListForm::ViewMouseMove(QTableView* view, Qt::MouseButtons Held, int X, int Y)
{
    // A DownX of -1 refuses the drag; it is set once the drag is armed, so one press arms only
    // once.
    if (!(Held & Qt::LeftButton) || unit_.DownX == -1 || !view->selectionModel()->hasSelection())
        return false;
    // A move of under 2 pixels on both axes starts nothing: from (10,10), a move to (11,11) does
    // nothing, while one to (13,10) arms the drag.
    if (std::abs(unit_.DownX - X) < 2 && std::abs(unit_.DownY - Y) < 2)
        return false;
    unit_.DownX = -1;
    return true;
}

void TEditListForm::ListViewDragDrop(int X, int Y)
{
    const int row = RowAt(ListView, X, Y);
    // A drop below the last row moves nothing.
    if (row < 0)
        return;
    unit_.DropIndex = row;
    // When the model refuses the move, the selection stays as it was.
    if (!editModel_->Move(unit_.DragIndex, unit_.DropIndex))
        return;
    ListView->clearSelection();
    SelectOnly(ListView, unit_.DropIndex);
}

void TEditListForm::ListviewDubbelDragDrop(int X, int Y)
{
    const int row = RowAt(ListviewDubbel, X, Y);
    if (row < 0)
        return;
    unit_.DropIndex = row;
    // The duplicate view clears its selection whatever the move did.
    dupModel_->Move(unit_.DragIndex, unit_.DropIndex);
    ListviewDubbel->clearSelection();
}

void TEditListForm::ListViewEndDrag()
{
    ListView->viewport()->update();
}

void TEditListForm::Edit1Change()
{
    const std::string text = Edit1->text().toStdString();
    // Control characters are removed first; then the characters that typing refuses.
    std::string name = WithoutControlCharacters(text);
    // A paste (or a dropped text) is taken as typing: the characters that
    // typing refuses stay out, and the notice says so.
    const std::size_t before = name.size();
    std::erase_if(name, [this](char c) { return unit_.ProhibitedChars.count(c) != 0; });
    // The notice shows only when this change dropped characters.
    Label2->setVisible(name.size() != before);
    // A name the list's encoding cannot hold is refused with a message, and the entry keeps its
    // name.
    if (unit_.HasSelectedEntry() && !NameFitsTheList(name)) {
        // The box goes back to the entry's name, which stays as it was.
        ShowNameInBox(unit_.SelIndex);
        return;
    }
    // The box shows what is written.
    if (name != text) {
        const QSignalBlocker blocker(Edit1);
        Edit1->setText(QString::fromStdString(name));
    }
    // With no entry selected, RenameEntry changes nothing; the box keeps the cleaned text.
    RenameEntry(name);
}

void TEditListForm::Edit1KeyPress(char& Key)
{
    // Setting the key to 0 refuses it; the notice stays hidden after any allowed key.
    if (unit_.ProhibitedChars.count(Key) != 0) {
        Key = 0;
        Label2->show();
    } else {
        Label2->hide();
    }
}

void TEditListForm::ListViewEdited(int row, const QString& text)
{
    const std::string name = text.toStdString();
    // A name the encoding cannot hold is dropped, and its message is shown.
    if (!NameFitsTheList(name))
        return;
    // The edited row becomes the selected one, because RenameEntry renames the entry at SelIndex.
    unit_.SelIndex = row;
    // An edit that leaves the shown name as it stands rewrites nothing (the
    // model's rule); any other is pending like every edit.
    RenameEntry(name);
}

bool TEditListForm::NameFitsTheList(const std::string& name)
{
    const std::optional<std::string> refusal = UnencodableNameMessage(name, unit_.Encoding);
    if (refusal)
        Inform(QString::fromStdString(*refusal));
    return !refusal;
}

void TEditListForm::RenameEntry(const std::string& newName)
{
    // No entry at SelIndex: nothing changes. The model tells whether the
    // line changed (EditListEdited).
    if (unit_.HasSelectedEntry())
        editModel_->Rename(unit_.SelIndex, newName);
}

void TEditListForm::EditListEdited()
{
    // Every edit of the lines comes here. The positions of the last search
    // no longer name the entries it found, and the change waits for Apply
    // or OK.
    ForgetDuplicatePositions();
    // Every change of the lines therefore enables Apply and Undo and forgets the duplicate
    // positions.
    SetChangesPending(true);
}

// ------------------------------------------------ bulk actions, helpers

ListSeparators TEditListForm::Separators() const
{
    return ListSeparators{setup_.NameSeparator, setup_.ValueSeparator};
}

std::vector<std::size_t> TEditListForm::SelectedRows(const QTableView* view)
{
    std::vector<std::size_t> rows;
    // For example, ranges of rows 2-3 and 3-4 give rows 2, 3 and 4.
    for (const QItemSelectionRange& range : view->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(static_cast<std::size_t>(row));
    }
    // Without whole-row selection a row may be in several ranges.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

platform::MsgResult TEditListForm::Ask(const QString& text, platform::MsgIcon icon, platform::MsgButtons buttons)
{
    return WhileOwnDialogOpen([&] { return platform::dialogs().messageBox(text, {}, icon, buttons); });
}

void TEditListForm::Inform(const QString& text)
{
    Ask(text, platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

void TEditListForm::ShowLineFault(const ListActionOutcome& outcome, const std::vector<std::string>& lines)
{
    const QString number = LinesCount(outcome.faultRow + 1);
    // A faultRow past the lines shows no line text.
    const QString line = outcome.faultRow < lines.size() ? QString::fromStdString(lines[outcome.faultRow]) : QString();
    // Other faults show nothing.
    if (outcome.fault == LineFault::NoNameSeparator) {
        ShowOwnError(QStringLiteral("Line ") + number + QStringLiteral(" has no \"")
                     + QString::fromStdString(setup_.NameSeparator)
                     + QStringLiteral("\" between a name and its color: ") + line);
    } else if (outcome.fault == LineFault::NoColorValues) {
        ShowOwnError(QStringLiteral("Line ") + number + QStringLiteral(" does not give three color values: ")
                     + line);
    }
}

void TEditListForm::RunNameAction(const std::function<ListActionOutcome(std::vector<std::string>&)>& action)
{
    // A second action while one runs is ignored; the rollback clears the flag on every way out.
    if (operationRunning_)
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    ListView->setUpdatesEnabled(false);
    // A line that stopped the action leaves the lines before it renamed.
    const ListActionOutcome outcome = editModel_->Rewrite(action);
    ListView->setUpdatesEnabled(true);
    if (!outcome.ok())
        ShowLineFault(outcome, unit_.EditList);
}

void TEditListForm::SelectFirstRowOnly(QTableView* view)
{
    view->clearSelection();
    if (view->model()->rowCount() == 0)
        return;
    SelectOnly(view, 0);
    view->scrollTo(view->model()->index(0, 0), QAbstractItemView::EnsureVisible);
}

std::optional<bool> TEditListForm::ConfirmRowDeletion(QTableView* view, std::size_t lineCount,
                                                      const std::vector<std::size_t>& rows, const QString& question)
{
    // The result is empty when the user has already been told why nothing is deleted, and false
    // when the user answered No.
    const RowDeletionCheck check = CheckRowDeletion(lineCount, rows);
    if (check.verdict == RowDeletion::NothingSelected) {
        Inform(QStringLiteral("Select one or more Colors to remove"));
        return std::nullopt;
    }
    // At least one line must stay; the selection shrinks to the first row.
    if (check.verdict == RowDeletion::AllSelected) {
        Inform(QStringLiteral("You cannot remove all Colors"));
        SelectFirstRowOnly(view);
        return std::nullopt;
    }
    return Ask(QStringLiteral("Are you sure you want to delete ") + LinesCount(check.count) + question,
               platform::MsgIcon::Question, platform::MsgButtons::YesNo)
           == platform::MsgResult::Yes;
}

// -------------------------------------------------------- bulk actions

void TEditListForm::BtnCapitalizeColorsClick()
{
    RunNameAction([this](std::vector<std::string>& lines) { return CapitalizeNames(lines, Separators()); });
}

void TEditListForm::BtnUPPERCaseColorsClick()
{
    RunNameAction([this](std::vector<std::string>& lines) { return UppercaseNames(lines, Separators()); });
}

void TEditListForm::BtnLowerCaseColorsClick()
{
    RunNameAction([this](std::vector<std::string>& lines) { return LowercaseNames(lines, Separators()); });
}

void TEditListForm::BtnRemoveSpacesClick()
{
    RunNameAction([this](std::vector<std::string>& lines) { return RemoveSpacesFromNames(lines, Separators()); });
}

void TEditListForm::BtnReplNamesValuesClick()
{
    RunNameAction([this](std::vector<std::string>& lines) {
        // ColorTexts reads the notation once for all lines.
        return ReplaceNamesWithColorTexts(lines, Separators(), host_.ColorTexts());
    });
}

void TEditListForm::InvertColors()
{
    if (operationRunning_)
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    const std::vector<std::size_t> rows = SelectedRows(ListView);
    if (rows.empty()) {
        Inform(QStringLiteral("Select one or more Colors to convert"));
        return;
    }
    ListView->setUpdatesEnabled(false);
    const InvertOutcome inverted = editModel_->Rewrite(
        [&](std::vector<std::string>& lines) { return InvertSelectedColors(lines, Separators(), rows); });
    // The inverted rows end deselected; a row that stopped the action and
    // the selected rows after it stay selected.
    std::vector<std::size_t> done;
    for (const std::size_t row : rows) {
        // With rows {1,2,5,6} and a fault at row 5, rows 1 and 2 are deselected while 5 and 6 stay
        // selected.
        if (!inverted.outcome.ok() && row >= inverted.outcome.faultRow)
            break;
        done.push_back(row);
    }
    ListView->selectionModel()->select(RowRuns(*editModel_, done),
                                       QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    ListView->setUpdatesEnabled(true);
    // The box only reports the count; its single button gives no choice.
    Ask(LinesCount(inverted.count)
            + QStringLiteral(" Colors are now inverted and pressing OK Button will apply the Changes."),
        platform::MsgIcon::Information, platform::MsgButtons::Yes);
    if (!inverted.outcome.ok())
        ShowLineFault(inverted.outcome, unit_.EditList);
}

void TEditListForm::BtnDelItemsClick()
{
    if (operationRunning_)
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    const std::vector<std::size_t> rows = SelectedRows(ListView);
    const std::optional<bool> agreed =
        ConfirmRowDeletion(ListView, unit_.EditList.size(), rows, QStringLiteral(" item(s)?"));
    if (!agreed)
        return;
    // An answer of No leaves the lines but still renews the title below.
    if (*agreed)
        editModel_->Remove(rows);
    setWindowTitle(QStringLiteral("[") + LinesCount(unit_.EditList.size()) + QStringLiteral(" Colors] ")
                   + QString::fromStdString(host_.ColorListFile()));
}

// ------------------------------------------------------------- sorting

void TEditListForm::ListViewColumnClick(int column)
{
    // Only the name column (0) and the colour column (1) sort.
    if (operationRunning_ || (column != 0 && column != 1))
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    if (column == 0)
        SorteerNamen();
    else
        SorteerKleuren();
}

bool TEditListForm::SorteerNamen()
{
    return SortEditList(0, unit_.lSortNameAZ, SortByName);
}

bool TEditListForm::SorteerKleuren()
{
    return SortEditList(1, unit_.lSortColorLD, SortByColor);
}

bool TEditListForm::SortEditList(int column, bool& ascending, const ListSorter& sort)
{
    // The direction is read before sorting: lSortNameAZ true sorts ascending, then turns false, so
    // the next click sorts descending.
    const bool up = ascending;
    ListView->setUpdatesEnabled(false);
    const ListActionOutcome outcome =
        editModel_->Reorder([&](std::vector<std::string>& lines) { return sort(lines, Separators(), up); });
    ListView->setUpdatesEnabled(true);
    // A sort stopped by a bad line changes neither the direction nor the mark, so the next click
    // tries the same direction again.
    if (!outcome.ok()) {
        ShowLineFault(outcome, unit_.EditList);
        return false;
    }
    ascending = !up; // the next click sorts the other way
    // The mark of the sorted column shows the direction just applied; the
    // other column keeps its own.
    ListViewHeader->SetSortMark(column, up ? Qt::AscendingOrder : Qt::DescendingOrder);
    return true;
}
