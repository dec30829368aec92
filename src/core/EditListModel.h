#pragma once

// A table model over the lines of one of the list editor's lists: one row a
// line, the columns "Color Name" and "Color Value". The lines live in the
// editor's state (its EditList or DupList), which reads them freely; every
// change to them goes through the model, which makes it between the begin
// and end calls the views expect, so that no caller can leave a view on
// rows that are gone. The model keeps each line's name and colour once it
// has been read, so scrolling a long list splits every line at most once.
//
// Two kinds of change: edits (Rename, Move, Remove, Rewrite, Reorder), each
// announced by aboutToEdit() and followed by edited(), and new contents that
// are no edit (Reset, Reload: a load, an undo, a search's results).
//
// Column 0 shows the name (without its quotes; a name longer than any cell
// only as far as ShownName goes), column 1 the host's text of
// the row colour in the chosen notation. Every cell is painted in the row's
// colour (Qt::BackgroundRole); its text (Qt::ForegroundRole) is black or
// white against it when the values are shown, else the row colour itself,
// which hides the text. A line without a colour shows no value and is
// painted in the colour supplied last.

#include "colour/ColorValue.h"

#include <QAbstractTableModel>

#include <cstddef>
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

    // lines must outlive the model, and change only through it. lastSupplied
    // receives the colour of every row whose colour is asked for (the
    // editor's RowColor or DupRowColor).
    TEditListModel(std::vector<std::string>& lines, TColor& lastSupplied, QObject* parent = nullptr);
    ~TEditListModel() override;

    // Positions paired with the lines one to one (the duplicates' places in
    // the edited list): while they pair, Move and Remove take them along.
    // positions must outlive the model.
    void PairPositions(std::vector<int>& positions) { positions_ = &positions; }

    void SetSeparators(const std::string& nameSeparator, const std::string& valueSeparator);
    // The text of a colour in the notation chosen now.
    std::function<QString(TColor)> FormatColor;
    void SetNamesEditable(bool editable) { namesEditable_ = editable; }

    bool ShowValues() const { return showValues_; }
    void SetShowValues(bool show);

    // The value texts follow another notation: every visible cell is asked again.
    void Repaint();

    // The lines become lines: a new list, no edit of the old one.
    void Reset(std::vector<std::string> lines);
    // The lines' owner reads or writes them as a whole in work (a load, a
    // save that puts the first entry first), while the views wait for new
    // rows. No edit.
    void Reload(const std::function<void()>& work);

    // Gives the row's entry a new name, written as every entry's name is
    // (trimmed, quoted when needed), with the line's value part. A name that
    // leaves the row's shown name as it is, or a line without a value part,
    // rewrites nothing. True, and edited() emitted, when the line changed.
    bool Rename(int row, const std::string& name);
    // Takes line from out and inserts it at position to, as MoveLine does;
    // the views' rows move with it. False when nothing moved.
    bool Move(int from, int to);
    // Removes rows (ascending, each once; rows past the lines are ignored).
    // One run of rows is removed as such, several at once as new rows.
    void Remove(const std::vector<std::size_t>& rows);
    // rewrite changes lines in place, adding, removing and moving none, and
    // every row is read anew: the views keep their selection. Its result is
    // returned. Should it change the count after all, the rows are new.
    template <typename Rewriter>
    decltype(auto) Rewrite(Rewriter&& rewrite)
    {
        emit aboutToEdit();
        const RewriteGuard guard(*this);
        return rewrite(lines_);
    }
    // sort orders the lines anew in place (a sort) and returns an outcome
    // whose ok() says whether it did; the rows are new either way. A sort
    // that fails leaves the lines as they were, and is no edit: edited() is
    // not emitted. Sorting in place spares a copy of a long list: the one
    // the undo point may keep is the only one.
    template <typename Sorter>
    auto Reorder(Sorter&& sort)
    {
        emit aboutToEdit();
        beginResetModel();
        auto outcome = sort(lines_);
        ResetEntries();
        endResetModel();
        if (outcome.ok())
            emit edited();
        return outcome;
    }

    // The most of a name the view is given to show: more than any cell is
    // wide, and little enough that a name of megabytes is never laid out
    // whole. Editing a name still starts from all of it.
    static constexpr std::size_t MaxShownNameBytes = 2000;
    // The part of name the view shows: its first MaxShownNameBytes bytes,
    // cut between characters.
    static std::string ShownName(const std::string& name);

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
    // One of the model's own edits is about to change the lines.
    void aboutToEdit();
    // One of the model's own edits changed the lines.
    void edited();

private:
    // A row's line as read; rows not read yet have none, so that a long
    // list costs a pointer a row until its rows are shown.
    struct Entry {
        std::string name;
        TColor color = 0;
        bool hasColor = false;
    };
    // Ends a Rewrite however the rewrite returns.
    class RewriteGuard {
    public:
        explicit RewriteGuard(TEditListModel& model) : model_(model) {}
        ~RewriteGuard() { model_.Rewritten(); }
        RewriteGuard(const RewriteGuard&) = delete;
        RewriteGuard& operator=(const RewriteGuard&) = delete;

    private:
        TEditListModel& model_;
    };
    void Rewritten();
    void ResetEntries();
    bool ValidRow(int row) const;
    const Entry& Read(int row) const;
    TColor PaintColor(const Entry& entry) const;

    std::vector<std::string>& lines_;
    std::vector<int>* positions_ = nullptr;
    TColor& lastSupplied_;
    mutable std::vector<std::unique_ptr<Entry>> entries_;  // one per line
    std::string nameSeparator_ = ",";
    std::string valueSeparator_ = " ";
    bool showValues_ = false;
    bool namesEditable_ = false;
    std::unique_ptr<TNewCSV> splitter_;  // for Read, which runs on a const model
};
