#pragma once

#include "colour/ColorValue.h"
#include "base/LocaleCollator.h"

#include <string>
#include <vector>

// Colour texts, contrast and inverse colours.

// RRGGBB of the colour the desktop shows: a system colour is resolved first.
std::string ColorToHexRGB(TColor c);
// "$00" followed by BBGGRR, from a six-character hex text RRGGBB.
std::string HexRGBToDollarBGR(const std::string& hex);
// #RRGGBB to a colour; 0 when the text is not usable.
TColor HTMLToColor(const std::string& webText);

std::string RedText(TColor c);
std::string GreenText(TColor c);
std::string BlueText(TColor c);

// Each byte replaced by 255 minus itself; the top byte cleared.
TColor InvertColor(TColor c);
// Black or white text for a background, weighted by luminance.
TColor ContrastColor(TColor c);
// Black or white text for a background, by the plain sum of the bytes.
TColor ContrastColorSum(TColor c);

struct CMYFractions {
    double c = 0;
    double m = 0;
    double y = 0;
};
// (1 - x) - k for each channel, with no clamping.
CMYFractions RGBToCMYMinusK(double r, double g, double b, double k);

// Texts, sorting, opening through the desktop and the dialog memory.
// Texts are UTF-8 bytes; lengths and positions count bytes.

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

// A list being sorted: the texts and, beside each, its collation key in the
// user's locale with case ignored. Exchange moves a text with its key.
struct SortList {
    std::vector<std::string>& texts;
    std::vector<platform::CollationKey> keys;

    void Exchange(int i, int j);
};

// Sorts the list in the user's locale, ignoring case; not stable (Red and
// red may end in either order).
void SortAscending(std::vector<std::string>& list);
void SortDescending(std::vector<std::string>& list);
// The Hoare quicksort workers on positions l..r.
void QuickSortAscending(int l, int r, SortList& list);
void QuickSortDescending(int l, int r, SortList& list);

// Result codes of ShellExecuteOpen: above 32 when the desktop took the request.
constexpr int ShellOpenSucceeded = 42;
constexpr int ShellOpenFailed = 31;

// Opens a document, a folder, a web page or a mail link with the desktop's
// default program: a local path is handed over as a file URL, an address
// with a scheme (https:, mailto:) as it is. No shell and no command line
// are involved.
int ShellOpen(const std::string& s);
int ShellExecuteOpen(const std::string& s);

// Dialog memory, in section "Files" of the settings file iniPath.
struct FilesWriteResult {
    bool Written = false;   // something was written and saved
    std::string ErrorText;  // why the save failed; empty when it did not fail

    bool Failed() const { return !ErrorText.empty(); }
};

// Stores the folder of fileName (up to and including its last backslash,
// "/" or ":"); nothing is written for an empty fileName.
FilesWriteResult WriteFilesPath(const std::string& fileName, const std::string& key, const std::string& iniPath);
// Stores value in decimal; nothing is written for -1.
FilesWriteResult WriteFilesInteger(int value, const std::string& key, const std::string& iniPath);
// The stored integer, or 0 (no key, no file, not a number).
int ReadFilesInteger(const std::string& key, const std::string& iniPath);
