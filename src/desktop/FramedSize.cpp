#include "desktop/FramedSize.h"

#include "desktop/WindowPosition.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

// How often, and how long in all, a window is watched for its frame. On a
// busy desktop the window manager can take its time.
constexpr int CheckMilliseconds = 20;
constexpr int Checks = 250;

} // namespace

TFramedSize::TFramedSize(QWidget& window, QSize outerSize, QPoint framePosition)
    : QObject(&window)
    , window_(window)
    , outerSize_(outerSize)
    , framePosition_(framePosition)
    , checksLeft_(Checks)
{
    window.installEventFilter(this);
    // The margins can come right without an event that tells of it.
    watch_.setInterval(CheckMilliseconds);
    connect(&watch_, &QTimer::timeout, this, [this] {
        if (--checksLeft_ <= 0)
            deleteLater();
        else
            TakeFrame();
    });
    watch_.start();
}

bool TFramedSize::eventFilter(QObject* watched, QEvent* event)
{
    // A reparenting window manager moves the client into its frame.
    if (watched == &window_ && event->type() == QEvent::Move)
        TakeFrame();
    return false;
}

void TFramedSize::TakeFrame()
{
    const std::optional<QMargins> frame = WindowFrame(window_);
    // A window with a title bar that shows no frame is not framed yet.
    if (!frame || frame->isNull())
        return;
    window_.removeEventFilter(this);
    watch_.stop();
    // The move that tells of the frame can come while the window system
    // still reports the client's own origin; the resize would then send the
    // window there. It goes back where start-up put it.
    window_.setFixedSize(outerSize_.shrunkBy(*frame));
    window_.move(framePosition_);
    deleteLater();
}

} // namespace platform
