#pragma once

#include <cstdint>

// A colour value is a signed 32-bit integer laid out $00BBGGRR: red in the
// low byte, then green, then blue. The top byte is ignored by the colour
// rules, except that a set top bit marks a system colour whose low byte is
// the index of one of the desktop's system colours.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// System colours: the top bit set and the index of the system colour below.
inline constexpr TColor SystemColorBit = static_cast<TColor>(0x80000000u);
inline constexpr TColor clWindow = SystemColorBit | 5;
inline constexpr TColor clWindowText = SystemColorBit | 8;
inline constexpr TColor clHighlight = SystemColorBit | 13;
inline constexpr TColor clHighlightText = SystemColorBit | 14;
inline constexpr TColor clBtnFace = SystemColorBit | 15;
inline constexpr TColor clBtnText = SystemColorBit | 18;

constexpr int RedOf(TColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu); }
constexpr int GreenOf(TColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFFu); }
constexpr int BlueOf(TColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFFu); }

// Builds $00BBGGRR from the low bytes of the three arguments.
constexpr TColor RGBToColor(int r, int g, int b)
{
    return static_cast<TColor>((static_cast<std::uint32_t>(b) & 0xFFu) << 16
                               | (static_cast<std::uint32_t>(g) & 0xFFu) << 8
                               | (static_cast<std::uint32_t>(r) & 0xFFu));
}

constexpr bool IsSystemColor(TColor c) { return c < 0; }

struct RGBBytes {
    int R = 0;
    int G = 0;
    int B = 0;
    friend bool operator==(const RGBBytes&, const RGBBytes&) = default;
};

constexpr RGBBytes ColorToBytes(TColor c) { return {RedOf(c), GreenOf(c), BlueOf(c)}; }
