#pragma once

#include "base/LocaleCollator.h"

#include <string>
#include <string_view>
#include <vector>

// Texts and sorting. Texts are UTF-8 bytes; lengths and positions count bytes.

// The first n bytes of s, or s itself when it is not longer than n.
std::string LeftChars(const std::string& s, int n);
// The last n bytes of s, or s itself when it is not longer than n.
std::string RightChars(const std::string& s, int n);
// Every occurrence of oldText, left to right and without overlapping,
// replaced by newText; text that newText brings in is not searched again.
// An empty oldText gives s unchanged.
std::string ReplaceAll(const std::string& s, const std::string& oldText, const std::string& newText);
// Byte for byte, case-sensitive; an empty prefix gives true.
bool StartsWith(const std::string& s, const std::string& prefix);
// Whether the text holds a control character (a byte 00-1F or 7F): a line
// break, a tab, a NUL.
bool HoldsControlCharacter(std::string_view text);

// Puts texts in the order of their collation keys (key k of the text at
// position k), as the program's quicksort leaves them, ascending or not.
void SortByKeys(std::vector<std::string>& texts, const platform::CollationKeys& keys, bool ascending);

// Sorts the list in the user's locale, ignoring case; not stable (Red and
// red may end in either order).
void SortAscending(std::vector<std::string>& list);
void SortDescending(std::vector<std::string>& list);
