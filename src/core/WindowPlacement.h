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

#include <optional>
#include <vector>

// The main window's default position: the defaults of "Windows"/"Left" and
// "Top".
QPoint DefaultWindowPosition();

// stored: the window's top-left corner as stored; titleBar: the size of the
// title bar at the top of the window (an empty size counts as one pixel);
// screens: the geometries of the screens. True when the title bar placed
// there overlaps a screen by at least one pixel. Works for any int
// position, however far out.
bool TitleBarOnAScreen(QPoint stored, QSize titleBar, const std::vector<QRect>& screens);

// stored when TitleBarOnAScreen, fallback otherwise.
QPoint StartPosition(QPoint stored, QSize titleBar, const std::vector<QRect>& screens,
                     QPoint fallback = DefaultWindowPosition());

// Where a window that has no position of its own goes, so that it leaves
// the main window in sight: frame is the size of the window's frame,
// mainFrame the main window's frame, area the free part (without panels
// and docks) of the main window's screen. The window goes right of the
// main window, else left of it, top edges in line, else below it, left
// edges in line; in line as far as the area lets it, moved up or left as
// little as needed. Nothing when the frame fits on none of the three sides.
std::optional<QPoint> BesidePosition(QSize frame, const QRect& mainFrame, const QRect& area);

// position moved as little as needed for a frame of size frame to lie
// wholly in area; a frame larger than the area keeps its top-left corner
// in it.
QPoint InsideArea(QPoint position, QSize frame, const QRect& area);

// The largest frame size up to wanted that, at position, stays within area
// to the right and below; never below minimum, which the window's layout
// needs.
QSize SizeWithin(QSize wanted, QSize minimum, QPoint position, const QRect& area);

// The geometries of the application's screens, in its coordinates.
std::vector<QRect> ScreenGeometries();
