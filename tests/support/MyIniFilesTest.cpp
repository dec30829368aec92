/*
 * Drives TIniFile and the one-call IniReadBool/IniWriteBool against real files in a temporary
 * folder whose default file name is settings.ini. Table tests feed file bytes and arguments
 * through ReadString, WriteString and ReadInteger, then compare the result or the exact bytes left
 * on disk. The other tests pin the saving rules. Each write is saved at once unless it sits
 * between BeginUpdate and EndUpdate, and a save is merged into the file as it stands on disk. A
 * file that cannot be read or is not text is never replaced, and LastWrite reports a failed or
 * refused save with a code and a message.
 */
#include "support/MyIniFiles.h"

#include "FileTestUtils.h"
#include "SaveCounter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>

using namespace std::string_literals;

namespace {

class IniTest : public testing::Test, protected TempFolder {
protected:
    // With no name given, path() and withFile() refer to settings.ini in the temporary folder;
    // FolderAsFileNameIsNotReplaced and the folder listing in FileWithNulBytesIsNeverOverwritten
    // rely on that name.
    IniTest() : TempFolder("settings.ini") {}
};

// --- Reading --------------------------------------------------------------------

struct ReadCase {
    // Becomes the generated test name, so gtest needs it unique and made only of letters, digits
    // and underscores.
    const char* name;
    std::string file;
    std::string section;
    std::string ident;
    std::string expected;  // the default is "<default>"
};

class IniReadTable : public IniTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTable, FindsTheValue)
{
    const ReadCase& c = GetParam();
    TIniFile ini(withFile(c.file));
    // The sentinel default tells a missing entry from an empty value: EmptyValueIsNotTheDefault
    // expects an empty string where a missing key gives <default>.
    EXPECT_EQ(ini.ReadString(c.section, c.ident, "<default>"), c.expected);
}

// Rules these cases pin: in the file, section and key names match ignoring ASCII letter case and
// trimmed whitespace and control bytes, while the arguments count as passed. Text after the first
// ] is ignored, and a header without ] has an empty name. A ';' line is an ordinary entry, and a
// line without '=' has an empty key. One quote is stripped from each end of a value, and lines
// before the first header belong to no section. Every block of a section is searched and the first
// match wins; 0x7F and bytes from 0x80 are never trimmed.
INSTANTIATE_TEST_SUITE_P(
    MyIniFiles, IniReadTable,
    testing::Values(
        ReadCase{"Plain", "[Options]\r\nkey=value\r\n", "Options", "key", "value"},
        ReadCase{"CaseOfAToZIgnored", "[ options ]\r\nPORTABLE = 1\r\n", "Options", "portable", "1"},
        ReadCase{"SectionArgumentNotTrimmed", "[Options]\r\nk=1\r\n", " Options", "k", "<default>"},
        ReadCase{"KeyArgumentNotTrimmed", "[Options]\r\nk=1\r\n", "Options", "k ", "<default>"},
        ReadCase{"IndentedHeaderAndEntry", "  \t[A]  \r\n   k  =  v w  \r\n", "A", "k", "v w"},
        ReadCase{"TextAfterBracketIgnored", "[A] trailing ]\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"EntryBeforeFirstHeaderNeverFound", "k=0\r\n[A]\r\n", "", "k", "<default>"},
        ReadCase{"HeaderWithoutBracketHasEmptyName", "[Colors\r\nk=1\r\n", "", "k", "1"},
        ReadCase{"HeaderWithoutBracketNotByItsText", "[Colors\r\nk=1\r\n", "Colors", "k", "<default>"},
        ReadCase{"ValueKeepsLaterEquals", "[S]\r\na=b=c\r\n", "S", "a", "b=c"},
        ReadCase{"SemicolonIsPartOfTheKey", "[S]\r\n;x=1\r\n", "S", ";x", "1"},
        ReadCase{"SemicolonLineIsNotTheKey", "[S]\r\n;x=1\r\n", "S", "x", "<default>"},
        ReadCase{"NoEqualsMeansEmptyKey", "[S]\r\njust text\r\n", "S", "", "just text"},
        ReadCase{"EmptyValueIsNotTheDefault", "[S]\r\nk=\r\n", "S", "k", ""},
        ReadCase{"QuotesStripped", "[S]\r\nk=\"abc\"\r\n", "S", "k", "abc"},
        ReadCase{"LeadingQuoteOnly", "[S]\r\nk=\"abc\r\n", "S", "k", "abc"},
        ReadCase{"TrailingQuoteOnly", "[S]\r\nk=abc\"\r\n", "S", "k", "abc"},
        ReadCase{"OneQuote", "[S]\r\nk=\"\r\n", "S", "k", ""},
        ReadCase{"TwoQuotes", "[S]\r\nk=\"\"\r\n", "S", "k", ""},
        ReadCase{"InnerQuotesKept", "[S]\r\nk=\"\"a\"\"\r\n", "S", "k", "\"a\""},
        ReadCase{"FirstMatchWins", "[A]\r\nk=1\r\n[B]\r\n[A]\r\nk=2\r\n", "A", "k", "1"},
        ReadCase{"LaterBlockOfSection", "[A]\r\nx=1\r\n[B]\r\nk=9\r\n[A]\r\nk=2\r\n", "A", "k", "2"},
        ReadCase{"OtherSectionsKeyNotFound", "[A]\r\n[B]\r\nk=2\r\n", "A", "k", "<default>"},
        ReadCase{"BlankLinesSkipped", "[A]\r\n\r\n \t \r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"UmlautsMatchOnlyByteForByte", "[\xC3\xA4]\r\nk=1\r\n", "\xC3\x84", "k", "<default>"},
        ReadCase{"UmlautsSameBytesMatch", "[\xC3\xA4]\r\nk=1\r\n", "\xC3\xA4", "k", "1"},
        ReadCase{"HighBytesNotTrimmed", "[S]\r\nk=\xC2\xA0x\xC2\xA0\r\n", "S", "k", "\xC2\xA0x\xC2\xA0"},
        ReadCase{"ControlCodesTrimmed", "[S]\r\n\x01\x1Fk\x7F=\x02v\x1F\r\n", "S", "k\x7F", "v"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// --- Writing --------------------------------------------------------------------

struct WriteCase {
    const char* name;
    std::string file;
    std::string section;
    std::string ident;
    std::string value;
    std::string expected;
};

class IniWriteTable : public IniTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(IniWriteTable, ChangesTheLines)
{
    const WriteCase& c = GetParam();
    const std::string file = withFile(c.file);
    TIniFile ini(file);
    ini.WriteString(c.section, c.ident, c.value);
    // Each write is saved at once, so the file already holds the result when WriteString returns.
    EXPECT_EQ(ReadBytes(file), c.expected);
}

// Rules shown: a replaced line keeps its key's text as found but loses indentation and the spaces
// around '='. A new key goes straight before the next header, after any blank lines, or at the end
// of the last section. A missing section is appended under its trimmed name with no blank line. A
// new entry's key and value are written exactly as passed, and only the first block of a repeated
// section is changed, even when the key lives only in a later block.
INSTANTIATE_TEST_SUITE_P(
    MyIniFiles, IniWriteTable,
    testing::Values(
        WriteCase{"ReplaceKeepsKeyAsFound", "[ options ]\r\n  PORTABLE = 1\r\n", "Options", "portable", "0",
                  "[ options ]\r\nPORTABLE=0\r\n"},
        WriteCase{"InsertBeforeNextHeaderAfterBlanks", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "k", "v",
                  "[A]\r\nx=1\r\n\r\nk=v\r\n[B]\r\ny=2\r\n"},
        WriteCase{"AppendToLastSection", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "b", "Key", "v",
                  "[A]\r\nx=1\r\n[B]\r\ny=2\r\nKey=v\r\n"},
        WriteCase{"MissingSectionAppendedWithoutBlank", "[A]\r\nx=1\r\n", " New ", "k", "v",
                  "[A]\r\nx=1\r\n[New]\r\nk=v\r\n"},
        WriteCase{"IdentWrittenAsPassed", "", "S", " Mixed Case ", " v ",
                  "[S]\r\n Mixed Case = v \r\n"},
        WriteCase{"FirstBlockReplaced", "[A]\r\nk=1\r\n[B]\r\n[A]\r\nk=2\r\n", "A", "k", "5",
                  "[A]\r\nk=5\r\n[B]\r\n[A]\r\nk=2\r\n"},
        WriteCase{"KeyOnlyInLaterBlockInsertedInFirst", "[A]\r\nx=1\r\n[B]\r\n[A]\r\nk=2\r\n", "A", "k", "5",
                  "[A]\r\nx=1\r\nk=5\r\n[B]\r\n[A]\r\nk=2\r\n"},
        WriteCase{"LinesBeforeFirstHeaderSurvive", "free text\r\nk=0\r\n[A]\r\nk=1\r\n", "A", "k", "2",
                  "free text\r\nk=0\r\n[A]\r\nk=2\r\n"},
        WriteCase{"ValueVerbatim", "[S]\r\n", "S", "k", "\"a=b\" ;c",
                  "[S]\r\nk=\"a=b\" ;c\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// After the write, the first block's new k=5, at line index 2, hides the later k=2, so the read
// changes from 2 to 5.
TEST_F(IniTest, WriteOfRepeatedSectionThenReadsTheNewValue)
{
    TIniFile ini(withFile("[A]\r\nx=1\r\n[B]\r\n[A]\r\nk=2\r\n"));
    EXPECT_EQ(ini.ReadString("A", "k", ""), "2");
    ini.WriteInteger("A", "k", 5);
    EXPECT_EQ(ini.ReadString("A", "k", ""), "5");
    EXPECT_EQ(ini.Lines()[2], "k=5");
}

TEST_F(IniTest, MissingFileGivesDefaultsAndFirstWriteCreatesTwoLines)
{
    const std::string file = path("new.ini");
    TIniFile ini(file);
    // ForceWritable starts true. Reads of a missing file give the defaults and create nothing; the
    // first write creates the file with the header and the entry, and WriteBool stores true as 1.
    EXPECT_TRUE(ini.ForceWritable);
    EXPECT_EQ(ini.FileName(), file);
    EXPECT_EQ(ini.ReadString("Options", "portable", "d"), "d");
    EXPECT_EQ(ini.ReadInteger("Options", "portable", 7), 7);
    EXPECT_FALSE(FileExists(file)) << "no file before the first write";
    ini.WriteBool("Options", "portable", true);
    EXPECT_EQ(ReadBytes(file), "[Options]\r\nportable=1\r\n");
}

TEST_F(IniTest, EveryWriteIsOnDiskAtOnce)
{
    const std::string file = path();
    TIniFile ini(file);
    // Every write is on disk before the call returns, and an unknown section is appended at the
    // end; a fresh TIniFile then finds the value under differently cased names.
    ini.WriteInteger("Windows", "Left", -12);
    EXPECT_EQ(ReadBytes(file), "[Windows]\r\nLeft=-12\r\n");
    ini.WriteString("Windows", "Top", "3");
    EXPECT_EQ(ReadBytes(file), "[Windows]\r\nLeft=-12\r\nTop=3\r\n");
    ini.WriteBool("Options", "x", false);
    EXPECT_EQ(ReadBytes(file), "[Windows]\r\nLeft=-12\r\nTop=3\r\n[Options]\r\nx=0\r\n");
    TIniFile again(file);
    EXPECT_EQ(again.ReadInteger("windows", "left", 0), -12);
}

// --- Numbers and flags --------------------------------------------------------------

struct IntCase {
    std::string stored;
    int expected;  // the default is -77
};

class IniIntegerTable : public IniTest, public testing::WithParamInterface<IntCase> {};

TEST_P(IniIntegerTable, ReadsTheRuntimeSyntax)
{
    // The stored text goes into section N, key v; any value the conversion rejects or that falls
    // outside a 32-bit int gives -77.
    TIniFile ini(withFile("[N]\r\nv=" + GetParam().stored + "\r\n"));
    EXPECT_EQ(ini.ReadInteger("N", "v", -77), GetParam().expected) << "stored: " << GetParam().stored;
}

// Worked values: "$1F" is 1*16+15 = 31, "&17" is 1*8+7 = 15 and "%101" is 4+0+1 = 5, while "007"
// stays decimal 7. "-$80000000" is the lowest int and is taken, but "$80000000" and "$FFFFFFFF"
// are refused rather than wrapped to negatives. "&8" and "%102" fail because 8 and 2 are no digits
// of those bases.
INSTANTIATE_TEST_SUITE_P(
    MyIniFiles, IniIntegerTable,
    testing::Values(IntCase{"42", 42}, IntCase{"  42  ", 42}, IntCase{"\t42", 42}, IntCase{"+7", 7},
                    IntCase{"-7", -7}, IntCase{"007", 7}, IntCase{"$1F", 31}, IntCase{"$1f", 31},
                    IntCase{"x1F", 31}, IntCase{"X10", 16}, IntCase{"0x1F", 31}, IntCase{"0X1f", 31},
                    IntCase{"-$10", -16}, IntCase{"&17", 15}, IntCase{"%101", 5}, IntCase{"\"12\"", 12},
                    IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", -2147483647 - 1},
                    IntCase{"$7FFFFFFF", 2147483647}, IntCase{"-$80000000", -2147483647 - 1},
                    // Outside 32 bits: the default, never a wrapped number.
                    IntCase{"2147483648", -77}, IntCase{"-2147483649", -77}, IntCase{"$80000000", -77},
                    IntCase{"$FFFFFFFF", -77}, IntCase{"99999999999999999999", -77},
                    // Rejected by the conversion.
                    IntCase{"12abc", -77}, IntCase{"", -77}, IntCase{"-", -77}, IntCase{"$", -77},
                    IntCase{"0x", -77}, IntCase{"&8", -77}, IntCase{"%102", -77}, IntCase{"1 2", -77},
                    IntCase{"- 1", -77}, IntCase{"1.5", -77}, IntCase{"$G", -77}, IntCase{"++1", -77}));

TEST_F(IniTest, MissingIntegerGivesDefault)
{
    TIniFile ini(withFile("[N]\r\n"));
    // Both int extremes come back untouched as defaults; the lowest is spelled -2147483647 - 1
    // because 2147483648 alone is no int literal.
    EXPECT_EQ(ini.ReadInteger("N", "v", -2147483647 - 1), -2147483647 - 1);
    EXPECT_EQ(ini.ReadInteger("N", "v", 2147483647), 2147483647);
}

TEST_F(IniTest, ReadBoolTakesOnlyOneAndZero)
{
    // Only "1" and "0", after trimming and quote stripping, are taken; "01", "-1", "true" and the
    // rest give the default.
    const std::vector<std::pair<std::string, int>> cases = {
        // stored value, then: 1 true, 0 false, -1 the default
        {"1", 1}, {"0", 0}, {" 1 ", 1}, {"\"1\"", 1}, {"\"0\"", 0},
        {"true", -1}, {"yes", -1}, {"01", -1}, {"", -1}, {"-1", -1}, {"2", -1}};
    for (const auto& [stored, expected] : cases) {
        TIniFile ini(withFile("[B]\r\nf=" + stored + "\r\n"));
        // Each case is read with both defaults, so a result that follows the default shows the
        // value was not taken.
        for (const bool def : {false, true}) {
            // Example: "yes" maps to -1, so with def false the wanted value is false and with def
            // true it is true; "1" gives true either way.
            const bool wanted = expected == -1 ? def : expected == 1;
            EXPECT_EQ(ini.ReadBool("B", "f", def), wanted) << "stored: " << stored << " default " << def;
        }
    }
    // A file that does not exist gives the default, whichever it is.
    TIniFile empty(path("none.ini"));
    EXPECT_TRUE(empty.ReadBool("B", "f", true));
    EXPECT_FALSE(empty.ReadBool("B", "f", false));
}

TEST_F(IniTest, OneCallFlagFunctions)
{
    // Each call opens the file on its own. The read finds the key in any letter case, and the
    // second write rewrites the existing line, so the file keeps one entry with its lower-case
    // key.
    const std::string marker = path("hh_portable.ini");
    EXPECT_FALSE(IniReadBool("options", "portable", false, marker));
    IniWriteBool("options", "portable", true, marker);
    EXPECT_EQ(ReadBytes(marker), "[options]\r\nportable=1\r\n");
    EXPECT_TRUE(IniReadBool("Options", "Portable", false, marker));
    IniWriteBool("options", "portable", false, marker);
    EXPECT_FALSE(IniReadBool("options", "portable", true, marker));
    EXPECT_EQ(ReadBytes(marker), "[options]\r\nportable=0\r\n");
}

TEST_F(IniTest, OneCallWriteTellsAFailedSave)
{
    const std::string marker = path("hh_portable.ini");
    EXPECT_TRUE(IniWriteBool("options", "portable", true, marker));
    // A "folder" that is a file cannot take a file, not even for root.
    const std::string notAFolder = withFile("x", "plain");
    EXPECT_FALSE(IniWriteBool("options", "portable", true, notAFolder + "/hh_portable.ini"));
    // Root ignores the folder's permission bits, so the part below would not fail for it.
    if (RunningAsRoot())
        return;
    const std::string folder = dir.path().toStdString();
    ::chmod(folder.c_str(), 0555);
    // With the folder at 0555 the save fails though the file's own mode is unchanged, so a save
    // needs to create an entry in the folder.
    const bool written = IniWriteBool("options", "portable", false, marker);
    ::chmod(folder.c_str(), 0755);
    EXPECT_FALSE(written);
    // A failed save leaves the old bytes in place.
    EXPECT_EQ(ReadBytes(marker), "[options]\r\nportable=1\r\n");
}

// --- Encodings and line ends --------------------------------------------------------

TEST_F(IniTest, WriteKeepsTheEncodingFound)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // Expected results: a UTF-8 mark and UTF-16 marks are kept with their byte order. Every line
    // ending, lone LF or lone CR included, becomes CRLF, with a final one added, and bytes that
    // are not UTF-8 in a file without a mark are written back as found.
    const std::vector<Case> cases = {
        {"UTF-8 mark", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
        {"no mark", "[S]\r\nk=1\r\n", "[S]\r\nk=2\r\n"},
        {"lone LF", "[S]\nk=1\nz=\xC3\xA9\n", "[S]\r\nk=2\r\nz=\xC3\xA9\r\n"},
        {"UTF-16 LE", "\xFF\xFE[\0S\0]\0\n\0k\0=\0001\0"s, "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0002\0\r\0\n\0"s},
        {"UTF-16 BE", "\xFE\xFF\0[\0S\0]\0\r\0k\0=\0001"s, "\xFE\xFF\0[\0S\0]\0\r\0\n\0k\0=\0002\0\r\0\n"s},
        {"not UTF-8", "[S]\r\nk=1\r\nn=\xE9\xFF\r\n", "[S]\r\nk=2\r\nn=\xE9\xFF\r\n"},
    };
    for (const Case& c : cases) {
        const std::string file = withFile(c.before);
        TIniFile ini(file);
        EXPECT_EQ(ini.ReadString("S", "k", ""), "1") << c.name;
        ini.WriteString("S", "k", "2");
        EXPECT_EQ(ReadBytes(file), c.after) << c.name;
    }
}

TEST_F(IniTest, DestroyingAfterReadsLeavesTheFileUntouched)
{
    const std::string bytes = "[A]\nk=1\n";  // not in the form a save would write
    const std::string file = withFile(bytes);
    // Sets both file times to a fixed value, so any rewrite, even one writing the same bytes,
    // would show in the modification time.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
    const long long before = FileMTimeNs(file);
    {
        TIniFile ini(file);
        EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
        EXPECT_EQ(ini.ReadInteger("A", "k", 0), 1);
        EXPECT_TRUE(ini.ReadBool("A", "k", false));
    }
    // The one-call read must not save either.
    EXPECT_TRUE(IniReadBool("A", "k", false, file));
    EXPECT_EQ(FileMTimeNs(file), before);
    EXPECT_EQ(ReadBytes(file), bytes);
}

// --- Files that cannot be read or written --------------------------------------------

TEST_F(IniTest, UnreadableFileIsNeverOverwritten)
{
    // A named pipe exists but is no file the store can read, for root too.
    const std::string pipe = path("pipe.ini");
    // The write that follows succeeds only in memory; the pipe must still be a pipe afterwards,
    // checked with lstat so that the path itself is examined.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    {
        TIniFile ini(pipe);
        EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
        ini.WriteString("S", "k", "v");
        EXPECT_EQ(ini.ReadString("S", "k", "d"), "v") << "the change stays in memory";
    }
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced";

    // Root can read a file of mode 0200, so the unreadable-file case runs only for other users.
    if (!RunningAsRoot()) {
        const std::string bytes = "[Other]\r\nkeep=this\r\n";
        const std::string file = withFile(bytes, "secret.ini");
        ::chmod(file.c_str(), 0200);
        // Write-only, the file cannot be read: its real value is not found, and the write must not
        // replace content the store never saw.
        TIniFile ini(file);
        EXPECT_EQ(ini.ReadString("Other", "keep", "d"), "d");
        ini.WriteString("S", "k", "v");
        ::chmod(file.c_str(), 0600);
        // The mode is reset first so that the bytes can be read back.
        EXPECT_EQ(ReadBytes(file), bytes);
    }
}

TEST_F(IniTest, FailedSaveKeepsTheChangeForTheNextWrite)
{
    const std::string sub = dir.filePath(QStringLiteral("later")).toStdString();
    const std::string file = sub + "/s.ini";
    TIniFile ini(file);
    ini.WriteString("S", "a", "1");  // the folder does not exist yet: swallowed
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(ini.ReadString("S", "a", ""), "1");
    // Once the folder exists, the next write saves both the kept change a=1 and the new b=2.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(sub)));
    ini.WriteString("S", "b", "2");
    EXPECT_EQ(ReadBytes(file), "[S]\r\na=1\r\nb=2\r\n");
}

TEST_F(IniTest, WriteToAPathThatCannotHoldAFileIsSwallowed)
{
    const std::string plain = withFile("not a folder", "plain");
    TIniFile underFile(plain + "/s.ini");
    // The write fails quietly, and the regular file on the way, plain, keeps its bytes.
    underFile.WriteString("S", "k", "v");
    EXPECT_EQ(ReadBytes(plain), "not a folder");

    // /proc is a kernel file system where such a file cannot be created.
    TIniFile inProc("/proc/hh-test-settings.ini");
    inProc.WriteString("S", "k", "v");
    EXPECT_FALSE(FileExists("/proc/hh-test-settings.ini"));
}

TEST_F(IniTest, ForceWritableReplacesAReadOnlyFile)
{
    const std::string file = withFile("[S]\r\nk=1\r\n");
    ::chmod(file.c_str(), 0444);
    TIniFile ini(file);
    // With ForceWritable true the read-only file is replaced, and the new one has mode 0644.
    ini.WriteString("S", "k", "2");
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=2\r\n");
    EXPECT_EQ(FileMode(file), 0644);

    ::chmod(file.c_str(), 0444);
    TIniFile keep(file);
    keep.ForceWritable = false;
    keep.WriteString("S", "k", "3");
    // Read-only by its mode, for root too.
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=2\r\n") << "a read-only file stays as it was";
    EXPECT_EQ(FileMode(file), 0444);
}

// --- Bad input ---------------------------------------------------------------------

TEST_F(IniTest, BadFilesGiveDefaultsAndStayUntouched)
{
    // A fixed seed gives the same 200000 bytes on every run; the first byte is forced to 0x01,
    // which starts no byte-order mark.
    std::mt19937 random(99);
    std::string binary(200000, '\0');
    for (char& c : binary)
        c = static_cast<char>(random() % 256);
    binary[0] = '\x01';
    // 8u << 20 is 8 MiB of '[', one line with neither a closing bracket nor a line end.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"binary", binary},
        {"empty", ""},
        {"one huge line", std::string(8u << 20, '[')},
        {"UTF-16 with an odd byte count", "\xFF\xFE[\0S\0]\0\n\0k\0=\0001\0\n"s},
        {"only breaks", "\r\n\n\r\r\r\n"},
    };
    for (const auto& [name, bytes] : files) {
        const std::string file = withFile(bytes);
        {
            TIniFile ini(file);
            // Each file yields only defaults, and once the store is destroyed its bytes must be
            // unchanged.
            EXPECT_EQ(ini.ReadString("Options", "portable", "d"), "d") << name;
            EXPECT_EQ(ini.ReadInteger("Options", "portable", 3), 3) << name;
        }
        EXPECT_EQ(ReadBytes(file), bytes) << name;
    }

    // Ill-formed UTF-16 (NUL bytes and a dangling byte) is no text.
    TIniFile odd(withFile("\xFF\xFE[\0S\0]\0\n\0k\0=\0001\0\n"s));
    EXPECT_EQ(odd.ReadString("S", "k", "d"), "d");
}

// A file with NUL bytes (outside well-formed UTF-16 behind its mark) is not a
// settings file: its sections are not read, and no write ever replaces it.
// UTF-16 without its mark is the case that matters: read as UTF-8, its
// lines look like entries, and the first write would turn the file into
// something that is neither UTF-16 nor the user's settings.
TEST_F(IniTest, FileWithNulBytesIsNeverOverwritten)
{
    // The s suffix keeps the embedded NUL bytes in the string, and the literal is split before "1"
    // so that \0 and 1 do not join into one octal escape.
    const std::string utf16LE = "[\0O\0p\0t\0i\0o\0n\0s\0]\0\r\0\n\0k\0=\0" "1\0\r\0\n\0"s;
    std::string utf16BE;
    // Swapping each pair of bytes turns the little-endian text into big-endian.
    for (std::size_t i = 0; i < utf16LE.size(); i += 2)
        utf16BE += std::string{utf16LE[i + 1], utf16LE[i]};
    const std::vector<std::pair<const char*, std::string>> files = {
        {"UTF-16 LE without its mark", utf16LE},
        {"UTF-16 BE without its mark", utf16BE},
        {"UTF-8 with one NUL", "[Options]\r\nk=1\0\r\nportable=1\r\n"s},
        {"UTF-8 mark then NUL", "\xEF\xBB\xBF[Options]\r\n\0"s},
        {"UTF-16 LE with a NUL character", "\xFF\xFE[\0O\0]\0\0\0"s},
        {"UTF-16 with a lone surrogate", "\xFF\xFE[\0O\0]\0\x00\xD8"s},
    };
    for (const auto& [name, bytes] : files) {
        const std::string file = withFile(bytes);
        {
            TIniFile ini(file);
            EXPECT_EQ(ini.ReadString("Options", "k", "d"), "d") << name;
            // A refused file loads no lines at all, so none of its entries can be read.
            EXPECT_TRUE(ini.Lines().empty()) << name;
            ini.WriteString("Options", "k", "2");
            ini.WriteInteger("Windows", "Top", 15);
            ini.WriteBool("Options", "lAuto", true);
            // Neither the explicit UpdateFile nor the writes before it may touch the file.
            ini.UpdateFile();
        }
        // Neither may the one-call write, and reading back must give the default.
        IniWriteBool("options", "Portable", false, file);
        EXPECT_FALSE(IniReadBool("options", "portable", false, file)) << name;
        EXPECT_EQ(ReadBytes(file), bytes) << name;
        // Only settings.ini may be in the folder, hidden files counted, so no temporary or side
        // file is left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.ini")})
            << name;
    }

    // The same settings behind the mark are UTF-16, and stay so.
    const std::string marked = withFile("\xFF\xFE" + utf16LE);
    TIniFile ini(marked);
    EXPECT_EQ(ini.ReadString("Options", "k", "d"), "1");
    ini.WriteString("Options", "k", "2");
    EXPECT_EQ(ReadBytes(marked), "\xFF\xFE" "[\0O\0p\0t\0i\0o\0n\0s\0]\0\r\0\n\0k\0=\0" "2\0\r\0\n\0"s);
}

TEST_F(IniTest, FolderAsFileNameIsNotReplaced)
{
    // A folder named settings.ini stands where the file would be; reads give defaults, and the
    // write must leave the folder in place.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("settings.ini")));
    TIniFile ini(path());
    EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
    ini.WriteString("S", "k", "v");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path())).isDir());
}

// --- One action, one save --------------------------------------------------------

TEST_F(IniTest, WritesBetweenBeginAndEndUpdateAreSavedOnce)
{
    const std::string file = withFile("[EdWindow]\r\nTop=10\r\nLeft=10\r\n");
    SaveCounter counter(file);
    // The test stops unless the counter is watching before any write.
    ASSERT_TRUE(counter.watching());
    TIniFile ini(file);
    ini.BeginUpdate();
    ini.WriteInteger("EdWindow", "Top", 44);
    ini.BeginUpdate();  // a nested batch saves with the outer one
    ini.WriteInteger("EdWindow", "Left", 33);
    // The inner EndUpdate only closes the nested batch and saves nothing.
    ini.EndUpdate();
    ini.WriteBool("Options", "cbShowRGB", true);
    EXPECT_EQ(ReadBytes(file), "[EdWindow]\r\nTop=10\r\nLeft=10\r\n") << "nothing on disk before the end";
    EXPECT_EQ(ini.ReadInteger("EdWindow", "Top", 0), 44) << "the lines have the writes";
    EXPECT_EQ(counter.saves(), 0);
    ini.EndUpdate();
    // The outer EndUpdate saves all three writes in one go.
    EXPECT_EQ(counter.saves(), 1);
    EXPECT_EQ(ReadBytes(file), "[EdWindow]\r\nTop=44\r\nLeft=33\r\n[Options]\r\ncbShowRGB=1\r\n");
    EXPECT_TRUE(ini.LastWrite().ok());

    // A batch without writes saves nothing.
    ini.BeginUpdate();
    ini.EndUpdate();
    EXPECT_EQ(counter.saves(), 1);
}

// --- Saves go into the file as it stands ---------------------------------------------

TEST_F(IniTest, ASaveKeepsWhatAnotherProgramWroteSinceTheRead)
{
    const std::string file = withFile("[Windows]\r\nTop=15\r\n[StackColors]\r\nSt1=1\r\n");
    TIniFile ini(file);
    // Another instance saves its stack and a section of its own meanwhile.
    WriteBytes(file, "[Windows]\r\nTop=15\r\n[StackColors]\r\nSt1=777\r\nSt2=888\r\n[Files]\r\nLOP=/lists\r\n");
    // The save merges only this write's key into the file as it is now: Top becomes 40, while
    // St1=777, St2 and [Files] from the other program stay.
    ini.WriteInteger("Windows", "Top", 40);
    EXPECT_EQ(ReadBytes(file),
              "[Windows]\r\nTop=40\r\n[StackColors]\r\nSt1=777\r\nSt2=888\r\n[Files]\r\nLOP=/lists\r\n");
    EXPECT_EQ(ini.ReadInteger("StackColors", "St1", 0), 777) << "the lines are the file's after the save";

    // A later write takes only its own key; the one saved before stays
    // saved, whatever the other program does with it.
    WriteBytes(file, "[Windows]\r\nTop=99\r\n");
    // Top=99 from the other program survives, and the earlier Top=40 is not written again.
    ini.WriteInteger("Windows", "Left", 5);
    EXPECT_EQ(ReadBytes(file), "[Windows]\r\nTop=99\r\nLeft=5\r\n");
}

TEST_F(IniTest, ValueExistsOnlyForAnEntryOfTheSection)
{
    // k=0 before the first header belongs to no section, an empty value still exists, and names
    // match in any letter case; B holds other keys only, and C is absent.
    TIniFile ini(withFile("k=0\r\n[A]\r\nk=\r\n[B]\r\nother=1\r\n"));
    EXPECT_TRUE(ini.ValueExists("a", "K"));
    EXPECT_FALSE(ini.ValueExists("B", "k"));
    EXPECT_FALSE(ini.ValueExists("C", "k"));
}

// --- Values that could not be read back ----------------------------------------------

struct RefusedCase {
    const char* name;
    std::string file;
    std::string value;
    std::string reason;
};

// gtest prints a failing parameter with this operator, so a case shows as its name instead of its
// raw bytes.
std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.name; }

class IniRefusedValueTable : public IniTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(IniRefusedValueTable, ChangesNothingAndSaysWhy)
{
    const RefusedCase& c = GetParam();
    const std::string file = withFile(c.file);
    TIniFile ini(file);
    // The refused write leaves both file and memory as they were, and LastWrite gives NotEncodable
    // with a message naming the key, the file and the reason.
    ini.WriteString("Color", "kleurenlijst", c.value);
    EXPECT_EQ(ReadBytes(file), c.file);
    EXPECT_EQ(ini.ReadString("Color", "kleurenlijst", "d"), "/old.txt");
    EXPECT_EQ(ini.LastWrite().code, StatusCode::NotEncodable);
    EXPECT_EQ(ini.LastWrite().message, "Cannot save \"kleurenlijst\" in \"" + file + "\": " + c.reason);

    // In a batch the other writes are saved, and the refusal is told.
    ini.BeginUpdate();
    ini.WriteString("Color", "kleurenlijst", c.value);
    ini.WriteInteger("Color", "ColorComboBox", 3);
    // In the batch the refused value is skipped and ColorComboBox is saved, yet LastWrite still
    // reports the refusal after EndUpdate.
    ini.EndUpdate();
    EXPECT_EQ(ini.LastWrite().code, StatusCode::NotEncodable);
    EXPECT_EQ(ini.ReadString("Color", "kleurenlijst", "d"), "/old.txt");
    EXPECT_EQ(ini.ReadString("Color", "ColorComboBox", "d"), "3");
}

const std::string ControlCharacter = "its value holds a line break or another control character.";

// Any byte below space, or 0x7F, in a value is refused, a trailing tab and a NUL included; in a
// UTF-16 file, bytes that are not UTF-8 are refused because they have no UTF-16 form.
INSTANTIATE_TEST_SUITE_P(
    MyIniFiles, IniRefusedValueTable,
    testing::Values(
        RefusedCase{"LineFeed", "[Color]\r\nkleurenlijst=/old.txt\r\n", "/lists/two\nlines.txt", ControlCharacter},
        RefusedCase{"CrLf", "[Color]\r\nkleurenlijst=/old.txt\r\n", "/lists/two\r\nlines.txt", ControlCharacter},
        RefusedCase{"LoneCr", "[Color]\r\nkleurenlijst=/old.txt\r\n", "/lists/two\rlines.txt", ControlCharacter},
        RefusedCase{"Nul", "[Color]\r\nkleurenlijst=/old.txt\r\n", "/lists/a\0b.txt"s, ControlCharacter},
        RefusedCase{"TrailingTab", "[Color]\r\nkleurenlijst=/old.txt\r\n", "/lists/a.txt\t", ControlCharacter},
        RefusedCase{"Escape", "[Color]\r\nkleurenlijst=/old.txt\r\n", "/lists/\x1B[31m.txt", ControlCharacter},
        RefusedCase{"Delete", "[Color]\r\nkleurenlijst=/old.txt\r\n", "/lists/\x7F.txt", ControlCharacter},
        // Bytes of a Latin-1 file name have no UTF-16 form.
        RefusedCase{"NotUtf8InUtf16",
                    "\xFF\xFE[\0C\0o\0l\0o\0r\0]\0\r\0\n\0k\0l\0e\0u\0r\0e\0n\0l\0i\0j\0s\0t\0=\0/\0o\0l\0d\0.\0t\0x\0t\0\r\0\n\0"s,
                    "/caf\xE9.txt", "the file's encoding cannot hold its value."}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(IniTest, AValueThatComesBackAsWrittenIsTaken)
{
    const std::string file = withFile("[Color]\r\nkleurenlijst=/old.txt\r\n");
    TIniFile ini(file);
    // The first value's high bytes are not UTF-8 and the second's are; in a file without a mark
    // both are kept byte for byte, and a fresh TIniFile reads them back the same.
    for (const std::string& value : {"/Farben \xE4lter/caf\xE9.txt"s, "/lists/ \xC3\xA9t\xC3\xA9 (2).txt"s}) {
        ini.WriteString("Color", "kleurenlijst", value);
        EXPECT_TRUE(ini.LastWrite().ok()) << value;
        EXPECT_EQ(ReadBytes(file), "[Color]\r\nkleurenlijst=" + value + "\r\n");
        EXPECT_EQ(TIniFile(file).ReadString("Color", "kleurenlijst", ""), value);
    }
}

// A key that starts with the bytes of a byte-order mark (U+FEFF) inside the
// file is no mark there, and takes its value like any other.
TEST_F(IniTest, AKeyStartingWithTheMarksBytesIsWritten)
{
    const std::string file = withFile("[Color]\r\n\xEF\xBB\xBFkey=1\r\n");
    TIniFile ini(file);
    ini.WriteString("Color", "\xEF\xBB\xBFkey", "2");
    EXPECT_TRUE(ini.LastWrite().ok());
    EXPECT_EQ(ReadBytes(file), "[Color]\r\n\xEF\xBB\xBFkey=2\r\n");
}

// --- What a failed save says ------------------------------------------------------

TEST_F(IniTest, AFailedSaveNamesTheFileAndTheReason)
{
    // A folder without write permission is read-only, for root too.
    const std::string locked = dir.filePath(QStringLiteral("locked")).toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(locked)));
    WriteBytes(locked + "/s.ini", "[S]\r\nk=1\r\n");
    ::chmod(locked.c_str(), 0555);
    TIniFile readOnly(locked + "/s.ini");
    // With ForceWritable off, the save in the read-only folder fails with NotWritable, and the
    // message names the folder.
    readOnly.ForceWritable = false;
    readOnly.WriteString("S", "k", "2");
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(readOnly.LastWrite().code, StatusCode::NotWritable);
    EXPECT_EQ(readOnly.LastWrite().message, "Cannot save \"" + locked + "/s.ini\": the folder \"" + locked +
                                                   "\" cannot be written (permission denied).");

    // A NUL byte makes the file NotText, and the message starts with Cannot read even though the
    // call was a write.
    const std::string nul = withFile("[S]\r\nk=1\0\r\n"s, "nul.ini");
    TIniFile binary(nul);
    binary.WriteString("S", "k", "2");
    EXPECT_EQ(binary.LastWrite().code, StatusCode::NotText);
    EXPECT_EQ(binary.LastWrite().message, "Cannot read \"" + nul
                                                + "\": it is not a text file (it holds NUL bytes)."
                                                  " The settings are not saved over it.");

    const std::string plain = withFile("not a folder", "plain");
    TIniFile underFile(plain + "/s.ini");
    underFile.WriteString("S", "k", "2");
    EXPECT_FALSE(underFile.LastWrite().ok());
    // A regular file in the path gives its own reason in the message.
    EXPECT_EQ(underFile.LastWrite().message, "Cannot save \"" + plain + "/s.ini\": a part of the path is not a folder.");
}

} // namespace
