#include "core/EditListModel.h"

#include "colour/GeneralUtils.h"
#include "colour/QtColor.h"
#include "core/ColorLists.h"
#include "core/EditListLines.h"
#include "support/NewCSV.h"

#include <QColor>

#include <algorithm>

TEditListModel::TEditListModel(std::vector<std::string>& lines, TColor& lastSupplied, QObject* parent)
    : QAbstractTableModel(parent),
      lines_(lines),
      lastSupplied_(lastSupplied),
      entries_(lines.size()),
      splitter_(std::make_unique<TNewCSV>())
{
}

TEditListModel::~TEditListModel() = default;

void TEditListModel::SetSeparators(const std::string& nameSeparator, const std::string& valueSeparator)
{
    if (nameSeparator == nameSeparator_ && valueSeparator == valueSeparator_)
        return;
    nameSeparator_ = nameSeparator;
    valueSeparator_ = valueSeparator;
    LinesReset();
}

void TEditListModel::SetShowValues(bool show)
{
    if (show == showValues_)
        return;
    showValues_ = show;
    Repaint();
}

void TEditListModel::LinesReset()
{
    beginResetModel();
    entries_.assign(lines_.size(), Entry{});
    endResetModel();
}

void TEditListModel::LinesChanged()
{
    if (entries_.size() != lines_.size()) {
        LinesReset();
        return;
    }
    for (Entry& entry : entries_)
        entry.read = false;
    Repaint();
}

void TEditListModel::LineChanged(int row)
{
    if (row < 0 || row >= rowCount() || entries_.size() != lines_.size())
        return;
    entries_[static_cast<std::size_t>(row)].read = false;
    emit dataChanged(index(row, NameColumn), index(row, ValueColumn));
}

void TEditListModel::LineMoved(int from, int to)
{
    const int count = static_cast<int>(entries_.size());
    if (from < 0 || to < 0 || from >= count || to >= count || from == to || entries_.size() != lines_.size())
        return;
    // Qt counts the destination before the move; MoveLine after it.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    Entry moved = std::move(entries_[static_cast<std::size_t>(from)]);
    entries_.erase(entries_.begin() + from);
    entries_.insert(entries_.begin() + to, std::move(moved));
    endMoveRows();
}

bool TEditListModel::Rename(int row, const std::string& name)
{
    if (row < 0 || row >= rowCount() || entries_.size() != lines_.size() || name == Name(row))
        return false;
    const std::string before = lines_[static_cast<std::size_t>(row)];
    if (!RenameLine(lines_, row, name, nameSeparator_) || lines_[static_cast<std::size_t>(row)] == before)
        return false;
    LineChanged(row);
    emit edited();
    return true;
}

void TEditListModel::Repaint()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, NameColumn), index(rowCount() - 1, ValueColumn));
}

const TEditListModel::Entry& TEditListModel::Read(int row) const
{
    Entry& entry = entries_[static_cast<std::size_t>(row)];
    if (!entry.read) {
        ColorEntryParts parts =
            ReadColorEntry(lines_[static_cast<std::size_t>(row)], nameSeparator_, valueSeparator_, *splitter_);
        entry.name = std::move(parts.name);
        entry.hasColor = parts.color.has_value();
        entry.color = parts.color.value_or(0);
        entry.read = true;
    }
    return entry;
}

std::string TEditListModel::Name(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return Read(row).name;
}

std::optional<TColor> TEditListModel::Color(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const Entry& entry = Read(row);
    if (!entry.hasColor)
        return std::nullopt;
    return entry.color;
}

TColor TEditListModel::PaintColor(const Entry& entry) const
{
    if (entry.hasColor)
        lastSupplied_ = entry.color;
    return lastSupplied_;
}

int TEditListModel::rowCount(const QModelIndex& parent) const
{
    // The lines may have been replaced before the owner says so; until then
    // the model shows no more rows than both know of.
    if (parent.isValid())
        return 0;
    return static_cast<int>(std::min(entries_.size(), lines_.size()));
}

int TEditListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TEditListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() || index.column() > ValueColumn)
        return {};
    const Entry& entry = Read(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == NameColumn)
            return QString::fromStdString(entry.name);
        if (!entry.hasColor)
            return QString();
        lastSupplied_ = entry.color;
        return FormatColor ? FormatColor(entry.color) : QString();
    case Qt::BackgroundRole:
        return platform::ToQColor(PaintColor(entry));
    case Qt::ForegroundRole: {
        const TColor color = PaintColor(entry);
        return platform::ToQColor(showValues_ ? ContrastColorSum(color) : color);
    }
    default:
        return {};
    }
}

QVariant TEditListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == NameColumn)
        return QStringLiteral("Color Name");
    if (section == ValueColumn)
        return QStringLiteral("Color Value");
    return {};
}

Qt::ItemFlags TEditListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (namesEditable_ && index.column() == NameColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TEditListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!namesEditable_ || role != Qt::EditRole || !index.isValid() || index.model() != this
        || index.column() != NameColumn || index.row() >= rowCount())
        return false;
    emit nameEdited(index.row(), value.toString());
    return true;
}
