#pragma once

// The line rules of the program's INI text files, on a list of lines in
// memory. The settings store (TIniFile) and the stand-in for the platform's
// standard INI class (platform::StdIniFile) both keep their file this way.
//
// - To trim is to remove every byte with a code 0-32 at both ends; bytes of
//   128 and above are never removed.
// - Names match when they are equal after upper-casing a-z (and nothing
//   else); the names asked for are used as passed, not trimmed.
// - A header line is one whose trimmed text begins with "["; its name lies
//   between that "[" and the first "]", trimmed (no "]": the empty name).
// - A blank line is empty when trimmed; every search skips it.
// - Any other line is an entry: the trimmed text before the first "=" is its
//   key, the trimmed text after it its value (no "=": empty key, the whole
//   trimmed line is the value). There is no comment syntax.
// - Lines before the first header belong to no section. Every header decides
//   anew whether the lines after it are in the section asked for, so a
//   section may be made of several blocks; the first matching entry wins.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inilines {

std::string upperCaseAscii(std::string_view text);
bool namesMatch(std::string_view a, std::string_view b);

enum class LineKind { Blank, Header, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    std::string name;   // a header's section name, or an entry's key
    std::string value;  // an entry's value
};

ParsedLine parseLine(std::string_view line);

// The trimmed value of the first entry of the section with a matching key;
// nothing when no line matches.
std::optional<std::string> findValue(const std::vector<std::string>& lines, std::string_view section,
                                     std::string_view ident);

// Writes ident=value into the first block of the section: an entry with a
// matching key there is replaced by its own key (as found, trimmed) + "=" +
// value; otherwise ident=value goes before the header that ends that block,
// or at the end of the lines when the block is the last one. A section that
// is missing is appended as "[" + trimmed section + "]" and the entry.
void setValue(std::vector<std::string>& lines, std::string_view section, std::string_view ident,
              std::string_view value);

// The keys of the section's entries (every block), in file order, each once;
// entries with an empty key are not listed.
std::vector<std::string> sectionKeys(const std::vector<std::string>& lines, std::string_view section);

bool sectionExists(const std::vector<std::string>& lines, std::string_view section);

// Removes every block of the section, its header included; true when any
// line was removed.
bool eraseSection(std::vector<std::string>& lines, std::string_view section);

} // namespace inilines
