#pragma once

#include "colour/ColorValue.h"
#include "desktop/ScreenGrabber.h"
#include "picking/ExactPointer.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>

#include <memory>

class QWidget;

namespace platform {
class OverlayWindow;
}

// A drawing surface on the whole desktop, in device pixels. Reads are
// served from snapshots of the screens taken before anything of ours
// covers them; what is drawn onto it is shown by an overlay window of our
// own, and the pixel read where a picture lies is the picture's pixel, as
// on a real screen.
class TMDesktopCanvas {
public:
    TMDesktopCanvas();
    ~TMDesktopCanvas();
    TMDesktopCanvas(const TMDesktopCanvas&) = delete;
    TMDesktopCanvas& operator=(const TMDesktopCanvas&) = delete;

    // The screen access behind the canvas.
    platform::ScreenGrabber& DC() { return dc_; }

    // Makes sure the desktop under the device rectangle is saved before
    // anything is drawn over it; false when a screen cannot be read.
    bool SaveRect(const QRect& deviceRect);
    // Block copy from the desktop into dest, which takes the source's size.
    void CopyRect(const QRect& deviceSource, QImage& dest) const;
    // Stretching copy from the desktop onto all of dest, each device pixel
    // repeated (nearest pixel, no smoothing).
    void StretchRect(const QRect& deviceSource, QImage& dest) const;
    // Puts image on the desktop with its top-left corner at the device point.
    void Draw(QPoint deviceTopLeft, const QImage& image);
    // Puts the saved desktop back over the picture drawn at the device point.
    void Restore(QPoint deviceTopLeft);
    // The pixel the desktop shows at the device point.
    TColor Pixels(QPoint device) const;
    // Forgets the saved desktop (the next start saves it anew).
    void Release();

    // The overlay window, for inspection.
    const platform::OverlayWindow& Overlay() const { return *overlay_; }

private:
    platform::ScreenGrabber dc_;
    std::unique_ptr<platform::OverlayWindow> overlay_;
};

// The magnifying lens: while the left button is held on a panel and the
// mouse is dragged, a square lens follows the cursor over the whole desktop
// showing the screen around it enlarged, with a frame and an inverting
// cross-hair, and the colour of the pixel under the cursor is reported on
// every move. Positions are device pixels internally, so the lens shows
// true screen pixels at any scale factor.
class TMagnifier : public QObject {
    Q_OBJECT

public:
    explicit TMagnifier(QObject* owner = nullptr);
    ~TMagnifier() override;

    // Edge of the lens in device pixels.
    int Size() const { return size_; }
    void SetSize(int value) { size_ = value; }
    // Enlargement: the source square has an edge of Size div ZoomFactor.
    int ZoomFactor() const { return zoomFactor_; }
    void SetZoomFactor(int value) { zoomFactor_ = value; }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value) { borderColor_ = value; }
    // The panel whose client coordinates the mouse positions are given in;
    // cleared when the panel is destroyed.
    QWidget* Panel() const;
    void SetPanel(QWidget* value);
    bool ShowCrossHair() const { return showCrossHair_; }
    void SetShowCrossHair(bool value) { showCrossHair_ = value; }
    // The screen pixel read when the lens ends.
    TColor OutColor() const { return outColor_; }
    void SetOutColor(TColor value) { outColor_ = value; }

    // X, Y: client coordinates of Panel. The QPointF forms take positions
    // between logical pixels, which a scale factor gives; a whole position
    // from a mouse event is taken back to the exact position of that event.
    void BeginMagnify(int X, int Y);
    void BeginMagnify(QPointF P);
    void Magnify(int X, int Y);
    void Magnify(QPointF P);
    void EndMagnify();

    bool Active() const { return active_; }
    // The last start found that the screen cannot be read, and said so.
    bool ScreenUnreadable() const { return screenUnreadable_; }
    // The lens as last rendered (Size x Size device pixels).
    const QImage& LensBitmap() const { return lensBitmap_; }
    const TMDesktopCanvas& DesktopCanvas() const { return *desktopCanvas_; }

signals:
    // After every lens move, with the screen position (logical global
    // coordinates) and the colour under the lens centre.
    void shown(int x, int y, TColor color);

private:
    bool StartLens(QPointF P);
    bool SaveBackground(QPoint P);
    void RenderLens(QPoint P);
    // Panel client position to a global device pixel; false without a panel.
    bool ToScreen(QPointF clientPos, QPoint& device, QPoint& logical) const;
    void RestoreCursor();

    int size_ = 65;
    int zoomFactor_ = 5;
    TColor borderColor_ = clRed;
    QPointer<QWidget> panel_;
    bool showCrossHair_ = true;
    TColor outColor_ = 0;

    ExactPointer pointer_;
    std::unique_ptr<TMDesktopCanvas> desktopCanvas_;
    QImage lensBitmap_;
    bool active_ = false;
    bool cursorHidden_ = false;
    bool screenUnreadable_ = false;
    int sourceOffset_ = 0;
    QPoint lastPos_;     // device pixels
    QPoint currentPos_;  // device pixels
    TColor color_ = 0;   // read at the last move
};
