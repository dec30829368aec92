#pragma once

#include <QStringList>

class QDropEvent;

namespace platform {

// A dropped file is only read, never taken: the drop is a copy whatever the
// source proposes, since a file manager that honours a move would delete
// the user's file. A drag without a local file first, or whose source
// cannot copy, is refused. Answers whether the drop was accepted.
bool AcceptFileDropAsCopy(QDropEvent* event);

// The local files of a drop, in their order.
QStringList DroppedLocalFiles(const QDropEvent* event);

} // namespace platform
