/*
 * Fills hint formats with one colour's values. FormatHint converts the colour once into each
 * colour space and turns each placeholder's value into decimal text, or '#' plus the hex digits.
 * It then rewrites the format with one case-insensitive QString replacement per placeholder, in
 * list order. ReplaceAllNoCase is the same replacement for a single pair of texts.
 */
#include "colour/FormatHint.h"

#include "colour/ColorSpaceConv.h"
#include "colour/HexColorConv.h"
#include "colour/Rounding.h"

#include <QString>

#include <utility>
#include <vector>

std::string ReplaceAllNoCase(const std::string& s, const std::string& oldText,
                             const std::string& newText)
{
    if (oldText.empty())
        return s;
    QString text = QString::fromStdString(s);
    text.replace(QString::fromStdString(oldText), QString::fromStdString(newText),
                 Qt::CaseInsensitive);
    return text.toStdString();
}

std::string FormatHint(const std::string& format, TColor color)
{
    const HSLFractions hsl = ColorToHSL(color);
    const HSVFractions hsv = ColorToHSV(color);
    const Lab lab = ColorToLab(color);
    const XYZ xyz = RGBToXYZ(color);
    const LCh lch = ColorToLCh(color);
    const CMYK cmyk = ColorToCMYK(color);

    auto number = [](int n) { return std::to_string(n); };
    // Fractions are scaled first, then rounded half to even: a saturation of 0.5 gives 127.5,
    // written as 128, and the hue fraction times 360 gives degrees.
    auto rounded = [](double x) { return std::to_string(RoundHalfEven(x)); };

    // The order is part of the meaning: see the header.
    const std::vector<std::pair<const char*, std::string>> steps = {
        {"%hex", "#" + ColorToHex(color)},
        {"%cieL", rounded(lab.L)},
        {"%cieA", rounded(lab.a)},
        {"%cieB", rounded(lab.b)},
        {"%cieX", rounded(xyz.X)},
        {"%cieY", rounded(xyz.Y)},
        {"%cieZ", rounded(xyz.Z)},
        {"%cieC", rounded(lch.C)},
        {"%cieH", rounded(lch.h)},
        {"%hslH", rounded(hsl.H * 360)},
        {"%hslS", rounded(hsl.S * 255)},
        {"%hslL", rounded(hsl.L * 255)},
        {"%hsvH", rounded(hsv.H * 360)},
        {"%hsvS", rounded(hsv.S * 255)},
        {"%hsvV", rounded(hsv.V * 255)},
        {"%r", number(RedOf(color))},
        {"%g", number(GreenOf(color))},
        {"%b", number(BlueOf(color))},
        {"%c", number(cmyk.C)},
        {"%m", number(cmyk.M)},
        {"%y", number(cmyk.Y)},
        {"%k", number(cmyk.K)},
        {"%h", rounded(hsl.H * 360)},
        {"%s", rounded(hsl.S * 255)},
        {"%l", rounded(hsl.L * 255)},
        {"%v", rounded(hsv.V * 255)},
    };

    QString text = QString::fromStdString(format);
    // Each pass rescans the whole text built so far. No value can be rematched, because values
    // hold only digits, '-', '#' and hex letters, never '%'. A "%value" still in the format
    // matches the final "%v" and leaves "alue" behind.
    for (const auto& [placeholder, value] : steps)
        text.replace(QLatin1String(placeholder), QString::fromStdString(value), Qt::CaseInsensitive);
    return text.toStdString();
}
