/*
 * Checks the text forms of a colour and the helpers that pick contrast or inverted colours. System
 * colours resolve through the application palette, so the palette test saves it, sets known values
 * and restores it at the end. Parsing is tested two ways. HTMLToColor gives 0 for every malformed
 * text in its table, while HTMLColorToColor reads pairs after the first byte and fails only on a
 * bad digit. clNone reads as white in the hex and HTML forms.
 */
#include "colour/GeneralUtils.h"

#include "ColorTestUtils.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(ColorToHexRGB, WritesRedFirst)
{
    // The low byte of the colour is red, and it is written first.
    EXPECT_EQ(ColorToHexRGB(0x1313E8), "E81313");
    EXPECT_EQ(ColorToHexRGB(0), "000000");
    EXPECT_EQ(ColorToHexRGB(clNone), "FFFFFF");
}

TEST(ColourTexts, ResolveSystemColoursThroughTheApplicationPalette)
{
    // The palette is application-wide, so it is saved here and restored at the end to leave other
    // tests unaffected.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0xAB, 0xCD, 0xEF));
    QGuiApplication::setPalette(palette);

    EXPECT_EQ(ColorToHexRGB(clBtnFace), "123456");
    EXPECT_EQ(ColorToHexRGB(clHighlight), "ABCDEF");
    EXPECT_EQ(ColorToHTMLColor(clBtnFace), "#123456");
    EXPECT_EQ(ColorToHTMLColor(clHighlight), "#ABCDEF");
    EXPECT_COLOR_EQ(0x000000, ContrastColorSum(clHighlight)); // 0xAB+0xCD+0xEF = 615
    // Channels summing to 0x30 = 48 fall below the threshold, so white is chosen instead.
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x10, 0x10, 0x10));
    QGuiApplication::setPalette(palette);
    EXPECT_COLOR_EQ(0xFFFFFF, ContrastColorSum(clHighlight));

    QGuiApplication::setPalette(saved);
}

TEST(HexRGBToDollarBGR, SwapsRedAndBlue)
{
    // The text is cut into pairs at offsets 4, 2 and 0 and written in that order after $00.
    EXPECT_EQ(HexRGBToDollarBGR("00FF80"), "$0080FF00");
    EXPECT_EQ(HexRGBToDollarBGR("E81313"), "$001313E8");
}

TEST(HexRGBToDollarBGR, ShortTextGivesWhatIsThere)
{
    // Short input yields only what exists at each offset: "123" gives an empty pair, then "3",
    // then "12".
    EXPECT_EQ(HexRGBToDollarBGR("123"), "$00312");
    EXPECT_EQ(HexRGBToDollarBGR(""), "$00");
}

struct WebCase {
    std::string text;
    TColor expected;
};

class HTMLToColorTable : public testing::TestWithParam<WebCase> {};

TEST_P(HTMLToColorTable, ReadsHashRRGGBB)
{
    EXPECT_COLOR_EQ(GetParam().expected, HTMLToColor(GetParam().text)) << GetParam().text;
}

// Small and capital hex digits both read. A bad digit, a short text or a long text each give 0.
INSTANTIATE_TEST_SUITE_P(Table, HTMLToColorTable, testing::Values(
    WebCase{"#E81313", 0x1313E8},
    WebCase{"#e81313", 0x1313E8},
    WebCase{"#FFFFFF", 0xFFFFFF},
    WebCase{"#12G456", 0},
    WebCase{"#123", 0},
    WebCase{"", 0},
    WebCase{"#1234567", 0}
));

TEST(ColorToRGBText, DecimalBytesRedFirstJoinedByBlanks)
{
    // 0xFF8000 holds red 0, green 128 and blue 255, printed in that order.
    EXPECT_EQ(ColorToRGBText(0xFF8000), "0 128 255");
    EXPECT_EQ(ColorToRGBText(clBlack), "0 0 0");
}

TEST(ColorToHTMLColor, HashAndRedFirst)
{
    EXPECT_EQ(ColorToHTMLColor(0x0080FF), "#FF8000");
    EXPECT_EQ(ColorToHTMLColor(RGBToColor(255, 250, 250)), "#FFFAFA");
    EXPECT_EQ(ColorToHTMLColor(clNone), "#FFFFFF");
}

struct HTMLColorCase {
    // Used as the generated test name, so it must be a valid test identifier.
    const char* name;
    std::string text;
    std::optional<TColor> expected; // nothing: the text cannot be read
};

class HTMLColorToColorTable : public testing::TestWithParam<HTMLColorCase> {};

TEST_P(HTMLColorToColorTable, ReadsTheBytesAfterTheFirst)
{
    const HTMLColorCase& c = GetParam();
    const std::optional<TColor> read = HTMLColorToColor(c.text);
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
    if (read) {
        EXPECT_COLOR_EQ(*c.expected, *read) << c.text;
    }
}

// The first byte is skipped whatever it is, and the pairs after it fill red, green and blue. A
// missing pair leaves that byte 0, and a lone last digit is read alone, so "#12345" gives 0x12,
// 0x34 and 0x05. Bytes past the seventh are ignored.
INSTANTIATE_TEST_SUITE_P(Table, HTMLColorToColorTable, testing::Values(
    HTMLColorCase{"FF8000", "#FF8000", RGBToColor(255, 128, 0)},
    HTMLColorCase{"SmallLetters", "#ff80a0", RGBToColor(255, 128, 160)},
    HTMLColorCase{"RedOnly", "#FF", RGBToColor(255, 0, 0)},
    HTMLColorCase{"E", "e", clBlack},
    HTMLColorCase{"Empty", "", clBlack},
    HTMLColorCase{"FirstNotExamined", "x123456", RGBToColor(0x12, 0x34, 0x56)},
    HTMLColorCase{"BeyondSeven", "#123456zz", RGBToColor(0x12, 0x34, 0x56)},
    HTMLColorCase{"OddLength", "#12345", RGBToColor(0x12, 0x34, 0x05)},
    HTMLColorCase{"NotHex", "#GG0000", std::nullopt},
    HTMLColorCase{"Blank", "#12 456", std::nullopt},
    HTMLColorCase{"Sign", "#-10000", std::nullopt}
), [](const testing::TestParamInfo<HTMLColorCase>& info) { return std::string(info.param.name); });

TEST(ByteTexts, DecimalWithoutPadding)
{
    EXPECT_EQ(RedText(0x1313E8), "232");
    EXPECT_EQ(GreenText(0x1313E8), "19");
    EXPECT_EQ(BlueText(0x1313E8), "19");
    EXPECT_EQ(BlueText(0x00FF00), "0");
}

TEST(InvertColor, FlipsEachByteAndClearsTheTop)
{
    // Each of the three bytes becomes 255 minus itself: 0x13 becomes 0xEC and 0xE8 becomes 0x17.
    EXPECT_COLOR_EQ(0xECEC17, InvertColor(0x1313E8));
    EXPECT_COLOR_EQ(0, InvertColor(clNone));
    EXPECT_COLOR_EQ(0xFFFFF0, InvertColor(clBtnFace));
    // Inverting twice gives plain RGB values back unchanged.
    for (TColor c : {0x000000, 0x123456, 0xFFFFFF, 0x1313E8})
        EXPECT_COLOR_EQ(c, InvertColor(InvertColor(c)));
}

struct ContrastCase {
    TColor background;
    TColor byLuminance;
    TColor bySum;
};

class ContrastTable : public testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastTable, BlackOnLightWhiteOnDark)
{
    const ContrastCase& c = GetParam();
    SCOPED_TRACE(ColorText(c.background));
    EXPECT_COLOR_EQ(c.byLuminance, ContrastColor(c.background));
    EXPECT_COLOR_EQ(c.bySum, ContrastColorSum(c.background));
}

// The two rules agree except near their thresholds and for green. The sum rule picks black from
// 384 upward and white at 383. The luminance value x picks black below 0.5 and white from exactly
// 0.5 upward.
INSTANTIATE_TEST_SUITE_P(Table, ContrastTable, testing::Values(
    ContrastCase{0x000000, clWhite, clWhite},
    ContrastCase{0xFFFFFF, clBlack, clBlack},
    ContrastCase{0x00FFFF, clBlack, clBlack},   // yellow
    ContrastCase{0x808080, clBlack, clBlack},   // x = 0.498; sum 384
    ContrastCase{0x7F7F7F, clWhite, clWhite},   // x = 0.502
    ContrastCase{0x80807F, clBlack, clWhite},   // sum 383, x = 0.499
    ContrastCase{0x0000FF, clWhite, clWhite},   // red
    ContrastCase{0xFF0000, clWhite, clWhite},   // blue
    ContrastCase{0x00FF00, clBlack, clWhite},   // green: the two rules differ
    ContrastCase{0x44CC00, clWhite, clWhite}    // 0, 204, 68: x is exactly 0.5
));

TEST(ContrastColor, SystemColoursAndNoColour)
{
    EXPECT_COLOR_EQ(clWhite, ContrastColor(clBtnFace)); // negative: white
    EXPECT_COLOR_EQ(clBlack, ContrastColor(clNone));    // reads as white bytes
}

TEST(RGBToCMYMinusK, SubtractsWithoutClamping)
{
    // Each fraction is 1 minus the channel minus K. With 0.25, 0.5 and 1 and K 0.5, that gives
    // 0.25, 0 and -0.5.
    const CMYFractions white = RGBToCMYMinusK(1, 1, 1, 0);
    EXPECT_EQ(white.c, 0);
    EXPECT_EQ(white.m, 0);
    EXPECT_EQ(white.y, 0);
    const CMYFractions black = RGBToCMYMinusK(0, 0, 0, 1);
    EXPECT_EQ(black.c, 0);
    EXPECT_EQ(black.m, 0);
    EXPECT_EQ(black.y, 0);
    const CMYFractions odd = RGBToCMYMinusK(0.25, 0.5, 1, 0.5);
    EXPECT_EQ(odd.c, 0.25);
    EXPECT_EQ(odd.m, 0);
    EXPECT_EQ(odd.y, -0.5);
}

} // namespace
