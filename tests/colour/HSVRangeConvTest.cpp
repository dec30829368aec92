#include "colour/HSVRangeConv.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& out, const HSVRange& hsv)
{
    return out << "HSV(" << hsv.H << ", " << hsv.S << ", " << hsv.V << ")";
}

static std::ostream& operator<<(std::ostream& out, const RGBBytes& rgb)
{
    return out << "RGB(" << rgb.R << ", " << rgb.G << ", " << rgb.B << ")";
}

struct RGBToHSVCase {
    RGBBytes rgb;
    HSVRange expected;
};

class RGBToHSVRangeTest : public testing::TestWithParam<RGBToHSVCase> {};

TEST_P(RGBToHSVRangeTest, GivesRoundedHueSaturationAndValue)
{
    const auto& [rgb, expected] = GetParam();
    EXPECT_EQ(RGBToHSVRange(rgb.R, rgb.G, rgb.B), expected) << rgb;
}

INSTANTIATE_TEST_SUITE_P(Table, RGBToHSVRangeTest, testing::Values(
    RGBToHSVCase{{0, 0, 0}, {0, 0, 0}},
    RGBToHSVCase{{255, 255, 255}, {0, 0, 255}},
    RGBToHSVCase{{77, 77, 77}, {0, 0, 77}},
    RGBToHSVCase{{255, 0, 1}, {360, 255, 255}},   // hue 359.76 rounds up to 360
    RGBToHSVCase{{10, 20, 30}, {210, 170, 30}},
    RGBToHSVCase{{0, 255, 0}, {120, 255, 255}},
    RGBToHSVCase{{0, 0, 255}, {240, 255, 255}},
    // Exact halves go to the even neighbour.
    RGBToHSVCase{{120, 1, 0}, {0, 255, 120}},     // hue 0.5
    RGBToHSVCase{{120, 3, 0}, {2, 255, 120}},     // hue 1.5
    RGBToHSVCase{{120, 5, 0}, {2, 255, 120}},     // hue 2.5
    RGBToHSVCase{{6, 5, 5}, {0, 42, 6}},          // saturation 42.5
    RGBToHSVCase{{200, 100, 100}, {0, 128, 200}}  // saturation 127.5
));

struct HSVToRGBCase {
    HSVRange hsv;
    RGBBytes expected;
};

class HSVRangeToRGBTest : public testing::TestWithParam<HSVToRGBCase> {};

TEST_P(HSVRangeToRGBTest, GivesTruncatedBytes)
{
    const auto& [hsv, expected] = GetParam();
    EXPECT_EQ(HSVRangeToRGB(hsv.H, hsv.S, hsv.V), expected) << hsv;
}

INSTANTIATE_TEST_SUITE_P(Table, HSVRangeToRGBTest, testing::Values(
    HSVToRGBCase{{0, 255, 255}, {255, 0, 0}},
    HSVToRGBCase{{120, 255, 255}, {0, 255, 0}},
    HSVToRGBCase{{240, 255, 255}, {0, 0, 255}},
    HSVToRGBCase{{30, 255, 255}, {255, 128, 0}},    // t = 255 - 127 (127.5 truncated)
    HSVToRGBCase{{360, 128, 200}, {200, 100, 100}}, // 360 is the same red as 0
    HSVToRGBCase{{0, 128, 200}, {200, 100, 100}},
    HSVToRGBCase{{123, 0, 77}, {77, 77, 77}},       // no saturation: grey
    HSVToRGBCase{{300, 0, 0}, {0, 0, 0}},
    // Each wrap step is taken once.
    HSVToRGBCase{{361, 255, 255}, {255, 5, 0}},
    HSVToRGBCase{{-1, 255, 255}, {255, 0, 5}},
    HSVToRGBCase{{721, 255, 255}, {0, 0, 0}},
    // Inside every sector, where the two channels that are not V differ.
    HSVToRGBCase{{45, 255, 255}, {255, 192, 0}},     // sector 0: t = 255 - 63
    HSVToRGBCase{{90, 255, 255}, {128, 255, 0}},     // sector 1: q = 255 - 127
    HSVToRGBCase{{150, 255, 255}, {0, 255, 128}},    // sector 2: t
    HSVToRGBCase{{200, 255, 255}, {0, 170, 255}},    // sector 3: q = 255 - 85
    HSVToRGBCase{{270, 255, 255}, {128, 0, 255}},    // sector 4: t
    HSVToRGBCase{{330, 255, 255}, {255, 0, 128}},    // sector 5: q
    HSVToRGBCase{{200, 128, 200}, {100, 167, 200}}   // p = 200 - 100, q = 200 - 33
));

TEST(HSVRangeToRGBTriple, StoresBlueFirst)
{
    const TRGBTriple triple = HSVRangeToRGBTriple(30, 255, 255);
    EXPECT_EQ(triple.rgbtRed, 255);
    EXPECT_EQ(triple.rgbtGreen, 128);
    EXPECT_EQ(triple.rgbtBlue, 0);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&triple)[0], 0);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&triple)[2], 255);
}

TEST(MakeRGBTriple, KeepsTheLowByteOfEachArgument)
{
    EXPECT_EQ(MakeRGBTriple(static_cast<std::uint8_t>(300), 2, 3), (TRGBTriple{3, 2, 44}));
}

TEST(ColorHSV, ReadsTheThreeLowBytes)
{
    EXPECT_EQ(ColorHue(0x1313E8), 0);
    EXPECT_EQ(ColorSaturation(0x1313E8), 234);
    EXPECT_EQ(ColorValue(0x1313E8), 232);
    EXPECT_EQ(ColorHue(0x1E1E0A), 180);   // (10, 30, 30): green and blue tie, green wins
    // The no-colour value reads as white.
    EXPECT_EQ(ColorValue(clNone), 255);
    EXPECT_EQ(ColorSaturation(clNone), 0);
    // A system colour reads as red = its index.
    EXPECT_EQ(ColorValue(clBtnFace), 15);
}

TEST(HSVRoundTrip, NeedNotReturnTheSameBytes)
{
    // Hue and saturation are rounded and q, t truncate.
    const HSVRange hsv = RGBToHSVRange(17, 99, 201);
    EXPECT_EQ(hsv, (HSVRange{213, 233, 201}));
    EXPECT_EQ(HSVRangeToRGB(hsv.H, hsv.S, hsv.V), (RGBBytes{18, 100, 201}));
    // (255, 0, 1) comes back as pure red through hue 360.
    EXPECT_EQ(HSVRangeToRGB(360, 255, 255), (RGBBytes{255, 0, 0}));
}
