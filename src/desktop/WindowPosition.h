#pragma once

// Where a window of the program goes and where it is kept: the one home of
// the stored positions of the main window and the dialogs. A stored
// position is the top-left corner of the window's frame; it is applied
// while the window's title bar placed there reaches a screen, and the
// window's default position is taken otherwise (see StartPosition). A
// window without a position of its own (none stored, or one refused) goes
// beside the main window when it is first shown, where there is room (see
// ShowWindow).

#include <QMargins>
#include <QPoint>

#include <optional>
#include <string>

class QWidget;
class TIniFile;

namespace platform {

// The frame the window manager has put around window, as it reports it;
// nothing while the window has no frame that can be trusted (hidden, or not
// framed yet: all margins must be at least 0 and, together, smaller
// than the window). Zero margins for a window without decoration.
std::optional<QMargins> WindowFrame(const QWidget& window);

// The top-left corner of window's frame on the screen. While the window is
// not on the screen or no frame can be trusted, Qt's own idea of it, pos():
// the position given to a window never shown, the last known one of a
// hidden window.
QPoint FramePosition(const QWidget& window);

// Moves window (its frame's top-left corner) to stored when its title bar,
// as wide as the window, lies on a screen there, else to fallback; returns
// the position taken.
QPoint PlaceWindow(QWidget& window, QPoint stored, QPoint fallback);

// The position kept in section's "Top" and "Left" of ini; nothing when
// either is missing or not a number.
std::optional<QPoint> StoredWindowPosition(const TIniFile& ini, const std::string& section);

// PlaceWindow with the position kept in section's "Top" and "Left" of ini.
// Without one, or when it is refused, the window goes to fallback and has
// no position of its own: ShowWindow then puts it beside the main window.
void RestoreWindowPosition(QWidget& window, const TIniFile& ini, const std::string& section, QPoint fallback);

// Shows window, a window that the program's main window mainWindow opens.
// The first time, a window without a position of its own goes beside the
// main window on its screen where there is room for it (see
// BesidePosition), and stays at its default position otherwise; and the
// window, when it can be resized, is made no larger than the room its
// position leaves in the free area of its screen (without panels and
// docks). A window at its default position or beside the main window then
// lies wholly in that area; one at a position of its own stays there.
void ShowWindow(QWidget& window, const QWidget& mainWindow);

// Keeps the position of window's frame in section's "Top" and "Left".
void SaveWindowPosition(const QWidget& window, TIniFile& ini, const std::string& section);

} // namespace platform
