#include "core/DropDownWidth.h"

#include "colour/Rounding.h"

int DropDownListWidth(int comboWidth, int rectWidth, const std::vector<int>& lineTextWidths)
{
    const int halfSwatch = RoundHalfEven(rectWidth * 0.5);
    int width = comboWidth;
    for (const int textWidth : lineTextWidths) {
        const int needed = textWidth + 55;
        if (width - 5 < needed)
            width = needed + halfSwatch + 10;
    }
    return width;
}

int DropDownListWidth(int comboWidth, int rectWidth, TLineTextWidths& lineTextWidths)
{
    const int halfSwatch = RoundHalfEven(rectWidth * 0.5);
    int width = comboWidth;
    const std::size_t count = lineTextWidths.Count();
    for (std::size_t i = 0; i < count; ++i) {
        // A text no wider than its bound fits wherever the bound fits, so
        // the rule above would leave the width as it is: no need to measure.
        if (static_cast<long long>(lineTextWidths.UpperBound(i)) + 55 <= static_cast<long long>(width) - 5)
            continue;
        const int needed = lineTextWidths.Width(i) + 55;
        if (width - 5 < needed)
            width = needed + halfSwatch + 10;
    }
    return width;
}
