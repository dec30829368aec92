#pragma once

// The list editor's operations on the lines of a colour list, without
// widgets: renaming one entry, moving one line, and a row's name and colour.
// Names are quoted and read back by the rules of ColorLists.

#include "colour/ColorValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Line index becomes the new name (trimmed, quoted when needed), the name
// separator and the old line's value part; fields after the value part are
// dropped. False, and nothing changed, when index is no line or the line has
// no value part.
bool RenameLine(std::vector<std::string>& lines, std::ptrdiff_t index, const std::string& newName,
                const std::string& nameSeparator);

// Takes line from out and inserts it at position to; the lines between
// shift by one. False, and nothing changed, when either index is no line or
// both are the same.
bool MoveLine(std::vector<std::string>& lines, std::ptrdiff_t from, std::ptrdiff_t to);

// A row's name: the name part without its quotes.
std::string RowName(const std::string& line, const std::string& nameSeparator);

// A row's colour: R + 256 G + 65536 B from the three integers of the value
// part; nothing when the value part does not give three integers.
std::optional<TColor> RowColor(const std::string& line, const std::string& nameSeparator,
                               const std::string& valueSeparator);
