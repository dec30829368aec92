#include "picking/ExactPointer.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <cmath>

ExactPointer::ExactPointer(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

QPointF ExactPointer::Refine(QPointF global) const
{
    // Qt rounds the widget's own position, which may be negative (a drag
    // beyond the widget's left edge) and round the other way than the
    // global one: any exact position within half a pixel can be the one.
    const bool whole = global == QPointF(global.toPoint());
    if (!seen_ || !whole || std::abs(last_.x() - global.x()) > 0.5 || std::abs(last_.y() - global.y()) > 0.5)
        return global;
    return last_;
}

bool ExactPointer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Only the window's event is exact; the widget's copy is rounded.
        if (watched->isWindowType()) {
            last_ = static_cast<QMouseEvent*>(event)->globalPosition();
            seen_ = true;
        }
        break;
    default:
        break;
    }
    return false;
}
