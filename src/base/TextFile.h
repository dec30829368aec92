#pragma once

// The program's one road to text files on disk: every settings file, colour
// list and catalogue is read and written through these functions.
//
// Reading takes the whole file. A byte-order mark picks the encoding and is
// not part of the text; the marks are tried in the order FF FE (UTF-16
// little-endian), FE FF (UTF-16 big-endian), EF BB BF (UTF-8). Without a
// UTF-16 mark, bytes that are all valid UTF-8 are UTF-8; any other bytes
// are Windows-1252, the code page of lists made on Windows: every byte is
// one character (an EF BB BF at the start too), and the five bytes that
// code page leaves undefined (81, 8D, 8F, 90, 9D) are the characters
// U+0081, U+008D, U+008F, U+0090 and U+009D, so that every byte comes back.
// In memory every line is UTF-8 text, whatever the file's encoding. The
// settings files are the exception (EightBitText::RawBytes): they hold file
// names in the file system's own bytes, which must stay as they are, so
// there bytes that are not valid UTF-8 stay in the lines unchanged and are
// written back byte for byte.
// The text is cut into lines at CR LF, at a lone LF and at a lone CR; a line
// break at the very end does not add an empty line. The document remembers
// the line ends it was read with: LF when most of its line breaks are a lone
// LF (as Linux tools write them), CR LF otherwise, and for a file without
// any line break.
//
// A file that holds a NUL byte is not text (a UTF-16 file without its mark,
// a picture, a program), and is reported as such, so that no caller takes
// it in and later writes nonsense over it. The one exception is UTF-16
// behind its mark, where NUL bytes belong to the encoding: it is text when
// it is well-formed (an even number of bytes, no lone surrogate) and holds
// no NUL character.
//
// Writing puts every line followed by the document's line end (the last one
// too; CR LF for a new document), in the document's encoding, behind the
// mark that encoding had. A document in
// Windows-1252 with a character that code page cannot hold is not saved
// (NotEncodable); unencodableCharacter finds such a character beforehand,
// so that it never enters the lines. A save is atomic:
// the bytes go to a temporary file in the target's folder, are flushed to
// the disk, and the temporary file is then renamed over the target, so a
// crash, a kill or a full disk leaves either the old file or the new one,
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
// Before each
// save, the temporary files that a killed save left in the folder (those of
// our own naming whose process is gone) are removed. A temporary file's name
// is short and does not hold the target's, so that any name that can be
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
// FileResult whose errorText says what went wrong, for the caller to show.

#include "base/TextLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TextEncoding {
    Utf8,         // no mark
    Utf8Bom,      // EF BB BF
    Utf16LE,      // FF FE
    Utf16BE,      // FE FF
    Windows1252,  // no UTF-16 mark, and bytes that are not valid UTF-8
};

enum class LineEnd {
    CrLf,  // CR LF, as Windows writes it
    Lf,    // a lone LF, as Linux writes it
};

struct TextDocument {
    std::vector<std::string> lines;  // UTF-8 text of each line, without its line end
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnd lineEnd = LineEnd::CrLf;
};

// A document of any size: its lines held as one text (TextLines) rather than
// a string a line. Read and written by the same rules as TextDocument.
struct LargeTextDocument {
    TextLines lines;
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnd lineEnd = LineEnd::CrLf;
};

enum class FileStatus {
    Ok,
    Missing,      // the file (or a folder on its path) does not exist
    Unreadable,   // it exists but cannot be read (no permission, a folder, a device)
    NotText,      // it was read, but holds binary data (NUL bytes), not text
    NotWritable,  // no permission to write the file or to create files in its folder
    DiskFull,     // no space (or quota) left for the new contents
    NotEncodable, // the text holds a character the file's encoding cannot hold
    Changed,      // another program wrote the file while it was being saved; it keeps that version
    Failed,       // any other failure; errorText has the system's reason
};

// What a file held when we read or wrote it.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // modification time, nanoseconds since 1970
    // Of all its bytes: FNV-1a over 64-bit words, the last few bytes one at a time.
    std::uint64_t hash = 0;
};

struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string errorText;  // empty when status is Ok
    FileStamp stamp{};      // when Ok: the bytes read (loadTextFile) or written (the saves)

    bool ok() const { return status == FileStatus::Ok; }
};

// What a save does with a file that is not writable by its user.
enum class WriteMode {
    KeepPermissions,  // refuse (NotWritable); the saved file keeps the exact old mode
    ForceWritable,    // replace it anyway; the saved file is writable by its owner
};

// What a file without a UTF-16 mark whose bytes are not all valid UTF-8 is.
enum class EightBitText {
    Windows1252,  // Windows-1252 text
    RawBytes,     // UTF-8 (behind its mark, if any) with the bytes kept as they are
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

// What decodeText found.
enum class TextContent {
    Text,    // the document holds the lines
    Binary,  // not text (see the NUL rule above); the document is left empty
};

// The first character of UTF-8 text that the encoding cannot hold, if any:
// in Windows-1252 every character outside that code page, and U+FFFD for an
// ill-formed sequence. UTF-8 and UTF-16 hold every character.
std::optional<char32_t> unencodableCharacter(std::string_view text, TextEncoding encoding);
// Why such a character cannot be saved, naming it and the encoding, e.g.
// the character "Ω" (U+03A9) does not exist in Windows-1252
std::string unencodableReason(char32_t character, TextEncoding encoding);

// The same conversions in memory, for parsing and for tests. encodeText
// writes a character Windows-1252 cannot hold as "?"; saveTextFile refuses
// such a document instead.
TextContent decodeText(std::string_view bytes, TextDocument& document,
                       EightBitText eightBit = EightBitText::Windows1252);
std::string encodeText(const TextDocument& document);
// Cuts UTF-8 text into lines by the rules above.
std::vector<std::string> splitLines(std::string_view text);
// The line end of a text by the rule above.
LineEnd lineEndOf(std::string_view text);

} // namespace platform
