#include "base/LocaleCollator.h"

#include <gtest/gtest.h>

#include <random>

using platform::LocaleCollator;

namespace {

class LocaleCollatorTable : public testing::TestWithParam<const char*> {};

TEST_P(LocaleCollatorTable, IgnoresCaseButNotLetters)
{
    const LocaleCollator collator{QLocale(QString::fromLatin1(GetParam()))};
    EXPECT_EQ(collator.compare("Red", "red"), 0);
    EXPECT_EQ(collator.compare("ALPHA", "alpha"), 0);
    EXPECT_EQ(collator.compare("Alpha", "beta"), -1);
    EXPECT_EQ(collator.compare("beta", "Alpha"), 1);
    EXPECT_EQ(collator.compare("gamma", "Beta"), 1);
    EXPECT_EQ(collator.compare("", "a"), -1);
    EXPECT_NE(collator.compare("\xC3\xA9", "e"), 0);
    EXPECT_EQ(collator.compare("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"), 0);
    EXPECT_EQ(collator.sortKey("Red").compare(collator.sortKey("rED")), 0);
}

TEST_P(LocaleCollatorTable, KeysOrderAsCompareDoes)
{
    const LocaleCollator collator{QLocale(QString::fromLatin1(GetParam()))};
    const std::vector<std::string> pieces = {"a", "A", "b", "\xC3\xA4", "\xC3\x84", "z", " ", "0", "_", "\xF0\x9F\x8E\xA8", "\xEF\xBD\x81"};
    std::mt19937 random(11);
    auto make = [&] {
        std::string s;
        for (int k = 0, n = static_cast<int>(random() % 5); k < n; ++k)
            s += pieces[random() % pieces.size()];
        return s;
    };
    for (int i = 0; i < 4000; ++i) {
        const std::string a = make();
        const std::string b = make();
        const int c = collator.compare(a, b);
        ASSERT_EQ(collator.sortKey(a).compare(collator.sortKey(b)), c) << a << " / " << b;
        ASSERT_EQ(collator.compare(b, a), -c) << a << " / " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(LocaleCollator, LocaleCollatorTable, testing::Values("C", "en_US", "de_DE", "sv_SE"));

TEST(LocaleCollator, UsesTheUsersLocaleByDefault)
{
    // The tests' locale is C.UTF-8; its collator still ignores case here.
    const LocaleCollator collator;
    EXPECT_EQ(collator.compare("beta", "Beta"), 0);
    EXPECT_EQ(collator.compare("Alpha", "beta"), -1);
    // Invalid UTF-8 is compared too, never a crash.
    EXPECT_NE(collator.compare("\xFF\xFE", "a"), 2);
}

} // namespace
