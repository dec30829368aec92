#include "core/EditListSort.h"

#include "base/LocaleCollator.h"
#include "base/TextHelpers.h"
#include "colour/GeneralUtils.h"
#include "support/NewCSV.h"

namespace {

// The lines as they will be written, each beside the text it sorts by.
struct SortInput {
    std::vector<std::string> lines;
    std::vector<std::string> keys;
    ListActionOutcome outcome;
};

// The project's Hoare quicksort on the keys' collation keys, each computed
// once; a line moves with its key. The lines replace the old ones only now.
void SortAndReplace(std::vector<std::string>& lines, SortInput& input, bool ascending)
{
    if (input.lines.empty())
        return;
    const platform::LocaleCollator collator;
    SortList list{input.lines, {}};
    list.keys.reserve(input.keys.size());
    for (const std::string& key : input.keys)
        list.keys.push_back(collator.sortKey(key));
    const int last = static_cast<int>(input.lines.size()) - 1;
    ascending ? QuickSortAscending(0, last, list) : QuickSortDescending(0, last, list);
    lines.swap(input.lines);
}

SortInput NameSortInput(const std::vector<std::string>& lines, const ListSeparators& separators)
{
    SortInput input;
    input.lines.reserve(lines.size());
    input.keys.reserve(lines.size());
    TNewCSV splitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<EditEntry> entry = SplitEditEntry(lines[i], separators, splitter);
        if (!entry) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            return input;
        }
        input.keys.push_back(entry->name + separators.name + entry->valuePart);
        input.lines.push_back(EditEntryLine(entry->name, separators, entry->valuePart));
    }
    return input;
}

SortInput ColorSortInput(const std::vector<std::string>& lines, const ListSeparators& separators)
{
    SortInput input;
    input.lines.reserve(lines.size());
    input.keys.reserve(lines.size());
    TNewCSV splitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<EditEntry> entry = SplitEditEntry(lines[i], separators, splitter);
        if (!entry) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            return input;
        }
        const std::optional<TColor> color = ValuePartColor(entry->valuePart, separators, splitter);
        if (!color) {
            input.outcome = ListActionOutcome::StoppedAt(LineFault::NoColorValues, i);
            return input;
        }
        input.keys.push_back("#" + ColorToHexRGB(*color) + separators.name + entry->name);
        input.lines.push_back(EditEntryLine(entry->name, separators, ColorValuePart(*color, separators)));
    }
    return input;
}

} // namespace

ListActionOutcome SortByName(std::vector<std::string>& lines, const ListSeparators& separators, bool ascending)
{
    SortInput input = NameSortInput(lines, separators);
    if (input.outcome.ok())
        SortAndReplace(lines, input, ascending);
    return input.outcome;
}

ListActionOutcome SortByColor(std::vector<std::string>& lines, const ListSeparators& separators, bool ascending)
{
    SortInput input = ColorSortInput(lines, separators);
    if (input.outcome.ok())
        SortAndReplace(lines, input, ascending);
    return input.outcome;
}
