/*
 * Carries a form's file dialog settings to the dialog service and back. Execute builds a request
 * from the fields and passes it to dialogs(). Only when a file was chosen are FileName and
 * FilterIndex overwritten, so a cancel leaves them as they were.
 */
#include "desktop/FileDialogs.h"

#include "desktop/Dialogs.h"

namespace platform {

FileDialogRequest TFileDialog::Request() const
{
    return FileDialogRequest{Title, InitialDir, FileName, Filter, FilterIndex, DefaultExt, OverwritePrompt};
}

void TFileDialog::Take(const FileDialogAnswer& answer)
{
    FileName = answer.fileName;
    // The service answers with a 1-based index, so it can be passed straight back in the next
    // request.
    FilterIndex = answer.filterIndex;
}

bool TOpenDialog::Execute()
{
    const std::optional<FileDialogAnswer> answer = dialogs().openFile(Request());
    if (answer)
        Take(*answer);
    return answer.has_value();
}

bool TSaveDialog::Execute()
{
    const std::optional<FileDialogAnswer> answer = dialogs().saveFile(Request());
    if (answer)
        Take(*answer);
    return answer.has_value();
}

} // namespace platform
