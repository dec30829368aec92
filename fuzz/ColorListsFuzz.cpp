// The colour-list reader on any file. Every line is read as an entry; an
// entry with a colour, written again the way the program writes one, reads
// back as the same name (trimmed) and colour and passes the acceptance test.
// The file itself, saved in the encoding it was read in and loaded again,
// gives the same lines and the same verdict.
//
// The first input byte picks the name and value separators, the rest is the
// file's bytes.

#include "FuzzSupport.h"

#include "core/ColorLists.h"
#include "base/RuntimeText.h"
#include "base/TextFile.h"
#include "support/NewCSV.h"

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
    FUZZ_REQUIRE(EntryName(written, nameSeparator) == platform::Trim(name));
    FUZZ_REQUIRE(EntryColor(written, nameSeparator, valueSeparator) == color);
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
    return 0;
}
