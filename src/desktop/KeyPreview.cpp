#include "desktop/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

TKeyPreview::TKeyPreview(QWidget& window)
    : QObject(&window)
    , window_(window)
{
    // A filter on the window alone would miss the keys its controls take:
    // a key event reaches the window only when the control ignores it.
    QApplication::instance()->installEventFilter(this);
}

TKeyPreview::~TKeyPreview()
{
    QApplication::instance()->removeEventFilter(this);
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != &window_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        pressed_.Pressed(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease: {
        // A key a control ignores passes on to its parents and by this
        // filter again; the first pass has taken the press already.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (pressed_.Released(key))
            emit keyReleased(key->key(), key->modifiers());
        break;
    }
    case QEvent::WindowDeactivate:
        if (widget == &window_)
            pressed_.Clear();
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform
