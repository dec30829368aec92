/*
 * Checks the two in-place sorts of colour-list lines, SortByName and SortByColor; each takes the
 * lines, the separators and an ascending flag, and returns an outcome whose ok() reports success.
 * Table cases fix both directions for small inputs, and a fault test checks the reported row and
 * that a failing sort leaves the list untouched. Locale tests change QLocale's process-wide
 * default, which the SortInLocale fixture restores. They also compare the colour sort against a
 * reference built from hex key texts. Pinned tables and hash fingerprints fix where tied lines
 * end, so a change of algorithm shows up.
 */
#include "core/EditListSort.h"

#include "base/TextHelpers.h"
#include "colour/GeneralUtils.h"
#include "core/ColorLists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include <QLocale>

namespace {

using Lines = std::vector<std::string>;

// Shared by every test below; the reference helper further down hardcodes the same two separators,
// so the two must agree.
const ListSeparators Separators;  // "," and " "

// One table row: the input lines and the exact result expected for each direction, ties included.
struct SortCase {
    const char* label;
    Lines lines;
    Lines ascending;
    Lines descending;
};

// Lets gtest name a failing row by its label instead of dumping the struct's bytes.
void PrintTo(const SortCase& c, std::ostream* out)
{
    *out << c.label;
}

class NameSortTable : public testing::TestWithParam<SortCase> {};

TEST_P(NameSortTable, SortsBothWays)
{
    const SortCase& c = GetParam();
    // The sorts work in place, so each direction starts from a fresh copy of the input.
    Lines lines = c.lines;
    ASSERT_TRUE(SortByName(lines, Separators, true).ok()) << c.label;
    EXPECT_EQ(lines, c.ascending) << c.label;
    lines = c.lines;
    ASSERT_TRUE(SortByName(lines, Separators, false).ok()) << c.label;
    EXPECT_EQ(lines, c.descending) << c.label;
}

// Equal names fall back to comparing the value text as text, not as numbers. In the last two-line
// case, "10 0 0" sorts before "2 0 0" because '1' < '2'. Quotes around a value and any fields
// after it are dropped from the output.
INSTANTIATE_TEST_SUITE_P(
    Lines, NameSortTable,
    testing::Values(
        SortCase{"equal names order by their value text",
                 {"Red,255 0 0", "red,10 0 0"},
                 {"red,10 0 0", "Red,255 0 0"},
                 {"Red,255 0 0", "red,10 0 0"}},
        SortCase{"case is ignored, a quoted name stays whole and quoted",
                 {"gamma,1 1 1", "\"Red, dark\",139 0 0", "Alpha,0 0 0", "beta,2 2 2"},
                 {"Alpha,0 0 0", "beta,2 2 2", "gamma,1 1 1", "\"Red, dark\",139 0 0"},
                 {"\"Red, dark\",139 0 0", "gamma,1 1 1", "beta,2 2 2", "Alpha,0 0 0"}},
        SortCase{"value texts stay as written, later fields go",
                 {"x,007 0 0,tail", "a,\"1 2 3\""},
                 {"a,1 2 3", "x,007 0 0"},
                 {"x,007 0 0", "a,1 2 3"}},
        // Not stable: equal keys end where the quicksort's exchanges put them.
        SortCase{"equal keys", {"red,1 1 1", "Red,1 1 1", "a,0 0 0"},
                 {"a,0 0 0", "Red,1 1 1", "red,1 1 1"},
                 {"Red,1 1 1", "red,1 1 1", "a,0 0 0"}},
        SortCase{"equal names with later fields order by their value text",
                 {"x,10 0 0,t", "x,2 0 0,t", "X,1 0 0,t", "x,3 0 0,t"},
                 {"X,1 0 0", "x,10 0 0", "x,2 0 0", "x,3 0 0"},
                 {"x,3 0 0", "x,2 0 0", "x,10 0 0", "X,1 0 0"}},
        SortCase{"one line", {"only,1 2 3"}, {"only,1 2 3"}, {"only,1 2 3"}},
        SortCase{"no line", {}, {}, {}}));

class ColorSortTable : public testing::TestWithParam<SortCase> {};

TEST_P(ColorSortTable, SortsBothWays)
{
    const SortCase& c = GetParam();
    // As in the name table, each direction sorts its own copy of the input.
    Lines lines = c.lines;
    ASSERT_TRUE(SortByColor(lines, Separators, true).ok()) << c.label;
    EXPECT_EQ(lines, c.ascending) << c.label;
    lines = c.lines;
    ASSERT_TRUE(SortByColor(lines, Separators, false).ok()) << c.label;
    EXPECT_EQ(lines, c.descending) << c.label;
}

// Colours compare as a red-major key. In the second case, blue 0 0 255 is lowest, then green 0 255
// 0, then 1 0 0, because any nonzero red outranks every green or blue. Values wrap modulo 256: 300
// becomes 44 and -1 becomes 255, so "big" comes first ascending.
INSTANTIATE_TEST_SUITE_P(
    Lines, ColorSortTable,
    testing::Values(
        SortCase{"black, navy, red; value parts rewritten",
                 {"Red,255 0 0", "Odd,007 0 0", "Navy,0 0 128", "Black,0 0 0"},
                 {"Black,0 0 0", "Navy,0 0 128", "Odd,7 0 0", "Red,255 0 0"},
                 {"Red,255 0 0", "Odd,7 0 0", "Navy,0 0 128", "Black,0 0 0"}},
        SortCase{"red first, then green, then blue",
                 {"Dim red,1 0 0", "Green,0 255 0", "Blue,0 0 255"},
                 {"Blue,0 0 255", "Green,0 255 0", "Dim red,1 0 0"},
                 {"Dim red,1 0 0", "Green,0 255 0", "Blue,0 0 255"}},
        SortCase{"equal colours by name, case ignored",
                 {"snow b,255 250 250", "Snow a,255 250 250", "\"Snow, c\",255 250 250"},
                 {"Snow a,255 250 250", "snow b,255 250 250", "\"Snow, c\",255 250 250"},
                 {"\"Snow, c\",255 250 250", "snow b,255 250 250", "Snow a,255 250 250"}},
        SortCase{"values outside a byte read as their low byte",
                 {"big,300 0 0,tail", "neg,-1 0 0"},
                 {"big,44 0 0", "neg,255 0 0"},
                 {"neg,255 0 0", "big,44 0 0"}},
        SortCase{"no line", {}, {}, {}}));

TEST(SortLines, AFaultyLineLeavesEveryLineAsItWas)
{
    // The third line, at zero-based row 2, has no comma. Both sorts must report it there and
    // change nothing.
    const Lines noSeparator = {"b,1 1 1", "a,2 2 2", "no separator", "c,3 3 3"};
    Lines lines = noSeparator;
    ListActionOutcome outcome = SortByName(lines, Separators, true);
    EXPECT_EQ(outcome.fault, LineFault::NoNameSeparator);
    EXPECT_EQ(outcome.faultRow, 2u);
    // On a fault the whole list is untouched, not partly sorted.
    EXPECT_EQ(lines, noSeparator);
    outcome = SortByColor(lines, Separators, true);
    EXPECT_EQ(outcome.fault, LineFault::NoNameSeparator);
    EXPECT_EQ(lines, noSeparator);

    // Only the colour sort reads the colours.
    const Lines badValues = {"b,1 1 1", "a,2 2 2", "c,3 x 3"};
    lines = badValues;
    // "x" is not a number, so only the colour sort fails on row 2; the name sort below succeeds
    // and keeps "3 x 3" as written.
    outcome = SortByColor(lines, Separators, false);
    EXPECT_EQ(outcome.fault, LineFault::NoColorValues);
    EXPECT_EQ(outcome.faultRow, 2u);
    EXPECT_EQ(lines, badValues);
    EXPECT_TRUE(SortByName(lines, Separators, true).ok());
    EXPECT_EQ(lines, (Lines{"a,2 2 2", "b,1 1 1", "c,3 x 3"}));
}

// The user's locale decides the order of letters beyond ASCII.
class SortInLocale : public testing::Test {
protected:
    // setDefault changes a process-wide setting, so each fixture restores the system locale to
    // keep later tests unaffected.
    ~SortInLocale() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(SortInLocale, EnglishPutsAccentedLettersWithTheirBaseLetters)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // Case is ignored, so "apple" precedes "Zebra". The English locale also places the non-ASCII
    // name before both.
    Lines lines = {"Zebra,0 0 0", "apple,2 2 2", "\xC3\x84pfel,1 1 1"};
    ASSERT_TRUE(SortByName(lines, Separators, true).ok());
    EXPECT_EQ(lines, (Lines{"\xC3\x84pfel,1 1 1", "apple,2 2 2", "Zebra,0 0 0"}));
}

TEST_F(SortInLocale, TheCLocaleOrdersByCodePoint)
{
    QLocale::setDefault(QLocale::c());
    // In the C locale the non-ASCII name goes after "Zebra", yet case is still ignored, since
    // "apple" precedes "Zebra".
    Lines lines = {"Zebra,0 0 0", "\xC3\x84pfel,1 1 1", "apple,2 2 2"};
    ASSERT_TRUE(SortByName(lines, Separators, true).ok());
    EXPECT_EQ(lines, (Lines{"apple,2 2 2", "Zebra,0 0 0", "\xC3\x84pfel,1 1 1"}));
}

// The colour sort as a sort of the texts "#RRGGBB,name" with the project's
// locale sort, each turned back into a line: the colour from the first seven
// characters, the name everything after the first comma.
Lines SortedByColorKeyTexts(const Lines& lines, bool ascending)
{
    // Each key is "#", six hex digits, a comma, then the name. That puts the comma at index 7 and
    // the name from index 8, which the substr calls below rely on.
    Lines keys;
    for (const std::string& line : lines)
        keys.push_back("#" + ColorToHexRGB(*EntryColor(line, ",", " ")) + "," + EntryName(line, ","));
    // Uses the project's locale sort, so the reference follows the same QLocale default as the
    // code under test.
    ascending ? SortAscending(keys) : SortDescending(keys);
    Lines sorted;
    for (const std::string& key : keys) {
        const TColor color = HTMLToColor(key.substr(0, 7));
        // Rebuilds the line with QuoteName re-quoting names that contain a comma and with plain
        // decimal values, so "007" comes back as "7".
        sorted.push_back(QuoteName(key.substr(8), ",") + "," + std::to_string(RedOf(color)) + " "
                         + std::to_string(GreenOf(color)) + " " + std::to_string(BlueOf(color)));
    }
    return sorted;
}

TEST_F(SortInLocale, ColourSortEndsAsASortOfTheKeyTextsWould)
{
    const std::vector<std::string> names = {"snow", "Snow", "SNOW", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", "ete",
                                            "a b", "a, b", "", " lead", "Z", "\xC3\x84pfel", "apfel"};
    const std::vector<std::string> values = {"0 0 0", "255 250 250", "10 0 0", "9 0 0", "0 10 0", "0 0 10",
                                             "255 255 255", "007 0 0", "171 205 239"};
    // The generator is reseeded inside each locale, so every locale sorts the same 40 lists.
    for (const char* locale : {"C", "en_US", "sv_SE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        std::mt19937 random(17);
        for (int round = 0; round < 40; ++round) {
            Lines lines;
            // n runs from 1 to 60 lines, so both tiny and larger lists are drawn.
            for (int k = 0, n = 1 + static_cast<int>(random() % 60); k < n; ++k)
                lines.push_back(QuoteName(names[random() % names.size()], ",") + "," + values[random() % values.size()]);
            for (const bool ascending : {true, false}) {
                Lines sorted = lines;
                ASSERT_TRUE(SortByColor(sorted, Separators, ascending).ok());
                ASSERT_EQ(sorted, SortedByColorKeyTexts(lines, ascending)) << locale << " round " << round;
            }
        }
    }
}

// Where lines with equal keys end, in the orders of two locales: case
// variants, accents, quoted names and value texts that differ only in
// spelling. The whole result is fixed, ties included.
struct PinnedSortCase {
    const char* locale;
    bool byColor;
    Lines ascending;
    Lines descending;
};

void PrintTo(const PinnedSortCase& c, std::ostream* out)
{
    *out << c.locale << (c.byColor ? " by colour" : " by name");
}

// Built for ties: case variants, a duplicated line, a leading space, a trailing field, the value
// spelled "01", and a quoted "Z" that needs no quotes.
const Lines TiedLines = {"red,1 1 1", "Red,1 1 1", "RED,1 1 1", "b,2 2 2", "\"a, b\",3 3 3", "A,3 3 3", "a,3 3 3",
                         "\xC3\xA9t\xC3\xA9,4 4 4", "\xC3\x89T\xC3\x89,4 4 4", "ete,4 4 4", "red,1 1 1,x",
                         " red,1 1 1", "Red,01 1 1", "a b,5 5 5", "ab,5 5 5", "Z,0 0 0", "z,0 0 0", "\"Z\",0 0 0",
                         "red,1 1 1", "\xC3\x84pfel,3 3 3", "Zebra,3 3 3"};

// Inherits SortInLocale so the locale set in each case is undone afterwards.
class PinnedSortTable : public SortInLocale, public testing::WithParamInterface<PinnedSortCase> {};

TEST_P(PinnedSortTable, TiesEndWhereTheyAlwaysHave)
{
    const PinnedSortCase& c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    // Both sorts share one signature, so the conditional yields a single function pointer.
    const auto sort = c.byColor ? SortByColor : SortByName;
    Lines lines = TiedLines;
    ASSERT_TRUE(sort(lines, Separators, true).ok());
    EXPECT_EQ(lines, c.ascending);
    lines = TiedLines;
    ASSERT_TRUE(sort(lines, Separators, false).ok());
    EXPECT_EQ(lines, c.descending);
}

// The colour rows show the rewriting: "Red,01 1 1" ends as "Red,1 1 1" and "\"Z\"" loses its
// quotes. The name rows keep "01", which sorts before "1" as text. In every row " red" comes first
// ascending.
INSTANTIATE_TEST_SUITE_P(
    Locales, PinnedSortTable,
    testing::Values(
        PinnedSortCase{"en_US", false,
                       {" red,1 1 1", "a b,5 5 5", "\"a, b\",3 3 3", "A,3 3 3", "a,3 3 3", "ab,5 5 5",
                        "\xC3\x84pfel,3 3 3", "b,2 2 2", "ete,4 4 4", "\xC3\xA9t\xC3\xA9,4 4 4",
                        "\xC3\x89T\xC3\x89,4 4 4", "Red,01 1 1", "red,1 1 1", "red,1 1 1", "Red,1 1 1",
                        "red,1 1 1", "RED,1 1 1", "Z,0 0 0", "Z,0 0 0", "z,0 0 0", "Zebra,3 3 3"},
                       {"Zebra,3 3 3", "z,0 0 0", "Z,0 0 0", "Z,0 0 0", "red,1 1 1", "red,1 1 1", "red,1 1 1",
                        "RED,1 1 1", "Red,1 1 1", "Red,01 1 1", "\xC3\x89T\xC3\x89,4 4 4",
                        "\xC3\xA9t\xC3\xA9,4 4 4", "ete,4 4 4", "b,2 2 2", "\xC3\x84pfel,3 3 3", "ab,5 5 5",
                        "a,3 3 3", "A,3 3 3", "\"a, b\",3 3 3", "a b,5 5 5", " red,1 1 1"}},
        PinnedSortCase{"C", false,
                       {" red,1 1 1", "a b,5 5 5", "\"a, b\",3 3 3", "A,3 3 3", "a,3 3 3", "ab,5 5 5", "b,2 2 2",
                        "ete,4 4 4", "Red,01 1 1", "red,1 1 1", "red,1 1 1", "RED,1 1 1", "Red,1 1 1", "red,1 1 1",
                        "z,0 0 0", "Z,0 0 0", "Z,0 0 0", "Zebra,3 3 3", "\xC3\x84pfel,3 3 3",
                        "\xC3\xA9t\xC3\xA9,4 4 4", "\xC3\x89T\xC3\x89,4 4 4"},
                       {"\xC3\x89T\xC3\x89,4 4 4", "\xC3\xA9t\xC3\xA9,4 4 4", "\xC3\x84pfel,3 3 3", "Zebra,3 3 3",
                        "Z,0 0 0", "Z,0 0 0", "z,0 0 0", "red,1 1 1", "red,1 1 1", "Red,1 1 1", "RED,1 1 1",
                        "red,1 1 1", "Red,01 1 1", "ete,4 4 4", "b,2 2 2", "ab,5 5 5", "a,3 3 3", "A,3 3 3",
                        "\"a, b\",3 3 3", "a b,5 5 5", " red,1 1 1"}},
        PinnedSortCase{"en_US", true,
                       {"z,0 0 0", "Z,0 0 0", "Z,0 0 0", " red,1 1 1", "red,1 1 1", "red,1 1 1", "Red,1 1 1",
                        "RED,1 1 1", "Red,1 1 1", "red,1 1 1", "b,2 2 2", "A,3 3 3", "a,3 3 3", "\"a, b\",3 3 3",
                        "\xC3\x84pfel,3 3 3", "Zebra,3 3 3", "ete,4 4 4", "\xC3\xA9t\xC3\xA9,4 4 4",
                        "\xC3\x89T\xC3\x89,4 4 4", "a b,5 5 5", "ab,5 5 5"},
                       {"ab,5 5 5", "a b,5 5 5", "\xC3\xA9t\xC3\xA9,4 4 4", "\xC3\x89T\xC3\x89,4 4 4", "ete,4 4 4",
                        "Zebra,3 3 3", "\xC3\x84pfel,3 3 3", "\"a, b\",3 3 3", "A,3 3 3", "a,3 3 3", "b,2 2 2",
                        "red,1 1 1", "Red,1 1 1", "Red,1 1 1", "RED,1 1 1", "red,1 1 1", "red,1 1 1", " red,1 1 1",
                        "Z,0 0 0", "z,0 0 0", "Z,0 0 0"}},
        PinnedSortCase{"C", true,
                       {"z,0 0 0", "Z,0 0 0", "Z,0 0 0", " red,1 1 1", "red,1 1 1", "red,1 1 1", "Red,1 1 1",
                        "RED,1 1 1", "Red,1 1 1", "red,1 1 1", "b,2 2 2", "A,3 3 3", "a,3 3 3", "\"a, b\",3 3 3",
                        "Zebra,3 3 3", "\xC3\x84pfel,3 3 3", "ete,4 4 4", "\xC3\xA9t\xC3\xA9,4 4 4",
                        "\xC3\x89T\xC3\x89,4 4 4", "a b,5 5 5", "ab,5 5 5"},
                       {"ab,5 5 5", "a b,5 5 5", "\xC3\xA9t\xC3\xA9,4 4 4", "\xC3\x89T\xC3\x89,4 4 4", "ete,4 4 4",
                        "\xC3\x84pfel,3 3 3", "Zebra,3 3 3", "\"a, b\",3 3 3", "A,3 3 3", "a,3 3 3", "b,2 2 2",
                        "red,1 1 1", "Red,1 1 1", "Red,1 1 1", "RED,1 1 1", "red,1 1 1", "red,1 1 1", " red,1 1 1",
                        "Z,0 0 0", "z,0 0 0", "Z,0 0 0"}}));

// A long list with many ties, where the quicksort recurses deeply: a
// fingerprint of each result, so that no change of algorithm can move one
// line unnoticed.
Lines TiedList(std::size_t count)
{
    // Nine words, matching the % 9 below.
    static const char* const words[] = {"red", "Red", "RED", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", "ete", "a b",
                                        "\"a, b\"", "sky"};
    std::mt19937 random(31);
    Lines lines;
    for (std::size_t i = 0; i < count; ++i) {
        // A quoted word gets no " x" suffix, which would otherwise land after its closing quote.
        std::string name = words[random() % 9];
        if (random() % 2 && name.front() != '"')
            name += " x";
        // One draw a statement: the order of the operands of + is the
        // compiler's to choose.
        const unsigned green = random() % 2;
        // Red takes 0–2, green 0–1 and blue is always 0, so 3000 lines share only six colours and
        // ties are plentiful.
        const unsigned red = random() % 3;
        lines.push_back(name + "," + std::to_string(red) + " " + std::to_string(green) + " 0");
    }
    return lines;
}

std::uint64_t Fingerprint(const Lines& lines)
{
    // FNV-1a pattern: xor in each byte, then multiply by the prime. The appended "\n" separates
    // lines, so {"ab","c"} and {"a","bc"} hash differently.
    std::uint64_t hash = 14695981039346656037u;
    for (const std::string& line : lines) {
        for (const char c : line + "\n")
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    return hash;
}

// One pinned run: locale, sort key, direction and the expected hash of the sorted list.
struct PinnedFingerprint {
    const char* locale;
    bool byColor;
    bool ascending;
    std::uint64_t fingerprint;
};

void PrintTo(const PinnedFingerprint& c, std::ostream* out)
{
    *out << c.locale << (c.byColor ? " by colour" : " by name") << (c.ascending ? " ascending" : " descending");
}

class PinnedLongSort : public SortInLocale, public testing::WithParamInterface<PinnedFingerprint> {};

TEST_P(PinnedLongSort, EndsInTheSameOrder)
{
    const PinnedFingerprint& c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    // The list is the same on every run because TiedList seeds its own generator.
    Lines lines = TiedList(3000);
    ASSERT_TRUE((c.byColor ? SortByColor : SortByName)(lines, Separators, c.ascending).ok());
    EXPECT_EQ(Fingerprint(lines), c.fingerprint);
}

// All eight combinations of two locales, two keys and two directions. Any change to the sort's tie
// handling alters one of these values.
INSTANTIATE_TEST_SUITE_P(
    Locales, PinnedLongSort,
    testing::Values(PinnedFingerprint{"en_US", false, true, 9201149384986655435u},
                    PinnedFingerprint{"en_US", false, false, 17077934608388946831u},
                    PinnedFingerprint{"C", false, true, 11522916289481436327u},
                    PinnedFingerprint{"C", false, false, 17013701377284364587u},
                    PinnedFingerprint{"en_US", true, true, 15530730004463124671u},
                    PinnedFingerprint{"en_US", true, false, 11733478160069155363u},
                    PinnedFingerprint{"C", true, true, 13888960602577335163u},
                    PinnedFingerprint{"C", true, false, 2084812451885929391u}));

} // namespace
