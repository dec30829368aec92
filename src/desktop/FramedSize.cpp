#include "desktop/FramedSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

TFramedSize::TFramedSize(QWidget& window, QSize outerSize, QPoint framePosition)
    : QObject(&window)
    , window_(window)
    , outerSize_(outerSize)
    , framePosition_(framePosition)
{
    window.installEventFilter(this);
}

bool TFramedSize::eventFilter(QObject* watched, QEvent* event)
{
    // A reparenting window manager moves the client into its frame, so the
    // frame is known by the first move after the window is mapped.
    if (watched != &window_ || event->type() != QEvent::Move || !window_.windowHandle())
        return false;
    const QMargins frame = window_.windowHandle()->frameMargins();
    if (frame.isNull())
        return false;
    window_.removeEventFilter(this);
    // The move that tells of the frame can come while the window system
    // still reports the client's own origin; the resize would then send the
    // window there. It goes back where start-up put it.
    window_.setFixedSize(outerSize_.shrunkBy(frame));
    window_.move(framePosition_);
    deleteLater();
    return false;
}

} // namespace platform
