// The list editor's line operations as tables: quoting, renaming one entry,
// moving one line, and a row's name and colour.
#include "core/EditListLines.h"

#include "ColorTestUtils.h"
#include "core/ColorLists.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct QuoteCase {
    std::string text;
    char quote;
    std::string expected;
};

class QuoteStringCases : public testing::TestWithParam<QuoteCase> {};

// Every occurrence of the quote character is doubled and the result is enclosed, even when no
// quoting is needed. A different quote character in the text is left alone, as the last case
// shows.
TEST_P(QuoteStringCases, DoublesTheQuoteAndEnclosesTheText)
{
    const QuoteCase& c = GetParam();
    EXPECT_EQ(QuoteString(c.text, c.quote), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, QuoteStringCases,
                         testing::Values(QuoteCase{"Red", '"', "\"Red\""},
                                         QuoteCase{"", '"', "\"\""},
                                         QuoteCase{"Red, dark", '"', "\"Red, dark\""},
                                         QuoteCase{"say \"hi\"", '"', "\"say \"\"hi\"\"\""},
                                         QuoteCase{"\"", '"', "\"\"\"\""},
                                         QuoteCase{"it's", '\'', "'it''s'"},
                                         QuoteCase{"no \"change\"", '\'', "'no \"change\"'"}));

struct QuoteNameCase {
    std::string name;
    std::string separator;
    std::string expected;
};

class QuoteNameIfNeededCases : public testing::TestWithParam<QuoteNameCase> {};

// Blanks and tabs are trimmed from the ends. Quotes are added only when the name holds the given
// separator or a double quote. A single quote alone does not count, and a comma is plain when the
// separator is ";".
TEST_P(QuoteNameIfNeededCases, TrimsAndQuotesOnlyWhenNeeded)
{
    const QuoteNameCase& c = GetParam();
    EXPECT_EQ(QuoteNameIfNeeded(c.name, c.separator), c.expected);
}

// A line break inside a name becomes one blank, \r\n included, and breaks at the ends go; the NUL
// in "Sn\0ow" is dropped without a blank. In the last case the break goes first, and the comma
// left behind still makes the name quoted.
INSTANTIATE_TEST_SUITE_P(
    Names, QuoteNameIfNeededCases,
    testing::Values(QuoteNameCase{"Snow", ",", "Snow"},
                    QuoteNameCase{"  Snow \t", ",", "Snow"},
                    QuoteNameCase{"Red, dark", ",", "\"Red, dark\""},
                    QuoteNameCase{" Red, dark ", ",", "\"Red, dark\""},
                    QuoteNameCase{"5\" disk", ",", "\"5\"\" disk\""},
                    QuoteNameCase{"it's", ",", "it's"},
                    QuoteNameCase{"a;b", ";", "\"a;b\""},
                    QuoteNameCase{"a,b", ";", "a,b"},
                    QuoteNameCase{"", ",", ""},
                    // No control character reaches an entry.
                    QuoteNameCase{"Snow\nwhite", ",", "Snow white"},
                    QuoteNameCase{"Snow\r\nwhite", ",", "Snow white"},
                    QuoteNameCase{"\r\nSnow\r\n", ",", "Snow"},
                    QuoteNameCase{std::string("Sn\0ow", 5), ",", "Snow"},
                    QuoteNameCase{"Red,\r\ndark", ",", "\"Red, dark\""}));

// Signed, so the cases can pass -1.
struct RenameCase {
    Lines lines;
    std::ptrdiff_t index;
    std::string name;
    bool renamed;
    Lines expected;
};

class RenameLineCases : public testing::TestWithParam<RenameCase> {};

// Only the name changes: the value part is kept, but any fields after it are dropped. The new name
// is trimmed, freed of line breaks and quoted when needed. A row out of range (-1, row 1 of one
// line, any row of an empty list) or a line without a value part gives false and leaves the lines
// as they were.
TEST_P(RenameLineCases, KeepsTheValuePart)
{
    const RenameCase& c = GetParam();
    Lines lines = c.lines;
    EXPECT_EQ(RenameLine(lines, c.index, c.name, ","), c.renamed);
    EXPECT_EQ(lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RenameLineCases,
    testing::Values(
        RenameCase{{"Snow,255 250 250", "Red,255 0 0"}, 1, "Crimson", true, {"Snow,255 250 250", "Crimson,255 0 0"}},
        RenameCase{{"Red,139 0 0"}, 0, "Red, dark", true, {"\"Red, dark\",139 0 0"}},
        RenameCase{{"Red,139 0 0"}, 0, "5\" disk", true, {"\"5\"\" disk\",139 0 0"}},
        RenameCase{{"  Lead,1 2 3"}, 0, "  Lead", true, {"Lead,1 2 3"}},
        RenameCase{{"\"Red, dark\",139 0 0"}, 0, "Red, dark", true, {"\"Red, dark\",139 0 0"}},
        RenameCase{{"Extra,1 2 3,more,fields"}, 0, "Extra", true, {"Extra,1 2 3"}},
        RenameCase{{"Empty,"}, 0, "Full", true, {"Full,"}},
        RenameCase{{"Gr\xC3\xBCn,0 255 0"}, 0, "Vert", true, {"Vert,0 255 0"}},
        RenameCase{{"A,1 1 1", "B,2 2 2"}, 1, "Snow\nwhite", true, {"A,1 1 1", "Snow white,2 2 2"}},
        RenameCase{{"No value part"}, 0, "Name", false, {"No value part"}},
        RenameCase{{"Snow,255 250 250"}, 1, "Out", false, {"Snow,255 250 250"}},
        RenameCase{{"Snow,255 250 250"}, -1, "Out", false, {"Snow,255 250 250"}},
        RenameCase{{}, 0, "Out", false, {}}));

struct MoveCase {
    std::ptrdiff_t from;
    std::ptrdiff_t to;
    bool moved;
    Lines expected;
};

class MoveLineCases : public testing::TestWithParam<MoveCase> {};

// The line is taken out at from and inserted at to, counted in the list after removal, so from 1
// to 4 puts B last. Both indexes must lie within the five lines. A move with from equal to to
// changes nothing and returns false.
TEST_P(MoveLineCases, TakesOutAndInserts)
{
    const MoveCase& c = GetParam();
    Lines lines{"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4", "E,5 5 5"};
    EXPECT_EQ(MoveLine(lines, c.from, c.to), c.moved);
    EXPECT_EQ(lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveLineCases,
    testing::Values(MoveCase{1, 4, true, {"A,1 1 1", "C,3 3 3", "D,4 4 4", "E,5 5 5", "B,2 2 2"}},
                    MoveCase{4, 1, true, {"A,1 1 1", "E,5 5 5", "B,2 2 2", "C,3 3 3", "D,4 4 4"}},
                    MoveCase{0, 1, true, {"B,2 2 2", "A,1 1 1", "C,3 3 3", "D,4 4 4", "E,5 5 5"}},
                    MoveCase{3, 0, true, {"D,4 4 4", "A,1 1 1", "B,2 2 2", "C,3 3 3", "E,5 5 5"}},
                    MoveCase{2, 2, false, {"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4", "E,5 5 5"}},
                    MoveCase{1, 5, false, {"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4", "E,5 5 5"}},
                    MoveCase{-1, 2, false, {"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4", "E,5 5 5"}},
                    MoveCase{5, 0, false, {"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4", "E,5 5 5"}}));

// A ten-row list: row 2 dropped on row 5 (counted from 1) lands at 5, and
// rows 3 to 5 move up by one.
TEST(MoveLine, SecondRowOntoTheFifthOfTen)
{
    Lines lines;
    for (int i = 1; i <= 10; ++i)
        lines.push_back("C" + std::to_string(i) + ",0 0 0");
    // Zero-based 1 and 4 are rows 2 and 5 counted from 1.
    ASSERT_TRUE(MoveLine(lines, 1, 4));
    EXPECT_EQ(lines, (Lines{"C1,0 0 0", "C3,0 0 0", "C4,0 0 0", "C5,0 0 0", "C2,0 0 0", "C6,0 0 0", "C7,0 0 0",
                            "C8,0 0 0", "C9,0 0 0", "C10,0 0 0"}));
}

struct RowCase {
    std::string line;
    std::string name;
    std::optional<TColor> color;
};

class RowCases : public testing::TestWithParam<RowCase> {};

// RowName gives the unquoted name, or the whole line when there is no separator. RowColor needs
// three whole numbers, each parted by one value separator: two blanks leave an empty field, and
// then there is no colour. Red sits in the low byte, so 232 19 19 is 0x001313E8.
TEST_P(RowCases, NameAndColourOfTheLine)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(RowName(c.line, ","), c.name) << c.line;
    const std::optional<TColor> color = RowColor(c.line, ",", " ");
    ASSERT_EQ(color.has_value(), c.color.has_value()) << c.line;
    if (c.color) {
        EXPECT_COLOR_EQ(*color, *c.color) << c.line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowCases,
    testing::Values(RowCase{"Snow,255 250 250", "Snow", 0x00FAFAFF},
                    RowCase{"Red,232 19 19", "Red", 0x001313E8},
                    RowCase{"Blue,0 0 255", "Blue", 0x00FF0000},
                    RowCase{"Green,0 128 0", "Green", 0x00008000},
                    RowCase{"\"Red, dark\",139 0 0", "Red, dark", 0x0000008B},
                    RowCase{"Few,1 2", "Few", std::nullopt},
                    RowCase{"Word,1 x 3", "Word", std::nullopt},
                    RowCase{"Gap,1  2 3", "Gap", std::nullopt},
                    RowCase{"No value part", "No value part", std::nullopt},
                    RowCase{"Empty,", "Empty", std::nullopt}));

} // namespace
