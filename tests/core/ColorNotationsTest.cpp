/*
 * Checks both directions of colour-text conversion. FormatColorText writes a TColor in one of ten
 * notations chosen by index, and ParseColorText reads user text back. ParseColorText first
 * recognises a notation from the shape of the text and otherwise reads it in the notation already
 * selected. Parameterised tables pair each input with its exact output, including the error
 * messages the user sees. FormatCMYK, ParseRGBFields and ParseHSVFields are checked on their own,
 * as the helpers that turn three-number texts into values.
 */
#include "core/ColorNotations.h"

#include "ColorTestUtils.h"

#include <gtest/gtest.h>

namespace {

// The first group holds the three HSV texts, the second the red, green and blue values that CMYK
// is computed from, and the third the decimal separator. They agree with red 232, green 19, blue
// 19, so the HSV and CMYK rows below describe the same colour as the others.
const NotationControls StartControls{{"0", "234", "232"}, {232, 19, 19}, '.'};

struct FormatCase {
    int index;
    std::string expected;
};

class FormatColorTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatColorTable, WritesTheStartColour)
{
    // 0x1313E8 keeps red in the low byte, so it is red 232 (E8), green 19, blue 19. The hex
    // notations write red first as E81313, while the "$", "0x" and "&h" forms write the stored
    // value as it is. Integer gives 0x13*65536 + 0x13*256 + 0xE8 = 1250280.
    EXPECT_EQ(FormatColorText(GetParam().index, 0x1313E8, StartControls), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(TenNotations, FormatColorTable, testing::Values(
    FormatCase{NotationHashHex, "#E81313"},
    FormatCase{NotationHex, "E81313"},
    FormatCase{NotationDecimal, "$001313E8"},
    FormatCase{NotationRGB, "232,19,19"},
    FormatCase{NotationHSV, "0,234,232"},
    FormatCase{NotationCMYK, "0 0.8 0.8 0.09"},
    FormatCase{NotationCpp, "0x001313E8"},
    FormatCase{NotationVB, "&h1313E8"},
    FormatCase{NotationDelphi, "$001313E8"},
    FormatCase{NotationInteger, "1250280"}
));

TEST(FormatColorText, NoNotationGivesNothing)
{
    // The indices run from 0 to 9, and -1 and 10 fall outside that range, so they give no text
    // rather than a default notation.
    EXPECT_EQ(FormatColorText(-1, 0x1313E8, StartControls), std::nullopt);
    EXPECT_EQ(FormatColorText(10, 0x1313E8, StartControls), std::nullopt);
}

TEST(FormatColorText, HSVAndCMYKReadTheControlsNotTheColour)
{
    // The colour argument 0 is black, yet HSV copies the three texts from the controls and CMYK is
    // computed from the controls' white.
    const NotationControls controls{{"120", "5", "7"}, {255, 255, 255}, '.'};
    EXPECT_EQ(FormatColorText(NotationHSV, 0, controls), "120,5,7");
    EXPECT_EQ(FormatColorText(NotationCMYK, 0, controls), "0 0 0 0");
}

TEST(FormatColorText, IntegerShowsTheWholeValue)
{
    // clNone is written as 536870911, which needs more than 24 bits, so Integer notation does not
    // mask the value down to a colour.
    EXPECT_EQ(FormatColorText(NotationInteger, clNone, StartControls), "536870911");
}

TEST(FormatCMYK, OneSignificantDigitAndTheLocaleSeparator)
{
    // White gives all zeros and black gives only K = 1. With ',' as the separator, the fractions
    // are written with a comma.
    EXPECT_EQ(FormatCMYK({255, 255, 255}, '.'), "0 0 0 0");
    EXPECT_EQ(FormatCMYK({0, 0, 0}, '.'), "0 0 0 1");
    EXPECT_EQ(FormatCMYK({232, 19, 19}, ','), "0 0,8 0,8 0,09");
    EXPECT_EQ(FormatCMYK({0, 128, 255}, '.'), "1 0.5 0 0");
}

struct ParseCase {
    std::string text;
    int selected;
    ParseOutcome::Kind kind;
    int index;
    TColor color;
    std::string message;
};

class ParseColorTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseColorTable, DetectsAndReads)
{
    const ParseCase& c = GetParam();
    // Each case also checks which notation was recognised and the kind of outcome. The colour is
    // compared only for the Color kind, since the other kinds carry none.
    const ParseOutcome outcome = ParseColorText(c.text, c.selected);
    EXPECT_EQ(outcome.kind, c.kind) << c.text;
    EXPECT_EQ(outcome.index, c.index) << c.text;
    if (c.kind == ParseOutcome::Kind::Color) {
        EXPECT_COLOR_EQ(c.color, outcome.color) << c.text;
    }
    EXPECT_EQ(outcome.message, c.message) << c.text;
}

using K = ParseOutcome::Kind;

// Each text is recognised by its shape, whatever notation is selected. Hex texts give red first,
// so "#ff8800" is stored as 0x0088FF, while "$", "0x" and "&h" texts keep the stored order.
// "$01FF8800" has a non-zero top byte and is taken as the decimal notation rather than Delphi.
// Surrounding blanks and tabs are ignored.
INSTANTIATE_TEST_SUITE_P(Detection, ParseColorTable, testing::Values(
    ParseCase{"#ff8800", NotationInteger, K::Color, NotationHashHex, 0x0088FF, ""},
    ParseCase{"FF8800", NotationRGB, K::Color, NotationHex, 0x0088FF, ""},
    ParseCase{"  FF8800\t", NotationCMYK, K::Color, NotationHex, 0x0088FF, ""},
    ParseCase{"$00FF8800", NotationHashHex, K::Color, NotationDelphi, 0xFF8800, ""},
    ParseCase{"$01FF8800", NotationHashHex, K::Color, NotationDecimal, 0x01FF8800, ""},
    ParseCase{"0x00FF8800", NotationHashHex, K::Color, NotationCpp, 0xFF8800, ""},
    ParseCase{"&hFF8800", NotationHashHex, K::Color, NotationVB, 0xFF8800, ""},
    ParseCase{"123456", NotationHashHex, K::Color, NotationHex, 0x563412, ""}
));

// A capital H hides the VB form, so "&HFF8800" is read as # hex and the message puts "#" before
// it. A six-character text such as "1313E8" is hex even under Decimal. The Delphi failure names
// the decimal notation and shows "$" in front. Under Integer, "$1F" reads as 31. In the [IMPORT]
// messages the text is shown as "$00" plus its pairs in reverse order: "10,0,0" splits into "10",
// ",0", ",0" and shows as "$00,0,010".
INSTANTIATE_TEST_SUITE_P(SelectedNotation, ParseColorTable, testing::Values(
    // Not detected: read in the notation already selected.
    ParseCase{"&HFF8800", NotationHashHex, K::Message, NotationHashHex, 0,
              "Cannot create # hex Color from: \r\r#&HFF8800"},
    ParseCase{"E81313", NotationHashHex, K::Color, NotationHex, 0x1313E8, ""},
    ParseCase{"#12345", NotationHashHex, K::Message, NotationHashHex, 0,
              "Cannot create # hex Color from: \r\r#12345"},
    // Hex keeps the last six characters of a text that starts with "#".
    ParseCase{"#1234567", NotationHex, K::Color, NotationHex, 0x674523, ""},
    ParseCase{"#12", NotationHex, K::Message, NotationHex, 0,
              "Cannot create  hex Color from: \r\r#12"},
    ParseCase{"1313E8", NotationDecimal, K::Color, NotationHex, 0xE81313, ""},
    ParseCase{"001313E8", NotationDecimal, K::Color, NotationDecimal, 0x1313E8, ""},
    ParseCase{"1313E8A", NotationDelphi, K::Message, NotationDelphi, 0,
              "Cannot create  decimal Color from: \r\r$1313E8A"},
    ParseCase{"1250280", NotationInteger, K::Color, NotationInteger, 0x1313E8, ""},
    ParseCase{"abc", NotationInteger, K::Message, NotationInteger, 0,
              "Cannot create an Integer Color from: \r\rabc"},
    ParseCase{"$1F", NotationInteger, K::Color, NotationInteger, 31, ""},
    ParseCase{"0xFF0000", NotationCpp, K::Message, NotationCpp, 0,
              "Cannot create Color from: \r\r0xFF0000"},
    ParseCase{"0x00FF00", NotationCpp, K::Message, NotationCpp, 0,
              "Cannot create  C++ Color from: \r\r0x00FF00"},
    // A short VB text: each pair is cut from what there is.
    ParseCase{"&h00FF", NotationVB, K::Color, NotationVB, 0x00FFFF, ""},
    ParseCase{"anything", NotationCMYK, K::Nothing, NotationCMYK, 0, ""},
    ParseCase{" 232, 19 , 19 ", NotationRGB, K::RGBText, NotationRGB, 0, ""},
    ParseCase{",,1,,2,3,", NotationRGB, K::RGBText, NotationRGB, 0, ""},
    ParseCase{"1,2", NotationRGB, K::Message, NotationRGB, 0,
              "Cannot create  RGB Color from: \r\r1,2"},
    ParseCase{"400,300,20", NotationHSV, K::HSVText, NotationHSV, 0, ""},
    ParseCase{"1,2,3,4", NotationHSV, K::Message, NotationHSV, 0,
              "Cannot create HSV Color from: \r\r1,2,3,4"},
    // Six characters are always taken as hex, and fail as such.
    ParseCase{"10,0,0", NotationRGB, K::Message, NotationHex, 0,
              "[IMPORT] Cannot create Color from: \r\r$00,0,010"},
    ParseCase{"12G456", NotationRGB, K::Message, NotationHex, 0,
              "[IMPORT] Cannot create Color from: \r\r$0056G412"},
    // No notation selected and nothing recognised: an empty colour text.
    ParseCase{"nothing", -1, K::Message, -1, 0, "[IMPORT] Cannot create Color from: \r\r"}
));

TEST(ParseRGBFields, RemovesBlanksCutsAndTakesMagnitudes)
{
    // Blanks are removed and values above 255 are cut to 255, then the sign is dropped. So -5
    // gives 5, but -300 gives 300, as the test shows. A fourth field is ignored, and INT_MIN gives
    // INT_MAX because its magnitude does not fit in an int.
    EXPECT_EQ(ParseRGBFields(" 232, 19 , 19 "), (std::array<int, 3>{232, 19, 19}));
    EXPECT_EQ(ParseRGBFields("300,-5,20"), (std::array<int, 3>{255, 5, 20}));
    EXPECT_EQ(ParseRGBFields("-300,0,0"), (std::array<int, 3>{300, 0, 0}));
    EXPECT_EQ(ParseRGBFields("1,2,3,extra"), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(ParseRGBFields("-2147483648,0,0"), (std::array<int, 3>{2147483647, 0, 0}));
}

TEST(ParseRGBFields, AFieldThatIsNoIntegerRejectsTheWholeText)
{
    // An empty field between commas, a field that is not a number, or fewer than three fields
    // rejects the whole text.
    EXPECT_EQ(ParseRGBFields("1,,2,3"), std::nullopt);
    EXPECT_EQ(ParseRGBFields("a,b,c"), std::nullopt);
    EXPECT_EQ(ParseRGBFields("1,2"), std::nullopt);
}

TEST(ParseHSVFields, CutsToTheRangesAndKeepsTheOtherFieldsAsTyped)
{
    // Only values above their range are cut, the hue to 360 and the others to 255, and editText
    // then holds the cut values. Without a cut, negative values and "$10" (read as 16) are kept,
    // and editText keeps the text exactly as typed, including the leading blank.
    const auto hsv = ParseHSVFields("400,300,20");
    ASSERT_TRUE(hsv);
    EXPECT_EQ(hsv->values, (std::array<int, 3>{360, 255, 20}));
    EXPECT_EQ(hsv->editText, "360,255,20");

    const auto negative = ParseHSVFields(" 10,-5,$10");
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->values, (std::array<int, 3>{10, -5, 16}));
    EXPECT_EQ(negative->editText, " 10,-5,$10");
}

TEST(ParseHSVFields, TrailingBlankOrEmptyFieldRejects)
{
    // A blank after a number rejects the text, while the leading blank above is accepted.
    EXPECT_EQ(ParseHSVFields("10 ,20,30"), std::nullopt);
    EXPECT_EQ(ParseHSVFields("1,,2,3"), std::nullopt);
}

} // namespace
