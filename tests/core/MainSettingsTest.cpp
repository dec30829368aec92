#include "core/MainSettings.h"

#include "FileTestUtils.h"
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

} // namespace
