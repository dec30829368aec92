/*
 * Puts a picture at an exact device-pixel place above the desktop using a top-level window that
 * takes no input. showImage works out a logical window rectangle that covers the picture. Where
 * that rectangle is larger than the picture, the rest is filled from the grabber's snapshots, and
 * paintEvent draws the result at the screen's pixel ratio. withdraw clears the picture and leaves
 * hiding to a zero-interval timer, which a following showImage stops.
 */
#include "desktop/OverlayWindow.h"

#include "desktop/AccessibleWindow.h"
#include "desktop/ScreenGrabber.h"

#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace platform {

OverlayWindow::OverlayWindow()
    // A tool-tip window is override-redirect on X11: no window manager
    // moves, decorates or lists it, and it is mapped on top.
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus
                           | Qt::NoDropShadowWindowHint)
{
    MarkAsAccessibleWindow(this);
    setAccessibleName(QStringLiteral("Magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(0);
    connect(&hideTimer_, &QTimer::timeout, this, &OverlayWindow::hideNow);
}

void OverlayWindow::showImage(QPoint deviceTopLeft, const QImage& image, const ScreenGrabber& desktop)
{
    // Stopping a pending hide here keeps the window mapped when withdraw and showImage come in the
    // same event.
    hideTimer_.stop();
    picture_ = image;
    pictureRect_ = QRect(deviceTopLeft, image.size());
    if (image.isNull()) {
        hideNow();
        return;
    }

    QScreen* screen = ScreenGrabber::screenAtDevice(pictureRect_.center());
    if (!screen)
        screen = ScreenGrabber::screenAt(ScreenGrabber::toLogical(pictureRect_.center()));
    const qreal f = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();

    // The window can only start on a logical pixel; at a scale factor that
    // is the device pixel at or just before the picture's corner.
    const QPoint rel = deviceTopLeft - origin;
    // Example: screen origin (0, 0), factor 1.5, picture corner at device (100, 50). The logical
    // position is (66, 33), which maps back to device (99, 50), because qRound(49.5) is 50. The
    // window therefore starts one device column early.
    const QPoint logicalPos(origin.x() + static_cast<int>(std::floor(rel.x() / f)),
                            origin.y() + static_cast<int>(std::floor(rel.y() / f)));
    const QPoint windowDevice(origin.x() + qRound((logicalPos.x() - origin.x()) * f),
                              origin.y() + qRound((logicalPos.y() - origin.y()) * f));
    const QPoint farEdge = pictureRect_.bottomRight() + QPoint(1, 1) - windowDevice;
    // Rounding the remaining extent up makes the window reach at least the picture's far edge.
    // deviceSize can then exceed the picture by a device pixel.
    const QSize logicalSize(static_cast<int>(std::ceil(farEdge.x() / f)),
                            static_cast<int>(std::ceil(farEdge.y() / f)));
    const QSize deviceSize(qRound(logicalSize.width() * f), qRound(logicalSize.height() * f));

    // Only when the window falls exactly on the picture is the image used as is, with no desktop
    // pixels around it.
    if (windowDevice == deviceTopLeft && deviceSize == image.size()) {
        windowImage_ = image;
    } else {
        desktop.copy(QRect(windowDevice, deviceSize), windowImage_);
        QPainter painter(&windowImage_);
        painter.drawImage(deviceTopLeft - windowDevice, image);
    }
    windowImage_.setDevicePixelRatio(f);

    // Assigning the screen first means setGeometry is applied with that screen's scale.
    if (windowHandle() && windowHandle()->screen() != screen)
        windowHandle()->setScreen(screen);
    setGeometry(QRect(logicalPos, logicalSize));
    if (!isVisible()) {
        show();
        raise();
    }
    update();
}

void OverlayWindow::withdraw()
{
    pictureRect_ = QRect();
    picture_ = QImage();
    if (isVisible())
        hideTimer_.start();
}

void OverlayWindow::hideNow()
{
    hideTimer_.stop();
    hide();
}

void OverlayWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), windowImage_);
}

} // namespace platform
