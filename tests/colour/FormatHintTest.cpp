/*
 * Checks FormatHint, which fills placeholder names that begin with a percent sign from one colour,
 * and the case-insensitive replacement behind it. One row holds every placeholder, so a single
 * expected line pins the value and rounding of each. The other rows cover case, name precedence,
 * unknown names and empty input.
 */
#include "colour/FormatHint.h"

#include <gtest/gtest.h>

namespace {

// Lists every placeholder name once. The short %h, %s and %l fill in as HSL hue, saturation and
// lightness, and %v as the HSV value, each scaled to 0 to 255.
const std::string AllPlaceholders =
    "%hex %cieL %cieA %cieB %cieX %cieY %cieZ %cieC %cieH %hslH %hslS %hslL "
    "%hsvH %hsvS %hsvV %r %g %b %c %m %y %k %h %s %l %v";

struct HintCase {
    std::string format;
    TColor color;
    std::string expected;
};

class FormatHintTable : public testing::TestWithParam<HintCase> {};

TEST_P(FormatHintTable, FillsEveryPlaceholder)
{
    const HintCase& c = GetParam();
    EXPECT_EQ(FormatHint(c.format, c.color), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatHintTable, testing::Values(
    HintCase{"RGB(%r, %g, %b)\rHUE: %h", 0x1313E8, "RGB(232, 19, 19)\rHUE: 0"},
    HintCase{AllPlaceholders, 0x1313E8,
             "#E81313 49 71 52 34 18 2 88 36 0 216 126 0 234 232 232 19 19 0 234 234 23 0 216 126 232"},
    HintCase{AllPlaceholders, 0xFFFFFF,
             "#FFFFFF 100 -2 -19 95 100 109 20 263 0 0 255 0 0 255 255 255 255 0 0 0 0 0 0 255 255"},
    HintCase{AllPlaceholders, 0x000000,
             "#000000 0 0 0 0 0 0 0 360 0 0 0 0 0 0 0 0 0 0 0 0 255 0 0 0 0"},
    HintCase{AllPlaceholders, clNone,
             "#FFFFFF 100 -2 -19 95 100 109 20 263 0 0 255 0 0 255 255 255 255 0 0 0 0 0 0 255 255"},
    // Lightness 127.5 rounds to the even 128.
    HintCase{"%hslL %l", 0x0000FF, "128 128"},
    HintCase{"%hslL %l", 0x4D4D4D, "77 77"},
    // Case does not matter, longer names go first, there is no escape.
    HintCase{"%HEX/%H/%B/%CIEb/%hexagon/%%r/%cieLab", 0x1313E8,
             "#E81313/0/19/52/#E81313agon/%232/49ab"},
    HintCase{"Hex: %h", 0x1313E8, "Hex: 0"},
    HintCase{"%x % %", 0x1313E8, "%x % %"},
    HintCase{"", 0x1313E8, ""}
));

TEST(ReplaceAllNoCase, MatchesIgnoringCaseAndKeepsTheRest)
{
    EXPECT_EQ(ReplaceAllNoCase("aXbxc", "x", "-"), "a-b-c");
    EXPECT_EQ(ReplaceAllNoCase("Value %R and %r", "%r", "7"), "Value 7 and 7");
    EXPECT_EQ(ReplaceAllNoCase("MiXeD", "q", "z"), "MiXeD");
}

TEST(ReplaceAllNoCase, DoesNotSearchInsertedText)
{
    EXPECT_EQ(ReplaceAllNoCase("aXa", "a", "aa"), "aaXaa");
    // Scanning resumes after each inserted text, so "aaaa" with "aa" becomes "aa", not "a".
    EXPECT_EQ(ReplaceAllNoCase("aaaa", "aa", "a"), "aa");
}

TEST(ReplaceAllNoCase, KeepsUtf8TextOutsideTheMatches)
{
    // Only the match is rewritten. The two-byte letter before it passes through untouched.
    EXPECT_EQ(ReplaceAllNoCase("Café %R", "%r", "1"), "Café 1");
}

} // namespace
