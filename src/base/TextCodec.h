#pragma once

// The conversion between a text file's bytes and its lines, in memory: the
// file functions (TextFile.h) read and write through it, and the parsers and
// tests call it directly.
//
// A byte-order mark picks the encoding and is not part of the text; the
// marks are tried in the order FF FE (UTF-16 little-endian), FE FF (UTF-16
// big-endian), EF BB BF (UTF-8). Without a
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
// Encoding puts every line followed by the document's line end (the last
// one too; CR LF for a new document), in the document's encoding, behind the
// mark that encoding had. A character Windows-1252 cannot hold is written as
// "?"; unencodableCharacter finds such a character beforehand, so that the
// savers can refuse it.

#include "base/TextLines.h"

#include <functional>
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

// What a file without a UTF-16 mark whose bytes are not all valid UTF-8 is.
enum class EightBitText {
    Windows1252,  // Windows-1252 text
    RawBytes,     // UTF-8 (behind its mark, if any) with the bytes kept as they are
};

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

// The bytes of a file to its document (cleared first) by the rules above.
TextContent decodeText(std::string_view bytes, TextDocument& document,
                       EightBitText eightBit = EightBitText::Windows1252);
// The document to the bytes of its file by the rules above.
std::string encodeText(const TextDocument& document);
// What decodeText finds in the bytes, without cutting them into lines.
TextContent contentOf(std::string_view bytes);

// decodeText for a large document (8-bit text is Windows-1252): bytes that
// are UTF-8 already become its text as they are, without a copy.
TextContent decodeLargeText(std::string bytes, LargeTextDocument& document);
// The bytes encodeText gives for a large document, handed to put a piece at
// a time (a line, a line end), so that they are never whole in memory.
void encodeLargeText(const LargeTextDocument& document, const std::function<void(std::string_view)>& put);
// Cuts UTF-8 text into lines by the rules above.
std::vector<std::string> splitLines(std::string_view text);
// The line end of a text by the rule above.
LineEnd lineEndOf(std::string_view text);

} // namespace platform
