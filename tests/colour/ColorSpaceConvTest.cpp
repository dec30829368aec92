/*
 * Checks conversions from a TColor into CIE XYZ, Lab and LCh, CMYK, HSL and HSV, and back from
 * HSV. A parameter table rounds each CIE result half to even and compares whole numbers. Separate
 * tests pin the edge rules: Lab clamping, the hue range, greys, wrap-around of hue fractions, and
 * the helpers ClampFloat and FloatMod. TColor keeps red in the low byte, so 0x0000FF is red and
 * 0xFF0000 is blue.
 */
#include "colour/ColorSpaceConv.h"

#include "colour/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct SpaceCase {
    TColor color;
    int X, Y, Z;
    int L, a, b;
    // Chroma and hue. Hue is 360 rather than 0 where the angle is zero, as for black.
    int C, h;
    CMYK cmyk;
};

class ColorSpaceTable : public testing::TestWithParam<SpaceCase> {};

TEST_P(ColorSpaceTable, RoundsToTheTableValues)
{
    const SpaceCase& c = GetParam();
    // Prints the colour in hex after a $, so a failing row can be found in the table.
    SCOPED_TRACE(testing::Message() << "colour $" << std::hex << c.color);
    EXPECT_EQ(RoundHalfEven(ColorCIEX(c.color)), c.X);
    EXPECT_EQ(RoundHalfEven(ColorCIEY(c.color)), c.Y);
    EXPECT_EQ(RoundHalfEven(ColorCIEZ(c.color)), c.Z);
    EXPECT_EQ(RoundHalfEven(ColorCIEL(c.color)), c.L);
    EXPECT_EQ(RoundHalfEven(ColorCIEA(c.color)), c.a);
    EXPECT_EQ(RoundHalfEven(ColorCIEB(c.color)), c.b);
    EXPECT_EQ(RoundHalfEven(ColorCIEC(c.color)), c.C);
    EXPECT_EQ(RoundHalfEven(ColorCIEH(c.color)), c.h);
    EXPECT_EQ(ColorToCMYK(c.color), c.cmyk);
    EXPECT_EQ(ColorCyan(c.color), c.cmyk.C);
    EXPECT_EQ(ColorMagenta(c.color), c.cmyk.M);
    EXPECT_EQ(ColorYellow(c.color), c.cmyk.Y);
    EXPECT_EQ(ColorBlackness(c.color), c.cmyk.K);
}

// K here is 255 minus the largest byte: the grey gives 255 - 128 = 127, with C, M and Y left at
// zero.
INSTANTIATE_TEST_SUITE_P(Table, ColorSpaceTable, testing::Values(
    SpaceCase{0xFFFFFF, 95, 100, 109, 100, -2, -19, 20, 263, {0, 0, 0, 0}},
    SpaceCase{0x000000, 0, 0, 0, 0, 0, 0, 0, 360, {0, 0, 0, 255}},
    SpaceCase{0x0000FF, 41, 21, 2, 53, 78, 62, 100, 38, {0, 255, 255, 0}},
    SpaceCase{0x00FF00, 36, 72, 12, 88, -88, 74, 115, 140, {255, 0, 255, 0}},
    SpaceCase{0xFF0000, 18, 7, 95, 32, 78, -126, 148, 302, {255, 255, 0, 0}},
    SpaceCase{0x808080, 21, 22, 24, 54, -1, -12, 12, 263, {0, 0, 0, 127}},
    // The no-colour value reads as white.
    SpaceCase{clNone, 95, 100, 109, 100, -2, -19, 20, 263, {0, 0, 0, 0}}
));

TEST(XYZToLab, BlackUsesTheStoredLinearConstant)
{
    // A zero colour goes through the linear branch of the Lab function, so L is 116 times the
    // stored constant 0.138, minus 16.
    const Lab black = ColorToLab(0);
    EXPECT_DOUBLE_EQ(black.L, 116 * 0.138 - 16); // 0.008, not 0
    EXPECT_EQ(black.a, 0);
    EXPECT_EQ(black.b, 0);
}

TEST(XYZToLab, WhiteIsNotNeutralAgainstTheReferenceWhite)
{
    const Lab white = ColorToLab(0xFFFFFF);
    // Pure white comes out with a near -2.38 and b near -19.37, so it does not sit at the neutral
    // point of the Lab plane.
    EXPECT_NEAR(white.a, -2.38, 0.01);
    EXPECT_NEAR(white.b, -19.37, 0.01);
}

TEST(XYZToLab, ClampsEachComponent)
{
    // Huge X and Y with zero Z push L past 100 and b past 127, and each is expected at its limit.
    // At the low end, a clamps to -128.
    const Lab lab = XYZToLab({1000, 1000, 0});
    EXPECT_EQ(lab.L, 100);
    EXPECT_EQ(lab.b, 127);
    const Lab negative = XYZToLab({0, 1000, 1000});
    EXPECT_EQ(negative.a, -128);
}

TEST(LabToLCh, HueLiesAboveZeroAndUpToThreeSixty)
{
    // A zero angle, whether from black or from the positive a axis, is reported as 360, not 0.
    EXPECT_EQ(LabToLCh({0, 0, 0}).h, 360);     // black
    EXPECT_EQ(LabToLCh({50, 10, 0}).h, 360);   // positive a axis
    EXPECT_DOUBLE_EQ(LabToLCh({50, 0, 10}).h, 90);
    EXPECT_DOUBLE_EQ(LabToLCh({50, -10, 0}).h, 180);
    EXPECT_DOUBLE_EQ(LabToLCh({50, 0, -10}).h, 270);
    // Chroma is the length of (a, b): 3 and 4 give 5.
    EXPECT_DOUBLE_EQ(LabToLCh({50, 3, 4}).C, 5);
    EXPECT_EQ(LabToLCh({42, 3, 4}).L, 42);
}

TEST(RGBToHSL, GreysHaveNoHueOrSaturation)
{
    for (int grey : {0, 1, 127, 128, 255}) {
        const HSLFractions hsl = RGBToHSL(grey, grey, grey);
        EXPECT_EQ(hsl.H, 0);
        EXPECT_EQ(hsl.S, 0);
        EXPECT_DOUBLE_EQ(hsl.L, grey / 255.0);
    }
}

TEST(RGBToHSL, PrimaryAndNearlyFullTurn)
{
    const HSLFractions red = RGBToHSL(255, 0, 0);
    EXPECT_EQ(red.H, 0);
    EXPECT_EQ(red.S, 1);
    // Red's largest and smallest channels are 1 and 0, so L is their mean, 0.5, and S is 1.
    EXPECT_EQ(red.L, 0.5);
    // More blue than green: FloatMod brings the negative hue round to just below 1.
    EXPECT_NEAR(RGBToHSL(255, 0, 1).H, 0.99935, 0.00001);
    // Green's hue is one third of a full turn.
    EXPECT_DOUBLE_EQ(ColorToHSL(0x00FF00).H, 1.0 / 3);
}

TEST(RGBToHSV, FractionsOfTheLargestChannel)
{
    const HSVFractions nearRed = RGBToHSV(255, 0, 1);
    EXPECT_NEAR(nearRed.H, 0.99935, 0.00001);
    EXPECT_EQ(nearRed.S, 1);
    EXPECT_EQ(nearRed.V, 1);
    const HSVFractions grey = RGBToHSV(51, 51, 51);
    EXPECT_EQ(grey.H, 0);
    EXPECT_EQ(grey.S, 0);
    EXPECT_DOUBLE_EQ(grey.V, 0.2);
    // 0xFF0000 is blue in this layout, and blue's hue is 240 / 360 = 4 / 6.
    EXPECT_DOUBLE_EQ(ColorToHSV(0xFF0000).H, 4.0 / 6);
}

struct HSVFractionCase {
    double H, S, V;
    RGBBytes expected;
};

class HSVToRGBTable : public testing::TestWithParam<HSVFractionCase> {};

TEST_P(HSVToRGBTable, WrapsAndRoundsHalfToEven)
{
    const HSVFractionCase& c = GetParam();
    const RGBBytes rgb = HSVToRGB(c.H, c.S, c.V);
    EXPECT_EQ(rgb.R, c.expected.R) << "H " << c.H;
    EXPECT_EQ(rgb.G, c.expected.G) << "H " << c.H;
    EXPECT_EQ(rgb.B, c.expected.B) << "H " << c.H;
}

// H is a fraction of a turn, multiplied by 6 to pick a sector. In the last row, V = 0.8 gives 204,
// p = 0.8 * (1 - 0.5) gives 102, and in sector 3 q = 0.8 * (1 - 0.5 / 3) gives 170.
INSTANTIATE_TEST_SUITE_P(Table, HSVToRGBTable, testing::Values(
    HSVFractionCase{0, 1, 1, {255, 0, 0}},
    HSVFractionCase{1, 1, 1, {255, 0, 0}},       // i = 6, remainder 0
    HSVFractionCase{0.5, 1, 1, {0, 255, 255}},
    HSVFractionCase{1.5, 1, 1, {0, 255, 255}},   // wraps like 0.5
    HSVFractionCase{0.3, 0, 0.5, {128, 128, 128}}, // 127.5 rounds to 128
    HSVFractionCase{0.9, 0, 0.5, {128, 128, 128}},
    HSVFractionCase{-0.5, 1, 1, {0, 0, 0}},      // remainder -3: black
    HSVFractionCase{-1, 1, 1, {255, 0, 0}},      // remainder 0
    // Inside every sector, where the two channels that are not V differ.
    HSVFractionCase{45.0 / 360, 1, 1, {255, 191, 0}},    // sector 0: t = 0.75
    HSVFractionCase{0.25, 1, 1, {128, 255, 0}},          // sector 1: q = 0.5, 127.5 to even
    HSVFractionCase{150.0 / 360, 1, 1, {0, 255, 128}},   // sector 2: t = 0.5
    HSVFractionCase{200.0 / 360, 1, 1, {0, 170, 255}},   // sector 3: q = 2/3
    HSVFractionCase{0.75, 1, 1, {128, 0, 255}},          // sector 4: t = 0.5
    HSVFractionCase{330.0 / 360, 1, 1, {255, 0, 128}},   // sector 5: q = 0.5
    HSVFractionCase{200.0 / 360, 0.5, 0.8, {102, 170, 204}}
));

TEST(HSVToColor, BuildsTheColourValueRedLow)
{
    // Red lands in the low byte of the colour value and blue in the high byte.
    EXPECT_EQ(HSVToColor(0, 1, 1), 0x0000FF);
    EXPECT_EQ(HSVToColor(2.0 / 3, 1, 1), 0xFF0000);
}

TEST(ClampFloat, LowThenHighAndNaNUntouched)
{
    double v = -5;
    ClampFloat(v, 0, 100);
    EXPECT_EQ(v, 0);
    v = 150;
    ClampFloat(v, 0, 100);
    EXPECT_EQ(v, 100);
    // A NaN comes back unchanged rather than being forced to either bound.
    v = std::numeric_limits<double>::quiet_NaN();
    ClampFloat(v, 0, 100);
    EXPECT_TRUE(std::isnan(v));
}

TEST(FloatMod, NegativeDividendComesBackPositive)
{
    // The result takes the sign of the divisor, so -1 modulo 6 is 5, where std::fmod would give
    // -1.
    EXPECT_DOUBLE_EQ(FloatMod(-1, 6), 5);
    EXPECT_DOUBLE_EQ(FloatMod(7, 6), 1);
    EXPECT_DOUBLE_EQ(FloatMod(6, 6), 0);
}

} // namespace
