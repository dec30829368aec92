#pragma once

// A list model over colour-list lines: one row a line. Each line's name and
// colour are read once, when the lines are set (by the entry rules of
// ColorLists), and kept with it, so that views and painters never split a
// line again; a change of the separators reads them anew.
//
// Roles: Qt::DisplayRole and Qt::EditRole give the line itself; NameRole and
// Qt::AccessibleDescriptionRole the entry's name (without its quotes);
// ColorRole the colour value (a TColor as unsigned integer), nothing when the
// line gives no colour.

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
    // Every row's name and colour are read anew, each when next asked for.
    void SetSeparators(const std::string& nameSeparator, const std::string& valueSeparator);

    const std::vector<std::string>& Lines() const { return lines_; }
    int Count() const { return static_cast<int>(lines_.size()); }
    // Replaces every row (a reset of the model).
    void SetLines(std::vector<std::string> lines);
    // Rewrites one row; an index outside the rows changes nothing.
    void SetLine(int row, std::string line);
    // Hands every row, as it has been read, to other (a reset of both
    // models) and is left without rows.
    void MoveLinesTo(TColorListModel& other);
    // Hands every line over (a reset of the model) and is left without rows.
    std::vector<std::string> TakeLines();

    // The name of a row's entry; empty outside the rows.
    const std::string& Name(int row) const;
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
    struct Entry {
        std::string name;
        TColor color = 0;
        bool hasColor = false;
        bool read = false;  // name and colour are those of the line
    };

    const Entry& Read(std::size_t row) const;
    // A valid index of one of the rows (the checks, without the warnings).
    bool IsRow(const QModelIndex& index) const;
    void ViewEdit();

    std::vector<std::string> lines_;
    mutable std::vector<Entry> entries_;  // one per line
    std::string nameSeparator_ = ",";
    std::string valueSeparator_ = " ";
    std::unique_ptr<TNewCSV> ownSplitter_;
    TNewCSV* splitter_;
};
