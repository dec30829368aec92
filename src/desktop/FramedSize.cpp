#include "desktop/FramedSize.h"

#include "desktop/WindowPosition.h"

#include <QEvent>
#include <QMargins>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// How often, and how long in all, a window is watched for its frame. On a
// busy desktop the window manager can take its time.
constexpr int CheckMilliseconds = 20;
constexpr int Checks = 250;
// Checks in a row that find the framed window where it belongs before the
// watch ends.
constexpr int SettledChecks = 5;

} // namespace

QSize ClientSizeWithin(const QWidget& window, QSize outerSize, const QMargins& frame)
{
    const QSize client = outerSize.shrunkBy(frame);
    return {client.width(), std::max(client.height(), window.minimumSizeHint().height())};
}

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
            Finish();
        else
            Check();
    });
    watch_.start();
}

bool TFramedSize::eventFilter(QObject* watched, QEvent* event)
{
    // A reparenting window manager moves the client into its frame.
    if (watched == &window_ && event->type() == QEvent::Move && !sized_)
        Check();
    return false;
}

void TFramedSize::Check()
{
    const std::optional<QMargins> frame = WindowFrame(window_);
    // A window with a title bar that shows no frame is not framed yet.
    if (!frame || frame->isNull())
        return;
    if (!sized_) {
        sized_ = true;
        window_.setFixedSize(ClientSizeWithin(window_, outerSize_, *frame));
        window_.move(framePosition_);
        return;
    }
    // The frame can be known while the window system still reports the
    // client's own origin, and then the move above puts the client where
    // the frame belongs. Only that is put right: any other position is the
    // user's.
    const QPoint at = FramePosition(window_);
    if (at == framePosition_ - QPoint(frame->left(), frame->top())) {
        settled_ = 0;
        window_.move(framePosition_);
    } else if (at != framePosition_ || ++settled_ >= SettledChecks) {
        Finish();
    }
}

void TFramedSize::Finish()
{
    window_.removeEventFilter(this);
    watch_.stop();
    deleteLater();
}

} // namespace platform
