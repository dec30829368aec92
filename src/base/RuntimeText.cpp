/*
 * Implements the runtime's text rules with byte-by-byte loops that need no locale. Trim scans
 * inward from both ends. StrToInt reads blanks, a sign, one base prefix and then digits into a
 * 64-bit magnitude before narrowing it to int. The case functions map one byte at a time, and
 * their string forms change a copy.
 */
#include "base/RuntimeText.h"

#include <cstdint>

namespace platform {

namespace {

bool isTrimmed(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    // 99 is at least every base used, so digit >= base rejects any byte that is not a digit or a
    // letter.
    return 99;
}


} // namespace

std::string Trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::optional<int> StrToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    const std::string_view rest = text.substr(i);
    // Only one prefix is taken: "$0x10" gives nothing, because x reaches the digit loop with the
    // value 33.
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        i += 2;
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        ++i;
    } else if (!rest.empty() && rest[0] == '&') {
        base = 8;
        ++i;
    } else if (!rest.empty() && rest[0] == '%') {
        base = 2;
        ++i;
    }
    // An empty text, or a sign or prefix with nothing after it, gives nothing here; a lone "0"
    // still passes.
    if (i == text.size())
        return std::nullopt;
    // The magnitude may reach 2^31 for the most negative number.
    constexpr std::int64_t limit = std::int64_t(1) << 31;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after every digit, so the magnitude stays at most 2^31 and the next multiply by
        // at most 16 stays well inside 64 bits.
        if (magnitude > limit)
            return std::nullopt;
    }
    // 2^31 is allowed only as -2147483648: "2147483648" and "$80000000" both give nothing.
    if (!negative && magnitude == limit)
        return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AsciiLowercase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = AsciiLower(c);
    return result;
}

std::string AsciiUppercase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = AsciiUpper(c);
    return result;
}

} // namespace platform
