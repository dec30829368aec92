#pragma once

#include "colour/ColorValue.h"

#include <string>

// Six upper-case hexadecimal digits, red first (RRGGBB). System colours are
// not resolved: the three low bytes are written as they stand.
std::string ColorToHex(TColor c);

// Two upper-case hexadecimal digits of one byte.
std::string ByteToHex(int byte);
