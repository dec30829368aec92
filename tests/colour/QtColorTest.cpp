/*
 * Tests the conversions between TColor and Qt's colour types in platform. ToQtTable swaps in a
 * palette with distinct active Button, Highlight, Base and Text colours, and restores the saved
 * one afterwards. A resolved system colour can then be told apart from its plain low bytes. Pixels
 * are compared as text through PixelText, so a failure shows 0xAARRGGBB. The FromQColor and
 * FromQRgb tables check the reverse direction: the byte order flips and alpha is dropped.
 */
#include "colour/QtColor.h"

#include "ColorTestUtils.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

// 16 bytes hold "0x", eight hex digits and the terminator.
std::string PixelText(QRgb p)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(p));
    return text;
}

struct ToQtCase {
    const char* what;
    TColor color;
    QRgb shown; // opaque 0xAARRGGBB
};

// The palette every row is read against: each role a system colour of the
// table maps onto has its own colour, none equal to a system colour's low
// bytes.
// gtest prints a row by its description.
std::ostream& operator<<(std::ostream& out, const ToQtCase& c) { return out << c.what; }

class ToQtTable : public testing::TestWithParam<ToQtCase> {
protected:
    void SetUp() override
    {
        // The saved palette is restored in TearDown, so later tests in the process see the
        // original colours.
        saved_ = QGuiApplication::palette();
        QPalette palette = saved_;
        palette.setColor(QPalette::Active, QPalette::Button, QColor(0x12, 0x34, 0x56));
        palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0xAB, 0xCD, 0xEF));
        palette.setColor(QPalette::Active, QPalette::Base, QColor(0xFE, 0xDC, 0xBA));
        palette.setColor(QPalette::Active, QPalette::Text, QColor(0x01, 0x02, 0x03));
        QGuiApplication::setPalette(palette);
    }
    void TearDown() override { QGuiApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

TEST_P(ToQtTable, ToQRgb)
{
    EXPECT_EQ(PixelText(GetParam().shown), PixelText(platform::ToQRgb(GetParam().color))) << GetParam().what;
}

TEST_P(ToQtTable, ToQColorIsTheSameOpaqueColour)
{
    const QColor shown = platform::ToQColor(GetParam().color);
    EXPECT_TRUE(shown.isValid()) << GetParam().what;
    // A plain RGB spec is required, not just an equal colour.
    EXPECT_EQ(QColor::Rgb, shown.spec()) << GetParam().what;
    EXPECT_EQ(PixelText(GetParam().shown), PixelText(shown.rgba())) << GetParam().what;
}

// Only a top byte carrying the system bit is looked up. In 0x80FFFF0F only the low byte 0x0F
// counts, which makes it clBtnFace and gives the Button colour 0x123456. A top byte without the
// bit, as in 0x12345678, is simply dropped. Index 25 has no palette role and gives opaque black.
INSTANTIATE_TEST_SUITE_P(Table, ToQtTable, testing::Values(
    ToQtCase{"plain $1313E8, red in the low byte", 0x1313E8, 0xFFE81313},
    ToQtCase{"plain $00FF8000", 0x00FF8000, 0xFF0080FF},
    ToQtCase{"black", clBlack, 0xFF000000},
    ToQtCase{"white", clWhite, 0xFFFFFFFF},
    ToQtCase{"clNone: its low bytes, white", clNone, 0xFFFFFFFF},
    ToQtCase{"clDefault: its low bytes, black", clDefault, 0xFF000000},
    ToQtCase{"a top byte without the system bit is dropped", 0x12345678, 0xFF785634},
    ToQtCase{"clBtnFace through the palette's button", clBtnFace, 0xFF123456},
    ToQtCase{"clHighlight through the palette's highlight", clHighlight, 0xFFABCDEF},
    ToQtCase{"clWindow through the palette's base", clWindow, 0xFFFEDCBA},
    ToQtCase{"clWindowText through the palette's text", clWindowText, 0xFF010203},
    ToQtCase{"a system colour reads only its index byte", static_cast<TColor>(0x80FFFF0Fu), 0xFF123456},
    ToQtCase{"a system index without a palette role", SystemColorBit | 25, 0xFF000000}
));

struct FromQColorCase {
    const char* what;
    QColor color;
    TColor expected;
};

std::ostream& operator<<(std::ostream& out, const FromQColorCase& c) { return out << c.what; }

class FromQColorTable : public testing::TestWithParam<FromQColorCase> {};

TEST_P(FromQColorTable, GivesBBGGRR)
{
    EXPECT_COLOR_EQ(GetParam().expected, platform::FromQColor(GetParam().color)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, FromQColorTable, testing::Values(
    FromQColorCase{"red first becomes the low byte", QColor(0xE8, 0x13, 0x13), 0x1313E8},
    FromQColorCase{"blue last becomes the third byte", QColor(0x00, 0x80, 0xFF), 0x00FF8000},
    FromQColorCase{"white", QColor(Qt::white), 0xFFFFFF},
    FromQColorCase{"alpha is dropped", QColor(0x12, 0x34, 0x56, 0x40), 0x563412},
    FromQColorCase{"an HSV colour gives its RGB", QColor::fromHsv(240, 255, 255), 0xFF0000},
    FromQColorCase{"an invalid colour gives black", QColor(), 0x000000}
));

struct FromQRgbCase {
    QRgb pixel;
    TColor expected;
};

std::ostream& operator<<(std::ostream& out, const FromQRgbCase& c) { return out << PixelText(c.pixel); }

class FromQRgbTable : public testing::TestWithParam<FromQRgbCase> {};

TEST_P(FromQRgbTable, GivesBBGGRR)
{
    EXPECT_COLOR_EQ(GetParam().expected, platform::FromQRgb(GetParam().pixel)) << PixelText(GetParam().pixel);
}

INSTANTIATE_TEST_SUITE_P(Table, FromQRgbTable, testing::Values(
    FromQRgbCase{0xFFE81313, 0x1313E8},
    FromQRgbCase{0xFF0080FF, 0x00FF8000},
    FromQRgbCase{0x80E81313, 0x1313E8},
    FromQRgbCase{0x00000000, 0x000000},
    FromQRgbCase{0xFFFFFFFF, 0xFFFFFF}
));

} // namespace
