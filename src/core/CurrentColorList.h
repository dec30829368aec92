#pragma once

// The colour list the main window has open: the file's name and its lines
// with the encoding they were read in. Its lines are always what the file
// holds, apart from the edits made since the last save, which a failed save
// takes back; so an edit is never saved over another file. It also keeps the
// stamp of the bytes last read or saved, so that it can tell whether another
// program has changed the file since. The lines are held as the file's text
// (platform::TextLines), which the rows that show them share.

#include "base/Status.h"
#include "base/TextFile.h"
#include "core/ColorLists.h"
#include "core/MainSettings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TCurrentColorList {
public:
    // The open list's file, or NoColorList ("[none]") before any list.
    const std::string& FileName() const { return fileName_; }
    bool IsOpen() const { return fileName_ != NoColorList; }
    const platform::LargeTextDocument& Document() const { return document_; }
    const platform::TextLines& Lines() const { return document_.lines; }

    // Makes the file the open list when it passes the acceptance test. All
    // or nothing: any other outcome leaves the name and the lines as they
    // were. The outcome's document stays empty: the lines are read into the
    // list itself.
    ColorListLoad Open(const std::string& fileName, const std::string& nameSeparator);
    // No list open any more, as before the first Open.
    void Close();

    // Edits in memory; Save writes them or takes them back.
    void AddFirst(const std::string& entry);
    // The entries after the last line, in their order.
    void AddLast(const std::vector<std::string>& entries);
    // An index outside the lines changes nothing and gives false.
    bool Delete(std::size_t index);
    // Where line stands: at preferred when it is the line there, else its
    // first position; nothing when no line is it.
    std::optional<std::size_t> IndexOf(const std::string& line, std::size_t preferred) const;

    // Whether the file may be written over now (see CheckBeforeWrite).
    ColorListWriteCheck CheckBeforeSave() const;
    // Writes the lines over the file in their encoding and with their line
    // ends, an entry first (see PutFirstEntryFirst). When that fails the
    // edits since the last open or save are undone, so the lines are the
    // file's again, and the status says why.
    TStatus SaveOrRollBack(WriteOver over = WriteOver::VersionRead);
    // Undoes the edits since the last open or save.
    void RollBack();

private:
    struct Edit {
        bool inserted;     // else removed
        std::size_t index;
        std::string line;  // the removed line
    };

    // The list's first entry moves before any line that is none, as an
    // edit; false when no line is an entry.
    bool PutFirstEntryFirst();

    std::string fileName_ = NoColorList;
    std::string nameSeparator_;
    platform::LargeTextDocument document_;
    platform::FileStamp stamp_;
    std::vector<Edit> unsaved_;
};
