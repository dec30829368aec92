#pragma once

#include "colour/ColorValue.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>

#include <vector>

class QScreen;

namespace platform {

// Every read of the screen goes through this class. It works in device
// pixels, the pixels of the X root window, so that at a scale factor of 2
// the pixel read is the one under the cursor's hot spot and not a blend of
// four or its neighbour. Global device coordinates are Qt's native
// coordinates: each screen keeps its top-left corner in both systems and
// scales only its extent.
//
// An instance holds snapshots of whole screens: a snapshot is taken before
// a window of ours covers that screen, so that the desktop read back never
// contains our own lens or picking form, whatever a compositor does.
class ScreenGrabber {
public:
    // The screen that holds the logical global point, else the primary.
    static QScreen* screenAt(QPointF logicalGlobal);
    // The screen that holds the device point, or nullptr between screens.
    static QScreen* screenAtDevice(QPoint device);
    // The screen's area in global device coordinates.
    static QRect deviceGeometry(const QScreen* screen);
    // The device pixel that holds a logical global position.
    static QPoint toDevice(QPointF logicalGlobal);
    // The logical global position of a device pixel's top-left corner.
    static QPointF toLogical(QPoint device);
    // One pixel read straight from the screen; black off every screen or
    // when the read fails.
    static TColor readPixel(QPoint device);

    // Takes a snapshot of the screen unless one is held; false when the
    // screen cannot be read.
    bool hold(QScreen* screen);
    // Takes a snapshot of every screen the device rectangle touches.
    bool holdScreensTouching(const QRect& deviceRect);
    bool holds(QPoint device) const;
    // The held pixel, else a pixel read straight from the screen.
    TColor pixel(QPoint device) const;
    // Copies the device rectangle from the snapshots into dest (resized
    // to it); pixels on no held screen are black.
    void copy(const QRect& deviceSource, QImage& dest) const;
    // The snapshot of a screen (device pixels, with the screen's pixel
    // ratio), or a null image when none is held.
    QImage snapshotOf(const QScreen* screen) const;
    // Forgets every snapshot.
    void release();

private:
    struct Snapshot {
        QPointer<QScreen> screen;
        QRect rect;  // device coordinates
        QImage image;
    };
    const Snapshot* snapshotAt(QPoint device) const;

    std::vector<Snapshot> snapshots_;
};

} // namespace platform
