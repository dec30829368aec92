/*
 * Splits one list line at the name separator into its name and value part, either as views or as
 * owned copies. A line is first checked for whether it splits plainly, which avoids the general
 * splitter. Otherwise the shared TNewCSV splits it, and the resulting views point into that
 * splitter's fields.
 */
#include "core/EditListEntry.h"

#include "core/ColorLists.h"
#include "support/NewCSV.h"

std::optional<EditEntryView> SplitEditEntryView(const std::string& line, const ListSeparators& separators,
                                                TNewCSV& splitter)
{
    // The plain path uses only the separator's first character: the name runs up to its first
    // occurrence, and the value part is field 1.
    if (SplitsPlainly(line, separators.name)) {
        const std::optional<std::string_view> valuePart = PlainField(line, separators.name[0], 1);
        if (!valuePart)
            return std::nullopt;
        // valuePart exists here, so the separator was found and nameEnd is never npos.
        const std::size_t nameEnd = line.find(separators.name[0]);
        return EditEntryView{std::string_view(line).substr(0, nameEnd), *valuePart};
    }
    splitter.SetSeparator(separators.name);
    splitter.SetSourceString(line);
    // fields belongs to splitter: the views returned below stay valid only until its next split.
    const std::vector<std::string>& fields = splitter.FieldList();
    // One field means there is no name separator, so there is no entry.
    if (fields.size() < 2)
        return std::nullopt;
    return EditEntryView{fields[0], fields[1]};
}

std::optional<EditEntry> SplitEditEntry(const std::string& line, const ListSeparators& separators,
                                        TNewCSV& splitter)
{
    const std::optional<EditEntryView> entry = SplitEditEntryView(line, separators, splitter);
    if (!entry)
        return std::nullopt;
    // Copies the views before the caller can reuse splitter and invalidate them.
    return EditEntry{std::string(entry->name), std::string(entry->valuePart)};
}
