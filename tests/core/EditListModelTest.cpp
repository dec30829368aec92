// The list editor's table model: names and value texts of the rows, the
// row colours they are painted in, in-place edits of names, and the model
// tester over resets, rewritten lines and moves.
#include "core/EditListModel.h"

#include "ColorTestUtils.h"
#include "colour/QtColor.h"
#include "core/EditListLines.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

QString HashHex(TColor c)
{
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(c), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

TColor Shown(const QVariant& value)
{
    return platform::FromQColor(value.value<QColor>());
}

struct CellCase {
    std::string line;
    const char* name;
    const char* value;          // with HashHex as the notation
    TColor background;          // after a row of colour 0x00102030 was supplied
    TColor textShown;           // with "Show Color Values"
};

class Cells : public testing::TestWithParam<CellCase> {};

TEST_P(Cells, ComeFromTheLine)
{
    const CellCase& c = GetParam();
    Lines lines{"Before,48 32 16", c.line};
    TColor last = 0;
    TEditListModel model(lines, last);
    model.FormatColor = HashHex;
    model.SetShowValues(true);
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("#302010"));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QString::fromUtf8(c.name)) << c.line;
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QString::fromUtf8(c.value)) << c.line;
    model.data(model.index(0, 1));
    EXPECT_COLOR_EQ(Shown(model.data(model.index(1, 0), Qt::BackgroundRole)), c.background) << c.line;
    model.data(model.index(0, 1));
    EXPECT_COLOR_EQ(Shown(model.data(model.index(1, 1), Qt::ForegroundRole)), c.textShown) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Cells,
    testing::Values(CellCase{"Red,232 19 19", "Red", "#E81313", 0x001313E8, clWhite},
                    CellCase{"Snow,255 250 250", "Snow", "#FFFAFA", 0x00FAFAFF, clBlack},
                    CellCase{"Navy,0 0 128", "Navy", "#000080", 0x00800000, clWhite},
                    CellCase{"Yellow,255 255 0", "Yellow", "#FFFF00", 0x0000FFFF, clBlack},
                    CellCase{"\"Red, dark\",139 0 0", "Red, dark", "#8B0000", 0x0000008B, clWhite},
                    // No colour: no value, and the colour supplied before it.
                    CellCase{"Few,1 2", "Few", "", 0x00102030, clWhite},
                    CellCase{"No value part", "No value part", "", 0x00102030, clWhite}));

TEST(EditListModel, HiddenValuesAreWrittenInTheRowColour)
{
    Lines lines{"Red,232 19 19", "Snow,255 250 250"};
    TColor last = 0;
    TEditListModel model(lines, last);
    model.FormatColor = HashHex;
    EXPECT_FALSE(model.ShowValues());
    EXPECT_COLOR_EQ(Shown(model.data(model.index(0, 0), Qt::ForegroundRole)), 0x001313E8);
    EXPECT_COLOR_EQ(Shown(model.data(model.index(1, 1), Qt::ForegroundRole)), 0x00FAFAFF);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.SetShowValues(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_COLOR_EQ(Shown(model.data(model.index(0, 0), Qt::ForegroundRole)), clWhite);
    EXPECT_COLOR_EQ(Shown(model.data(model.index(1, 1), Qt::ForegroundRole)), clBlack);
}

TEST(EditListModel, TheLastSuppliedRowColourIsKept)
{
    Lines lines{"Red,232 19 19", "Snow,255 250 250"};
    TColor last = 0;
    TEditListModel model(lines, last);
    model.FormatColor = HashHex;
    model.data(model.index(1, 1));
    EXPECT_COLOR_EQ(last, 0x00FAFAFF);
    model.data(model.index(0, 1));
    EXPECT_COLOR_EQ(last, 0x001313E8);
}

TEST(EditListModel, HeadersNameTheColumns)
{
    Lines lines;
    TColor last = 0;
    TEditListModel model(lines, last);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Color Name"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Color Value"));
}

TEST(EditListModel, NamesAreEditedThroughTheOwner)
{
    Lines lines{"Red,232 19 19", "Snow,255 250 250"};
    TColor last = 0;
    TEditListModel model(lines, last);
    std::vector<std::pair<int, QString>> edits;
    QObject::connect(&model, &TEditListModel::nameEdited, [&](int row, const QString& name) {
        edits.emplace_back(row, name);
        RenameLine(lines, row, name.toStdString(), ",");
        model.LineChanged(row);
    });
    EXPECT_FALSE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(1, 0), QStringLiteral("Ignored")));
    model.SetNamesEditable(true);
    EXPECT_TRUE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("Value")));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("Snow"));
    EXPECT_TRUE(model.setData(model.index(1, 0), QStringLiteral("Snow, white")));
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].first, 1);
    EXPECT_EQ(lines[1], "\"Snow, white\",255 250 250");
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("Snow, white"));
}

// The model rewrites the line itself, and says so only when the line changed.
TEST(EditListModel, ARenameRewritesOnlyANameThatChanges)
{
    struct Case {
        const char* what;
        std::string line;
        std::string name;
        std::string after;
        bool edited;
    };
    const std::vector<Case> cases = {
        {"a new name", "Red,232 19 19", "Crimson", "Crimson,232 19 19", true},
        {"a name with a comma is quoted", "Red,232 19 19", "Red, dark", "\"Red, dark\",232 19 19", true},
        {"the shown name, with blanks around it in the file", " Snow ,255 250 250", " Snow ", " Snow ,255 250 250",
         false},
        {"the shown name of a quoted entry", "\"Plain\",1 2 3", "Plain", "\"Plain\",1 2 3", false},
        {"blanks that the write trims away", "Snow,255 250 250", " Snow ", "Snow,255 250 250", false},
        {"blanks trimmed off a name in the file", " Snow ,255 250 250", "Snow", "Snow,255 250 250", true},
        {"no value part", "no value part", "Other", "no value part", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines{"First,1 1 1", c.line};
        TColor last = 0;
        TEditListModel model(lines, last);
        int edits = 0;
        int changedRows = 0;
        QObject::connect(&model, &TEditListModel::edited, [&] { ++edits; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& from, const QModelIndex&) { changedRows += from.row() == 1; });
        EXPECT_EQ(model.Rename(1, c.name), c.edited);
        EXPECT_EQ(lines, (Lines{"First,1 1 1", c.after}));
        EXPECT_EQ(edits, c.edited ? 1 : 0);
        EXPECT_EQ(changedRows, c.edited ? 1 : 0);
        EXPECT_FALSE(model.Rename(2, "Outside"));
        EXPECT_FALSE(model.Rename(-1, "Outside"));
    }
}

// A move by one row is the case where Qt's destination (counted before the
// move) and the list's (counted after it) differ by one.
TEST(EditListModel, MovesByOneRowCarryTheirRowAlong)
{
    Lines lines{"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4"};
    TColor last = 0;
    TEditListModel model(lines, last);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QPersistentModelIndex a(model.index(0, 0));
    const QPersistentModelIndex b(model.index(1, 0));
    ASSERT_TRUE(MoveLine(lines, 0, 1));
    model.LineMoved(0, 1);
    EXPECT_EQ(a.row(), 1);
    EXPECT_EQ(b.row(), 0);
    EXPECT_EQ(model.data(a).toString(), QStringLiteral("A"));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("B"));

    const QPersistentModelIndex d(model.index(3, 0));
    ASSERT_TRUE(MoveLine(lines, 3, 2));
    model.LineMoved(3, 2);
    EXPECT_EQ(d.row(), 2);
    EXPECT_EQ(model.data(d).toString(), QStringLiteral("D"));
    EXPECT_EQ(model.data(model.index(3, 0)).toString(), QStringLiteral("C"));
}

TEST(EditListModel, FollowsResetsChangesAndMoves)
{
    Lines lines{"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4"};
    TColor last = 0;
    TEditListModel model(lines, last);
    model.FormatColor = HashHex;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.data(model.index(3, 0)).toString(), QStringLiteral("D"));

    ASSERT_TRUE(MoveLine(lines, 0, 2));
    model.LineMoved(0, 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("B"));
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), QStringLiteral("A"));
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), QStringLiteral("#010101"));
    ASSERT_TRUE(MoveLine(lines, 3, 1));
    model.LineMoved(3, 1);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("D"));

    lines[0] = "Changed,9 9 9";
    model.LineChanged(0);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("#090909"));

    lines = {"Only,5 5 5"};
    model.LinesReset();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Only"));
    model.SetShowValues(true);
    model.Repaint();
    lines.clear();
    model.LinesReset();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(EditListModel, LinesRewrittenInPlaceAreReadAgain)
{
    Lines lines{"A,1 1 1", "B,2 2 2"};
    TColor last = 0;
    TEditListModel model(lines, last);
    model.FormatColor = HashHex;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    int resets = 0;
    int changes = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("#020202"));
    lines = {"X,9 9 9", "Y,8 8 8"};
    model.LinesChanged();
    EXPECT_EQ(resets, 0); // the views keep their selection
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("X"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("#080808"));
    // A changed count is no rewrite in place.
    lines.push_back("Z,7 7 7");
    model.LinesChanged();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.rowCount(), 3);
}

// Until the owner says the lines were replaced, no row past them is read.
TEST(EditListModel, ShowsNoRowPastTheLines)
{
    Lines lines{"A,1 1 1", "B,2 2 2"};
    TColor last = 0;
    TEditListModel model(lines, last);
    lines.pop_back();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.data(model.index(1, 0)).isValid());
}

} // namespace
