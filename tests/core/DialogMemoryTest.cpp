/*
 * Checks the functions that remember dialog choices in the [Files] section of an INI file.
 * WriteFilesPath stores the folder part of a file path under a key, and WriteFilesInteger and
 * ReadFilesInteger store and read integers. Each write result tells whether anything was written
 * and whether the write failed, so "nothing to write" can be told apart from "could not write".
 * Every test uses a file in its own temporary folder.
 */
#include "core/DialogMemory.h"

#include "FileTestUtils.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// --- Dialog memory ------------------------------------------------------------------

class DialogMemoryTest : public testing::Test {
protected:
    // The INI file's path inside the temporary folder, which is removed together with the fixture.
    std::string ini() const { return dir_.filePath(QStringLiteral("hh.ini")).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(DialogMemoryTest, WritesTheFolderPartOfTheFile)
{
    // The folder part keeps its trailing separator. Both "\\" and "/" count as separators, "C:"
    // counts as a folder, and a bare file name gives an empty value.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\Lists\\warm.txt", "C:\\Lists\\"},
        {"/home/u/Lists/warm.txt", "/home/u/Lists/"},
        {"C:warm.txt", "C:"},
        {"warm.txt", ""},
        {"/", "/"},
    };
    for (const auto& [file, folder] : cases) {
        const FilesWriteResult r = WriteFilesPath(file, "LOP", ini());
        EXPECT_TRUE(r.Written) << file;
        EXPECT_TRUE(r.ok()) << r.message;
        // Each pass writes the same key again, so the file holds only the latest value, with CR LF
        // line ends.
        EXPECT_EQ(ReadBytes(ini()), "[Files]\r\nLOP=" + folder + "\r\n") << file;
    }
}

TEST_F(DialogMemoryTest, NothingToWriteTouchesNothing)
{
    // -1 and an empty path both mean there is nothing to write, and no file is created.
    const FilesWriteResult none = WriteFilesInteger(-1, "FI", ini());
    EXPECT_FALSE(none.Written);
    EXPECT_TRUE(none.ok());
    const FilesWriteResult empty = WriteFilesPath("", "LOP", ini());
    EXPECT_FALSE(empty.Written);
    EXPECT_TRUE(empty.ok());
    EXPECT_FALSE(FileExists(ini()));
}

TEST_F(DialogMemoryTest, IntegersRoundTripBesideOtherSections)
{
    WriteBytes(ini(), "[Windows]\r\nLeft=4\r\n[Files]\r\nLOP=/x/\r\n[Options]\r\nA=1\r\n");
    EXPECT_EQ(ReadFilesInteger("FI", ini()), 0);
    // New keys go at the end of [Files], before the next section, and reading ignores the case of
    // the key.
    EXPECT_TRUE(WriteFilesInteger(2, "FI", ini()).Written);
    EXPECT_TRUE(WriteFilesInteger(0, "FfIst", ini()).Written);
    EXPECT_EQ(ReadFilesInteger("fi", ini()), 2);
    EXPECT_EQ(ReadFilesInteger("FFIST", ini()), 0);
    EXPECT_EQ(ReadBytes(ini()), "[Windows]\r\nLeft=4\r\n[Files]\r\nLOP=/x/\r\nFI=2\r\nFfIst=0\r\n[Options]\r\nA=1\r\n");
}

TEST_F(DialogMemoryTest, ReadGivesZeroWhenThereIsNothingToRead)
{
    EXPECT_EQ(ReadFilesInteger("FI", ini()), 0) << "no file";
    WriteBytes(ini(), "[Options]\r\nFI=5\r\n");
    EXPECT_EQ(ReadFilesInteger("FI", ini()), 0) << "no section Files";
    WriteBytes(ini(), "[Files]\r\nFI=two\r\n");
    EXPECT_EQ(ReadFilesInteger("FI", ini()), 0) << "not a number";
    WriteBytes(ini(), "[Files]\r\nFI=99999999999\r\n");
    // In each case the read falls back to 0.
    EXPECT_EQ(ReadFilesInteger("FI", ini()), 0) << "outside 32 bits";
}

TEST_F(DialogMemoryTest, FailedSaveIsToldApartFromNothingToWrite)
{
    const std::string bad = dir_.filePath(QStringLiteral("missing/hh.ini")).toStdString();
    const FilesWriteResult r = WriteFilesInteger(3, "FI", bad);
    EXPECT_FALSE(r.Written);
    EXPECT_FALSE(r.ok());
    // A folder that does not exist makes the write fail, and the message names the file. Writing
    // under /proc fails as well.
    EXPECT_NE(r.message.find(bad), std::string::npos) << r.message;
    const FilesWriteResult p = WriteFilesPath("/a/b.txt", "LOP", "/proc/hh-test.ini");
    EXPECT_FALSE(p.Written);
    EXPECT_FALSE(p.ok());
}

} // namespace
