/*
 * The tests check StdIniFile, which loads its file once when it is made, reads sections and keys
 * without regard to case, and saves the whole file on every write. Each test works in a folder of
 * its own from TempFolder, whose default file is "hh.ini". A save that fails leaves the file as it
 * was, keeps the change in memory and puts the reason in ErrorText. A later save that works clears
 * that reason. Files holding NUL bytes, and files that cannot be read, are never replaced.
 */
#include "base/StdIniFile.h"

#include "FileTestUtils.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using platform::StdIniFile;

namespace {

class StdIniFileTest : public testing::Test, protected TempFolder {
protected:
    // The name that path() and withFile use when given none.
    StdIniFileTest() : TempFolder("hh.ini") {}
};

// CR LF lines, with a blank line ending each section but the last.
const std::string kSettings =
    "[Windows]\r\nLeft=10\r\n\r\n[Files]\r\nFI=1\r\nLOP=/home/u/Lists/\r\n\r\n[Options]\r\nAutoCopy=1\r\n";

TEST_F(StdIniFileTest, ReadsWithoutRegardToCase)
{
    StdIniFile ini(withFile(kSettings));
    EXPECT_EQ(ini.FileName(), path());
    EXPECT_EQ(ini.ReadString("files", "lop", "-"), "/home/u/Lists/");
    EXPECT_EQ(ini.ReadInteger("FILES", "fi", 0), 1);
    // "/home/u/Lists/" is not a number, so ReadInteger gives the default -5.
    EXPECT_EQ(ini.ReadInteger("Files", "LOP", -5), -5) << "not a number";
    EXPECT_EQ(ini.ReadInteger("Files", "none", 7), 7);
    EXPECT_EQ(ini.ReadString("Nothing", "FI", "-"), "-");
    EXPECT_TRUE(ini.SectionExists("options"));
    EXPECT_FALSE(ini.SectionExists("Stack"));
}

TEST_F(StdIniFileTest, ValuesComeBackAsStored)
{
    const std::string file = path();
    StdIniFile ini(file);
    // The quotes, the space and the '=' are stored and come back unchanged through a second
    // StdIniFile that reads the saved file.
    ASSERT_TRUE(ini.WriteString("Recent", "File1", "\"/tmp/a b.txt\"")) << ini.ErrorText();
    ASSERT_TRUE(ini.WriteString("Recent", "File2", "x=y"));
    StdIniFile again(file);
    EXPECT_EQ(again.ReadString("Recent", "File1", ""), "\"/tmp/a b.txt\"");
    EXPECT_EQ(again.ReadString("Recent", "File2", ""), "x=y");
}

TEST_F(StdIniFileTest, EveryWriteSavesTheWholeFileKeepingTheRest)
{
    const std::string file = withFile(kSettings);
    StdIniFile ini(file);
    // "files","FI" replaces FI=1 in place, and the CR LF ends and blank lines survive the save.
    ASSERT_TRUE(ini.WriteInteger("files", "FI", 3));
    EXPECT_EQ(ReadBytes(file),
              "[Windows]\r\nLeft=10\r\n\r\n[Files]\r\nFI=3\r\nLOP=/home/u/Lists/\r\n\r\n[Options]\r\nAutoCopy=1\r\n");
    ASSERT_TRUE(ini.WriteString("Files", "FIss", "2"));
    // The new key goes after the blank line that ends [Files], just before [Options].
    EXPECT_EQ(ReadBytes(file),
              "[Windows]\r\nLeft=10\r\n\r\n[Files]\r\nFI=3\r\nLOP=/home/u/Lists/\r\n\r\nFIss=2\r\n[Options]\r\n"
              "AutoCopy=1\r\n");
    // The missing section Stack is added, and a fresh load finds it without regard to case.
    ASSERT_TRUE(ini.WriteInteger("Stack", "N", -1));
    EXPECT_EQ(StdIniFile(file).ReadInteger("stack", "n", 0), -1);
    EXPECT_TRUE(ini.ErrorText().empty());
}

TEST_F(StdIniFileTest, ReadSectionListsKeysInFileOrderOnce)
{
    StdIniFile ini(withFile("[R]\r\nFile2=b\r\nFile1=a\r\n[X]\r\nq=1\r\n[r]\r\nfile2=c\r\nFile3=d\r\nnokey\r\n=v\r\n"));
    // Keys come from both [R] and [r], each once ("file2" was already seen as "File2"). "nokey"
    // and "=v" add none.
    EXPECT_EQ(ini.ReadSection("R"), (std::vector<std::string>{"File2", "File1", "File3"}));
    EXPECT_TRUE(ini.ReadSection("none").empty());
}

TEST_F(StdIniFileTest, EraseSectionRemovesEveryBlock)
{
    const std::string file = withFile("top\r\n[R]\r\nFile1=a\r\n\r\n[X]\r\nq=1\r\n[r]\r\nFile2=b\r\n");
    StdIniFile ini(file);
    ASSERT_TRUE(ini.EraseSection("R")) << ini.ErrorText();
    // Both blocks go with all their lines, the blank one too, while "top" before any header stays.
    EXPECT_EQ(ReadBytes(file), "top\r\n[X]\r\nq=1\r\n");
    EXPECT_FALSE(ini.SectionExists("R"));
    EXPECT_EQ(ini.ReadString("R", "File2", "-"), "-");

    // Nothing to erase: true, and the file is not even rewritten.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    // The file's time is set to a fixed old one, so a rewrite would show as a newer time.
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
    const long long before = FileMTimeNs(file);
    EXPECT_TRUE(ini.EraseSection("Missing"));
    EXPECT_EQ(FileMTimeNs(file), before);
}

TEST_F(StdIniFileTest, LoadsOnceAtCreation)
{
    const std::string file = withFile("[Files]\r\nFI=1\r\n");
    StdIniFile early(file);
    ASSERT_TRUE(StdIniFile(file).WriteInteger("Files", "FI", 2));
    // early was loaded before the other object's write, so it still reads 1.
    EXPECT_EQ(early.ReadInteger("Files", "FI", 0), 1);
    EXPECT_EQ(StdIniFile(file).ReadInteger("Files", "FI", 0), 2);
}

TEST_F(StdIniFileTest, FailedSaveAnswersFalseWithTheReason)
{
    const std::string plain = withFile("plain", "plain");
    // A missing folder, a plain file used as a folder, and a file under /proc: each save must
    // fail.
    const std::vector<std::string> bad = {path("no/folder/hh.ini"), plain + "/hh.ini", "/proc/hh-test.ini"};
    for (const std::string& file : bad) {
        StdIniFile ini(file);
        EXPECT_FALSE(ini.WriteInteger("Files", "FI", 1)) << file;
        EXPECT_NE(ini.ErrorText().find(file), std::string::npos) << ini.ErrorText();
        // The written value still reads back from memory after the failed save.
        EXPECT_EQ(ini.ReadInteger("Files", "FI", 0), 1) << "the change stays in memory";
        // The erase needs a save too, and that save fails the same way.
        EXPECT_FALSE(ini.EraseSection("Files"));
        EXPECT_FALSE(ini.ErrorText().empty());
    }
    // The plain file that stood in for a folder is left as it was.
    EXPECT_EQ(ReadBytes(plain), "plain");

    // A later save that works clears the error.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("no/folder"))));
    StdIniFile ini(path("no/folder/hh.ini"));
    EXPECT_TRUE(ini.WriteInteger("Files", "FI", 1));
    EXPECT_TRUE(ini.ErrorText().empty());
}

TEST_F(StdIniFileTest, UnreadableFileIsNeverOverwritten)
{
    const std::string pipe = path("pipe.ini");
    // A FIFO in place of the settings file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    StdIniFile ini(pipe);
    EXPECT_FALSE(ini.WriteString("Files", "FI", "1"));
    EXPECT_NE(ini.ErrorText().find("not a regular file"), std::string::npos) << ini.ErrorText();
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // Root can read a file of mode 0200, so this part runs only for other users.
    if (!RunningAsRoot()) {
        const std::string file = withFile(kSettings, "secret.ini");
        ::chmod(file.c_str(), 0200);
        StdIniFile secret(file);
        EXPECT_FALSE(secret.WriteInteger("Files", "FI", 9));
        ::chmod(file.c_str(), 0600);
        EXPECT_EQ(ReadBytes(file), kSettings);
    }
}

TEST_F(StdIniFileTest, ReadOnlyFileIsNotReplaced)
{
    const std::string file = withFile(kSettings);
    ::chmod(file.c_str(), 0444);
    StdIniFile ini(file);
    // Read-only by its mode, for root too.
    EXPECT_FALSE(ini.WriteInteger("Files", "FI", 5));
    // The mode 0444 alone makes the save refuse, with this exact message.
    EXPECT_EQ(ini.ErrorText(), "Cannot save \"" + file + "\": the file is read-only.");
    EXPECT_EQ(ReadBytes(file), kSettings);
    EXPECT_EQ(FileMode(file), 0444);
}

// A file with NUL bytes is no settings file: no write replaces it, and each
// says why.
TEST_F(StdIniFileTest, FileWithNulBytesIsNeverOverwritten)
{
    using namespace std::string_literals;
    // The first text is UTF-16 LE without a byte order mark; the second is plain text followed by
    // NUL bytes.
    const std::vector<std::string> files = {
        "[\0F\0i\0l\0e\0s\0]\0\r\0\n\0F\0I\0=\0" "1\0\r\0\n\0"s,  // UTF-16 LE without its mark
        "[Files]\r\nFI=1\r\n\0\0\0\0"s,
    };
    for (const std::string& bytes : files) {
        const std::string file = withFile(bytes);
        StdIniFile ini(file);
        // Nothing is read from such a file, so the default 7 comes back.
        EXPECT_EQ(ini.ReadInteger("Files", "FI", 7), 7);
        EXPECT_FALSE(ini.WriteInteger("Files", "FI", 2));
        EXPECT_EQ(ini.ErrorText(), "Cannot read \"" + file + "\": it is not a text file (it holds NUL bytes)."
                                   " The file is left as it is, so that none of its settings are lost.");
        // A later write to another section is refused as well, not just the first write.
        EXPECT_FALSE(ini.WriteString("Recent", "File1", "a"));
        EXPECT_EQ(ReadBytes(file), bytes);
    }
}

} // namespace
