#pragma once

// Where a window of the program starts. A stored position is applied as it
// stands while any part of the window's title bar lies on a screen; a
// position on no screen at all (a monitor that is gone, a hand-edited
// settings file) would leave the window out of reach, and the window starts
// at its default position instead (the main window's is that of the
// settings, "Windows"/"Left" and "Top", 15 and 15).

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// The main window's default position: the defaults of "Windows"/"Left" and
// "Top".
QPoint DefaultWindowPosition();

// stored: the window's top-left corner as stored; titleBar: the size of the
// title bar at the top of the window (an empty size counts as one pixel);
// screens: the geometries of the screens. The result is stored when the
// title bar placed there overlaps a screen by at least one pixel, and
// fallback otherwise. Works for any int position, however far out.
QPoint StartPosition(QPoint stored, QSize titleBar, const std::vector<QRect>& screens,
                     QPoint fallback = DefaultWindowPosition());

// The geometries of the application's screens, in its coordinates.
std::vector<QRect> ScreenGeometries();
