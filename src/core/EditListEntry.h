#pragma once

// How the list editor's bulk operations read and write one line of the list
// being edited: split at the name separator into the name (quotes removed)
// and the value part; fields after the value part are dropped when a line is
// written back. And the value every bulk operation returns to tell the form
// whether a line stopped it.

#include "colour/ColorValue.h"

#include <cstddef>
#include <optional>
#include <string>

class TNewCSV;

struct ListSeparators {
    std::string name = ",";
    std::string value = " ";
};

// Why a line stopped an operation.
enum class LineFault {
    None,
    NoNameSeparator,  // the line splits into one field only
    NoColorValues,    // the value part gives no three integers
};

struct ListActionOutcome {
    LineFault fault = LineFault::None;
    std::size_t faultRow = 0;  // the line that stopped the operation

    bool ok() const { return fault == LineFault::None; }
    static ListActionOutcome StoppedAt(LineFault fault, std::size_t row) { return {fault, row}; }
};

struct EditEntry {
    std::string name;       // without its quotes
    std::string valuePart;  // field 1, as split
};

// Nothing when the line has no name separator outside quotes.
std::optional<EditEntry> SplitEditEntry(const std::string& line, const ListSeparators& separators,
                                        TNewCSV& splitter);

// The colour of a value part: red, green and blue as the colour-list rules
// read them (each cut to its low byte); nothing without three integers.
std::optional<TColor> ValuePartColor(const std::string& valuePart, const ListSeparators& separators,
                                     TNewCSV& splitter);

// name (between quotes when it holds the name separator or a quote, else as
// it stands, untrimmed) + name separator + value part.
std::string EditEntryLine(const std::string& name, const ListSeparators& separators,
                          const std::string& valuePart);

// The canonical value part of a colour: red, green and blue in decimal
// without leading zeros, joined by the value separator.
std::string ColorValuePart(TColor color, const ListSeparators& separators);
