#include "listeditor/SortMarkHeader.h"

#include <QStyleOptionHeader>

TSortMarkHeader::TSortMarkHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // Qt's single mark would follow every click; the marks here change only
    // when a sort has been done.
    setSortIndicatorShown(false);
}

Qt::SortOrder TSortMarkHeader::SortMark(int section) const
{
    return marks_.value(section, Qt::AscendingOrder);
}

void TSortMarkHeader::SetSortMark(int section, Qt::SortOrder order)
{
    if (SortMark(section) == order)
        return;
    marks_.insert(section, order);
    headerDataChanged(orientation(), section, section);
}

void TSortMarkHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // The arrow as Qt's header draws it for the same order.
    option->sortIndicator = SortMark(logicalIndex) == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                         : QStyleOptionHeader::SortUp;
}
