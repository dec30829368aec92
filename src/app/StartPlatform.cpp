/*
 * Asks Qt for its X11 platform plugin when the session is Wayland yet an X display is also set,
 * and leaves the choice alone when QT_QPA_PLATFORM is already set or there is no X display.
 */
#include "app/StartPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

// An unset variable reads as an empty string.
std::string Variable(const char* name)
{
    return qgetenv(name).toStdString();
}

} // namespace

std::optional<std::string> StartPlatform(const TSessionVariables& session)
{
    if (!session.QtPlatform.empty())
        return std::nullopt;
    const bool wayland = !session.WaylandDisplay.empty() || session.SessionType == "wayland";
    if (!wayland || session.Display.empty())
        return std::nullopt;
    return "xcb";
}

void ChooseStartPlatform()
{
    const TSessionVariables session{Variable("QT_QPA_PLATFORM"), Variable("WAYLAND_DISPLAY"),
                                    Variable("XDG_SESSION_TYPE"), Variable("DISPLAY")};
    if (const auto platform = StartPlatform(session))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}
