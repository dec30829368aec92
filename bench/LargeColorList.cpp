/*
 * Builds the list as one byte string: two of fourteen words and a number, a comma, then a red
 * below 64, a green and a blue, each line ending in CR LF. Every fiftieth name, the first
 * included, is quoted with a comma inside.
 */
#include "LargeColorList.h"

#include <random>

std::string LargeColorListBytes(int entries)
{
    static const char* const words[] = {"Light", "dark", "Sky", "sea", "Forest", "red", "Green", "blue",
                                        "\xC3\x84pfel", "pale", "Deep", "\xC3\xA9t\xC3\xA9", "Warm", "cold"};
    std::mt19937 random(2024);
    std::string bytes;
    for (int i = 0; i < entries; ++i) {
        std::string name = std::string(words[random() % 14]) + " " + words[random() % 14] + " " +
                           std::to_string(random() % 20000);
        if (i % 50 == 0)
            name = "\"" + name + ", quoted\"";
        bytes += name + "," + std::to_string(random() % 64) + " " + std::to_string(random() % 256) + " " +
                 std::to_string(random() % 256) + "\r\n";
    }
    return bytes;
}
