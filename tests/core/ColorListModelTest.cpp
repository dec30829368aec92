/*
 * Tests TColorListModel, a Qt list model whose rows are text lines, each read as a name and a
 * three-number colour. A parameterised table puts one line at row 1 and checks that the display,
 * edit, name, accessible-description and colour roles, and the Name and Color accessors, all come
 * from that line. The other tests use QSignalSpy to pin which signal each mutation emits: a full
 * reset for SetLines, MoveLinesTo and TakeLines, and one dataChanged for SetLine and for new
 * separators. QAbstractItemModelTester watches mixed edits for broken model rules. A last test
 * checks that only edits through the item functions emit aboutToBeEditedByView, while the old
 * lines are still in place.
 */
#include "core/ColorListModel.h"

#include "ColorTestUtils.h"
#include "support/NewCSV.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// One table row: the raw line, the name it must yield, and the colour it must yield, or nullopt
// when it must yield none.
struct RoleCase {
    std::string line;
    const char* name;          // NameRole, UTF-8
    // TColor keeps red in the low byte, so 255 250 250 is 0x00FAFAFF and 0 255 0 is 0x0000FF00.
    std::optional<TColor> color;
};

class LineRoles : public testing::TestWithParam<RoleCase> {};

TEST_P(LineRoles, ComeFromTheLine)
{
    const RoleCase& c = GetParam();
    TColorListModel model;
    // The case's line sits after a valid first row, so row 0 and row 1 must not be confused, and
    // even an empty line is tested at a row that exists.
    model.SetLines({"First,1 2 3", c.line});
    const QModelIndex row = model.index(1);
    // Display and edit roles give the line exactly as stored, quotes included; only the name and
    // colour roles parse it.
    EXPECT_EQ(model.data(row, Qt::DisplayRole).toString(), QString::fromStdString(c.line));
    EXPECT_EQ(model.data(row, Qt::EditRole).toString(), QString::fromStdString(c.line));
    EXPECT_EQ(model.data(row, TColorListModel::NameRole).toString(), QString::fromUtf8(c.name)) << c.line;
    EXPECT_EQ(model.data(row, Qt::AccessibleDescriptionRole).toString(), QString::fromUtf8(c.name)) << c.line;
    EXPECT_EQ(model.Name(1), std::string(c.name)) << c.line;
    const QVariant color = model.data(row, TColorListModel::ColorRole);
    // ASSERT rather than EXPECT, because the block below dereferences the colour and needs it
    // present.
    ASSERT_EQ(color.isValid(), c.color.has_value()) << c.line;
    ASSERT_EQ(model.Color(1).has_value(), c.color.has_value()) << c.line;
    if (c.color) {
        // The colour role carries the TColor as an unsigned integer.
        EXPECT_COLOR_EQ(*c.color, static_cast<TColor>(color.toUInt())) << c.line;
        EXPECT_COLOR_EQ(*c.color, *model.Color(1)) << c.line;
    }
}

// Worked cases: "300" keeps its low byte, 300 - 256 = 44 = 0x2C; "-1" gives 255 and "256" gives 0;
// a double blank makes an empty field and so no colour; a line without a comma is all name; a
// fourth number and a third field are ignored; a quoted name keeps its comma.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineRoles,
    testing::Values(RoleCase{"Snow,255 250 250", "Snow", 0x00FAFAFFu},
                    RoleCase{"\"Red, dark\",255 0 0", "Red, dark", 0x000000FFu},
                    RoleCase{"Dark,300 0 0", "Dark", 0x0000002Cu},       // the low byte: 44
                    RoleCase{"Minus,-1 256 0", "Minus", 0x000000FFu},    // 255 and 0
                    RoleCase{",0 128 128", "", 0x00808000u},             // no name
                    RoleCase{"Two,1  2 3", "Two", std::nullopt},         // an empty field
                    RoleCase{"Few,1 2", "Few", std::nullopt},
                    RoleCase{"Word,1 x 3", "Word", std::nullopt},
                    RoleCase{"No comma at all", "No comma at all", std::nullopt},
                    RoleCase{"More,1 2 3 4,extra", "More", 0x00030201u},
                    RoleCase{"Gr\xC3\xBCn,0 255 0", "Gr\xC3\xBCn", 0x0000FF00u},
                    RoleCase{"", "", std::nullopt}));

// Fatal mode stops the test at the first broken model rule, and the tester checks every signal
// from the calls below, refused ones included.
TEST(ColorListModel, PassesTheModelTester)
{
    TColorListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetLines({"A,1 1 1", "B,2 2 2", "C,3 3 3"});
    model.SetLine(1, "Bee,20 20 20");
    // Switching the separators and back makes the model re-read every line, giving the tester two
    // dataChanged ranges to check.
    model.SetSeparators(";", "/");
    model.SetSeparators(",", " ");
    EXPECT_TRUE(model.insertRows(1, 2));
    EXPECT_TRUE(model.setData(model.index(1), QStringLiteral("New,9 9 9")));
    EXPECT_TRUE(model.removeRows(0, 2));
    // After inserting two rows and removing two, three rows remain, so removing five from row 2
    // and inserting at row 7 both run past the end and must be refused.
    EXPECT_FALSE(model.removeRows(2, 5));
    EXPECT_FALSE(model.insertRows(7, 1));
    model.SetLines({});
    model.SetLines({"Z,0 0 0"});
    EXPECT_EQ(model.rowCount(), 1);
}

// SetLines replaces everything, so it must announce a reset exactly once, before and after, not
// per-row inserts.
TEST(ColorListModel, SettingTheLinesResetsTheModel)
{
    TColorListModel model;
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.SetLines({"A,1 1 1", "B,2 2 2"});
    EXPECT_EQ(aboutToReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.Lines(), (Lines{"A,1 1 1", "B,2 2 2"}));
}

// 153 102 51 packs to 0x336699 with red in the low byte; the single dataChanged spans row 1 to row
// 1, and no reset happens.
TEST(ColorListModel, RewritingALineChangesThatRowOnly)
{
    TColorListModel model;
    model.SetLines({"A,1 1 1", "B,2 2 2", "C,3 3 3"});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.SetLine(1, "More,153 102 51");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.Name(1), "More");
    EXPECT_COLOR_EQ(0x00336699u, *model.Color(1));
    EXPECT_EQ(model.Lines(), (Lines{"A,1 1 1", "More,153 102 51", "C,3 3 3"}));

    // Rows 3 and -1 lie outside the three rows: the calls change nothing, emit nothing and add no
    // row.
    model.SetLine(3, "Out,1 1 1");
    model.SetLine(-1, "Out,1 1 1");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.Lines().size(), 3u);
}

TEST(ColorListModel, NewSeparatorsReadTheLinesAnew)
{
    TNewCSV splitter;
    // The model is given an outside splitter, so the test can read that splitter's separator
    // afterwards to see what the model set on it.
    TColorListModel model(nullptr, &splitter);
    model.SetLines({"Mint;1/2/3", "Old,4 5 6"});
    // With the comma as name separator, "Mint;1/2/3" has no comma, so the whole line is the name
    // and there is no colour.
    EXPECT_EQ(model.Name(0), "Mint;1/2/3");
    EXPECT_FALSE(model.Color(0).has_value());
    EXPECT_COLOR_EQ(0x00060504u, *model.Color(1));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // One dataChanged from row 0 to row 1 covers every row, since each line is read anew; row 1
    // then loses its colour because it holds no ';'.
    model.SetSeparators(";", "/");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
    EXPECT_COLOR_EQ(0x00030201u, *model.Color(0));
    // The owner's splitter split the value part.
    EXPECT_EQ(splitter.Separator(), "/");
    EXPECT_EQ(model.Name(0), "Mint");
    EXPECT_EQ(model.Name(1), "Old,4 5 6");
    EXPECT_FALSE(model.Color(1).has_value());

    model.SetSeparators(";", "/");  // the same: nothing to do
    EXPECT_EQ(changed.count(), 1);
}

// MoveLinesTo hands both the lines and the separators to the target, resetting both models. The
// source ends with no rows, and the target reads "Old;4/5/6" with ';' and '/', giving 0x060504.
TEST(ColorListModel, MovingTheLinesLeavesNoRows)
{
    TColorListModel from;
    TColorListModel to;
    QAbstractItemModelTester fromTester(&from, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester toTester(&to, QAbstractItemModelTester::FailureReportingMode::Fatal);
    from.SetSeparators(";", "/");
    from.SetLines({"Mint;1/2/3", "Old;4/5/6"});
    to.SetLines({"X,0 0 0"});
    QSignalSpy fromReset(&from, &QAbstractItemModel::modelReset);
    QSignalSpy toReset(&to, &QAbstractItemModel::modelReset);
    from.MoveLinesTo(to);
    EXPECT_EQ(fromReset.count(), 1);
    EXPECT_EQ(toReset.count(), 1);
    EXPECT_EQ(from.rowCount(), 0);
    EXPECT_TRUE(from.Lines().empty());
    EXPECT_EQ(to.Lines(), (Lines{"Mint;1/2/3", "Old;4/5/6"}));
    EXPECT_EQ(to.NameSeparator(), ";");
    EXPECT_EQ(to.ValueSeparator(), "/");
    EXPECT_EQ(to.Name(1), "Old");
    EXPECT_COLOR_EQ(0x00060504u, *to.Color(1));
}

// TakeLines returns the lines and resets the model to zero rows, after which Name on a former row
// gives an empty string.
TEST(ColorListModel, TakingTheLinesLeavesNoRows)
{
    TColorListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetLines({"Mint,1 2 3", "Old,4 5 6"});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    EXPECT_EQ(model.TakeLines(), (Lines{"Mint,1 2 3", "Old,4 5 6"}));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.Lines().empty());
    EXPECT_EQ(model.Name(0), "");
}

TEST(ColorListModel, OutsideTheRowsGivesNothing)
{
    TColorListModel model;
    model.SetLines({"A,1 1 1"});
    // -1, 1 and 100 all fall outside the single row, and each gives an empty name and no colour.
    for (const int row : {-1, 1, 100}) {
        EXPECT_EQ(model.Name(row), "");
        EXPECT_FALSE(model.Color(row).has_value());
    }
    // Asking for row 5 of a one-row model gives an index the model does not have, and data on it
    // returns an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(0).sibling(5, 0)).isValid());
}

TEST(ColorListModel, EditsThroughTheItemFunctionsAreAnnounced)
{
    TColorListModel model;
    model.SetLines({"A,1 1 1", "B,2 2 2"});
    std::vector<Lines> before;
    // The slot snapshots the lines when the signal fires, so each entry shows the rows as they
    // were before that edit; SetLine and SetLines must not fire it.
    QObject::connect(&model, &TColorListModel::aboutToBeEditedByView, [&] { before.push_back(model.Lines().ToVector()); });
    model.SetLine(0, "Own,0 0 0");
    model.SetLines({"A,1 1 1", "B,2 2 2"});
    EXPECT_TRUE(before.empty());

    EXPECT_TRUE(model.setData(model.index(1), QStringLiteral("Teal,0 128 128"), Qt::DisplayRole));
    // A DecorationRole write is refused and emits nothing, so the three snapshots come from
    // setData, insertRows and removeRows, in that order.
    EXPECT_FALSE(model.setData(model.index(1), QStringLiteral("x"), Qt::DecorationRole));
    EXPECT_TRUE(model.insertRows(2, 1));
    EXPECT_TRUE(model.removeRows(0, 1));
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0], (Lines{"A,1 1 1", "B,2 2 2"}));
    EXPECT_EQ(before[1], (Lines{"A,1 1 1", "Teal,0 128 128"}));
    // insertRows adds an empty line at row 2; removeRows(0, 1) then drops "A", leaving "Teal"
    // first.
    EXPECT_EQ(before[2], (Lines{"A,1 1 1", "Teal,0 128 128", ""}));
    EXPECT_EQ(model.Lines(), (Lines{"Teal,0 128 128", ""}));
    // 0 128 128 packs to 0x808000: red 0 in the low byte, blue 128 in the high one.
    EXPECT_COLOR_EQ(0x00808000u, *model.Color(0));
}

} // namespace
