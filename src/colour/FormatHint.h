#pragma once

#include "colour/ColorValue.h"

#include <string>

// Fills a hint format with the values of one colour. The 26 placeholders
// ("%hex", "%cieL", ..., "%r", "%g", "%b", ..., "%h", "%s", "%l", "%v")
// are replaced one after the other, ignoring case, in a fixed order: every
// longer name goes before the one-letter names it starts with, so "%hex"
// is the hex text while "%h" alone is the HSL hue.
std::string FormatHint(const std::string& format, TColor color);

// The hint formats the program uses (\r is a carriage return, a line break
// in the hint).
// The picking form's own, and the picker button's until it is given another:
// the bytes, then the HSL hue ("%h" alone is the hue, whatever the label says).
inline constexpr char DefaultScreenHintFormat[] = "RGB(%r, %g, %b)\rHex: %h";
// The one the main window gives its picker button.
inline constexpr char MainScreenHintFormat[] = "RGB(%r, %g, %b)\rHUE: %h";
// The colour sliders' tooltips; "%value" is the slider's position, which the
// slider fills in before the colour placeholders.
inline constexpr char RedHintFormat[] = "Red: %value";
inline constexpr char GreenHintFormat[] = "Green: %value";
inline constexpr char BlueHintFormat[] = "Blue: %value";
inline constexpr char HueHintFormat[] = "Hue: %value";
inline constexpr char SaturationHintFormat[] = "Saturation: %value";
inline constexpr char ValueHintFormat[] = "Value: %v";

// Every occurrence of oldText in s replaced by newText, matching without
// regard to case, left to right and without overlap; text brought in by
// newText is not searched again.
std::string ReplaceAllNoCase(const std::string& s, const std::string& oldText,
                             const std::string& newText);
