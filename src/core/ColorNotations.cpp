/*
 * Turns a colour into any of ten notation texts and reads a typed text back into a colour. Reading
 * first guesses the notation from the text's shape. Each hex-style notation is then brought to one
 * dollar text, "$00" plus blue, green and red digits, which a single StrToInt call converts.
 * Integer text is converted directly, while RGB and HSV texts only pass a three-word test here;
 * ParseRGBFields and ParseHSVFields read their fields. Each refusal holds its message, two CRs and
 * the refused text.
 */
#include "core/ColorNotations.h"

#include "base/TextHelpers.h"
#include "colour/GeneralUtils.h"
#include "colour/HexColorConv.h"
#include "base/RuntimeText.h"
#include "support/NewCSV.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

constexpr char CR = '\r';
const std::string Separator = ",";

std::string WithoutDollar(const std::string& dollarText)
{
    return dollarText.substr(1);
}

// One significant digit in general format, as "%.1g" writes it.
std::string OneDigit(double value, char decimalSeparator)
{
    // to_chars with precision 1 writes 0.8 as "0.8", 0.0941 as "0.09" and 0 as "0"; the dot is
    // then swapped for the given separator.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 1);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

// A run of commas counts as one separator; commas at the ends start or end
// no word.
int CommaWords(const std::string& text)
{
    // ",,1,,2,3," counts 3; blanks are no separators, so "1 2 3" counts 1.
    int words = 0;
    bool inWord = false;
    for (const char ch : text) {
        if (ch == ',') {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

std::optional<std::array<std::string, 3>> FirstThreeFields(const std::string& text)
{
    TNewCSV csv;
    csv.SetSeparator(Separator);
    csv.SetSourceString(text);
    if (csv.FieldCount() < 3)
        return std::nullopt;
    return std::array<std::string, 3>{csv.FieldList()[0], csv.FieldList()[1], csv.FieldList()[2]};
}

ParseOutcome Rejected(int index, std::string_view message, const std::string& text)
{
    ParseOutcome outcome;
    outcome.kind = ParseOutcome::Kind::Message;
    outcome.index = index;
    outcome.message = std::string(message) + CR + CR + text;
    return outcome;
}

ParseOutcome Accepted(int index, ParseOutcome::Kind kind, TColor color = 0)
{
    ParseOutcome outcome;
    outcome.kind = kind;
    outcome.index = index;
    outcome.color = color;
    return outcome;
}

// "$00" + BBGGRR for a C++ or VB text t whose colour digits are BBGGRR.
std::string DollarTextOfBGR(const std::string& t)
{
    // t holds blue, green, red pairs, which are reordered to red, green, blue for
    // HexRGBToDollarBGR: "0000FF" gives rr "FF", gg "00", bb "00", so "FF0000".
    const std::string rr = RightChars(t, 2);
    const std::string gg = RightChars(LeftChars(t, 4), 2);
    const std::string bb = LeftChars(t, 2);
    return HexRGBToDollarBGR(rr + gg + bb);
}

} // namespace

std::string FormatCMYK(RGBBytes sliders, char decimalSeparator)
{
    const double r = sliders.R / 255.0;
    const double g = sliders.G / 255.0;
    const double b = sliders.B / 255.0;
    // K is one minus the brightest channel: sliders 255, 51, 51 give r 1, g 0.2, b 0.2 and so k 0.
    const double k = std::min({1 - r, 1 - g, 1 - b});
    const CMYFractions cmy = RGBToCMYMinusK(r, g, b, k);
    return OneDigit(cmy.c, decimalSeparator) + ' ' + OneDigit(cmy.m, decimalSeparator) + ' '
           + OneDigit(cmy.y, decimalSeparator) + ' ' + OneDigit(k, decimalSeparator);
}

char LocaleDecimalSeparator()
{
    const QString separator = QLocale().decimalPoint();
    // A character with no Latin-1 form gives 0 from toLatin1 and so "."; a separator longer than
    // one character also gives ".".
    const char ascii = separator.size() == 1 ? separator.at(0).toLatin1() : '.';
    return ascii == 0 ? '.' : ascii;
}

std::optional<std::string> FormatColorText(int index, TColor color, const NotationControls& controls)
{
    // hex holds red, green, blue digits and dollar the "$00" blue, green, red text; the decimal,
    // C++, VB and Delphi forms are all cut from dollar.
    const std::string hex = ColorToHex(color);
    const std::string dollar = HexRGBToDollarBGR(hex);
    switch (index) {
    case NotationHashHex: return "#" + hex;
    case NotationHex: return hex;
    case NotationDecimal: return dollar;
    case NotationRGB:
        return std::to_string(RedOf(color)) + "," + std::to_string(GreenOf(color)) + ","
               + std::to_string(BlueOf(color));
    case NotationHSV:
        // The HSV and CMYK forms come from the controls, not from color, so they show the
        // controls' state even when color differs.
        return controls.hsvTexts[0] + "," + controls.hsvTexts[1] + "," + controls.hsvTexts[2];
    case NotationCMYK: return FormatCMYK(controls.sliders, controls.decimalSeparator);
    case NotationCpp: return "0x" + WithoutDollar(dollar);
    case NotationVB: return "&h" + dollar.substr(3);
    case NotationDelphi: return "$" + WithoutDollar(dollar);
    case NotationInteger: return std::to_string(color);
    default: return std::nullopt;
    }
}

int DetectNotation(const std::string& trimmed, int currentIndex)
{
    // Every rule that holds sets the index; a later one overrides an earlier.
    const std::size_t n = trimmed.size();
    int index = currentIndex;
    if (StartsWith(trimmed, "#") && n == 7)
        index = NotationHashHex;
    // Any six characters not starting with #, $ or & count as hex whatever the chosen index, so
    // 123456 typed in Integer notation is read as hex.
    if (n == 6 && !StartsWith(trimmed, "#") && !StartsWith(trimmed, "$") && !StartsWith(trimmed, "&"))
        index = NotationHex;
    if (StartsWith(trimmed, "$") && n == 9)
        index = NotationDecimal;
    if (StartsWith(trimmed, "&h") && n == 8)
        index = NotationVB;
    // "$00FF8000" meets the decimal rule and then this one, so it ends as Delphi; "$12FF8000"
    // stays decimal. Both are read the same way.
    if (StartsWith(trimmed, "$00") && n == 9)
        index = NotationDelphi;
    if (LeftChars(trimmed, 4) == "0x00" && n == 10)
        index = NotationCpp;
    return index;
}

ParseOutcome ParseColorText(const std::string& text, int currentIndex)
{
    std::string t = platform::Trim(text);
    const int index = DetectNotation(t, currentIndex);

    std::string colorText;
    switch (index) {
    case NotationHashHex:
        // A # hex text chosen without "#" gets one and must then be seven characters long.
        if (!StartsWith(t, "#"))
            t = "#" + t;
        if (t.size() != 7)
            return Rejected(index, "Cannot create # hex Color from: ", t);
        colorText = HexRGBToDollarBGR(RightChars(t, 6));
        break;
    case NotationHex:
        if (StartsWith(t, "#"))
            t = RightChars(t, 6);
        if (t.size() != 6)
            return Rejected(index, "Cannot create  hex Color from: ", t);
        colorText = HexRGBToDollarBGR(t);
        break;
    case NotationDecimal:
    case NotationDelphi:
        if (!StartsWith(t, "$"))
            t = "$" + t;
        if (t.size() != 9)
            return Rejected(index, "Cannot create  decimal Color from: ", t);
        colorText = t;
        break;
    case NotationRGB:
        // Only the word count is checked here; the colour stays 0.
        if (CommaWords(t) != 3)
            return Rejected(index, "Cannot create  RGB Color from: ", t);
        return Accepted(index, ParseOutcome::Kind::RGBText);
    case NotationHSV:
        if (CommaWords(t) != 3)
            return Rejected(index, "Cannot create HSV Color from: ", t);
        return Accepted(index, ParseOutcome::Kind::HSVText);
    case NotationCMYK:
        return Accepted(index, ParseOutcome::Kind::Nothing);
    case NotationCpp:
        // Fails only when C++ was chosen, since a detected C++ text always has the prefix.
        if (LeftChars(t, 4) != "0x00")
            return Rejected(index, "Cannot create Color from: ", t);
        if (t.size() != 10)
            return Rejected(index, "Cannot create  C++ Color from: ", t);
        colorText = DollarTextOfBGR(t.substr(4));
        break;
    case NotationVB:
        // The first two characters are dropped as the "&h" prefix without being checked; a
        // detected VB text leaves six digits.
        colorText = DollarTextOfBGR(t.size() > 2 ? t.substr(2) : std::string());
        break;
    case NotationInteger: {
        const std::optional<int> value = platform::StrToInt(t);
        if (!value)
            return Rejected(index, "Cannot create an Integer Color from: ", t);
        return Accepted(index, ParseOutcome::Kind::Color, *value);
    }
    default:
        break; // no notation selected: the colour text stays empty
    }

    // The shared conversion for every dollar text; its refusal quotes the converted text rather
    // than what was typed.
    const std::optional<int> value = platform::StrToInt(colorText);
    if (!value)
        return Rejected(index, "[IMPORT] Cannot create Color from: ", colorText);
    return Accepted(index, ParseOutcome::Kind::Color, *value);
}

std::optional<std::array<int, 3>> ParseRGBFields(const std::string& text)
{
    // Blanks go before the split, so " 255, 0 ,7" reads as 255, 0, 7.
    const auto fields = FirstThreeFields(ReplaceAll(text, " ", ""));
    if (!fields)
        return std::nullopt;
    std::array<int, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<int> value = platform::StrToInt((*fields)[i]);
        if (!value)
            return std::nullopt;
        // Above 255 counts as 255; a negative value counts by its size
        // (-7 as 7), which the 0-255 spin edits then limit.
        const long long magnitude = std::llabs(std::min<long long>(*value, 255));
        // A value of -300 passes the cap at 255 unchanged and becomes 300; for the smallest int,
        // llabs gives 2147483648, one past the int range, so it is held at the int maximum.
        values[i] = static_cast<int>(std::min<long long>(magnitude, std::numeric_limits<int>::max()));
    }
    return values;
}

std::optional<HSVFields> ParseHSVFields(const std::string& text)
{
    const auto fields = FirstThreeFields(text);
    if (!fields)
        return std::nullopt;
    constexpr std::array<int, 3> Limits = {360, 255, 255};
    HSVFields hsv;
    for (std::size_t i = 0; i < 3; ++i) {
        std::string field = (*fields)[i];
        const std::optional<int> value = platform::StrToInt(field);
        if (!value)
            return std::nullopt;
        hsv.values[i] = *value;
        // "400,10,300" gives the values 360, 10, 255 and the edit text "360,10,255"; a field
        // within its limit keeps its text as typed.
        if (*value > Limits[i]) {
            hsv.values[i] = Limits[i];
            field = std::to_string(Limits[i]);
        }
        // No comma goes before the first field, and fields after the third are left out.
        hsv.editText += (i ? "," : "") + field;
    }
    return hsv;
}
