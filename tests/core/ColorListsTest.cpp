/*
 * Tests the free functions that read, write and load color list lines. IsColorListLine, EntryName,
 * EntryColor and ValuePartColor split a line into a CSV name field and a value part of three
 * integers. ColorEntryLine, ColorValuePart and ColorEntryText build lines back, with
 * WithoutControlCharacters cleaning names, and a round-trip test ties writing to reading. File
 * tests write raw bytes into a temporary folder and check what LoadColorList reports: its outcome,
 * the encoding kept for saving, and its refusal of NUL bytes. CheckBeforeWrite compares a file
 * with the stamp taken at load; PutFirstEntryFirst, UnencodableNameMessage and IsExcludedFromDrop
 * are checked on small tables.
 */
#include "core/ColorLists.h"

#include "support/NewCSV.h"

#include "ColorTestUtils.h"
#include "FileTestUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

// The separators used throughout: a comma between name and value part, a blank between the three
// numbers.
const std::string Comma = ",";
const std::string Blank = " ";

TEST(IsColorListLine, ExactlyTwoFieldsAtTheComma)
{
    EXPECT_TRUE(IsColorListLine("Snow,255 250 250", Comma));
    // Unquoted, the comma inside the name makes three fields and the line is refused; quoted, it
    // stays in the name. An empty name still gives exactly two fields.
    EXPECT_FALSE(IsColorListLine("Red, dark,255 0 0", Comma));
    EXPECT_TRUE(IsColorListLine("\"Red, dark\",255 0 0", Comma));
    EXPECT_FALSE(IsColorListLine("no comma at all", Comma));
    EXPECT_TRUE(IsColorListLine(",1 2 3", Comma));
}

struct EntryCase {
    std::string line;
    std::optional<TColor> color;
    std::string name;
};

class EntryTable : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryTable, ReadsNameAndColour)
{
    const EntryCase& c = GetParam();
    EXPECT_EQ(EntryName(c.line, Comma), c.name) << c.line;
    const std::optional<TColor> color = EntryColor(c.line, Comma, Blank);
    ASSERT_EQ(color.has_value(), c.color.has_value()) << c.line;
    if (color) {
        EXPECT_COLOR_EQ(*c.color, *color) << c.line;
    }
}

// Doubled quotes inside a quoted name read as one quote; "$10" reads as hexadecimal, giving 16;
// "300 256 -1" keeps low bytes, giving 44, 0 and 255.
INSTANTIATE_TEST_SUITE_P(Table, EntryTable, testing::Values(
    EntryCase{"Snow,255 250 250", RGBToColor(255, 250, 250), "Snow"},
    EntryCase{"\"Red, dark\",255 0 0", 0x0000FF, "Red, dark"},
    EntryCase{"\"Say \"\"hi\"\"\",1 2 3", RGBToColor(1, 2, 3), "Say \"hi\""},
    EntryCase{"Over,300 256 -1", RGBToColor(44, 0, 255), "Over"},     // low bytes
    EntryCase{"Extra,1 2 3 4,more", RGBToColor(1, 2, 3), "Extra"},   // further fields ignored
    EntryCase{"Hex,$10 0 0", RGBToColor(16, 0, 0), "Hex"},
    EntryCase{"Two blanks,255  0 0", std::nullopt, "Two blanks"},     // an empty field
    EntryCase{"Short,1 2", std::nullopt, "Short"},
    EntryCase{"No value part", std::nullopt, "No value part"},
    EntryCase{"Words,a b c", std::nullopt, "Words"},
    EntryCase{"Café,1 2 3", RGBToColor(1, 2, 3), "Café"}
));

// "300 256 -1" packs to 0xFF002C: 300 leaves 0x2C as red in the low byte, 256 leaves 0 as green,
// and -1 leaves 0xFF as blue. The splitter unquotes fields, so "\"1\"" is 1, while a quoted "1 2"
// is one field that is no integer, and "\"\"" is empty.
TEST(ValuePartColor, ThreeIntegersEachCutToTheirLowByte)
{
    struct Case {
        std::string valuePart;
        std::optional<TColor> color;
    };
    const Case cases[] = {
        {"255 250 250", 0xFAFAFF},     {"007 0 0", 0x000007},       {"1 2 3 4", 0x030201},
        {"300 256 -1", 0xFF002C},      {"1 2", std::nullopt},       {"1  2 3", std::nullopt},
        {"1 x 3", std::nullopt},       {"", std::nullopt},          {"1 2 3", 0x030201},
        {"\"1\" 2 3", 0x030201},       {"\"1 2\" 3 4", std::nullopt}, {"2 \"\" 3", std::nullopt},
    };
    TNewCSV splitter;
    for (const Case& c : cases) {
        const std::optional<TColor> color = ValuePartColor(c.valuePart, Blank, splitter);
        ASSERT_EQ(color.has_value(), c.color.has_value()) << c.valuePart;
        if (color) {
            EXPECT_COLOR_EQ(*c.color, *color) << c.valuePart;
        }
    }
}

TEST(ColorEntryLine, QuotesOnlyWhenNeededAndNeverTrims)
{
    // A name holding the separator or a quote is quoted, with inner quotes doubled; blanks and a
    // tab around a name are kept and cause no quoting.
    EXPECT_EQ(ColorEntryLine("Snow", Comma, "255 250 250"), "Snow,255 250 250");
    EXPECT_EQ(ColorEntryLine("Red, dark", Comma, "139 0 0"), "\"Red, dark\",139 0 0");
    EXPECT_EQ(ColorEntryLine("say \"hi\"", Comma, "1 2 3"), "\"say \"\"hi\"\"\",1 2 3");
    EXPECT_EQ(ColorEntryLine(" padded\t", Comma, "1 2 3"), " padded\t,1 2 3");
    EXPECT_EQ(ColorEntryLine("", Comma, ""), ",");
}

TEST(ColorValuePart, DecimalWithoutLeadingZeros)
{
    // Numbers are decimal, red first from the low byte, so 0x800000 writes 128 last as blue.
    EXPECT_EQ(ColorValuePart(0x000007, Blank), "7 0 0");
    EXPECT_EQ(ColorValuePart(0xFAFAFF, Blank), "255 250 250");
    EXPECT_EQ(ColorValuePart(0x000000, Blank), "0 0 0");
    EXPECT_EQ(ColorValuePart(0x800000, "-"), "0-0-128");
}

TEST(ColorEntryText, TrimsAndQuotesOnlyWhenNeeded)
{
    // Unlike ColorEntryLine, ColorEntryText trims the name before quoting it.
    EXPECT_EQ(ColorEntryText("  Sky \t", RGBToColor(135, 206, 235), Comma, Blank), "Sky,135 206 235");
    EXPECT_EQ(ColorEntryText("Red, dark", 0x0000FF, Comma, Blank), "\"Red, dark\",255 0 0");
    EXPECT_EQ(ColorEntryText("Say \"hi\"", 0, Comma, Blank), "\"Say \"\"hi\"\"\",0 0 0");
    EXPECT_EQ(ColorEntryText("", 0xFFFFFF, Comma, Blank), ",255 255 255");
}

TEST(ColorEntryText, ANameLosesItsControlCharacters)
{
    // CR LF becomes one blank; NUL and DEL are dropped outright.
    EXPECT_EQ(ColorEntryText("Snow\r\nwhite", RGBToColor(255, 250, 250), Comma, Blank), "Snow white,255 250 250");
    EXPECT_EQ(ColorEntryText(std::string("Sn\0ow\x7F", 6), RGBToColor(1, 2, 3), Comma, Blank), "Snow,1 2 3");
}

struct CleanCase {
    const char* name;
    std::string text;
    std::string clean;
};

class WithoutControlCharactersTable : public testing::TestWithParam<CleanCase> {};

TEST_P(WithoutControlCharactersTable, BreaksAndTabsBecomeBlanksTheRestGoes)
{
    EXPECT_EQ(WithoutControlCharacters(GetParam().text), GetParam().clean);
}

// A CR merges only with an LF right after it, so "\n\r" gives two blanks and two CR LF pairs give
// two blanks.
INSTANTIATE_TEST_SUITE_P(
    Names, WithoutControlCharactersTable,
    testing::Values(CleanCase{"Plain", "Snow white", "Snow white"},
                    CleanCase{"Empty", "", ""},
                    CleanCase{"LF", "Snow\nwhite", "Snow white"},
                    CleanCase{"CRLF", "Snow\r\nwhite", "Snow white"},
                    CleanCase{"LoneCR", "Snow\rwhite", "Snow white"},
                    CleanCase{"LFCR", "a\n\rb", "a  b"},
                    CleanCase{"TwoCRLF", "a\r\n\r\nb", "a  b"},
                    CleanCase{"CRAtTheEnd", "a\r", "a "},
                    CleanCase{"Tab", "a\tb", "a b"},
                    CleanCase{"Nul", std::string("a\0b", 3), "ab"},
                    CleanCase{"OtherControls", "\x01" "a\x1B[0m\x1F\x7F" "b", "a[0mb"},
                    CleanCase{"BlanksStay", "  a  ", "  a  "},
                    // Only C0 controls and DEL: letters and C1 controls stay.
                    CleanCase{"Letters", "Cr\xC3\xA8me \xC2\x81\xE2\x82\xAC", "Cr\xC3\xA8me \xC2\x81\xE2\x82\xAC"}),
    [](const testing::TestParamInfo<CleanCase>& info) { return std::string(info.param.name); });

TEST(UnencodableNameMessage, NamesTheCharacterOnlyWhenTheListCannotHoldIt)
{
    // Only the Windows-1252 case names the character; the second name fits Windows-1252, and UTF-8
    // and UTF-16 hold this name.
    EXPECT_EQ(UnencodableNameMessage("\xCE\xA9mega", platform::TextEncoding::Windows1252),
              "This name cannot be used: the character \"\xCE\xA9\" (U+03A9) does not exist in Windows-1252, "
              "the encoding of this Color List.");
    EXPECT_EQ(UnencodableNameMessage("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e", platform::TextEncoding::Windows1252),
              std::nullopt);
    EXPECT_EQ(UnencodableNameMessage("\xCE\xA9mega", platform::TextEncoding::Utf8), std::nullopt);
    EXPECT_EQ(UnencodableNameMessage("\xCE\xA9mega", platform::TextEncoding::Utf16LE), std::nullopt);
}

TEST(ColorEntryText, WhatIsWrittenReadsBack)
{
    // Every name written this way must pass the line check and read back with the same name and
    // colour.
    for (const std::string name : {"Plain", "With, comma", "\"quoted\"", "a\"b,c", ""}) {
        const std::string line = ColorEntryText(name, RGBToColor(1, 2, 3), Comma, Blank);
        EXPECT_TRUE(IsColorListLine(line, Comma)) << line;
        EXPECT_EQ(EntryName(line, Comma), name) << line;
        EXPECT_EQ(EntryColor(line, Comma, Blank), RGBToColor(1, 2, 3)) << line;
    }
}

// Only the first line must be an entry: a later line without a comma is still loaded, giving two
// lines. A foreign first line, an empty file and a folder give NotAColorList; only a path that
// does not exist gives Missing.
TEST(LoadColorList, AcceptsOnlyByTheFirstLine)
{
    TempFolder folder;
    const std::string good = folder.path("good.txt");
    WriteBytes(good, "Snow,255 250 250\r\nsecond line without comma\r\n");
    const ColorListLoad opened = LoadColorList(good, Comma);
    EXPECT_EQ(opened.outcome, ColorListLoad::Outcome::Opened);
    EXPECT_EQ(opened.document.lines.size(), 2u);

    const std::string foreign = folder.path("foreign.txt");
    WriteBytes(foreign, "Red, dark,255 0 0\n");
    EXPECT_EQ(LoadColorList(foreign, Comma).outcome, ColorListLoad::Outcome::NotAColorList);

    const std::string empty = folder.path("empty.txt");
    WriteBytes(empty, "");
    EXPECT_EQ(LoadColorList(empty, Comma).outcome, ColorListLoad::Outcome::NotAColorList);

    EXPECT_EQ(LoadColorList(folder.path("missing.txt"), Comma).outcome, ColorListLoad::Outcome::Missing);
    // A folder exists but is no file that can be read.
    const ColorListLoad directory = LoadColorList(folder.dir.path().toStdString(), Comma);
    EXPECT_EQ(directory.outcome, ColorListLoad::Outcome::NotAColorList);
}

TEST(LoadColorList, KeepsTheEncodingForTheNextSave)
{
    TempFolder folder;
    const std::string file = folder.path("utf16.txt");
    // The explicit length of 20 is needed because the bytes hold NULs: a little-endian mark, then
    // "A,1 2 3" and CR LF at two bytes per character. The loaded line has no line break.
    WriteBytes(file, std::string("\xFF\xFE" "A\0,\0" "1\0 \0" "2\0 \0" "3\0\r\0\n\0", 20));
    const ColorListLoad load = LoadColorList(file, Comma);
    ASSERT_EQ(load.outcome, ColorListLoad::Outcome::Opened);
    EXPECT_EQ(load.document.encoding, platform::TextEncoding::Utf16LE);
    EXPECT_EQ(load.document.lines, std::vector<std::string>{"A,1 2 3"});
}

// UTF-16 without its mark passes the first-line test when read as bytes
// ("S\0n\0o\0w\0,\0..." splits at the comma); a file with NUL bytes is
// refused before that test, whatever its first line.
TEST(LoadColorList, RefusesFilesWithNulBytes)
{
    using namespace std::string_literals;
    TempFolder folder;
    const std::string utf16LE = "S\0n\0o\0w\0,\0" "2\0" "5\0" "5\0 \0" "2\0" "5\0" "0\0 \0" "2\0" "5\0" "0\0\r\0\n\0"s;
    std::string utf16BE;
    // Swapping each byte pair turns the little-endian bytes into big-endian ones.
    for (std::size_t i = 0; i < utf16LE.size(); i += 2)
        utf16BE += std::string{utf16LE[i + 1], utf16LE[i]};
    // Unmarked UTF-16 in both byte orders, and 8-bit text with a NUL in a later line or at the
    // very end, are all refused with no lines and the same message.
    for (const std::string& bytes : {utf16LE, utf16BE, "Snow,255 250 250\r\nx\0y\r\n"s, "Snow,255 250 250\0"s}) {
        const std::string file = folder.path("list.txt");
        WriteBytes(file, bytes);
        const ColorListLoad load = LoadColorList(file, Comma);
        EXPECT_EQ(load.outcome, ColorListLoad::Outcome::NotAColorList);
        EXPECT_TRUE(load.document.lines.empty());
        EXPECT_EQ(load.errorText, "Cannot read \"" + file + "\": it is not a text file (it holds NUL bytes).");
    }
    // The same list behind its mark opens, in both byte orders.
    for (const std::string& marked : {"\xFF\xFE" + utf16LE, "\xFE\xFF" + utf16BE}) {
        const std::string file = folder.path("marked.txt");
        WriteBytes(file, marked);
        const ColorListLoad load = LoadColorList(file, Comma);
        ASSERT_EQ(load.outcome, ColorListLoad::Outcome::Opened);
        EXPECT_EQ(load.document.lines, std::vector<std::string>{"Snow,255 250 250"});
    }
}

struct FirstEntryCase {
    const char* name;
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> written;
    // The index where the first entry was found, or nullopt when no line is an entry.
    std::optional<std::size_t> from;
};

// Lets gtest print a failing case by its description rather than dumping its fields.
void PrintTo(const FirstEntryCase& c, std::ostream* out)
{
    *out << c.what;
}

class FirstEntryTable : public testing::TestWithParam<FirstEntryCase> {};

TEST_P(FirstEntryTable, TheFirstEntryMovesBeforeLinesThatAreNone)
{
    const FirstEntryCase& c = GetParam();
    std::vector<std::string> lines = c.lines;
    EXPECT_EQ(PutFirstEntryFirst(lines, Comma), c.from) << c.what;
    EXPECT_EQ(lines, c.written) << c.what;
}

// The first entry moves to the front, and the lines before it follow in their old order, as in "B"
// ahead of "" and "# comment". A blank-only line and a three-field line are no entries. With no
// entry or no lines, nothing moves.
INSTANTIATE_TEST_SUITE_P(
    ColorLists, FirstEntryTable,
    testing::Values(
        FirstEntryCase{"EntryFirst", "an entry first already", {"A,1 1 1", "", "B,2 2 2"}, {"A,1 1 1", "", "B,2 2 2"}, 0},
        FirstEntryCase{"EmptyLineAndNoteFirst", "an empty line and a note first",
                       {"", "# comment", "B,2 2 2", "C,3 3 3"},
                       {"B,2 2 2", "", "# comment", "C,3 3 3"},
                       2},
        FirstEntryCase{"BlanksFirst", "blanks only first", {"  ", "B,1 2 3"}, {"B,1 2 3", "  "}, 1},
        FirstEntryCase{"ThreeFieldsFirst", "three fields first", {"Red, dark,255 0 0", "\"Red, dark\",255 0 0"},
                       {"\"Red, dark\",255 0 0", "Red, dark,255 0 0"}, 1},
        FirstEntryCase{"NoEntry", "no entry at all", {"", "# comment"}, {"", "# comment"}, std::nullopt},
        FirstEntryCase{"NoLine", "no line", {}, {}, std::nullopt}),
    [](const testing::TestParamInfo<FirstEntryCase>& info) { return std::string(info.param.name); });

TEST(CheckBeforeWrite, WritesAsksOrRefusesWithTheTextToShow)
{
    using Verdict = ColorListWriteCheck::Verdict;
    TempFolder folder;
    const std::string file = folder.withFile("A,1 1 1\r\n", "list.txt");
    const ColorListLoad load = LoadColorList(file, Comma);
    ASSERT_EQ(load.outcome, ColorListLoad::Outcome::Opened);

    // The stamp recorded at load is what later checks compare the file against; an untouched file
    // may be written with no text to show.
    ColorListWriteCheck check = CheckBeforeWrite(file, load.stamp);
    EXPECT_EQ(check.verdict, Verdict::Write);
    EXPECT_EQ(check.text, "");

    WriteBytes(file, "B,2 2 2\r\n");
    check = CheckBeforeWrite(file, load.stamp);
    EXPECT_EQ(check.verdict, Verdict::Ask);
    EXPECT_EQ(check.text, "The Color List \"" + file + "\" has been changed by another program since it was read."
                          "\r\rReplace it? The other program's changes will be lost.");

    // The file is removed to reach the deleted-since-read case, which asks to save again rather
    // than refusing.
    ASSERT_EQ(::unlink(file.c_str()), 0);
    check = CheckBeforeWrite(file, load.stamp);
    EXPECT_EQ(check.verdict, Verdict::Ask);
    EXPECT_EQ(check.text, "The Color List \"" + file + "\" has been deleted by another program since it was read."
                          "\r\rSave it again?");

    // The file now holds a NUL byte, so it can no longer be read as a list: the verdict is Refuse,
    // with the load error appended after the refusal.
    WriteBytes(file, std::string("A,1 1 1\0\r\n", 10));
    check = CheckBeforeWrite(file, load.stamp);
    EXPECT_EQ(check.verdict, Verdict::Refuse);
    EXPECT_EQ(check.text, "The Color List is not saved: its file has changed on disk and cannot be written over."
                          "\r\rCannot read \"" + file + "\": it is not a text file (it holds NUL bytes).");
}

TEST(IsExcludedFromDrop, SixteenExtensionsIgnoringCase)
{
    // Extensions are compared without regard to case.
    for (const char* name : {"a.exe", "b.DLL", "c.jpg", "d.bmp", "e.gif", "f.png", "g.JPEG", "h.doc",
                             "i.docx", "j.xlm", "k.chm", "l.htm", "page.HTML", "n.css", "o.zip", "p.ini",
                             "O.ZIP", "A.EXE"})
        EXPECT_TRUE(IsExcludedFromDrop(std::string("/tmp/") + name)) << name;
    // Only a final extension in the file name counts: "dir.exe/list" ends in no extension and
    // "archive.tar.gz" ends in ".gz", so both pass.
    for (const char* name : {"Palette.TXT", "noextension", "list.csv", "dir.exe/list", "archive.tar.gz"})
        EXPECT_FALSE(IsExcludedFromDrop(std::string("/tmp/") + name)) << name;
}

} // namespace
