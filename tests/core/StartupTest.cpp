// The start-up and shut-down steps that need no window, on real files in a
// private folder: where the program runs from, the portable marker, the
// settings folder and the catalogues written as colour-list files.
#include "core/Startup.h"

#include "FileTestUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One row per executable path. The rows show the folder keeping its trailing slash, only the last
// dot-suffix being dropped from the name ("my.picker.bin" gives "my.picker", "hueharvester" stays
// whole), and the marker always being hh_portable.ini in that folder, whatever the name.
struct LocationCase {
    std::string executable;
    std::string exeFolder;
    std::string applicationName;
    std::string portableIniName;
};

// Lets gtest print a failing row by its executable path rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const LocationCase& c) { return out << c.executable; }

class ProgramLocationTable : public testing::TestWithParam<LocationCase> {};

TEST_P(ProgramLocationTable, IsTheExecutablesFolderAndName)
{
    const LocationCase& c = GetParam();
    const TProgramLocation location = ProgramLocationOf(c.executable);
    EXPECT_EQ(location.ExeFolder, c.exeFolder);
    EXPECT_EQ(location.ApplicationName, c.applicationName);
    EXPECT_EQ(location.PortableIniName, c.portableIniName);
}

INSTANTIATE_TEST_SUITE_P(
    Executables, ProgramLocationTable,
    testing::Values(
        LocationCase{"/opt/hh/hueharvester", "/opt/hh/", "hueharvester", "/opt/hh/hh_portable.ini"},
        LocationCase{"/opt/hh/picker.bin", "/opt/hh/", "picker", "/opt/hh/hh_portable.ini"},
        LocationCase{"/opt/hh/my.picker.bin", "/opt/hh/", "my.picker", "/opt/hh/hh_portable.ini"}));

// iniFileName is relative to the temporary folder, so one row fits every run.
struct FlagCase {
    const char* what;
    std::optional<std::string> marker;  // the marker's bytes; none: no marker
    bool portable;
    const char* iniFileName;  // below the folder of the executable or the user's configuration home
};

std::ostream& operator<<(std::ostream& out, const FlagCase& c) { return out << c.what; }

class PortableFlagTable : public testing::TestWithParam<FlagCase> {};

TEST_P(PortableFlagTable, DecidesWhereTheSettingsLive)
{
    const FlagCase& c = GetParam();
    // Only the executable's folder matters, so it is never created. The home folder is never
    // created either, because the test only computes paths.
    TempFolder folder;
    const std::string executable = folder.path("hueharvester");
    const std::string home = folder.path("home");
    // The marker is written beside the executable, where ProgramLocationOf looks for it.
    if (c.marker)
        folder.withFile(*c.marker, "hh_portable.ini");

    const TProgramLocation location = ProgramLocationOf(executable);
    const bool portable = ReadPortableFlag(location.PortableIniName);
    EXPECT_EQ(portable, c.portable);
    // Portable puts the ini in the executable's folder as name.ini. Otherwise it goes to
    // home/name/name.ini. The "no marker" row traces to folder/home/hueharvester/hueharvester.ini.
    const TConfigPaths paths = ConfigPathsFor(location.ExeFolder, location.ApplicationName, home, portable);
    EXPECT_EQ(paths.IniFileName, folder.path(c.iniFileName));
}

// The rows show that the section and key match in any case, that only the key inside [options]
// counts, and that 0 turns the flag off.
INSTANTIATE_TEST_SUITE_P(
    Markers, PortableFlagTable,
    testing::Values(
        FlagCase{"no marker", std::nullopt, false, "home/hueharvester/hueharvester.ini"},
        FlagCase{"flag on", "[options]\r\nportable=1\r\n", true, "hueharvester.ini"},
        FlagCase{"flag on in other case", "[OPTIONS]\r\nPORTABLE=1\r\n", true, "hueharvester.ini"},
        FlagCase{"flag off", "[options]\r\nPortable=0\r\n", false, "home/hueharvester/hueharvester.ini"},
        FlagCase{"flag in another section", "[Windows]\r\nportable=1\r\n", false,
                 "home/hueharvester/hueharvester.ini"}));

enum class When { AtStart, AtExit };

// before holds the marker's bytes ahead of the write, or none if there is no file. after holds the
// exact bytes expected once the write is done.
struct MarkerCase {
    const char* what;
    std::optional<std::string> before;
    When when;
    bool portable;
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const MarkerCase& c) { return out << c.what; }

class PortableMarkerTable : public testing::TestWithParam<MarkerCase> {};

TEST_P(PortableMarkerTable, RecordsTheFlag)
{
    const MarkerCase& c = GetParam();
    // With a file name given, path() with no argument names that file inside the folder, and
    // withFile with one argument writes to it.
    TempFolder folder("hh_portable.ini");
    if (c.before)
        folder.withFile(*c.before);
    const TStatus result = c.when == When::AtStart ? WritePortableFlagAtStart(folder.path(), c.portable)
                                                          : WritePortableFlagAtExit(folder.path(), c.portable);
    // Success must also leave the message empty, not just report ok.
    EXPECT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(ReadBytes(folder.path()), c.after);
}

// At exit the flag is always written, as "[options]" and "Portable=" when no marker exists, even
// for false. At start a new marker is spelt "[Options]" and "portable=". An existing marker keeps
// its spelling and only its value changes.
INSTANTIATE_TEST_SUITE_P(
    Writes, PortableMarkerTable,
    testing::Values(
        MarkerCase{"exit without a marker", std::nullopt, When::AtExit, false, "[options]\r\nPortable=0\r\n"},
        MarkerCase{"exit, portable, no marker", std::nullopt, When::AtExit, true, "[options]\r\nPortable=1\r\n"},
        MarkerCase{"start without a marker", std::nullopt, When::AtStart, true, "[Options]\r\nportable=1\r\n"},
        MarkerCase{"start keeps the marker's spelling", "[options]\r\nportable=1\r\n", When::AtStart, true,
                   "[options]\r\nportable=1\r\n"},
        MarkerCase{"exit turns the flag off", "[options]\r\nportable=1\r\n", When::AtExit, false,
                   "[options]\r\nportable=0\r\n"}));

// A path below a regular file cannot be written, not even by root.
TEST(PortableMarker, BelowARegularFileIsAnError)
{
    TempFolder folder;
    // withFile returns the new file's path. Appending a name makes a path whose parent is a
    // regular file.
    const std::string marker = folder.withFile("a file, not a folder", "bin") + "/hh_portable.ini";
    // Both writers are tried on the same blocked path, and each must fail with a message.
    for (const TStatus& result : {WritePortableFlagAtStart(marker, true), WritePortableFlagAtExit(marker, false)}) {
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.message, "");
    }
    // Failing writes must leave the blocking file's bytes untouched.
    EXPECT_EQ(ReadBytes(folder.path("bin")), "a file, not a folder");
}

TEST(SettingsFolder, IsMadeWithItsParents)
{
    TempFolder folder;
    // Neither home nor home/config exists, so the settings folder needs both its parents made.
    // Non-portable creation must not touch the executable's folder.
    const TConfigPaths paths = ConfigPathsFor(folder.path("bin/"), "hueharvester", folder.path("home/config"), false);
    const TStatus result = CreateSettingsFolder(paths, false);
    EXPECT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(FileExists(folder.path("home/config/hueharvester")));
    EXPECT_FALSE(FileExists(folder.path("bin")));
}

TEST(SettingsFolder, IsTheExecutablesFolderWhenPortable)
{
    TempFolder folder;
    // When portable, the executable's folder is the settings folder and home is never made.
    const TConfigPaths paths = ConfigPathsFor(folder.path("bin/"), "hueharvester", folder.path("home"), true);
    EXPECT_TRUE(CreateSettingsFolder(paths, true).ok());
    EXPECT_TRUE(FileExists(folder.path("bin")));
    EXPECT_FALSE(FileExists(folder.path("home")));
}

TEST(SettingsFolder, BelowARegularFileIsAnError)
{
    TempFolder folder;
    folder.withFile("a file, not a folder", "home");
    const TConfigPaths paths = ConfigPathsFor(folder.path("bin/"), "hueharvester", folder.path("home"), false);
    const TStatus result = CreateSettingsFolder(paths, false);
    EXPECT_FALSE(result.ok());
    // The message names the settings folder with its trailing slash, not the regular file that
    // blocked it.
    EXPECT_EQ(result.message, "the folder " + folder.path("home/hueharvester/") + " could not be created");
}

// A name with a space, and a row of zeros, test the spacing and number forms.
constexpr CatalogueEntry SmallCatalogue[] = {
    {"Red", 255, 0, 0},
    {"Sea Green", 46, 139, 87},
    {"Black", 0, 0, 0},
};

// nameSeparator goes between the name and the first value and valueSeparator between the values.
// Every line, the last included, ends in CRLF.
struct CatalogueFileCase {
    const char* what;
    std::span<const CatalogueEntry> catalogue;
    const char* nameSeparator;
    const char* valueSeparator;
    std::string bytes;
};

std::ostream& operator<<(std::ostream& out, const CatalogueFileCase& c) { return out << c.what; }

class CatalogueFileTable : public testing::TestWithParam<CatalogueFileCase> {};

TEST_P(CatalogueFileTable, IsWrittenByteForByte)
{
    const CatalogueFileCase& c = GetParam();
    TempFolder folder("colors.txt");
    const TStatus result = WriteCatalogueFile(folder.path(), c.catalogue, c.nameSeparator, c.valueSeparator);
    EXPECT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(ReadBytes(folder.path()), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, CatalogueFileTable,
    testing::Values(
        CatalogueFileCase{"three entries", SmallCatalogue, ",", " ",
                          "Red,255 0 0\r\nSea Green,46 139 87\r\nBlack,0 0 0\r\n"},
        CatalogueFileCase{"other separators", SmallCatalogue, ";", ":",
                          "Red;255:0:0\r\nSea Green;46:139:87\r\nBlack;0:0:0\r\n"},
        CatalogueFileCase{"one entry", std::span(SmallCatalogue).first(1), ",", " ", "Red,255 0 0\r\n"}));

// Splits on CRLF. Text after the last CRLF is kept with an "unended: " prefix, so a missing final
// line end fails the count or the last-line check. For example, "a\r\nb" gives {"a", "unended:
// b"}, and "" gives no lines.
std::vector<std::string> CrLfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start != bytes.size())
        lines.push_back("unended: " + bytes.substr(start));
    return lines;
}

struct BuiltInCase {
    const char* file;
    // The catalogue comes from a function, so each row names the built-in list to write.
    std::span<const CatalogueEntry> (*catalogue)();
    std::size_t lines;
    std::string first;
    std::string last;
};

std::ostream& operator<<(std::ostream& out, const BuiltInCase& c) { return out << c.file; }

class BuiltInCatalogueFileTable : public testing::TestWithParam<BuiltInCase> {};

TEST_P(BuiltInCatalogueFileTable, HoldsEveryEntryOnItsOwnLine)
{
    const BuiltInCase& c = GetParam();
    TempFolder folder(c.file);
    // The assertion stops the test before reading a file that was never written.
    ASSERT_TRUE(WriteCatalogueFile(folder.path(), c.catalogue(), ",", " ").ok());
    const std::string bytes = ReadBytes(folder.path());
    const std::vector<std::string> lines = CrLfLines(bytes);
    // An assertion rather than an expectation, so front() and back() are never called on an empty
    // vector.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines.front(), c.first);
    EXPECT_EQ(lines.back(), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, BuiltInCatalogueFileTable,
    testing::Values(
        BuiltInCase{"colors.txt", ColorsCatalogue, 191, "Alice Blue,240 248 255", "Violet Red Pale,219 112 147"},
        BuiltInCase{"htmlcolorlist.txt", HtmlColorListCatalogue, 142, "Indian Red,205 92 92", "Black,0 0 0"}));

TEST(CatalogueFile, InAFolderThatCannotBeWrittenIsAnError)
{
    TempFolder folder;
    const std::string file = folder.withFile("a file, not a folder", "config") + "/colors.txt";
    const TStatus result = WriteCatalogueFile(file, SmallCatalogue, ",", " ");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.message, "");
    // The write into a path below a regular file must fail without changing that file.
    EXPECT_EQ(ReadBytes(folder.path("config")), "a file, not a folder");
}

} // namespace
