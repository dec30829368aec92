#include "core/EditListSort.h"

#include "base/HoareSort.h"
#include "base/LocaleCollator.h"
#include "base/TextHelpers.h"
#include "core/ColorLists.h"
#include "support/NewCSV.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {

// Each line's collation key, and the lines whose written form differs
// from the line as it is, by position.
struct NameSortInput {
    platform::CollationKeys keys;
    std::vector<std::pair<std::size_t, std::string>> rewritten;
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
    input.keys.reserve(lines.size());
    const platform::LocaleCollator collator;
    TNewCSV splitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsPlainEntry(lines[i], separators)) {
            collator.appendSortKey(lines[i], input.keys);
            continue;
        }
        const std::optional<EditEntry> entry = SplitEditEntry(lines[i], separators, splitter);
        if (!entry) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            return input;
        }
        collator.appendSortKey(entry->name + separators.name + entry->valuePart, input.keys);
        std::string written = ColorEntryLine(entry->name, separators.name, entry->valuePart);
        if (written != lines[i])
            input.rewritten.emplace_back(i, std::move(written));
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
    std::size_t name = 0;  // the number of the name's key, when it has one
};

struct ColorKeys {
    std::vector<ColorKey> keys;
    platform::CollationKeys names;

    int compare(const ColorKey& a, const ColorKey& b) const
    {
        if (a.rgb != b.rgb)
            return a.rgb < b.rgb ? -1 : 1;
        // A line of a colour of its own meets only itself here.
        return a.name == b.name ? 0 : names.compare(a.name, b.name);
    }
};

// The lines with their colour keys, for the Hoare quicksort that the locale
// sort of the text helpers uses, so that lines with equal keys end where
// that sort of the key texts would leave them.
struct ColorSortList {
    std::vector<std::string>& lines;
    ColorKeys& keys;

    const ColorKey& KeyAt(int k) const { return keys.keys[static_cast<std::size_t>(k)]; }
    int Compare(const ColorKey& a, const ColorKey& b) const { return keys.compare(a, b); }
    void Exchange(int i, int j)
    {
        lines[static_cast<std::size_t>(i)].swap(lines[static_cast<std::size_t>(j)]);
        std::swap(keys.keys[static_cast<std::size_t>(i)], keys.keys[static_cast<std::size_t>(j)]);
    }
};

std::uint32_t RgbOrder(TColor color)
{
    return static_cast<std::uint32_t>(RedOf(color)) << 16 | static_cast<std::uint32_t>(GreenOf(color)) << 8
           | static_cast<std::uint32_t>(BlueOf(color));
}

struct ColorSortInput {
    std::vector<std::string> lines;
    ColorKeys keys;
    ListActionOutcome outcome;
};

// Names decide only between lines of one colour, so only lines whose colour
// occurs more than once get a collation key; the others have none, and are
// never compared with another line by name.
void AddNameKeys(ColorKeys& keys, const std::vector<std::string>& names)
{
    std::unordered_map<std::uint32_t, int> colorCounts;
    colorCounts.reserve(keys.keys.size());
    for (const ColorKey& key : keys.keys)
        ++colorCounts[key.rgb];
    const platform::LocaleCollator collator;
    for (std::size_t i = 0; i < keys.keys.size(); ++i) {
        if (colorCounts[keys.keys[i].rgb] > 1) {
            keys.keys[i].name = keys.names.size();
            collator.appendSortKey(names[i], keys.names);
        }
    }
}

ColorSortInput ReadColorSortInput(const std::vector<std::string>& lines, const ListSeparators& separators)
{
    ColorSortInput input;
    input.lines.reserve(lines.size());
    input.keys.keys.reserve(lines.size());
    std::vector<std::string> names;
    names.reserve(lines.size());
    TNewCSV splitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<EditEntry> entry = SplitEditEntry(lines[i], separators, splitter);
        if (!entry) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            return input;
        }
        const std::optional<TColor> color = ValuePartColor(entry->valuePart, separators.value, splitter);
        if (!color) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoColorValues, i);
            return input;
        }
        input.keys.keys.push_back({RgbOrder(*color)});
        input.lines.push_back(
            ColorEntryLine(entry->name, separators.name, ColorValuePart(*color, separators.value)));
        names.push_back(std::move(entry->name));
    }
    AddNameKeys(input.keys, names);
    return input;
}

} // namespace

ListActionOutcome SortByName(std::vector<std::string>& lines, const ListSeparators& separators, bool ascending)
{
    NameSortInput input = ReadNameSortInput(lines, separators);
    if (!input.outcome.ok() || lines.empty())
        return input.outcome;
    // Every line was read: the lines take their written form, in place.
    for (auto& [row, written] : input.rewritten)
        lines[row] = std::move(written);
    // The project's locale sort, on keys computed once; a line moves with its key.
    SortList list(lines, std::move(input.keys));
    const int last = static_cast<int>(lines.size()) - 1;
    ascending ? HoareSort<1>(0, last, list) : HoareSort<-1>(0, last, list);
    return input.outcome;
}

ListActionOutcome SortByColor(std::vector<std::string>& lines, const ListSeparators& separators, bool ascending)
{
    ColorSortInput input = ReadColorSortInput(lines, separators);
    if (!input.outcome.ok() || input.lines.empty())
        return input.outcome;
    const int last = static_cast<int>(input.lines.size()) - 1;
    ColorSortList list{input.lines, input.keys};
    ascending ? HoareSort<1>(0, last, list) : HoareSort<-1>(0, last, list);
    lines.swap(input.lines);
    return input.outcome;
}
