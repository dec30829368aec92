#pragma once

// The editor's list views: a table that reports what the user does with
// the mouse and the keys through signals, for the form to answer. A drag
// of a row starts by the form's own rules, not Qt's, and carries only the
// row under the press. It stays inside the program: the view follows the
// held button itself until its release, so no drag-and-drop round trip
// through the desktop is needed to move a row within its own list, and a
// release over any other widget is no drop.

#include <QPoint>
#include <QTableView>

class TEditListView final : public QTableView {
    Q_OBJECT

public:
    explicit TEditListView(QWidget* parent = nullptr);

    // A row dragged from the view named sourceName may be dropped on
    // target: only on the view it came from.
    static bool ViewDragOver(const QTableView* target, const QString& sourceName);

    // The answer to mouseMoved: the move starts a drag, which begins once
    // the desktop's own drag distance from the press is reached.
    void ArmDrag() { dragArmed_ = true; }

signals:
    // A press of any button, in the viewport's coordinates.
    void mousePressed(Qt::MouseButton button, QPoint at);
    // A move outside a drag, with the buttons held; a receiver that decides
    // the move starts a drag calls ArmDrag.
    void mouseMoved(Qt::MouseButtons held, QPoint at);
    // The left button was released over this view during a drag, at a
    // point of its viewport.
    void dropped(QPoint at);
    // A drag ended: by the release (after any drop), Escape or the loss of
    // focus.
    void dragEnded();
    // A key was released, not by auto-repeat.
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The view under a global point takes the drop when ViewDragOver lets
    // it and the point lies in its viewport.
    bool TargetAt(QPoint global) const;
    void EndDrag();

    QPoint pressAt_;
    bool dragArmed_ = false;
    bool dragging_ = false;
};
