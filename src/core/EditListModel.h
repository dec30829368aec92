#pragma once

// A table model over the lines of one of the list editor's lists: one row a
// line, the columns "Color Name" and "Color Value". The model reads the
// lines where they live (the editor's EditList or DupList) and keeps each
// line's name and colour once it has been read, so scrolling a long list
// splits every line at most once. A rename goes through the model, which
// rewrites the line itself and says so (edited); for its other changes the
// owner says when lines change.
//
// Column 0 shows the name (without its quotes), column 1 the host's text of
// the row colour in the chosen notation. Every cell is painted in the row's
// colour (Qt::BackgroundRole); its text (Qt::ForegroundRole) is black or
// white against it when the values are shown, else the row colour itself,
// which hides the text. A line without a colour shows no value and is
// painted in the colour supplied last.

#include "colour/ColorValue.h"

#include <QAbstractTableModel>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TNewCSV;

class TEditListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn = 0, ValueColumn = 1 };

    // lines must outlive the model. lastSupplied receives the colour of every
    // row whose colour is asked for (the editor's RowColor or DupRowColor).
    TEditListModel(std::vector<std::string>& lines, TColor& lastSupplied, QObject* parent = nullptr);
    ~TEditListModel() override;

    void SetSeparators(const std::string& nameSeparator, const std::string& valueSeparator);
    // The text of a colour in the notation chosen now.
    std::function<QString(TColor)> FormatColor;
    void SetNamesEditable(bool editable) { namesEditable_ = editable; }

    bool ShowValues() const { return showValues_; }
    void SetShowValues(bool show);

    // The lines were replaced: every row is read anew.
    void LinesReset();
    // One line was rewritten.
    void LineChanged(int row);
    // Lines were rewritten in place, none added, removed or moved: every row
    // is read anew and the views keep their selection.
    void LinesChanged();
    // Line from was moved to position to (as MoveLine does it).
    void LineMoved(int from, int to);
    // The value texts follow another notation: every visible cell is asked again.
    void Repaint();

    // Gives the row's entry a new name, written as every entry's name is
    // (trimmed, quoted when needed), with the line's value part. A name that
    // leaves the row's shown name as it is, or a line without a value part,
    // rewrites nothing. True, and edited() emitted, when the line changed.
    bool Rename(int row, const std::string& name);

    // The cached name and colour of a row, as the view shows them.
    std::string Name(int row) const;
    std::optional<TColor> Color(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // An accepted in-place edit of a name (only when editable); the owner
    // decides whether the list may hold the name and renames through Rename.
    void nameEdited(int row, const QString& name);
    // One of the model's own edits changed the lines.
    void edited();

private:
    struct Entry {
        std::string name;
        TColor color = 0;
        bool hasColor = false;
        bool read = false;
    };
    const Entry& Read(int row) const;
    TColor PaintColor(const Entry& entry) const;

    std::vector<std::string>& lines_;
    TColor& lastSupplied_;
    mutable std::vector<Entry> entries_;  // one per line
    std::string nameSeparator_ = ",";
    std::string valueSeparator_ = " ";
    bool showValues_ = false;
    bool namesEditable_ = false;
    std::unique_ptr<TNewCSV> splitter_;  // for Read, which runs on a const model
};
