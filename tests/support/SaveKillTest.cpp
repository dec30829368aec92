// A save killed at any moment leaves every file whole: a child process saves
// a large colour list (platform::saveTextFile) and the settings file (the
// settings store, TIniFile) over and over, alternating between two known
// contents of each, and is killed with SIGKILL at random moments, hundreds
// of times. After each kill both files hold the old or the new contents,
// byte for byte; and after the next save in their folder no temporary file
// of a killed save is left. A list with a second name (a hard link) is
// written into the existing file instead of being replaced: there a kill
// may also leave the list cut off, but only with its whole new contents in
// a kept copy beside it.
#include "support/MyIniFiles.h"

#include "FileTestUtils.h"
#include "KillDuringSave.h"
#include "base/TextFile.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <random>

#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

// About 2 MB each: entries in UTF-8, and other ones in UTF-8 with its mark.
platform::TextDocument ListA()
{
    Lines lines;
    for (int i = 0; i < 100000; ++i)
        lines.push_back("Colour " + std::to_string(1000000 + i) + ",1 2 3");
    return {lines, platform::TextEncoding::Utf8};
}

platform::TextDocument ListB()
{
    Lines lines;
    for (int i = 0; i < 85000; ++i)
        lines.push_back("Other " + std::to_string(i) + ",250 128 " + std::to_string(i % 256));
    return {lines, platform::TextEncoding::Utf8Bom};
}

// A settings file of some size (200 KB, in UTF-16 behind its mark), with
// the stored list path last.
std::string SettingsWith(const std::string& list)
{
    Lines lines = {"[Windows]", "Top=15", "Left=15", "[Recent]"};
    for (int i = 0; i < 3000; ++i)
        lines.push_back("File" + std::to_string(i) + "=/home/user/Lists/list " + std::to_string(i) + ".txt");
    lines.push_back("[Color]");
    lines.push_back("kleurenlijst=" + list);
    return platform::encodeText({lines, platform::TextEncoding::Utf16LE});
}

// The names in folder that look like the kept copy of a save into the
// existing file: ".hh-" + more + ".saved".
std::vector<std::string> KeptCopiesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const QString& name : QDir(QString::fromStdString(folder))
                                   .entryList({QStringLiteral(".hh-*.saved")}, QDir::Files | QDir::Hidden))
        names.push_back(name.toStdString());
    return names;
}

struct Road {
    const char* name;
    bool hardLinked;  // the list has a second name, so saves write into it
    int kills;
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.name;
}

class SaveKill : public testing::TestWithParam<Road> {};

TEST_P(SaveKill, EveryFileIsTheOldOrTheNewOneAfterEachKill)
{
    const Road& road = GetParam();
    const int Kills = road.kills;
    TempFolder folder;
    const std::string dirPath = folder.dir.path().toStdString();
    const std::string list = folder.path("colors.txt");
    const std::string secondName = folder.path("second-name.txt");
    const std::string settings = folder.path("hueharvester.ini");
    const platform::TextDocument listA = ListA();
    const platform::TextDocument listB = ListB();
    const std::string listABytes = platform::encodeText(listA);
    const std::string listBBytes = platform::encodeText(listB);
    ASSERT_GT(listABytes.size(), 2000000u);
    ASSERT_GT(listBBytes.size(), 2000000u);
    const std::string settingsA = SettingsWith("/home/user/Lists/a.txt");
    const std::string settingsB = SettingsWith("/home/user/Lists/b.txt");
    ASSERT_TRUE(platform::saveTextFile(list, listA).ok());
    WriteBytes(settings, settingsA);
    if (road.hardLinked) {
        ASSERT_EQ(::link(list.c_str(), secondName.c_str()), 0);
    }

    // Saves as the program does: the list whole, then the one setting
    // through a store made for it, alternating between the two contents,
    // beginning with the one the files do not hold.
    bool listHoldsA = true;
    bool settingsHoldA = true;
    const auto saveForever = [&](const std::function<void()>& saved) {
        for (int i = 0;; ++i) {
            const bool toB = (i % 2 == 0) == listHoldsA;
            platform::saveTextFile(list, toB ? listB : listA);
            saved();
            const bool settingsToB = (i % 2 == 0) == settingsHoldA;
            TIniFile ini(settings);
            ini.WriteString("Color", "kleurenlijst", settingsToB ? "/home/user/Lists/b.txt" : "/home/user/Lists/a.txt");
            saved();
        }
    };

    // The kill falls in the first or the second save of the child, or in
    // the settings save between them, at a random moment: the delay is drawn
    // from the time a list save takes, measured as the kills go on (every
    // Calibration rounds the child makes five saves first), so that it
    // follows the machine's speed; a loaded machine saves slower.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> savesBefore(0, 1);
    std::uniform_real_distribution<double> partOfASave(0.0, 1.5);
    constexpr int Calibration = 30;
    std::chrono::microseconds saveTime{40000};
    int kills = 0;
    int filesChecked = 0;
    int killsThatLeftATemporaryFile = 0;
    int killsHalfWay = 0;  // a temporary file or a kept copy left behind
    int temporaryFilesRemoved = 0;
    int listsChanged = 0;
    int settingsChanged = 0;
    int keptCopies = 0;
    int listsCutOff = 0;
    std::string lastList = listABytes;
    const auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < Kills; ++round) {
        const int saves = round % Calibration == 0 ? 5 : savesBefore(random);
        // The first save of a fresh process takes longer: it pays for its memory first.
        const auto delay = std::chrono::microseconds(
            static_cast<long long>(partOfASave(random) * (saves == 0 ? 1.5 : 1.0) * saveTime.count()));
        std::chrono::microseconds longest{0};
        ASSERT_TRUE(RunAndKillAfter(saveForever, saves, delay, &longest)) << "round " << round;
        if (saves == 5)  // two list saves and two settings saves seen whole
            saveTime = longest;
        ++kills;

        std::string listNow = ReadBytes(list);
        const std::vector<std::string> copies = KeptCopiesIn(dirPath);
        for (const std::string& copy : copies) {
            const std::string copyBytes = ReadBytes(folder.path(copy));
            ASSERT_TRUE(copyBytes == listABytes || copyBytes == listBBytes)
                << "round " << round << ": the kept copy has " << copyBytes.size() << " bytes";
        }
        if (listNow != listABytes && listNow != listBBytes) {
            // Cut off while it was written into: the copy beside it is the
            // one the user takes back.
            ASSERT_EQ(copies.size(), 1u) << "round " << round << ": the list has " << listNow.size() << " bytes";
            listNow = ReadBytes(folder.path(copies.front()));
            WriteBytes(list, listNow);
            ++listsCutOff;
        }
        for (const std::string& copy : copies)
            ::unlink(folder.path(copy).c_str());
        keptCopies += static_cast<int>(copies.size());
        if (road.hardLinked) {
            ASSERT_EQ(ReadBytes(secondName), listNow) << "round " << round;
        }
        const std::string settingsNow = ReadBytes(settings);
        ASSERT_TRUE(settingsNow == settingsA || settingsNow == settingsB)
            << "round " << round << ": the settings file has " << settingsNow.size() << " bytes";
        filesChecked += 2;
        listsChanged += listNow != lastList;
        lastList = listNow;
        settingsChanged += (settingsNow == settingsA) != settingsHoldA;
        listHoldsA = listNow == listABytes;
        settingsHoldA = settingsNow == settingsA;

        // What the killed saves left, and the next save in the folder.
        const std::vector<std::string> left = TemporaryFilesIn(dirPath);
        killsThatLeftATemporaryFile += !left.empty();
        killsHalfWay += !left.empty() || !copies.empty();
        temporaryFilesRemoved += static_cast<int>(left.size());
        ASSERT_TRUE(platform::saveTextFile(folder.path("marker.txt"), {{std::to_string(round)}}).ok());
        const std::vector<std::string> after = TemporaryFilesIn(dirPath);
        ASSERT_TRUE(after.empty()) << "round " << round << ": " << after.front() << " is still there";
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // The kills must have hit saves half-way, and the saves must have gone
    // on (the counts of a run are in its output, about 10 %, 50 % and 35 %).
    // A save into the file turns its temporary file into the kept copy
    // early, so either counts as a save cut off.
    EXPECT_GT(killsHalfWay, Kills / 25);
    EXPECT_GT(listsChanged, Kills / 8);
    EXPECT_GT(settingsChanged, Kills / 8);
    RecordProperty("kills", kills);
    RecordProperty("files_checked", filesChecked);
    RecordProperty("kills_that_left_a_temporary_file", killsThatLeftATemporaryFile);
    RecordProperty("kept_copies", keptCopies);
    RecordProperty("lists_cut_off", listsCutOff);
    std::cout << "[ kills    ] " << kills << " kills in " << seconds << " s; " << filesChecked
              << " files checked byte for byte (the list and the settings after every kill), and the folder after"
              << " every next save; " << killsThatLeftATemporaryFile << " kills left " << temporaryFilesRemoved
              << " temporary files, all removed by the next save; between two kills the list changed "
              << listsChanged << " times, the settings " << settingsChanged << " times; " << keptCopies
              << " kept copies, all whole, beside " << listsCutOff << " lists cut off\n";
}

INSTANTIATE_TEST_SUITE_P(Roads, SaveKill,
                         testing::Values(Road{"ReplacedByANewFile", false, 220},
                                         Road{"WrittenIntoBesideItsSecondName", true, 100}),
                         [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

} // namespace
