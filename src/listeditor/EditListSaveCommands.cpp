// The list editor's commands that write a list to a file of the user's
// choice: a new list from the selected rows and the whole list saved as.
#include "listeditor/editlistunit.h"

#include "core/DialogMemory.h"
#include "core/EditListModel.h"
#include "desktop/Dialogs.h"
#include "listeditor/ListEditorHost.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTableView>

namespace {

// "*" and not "*.*": the dialogs save names typed without an extension, and
// must show such files too.
const QString SaveDialFilter = QStringLiteral("Text Files (*.txt);;All Files (*)");

} // namespace

bool TEditListForm::ExecuteSaveDial(const QString& title, const char* filterKey, const QString& proposedName)
{
    SaveDial.Title = title;
    SaveDial.InitialDir = QString::fromStdString(setup_.ConfigDir);
    SaveDial.Filter = SaveDialFilter;
    SaveDial.FilterIndex = ReadFilesInteger(filterKey, setup_.IniFileName);
    SaveDial.DefaultExt.clear();  // a name typed without an extension is used as typed
    SaveDial.OverwritePrompt = true;
    SaveDial.PathMustExist = true;
    SaveDial.FileName = proposedName;
    if (!WhileOwnDialogOpen([this] { return SaveDial.Execute(); }))
        return false;
    // The filter memory is a convenience: when the settings file cannot be
    // written the user hears why, and the file is still written.
    const FilesWriteResult remembered = WriteFilesInteger(SaveDial.FilterIndex, filterKey, setup_.IniFileName);
    if (!remembered.ok())
        ShowOwnError(QString::fromStdString(remembered.message));
    return true;
}

std::optional<platform::FileStamp> TEditListForm::WriteListFile(const std::string& fileName,
                                                                 const std::vector<std::string>& lines)
{
    const platform::FileResult saved = platform::saveTextFile(fileName, unit_.DocumentOf(lines));
    if (saved.ok())
        return saved.stamp;
    ShowOwnError(saved.message.empty() ? QStringLiteral("The file ") + QString::fromStdString(fileName)
                                               + QStringLiteral(" cannot be written.")
                                         : QString::fromStdString(saved.message));
    return std::nullopt;
}

void TEditListForm::OpenInMainWindow(const std::string& fileName)
{
    WhileOwnDialogOpen([&] { host_.OpenColorList(fileName); });
}

void TEditListForm::btnNewColorListClick()
{
    if (operationRunning_)
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    const std::vector<std::size_t> rows = SelectedRows(ListView);
    if (rows.empty()) {
        Inform(QStringLiteral("Select one or more Colors to add to new Color List"));
        return;
    }
    if (!ExecuteSaveDial(QStringLiteral("Create new Color List"), "FfIss", SaveDial.FileName)) {
        ListView->viewport()->update();
        return;
    }
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const std::size_t row : rows)
        lines.push_back(unit_.EditList[row]);
    const std::string fileName = SaveDial.FileName.toStdString();
    ListView->setUpdatesEnabled(false);
    if (WriteListFile(fileName, lines)) {
        editModel_->Reset(std::move(lines));
        unit_.MarkUndoPoint();
        ForgetDuplicatePositions();
        OpenInMainWindow(fileName);
        // The editor follows the main window's list: the new one, or the
        // one it kept when it refused the file.
        ReloadFromMainWindow();
    }
    ListView->setUpdatesEnabled(true);
}

void TEditListForm::btnSaveAsClick()
{
    if (operationRunning_)
        return;
    const QScopedValueRollback operation(operationRunning_, true);
    const QString proposed = QFileInfo(QString::fromStdString(host_.ColorListFile())).fileName();
    if (!ExecuteSaveDial(QStringLiteral("Save Color List as"), "FfIst", proposed))
        return;
    const std::string fileName = SaveDial.FileName.toStdString();
    const std::optional<platform::FileStamp> written = WriteListFile(fileName, unit_.EditList);
    if (!written)
        return;
    // The lines now live in the new file: OK and Apply write there, and the
    // old file stays as it was last saved.
    unit_.LoadedFile = fileName;
    unit_.Stamp = *written;
    OpenInMainWindow(fileName);
    setWindowTitle(QString::fromStdString(host_.ColorListFile()) + QStringLiteral(" - ")
                   + LinesCount(unit_.EditList.size()));
    unit_.MarkUndoPoint();
}
