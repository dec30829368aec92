#pragma once

// A window whose size at start is its outer size, frame included. Until the
// window manager has framed the window all of it is client area; once the
// frame is known, its share comes off the client area, once, as far as the
// window's layout lets it.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

class QWidget;

namespace platform {

// The client size of window in an outer size of outerSize under frame:
// what the frame leaves of it, and in height what the window's layout needs
// where that is more, so that no row of controls is cut.
QSize ClientSizeWithin(const QWidget& window, QSize outerSize, const QMargins& frame);

class TFramedSize : public QObject {
    Q_OBJECT

public:
    // Watches window from now on until its frame is known and it sits at
    // framePosition with it, for a few seconds at most.
    TFramedSize(QWidget& window, QSize outerSize, QPoint framePosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes the window once its frame is known, then keeps it where it
    // belongs until it has settled there.
    void Check();
    void Finish();

    QWidget& window_;
    QSize outerSize_;
    QPoint framePosition_;
    QTimer watch_;
    int checksLeft_;
    bool sized_ = false;
    int settled_ = 0;
};

} // namespace platform
