/*
 * Tests the byte-level text helpers, locale-aware sorting, opening through the desktop, and the
 * INI "dialog memory" helpers from GeneralUtils.h. Byte cuts and replacement are checked with
 * parameter tables. Sorting follows the default QLocale, which SortTest resets after each test.
 * Opening goes through QDesktopServices, whose file, http, https and mailto handlers point at a
 * recorder, so no real program starts and each test reads the recorded QUrls instead. The
 * dialog-memory tests write hh.ini in a fresh temporary folder and compare its exact bytes, CRLF
 * line ends included.
 */
#include "colour/GeneralUtils.h"

#include "FileTestUtils.h"

#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Texts = std::vector<std::string>;

// --- Texts ---------------------------------------------------------------------

struct CutCase {
    std::string s;
    // A byte count: zero or negative gives empty text on both sides, and a count at or past the
    // length gives the whole text.
    int n;
    std::string left;
    std::string right;
};

class CutTable : public testing::TestWithParam<CutCase> {};

TEST_P(CutTable, CutsBytesFromEitherEnd)
{
    const CutCase& c = GetParam();
    EXPECT_EQ(LeftChars(c.s, c.n), c.left) << c.s << " " << c.n;
    EXPECT_EQ(RightChars(c.s, c.n), c.right) << c.s << " " << c.n;
}

// In the last row, left 4 ends on a lone UTF-8 lead byte and right 4 starts at 'a', so a result
// need not be valid UTF-8.
INSTANTIATE_TEST_SUITE_P(GeneralUtils, CutTable,
                         testing::Values(CutCase{"ABCDEF", 2, "AB", "EF"}, CutCase{"AB", 5, "AB", "AB"},
                                         CutCase{"AB", 2, "AB", "AB"}, CutCase{"ABCDEF", 0, "", ""},
                                         CutCase{"ABCDEF", -3, "", ""}, CutCase{"", 0, "", ""},
                                         CutCase{"", -1, "", ""},
                                         // Bytes, not characters: the e-acute is two of them.
                                         CutCase{"Caf\xC3\xA9", 4, "Caf\xC3", "af\xC3\xA9"}));

struct ReplaceCase {
    std::string s;
    std::string oldText;
    std::string newText;
    std::string expected;
};

class ReplaceTable : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTable, ReplacesLeftToRightWithoutOverlap)
{
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(ReplaceAll(c.s, c.oldText, c.newText), c.expected);
}

// The rows pin down the scan. "aaa" gives "ba" because the match at 0 uses two bytes and the
// search goes on at 2. "aXa" gives "aaXaa", so inserted text is never searched again, and "aaaa"
// gives "aa" rather than "a". An empty oldText leaves the text as it is. Matching is
// case-sensitive: "Abc" stays.
INSTANTIATE_TEST_SUITE_P(GeneralUtils, ReplaceTable,
                         testing::Values(ReplaceCase{"255, 0, 8", " ", "", "255,0,8"},
                                         ReplaceCase{"aaa", "aa", "b", "ba"},
                                         ReplaceCase{"aXa", "a", "aa", "aaXaa"},
                                         ReplaceCase{"abc", "", "x", "abc"},
                                         ReplaceCase{"", "a", "b", ""},
                                         ReplaceCase{"Abc abc", "abc", "-", "Abc -"},
                                         ReplaceCase{"aaaa", "aa", "a", "aa"},
                                         ReplaceCase{"xx", "xx", "", ""}));

// The rows show that an empty prefix always matches and that a prefix longer than the text never
// does.
TEST(GeneralUtils, StartsWithIsCaseSensitive)
{
    EXPECT_TRUE(StartsWith("#E81313", "#"));
    EXPECT_FALSE(StartsWith("#E81313", "#e8"));
    EXPECT_TRUE(StartsWith("#E81313", "#E8"));
    EXPECT_FALSE(StartsWith("#", "#FF"));
    EXPECT_TRUE(StartsWith("abc", ""));
    EXPECT_TRUE(StartsWith("", ""));
    EXPECT_TRUE(StartsWith("abc", "abc"));
}

// --- Sorting ----------------------------------------------------------------------

class SortTest : public testing::Test {
protected:
    // Resets the default locale after each test, so the de_DE or en_US set by one test does not
    // reach later tests in the same process.
    ~SortTest() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(SortTest, SortsIgnoringCaseInTheTestsLocale)
{
    // The tests run under C.UTF-8, whose collator knows no case-blind keys.
    Texts list = {"beta", "Alpha", "gamma"};
    SortAscending(list);
    EXPECT_EQ(list, (Texts{"Alpha", "beta", "gamma"}));
    SortDescending(list);
    EXPECT_EQ(list, (Texts{"gamma", "beta", "Alpha"}));
    // A capital letter does not come before every small one.
    Texts mixed = {"beta", "alpha", "Gamma", "Beta2"};
    SortAscending(mixed);
    // A byte sort would put "Beta2" and "Gamma" before "alpha". Here case is ignored, and "Beta2"
    // follows "beta" because it runs longer after the shared letters.
    EXPECT_EQ(mixed, (Texts{"alpha", "beta", "Beta2", "Gamma"}));
}

TEST_F(SortTest, SortsIgnoringCaseInARealLocale)
{
    // Under de_DE the two-byte UTF-8 letter at the start of the second text sorts between "apfel"
    // and "beta", not after "zebra" as its byte value would.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    Texts list = {"beta", "\xC3\x84pfel", "Alpha", "zebra", "apfel"};
    SortAscending(list);
    EXPECT_EQ(list, (Texts{"Alpha", "apfel", "\xC3\x84pfel", "beta", "zebra"}));
    SortDescending(list);
    EXPECT_EQ(list, (Texts{"zebra", "beta", "\xC3\x84pfel", "apfel", "Alpha"}));
}

TEST_F(SortTest, ShortListsStayAsTheyAre)
{
    Texts none;
    SortAscending(none);
    SortDescending(none);
    EXPECT_TRUE(none.empty());
    Texts one = {"only"};
    SortAscending(one);
    SortDescending(one);
    EXPECT_EQ(one, Texts{"only"});
}

// Equal texts end where the Hoare passes put them, not in their first order.
TEST_F(SortTest, EqualTextsFollowTheQuicksortExchanges)
{
    Texts up = {"red", "Red", "a"};
    SortAscending(up);
    // "red" and "Red" compare equal. In both rows the two equal texts come out in the reverse of
    // their input order.
    EXPECT_EQ(up, (Texts{"a", "Red", "red"}));
    Texts down = {"Red", "red", "zz"};
    SortDescending(down);
    EXPECT_EQ(down, (Texts{"zz", "red", "Red"}));
}

TEST_F(SortTest, ManyLinesEndInOrderAndNoneIsLost)
{
    // The collator is built after setDefault, so the order check compares in the same locale the
    // sort used. Seed 3 makes the 3000 texts the same on every run.
    for (const char* locale : {"C", "en_US"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const platform::LocaleCollator collator;
        std::mt19937 random(3);
        const std::vector<std::string> pieces = {"a", "B", "c", "\xC3\xA9", "\xC3\x89", "Z", " ", "1", "-"};
        Texts list;
        for (int i = 0; i < 3000; ++i) {
            std::string text;
            for (int k = 0, n = 1 + static_cast<int>(random() % 6); k < n; ++k)
                text += pieces[random() % pieces.size()];
            list.push_back(text);
        }
        for (const int direction : {1, -1}) {
            Texts sorted = list;
            direction > 0 ? SortAscending(sorted) : SortDescending(sorted);
            for (std::size_t i = 1; i < sorted.size(); ++i)
                ASSERT_LE(collator.compare(sorted[i - 1], sorted[i]) * direction, 0)
                    << locale << ": " << sorted[i - 1] << " before " << sorted[i];
            // Sorting both copies bytewise and comparing them proves the output is a permutation
            // of the input: no text lost, duplicated or altered.
            Texts a = sorted;
            Texts b = list;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << locale;
        }
    }
}

TEST_F(SortTest, AlreadySortedAndReversedListsAndAllEqual)
{
    Texts sorted;
    // Zero-padded numbers make every collation agree with the numeric order. Reversed input and
    // thousands of equal texts are the classic worst cases for a quicksort with a poor pivot.
    for (int i = 0; i < 20000; ++i) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "line%06d", i);
        sorted.push_back(buffer);
    }
    Texts reversed(sorted.rbegin(), sorted.rend());
    SortAscending(reversed);
    EXPECT_EQ(reversed, sorted);
    Texts same(5000, "Same");
    SortDescending(same);
    EXPECT_EQ(same, Texts(5000, "Same"));
}

// --- Opening through the desktop ----------------------------------------------------

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices invokes this slot by its name "open", given at registration, so it has to
    // stay a slot.
    void open(const QUrl& url) { opened.append(url); }
};

class ShellOpenTest : public testing::Test {
protected:
    ShellOpenTest()
    {
        // With these handlers set, ShellOpen's openUrl calls reach recorder.open instead of the
        // desktop.
        for (const char* scheme : {"file", "https", "http", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    }
    ~ShellOpenTest() override
    {
        // Also unsets "hhbroken", which FailureComesBackAsACode registers, so no handler outlives
        // the recorder it points at.
        for (const char* scheme : {"file", "https", "http", "mailto", "hhbroken"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    UrlRecorder recorder;
};

TEST_F(ShellOpenTest, LocalPathsBecomeFileUrls)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string help = folder + "/HueHarvester Help; rm -rf ~.chm";
    WriteBytes(help, "x");
    // Success is a value above 32. ShellOpenFailed is at most 32, as the last test asserts.
    EXPECT_GT(ShellOpen(help), 32);
    EXPECT_GT(ShellOpen(folder), 32);
    // A relative path is resolved against the current directory, as the expected URL at 222 shows.
    EXPECT_GT(ShellExecuteOpen("relative/list.txt"), 32);
    ASSERT_EQ(recorder.opened.size(), 3);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(QString::fromStdString(help)));
    EXPECT_EQ(recorder.opened[0].toLocalFile().toStdString(), help);
    EXPECT_EQ(recorder.opened[1], QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(recorder.opened[2], QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("relative/list.txt"))));
}

TEST_F(ShellOpenTest, WebAndMailAddressesPassAsUrls)
{
    // The query with '&' must reach the handler unchanged, as the string comparison below
    // requires.
    EXPECT_GT(ShellOpen("https://example.org/hueharvester?x=1&y=2"), 32);
    EXPECT_GT(ShellOpen("mailto:someone@example.org?subject=Hue%20Harvester"), 32);
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_EQ(recorder.opened[0].toString(), QStringLiteral("https://example.org/hueharvester?x=1&y=2"));
    EXPECT_EQ(recorder.opened[1].scheme(), QStringLiteral("mailto"));
    // For mailto the address is the URL path, and the subject query is not part of it.
    EXPECT_EQ(recorder.opened[1].path(), QStringLiteral("someone@example.org"));
}

TEST_F(ShellOpenTest, FailureComesBackAsACode)
{
    // Empty text fails before any handler is called, so nothing is recorded.
    EXPECT_EQ(ShellOpen(""), ShellOpenFailed);
    EXPECT_TRUE(recorder.opened.isEmpty());
    // The desktop refuses: here a handler that cannot be called.
    QDesktopServices::setUrlHandler(QStringLiteral("hhbroken"), &recorder, "noSuchSlot");
    EXPECT_EQ(ShellOpen("hhbroken:thing"), ShellOpenFailed);
    EXPECT_LE(ShellOpenFailed, 32);
}

// --- Dialog memory ------------------------------------------------------------------

class DialogMemoryTest : public testing::Test {
protected:
    // Each test gets its own temporary folder, so hh.ini starts out absent.
    std::string ini() const { return dir.filePath(QStringLiteral("hh.ini")).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(DialogMemoryTest, WritesTheFolderPartOfTheFile)
{
    // The folder keeps its trailing separator. Either separator or a drive colon ends it, a bare
    // name gives an empty folder, and "/" stays "/".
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
        EXPECT_FALSE(r.Failed()) << r.ErrorText;
        EXPECT_EQ(ReadBytes(ini()), "[Files]\r\nLOP=" + folder + "\r\n") << file;
    }
}

TEST_F(DialogMemoryTest, NothingToWriteTouchesNothing)
{
    const FilesWriteResult none = WriteFilesInteger(-1, "FI", ini());
    EXPECT_FALSE(none.Written);
    EXPECT_FALSE(none.Failed());
    const FilesWriteResult empty = WriteFilesPath("", "LOP", ini());
    EXPECT_FALSE(empty.Written);
    EXPECT_FALSE(empty.Failed());
    EXPECT_FALSE(FileExists(ini()));
}

TEST_F(DialogMemoryTest, IntegersRoundTripBesideOtherSections)
{
    WriteBytes(ini(), "[Windows]\r\nLeft=4\r\n[Files]\r\nLOP=/x/\r\n[Options]\r\nA=1\r\n");
    EXPECT_EQ(ReadFilesInteger("FI", ini()), 0);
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
    // A number outside 32 bits reads as 0 rather than as a truncated value.
    EXPECT_EQ(ReadFilesInteger("FI", ini()), 0) << "outside 32 bits";
}

TEST_F(DialogMemoryTest, FailedSaveIsToldApartFromNothingToWrite)
{
    // The folder "missing" is not created. The failure carries ErrorText that names the path.
    const std::string bad = dir.filePath(QStringLiteral("missing/hh.ini")).toStdString();
    const FilesWriteResult r = WriteFilesInteger(3, "FI", bad);
    EXPECT_FALSE(r.Written);
    EXPECT_TRUE(r.Failed());
    EXPECT_NE(r.ErrorText.find(bad), std::string::npos) << r.ErrorText;
    // Creating a file under /proc fails on Linux, giving a second failure that is not about a
    // missing folder.
    const FilesWriteResult p = WriteFilesPath("/a/b.txt", "LOP", "/proc/hh-test.ini");
    EXPECT_FALSE(p.Written);
    EXPECT_TRUE(p.Failed());
}

} // namespace

#include "GeneralUtilsHelpersTest.moc"
