#include "core/ColorListModel.h"

#include "core/ColorLists.h"
#include "support/NewCSV.h"

#include <utility>

namespace {

const std::string NoName;

} // namespace

TColorListModel::TColorListModel(QObject* parent, TNewCSV* splitter)
    : QAbstractListModel(parent),
      ownSplitter_(splitter ? nullptr : std::make_unique<TNewCSV>()),
      splitter_(splitter ? splitter : ownSplitter_.get())
{
}

TColorListModel::~TColorListModel() = default;

void TColorListModel::SetSeparators(const std::string& nameSeparator, const std::string& valueSeparator)
{
    if (nameSeparator == nameSeparator_ && valueSeparator == valueSeparator_)
        return;
    nameSeparator_ = nameSeparator;
    valueSeparator_ = valueSeparator;
    for (Entry& entry : entries_)
        entry.read = false;
    if (!lines_.empty())
        emit dataChanged(index(0), index(Count() - 1), {NameRole, ColorRole, Qt::AccessibleDescriptionRole});
}

void TColorListModel::SetLines(std::vector<std::string> lines)
{
    beginResetModel();
    lines_ = std::move(lines);
    entries_.assign(lines_.size(), Entry{});
    for (std::size_t row = 0; row < lines_.size(); ++row)
        Read(row);
    endResetModel();
}

void TColorListModel::SetLine(int row, std::string line)
{
    if (row < 0 || row >= Count())
        return;
    const auto at = static_cast<std::size_t>(row);
    lines_[at] = std::move(line);
    entries_[at].read = false;
    Read(at);
    emit dataChanged(index(row), index(row));
}

void TColorListModel::MoveLinesTo(TColorListModel& other)
{
    if (&other == this)
        return;
    beginResetModel();
    other.beginResetModel();
    other.lines_ = std::move(lines_);
    other.entries_ = std::move(entries_);
    other.nameSeparator_ = nameSeparator_;
    other.valueSeparator_ = valueSeparator_;
    lines_.clear();
    entries_.clear();
    other.endResetModel();
    endResetModel();
}

std::vector<std::string> TColorListModel::TakeLines()
{
    beginResetModel();
    std::vector<std::string> lines = std::move(lines_);
    lines_.clear();
    entries_.clear();
    endResetModel();
    return lines;
}

const TColorListModel::Entry& TColorListModel::Read(std::size_t row) const
{
    Entry& entry = entries_[row];
    if (!entry.read) {
        ColorEntryParts parts = ReadColorEntry(lines_[row], nameSeparator_, valueSeparator_, *splitter_);
        entry.name = std::move(parts.name);
        entry.hasColor = parts.color.has_value();
        entry.color = parts.color.value_or(0);
        entry.read = true;
    }
    return entry;
}

const std::string& TColorListModel::Name(int row) const
{
    if (row < 0 || row >= Count())
        return NoName;
    return Read(static_cast<std::size_t>(row)).name;
}

std::optional<TColor> TColorListModel::Color(int row) const
{
    if (row < 0 || row >= Count())
        return std::nullopt;
    const Entry& entry = Read(static_cast<std::size_t>(row));
    if (!entry.hasColor)
        return std::nullopt;
    return entry.color;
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
        return QString::fromStdString(lines_[static_cast<std::size_t>(row)]);
    case NameRole:
    case Qt::AccessibleDescriptionRole:
        return QString::fromStdString(Name(row));
    case ColorRole:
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
    const auto at = static_cast<std::ptrdiff_t>(row);
    lines_.insert(lines_.begin() + at, static_cast<std::size_t>(count), std::string());
    entries_.insert(entries_.begin() + at, static_cast<std::size_t>(count), Entry{});
    endInsertRows();
    return true;
}

bool TColorListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > Count())
        return false;
    ViewEdit();
    beginRemoveRows(parent, row, row + count - 1);
    const auto at = static_cast<std::ptrdiff_t>(row);
    lines_.erase(lines_.begin() + at, lines_.begin() + at + count);
    entries_.erase(entries_.begin() + at, entries_.begin() + at + count);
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
