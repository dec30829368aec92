/*
 * Index-based edits on a vector of list lines. Rename and move check their indices and leave the
 * lines untouched when they return false. The row readers forward to the ColorLists parsers.
 */
#include "core/EditListLines.h"

#include "core/ColorLists.h"
#include "support/NewCSV.h"

#include <utility>

namespace {

// A signed index lets a negative index from a caller fail here instead of wrapping around in the
// size_t cast.
bool IsLine(const std::vector<std::string>& lines, std::ptrdiff_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < lines.size();
}

} // namespace

bool RenameLine(std::vector<std::string>& lines, std::ptrdiff_t index, const std::string& newName,
                const std::string& nameSeparator)
{
    if (!IsLine(lines, index))
        return false;
    std::string& line = lines[static_cast<std::size_t>(index)];
    TNewCSV csv;
    csv.SetSeparator(nameSeparator);
    csv.SetSourceString(line);
    const std::vector<std::string>& fields = csv.FieldList();
    // Without field 1 there is no value part to carry over, so the line stays as it was.
    if (fields.size() < 2)
        return false;
    // Only field 1 survives, so any fields after the value part are lost in the rewritten line.
    line = ColorEntryLine(NewEntryName(newName), nameSeparator, fields[1]);
    return true;
}

bool MoveLine(std::vector<std::string>& lines, std::ptrdiff_t from, std::ptrdiff_t to)
{
    // With from == to, the line would be erased and reinserted unchanged, so that case is refused.
    if (!IsLine(lines, from) || !IsLine(lines, to) || from == to)
        return false;
    std::string moved = std::move(lines[static_cast<std::size_t>(from)]);
    lines.erase(lines.begin() + from);
    // to indexes the final vector. For example, with {a,b,c,d}, from 0 and to 2: the erase leaves
    // {b,c,d}, and inserting at 2 gives {b,c,a,d}. Since to < old size, to ≤ the size after the
    // erase, so the insert is always in range.
    lines.insert(lines.begin() + to, std::move(moved));
    return true;
}

std::string RowName(const std::string& line, const std::string& nameSeparator)
{
    return EntryName(line, nameSeparator);
}

std::optional<TColor> RowColor(const std::string& line, const std::string& nameSeparator,
                               const std::string& valueSeparator)
{
    return EntryColor(line, nameSeparator, valueSeparator);
}
