/*
 * Splits INI text into lines and, in a Document, into blocks that each start at a header, with
 * block 0 holding the lines before the first header. sections_ maps each upper-cased section name
 * to its block indices in file order, and each section builds a hash index of its entries on its
 * first lookup. Lookups go from findSection through keysOf to findEntry. setValue keeps blocks_
 * and sections_ in step by appending or replacing within one block. When a change moves blocks
 * (erasing a section, or a written line that reads as a header), sections_ is rebuilt from the
 * blocks.
 */
#include "base/IniLines.h"

#include <algorithm>
#include <unordered_set>

namespace inilines {

namespace {

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view trimmed(std::string_view text)
{
    // Compared as unsigned, so bytes 128 and up, which are negative as char, are never trimmed.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A parsed line that points into the line itself, so that walking a large
// file allocates nothing.
struct LineView {
    LineKind kind = LineKind::Blank;
    std::string_view name;
    std::string_view value;
};

LineView viewLine(std::string_view line)
{
    LineView parsed;
    const std::string_view text = trimmed(line);
    if (text.empty())
        return parsed;
    if (text.front() == '[') {
        parsed.kind = LineKind::Header;
        // With no "]" the header keeps the empty name. For "[ Main ]", close is 7 and the name is
        // " Main " trimmed to "Main".
        const std::size_t close = text.find(']');
        if (close != std::string_view::npos)
            parsed.name = trimmed(text.substr(1, close - 1));
        return parsed;
    }
    parsed.kind = LineKind::Entry;
    const std::size_t equals = text.find('=');
    // A line with no "=" has an empty key and the whole trimmed line as its value: "abc" gives
    // name "" and value "abc".
    if (equals == std::string_view::npos) {
        parsed.value = text;
    } else {
        parsed.name = trimmed(text.substr(0, equals));
        parsed.value = trimmed(text.substr(equals + 1));
    }
    return parsed;
}

// FNV-1a of the upper-cased name: names that match hash alike.
std::uint64_t nameHash(std::string_view name)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(upperAscii(c));
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

std::string upperCaseAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = upperAscii(c);
    return result;
}

bool namesMatch(std::string_view a, std::string_view b)
{
    // Both ranges are passed, so names of different lengths never match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

ParsedLine parseLine(std::string_view line)
{
    const LineView parsed = viewLine(line);
    return {parsed.kind, std::string(parsed.name), std::string(parsed.value)};
}

Document::Document(std::vector<std::string> lines)
{
    // blocks_ starts as one empty block 0, so back() is valid before the first header. Each header
    // opens a new block.
    for (std::string& line : lines) {
        if (viewLine(line).kind == LineKind::Header)
            blocks_.emplace_back();
        blocks_.back().push_back(std::move(line));
    }
    // Every section starts without a keys index.
    indexSections();
}

std::vector<std::string> Document::lines() const
{
    std::vector<std::string> all;
    all.reserve(lineCount());
    for (const std::vector<std::string>& block : blocks_)
        all.insert(all.end(), block.begin(), block.end());
    return all;
}

std::vector<std::string> Document::release()
{
    std::vector<std::string> all;
    all.reserve(lineCount());
    for (std::vector<std::string>& block : blocks_)
        std::move(block.begin(), block.end(), std::back_inserter(all));
    *this = Document();
    return all;
}

std::size_t Document::lineCount() const
{
    std::size_t count = 0;
    for (const std::vector<std::string>& block : blocks_)
        count += block.size();
    return count;
}

bool Document::empty() const
{
    return lineCount() == 0;
}

void Document::indexSections()
{
    sections_.clear();
    // Block 0 has no header and is skipped. Blocks of one name are appended in file order, which
    // findEntry relies on for "first match".
    for (std::size_t b = 1; b < blocks_.size(); ++b)
        sections_[upperCaseAscii(viewLine(blocks_[b].front()).name)].blocks.push_back(b);
}

void Document::addBlock(std::vector<std::string> block)
{
    blocks_.push_back(std::move(block));
    const std::size_t b = blocks_.size() - 1;
    Section& section = sections_[upperCaseAscii(viewLine(blocks_[b].front()).name)];
    section.blocks.push_back(b);
    for (std::size_t line = 1; line < blocks_[b].size(); ++line)
        noteEntry(section, {b, line});
}

const Document::Section* Document::findSection(std::string_view section) const
{
    const auto found = sections_.find(upperCaseAscii(section));
    return found == sections_.end() ? nullptr : &found->second;
}

const std::unordered_multimap<std::uint64_t, Document::Location>& Document::keysOf(const Section& section) const
{
    if (!section.keys) {
        section.keys.emplace();
        for (const std::size_t b : section.blocks) {
            for (std::size_t line = 1; line < blocks_[b].size(); ++line) {
                const LineView parsed = viewLine(blocks_[b][line]);
                if (parsed.kind == LineKind::Entry)
                    section.keys->emplace(nameHash(parsed.name), Location{b, line});
            }
        }
    }
    return *section.keys;
}

void Document::noteEntry(Section& section, Location location)
{
    const LineView parsed = viewLine(blocks_[location.block][location.line]);
    // With no index yet there is nothing to update; keysOf will read this line when it builds the
    // index.
    if (section.keys && parsed.kind == LineKind::Entry)
        section.keys->emplace(nameHash(parsed.name), location);
}

std::optional<Document::Location> Document::findEntry(const Section& section, std::string_view ident) const
{
    std::optional<Location> first;
    const auto [begin, end] = keysOf(section).equal_range(nameHash(ident));
    // The range holds hash collisions and duplicate keys alike. The smallest Location (block, then
    // line) among true matches is the first in file order. The cheap comparison runs before the
    // name check.
    for (auto it = begin; it != end; ++it) {
        const Location& at = it->second;
        if ((!first || at < *first) && namesMatch(viewLine(blocks_[at.block][at.line]).name, ident))
            first = at;
    }
    return first;
}

std::optional<std::string> Document::findValue(std::string_view section, std::string_view ident) const
{
    const Section* found = findSection(section);
    if (!found)
        return std::nullopt;
    const std::optional<Location> entry = findEntry(*found, ident);
    if (!entry)
        return std::nullopt;
    return std::string(viewLine(blocks_[entry->block][entry->line]).value);
}

void Document::setValue(std::string_view section, std::string_view ident, std::string_view value)
{
    std::string newLine = std::string(ident) + "=" + std::string(value);
    // For example, ident "[x" with value "1" gives "[x=1", which reads as a header. Appending it
    // and rebuilding from release() makes it open its own block, as the file would read back.
    if (viewLine(newLine).kind == LineKind::Header) {
        // The entry would split its block: the blocks are made anew around it.
        if (const Section* found = findSection(section))
            blocks_[found->blocks.front()].push_back(std::move(newLine));
        else
            blocks_.push_back({"[" + std::string(trimmed(section)) + "]", std::move(newLine)});
        *this = Document(release());
        return;
    }
    const auto found = sections_.find(upperCaseAscii(section));
    if (found == sections_.end()) {
        addBlock({"[" + std::string(trimmed(section)) + "]", std::move(newLine)});
        return;
    }
    Section& named = found->second;
    const std::size_t first = named.blocks.front();
    // Only a match in the first block is replaced in place. A match in a later block stays, and
    // the new line in the first block now precedes it and wins.
    if (const std::optional<Location> entry = findEntry(named, ident); entry && entry->block == first) {
        std::string& line = blocks_[first][entry->line];
        // Keeps the key as written, trimmed: "  Name = a" set to "b" becomes "Name=b".
        line = std::string(viewLine(line).name) + "=" + std::string(value);
        return;
    }
    blocks_[first].push_back(std::move(newLine));
    // Keeps an index that is already built in step with the new line.
    noteEntry(named, {first, blocks_[first].size() - 1});
}

std::vector<std::string> Document::sectionKeys(std::string_view section) const
{
    std::vector<std::string> keys;
    const Section* found = findSection(section);
    if (!found)
        return keys;
    std::unordered_set<std::string> seen;
    for (const std::size_t b : found->blocks) {
        for (std::size_t line = 1; line < blocks_[b].size(); ++line) {
            const LineView parsed = viewLine(blocks_[b][line]);
            // seen holds upper-cased names, so "a" and "A" are listed once, spelled as first
            // found.
            if (parsed.kind == LineKind::Entry && !parsed.name.empty() &&
                seen.insert(upperCaseAscii(parsed.name)).second)
                keys.emplace_back(parsed.name);
        }
    }
    return keys;
}

bool Document::sectionExists(std::string_view section) const
{
    return findSection(section) != nullptr;
}

bool Document::eraseSection(std::string_view section)
{
    const Section* found = findSection(section);
    if (!found)
        return false;
    // Copied, because found points into sections_, which indexSections clears. The indices ascend,
    // so a single pass with next skips them.
    const std::vector<std::size_t> erased = found->blocks;
    std::vector<std::vector<std::string>> kept;
    kept.reserve(blocks_.size() - erased.size());
    auto next = erased.begin();
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        if (next != erased.end() && *next == b)
            ++next;
        else
            kept.push_back(std::move(blocks_[b]));
    }
    blocks_ = std::move(kept);
    // Removing blocks shifts the indices of later blocks, so every section is re-indexed and its
    // keys index dropped.
    indexSections();
    return true;
}

} // namespace inilines
