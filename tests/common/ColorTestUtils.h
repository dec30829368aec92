#pragma once

// Test helpers that show a colour value as #RRGGBB, so a failing colour
// comparison reads as a colour rather than as a decimal integer.

#include "colour/ColorValue.h"

#include <QString>

#include <cstdio>
#include <ostream>
#include <string>

inline std::string ColorText(TColor c)
{
    char text[32];
    if ((c & ~0xFFFFFF) != 0)
        std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(c));
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
    return text;
}

// Wraps a colour so that test frameworks print it through ColorText.
struct ShownColor {
    TColor value;
    friend bool operator==(ShownColor a, ShownColor b) { return a.value == b.value; }
};

inline std::ostream& operator<<(std::ostream& out, ShownColor c)
{
    return out << ColorText(c.value);
}

// gtest: EXPECT_COLOR_EQ(expected, actual)
#define EXPECT_COLOR_EQ(expected, actual) \
    EXPECT_EQ(ShownColor{static_cast<TColor>(expected)}, ShownColor{static_cast<TColor>(actual)})

// QtTest: QCOMPARE_COLOR(actual, expected)
#define QCOMPARE_COLOR(actual, expected) \
    QCOMPARE(QString::fromStdString(ColorText(static_cast<TColor>(actual))), \
             QString::fromStdString(ColorText(static_cast<TColor>(expected))))
