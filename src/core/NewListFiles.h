#pragma once

// The lists that the new-list dialog writes: an empty list of one
// placeholder entry, a list of the fifteen stack colours, and the current
// list with the stack colours added at its end. The texts come back as
// values; the file functions write through the atomic text-file layer and
// answer with what went wrong, showing nothing.

#include "base/Status.h"
#include "colour/ColorValue.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t StackColorCount = 15;
// The stack's colours in slot order, as the stack panels hold them.
using StackColorValues = std::array<TColor, StackColorCount>;

// The one line of an empty list. It is a colour entry of its own, so the
// file passes the acceptance test of every list reader.
inline constexpr const char* EmptyColorListLine = "color,1 1 1";

// "color 1" to "color 15", each with its stack colour as name separator,
// red, value separator, green, value separator, blue; the entries joined by
// "/". The three values are the low three bytes of the colour as stored: a
// system colour is not looked up.
std::string StackColorsText(const StackColorValues& stack, const std::string& nameSeparator,
                            const std::string& valueSeparator);

// The lines of an empty list: EmptyColorListLine.
std::vector<std::string> EmptyColorListLines();

// The fifteen entries of StackColorsText, one a line, each trimmed.
std::vector<std::string> StackColorListLines(const StackColorValues& stack, const std::string& nameSeparator,
                                             const std::string& valueSeparator);

// lines followed by the fifteen entries of StackColorsText, as they stand.
std::vector<std::string> AppendStackColorLines(std::vector<std::string> lines, const StackColorValues& stack,
                                               const std::string& nameSeparator,
                                               const std::string& valueSeparator);

// Write a new list over fileName (replacing a file there): UTF-8 text, every
// line ended by CR LF. A file that may not be written stays as it was.
TStatus SaveEmptyColorList(const std::string& fileName);
TStatus SaveStackColorList(const std::string& fileName, const StackColorValues& stack,
                           const std::string& nameSeparator, const std::string& valueSeparator);

// Reads fileName, adds the stack entries at its end and writes it back in
// the encoding it was read in. A file that cannot be read (missing,
// unreadable, not text) is not written at all: the result says why.
TStatus AppendStackColorsToFile(const std::string& fileName, const StackColorValues& stack,
                                const std::string& nameSeparator, const std::string& valueSeparator);
