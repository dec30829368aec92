/*
 * Turns a table view's mouse and key input into signals and runs a row drag of its own inside the
 * program. A press records its point and disarms the drag. Moves outside a drag go out through
 * mouseMoved, and a receiver's ArmDrag lets a later move past the desktop drag distance switch the
 * view into dragging. While dragging, the view only sets the cursor from TargetAt. A release,
 * Escape or loss of focus ends the drag through EndDrag. Only a left release over an accepted
 * target emits dropped, and it does so before dragEnded.
 */
#include "listeditor/EditListView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

TEditListView::TEditListView(QWidget* parent) : QTableView(parent)
{
    // Qt's own drag stays off, so a row moves only by the drag this view runs itself.
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
}

bool TEditListView::ViewDragOver(const QTableView* target, const QString& sourceName)
{
    // A null target or an empty name never matches, so two views without names never count as the
    // same view.
    return target && !sourceName.isEmpty() && target->objectName() == sourceName;
}

void TEditListView::mousePressEvent(QMouseEvent* event)
{
    // A press during a drag is swallowed; the drag lasts until the release, Escape or the loss of
    // focus.
    if (dragging_)
        return;
    QTableView::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    pressAt_ = at;
    // Every press disarms, so a drag needs a fresh ArmDrag answer to a move after this press.
    dragArmed_ = false;
    emit mousePressed(event->button(), at);
}

void TEditListView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (dragging_) {
        // The base class sees no moves while dragging, so no selection sweep follows the pointer.
        viewport()->setCursor(TargetAt(event->globalPosition().toPoint()) ? Qt::DragMoveCursor
                                                                          : Qt::ForbiddenCursor);
        return;
    }
    emit mouseMoved(event->buttons(), at);
    if (dragArmed_ && (event->buttons() & Qt::LeftButton)) {
        // For example, with a drag distance of 10, a press at (5,5) and a move to (9,12) give
        // 4+7=11, which starts the drag.
        if ((at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            dragArmed_ = false;
            dragging_ = true;
            viewport()->setCursor(Qt::DragMoveCursor);
        }
        // An armed move never reaches the base class, even below the distance, so the selection
        // does not stretch before the drag begins.
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void TEditListView::mouseReleaseEvent(QMouseEvent* event)
{
    dragArmed_ = false;
    // A release of another button during a drag is swallowed and leaves the drag running; outside
    // a drag, the base class handles every release.
    if (!dragging_ || event->button() != Qt::LeftButton) {
        if (!dragging_)
            QTableView::mouseReleaseEvent(event);
        return;
    }
    // The cursor and the view state are restored before the receivers of dropped run.
    EndDrag();
    if (TargetAt(event->globalPosition().toPoint()))
        emit dropped(viewport()->mapFromGlobal(event->globalPosition().toPoint()));
    emit dragEnded();
}

void TEditListView::keyPressEvent(QKeyEvent* event)
{
    if (dragging_ && event->key() == Qt::Key_Escape) {
        EndDrag();
        emit dragEnded();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TEditListView::keyReleaseEvent(QKeyEvent* event)
{
    QTableView::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit keyReleased(event->key(), event->modifiers());
}

void TEditListView::focusOutEvent(QFocusEvent* event)
{
    // A drag ends with the button, or when the view loses the mouse.
    if (dragging_) {
        EndDrag();
        emit dragEnded();
    }
    QTableView::focusOutEvent(event);
}

bool TEditListView::TargetAt(QPoint global) const
{
    // The widget under the point is usually a viewport, so the loop climbs to its nearest
    // QTableView ancestor.
    QWidget* under = QApplication::widgetAt(global);
    while (under && !qobject_cast<QTableView*>(under))
        under = under->parentWidget();
    // The point must also lie in this view's own viewport, so another view with the same object
    // name elsewhere takes no drop.
    return under && ViewDragOver(static_cast<QTableView*>(under), objectName())
           && viewport()->rect().contains(viewport()->mapFromGlobal(global));
}

void TEditListView::EndDrag()
{
    dragging_ = false;
    viewport()->unsetCursor();
    // The release ended the drag, not a selection sweep.
    setState(QAbstractItemView::NoState);
}
