#include "core/EditListSort.h"

#include "base/LocaleCollator.h"
#include "base/TextHelpers.h"
#include "support/NewCSV.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {

// The lines as they will be written, each beside its collation key.
struct NameSortInput {
    std::vector<std::string> lines;
    std::vector<platform::CollationKey> keys;
    ListActionOutcome outcome;
};

// A line without quotes that holds one name separator is already its own
// key and written form.
bool IsPlainEntry(const std::string& line, const ListSeparators& separators)
{
    if (separators.name.size() != 1 || line.find('"') != std::string::npos)
        return false;
    const std::size_t separator = line.find(separators.name[0]);
    return separator != std::string::npos && line.find(separators.name[0], separator + 1) == std::string::npos;
}

NameSortInput ReadNameSortInput(const std::vector<std::string>& lines, const ListSeparators& separators)
{
    NameSortInput input;
    input.lines.reserve(lines.size());
    input.keys.reserve(lines.size());
    const platform::LocaleCollator collator;
    TNewCSV splitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsPlainEntry(lines[i], separators)) {
            input.keys.push_back(collator.sortKey(lines[i]));
            input.lines.push_back(lines[i]);
            continue;
        }
        const std::optional<EditEntry> entry = SplitEditEntry(lines[i], separators, splitter);
        if (!entry) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            return input;
        }
        input.keys.push_back(collator.sortKey(entry->name + separators.name + entry->valuePart));
        input.lines.push_back(EditEntryLine(entry->name, separators, entry->valuePart));
    }
    return input;
}

// The colour sort orders by "#RRGGBB,name" in the locale. Upper-case hex
// digits of one length order as the numbers they write (digits come before
// letters by code point and in the locales' collations), and behind an equal
// "#RRGGBB," the names decide alone. So the key is the colour as RRGGBB,
// then the name's collation key: the same order with most comparisons
// settled by one integer, and shorter collation keys to build.
struct ColorKey {
    std::uint32_t rgb = 0;
    platform::CollationKey name;

    int compare(const ColorKey& other) const
    {
        if (rgb != other.rgb)
            return rgb < other.rgb ? -1 : 1;
        return name.compare(other.name);
    }
};

// The Hoare quicksort of the locale sort of the text helpers (the pivot
// from the middle, copied; equal keys stop both scans) on these keys, so
// that lines with equal keys end where that sort of the key texts would
// leave them.
template <int Direction>
void HoareSort(int l, int r, std::vector<std::string>& lines, std::vector<ColorKey>& keys)
{
    const auto key = [&](int k) -> const ColorKey& { return keys[static_cast<std::size_t>(k)]; };
    int i = 0;
    do {
        i = l;
        int j = r;
        const ColorKey pivot = key((l + r) / 2);
        do {
            while (key(i).compare(pivot) * Direction < 0)
                ++i;
            while (key(j).compare(pivot) * Direction > 0)
                --j;
            if (i <= j) {
                lines[static_cast<std::size_t>(i)].swap(lines[static_cast<std::size_t>(j)]);
                std::swap(keys[static_cast<std::size_t>(i)].rgb, keys[static_cast<std::size_t>(j)].rgb);
                keys[static_cast<std::size_t>(i)].name.swap(keys[static_cast<std::size_t>(j)].name);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            HoareSort<Direction>(l, j, lines, keys);
        l = i;
    } while (i < r);
}

std::uint32_t RgbOrder(TColor color)
{
    return static_cast<std::uint32_t>(RedOf(color)) << 16 | static_cast<std::uint32_t>(GreenOf(color)) << 8
           | static_cast<std::uint32_t>(BlueOf(color));
}

struct ColorSortInput {
    std::vector<std::string> lines;
    std::vector<ColorKey> keys;
    ListActionOutcome outcome;
};

// Names decide only between lines of one colour, so only lines whose colour
// occurs more than once get a collation key; the others keep an empty one
// that is never compared with another line's.
void AddNameKeys(ColorSortInput& input, const std::vector<std::string>& names)
{
    std::unordered_map<std::uint32_t, int> colorCounts;
    colorCounts.reserve(input.keys.size());
    for (const ColorKey& key : input.keys)
        ++colorCounts[key.rgb];
    const platform::LocaleCollator collator;
    for (std::size_t i = 0; i < input.keys.size(); ++i) {
        if (colorCounts[input.keys[i].rgb] > 1)
            input.keys[i].name = collator.sortKey(names[i]);
    }
}

ColorSortInput ReadColorSortInput(const std::vector<std::string>& lines, const ListSeparators& separators)
{
    ColorSortInput input;
    input.lines.reserve(lines.size());
    input.keys.reserve(lines.size());
    std::vector<std::string> names;
    names.reserve(lines.size());
    TNewCSV splitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<EditEntry> entry = SplitEditEntry(lines[i], separators, splitter);
        if (!entry) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            return input;
        }
        const std::optional<TColor> color = ValuePartColor(entry->valuePart, separators, splitter);
        if (!color) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoColorValues, i);
            return input;
        }
        input.keys.push_back({RgbOrder(*color), platform::CollationKey(std::string())});
        input.lines.push_back(EditEntryLine(entry->name, separators, ColorValuePart(*color, separators)));
        names.push_back(std::move(entry->name));
    }
    AddNameKeys(input, names);
    return input;
}

} // namespace

ListActionOutcome SortByName(std::vector<std::string>& lines, const ListSeparators& separators, bool ascending)
{
    NameSortInput input = ReadNameSortInput(lines, separators);
    if (!input.outcome.ok() || input.lines.empty())
        return input.outcome;
    // The project's locale sort, on keys computed once; a line moves with its key.
    SortList list{input.lines, std::move(input.keys)};
    const int last = static_cast<int>(input.lines.size()) - 1;
    ascending ? QuickSortAscending(0, last, list) : QuickSortDescending(0, last, list);
    lines.swap(input.lines);
    return input.outcome;
}

ListActionOutcome SortByColor(std::vector<std::string>& lines, const ListSeparators& separators, bool ascending)
{
    ColorSortInput input = ReadColorSortInput(lines, separators);
    if (!input.outcome.ok() || input.lines.empty())
        return input.outcome;
    const int last = static_cast<int>(input.lines.size()) - 1;
    ascending ? HoareSort<1>(0, last, input.lines, input.keys) : HoareSort<-1>(0, last, input.lines, input.keys);
    lines.swap(input.lines);
    return input.outcome;
}
