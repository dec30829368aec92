#pragma once

// The program's one road to text files on disk: every settings file, colour
// list and catalogue is read and written through these functions.
//
// Reading takes the whole file and decodes it by the rules of TextCodec.h:
// the encoding from the byte-order mark or the bytes, the lines, the line
// ends; a file with NUL bytes is not text (NotText). Writing encodes the
// document by the same rules; a document in Windows-1252 with a character
// that code page cannot hold is not saved (NotEncodable).
//
// A save is atomic: the bytes go to a temporary file in the target's
// folder, are flushed to the disk, and the temporary file is then renamed
// over the target, so a crash, a kill or a full disk leaves either the old file or the new one,
// never a part of it. A symbolic link is followed and its target replaced;
// the saved file keeps the old file's permissions, owner, group and
// extended attributes.
//
// Where a new file cannot be the same file to its users (the old one has
// another name, a hard link; or it has an owner, a group or an extended
// attribute that the saving user cannot give a new file, as in a shared
// folder), the save writes into the existing file instead, as careful
// editors do: the new contents go whole to the temporary file and to the
// disk first; that file then becomes a kept copy (".hh-" + the process id +
// a random part + ".saved"), its space is reserved in the old file, the old
// file is overwritten with it and flushed, and only then is the copy
// removed. A failure before the old file changes leaves it whole; a failure
// while it is overwritten keeps the copy and names it in the message; a
// kill leaves the old bytes, or the whole copy beside the file. No save
// removes a kept copy.
//
// Before each save, the temporary files that a killed save left in the
// folder (those of our own naming whose process is gone) are removed. A
// temporary file's name is short and does not hold the target's, so that any name that can be
// opened can also be saved.
//
// Writability goes by the mode bits, whoever runs the program: a file with
// no write bit for its owner is read-only, and so is a folder, even to root.
// A save refused because the folder cannot be written names the folder.
//
// A read and a save each give a stamp of the bytes they found or left, so
// that a caller about to write over a file it read can first tell whether
// another program has changed it since (checkFileStamp).
//
// Nothing here throws or shows a message: each call answers with a
// FileResult whose message says what went wrong, for the caller to show.

#include "base/Status.h"
#include "base/TextCodec.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// What a file held when we read or wrote it.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // modification time, nanoseconds since 1970
    // Of all its bytes: FNV-1a over 64-bit words, the last few bytes one at a time.
    std::uint64_t hash = 0;
};

// A status with the stamp of the bytes read (loadTextFile) or written (the
// saves), when ok.
struct FileResult : TStatus {
    FileStamp stamp{};
};

// What a save does with a file that is not writable by its user.
enum class WriteMode {
    KeepPermissions,  // refuse (NotWritable); the saved file keeps the exact old mode
    ForceWritable,    // replace it anyway; the saved file is writable by its owner
};

// Reads fileName into document (cleared first; left empty on failure, and
// on NotText).
FileResult loadTextFile(const std::string& fileName, TextDocument& document,
                        EightBitText eightBit = EightBitText::Windows1252);

// The same for a large document: the file's text is kept as it was read
// where it is UTF-8 already, and cut into lines without a copy of each.
FileResult loadLargeTextFile(const std::string& fileName, LargeTextDocument& document);

// Something exists at fileName (a file, a folder, ...; a symbolic link
// counts by its target). The name is used byte for byte, as the open does,
// so a name that is not valid UTF-8 is found as well.
bool fileExists(const std::string& fileName);

// Writes document to fileName atomically. The folder must exist; the file is
// created when missing (with the default permissions of new files).
FileResult saveTextFile(const std::string& fileName, const TextDocument& document,
                        WriteMode mode = WriteMode::KeepPermissions);

// As saveTextFile, but only while the file still holds the bytes of
// unchangedSince: that is checked again once the new contents are on the
// disk, immediately before they replace the old, so that what another
// program writes after the caller's own check is kept (Changed), not lost.
FileResult saveTextFileIfUnchanged(const std::string& fileName, const TextDocument& document,
                                   const FileStamp& unchangedSince);

// The same for a large document. Its bytes are encoded and written a piece
// at a time, never all at once in memory.
FileResult saveLargeTextFile(const std::string& fileName, const LargeTextDocument& document);
FileResult saveLargeTextFileIfUnchanged(const std::string& fileName, const LargeTextDocument& document,
                                        const FileStamp& unchangedSince);

// Writes raw bytes atomically, with the same rules as saveTextFile.
FileResult saveFileAtomically(const std::string& fileName, std::string_view bytes,
                              WriteMode mode = WriteMode::KeepPermissions);

// How the file at a path compares with the stamp of what was read or
// saved there. Equal bytes count as unchanged whatever the time says: a
// rewrite of the same bytes loses nothing, and the clock that sets the time
// is too coarse to tell two quick writes apart, so the bytes are always read.
enum class FileChange {
    Unchanged,  // the bytes of the stamp
    Changed,    // other text: another program has written it
    Removed,    // nothing at the path any more, in a folder that still exists
    NotText,    // nothing to write over: NUL bytes, unreadable, a folder, its folder gone
};

struct FileCheck {
    FileChange change = FileChange::Unchanged;
    std::string errorText;  // why, for NotText
};

FileCheck checkFileStamp(const std::string& fileName, const FileStamp& stamp);

} // namespace platform
