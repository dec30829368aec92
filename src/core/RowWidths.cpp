#include "core/RowWidths.h"

#include <climits>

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
    if (lines < BoundedWithTheRows)
        return;
    bound_.emplace(rows_.Font());
    bounds_.resize(lines);
}

void TRowWidths::FillRow(std::size_t index, const std::string& line)
{
    if (bound_)
        bounds_[index] = bound_->UpperBound(line);
}

void TRowWidths::EndFill(bool rowsAreLines)
{
    if (!bound_)
        return;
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
    if (width < 0)
        width = metrics_->horizontalAdvance(fromLines_ ? QString::fromStdString(rows_.Lines()[index])
                                                       : rows_.RowText(index));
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
    const std::vector<std::string>& lines = rows_.Lines();
    fromLines_ = rows_.RowsAreLines() && rows == lines.size();
    bounds_.assign(rows, INT_MAX);
    widths_.assign(rows, -1);
    if (fromLines_ && rows >= BoundedRows) {
        bound_.emplace(font);
        for (std::size_t i = 0; i < rows; ++i)
            bounds_[i] = bound_->UpperBound(lines[i]);
    }
    ready_ = true;
}
