/*
 * Keeps colour-list lines as a flat Qt list model and reads each row's name and colour from its
 * line only when asked, through the entry rules of ColorLists with the model's splitter and
 * separators. Whole-list changes (SetLines, MoveLinesTo, TakeLines) go through a model reset, and
 * single rows through dataChanged. Edits coming from views through insertRows, removeRows and
 * setData first emit aboutToBeEditedByView. Name, Color, SetLine and data check the row against
 * Count, the size of lines_, before touching a line.
 */
#include "core/ColorListModel.h"

#include "core/ColorLists.h"
#include "support/NewCSV.h"

#include <utility>

// ownSplitter_ is declared before splitter_, so it is already built when splitter_ takes its
// pointer. When a splitter is given, ownSplitter_ stays null and the caller's splitter must
// outlive the model.
TColorListModel::TColorListModel(QObject* parent, TNewCSV* splitter)
    : QAbstractListModel(parent),
      ownSplitter_(splitter ? nullptr : std::make_unique<TNewCSV>()),
      splitter_(splitter ? splitter : ownSplitter_.get())
{
}

TColorListModel::~TColorListModel() = default;

void TColorListModel::SetSeparators(const std::string& nameSeparator, const std::string& valueSeparator)
{
    // Equal separators return early, so views are not told of a change that alters nothing.
    if (nameSeparator == nameSeparator_ && valueSeparator == valueSeparator_)
        return;
    nameSeparator_ = nameSeparator;
    valueSeparator_ = valueSeparator;
    // Only the roles read through the separators change, not the line text. With no rows, index(0)
    // would be invalid, so nothing is emitted.
    if (!lines_.empty())
        emit dataChanged(index(0), index(Count() - 1), {NameRole, ColorRole, Qt::AccessibleDescriptionRole});
}

void TColorListModel::SetLines(platform::TextLines lines)
{
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

void TColorListModel::SetLine(int row, std::string line)
{
    if (row < 0 || row >= Count())
        return;
    lines_.set(static_cast<std::size_t>(row), line);
    // No roles listed means every role of the row may have changed, since the line feeds all of
    // them.
    emit dataChanged(index(row), index(row));
}

void TColorListModel::MoveLinesTo(TColorListModel& other)
{
    // A move into itself would leave this model empty.
    if (&other == this)
        return;
    // Both resets span the transfer, so views of either model never see a half-moved state; they
    // end in the reverse order of their start.
    beginResetModel();
    other.beginResetModel();
    other.lines_ = std::move(lines_);
    other.nameSeparator_ = nameSeparator_;
    other.valueSeparator_ = valueSeparator_;
    // Leaves the moved-from lines as a known empty list.
    lines_ = {};
    other.endResetModel();
    endResetModel();
}

platform::TextLines TColorListModel::TakeLines()
{
    beginResetModel();
    platform::TextLines lines = std::move(lines_);
    lines_ = {};
    endResetModel();
    return lines;
}

std::string TColorListModel::Name(int row) const
{
    if (row < 0 || row >= Count())
        return {};
    return EntryName(Line(row), nameSeparator_, *splitter_);
}

std::optional<TColor> TColorListModel::Color(int row) const
{
    if (row < 0 || row >= Count())
        return std::nullopt;
    return EntryColor(Line(row), nameSeparator_, valueSeparator_, *splitter_);
}

int TColorListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

bool TColorListModel::IsRow(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && !index.parent().isValid() && index.column() == 0
           && index.row() < Count();
}

QVariant TColorListModel::data(const QModelIndex& index, int role) const
{
    if (!IsRow(index))
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    {
        const std::string_view line = lines_[static_cast<std::size_t>(row)];
        return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }
    case NameRole:
    case Qt::AccessibleDescriptionRole:
        return QString::fromStdString(Name(row));
    case ColorRole:
        // A line with no colour gives an empty QVariant, not the value zero.
        if (const std::optional<TColor> color = Color(row))
            return QVariant::fromValue(static_cast<uint>(*color));
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags TColorListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void TColorListModel::ViewEdit()
{
    emit aboutToBeEditedByView();
}

bool TColorListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!IsRow(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // The signal goes first, while the old line is still in place; SetLine then rewrites it and
    // emits dataChanged.
    ViewEdit();
    SetLine(index.row(), value.toString().toStdString());
    return true;
}

bool TColorListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > Count() || count < 1)
        return false;
    ViewEdit();
    beginInsertRows(parent, row, row + count - 1);
    // Each empty line goes in at the same index and pushes the earlier ones down. For example, row
    // 2 with count 3 gives empty rows 2 to 4, and the old row 2 becomes row 5; a row equal to
    // Count appends.
    for (int k = 0; k < count; ++k)
        lines_.insert(static_cast<std::size_t>(row), {});
    endInsertRows();
    return true;
}

bool TColorListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > Count())
        return false;
    ViewEdit();
    beginRemoveRows(parent, row, row + count - 1);
    // The removal covers the rows announced just above, from row to row + count - 1.
    lines_.erase(static_cast<std::size_t>(row), static_cast<std::size_t>(row + count));
    endRemoveRows();
    return true;
}

QHash<int, QByteArray> TColorListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(NameRole, "name");
    names.insert(ColorRole, "color");
    return names;
}
