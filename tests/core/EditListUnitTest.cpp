// The list editor's state: loading a list keeps its encoding for the save,
// a list that cannot be read is never written over, the selected entry
// must be a line, and Undo goes back to the lines of the last undo point.
#include "core/EditListUnit.h"

#include "FileTestUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using Lines = std::vector<std::string>;

// A fresh unit before any Load has no lines, row 0 selected and both sort flags on.
// ProhibitedChars holds exactly three characters, and DupHeader ends in a space.
TEST(EditListUnit, StartsAsTheEditorExpects)
{
    const TEditListUnit unit;
    EXPECT_TRUE(unit.EditList.empty());
    EXPECT_EQ(unit.SelIndex, 0);
    EXPECT_FALSE(unit.EditorOpen);
    EXPECT_FALSE(unit.RestoreFromTray);
    EXPECT_TRUE(unit.lSortNameAZ);
    EXPECT_TRUE(unit.lSortColorLD);
    EXPECT_EQ(unit.ProhibitedChars, (std::set<char>{'"', '\'', ','}));
    EXPECT_EQ(unit.EditHeader, "");
    EXPECT_EQ(unit.DupHeader, "List Duplicate Colors ");
}

// Each row gives one file to load, the lines Load should give, and the bytes Save should write
// after entry 0 is renamed.
struct SaveCase {
    const char* what;
    std::string fileBytes;
    Lines expectedLines;
    std::string savedBytes;  // after renaming the first entry to "New"
};

class LoadAndSave : public testing::TestWithParam<SaveCase> {};

TEST_P(LoadAndSave, KeepsTheEncodingAndTheLineEnds)
{
    const SaveCase& c = GetParam();
    TempFolder folder;
    const std::string file = folder.withFile(c.fileBytes);
    TEditListUnit unit;
    // These indexes are filled before Load so the test can see that Load empties them.
    unit.DupIndexList = {3, 4};
    ASSERT_TRUE(unit.Load(file).ok()) << c.what;
    EXPECT_EQ(unit.EditList, c.expectedLines) << c.what;
    EXPECT_TRUE(unit.DupIndexList.empty()) << c.what;
    // Only the name of entry 0 changes, so any other difference between the bytes read and the
    // bytes written comes from the encoding, the byte order mark or the line ends.
    unit.EditList[0] = "New,1 2 3";
    ASSERT_TRUE(unit.Save(",").ok()) << c.what;
    EXPECT_EQ(ReadBytes(file), c.savedBytes) << c.what;
}

// In the case with a mark, the last line has no line end in the file yet gets CR LF on save,
// because the file's line end is written after every line. The UTF-16 strings hold NUL bytes, so
// they are built with a length: 12 and 24 count their bytes. Each "\0" is closed before a digit so
// that it is not read as a longer octal escape such as "\01".
INSTANTIATE_TEST_SUITE_P(
    Files, LoadAndSave,
    testing::Values(SaveCase{"UTF-8, LF", "Old,1 2 3\nRed,255 0 0\n", {"Old,1 2 3", "Red,255 0 0"},
                             "New,1 2 3\nRed,255 0 0\n"},
                    SaveCase{"UTF-8, CR LF", "Old,1 2 3\r\nRed,255 0 0\r\n", {"Old,1 2 3", "Red,255 0 0"},
                             "New,1 2 3\r\nRed,255 0 0\r\n"},
                    SaveCase{"UTF-8 with mark", "\xEF\xBB\xBFOld,1 2 3\r\nGr\xC3\xBCn,0 255 0", {"Old,1 2 3", "Gr\xC3\xBCn,0 255 0"},
                             "\xEF\xBB\xBFNew,1 2 3\r\nGr\xC3\xBCn,0 255 0\r\n"},
                    SaveCase{"UTF-16 LE", std::string("\xFF\xFEO\0,\0" "1\0\r\0\n\0", 12), {"O,1"},
                             std::string("\xFF\xFEN\0e\0w\0,\0" "1\0 \0" "2\0 \0" "3\0\r\0\n\0", 24)}));

// Rows deleted, sorted or moved may leave a line that is no entry first;
// the save puts the first entry before it, in the file and in EditList.
TEST(EditListUnit, TheSaveWritesAnEntryFirst)
{
    TempFolder folder;
    // The loaded file is LF only, so the saves below write LF ends.
    const std::string file = folder.withFile("Old,1 2 3\n");
    TEditListUnit unit;
    ASSERT_TRUE(unit.Load(file).ok());
    unit.EditList = {"", "# comment", "Red,255 0 0", "Blue,0 0 255"};
    ASSERT_TRUE(unit.Save(",").ok());
    // Red, the first entry, moves to the top. The blank line and the comment keep their order
    // behind it, and Blue stays last.
    EXPECT_EQ(ReadBytes(file), "Red,255 0 0\n\n# comment\nBlue,0 0 255\n");
    // EditList is put in the same order as the file, so the grid shows what was written.
    EXPECT_EQ(unit.EditList, (Lines{"Red,255 0 0", "", "# comment", "Blue,0 0 255"}));

    // Neither of these two lines is an entry, so there is nothing to move to the top and Save
    // refuses.
    unit.EditList = {"", "# comment"};
    const TStatus saved = unit.Save(",");
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(saved.message, "The Color List is not saved: none of its lines would be a Color entry, so it could "
                             "not be opened again.");
    // The refused save leaves the bytes of the earlier save untouched.
    EXPECT_EQ(ReadBytes(file), "Red,255 0 0\n\n# comment\nBlue,0 0 255\n");
}

TEST(EditListUnit, AListThatCannotBeReadIsNeverWritten)
{
    TempFolder folder;
    // The file is 15 bytes with a NUL after "Bin". The length is given so the string keeps the
    // bytes past the NUL.
    const std::string file = folder.withFile(std::string("Bin\0ary,1 2 3\r\n", 15));
    TEditListUnit unit;
    // These lines from before show that a failed Load still empties EditList.
    unit.EditList = {"Earlier,1 2 3"};
    const TStatus loaded = unit.Load(file);
    ASSERT_FALSE(loaded.ok());
    EXPECT_TRUE(unit.EditList.empty());
    EXPECT_FALSE(unit.Readable);
    // Typing into the editor after the failed Load does not make the file writable: Readable stays
    // false and Save fails.
    unit.EditList = {"Typed,1 2 3"};
    EXPECT_FALSE(unit.Save(",").ok());
    EXPECT_EQ(ReadBytes(file), std::string("Bin\0ary,1 2 3\r\n", 15));
}

TEST(EditListUnit, AMissingListReportsWhy)
{
    TempFolder folder;
    TEditListUnit unit;
    const TStatus loaded = unit.Load(folder.path("gone.txt"));
    ASSERT_FALSE(loaded.ok());
    // The message names the file that could not be opened.
    EXPECT_NE(loaded.message.find("gone.txt"), std::string::npos) << loaded.message;
    EXPECT_FALSE(unit.Readable);
    // Neither the failed Load nor the refused Save may create the missing file.
    EXPECT_FALSE(FileExists(folder.path("gone.txt")));
    EXPECT_FALSE(unit.Save(",").ok());
    EXPECT_FALSE(FileExists(folder.path("gone.txt")));
}

TEST(EditListUnit, AFailedSaveLeavesTheFileWhole)
{
    // The test takes write permission off the folder. Root is not stopped by that, so the save
    // would succeed and the test would prove nothing.
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    const std::string file = folder.withFile("Old,1 2 3\r\n");
    TEditListUnit unit;
    ASSERT_TRUE(unit.Load(file).ok());
    unit.EditList = {"New,1 2 3"};
    ::chmod(folder.dir.path().toLocal8Bit().constData(), 0500);
    // The folder is at 0500 here, readable and searchable but not writable, so the save must fail.
    const TStatus saved = unit.Save(",");
    ::chmod(folder.dir.path().toLocal8Bit().constData(), 0700);
    // The mode was put back to 0700 before this ASSERT. A failing ASSERT returns at once and would
    // otherwise leave the folder read-only for TempFolder to remove.
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(ReadBytes(file), "Old,1 2 3\r\n");
    // The failed save keeps the edited lines in EditList.
    EXPECT_EQ(unit.EditList, (Lines{"New,1 2 3"}));
}

TEST(EditListUnit, LoadAndItsOwnSavesKeepTheStampOfTheFile)
{
    using Verdict = ColorListWriteCheck::Verdict;
    TempFolder folder;
    const std::string file = folder.withFile("Old,1 2 3\r\n");
    TEditListUnit unit;
    ASSERT_TRUE(unit.Load(file).ok());
    // Right after Load the kept stamp matches the file, so a save may go ahead.
    EXPECT_EQ(unit.CheckBeforeSave().verdict, Verdict::Write);
    unit.EditList = {"New,1 2 3"};
    ASSERT_TRUE(unit.Save(",").ok());
    // Each successful Save updates the kept stamp, so the unit's own write does not count as a
    // change by someone else.
    EXPECT_EQ(unit.CheckBeforeSave().verdict, Verdict::Write);
    unit.EditList = {"Newer,1 2 3"};
    ASSERT_TRUE(unit.Save(",").ok());
    EXPECT_EQ(unit.CheckBeforeSave().verdict, Verdict::Write);

    // A change made outside the unit makes it ask before writing over the file.
    WriteBytes(file, "Other,1 2 3\r\n");
    EXPECT_EQ(unit.CheckBeforeSave().verdict, Verdict::Ask);
    // The changed file holds a NUL byte (14 bytes, with the length given), so writing over it is
    // refused.
    WriteBytes(file, std::string("Other\0,1 2 3\r\n", 14));
    EXPECT_EQ(unit.CheckBeforeSave().verdict, Verdict::Refuse);
}

struct SelectionCase {
    int selIndex;
    bool selected;
};

class SelectedEntry : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectedEntry, IsALineOfTheList)
{
    TEditListUnit unit;
    unit.EditList = {"A,1 1 1", "B,2 2 2", "C,3 3 3"};
    unit.SelIndex = GetParam().selIndex;
    EXPECT_EQ(unit.HasSelectedEntry(), GetParam().selected) << GetParam().selIndex;
}

// Rows 0 and 2 are the first and last of the three lines; -1, -2 and 3 fall outside them.
INSTANTIATE_TEST_SUITE_P(Indexes, SelectedEntry,
                         testing::Values(SelectionCase{-1, false}, SelectionCase{0, true}, SelectionCase{2, true},
                                         SelectionCase{3, false}, SelectionCase{-2, false}));

// Each step changes EditList as the editor's model would, after telling the
// unit what kind of change it is.
struct UndoCase {
    const char* what;
    std::function<void(TEditListUnit&)> steps;
    Lines undoLines;  // what Undo then goes back to
    Lines taken;      // what TakeUndoLines hands over
};

// This lets gtest print the case's label in its messages instead of the raw bytes of the struct,
// which holds a std::function.
void PrintTo(const UndoCase& c, std::ostream* os)
{
    *os << c.what;
}

class UndoPoint : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoPoint, IsTheLinesBeforeTheFirstChange)
{
    const UndoCase& c = GetParam();
    TEditListUnit unit;
    unit.EditList = {"A,1 1 1", "B,2 2 2"};
    // The steps start from an undo point at the two starting lines.
    unit.MarkUndoPoint();
    c.steps(unit);
    // UndoLines only reads the undo lines while TakeUndoLines hands them over. Both must give the
    // same lines.
    EXPECT_EQ(unit.UndoLines(), c.undoLines);
    EXPECT_EQ(unit.TakeUndoLines(), c.taken);
    // Once taken, the lines put back are the undo point.
    unit.EditList = c.taken;
    EXPECT_EQ(unit.UndoLines(), c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    EditListUnit, UndoPoint,
    testing::Values(
        UndoCase{"nothing changed", [](TEditListUnit&) {}, {"A,1 1 1", "B,2 2 2"}, {"A,1 1 1", "B,2 2 2"}},
        UndoCase{"one change",
                 [](TEditListUnit& u) {
                     u.KeepUndoLines();
                     u.EditList[0] = "X,9 9 9";
                 },
                 {"A,1 1 1", "B,2 2 2"},
                 {"A,1 1 1", "B,2 2 2"}},
        UndoCase{"two changes: the first one's copy stays",
                 [](TEditListUnit& u) {
                     u.KeepUndoLines();
                     u.EditList[0] = "X,9 9 9";
                     // A second KeepUndoLines before a new undo point keeps the copy made at the
                     // first one, so Undo goes back past both changes.
                     u.KeepUndoLines();
                     u.EditList.pop_back();
                 },
                 {"A,1 1 1", "B,2 2 2"},
                 {"A,1 1 1", "B,2 2 2"}},
        UndoCase{"a change, then a new undo point",
                 [](TEditListUnit& u) {
                     u.KeepUndoLines();
                     u.EditList[0] = "X,9 9 9";
                     // MarkUndoPoint drops the kept copy, and the lines as they are now, with X,
                     // become the undo point.
                     u.MarkUndoPoint();
                 },
                 {"X,9 9 9", "B,2 2 2"},
                 {"X,9 9 9", "B,2 2 2"}},
        UndoCase{"a new undo point, then a change",
                 [](TEditListUnit& u) {
                     // The lines are replaced without KeepUndoLines and then marked, so N becomes
                     // the point and the change after it is undone to N alone.
                     u.EditList = {"N,5 5 5"};
                     u.MarkUndoPoint();
                     u.KeepUndoLines();
                     u.EditList.push_back("M,6 6 6");
                 },
                 {"N,5 5 5"},
                 {"N,5 5 5"}}));

TEST(EditListUnit, ALoadIsTheUndoPoint)
{
    TempFolder folder;
    const std::string file = folder.withFile("A,1 1 1\r\n", "list.txt");
    TEditListUnit unit;
    unit.EditList = {"Old,1 1 1"};
    // An undo point and a kept copy of Old, followed by an edit, give Load an earlier state that
    // it has to drop.
    unit.MarkUndoPoint();
    unit.KeepUndoLines();
    unit.EditList = {"Edited,2 2 2"};
    ASSERT_TRUE(unit.Load(file).ok());
    // After Load, Undo goes back to the loaded lines, not to Old or Edited.
    EXPECT_EQ(unit.UndoLines(), (Lines{"A,1 1 1"}));
    // A list that cannot be read leaves nothing to go back to.
    unit.KeepUndoLines();
    EXPECT_FALSE(unit.Load(folder.path("missing.txt")).ok());
    EXPECT_EQ(unit.UndoLines(), Lines{});
}

} // namespace
