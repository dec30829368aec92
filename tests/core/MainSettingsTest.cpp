#include "core/MainSettings.h"

#include "FileTestUtils.h"
#include "SaveCounter.h"
#include "support/MyIniFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

TEST(WindowTitles, AreTheProductAndItsVersion)
{
    EXPECT_EQ(std::string(WindowTitle), "HueHarvester 3.4");
    EXPECT_EQ(std::string(PortableWindowTitle), "HueHarvester 3.4 p");
}

struct PathsCase {
    const char* what;
    bool portable;
    std::string configDir;
    std::string programDir;
    std::string iniFileName;
    std::string caption;
};

std::ostream& operator<<(std::ostream& out, const PathsCase& c) { return out << c.what; }

class ConfigPathsTable : public testing::TestWithParam<PathsCase> {};

TEST_P(ConfigPathsTable, FollowThePortableMarker)
{
    const PathsCase& c = GetParam();
    const TConfigPaths paths = ConfigPathsFor("/opt/hh/", "hueharvester", "/home/ann/.config", c.portable);
    EXPECT_EQ(paths.ConfigDir, c.configDir) << c.what;
    EXPECT_EQ(paths.ProgramDir, c.programDir) << c.what;
    EXPECT_EQ(paths.IniFileName, c.iniFileName) << c.what;
    EXPECT_EQ(paths.Caption, c.caption) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigPathsTable, testing::Values(
    PathsCase{"installed", false, "/home/ann/.config/hueharvester/", "",
              "/home/ann/.config/hueharvester/hueharvester.ini", "HueHarvester 3.4"},
    PathsCase{"portable", true, "/opt/hh/", "/opt/hh/", "/opt/hh/hueharvester.ini", "HueHarvester 3.4 p"}
));

// --- The list editor's settings ----------------------------------------------------

class EditListSettingsTest : public testing::Test {
protected:
    std::string ini() const { return dir_.filePath(QStringLiteral("hh.ini")).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(EditListSettingsTest, AMissingFileGivesTheDefaults)
{
    const TEditListSettings s = TEditListSettings::Read(TIniFile(ini()));
    EXPECT_EQ(s.Top, 10);
    EXPECT_EQ(s.Left, 10);
    EXPECT_EQ(s.rgSearchDuplicates, 1);
    EXPECT_FALSE(s.cbShowRGB);
    EXPECT_TRUE(s.lSortNameAZ);
    EXPECT_TRUE(s.lSortColorLD);
    EXPECT_TRUE(s.RowSelect);
}

TEST_F(EditListSettingsTest, WritesEveryKeyInItsSection)
{
    TEditListSettings s;
    s.Top = -40;
    s.Left = 1300;
    s.rgSearchDuplicates = 0;
    s.cbShowRGB = true;
    s.lSortColorLD = false;
    {
        TIniFile file(ini());
        s.Write(file);
    }
    EXPECT_EQ(ReadBytes(ini()), "[EdWindow]\r\nTop=-40\r\nLeft=1300\r\n"
                                "[Options]\r\nrgSearchDuplicates=0\r\ncbShowRGB=1\r\nlSortNameAZ=1\r\n"
                                "lSortColorLD=0\r\nRowSelect=1\r\n");
}

TEST_F(EditListSettingsTest, ReadsEachKeyBesideTheMainWindowsOwn)
{
    WriteBytes(ini(), "[Windows]\r\nTop=7\r\nLeft=8\r\n[edwindow]\r\nLeft=-5\r\nTop=33\r\n"
                      "[Options]\r\nCopyAs=2\r\nRowSelect=0\r\nlSortColorLD=0\r\nlSortNameAZ=0\r\n"
                      "cbShowRGB=1\r\nrgSearchDuplicates=0\r\n");
    const TEditListSettings s = TEditListSettings::Read(TIniFile(ini()));
    EXPECT_EQ(s.Top, 33);
    EXPECT_EQ(s.Left, -5);
    EXPECT_EQ(s.rgSearchDuplicates, 0);
    EXPECT_TRUE(s.cbShowRGB);
    EXPECT_FALSE(s.lSortNameAZ);
    EXPECT_FALSE(s.lSortColorLD);
    EXPECT_FALSE(s.RowSelect);
}

TEST_F(EditListSettingsTest, AreWrittenInOneSave)
{
    WriteBytes(ini(), "[EdWindow]\r\nTop=10\r\nLeft=10\r\n");
    SaveCounter counter(ini());
    ASSERT_TRUE(counter.watching());
    TEditListSettings s;
    s.Top = 44;
    TIniFile file(ini());
    s.Write(file);
    EXPECT_EQ(counter.saves(), 1);
    EXPECT_EQ(ReadBytes(ini()), "[EdWindow]\r\nTop=44\r\nLeft=10\r\n"
                                "[Options]\r\nrgSearchDuplicates=1\r\ncbShowRGB=0\r\nlSortNameAZ=1\r\n"
                                "lSortColorLD=1\r\nRowSelect=1\r\n");
}

// --- The main window's settings at exit ------------------------------------------------

class MainSettingsWriteTest : public EditListSettingsTest {};

// The fifteen default stack colours as the exit writes them, the last section.
const std::string DefaultStackText =
    "[StackColors]\r\nSt1=14599344\r\nSt2=15130800\r\nSt3=15128749\r\nSt4=15453831\r\nSt5=16436871\r\n"
    "St6=16760576\r\nSt7=16748574\r\nSt8=15570276\r\nSt9=15624315\r\nSt10=14772545\r\nSt11=16711680\r\n"
    "St12=13434880\r\nSt13=9109504\r\nSt14=8388608\r\nSt15=7346457\r\n";

TEST_F(MainSettingsWriteTest, AFirstExitWritesEveryKeyInOneSave)
{
    SaveCounter counter(ini());
    TMainSettings s;
    s.ColorListFile = "/c/colors.txt";
    s.ClientHeight = 387;
    {
        TIniFile file(ini());
        WriteMainSettings(file, s, s);
        EXPECT_TRUE(file.LastWrite().ok());
    }
    EXPECT_EQ(counter.saves(), 1);
    EXPECT_EQ(ReadBytes(ini()),
              "[Windows]\r\nTop=15\r\nLeft=15\r\n"
              "[Options]\r\nspZoom=9\r\nspWidth=150\r\nCopyAs=0\r\nlOnTop=0\r\nBigSmall=1\r\n"
              "ClientHeight=387\r\nCapButton=+\r\nImageIndex=60\r\nShowColorNames=1\r\nlAuto=1\r\n"
              "ShowTitleBar=1\r\nlEscapeButton=0\r\n"
              "[Color]\r\npNewColor=1250280\r\nColorComboBox=0\r\nkleurenlijst=/c/colors.txt\r\n"
              + DefaultStackText);
}

// Two instances share the file: the second one to exit writes only what it
// changed, so the first one's stack stays.
TEST_F(MainSettingsWriteTest, AnExitWritesOnlyWhatThisRunChanged)
{
    const std::string stored =
        "[Windows]\r\nTop=15\r\nLeft=15\r\n[Options]\r\nspZoom=9\r\nspWidth=150\r\nCopyAs=0\r\nlOnTop=0\r\n"
        "BigSmall=1\r\nClientHeight=387\r\nCapButton=+\r\nImageIndex=60\r\nShowColorNames=1\r\nlAuto=1\r\n"
        "ShowTitleBar=1\r\nlEscapeButton=0\r\n[Color]\r\npNewColor=1250280\r\nColorComboBox=0\r\n"
        "kleurenlijst=/c/colors.txt\r\n[StackColors]\r\nSt1=1\r\nSt2=2\r\nSt3=3\r\nSt4=4\r\nSt5=5\r\nSt6=6\r\n"
        "St7=7\r\nSt8=8\r\nSt9=9\r\nSt10=10\r\nSt11=11\r\nSt12=12\r\nSt13=13\r\nSt14=14\r\nSt15=15\r\n";
    WriteBytes(ini(), stored);
    TMainSettings first = ReadMainSettings(TIniFile(ini()));
    first.ColorListFile = ReadStoredListFile(TIniFile(ini()), "");
    TMainSettings second = first;
    const TMainSettings atStart = first;
    EXPECT_EQ(atStart.ClientHeight, 387);
    EXPECT_EQ(atStart.CapButton, "+");

    first.StackColors[2] = 333;
    {
        TIniFile file(ini());
        WriteMainSettings(file, first, atStart);
    }
    second.Zoom = 4;
    second.ColorListFile = "/c/other.txt";
    SaveCounter counter(ini());
    {
        TIniFile file(ini());
        WriteMainSettings(file, second, atStart);
    }
    EXPECT_EQ(counter.saves(), 1);
    std::string expected = stored;
    expected.replace(expected.find("St3=3\r\n"), 7, "St3=333\r\n");
    expected.replace(expected.find("spZoom=9"), 8, "spZoom=4");
    expected.replace(expected.find("/c/colors.txt"), 13, "/c/other.txt");
    EXPECT_EQ(ReadBytes(ini()), expected);

    // Nothing changed and nothing missing: nothing written at all.
    const long long before = FileMTimeNs(ini());
    SaveCounter none(ini());
    {
        TIniFile file(ini());
        WriteMainSettings(file, atStart, atStart);
        EXPECT_TRUE(file.LastWrite().ok());
    }
    EXPECT_EQ(none.saves(), 0);
    EXPECT_EQ(FileMTimeNs(ini()), before);
}

TEST_F(MainSettingsWriteTest, AKeyTheFileLacksIsWrittenEvenUnchanged)
{
    WriteBytes(ini(), "[Windows]\r\nTop=15\r\n[Files]\r\nLOP=/lists\r\n");
    TMainSettings s;
    s.ColorListFile = "/c/colors.txt";
    {
        TIniFile file(ini());
        WriteMainSettings(file, s, s);
    }
    EXPECT_EQ(ReadBytes(ini()),
              "[Windows]\r\nTop=15\r\nLeft=15\r\n[Files]\r\nLOP=/lists\r\n"
              "[Options]\r\nspZoom=9\r\nspWidth=150\r\nCopyAs=0\r\nlOnTop=0\r\nBigSmall=1\r\n"
              "ClientHeight=0\r\nCapButton=+\r\nImageIndex=60\r\nShowColorNames=1\r\nlAuto=1\r\n"
              "ShowTitleBar=1\r\nlEscapeButton=0\r\n"
              "[Color]\r\npNewColor=1250280\r\nColorComboBox=0\r\nkleurenlijst=/c/colors.txt\r\n"
              + DefaultStackText);
}

} // namespace
