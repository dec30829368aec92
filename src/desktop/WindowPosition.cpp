#include "desktop/WindowPosition.h"

#include "core/WindowPlacement.h"
#include "support/MyIniFiles.h"

#include <QStyle>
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
    // A window that is not on the screen (hidden, or kept off it) has no
    // frame there.
    const QWindow* handle = window.windowHandle();
    const std::optional<QMargins> frame = handle && handle->isVisible() ? WindowFrame(window) : std::nullopt;
    return frame ? window.geometry().topLeft() - QPoint(frame->left(), frame->top()) : window.pos();
}

QPoint PlaceWindow(QWidget& window, QPoint stored, QPoint fallback)
{
    const QSize titleBar(window.width(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QPoint position = StartPosition(stored, titleBar, ScreenGeometries(), fallback);
    window.move(position);
    return position;
}

void RestoreWindowPosition(QWidget& window, const TIniFile& ini, const std::string& section, QPoint fallback)
{
    const int top = ini.ReadInteger(section, "Top", fallback.y());
    const int left = ini.ReadInteger(section, "Left", fallback.x());
    PlaceWindow(window, {left, top}, fallback);
}

void SaveWindowPosition(const QWidget& window, TIniFile& ini, const std::string& section)
{
    const QPoint position = FramePosition(window);
    ini.WriteInteger(section, "Top", position.y());
    ini.WriteInteger(section, "Left", position.x());
}

} // namespace platform
