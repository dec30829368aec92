/*
 * Checks TCurrentColorList, which holds the lines of one colour-list file. Open loads the file and
 * judges it with a name separator, and leaves the current list alone when it refuses. AddFirst,
 * AddLast and Delete edit the lines in memory. SaveOrRollBack writes them back or, when writing
 * fails, takes back every edit made since the last save. CheckBeforeSave records the file's state
 * so that a later save can tell whether another program changed it. Line ends and text encoding
 * are written back as they were read, and chmod makes writes fail where a test needs that.
 */
#include "core/CurrentColorList.h"

#include "FileTestUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;
// The name separator that Open uses to judge whether the lines are colour entries.
const std::string Comma = ",";

TEST(CurrentColorList, NoListBeforeTheFirstOpen)
{
    const TCurrentColorList list;
    // Before any Open, FileName gives the placeholder "[none]" and there are no lines.
    EXPECT_EQ(list.FileName(), "[none]");
    EXPECT_FALSE(list.IsOpen());
    EXPECT_TRUE(list.Lines().empty());
}

TEST(CurrentColorList, OpenTakesTheFileOver)
{
    TempFolder folder;
    // The CR LF line ends are stripped from the lines held in memory.
    const std::string path = folder.withFile("Snow,255 250 250\r\nTeal,0 128 128\r\n");
    TCurrentColorList list;
    const ColorListLoad load = list.Open(path, Comma);
    EXPECT_EQ(load.outcome, ColorListLoad::Outcome::Opened);
    EXPECT_EQ(list.FileName(), path);
    EXPECT_TRUE(list.IsOpen());
    EXPECT_EQ(list.Lines(), (Lines{"Snow,255 250 250", "Teal,0 128 128"}));
}

// One kind of file that Open must refuse, with the outcome it should report. The what text names
// the case in failure output.
struct RefusedCase {
    const char* what;
    bool exists;
    std::string bytes;
    ColorListLoad::Outcome outcome;
};

class RefusedOpen : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOpen, LeavesTheOpenListAsItWas)
{
    const RefusedCase& c = GetParam();
    TempFolder folder;
    // This list is opened first, so the test can check that a refused Open keeps its name and
    // lines.
    const std::string open = folder.withFile("Previous,1 2 3\n", "open.txt");
    const std::string other = folder.path("other.txt");
    // When exists is false the other file is never created, which gives the Missing case.
    if (c.exists)
        WriteBytes(other, c.bytes);
    TCurrentColorList list;
    ASSERT_EQ(list.Open(open, Comma).outcome, ColorListLoad::Outcome::Opened);
    EXPECT_EQ(list.Open(other, Comma).outcome, c.outcome) << c.what;
    EXPECT_EQ(list.FileName(), open) << c.what;
    EXPECT_EQ(list.Lines(), Lines{"Previous,1 2 3"}) << c.what;
}

// "Red, dark,255 0 0" has two commas and so three fields, which makes it no colour list, and an
// empty file is refused the same way. The NUL case needs the explicit length 9, or the literal
// would end at the NUL byte.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedOpen,
    testing::Values(RefusedCase{"missing", false, "", ColorListLoad::Outcome::Missing},
                    RefusedCase{"three fields", true, "Red, dark,255 0 0\n", ColorListLoad::Outcome::NotAColorList},
                    RefusedCase{"empty", true, "", ColorListLoad::Outcome::NotAColorList},
                    RefusedCase{"NUL bytes", true, std::string("A,1 2 3\0\n", 9),
                                ColorListLoad::Outcome::NotAColorList}));

// The file's LF line ends stay as they were.
TEST(CurrentColorList, AddedAndDeletedEntriesAreSaved)
{
    TempFolder folder;
    const std::string path = folder.withFile("A,1 1 1\nB,2 2 2\nC,3 3 3\n");
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);

    // AddFirst puts the line before all the others.
    list.AddFirst("New,255 0 0");
    EXPECT_EQ(list.Lines(), (Lines{"New,255 0 0", "A,1 1 1", "B,2 2 2", "C,3 3 3"}));
    EXPECT_TRUE(list.SaveOrRollBack().ok());
    EXPECT_EQ(ReadBytes(path), "New,255 0 0\nA,1 1 1\nB,2 2 2\nC,3 3 3\n");

    // After index 2 ("B") is deleted, three lines remain. Index 3 is then out of range, so Delete
    // reports false and changes nothing.
    EXPECT_TRUE(list.Delete(2));
    EXPECT_FALSE(list.Delete(3));
    EXPECT_EQ(list.Lines(), (Lines{"New,255 0 0", "A,1 1 1", "C,3 3 3"}));
    EXPECT_TRUE(list.SaveOrRollBack().ok());
    EXPECT_EQ(ReadBytes(path), "New,255 0 0\nA,1 1 1\nC,3 3 3\n");
    EXPECT_EQ(list.FileName(), path);
}

TEST(CurrentColorList, EntriesAddedAtTheEndAreSavedOrTakenBackTogether)
{
    TempFolder folder;
    const std::string path = folder.withFile("A,1 1 1\nB,2 2 2\n");
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    // Both lines are added as one edit, and the leading blank of the second line is kept.
    list.AddLast({"color 1,255 0 0", " color 2,0 255 0"});
    EXPECT_EQ(list.Lines(), (Lines{"A,1 1 1", "B,2 2 2", "color 1,255 0 0", " color 2,0 255 0"}));
    // A read-only file makes the save fail. The rollback then removes both lines added at the end,
    // not only the last one.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(list.SaveOrRollBack().ok());
    EXPECT_EQ(list.Lines(), (Lines{"A,1 1 1", "B,2 2 2"}));
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    // After the rollback only this one line is pending, so the saved file gains a single entry.
    list.AddLast({"color 1,255 0 0"});
    EXPECT_TRUE(list.SaveOrRollBack().ok());
    EXPECT_EQ(ReadBytes(path), "A,1 1 1\nB,2 2 2\ncolor 1,255 0 0\n");
}

TEST(CurrentColorList, ALineIsFoundWhereItStandsOrElseWhereItFirstIs)
{
    TempFolder folder;
    const std::string path = folder.withFile("A,1 1 1\nB,2 2 2\nA,1 1 1\n");
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    // The second argument is the row to try first. Row 2 holds the text, so 2 is given; row 1 does
    // not, so the first match, 0, is given. Row 9 is out of range and falls back to the search.
    // Matching is case-sensitive, so "a,1 1 1" is not found.
    EXPECT_EQ(list.IndexOf("A,1 1 1", 2), std::optional<std::size_t>(2));
    EXPECT_EQ(list.IndexOf("A,1 1 1", 1), std::optional<std::size_t>(0));
    EXPECT_EQ(list.IndexOf("B,2 2 2", 9), std::optional<std::size_t>(1));
    EXPECT_EQ(list.IndexOf("a,1 1 1", 0), std::nullopt);
}

// The check asked nothing; a change another program makes before the new
// file replaces the old is kept, and the edit is taken back.
TEST(CurrentColorList, AChangeMadeAfterTheCheckIsNotWrittenOver)
{
    TempFolder folder;
    const std::string path = folder.withFile("A,1 1 1\r\n");
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    // The check records the file as it stands. WriteBytes then changes it the way another program
    // would.
    ASSERT_EQ(list.CheckBeforeSave().verdict, ColorListWriteCheck::Verdict::Write);
    WriteBytes(path, "A,1 1 1\r\nTheirs,5 5 5\r\n");
    list.AddFirst("Mine,2 2 2");
    // With VersionRead the save writes only if the file is still the version recorded at the
    // check. Here it is not, so the save fails, the file keeps the other content and the added
    // line is taken back.
    const TStatus saved = list.SaveOrRollBack(WriteOver::VersionRead);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.message, "Cannot save \"" + path + "\": another program changed it while it was being saved, and it "
                      "keeps that program's version.");
    EXPECT_EQ(ReadBytes(path), "A,1 1 1\r\nTheirs,5 5 5\r\n");
    EXPECT_EQ(list.Lines(), (Lines{"A,1 1 1"}));
    // Once the user chose to replace it, any version is written over.
    list.AddFirst("Mine,2 2 2");
    // AnyVersion writes over the changed file, and the file's CR LF line ends are kept.
    EXPECT_TRUE(list.SaveOrRollBack(WriteOver::AnyVersion).ok());
    EXPECT_EQ(ReadBytes(path), "Mine,2 2 2\r\nA,1 1 1\r\n");
}

TEST(CurrentColorList, AFailedSaveTakesTheEditsBack)
{
    TempFolder folder;
    const std::string bytes = "A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n";
    const std::string path = folder.withFile(bytes);
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    // The file is read-only from the start, so the coming save fails.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    list.AddFirst("New,255 0 0");
    EXPECT_TRUE(list.Delete(2));  // "B", after the insertion
    EXPECT_TRUE(list.Delete(0));  // "New"
    // Three edits are pending. The failed save takes all of them back, leaving both the lines and
    // the file as they were.
    const TStatus saved = list.SaveOrRollBack();
    ASSERT_FALSE(saved.ok());
    EXPECT_FALSE(saved.message.empty());
    EXPECT_EQ(list.Lines(), (Lines{"A,1 1 1", "B,2 2 2", "C,3 3 3"}));
    EXPECT_EQ(ReadBytes(path), bytes);

    // Once the file can be written, only the later edit is saved.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    // Only this delete is pending now, because the rollback dropped the earlier edits.
    EXPECT_TRUE(list.Delete(1));
    EXPECT_TRUE(list.SaveOrRollBack().ok());
    EXPECT_EQ(ReadBytes(path), "A,1 1 1\r\nC,3 3 3\r\n");
}

// A delete never leaves a line that is no entry first, where it would make
// the file one that no copy of the program opens: the first entry moves up
// before it, and the list opens again.
TEST(CurrentColorList, ADeleteNeverLeavesALineThatIsNoEntryFirst)
{
    TempFolder folder;
    const std::string path =
        folder.withFile("Snow,255 250 250\r\n\r\n# comment\r\nRed,255 0 0\r\nBlue,0 0 255\r\n");
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    // Deleting "Snow" would leave the blank line first, so "Red" moves up to the top and the blank
    // line and the comment follow it.
    EXPECT_TRUE(list.Delete(0));
    EXPECT_TRUE(list.SaveOrRollBack().ok());
    EXPECT_EQ(ReadBytes(path), "Red,255 0 0\r\n\r\n# comment\r\nBlue,0 0 255\r\n");
    EXPECT_EQ(list.Lines(), (Lines{"Red,255 0 0", "", "# comment", "Blue,0 0 255"}));
    TCurrentColorList again;
    // A fresh list opening the saved file shows that it is still accepted as a colour list.
    EXPECT_EQ(again.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
}

// A delete of the first entry that is not saved, because no entry would be
// left first or the file is read-only, takes back the entry that moved up
// with the delete.
struct UnsavedDeleteCase {
    // The what text names the case, lines holds the lines expected after the rollback, and mode is
    // set on the file before the save.
    const char* what;
    std::string bytes;
    Lines lines;
    mode_t mode;
    std::optional<std::string> error;  // the exact text, when it is the program's own
};

// Gives googletest the case name to print, instead of the raw bytes of the struct.
void PrintTo(const UnsavedDeleteCase& c, std::ostream* out)
{
    *out << c.what;
}

class UnsavedDelete : public testing::TestWithParam<UnsavedDeleteCase> {};

TEST_P(UnsavedDelete, LeavesTheLinesAndTheFileAsTheyWere)
{
    const UnsavedDeleteCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.withFile(c.bytes);
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    // Delete itself reports success; the refusal comes only at the save.
    EXPECT_TRUE(list.Delete(0));
    const TStatus saved = list.SaveOrRollBack();
    ASSERT_FALSE(saved.ok()) << c.what;
    // The message is compared only when it is set, because a read-only failure gives a message
    // from the system.
    if (c.error) {
        EXPECT_EQ(saved.message, *c.error) << c.what;
    }
    EXPECT_EQ(list.Lines(), c.lines) << c.what;
    EXPECT_EQ(ReadBytes(path), c.bytes) << c.what;
}

// In the first case no entry follows "Snow", so no line can move up and the program refuses the
// save with its own message. In the second case the file is read-only, so Red's move to the top is
// taken back together with the delete.
INSTANTIATE_TEST_SUITE_P(
    Lists, UnsavedDelete,
    testing::Values(UnsavedDeleteCase{"no entry left", "Snow,255 250 250\r\n\r\n# comment\r\n",
                                      {"Snow,255 250 250", "", "# comment"}, 0644,
                                      "The Color List is not saved: none of its lines would be a Color entry, so it "
                                      "could not be opened again."},
                    UnsavedDeleteCase{"a read-only file", "Snow,255 250 250\r\n\r\nRed,255 0 0\r\nBlue,0 0 255\r\n",
                                      {"Snow,255 250 250", "", "Red,255 0 0", "Blue,0 0 255"}, 0444, std::nullopt}));

TEST(CurrentColorList, ItsOwnSavesNeverLookLikeAnotherProgramsChange)
{
    using Verdict = ColorListWriteCheck::Verdict;
    TempFolder folder;
    const std::string path = folder.withFile("A,1 1 1\r\n");
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    // Each of the list's own saves updates the recorded state, so the next check still says Write.
    // Only the change made by WriteBytes turns it into Ask.
    EXPECT_EQ(list.CheckBeforeSave().verdict, Verdict::Write);
    list.AddFirst("B,2 2 2");
    ASSERT_TRUE(list.SaveOrRollBack().ok());
    EXPECT_EQ(list.CheckBeforeSave().verdict, Verdict::Write);
    list.AddFirst("C,3 3 3");
    ASSERT_TRUE(list.SaveOrRollBack().ok());
    EXPECT_EQ(list.CheckBeforeSave().verdict, Verdict::Write);
    EXPECT_EQ(ReadBytes(path), "C,3 3 3\r\nB,2 2 2\r\nA,1 1 1\r\n");

    WriteBytes(path, "Other,9 9 9\r\n");
    EXPECT_EQ(list.CheckBeforeSave().verdict, Verdict::Ask);
}

TEST(CurrentColorList, RollBackUndoesTheUnsavedEdits)
{
    TempFolder folder;
    const std::string path = folder.withFile("A,1 1 1\r\nB,2 2 2\r\n");
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    list.AddFirst("New,1 2 3");
    EXPECT_TRUE(list.Delete(2));
    // RollBack takes back both the insertion and the delete without writing to the file.
    list.RollBack();
    EXPECT_EQ(list.Lines(), (Lines{"A,1 1 1", "B,2 2 2"}));
    EXPECT_EQ(ReadBytes(path), "A,1 1 1\r\nB,2 2 2\r\n");
}

TEST(CurrentColorList, CloseForgetsTheList)
{
    TempFolder folder;
    const std::string path = folder.withFile("A,1 1 1\r\n");
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    list.AddFirst("New,1 2 3");
    // Close drops the pending edit together with the file name and the lines.
    list.Close();
    EXPECT_EQ(list.FileName(), "[none]");
    EXPECT_FALSE(list.IsOpen());
    EXPECT_TRUE(list.Lines().empty());
}

TEST(CurrentColorList, KeepsTheFilesEncoding)
{
    TempFolder folder;
    // UTF-16 little-endian with its byte-order mark: "A,1 2 3" CR LF.
    const std::string utf16(
        "\xFF\xFE" "A\0,\0" "1\0 \0" "2\0 \0" "3\0\r\0\n\0", 20);
    // The explicit length 20 keeps the NUL bytes: 2 bytes of byte-order mark plus 9 characters of
    // 2 bytes each.
    const std::string path = folder.withFile(utf16);
    TCurrentColorList list;
    ASSERT_EQ(list.Open(path, Comma).outcome, ColorListLoad::Outcome::Opened);
    // Document() reports the encoding found when the file was read.
    EXPECT_EQ(list.Document().encoding, platform::TextEncoding::Utf16LE);
    list.AddFirst("B,4 5 6");
    EXPECT_TRUE(list.SaveOrRollBack().ok());
    // The 38 bytes are the byte-order mark once, then two lines of 18 bytes each. The new line is
    // written in UTF-16LE with CR LF, like the line already there.
    EXPECT_EQ(ReadBytes(path), std::string("\xFF\xFE"
                                           "B\0,\0" "4\0 \0" "5\0 \0" "6\0\r\0\n\0"
                                           "A\0,\0" "1\0 \0" "2\0 \0" "3\0\r\0\n\0",
                                           38));
}

} // namespace
