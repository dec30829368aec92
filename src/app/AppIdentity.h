#pragma once

// What the desktop knows the program by: names, version, the desktop
// entry's id and the icon, set on the application object before any
// window exists, so that the window manager, the tray and every message
// box show "HueHarvester" and its icon rather than the executable's name.

// The desktop entry's id and the icon's name in the icon theme, after the
// reverse of the home page's domain.
inline constexpr const char* DesktopAppId = "org.hueharvester.HueHarvester";

// Sets the names, the version and the window icon of the running
// QApplication.
void SetApplicationIdentity();
