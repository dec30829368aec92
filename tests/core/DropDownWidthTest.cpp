#include "core/DropDownWidth.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <utility>
#include <vector>

namespace {

TEST(DropDownListWidth, WidensOnlyForLinesThatDoNotFit)
{
    EXPECT_EQ(DropDownListWidth(194, 95, {300}), 300 + 55 + 48 + 10);
    EXPECT_EQ(DropDownListWidth(194, 95, {100, 134, 80}), 194);
    // A later, wider line widens again only when it exceeds the width minus 5.
    EXPECT_EQ(DropDownListWidth(194, 95, {300, 360}), 360 + 55 + 48 + 10);
    EXPECT_EQ(DropDownListWidth(194, 95, {300, 350}), 413);
    EXPECT_EQ(DropDownListWidth(194, 96, {300}), 300 + 55 + 48 + 10);
    EXPECT_EQ(DropDownListWidth(194, 97, {300}), 300 + 55 + 48 + 10); // 48.5 rounds to even
}

// Widths with bounds: counts the measurements asked for.
class TableWidths final : public TLineTextWidths {
public:
    TableWidths(std::vector<int> widths, std::vector<int> bounds) : widths_(std::move(widths)), bounds_(std::move(bounds)) {}
    std::size_t Count() override { return widths_.size(); }
    int UpperBound(std::size_t index) override { return bounds_[index]; }
    int Width(std::size_t index) override
    {
        measured.push_back(index);
        return widths_[index];
    }
    std::vector<std::size_t> measured;

private:
    std::vector<int> widths_;
    std::vector<int> bounds_;
};

TEST(DropDownListWidth, WithBoundsMeasuresOnlyWhatCanWiden)
{
    // Width 194 - 5 fits texts up to 134; then 413 - 5 fits texts up to 353.
    TableWidths widths({100, 300, 130, 350, 120}, {134, 310, 200, 353, 360});
    EXPECT_EQ(DropDownListWidth(194, 95, widths), 413);
    EXPECT_EQ(widths.measured, (std::vector<std::size_t>{1, 4}));

    TableWidths exact({100, 134, 135}, {100, 134, 135});
    EXPECT_EQ(DropDownListWidth(194, 95, exact), 135 + 55 + 48 + 10);
    EXPECT_EQ(exact.measured, (std::vector<std::size_t>{2}));

    // A bound of INT_MAX (no bound) is always measured.
    TableWidths unbounded({10, 20}, {INT_MAX, INT_MAX});
    EXPECT_EQ(DropDownListWidth(194, 95, unbounded), 194);
    EXPECT_EQ(unbounded.measured.size(), 2u);

    TableWidths none({}, {});
    EXPECT_EQ(DropDownListWidth(194, 95, none), 194);
}

// Whatever the bounds (as long as they are bounds), the width is the rule's.
TEST(DropDownListWidth, WithBoundsGivesTheSameWidthAsMeasuringAll)
{
    std::mt19937 random(5);
    for (int round = 0; round < 2000; ++round) {
        const std::size_t count = random() % 40;
        std::vector<int> widths;
        std::vector<int> bounds;
        for (std::size_t i = 0; i < count; ++i) {
            widths.push_back(static_cast<int>(random() % 600));
            const int slack = random() % 4 == 0 ? 0 : static_cast<int>(random() % 80);
            bounds.push_back(random() % 10 == 0 ? INT_MAX : widths.back() + slack);
        }
        const int comboWidth = static_cast<int>(random() % 400);
        const int rectWidth = static_cast<int>(random() % 200);
        TableWidths lazy(widths, bounds);
        ASSERT_EQ(DropDownListWidth(comboWidth, rectWidth, lazy), DropDownListWidth(comboWidth, rectWidth, widths))
            << "round " << round;
    }
}

} // namespace
