#include "desktop/ScreenGrabber.h"

#include "colour/QtColor.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {

QScreen* ScreenGrabber::screenAt(QPointF logicalGlobal)
{
    const QPoint p(static_cast<int>(std::floor(logicalGlobal.x())),
                   static_cast<int>(std::floor(logicalGlobal.y())));
    if (QScreen* screen = QGuiApplication::screenAt(p))
        return screen;
    return QGuiApplication::primaryScreen();
}

QScreen* ScreenGrabber::screenAtDevice(QPoint device)
{
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (deviceGeometry(screen).contains(device))
            return screen;
    }
    return nullptr;
}

QRect ScreenGrabber::deviceGeometry(const QScreen* screen)
{
    if (!screen)
        return {};
    const QRect g = screen->geometry();
    const qreal f = screen->devicePixelRatio();
    return {g.topLeft(), QSize(qRound(g.width() * f), qRound(g.height() * f))};
}

QPoint ScreenGrabber::toDevice(QPointF logicalGlobal)
{
    const QScreen* screen = screenAt(logicalGlobal);
    const QPointF origin = screen ? QPointF(screen->geometry().topLeft()) : QPointF();
    const qreal f = screen ? screen->devicePixelRatio() : 1.0;
    const QPointF native = origin + (logicalGlobal - origin) * f;
    // A tiny allowance keeps a position such as 100.4999999 (a device
    // pixel's edge after the division by the scale) on its own pixel.
    return {static_cast<int>(std::floor(native.x() + 1e-6)),
            static_cast<int>(std::floor(native.y() + 1e-6))};
}

QPointF ScreenGrabber::toLogical(QPoint device)
{
    const QScreen* screen = screenAtDevice(device);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPointF origin = screen ? QPointF(screen->geometry().topLeft()) : QPointF();
    const qreal f = screen ? screen->devicePixelRatio() : 1.0;
    return origin + (QPointF(device) - origin) / f;
}

TColor ScreenGrabber::readPixel(QPoint device)
{
    QScreen* screen = screenAtDevice(device);
    if (!screen)
        return clBlack;
    const QPoint origin = screen->geometry().topLeft();
    const qreal f = screen->devicePixelRatio();
    // QScreen::grabWindow takes logical coordinates relative to the screen
    // and scales them; a 2 x 2 logical square always holds the wanted
    // device pixel, wherever the scaling rounds.
    const QPoint rel = device - origin;
    const int lx = static_cast<int>(std::floor(rel.x() / f));
    const int ly = static_cast<int>(std::floor(rel.y() / f));
    const QImage image = screen->grabWindow(0, lx, ly, 2, 2).toImage();
    const QPoint at(rel.x() - qRound(lx * f), rel.y() - qRound(ly * f));
    if (image.isNull() || !image.rect().contains(at))
        return clBlack;
    return FromQRgb(image.pixel(at));
}

bool ScreenGrabber::hold(QScreen* screen)
{
    if (!screen)
        return false;
    for (const Snapshot& s : snapshots_) {
        if (s.screen == screen)
            return true;
    }
    const QSize logical = screen->geometry().size();
    QImage image = screen->grabWindow(0, 0, 0, logical.width(), logical.height()).toImage();
    if (image.isNull())
        return false;
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(screen->devicePixelRatio());
    snapshots_.push_back({screen, QRect(screen->geometry().topLeft(), image.size()), image});
    return true;
}

bool ScreenGrabber::holdScreensTouching(const QRect& deviceRect)
{
    bool ok = true;
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (deviceGeometry(screen).intersects(deviceRect))
            ok = hold(screen) && ok;
    }
    return ok;
}

const ScreenGrabber::Snapshot* ScreenGrabber::snapshotAt(QPoint device) const
{
    for (const Snapshot& s : snapshots_) {
        if (s.screen && s.rect.contains(device))
            return &s;
    }
    return nullptr;
}

bool ScreenGrabber::holds(QPoint device) const
{
    return snapshotAt(device) != nullptr;
}

TColor ScreenGrabber::pixel(QPoint device) const
{
    if (const Snapshot* s = snapshotAt(device))
        return FromQRgb(s->image.pixel(device - s->rect.topLeft()));
    return readPixel(device);
}

void ScreenGrabber::copy(const QRect& deviceSource, QImage& dest) const
{
    if (dest.size() != deviceSource.size() || dest.format() != QImage::Format_RGB32)
        dest = QImage(deviceSource.size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (dest.isNull())
        return;
    dest.setDevicePixelRatio(1.0);
    dest.fill(Qt::black);
    for (const Snapshot& s : snapshots_) {
        const QRect part = s.rect.intersected(deviceSource);
        if (!s.screen || part.isEmpty())
            continue;
        const QPoint from = part.topLeft() - s.rect.topLeft();
        const QPoint to = part.topLeft() - deviceSource.topLeft();
        for (int row = 0; row < part.height(); ++row) {
            const auto* src = reinterpret_cast<const QRgb*>(s.image.constScanLine(from.y() + row)) + from.x();
            auto* dst = reinterpret_cast<QRgb*>(dest.scanLine(to.y() + row)) + to.x();
            std::copy_n(src, part.width(), dst);
        }
    }
}

QImage ScreenGrabber::snapshotOf(const QScreen* screen) const
{
    for (const Snapshot& s : snapshots_) {
        if (s.screen == screen)
            return s.image;
    }
    return {};
}

void ScreenGrabber::release()
{
    snapshots_.clear();
}

} // namespace platform
