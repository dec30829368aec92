// The platform the program asks Qt for at its start, from the session's
// variables.
#include "app/StartPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// One row of the table: a name for the run, the session's four values, and the platform
// StartPlatform must answer, or nullopt when it must ask Qt for none.
struct StartPlatformCase {
    const char* name;
    TSessionVariables session;
    std::optional<std::string> expected;
};

// gtest calls PrintTo to print a parameter, so a failing row shows its name and not the raw bytes
// of the struct.
void PrintTo(const StartPlatformCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartPlatformTest : public ::testing::TestWithParam<StartPlatformCase> {};

TEST_P(StartPlatformTest, ChoosesXcbOnlyUnderWaylandWithAnXDisplayAndNoChoiceOfTheUser)
{
    const StartPlatformCase& c = GetParam();
    // Example: "WaylandSessionTypeAndXDisplay" has no user choice, no Wayland display, session
    // type "wayland" and X display ":1", and gives "xcb". So either a Wayland display or the
    // session type "wayland" counts as Wayland.
    EXPECT_EQ(StartPlatform(c.session), c.expected);
}

// Going by the rows' names, each session holds the user's choice, the Wayland display, the session
// type and the X display, in that order. Any choice of the user gives nullopt, even "xcb", and so
// does Wayland without an X display. The last argument names each run after its row.
INSTANTIATE_TEST_SUITE_P(
    Sessions, StartPlatformTest,
    ::testing::Values(
        StartPlatformCase{"WaylandDisplayAndXDisplay", {"", "wayland-1", "", ":0"}, "xcb"},
        StartPlatformCase{"WaylandSessionTypeAndXDisplay", {"", "", "wayland", ":1"}, "xcb"},
        StartPlatformCase{"AbsoluteWaylandSocket", {"", "/run/sway/wayland-1", "wayland", ":2"}, "xcb"},
        StartPlatformCase{"WaylandWithoutXDisplay", {"", "wayland-0", "wayland", ""}, std::nullopt},
        StartPlatformCase{"UserChoseWayland", {"wayland", "wayland-0", "wayland", ":0"}, std::nullopt},
        StartPlatformCase{"UserChoseXcb", {"xcb", "wayland-0", "wayland", ":0"}, std::nullopt},
        StartPlatformCase{"UserChoseOffscreen", {"offscreen", "wayland-0", "", ":0"}, std::nullopt},
        StartPlatformCase{"X11Session", {"", "", "x11", ":0"}, std::nullopt},
        StartPlatformCase{"NoSessionTypeOnlyX", {"", "", "", ":0"}, std::nullopt},
        StartPlatformCase{"TtySessionTypeWithX", {"", "", "tty", ":0"}, std::nullopt},
        StartPlatformCase{"NothingAtAll", {"", "", "", ""}, std::nullopt}),
    [](const ::testing::TestParamInfo<StartPlatformCase>& info) { return std::string(info.param.name); });

} // namespace
