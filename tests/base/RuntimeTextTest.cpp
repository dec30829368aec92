/*
 * The tests cover StrToInt, Trim and the ASCII case helpers. StrToInt takes leading blanks and a
 * sign, reads '$', 'x' and '0x' as hex, '&' as octal and '%' as binary, and answers nullopt on
 * anything that follows the digits, on an empty text, on a digit outside the base and on a value
 * past the range of int.
 */
#include "base/RuntimeText.h"

#include <gtest/gtest.h>

namespace {

struct IntCase {
    const char* text;
    std::optional<int> expected;
};

class StrToIntTable : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTable, ReadsTheRuntimeNumberSyntax)
{
    EXPECT_EQ(platform::StrToInt(GetParam().text), GetParam().expected) << GetParam().text;
}

// Examples: "&17" is 1×8+7 = 15 and "%101" is 5. "$FFFFFFFF" and "2147483648" do not fit an int.
// "42 " fails because blanks after the digits are not skipped.
INSTANTIATE_TEST_SUITE_P(Table, StrToIntTable, testing::Values(
    IntCase{"42", 42}, IntCase{"  \t-42", -42}, IntCase{"+7", 7},
    IntCase{"$1F", 31}, IntCase{"$1f", 31}, IntCase{"x1F", 31}, IntCase{"0x1F", 31}, IntCase{"0X1f", 31},
    IntCase{"&17", 15}, IntCase{"%101", 5}, IntCase{"-$10", -16},
    IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", -2147483647 - 1},
    IntCase{"2147483648", std::nullopt}, IntCase{"$FFFFFFFF", std::nullopt},
    IntCase{"", std::nullopt}, IntCase{"$", std::nullopt}, IntCase{"-", std::nullopt},
    IntCase{"12abc", std::nullopt}, IntCase{"42 ", std::nullopt}, IntCase{"1.5", std::nullopt},
    IntCase{"&8", std::nullopt}, IntCase{"%2", std::nullopt}
));

TEST(Trim, RemovesControlCharactersAndBlanksOnly)
{
    // The control byte 0x01 goes with the blanks.
    EXPECT_EQ(platform::Trim(" \t\r\n abc \x01"), "abc");
    EXPECT_EQ(platform::Trim("\xC3\xA9 "), "\xC3\xA9"); // bytes of 128 and above stay
    EXPECT_EQ(platform::Trim("   "), "");
}

} // namespace

TEST(AsciiCase, OnlyTheTwentySixLettersChange)
{
    // The bytes around the two alphabets ('@', '[', '`', '{') and those of a
    // non-ASCII character (C3 89, an E acute) stay as they are.
    EXPECT_EQ(platform::AsciiLowercase("@AZ[`az{ \xC3\x89.ZIP"), "@az[`az{ \xC3\x89.zip");
    // The bytes C3 A9 of an é stay as they are.
    EXPECT_EQ(platform::AsciiUppercase("@AZ[`az{ \xC3\xA9.zip"), "@AZ[`AZ{ \xC3\xA9.ZIP");
    EXPECT_EQ(platform::AsciiLower('Z'), 'z');
    EXPECT_EQ(platform::AsciiUpper('z'), 'Z');
    EXPECT_EQ(platform::AsciiLowercase(""), "");
}
