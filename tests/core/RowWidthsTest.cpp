// The widths of a list's rows: which texts they are read from (the lines or
// the rows as they stand), when upper bounds stand in for measurements, and
// what a reset drops. An empty text is 0 pixels wide in any font, which
// tells apart the text a width was read from.
#include "core/RowWidths.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

class FakeRows final : public TRowTexts {
public:
    QFont Font() const override { return {}; }
    std::size_t RowCount() const override { return rows.size(); }
    QString RowText(std::size_t row) const override { return rows[row]; }
    // The lines as the rows' owner holds them, made from the list below.
    const platform::TextLines& Lines() const override
    {
        held = platform::TextLines(lines);
        return held;
    }
    bool RowsAreLines() const override { return rowsAreLines; }

    std::vector<QString> rows;
    std::vector<std::string> lines;
    bool rowsAreLines = false;
    mutable platform::TextLines held;
};

TEST(RowWidths, RowsThatAreNotTheLinesAreMeasuredAsTheyStand)
{
    FakeRows rows;
    rows.rows = {QStringLiteral("Snow,255 250 250"), QString()};
    rows.lines = {"", "Red,255 0 0"};
    TRowWidths widths(rows);
    ASSERT_EQ(widths.Count(), 2u);
    EXPECT_EQ(widths.UpperBound(0), INT_MAX);
    EXPECT_EQ(widths.UpperBound(1), INT_MAX);
    EXPECT_GT(widths.Width(0), 0);
    EXPECT_EQ(widths.Width(1), 0);
}

TEST(RowWidths, RowsThatAreTheLinesAreMeasuredFromTheLines)
{
    FakeRows rows;
    rows.rows = {QStringLiteral("Snow,255 250 250"), QString()};
    rows.lines = {"", "Red,255 0 0"};
    rows.rowsAreLines = true;
    TRowWidths widths(rows);
    ASSERT_EQ(widths.Count(), 2u);
    EXPECT_EQ(widths.Width(0), 0);
    EXPECT_GT(widths.Width(1), 0);
}

TEST(RowWidths, LinesAndRowsOfDifferentCountsAreMeasuredAsTheRowsStand)
{
    FakeRows rows;
    rows.rows = {QString()};
    rows.lines = {"Red,255 0 0", "Snow,255 250 250"};
    rows.rowsAreLines = true;
    TRowWidths widths(rows);
    ASSERT_EQ(widths.Count(), 1u);
    EXPECT_EQ(widths.Width(0), 0);
}

// A line far wider than any screen is measured as far as its first 32,768
// bytes, which a screen never shows in full anyway.
TEST(RowWidths, AVeryLongLineIsMeasuredAsItsFirst32768Bytes)
{
    FakeRows rows;
    rows.lines = {std::string(1 << 20, 'W'), std::string(32768, 'W'), std::string(32767, 'W')};
    rows.rows.assign(3, QString());
    rows.rowsAreLines = true;
    TRowWidths widths(rows);
    ASSERT_EQ(widths.Count(), 3u);
    EXPECT_EQ(widths.Width(0), widths.Width(1));
    EXPECT_LT(widths.Width(2), widths.Width(1));
}

TEST(RowWidths, AThousandLinesGetUpperBounds)
{
    FakeRows rows;
    rows.lines.assign(1000, "Snow,255 250 250");
    rows.lines[999] = "Sn\xC3\xB6,1 2 3"; // not ASCII: no bound
    rows.rows.assign(1000, QString());
    rows.rowsAreLines = true;
    TRowWidths widths(rows);
    ASSERT_EQ(widths.Count(), 1000u);
    EXPECT_LT(widths.UpperBound(0), INT_MAX);
    EXPECT_GE(widths.UpperBound(0), widths.Width(0));
    EXPECT_EQ(widths.UpperBound(999), INT_MAX);

    FakeRows fewer = rows;
    fewer.lines.resize(999);
    fewer.rows.resize(999);
    TRowWidths measured(fewer);
    EXPECT_EQ(measured.UpperBound(0), INT_MAX);
}

TEST(RowWidths, AFillOfTenThousandLinesKeepsTheBoundsItWorkedOut)
{
    FakeRows rows; // no rows yet: the widths come from the fill alone
    const std::vector<std::string> lines(10000, "Snow,255 250 250");
    TRowWidths widths(rows);
    widths.StartFill(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        widths.FillRow(i, i == 5 ? std::string("\t") : lines[i]);
    widths.EndFill(true);
    ASSERT_EQ(widths.Count(), 10000u);
    EXPECT_LT(widths.UpperBound(0), INT_MAX);
    EXPECT_EQ(widths.UpperBound(5), INT_MAX);

    // A fill whose rows did not become the lines keeps nothing.
    widths.StartFill(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        widths.FillRow(i, lines[i]);
    widths.EndFill(false);
    EXPECT_EQ(widths.Count(), 0u);
}

TEST(RowWidths, AResetMeasuresAnew)
{
    FakeRows rows;
    rows.rows = {QString()};
    TRowWidths widths(rows);
    EXPECT_EQ(widths.Count(), 1u);
    rows.rows.push_back(QStringLiteral("Red"));
    EXPECT_EQ(widths.Count(), 1u); // kept
    widths.Reset();
    ASSERT_EQ(widths.Count(), 2u);
    EXPECT_GT(widths.Width(1), 0);
}

TEST(RowWidths, FewerThanTenThousandLinesAreLeftToTheFirstQuestion)
{
    FakeRows rows;
    rows.rows = {QString(), QString()};
    TRowWidths widths(rows);
    widths.StartFill(9999);
    widths.FillRow(0, "Snow,255 250 250");
    widths.EndFill(true);
    EXPECT_EQ(widths.Count(), 2u); // read from the rows, not the fill
}

} // namespace
