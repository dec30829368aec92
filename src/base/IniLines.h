#pragma once

// The line rules of the program's INI text files, on their lines in memory
// (Document). The settings store (TIniFile) and the stand-in for the
// platform's standard INI class (platform::StdIniFile) both keep their file
// this way.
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

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// The lines of one INI file, with what a lookup needs kept beside them, so
// that a read or a write costs the same in a file of a few lines as in one
// of millions: the lines are kept in blocks (the lines before the first
// header, then one block per header), the blocks of each section are found
// by name, and a section's keys are indexed the first time it is asked
// about. Only a write whose entry would itself read as a header walks the
// whole file.
class Document {
public:
    Document() = default;
    explicit Document(std::vector<std::string> lines);

    // The lines in file order.
    std::vector<std::string> lines() const;
    // The same, moved out; the document is empty afterwards.
    std::vector<std::string> release();
    std::size_t lineCount() const;
    bool empty() const;

    // The trimmed value of the first entry of the section with a matching
    // key; nothing when no line matches.
    std::optional<std::string> findValue(std::string_view section, std::string_view ident) const;

    // Writes ident=value into the first block of the section: an entry with
    // a matching key there is replaced by its own key (as found, trimmed) +
    // "=" + value; otherwise ident=value goes at the end of that block, after
    // its blank lines. A section that is missing is appended as "[" +
    // trimmed section + "]" and the entry.
    void setValue(std::string_view section, std::string_view ident, std::string_view value);

    // The keys of the section's entries (every block), in file order, each
    // once; entries with an empty key are not listed.
    std::vector<std::string> sectionKeys(std::string_view section) const;

    bool sectionExists(std::string_view section) const;

    // Removes every block of the section, its header included; true when
    // any line was removed.
    bool eraseSection(std::string_view section);

private:
    struct Location {
        std::size_t block;
        std::size_t line;
        auto operator<=>(const Location&) const = default;
    };
    struct Section {
        std::vector<std::size_t> blocks;  // in file order
        // By the hash of the upper-cased key: every entry of the section
        // (the first that matches is the one to use); built when first needed.
        mutable std::optional<std::unordered_multimap<std::uint64_t, Location>> keys;
    };

    void indexSections();
    void addBlock(std::vector<std::string> block);
    const Section* findSection(std::string_view section) const;
    const std::unordered_multimap<std::uint64_t, Location>& keysOf(const Section& section) const;
    std::optional<Location> findEntry(const Section& section, std::string_view ident) const;
    void noteEntry(Section& section, Location location);

    // Block 0 holds the lines before the first header (maybe none); every
    // other block begins with its header.
    std::vector<std::vector<std::string>> blocks_ = {{}};
    // By the upper-cased section name.
    std::unordered_map<std::string, Section> sections_;
};

} // namespace inilines
