/*
 * Builds a frameless, unmanaged window painted with a known picture, and offers helpers to map
 * logical points to device pixels and read back what the screen shows. The constructor fills
 * image_ at device resolution, tags it with the screen's pixel ratio and sets the logical
 * geometry; paintEvent draws it. showAndWait polls probe pixels through ScreenPixel until they
 * match colorAt, so a test knows the picture is on screen. ScreenImage grabs the whole logical
 * pixels that cover a device rectangle, then crops to it.
 */
#include "DesktopFixture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

// Solid blocks on the left half; on the right half every device pixel has
// its own colour (red from x, green from y), so an off-by-one shows.
QRgb fixtureRgb(int x, int y, int width, int height)
{
    if (x < width / 2) {
        static const QRgb blocks[4] = {qRgb(0xE8, 0x13, 0x13), qRgb(0x13, 0xE8, 0x6A), qRgb(0x20, 0x60, 0xA0),
                                       qRgb(0xF0, 0xC0, 0x30)};
        // The left quarter gives blocks 0 and 2 and the next quarter 1 and 3, with the top half
        // the lower index. With width 400 and height 200, (150, 120) gives 1 + 2 = 3.
        return blocks[(x < width / 4 ? 0 : 1) + (y < height / 2 ? 0 : 2)];
    }
    // Neighbours differ by 3 in red across and by 5 in green down, wrapping at 256: x = 100 gives
    // 300 & 0xFF = 44.
    return qRgb((x * 3) & 0xFF, (y * 5) & 0xFF, 0x5A);
}

QRect deviceRectOf(const QRect& logical)
{
    QScreen* screen = QGuiApplication::screenAt(logical.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const qreal f = screen->devicePixelRatio();
    const QPoint o = screen->geometry().topLeft();
    // The offset is scaled from the screen's own origin. For a screen at (1920, 0) with f = 2,
    // logical (2000, 10) maps to device (2080, 20).
    const QPoint topLeft = o + (logical.topLeft() - o) * f;
    return {topLeft, QSize(qRound(logical.width() * f), qRound(logical.height() * f))};
}

} // namespace

DesktopFixture::DesktopFixture(const QRect& geometry)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    , deviceRect_(deviceRectOf(geometry))
{
    setAccessibleName(QStringLiteral("Fixture"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Sized in device pixels so that each device pixel gets its own pattern colour.
    image_ = QImage(deviceRect_.size(), QImage::Format_RGB32);
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x)
            image_.setPixel(x, y, fixtureRgb(x, y, image_.width(), image_.height()));
    QScreen* screen = QGuiApplication::screenAt(geometry.topLeft());
    // With the ratio set, the device-sized image is drawn at the widget's logical size, one image
    // pixel per device pixel.
    image_.setDevicePixelRatio(screen ? screen->devicePixelRatio() : 1.0);
    setGeometry(geometry);
}

bool DesktopFixture::showAndWait()
{
    show();
    if (!QTest::qWaitForWindowExposed(this))
        return false;
    const QPoint probes[] = {deviceRect_.topLeft(), deviceRect_.bottomRight(), deviceRect_.center(),
                             deviceRect_.topLeft() + QPoint(deviceRect_.width() * 3 / 4, 7)};
    // Polls until every probe matches or qWaitFor's timeout ends. Returns false if the picture
    // never showed.
    return QTest::qWaitFor([&] {
        for (QPoint p : probes) {
            if (ScreenPixel(p) != colorAt(p))
                return false;
        }
        return true;
    });
}

TColor DesktopFixture::colorAt(QPoint device) const
{
    // The device point is taken relative to the window's device top-left, so it must lie inside
    // deviceRect_.
    return ColorOfRgb(image_.pixel(device - deviceRect_.topLeft()));
}

QPointF DesktopFixture::patternPoint(int dx, int dy) const
{
    const QRect g = geometry();
    // Three quarters across and half way down is the middle of the pattern half. dx and dy move
    // from there.
    return QPointF(g.left() + g.width() * 3 / 4 + dx, g.top() + g.height() / 2 + dy);
}

QPointF DesktopFixture::blockPoint(int n) const
{
    const QRect g = geometry();
    // n % 2 picks the column and n / 2 the row, giving the centre of block n in the same order
    // fixtureRgb uses for its index.
    return QPointF(g.left() + g.width() / 8 + (n % 2) * g.width() / 4, g.top() + g.height() / 4 + (n / 2) * g.height() / 2);
}

void DesktopFixture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}

QScreen* SecondScreen()
{
    const auto screens = QGuiApplication::screens();
    for (QScreen* s : screens) {
        if (s != QGuiApplication::primaryScreen())
            return s;
    }
    return nullptr;
}

QScreen* ScreenOfDevice(QPoint device)
{
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const qreal f = screen->devicePixelRatio();
        const QRect g = screen->geometry();
        // A screen's device area starts at its logical origin but spans its size times f, matching
        // the mapping in deviceRectOf.
        if (QRect(g.topLeft(), QSize(qRound(g.width() * f), qRound(g.height() * f))).contains(device))
            return screen;
    }
    return nullptr;
}

QPoint DeviceOf(QPointF logical)
{
    QScreen* screen = QGuiApplication::screenAt(logical.toPoint());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const qreal f = screen->devicePixelRatio();
    const QPointF o = screen->geometry().topLeft();
    const QPointF d = o + (logical - o) * f;
    // Floor, not rounding, so every point within a device pixel maps to that pixel, also at
    // negative coordinates.
    return {static_cast<int>(std::floor(d.x())), static_cast<int>(std::floor(d.y()))};
}

QImage ScreenImage(const QRect& device)
{
    QScreen* screen = ScreenOfDevice(device.topLeft());
    if (!screen)
        return {};
    // The tests run at whole scale factors (1 and 2): a logical pixel is
    // f x f device pixels starting at a multiple of f.
    const int f = qRound(screen->devicePixelRatio());
    const QPoint rel = device.topLeft() - screen->geometry().topLeft();
    const int lx = rel.x() / f;
    const int ly = rel.y() / f;
    // Rounds the right edge up to whole logical pixels. With f = 2, rel.x = 5 and width 1: lx = 2,
    // lw = 7 / 2 - 2 = 1. The grab covers device 4 to 5, and the crop starts at 5 - 4 = 1.
    const int lw = (rel.x() + device.width() + f - 1) / f - lx;
    const int lh = (rel.y() + device.height() + f - 1) / f - ly;
    const QImage grab = screen->grabWindow(0, lx, ly, lw, lh).toImage();
    return grab.copy(QRect(rel - QPoint(lx * f, ly * f), device.size())).convertToFormat(QImage::Format_RGB32);
}

TColor ScreenPixel(QPoint device)
{
    const QImage image = ScreenImage(QRect(device, QSize(1, 1)));
    // clNone when no screen holds the point.
    return image.isNull() ? clNone : ColorOfRgb(image.pixel(0, 0));
}

TColor ColorOfRgb(QRgb rgb)
{
    return RGBToColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

TColor Inverted(TColor c)
{
    // Flips only the low 24 colour bits. The top byte stays as it is.
    return c ^ 0xFFFFFF;
}
