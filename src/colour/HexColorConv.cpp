/*
 * Writes bytes as pairs of upper-case hex digits; ByteToHex uses only a byte's low eight bits.
 */
#include "colour/HexColorConv.h"

std::string ByteToHex(int byte)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    return {Digits[(byte >> 4) & 0xF], Digits[byte & 0xF]};
}

std::string ColorToHex(TColor c)
{
    return ByteToHex(RedOf(c)) + ByteToHex(GreenOf(c)) + ByteToHex(BlueOf(c));
}
