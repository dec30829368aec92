#include "picking/Magnifier.h"

#include "desktop/OverlayWindow.h"
#include "colour/QtColor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <vector>

// ---------------------------------------------------------------- canvas

TMDesktopCanvas::TMDesktopCanvas()
    : Overlay_(std::make_unique<platform::OverlayWindow>())
{
}

TMDesktopCanvas::~TMDesktopCanvas()
{
    Overlay_->hideNow();
}

bool TMDesktopCanvas::SaveRect(const QRect& deviceRect)
{
    // A screen is saved before the overlay first reaches it: the overlay
    // then only ever lies on screens already saved, so no snapshot can
    // hold it.
    return DC_.holdScreensTouching(deviceRect);
}

void TMDesktopCanvas::CopyRect(const QRect& deviceSource, QImage& dest) const
{
    DC_.copy(deviceSource, dest);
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
    DC_.copy(deviceSource, source);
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
    Overlay_->showImage(deviceTopLeft, image, DC_);
}

void TMDesktopCanvas::Restore(QPoint deviceTopLeft)
{
    // The saved desktop is what lies under the overlay, so putting it back
    // is taking the overlay away.
    if (Overlay_->pictureRect().topLeft() == deviceTopLeft)
        Overlay_->withdraw();
}

TColor TMDesktopCanvas::Pixels(QPoint device) const
{
    const QRect drawn = Overlay_->pictureRect();
    if (drawn.contains(device)) {
        return platform::FromQRgb(Overlay_->picture().pixel(device - drawn.topLeft()));
    }
    return DC_.pixel(device);
}

void TMDesktopCanvas::Release()
{
    DC_.release();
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
    , DesktopCanvas_(std::make_unique<TMDesktopCanvas>())
{
}

TMagnifier::~TMagnifier()
{
    // Leaving the application without a cursor would outlive the lens.
    RestoreCursor();
    DesktopCanvas_.reset();
    Panel_.clear();
}

QWidget* TMagnifier::Panel() const
{
    return Panel_.data();
}

void TMagnifier::SetPanel(QWidget* value)
{
    Panel_ = value;
}

bool TMagnifier::ToScreen(QPointF clientPos, QPoint& device, QPoint& logical) const
{
    if (!Panel_)
        return false;
    const QPointF global = Panel_->mapToGlobal(clientPos);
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
    if (!StartLens(P))
        EndMagnify();
}

bool TMagnifier::StartLens(QPointF P)
{
    Active_ = true;
    // A lens needs at least one pixel and a zoom of at least 1; the size
    // would otherwise make no bitmap and the zoom divide by zero.
    if (Size_ < 1 || ZoomFactor_ < 1)
        return false;
    LensBitmap_ = QImage(Size_, Size_, QImage::Format_RGB32);
    SourceOffset_ = (Size_ - Size_ / ZoomFactor_) / 2 - Size_ / 2;
    if (!CursorHidden_) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        CursorHidden_ = true;
    }
    QPoint logical;
    if (!ToScreen(P, LastPos_, logical))
        return false;
    DesktopCanvas_->Release();
    return SaveBackground(LastPos_);
}

void TMagnifier::Magnify(int X, int Y)
{
    Magnify(QPointF(X, Y));
}

void TMagnifier::Magnify(QPointF P)
{
    if (!Active_)
        return;
    QPoint logical;
    if (!ToScreen(P, CurrentPos_, logical))
        return;
    const int h = Size_ / 2;
    const QPoint corner(h, h);
    DesktopCanvas_->Restore(LastPos_ - corner);
    SaveBackground(CurrentPos_);
    RenderLens(CurrentPos_);
    LastPos_ = CurrentPos_;
    DesktopCanvas_->Draw(CurrentPos_ - corner, LensBitmap_);
    Color_ = DesktopCanvas_->Pixels(CurrentPos_);
    emit shown(logical.x(), logical.y(), Color_);
}

void TMagnifier::EndMagnify()
{
    if (!Active_)
        return;
    Active_ = false;
    RestoreCursor();
    const int h = Size_ / 2;
    DesktopCanvas_->Restore(LastPos_ - QPoint(h, h));
    OutColor_ = DesktopCanvas_->Pixels(LastPos_);
    DesktopCanvas_->Release();
}

bool TMagnifier::SaveBackground(QPoint P)
{
    const int h = Size_ / 2;
    return DesktopCanvas_->SaveRect(QRect(P - QPoint(h, h), QSize(Size_, Size_)));
}

void TMagnifier::RenderLens(QPoint P)
{
    const int S = Size_;
    const int s = S / ZoomFactor_;
    DesktopCanvas_->StretchRect(QRect(P + QPoint(SourceOffset_, SourceOffset_), QSize(s, s)), LensBitmap_);

    const QRgb pen = platform::ToQRgb(BorderColor_);
    for (int i = 0; i < S; ++i) {
        SetPixelIfInside(LensBitmap_, i, 0, pen);
        SetPixelIfInside(LensBitmap_, i, S - 1, pen);
        SetPixelIfInside(LensBitmap_, 0, i, pen);
        SetPixelIfInside(LensBitmap_, S - 1, i, pen);
    }

    if (ShowCrossHair_) {
        // Lines leave out their end points: the centre pixel, the frame and
        // its corners stay as they are.
        const int c = S / 2;
        InvertSegment(LensBitmap_, 1, c, c, c);
        InvertSegment(LensBitmap_, c + 1, c, S - 1, c);
        InvertSegment(LensBitmap_, c, c + 1, c, S - 1);
        InvertSegment(LensBitmap_, c, c - 1, c, 0);
    }
}

void TMagnifier::RestoreCursor()
{
    if (!CursorHidden_)
        return;
    CursorHidden_ = false;
    QGuiApplication::restoreOverrideCursor();
}
