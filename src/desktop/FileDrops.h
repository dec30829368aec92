#pragma once

// Files dropped on a window from a file manager.

#include <QObject>
#include <QStringList>

class QDropEvent;
class QWidget;

namespace platform {

// A dropped file is only read, never taken: the drop is a copy whatever the
// source proposes, since a file manager that honours a move would delete
// the user's file. Accepts a drag (enter, move) or drop of local files as a
// copy; a source that cannot copy, or offers no local file, is refused: false.
bool AcceptFileDropAsCopy(QDropEvent* event);

// The local files of a drop, in the order the source gave them.
QStringList DroppedLocalFiles(const QDropEvent& event);

// Makes a window take files dropped on it, as copies only.
class TFileDropTarget : public QObject {
    Q_OBJECT

public:
    explicit TFileDropTarget(QWidget& window);

signals:
    // The local files of an accepted drop, in the source's order.
    void filesDropped(const QStringList& fileNames);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
