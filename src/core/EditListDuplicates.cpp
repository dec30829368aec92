#include "core/EditListDuplicates.h"

#include "base/LocaleCollator.h"
#include "base/RuntimeText.h"
#include "core/ColorLists.h"
#include "core/EditListActions.h"
#include "core/EditListLines.h"
#include "support/NewCSV.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <functional>
#include <string_view>

namespace {

// What the search compares: one key per line up to the first line that
// stops it.
struct SearchKeys {
    std::vector<TColor> colors;
    platform::CollationKeys names;  // only when searching by name
    ListActionOutcome outcome;
};

std::string_view TrimmedView(std::string_view text)
{
    const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

SearchKeys ReadKeys(const std::vector<std::string>& lines, const ListSeparators& separators, bool byName)
{
    SearchKeys keys;
    keys.colors.reserve(lines.size());
    // The trimmed names: views into the lines, or into splitNames for names
    // that are not written in their lines as they are.
    std::vector<std::string_view> names;
    std::deque<std::string> splitNames;
    TNewCSV splitter;
    TNewCSV valueSplitter;  // the name may be a field of splitter
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<EditEntryView> entry = SplitEditEntryView(lines[i], separators, splitter);
        if (!entry) {
            keys.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            break;
        }
        // The colour is read also when searching by name: a line without one
        // stops the search either way.
        const std::optional<TColor> color = ValuePartColor(entry->valuePart, separators.value, valueSplitter);
        if (!color) {
            keys.outcome = ListActionOutcome::StoppedAt(LineFault::NoColorValues, i);
            break;
        }
        keys.colors.push_back(*color);
        if (!byName)
            continue;
        const std::string_view name = TrimmedView(entry->name);
        names.push_back(SplitsPlainly(lines[i], separators.name) ? name : splitNames.emplace_back(name));
    }
    if (byName)
        keys.names = platform::SortKeys(names);
    return keys;
}

// Two hex texts of colours compare equal, case ignored in any locale,
// exactly when the colours are equal, so the colour itself is the key: one
// flag for each of the 2^24 colours tells whether it was seen.
std::vector<bool> LaterEqualColors(const std::vector<TColor>& colors)
{
    std::vector<bool> duplicate(colors.size(), false);
    std::vector<bool> seen(std::size_t{1} << 24, false);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::size_t color = colors[i] & 0xFFFFFFu;
        duplicate[i] = seen[color];
        seen[color] = true;
    }
    return duplicate;
}

// Two names compare equal in the locale exactly when their collation keys
// are the same bytes, so the keys are hashed: a table of the first row of
// each key, open addressing, at most half full.
std::vector<bool> LaterEqualNames(const platform::CollationKeys& keys)
{
    std::vector<bool> duplicate(keys.size(), false);
    const std::size_t tableSize = std::bit_ceil(2 * keys.size() + 1);
    std::vector<std::size_t> firstRows(tableSize, 0);  // row + 1; 0 for an empty slot
    const std::hash<std::string_view> hash;
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const std::string_view key = keys.bytes(row);
        std::size_t slot = hash(key) & (tableSize - 1);
        while (firstRows[slot] != 0 && keys.bytes(firstRows[slot] - 1) != key)
            slot = (slot + 1) & (tableSize - 1);
        if (firstRows[slot] != 0)
            duplicate[row] = true;
        else
            firstRows[slot] = row + 1;
    }
    return duplicate;
}

// The trimmed name (quoted when needed), the name separator and the trimmed
// value part. The name is the file's own: it is not cleaned as a new name
// is.
std::string DuplicateLine(const std::string& line, const ListSeparators& separators, TNewCSV& splitter)
{
    const std::optional<EditEntry> entry = SplitEditEntry(line, separators, splitter);
    return ColorEntryLine(platform::Trim(entry->name), separators.name, platform::Trim(entry->valuePart));
}

} // namespace

DuplicateSearch SearchDuplicates(const std::vector<std::string>& lines, const ListSeparators& separators,
                                 int searchBy)
{
    const bool byName = searchBy != DuplicatesByColor;
    const SearchKeys keys = ReadKeys(lines, separators, byName);
    const std::vector<bool> duplicate = byName ? LaterEqualNames(keys.names) : LaterEqualColors(keys.colors);
    DuplicateSearch search;
    search.outcome = keys.outcome;
    TNewCSV splitter;
    for (std::size_t i = 0; i < duplicate.size(); ++i) {
        if (!duplicate[i])
            continue;
        search.dupList.push_back(DuplicateLine(lines[i], separators, splitter));
        search.dupIndexList.push_back(i);
    }
    return search;
}

std::size_t DeleteDuplicates(std::vector<std::string>& lines, const std::vector<std::size_t>& dupIndexList)
{
    return RemoveRows(lines, dupIndexList);
}

void RemoveListedDuplicates(std::vector<std::string>& dupList, std::vector<int>& dupIndexList,
                            const std::vector<std::size_t>& rows)
{
    if (dupIndexList.size() == dupList.size()) {
        std::vector<int> kept;
        std::size_t next = 0;
        for (std::size_t i = 0; i < dupIndexList.size(); ++i) {
            if (next < rows.size() && rows[next] == i) {
                ++next;
                continue;
            }
            kept.push_back(dupIndexList[i]);
        }
        dupIndexList = std::move(kept);
    }
    RemoveRows(dupList, rows);
}

bool MoveListedDuplicate(std::vector<std::string>& dupList, std::vector<int>& dupIndexList, int from, int to)
{
    const bool paired = dupIndexList.size() == dupList.size();
    if (!MoveLine(dupList, from, to))
        return false;
    if (paired) {
        const auto fromAt = dupIndexList.begin() + from;
        const auto toAt = dupIndexList.begin() + to;
        if (fromAt < toAt)
            std::rotate(fromAt, fromAt + 1, toAt + 1);
        else
            std::rotate(toAt, fromAt, fromAt + 1);
    }
    return true;
}
