#pragma once

// The list editor's state, in one place: its working copy of the current
// colour list and the copy that "Undo Changes" goes back to, the duplicates
// of the last search, the selected entry, drag bookkeeping, its flags and
// page headers, and how the list file was read, so that a save writes it
// back in the same encoding. The editor form owns it; nothing here shows a
// message: loads and saves answer with what went wrong.

#include "base/Status.h"
#include "base/TextFile.h"
#include "base/TextLines.h"
#include "colour/ColorValue.h"
#include "core/ColorLists.h"

#include <set>
#include <string>
#include <vector>

inline constexpr const char* DefaultDupHeader = "List Duplicate Colors ";

class TEditListUnit {
public:
    // The editor reads EditList and DupList freely and changes them only
    // through its table models (besides this unit's own Load and Save, which
    // it runs inside a model's Reload), so that no view shows rows that are
    // gone.
    std::vector<std::string> EditList;   // one colour entry a line, in file order
    std::vector<std::string> DupList;    // the duplicates found by the last search
    std::vector<int> DupIndexList;       // for each DupList line, its position in EditList
    int SelIndex = 0;                    // the entry the name box edits; -1 for none
    TColor RowColor = 0;                 // the colour of the main view's row supplied last
    TColor DupRowColor = 0;              // the same for the duplicates view
    int DragIndex = 0;
    int DropIndex = 0;
    int DownX = 0;                       // -1 once a drag started for the last press
    int DownY = 0;
    bool EditorOpen = false;             // shown and loaded, and not closed since
    bool RestoreFromTray = false;        // the next activation keeps everything as it is
    bool lSortNameAZ = true;
    bool lSortColorLD = true;
    std::set<char> ProhibitedChars{'"', '\'', ','};
    std::string EditHeader;
    std::string DupHeader = DefaultDupHeader;

    // The file EditList was last read from, its encoding and its line ends.
    // Saves keep them; Readable is false after a failed read, and then no save
    // writes over the file (the editor holds none of its lines). Stamp is of
    // the bytes last read from the file or saved to it.
    std::string LoadedFile;
    platform::TextEncoding Encoding = platform::TextEncoding::Utf8;
    platform::LineEnd LineEnd = platform::LineEnd::CrLf;
    bool Readable = false;
    platform::FileStamp Stamp;

    // SelIndex names a line of EditList.
    bool HasSelectedEntry() const;

    // The lines "Undo Changes" goes back to: EditList as last loaded,
    // applied, undone or saved as. Until something changes EditList they
    // are EditList itself, so that a list the user only looks at is held
    // once.
    std::vector<std::string> UndoLines() const { return undoTaken_ ? undoCopy_.ToVector() : EditList; }
    // Whether the undo lines are a copy apart from EditList.
    bool UndoCopyKept() const { return undoTaken_; }
    // EditList as it is now is what Undo goes back to.
    void MarkUndoPoint();
    // EditList is about to change: Undo keeps a copy of the lines it goes
    // back to, once. The copy is one text with the place of each line: for
    // a million lines, half of what a block a line takes.
    void KeepUndoLines();
    // The lines Undo goes back to, handed over (the copy, or EditList's
    // lines); the undo point is then the lines put back.
    std::vector<std::string> TakeUndoLines();

    // EditList becomes the lines of fileName, and what Undo goes back to;
    // the positions of the last duplicate search are forgotten, since they
    // belong to the old lines.
    // On failure EditList is left empty, Readable false, and the status
    // says why.
    TStatus Load(const std::string& fileName);

    // Whether Save may write over LoadedFile now (see CheckBeforeWrite). A
    // list that could not be read needs no check: Save refuses it anyway.
    ColorListWriteCheck CheckBeforeSave() const;

    // Lines to be written as the loaded file was: its encoding, its line ends.
    platform::TextDocument DocumentOf(std::vector<std::string> lines) const;

    // Writes EditList over LoadedFile as DocumentOf gives it (atomically),
    // with an entry first: the first entry moves before any line that is
    // none (see PutFirstEntryFirst), in EditList too. Nothing is written
    // when the list could not be read or holds no entry; the status says
    // why. Over the version read, a file another program changed since is
    // kept and the save fails.
    TStatus Save(const std::string& nameSeparator, WriteOver over = WriteOver::VersionRead);

private:
    platform::TextLines undoCopy_;  // UndoLines once EditList changed
    bool undoTaken_ = false;
};
