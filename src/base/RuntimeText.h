#pragma once

// The runtime library's text rules that the program's files and notations
// rely on, on UTF-8 bytes.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text without the bytes 0-32 at both ends; bytes of 128 and above
// (parts of non-ASCII characters) are never removed.
std::string Trim(std::string_view text);

// A signed 32-bit integer in the runtime's number syntax: leading blanks or
// tabs, an optional "+" or "-", then decimal digits, or hexadecimal digits
// after "$", "x", "X", "0x" or "0X", or octal digits after "&", or binary
// digits after "%". Anything else after the digits, no digits at all, or a
// number outside -2147483648..2147483647 gives nothing.
std::optional<int> StrToInt(std::string_view text);

// The runtime's ASCII case rules: only A-Z and a-z change; every other byte,
// those of non-ASCII characters included, stays as it is.
char AsciiLower(char c);
char AsciiUpper(char c);
std::string AsciiLowercase(std::string_view text);
std::string AsciiUppercase(std::string_view text);

} // namespace platform
