#include "colour/GeneralUtils.h"

#include "colour/HexColorConv.h"
#include "colour/SystemColors.h"
#include "base/RuntimeText.h"

#include <cctype>

std::string ColorToHexRGB(TColor c)
{
    return ColorToHex(platform::ColorToRGB(c));
}

namespace {

// Like Pascal's Copy: a range past the end gives what is there, or nothing.
std::string CopyClamped(const std::string& s, std::size_t pos, std::size_t count)
{
    return pos < s.size() ? s.substr(pos, count) : std::string();
}

} // namespace

std::string HexRGBToDollarBGR(const std::string& hex)
{
    return "$00" + CopyClamped(hex, 4, 2) + CopyClamped(hex, 2, 2) + CopyClamped(hex, 0, 2);
}

TColor HTMLToColor(const std::string& webText)
{
    if (webText.size() != 7)
        return 0;
    int value = 0;
    // Blue, green and red pairs, as the $BBGGRR colour text reads them.
    for (const std::size_t pos : {5u, 6u, 3u, 4u, 1u, 2u}) {
        const unsigned char ch = static_cast<unsigned char>(webText[pos]);
        if (!std::isxdigit(ch))
            return 0;
        const int digit = std::isdigit(ch) ? ch - '0' : std::toupper(ch) - 'A' + 10;
        value = value * 16 + digit;
    }
    return value;
}

std::string ColorToRGBText(TColor c)
{
    return std::to_string(RedOf(c)) + ' ' + std::to_string(GreenOf(c)) + ' ' + std::to_string(BlueOf(c));
}

std::optional<TColor> HTMLColorToColor(const std::string& text)
{
    // Blue, green and red in the dollar notation of the integer conversion.
    const std::string dollar = "$00" + CopyClamped(text, 5, 2) + CopyClamped(text, 3, 2) + CopyClamped(text, 1, 2);
    const std::optional<int> value = platform::StrToInt(dollar);
    if (!value)
        return std::nullopt;
    return static_cast<TColor>(*value);
}

std::string ColorToHTMLColor(TColor c)
{
    return '#' + ColorToHexRGB(c);
}

std::string RedText(TColor c) { return std::to_string(RedOf(c)); }
std::string GreenText(TColor c) { return std::to_string(GreenOf(c)); }
std::string BlueText(TColor c) { return std::to_string(BlueOf(c)); }

TColor InvertColor(TColor c)
{
    return RGBToColor(255 - RedOf(c), 255 - GreenOf(c), 255 - BlueOf(c));
}

TColor ContrastColor(TColor c)
{
    // Black and every system colour (negative through its top bit) get white.
    if (c <= 0)
        return clWhite;
    if (c == clWhite)
        return clBlack;
    const double x = 1 - ((RedOf(c) * 0.299 + GreenOf(c) * 0.587) + BlueOf(c) * 0.114) / 255;
    return x < 0.5 ? clBlack : clWhite;
}

TColor ContrastColorSum(TColor c)
{
    const TColor rgb = platform::ColorToRGB(c);
    return RedOf(rgb) + GreenOf(rgb) + BlueOf(rgb) >= 384 ? clBlack : clWhite;
}

CMYFractions RGBToCMYMinusK(double r, double g, double b, double k)
{
    return {(1 - r) - k, (1 - g) - k, (1 - b) - k};
}
