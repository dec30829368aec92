// The new-list dialog's lists: the stack colour text, the lines of the
// empty and the stack list, the stack added to a list, and the bytes each
// leaves on disk, including the files it must leave alone.
#include "core/NewListFiles.h"

#include "FileTestUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;

// Pure red first; then colours whose three bytes differ, a system colour
// (kept as stored: its low byte is the index 15) and the no-colour value.
const StackColorValues Stack = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0xFFFFFF,
                                0x000000, clBtnFace, clNone, 0x010203, 0x0A0B0C,
                                0x808080, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x7F7F7F};

// Each slot becomes "color N", the name separator, then the low, middle and high byte in decimal:
// 0x123456 gives 86 52 18, and clBtnFace gives 15 0 0, its stored low byte.
const Lines StackLines = {"color 1,255 0 0",       "color 2,0 255 0",     "color 3,0 0 255",
                          "color 4,86 52 18",      "color 5,255 255 255", "color 6,0 0 0",
                          "color 7,15 0 0",        "color 8,255 255 255", "color 9,3 2 1",
                          "color 10,12 11 10",     "color 11,128 128 128", "color 12,255 255 0",
                          "color 13,255 0 255",    "color 14,0 255 255",  "color 15,127 127 127"};

// The same fifteen lines, each ended by CR LF, the last one included: what a new stack list file
// holds.
const std::string StackBytes = "color 1,255 0 0\r\ncolor 2,0 255 0\r\ncolor 3,0 0 255\r\ncolor 4,86 52 18\r\n"
                               "color 5,255 255 255\r\ncolor 6,0 0 0\r\ncolor 7,15 0 0\r\n"
                               "color 8,255 255 255\r\ncolor 9,3 2 1\r\ncolor 10,12 11 10\r\n"
                               "color 11,128 128 128\r\ncolor 12,255 255 0\r\ncolor 13,255 0 255\r\n"
                               "color 14,0 255 255\r\ncolor 15,127 127 127\r\n";

// ASCII text as UTF-16 little-endian bytes behind their mark (a test-side
// widening, so that the expectation is not worked out by the code under test).
std::string Utf16LE(const std::string& ascii)
{
    // FF FE is the UTF-16 little-endian byte order mark; each ASCII byte is then followed by a
    // zero byte, which widens ASCII text only.
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// ----------------------------------------------------------------- texts

struct TextCase {
    const char* what;
    StackColorValues stack;
    std::string nameSeparator;
    std::string valueSeparator;
    std::string text;
};

class StackText : public testing::TestWithParam<TextCase> {};

TEST_P(StackText, NamesTheSlotsAndJoinsThemWithSlashes)
{
    const TextCase& c = GetParam();
    // StackColorsText joins the fifteen entries with "/", with no slash after the last.
    EXPECT_EQ(StackColorsText(c.stack, c.nameSeparator, c.valueSeparator), c.text) << c.what;
}

// A default StackColorValues gives fifteen zeros; with {0x030201} only slot 1 is set, reading
// 1.2.3 with ";" and "." as separators.
INSTANTIATE_TEST_SUITE_P(
    Stacks, StackText,
    testing::Values(
        TextCase{"mixed, system colour as stored", Stack, ",", " ",
                 "color 1,255 0 0/color 2,0 255 0/color 3,0 0 255/color 4,86 52 18/color 5,255 255 255/"
                 "color 6,0 0 0/color 7,15 0 0/color 8,255 255 255/color 9,3 2 1/color 10,12 11 10/"
                 "color 11,128 128 128/color 12,255 255 0/color 13,255 0 255/color 14,0 255 255/"
                 "color 15,127 127 127"},
        TextCase{"all black", StackColorValues{}, ",", " ",
                 "color 1,0 0 0/color 2,0 0 0/color 3,0 0 0/color 4,0 0 0/color 5,0 0 0/color 6,0 0 0/"
                 "color 7,0 0 0/color 8,0 0 0/color 9,0 0 0/color 10,0 0 0/color 11,0 0 0/color 12,0 0 0/"
                 "color 13,0 0 0/color 14,0 0 0/color 15,0 0 0"},
        TextCase{"other separators", StackColorValues{0x030201}, ";", ".",
                 "color 1;1.2.3/color 2;0.0.0/color 3;0.0.0/color 4;0.0.0/color 5;0.0.0/color 6;0.0.0/"
                 "color 7;0.0.0/color 8;0.0.0/color 9;0.0.0/color 10;0.0.0/color 11;0.0.0/color 12;0.0.0/"
                 "color 13;0.0.0/color 14;0.0.0/color 15;0.0.0"}));

TEST(NewListLines, TheEmptyListIsOnePlaceholderEntry)
{
    // The empty list is not empty on disk: it holds one placeholder entry.
    EXPECT_EQ(EmptyColorListLines(), Lines{"color,1 1 1"});
}

TEST(NewListLines, TheStackListHasFifteenEntriesInSlotOrder)
{
    EXPECT_EQ(StackColorListLines(Stack, ",", " "), StackLines);
}

struct AppendCase {
    const char* what;
    Lines before;
    Lines after;
};

class AppendLines : public testing::TestWithParam<AppendCase> {};

TEST_P(AppendLines, PutsTheStackEntriesLast)
{
    const AppendCase& c = GetParam();
    // AppendStackColorLines returns the given lines unchanged with the fifteen stack lines after
    // them.
    EXPECT_EQ(AppendStackColorLines(c.before, Stack, ",", " "), c.after) << c.what;
}

Lines Joined(const Lines& first, const Lines& second)
{
    Lines all = first;
    all.insert(all.end(), second.begin(), second.end());
    return all;
}

// A quoted name holding a comma and a padded odd line must pass through untouched.
const Lines ThreeEntries = {"Snow,255 250 250", "\"Red, dark\",139 0 0", "  odd line  "};

// Appending to the stack lines themselves repeats them; nothing is merged or dropped.
INSTANTIATE_TEST_SUITE_P(
    Lists, AppendLines,
    testing::Values(AppendCase{"empty", {}, StackLines},
                    AppendCase{"three entries, kept as they are", ThreeEntries, Joined(ThreeEntries, StackLines)},
                    AppendCase{"the stack twice", StackLines, Joined(StackLines, StackLines)}));

TEST(NewListLines, AppendingThreeEntriesGivesEighteenWithTheNewOnesLast)
{
    // 3 old lines plus 15 stack lines give 18; index 2 is the last old line, 3 the first stack
    // line and 17 the last.
    const Lines after = AppendStackColorLines({"A,1 1 1", "B,2 2 2", "C,3 3 3"}, Stack, ",", " ");
    ASSERT_EQ(after.size(), 18u);
    EXPECT_EQ(after[2], "C,3 3 3");
    EXPECT_EQ(after[3], "color 1,255 0 0");
    EXPECT_EQ(after[17], "color 15,127 127 127");
}

// ----------------------------------------------------------------- files

enum class Writer { Empty, Stack, Append, AppendTwice };

struct FileCase {
    const char* what;
    Writer writer;
    // Whether the file is laid down with the before bytes first.
    bool exists;
    std::string before;
    std::string after;
};

class WrittenBytes : public testing::TestWithParam<FileCase> {};

TEST_P(WrittenBytes, AreTheListsBytes)
{
    const FileCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.path("list.txt");
    if (c.exists)
        WriteBytes(path, c.before);
    TStatus result;
    // The case's writer picks which of the three file functions runs.
    switch (c.writer) {
    case Writer::Empty: result = SaveEmptyColorList(path); break;
    case Writer::Stack: result = SaveStackColorList(path, Stack, ",", " "); break;
    case Writer::Append: result = AppendStackColorsToFile(path, Stack, ",", " "); break;
    // The first append must succeed before the second is checked, or the second result would say
    // nothing.
    case Writer::AppendTwice:
        result = AppendStackColorsToFile(path, Stack, ",", " ");
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.message;
        result = AppendStackColorsToFile(path, Stack, ",", " ");
        break;
    }
    EXPECT_TRUE(result.ok()) << c.what << ": " << result.message;
    // A success carries an empty message.
    EXPECT_EQ(result.message, "") << c.what;
    EXPECT_EQ(ReadBytes(path), c.after) << c.what;
}

// Saving a new list replaces the old bytes in full, a UTF-16 file and a longer file alike.
// Appending keeps the file's LF line ends, its UTF-8 mark and its UTF-16 encoding; after a last
// line with no line end it adds CR LF first.
INSTANTIATE_TEST_SUITE_P(
    Files, WrittenBytes,
    testing::Values(
        FileCase{"empty list, new file", Writer::Empty, false, "", "color,1 1 1\r\n"},
        FileCase{"empty list over a UTF-16 list: a new UTF-8 file", Writer::Empty, true,
                 Utf16LE("A,1 1 1\r\nB,2 2 2\r\n"), "color,1 1 1\r\n"},
        FileCase{"stack list, new file", Writer::Stack, false, "", StackBytes},
        FileCase{"stack list over a longer file", Writer::Stack, true, StackBytes + StackBytes, StackBytes},
        FileCase{"append to three LF lines keeps LF", Writer::Append, true, "A,1 1 1\nB,2 2 2\nC,3 3 3\n",
                 "A,1 1 1\nB,2 2 2\nC,3 3 3\n"
                 "color 1,255 0 0\ncolor 2,0 255 0\ncolor 3,0 0 255\ncolor 4,86 52 18\ncolor 5,255 255 255\n"
                 "color 6,0 0 0\ncolor 7,15 0 0\ncolor 8,255 255 255\ncolor 9,3 2 1\ncolor 10,12 11 10\n"
                 "color 11,128 128 128\ncolor 12,255 255 0\ncolor 13,255 0 255\ncolor 14,0 255 255\n"
                 "color 15,127 127 127\n"},
        FileCase{"append to a last line without its line end", Writer::Append, true, "A,1 1 1",
                 "A,1 1 1\r\n" + StackBytes},
        FileCase{"append keeps the UTF-8 mark", Writer::Append, true, "\xEF\xBB\xBFSn\xC3\xB8,1 2 3\r\n",
                 "\xEF\xBB\xBFSn\xC3\xB8,1 2 3\r\n" + StackBytes},
        FileCase{"append keeps UTF-16", Writer::Append, true, Utf16LE("A,1 1 1\r\n"),
                 Utf16LE("A,1 1 1\r\n" + StackBytes)},
        FileCase{"append twice adds the stack twice", Writer::AppendTwice, true, "A,1 1 1\r\n",
                 "A,1 1 1\r\n" + StackBytes + StackBytes}));

struct RefusedCase {
    const char* what;
    Writer writer;
    // The target's bytes, which must be the same after the refusal.
    std::string before;     // the target's bytes
    bool readOnly;          // the target has no write bit
    bool folderInstead;     // the target is a folder
    StatusCode status;
};

class RefusedWrite : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWrite, LeavesTheFileWhole)
{
    const RefusedCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.path("list.txt");
    if (c.folderInstead) {
        // A folder is made where the list file should be.
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    } else {
        WriteBytes(path, c.before);
        // The list is laid down with its bytes and then, when readOnly is set, its write bits are
        // taken away.
        if (c.readOnly)
            ::chmod(path.c_str(), 0444);
    }
    TStatus result;
    switch (c.writer) {
    case Writer::Empty: result = SaveEmptyColorList(path); break;
    case Writer::Stack: result = SaveStackColorList(path, Stack, ",", " "); break;
    case Writer::Append:
    case Writer::AppendTwice: result = AppendStackColorsToFile(path, Stack, ",", " "); break;
    }
    EXPECT_EQ(result.code, c.status) << c.what << ": " << result.message;
    // Each refusal names the path in its message.
    EXPECT_NE(result.message.find(path), std::string::npos) << c.what << ": " << result.message;
    if (!c.folderInstead) {
        EXPECT_EQ(ReadBytes(path), c.before) << c.what;
        if (c.readOnly) {
            // The mode is still 0444 afterwards, so no writer changed the file's permissions to
            // get through.
            EXPECT_EQ(FileMode(path), 0444) << c.what;
        }
    }
}

// A read-only target gives NotWritable for each writer, NUL bytes give NotText, and a folder gives
// Unreadable.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedWrite,
    testing::Values(
        RefusedCase{"empty list over a read-only file", Writer::Empty, "A,1 1 1\r\n", true, false,
                    StatusCode::NotWritable},
        RefusedCase{"stack list over a read-only file", Writer::Stack, "A,1 1 1\r\n", true, false,
                    StatusCode::NotWritable},
        RefusedCase{"append to a read-only file", Writer::Append, "A,1 1 1\r\n", true, false,
                    StatusCode::NotWritable},
        RefusedCase{"append to a file with NUL bytes", Writer::Append, std::string("A,1 1 1\0\r\n", 10), false,
                    false, StatusCode::NotText},
        RefusedCase{"append to a folder", Writer::Append, "", false, true, StatusCode::Unreadable}));

TEST(NewListFiles, AppendToAMissingFileWritesNothing)
{
    TempFolder folder;
    const std::string path = folder.path("gone.txt");
    // Appending to a file that does not exist gives Missing and does not create the file.
    const TStatus result = AppendStackColorsToFile(path, Stack, ",", " ");
    EXPECT_EQ(result.code, StatusCode::Missing);
    EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
    EXPECT_FALSE(FileExists(path));
}

TEST(NewListFiles, AppendToAFileItsOwnerCannotReadWritesNothing)
{
    // Root can read a file without a read bit, so the refusal cannot be set up.
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads files without a read bit";
    TempFolder folder;
    // The file is then made write-only (mode 0200) for the call and given its read bit back
    // straight after it.
    const std::string path = folder.withFile("A,1 1 1\r\n");
    ::chmod(path.c_str(), 0200);
    const TStatus result = AppendStackColorsToFile(path, Stack, ",", " ");
    ::chmod(path.c_str(), 0644);
    // The append reports Unreadable and leaves the bytes as they were.
    EXPECT_EQ(result.code, StatusCode::Unreadable);
    EXPECT_EQ(ReadBytes(path), "A,1 1 1\r\n");
}

TEST(NewListFiles, ANewListInAMissingFolderIsRefused)
{
    TempFolder folder;
    // The folder in the path does not exist; both saves must fail and no file may appear.
    const std::string path = folder.path("no-such-folder/list.txt");
    EXPECT_FALSE(SaveEmptyColorList(path).ok());
    EXPECT_FALSE(SaveStackColorList(path, Stack, ",", " ").ok());
    EXPECT_FALSE(FileExists(path));
}

} // namespace
