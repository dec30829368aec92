#pragma once

// Known pixels on a real X screen: a frameless window of colour blocks and
// of a fine pattern in which neighbouring device pixels differ, and reads
// of the screen that go straight to Qt, independent of the code under test.

#include "colour/ColorValue.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

class QScreen;

class DesktopFixture : public QWidget {
public:
    // geometry: logical global coordinates.
    explicit DesktopFixture(const QRect& geometry);

    // Shows the window and waits until the screen shows its pixels.
    bool showAndWait();
    // The colour the fixture has at a global device pixel.
    TColor colorAt(QPoint device) const;
    QRect deviceRect() const { return deviceRect_; }
    // A logical global point on the fine pattern / on the solid block n (0-3).
    QPointF patternPoint(int dx = 0, int dy = 0) const;
    QPointF blockPoint(int n) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;  // device pixels
    QRect deviceRect_;
};

// The first screen that is not the primary one, or nullptr.
QScreen* SecondScreen();
// Logical global position to the global device pixel holding it.
QPoint DeviceOf(QPointF logical);
// The screen holding a global device pixel (nullptr between screens).
QScreen* ScreenOfDevice(QPoint device);
// What the screen shows at a global device pixel, read through Qt.
TColor ScreenPixel(QPoint device);
// What the screen shows in a global device rectangle (one screen).
QImage ScreenImage(const QRect& device);
TColor ColorOfRgb(QRgb rgb);
TColor Inverted(TColor c);
