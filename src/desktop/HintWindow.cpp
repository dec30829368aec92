/*
 * Sets up the desktop-style hint label and shows, places and hides it. activateHint lays the label
 * out again only when its text changes. It then clamps the label's rectangle onto the screen under
 * its corner, shows it without taking focus, and restarts the single-shot timer, whose timeout
 * calls hideHint.
 */
#include "desktop/HintWindow.h"

#include "desktop/AccessibleWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

namespace platform {

HintWindow::HintWindow()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    MarkAsAccessibleWindow(this);
    setAccessibleName(QStringLiteral("Hint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &HintWindow::hideHint);
}

void HintWindow::activateHint(const QString& text, QPoint topLeft, int hideTimeoutMs)
{
    // Comparing against the text as given skips the relayout when the same hint is shown again at
    // a new place.
    if (text != hintText_) {
        hintText_ = text;
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        setText(shown);
        setAccessibleName(shown);
        adjustSize();
    }
    // Like the desktop's hints, keep the whole hint on the screen it is on.
    QRect area(topLeft, size());
    // A point that lies off every screen uses the primary screen. With no screen at all, the point
    // is used without clamping.
    QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect bounds = screen->geometry();
        if (area.right() > bounds.right())
            area.moveRight(bounds.right());
        if (area.bottom() > bounds.bottom())
            area.moveBottom(bounds.bottom());
        // Left and top are clamped after right and bottom, so a hint wider or taller than its
        // screen keeps its top-left corner on the screen.
        if (area.left() < bounds.left())
            area.moveLeft(bounds.left());
        if (area.top() < bounds.top())
            area.moveTop(bounds.top());
    }
    move(area.topLeft());
    if (!isVisible()) {
        show();
        raise();
    }
    hideTimer_.start(hideTimeoutMs);
}

void HintWindow::hideHint()
{
    hideTimer_.stop();
    hide();
}

} // namespace platform
