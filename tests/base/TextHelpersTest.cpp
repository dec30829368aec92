/*
 * Exercises the byte-level text helpers and the locale-aware sorts built on them. Table-driven
 * suites cover cutting, replacing and prefix checks, where counts are in bytes and matches are
 * case-sensitive. The sort tests set a default QLocale and check the resulting order through a
 * collator, with ties left wherever the quicksort exchanges put them. A fixture restores the
 * system locale after each sort test. HoareSort is run both through an index adapter and through
 * the threaded entry sort, and the tie orders of the two runs are compared. MoveIntoOrder is
 * checked against a permutation built with modular arithmetic.
 */
#include "base/TextHelpers.h"

#include "base/HoareSort.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

using Texts = std::vector<std::string>;

// --- Texts ---------------------------------------------------------------------

struct CutCase {
    std::string s;
    // Byte count to cut. Zero or a negative count gives empty results on both sides, and a count
    // past the end gives back the whole text.
    int n;
    std::string left;
    std::string right;
};

class CutTable : public testing::TestWithParam<CutCase> {};

TEST_P(CutTable, CutsBytesFromEitherEnd)
{
    const CutCase& c = GetParam();
    EXPECT_EQ(LeftChars(c.s, c.n), c.left) << c.s << " " << c.n;
    EXPECT_EQ(RightChars(c.s, c.n), c.right) << c.s << " " << c.n;
}

// Each case checks both ends. For example, "ABCDEF" with 2 keeps "AB" on the left and "EF" on the
// right, while "AB" with 5 returns both bytes whole rather than padding or failing.
INSTANTIATE_TEST_SUITE_P(GeneralUtils, CutTable,
                         testing::Values(CutCase{"ABCDEF", 2, "AB", "EF"}, CutCase{"AB", 5, "AB", "AB"},
                                         CutCase{"AB", 2, "AB", "AB"}, CutCase{"ABCDEF", 0, "", ""},
                                         CutCase{"ABCDEF", -3, "", ""}, CutCase{"", 0, "", ""},
                                         CutCase{"", -1, "", ""},
                                         // Bytes, not characters: the e-acute is two of them.
                                         CutCase{"Caf\xC3\xA9", 4, "Caf\xC3", "af\xC3\xA9"}));

struct ReplaceCase {
    std::string s;
    std::string oldText;
    std::string newText;
    std::string expected;
};

class ReplaceTable : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTable, ReplacesLeftToRightWithoutOverlap)
{
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(ReplaceAll(c.s, c.oldText, c.newText), c.expected);
}

// Matching runs left to right and resumes after each replacement. So "aaaa" with "aa" to "a"
// replaces bytes 0–1 and then 2–3, giving "aa" rather than collapsing further. An empty search
// text leaves the input unchanged, and "Abc" shows the match is case-sensitive.
INSTANTIATE_TEST_SUITE_P(GeneralUtils, ReplaceTable,
                         testing::Values(ReplaceCase{"255, 0, 8", " ", "", "255,0,8"},
                                         ReplaceCase{"aaa", "aa", "b", "ba"},
                                         ReplaceCase{"aXa", "a", "aa", "aaXaa"},
                                         ReplaceCase{"abc", "", "x", "abc"},
                                         ReplaceCase{"", "a", "b", ""},
                                         ReplaceCase{"Abc abc", "abc", "-", "Abc -"},
                                         ReplaceCase{"aaaa", "aa", "a", "aa"},
                                         ReplaceCase{"xx", "xx", "", ""}));

TEST(GeneralUtils, StartsWithIsCaseSensitive)
{
    // Comparison is byte for byte, so a lower-case "#e8" does not match "#E8". An empty prefix
    // matches any text, the empty one included, and a prefix longer than the text does not match.
    EXPECT_TRUE(StartsWith("#E81313", "#"));
    EXPECT_FALSE(StartsWith("#E81313", "#e8"));
    EXPECT_TRUE(StartsWith("#E81313", "#E8"));
    EXPECT_FALSE(StartsWith("#", "#FF"));
    EXPECT_TRUE(StartsWith("abc", ""));
    EXPECT_TRUE(StartsWith("", ""));
    EXPECT_TRUE(StartsWith("abc", "abc"));
}

// --- Sorting ----------------------------------------------------------------------

class SortTest : public testing::Test {
protected:
    // Resets the process-wide default locale after each test, because the tests below change it
    // with QLocale::setDefault and later tests must not inherit that choice.
    ~SortTest() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(SortTest, SortsIgnoringCaseInTheTestsLocale)
{
    // The tests run under C.UTF-8, whose collator knows no case-blind keys.
    Texts list = {"beta", "Alpha", "gamma"};
    SortAscending(list);
    EXPECT_EQ(list, (Texts{"Alpha", "beta", "gamma"}));
    SortDescending(list);
    EXPECT_EQ(list, (Texts{"gamma", "beta", "Alpha"}));
    // A capital letter does not come before every small one.
    Texts mixed = {"beta", "alpha", "Gamma", "Beta2"};
    // "Beta2" lands between "beta" and "Gamma": letters compare ignoring case first, so the
    // capital G does not jump ahead of the small letters as it would in plain byte order.
    SortAscending(mixed);
    EXPECT_EQ(mixed, (Texts{"alpha", "beta", "Beta2", "Gamma"}));
}

TEST_F(SortTest, SortsIgnoringCaseInARealLocale)
{
    // Under German collation the text with the two-byte leading letter sorts right after "apfel"
    // and before "beta", not after "zebra" where its high lead byte would put it in byte order.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    Texts list = {"beta", "\xC3\x84pfel", "Alpha", "zebra", "apfel"};
    SortAscending(list);
    EXPECT_EQ(list, (Texts{"Alpha", "apfel", "\xC3\x84pfel", "beta", "zebra"}));
    SortDescending(list);
    EXPECT_EQ(list, (Texts{"zebra", "beta", "\xC3\x84pfel", "apfel", "Alpha"}));
}

TEST_F(SortTest, ShortListsStayAsTheyAre)
{
    // Both directions must leave empty and one-element lists exactly as they were.
    Texts none;
    SortAscending(none);
    SortDescending(none);
    EXPECT_TRUE(none.empty());
    Texts one = {"only"};
    SortAscending(one);
    SortDescending(one);
    EXPECT_EQ(one, Texts{"only"});
}

// Equal texts end where the Hoare passes put them, not in their first order.
TEST_F(SortTest, EqualTextsFollowTheQuicksortExchanges)
{
    Texts up = {"red", "Red", "a"};
    SortAscending(up);
    // "red" and "Red" compare equal here, so their final order records the exchanges. Ascending
    // ends with "Red" first although it started second, and descending ends with "red" first for
    // the same reason.
    EXPECT_EQ(up, (Texts{"a", "Red", "red"}));
    Texts down = {"Red", "red", "zz"};
    SortDescending(down);
    EXPECT_EQ(down, (Texts{"zz", "red", "Red"}));
}

TEST_F(SortTest, ManyLinesEndInOrderAndNoneIsLost)
{
    for (const char* locale : {"C", "en_US"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        // The collator is built after setDefault, so it compares under the same locale the sorts
        // use in this pass.
        const platform::LocaleCollator collator;
        // A fixed seed gives the same 3000 texts on every run, so a failure can be reproduced.
        std::mt19937 random(3);
        const std::vector<std::string> pieces = {"a", "B", "c", "\xC3\xA9", "\xC3\x89", "Z", " ", "1", "-"};
        Texts list;
        for (int i = 0; i < 3000; ++i) {
            std::string text;
            // Each text joins one to six pieces drawn from letters of both cases, two-byte
            // letters, a blank, a digit and a dash, so ties and case-only differences are common.
            for (int k = 0, n = 1 + static_cast<int>(random() % 6); k < n; ++k)
                text += pieces[random() % pieces.size()];
            list.push_back(text);
        }
        for (const int direction : {1, -1}) {
            Texts sorted = list;
            direction > 0 ? SortAscending(sorted) : SortDescending(sorted);
            // Multiplying by direction turns the descending check into the same test: in the order
            // asked for, each adjacent pair must compare less than or equal.
            for (std::size_t i = 1; i < sorted.size(); ++i)
                ASSERT_LE(collator.compare(sorted[i - 1], sorted[i]) * direction, 0)
                    << locale << ": " << sorted[i - 1] << " before " << sorted[i];
            Texts a = sorted;
            Texts b = list;
            // Sorting both copies by plain byte order and comparing them shows the sort only
            // rearranged the texts, neither dropping nor duplicating any.
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << locale;
        }
    }
}

TEST_F(SortTest, AlreadySortedAndReversedListsAndAllEqual)
{
    Texts sorted;
    for (int i = 0; i < 20000; ++i) {
        char buffer[16];
        // Six-digit zero padding makes byte order match numeric order, so the reversed list has
        // exactly one correct ascending result. The 11 bytes written fit the 16-byte buffer.
        std::snprintf(buffer, sizeof buffer, "line%06d", i);
        sorted.push_back(buffer);
    }
    Texts reversed(sorted.rbegin(), sorted.rend());
    SortAscending(reversed);
    EXPECT_EQ(reversed, sorted);
    // Five thousand equal texts: no exchange among them can be seen, so this checks that the
    // all-equal case ends with its contents intact.
    Texts same(5000, "Same");
    SortDescending(same);
    EXPECT_EQ(same, Texts(5000, "Same"));
}

// A list long enough to be sorted on several threads ends as the sort on
// one thread leaves it, ties included, both ways.
struct TiedEntry {
    // Sort key. It is drawn from 700 values below, so many entries tie.
    int key;
    // Original position, used to read back where tied entries ended up.
    int id;
};

// Index adapter that HoareSort drives. It reads keys by position, compares two key values to -1, 0
// or 1, and swaps whole entries so each id moves with its key.
struct TiedList {
    std::vector<TiedEntry>& entries;

    int KeyAt(int k) const { return entries[static_cast<std::size_t>(k)].key; }
    int Compare(int a, int b) const { return (a > b) - (a < b); }
    void Exchange(int i, int j) { std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]); }
};

// entries is taken by value, so the threaded run and the single-thread run each sort their own
// copy of the same input.
template <int Direction>
std::vector<int> SortedIds(std::vector<TiedEntry> entries, bool inThreads)
{
    if (inThreads) {
        HoareSortEntries<Direction>(entries, [](const TiedEntry& a, const TiedEntry& b) {
            return (a.key > b.key) - (a.key < b.key);
        });
    } else {
        TiedList list{entries};
        // The upper bound passed is size - 1, the last valid index.
        HoareSort<Direction>(0, static_cast<int>(entries.size()) - 1, list);
    }
    std::vector<int> ids;
    for (const TiedEntry& entry : entries)
        ids.push_back(entry.id);
    return ids;
}

TEST(HoareSortEntries, EndsAsTheSortOnOneThread)
{
    std::mt19937 random(5);
    std::vector<TiedEntry> entries;
    // 200000 entries over 700 keys give about 285 entries per key, so comparing ids tests the
    // order of ties and not just the order of keys.
    for (int id = 0; id < 200000; ++id)
        entries.push_back({static_cast<int>(random() % 700), id});
    EXPECT_EQ(SortedIds<1>(entries, true), SortedIds<1>(entries, false));
    EXPECT_EQ(SortedIds<-1>(entries, true), SortedIds<-1>(entries, false));
}

TEST(MoveIntoOrder, PutsEveryItemAtItsEntry)
{
    std::vector<std::string> items;
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < 100000; ++k) {
        items.push_back("item " + std::to_string(k));
        // 7919 shares no factor with 100000, so this product modulo 100000 hits every index once
        // and order is a permutation. Entry 1 names item 7919, and entry 99999 names 99999 * 7919
        // mod 100000 = 92081.
        order.push_back((k * 7919) % 100000);
    }
    // The identity callback maps each entry straight to a source index, so slot k ends up holding
    // the item that order[k] names.
    MoveIntoOrder(items, order, [](std::size_t from) { return from; });
    ASSERT_EQ(items.size(), 100000u);
    EXPECT_EQ(items[0], "item 0");
    EXPECT_EQ(items[1], "item 7919");
    EXPECT_EQ(items[99999], "item 92081");
}

} // namespace
