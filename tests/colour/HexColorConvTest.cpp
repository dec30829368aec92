/*
 * Checks that ColorToHex writes the low byte first as red, in upper-case hex, and ignores the top
 * byte, so clNone and clBtnFace show only their low bytes.
 */
#include "colour/HexColorConv.h"

#include <gtest/gtest.h>

TEST(ColorToHex, WritesRedFirstInUpperCase)
{
    EXPECT_EQ(ColorToHex(0x1313E8), "E81313");
    EXPECT_EQ(ColorToHex(0), "000000");
    EXPECT_EQ(ColorToHex(0xABCDEF), "EFCDAB");
}

TEST(ColorToHex, IgnoresTheTopByte)
{
    EXPECT_EQ(ColorToHex(clNone), "FFFFFF");
    EXPECT_EQ(ColorToHex(clBtnFace), "0F0000"); // no system-colour resolution here
}
