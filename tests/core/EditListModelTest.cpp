// The list editor's table model: names and value texts of the rows, the
// row colours they are painted in, in-place edits of names, its own edits of
// the lines with the signals each gives the views, and the model tester over
// all of them.
#include "core/EditListModel.h"

#include "ColorTestUtils.h"
#include "colour/QtColor.h"
#include "core/EditListEntry.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using Lines = std::vector<std::string>;

// Formats a colour as # and two upper-case hex digits per channel, red first. Row "Before,48 32
// 16" has colour 0x00102030 and reads as #302010. It is set as FormatColor so the value texts are
// known in advance.
QString HashHex(TColor c)
{
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(c), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Turns a colour role's QColor back into a TColor so it can be compared with the table.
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

// The model reads the lines vector in place and writes each row colour it hands out into last. A
// line without a colour falls back to the last colour supplied, so Few and No value part get row
// 0's 0x00102030 as background. With values shown, text is black on the light Snow and Yellow and
// white on the rest.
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
    // Sets the last supplied colour to row 0's just before a colour role is read, so the fallback
    // is the same for every case.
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

// A name longer than any cell is shown only in part, cut between
// characters; editing it starts from the whole name.
struct LongNameCase {
    std::string name;
    std::size_t shownBytes;  // of the name, from its start
};

class LongNames : public testing::TestWithParam<LongNameCase> {};

// Display text stops at 2000 bytes and never inside a UTF-8 sequence. After 1999 a's the two-byte
// letter does not fit, so the cut falls at 1999; after 1998 it fits and 2000 bytes show. A
// three-byte sign after 1998 a's is dropped whole. EditRole and Name give the whole name.
TEST_P(LongNames, AreShownAsFarAsACellGoes)
{
    const LongNameCase& c = GetParam();
    // Quoting the name keeps all of it in one field whatever it holds.
    Lines lines{"\"" + c.name + "\",1 2 3"};
    TColor last = 0;
    TEditListModel model(lines, last);
    EXPECT_EQ(model.data(model.index(0, 0)).toString().toStdString(), c.name.substr(0, c.shownBytes));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole).toString().toStdString(), c.name);
    EXPECT_EQ(model.Name(0), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LongNames,
    testing::Values(LongNameCase{"Red", 3}, LongNameCase{std::string(2000, 'a'), 2000},
                    LongNameCase{std::string(2001, 'a'), 2000},
                    LongNameCase{std::string(10000000, 'b'), 2000},
                    // "\xC3\xA9" (e acute) would be cut after its first byte.
                    LongNameCase{std::string(1999, 'a') + "\xC3\xA9" + "z", 1999},
                    LongNameCase{std::string(1998, 'a') + "\xC3\xA9" + "z", 2000},
                    // "\xE2\x82\xAC" (euro) would lose its last byte.
                    LongNameCase{std::string(1998, 'a') + "\xE2\x82\xAC", 1998}));

// With values hidden, both columns are written in the row colour itself, the same colour as the
// row's background. SetShowValues(true) sends one dataChanged and switches the text to white or
// black.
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

// last holds the colour of the row read most recently: reading row 1 and then row 0 leaves Red's
// 0x001313E8.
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

// Only the horizontal header texts are checked, on an empty list.
TEST(EditListModel, HeadersNameTheColumns)
{
    Lines lines;
    TColor last = 0;
    TEditListModel model(lines, last);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Color Name"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Color Value"));
}

// Names are read-only until SetNamesEditable(true), and even then only column 0 accepts an edit.
// An accepted setData emits nameEdited with the row. The handler connected here records it and
// calls Rename, which writes the comma-bearing name into lines[1], quoted.
TEST(EditListModel, NamesAreEditedThroughTheOwner)
{
    Lines lines{"Red,232 19 19", "Snow,255 250 250"};
    TColor last = 0;
    TEditListModel model(lines, last);
    std::vector<std::pair<int, QString>> edits;
    QObject::connect(&model, &TEditListModel::nameEdited, [&](int row, const QString& name) {
        edits.emplace_back(row, name);
        model.Rename(row, name.toStdString());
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
    // Passing the name the row shows leaves the line untouched, blanks and quotes included. A name
    // that differs only in blanks the write trims gives the same line. Both return false with no
    // signal. A real change emits edited once and one dataChanged starting at that row. Rows 2 and
    // -1 lie outside the two lines.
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
    // The tester checks every signal and index the model gives from here on, and aborts the test
    // on the first inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QPersistentModelIndex a(model.index(0, 0));
    const QPersistentModelIndex b(model.index(1, 0));
    // A move down by one is reported to Qt with the destination one row further. The persistent
    // indexes following their rows show the change was reported as a move, not a reset.
    ASSERT_TRUE(model.Move(0, 1));
    EXPECT_EQ(a.row(), 1);
    EXPECT_EQ(b.row(), 0);
    EXPECT_EQ(model.data(a).toString(), QStringLiteral("A"));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("B"));

    const QPersistentModelIndex d(model.index(3, 0));
    // A move up by one, where Qt's destination and the list's are both 2.
    ASSERT_TRUE(model.Move(3, 2));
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

    // Move(0, 2) turns the list into B C A D, and Move(3, 1) then makes it B D C A. The value text
    // of A follows it to row 2.
    ASSERT_TRUE(model.Move(0, 2));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("B"));
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), QStringLiteral("A"));
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), QStringLiteral("#010101"));
    ASSERT_TRUE(model.Move(3, 1));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("D"));

    // The change runs on the lines, and the next read sees it.
    model.Rewrite([](Lines& rewritten) { rewritten[0] = "Changed,9 9 9"; });
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("#090909"));

    // Reset replaces the lines, first with one line and then with none.
    model.Reset({"Only,5 5 5"});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Only"));
    // Showing values and repainting a one-row model must also keep the tester satisfied.
    model.SetShowValues(true);
    model.Repaint();
    model.Reset({});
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
    // With the count unchanged, the rewrite is one dataChanged and no reset, and the new texts
    // show at once.
    model.Rewrite([](Lines& rewritten) { rewritten = {"X,9 9 9", "Y,8 8 8"}; });
    EXPECT_EQ(resets, 0); // the views keep their selection
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("X"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("#080808"));
    // A changed count is no rewrite in place.
    model.Rewrite([](Lines& rewritten) { rewritten.push_back("Z,7 7 7"); });
    // A changed count cannot be sent as a data change, so the rewrite resets.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.rowCount(), 3);
}

// Lines changed behind the model's back: no row past them is read.
TEST(EditListModel, ShowsNoRowPastTheLines)
{
    Lines lines{"A,1 1 1", "B,2 2 2"};
    TColor last = 0;
    TEditListModel model(lines, last);
    // The vector shrinks without the model being told. rowCount follows the vector's size, and row
    // 1 gives an invalid value rather than a read past the end.
    lines.pop_back();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.data(model.index(1, 0)).isValid());
}

// What the views and the form hear of a change, in order.
class SignalLog {
public:
    // Logs the structural and change signals the views use, plus the model's own aboutToEdit and
    // edited, one entry per signal.
    explicit SignalLog(TEditListModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                             Add("moved " + Rows(first, last) + " to " + std::to_string(destination));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) { Add("removed " + Rows(first, last)); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) { Add("inserted " + Rows(first, last)); });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { Add("reset"); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, [this] { Add("layout"); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             Add("changed " + Rows(from.row(), to.row()) + " columns "
                                 + Rows(from.column(), to.column()));
                         });
        QObject::connect(&model, &TEditListModel::aboutToEdit, [this] { Add("about to edit"); });
        QObject::connect(&model, &TEditListModel::edited, [this] { Add("edited"); });
    }
    std::string Text() const { return text_; }

private:
    // A row or column range written as first-last.
    static std::string Rows(int first, int last) { return std::to_string(first) + "-" + std::to_string(last); }
    // Joins entries with a comma and a blank, in the order the signals arrive.
    void Add(const std::string& entry) { text_ += text_.empty() ? entry : ", " + entry; }
    std::string text_;
};

// The names of the rows as the model shows them, one blank between two.
std::string ShownNames(const TEditListModel& model)
{
    std::string names;
    for (int row = 0; row < model.rowCount(); ++row)
        names += (row == 0 ? "" : " ") + model.data(model.index(row, 0)).toString().toStdString();
    return names;
}

// One edit, the lines and shown names it leaves, and the signals it is expected to give.
struct OperationCase {
    const char* what;
    std::function<void(TEditListModel&, Lines&)> operation;
    Lines after;
    const char* names;   // the rows shown after it
    const char* heard; // what SignalLog heard
};

void PrintTo(const OperationCase& c, std::ostream* os)
{
    *os << c.what;
}

class Operations : public testing::TestWithParam<OperationCase> {};

// The log is attached after the first reads, so it hears only the operation.
TEST_P(Operations, ChangeTheLinesBetweenTheirSignals)
{
    const OperationCase& c = GetParam();
    Lines lines{"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4"};
    TColor last = 0;
    TEditListModel model(lines, last);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(ShownNames(model), "A B C D"); // every row read before the change
    const SignalLog log(model);
    c.operation(model, lines);
    EXPECT_EQ(lines, c.after);
    EXPECT_EQ(ShownNames(model), c.names);
    EXPECT_EQ(log.Text(), c.heard);
}

// The starting lines, expected back from every operation that changes nothing.
const Lines Abcd{"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4"};

// An edit is heard as about to edit, then Qt's own signal, then edited; an edit that changes
// nothing is silent. A move down reports its destination one row further: Move(1, 3) is heard as
// moved to 4. One removed run gives one rowsRemoved and two runs give a reset, and rows past the
// end are skipped. A Reorder is always a reset, and one whose outcome stops at a line ends without
// edited. Reset and Reload give only the reset.
INSTANTIATE_TEST_SUITE_P(
    EditListModel, Operations,
    testing::Values(
        OperationCase{"a rename", [](TEditListModel& m, Lines&) { m.Rename(1, "Bee"); },
                      {"A,1 1 1", "Bee,2 2 2", "C,3 3 3", "D,4 4 4"}, "A Bee C D", "about to edit, changed 1-1 columns 0-1, edited"},
        OperationCase{"a rename to the shown name", [](TEditListModel& m, Lines&) { m.Rename(1, "B"); }, Abcd,
                      "A B C D", ""},
        // Qt counts the destination before the move.
        OperationCase{"a move down", [](TEditListModel& m, Lines&) { m.Move(0, 2); },
                      {"B,2 2 2", "C,3 3 3", "A,1 1 1", "D,4 4 4"}, "B C A D", "about to edit, moved 0-0 to 3, edited"},
        OperationCase{"a move up", [](TEditListModel& m, Lines&) { m.Move(3, 1); },
                      {"A,1 1 1", "D,4 4 4", "B,2 2 2", "C,3 3 3"}, "A D B C", "about to edit, moved 3-3 to 1, edited"},
        OperationCase{"a move to the last row", [](TEditListModel& m, Lines&) { m.Move(1, 3); },
                      {"A,1 1 1", "C,3 3 3", "D,4 4 4", "B,2 2 2"}, "A C D B", "about to edit, moved 1-1 to 4, edited"},
        OperationCase{"a move onto itself", [](TEditListModel& m, Lines&) { m.Move(2, 2); }, Abcd, "A B C D", ""},
        OperationCase{"a move past the lines", [](TEditListModel& m, Lines&) { m.Move(0, 4); }, Abcd, "A B C D", ""},
        OperationCase{"a move from before the lines", [](TEditListModel& m, Lines&) { m.Move(-1, 2); }, Abcd,
                      "A B C D", ""},
        OperationCase{"a removal of one row", [](TEditListModel& m, Lines&) { m.Remove({0}); },
                      {"B,2 2 2", "C,3 3 3", "D,4 4 4"}, "B C D", "about to edit, removed 0-0, edited"},
        OperationCase{"a removal of one run", [](TEditListModel& m, Lines&) { m.Remove({1, 2}); },
                      {"A,1 1 1", "D,4 4 4"}, "A D", "about to edit, removed 1-2, edited"},
        OperationCase{"a removal of two runs", [](TEditListModel& m, Lines&) { m.Remove({0, 2, 3}); },
                      {"B,2 2 2"}, "B", "about to edit, reset, edited"},
        OperationCase{"a removal with a row past the lines", [](TEditListModel& m, Lines&) { m.Remove({3, 9}); },
                      {"A,1 1 1", "B,2 2 2", "C,3 3 3"}, "A B C", "about to edit, removed 3-3, edited"},
        OperationCase{"a removal of no row", [](TEditListModel& m, Lines&) { m.Remove({}); }, Abcd, "A B C D", ""},
        OperationCase{"a removal only past the lines", [](TEditListModel& m, Lines&) { m.Remove({4}); }, Abcd,
                      "A B C D", ""},
        OperationCase{"a rewrite in place",
                      [](TEditListModel& m, Lines&) { m.Rewrite([](Lines& l) { l[2] = "Sea,3 3 3"; }); },
                      {"A,1 1 1", "B,2 2 2", "Sea,3 3 3", "D,4 4 4"}, "A B Sea D", "about to edit, changed 0-3 columns 0-1, edited"},
        OperationCase{"a rewrite that adds a line",
                      [](TEditListModel& m, Lines&) { m.Rewrite([](Lines& l) { l.push_back("E,5 5 5"); }); },
                      {"A,1 1 1", "B,2 2 2", "C,3 3 3", "D,4 4 4", "E,5 5 5"}, "A B C D E", "about to edit, reset, edited"},
        OperationCase{"a sort in place",
                      [](TEditListModel& m, Lines&) {
                          // The reversal keeps the count, yet a reorder is still sent as a reset,
                          // unlike Rewrite.
                          m.Reorder([](Lines& l) {
                              std::reverse(l.begin(), l.end());
                              return ListActionOutcome{};
                          });
                      },
                      {"D,4 4 4", "C,3 3 3", "B,2 2 2", "A,1 1 1"}, "D C B A", "about to edit, reset, edited"},
        OperationCase{"a sort that stops at a line",
                      [](TEditListModel& m, Lines&) {
                          // The outcome says the reorder stopped at row 2, and the lines stay as
                          // they were.
                          m.Reorder([](Lines&) { return ListActionOutcome::StoppedAt(LineFault::NoColorValues, 2); });
                      },
                      Abcd, "A B C D", "about to edit, reset"},
        OperationCase{"a reset", [](TEditListModel& m, Lines&) { m.Reset({"X,9 9 9"}); }, {"X,9 9 9"}, "X",
                      "reset"},
        OperationCase{"a reload by the lines' owner",
                      [](TEditListModel& m, Lines& lines) { m.Reload([&lines] { lines = {"Y,8 8 8", "Z,7 7 7"}; }); },
                      {"Y,8 8 8", "Z,7 7 7"}, "Y Z", "reset"}));

// A rewrite hands back what the rewrite returned.
TEST(EditListModel, ARewriteReturnsItsResult)
{
    Lines lines{"A,1 1 1"};
    TColor last = 0;
    TEditListModel model(lines, last);
    // Rewrite passes on whatever its callable returns: one line plus 41 is 42.
    EXPECT_EQ(model.Rewrite([](Lines& l) { return l.size() + 41; }), 42u);
}

// The duplicates' positions in the edited list go with their lines while
// the two pair one to one.
TEST(EditListModel, PairedPositionsMoveAndGoWithTheirLines)
{
    struct Case {
        const char* what;
        std::vector<int> positions;
        std::function<void(TEditListModel&)> operation;
        Lines after;
        std::vector<int> positionsAfter;
    };
    const std::vector<Case> cases = {
        {"a move", {5, 6, 7}, [](TEditListModel& m) { m.Move(0, 2); }, {"B,2 2 2", "C,3 3 3", "A,1 1 1"}, {6, 7, 5}},
        {"a removal", {5, 6, 7}, [](TEditListModel& m) { m.Remove({1}); }, {"A,1 1 1", "C,3 3 3"}, {5, 7}},
        {"a removal of two runs", {5, 6, 7}, [](TEditListModel& m) { m.Remove({0, 2}); }, {"B,2 2 2"}, {6}},
        {"unpaired: a move", {5}, [](TEditListModel& m) { m.Move(0, 2); }, {"B,2 2 2", "C,3 3 3", "A,1 1 1"}, {5}},
        {"unpaired: a removal", {}, [](TEditListModel& m) { m.Remove({1}); }, {"A,1 1 1", "C,3 3 3"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"};
        std::vector<int> positions = c.positions;
        TColor last = 0;
        TEditListModel model(lines, last);
        // The model keeps this vector and changes it with later moves and removals, including
        // those sent as a reset, as long as it holds one entry per line. Against three lines, {5}
        // and {} do not pair, so they stay as they were.
        model.PairPositions(positions);
        c.operation(model);
        EXPECT_EQ(lines, c.after);
        EXPECT_EQ(positions, c.positionsAfter);
    }
}

} // namespace
