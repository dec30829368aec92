#pragma once

// The column header of the list editor's main view. Every section keeps a
// sort mark of its own, so the name and the colour column both show the
// direction they were last sorted in; Qt's own header has one mark, which
// moves from column to column. A section that was never sorted shows the
// ascending mark.

#include <QHeaderView>
#include <QMap>

class TSortMarkHeader final : public QHeaderView {
    Q_OBJECT

public:
    explicit TSortMarkHeader(QWidget* parent = nullptr);

    Qt::SortOrder SortMark(int section) const;
    // Sets the section's mark and repaints it; the other sections keep theirs.
    void SetSortMark(int section, Qt::SortOrder order);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    QMap<int, Qt::SortOrder> marks_;
};
