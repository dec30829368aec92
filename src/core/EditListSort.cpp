#include "core/EditListSort.h"

#include "base/HoareSort.h"
#include "base/LocaleCollator.h"
#include "base/TextHelpers.h"
#include "core/ColorLists.h"
#include "support/NewCSV.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <deque>
#include <string_view>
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
    // Each line's key text: the line itself, or one of built.
    std::vector<std::string_view> keyTexts;
    keyTexts.reserve(lines.size());
    std::deque<std::string> built;
    TNewCSV splitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsPlainEntry(lines[i], separators)) {
            keyTexts.push_back(lines[i]);
            continue;
        }
        const std::optional<EditEntry> entry = SplitEditEntry(lines[i], separators, splitter);
        if (!entry) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            return input;
        }
        keyTexts.push_back(built.emplace_back(entry->name + separators.name + entry->valuePart));
        std::string written = ColorEntryLine(entry->name, separators.name, entry->valuePart);
        if (written != lines[i])
            input.rewritten.emplace_back(i, std::move(written));
    }
    input.keys = platform::SortKeys(keyTexts);
    return input;
}

// The colour sort orders by "#RRGGBB,name" in the locale. Upper-case hex
// digits of one length order as the numbers they write (digits come before
// letters by code point and in the locales' collations), and behind an equal
// "#RRGGBB," the names decide alone. So the key is the colour as RRGGBB,
// then the rank of the name's collation key: the same order, settled by one
// integer, and shorter collation keys to build.
struct ColorEntry {
    std::uint64_t order = 0;  // RRGGBB, then the name's rank
    std::size_t line = 0;

    static int compare(const ColorEntry& a, const ColorEntry& b) { return (a.order > b.order) - (a.order < b.order); }
};

std::uint32_t RgbOrder(TColor color)
{
    return static_cast<std::uint32_t>(RedOf(color)) << 16 | static_cast<std::uint32_t>(GreenOf(color)) << 8
           | static_cast<std::uint32_t>(BlueOf(color));
}

// The lines' colour entries, with the ranks of their names, and the lines
// whose written form differs from the line as it is, by position.
struct ColorSortInput {
    std::vector<ColorEntry> entries;
    std::vector<std::pair<std::size_t, std::string>> rewritten;
    ListActionOutcome outcome;
};

// Names decide only between lines of one colour, so only lines whose colour
// occurs more than once get a collation key; the others keep rank 0, and
// are never compared with another line by name.
void AddNameRanks(std::vector<ColorEntry>& entries, const std::vector<std::string_view>& names)
{
    // Per colour: none, one or more lines.
    std::vector<std::uint8_t> colorCounts(std::size_t{1} << 24, 0);
    for (const ColorEntry& entry : entries) {
        std::uint8_t& count = colorCounts[entry.order >> 32];
        count = static_cast<std::uint8_t>(std::min(count + 1, 2));
    }
    std::vector<std::size_t> named;  // the entry of each name keyed
    std::vector<std::string_view> keyed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (colorCounts[entries[i].order >> 32] > 1) {
            named.push_back(i);
            keyed.push_back(names[i]);
        }
    }
    const std::vector<std::uint32_t> ranks = platform::SortKeys(keyed).ranks();
    for (std::size_t k = 0; k < named.size(); ++k)
        entries[named[k]].order |= ranks[k];
}

// The value part as ColorValuePart writes it, into text (reused).
void WriteColorValuePart(TColor color, const std::string& valueSeparator, std::string& text)
{
    text.clear();
    for (const int byte : {RedOf(color), GreenOf(color), BlueOf(color)}) {
        if (!text.empty())
            text += valueSeparator;
        std::array<char, 4> digits;
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), byte).ptr;
        text.append(digits.data(), end);
    }
}

// Whether line is already name, name separator, value part: a line that
// splits plainly keeps its name as it is.
bool IsWrittenAs(const std::string& line, std::string_view name, const std::string& nameSeparator,
                 std::string_view valuePart)
{
    return line.size() == name.size() + nameSeparator.size() + valuePart.size()
           && std::string_view(line).substr(0, name.size()) == name
           && std::string_view(line).substr(name.size(), nameSeparator.size()) == nameSeparator
           && std::string_view(line).substr(name.size() + nameSeparator.size()) == valuePart;
}

ColorSortInput ReadColorSortInput(const std::vector<std::string>& lines, const ListSeparators& separators)
{
    ColorSortInput input;
    input.entries.reserve(lines.size());
    // Views into the lines, or into splitNames for names that are not
    // written in their lines as they are.
    std::vector<std::string_view> names;
    names.reserve(lines.size());
    std::deque<std::string> splitNames;
    TNewCSV splitter;
    TNewCSV valueSplitter;
    std::string valuePart;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<EditEntryView> entry = SplitEditEntryView(lines[i], separators, splitter);
        if (!entry) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            return input;
        }
        const std::optional<TColor> color = ValuePartColor(entry->valuePart, separators.value, valueSplitter);
        if (!color) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoColorValues, i);
            return input;
        }
        input.entries.push_back({std::uint64_t{RgbOrder(*color)} << 32, i});
        WriteColorValuePart(*color, separators.value, valuePart);
        if (SplitsPlainly(lines[i], separators.name)) {
            names.push_back(entry->name);
            if (!IsWrittenAs(lines[i], entry->name, separators.name, valuePart))
                input.rewritten.emplace_back(i, std::string(entry->name) + separators.name + valuePart);
        } else {
            names.push_back(splitNames.emplace_back(entry->name));
            input.rewritten.emplace_back(i, ColorEntryLine(splitNames.back(), separators.name, valuePart));
        }
    }
    AddNameRanks(input.entries, names);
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
    // The project's locale sort, on keys computed once.
    SortByKeys(lines, input.keys, ascending);
    return input.outcome;
}

ListActionOutcome SortByColor(std::vector<std::string>& lines, const ListSeparators& separators, bool ascending)
{
    ColorSortInput input = ReadColorSortInput(lines, separators);
    if (!input.outcome.ok() || lines.empty())
        return input.outcome;
    // Every line was read: the lines take their written form, in place.
    for (auto& [row, written] : input.rewritten)
        lines[row] = std::move(written);
    // The quicksort of the locale sort, so that lines with equal keys end
    // where that sort of the key texts would leave them.
    ascending ? HoareSortEntries<1>(input.entries, ColorEntry::compare)
              : HoareSortEntries<-1>(input.entries, ColorEntry::compare);
    MoveIntoOrder(lines, input.entries, [](const ColorEntry& entry) { return entry.line; });
    return input.outcome;
}
