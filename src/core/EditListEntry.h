#pragma once

// How the list editor's bulk operations read one line of the list being
// edited: split at the name separator into the name (quotes removed) and
// the value part; a line written back (ColorEntryLine) drops the fields
// after the value part. And the value every bulk operation returns to tell
// the form whether a line stopped it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

// The same parts without copies: views into the line where it splits
// plainly, else into the splitter's fields, which its next split replaces.
struct EditEntryView {
    std::string_view name;
    std::string_view valuePart;
};
std::optional<EditEntryView> SplitEditEntryView(const std::string& line, const ListSeparators& separators,
                                                TNewCSV& splitter);
