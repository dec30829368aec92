#pragma once

// Where a window of the program is: the frame the window manager gave it,
// and the position of that frame, which is what the program keeps.

#include <QMargins>
#include <QPoint>

#include <optional>

class QWidget;

namespace platform {

// The frame the window manager has put around window, as it reports it;
// nothing while the window has no frame that can be trusted (hidden, or not
// framed yet: all margins must be at least 0 and, together, smaller
// than the window). Zero margins for a window without decoration.
std::optional<QMargins> WindowFrame(const QWidget& window);

// The top-left corner of window's frame on the screen. While no frame can
// be trusted (a hidden window), Qt's own idea of it, pos(): the position
// given to a window never shown, the last known one of a hidden window.
QPoint FramePosition(const QWidget& window);

} // namespace platform
