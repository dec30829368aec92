/*
 * Works out window placement: checks a stored position against the screens, finds a spot beside
 * the main window, and clamps positions and sizes into an area. Apart from DefaultWindowPosition
 * and ScreenGeometries, each function works on its arguments alone.
 */
#include "core/WindowPlacement.h"

#include "core/MainSettings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Half-open spans [first, first + length) in 64 bits: a stored position near
// the int limits must not overflow on the way.
bool Overlap(long long first, long long length, long long otherFirst, long long otherLength)
{
    // Example: a title bar 100 wide at x -50 overlaps a screen starting at 0 and 1920 wide (-50 <
    // 1920 and 0 < 50); at x 1920 it does not, since 1920 < 1920 fails.
    return first < otherFirst + otherLength && otherFirst < first + length;
}

} // namespace

QPoint DefaultWindowPosition()
{
    const TMainSettings defaults;
    return {defaults.Left, defaults.Top};
}

bool TitleBarOnAScreen(QPoint stored, QSize titleBar, const std::vector<QRect>& screens)
{
    // Clamping to one pixel makes an empty title bar count as a point instead of never
    // overlapping.
    const long long width = std::max(titleBar.width(), 1);
    const long long height = std::max(titleBar.height(), 1);
    for (const QRect& screen : screens) {
        if (screen.isEmpty())
            continue;
        if (Overlap(stored.x(), width, screen.x(), screen.width())
            && Overlap(stored.y(), height, screen.y(), screen.height()))
            return true;
    }
    return false;
}

QPoint StartPosition(QPoint stored, QSize titleBar, const std::vector<QRect>& screens, QPoint fallback)
{
    return TitleBarOnAScreen(stored, titleBar, screens) ? stored : fallback;
}

std::optional<QPoint> BesidePosition(QSize frame, const QRect& mainFrame, const QRect& area)
{
    if (frame.width() > area.width() || frame.height() > area.height())
        return std::nullopt;
    // In line with the main window, unless that would leave the area.
    const int top = std::max(area.top(), std::min(mainFrame.top(), area.bottom() + 1 - frame.height()));
    const int left = std::max(area.left(), std::min(mainFrame.left(), area.right() + 1 - frame.width()));
    const QPoint candidates[] = {
        {mainFrame.right() + 1, top},
        {mainFrame.left() - frame.width(), top},
        {left, mainFrame.bottom() + 1},
    };
    for (const QPoint candidate : candidates) {
        if (area.contains(QRect(candidate, frame)))
            return candidate;
    }
    return std::nullopt;
}

QPoint InsideArea(QPoint position, QSize frame, const QRect& area)
{
    const int x = std::max(area.left(), std::min(position.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(position.y(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

QSize SizeWithin(QSize wanted, QSize minimum, QPoint position, const QRect& area)
{
    const QSize room(area.right() + 1 - position.x(), area.bottom() + 1 - position.y());
    // minimum is applied last and wins over the room: 420 pixels of room, 600 wanted and a minimum
    // of 500 give 500.
    return wanted.boundedTo(room).expandedTo(minimum);
}

std::vector<QRect> ScreenGeometries()
{
    std::vector<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.push_back(screen->geometry());
    return geometries;
}
