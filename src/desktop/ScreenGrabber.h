#pragma once

#include "colour/ColorValue.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>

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
//
// Where the X server cannot show the screen (a rootless Xwayland shows
// its clients nothing but black), the snapshots come from the desktop's
// screenshot portal: one picture of the whole desktop, taken at the first
// hold, mapped onto the X screens.
class ScreenGrabber {
public:
    // How the screen is read, found out once per run.
    enum class Road {
        Platform,  // Qt's own grab: an X server that reads its screen, or
                   // a platform without a real screen (offscreen)
        Portal,    // the screenshot portal, for an X server that cannot
        None,      // nothing: a native Wayland client may not read it
    };
    static Road road();
    // The road for a platform (Qt's platform name) whose X server can or
    // cannot read its root window.
    static Road roadFor(const QString& platformName, bool xServerReadsScreen);

    // The part of a picture of the whole desktop that shows one screen, at
    // the screen's device size. The picture covers desktopRect (global
    // device coordinates) in pixels of its own, which are more where the
    // compositor scales its outputs; each device pixel takes the picture's
    // pixel under its centre.
    static QImage cutScreen(const QImage& desktop, const QRect& desktopRect, const QRect& screenRect);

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
    // One pixel read straight from the screen (through the portal where
    // it must); black off every screen or when the read fails.
    static TColor readPixel(QPoint device);

    // Takes a snapshot of the screen unless one is held; false when the
    // screen cannot be read.
    bool hold(QScreen* screen);
    // Takes a snapshot of every screen the device rectangle touches.
    bool holdScreensTouching(const QRect& deviceRect);
    bool holds(QPoint device) const;
    // The held pixel, else a pixel read straight from the screen (black
    // where only the portal can read it).
    TColor pixel(QPoint device) const;
    // Copies the device rectangle from the snapshots into dest (resized
    // to it); pixels on no held screen are black.
    void copy(const QRect& deviceSource, QImage& dest) const;
    // The snapshot of a screen (device pixels, with the screen's pixel
    // ratio), or a null image when none is held.
    QImage snapshotOf(const QScreen* screen) const;
    // Forgets every snapshot.
    void release();
    // The user's text of why the last hold failed; empty when it did not
    // or when no reason is known.
    QString failure() const { return failure_; }
    // Shows failure() in a message box; false when there is nothing to say.
    bool reportFailure() const;

private:
    struct Snapshot {
        QPointer<QScreen> screen;
        QRect rect;  // device coordinates
        QImage image;
    };
    const Snapshot* snapshotAt(QPoint device) const;
    bool grabScreen(QScreen* screen);
    bool holdFromPortal(QScreen* screen);

    std::vector<Snapshot> snapshots_;
    // The portal's picture is taken once per hold of the desktop: a second
    // one would show our own windows.
    bool desktopTaken_ = false;
    QString failure_;
};

} // namespace platform
