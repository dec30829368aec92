/*
 * Keeps the list editor's working lines with an undo copy that is taken only when needed, and
 * reads and writes those lines the way the file was read. MarkUndoPoint drops the copy, so
 * UndoLines falls back to EditList itself. KeepUndoLines takes one copy before the first change
 * after that point, and TakeUndoLines hands the lines over and sets a new point. Load resets the
 * undo point and the duplicate positions before it reads. Save moves the lines into a document and
 * back, and keeps the new Stamp for the next check.
 */
#include "core/EditListUnit.h"

#include <utility>

bool TEditListUnit::HasSelectedEntry() const
{
    // SelIndex is -1 when nothing is selected, so the sign is checked before the cast; a cast of
    // -1 to size_t would become a huge value.
    return SelIndex >= 0 && static_cast<std::size_t>(SelIndex) < EditList.size();
}

void TEditListUnit::MarkUndoPoint()
{
    undoCopy_ = platform::TextLines();  // its memory too
    undoTaken_ = false;
}

void TEditListUnit::KeepUndoLines()
{
    // Only the first change after an undo point copies: a later call must not overwrite the lines
    // that Undo goes back to with lines already edited.
    if (undoTaken_)
        return;
    undoCopy_ = platform::TextLines(EditList);
    undoTaken_ = true;
}

std::vector<std::string> TEditListUnit::TakeUndoLines()
{
    // The lines are taken before MarkUndoPoint empties undoCopy_; in the other order a kept copy
    // would be lost and EditList returned instead.
    std::vector<std::string> lines = UndoLines();
    MarkUndoPoint();
    return lines;
}

TStatus TEditListUnit::Load(const std::string& fileName)
{
    DupIndexList.clear();
    LoadedFile = fileName;
    // The undo point is set before the read, so after a failed read UndoLines gives the emptied
    // EditList and not the previous list.
    MarkUndoPoint();
    platform::TextDocument document;
    const platform::FileResult read = platform::loadTextFile(fileName, document);
    if (!read.ok()) {
        EditList.clear();
        Readable = false;
        Encoding = platform::TextEncoding::Utf8;
        LineEnd = platform::LineEnd::CrLf;
        // A read that failed without a message still gets a reason, along with the read's code.
        return read.message.empty() ? TStatus::Failure("The file cannot be read.", read.code) : TStatus(read);
    }
    EditList = std::move(document.lines);
    Encoding = document.encoding;
    LineEnd = document.lineEnd;
    Readable = true;
    Stamp = read.stamp;
    return {};
}

ColorListWriteCheck TEditListUnit::CheckBeforeSave() const
{
    if (!Readable)
        return {};
    return CheckBeforeWrite(LoadedFile, Stamp);
}

platform::TextDocument TEditListUnit::DocumentOf(std::vector<std::string> lines) const
{
    return {std::move(lines), Encoding, LineEnd};
}

TStatus TEditListUnit::Save(const std::string& nameSeparator, WriteOver over)
{
    if (!Readable)
        return TStatus::Failure("The Color List " + LoadedFile + " could not be read, so it is not written.");
    // PutFirstEntryFirst may reorder EditList in place before it is written; a list with no entry
    // is never written.
    if (!PutFirstEntryFirst(EditList, nameSeparator))
        return TStatus::Failure(NoEntryToWriteText);
    // The lines are lent to the document and taken back, not copied: a
    // copy of a million lines is a hundred megabytes more at the peak.
    platform::TextDocument document = DocumentOf(std::move(EditList));
    const platform::FileResult saved = over == WriteOver::VersionRead
                                           ? platform::saveTextFileIfUnchanged(LoadedFile, document, Stamp)
                                           : platform::saveTextFile(LoadedFile, document);
    // The lines are moved back whether or not the save worked, so a failed save leaves EditList as
    // it was.
    EditList = std::move(document.lines);
    if (saved.ok()) {
        // The stamp of the bytes just written becomes the reference, so the next VersionRead save
        // does not mistake this save for a change made by another program.
        Stamp = saved.stamp;
        return {};
    }
    return saved;
}
