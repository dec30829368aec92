#include "core/MainSettings.h"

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

} // namespace
