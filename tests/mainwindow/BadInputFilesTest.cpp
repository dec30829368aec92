// Bad input on real files, through the main window as the user meets it:
// each file is opened as the colour list with the open button; where it
// opens, the current colour is added and then deleted again. For each case
// the test checks the messages the user gets, word for word, and the bytes
// (and kind and mode) of every file in the case's folder before and after:
// nothing the program refuses is ever written, and nothing is left behind.
#include "mainwindow/main.h"

#include "FileTestUtils.h"
#include "MainFormFixture.h"
#include "ScriptedDialogs.h"
#include "TestProgram.h"
#include "controls/rvkColorComboBoxEX.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include <dirent.h>
#include <sys/stat.h>

using platform::MsgResult;
using namespace std::string_literals;

namespace {

const QString NotAList = QStringLiteral("Cannot open this file because it is not a Color List file.");
// The current colour of a first start, $1313E8.
const std::string Added = "Added,232 19 19\r\n";
const std::string AddedUtf16LE = "A\0d\0d\0e\0d\0,\0" "2\0" "3\0" "2\0 \0" "1\0" "9\0 \0" "1\0" "9\0\r\0\n\0"s;
const std::string AddedUtf16BE = "\0A\0d\0d\0e\0d\0,\0" "2\0" "3\0" "2\0 \0" "1\0" "9\0 \0" "1\0" "9\0\r\0\n"s;

// What a folder holds, by relative path: the kind and mode of every entry,
// and the bytes of every plain file. Named pipes are never opened.
using Snapshot = std::map<std::string, std::string>;

void TakeSnapshot(const std::string& folder, const std::string& relative, Snapshot& into)
{
    DIR* dir = ::opendir((folder + relative).c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(relative + name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        struct stat st {};
        ::lstat((folder + name).c_str(), &st);
        const std::string mode = " " + std::to_string(st.st_mode & 07777);
        if (S_ISDIR(st.st_mode)) {
            into[name] = "folder" + mode;
            TakeSnapshot(folder, name + "/", into);
        } else if (S_ISREG(st.st_mode)) {
            into[name] = "file" + mode + " " + ReadBytes(folder + name);
        } else if (S_ISFIFO(st.st_mode)) {
            into[name] = "pipe" + mode;
        } else {
            into[name] = "other" + mode;
        }
    }
}

Snapshot TakeSnapshot(const std::string& folder)
{
    Snapshot snapshot;
    TakeSnapshot(folder + "/", "", snapshot);
    return snapshot;
}

// The names whose entries differ, with their sizes, for a failure message.
QString Differences(const Snapshot& seen, const Snapshot& expected)
{
    QStringList lines;
    for (const auto& [name, value] : seen) {
        const auto other = expected.find(name);
        if (other == expected.end())
            lines << QStringLiteral("unexpected %1 (%2 bytes)").arg(QString::fromStdString(name)).arg(value.size());
        else if (other->second != value)
            lines << QStringLiteral("%1 differs: %2 bytes, expected %3")
                         .arg(QString::fromStdString(name))
                         .arg(value.size())
                         .arg(other->second.size());
    }
    for (const auto& [name, value] : expected) {
        if (!seen.count(name))
            lines << QStringLiteral("missing %1").arg(QString::fromStdString(name));
    }
    return lines.join(QStringLiteral("; "));
}

std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

std::string Utf16LE(const std::string& ascii)
{
    std::string out;
    for (const char c : ascii)
        out += std::string{c, '\0'};
    return out;
}

std::string Utf16BE(const std::string& ascii)
{
    std::string out;
    for (const char c : ascii)
        out += std::string{'\0', c};
    return out;
}

enum class Outcome {
    Refused,   // the not-a-list message; the current list stays
    Opens,     // opens; the add puts its line first, the delete takes it out again
    ReadOnly,  // opens; the add and the delete are refused with the save's error
};

struct BadInputCase {
    const char* name;
    std::string file;  // opened, relative to the case's folder
    std::function<void(const std::string& folder)> make;
    Outcome outcome;
    std::string bytes;          // the file's bytes as made (Opens, ReadOnly)
    std::string afterAdd;       // Opens: the bytes after the add
    int entries = 0;            // Opens, ReadOnly: entries in the caption
    std::string firstName;      // ReadOnly: the name the delete asks about
    std::string saveError;      // ReadOnly: the reason in the save's error; {folder} is the case's folder
    std::function<void(const std::string& folder)> unlock;  // undoes a lock before the folder goes
    std::string addName = "Added";  // the name the add is given
};

std::function<void(const std::string&)> Writes(const std::string& file, std::string bytes)
{
    return [file, bytes = std::move(bytes)](const std::string& folder) { WriteBytes(folder + "/" + file, bytes); };
}

BadInputCase Refused(const char* name, const std::string& bytes)
{
    return {name, "list.txt", Writes("list.txt", bytes), Outcome::Refused, bytes, {}, 0, {}, {}, {}};
}

BadInputCase Opens(const char* name, const std::string& file, const std::string& bytes, std::string afterAdd,
                   int entries)
{
    BadInputCase c{name, file, Writes(file, bytes), Outcome::Opens, bytes, std::move(afterAdd), entries, {}, {}, {}};
    return c;
}

std::vector<BadInputCase> Cases()
{
    std::vector<BadInputCase> cases;

    std::string binary = RandomBytes(64 * 1024, 11);
    binary.replace(0, 17, "Snow,255 250 250\n");  // a first line that passes the test
    cases.push_back(Refused("binary", binary));
    cases.push_back(Refused("empty", ""));
    cases.push_back(Refused("NUL-laden", "Snow,255 250 250\r\nRed\0\0\0,255 0 0\r\n"s));
    cases.push_back(Refused("NUL at the very end", "Snow,255 250 250\r\n\0"s));

    // 50 MB of entries with long names: 250,000 lines of 210 bytes.
    std::string large;
    large.reserve(52u << 20);
    for (int i = 0; large.size() < (50u << 20); ++i)
        large += "Entry " + std::to_string(100000 + i) + " " + std::string(185, 'n') + ",1 2 3\r\n";
    const int largeEntries = static_cast<int>(std::count(large.begin(), large.end(), '\n'));
    cases.push_back(Opens("50 MB", "large.txt", large, Added + large, largeEntries));

    const std::string list = "Snow,255 250 250\r\nRed,255 0 0\r\n";
    cases.push_back(Opens("UTF-16 LE with its mark", "list.txt", "\xFF\xFE" + Utf16LE(list),
                          "\xFF\xFE" + AddedUtf16LE + Utf16LE(list), 2));
    cases.push_back(Opens("UTF-16 BE with its mark", "list.txt", "\xFE\xFF" + Utf16BE(list),
                          "\xFE\xFF" + AddedUtf16BE + Utf16BE(list), 2));
    cases.push_back(Refused("UTF-16 LE without a mark", Utf16LE(list)));
    cases.push_back(Refused("UTF-16 BE without a mark", Utf16BE(list)));
    // Latin-1 names and stray bytes: kept byte for byte.
    const std::string latin1 = "Caf\xE9 cr\xE8me,200 180 150\r\n\xFF\xFE\x80,1 2 3\r\n";
    cases.push_back(Opens("invalid UTF-8", "list.txt", latin1, Added + latin1, 2));
    const std::string longNames = std::string(10000, 'L') + ",1 2 3\r\n\"" + std::string(9999, 'Q') + ",\",4 5 6\r\n";
    const std::string longName(10000, 'N');
    cases.push_back(Opens("10,000-character names", "list.txt", longNames, longName + ",232 19 19\r\n" + longNames, 2));
    cases.back().addName = longName;
    cases.push_back(Opens("a path with blanks and non-ASCII characters",
                          "Meine Farben/Gr\xC3\xBCn & Blau \xE2\x80\x93 Liste 1.txt", list, Added + list, 2));
    cases.back().make = [list](const std::string& folder) {
        QDir().mkpath(QString::fromStdString(folder + "/Meine Farben"));
        WriteBytes(folder + "/Meine Farben/Gr\xC3\xBCn & Blau \xE2\x80\x93 Liste 1.txt", list);
    };

    cases.push_back({"a named pipe", "pipe.txt",
                     [](const std::string& folder) { ::mkfifo((folder + "/pipe.txt").c_str(), 0644); },
                     Outcome::Refused, {}, {}, 0, {}, {}, {}});
    cases.push_back({"a folder", "folder.txt",
                     [](const std::string& folder) { ::mkdir((folder + "/folder.txt").c_str(), 0755); },
                     Outcome::Refused, {}, {}, 0, {}, {}, {}});

    cases.push_back({"a read-only file", "list.txt",
                     [list](const std::string& folder) {
                         WriteBytes(folder + "/list.txt", list);
                         ::chmod((folder + "/list.txt").c_str(), 0444);
                     },
                     Outcome::ReadOnly, list, {}, 2, "Snow", "the file is read-only", {}});
    cases.push_back({"a read-only folder", "locked/list.txt",
                     [list](const std::string& folder) {
                         ::mkdir((folder + "/locked").c_str(), 0755);
                         WriteBytes(folder + "/locked/list.txt", list);
                         ::chmod((folder + "/locked").c_str(), 0555);
                     },
                     Outcome::ReadOnly, list, {}, 2, "Snow",
                     "the folder \"{folder}/locked\" cannot be written (permission denied)",
                     [](const std::string& folder) { ::chmod((folder + "/locked").c_str(), 0755); }});
    return cases;
}

} // namespace

class BadInputFilesTest : public MainFormFixture {
    Q_OBJECT

private:
    std::vector<BadInputCase> cases = Cases();

    void chooseInTheOpenDialog(const std::string& path)
    {
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(path), 0});
        form->btnOpenColorListClick();
    }

private slots:
    void init()
    {
        startRun(Window::Made);
    }

    void cleanup()
    {
        endRun();
    }

    void eachFileGetsItsMessageAndOnlyWhatTheUserDidIsWritten_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << static_cast<int>(i);
    }

    void eachFileGetsItsMessageAndOnlyWhatTheUserDidIsWritten()
    {
        QFETCH(int, index);
        const BadInputCase& c = cases[static_cast<std::size_t>(index)];
        // The list open before: a refused file must leave it the current list.
        const std::string previous = program->root.filePath(QStringLiteral("previous.txt")).toStdString();
        WriteBytes(previous, "Previous,1 2 3\r\n");
        chooseInTheOpenDialog(previous);
        QCOMPARE(form->Unit().ColorListFile(), previous);

        const std::string folder = program->root.filePath(QStringLiteral("case")).toStdString();
        QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
        c.make(folder);
        const std::unique_ptr<void, std::function<void(void*)>> unlock(this, [&](void*) {
            if (c.unlock)
                c.unlock(folder);
        });
        const std::string path = folder + "/" + c.file;
        const Snapshot before = TakeSnapshot(folder);
        QVERIFY(!before.empty());

        dialogs->clear();
        chooseInTheOpenDialog(path);
        Snapshot after = TakeSnapshot(folder);
        QVERIFY2(after == before, qPrintable(Differences(after, before)));

        if (c.outcome == Outcome::Refused) {
            QCOMPARE(dialogs->messages(), QStringList{NotAList});
            QCOMPARE(form->Unit().ColorListFile(), previous);
            QCOMPARE(form->Unit().CurrentColorList().lines, std::vector<std::string>{"Previous,1 2 3"});
            QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - previous.txt - 1"));
            QCOMPARE(ReadBytes(previous), std::string("Previous,1 2 3\r\n"));
            return;
        }

        QCOMPARE(dialogs->messages(), QStringList{});
        QCOMPARE(form->Unit().ColorListFile(), path);
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - %1 - %2")
                                          .arg(QString::fromStdString(c.file).section(QLatin1Char('/'), -1))
                                          .arg(c.entries));

        // Add the current colour under the name "Added", then delete entry 0.
        dialogs->clear();
        dialogs->inputAnswers.push_back(QString::fromStdString(c.addName));
        form->SaveCurrentColor2List();
        const QString saveError =
            QStringLiteral("Cannot save \"%1\": %2.")
                .arg(QString::fromStdString(path),
                     QString::fromStdString(c.saveError).replace(QStringLiteral("{folder}"), QString::fromStdString(folder)));
        Snapshot expected = before;
        if (c.outcome == Outcome::Opens) {
            QCOMPARE(dialogs->messages(), QStringList{});
            expected[c.file] = expected[c.file].substr(0, expected[c.file].size() - c.bytes.size()) + c.afterAdd;
            QCOMPARE(form->View().RVKColorComboBoxEX->count(), c.entries + 1);
        } else {
            QCOMPARE(dialogs->messages(), QStringList{saveError});
        }
        after = TakeSnapshot(folder);
        QVERIFY2(after == expected, qPrintable(Differences(after, expected)));

        dialogs->clear();
        form->View().RVKColorComboBoxEX->SetItemIndex(0);
        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->DeleteColorfromList();
        if (c.outcome == Outcome::Opens) {
            QCOMPARE(dialogs->messages(),
                     QStringList{QStringLiteral("Are You Sure to delete Color \r") + QString::fromStdString(c.addName)});
            QCOMPARE(form->View().RVKColorComboBoxEX->count(), c.entries);
        } else {
            QCOMPARE(dialogs->messages(),
                     (QStringList{QStringLiteral("Are You Sure to delete Color \r") + QString::fromStdString(c.firstName),
                                  saveError}));
            QCOMPARE(form->Unit().CurrentColorList().lines.size(), static_cast<std::size_t>(c.entries));
        }
        after = TakeSnapshot(folder);
        QVERIFY2(after == before, qPrintable(Differences(after, before)));
        QCOMPARE(form->Unit().ColorListFile(), path);
    }
};

QTEST_MAIN(BadInputFilesTest)
#include "BadInputFilesTest.moc"
