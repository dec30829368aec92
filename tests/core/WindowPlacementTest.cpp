// Where the main window starts: the stored position while any part of its
// title bar is on a screen, the default position (15, 15) otherwise. Where a
// window without a position of its own goes beside the main window, and how
// a window is kept within the free area of its screen.
#include "core/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>

// These sit in Qt's namespace so gtest finds them by argument-dependent lookup. Failing points
// then print as "(x, y)" and sizes as "w x h".
QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << " x " << s.height();
}
QT_END_NAMESPACE

namespace {

using Screens = std::vector<QRect>;

// The title bar's rectangle starts at the stored position. It counts as reachable if it overlaps
// any screen by at least one pixel.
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

// Kept rows expect the stored position back. Moved rows expect Default.
PlacementCase Kept(const char* name, const Screens& screens, QPoint stored)
{
    return {name, screens, stored, stored};
}

PlacementCase Moved(const char* name, const Screens& screens, QPoint stored)
{
    return {name, screens, stored, Default};
}

// Edge rows trace the overlap rule. At x = -379 the bar spans -379..0, so column 0 is on screen
// and the position is kept. At -380 it ends at -1 and is moved. At y = -19 the bar's last row is
// 0. On Stacked, (300, -800) spans x 300..679 and reaches the upper screen's 600. With no screens,
// even (15, 15) falls back. The name lambda gives each row a readable test name.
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
    // A 0 x 0 bar is checked as a single pixel. (1279, 1023) is the screen's last pixel; one
    // column further is off the screen.
    EXPECT_EQ(StartPosition({1279, 1023}, QSize(0, 0), One), QPoint(1279, 1023));
    EXPECT_EQ(StartPosition({1280, 1023}, QSize(0, 0), One), Default);
}

TEST(StartPosition, TheFallbackCanBeGiven)
{
    EXPECT_EQ(DefaultWindowPosition(), QPoint(15, 15));
    // DefaultWindowPosition is the usual fallback, and a fourth argument replaces it.
    EXPECT_EQ(StartPosition({-5000, 9000}, TitleBar, One, {40, 50}), QPoint(40, 50));
}

// The main window's frame at its default position and size.
const QRect MainFrame(15, 15, 380, 387);
const QRect Screen1280(0, 0, 1280, 1024);
// 1280 x 1024 pixels at the scale factors 1.5 and 2.
const QRect Screen853(0, 0, 853, 682);
const QRect Screen640(0, 0, 640, 512);
// The frames of the list editor (790 x 657 inside) and of the new-list
// window (353 x 374 inside) under a frame of 2 x 21 pixels.
const QSize Editor(792, 678);
const QSize NewList(355, 395);

// expected is empty when no position right, left or below fits the frame in the area.
struct BesideCase {
    const char* name;
    QSize frame;
    QRect mainFrame;
    QRect area;
    std::optional<QPoint> expected;
};

class BesidePositionTable : public testing::TestWithParam<BesideCase> {};

TEST_P(BesidePositionTable, RightElseLeftElseBelowWithinTheArea)
{
    const BesideCase& c = GetParam();
    const std::optional<QPoint> beside = BesidePosition(c.frame, c.mainFrame, c.area);
    // The presence check is asserted first, so *c.expected is never read when it is empty.
    ASSERT_EQ(beside.has_value(), c.expected.has_value());
    if (beside) {
        EXPECT_EQ(*beside, *c.expected);
    }
}

// Right means main right + 1 at the main top: 15 + 380 = 395. Left means main x - width: 900 - 355
// = 545. JustFits: 925 + 355 = 1280. One pixel more gives left, 546 - 355 = 191. Too low moves up:
// 1024 - 395 = 629. Below means main bottom + 1: 15 + 387 = 402, shifted left to 1280 - 1000 = 280
// when needed. A panel pushes y to the area top 30. At 853 x 682 the editor fails everywhere,
// since below needs 402 + 678 > 682.
INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, BesidePositionTable,
    testing::Values(
        BesideCase{"EditorRightOfTheMainWindow", Editor, MainFrame, Screen1280, QPoint(395, 15)},
        BesideCase{"NewListRightOfTheMainWindow", NewList, MainFrame, Screen1280, QPoint(395, 15)},
        BesideCase{"EditorAtOneAndAHalfFitsNowhere", Editor, MainFrame, Screen853, std::nullopt},
        BesideCase{"NewListAtOneAndAHalf", NewList, MainFrame, Screen853, QPoint(395, 15)},
        BesideCase{"NewListAtTwoFitsNowhere", NewList, MainFrame, Screen640, std::nullopt},
        BesideCase{"LeftWhenTheRightIsFull", NewList, QRect(900, 15, 380, 387), Screen1280, QPoint(545, 15)},
        BesideCase{"JustFitsOnTheRight", NewList, QRect(545, 15, 380, 387), Screen1280, QPoint(925, 15)},
        BesideCase{"OnePixelTooWideForTheRight", NewList, QRect(546, 15, 380, 387), Screen1280, QPoint(191, 15)},
        BesideCase{"MovedUpToStayInTheArea", NewList, QRect(15, 800, 380, 224), Screen1280, QPoint(395, 629)},
        BesideCase{"BelowWhenNeitherSideHasRoom", QSize(460, 300), QRect(450, 15, 380, 387), Screen1280,
                   QPoint(450, 402)},
        BesideCase{"BelowMovedLeft", QSize(1000, 300), QRect(900, 15, 380, 387), Screen1280, QPoint(280, 402)},
        BesideCase{"OnTheMainWindowsOwnScreen", NewList, QRect(1300, 20, 380, 387), QRect(1280, 0, 1280, 1024),
                   QPoint(1680, 20)},
        BesideCase{"BelowOnANarrowScreen", NewList, QRect(1300, 20, 380, 387), QRect(1280, 0, 640, 1024),
                   QPoint(1300, 407)},
        BesideCase{"BelowAPanel", NewList, MainFrame, QRect(0, 30, 1280, 994), QPoint(395, 30)},
        BesideCase{"LargerThanTheArea", QSize(1300, 400), MainFrame, Screen1280, std::nullopt}),
    [](const testing::TestParamInfo<BesideCase>& info) { return std::string(info.param.name); });

struct InsideCase {
    const char* name;
    QPoint position;
    QSize frame;
    QRect area;
    QPoint expected;
};

class InsideAreaTable : public testing::TestWithParam<InsideCase> {};

TEST_P(InsideAreaTable, MovesAsLittleAsNeeded)
{
    const InsideCase& c = GetParam();
    EXPECT_EQ(InsideArea(c.position, c.frame, c.area), c.expected);
}

// The position moves only as far as needed. (-50, 900) with 300 x 200 goes to x 0 and y 1024 - 200
// = 824. A frame as large as or larger than the area is put at the area's top-left.
INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, InsideAreaTable,
    testing::Values(InsideCase{"AlreadyInside", {10, 10}, {630, 502}, Screen640, {10, 10}},
                    InsideCase{"AsLargeAsTheArea", {10, 10}, {640, 512}, Screen640, {0, 0}},
                    InsideCase{"LargerThanTheArea", {10, 10}, {700, 600}, Screen640, {0, 0}},
                    InsideCase{"LeftOfAndBelowTheArea", {-50, 900}, {300, 200}, Screen1280, {0, 824}},
                    InsideCase{"IntoAnAreaOnTheRight", {1200, 10}, {300, 200}, QRect(1280, 0, 1280, 1024),
                               {1280, 10}},
                    InsideCase{"BelowAPanel", {10, 10}, {300, 200}, QRect(0, 30, 1280, 994), {10, 30}}),
    [](const testing::TestParamInfo<InsideCase>& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    QSize wanted;
    QSize minimum;
    QPoint position;
    QRect area;
    QSize expected;
};

class SizeWithinTable : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeWithinTable, AsLargeAsWantedAndTheAreaAllow)
{
    const SizeCase& c = GetParam();
    EXPECT_EQ(SizeWithin(c.wanted, c.minimum, c.position, c.area), c.expected);
}

// Each side is the room from the position to the area's edge, capped at the wanted size and never
// below the minimum. ExactlyTheRoom: 488 + 792 = 1280 and 346 + 678 = 1024. OnePixelShort: 682 - 5
// = 677. Past the area's right edge the room is negative, so the minimum width 500 wins.
// AnAreaOffTheOrigin: 1920 - 1290 = 630 and 532 - 30 = 502.
INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, SizeWithinTable,
    testing::Values(SizeCase{"RoomEnough", Editor, {500, 300}, {395, 15}, Screen1280, Editor},
                    SizeCase{"ExactlyTheRoom", Editor, {500, 300}, {488, 346}, Screen1280, Editor},
                    SizeCase{"ShrunkToTheRoom", Editor, {500, 300}, {10, 10}, Screen640, {630, 502}},
                    SizeCase{"OnlyTheHeight", Editor, {500, 300}, {10, 4}, Screen853, {792, 678}},
                    SizeCase{"OnePixelShort", Editor, {500, 300}, {10, 5}, Screen853, {792, 677}},
                    SizeCase{"NeverBelowTheMinimum", Editor, {700, 600}, {10, 10}, Screen640, {700, 600}},
                    SizeCase{"PositionOutsideTheArea", Editor, {500, 300}, {700, 10}, Screen640, {500, 502}},
                    SizeCase{"AnAreaOffTheOrigin", Editor, {500, 300}, {1290, 30}, QRect(1280, 20, 640, 512),
                             {630, 502}}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

} // namespace
