#pragma once

// A list model over colour-list lines: one row a line. The lines are shared
// with whoever handed them over (platform::TextLines), and a row's name and
// colour are read from its line (by the entry rules of ColorLists) only when
// they are asked for, as the row is shown: a list of millions of lines costs
// its text and no more, and taking it over costs nothing a line.
//
// Roles: Qt::DisplayRole and Qt::EditRole give the line itself; NameRole and
// Qt::AccessibleDescriptionRole the entry's name (without its quotes);
// ColorRole the colour value (a TColor as unsigned integer), nothing when the
// line gives no colour.

#include "base/TextLines.h"
#include "colour/ColorValue.h"

#include <QAbstractListModel>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TNewCSV;

class TColorListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ColorRole,
    };

    // Splits with splitter when one is given (an owner that keeps its own
    // splitter), else with a splitter of its own.
    explicit TColorListModel(QObject* parent = nullptr, TNewCSV* splitter = nullptr);
    ~TColorListModel() override;

    // "," and " " at first.
    const std::string& NameSeparator() const { return nameSeparator_; }
    const std::string& ValueSeparator() const { return valueSeparator_; }
    // Every row's name and colour are read by them from now on.
    void SetSeparators(const std::string& nameSeparator, const std::string& valueSeparator);

    const platform::TextLines& Lines() const { return lines_; }
    int Count() const { return static_cast<int>(lines_.size()); }
    // Replaces every row (a reset of the model); the lines are shared, not copied.
    void SetLines(platform::TextLines lines);
    // Rewrites one row; an index outside the rows changes nothing.
    void SetLine(int row, std::string line);
    // Hands every row to other, with its separators (a reset of both
    // models), and is left without rows.
    void MoveLinesTo(TColorListModel& other);
    // Hands every line over (a reset of the model) and is left without rows.
    platform::TextLines TakeLines();

    // The name of a row's entry; empty outside the rows.
    std::string Name(int row) const;
    // The colour of a row's entry; nothing outside the rows or when the
    // line gives no colour.
    std::optional<TColor> Color(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Qt::DisplayRole or Qt::EditRole: the row's line becomes the text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // New rows are empty lines.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Emitted before a view or the item functions of a widget change the
    // rows through insertRows, removeRows or setData (never for SetLines or
    // SetLine), so that an owner can keep what it needs of the old lines.
    void aboutToBeEditedByView();

private:
    // A row's line, as the splitter takes it.
    std::string Line(int row) const { return std::string(lines_[static_cast<std::size_t>(row)]); }
    // A valid index of one of the rows (the checks, without the warnings).
    bool IsRow(const QModelIndex& index) const;
    void ViewEdit();

    platform::TextLines lines_;
    std::string nameSeparator_ = ",";
    std::string valueSeparator_ = " ";
    std::unique_ptr<TNewCSV> ownSplitter_;
    TNewCSV* splitter_;
};
