#pragma once

// The colour combo's rule for the width its drop-down list opens at: wide
// enough for every raw line of the list, and never narrower than the combo.

#include <cstddef>
#include <vector>

// The width the drop-down list opens at: the combo's width, widened for
// every raw line whose text (plus 55 pixels) does not fit in it.
int DropDownListWidth(int comboWidth, int rectWidth, const std::vector<int>& lineTextWidths);

// The widths in pixels of the texts of a list of lines, for a reader that
// needs only some of them: a cheap upper bound of each, and the exact width
// (the costly measurement) only where the bound is not enough.
class TLineTextWidths {
public:
    virtual ~TLineTextWidths() = default;
    virtual std::size_t Count() = 0;
    // Never below Width(index).
    virtual int UpperBound(std::size_t index) = 0;
    virtual int Width(std::size_t index) = 0;
};

// The same width as the form above over the same texts, measuring a line
// only when its upper bound says it could widen the list at its place.
int DropDownListWidth(int comboWidth, int rectWidth, TLineTextWidths& lineTextWidths);
