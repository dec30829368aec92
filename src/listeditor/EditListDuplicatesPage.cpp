// The list editor's duplicates: the search on the "Edit Colors" page and
// the commands of the "Duplicate Colors" page.
#include "listeditor/editlistunit.h"

#include "controls/fButton.h"
#include "core/EditListActions.h"
#include "core/EditListDuplicates.h"
#include "core/EditListModel.h"
#include "desktop/Dialogs.h"
#include "listeditor/ListEditorHost.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableView>

void TEditListForm::btnDuplicateColorsClick()
{
    if (operationRunning_)
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    ClearDuplicates();
    const int searchBy = rgSearchDuplicatesItems->checkedId();
    DuplicateSearch found = SearchDuplicates(unit_.EditList, Separators(), searchBy);
    unit_.DupList = std::move(found.dupList);
    unit_.DupIndexList.clear();
    for (const std::size_t row : found.dupIndexList)
        unit_.DupIndexList.push_back(static_cast<int>(row));
    dupModel_->LinesReset();
    const QString count = LinesCount(unit_.DupList.size());
    if (unit_.DupList.empty()) {
        lbFileName1->setText(QStringLiteral("Nothing found"));
    } else {
        PageControl1->setCurrentIndex(1);
        QString by;
        if (searchBy == DuplicatesByName)
            by = QStringLiteral(" by Name");
        else if (searchBy == DuplicatesByColor)
            by = QStringLiteral(" by Color");
        lbFileName1->setText(count + QStringLiteral(" duplicate Colors found") + by);
        unit_.DupHeader = DefaultDupHeader + count.toStdString();
        BCLabel1->setText(QString::fromStdString(unit_.DupHeader));
        btnDeleteDupColors->setEnabled(true);
    }
    if (!found.outcome.ok())
        ShowLineFault(found.outcome, unit_.EditList);
}

void TEditListForm::btnDuplicateColors1Click()
{
    if (operationRunning_ || unit_.DupList.empty())
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    if (!ExecuteSaveDial(QStringLiteral("Create Color List with duplicate Colors"), "FIss", SaveDial.FileName))
        return;
    const std::string fileName = SaveDial.FileName.toStdString();
    const std::optional<platform::FileStamp> written = WriteListFile(fileName, unit_.DupList);
    if (!written)
        return;
    // Written over a list the program has open, the file changed by the
    // program's own hand: the editor's next save takes it for its own
    // write, and the main window shows what its file now holds, so that
    // neither blames another program.
    if (QFileInfo(SaveDial.FileName) == QFileInfo(QString::fromStdString(unit_.LoadedFile)))
        unit_.Stamp = *written;
    if (QFileInfo(SaveDial.FileName) == QFileInfo(QString::fromStdString(host_.ColorListFile())))
        OpenInMainWindow(fileName);
}

void TEditListForm::BtnDelItems1Click()
{
    if (operationRunning_)
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    const std::vector<std::size_t> rows = SelectedRows(ListviewDubbel);
    if (!ConfirmRowDeletion(ListviewDubbel, unit_.DupList.size(), rows, QStringLiteral(" Color(s)?"))
             .value_or(false))
        return;
    RemoveListedDuplicates(unit_.DupList, unit_.DupIndexList, rows);
    dupModel_->LinesReset();
}

void TEditListForm::btnDeleteDupColorsClick()
{
    // Without positions of the current lines there is nothing to delete:
    // they are dropped whenever the lines change after the search.
    if (operationRunning_ || unit_.DupIndexList.empty())
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    const QString listName = QFileInfo(QString::fromStdString(unit_.LoadedFile)).fileName();
    if (Ask(QStringLiteral("Are you sure you want to delete ") + LinesCount(static_cast<std::size_t>(dupModel_->rowCount()))
                + QStringLiteral(" Color(s) from Color List: ") + listName + QStringLiteral(" ?"),
            platform::MsgIcon::Question, platform::MsgButtons::YesNo)
        != platform::MsgResult::Yes)
        return;
    // Nothing is deleted when the file may not be written: the lines and
    // the duplicates found stay as they are.
    const std::optional<WriteOver> over = MayWriteLoadedFile();
    if (!over)
        return;
    const std::vector<std::size_t> positions(unit_.DupIndexList.begin(), unit_.DupIndexList.end());
    DeleteDuplicates(unit_.EditList, positions);
    // Written at once, with any other edit still pending in the editor.
    const std::optional<std::string> error = unit_.Save(setup_.NameSeparator, *over);
    EditListLinesChanged(true);
    ClearDuplicates();
    lbFileName1->setText(QStringLiteral("Found: ") + QString::number(dupModel_->rowCount())
                         + QStringLiteral(" duplicate Colors"));
    if (error) {
        ShowOwnError(QString::fromStdString(*error));
        return;
    }
    // The main window's copy of its list is now stale: one add or delete
    // there would write the deleted entries back.
    if (unit_.LoadedFile == host_.ColorListFile())
        OpenInMainWindow(unit_.LoadedFile);
}

