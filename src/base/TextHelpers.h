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

// A list being sorted: the texts and their collation keys in the user's
// locale with case ignored, key k of the text that stood at position k.
// Exchange moves a text with (the number of) its key. A list for HoareSort.
struct SortList {
    SortList(std::vector<std::string>& texts, platform::CollationKeys keys);

    std::vector<std::string>& texts;
    platform::CollationKeys keys;
    std::vector<std::size_t> keyAt;  // the key of each position's text

    std::size_t KeyAt(int k) const { return keyAt[static_cast<std::size_t>(k)]; }
    int Compare(std::size_t a, std::size_t b) const { return keys.compare(a, b); }
    void Exchange(int i, int j);
};

// Sorts the list in the user's locale, ignoring case; not stable (Red and
// red may end in either order).
void SortAscending(std::vector<std::string>& list);
void SortDescending(std::vector<std::string>& list);
