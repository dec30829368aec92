/*
 * Keeps a list's row widths and cheap upper bounds of them for DropDownListWidth. Count,
 * UpperBound and Width each run Prepare, which builds both tables on first use after a Reset,
 * unless a StartFill, FillRow, EndFill run has already built them.
 */
#include "core/RowWidths.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

// Laying out a line of megabytes takes seconds; its first MeasuredBytes are
// wider than any screen already, so no list can show more of it.
constexpr std::size_t MeasuredBytes = 32768;

QString MeasuredPart(std::string_view line)
{
    // Steps back over UTF-8 continuation bytes so no character is split: if bytes 32767 and 32768
    // continue a character begun at 32766, size ends at 32766.
    std::size_t size = std::min(line.size(), MeasuredBytes);
    while (size < line.size() && size > 0 && (static_cast<unsigned char>(line[size]) & 0xC0) == 0x80)
        --size;
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(size));
}

QString MeasuredPart(const QString& text)
{
    return text.size() > static_cast<qsizetype>(MeasuredBytes) ? text.left(MeasuredBytes) : text;
}

} // namespace

void TRowWidths::Reset()
{
    ready_ = false;
    bound_.reset();
    metrics_.reset();
    bounds_ = {};
    widths_ = {};
}

void TRowWidths::StartFill(std::size_t lines)
{
    Reset();
    // A shorter list leaves its bounds to Prepare, at the first ask.
    if (lines < BoundedWithTheRows)
        return;
    bound_.emplace(rows_.Font());
    bounds_.resize(lines);
}

void TRowWidths::FillRow(std::size_t index, std::string_view line)
{
    if (bound_)
        bounds_[index] = bound_->UpperBound(line);
}

void TRowWidths::EndFill(bool rowsAreLines)
{
    if (!bound_)
        return;
    // Rows that are not the lines get no bounds from them: Reset leaves the work to Prepare.
    if (!rowsAreLines) {
        Reset();
        return;
    }
    metrics_.emplace(rows_.Font());
    fromLines_ = true;
    widths_.assign(bounds_.size(), -1);
    ready_ = true;
}

std::size_t TRowWidths::Count()
{
    Prepare();
    return bounds_.size();
}

int TRowWidths::UpperBound(std::size_t index)
{
    Prepare();
    return bounds_[index];
}

int TRowWidths::Width(std::size_t index)
{
    Prepare();
    int& width = widths_[index];
    // -1 marks a row not yet measured; a measured width is kept until Reset.
    if (width < 0)
        width = metrics_->horizontalAdvance(fromLines_ ? MeasuredPart(rows_.Lines()[index])
                                                       : MeasuredPart(rows_.RowText(index)));
    return width;
}

void TRowWidths::Prepare()
{
    if (ready_)
        return;
    const QFont font = rows_.Font();
    metrics_.emplace(font);
    const std::size_t rows = rows_.RowCount();
    // Rows that are not the lines are measured one by one, as they stand.
    const platform::TextLines& lines = rows_.Lines();
    fromLines_ = rows_.RowsAreLines() && rows == lines.size();
    bounds_.assign(rows, INT_MAX);
    widths_.assign(rows, -1);
    // Below BoundedRows every bound stays INT_MAX, so each row is measured.
    if (fromLines_ && rows >= BoundedRows) {
        bound_.emplace(font);
        for (std::size_t i = 0; i < rows; ++i)
            bounds_[i] = bound_->UpperBound(lines[i]);
    }
    ready_ = true;
}
