#pragma once

// The ten text notations of a colour, as the main window's notation box
// offers them, and the rules that read a typed or pasted text back. These
// are the pure parts: the window passes in the few control values they
// read and turns the outcome into messages and control changes.

#include "colour/ColorValue.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum Notation : int {
    NotationHashHex = 0,
    NotationHex = 1,
    NotationDecimal = 2,
    NotationRGB = 3,
    NotationHSV = 4,
    NotationCMYK = 5,
    NotationCpp = 6,
    NotationVB = 7,
    NotationDelphi = 8,
    NotationInteger = 9,
};

inline constexpr std::array<std::string_view, 10> NotationNames = {
    "# hex", "hex", "decimal", "RGB", "HSV", "CMYK", "C++ format", "VB format", "Delphi format",
    "Integer"};

inline constexpr std::string_view NoNotationMessage = "Select Color Type: #hex decimal or ....";
inline constexpr std::string_view NoNotationCaption = "Application.Title";

// What the formatter reads besides the colour: the HSV notation shows the
// three HSV spin-edit texts as they stand, and CMYK is computed from the
// red, green and blue slider positions.
struct NotationControls {
    std::array<std::string, 3> hsvTexts;
    RGBBytes sliders;
    char decimalSeparator = '.';
};

// The user's locale's decimal separator when it is one ASCII character, else ".".
char LocaleDecimalSeparator();

// The colour's text in notation index; nothing for an index outside 0-9.
std::optional<std::string> FormatColorText(int index, TColor color, const NotationControls& controls);

// C, M, Y, K from slider bytes, each with one significant digit, joined by
// single blanks ("0 0.8 0.8 0.09").
std::string FormatCMYK(RGBBytes sliders, char decimalSeparator);

// The notation a trimmed text is written in, or currentIndex when no rule
// recognises it (RGB, HSV and Integer texts are only read in the notation
// the user chose).
int DetectNotation(const std::string& trimmed, int currentIndex);

struct ParseOutcome {
    enum class Kind {
        Color,    // color holds the result
        RGBText,  // the text passed the three-word test of the RGB notation
        HSVText,  // the same for the HSV notation
        Nothing,  // CMYK: nothing is read
        Message,  // rejected: message holds the text to show
    };
    Kind kind = Kind::Nothing;
    int index = 0;  // the notation index after detection
    TColor color = 0;
    std::string message;
};

// Detects the notation of text (trimmed first) and reads a colour from it.
ParseOutcome ParseColorText(const std::string& text, int currentIndex);

// The three fields of an RGB text: blanks removed, split at commas, each
// above 255 taken as 255, then its absolute value. Nothing when a field is
// missing or no integer.
std::optional<std::array<int, 3>> ParseRGBFields(const std::string& text);

struct HSVFields {
    std::array<int, 3> values;  // hue cut to 360, saturation and value to 255
    std::string editText;       // the three fields joined by ","
};
// The three fields of an HSV text, split at commas without removing blanks.
// Nothing when a field is missing or no integer.
std::optional<HSVFields> ParseHSVFields(const std::string& text);
