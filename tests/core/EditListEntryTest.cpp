/*
 * Checks how one list line is cut into an unquoted name and its value part, and how that value
 * part is read as a colour. Fixed cases pin quoting, empty fields and the lines that give no
 * entry. A seeded random run checks SplitEditEntry and ValuePartColor against TNewCSV's own field
 * split and against EntryColor on the same line.
 */
#include "core/EditListEntry.h"

#include "base/RuntimeText.h"
#include "core/ColorLists.h"
#include "support/NewCSV.h"

#include "ColorTestUtils.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const ListSeparators Separators;  // "," and " "

struct SplitCase {
    std::string line;
    bool split;
    std::string name;
    std::string valuePart;
};

// Only the first two fields count: quotes around a name go, doubled quotes halve, and later fields
// are dropped. An unquoted comma inside a name splits there, leaving " dark" with its blank. Fewer
// than two fields gives no entry, as with a lone quoted field that holds a comma.
TEST(SplitEditEntry, NameWithoutQuotesAndTheValuePart)
{
    const SplitCase cases[] = {
        {"Snow,255 250 250", true, "Snow", "255 250 250"},
        {"\"Red, dark\",139 0 0", true, "Red, dark", "139 0 0"},
        {"\"say \"\"hi\"\"\",1 2 3,more,fields", true, "say \"hi\"", "1 2 3"},
        {",1 2 3", true, "", "1 2 3"},
        {"name,", true, "name", ""},
        {"Red, dark,139 0 0", true, "Red", " dark"},
        {"no separator", false, "", ""},
        {"\"quoted, only\"", false, "", ""},
        {"", false, "", ""},
    };
    TNewCSV splitter;
    for (const SplitCase& c : cases) {
        const std::optional<EditEntry> entry = SplitEditEntry(c.line, Separators, splitter);
        ASSERT_EQ(entry.has_value(), c.split) << c.line;
        if (entry) {
            EXPECT_EQ(entry->name, c.name) << c.line;
            EXPECT_EQ(entry->valuePart, c.valuePart) << c.line;
        }
    }
}

// Lines with and without quotes split as the field splitter splits them,
// and their colours read as the colour-list reader reads them.
TEST(SplitEditEntry, AgreesWithTheFieldSplitterAndTheEntryReader)
{
    const std::vector<std::string> pieces = {"a", ",", " ", "\"", "1", "25", "-3", "\xC3\xA9", "x", "\t"};
    // A fixed seed gives the same 20000 lines on every run, each made of zero to eight pieces, so
    // empty lines are included.
    std::mt19937 random(5);
    TNewCSV splitter;
    TNewCSV reference;
    TNewCSV valueReference;
    // This splitter cuts the value part at the value separator, as the colour read is expected to.
    valueReference.SetSeparator(Separators.value);
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        for (int k = 0, length = static_cast<int>(random() % 9); k < length; ++k)
            line += pieces[random() % pieces.size()];
        reference.SetSourceString(line);
        const std::vector<std::string>& fields = reference.FieldList();
        const std::optional<EditEntry> entry = SplitEditEntry(line, Separators, splitter);
        ASSERT_EQ(entry.has_value(), fields.size() >= 2) << line;
        if (!entry)
            continue;
        ASSERT_EQ(entry->name, fields[0]) << line;
        ASSERT_EQ(entry->valuePart, fields[1]) << line;
        const std::optional<TColor> expected = EntryColor(line, Separators.name, Separators.value);
        const std::optional<TColor> color = ValuePartColor(entry->valuePart, Separators.value, splitter);
        ASSERT_EQ(color.has_value(), expected.has_value()) << line;
        if (color) {
            ASSERT_EQ(*color, *expected) << line;
        }
        // The value part split by the field splitter itself.
        valueReference.SetSourceString(fields[1]);
        const std::vector<std::string>& values = valueReference.FieldList();
        // A colour exists exactly when all of the first three value fields parse as integers, and
        // it then equals RGBToColor of them.
        std::optional<int> bytes[3];
        for (std::size_t i = 0; i < 3 && i < values.size(); ++i)
            bytes[i] = platform::StrToInt(values[i]);
        ASSERT_EQ(color.has_value(), bytes[0] && bytes[1] && bytes[2]) << line;
        if (color) {
            ASSERT_EQ(*color, RGBToColor(*bytes[0], *bytes[1], *bytes[2])) << line;
        }
    }
}

// Only single-byte separators work. ", " and the empty separator never split, and a two-blank
// value separator gives no colour. ";" reads 1;2;3 with red in the low byte.
TEST(SplitEditEntry, ASeparatorOfOtherThanOneByteNeverSplits)
{
    TNewCSV splitter;
    EXPECT_FALSE(SplitEditEntry("a, b", ListSeparators{", ", " "}, splitter).has_value());
    EXPECT_FALSE(SplitEditEntry("a,b", ListSeparators{"", " "}, splitter).has_value());
    EXPECT_FALSE(ValuePartColor("1  2  3", "  ", splitter).has_value());
    EXPECT_COLOR_EQ(0x030201, *ValuePartColor("1;2;3", ";", splitter));
}

} // namespace
