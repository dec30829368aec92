#include "core/ColorLists.h"

#include "ColorTestUtils.h"
#include "FileTestUtils.h"

#include <gtest/gtest.h>

namespace {

const std::string Comma = ",";
const std::string Blank = " ";

TEST(IsColorListLine, ExactlyTwoFieldsAtTheComma)
{
    EXPECT_TRUE(IsColorListLine("Snow,255 250 250", Comma));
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

TEST(ColorEntryText, TrimsAndQuotesOnlyWhenNeeded)
{
    EXPECT_EQ(ColorEntryText("  Sky \t", RGBToColor(135, 206, 235), Comma, Blank), "Sky,135 206 235");
    EXPECT_EQ(ColorEntryText("Red, dark", 0x0000FF, Comma, Blank), "\"Red, dark\",255 0 0");
    EXPECT_EQ(ColorEntryText("Say \"hi\"", 0, Comma, Blank), "\"Say \"\"hi\"\"\",0 0 0");
    EXPECT_EQ(ColorEntryText("", 0xFFFFFF, Comma, Blank), ",255 255 255");
}

TEST(ColorEntryText, WhatIsWrittenReadsBack)
{
    for (const std::string name : {"Plain", "With, comma", "\"quoted\"", "a\"b,c", ""}) {
        const std::string line = ColorEntryText(name, RGBToColor(1, 2, 3), Comma, Blank);
        EXPECT_TRUE(IsColorListLine(line, Comma)) << line;
        EXPECT_EQ(EntryName(line, Comma), name) << line;
        EXPECT_EQ(EntryColor(line, Comma, Blank), RGBToColor(1, 2, 3)) << line;
    }
}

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
    WriteBytes(file, std::string("\xFF\xFE" "A\0,\0" "1\0 \0" "2\0 \0" "3\0\r\0\n\0", 20));
    const ColorListLoad load = LoadColorList(file, Comma);
    ASSERT_EQ(load.outcome, ColorListLoad::Outcome::Opened);
    EXPECT_EQ(load.document.encoding, platform::TextEncoding::Utf16LE);
    EXPECT_EQ(load.document.lines, std::vector<std::string>{"A,1 2 3"});
}

TEST(IsExcludedFromDrop, SixteenExtensionsIgnoringCase)
{
    for (const char* name : {"a.exe", "b.DLL", "c.jpg", "d.bmp", "e.gif", "f.png", "g.JPEG", "h.doc",
                             "i.docx", "j.xlm", "k.chm", "l.htm", "page.HTML", "n.css", "o.zip", "p.ini"})
        EXPECT_TRUE(IsExcludedFromDrop(std::string("/tmp/") + name)) << name;
    for (const char* name : {"Palette.TXT", "noextension", "list.csv", "dir.exe/list", "archive.tar.gz"})
        EXPECT_FALSE(IsExcludedFromDrop(std::string("/tmp/") + name)) << name;
}

TEST(DropDownListWidth, WidensOnlyForLinesThatDoNotFit)
{
    EXPECT_EQ(DropDownListWidth(194, 95, {300}), 300 + 55 + 48 + 10);
    EXPECT_EQ(DropDownListWidth(194, 95, {100, 134, 80}), 194);
    // A later, wider line widens again only when it exceeds the width minus 5.
    EXPECT_EQ(DropDownListWidth(194, 95, {300, 360}), 360 + 55 + 48 + 10);
    EXPECT_EQ(DropDownListWidth(194, 95, {300, 350}), 413);
    EXPECT_EQ(DropDownListWidth(194, 96, {300}), 300 + 55 + 48 + 10);
    EXPECT_EQ(DropDownListWidth(194, 97, {300}), 300 + 55 + 48 + 10); // 48.5 rounds to even
}

} // namespace
