// The colour-list reader on any file. Every line is read as an entry; an
// entry with a colour, written again the way the program writes one, reads
// back as the same name (cleaned and trimmed) and colour and passes the
// acceptance test. The file itself, saved in the encoding it was read in
// and loaded again, gives the same lines and the same verdict. A list with
// an entry renamed and one added, under a name as a form hands it over (any
// text: line breaks, NUL characters, quotes), saved and loaded again, gives
// exactly the lines it had in memory, and the new name reads back cleaned
// and trimmed.
//
// The first input byte picks the name and value separators, the rest is the
// file's bytes; the first bytes of the file are also the new name.

#include "FuzzSupport.h"

#include "core/ColorLists.h"
#include "core/EditListLines.h"
#include "base/TextFile.h"
#include "support/NewCSV.h"

#include <QString>

#include <algorithm>
#include <array>
#include <string>

namespace {

// A written entry can be read back only when its separators cannot be
// mistaken for each other, for a digit of the numbers or for the quote.
bool Writable(const std::string& nameSeparator, const std::string& valueSeparator)
{
    auto plain = [](const std::string& s) {
        return s.size() == 1 && s[0] != '"' && !(s[0] >= '0' && s[0] <= '9');
    };
    return plain(nameSeparator) && plain(valueSeparator) && nameSeparator != valueSeparator;
}

// The name a written entry reads back, by the rule and not by the program's
// code: each line break (CR LF, lone CR, lone LF) and each tab one blank,
// the other characters below 32 and 127 gone, then no blanks at the ends.
std::string WrittenName(const std::string& name)
{
    std::string clean;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == '\r' && i + 1 < name.size() && name[i + 1] == '\n')
            continue;
        if (c == '\r' || c == '\n' || c == '\t')
            clean += ' ';
        else if (c >= 32 && c != 127)
            clean += static_cast<char>(c);
    }
    const std::size_t first = clean.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

void CheckEntry(const std::string& line, const std::string& nameSeparator, const std::string& valueSeparator,
                TNewCSV& shared)
{
    const std::string name = EntryName(line, nameSeparator);
    const std::optional<TColor> color = EntryColor(line, nameSeparator, valueSeparator);
    // The forms that reuse a component's splitter read the same.
    FUZZ_REQUIRE(EntryName(line, nameSeparator, shared) == name);
    FUZZ_REQUIRE(EntryColor(line, nameSeparator, valueSeparator, shared) == color);
    if (!color)
        return;
    FUZZ_REQUIRE((*color & ~0xFFFFFF) == 0);
    if (!Writable(nameSeparator, valueSeparator))
        return;
    const std::string written = ColorEntryText(name, *color, nameSeparator, valueSeparator);
    FUZZ_REQUIRE(IsColorListLine(written, nameSeparator));
    FUZZ_REQUIRE(EntryName(written, nameSeparator) == WrittenName(name));
    FUZZ_REQUIRE(EntryColor(written, nameSeparator, valueSeparator) == color);
}

// The main window adds an entry before the first line; the editor renames
// one in place (here the last). Names come from the forms as Qt text, so
// they are valid UTF-8. A name the list's encoding cannot hold is refused
// by the forms and never written.
void CheckNewName(const platform::TextDocument& document, const std::string& name, const std::string& nameSeparator,
                  const std::string& valueSeparator, const std::string& fileName)
{
    if (!Writable(nameSeparator, valueSeparator) || UnencodableNameMessage(name, document.encoding))
        return;
    platform::TextDocument edited = document;
    const std::size_t last = edited.lines.size() - 1;
    const bool renamed = RenameLine(edited.lines, static_cast<std::ptrdiff_t>(last), name, nameSeparator);
    edited.lines.insert(edited.lines.begin(), ColorEntryText(name, 0x123456, nameSeparator, valueSeparator));
    FUZZ_REQUIRE(platform::saveTextFile(fileName, edited).ok());
    platform::TextDocument reread;
    FUZZ_REQUIRE(platform::loadTextFile(fileName, reread).ok());
    FUZZ_REQUIRE(reread.lines.size() == edited.lines.size());
    // Two cases where the file cannot tell how it was written: Windows-1252
    // bytes that all happen to be valid UTF-8 read as UTF-8, and a first
    // line starting with U+FEFF in UTF-8 reads as a byte-order mark.
    const bool foundUtf8 =
        reread.encoding == platform::TextEncoding::Utf8 || reread.encoding == platform::TextEncoding::Utf8Bom;
    if (edited.encoding == platform::TextEncoding::Windows1252 && foundUtf8)
        return;
    if (edited.encoding == platform::TextEncoding::Utf8 && edited.lines.front().starts_with("\xEF\xBB\xBF"))
        return;
    FUZZ_REQUIRE(reread.encoding == edited.encoding);
    FUZZ_REQUIRE(reread.lines == edited.lines);
    FUZZ_REQUIRE(EntryName(reread.lines.front(), nameSeparator) == WrittenName(name));
    if (renamed)
        FUZZ_REQUIRE(EntryName(reread.lines.back(), nameSeparator) == WrittenName(name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static constexpr std::array<const char*, 8> NameSeparators = {",", ",", ",", ";", "\t", "|", ", ", ""};
    static constexpr std::array<const char*, 8> ValueSeparators = {" ", " ", ",", " ", "\t", ";", "  ", "1"};
    const std::string nameSeparator = NameSeparators[data[0] & 7];
    const std::string valueSeparator = ValueSeparators[(data[0] >> 3) & 7];

    platform::TextDocument read;
    const bool binary = platform::decodeText(fuzzsupport::AsText(data + 1, size - 1), read)
                        == platform::TextContent::Binary;
    TNewCSV shared;
    for (const std::string& line : read.lines)
        CheckEntry(line, nameSeparator, valueSeparator, shared);

    // Through a real file, as the program opens and saves a list.
    static const std::string fileName = fuzzsupport::ScratchFolder() + "/list.txt";
    FUZZ_REQUIRE(platform::saveFileAtomically(fileName, fuzzsupport::AsText(data + 1, size - 1)).ok());
    const ColorListLoad opened = LoadColorList(fileName, nameSeparator);
    const bool accepted = !binary && !read.lines.empty() && IsColorListLine(read.lines.front(), nameSeparator);
    FUZZ_REQUIRE((opened.outcome == ColorListLoad::Outcome::Opened) == accepted);
    using Verdict = ColorListWriteCheck::Verdict;
    if (!accepted) {
        FUZZ_REQUIRE(opened.outcome == ColorListLoad::Outcome::NotAColorList);
        FUZZ_REQUIRE(opened.document.lines.empty());
        // Whatever was read before, a binary file is never written over.
        if (binary)
            FUZZ_REQUIRE(CheckBeforeWrite(fileName, {}).verdict == Verdict::Refuse);
        return 0;
    }
    FUZZ_REQUIRE(opened.document.lines == read.lines);
    FUZZ_REQUIRE(opened.document.encoding == read.encoding);
    // Neither the read nor our own save looks like another program's change.
    FUZZ_REQUIRE(CheckBeforeWrite(fileName, opened.stamp).verdict == Verdict::Write);
    const platform::FileResult saved = platform::saveTextFile(fileName, opened.document);
    FUZZ_REQUIRE(saved.ok());
    FUZZ_REQUIRE(CheckBeforeWrite(fileName, saved.stamp).verdict == Verdict::Write);
    const ColorListLoad reopened = LoadColorList(fileName, nameSeparator);
    FUZZ_REQUIRE(reopened.outcome == ColorListLoad::Outcome::Opened);
    FUZZ_REQUIRE(reopened.document.lines == read.lines);
    FUZZ_REQUIRE(reopened.document.encoding == read.encoding);

    const std::string_view start = fuzzsupport::AsText(data + 1, std::min<std::size_t>(size - 1, 64));
    const std::string name = QString::fromUtf8(start.data(), static_cast<qsizetype>(start.size())).toStdString();
    CheckNewName(reopened.document, name, nameSeparator, valueSeparator, fileName);
    return 0;
}
