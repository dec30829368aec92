#pragma once

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

namespace platform {

class ScreenGrabber;

// A picture put on top of the desktop at a place given in device pixels:
// the stand-in for drawing straight onto the screen. It is a frameless
// window that stays on top, takes no input and no focus, has no taskbar
// entry and is placed by us, not by a window manager.
class OverlayWindow : public QWidget {
    Q_OBJECT

public:
    OverlayWindow();

    // Shows image with its top-left corner at the device point. Where the
    // scale factor keeps the window from starting on that exact device
    // pixel, the few device pixels around the picture are filled from
    // desktop, so the window looks like the desktop with the picture on it.
    void showImage(QPoint deviceTopLeft, const QImage& image, const ScreenGrabber& desktop);
    // Takes the picture away. The window is hidden once the current event
    // has been handled, so that taking it away and showing it at the next
    // place within one event moves the window instead of unmapping and
    // mapping it (no flicker, no exposure of the windows below).
    void withdraw();
    // Hides the window now.
    void hideNow();

    // Where the picture is, in device pixels (empty when withdrawn).
    QRect pictureRect() const { return pictureRect_; }
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage windowImage_;  // device pixels, with the screen's pixel ratio
    QImage picture_;
    QRect pictureRect_;
    QTimer hideTimer_;
};

} // namespace platform
