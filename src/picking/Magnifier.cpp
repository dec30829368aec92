#include "picking/Magnifier.h"

#include "desktop/OverlayWindow.h"
#include "colour/QtColor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <vector>

// ---------------------------------------------------------------- canvas

TMDesktopCanvas::TMDesktopCanvas()
    : overlay_(std::make_unique<platform::OverlayWindow>())
{
}

TMDesktopCanvas::~TMDesktopCanvas()
{
    overlay_->hideNow();
}

bool TMDesktopCanvas::SaveRect(const QRect& deviceRect)
{
    // A screen is saved before the overlay first reaches it: the overlay
    // then only ever lies on screens already saved, so no snapshot can
    // hold it.
    return dc_.holdScreensTouching(deviceRect);
}

void TMDesktopCanvas::CopyRect(const QRect& deviceSource, QImage& dest) const
{
    dc_.copy(deviceSource, dest);
}

void TMDesktopCanvas::StretchRect(const QRect& deviceSource, QImage& dest) const
{
    if (dest.isNull())
        return;
    if (deviceSource.isEmpty()) {
        dest.fill(Qt::black);
        return;
    }
    QImage source;
    dc_.copy(deviceSource, source);
    const int dw = dest.width();
    const int dh = dest.height();
    const int sw = source.width();
    const int sh = source.height();
    // Each destination pixel takes the source pixel under its centre.
    std::vector<int> columns(static_cast<size_t>(dw));
    for (int x = 0; x < dw; ++x)
        columns[static_cast<size_t>(x)] = static_cast<int>((2LL * x + 1) * sw / (2LL * dw));
    for (int y = 0; y < dh; ++y) {
        const int sy = static_cast<int>((2LL * y + 1) * sh / (2LL * dh));
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        auto* dst = reinterpret_cast<QRgb*>(dest.scanLine(y));
        for (int x = 0; x < dw; ++x)
            dst[x] = src[columns[static_cast<size_t>(x)]];
    }
}

void TMDesktopCanvas::Draw(QPoint deviceTopLeft, const QImage& image)
{
    overlay_->showImage(deviceTopLeft, image, dc_);
}

void TMDesktopCanvas::Restore(QPoint deviceTopLeft)
{
    // The saved desktop is what lies under the overlay, so putting it back
    // is taking the overlay away.
    if (overlay_->pictureRect().topLeft() == deviceTopLeft)
        overlay_->withdraw();
}

TColor TMDesktopCanvas::Pixels(QPoint device) const
{
    const QRect drawn = overlay_->pictureRect();
    if (drawn.contains(device)) {
        return platform::FromQRgb(overlay_->picture().pixel(device - drawn.topLeft()));
    }
    return dc_.pixel(device);
}

void TMDesktopCanvas::Release()
{
    dc_.release();
}

// ---------------------------------------------------------------- lens

namespace {

// Inverts the pixels from (x0, y0) towards (x1, y1), a horizontal or
// vertical segment, without its end point, clipped to the image.
void InvertSegment(QImage& image, int x0, int y0, int x1, int y1)
{
    const int dx = (x1 > x0) - (x1 < x0);
    const int dy = (y1 > y0) - (y1 < y0);
    for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy) {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            line[x] = (line[x] ^ 0x00FFFFFFu) | 0xFF000000u;
        }
    }
}

void SetPixelIfInside(QImage& image, int x, int y, QRgb rgb)
{
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = rgb;
}

} // namespace

TMagnifier::TMagnifier(QObject* owner)
    : QObject(owner)
    , desktopCanvas_(std::make_unique<TMDesktopCanvas>())
{
}

TMagnifier::~TMagnifier()
{
    // Leaving the application without a cursor would outlive the lens.
    RestoreCursor();
    desktopCanvas_.reset();
    panel_.clear();
}

QWidget* TMagnifier::Panel() const
{
    return panel_.data();
}

void TMagnifier::SetPanel(QWidget* value)
{
    panel_ = value;
}

bool TMagnifier::ToScreen(QPointF clientPos, QPoint& device, QPoint& logical) const
{
    if (!panel_)
        return false;
    const QPointF global = pointer_.Refine(panel_->mapToGlobal(clientPos));
    device = platform::ScreenGrabber::toDevice(global);
    logical = global.toPoint();
    return true;
}

void TMagnifier::BeginMagnify(int X, int Y)
{
    BeginMagnify(QPointF(X, Y));
}

void TMagnifier::BeginMagnify(QPointF P)
{
    screenUnreadable_ = false;
    if (StartLens(P))
        return;
    EndMagnify();
    // Where the screen cannot be read at all, a lens would show black and
    // the release would take black: say why instead.
    screenUnreadable_ = desktopCanvas_->DC().reportFailure();
}

bool TMagnifier::StartLens(QPointF P)
{
    active_ = true;
    // A lens needs at least one pixel and a zoom of at least 1; the size
    // would otherwise make no bitmap and the zoom divide by zero.
    if (size_ < 1 || zoomFactor_ < 1)
        return false;
    lensBitmap_ = QImage(size_, size_, QImage::Format_RGB32);
    sourceOffset_ = (size_ - size_ / zoomFactor_) / 2 - size_ / 2;
    if (!cursorHidden_) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        cursorHidden_ = true;
    }
    QPoint logical;
    if (!ToScreen(P, lastPos_, logical))
        return false;
    desktopCanvas_->Release();
    return SaveBackground(lastPos_);
}

void TMagnifier::Magnify(int X, int Y)
{
    Magnify(QPointF(X, Y));
}

void TMagnifier::Magnify(QPointF P)
{
    if (!active_)
        return;
    QPoint logical;
    if (!ToScreen(P, currentPos_, logical))
        return;
    const int h = size_ / 2;
    const QPoint corner(h, h);
    desktopCanvas_->Restore(lastPos_ - corner);
    SaveBackground(currentPos_);
    RenderLens(currentPos_);
    lastPos_ = currentPos_;
    desktopCanvas_->Draw(currentPos_ - corner, lensBitmap_);
    color_ = desktopCanvas_->Pixels(currentPos_);
    emit shown(logical.x(), logical.y(), color_);
}

void TMagnifier::EndMagnify()
{
    if (!active_)
        return;
    active_ = false;
    RestoreCursor();
    const int h = size_ / 2;
    desktopCanvas_->Restore(lastPos_ - QPoint(h, h));
    outColor_ = desktopCanvas_->Pixels(lastPos_);
    desktopCanvas_->Release();
}

bool TMagnifier::SaveBackground(QPoint P)
{
    const int h = size_ / 2;
    return desktopCanvas_->SaveRect(QRect(P - QPoint(h, h), QSize(size_, size_)));
}

void TMagnifier::RenderLens(QPoint P)
{
    const int S = size_;
    const int s = S / zoomFactor_;
    desktopCanvas_->StretchRect(QRect(P + QPoint(sourceOffset_, sourceOffset_), QSize(s, s)), lensBitmap_);

    const QRgb pen = platform::ToQRgb(borderColor_);
    for (int i = 0; i < S; ++i) {
        SetPixelIfInside(lensBitmap_, i, 0, pen);
        SetPixelIfInside(lensBitmap_, i, S - 1, pen);
        SetPixelIfInside(lensBitmap_, 0, i, pen);
        SetPixelIfInside(lensBitmap_, S - 1, i, pen);
    }

    if (showCrossHair_) {
        // Lines leave out their end points: the centre pixel, the frame and
        // its corners stay as they are.
        const int c = S / 2;
        InvertSegment(lensBitmap_, 1, c, c, c);
        InvertSegment(lensBitmap_, c + 1, c, S - 1, c);
        InvertSegment(lensBitmap_, c, c + 1, c, S - 1);
        InvertSegment(lensBitmap_, c, c - 1, c, 0);
    }
}

void TMagnifier::RestoreCursor()
{
    if (!cursorHidden_)
        return;
    cursorHidden_ = false;
    QGuiApplication::restoreOverrideCursor();
}
