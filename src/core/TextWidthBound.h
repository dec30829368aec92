#pragma once

// Cheap upper bounds of the width QFontMetrics gives a text, so that a long
// list need not have every line measured (the measurement shapes the text
// and costs microseconds a line).
//
// For a text of printable ASCII (0x20-0x7E) the bound is the sum of the
// characters' own advances, plus for each character the largest amount any
// following character can move the next one out by (kerning), plus a safety
// margin for rounding; a text with any other byte (UTF-8, tabs, control
// characters) gets no bound and is measured. The advances and kerning
// amounts come from the font itself, measured once per font.

#include <QFont>

#include <climits>
#include <memory>
#include <string_view>

class TTextWidthBound {
public:
    explicit TTextWidthBound(const QFont& font);

    // Not below QFontMetrics(font).horizontalAdvance of the text; INT_MAX
    // for a text that is not all printable ASCII.
    int UpperBound(std::string_view utf8) const;

    struct Table;

private:
    std::shared_ptr<const Table> table_;
};
