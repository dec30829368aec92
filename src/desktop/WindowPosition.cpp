#include "desktop/WindowPosition.h"

#include "core/WindowPlacement.h"
#include "support/MyIniFiles.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <climits>

namespace platform {

namespace {

// Set on a window that has no position of its own until it is first shown,
// and on a window once it has been shown: its creation knows the one, and
// only the one that shows it knows the main window.
constexpr char WithoutOwnPosition[] = "hhWithoutOwnPosition";
constexpr char ShownBefore[] = "hhShownBefore";

QSize TitleBarOf(const QWidget& window)
{
    return {window.width(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

// The frame window will have once the window manager has put it on: the
// main window's, whose frame the same window manager made, unless the one
// or the other has none. A guess only: a window that can be resized may
// get a thicker border.
QMargins ExpectedFrame(const QWidget& window, const QWidget& mainWindow)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const std::optional<QMargins> frame = WindowFrame(mainWindow);
    if (frame && !frame->isNull())
        return *frame;
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

QRect FreeAreaAt(QPoint position, const QWidget& mainWindow)
{
    const QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = mainWindow.screen();
    return screen->availableGeometry();
}

// How a window is fitted at its first showing: from where it stood then,
// as large as it was made, under a frame that is first guessed and then,
// once the window manager has framed the window, known. See ShowWindow.
class TFirstFit : public QObject {
public:
    TFirstFit(QWidget& window, const QWidget& mainWindow)
        : QObject(&window)
        , window_(window)
        , mainWindow_(&mainWindow)
        , start_(window.pos())
        , wanted_(window.size())
        , ownPosition_(!window.property(WithoutOwnPosition).toBool())
    {
        window.setProperty(WithoutOwnPosition, QVariant());
        Fit(ExpectedFrame(window, mainWindow));
        watch_.setInterval(FrameCheckMilliseconds);
        connect(&watch_, &QTimer::timeout, this, &TFirstFit::CheckFrame);
        watch_.start();
    }

private:
    // Long enough, together, for a busy window manager to frame a window.
    static constexpr int FrameCheckMilliseconds = 20;
    static constexpr int FrameChecks = 250;

    void CheckFrame()
    {
        const std::optional<QMargins> frame = WindowFrame(window_);
        const bool framed = frame && (!frame->isNull() || window_.windowFlags().testFlag(Qt::FramelessWindowHint));
        if (framed && mainWindow_)
            Fit(*frame);
        if (framed || !mainWindow_ || --checksLeft_ <= 0) {
            watch_.stop();
            deleteLater();
        }
    }

    void Fit(const QMargins& frame)
    {
        const QWidget& mainWindow = *mainWindow_;
        const bool resizable = window_.minimumSize() != window_.maximumSize();
        const QSize wanted = wanted_.grownBy(frame);
        QPoint position = start_;
        QRect area = FreeAreaAt(position, mainWindow);
        if (!ownPosition_) {
            area = mainWindow.screen()->availableGeometry();
            const QRect mainFrame(FramePosition(mainWindow),
                                  mainWindow.size().grownBy(WindowFrame(mainWindow).value_or(QMargins())));
            const QSize outer = resizable ? wanted.boundedTo(area.size()) : wanted;
            position = BesidePosition(outer, mainFrame, area).value_or(position);
        }
        if (resizable) {
            const QSize minimum = window_.minimumSizeHint().expandedTo(window_.minimumSize()).grownBy(frame);
            window_.resize(SizeWithin(wanted, minimum, position, area).shrunkBy(frame));
        }
        if (!ownPosition_)
            position = InsideArea(position, window_.size().grownBy(frame), area);
        window_.move(position);
    }

    QWidget& window_;
    QPointer<const QWidget> mainWindow_;
    const QPoint start_;
    const QSize wanted_;
    const bool ownPosition_;
    QTimer watch_;
    int checksLeft_ = FrameChecks;
};

} // namespace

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
    const QPoint position = StartPosition(stored, TitleBarOf(window), ScreenGeometries(), fallback);
    window.move(position);
    return position;
}

std::optional<QPoint> StoredWindowPosition(const TIniFile& ini, const std::string& section)
{
    // A key that is missing or no number gives the default, whichever it is.
    const auto stored = [&](const char* key) -> std::optional<int> {
        const int low = ini.ReadInteger(section, key, INT_MIN);
        if (low != ini.ReadInteger(section, key, INT_MAX))
            return std::nullopt;
        return low;
    };
    const std::optional<int> top = stored("Top");
    const std::optional<int> left = stored("Left");
    if (!top || !left)
        return std::nullopt;
    return QPoint(*left, *top);
}

void RestoreWindowPosition(QWidget& window, const TIniFile& ini, const std::string& section, QPoint fallback)
{
    const std::optional<QPoint> stored = StoredWindowPosition(ini, section);
    const bool own = stored && TitleBarOnAScreen(*stored, TitleBarOf(window), ScreenGeometries());
    window.move(own ? *stored : fallback);
    window.setProperty(WithoutOwnPosition, own ? QVariant() : QVariant(true));
}

void ShowWindow(QWidget& window, const QWidget& mainWindow)
{
    if (!window.property(ShownBefore).toBool()) {
        window.setProperty(ShownBefore, true);
        new TFirstFit(window, mainWindow);
    }
    window.show();
}

void SaveWindowPosition(const QWidget& window, TIniFile& ini, const std::string& section)
{
    const QPoint position = FramePosition(window);
    ini.WriteInteger(section, "Top", position.y());
    ini.WriteInteger(section, "Left", position.x());
}

} // namespace platform
