#pragma once

// The widths of the texts of a list's rows, for the width of its drop-down
// list (DropDownListWidth), kept until a row, the lines or the font change.
// A short list has every row measured when first asked for; a long one gets
// an upper bound of each row from its line (TTextWidthBound), so that only
// the rows whose bound is not enough are measured. The bounds of a list long
// enough for them to show are worked out as its rows are made, while each
// line is at hand, so that the first drop-down need not wait.

#include "base/TextLines.h"
#include "core/DropDownWidth.h"
#include "core/TextWidthBound.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the widths are read from: the rows a list shows and the lines they
// were made from.
class TRowTexts {
public:
    virtual ~TRowTexts() = default;
    virtual QFont Font() const = 0;
    virtual std::size_t RowCount() const = 0;
    virtual QString RowText(std::size_t row) const = 0;
    virtual const platform::TextLines& Lines() const = 0;
    // The rows' texts are the lines, one for one, so that the widths can be
    // bounded from the lines without asking the rows.
    virtual bool RowsAreLines() const = 0;
};

class TRowWidths final : public TLineTextWidths {
public:
    // Below this many rows, measuring every row costs no more than the bounds.
    static constexpr std::size_t BoundedRows = 1000;
    // From this many rows on, the bounds are worked out with the rows.
    static constexpr std::size_t BoundedWithTheRows = 10000;

    explicit TRowWidths(const TRowTexts& rows) : rows_(rows) {}

    void Reset();

    // The rows are about to be made, one of each of this many lines.
    void StartFill(std::size_t lines);
    void FillRow(std::size_t index, std::string_view line);
    // rowsAreLines: every line became its row.
    void EndFill(bool rowsAreLines);

    std::size_t Count() override;
    int UpperBound(std::size_t index) override;
    int Width(std::size_t index) override;

private:
    void Prepare();

    const TRowTexts& rows_;
    bool ready_ = false;
    std::optional<TTextWidthBound> bound_;
    std::optional<QFontMetrics> metrics_;
    bool fromLines_ = false;
    std::vector<int> bounds_;  // INT_MAX: measure the row
    std::vector<int> widths_;  // -1: not measured yet
};
