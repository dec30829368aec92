/*
 * Table model over a vector of lines owned by the caller. It parses each row lazily into entries_
 * on the first read. Changes happen between Qt's begin/end calls, and edits are bracketed by
 * aboutToEdit and edited, while Reset and Reload replace contents without edited. rowCount uses
 * the smaller of entries_ and lines_, and ValidRow and Remove require the two to match, so edits
 * are refused until the owner's out-of-band change is reported. Painting reads and writes
 * lastSupplied_, which is shared with the owner.
 */
#include "core/EditListModel.h"

#include "colour/GeneralUtils.h"
#include "colour/QtColor.h"
#include "core/ColorLists.h"
#include "core/EditListActions.h"
#include "core/EditListDuplicates.h"
#include "core/EditListLines.h"
#include "support/NewCSV.h"

#include <QColor>

#include <algorithm>
#include <utility>

// One null entry per line; nothing is parsed until a row is read.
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
    // New separators change how every line splits, so every cached entry is dropped inside a
    // reset.
    beginResetModel();
    ResetEntries();
    endResetModel();
}

void TEditListModel::SetShowValues(bool show)
{
    if (show == showValues_)
        return;
    // Only foreground colour depends on this flag, so a repaint suffices and the rows and
    // selection are kept.
    showValues_ = show;
    Repaint();
}

void TEditListModel::ResetEntries()
{
    // A new vector, not assign: fewer lines give the old one's memory back.
    entries_ = std::vector<std::unique_ptr<Entry>>(lines_.size());
}

void TEditListModel::Reset(std::vector<std::string> lines)
{
    beginResetModel();
    // lines_ is a reference: this moves the new content into the owner's vector.
    lines_ = std::move(lines);
    ResetEntries();
    endResetModel();
}

void TEditListModel::Reload(const std::function<void()>& work)
{
    beginResetModel();
    // work runs inside the reset, so no view reads rows while the lines change; entries_ is
    // rebuilt to the new size after it.
    work();
    ResetEntries();
    endResetModel();
}

void TEditListModel::Rewritten()
{
    if (entries_.size() != lines_.size()) {
        // Rows came or went: the views cannot keep rows they no longer have.
        beginResetModel();
        ResetEntries();
        endResetModel();
    } else {
        // Same count: the caches are dropped but the rows stay, which keeps the views' selection.
        for (std::unique_ptr<Entry>& entry : entries_)
            entry.reset();
        Repaint();
    }
    emit edited();
}

bool TEditListModel::ValidRow(int row) const
{
    return row >= 0 && row < rowCount() && entries_.size() == lines_.size();
}

bool TEditListModel::Rename(int row, const std::string& name)
{
    // Compares with the cached full name, without quotes, not with the shortened shown name.
    if (!ValidRow(row) || name == Name(row))
        return false;
    const auto at = static_cast<std::size_t>(row);
    // The rename works on a one-line copy, so a refused rename touches nothing and aboutToEdit is
    // emitted only for a real change.
    std::vector<std::string> renamed{lines_[at]};
    if (!RenameLine(renamed, 0, name, nameSeparator_) || renamed.front() == lines_[at])
        return false;
    emit aboutToEdit();
    lines_[at] = std::move(renamed.front());
    entries_[at].reset();
    // Both columns, because the cache is dropped and the row is read again.
    emit dataChanged(index(row, NameColumn), index(row, ValueColumn));
    emit edited();
    return true;
}

bool TEditListModel::Move(int from, int to)
{
    if (!ValidRow(from) || !ValidRow(to) || from == to)
        return false;
    emit aboutToEdit();
    // Qt counts the destination before the move; MoveLine after it.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    if (positions_)
        MoveListedDuplicate(lines_, *positions_, from, to);
    else
        MoveLine(lines_, from, to);
    // The cached entries move exactly as the lines did, so each cache stays with its line.
    std::unique_ptr<Entry> entry = std::move(entries_[static_cast<std::size_t>(from)]);
    entries_.erase(entries_.begin() + from);
    entries_.insert(entries_.begin() + to, std::move(entry));
    endMoveRows();
    emit edited();
    return true;
}

void TEditListModel::Remove(const std::vector<std::size_t>& rows)
{
    if (entries_.size() != lines_.size())
        return;
    std::vector<std::size_t> within;
    // rows must be ascending and unique; ones past the end are dropped here.
    for (const std::size_t row : rows) {
        if (row < lines_.size())
            within.push_back(row);
    }
    if (within.empty())
        return;
    emit aboutToEdit();
    const auto remove = [this, &within] {
        if (positions_)
            RemoveListedDuplicates(lines_, *positions_, within);
        else
            RemoveRows(lines_, within);
    };
    // A contiguous run such as {2,3,4} gives 4-2+1 == 3 and is removed as rows; {2,4} gives 3 != 2
    // and reloads.
    const bool oneRun = within.back() - within.front() + 1 == within.size();
    if (oneRun) {
        const auto first = static_cast<std::ptrdiff_t>(within.front());
        const auto last = static_cast<std::ptrdiff_t>(within.back());
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
        remove();
        // Erases the same closed range [first, last] from the cache.
        entries_.erase(entries_.begin() + first, entries_.begin() + last + 1);
        endRemoveRows();
    } else {
        // One pass over the lines for all the runs; one removal per run
        // would move the tail once for each.
        Reload(remove);
    }
    emit edited();
}

void TEditListModel::Repaint()
{
    // An empty model has no index(0, …) to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, NameColumn), index(rowCount() - 1, ValueColumn));
}

const TEditListModel::Entry& TEditListModel::Read(int row) const
{
    // A const method that fills the mutable cache through splitter_; callers have already checked
    // row.
    std::unique_ptr<Entry>& entry = entries_[static_cast<std::size_t>(row)];
    if (!entry) {
        ColorEntryParts parts =
            ReadColorEntry(lines_[static_cast<std::size_t>(row)], nameSeparator_, valueSeparator_, *splitter_);
        entry = std::make_unique<Entry>();
        entry->name = std::move(parts.name);
        entry->hasColor = parts.color.has_value();
        // A line without a colour caches 0 with hasColor false.
        entry->color = parts.color.value_or(0);
    }
    return *entry;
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

std::string TEditListModel::ShownName(const std::string& name)
{
    if (name.size() <= MaxShownNameBytes)
        return name;
    // Cut before a UTF-8 continuation byte and the view would show a
    // replacement character where the name has none.
    std::size_t cut = MaxShownNameBytes;
    // name is longer than the cut, so name[cut] exists; if it is a continuation byte (10xxxxxx),
    // cut steps back to the lead byte and drops the whole character.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

TColor TEditListModel::PaintColor(const Entry& entry) const
{
    // A row without a colour paints in whatever colour was last supplied, so its paint depends on
    // the order in which cells are asked.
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
    // Rejects an index from another model, or a row or column past this model's.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() || index.column() > ValueColumn)
        return {};
    const Entry& entry = Read(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == NameColumn)
            return QString::fromStdString(role == Qt::DisplayRole ? ShownName(entry.name) : entry.name);
        if (!entry.hasColor)
            return QString();
        lastSupplied_ = entry.color;
        // Without a formatter the value cell is empty.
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
    // Only the name column is ever editable, and only while names are editable.
    if (namesEditable_ && index.column() == NameColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TEditListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!namesEditable_ || role != Qt::EditRole || !index.isValid() || index.model() != this
        || index.column() != NameColumn || index.row() >= rowCount())
        return false;
    // The line is not changed here: the owner must call Rename, yet true is returned at once.
    emit nameEdited(index.row(), value.toString());
    return true;
}
