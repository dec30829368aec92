#pragma once

// The list editor's search for duplicate entries, by name (case ignored in
// the user's locale, blanks and control characters trimmed) or by colour,
// the editing of the list of duplicates found, and their removal from the
// lines searched.

#include "core/EditListEntry.h"

#include <cstddef>
#include <string>
#include <vector>

// The items of the editor's "search by" choice.
inline constexpr int DuplicatesByName = 0;
inline constexpr int DuplicatesByColor = 1;

struct DuplicateSearch {
    // One line per duplicate, in ascending row order: the trimmed name
    // (quoted when needed), the name separator, the trimmed value part.
    std::vector<std::string> dupList;
    // The row each of them was taken from, in the same order.
    std::vector<std::size_t> dupIndexList;
    // A line that stopped the search; what was found before it is kept.
    ListActionOutcome outcome;
};

// The first entry with a key is never listed, every later one is. searchBy
// DuplicatesByColor keys by the colour, any other value by the name; the
// colour of every line is read either way.
DuplicateSearch SearchDuplicates(const std::vector<std::string>& lines, const ListSeparators& separators,
                                 int searchBy);

// Removes the rows of dupIndexList from the lines it was recorded on, in one
// pass. Returns the number removed.
std::size_t DeleteDuplicates(std::vector<std::string>& lines, const std::vector<std::size_t>& dupIndexList);

// Removes rows (ascending, each once) from the duplicates listed and, while
// the positions recorded for them are paired with them one to one, those
// rows' positions too: deleting the duplicates from the lines then takes
// only the ones still listed.
void RemoveListedDuplicates(std::vector<std::string>& dupList, std::vector<int>& dupIndexList,
                            const std::vector<std::size_t>& rows);

// Moves listed duplicate from to position to, as MoveLine does, and, while
// paired, its recorded position with it. False when nothing moved.
bool MoveListedDuplicate(std::vector<std::string>& dupList, std::vector<int>& dupIndexList, int from, int to);
