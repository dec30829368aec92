#pragma once

#include <optional>
#include <string>

// What the environment says about the desktop session, as far as the choice
// of Qt's platform goes. An empty text stands for a variable that is unset.
struct TSessionVariables {
    std::string QtPlatform;      // QT_QPA_PLATFORM
    std::string WaylandDisplay;  // WAYLAND_DISPLAY
    std::string SessionType;     // XDG_SESSION_TYPE
    std::string Display;         // DISPLAY
};

// The platform to ask Qt for, or nothing to leave Qt's own choice. Under a
// Wayland session that also offers an X display the program runs on
// Xwayland: only there can its windows take the grabs, lie over the whole
// screen and follow the cursor, which a Wayland compositor refuses to
// clients. A platform the user set is honoured.
std::optional<std::string> StartPlatform(const TSessionVariables& session);

// Reads the session's variables and sets QT_QPA_PLATFORM when
// StartPlatform chooses; before the application object is made.
void ChooseStartPlatform();
