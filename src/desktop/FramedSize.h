#pragma once

// A window whose size at start is its outer size, frame included. Until the
// window manager has framed the window all of it is client area; once the
// frame is known, its share comes off the client area, once.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

class QWidget;

namespace platform {

class TFramedSize : public QObject {
    Q_OBJECT

public:
    // Watches window from now on until its frame is known, for a few
    // seconds at most; the window keeps framePosition.
    TFramedSize(QWidget& window, QSize outerSize, QPoint framePosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeFrame();

    QWidget& window_;
    QSize outerSize_;
    QPoint framePosition_;
    QTimer watch_;
    int checksLeft_;
};

} // namespace platform
