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
    return first < otherFirst + otherLength && otherFirst < first + length;
}

} // namespace

QPoint DefaultWindowPosition()
{
    const TMainSettings defaults;
    return {defaults.Left, defaults.Top};
}

QPoint StartPosition(QPoint stored, QSize titleBar, const std::vector<QRect>& screens, QPoint fallback)
{
    const long long width = std::max(titleBar.width(), 1);
    const long long height = std::max(titleBar.height(), 1);
    for (const QRect& screen : screens) {
        if (screen.isEmpty())
            continue;
        if (Overlap(stored.x(), width, screen.x(), screen.width())
            && Overlap(stored.y(), height, screen.y(), screen.height()))
            return stored;
    }
    return fallback;
}

std::vector<QRect> ScreenGeometries()
{
    std::vector<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.push_back(screen->geometry());
    return geometries;
}
