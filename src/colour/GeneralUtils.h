#pragma once

#include "colour/ColorValue.h"

#include <optional>
#include <string>

// Colour texts, contrast and inverse colours.

// RRGGBB of the colour the desktop shows: a system colour is resolved first.
std::string ColorToHexRGB(TColor c);
// "$00" followed by BBGGRR, from a six-character hex text RRGGBB.
std::string HexRGBToDollarBGR(const std::string& hex);
// #RRGGBB to a colour; 0 when the text is not usable.
TColor HTMLToColor(const std::string& webText);

// The colour combo's texts of a colour.
// The decimal red, green and blue of a colour value joined by single
// blanks: $00FF8000 gives "0 128 255".
std::string ColorToRGBText(TColor c);
// Reads bytes 2-3 as red, 4-5 as green and 6-7 as blue in hexadecimal, in
// either case; the first byte is not examined and missing bytes give no
// digits, so "#FF" is red 255 and "e" is black. Any other character than a
// hexadecimal digit in those places gives nothing.
std::optional<TColor> HTMLColorToColor(const std::string& text);
// "#RRGGBB" of the colour the desktop shows: a system colour is resolved
// first.
std::string ColorToHTMLColor(TColor c);

std::string RedText(TColor c);
std::string GreenText(TColor c);
std::string BlueText(TColor c);

// Each byte replaced by 255 minus itself; the top byte cleared.
TColor InvertColor(TColor c);
// Black or white text for a background, weighted by luminance.
TColor ContrastColor(TColor c);
// Black or white text for a background, by the plain sum of the bytes.
TColor ContrastColorSum(TColor c);

struct CMYFractions {
    double c = 0;
    double m = 0;
    double y = 0;
};
// (1 - x) - k for each channel, with no clamping.
CMYFractions RGBToCMYMinusK(double r, double g, double b, double k);
