#pragma once

#include "colour/ColorValue.h"

#include <string>

// Fills a hint format with the values of one colour. The 26 placeholders
// ("%hex", "%cieL", ..., "%r", "%g", "%b", ..., "%h", "%s", "%l", "%v")
// are replaced one after the other, ignoring case, in a fixed order: every
// longer name goes before the one-letter names it starts with, so "%hex"
// is the hex text while "%h" alone is the HSL hue.
std::string FormatHint(const std::string& format, TColor color);

// Every occurrence of oldText in s replaced by newText, matching without
// regard to case, left to right and without overlap; text brought in by
// newText is not searched again.
std::string ReplaceAllNoCase(const std::string& s, const std::string& oldText,
                             const std::string& newText);
