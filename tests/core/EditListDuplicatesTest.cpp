/*
 * Checks the duplicate search over colour-list lines and the edits that follow it.
 * SearchDuplicates reads each line's name and colour and keeps the first line of every key. It
 * reports each later line twice: as a rebuilt line in dupList and as its row in dupIndexList, both
 * in row order, with an outcome that says where a bad line stopped the search. DeleteDuplicates
 * then takes those rows out of the lines. RemoveListedDuplicates and MoveListedDuplicate edit the
 * listed copy together with a positions vector that pairs with it entry by entry.
 */
#include "core/EditListDuplicates.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::size_t>;

// Shared by every search here: the name separator cuts a line's name from its value part, and the
// value separator cuts that part into the three colour numbers.
const ListSeparators Separators;  // "," and " "

// One table row: the lines searched, the key chosen, and the expected listed lines with their
// zero-based rows in the input.
struct SearchCase {
    const char* label;
    int searchBy;
    Lines lines;
    Lines dupList;
    Rows dupIndexList;
};

void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << c.label;
}

class DuplicateTable : public testing::TestWithParam<SearchCase> {};

// The first line of each key stays, and every later one is listed where it sits, not grouped by
// key. In "several groups in row order" the names b, a, B, A, b, c give rows 2 (B after b), 3 (A
// after a) and 4 (b again), so a third occurrence is listed like the second.
TEST_P(DuplicateTable, ListsEveryLaterEntryWithAKeySeenBefore)
{
    const SearchCase& c = GetParam();
    const DuplicateSearch search = SearchDuplicates(c.lines, Separators, c.searchBy);
    EXPECT_TRUE(search.outcome.ok()) << c.label;
    EXPECT_EQ(search.dupList, c.dupList) << c.label;
    EXPECT_EQ(search.dupIndexList, c.dupIndexList) << c.label;
}

// Listed lines are rebuilt, not copied: "SNOW ,255 250 250 " comes back as "SNOW,255 250 250", and
// "Also dark" loses its extra field and its trailing blank but keeps 007 as written. By colour
// only the values count: 007 matches 7, and so does 263. Control characters at a name's ends are
// trimmed, so row 2 starts the key Red dark, which row 3 then repeats. With searchBy 2 names are
// compared: Other shares Snow's colour and is not listed.
INSTANTIATE_TEST_SUITE_P(
    Lines, DuplicateTable,
    testing::Values(
        SearchCase{"names, case ignored and trimmed", DuplicatesByName,
                   {"Snow,255 250 250", "snow,255 250 250", "SNOW ,255 250 250 "},
                   {"snow,255 250 250", "SNOW,255 250 250"},
                   {1, 2}},
        SearchCase{"colours", DuplicatesByColor,
                   {"White,255 255 255", "Snow,255 255 255"},
                   {"Snow,255 255 255"},
                   {1}},
        SearchCase{"colours are compared, not value texts", DuplicatesByColor,
                   {"Red,255 0 0", "Dark,7 0 0", "Also dark,007 0 0 ,x", "Wrapped,263 0 0"},
                   {"Also dark,007 0 0", "Wrapped,263 0 0"},
                   {2, 3}},
        SearchCase{"equal colours with other names are no name duplicates", DuplicatesByName,
                   {"White,255 255 255", "Snow,255 255 255"}, {}, {}},
        SearchCase{"equal names with other colours are no colour duplicates", DuplicatesByColor,
                   {"Snow,255 250 250", "Snow,0 0 0"}, {}, {}},
        SearchCase{"several groups in row order", DuplicatesByName,
                   {"b,1 1 1", "a,2 2 2", "B,3 3 3", "A,4 4 4", "b,5 5 5", "c,6 6 6"},
                   {"B,3 3 3", "A,4 4 4", "b,5 5 5"},
                   {2, 3, 4}},
        SearchCase{"control characters are trimmed, a quoted name is written quoted", DuplicatesByName,
                   {"\"Red, dark\",139 0 0", "\t\"red, DARK\" ,1 2 3", "\x01Red dark\x02,4 5 6", "Red dark,1 2 3"},
                   {"\"red, DARK\",1 2 3", "Red dark,1 2 3"},
                   {1, 3}},
        SearchCase{"any other choice searches by name", 2,
                   {"Snow,1 1 1", "Other,1 1 1", "snow,2 2 2"},
                   {"snow,2 2 2"},
                   {2}},
        SearchCase{"no line", DuplicatesByColor, {}, {}, {}}));

// An unreadable line ends the search in both modes, so a name search reads every line's colour
// too: "1 x" gives NoColorValues at row 2. Row 1, found before it, stays listed, and row 3, a
// repeat of row 0, is never reached. A line without the name separator stops the search the same
// way, with NoNameSeparator.
TEST(SearchDuplicates, ALineThatStopsTheSearchKeepsWhatWasFoundBefore)
{
    const Lines lines = {"a,1 2 3", "A,1 2 3", "b,1 x", "a,1 2 3"};
    for (const int searchBy : {DuplicatesByName, DuplicatesByColor}) {
        const DuplicateSearch search = SearchDuplicates(lines, Separators, searchBy);
        EXPECT_EQ(search.outcome.fault, LineFault::NoColorValues) << searchBy;
        EXPECT_EQ(search.outcome.faultRow, 2u) << searchBy;
        EXPECT_EQ(search.dupList, (Lines{"A,1 2 3"})) << searchBy;
        EXPECT_EQ(search.dupIndexList, (Rows{1})) << searchBy;
    }
    const DuplicateSearch search = SearchDuplicates({"x,1 1 1", "X,1 1 1", "no separator", "x,1 1 1"},
                                                    Separators, DuplicatesByName);
    EXPECT_EQ(search.outcome.fault, LineFault::NoNameSeparator);
    EXPECT_EQ(search.outcome.faultRow, 2u);
    EXPECT_EQ(search.dupIndexList, (Rows{1}));
}

// QLocale::setDefault is process-wide, so restoring the system locale on teardown keeps one test's
// locale out of the next.
class DuplicatesInLocale : public testing::Test {
protected:
    ~DuplicatesInLocale() override { QLocale::setDefault(QLocale::system()); }
};

// The same result is expected in C and en_US. Rows 2 and 4 differ from rows 0 and 3 only in letter
// case and are listed. Row 1 differs from row 0 in more than case and is not.
TEST_F(DuplicatesInLocale, CaseIsIgnoredButAccentsCount)
{
    for (const char* locale : {"C", "en_US"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const DuplicateSearch search = SearchDuplicates(
            {"\xC3\x84pfel,1 1 1", "Apfel,2 2 2", "\xC3\xA4PFEL,3 3 3", "\xC3\x89t\xC3\xA9,4 4 4",
             "\xC3\xA9T\xC3\x89,5 5 5"},
            Separators, DuplicatesByName);
        EXPECT_EQ(search.dupList, (Lines{"\xC3\xA4PFEL,3 3 3", "\xC3\xA9T\xC3\x89,5 5 5"})) << locale;
        EXPECT_EQ(search.dupIndexList, (Rows{2, 4})) << locale;
    }
}

// Which of many tied lines are listed, and in what order, in two locales.
struct PinnedSearchCase {
    const char* locale;
    int searchBy;
    Lines dupList;
    Rows dupIndexList;
};

void PrintTo(const PinnedSearchCase& c, std::ostream* out)
{
    *out << c.locale << " " << c.searchBy;
}

class PinnedSearchTable : public DuplicatesInLocale, public testing::WithParamInterface<PinnedSearchCase> {};

// Seventeen lines that tie on names, colours or both. By name, quoting follows need: the quoted
// "red" is listed bare, while "A, B" stays quoted. "a b" is no repeat of "a, b", and row 7's ete
// is no repeat of the accented name in row 5, so it starts its own key, which row 12 repeats. By
// colour, 001 1 1 and 257 1 1 both match row 0's 1 1 1.
TEST_P(PinnedSearchTable, ListsTheSameLinesInTheSameOrder)
{
    const PinnedSearchCase& c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    const DuplicateSearch search = SearchDuplicates(
        {"red,1 1 1", "Red,2 2 2", "\"a, b\",3 3 3", "b,1 1 1", " RED ,3 3 3", "\xC3\xA9t\xC3\xA9,4 4 4",
         "\xC3\x89T\xC3\x89,5 5 5", "ete,4 4 4", "\"A, B\",6 6 6", "a b,7 7 7", "B,001 1 1", "\"red\",8 8 8",
         "Ete,9 9 9", "\xC3\x84pfel,2 2 2", "apfel,10 10 10", "\xC3\xA4PFEL,11 11 11", "b,257 1 1"},
        Separators, c.searchBy);
    ASSERT_TRUE(search.outcome.ok());
    EXPECT_EQ(search.dupList, c.dupList);
    EXPECT_EQ(search.dupIndexList, c.dupIndexList);
}

// Both locales expect the same name result, so the listed set and its order do not follow the
// locale.
INSTANTIATE_TEST_SUITE_P(Locales, PinnedSearchTable,
                         testing::Values(PinnedSearchCase{"en_US", DuplicatesByName,
                                                          {"Red,2 2 2", "RED,3 3 3", "\xC3\x89T\xC3\x89,5 5 5",
                                                           "\"A, B\",6 6 6", "B,001 1 1", "red,8 8 8", "Ete,9 9 9",
                                                           "\xC3\xA4PFEL,11 11 11", "b,257 1 1"},
                                                          {1, 4, 6, 8, 10, 11, 12, 15, 16}},
                                         PinnedSearchCase{"C", DuplicatesByName,
                                                          {"Red,2 2 2", "RED,3 3 3", "\xC3\x89T\xC3\x89,5 5 5",
                                                           "\"A, B\",6 6 6", "B,001 1 1", "red,8 8 8", "Ete,9 9 9",
                                                           "\xC3\xA4PFEL,11 11 11", "b,257 1 1"},
                                                          {1, 4, 6, 8, 10, 11, 12, 15, 16}},
                                         PinnedSearchCase{"en_US", DuplicatesByColor,
                                                          {"b,1 1 1", "RED,3 3 3", "ete,4 4 4", "B,001 1 1",
                                                           "\xC3\x84pfel,2 2 2", "b,257 1 1"},
                                                          {3, 4, 7, 10, 13, 16}}));

// DeleteDuplicates removes exactly the recorded rows, returns their count and keeps the rest in
// order. After the first deletion e9 sits at row 6, so the appended line at row 7 is the only
// colour repeat, and deleting it leaves e9 last again.
TEST(DeleteDuplicates, RemovesTheRecordedRowsOnly)
{
    Lines lines = {"e0,0 0 0", "E0,0 0 0", "e2,2 2 2", "e3,3 3 3", "e0,0 0 0",
                   "e5,5 5 5", "e6,6 6 6", "E2,2 2 2", "e8,8 8 8", "e9,9 9 9"};
    const DuplicateSearch search = SearchDuplicates(lines, Separators, DuplicatesByName);
    ASSERT_EQ(search.dupIndexList, (Rows{1, 4, 7}));
    EXPECT_EQ(DeleteDuplicates(lines, search.dupIndexList), 3u);
    EXPECT_EQ(lines, (Lines{"e0,0 0 0", "e2,2 2 2", "e3,3 3 3", "e5,5 5 5", "e6,6 6 6", "e8,8 8 8", "e9,9 9 9"}));

    // A second search by colour finds and deletes only its own.
    lines.push_back("Nine again,9 9 9");
    const DuplicateSearch second = SearchDuplicates(lines, Separators, DuplicatesByColor);
    ASSERT_EQ(second.dupIndexList, (Rows{7}));
    EXPECT_EQ(DeleteDuplicates(lines, second.dupIndexList), 1u);
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back(), "e9,9 9 9");
}

// What the duplicates page does to its list and the positions paired with it.
struct ListedCase {
    const char* label;
    std::vector<int> positions;
    std::vector<std::size_t> rows; // removed, or for a move: from, to
    Lines dupList;
    std::vector<int> newPositions;
};

void PrintTo(const ListedCase& c, std::ostream* out)
{
    *out << c.label;
}

const Lines Listed = {"a,1 1 1", "b,2 2 2", "c,3 3 3", "d,4 4 4"};

class RemoveListedTable : public testing::TestWithParam<ListedCase> {};

// Each removed row takes its position with it, so the positions stay aligned with the lines that
// are left. Removing rows 0 and 3 from positions 3 5 8 9 leaves 5 8. Empty positions stay empty
// while the lines still go.
TEST_P(RemoveListedTable, KeepsThePositionsOfTheRowsLeft)
{
    const ListedCase& c = GetParam();
    Lines dupList = Listed;
    std::vector<int> positions = c.positions;
    RemoveListedDuplicates(dupList, positions, c.rows);
    EXPECT_EQ(dupList, c.dupList);
    EXPECT_EQ(positions, c.newPositions);
}

INSTANTIATE_TEST_SUITE_P(Table, RemoveListedTable, testing::Values(
    ListedCase{"first and last", {3, 5, 8, 9}, {0, 3}, {"b,2 2 2", "c,3 3 3"}, {5, 8}},
    ListedCase{"a run in the middle", {3, 5, 8, 9}, {1, 2}, {"a,1 1 1", "d,4 4 4"}, {3, 9}},
    ListedCase{"nothing", {3, 5, 8, 9}, {}, {"a,1 1 1", "b,2 2 2", "c,3 3 3", "d,4 4 4"}, {3, 5, 8, 9}},
    ListedCase{"positions already dropped", {}, {1}, {"a,1 1 1", "c,3 3 3", "d,4 4 4"}, {}}
));

class MoveListedTable : public testing::TestWithParam<ListedCase> {};

// The position travels with its row, and the result is true exactly when the list changed. The
// target is counted after the row is taken out: moving row 1 to 3 puts b last, and its position 5
// goes last too. A move onto itself returns false.
TEST_P(MoveListedTable, MovesThePositionWithItsRow)
{
    const ListedCase& c = GetParam();
    Lines dupList = Listed;
    std::vector<int> positions = c.positions;
    const bool moved = MoveListedDuplicate(dupList, positions, static_cast<int>(c.rows[0]), static_cast<int>(c.rows[1]));
    EXPECT_EQ(moved, dupList != Listed);
    EXPECT_EQ(dupList, c.dupList);
    EXPECT_EQ(positions, c.newPositions);
}

INSTANTIATE_TEST_SUITE_P(Table, MoveListedTable, testing::Values(
    ListedCase{"down by one", {3, 5, 8, 9}, {0, 1}, {"b,2 2 2", "a,1 1 1", "c,3 3 3", "d,4 4 4"}, {5, 3, 8, 9}},
    ListedCase{"down to the end", {3, 5, 8, 9}, {1, 3}, {"a,1 1 1", "c,3 3 3", "d,4 4 4", "b,2 2 2"}, {3, 8, 9, 5}},
    ListedCase{"up to the top", {3, 5, 8, 9}, {2, 0}, {"c,3 3 3", "a,1 1 1", "b,2 2 2", "d,4 4 4"}, {8, 3, 5, 9}},
    ListedCase{"onto itself", {3, 5, 8, 9}, {2, 2}, {"a,1 1 1", "b,2 2 2", "c,3 3 3", "d,4 4 4"}, {3, 5, 8, 9}},
    ListedCase{"positions already dropped", {}, {3, 0}, {"d,4 4 4", "a,1 1 1", "b,2 2 2", "c,3 3 3"}, {}}
));

} // namespace
