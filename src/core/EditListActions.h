#pragma once

// The list editor's bulk actions on the lines being edited, without the
// window: the five name actions over every line, inverting the colours of
// the selected lines and deleting selected lines. The form passes its
// selection in as row indices and turns the results into its messages.

#include "colour/ColorValue.h"
#include "core/EditListEntry.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// New names from old ones.
// Unicode lower case, then each word's first character in Unicode upper case
// (one code point for one); only the blank separates words, so runs of
// blanks stay and "o'HARA" gives "O'hara".
std::string CapitalizedName(std::string_view name);
// Only A-Z and a-z change; "ÉCRU" lower-cased gives "Écru".
std::string UppercasedName(std::string_view name);
std::string LowercasedName(std::string_view name);
// Blanks (code 32) removed; tabs stay.
std::string NameWithoutSpaces(std::string_view name);

// The name actions: every line becomes its new name (quoted when it holds
// the name separator or a quote), the name separator and its value part.
// A line without a name separator stops the action: the lines before it
// keep their new names, it and the later lines stay as they were.
ListActionOutcome CapitalizeNames(std::vector<std::string>& lines, const ListSeparators& separators);
ListActionOutcome UppercaseNames(std::vector<std::string>& lines, const ListSeparators& separators);
ListActionOutcome LowercaseNames(std::vector<std::string>& lines, const ListSeparators& separators);
ListActionOutcome RemoveSpacesFromNames(std::vector<std::string>& lines, const ListSeparators& separators);

// The text of a colour in the notation the form has chosen.
using ColorTextFormatter = std::function<std::string(TColor)>;

// Each name becomes the text of its line's colour, with every name
// separator in it replaced by one blank; the value part stays as written.
// A value part without three integers stops the action too.
ListActionOutcome ReplaceNamesWithColorTexts(std::vector<std::string>& lines, const ListSeparators& separators,
                                             const ColorTextFormatter& colorText);

struct InvertOutcome {
    bool nothingSelected = false;  // no selected row within the list: nothing changed
    // The selected rows reached, the one that stopped the action included:
    // the count the form reports.
    std::size_t count = 0;
    ListActionOutcome outcome;  // the selected rows before faultRow are inverted
};

// Each selected line gets the complement of its colour (255 - x per byte),
// written in decimal; the name stays. Rows outside the list are ignored.
InvertOutcome InvertSelectedColors(std::vector<std::string>& lines, const ListSeparators& separators,
                                   const std::vector<std::size_t>& selectedRows);

enum class RowDeletion {
    Allowed,
    NothingSelected,
    AllSelected,  // at least one entry always remains
};

struct RowDeletionCheck {
    RowDeletion verdict = RowDeletion::NothingSelected;
    std::size_t count = 0;  // distinct selected rows within the list
};

// Whether a selection of rows may be deleted from a list of rowCount lines.
RowDeletionCheck CheckRowDeletion(std::size_t rowCount, const std::vector<std::size_t>& selectedRows);

// Removes the lines at the given rows (in any order; repeated rows and rows
// outside the list count once or not at all) in one pass; the other lines
// keep their order. Returns the number removed.
std::size_t RemoveRows(std::vector<std::string>& lines, const std::vector<std::size_t>& rows);

// The selected rows removed unless the check refuses; then nothing changes.
RowDeletion DeleteSelectedRows(std::vector<std::string>& lines, const std::vector<std::size_t>& selectedRows);
