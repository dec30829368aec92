/*
 * Checks the edits made to the lines of a colour list. These edits rename the name field of each
 * line, replace names with colour texts, invert the colours of chosen rows and delete rows. A line
 * is a name and a value part of three integers, split by the name separator, and names that
 * contain the separator are quoted. The line actions rewrite the lines in place. They stop at the
 * first faulty line and report its fault and row, while keeping what they already changed.
 */
#include "core/EditListActions.h"

#include "core/ColorNotations.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::size_t>;

// The default separators: a name ends at ",", and the three values are split at " ".
const ListSeparators Separators;  // "," and " "

// --- the new names -------------------------------------------------------

struct NameCase {
    // The name as given and the name CapitalizedName should return.
    std::string name;
    std::string expected;
};

// Prints the name as the case label in failure output.
void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class CapitalizedNameTable : public testing::TestWithParam<NameCase> {};

// The whole name is lowered, then the first character after each blank is raised. Hyphens,
// apostrophes and tabs do not start a new word. Case changes reach beyond ASCII, including
// characters outside 16 bits, while "ß" stays as it is.
TEST_P(CapitalizedNameTable, LowersAllThenRaisesEachWordsFirstCharacter)
{
    EXPECT_EQ(CapitalizedName(GetParam().name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CapitalizedNameTable,
    testing::Values(NameCase{"DARK  SLATE grey", "Dark  Slate Grey"},
                    NameCase{"dark sea-GREEN", "Dark Sea-green"},
                    NameCase{"o'HARA", "O'hara"},
                    NameCase{"DARK  SLATE gr\xC3\xA9y o'HARA", "Dark  Slate Gr\xC3\xA9y O'hara"},
                    NameCase{"Red, dark", "Red, Dark"},
                    NameCase{"\xC3\x89" "cru BLANC", "\xC3\x89" "cru Blanc"},  // Écru BLANC
                    NameCase{"\xC3\xA9T\xC3\x89", "\xC3\x89t\xC3\xA9"},       // éTÉ gives Été
                    NameCase{"  two\tWORDS ", "  Two\twords "},                 // only the blank separates
                    NameCase{"\xCE\xB1\xCE\x92\xCE\x93 \xCE\xB4", "\xCE\x91\xCE\xB2\xCE\xB3 \xCE\x94"},  // αΒΓ δ
                    NameCase{"\xC3\x9F" "BAR", "\xC3\x9F" "bar"},  // ß has no one-letter upper case
                    NameCase{"\xF0\x90\x90\xA8X \xF0\x90\x90\x80", "\xF0\x90\x90\x80x \xF0\x90\x90\x80"},  // Deseret, beyond 16 bits
                    NameCase{"", ""}, NameCase{"   ", "   "}));

struct AsciiCase {
    std::string name;
    std::string lower;
    std::string upper;
    std::string withoutSpaces;
};

void PrintTo(const AsciiCase& c, std::ostream* out)
{
    *out << c.name;
}

class AsciiNameTable : public testing::TestWithParam<AsciiCase> {};

TEST_P(AsciiNameTable, TouchOnlyAsciiLettersOrBlanks)
{
    // Lower and upper case change only A to Z and a to z, so "É" stays. "Az@[`{09" checks that the
    // characters just outside both letter ranges stay too. NameWithoutSpaces removes blanks only
    // and keeps tabs.
    const AsciiCase& c = GetParam();
    EXPECT_EQ(LowercasedName(c.name), c.lower);
    EXPECT_EQ(UppercasedName(c.name), c.upper);
    EXPECT_EQ(NameWithoutSpaces(c.name), c.withoutSpaces);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AsciiNameTable,
    testing::Values(AsciiCase{"\xC3\x89" "cru BLANC", "\xC3\x89" "cru blanc", "\xC3\x89" "CRU BLANC", "\xC3\x89" "cruBLANC"},
                    AsciiCase{"\xC3\x89" "CRU", "\xC3\x89" "cru", "\xC3\x89" "CRU", "\xC3\x89" "CRU"},
                    AsciiCase{"Alice Blue", "alice blue", "ALICE BLUE", "AliceBlue"},
                    AsciiCase{"Az@[`{09", "az@[`{09", "AZ@[`{09", "Az@[`{09"},
                    AsciiCase{" a\tB  c ", " a\tb  c ", " A\tB  C ", "a\tBc"},
                    AsciiCase{"", "", "", ""}));

// --- the name actions over the lines --------------------------------------

struct ActionCase {
    // The label names the case, and action is the list action run on the lines with the
    // separators.
    const char* label;
    ListActionOutcome (*action)(Lines&, const ListSeparators&);
    Lines lines;
    Lines expected;
};

void PrintTo(const ActionCase& c, std::ostream* out)
{
    *out << c.label;
}

class NameActionTable : public testing::TestWithParam<ActionCase> {};

TEST_P(NameActionTable, RewritesEveryLine)
{
    const ActionCase& c = GetParam();
    Lines lines = c.lines;
    // Each action must succeed and rewrite the lines in place.
    EXPECT_TRUE(c.action(lines, Separators).ok()) << c.label;
    EXPECT_EQ(lines, c.expected) << c.label;
}

// Each line is rebuilt from the new name and the value part. A name containing the separator stays
// quoted, with its doubled quotes kept, and unquoted names stay unquoted. The value part loses its
// quotes but keeps its inner blanks. Any field after the value part is dropped, even an empty one.
INSTANTIATE_TEST_SUITE_P(
    Lines, NameActionTable,
    testing::Values(
        ActionCase{"capitalize", CapitalizeNames,
                   {"DARK  SLATE grey,47 79 79", "\"Red, dark\",139 0 0", "snow,255 250 250,extra"},
                   {"Dark  Slate Grey,47 79 79", "\"Red, Dark\",139 0 0", "Snow,255 250 250"}},
        ActionCase{"lowercase", LowercaseNames,
                   {"\xC3\x89" "cru BLANC,255 250 240", "\"Red, dark\",139 0 0", "\"SAY \"\"HI\"\"\",1 2 3"},
                   {"\xC3\x89" "cru blanc,255 250 240", "\"red, dark\",139 0 0", "\"say \"\"hi\"\"\",1 2 3"}},
        ActionCase{"uppercase", UppercaseNames,
                   {"\xC3\x89" "cru BLANC,255 250 240", "\"Red, dark\",139 0 0"},
                   {"\xC3\x89" "CRU BLANC,255 250 240", "\"RED, DARK\",139 0 0"}},
        ActionCase{"remove spaces", RemoveSpacesFromNames,
                   {"Alice Blue,240 248 255", "\"Red, dark\",139 0 0", " Tab\tName ,1 2 3"},
                   {"AliceBlue,240 248 255", "\"Red,dark\",139 0 0", "Tab\tName,1 2 3"}},
        ActionCase{"unquoted names stay unquoted, value part as split", CapitalizeNames,
                   {",1 2 3", "x,\"1 2 3\"", "x,1  2 3"},
                   {",1 2 3", "X,1 2 3", "X,1  2 3"}},
        ActionCase{"names of the same length or shorter drop later fields", UppercaseNames,
                   {"ab,1 2 3,tail,more", "cd,4 5 6,", "ef,7 8 9"},
                   {"AB,1 2 3", "CD,4 5 6", "EF,7 8 9"}},
        ActionCase{"names that shrink drop later fields too", RemoveSpacesFromNames,
                   {"a b,1 2 3,tail", "c d,4 5 6"},
                   {"ab,1 2 3", "cd,4 5 6"}},
        ActionCase{"an empty list", LowercaseNames, {}, {}}));

TEST(NameActions, ALineWithoutNameSeparatorStopsTheActionThere)
{
    for (auto* action : {CapitalizeNames, UppercaseNames, LowercaseNames, RemoveSpacesFromNames}) {
        Lines lines = {"ab Cd,1 2 3", "no separator", "ef Gh,4 5 6"};
        // The first line has already been renamed when the fault is found. Row 1 is reported, and
        // row 2 is left as it was.
        const ListActionOutcome outcome = action(lines, Separators);
        EXPECT_EQ(outcome.fault, LineFault::NoNameSeparator);
        EXPECT_EQ(outcome.faultRow, 1u);
        EXPECT_NE(lines[0], "ab Cd,1 2 3");
        EXPECT_EQ(lines[1], "no separator");
        EXPECT_EQ(lines[2], "ef Gh,4 5 6");
    }
}

TEST(NameActions, AValuePartWithoutColourDoesNotStopTheRenames)
{
    Lines lines = {"a b,x y", "c d,"};
    // Renames do not check the value part, so "x y" and an empty value both pass.
    EXPECT_TRUE(CapitalizeNames(lines, Separators).ok());
    EXPECT_EQ(lines, (Lines{"A B,x y", "C D,"}));
}

// --- replacing names with colour texts ------------------------------------

ColorTextFormatter Notation(int index, const NotationControls& controls = {})
{
    // The optional text is dereferenced. The notation indices passed here each give a text.
    return [index, controls](TColor color) { return *FormatColorText(index, color, controls); };
}

TEST(ReplaceNames, WritesTheColourTextWithNameSeparatorsAsBlanks)
{
    struct Case {
        int notation;
        Lines lines;
        Lines expected;
    };
    // RGB writes "255,250,250", whose name separators would split the line, so they become blanks.
    // A quoted name is replaced without its quotes, and extra fields are dropped.
    const Case cases[] = {
        {NotationHashHex, {"Snow,255 250 250", "\"Red, dark\",139 0 0"}, {"#FFFAFA,255 250 250", "#8B0000,139 0 0"}},
        {NotationRGB, {"Snow,255 250 250"}, {"255 250 250,255 250 250"}},
        {NotationHex, {"Lead zeros,007 0 300"}, {"07002C,007 0 300"}},  // 300 reads as its low byte, 44
        {NotationDelphi, {"x,1 2 3,tail"}, {"$00030201,1 2 3"}},
        {NotationHashHex, {"Seven77,255 255 255,tail", "\"a,b\",1 2 3"}, {"#FFFFFF,255 255 255", "#010203,1 2 3"}},
    };
    for (const Case& c : cases) {
        Lines lines = c.lines;
        EXPECT_TRUE(ReplaceNamesWithColorTexts(lines, Separators, Notation(c.notation)).ok()) << c.notation;
        EXPECT_EQ(lines, c.expected) << c.notation;
    }
}

TEST(ReplaceNames, HsvTextIsTheCurrentColoursForEveryEntry)
{
    NotationControls controls;
    // The HSV text comes from the controls, not from the line, so every entry gets "10 20 30".
    controls.hsvTexts = {"10", "20", "30"};
    Lines lines = {"Snow,255 250 250", "Black,0 0 0"};
    ASSERT_TRUE(ReplaceNamesWithColorTexts(lines, Separators, Notation(NotationHSV, controls)).ok());
    EXPECT_EQ(lines, (Lines{"10 20 30,255 250 250", "10 20 30,0 0 0"}));
}

TEST(ReplaceNames, AValuePartWithoutThreeIntegersStopsTheAction)
{
    // Row 1 fails because it has only two values, holds a value that is not a number, or has no
    // separator. Row 0 has already been replaced, and row 2 is left as it was.
    const Lines bad[] = {{"a,1 2 3", "b,1 2", "c,4 5 6"}, {"a,1 2 3", "b,1 x 3", "c,4 5 6"},
                         {"a,1 2 3", "b", "c,4 5 6"}};
    const LineFault faults[] = {LineFault::NoColorValues, LineFault::NoColorValues, LineFault::NoNameSeparator};
    for (std::size_t k = 0; k < 3; ++k) {
        Lines lines = bad[k];
        const ListActionOutcome outcome = ReplaceNamesWithColorTexts(lines, Separators, Notation(NotationHashHex));
        EXPECT_EQ(outcome.fault, faults[k]) << k;
        EXPECT_EQ(outcome.faultRow, 1u) << k;
        EXPECT_EQ(lines[0], "#010203,1 2 3") << k;
        EXPECT_EQ(lines[1], bad[k][1]) << k;
        EXPECT_EQ(lines[2], "c,4 5 6") << k;
    }
}

// --- inverting selected colours --------------------------------------------

const Lines SixEntries = {"Zero,0 0 0", "One,1 1 1", "Two,255 250 250", "Three,3 3 3",
                          "Four,4 4 4", "\"Five, dark\",10 20 30"};

TEST(InvertSelectedColors, ChangesExactlyTheSelectedLines)
{
    Lines lines = SixEntries;
    // Rows may come in any order. Each value v becomes 255 - v, so 255 250 250 becomes 0 5 5.
    const InvertOutcome result = InvertSelectedColors(lines, Separators, {5, 2});
    EXPECT_FALSE(result.nothingSelected);
    EXPECT_EQ(result.count, 2u);
    EXPECT_TRUE(result.outcome.ok());
    EXPECT_EQ(lines, (Lines{"Zero,0 0 0", "One,1 1 1", "Two,0 5 5", "Three,3 3 3", "Four,4 4 4",
                            "\"Five, dark\",245 235 225"}));
    // Twice on the same rows gives the colours back.
    InvertSelectedColors(lines, Separators, {2, 5});
    EXPECT_EQ(lines, SixEntries);
}

TEST(InvertSelectedColors, WritesTheValuesInDecimalWithoutLeadingZeros)
{
    // 300 is read as its low byte, 44, and inverts to 211, while 007 inverts to 248. Row 1 is
    // listed twice but inverted only once, which gives 0 0 0. The extra field is dropped.
    Lines lines = {"Odd,007 0 300,tail", "Tabbed name\t,255 255 255"};
    InvertSelectedColors(lines, Separators, {0, 1, 1});
    EXPECT_EQ(lines, (Lines{"Odd,248 255 211", "Tabbed name\t,0 0 0"}));
}

TEST(InvertSelectedColors, NothingSelectedChangesNothing)
{
    // Rows beyond the six lines are ignored, so {6, 99} counts as no selection.
    for (const Rows& rows : {Rows{}, Rows{6, 99}}) {
        Lines lines = SixEntries;
        const InvertOutcome result = InvertSelectedColors(lines, Separators, rows);
        EXPECT_TRUE(result.nothingSelected);
        EXPECT_EQ(result.count, 0u);
        EXPECT_EQ(lines, SixEntries);
    }
}

TEST(InvertSelectedColors, AFaultyLineStopsItAndIsCounted)
{
    Lines lines = {"a,0 0 0", "b,1 2", "c,0 0 0", "no separator"};
    // The count includes the faulty row. Row 0 is inverted and row 1 is faulty, which gives 2, and
    // row 2 is never reached.
    InvertOutcome result = InvertSelectedColors(lines, Separators, {0, 1, 2});
    EXPECT_EQ(result.count, 2u);
    EXPECT_EQ(result.outcome.fault, LineFault::NoColorValues);
    EXPECT_EQ(result.outcome.faultRow, 1u);
    EXPECT_EQ(lines, (Lines{"a,255 255 255", "b,1 2", "c,0 0 0", "no separator"}));

    // Row 2 was not reached by the first call, so it is inverted now. Row 3, which has no
    // separator, then stops the action.
    result = InvertSelectedColors(lines, Separators, {2, 3});
    EXPECT_EQ(result.count, 2u);
    EXPECT_EQ(result.outcome.fault, LineFault::NoNameSeparator);
    EXPECT_EQ(result.outcome.faultRow, 3u);
    EXPECT_EQ(lines[2], "c,255 255 255");
}

// --- deleting selected rows ------------------------------------------------

TEST(CheckRowDeletion, RefusesNoSelectionAndAllRows)
{
    // count is the number of distinct selected rows inside the list. Duplicates count once and
    // rows past the end are ignored. A selection that covers every row is refused as AllSelected.
    struct Case {
        std::size_t rowCount;
        Rows rows;
        RowDeletion verdict;
        std::size_t count;
    };
    const Case cases[] = {
        {6, {}, RowDeletion::NothingSelected, 0},
        {6, {6, 7}, RowDeletion::NothingSelected, 0},
        {6, {0, 1, 2, 3, 4, 5}, RowDeletion::AllSelected, 6},
        {6, {5, 4, 3, 2, 1, 0, 3}, RowDeletion::AllSelected, 6},
        {6, {1, 2, 3, 4, 5}, RowDeletion::Allowed, 5},
        {6, {4, 1, 3, 3}, RowDeletion::Allowed, 3},
        {1, {0}, RowDeletion::AllSelected, 1},
        {0, {}, RowDeletion::NothingSelected, 0},
    };
    for (const Case& c : cases) {
        const RowDeletionCheck check = CheckRowDeletion(c.rowCount, c.rows);
        EXPECT_EQ(check.verdict, c.verdict) << c.rowCount << " rows, " << c.rows.size() << " selected";
        EXPECT_EQ(check.count, c.count) << c.rowCount << " rows, " << c.rows.size() << " selected";
    }
}

TEST(DeleteSelectedRows, KeepsTheOtherLinesInOrder)
{
    Lines lines = {"e0,0 0 0", "e1,1 1 1", "e2,2 2 2", "e3,3 3 3", "e4,4 4 4", "e5,5 5 5"};
    // Rows may come in any order, and the remaining lines keep their order.
    EXPECT_EQ(DeleteSelectedRows(lines, {4, 1, 3}), RowDeletion::Allowed);
    EXPECT_EQ(lines, (Lines{"e0,0 0 0", "e2,2 2 2", "e5,5 5 5"}));
}

TEST(DeleteSelectedRows, AllButOneLeavesOne)
{
    Lines lines = {"e0,0 0 0", "e1,1 1 1", "e2,2 2 2"};
    EXPECT_EQ(DeleteSelectedRows(lines, {0, 2}), RowDeletion::Allowed);
    EXPECT_EQ(lines, (Lines{"e1,1 1 1"}));
}

TEST(DeleteSelectedRows, RefusedSelectionsDeleteNothing)
{
    const Lines original = {"e0,0 0 0", "e1,1 1 1", "e2,2 2 2"};
    Lines lines = original;
    // A refused selection deletes nothing.
    EXPECT_EQ(DeleteSelectedRows(lines, {2, 0, 1}), RowDeletion::AllSelected);
    EXPECT_EQ(lines, original);
    EXPECT_EQ(DeleteSelectedRows(lines, {}), RowDeletion::NothingSelected);
    EXPECT_EQ(lines, original);
}

TEST(RemoveRows, TakesRowsInAnyOrderOnceEach)
{
    // RemoveRows has no AllSelected check. It removes every listed row that is in range, once even
    // if listed twice, and returns how many went, so {3, 0, 3, 9} removes 2.
    struct Case {
        Rows rows;
        Lines expected;
        std::size_t removed;
    };
    const Case cases[] = {
        {{0}, {"b", "c", "d"}, 1},
        {{3}, {"a", "b", "c"}, 1},
        {{3, 0, 3, 9}, {"b", "c"}, 2},
        {{0, 1, 2, 3}, {}, 4},
        {{}, {"a", "b", "c", "d"}, 0},
    };
    for (const Case& c : cases) {
        Lines lines = {"a", "b", "c", "d"};
        EXPECT_EQ(RemoveRows(lines, c.rows), c.removed);
        EXPECT_EQ(lines, c.expected);
    }
}

} // namespace
