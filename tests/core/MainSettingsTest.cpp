/*
 * Checks how the main window and the list editor keep their settings in an INI file, and where
 * that file lives. ConfigPathsFor picks a per-user folder or the program's own folder, depending
 * on the portable flag. TEditListSettings reads and writes its own two sections, apart from the
 * main window's keys that share the names Top and Left. ReadMainSettings fills each member from
 * one key or keeps its default, and ReadStoredListFile reads the list path on its own.
 * WriteMainSettings compares the settings at exit with those at start and writes only the keys
 * that changed or that the file lacks; the tests count one save per call, or none when nothing is
 * due.
 */
#include "core/MainSettings.h"

#include "FileTestUtils.h"
#include "SaveCounter.h"
#include "support/MyIniFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// The portable title is the plain one followed by " p".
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

// gtest prints a case through this operator, so a failing row shows its label.
std::ostream& operator<<(std::ostream& out, const PathsCase& c) { return out << c.what; }

class ConfigPathsTable : public testing::TestWithParam<PathsCase> {};

TEST_P(ConfigPathsTable, FollowThePortableMarker)
{
    const PathsCase& c = GetParam();
    // Every row uses the same program folder, program name and per-user config root; only the
    // portable flag varies. When installed, the config folder is the root plus the name plus a
    // slash, ProgramDir stays empty, and the ini is named after the program inside that folder.
    // When portable, the program folder is both ConfigDir and ProgramDir, for example "/opt/hh/"
    // plus "hueharvester.ini".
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
    // Each test gets a fresh temporary folder, so hh.ini does not exist until the test writes it,
    // and it goes away with the fixture.
    std::string ini() const { return dir_.filePath(QStringLiteral("hh.ini")).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(EditListSettingsTest, AMissingFileGivesTheDefaults)
{
    // Reading a file that does not exist gives the defaults: the editor's place is 10, 10 and
    // every flag but cbShowRGB is on.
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
    // Top -40 checks that a negative place is written with its sign.
    s.Top = -40;
    s.Left = 1300;
    s.rgSearchDuplicates = 0;
    s.cbShowRGB = true;
    s.lSortColorLD = false;
    {
        TIniFile file(ini());
        s.Write(file);
    }
    // Top and Left go under [EdWindow] and the five options under [Options]. Flags are written as
    // 1 or 0, and every line ends in CR LF.
    EXPECT_EQ(ReadBytes(ini()), "[EdWindow]\r\nTop=-40\r\nLeft=1300\r\n"
                                "[Options]\r\nrgSearchDuplicates=0\r\ncbShowRGB=1\r\nlSortNameAZ=1\r\n"
                                "lSortColorLD=0\r\nRowSelect=1\r\n");
}

TEST_F(EditListSettingsTest, ReadsEachKeyBesideTheMainWindowsOwn)
{
    // The main window's Top and Left in [Windows] come first and must not be read. The editor's
    // section is written in lower case with Left before Top, and CopyAs is a key the editor does
    // not read.
    WriteBytes(ini(), "[Windows]\r\nTop=7\r\nLeft=8\r\n[edwindow]\r\nLeft=-5\r\nTop=33\r\n"
                      "[Options]\r\nCopyAs=2\r\nRowSelect=0\r\nlSortColorLD=0\r\nlSortNameAZ=0\r\n"
                      "cbShowRGB=1\r\nrgSearchDuplicates=0\r\n");
    // The values 33 and -5 come from [edwindow], so section names match regardless of case, and
    // key order within a section does not matter.
    const TEditListSettings s = TEditListSettings::Read(TIniFile(ini()));
    EXPECT_EQ(s.Top, 33);
    EXPECT_EQ(s.Left, -5);
    EXPECT_EQ(s.rgSearchDuplicates, 0);
    EXPECT_TRUE(s.cbShowRGB);
    EXPECT_FALSE(s.lSortNameAZ);
    EXPECT_FALSE(s.lSortColorLD);
    EXPECT_FALSE(s.RowSelect);
}

// Every member, so that a key read into the wrong one shows.
std::string Described(const TEditListSettings& s)
{
    std::ostringstream out;
    out << "Top " << s.Top << ", Left " << s.Left << ", rgSearchDuplicates " << s.rgSearchDuplicates
        << ", cbShowRGB " << s.cbShowRGB << ", lSortNameAZ " << s.lSortNameAZ << ", lSortColorLD "
        << s.lSortColorLD << ", RowSelect " << s.RowSelect;
    return out.str();
}

struct EditReadCase {
    const char* what;
    std::string file;
    std::string expected;  // Described() of what is read
};

std::ostream& operator<<(std::ostream& out, const EditReadCase& c) { return out << c.what; }

// Each row reuses the temporary ini of EditListSettingsTest.
class EditListKeyRead : public EditListSettingsTest, public testing::WithParamInterface<EditReadCase> {};

// Each key alone, beside the defaults of the others.
TEST_P(EditListKeyRead, ReadsIntoItsOwnMember)
{
    WriteBytes(ini(), GetParam().file);
    EXPECT_EQ(Described(TEditListSettings::Read(TIniFile(ini()))), GetParam().expected);
}

// Each row sets one key, and its Described line differs from the defaults in that member only. In
// the last two rows, the [Windows] Top and Left leave the editor at 10, 10, and a flag written as
// "yes" is ignored.
INSTANTIATE_TEST_SUITE_P(Table, EditListKeyRead, testing::Values(
    EditReadCase{"Top", "[EdWindow]\r\nTop=-3\r\n",
                 "Top -3, Left 10, rgSearchDuplicates 1, cbShowRGB 0, lSortNameAZ 1, lSortColorLD 1, RowSelect 1"},
    EditReadCase{"Left", "[EdWindow]\r\nLeft=2000\r\n",
                 "Top 10, Left 2000, rgSearchDuplicates 1, cbShowRGB 0, lSortNameAZ 1, lSortColorLD 1, RowSelect 1"},
    EditReadCase{"rgSearchDuplicates", "[Options]\r\nrgSearchDuplicates=0\r\n",
                 "Top 10, Left 10, rgSearchDuplicates 0, cbShowRGB 0, lSortNameAZ 1, lSortColorLD 1, RowSelect 1"},
    EditReadCase{"cbShowRGB", "[Options]\r\ncbShowRGB=1\r\n",
                 "Top 10, Left 10, rgSearchDuplicates 1, cbShowRGB 1, lSortNameAZ 1, lSortColorLD 1, RowSelect 1"},
    EditReadCase{"lSortNameAZ", "[Options]\r\nlSortNameAZ=0\r\n",
                 "Top 10, Left 10, rgSearchDuplicates 1, cbShowRGB 0, lSortNameAZ 0, lSortColorLD 1, RowSelect 1"},
    EditReadCase{"lSortColorLD", "[Options]\r\nlSortColorLD=0\r\n",
                 "Top 10, Left 10, rgSearchDuplicates 1, cbShowRGB 0, lSortNameAZ 1, lSortColorLD 0, RowSelect 1"},
    EditReadCase{"RowSelect", "[Options]\r\nRowSelect=0\r\n",
                 "Top 10, Left 10, rgSearchDuplicates 1, cbShowRGB 0, lSortNameAZ 1, lSortColorLD 1, RowSelect 0"},
    EditReadCase{"the main window's place is not the editor's", "[Windows]\r\nTop=7\r\nLeft=8\r\n",
                 "Top 10, Left 10, rgSearchDuplicates 1, cbShowRGB 0, lSortNameAZ 1, lSortColorLD 1, RowSelect 1"},
    EditReadCase{"a flag that is neither 1 nor 0 keeps its default", "[Options]\r\nRowSelect=yes\r\n",
                 "Top 10, Left 10, rgSearchDuplicates 1, cbShowRGB 0, lSortNameAZ 1, lSortColorLD 1, RowSelect 1"}
));

TEST_F(EditListSettingsTest, WritesEachKeyFromItsOwnMember)
{
    // Each member gets a value unlike its neighbours', so a key written from the wrong member
    // shows in the bytes. Top is 21 against Left 22, and the five flags alternate 0, 1, 0, 1, 0.
    TEditListSettings s;
    s.Top = 21;
    s.Left = 22;
    s.rgSearchDuplicates = 0;
    s.cbShowRGB = true;
    s.lSortNameAZ = false;
    s.lSortColorLD = true;
    s.RowSelect = false;
    {
        TIniFile file(ini());
        s.Write(file);
    }
    EXPECT_EQ(ReadBytes(ini()), "[EdWindow]\r\nTop=21\r\nLeft=22\r\n"
                                "[Options]\r\nrgSearchDuplicates=0\r\ncbShowRGB=1\r\nlSortNameAZ=0\r\n"
                                "lSortColorLD=1\r\nRowSelect=0\r\n");
}

TEST_F(EditListSettingsTest, AreWrittenInOneSave)
{
    // The file already holds the editor's place, so only Top changes and the whole [Options]
    // section is missing.
    WriteBytes(ini(), "[EdWindow]\r\nTop=10\r\nLeft=10\r\n");
    SaveCounter counter(ini());
    // Without a working watch, a save count of 1 would prove nothing, so the test stops here.
    ASSERT_TRUE(counter.watching());
    TEditListSettings s;
    s.Top = 44;
    TIniFile file(ini());
    s.Write(file);
    // One key is changed and five are added, yet the file is saved once, so Write does not save
    // after each key.
    EXPECT_EQ(counter.saves(), 1);
    // Top=44 replaces 10 in place, Left=10 stays, and [Options] is appended with every default.
    EXPECT_EQ(ReadBytes(ini()), "[EdWindow]\r\nTop=44\r\nLeft=10\r\n"
                                "[Options]\r\nrgSearchDuplicates=1\r\ncbShowRGB=0\r\nlSortNameAZ=1\r\n"
                                "lSortColorLD=1\r\nRowSelect=1\r\n");
}

// --- The main window's settings at start-up ----------------------------------------

std::string Described(const TMainSettings& s)
{
    std::ostringstream out;
    out << "Top " << s.Top << ", Left " << s.Left << ", Zoom " << s.Zoom << ", LensSize " << s.LensSize
        << ", Color " << s.Color << ", Stack";
    // The stack colours are listed in index order, each after a space.
    for (const TColor color : s.StackColors)
        out << " " << color;
    out << ", ColorListFile \"" << s.ColorListFile << "\", ColorComboBox " << s.ColorComboBox << ", CopyAs "
        << s.CopyAs << ", lOnTop " << s.lOnTop << ", BigSmall " << s.BigSmall << ", ShowColorNames "
        << s.ShowColorNames << ", lAuto " << s.lAuto << ", ShowTitleBar " << s.ShowTitleBar << ", lEscapeButton "
        << s.lEscapeButton << ", ClientHeight " << s.ClientHeight << ", CapButton \"" << s.CapButton
        << "\", ImageIndex " << s.ImageIndex;
    return out.str();
}

// What the defaults read as, in the order Described() gives them; each
// case changes one part of it.
const std::string DefaultStack = "Stack 14599344 15130800 15128749 15453831 16436871 16760576 16748574 15570276 "
                                 "15624315 14772545 16711680 13434880 9109504 8388608 7346457";
// Top and Left 15, Zoom 9 and LensSize 150 are the main window's defaults, unlike the editor's 10,
// 10.
const std::string DefaultHead = "Top 15, Left 15, Zoom 9, LensSize 150, Color 1250280, ";
// ReadMainSettings does not fill ColorListFile, so it stays empty here, and CapButton is "+" by
// default.
const std::string DefaultTail = ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 0, BigSmall 1, "
                                "ShowColorNames 1, lAuto 1, ShowTitleBar 1, lEscapeButton 0, ClientHeight 0, "
                                "CapButton \"+\", ImageIndex 60";

struct MainReadCase {
    const char* what;
    std::string file;
    std::string expected;  // Described() of what is read
};

std::ostream& operator<<(std::ostream& out, const MainReadCase& c) { return out << c.what; }

class MainKeyRead : public EditListSettingsTest, public testing::WithParamInterface<MainReadCase> {};

// Each key alone, beside the defaults of the others.
TEST_P(MainKeyRead, ReadsIntoItsOwnMember)
{
    WriteBytes(ini(), GetParam().file);
    // Each row's file is read through a TIniFile made on the spot, and the whole Described line
    // must match.
    EXPECT_EQ(Described(ReadMainSettings(TIniFile(ini()))), GetParam().expected);
}

// Each row writes one key. spZoom and spWidth fill Zoom and LensSize, pNewColor fills Color, and
// St1, St8 and St15 fill the first, eighth and last stack colour. kleurenlijst is left to
// ReadStoredListFile, and spZoom=nine is not a number, so Zoom stays 9.
INSTANTIATE_TEST_SUITE_P(Table, MainKeyRead, testing::Values(
    MainReadCase{"nothing stored", "", DefaultHead + DefaultStack + DefaultTail},
    MainReadCase{"Top", "[Windows]\r\nTop=-20\r\n",
                 "Top -20, Left 15, Zoom 9, LensSize 150, Color 1250280, " + DefaultStack + DefaultTail},
    MainReadCase{"Left", "[Windows]\r\nLeft=1900\r\n",
                 "Top 15, Left 1900, Zoom 9, LensSize 150, Color 1250280, " + DefaultStack + DefaultTail},
    MainReadCase{"spZoom", "[Options]\r\nspZoom=4\r\n",
                 "Top 15, Left 15, Zoom 4, LensSize 150, Color 1250280, " + DefaultStack + DefaultTail},
    MainReadCase{"spWidth", "[Options]\r\nspWidth=300\r\n",
                 "Top 15, Left 15, Zoom 9, LensSize 300, Color 1250280, " + DefaultStack + DefaultTail},
    MainReadCase{"pNewColor", "[Color]\r\npNewColor=255\r\n",
                 "Top 15, Left 15, Zoom 9, LensSize 150, Color 255, " + DefaultStack + DefaultTail},
    MainReadCase{"St1", "[StackColors]\r\nSt1=1\r\n",
                 DefaultHead + "Stack 1 15130800 15128749 15453831 16436871 16760576 16748574 15570276 "
                               "15624315 14772545 16711680 13434880 9109504 8388608 7346457" + DefaultTail},
    MainReadCase{"St8", "[StackColors]\r\nSt8=8\r\n",
                 DefaultHead + "Stack 14599344 15130800 15128749 15453831 16436871 16760576 16748574 8 "
                               "15624315 14772545 16711680 13434880 9109504 8388608 7346457" + DefaultTail},
    MainReadCase{"St15", "[StackColors]\r\nSt15=15\r\n",
                 DefaultHead + "Stack 14599344 15130800 15128749 15453831 16436871 16760576 16748574 15570276 "
                               "15624315 14772545 16711680 13434880 9109504 8388608 15" + DefaultTail},
    MainReadCase{"the stored list is read on its own", "[Color]\r\nkleurenlijst=/c/colors.txt\r\n",
                 DefaultHead + DefaultStack + DefaultTail},
    MainReadCase{"ColorComboBox", "[Color]\r\nColorComboBox=3\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 3, CopyAs 0, lOnTop 0, BigSmall 1, ShowColorNames 1, "
                     "lAuto 1, ShowTitleBar 1, lEscapeButton 0, ClientHeight 0, CapButton \"+\", ImageIndex 60"},
    MainReadCase{"CopyAs", "[Options]\r\nCopyAs=7\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 7, lOnTop 0, BigSmall 1, ShowColorNames 1, "
                     "lAuto 1, ShowTitleBar 1, lEscapeButton 0, ClientHeight 0, CapButton \"+\", ImageIndex 60"},
    MainReadCase{"lOnTop", "[Options]\r\nlOnTop=1\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 1, BigSmall 1, ShowColorNames 1, "
                     "lAuto 1, ShowTitleBar 1, lEscapeButton 0, ClientHeight 0, CapButton \"+\", ImageIndex 60"},
    MainReadCase{"BigSmall", "[Options]\r\nBigSmall=0\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 0, BigSmall 0, ShowColorNames 1, "
                     "lAuto 1, ShowTitleBar 1, lEscapeButton 0, ClientHeight 0, CapButton \"+\", ImageIndex 60"},
    MainReadCase{"ShowColorNames", "[Options]\r\nShowColorNames=0\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 0, BigSmall 1, ShowColorNames 0, "
                     "lAuto 1, ShowTitleBar 1, lEscapeButton 0, ClientHeight 0, CapButton \"+\", ImageIndex 60"},
    MainReadCase{"lAuto", "[Options]\r\nlAuto=0\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 0, BigSmall 1, ShowColorNames 1, "
                     "lAuto 0, ShowTitleBar 1, lEscapeButton 0, ClientHeight 0, CapButton \"+\", ImageIndex 60"},
    MainReadCase{"ShowTitleBar", "[Options]\r\nShowTitleBar=0\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 0, BigSmall 1, ShowColorNames 1, "
                     "lAuto 1, ShowTitleBar 0, lEscapeButton 0, ClientHeight 0, CapButton \"+\", ImageIndex 60"},
    MainReadCase{"lEscapeButton, in the section of the other options", "[Options]\r\nlEscapeButton=1\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 0, BigSmall 1, ShowColorNames 1, "
                     "lAuto 1, ShowTitleBar 1, lEscapeButton 1, ClientHeight 0, CapButton \"+\", ImageIndex 60"},
    MainReadCase{"ClientHeight", "[Options]\r\nClientHeight=387\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 0, BigSmall 1, ShowColorNames 1, "
                     "lAuto 1, ShowTitleBar 1, lEscapeButton 0, ClientHeight 387, CapButton \"+\", ImageIndex 60"},
    MainReadCase{"CapButton", "[Options]\r\nCapButton=-\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 0, BigSmall 1, ShowColorNames 1, "
                     "lAuto 1, ShowTitleBar 1, lEscapeButton 0, ClientHeight 0, CapButton \"-\", ImageIndex 60"},
    MainReadCase{"ImageIndex", "[Options]\r\nImageIndex=61\r\n",
                 DefaultHead + DefaultStack +
                     ", ColorListFile \"\", ColorComboBox 0, CopyAs 0, lOnTop 0, BigSmall 1, ShowColorNames 1, "
                     "lAuto 1, ShowTitleBar 1, lEscapeButton 0, ClientHeight 0, CapButton \"+\", ImageIndex 61"},
    MainReadCase{"a number that is none keeps its default", "[Options]\r\nspZoom=nine\r\n",
                 DefaultHead + DefaultStack + DefaultTail}
));

struct StoredListCase {
    const char* what;
    std::string file;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const StoredListCase& c) { return out << c.what; }

class StoredListRead : public EditListSettingsTest, public testing::WithParamInterface<StoredListCase> {};

TEST_P(StoredListRead, GivesTheDefaultOnlyWhenMissing)
{
    WriteBytes(ini(), GetParam().file);
    // The fallback path is used only when the key is absent. Any stored text comes back as it is.
    EXPECT_EQ(ReadStoredListFile(TIniFile(ini()), "/built/in.txt"), GetParam().expected);
}

// Section and key match regardless of case. The text [none] is returned unchanged rather than
// treated as missing, and a [Color] section without the key gives the fallback.
INSTANTIATE_TEST_SUITE_P(Table, StoredListRead, testing::Values(
    StoredListCase{"stored", "[Color]\r\nkleurenlijst=/c/colors.txt\r\n", "/c/colors.txt"},
    StoredListCase{"stored as none", "[color]\r\nKLEURENLIJST=[none]\r\n", "[none]"},
    StoredListCase{"missing", "[Color]\r\npNewColor=255\r\n", "/built/in.txt"}
));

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
        // The same settings are passed as both current and start, so nothing changed. Keys are
        // written only because the file lacks them, which here is all of them.
        WriteMainSettings(file, s, s);
        // LastWrite reports the outcome of the write just done, and it must be ok.
        EXPECT_TRUE(file.LastWrite().ok());
    }
    EXPECT_EQ(counter.saves(), 1);
    // Sections come in the order Windows, Options, Color, StackColors, and kleurenlijst holds
    // ColorListFile at the end of [Color].
    EXPECT_EQ(ReadBytes(ini()),
              "[Windows]\r\nTop=15\r\nLeft=15\r\n"
              "[Options]\r\nspZoom=9\r\nspWidth=150\r\nCopyAs=0\r\nlOnTop=0\r\nBigSmall=1\r\n"
              "ClientHeight=387\r\nCapButton=+\r\nImageIndex=60\r\nShowColorNames=1\r\nlAuto=1\r\n"
              "ShowTitleBar=1\r\nlEscapeButton=0\r\n"
              "[Color]\r\npNewColor=1250280\r\nColorComboBox=0\r\nkleurenlijst=/c/colors.txt\r\n"
              + DefaultStackText);
}

TEST_F(MainSettingsWriteTest, WritesEachKeyFromItsOwnMember)
{
    TMainSettings s;
    s.Top = 1;
    s.Left = 2;
    s.Zoom = 3;
    s.LensSize = 4;
    s.Color = 5;
    // 101 + i puts 101 under St1 and 115 under St15, so each key number is the index plus one.
    for (int i = 0; i < StackSize; ++i)
        s.StackColors[i] = 101 + i;
    s.ColorListFile = "/c/colors.txt";
    s.ColorComboBox = 6;
    s.CopyAs = 7;
    s.lOnTop = true;
    s.BigSmall = false;
    s.ShowColorNames = false;
    s.lAuto = true;
    s.ShowTitleBar = false;
    s.lEscapeButton = true;
    s.ClientHeight = 8;
    s.CapButton = "-";
    s.ImageIndex = 9;
    {
        TIniFile file(ini());
        // The start is a default TMainSettings and the file has no keys, so every key is written
        // from s.
        WriteMainSettings(file, s, TMainSettings());
    }
    EXPECT_EQ(ReadBytes(ini()),
              "[Windows]\r\nTop=1\r\nLeft=2\r\n"
              "[Options]\r\nspZoom=3\r\nspWidth=4\r\nCopyAs=7\r\nlOnTop=1\r\nBigSmall=0\r\n"
              "ClientHeight=8\r\nCapButton=-\r\nImageIndex=9\r\nShowColorNames=0\r\nlAuto=1\r\n"
              "ShowTitleBar=0\r\nlEscapeButton=1\r\n"
              "[Color]\r\npNewColor=5\r\nColorComboBox=6\r\nkleurenlijst=/c/colors.txt\r\n"
              "[StackColors]\r\nSt1=101\r\nSt2=102\r\nSt3=103\r\nSt4=104\r\nSt5=105\r\nSt6=106\r\n"
              "St7=107\r\nSt8=108\r\nSt9=109\r\nSt10=110\r\nSt11=111\r\nSt12=112\r\nSt13=113\r\n"
              "St14=114\r\nSt15=115\r\n");
}

// Two instances share the file: the second one to exit writes only what it
// changed, so the first one's stack stays.
TEST_F(MainSettingsWriteTest, AnExitWritesOnlyWhatThisRunChanged)
{
    // All keys are present, and St1 to St15 hold 1 to 15, so a stack key written from the wrong
    // index shows.
    const std::string stored =
        "[Windows]\r\nTop=15\r\nLeft=15\r\n[Options]\r\nspZoom=9\r\nspWidth=150\r\nCopyAs=0\r\nlOnTop=0\r\n"
        "BigSmall=1\r\nClientHeight=387\r\nCapButton=+\r\nImageIndex=60\r\nShowColorNames=1\r\nlAuto=1\r\n"
        "ShowTitleBar=1\r\nlEscapeButton=0\r\n[Color]\r\npNewColor=1250280\r\nColorComboBox=0\r\n"
        "kleurenlijst=/c/colors.txt\r\n[StackColors]\r\nSt1=1\r\nSt2=2\r\nSt3=3\r\nSt4=4\r\nSt5=5\r\nSt6=6\r\n"
        "St7=7\r\nSt8=8\r\nSt9=9\r\nSt10=10\r\nSt11=11\r\nSt12=12\r\nSt13=13\r\nSt14=14\r\nSt15=15\r\n";
    WriteBytes(ini(), stored);
    // ReadMainSettings leaves ColorListFile alone, so it is read separately with an empty
    // fallback.
    TMainSettings first = ReadMainSettings(TIniFile(ini()));
    first.ColorListFile = ReadStoredListFile(TIniFile(ini()), "");
    // second stands for another instance started from the same file, and atStart is what both
    // read.
    TMainSettings second = first;
    const TMainSettings atStart = first;
    EXPECT_EQ(atStart.ClientHeight, 387);
    EXPECT_EQ(atStart.CapButton, "+");

    // The first instance changes only the third stack colour: index 2, key St3.
    first.StackColors[2] = 333;
    {
        TIniFile file(ini());
        // The first instance exits first and writes St3=333.
        WriteMainSettings(file, first, atStart);
    }
    // The second instance changes Zoom and the list but not the stack, so its write leaves the
    // first instance's St3=333 in place.
    second.Zoom = 4;
    second.ColorListFile = "/c/other.txt";
    SaveCounter counter(ini());
    {
        TIniFile file(ini());
        WriteMainSettings(file, second, atStart);
    }
    // Two keys changed, and the file is saved once.
    EXPECT_EQ(counter.saves(), 1);
    std::string expected = stored;
    // 7, 8 and 13 are the lengths of "St3=3\r\n", "spZoom=9" and "/c/colors.txt".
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
        // Writing nothing is not reported as a failure.
        EXPECT_TRUE(file.LastWrite().ok());
    }
    EXPECT_EQ(none.saves(), 0);
    EXPECT_EQ(FileMTimeNs(ini()), before);
}

TEST_F(MainSettingsWriteTest, AKeyTheFileLacksIsWrittenEvenUnchanged)
{
    // The file has Top but no Left, plus a [Files] section that this code does not write.
    WriteBytes(ini(), "[Windows]\r\nTop=15\r\n[Files]\r\nLOP=/lists\r\n");
    TMainSettings s;
    s.ColorListFile = "/c/colors.txt";
    {
        TIniFile file(ini());
        WriteMainSettings(file, s, s);
    }
    // Left is added to [Windows] after Top, and [Files] stays where it was. The missing sections
    // follow it with their defaults; ClientHeight is 0 because s was never read from a file.
    EXPECT_EQ(ReadBytes(ini()),
              "[Windows]\r\nTop=15\r\nLeft=15\r\n[Files]\r\nLOP=/lists\r\n"
              "[Options]\r\nspZoom=9\r\nspWidth=150\r\nCopyAs=0\r\nlOnTop=0\r\nBigSmall=1\r\n"
              "ClientHeight=0\r\nCapButton=+\r\nImageIndex=60\r\nShowColorNames=1\r\nlAuto=1\r\n"
              "ShowTitleBar=1\r\nlEscapeButton=0\r\n"
              "[Color]\r\npNewColor=1250280\r\nColorComboBox=0\r\nkleurenlijst=/c/colors.txt\r\n"
              + DefaultStackText);
}

} // namespace
