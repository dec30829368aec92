#include "core/EditListDuplicates.h"

#include "base/LocaleCollator.h"
#include "base/RuntimeText.h"
#include "core/ColorLists.h"
#include "core/EditListActions.h"
#include "support/NewCSV.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace {

struct ReadEntry {
    std::string name;
    std::string valuePart;
    TColor color = 0;
};

// The lines up to the first one that stops the search.
std::vector<ReadEntry> ReadEntries(const std::vector<std::string>& lines, const ListSeparators& separators,
                                   ListActionOutcome& outcome)
{
    std::vector<ReadEntry> entries;
    entries.reserve(lines.size());
    TNewCSV splitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<EditEntry> entry = SplitEditEntry(lines[i], separators, splitter);
        if (!entry) {
            outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            break;
        }
        const std::optional<TColor> color = ValuePartColor(entry->valuePart, separators, splitter);
        if (!color) {
            outcome = ListActionOutcome::StoppedAt(LineFault::NoColorValues, i);
            break;
        }
        entries.push_back({std::move(entry->name), std::move(entry->valuePart), *color});
    }
    return entries;
}

// Two hex texts of colours compare equal, case ignored in any locale,
// exactly when the colours are equal, so the colour itself is the key.
std::vector<bool> LaterEqualColors(const std::vector<ReadEntry>& entries)
{
    std::vector<bool> duplicate(entries.size(), false);
    std::unordered_set<TColor> seen;
    seen.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        duplicate[i] = !seen.insert(entries[i].color).second;
    return duplicate;
}

// The locale's collation keys can only be ordered, not hashed: the rows are
// ordered by key (and by row among equal keys), and in each run of equal
// keys every row but the first is a duplicate.
std::vector<bool> LaterEqualNames(const std::vector<ReadEntry>& entries)
{
    const platform::LocaleCollator collator;
    std::vector<platform::CollationKey> keys;
    keys.reserve(entries.size());
    for (const ReadEntry& entry : entries)
        keys.push_back(collator.sortKey(platform::Trim(entry.name)));
    std::vector<std::size_t> rows(entries.size());
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    std::sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
        const int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<bool> duplicate(entries.size(), false);
    for (std::size_t k = 1; k < rows.size(); ++k)
        duplicate[rows[k]] = keys[rows[k - 1]].compare(keys[rows[k]]) == 0;
    return duplicate;
}

} // namespace

DuplicateSearch SearchDuplicates(const std::vector<std::string>& lines, const ListSeparators& separators,
                                 int searchBy)
{
    DuplicateSearch search;
    const std::vector<ReadEntry> entries = ReadEntries(lines, separators, search.outcome);
    const std::vector<bool> duplicate =
        searchBy == DuplicatesByColor ? LaterEqualColors(entries) : LaterEqualNames(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!duplicate[i])
            continue;
        search.dupList.push_back(QuoteNameIfNeeded(entries[i].name, separators.name) + separators.name
                                 + platform::Trim(entries[i].valuePart));
        search.dupIndexList.push_back(i);
    }
    return search;
}

std::size_t DeleteDuplicates(std::vector<std::string>& lines, const std::vector<std::size_t>& dupIndexList)
{
    return RemoveRows(lines, dupIndexList);
}
