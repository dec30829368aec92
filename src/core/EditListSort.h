#pragma once

// Sorting the list editor's lines by name or by colour, in the user's
// locale with case ignored. Both build the new order apart and replace the
// lines once: a line that stops a sort leaves every line as it was.

#include "core/EditListEntry.h"

#include <string>
#include <vector>

// Orders by "name,value part" (the name without its quotes): by name, and
// equal names by their value text. Lines are written back as name (quoted
// when needed), name separator, value part; fields after it are dropped.
// Not stable: lines with equal keys end where the quicksort puts them.
ListActionOutcome SortByName(std::vector<std::string>& lines, const ListSeparators& separators, bool ascending);

// Orders by "#RRGGBB,name": by red, then green, then blue, and equal colours
// by name. Each value part is rewritten in decimal without leading zeros.
// Not stable either: lines with equal keys end as the same quicksort on
// those key texts would leave them.
ListActionOutcome SortByColor(std::vector<std::string>& lines, const ListSeparators& separators, bool ascending);
