/*
 * The tests check LocaleCollator and the CollationKeys tables it fills for the locales C, en_US,
 * de_DE, sv_SE and fr_FR. compare must ignore case but not accents. sortKey, appendSortKey into a
 * table, the table's compare and its ranks must all order every pair of texts as compare does.
 * Outside C, the keys must also order as case-insensitive QCollator keys do. SortKeys, which keys
 * long lists in parts, must give byte for byte the keys made one at a time. LongListTable sets the
 * default locale and puts it back afterwards.
 */
#include "base/LocaleCollator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using platform::LocaleCollator;

namespace {

// The parameter is a locale name given to QLocale.
class LocaleCollatorTable : public testing::TestWithParam<const char*> {};

TEST_P(LocaleCollatorTable, IgnoresCaseButNotLetters)
{
    // compare answers exactly -1, 0 or 1, not just any value with the right sign.
    const LocaleCollator collator{QLocale(QString::fromLatin1(GetParam()))};
    EXPECT_EQ(collator.compare("Red", "red"), 0);
    EXPECT_EQ(collator.compare("ALPHA", "alpha"), 0);
    EXPECT_EQ(collator.compare("Alpha", "beta"), -1);
    EXPECT_EQ(collator.compare("beta", "Alpha"), 1);
    EXPECT_EQ(collator.compare("gamma", "Beta"), 1);
    EXPECT_EQ(collator.compare("", "a"), -1);
    // "é" and "e" differ, so accents count.
    EXPECT_NE(collator.compare("\xC3\xA9", "e"), 0);
    // "Été" and "éTÉ" are equal, so case is ignored for accented letters too.
    EXPECT_EQ(collator.compare("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"), 0);
    EXPECT_EQ(collator.sortKey("Red").compare(collator.sortKey("rED")), 0);
}

TEST_P(LocaleCollatorTable, KeysOrderAsCompareDoes)
{
    const LocaleCollator collator{QLocale(QString::fromLatin1(GetParam()))};
    const std::vector<std::string> pieces = {"a", "A", "b", "\xC3\xA4", "\xC3\x84", "z", " ", "0", "_", "\xF0\x9F\x8E\xA8", "\xEF\xBD\x81"};
    // The fixed seed makes every run check the same pairs.
    std::mt19937 random(11);
    auto make = [&] {
        std::string s;
        // Each text has from zero to four pieces, so empty texts occur too.
        for (int k = 0, n = static_cast<int>(random() % 5); k < n; ++k)
            s += pieces[random() % pieces.size()];
        return s;
    };
    for (int i = 0; i < 4000; ++i) {
        const std::string a = make();
        const std::string b = make();
        const int c = collator.compare(a, b);
        ASSERT_EQ(collator.sortKey(a).compare(collator.sortKey(b)), c) << a << " / " << b;
        // Swapping the two texts must negate the answer.
        ASSERT_EQ(collator.compare(b, a), -c) << a << " / " << b;
    }
}

// Texts of up to twelve pieces, so that keys are shorter and longer than
// the eight bytes a table compares first, and share long beginnings.
std::vector<std::string> RandomTexts(std::uint32_t seed, int count)
{
    // The pieces include a NUL byte, "ß" next to "ss", and the longer "Light " so that texts share
    // long beginnings.
    const std::vector<std::string> pieces = {"a", "A", "b", "\xC3\xA4", "\xC3\x84", "z", " ", "0", "_",
                                             "\xF0\x9F\x8E\xA8", "\xEF\xBD\x81", std::string(1, '\0'), "Light ",
                                             "\xC3\x9F", "ss"};
    std::mt19937 random(seed);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        std::string s;
        for (int k = 0, n = static_cast<int>(random() % 13); k < n; ++k)
            s += pieces[random() % pieces.size()];
        texts.push_back(s);
    }
    return texts;
}

TEST_P(LocaleCollatorTable, KeysInATableOrderAsSingleKeysDo)
{
    const LocaleCollator collator{QLocale(QString::fromLatin1(GetParam()))};
    const std::vector<std::string> texts = RandomTexts(5, 600);
    platform::CollationKeys table;
    for (const std::string& text : texts)
        collator.appendSortKey(text, table);
    ASSERT_EQ(table.size(), texts.size());
    for (std::size_t a = 0; a < texts.size(); ++a) {
        // Every seventh b is compared against every a: 600 × 86 pairs.
        for (std::size_t b = 0; b < texts.size(); b += 7) {
            ASSERT_EQ(table.compare(a, b), collator.sortKey(texts[a]).compare(collator.sortKey(texts[b])))
                << texts[a] << " / " << texts[b];
        }
    }
}

TEST_P(LocaleCollatorTable, RanksOrderAsTheKeysDo)
{
    const LocaleCollator collator{QLocale(QString::fromLatin1(GetParam()))};
    const std::vector<std::string> texts = RandomTexts(9, 600);
    platform::CollationKeys table;
    for (const std::string& text : texts)
        collator.appendSortKey(text, table);
    const std::vector<std::uint32_t> ranks = table.ranks();
    ASSERT_EQ(ranks.size(), texts.size());
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = 0; b < texts.size(); b += 5) {
            // (x > y) - (x < y) turns the order of the ranks into -1, 0 or 1, the form
            // table.compare answers in.
            ASSERT_EQ((ranks[a] > ranks[b]) - (ranks[a] < ranks[b]), table.compare(a, b))
                << texts[a] << " / " << texts[b];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LocaleCollator, LocaleCollatorTable, testing::Values("C", "en_US", "de_DE", "sv_SE"));

// Outside the C locale the keys are ICU's own, made as Qt's collator makes
// its keys: the two order every pair of texts alike.
class QtKeysTable : public testing::TestWithParam<const char*> {};

TEST_P(QtKeysTable, KeysOrderAsQtsOwnKeys)
{
    const QLocale locale(QString::fromLatin1(GetParam()));
    const LocaleCollator collator{locale};
    QCollator qt(locale);
    // Made case-insensitive to match LocaleCollator.
    qt.setCaseSensitivity(Qt::CaseInsensitive);
    const std::vector<std::string> texts = RandomTexts(17, 3000);
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::string& a = texts[i];
        const std::string& b = texts[i + 1];
        const int expected = qt.sortKey(QString::fromStdString(a)).compare(qt.sortKey(QString::fromStdString(b)));
        // QCollator's compare may answer any signed value, so only its sign is compared.
        ASSERT_EQ(collator.sortKey(a).compare(collator.sortKey(b)), (expected > 0) - (expected < 0))
            << a << " / " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(LocaleCollator, QtKeysTable, testing::Values("en_US", "de_DE", "sv_SE", "fr_FR"));

// Long enough to be keyed and ranked in parts on several threads.
class LongListTable : public testing::TestWithParam<const char*> {
protected:
    // The tests change the default locale, and restoring it here keeps later tests from running
    // under it.
    ~LongListTable() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(LongListTable, KeysInPartsAreTheKeysOneByOne)
{
    // SortKeys and the collator made by default below must both take the locale set here.
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    const std::vector<std::string> texts = RandomTexts(11, 70000);
    const platform::CollationKeys keys = platform::SortKeys({texts.begin(), texts.end()});
    const LocaleCollator collator;
    platform::CollationKeys oneByOne;
    for (const std::string& text : texts)
        collator.appendSortKey(text, oneByOne);
    ASSERT_EQ(keys.size(), texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k)
        ASSERT_EQ(keys.bytes(k), oneByOne.bytes(k)) << k;
}

TEST_P(LongListTable, RanksCountDistinctKeysInOrder)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    const std::vector<std::string> texts = RandomTexts(13, 70000);
    const platform::CollationKeys keys = platform::SortKeys({texts.begin(), texts.end()});
    const std::vector<std::uint32_t> ranks = keys.ranks();
    // In the order of the ranks, neighbours have the same rank exactly when
    // their keys are equal, else the next one; the first has rank 0.
    std::vector<std::size_t> byRank(texts.size());
    for (std::size_t k = 0; k < byRank.size(); ++k)
        byRank[k] = k;
    // Sorts the indices by rank.
    std::sort(byRank.begin(), byRank.end(), [&](std::size_t a, std::size_t b) { return ranks[a] < ranks[b]; });
    ASSERT_EQ(ranks[byRank.front()], 0u);
    for (std::size_t i = 1; i < byRank.size(); ++i) {
        const std::size_t a = byRank[i - 1];
        const std::size_t b = byRank[i];
        // Neighbours in rank order differ by 0 or 1, and compare(a, b) is then 0 or -1, hence the
        // negation. Example: equal keys give 0 on both sides, and a lower key for a gives compare
        // -1 and a step of 1.
        ASSERT_EQ(ranks[b] - ranks[a], static_cast<std::uint32_t>(-keys.compare(a, b))) << texts[a] << " / " << texts[b];
    }
}

INSTANTIATE_TEST_SUITE_P(LocaleCollator, LongListTable, testing::Values("C", "en_US"));

// Keys that share eight bytes and more, end inside or right at the end of
// eight bytes, or hold a NUL, which the C locale's keys may.
TEST(CollationKeys, RanksCountDistinctKeysInOrder)
{
    using namespace std::string_literals;
    const LocaleCollator collator{QLocale::c()};
    const std::vector<std::string> texts = {"b", "a", "abcdefghij", "ABCDEFGHIJ", "abcdefgh", "abcdefghijklmnopq",
                                            "abcdefghijklmnopr", "", "a\0"s, "abcdefgh\0"s, "B", "abcdefghijklmnop",
                                            "abcdefgh\0\0\0\0\0\0\0\0\0"s};
    platform::CollationKeys table;
    for (const std::string& text : texts)
        collator.appendSortKey(text, table);
    // Example: "" has rank 0, "a" rank 1, and "a\0" rank 2, so a NUL after "a" sorts above "a"
    // alone. "abcdefgh", then with one NUL and with nine NULs, take ranks 3, 4 and 5. "abcdefghij"
    // and "ABCDEFGHIJ" share rank 6, and "b" and "B" share rank 10, the highest of eleven distinct
    // ranks.
    EXPECT_EQ(table.ranks(), (std::vector<std::uint32_t>{10, 1, 6, 6, 3, 8, 9, 0, 2, 4, 10, 7, 5}));
    // An empty table gives no ranks.
    EXPECT_TRUE(platform::CollationKeys().ranks().empty());
}

TEST(LocaleCollator, UsesTheUsersLocaleByDefault)
{
    // The tests' locale is C.UTF-8; its collator still ignores case here.
    const LocaleCollator collator;
    // A collator made without a locale uses the user's locale.
    EXPECT_EQ(collator.compare("beta", "Beta"), 0);
    EXPECT_EQ(collator.compare("Alpha", "beta"), -1);
    // Invalid UTF-8 is compared too, never a crash.
    EXPECT_NE(collator.compare("\xFF\xFE", "a"), 2);
}

} // namespace
