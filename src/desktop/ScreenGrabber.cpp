/*
 * Reads screen pixels in device coordinates along one of three roads, chosen once per run. The
 * platform grab is used when the X server lets its root be read, the screenshot portal when it
 * refuses, and no road under native Wayland. A ScreenGrabber keeps per-screen snapshots: hold and
 * holdScreensTouching fill them, pixel and copy read them, and release drops them and allows a new
 * portal shot. The static helpers convert between logical and device coordinates, keeping each
 * screen's logical top-left as its device origin and scaling only its extent by the pixel ratio.
 */
#include "desktop/ScreenGrabber.h"

#include "colour/QtColor.h"
#include "desktop/Dialogs.h"
#include "desktop/ScreenshotPortal.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Asked of the X server itself, since QScreen::grabWindow hides the error
// of a refused read and hands back a black picture that cannot be told
// from a black screen. A rootless Xwayland answers BadMatch here.
bool XServerReadsScreen()
{
    // Without a GUI application or an X11 native interface there is no connection, and that counts
    // as unreadable.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    // A single-pixel read of the root's corner, with all planes, is enough to see whether reads
    // are allowed.
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, 1, 1, ~0u);
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, &error);
    const bool reads = reply && !error;
    // xcb hands back both the reply and the error as malloc'd blocks, and free accepts a null
    // pointer.
    std::free(reply);
    std::free(error);
    return reads;
}

QString NoXDisplayText()
{
    return QStringLiteral("The screen cannot be read: HueHarvester runs here as a native Wayland program, "
                          "which may not read the screen. On a Wayland desktop it needs Xwayland (an X "
                          "display) and the desktop's screenshot portal; start it with QT_QPA_PLATFORM "
                          "unset or set to xcb.");
}

// The X root in global device coordinates: all screens together.
QRect DesktopDeviceRect()
{
    QRect desktop;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        desktop = desktop.united(ScreenGrabber::deviceGeometry(screen));
    return desktop;
}

} // namespace

// Example: "xcb" with a readable root gives Platform, "xcb" with a refused read gives Portal,
// "wayland-egl" gives None, and any other name gives Platform.
ScreenGrabber::Road ScreenGrabber::roadFor(const QString& platformName, bool xServerReadsScreen)
{
    if (platformName == QLatin1String("xcb"))
        return xServerReadsScreen ? Road::Platform : Road::Portal;
    if (platformName.startsWith(QLatin1String("wayland")))
        return Road::None;
    return Road::Platform;
}

ScreenGrabber::Road ScreenGrabber::road()
{
    // The static local runs the X probe at most once per process, so the road stays fixed for the
    // whole run.
    static const Road found = [] {
        const QString name = QGuiApplication::platformName();
        return roadFor(name, name == QLatin1String("xcb") && XServerReadsScreen());
    }();
    return found;
}

QImage ScreenGrabber::cutScreen(const QImage& desktop, const QRect& desktopRect, const QRect& screenRect)
{
    // Converting to RGB32 gives the 32-bit QRgb rows that the loops below read.
    const QImage source = desktop.isNull() ? QImage() : desktop.convertToFormat(QImage::Format_RGB32);
    // A compositor that does not scale: the screen is a plain part of the
    // picture, or all of it.
    if (!source.isNull() && source.size() == desktopRect.size() && desktopRect.contains(screenRect))
        return screenRect == desktopRect ? source : source.copy(screenRect.translated(-desktopRect.topLeft()));
    // Otherwise the picture is scaled onto the desktop rectangle by nearest sampling. Screen
    // pixels the picture does not reach stay black, and a negative size is clamped to empty.
    QImage part(screenRect.size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (part.isNull())
        return part;
    part.fill(Qt::black);
    if (source.isNull() || desktopRect.isEmpty())
        return part;
    const long long sw = source.width();
    const long long sh = source.height();
    const long long dw = desktopRect.width();
    const long long dh = desktopRect.height();
    // The picture's column of each of the screen's columns, worked out once;
    // -1 where the screen lies off the picture.
    std::vector<long long> columns(static_cast<size_t>(part.width()));
    for (int x = 0; x < part.width(); ++x) {
        const long long dx = screenRect.left() + x - desktopRect.left();
        // This is the centre of desktop pixel dx mapped into the picture, in integers. Example:
        // desktop 3840 wide, picture 1920 wide, dx 5 gives 11 × 1920 / 7680 = 2.
        const long long sx = (2 * dx + 1) * sw / (2 * dw);
        columns[static_cast<size_t>(x)] = dx >= 0 && sx < sw ? sx : -1;
    }
    for (int y = 0; y < part.height(); ++y) {
        const long long dy = screenRect.top() + y - desktopRect.top();
        const long long sy = (2 * dy + 1) * sh / (2 * dh);
        if (dy < 0 || sy >= sh)
            continue;
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(sy)));
        auto* dst = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            if (const long long sx = columns[static_cast<size_t>(x)]; sx >= 0)
                dst[x] = src[sx];
        }
    }
    return part;
}

QScreen* ScreenGrabber::screenAt(QPointF logicalGlobal)
{
    // Flooring rather than truncating keeps negative coordinates, on screens left of or above the
    // origin, on the right pixel.
    const QPoint p(static_cast<int>(std::floor(logicalGlobal.x())),
                   static_cast<int>(std::floor(logicalGlobal.y())));
    if (QScreen* screen = QGuiApplication::screenAt(p))
        return screen;
    return QGuiApplication::primaryScreen();
}

QScreen* ScreenGrabber::screenAtDevice(QPoint device)
{
    // Returns the first screen whose device rectangle holds the point. Unlike screenAt, it gives
    // null when no screen holds it.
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
    // Example: at factor 2, a 1920 × 1080 screen at (1920, 0) becomes a 3840 × 2160 device
    // rectangle, still at (1920, 0).
    return {g.topLeft(), QSize(qRound(g.width() * f), qRound(g.height() * f))};
}

QPoint ScreenGrabber::toDevice(QPointF logicalGlobal)
{
    const QScreen* screen = screenAt(logicalGlobal);
    const QPointF origin = screen ? QPointF(screen->geometry().topLeft()) : QPointF();
    const qreal f = screen ? screen->devicePixelRatio() : 1.0;
    // Each screen scales about its own origin. A point 10 logical pixels right of a screen's
    // origin at factor 1.5 lies 15 device pixels right of it.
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
    // A device point off every screen is converted with the primary screen's origin and factor.
    return origin + (QPointF(device) - origin) / f;
}

TColor ScreenGrabber::readPixel(QPoint device)
{
    QScreen* screen = screenAtDevice(device);
    if (!screen)
        return clBlack;
    // Off the platform road, one pixel is read through a throwaway grabber, which holds a whole
    // snapshot just for it.
    if (road() != Road::Platform) {
        ScreenGrabber grabber;
        return grabber.hold(screen) ? grabber.pixel(device) : clBlack;
    }
    const QPoint origin = screen->geometry().topLeft();
    const qreal f = screen->devicePixelRatio();
    // QScreen::grabWindow takes logical coordinates relative to the screen
    // and scales them; a 2 x 2 logical square always holds the wanted
    // device pixel, wherever the scaling rounds.
    const QPoint rel = device - origin;
    const int lx = static_cast<int>(std::floor(rel.x() / f));
    const int ly = static_cast<int>(std::floor(rel.y() / f));
    const QImage image = screen->grabWindow(0, lx, ly, 2, 2).toImage();
    // Example: factor 1.5 and device offset (5, 0) give lx 3, whose device start is qRound(4.5) =
    // 5, so the wanted pixel is (0, 0) of the grab.
    const QPoint at(rel.x() - qRound(lx * f), rel.y() - qRound(ly * f));
    if (image.isNull() || !image.rect().contains(at))
        return clBlack;
    return FromQRgb(image.pixel(at));
}

bool ScreenGrabber::hold(QScreen* screen)
{
    if (!screen)
        return false;
    // A screen already held is not grabbed again, and its failure text is left as it is.
    for (const Snapshot& s : snapshots_) {
        if (s.screen == screen)
            return true;
    }
    // Each new attempt clears the text, so it describes only the screen most recently attempted.
    failure_.clear();
    switch (road()) {
    case Road::Platform:
        return grabScreen(screen);
    case Road::Portal:
        return holdFromPortal(screen);
    case Road::None:
        failure_ = NoXDisplayText();
        return false;
    }
    return false;
}

bool ScreenGrabber::grabScreen(QScreen* screen)
{
    const QSize logical = screen->geometry().size();
    // The grab spans the screen's logical size. The snapshot's rectangle then takes the returned
    // image's own size from the screen's top-left.
    QImage image = screen->grabWindow(0, 0, 0, logical.width(), logical.height()).toImage();
    if (image.isNull())
        return false;
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(screen->devicePixelRatio());
    snapshots_.push_back({screen, QRect(screen->geometry().topLeft(), image.size()), image});
    return true;
}

bool ScreenGrabber::holdFromPortal(QScreen* screen)
{
    // The portal is asked at most once until release, even after a failed request. One shot fills
    // snapshots for every screen.
    if (desktopTaken_)
        return false;
    desktopTaken_ = true;
    const DesktopShot shot = ScreenshotPortal::Take();
    if (!shot.ok()) {
        failure_ = shot.failure;
        return false;
    }
    // One picture holds every output: each screen gets its part of it.
    const QRect desktop = DesktopDeviceRect();
    const auto screens = QGuiApplication::screens();
    for (QScreen* each : screens) {
        const QRect rect = deviceGeometry(each);
        QImage image = cutScreen(shot.image, desktop, rect);
        image.setDevicePixelRatio(each->devicePixelRatio());
        snapshots_.push_back({each, rect, image});
    }
    // Success depends only on whether the requested screen got a snapshot.
    return std::any_of(snapshots_.begin(), snapshots_.end(), [screen](const Snapshot& s) { return s.screen == screen; });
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
    // A fresh picture from the portal would show our own windows by now.
    if (road() != Road::Platform)
        return clBlack;
    return readPixel(device);
}

void ScreenGrabber::copy(const QRect& deviceSource, QImage& dest) const
{
    // dest is reused when its size and format already fit, and reallocated otherwise. A negative
    // size becomes an empty image, which is returned untouched.
    if (dest.size() != deviceSource.size() || dest.format() != QImage::Format_RGB32)
        dest = QImage(deviceSource.size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (dest.isNull())
        return;
    dest.setDevicePixelRatio(1.0);
    // Parts no snapshot covers stay black. Each snapshot's overlap with the source is copied row
    // by row at the matching offset.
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
    // Clearing the flag lets the next hold ask the portal for a fresh shot.
    desktopTaken_ = false;
}

bool ScreenGrabber::reportFailure() const
{
    if (failure_.isEmpty())
        return false;
    // The text is shown as a warning through the dialog service. The return value says whether
    // there was a failure to show.
    dialogs().messageBox(failure_, QString(), MsgIcon::Warning, MsgButtons::Ok);
    return true;
}

} // namespace platform
