// The main window's unit without widgets: the start-up steps that fill it
// and the shut-down steps that store it, on real files in a private folder.
#include "core/MainUnit.h"

#include "FileTestUtils.h"
#include "support/MyIniFiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

struct StartCase {
    const char* what;
    bool portableMarker;
    const char* configDir;  // below the private folder, where the executable is
    const char* iniFileName;
    const char* caption;
    bool portable;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.what; }

class MainUnitStart : public testing::TestWithParam<StartCase> {};

TEST_P(MainUnitStart, FillsTheUnitAndMakesTheSettingsFolder)
{
    const StartCase& c = GetParam();
    // Each run gets its own TempFolder, so the executable's folder and the home folder both lie
    // inside it and every path the unit works out can be compared with folder.path.
    TempFolder folder;
    if (c.portableMarker)
        folder.withFile("[options]\r\nportable=1\r\n", "hh_portable.ini");
    TStartEnvironment environment;
    // The executable file is never created; the expected paths show that the marker and the
    // portable settings are placed in its folder.
    environment.ExecutableFile = folder.path("hueharvester");
    environment.UserConfigHome = folder.path("home");

    TMainUnit unit;
    // StartMainUnit fills the unit and returns a TConfigSetup carrying the caption to show and
    // whether the marker was written.
    const TConfigSetup setup = StartMainUnit(unit, environment);

    EXPECT_EQ(setup.Caption, c.caption);
    // Both rows expect MarkerWritten, the installed one included, where no marker file was laid
    // down beforehand.
    EXPECT_TRUE(setup.MarkerWritten);
    EXPECT_EQ(unit.Portable, c.portable);
    // For the portable row configDir is "", so ConfigDir must equal what folder.path gives for the
    // private folder itself; the installed row ends in a slash, so the unit keeps this folder with
    // its final separator.
    EXPECT_EQ(unit.ConfigDir, folder.path(c.configDir));
    EXPECT_EQ(unit.IniFileName, folder.path(c.iniFileName));
    EXPECT_EQ(unit.PortableIniName, folder.path("hh_portable.ini"));
    EXPECT_EQ(unit.NameSeparator, ",");
    EXPECT_EQ(unit.ValueSeparator, " ");
    EXPECT_EQ(unit.StartWidth, 380);
    EXPECT_EQ(unit.StartHeight, 387);
    // The settings folder must exist after start-up, which for the installed row means
    // StartMainUnit made home/hueharvester/ beneath a home folder that did not exist before.
    EXPECT_TRUE(FileExists(folder.path(c.configDir)));
    // "[none]" is the list name expected of a unit that has not opened any colour list yet.
    EXPECT_EQ(unit.ColorListFile(), "[none]");
}

// Installed: no marker, so the settings go under UserConfigHome in a hueharvester folder.
// Portable: the marker is present, so the settings sit beside the executable and the caption gains
// " p".
INSTANTIATE_TEST_SUITE_P(
    Markers, MainUnitStart,
    testing::Values(StartCase{"installed", false, "home/hueharvester/", "home/hueharvester/hueharvester.ini",
                              "HueHarvester 3.4", false},
                    StartCase{"portable", true, "", "hueharvester.ini", "HueHarvester 3.4 p", true}));

TEST(MainUnitStart, PortableRecordsTheFlagInTheMarker)
{
    TempFolder folder;
    folder.withFile("[options]\r\nportable=1\r\n", "hh_portable.ini");
    TStartEnvironment environment;
    environment.ExecutableFile = folder.path("hueharvester");
    environment.UserConfigHome = folder.path("home");
    TMainUnit unit;
    StartMainUnit(unit, environment);
    // The marker keeps its exact bytes, CR LF line ends and lower-case key included.
    EXPECT_EQ(ReadBytes(folder.path("hh_portable.ini")), "[options]\r\nportable=1\r\n");
    // A portable start makes nothing under UserConfigHome, not even the home folder.
    EXPECT_FALSE(FileExists(folder.path("home")));
}

// The folder of a portable copy on a read-only medium: the marker says
// portable, but it cannot be written again.
TEST(MainUnitStart, APortableMarkerThatCannotBeWrittenIsReported)
{
    TempFolder folder;
    folder.withFile("[options]\r\nportable=1\r\n", "hh_portable.ini");
    const std::string exeFolder = folder.dir.path().toStdString();
    // Taking the write bit off the executable's folder stops the marker from being written again;
    // ASSERT ends the test if chmod fails, since the later expectations need that folder
    // read-only.
    ASSERT_EQ(::chmod(exeFolder.c_str(), 0555), 0);
    TStartEnvironment environment;
    environment.ExecutableFile = folder.path("hueharvester");
    environment.UserConfigHome = folder.path("home");
    TMainUnit unit;
    // The folder's write bit is given back straight after the call and before any expectation, so
    // TempFolder can still remove its contents when an expectation fails.
    const TConfigSetup setup = StartMainUnit(unit, environment);
    ::chmod(exeFolder.c_str(), 0755);

    EXPECT_FALSE(setup.MarkerWritten);
    // Start-up goes on with the portable paths.
    EXPECT_EQ(setup.Caption, "HueHarvester 3.4 p");
    EXPECT_TRUE(unit.Portable);
    EXPECT_EQ(unit.IniFileName, folder.path("hueharvester.ini"));
    // The refused write leaves the old marker's bytes as they were.
    EXPECT_EQ(ReadBytes(folder.path("hh_portable.ini")), "[options]\r\nportable=1\r\n");
}

// Each flag is set against the default of the side it goes to, so a flag
// that is not carried over shows.
TEST(MainUnitOptions, GoToTheSettingsAndComeBack)
{
    TMainUnit unit;
    unit.lOnTop = true;
    unit.BigSmall = false;
    unit.ShowColorNames = false;
    unit.lAuto = false;
    unit.ShowTitleBar = false;
    unit.lEscapeButton = true;
    TMainSettings settings;
    // PutOptions copies the unit's six flags into the settings, along with the name of the open
    // list.
    PutOptions(unit, settings);
    EXPECT_TRUE(settings.lOnTop);
    EXPECT_FALSE(settings.BigSmall);
    EXPECT_FALSE(settings.ShowColorNames);
    EXPECT_FALSE(settings.lAuto);
    EXPECT_FALSE(settings.ShowTitleBar);
    EXPECT_TRUE(settings.lEscapeButton);
    // ColorListFile comes out as "[none]" because this unit has no list open.
    EXPECT_EQ(settings.ColorListFile, "[none]");

    // And back, with every flag on against the unit's own defaults, all off.
    TMainSettings stored;
    stored.lOnTop = true;
    stored.BigSmall = true;
    stored.ShowColorNames = true;
    stored.lAuto = true;
    stored.ShowTitleBar = true;
    stored.lEscapeButton = true;
    TMainUnit restored;
    // TakeStoredOptions carries the six flags the other way, from the stored settings into a fresh
    // unit.
    TakeStoredOptions(restored, stored);
    EXPECT_TRUE(restored.lOnTop);
    EXPECT_TRUE(restored.BigSmall);
    EXPECT_TRUE(restored.ShowColorNames);
    EXPECT_TRUE(restored.lAuto);
    EXPECT_TRUE(restored.ShowTitleBar);
    EXPECT_TRUE(restored.lEscapeButton);
}

// The options dialog changes RowSelect while the editor may never have been
// made: the key goes in with the editor's others as the file holds them.
struct RowSelectStoreCase {
    const char* name;
    // The ini file's bytes before the call; an empty string means no file is laid down.
    std::string before;
    bool rowSelect;
    // The exact bytes the ini file must hold afterwards, section and key order included.
    std::string after;
};

// googletest prints a parameter through PrintTo; only the case's name is shown.
void PrintTo(const RowSelectStoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class MainUnitRowSelect : public ::testing::TestWithParam<RowSelectStoreCase> {};

TEST_P(MainUnitRowSelect, IsStoredWithTheEditorsKeys)
{
    const RowSelectStoreCase& c = GetParam();
    TempFolder folder;
    TMainUnit unit;
    unit.IniFileName = folder.path("hh.ini");
    if (!c.before.empty())
        WriteBytes(unit.IniFileName, c.before);
    unit.RowSelect = c.rowSelect;
    // StoreRowSelect writes RowSelect into IniFileName together with the editor's other option
    // keys.
    StoreRowSelect(unit);
    EXPECT_EQ(ReadBytes(unit.IniFileName), c.after);
}

// NoFileOff: with no file, the editor's defaults are written, an [EdWindow] with Top and Left at
// 10 and an [Options] ending in RowSelect=0. StoredKeysStay: lAuto, RowSelect and cbShowRGB keep
// their places, RowSelect turns to 1 in place, and the missing rgSearchDuplicates, lSortNameAZ and
// lSortColorLD are added at the end of [Options], before the [EdWindow] that follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainUnitRowSelect,
    ::testing::Values(
        RowSelectStoreCase{"NoFileOff", "", false,
                           "[EdWindow]\r\nTop=10\r\nLeft=10\r\n[Options]\r\nrgSearchDuplicates=1\r\n"
                           "cbShowRGB=0\r\nlSortNameAZ=1\r\nlSortColorLD=1\r\nRowSelect=0\r\n"},
        RowSelectStoreCase{"StoredKeysStay",
                           "[Options]\r\nlAuto=0\r\nRowSelect=0\r\ncbShowRGB=1\r\n[EdWindow]\r\nLeft=140\r\nTop=120\r\n",
                           true,
                           "[Options]\r\nlAuto=0\r\nRowSelect=1\r\ncbShowRGB=1\r\nrgSearchDuplicates=1\r\n"
                           "lSortNameAZ=1\r\nlSortColorLD=1\r\n[EdWindow]\r\nLeft=140\r\nTop=120\r\n"}),
    [](const ::testing::TestParamInfo<RowSelectStoreCase>& info) { return std::string(info.param.name); });

// Two patterns in which every flag differs from its neighbours, so that a
// flag carried into another's place shows.
TEST(MainUnitOptionFlags, GoToTheDialogAndComeBack)
{
    // With first true the five flags run on, off, on, off, on; with first false the pattern is
    // reversed.
    for (const bool first : {true, false}) {
        TMainUnit unit;
        unit.lAuto = first;
        unit.ShowColorNames = !first;
        unit.lEscapeButton = first;
        unit.RowSelect = !first;
        unit.Portable = first;
        // OptionFlagsOf copies the five flags, Portable among them, into the TOptionFlags the
        // dialog works on.
        const TOptionFlags flags = OptionFlagsOf(unit);
        EXPECT_EQ(flags.lAuto, first);
        EXPECT_EQ(flags.ShowColorNames, !first);
        EXPECT_EQ(flags.lEscapeButton, first);
        EXPECT_EQ(flags.RowSelect, !first);
        EXPECT_EQ(flags.Portable, first);

        // taken starts with each flag opposite to the one carried, so a flag TakeOptionFlags does
        // not copy shows as a mismatch.
        TMainUnit taken;
        taken.lAuto = !first;
        taken.ShowColorNames = first;
        taken.lEscapeButton = !first;
        taken.RowSelect = first;
        taken.Portable = !first;
        TakeOptionFlags(taken, flags);
        EXPECT_EQ(taken.lAuto, first);
        EXPECT_EQ(taken.ShowColorNames, !first);
        EXPECT_EQ(taken.lEscapeButton, first);
        EXPECT_EQ(taken.RowSelect, !first);
        EXPECT_EQ(taken.Portable, first);
    }
}

TEST(MainUnitFinish, WritesTheSettingsWaitsAndRecordsTheFlag)
{
    TempFolder folder;
    TMainUnit unit;
    unit.Portable = true;
    unit.IniFileName = folder.path("hueharvester.ini");
    unit.PortableIniName = folder.path("hh_portable.ini");
    std::vector<std::string> events;
    TStartEnvironment environment;
    // Sleep comes from the environment, so the test records each wait instead of sleeping,
    // together with which of the two files exist at that moment.
    environment.Sleep = [&](int milliseconds) {
        events.push_back("sleep " + std::to_string(milliseconds) + ", settings " +
                         (FileExists(unit.IniFileName) ? "written" : "missing") + ", marker " +
                         (FileExists(unit.PortableIniName) ? "written" : "missing"));
    };
    TMainSettings settings;
    // Zoom 7 gives a value to look for in the written settings file.
    settings.Zoom = 7;

    FinishMainUnit(unit, settings, environment);

    // Exactly one wait of 500 milliseconds, with the settings already written and the marker not
    // yet: the order is settings, wait, marker.
    EXPECT_EQ(events, std::vector<std::string>{"sleep 500, settings written, marker missing"});
    EXPECT_NE(ReadBytes(unit.IniFileName).find("Zoom=7\r\n"), std::string::npos);
    // A marker made at exit spells the key "Portable" with a capital P, unlike the lower-case key
    // the tests lay down.
    EXPECT_EQ(ReadBytes(unit.PortableIniName), "[options]\r\nPortable=1\r\n");
}

struct MarkerAtExitCase {
    const char* what;
    const char* markerBefore;  // nullptr: no marker
    bool portable;
    const char* markerAfter;   // nullptr: still no marker
};

std::ostream& operator<<(std::ostream& out, const MarkerAtExitCase& c) { return out << c.what; }

class MainUnitFinishMarker : public testing::TestWithParam<MarkerAtExitCase> {};

// A missing marker means "not portable" already; only a portable run or a
// marker that exists is written.
TEST_P(MainUnitFinishMarker, IsWrittenWhenPortableOrPresent)
{
    const MarkerAtExitCase& c = GetParam();
    TempFolder folder;
    TMainUnit unit;
    unit.Portable = c.portable;
    unit.IniFileName = folder.path("hueharvester.ini");
    unit.PortableIniName = folder.path("hh_portable.ini");
    if (c.markerBefore)
        folder.withFile(c.markerBefore, "hh_portable.ini");
    TStartEnvironment environment;
    // A Sleep that returns at once keeps each case fast.
    environment.Sleep = [](int) {};

    FinishMainUnit(unit, TMainSettings{}, environment);

    if (c.markerAfter)
        EXPECT_EQ(ReadBytes(unit.PortableIniName), c.markerAfter);
    else
        EXPECT_FALSE(FileExists(unit.PortableIniName));
}

// No marker and not portable leaves none; portable makes one. An existing marker that already
// agrees keeps its bytes, and one that disagrees is rewritten with its lower-case key set to 0 or
// 1.
INSTANTIATE_TEST_SUITE_P(
    Markers, MainUnitFinishMarker,
    testing::Values(
        MarkerAtExitCase{"no marker, not portable", nullptr, false, nullptr},
        MarkerAtExitCase{"no marker, portable", nullptr, true, "[options]\r\nPortable=1\r\n"},
        MarkerAtExitCase{"marker off, not portable", "[options]\r\nportable=0\r\n", false,
                         "[options]\r\nportable=0\r\n"},
        MarkerAtExitCase{"marker on, portable", "[options]\r\nportable=1\r\n", true, "[options]\r\nportable=1\r\n"},
        MarkerAtExitCase{"marker on, no longer portable", "[options]\r\nportable=1\r\n", false,
                         "[options]\r\nportable=0\r\n"},
        MarkerAtExitCase{"marker off, now portable", "[options]\r\nportable=0\r\n", true,
                         "[options]\r\nportable=1\r\n"}));

// A stored list on a drive that is not mounted: start-up opens the built-in
// list in its place, and the settings go on naming the stored one, at its
// stored position, until another list is opened.
TEST(MainUnitMissingStartList, StaysInTheSettingsUntilAnotherListIsOpened)
{
    TempFolder folder;
    TMainUnit unit;
    // ConfigDir is the private folder, and the built-in colors.txt laid down there is what
    // start-up falls back to.
    unit.ConfigDir = folder.path("");
    const std::string builtIn = folder.withFile("Snow,255 250 250\r\nRed,255 0 0\r\n", "colors.txt");
    const std::string other = folder.withFile("Blue,0 0 255\r\n", "other.txt");
    // The ini names a list on a path that does not exist, at combo position 7.
    folder.withFile("[Color]\r\nkleurenlijst=/media/usb/lists/mine.txt\r\nColorComboBox=7\r\n", "hh.ini");
    // StartListOf finds the stored file missing: FileName falls back to the built-in list, Stored
    // is false and StoredFile keeps the path the ini held.
    const TStartList startList = StartListOf(TIniFile(folder.path("hh.ini")), unit);
    EXPECT_EQ(startList.FileName, builtIn);
    EXPECT_FALSE(startList.Stored);
    EXPECT_EQ(startList.StoredFile, "/media/usb/lists/mine.txt");
    unit.CurrentList.Open(builtIn, ",");
    // KeepMissingStartList records the missing stored list and its combo position 7 in the unit.
    KeepMissingStartList(unit, startList, 7);

    TMainSettings settings;
    // ColorComboBox is 1 first, so the 7 that comes out can only come from the kept start list.
    settings.ColorComboBox = 1;
    PutOptions(unit, settings);
    EXPECT_EQ(settings.ColorListFile, "/media/usb/lists/mine.txt");
    EXPECT_EQ(settings.ColorComboBox, 7);

    // The built-in list opened again (after an edit, say) is still no other list.
    unit.CurrentList.Open(builtIn, ",");
    // Opening the built-in list again does not make ForgetMissingStartListUnlessOpen drop the kept
    // list.
    ForgetMissingStartListUnlessOpen(unit);
    PutOptions(unit, settings);
    EXPECT_EQ(settings.ColorListFile, "/media/usb/lists/mine.txt");

    unit.CurrentList.Open(other, ",");
    // A list other than the built-in one makes ForgetMissingStartListUnlessOpen drop the kept
    // list.
    ForgetMissingStartListUnlessOpen(unit);
    // With the kept list gone, PutOptions leaves the combo position as the caller set it.
    settings.ColorComboBox = 0;
    PutOptions(unit, settings);
    EXPECT_EQ(settings.ColorListFile, other);
    EXPECT_EQ(settings.ColorComboBox, 0);
    // And back to the built-in list: the user chose it.
    unit.CurrentList.Open(builtIn, ",");
    // Once forgotten, the missing list does not come back when the built-in list is opened again.
    ForgetMissingStartListUnlessOpen(unit);
    PutOptions(unit, settings);
    EXPECT_EQ(settings.ColorListFile, builtIn);
}

TEST(MainUnitMissingStartList, AStoredListThatOpensIsNotKept)
{
    TempFolder folder;
    TMainUnit unit;
    unit.ConfigDir = folder.path("");
    folder.withFile("Snow,255 250 250\r\n", "colors.txt");
    const std::string mine = folder.withFile("Blue,0 0 255\r\n", "mine.txt");
    folder.withFile("[Color]\r\nkleurenlijst=" + mine + "\r\n", "hh.ini");
    const TStartList startList = StartListOf(TIniFile(folder.path("hh.ini")), unit);
    // The stored list exists, so StartListOf reports it as the start list.
    EXPECT_TRUE(startList.Stored);
    unit.CurrentList.Open(mine, ",");
    // With a stored list that opened, KeepMissingStartList keeps nothing.
    KeepMissingStartList(unit, startList, 0);
    EXPECT_FALSE(unit.MissingStartList.has_value());
}

struct FinishFailureCase {
    const char* what;
    // The end of the message, following the quoted path and, for the folder case, the quoted
    // folder.
    std::string reason;  // after the file's path
};

std::ostream& operator<<(std::ostream& out, const FinishFailureCase& c) { return out << c.what; }

class MainUnitFinishFailure : public testing::TestWithParam<FinishFailureCase> {};

// The exit tells how the settings went, with the path and the reason, for
// the window to tell the user.
TEST_P(MainUnitFinishFailure, GivesThePathAndTheReason)
{
    const FinishFailureCase& c = GetParam();
    TempFolder folder;
    TMainUnit unit;
    unit.PortableIniName = folder.path("hh_portable.ini");
    const std::string what = c.what;
    std::string shown;
    // The case's what text picks how the failure is laid down on disk.
    if (what == "read-only folder") {
        unit.IniFileName = folder.path("config/hh.ini");
        // config is made without a write bit, so the settings file cannot be made inside it.
        ASSERT_EQ(::mkdir(folder.path("config").c_str(), 0555), 0);
        shown = "Cannot save \"" + unit.IniFileName + "\": the folder \"" + folder.path("config") + "\"";
    } else if (what == "NUL bytes") {
        // The length 20 is given so the string keeps the NUL after "Top=1"; a bare literal would
        // end there.
        unit.IniFileName = folder.withFile(std::string("[Windows]\r\nTop=1\0\r\n", 20), "hh.ini");
        shown = "Cannot read \"" + unit.IniFileName + "\"";
    } else {
        // A plain file named config stands where the settings file's folder should be.
        folder.withFile("a file", "config");
        unit.IniFileName = folder.path("config/hh.ini");
        shown = "Cannot save \"" + unit.IniFileName + "\"";
    }
    TStartEnvironment environment;
    environment.Sleep = [](int) {};
    // The chmod that follows runs for every case so TempFolder can remove a read-only config; its
    // result is not checked.
    const platform::FileResult saved = FinishMainUnit(unit, TMainSettings{}, environment);
    ::chmod(folder.path("config").c_str(), 0755);
    EXPECT_FALSE(saved.ok());
    // The whole message is compared: the quoted path part followed by the reason.
    EXPECT_EQ(saved.message, shown + c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, MainUnitFinishFailure,
    testing::Values(
        FinishFailureCase{"read-only folder", " cannot be written (permission denied)."},
        FinishFailureCase{"NUL bytes", ": it is not a text file (it holds NUL bytes). The settings are not saved over it."},
        FinishFailureCase{"a folder that is a file", ": a part of the path is not a folder."}));

} // namespace
