#pragma once

// Colour-list files: one colour entry a line, a name, the name separator,
// then red, green and blue joined by the value separator
// ("Snow,255 250 250"). A name holding the name separator or a double quote
// is written between double quotes with inner quotes doubled. A file is
// taken as a colour list when its first line splits into exactly two fields
// at the name separator; the other lines are taken as they are. A name that
// the program writes holds no control character.

#include "colour/ColorValue.h"
#include "base/TextFile.h"

class TNewCSV;

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The line splits at nameSeparator (quotes respected) into exactly 2 fields.
bool IsColorListLine(const std::string& line, const std::string& nameSeparator);

// The entry's name: field 0 at the name separator, without its quotes.
std::string EntryName(const std::string& line, const std::string& nameSeparator);
std::string EntryName(const std::string& line, const std::string& nameSeparator, TNewCSV& splitter);

// A text without the quote character splits at a one-byte separator as the
// field splitter splits it: at every separator. PlainField finds field
// `index` of such a text with find() instead of the splitter's byte-by-byte
// scan, which is most of the cost of reading a long list; nothing when the
// text has fewer fields.
bool SplitsPlainly(std::string_view text, const std::string& separator);
std::optional<std::string_view> PlainField(std::string_view text, char separator, std::size_t index);

// The colour of a value part (the field after the name): red, green and
// blue are its fields 0-2 at the value separator, each an integer cut to
// its low byte (300 gives 44, -1 gives 255). Nothing when a field is
// missing or no integer. The splitter is left with the value separator; it
// splits only a value part that does not split plainly.
std::optional<TColor> ValuePartColor(std::string_view valuePart, const std::string& valueSeparator,
                                     TNewCSV& splitter);

// The entry's colour: the colour of its value part; nothing without one.
// The forms with a splitter split with it (and leave its separator
// changed), for components that own theirs.
std::optional<TColor> EntryColor(const std::string& line, const std::string& nameSeparator,
                                 const std::string& valueSeparator);
std::optional<TColor> EntryColor(const std::string& line, const std::string& nameSeparator,
                                 const std::string& valueSeparator, TNewCSV& splitter);

// The name and the colour of an entry by the two rules above, splitting the
// name part only once; the splitter is left changed.
struct ColorEntryParts {
    std::string name;
    std::optional<TColor> color;
};
ColorEntryParts ReadColorEntry(const std::string& line, const std::string& nameSeparator,
                               const std::string& valueSeparator, TNewCSV& splitter);

// The quote character, then the text with every quote character written
// twice, then the quote character.
std::string QuoteString(const std::string& text, char quote);
// The name between double quotes, inner quotes doubled, when it holds the
// name separator or a quote (NameNeedsQuotes); otherwise as it stands.
std::string QuoteName(const std::string& name, const std::string& nameSeparator);
bool NameNeedsQuotes(std::string_view name, const std::string& nameSeparator);
// The name with every line break (CR LF, a lone CR, a lone LF) and every
// tab turned into one blank, and every other control character (U+0000 to
// U+001F, U+007F) removed, so that a name stays on its line.
std::string WithoutControlCharacters(const std::string& name);
// The name without control characters, trimmed: how the program takes a
// new name for an entry.
std::string NewEntryName(const std::string& name);
// The new name, quoted when needed.
std::string QuoteNameIfNeeded(const std::string& name, const std::string& nameSeparator);

// The message that refuses a name for a list kept in the encoding, naming
// the first character the encoding cannot hold; nothing when it holds all.
std::optional<std::string> UnencodableNameMessage(const std::string& name, platform::TextEncoding encoding);

// The value part of a colour: red, green and blue in decimal without
// leading zeros, joined by the value separator.
std::string ColorValuePart(TColor color, const std::string& valueSeparator);

// How every entry is written: the name as QuoteName gives it (otherwise as
// it stands, untrimmed), the name separator, then the value part.
std::string ColorEntryLine(const std::string& name, const std::string& nameSeparator,
                           const std::string& valuePart);

// The entry of a new name and a colour: the NewEntryName of the name,
// then the colour's value part.
std::string ColorEntryText(const std::string& name, TColor color, const std::string& nameSeparator,
                           const std::string& valueSeparator);

struct ColorListLoad {
    enum class Outcome {
        Opened,         // document holds the file's lines
        Missing,        // no such file
        NotAColorList,  // unreadable, not text (NUL bytes), empty, or its first line is no colour entry
    };
    Outcome outcome = Outcome::Missing;
    platform::TextDocument document;
    platform::FileStamp stamp;  // of the bytes read, when Opened
    std::string errorText;      // why an existing file could not be read
};

// Reads a file and applies the acceptance test.
ColorListLoad LoadColorList(const std::string& fileName, const std::string& nameSeparator);
// The same into a large document (the outcome's own document stays empty);
// on any outcome but Opened the document is left empty.
ColorListLoad LoadLargeColorList(const std::string& fileName, const std::string& nameSeparator,
                                 platform::LargeTextDocument& document);

// A list the program writes begins with an entry, so that it opens again,
// here and in every other copy of the program: when its first line is none
// (an empty line or a note that a delete, a sort or a move left first), the
// first entry moves up before it; every other line keeps its place. The
// position the entry came from, 0 when the first line is an entry already;
// nothing when no line is an entry, and then the lines stay as they are.
std::optional<std::size_t> PutFirstEntryFirst(std::vector<std::string>& lines, const std::string& nameSeparator);
std::optional<std::size_t> PutFirstEntryFirst(platform::TextLines& lines, const std::string& nameSeparator);
// Why a list without an entry is not written.
inline constexpr const char* NoEntryToWriteText =
    "The Color List is not saved: none of its lines would be a Color entry, so it could not be opened again.";

// What a writer does before it writes its lines over a list file it read
// (stamp: of that read, or of its own last save there): write when the
// file is as it left it; refuse when the file is no longer text it may
// write over; ask the user when another program has changed or deleted it.
struct ColorListWriteCheck {
    enum class Verdict { Write, Refuse, Ask };
    Verdict verdict = Verdict::Write;
    std::string text;  // the refusal with its reason, or the question (Yes writes)
};
ColorListWriteCheck CheckBeforeWrite(const std::string& fileName, const platform::FileStamp& stamp);

// What a write that the check allowed may go over: only the version the
// check found unchanged (refused when another program writes the file in
// the meantime), or any version, once the user chose to replace another
// program's.
enum class WriteOver { VersionRead, AnyVersion };

// Files dropped on a window are not tried as colour lists when their
// extension (from the last "." of the file name, A-Z lower-cased) is one of
// the program's, image, document, web or archive types.
bool IsExcludedFromDrop(const std::string& fileName);
