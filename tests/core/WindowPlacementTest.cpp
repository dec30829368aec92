// Where the main window starts: the stored position while any part of its
// title bar is on a screen, the default position (15, 15) otherwise.
#include "core/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}
QT_END_NAMESPACE

namespace {

using Screens = std::vector<QRect>;

const QSize TitleBar(380, 20);
const QPoint Default(15, 15);

const Screens One = {QRect(0, 0, 1280, 1024)};
// Side by side, the right one smaller and lower edge higher.
const Screens SideBySide = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
// The second one left of and above the first, touching it at a corner only.
const Screens Diagonal = {QRect(0, 0, 1280, 1024), QRect(-1920, -1080, 1920, 1080)};
// Stacked, the upper one narrower and shifted right.
const Screens Stacked = {QRect(0, 0, 1920, 1080), QRect(600, -900, 1600, 900)};

struct PlacementCase {
    const char* name;
    Screens screens;
    QPoint stored;
    QPoint expected;
};

class StartPositionTable : public testing::TestWithParam<PlacementCase> {};

TEST_P(StartPositionTable, KeepsAReachablePositionElseTheDefault)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(StartPosition(c.stored, TitleBar, c.screens), c.expected);
}

PlacementCase Kept(const char* name, const Screens& screens, QPoint stored)
{
    return {name, screens, stored, stored};
}

PlacementCase Moved(const char* name, const Screens& screens, QPoint stored)
{
    return {name, screens, stored, Default};
}

INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, StartPositionTable,
    testing::Values(
        Kept("TheDefault", One, {15, 15}),
        Kept("TopLeftCorner", One, {0, 0}),
        Moved("FarOff", One, {40000, 40000}),
        Moved("FarOffNegative", One, {-40000, -40000}),
        Moved("IntLimits", One, {INT_MAX, INT_MAX}),
        Moved("IntMinimum", One, {INT_MIN, INT_MIN}),
        Kept("OnePixelOfTheTitleLeft", One, {-379, 100}),
        Moved("JustLeftOfTheScreen", One, {-380, 100}),
        Kept("OnePixelOfTheTitleRight", One, {1279, 100}),
        Moved("JustRightOfTheScreen", One, {1280, 100}),
        Kept("OnePixelOfTheTitleAbove", One, {100, -19}),
        Moved("TitleJustAboveTheScreen", One, {100, -20}),
        Kept("TitleOnTheLastRow", One, {100, 1023}),
        Moved("JustBelowTheScreen", One, {100, 1024}),
        Moved("BesideAndBelow", One, {1280, 1024}),
        Kept("OnTheSecondScreen", SideBySide, {2500, 500}),
        Kept("AcrossTheSeam", SideBySide, {1800, 200}),
        Moved("BelowTheSmallerScreen", SideBySide, {2500, 1030}),
        Kept("BelowTheSmallerButOnTheLarger", SideBySide, {1900, 1050}),
        Moved("RightOfBoth", SideBySide, {3200, 0}),
        Kept("OnTheScreenUpLeft", Diagonal, {-1000, -500}),
        Moved("InTheGapBelowTheUpperLeftScreen", Diagonal, {-1000, 100}),
        Moved("InTheGapRightOfTheUpperLeftScreen", Diagonal, {300, -500}),
        Kept("TouchingBothAtTheCorner", Diagonal, {-10, -10}),
        Kept("OnTheUpperScreen", Stacked, {700, -800}),
        Moved("LeftOfTheUpperScreen", Stacked, {100, -800}),
        Kept("TitleReachesTheUpperScreen", Stacked, {300, -800}),
        Moved("NoScreensAtAll", Screens{}, {15, 15}),
        Moved("OnlyAnEmptyScreen", Screens{QRect()}, {0, 0})),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(StartPosition, AnEmptyTitleBarCountsAsOnePixel)
{
    EXPECT_EQ(StartPosition({1279, 1023}, QSize(0, 0), One), QPoint(1279, 1023));
    EXPECT_EQ(StartPosition({1280, 1023}, QSize(0, 0), One), Default);
}

TEST(StartPosition, TheFallbackCanBeGiven)
{
    EXPECT_EQ(DefaultWindowPosition(), QPoint(15, 15));
    EXPECT_EQ(StartPosition({-5000, 9000}, TitleBar, One, {40, 50}), QPoint(40, 50));
}

} // namespace
