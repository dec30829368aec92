#include "desktop/WindowPosition.h"

#include <QWidget>
#include <QWindow>

namespace platform {

std::optional<QMargins> WindowFrame(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!handle || window.isHidden())
        return std::nullopt;
    // Qt takes the margins from _NET_FRAME_EXTENTS once the window manager
    // has set it. Before that it works them out from whatever window holds
    // the client, which can be a frame not yet grown to its size, giving
    // margins such as (1, 20, -380, -406).
    const QMargins frame = handle->frameMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0
        || frame.left() + frame.right() >= window.width() || frame.top() + frame.bottom() >= window.height())
        return std::nullopt;
    return frame;
}

QPoint FramePosition(const QWidget& window)
{
    const std::optional<QMargins> frame = WindowFrame(window);
    return frame ? window.geometry().topLeft() - QPoint(frame->left(), frame->top()) : window.pos();
}

} // namespace platform
