/*
 * Tests loading and saving text files on a real file system, after the same decoding and encoding
 * tables the codec has. loadTextFile and saveTextFile return a FileResult whose status and
 * errorText the tests compare, and most tests also check that a failure leaves the folder and the
 * old bytes exactly as they were. Several tests fork a child to limit file size, to be killed in
 * the middle of saves, or to drop root and save as another user; tests that mount file systems or
 * create accounts skip themselves unless they run as root. Stamps taken when a file is read feed
 * checkFileStamp and saveTextFileIfUnchanged, which detect changes made by other programs.
 */
#include "base/TextFile.h"

#include "FileTestUtils.h"
#include "KillDuringSave.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <memory>
#include <random>
#include <utility>

#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/xattr.h>

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

// Runs a system tool (mount, useradd, ...) with an argument list; true when
// it succeeded.
bool RunSystemTool(const QString& program, const QStringList& arguments)
{
    // Starts the program directly, without a shell, so each argument reaches the tool exactly as
    // given.
    QProcess tool;
    tool.start(program, arguments);
    // Waits at most 30 seconds; a timeout, a crash and a non-zero exit code all give false.
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// TempFolder supplies dir and path(), which give each test a fresh folder to create its files in.
class TextFileTest : public testing::Test, protected TempFolder {
protected:
    // Names in the folder, to show that no temporary file was left behind.
    QStringList entries() const
    {
        // Hidden entries are listed because the temporary files a save makes start with a dot; "."
        // and ".." are left out, so an untouched folder lists only its own files.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // list.txt in a new folder of that name, holding original when it was
    // read, then changed: its path, and the stamp of what was read.
    std::pair<std::string, FileStamp> readThenChanged(const std::string& folderName, const std::string& original,
                                                      const std::function<void(const std::string&)>& change)
    {
        // Each call uses its own folder, so a change that removes the file or its folder cannot
        // disturb another case.
        const std::string folder = path(folderName);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
        const std::string file = folder + "/list.txt";
        WriteBytes(file, original);
        TextDocument doc;
        // The stamp is taken here, before change runs, so it describes the bytes as they were when
        // they were read.
        const FileResult read = loadTextFile(file, doc);
        EXPECT_TRUE(read.ok());
        change(file);
        return {file, read.stamp};
    }
};

// --- Decoding ---------------------------------------------------------------

struct DecodeCase {
    // Also the instance name through the table's lambda, so it must be unique and a valid
    // identifier.
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    Lines lines;
    // The verdict decodeText must return; Binary cases set it through the helper below.
    TextContent content = TextContent::Text;
    // Decides what happens to bytes that are not valid UTF-8: Windows1252 turns each byte into one
    // character, while RawBytes keeps the bytes unchanged and reports Utf8.
    EightBitText eightBit = EightBitText::Windows1252;
};

class DecodeTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, PicksEncodingAndCutsLines)
{
    // The document starts stale, so a pass shows that the lines and the encoding are replaced, and
    // that a Binary verdict leaves the document empty and marked Utf8.
    TextDocument doc{{"stale"}, TextEncoding::Utf16BE};
    EXPECT_EQ(decodeText(GetParam().bytes, doc, GetParam().eightBit), GetParam().content);
    EXPECT_EQ(doc.encoding, GetParam().encoding);
    EXPECT_EQ(doc.lines, GetParam().lines);
}

using namespace std::string_literals;

// Not text: the document comes back empty.
DecodeCase Binary(const char* name, std::string bytes)
{
    // Every Binary case expects an empty document reported as Utf8, whatever mark its bytes began
    // with.
    return {name, std::move(bytes), TextEncoding::Utf8, {}, TextContent::Binary};
}

// One named instance per case. "a\r\n" gives one line because a final break ends a line and starts
// none, while "\n" gives one empty line and "" gives none. The cases with long ASCII runs put the
// deciding byte after 8, 9 and 16 ASCII bytes, so the choice between UTF-8 and Windows-1252 must
// not depend on where in the run that byte falls.
INSTANTIATE_TEST_SUITE_P(
    TextFile, DecodeTable,
    testing::Values(
        DecodeCase{"Empty", "", TextEncoding::Utf8, {}},
        DecodeCase{"OneLineNoBreak", "abc", TextEncoding::Utf8, {"abc"}},
        DecodeCase{"FinalBreakAddsNoLine", "a\r\n", TextEncoding::Utf8, {"a"}},
        DecodeCase{"OnlyABreak", "\n", TextEncoding::Utf8, {""}},
        DecodeCase{"BlankLastLineKept", "a\r\n\r\n", TextEncoding::Utf8, {"a", ""}},
        DecodeCase{"MixedBreaks", "a\rb\nc\r\nd\n\re", TextEncoding::Utf8, {"a", "b", "c", "d", "", "e"}},
        DecodeCase{"LoneCRAtEnd", "a\r", TextEncoding::Utf8, {"a"}},
        DecodeCase{"Utf8Mark", "\xEF\xBB\xBF" "Caf\xC3\xA9\r\nx", TextEncoding::Utf8Bom, {"Caf\xC3\xA9", "x"}},
        DecodeCase{"Utf8MarkOnly", "\xEF\xBB\xBF", TextEncoding::Utf8Bom, {}},
        // Part of a mark is no mark; not being UTF-8, it is Windows-1252.
        DecodeCase{"PartOfAMarkIsText", "\xEF\xBB" "a", TextEncoding::Windows1252, {"\xC3\xAF\xC2\xBB" "a"}},
        DecodeCase{"Utf16LE", "\xFF\xFE" "a\0\r\0\n\0\xE9\0"s, TextEncoding::Utf16LE, {"a", "\xC3\xA9"}},
        DecodeCase{"Utf16BE", "\xFE\xFF" "\0a\0\r\0b"s, TextEncoding::Utf16BE, {"a", "b"}},
        DecodeCase{"Utf16SurrogatePair", "\xFF\xFE" "\x3D\xD8\x00\xDE"s, TextEncoding::Utf16LE,
                   {"\xF0\x9F\x98\x80"}},
        // Ill-formed UTF-16 without a NUL byte is still read, with U+FFFD.
        DecodeCase{"Utf16LoneSurrogate", "\xFF\xFE" "\x3D\xD8" "ab"s, TextEncoding::Utf16LE,
                   {"\xEF\xBF\xBD\xE6\x89\xA1"}},
        DecodeCase{"Utf16OddByteCount", "\xFF\xFE" "ab" "c"s, TextEncoding::Utf16LE, {"\xE6\x89\xA1\xEF\xBF\xBD"}},
        // FF FE is tried before the others, whatever follows it.
        DecodeCase{"LittleEndianMarkWins", "\xFF\xFE\xFE\xFF"s, TextEncoding::Utf16LE, {"\xEF\xBF\xBE"}},
        // Bytes that are not all valid UTF-8: Windows-1252, one character a byte.
        DecodeCase{"NotUtf8IsWindows1252", "\xFF\x80\xC3(\r\nok", TextEncoding::Windows1252,
                   {"\xC3\xBF\xE2\x82\xAC\xC3\x83(", "ok"}},
        DecodeCase{"Windows1252Letters", "Cr\xE8me,255 253 208\r\nCaf\xE9,1 2 3\nCaf\xE8,4 5 6",
                   TextEncoding::Windows1252,
                   {"Cr\xC3\xA8me,255 253 208", "Caf\xC3\xA9,1 2 3", "Caf\xC3\xA8,4 5 6"}},
        DecodeCase{"Windows1252UndefinedBytes", "\x81\x8D\x8F\x90\x9D\x80", TextEncoding::Windows1252,
                   {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xE2\x82\xAC"}},
        DecodeCase{"Windows1252Punctuation", "\x8A\x9F\x99\x85\x93\x94\xA0", TextEncoding::Windows1252,
                   {"\xC5\xA0\xC5\xB8\xE2\x84\xA2\xE2\x80\xA6\xE2\x80\x9C\xE2\x80\x9D\xC2\xA0"}},
        // A UTF-8 mark in front of Windows-1252 bytes is three characters.
        DecodeCase{"Windows1252AfterAUtf8Mark", "\xEF\xBB\xBF" "\xE9", TextEncoding::Windows1252,
                   {"\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9"}},
        // Settings keep such bytes as they are.
        DecodeCase{"RawBytesKeptAsTheyAre", "\xFF\x80\xC3(\r\nok", TextEncoding::Utf8, {"\xFF\x80\xC3(", "ok"},
                   TextContent::Text, EightBitText::RawBytes},
        DecodeCase{"RawBytesBehindAUtf8Mark", "\xEF\xBB\xBF" "caf\xE9", TextEncoding::Utf8Bom, {"caf\xE9"},
                   TextContent::Text, EightBitText::RawBytes},
        DecodeCase{"RawBytesValidUtf8", "caf\xC3\xA9", TextEncoding::Utf8, {"caf\xC3\xA9"}, TextContent::Text,
                   EightBitText::RawBytes},
        DecodeCase{"RawBytesNulByte", "a\0\xFF"s, TextEncoding::Utf8, {}, TextContent::Binary, EightBitText::RawBytes},
        DecodeCase{"RawBytesUtf16", "\xFE\xFF" "\0a"s, TextEncoding::Utf16BE, {"a"}, TextContent::Text,
                   EightBitText::RawBytes},
        DecodeCase{"Utf8CutOffAtTheEnd", "ab\xC3", TextEncoding::Windows1252, {"ab\xC3\x83"}},
        DecodeCase{"OverlongUtf8", "\xC0\xAF", TextEncoding::Windows1252, {"\xC3\x80\xC2\xAF"}},
        // Long runs of ASCII before, across and after the byte that decides.
        DecodeCase{"NotUtf8AfterEightAsciiBytes", "abcdefgh\xE9", TextEncoding::Windows1252, {"abcdefgh\xC3\xA9"}},
        DecodeCase{"NotUtf8AfterNineAsciiBytes", "abcdefghi\xE9xyzuvw", TextEncoding::Windows1252,
                   {"abcdefghi\xC3\xA9xyzuvw"}},
        DecodeCase{"Utf8AcrossEightByteSteps", "abcdefg\xC3\xA9" "abcdefghijklmno\xE2\x82\xAC", TextEncoding::Utf8,
                   {"abcdefg\xC3\xA9" "abcdefghijklmno\xE2\x82\xAC"}},
        DecodeCase{"Utf8CutOffAfterSixteenAsciiBytes", "abcdefghijklmnop\xC3", TextEncoding::Windows1252,
                   {"abcdefghijklmnop\xC3\x83"}},
        // U+FFFD itself and the last characters of UTF-8 are valid UTF-8.
        DecodeCase{"ValidUtf8StaysUtf8", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF\xC3\xA9", TextEncoding::Utf8,
                   {"\xEF\xBF\xBD\xF4\x8F\xBF\xBF\xC3\xA9"}},
        // A NUL byte outside well-formed UTF-16 behind its mark: not text.
        Binary("NulByte", "a\0b\nc"s),
        Binary("NulByteAtTheEnd", "Snow,255 250 250\r\n\0"s),
        Binary("OnlyANulByte", "\0"s),
        Binary("Utf16LEWithoutMark", "S\0n\0o\0w\0,\0" "2\0" "5\0" "5\0 \0" "1\0 \0" "2\0\r\0\n\0"s),
        Binary("Utf16BEWithoutMark", "\0S\0n\0o\0w\0,\0" "2\0 \0" "1\0 \0" "2\0\r\0\n"s),
        Binary("Utf8MarkThenNul", "\xEF\xBB\xBF" "a\0"s),
        Binary("Utf16WithNulCharacter", "\xFF\xFE" "a\0\0\0b\0"s),
        Binary("Utf16BEWithNulCharacter", "\xFE\xFF" "\0\0"s),
        Binary("Utf16LoneSurrogateAndNulBytes", "\xFF\xFE" "\x3D\xD8" "a\0"s),
        Binary("Utf16OddByteCountAndNulBytes", "\xFF\xFE" "a\0b"s)),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// --- Encoding ---------------------------------------------------------------

TEST(TextFileEncode, EveryLineEndsInCRLFBehindTheMark)
{
    // Every line ends in CR LF, the last one too; no lines give no bytes, and one empty line gives
    // only the break.
    EXPECT_EQ(encodeText({{"a", "b"}, TextEncoding::Utf8}), "a\r\nb\r\n");
    EXPECT_EQ(encodeText({{}, TextEncoding::Utf8}), "");
    EXPECT_EQ(encodeText({{""}, TextEncoding::Utf8}), "\r\n");
    // The UTF-8 mark comes once, before the first line.
    EXPECT_EQ(encodeText({{"a"}, TextEncoding::Utf8Bom}), "\xEF\xBB\xBF" "a\r\n");
    // UTF-16 LE writes the mark FF FE and then each code unit low byte first, breaks included, so
    // CR LF takes four bytes.
    EXPECT_EQ(encodeText({{"a\xC3\xA9"}, TextEncoding::Utf16LE}), "\xFF\xFE" "a\0\xE9\0\r\0\n\0"s);
    // A four-byte UTF-8 character is written as a surrogate pair, each unit high byte first in
    // big-endian order.
    EXPECT_EQ(encodeText({{"\xF0\x9F\x98\x80"}, TextEncoding::Utf16BE}), "\xFE\xFF" "\xD8\x3D\xDE\x00\0\r\0\n"s);
}

TEST(TextFileEncode, ALfDocumentEndsEveryLineInLf)
{
    // LineEnd::Lf swaps only the break; the marks and the characters stay as they are with CR LF.
    EXPECT_EQ(encodeText({{"a", "b"}, TextEncoding::Utf8, LineEnd::Lf}), "a\nb\n");
    EXPECT_EQ(encodeText({{""}, TextEncoding::Utf8, LineEnd::Lf}), "\n");
    EXPECT_EQ(encodeText({{"a"}, TextEncoding::Utf8Bom, LineEnd::Lf}), "\xEF\xBB\xBF" "a\n");
    EXPECT_EQ(encodeText({{"a", "b"}, TextEncoding::Utf16LE, LineEnd::Lf}), "\xFF\xFE" "a\0\n\0b\0\n\0"s);
    EXPECT_EQ(encodeText({{"a"}, TextEncoding::Utf16BE, LineEnd::Lf}), "\xFE\xFF" "\0a\0\n"s);
    // Windows-1252 writes the two-byte UTF-8 character as one byte.
    EXPECT_EQ(encodeText({{"\xC3\xA9"}, TextEncoding::Windows1252, LineEnd::Lf}), "\xE9\n");
}

TEST(TextFileEncode, InvalidUtf8BecomesReplacementInUtf16)
{
    // Overlong, surrogate, beyond U+10FFFF and a cut-off sequence.
    const std::string bad = "\xC0\xAF" "\xED\xA0\x80" "\xF4\x90\x80\x80" "\xE2\x82";
    // The bad input is encoded to UTF-16 and decoded again, to see what took the place of each
    // sequence.
    const std::string encoded = encodeText({{bad}, TextEncoding::Utf16LE});
    TextDocument back;
    ASSERT_EQ(decodeText(encoded, back), TextContent::Text);
    ASSERT_EQ(back.lines.size(), 1u);
    std::string expected;
    // 11 = 2 + 3 + 4 + 2: one replacement character per byte of the overlong, surrogate,
    // out-of-range and cut-off sequences.
    for (std::size_t i = 0; i < 11; ++i)
        expected += "\xEF\xBF\xBD";
    EXPECT_EQ(back.lines[0], expected);
}

TEST(TextFileEncode, Windows1252WritesOneByteACharacter)
{
    // Each Latin letter is written as its single code-page byte, and the five undefined byte
    // values, read in as C1 controls, go out unchanged. Characters the code page lacks become "?"
    // each, including U+0080, since byte 0x80 belongs to another character.
    EXPECT_EQ(encodeText({{"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e,1 2 3",
                           "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xE2\x82\xAC\xC5\xB8\xC3\xBF"},
                          TextEncoding::Windows1252}),
              "Cr\xE8me br\xFBl\xE9" "e,1 2 3\r\n\x81\x8D\x8F\x90\x9D\x80\x9F\xFF\r\n");
    // What the code page cannot hold (saveTextFile refuses it).
    EXPECT_EQ(encodeText({{"\xCE\xA9mega \xC2\x80"}, TextEncoding::Windows1252}), "?mega ?\r\n");
}

TEST(TextFileEncode, EveryByteOfAWindows1252FileComesBack)
{
    // Byte values 1 to 255 without CR and LF: 253 bytes on one line, with NUL left out because it
    // would make the bytes binary.
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes += static_cast<char>(b);
    }
    bytes += "\r\n";
    TextDocument doc;
    // The bytes cannot all be valid UTF-8, so Windows-1252 is chosen.
    ASSERT_EQ(decodeText(bytes, doc), TextContent::Text);
    EXPECT_EQ(doc.encoding, TextEncoding::Windows1252);
    ASSERT_EQ(doc.lines.size(), 1u);
    // An empty optional means every character of the line can be written back in Windows-1252.
    EXPECT_FALSE(unencodableCharacter(doc.lines[0], TextEncoding::Windows1252));
    // All 255 bytes, the 253 values plus CR LF, come back byte for byte.
    EXPECT_EQ(encodeText(doc), bytes);
}

struct UnencodableCase {
    const char* name;
    std::string text;
    TextEncoding encoding;
    // Empty when every character fits; otherwise the first one that does not.
    std::optional<char32_t> character;
};

class UnencodableTable : public testing::TestWithParam<UnencodableCase> {};

TEST_P(UnencodableTable, FindsTheFirstCharacterTheEncodingCannotHold)
{
    // Only the first unencodable character is reported; a stray non-UTF-8 byte is reported as
    // U+FFFD.
    EXPECT_EQ(unencodableCharacter(GetParam().text, GetParam().encoding), GetParam().character);
}

// The same cases as a named table: Windows-1252 refuses Greek, emoji, U+0080 and anything past
// Latin-1 outside its own extra characters, while the UTF-8 and UTF-16 cases report nothing.
INSTANTIATE_TEST_SUITE_P(
    TextFile, UnencodableTable,
    testing::Values(
        UnencodableCase{"Latin", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e", TextEncoding::Windows1252, std::nullopt},
        UnencodableCase{"Empty", "", TextEncoding::Windows1252, std::nullopt},
        UnencodableCase{"EuroAndUndefinedBytes", "\xE2\x82\xAC\xC2\x81\xC2\x9D", TextEncoding::Windows1252,
                        std::nullopt},
        UnencodableCase{"Greek", "x\xCE\xA9mega \xE2\x82\xAC", TextEncoding::Windows1252, U'\u03A9'},
        UnencodableCase{"FirstOfTwo", "\xE2\x82\xAD\xCE\xA9", TextEncoding::Windows1252, U'\u20AD'},
        UnencodableCase{"OtherC1Control", "\xC2\x80", TextEncoding::Windows1252, U'\u0080'},
        UnencodableCase{"PastLatin1", "\xC4\x80", TextEncoding::Windows1252, U'\u0100'},
        UnencodableCase{"Emoji", "\xF0\x9F\x8E\xA8", TextEncoding::Windows1252, U'\U0001F3A8'},
        UnencodableCase{"IllFormed", "a\xE9", TextEncoding::Windows1252, U'\uFFFD'},
        UnencodableCase{"Utf8HoldsAll", "\xCE\xA9", TextEncoding::Utf8, std::nullopt},
        UnencodableCase{"Utf8MarkHoldsAll", "\xCE\xA9", TextEncoding::Utf8Bom, std::nullopt},
        UnencodableCase{"Utf16HoldsAll", "\xF0\x9F\x8E\xA8", TextEncoding::Utf16BE, std::nullopt}),
    [](const testing::TestParamInfo<UnencodableCase>& info) { return std::string(info.param.name); });

TEST(TextFileEncode, TheReasonNamesTheCharacterAndTheEncoding)
{
    // The message gives the character itself, its code point in upper-case hex with at least four
    // digits, and the encoding's name.
    EXPECT_EQ(unencodableReason(U'\u03A9', TextEncoding::Windows1252),
              "the character \"\xCE\xA9\" (U+03A9) does not exist in Windows-1252");
    EXPECT_EQ(unencodableReason(U'\U0001F3A8', TextEncoding::Windows1252),
              "the character \"\xF0\x9F\x8E\xA8\" (U+1F3A8) does not exist in Windows-1252");
}

TEST(TextFileEncode, ValidTextRoundTripsInEveryEncoding)
{
    // Windows-1252 is not in the loop, since it cannot hold the four-byte character on the third
    // line.
    const Lines lines = {"Snow,255 250 250", "", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA8", "[Options]"};
    for (TextEncoding enc : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const TextDocument doc{lines, enc};
        const std::string bytes = encodeText(doc);
        TextDocument back;
        ASSERT_EQ(decodeText(bytes, back), TextContent::Text);
        // The encoding is found from the bytes alone: by their mark, or, for unmarked valid UTF-8,
        // as Utf8.
        EXPECT_EQ(back.encoding, enc);
        EXPECT_EQ(back.lines, lines);
        // Encoding what was read reproduces the first encoding exactly.
        EXPECT_EQ(encodeText(back), bytes);
    }
}

// --- Loading and saving real files ---------------------------------------------

TEST_F(TextFileTest, SaveThenLoadKeepsEncodingMarkAndLineEnds)
{
    // original is written to disk; saved is what must be on disk after a load and a save of the
    // unchanged document.
    struct Case {
        std::string original;
        std::string saved;
    };
    // The dominant break wins: "a\nb\nc\r\n" has 2 LF to 1 CR LF and is saved with LF, while a
    // tie, more CR LF, lone CRs or no break at all give CR LF. In every case the last line gains a
    // break. Bytes that are not UTF-8 come back byte for byte, and a UTF-8 mark in front of them
    // survives as three Windows-1252 characters.
    const std::vector<Case> cases = {
        {"a\nb\n", "a\nb\n"},                                                           // lone LF kept
        {"a\nb", "a\nb\n"},                                                             // LF, no final break
        {"a\nb\nc\r\n", "a\nb\nc\n"},                                                  // mostly LF
        {"a\r\nb\r\nc\n", "a\r\nb\r\nc\r\n"},                                            // mostly CR LF
        {"a\nb\r\n", "a\r\nb\r\n"},                                                     // as many: CR LF
        {"a\rb", "a\r\nb\r\n"},                                                       // lone CR, no final break
        {"a", "a\r\n"},                                                                // no break at all
        {"\xEF\xBB\xBF" "x=1\r\n", "\xEF\xBB\xBF" "x=1\r\n"},                         // UTF-8 mark kept
        {"\xFF\xFE" "x\0\n\0"s, "\xFF\xFE" "x\0\n\0"s},                                 // UTF-16 LE and LF kept
        {"\xFF\xFE" "x\0\r\0\n\0"s, "\xFF\xFE" "x\0\r\0\n\0"s},                       // UTF-16 LE and CR LF kept
        {"\xFE\xFF" "\0x"s, "\xFE\xFF" "\0x\0\r\0\n"s},                                // UTF-16 BE kept
        {"\x80\xFE\xFF\xC3\r\n\xE9t\xE9\r\n", "\x80\xFE\xFF\xC3\r\n\xE9t\xE9\r\n"}, // not UTF-8: byte for byte
        {"\xEF\xBB\xBF\xE9\n\x81\x8D\x8F\x90\x9D", "\xEF\xBB\xBF\xE9\n\x81\x8D\x8F\x90\x9D\n"},   // Windows-1252, LF
        {"\xE9\r\n\x81", "\xE9\r\n\x81\r\n"},                                             // Windows-1252, CR LF
    };
    const std::string file = path("t.txt");
    for (const Case& c : cases) {
        // The same file is overwritten for each case, so nothing carries over from one case to the
        // next except the name.
        WriteBytes(file, c.original);
        TextDocument doc;
        ASSERT_TRUE(loadTextFile(file, doc).ok());
        // Loading only reads: before the save, the file must still hold its original bytes.
        EXPECT_EQ(ReadBytes(file), c.original) << "loading changed the file";
        ASSERT_TRUE(saveTextFile(file, doc).ok());
        // The save writes the document back with the encoding, mark and line end that the load
        // found.
        EXPECT_EQ(ReadBytes(file), c.saved);
    }
}

TEST_F(TextFileTest, SaveCreatesAMissingFileAndLeavesNoTemporaryFile)
{
    const std::string file = path("new.ini");
    // The file does not exist yet; the save creates it.
    const FileResult r = saveTextFile(file, {{"[A]", "k=1"}, TextEncoding::Utf8});
    ASSERT_TRUE(r.ok()) << r.errorText;
    // A successful save carries an empty error text.
    EXPECT_TRUE(r.errorText.empty());
    EXPECT_EQ(ReadBytes(file), "[A]\r\nk=1\r\n");
    // Only the new file is left in the folder: the save's temporary file is gone.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("new.ini")});
}

TEST_F(TextFileTest, ACharacterWindows1252CannotHoldIsNotSaved)
{
    const std::string file = path("list.txt");
    // Old contents in Windows-1252, which must survive the refused save.
    WriteBytes(file, "Cr\xE8me,255 253 208\r\n");
    // The second line holds a character that Windows-1252 lacks.
    const FileResult r =
        saveTextFile(file, {{"Cr\xC3\xA8me,255 253 208", "\xCE\xA9mega,1 2 3"}, TextEncoding::Windows1252});
    // The save stops with NotEncodable instead of writing "?" as encodeText would.
    EXPECT_EQ(r.status, FileStatus::NotEncodable);
    // "Cannot save", the quoted path and unencodableReason's text, ending in a full stop.
    EXPECT_EQ(r.errorText, "Cannot save \"" + file
                               + "\": the character \"\xCE\xA9\" (U+03A9) does not exist in Windows-1252.");
    EXPECT_EQ(ReadBytes(file), "Cr\xE8me,255 253 208\r\n");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("list.txt")});
}

// The temporary file's name does not grow with the target's, so the
// longest name a folder allows (255 bytes) saves, new and over itself.
TEST_F(TextFileTest, TheLongestFileNameSaves)
{
    // 251 letters plus ".txt" make 255 bytes.
    const std::string name = std::string(251, 'n') + ".txt";
    ASSERT_EQ(name.size(), 255u);
    const std::string file = path(name);
    // The first pass creates the file and the second replaces it, so both a new save and a save
    // over an existing file are tried at the longest name.
    for (const char* line : {"Snow,255 250 250", "Red,255 0 0"}) {
        const FileResult r = saveTextFile(file, {{line}});
        ASSERT_TRUE(r.ok()) << r.errorText;
        // Each save leaves exactly the one line plus CR LF.
        EXPECT_EQ(ReadBytes(file), std::string(line) + "\r\n");
    }
    // No temporary file is left next to the long name.
    EXPECT_EQ(entries(), QStringList{QString::fromStdString(name)});
}

TEST_F(TextFileTest, SaveKeepsPermissionsAndForceWritableAddsOwnerWrite)
{
    const std::string file = path("p.ini");
    WriteBytes(file, "old\r\n");
    ::chmod(file.c_str(), 0640);
    // A save keeps the 0640 mode the file already had.
    ASSERT_TRUE(saveTextFile(file, {{"new"}}).ok());
    EXPECT_EQ(FileMode(file), 0640);

    ::chmod(file.c_str(), 0444);
    // ForceWritable saves even though the mode lacks the owner's write bit.
    const FileResult forced = saveTextFile(file, {{"forced"}}, WriteMode::ForceWritable);
    ASSERT_TRUE(forced.ok()) << forced.errorText;
    EXPECT_EQ(ReadBytes(file), "forced\r\n");
    // Only the owner's write bit is added: 0444 | 0200 = 0644.
    EXPECT_EQ(FileMode(file), 0644);
}

// The mode bits decide, also for root, whom access() never refuses.
TEST_F(TextFileTest, ReadOnlyFileIsRefusedUnlessForced)
{
    const std::string file = path("ro.ini");
    // None of these four modes has the owner's write bit 0200. 0466 lets the group and others
    // write and is still refused, because only the owner's bit counts.
    for (const int mode : {0444, 0400, 0044, 0466}) {
        WriteBytes(file, "old\r\n");
        ::chmod(file.c_str(), static_cast<mode_t>(mode));
        // The default WriteMode keeps the mode, so it refuses instead of adding the write bit.
        const FileResult r = saveTextFile(file, {{"new"}});
        EXPECT_EQ(r.status, FileStatus::NotWritable) << std::oct << mode;
        // The message names the file and says it is read-only.
        EXPECT_EQ(r.errorText, "Cannot save \"" + file + "\": the file is read-only.");
        EXPECT_EQ(ReadBytes(file), "old\r\n");
        // A refused save leaves the mode, the bytes and the folder exactly as they were.
        EXPECT_EQ(FileMode(file), mode);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("ro.ini")});
    }
    // One write bit for the owner is enough for a save that keeps the mode.
    ::chmod(file.c_str(), 0244);
    // 0244 carries the owner's write bit and nothing else that allows writing; the save goes
    // through and the mode is kept.
    ASSERT_TRUE(saveTextFile(file, {{"new"}}).ok());
    EXPECT_EQ(ReadBytes(file), "new\r\n");
    EXPECT_EQ(FileMode(file), 0244);
}

TEST_F(TextFileTest, SaveWritesThroughSymbolicLinks)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const std::string target = path("real/colors.txt");
    const std::string link = path("link.txt");
    const std::string chain = path("chain.txt");
    // The target gets 0600, to show that the save keeps the target's own mode.
    WriteBytes(target, "old\r\n");
    ::chmod(target.c_str(), 0600);
    // A relative target, resolved from the folder that holds the link.
    ASSERT_EQ(::symlink("real/colors.txt", link.c_str()), 0);  // relative to the link's folder
    // chain points at link by an absolute path, and link points at the real file, so the save must
    // follow two links.
    ASSERT_EQ(::symlink(link.c_str(), chain.c_str()), 0);

    // Saving through chain writes the real file.
    ASSERT_TRUE(saveTextFile(chain, {{"new"}}).ok());
    EXPECT_EQ(ReadBytes(target), "new\r\n");
    EXPECT_EQ(FileMode(target), 0600);
    struct stat st {};
    // Both names are still symbolic links; neither was replaced by a plain file.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat(chain.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // The target's folder holds only the target afterwards.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(TextFileTest, DanglingLinkCreatesItsTargetAndLinkLoopFails)
{
    const std::string link = path("dangling.txt");
    // A link whose target does not exist yet.
    ASSERT_EQ(::symlink("made.txt", link.c_str()), 0);
    // Saving through it creates made.txt, the file the link names.
    ASSERT_TRUE(saveTextFile(link, {{"x"}}).ok());
    EXPECT_EQ(ReadBytes(path("made.txt")), "x\r\n");

    const std::string a = path("a.lnk");
    const std::string b = path("b.lnk");
    // a and b point at each other, so resolving either one never reaches a file.
    ASSERT_EQ(::symlink("b.lnk", a.c_str()), 0);
    ASSERT_EQ(::symlink("a.lnk", b.c_str()), 0);
    // Saving through the loop fails with a message, and loading reports Unreadable.
    const FileResult r = saveTextFile(a, {{"x"}});
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.errorText.empty());
    TextDocument doc;
    EXPECT_EQ(loadTextFile(a, doc).status, FileStatus::Unreadable);
}

struct BadPathCase {
    // Shown in failure messages to tell the cases apart.
    const char* name;
    std::string relative;  // inside the temporary folder; empty: use absolute
    std::string absolute;
    std::optional<FileStatus> status;  // nothing: any failure will do
};

TEST_F(TextFileTest, LoadFailuresComeBackAsValues)
{
    // A plain file, a folder and a named pipe for the loads to be aimed at.
    WriteBytes(path("plain"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // A path that runs through a regular file counts as Missing, like a missing folder. A folder,
    // a named pipe and a device exist but are Unreadable. Under POSIX, opening a named pipe that
    // has no writer for reading blocks, and /dev/zero never ends, so the loader must turn both
    // away.
    const std::vector<BadPathCase> cases = {
        {"missing file", "nothing.ini", "", FileStatus::Missing},
        {"missing folder", "no/such/folder/x.ini", "", FileStatus::Missing},
        {"parent is a regular file", "plain/x.ini", "", FileStatus::Missing},
        {"a folder", "folder", "", FileStatus::Unreadable},
        {"a named pipe (must not hang)", "pipe", "", FileStatus::Unreadable},
        {"a device", "", "/dev/zero", FileStatus::Unreadable},
    };
    for (const BadPathCase& c : cases) {
        const std::string file = c.relative.empty() ? c.absolute : path(c.relative);
        // Starts stale, to show what a failed load does to the document.
        TextDocument doc{{"stale"}, TextEncoding::Utf16BE};
        const FileResult r = loadTextFile(file, doc);
        // An empty status in a case would mean any failure will do; every load case here names its
        // exact status.
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.errorText;
        // Every message contains the path the load failed on.
        EXPECT_NE(r.errorText.find(file), std::string::npos) << c.name << ": " << r.errorText;
        // After any failed load the document is empty and Utf8, whatever it held before.
        EXPECT_TRUE(doc.lines.empty()) << c.name;
        EXPECT_EQ(doc.encoding, TextEncoding::Utf8) << c.name;
    }
}

TEST_F(TextFileTest, UnreadableFileIsReportedEvenForRoot)
{
    // Reading /proc/self/mem at its start fails for every user.
    TextDocument doc;
    // The status must be Unreadable; the error text is printed if it is not.
    const FileResult r = loadTextFile("/proc/self/mem", doc);
    EXPECT_EQ(r.status, FileStatus::Unreadable) << r.errorText;

    // Mode 0 stops only users other than root, so this part runs only when the test is not root.
    if (!RunningAsRoot()) {
        const std::string file = path("secret.ini");
        WriteBytes(file, "[A]\r\n");
        ::chmod(file.c_str(), 0);
        EXPECT_EQ(loadTextFile(file, doc).status, FileStatus::Unreadable);
    }
}

TEST_F(TextFileTest, SaveFailuresComeBackAsValuesAndChangeNothing)
{
    // Files whose bytes must survive every failed save below.
    WriteBytes(path("plain"), "keep");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    WriteBytes(path("folder/inside"), "keep too");
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // A folder or a pipe as the target gives NotWritable, a missing or non-folder parent gives
    // Missing, an empty name gives Missing, and the /proc case accepts any failure.
    const std::vector<BadPathCase> cases = {
        {"missing folder", "no/such/x.ini", "", FileStatus::Missing},
        {"parent is a regular file", "plain/x.ini", "", FileStatus::Missing},
        {"target is a folder", "folder", "", FileStatus::NotWritable},
        {"target is a named pipe", "pipe", "", FileStatus::NotWritable},
        {"folder where nobody may create files", "", "/proc/hh-settings.ini", std::nullopt},
        {"no name", "", "", FileStatus::Missing},
    };
    // Taken before the saves so the folder can be compared after all of them.
    const QStringList before = entries();
    for (const BadPathCase& c : cases) {
        const std::string file = c.relative.empty() ? c.absolute : path(c.relative);
        // ForceWritable, so that a missing write bit on a file is not what stops these saves.
        const FileResult r = saveTextFile(file, {{"new"}}, WriteMode::ForceWritable);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_FALSE(r.errorText.empty()) << c.name;
        // Every save failure's message contains "Cannot save".
        EXPECT_NE(r.errorText.find("Cannot save"), std::string::npos) << r.errorText;
        if (c.status) {
            EXPECT_EQ(r.status, *c.status) << c.name << ": " << r.errorText;
        }
    }
    // The same entries afterwards: nothing was created and no temporary file is left.
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(ReadBytes(path("plain")), "keep");
    EXPECT_EQ(ReadBytes(path("folder/inside")), "keep too");
    struct stat st {};
    ASSERT_EQ(::lstat(path("pipe").c_str(), &st), 0);
    // The pipe is still a pipe and was not replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A folder without a write bit for its owner is read-only to the program,
// whoever runs it, and in both write modes; the message names the folder,
// since the file itself may be writable.
TEST_F(TextFileTest, ReadOnlyFolderRefusesTheSave)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const std::string file = path("locked/s.ini");
    WriteBytes(file, "old\r\n");
    ::chmod(path("locked").c_str(), 0555);
    // A forced save of an existing file in a folder of mode 0555.
    const FileResult forced = saveTextFile(file, {{"new"}}, WriteMode::ForceWritable);
    // The same save without forcing; it fails alike, since forcing changes the file's mode, not
    // the folder's.
    const FileResult kept = saveTextFile(file, {{"new"}});
    // A new file in the same folder. This is the last save made while the folder is 0555; its
    // write bit is given back right after, before any check, so the folder can still be emptied if
    // a check fails.
    const FileResult created = saveTextFile(path("locked/new.ini"), {{"new"}});
    ::chmod(path("locked").c_str(), 0755);
    for (const FileResult& r : {forced, kept}) {
        EXPECT_EQ(r.status, FileStatus::NotWritable) << r.errorText;
        // The message names the folder and gives permission denied as the cause.
        EXPECT_EQ(r.errorText, "Cannot save \"" + file + "\": the folder \"" + path("locked") +
                                   "\" cannot be written (permission denied).");
    }
    // Creating a file there fails with the same folder message.
    EXPECT_EQ(created.status, FileStatus::NotWritable) << created.errorText;
    EXPECT_EQ(created.errorText, "Cannot save \"" + path("locked/new.ini") + "\": the folder \"" + path("locked") +
                                     "\" cannot be written (permission denied).");
    // The old bytes remain and no temporary file was made in the folder.
    EXPECT_EQ(ReadBytes(file), "old\r\n");
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("locked"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("s.ini")});
}

// A save killed half-way leaves its temporary file behind. The next save in
// that folder removes the ones whose process is gone, and only files of
// exactly our own naming.
TEST_F(TextFileTest, StaleTemporaryFilesOfDeadProcessesAreRemovedByTheNextSave)
{
    // The child exits at once; once it has been waited for, its process id belongs to a process
    // that is gone.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);  // a process that is gone
    // This process and its parent are both alive while the test runs.
    const std::string alive = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    // Every planted file gets these 1 MiB, so each kept file can be checked against these exact
    // bytes afterwards.
    const std::string big(1 << 20, 'x');
    // Sixteen lower-case hex digits, the width the newer names use.
    const std::string hex = "0123456789abcdef";
    // Names that count as stale, all with the dead process's id: ".hh-<id>-<16 lower-case hex
    // digits>.tmp", and ".<name>.tmp<id>-<number>-<up to six digits>".
    const QStringList stale = {
        QString::fromStdString(".hh-" + dead + "-" + hex + ".tmp"),
        QString::fromStdString(".hh-" + dead + "-ffffffffffffffff.tmp"),
        // The form older versions wrote, with the target's name in it.
        QString::fromStdString(".list.txt.tmp" + dead + "-1-123456"),
        QString::fromStdString(".other.ini.tmp" + dead + "-17-0"),
        QString::fromStdString(".a.tmp" + dead + "-2-99"),
    };
    // Each kept name breaks one rule of the two stale forms: a live id, wrong case, 15 or 17
    // digits, a leading zero, a missing part, a seven-digit last part, an extra suffix. The target
    // list.txt is kept too.
    const QStringList kept = {
        QString::fromStdString(".hh-" + alive + "-" + hex + ".tmp"),    // this process
        QString::fromStdString(".hh-" + parent + "-" + hex + ".tmp"),   // a live process
        QString::fromStdString("hh-" + dead + "-" + hex + ".tmp"),      // no leading dot
        QString::fromStdString(".hh" + dead + "-" + hex + ".tmp"),      // no dash after the prefix
        QString::fromStdString(".hh-" + dead + "-" + hex + "0.tmp"),    // 17 digits
        QString::fromStdString(".hh-" + dead + "-" + hex.substr(1) + ".tmp"),  // 15 digits
        QString::fromStdString(".hh-" + dead + "-0123456789ABCDEF.tmp"),  // not written so
        QString::fromStdString(".hh-" + dead + "-0123456789abcdeg.tmp"),
        QString::fromStdString(".hh-0" + dead + "-" + hex + ".tmp"),
        QString::fromStdString(".hh-0-" + hex + ".tmp"),
        QString::fromStdString(".hh--" + hex + ".tmp"),
        QString::fromStdString(".hh-" + hex + ".tmp"),                  // no process id
        QString::fromStdString(".hh-" + dead + "-" + hex + ".tmp.bak"),
        QString::fromStdString(".hh-" + dead + "-" + hex + ".TMP"),
        QString::fromStdString(".hh-" + dead + "-" + hex),
        QString::fromStdString(".list.txt.tmp" + alive + "-1-123456"),   // this process, older form
        QString::fromStdString(".list.txt.tmp" + parent + "-1-123456"),  // a live process, older form
        QString::fromStdString("list.txt.tmp" + dead + "-1-2"),          // no leading dot
        QString::fromStdString(".tmp" + dead + "-1-2"),                  // no name before .tmp
        QString::fromStdString(".list.txt.tmp" + dead + "-1"),           // a part missing
        QString::fromStdString(".list.txt.tmp" + dead + "-1-1234567"),   // stamp too long
        QString::fromStdString(".list.txt.tmp" + dead + "-01-2"),        // not written so
        QString::fromStdString(".list.txt.tmp" + dead + "-1-2.bak"),
        QString::fromStdString(".list.txt.tmp0-1-2"),
        QString::fromStdString(".list.txt.tmpx" + dead + "-1-2"),
        QString::fromStdString(".list.txt.TMP" + dead + "-1-2"),
        QStringLiteral("list.txt"),
    };
    // Stale and kept names all get the same big contents.
    for (const QString& name : stale + kept)
        WriteBytes(path(name.toStdString()), big);
    // Not plain files: left alone whatever their name.
    const std::string folderName = ".hh-" + dead + "-fedcba9876543210.tmp";
    // A symbolic link with an older-form stale name; it must be left too.
    const std::string linkName = ".link.txt.tmp" + dead + "-1-2";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromStdString(folderName)));
    ASSERT_EQ(::symlink("list.txt", path(linkName).c_str()), 0);

    // The listing before the save, printed if the comparison fails.
    const QStringList before = entries();
    // This single save is what clears the stale files.
    ASSERT_TRUE(saveTextFile(path("list.txt"), {{"Snow,255 250 250"}}).ok());
    QStringList expected = kept;
    // The folder and the link must survive along with the kept names.
    expected << QString::fromStdString(folderName) << QString::fromStdString(linkName);
    // Both lists are sorted so that only which names are present is compared, not their order.
    expected.sort();
    QStringList now = entries();
    now.sort();
    EXPECT_EQ(now, expected) << "before: " << before.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : kept) {
        if (name != QStringLiteral("list.txt")) {
            // Kept files are untouched in content, not merely still present.
            EXPECT_EQ(ReadBytes(path(name.toStdString())), big) << name.toStdString();
        }
    }

    // A save elsewhere does not reach into this folder.
    WriteBytes(path(stale.front().toStdString()), big);
    // A subfolder, for a save outside the folder that holds the stale file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // A save in sub looks only at sub.
    ASSERT_TRUE(saveTextFile(path("sub/x.txt"), {{"x"}}).ok());
    // The stale file in the parent survives: cleanup is limited to the saved file's own folder.
    EXPECT_TRUE(FileExists(path(stale.front().toStdString())));
    // A failed save (here: read-only target) does not clean up either.
    ::chmod(path("list.txt").c_str(), 0444);
    // A refused save, here because of a read-only target.
    EXPECT_FALSE(saveTextFile(path("list.txt"), {{"x"}}).ok());
    // The stale file is still there, so a save that fails does no cleanup.
    EXPECT_TRUE(FileExists(path(stale.front().toStdString())));
}

// A write that fails half-way (here: the process may not grow a file past a
// small limit, as on a full disk) leaves the old file whole and no
// temporary file behind.
TEST_F(TextFileTest, FailedWriteLeavesTheOldFileWhole)
{
    const std::string file = path("big.txt");
    const std::string old = "old contents\r\n";
    WriteBytes(file, old);
    // A child process, so that the file-size limit and the ignored signal never apply to the test
    // process itself.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of killing
        // the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // At most 4096 bytes per file for this process.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // 10000 lines of 10 characters plus CR LF make 120000 bytes, far past the 4096-byte limit.
        const FileResult r = saveTextFile(file, {Lines(10000, "0123456789"), TextEncoding::Utf8});
        ::_exit(!r.ok() && r.errorText.find("too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    // Exit status 0 means the save failed and its message said "too large"; any other outcome, a
    // crash included, fails the test.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail as it should";
    // The old bytes are whole and the folder holds nothing else.
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("big.txt")});
}

// A list with a second name is written into: when the disk has room for the
// whole new contents beside it but not for them in the file as well, the
// save stops before a byte of the file changes, and leaves no copy behind.
TEST_F(TextFileTest, AFullDiskStopsASaveIntoTheFileBeforeItsBytesChange)
{
    // Mounting needs root; other users skip the test.
    if (!RunningAsRoot())
        GTEST_SKIP() << "mounting a small file system needs root";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("small")));
    const std::string small = path("small");
    // 16 pages of 4 KiB: room for the old file (5) and the copy (10), not
    // for the 5 more the file needs to take the copy's contents.
    ASSERT_TRUE(RunSystemTool(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                          QStringLiteral("-o"), QStringLiteral("size=64k"),
                                                          QStringLiteral("tmpfs"), QString::fromStdString(small)}));
    // A scope guard: the deleter unmounts the small file system when the test ends, also when an
    // ASSERT returns early.
    const std::unique_ptr<const std::string, void (*)(const std::string*)> unmount(
        &small, [](const std::string* folder) { ::umount(folder->c_str()); });
    const std::string file = small + "/list.txt";
    // 20480 bytes, 5 pages of 4 KiB.
    const std::string old(20480, 'o');
    WriteBytes(file, old);
    // A second hard link to the same file; both names must still hold the old bytes after the
    // failed save.
    ASSERT_EQ(::link(file.c_str(), (small + "/second.txt").c_str()), 0);

    // saveFileAtomically is called directly with 40960 bytes, 10 pages.
    const FileResult r = saveFileAtomically(file, std::string(40960, 'n'));
    // The status is DiskFull, with a message that names the file.
    EXPECT_EQ(r.status, FileStatus::DiskFull) << r.errorText;
    EXPECT_EQ(r.errorText, "Cannot save \"" + file + "\": the disk is full.");
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(ReadBytes(small + "/second.txt"), old);
    // Only the two names remain, so no copy is left behind on the small disk.
    EXPECT_EQ(QDir(QString::fromStdString(small)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("list.txt"), QStringLiteral("second.txt")}));
}

// A process killed at any moment while it saves leaves either the old or the
// new contents, never a mixture or a cut-off file; and a reader looking while
// the saves go on never sees anything else either. (The long run with the
// settings store, at least 200 kills, is in tests/support/SaveKillTest.cpp.)
TEST_F(TextFileTest, KilledWhileSavingTheFileIsAlwaysWhole)
{
    const std::string file = path("settings.ini");
    // 40000 lines of 26 characters plus CR LF: 1,120,000 bytes in UTF-8.
    const TextDocument first{Lines(40000, "[Colors]A=0123456789abcdef"), TextEncoding::Utf8};
    // 50000 lines of 25 characters plus CR LF, two bytes each, plus the 2-byte mark: 2,700,002
    // bytes in UTF-16 LE. The two versions differ in size and encoding, so a mixture or a cut-off
    // file never equals either one.
    const TextDocument second{Lines(50000, "[Other]Z=fedcba9876543210"), TextEncoding::Utf16LE};
    const std::string firstBytes = encodeText(first);
    const std::string secondBytes = encodeText(second);
    // The file starts whole, holding the first version.
    ASSERT_TRUE(saveTextFile(file, first).ok());

    // A fixed seed makes the delays the same on every run.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMs(2, 40);
    // 16 rounds, each kill landing 2 to 40 ms after the saves begin.
    for (int round = 0; round < 16; ++round) {
        std::size_t seenBadly = 0;
        const bool killed = RunAndKill(
            [&] {
                // Saves alternate without end, the second version first, so the very first save
                // already changes the file.
                for (int i = 0;; ++i)
                    saveTextFile(file, i % 2 ? first : second);
            },
            std::chrono::milliseconds(delayMs(random)),
            [&] {
                // A few looks at least, however slow the machine, then on until the kill.
                const std::string seen = ReadBytes(file);
                // A whole version lets the reader go on looking.
                if (seen == firstBytes || seen == secondBytes)
                    return true;
                // size + 1, so that even an empty file seen leaves a non-zero mark; 0 means no bad
                // look at all.
                seenBadly = seen.size() + 1;
                return false;
            },
            5);
        // A reader saw something other than the two whole versions during the saves.
        ASSERT_EQ(seenBadly, 0u) << "a reader saw " << seenBadly - 1 << " bytes during the saves";
        ASSERT_TRUE(killed) << "round " << round;

        // After the kill, the file holds one of the two whole versions.
        const std::string now = ReadBytes(file);
        ASSERT_TRUE(now == firstBytes || now == secondBytes)
            << "round " << round << ": the file has " << now.size() << " bytes";
        TextDocument doc;
        // It also loads as text.
        ASSERT_TRUE(loadTextFile(file, doc).ok());
    }
    // The next save removes what the killed saves left.
    ASSERT_TRUE(saveTextFile(file, first).ok());
    // Only the settings file is left afterwards.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("settings.ini")});
}

// --- Saving a file that other users share ------------------------------------

// Two accounts made for the test and removed with it, both members of one
// team group: the owner of the shared lists and the user who saves them.
class SharedFolderTest : public testing::Test, protected TempFolder {
protected:
    // Runs once for the whole suite, and only as root.
    static void SetUpTestSuite()
    {
        if (!RunningAsRoot())
            return;
        // The process id makes the account and group names unique to this run.
        const QString tag = QString::number(::getpid());
        team_ = QStringLiteral("hhteam") + tag;
        owner_ = QStringLiteral("hhowner") + tag;
        saver_ = QStringLiteral("hhsaver") + tag;
        // made_ stays true only if groupadd and both useradd calls succeed; SetUp reports a
        // failure.
        made_ = RunSystemTool(QStringLiteral("groupadd"), {team_});
        // Each account gets its own group and membership in the team group, with no home folder
        // and a shell that allows no login.
        for (const QString& name : {owner_, saver_}) {
            made_ = made_ && RunSystemTool(QStringLiteral("useradd"),
                                            {QStringLiteral("--no-create-home"), QStringLiteral("--user-group"),
                                             QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                                             QStringLiteral("--groups"), team_, name});
        }
    }

    static void TearDownTestSuite()
    {
        if (!RunningAsRoot())
            return;
        // userdel also removes each user's own group; the team group is removed after its members.
        for (const QString& name : {owner_, saver_})
            RunSystemTool(QStringLiteral("userdel"), {name});  // its own group goes with it
        RunSystemTool(QStringLiteral("groupdel"), {team_});
    }

    void SetUp() override
    {
        // Without root, every test of the suite skips here.
        if (!RunningAsRoot())
            GTEST_SKIP() << "making accounts and giving files away needs root";
        // An account or a group could not be made.
        ASSERT_TRUE(made_) << "useradd or groupadd failed";
        // UserId and GroupId give 0 for a name that is not found.
        ownerId_ = UserId(owner_);
        saverId_ = UserId(saver_);
        teamId_ = GroupId(team_);
        ownerGroupId_ = GroupId(owner_);
        saverGroupId_ = GroupId(saver_);
        // The saver reaches the test folder; the shared folder gives new
        // files the team's group.
        ::chmod(dir.path().toLocal8Bit().constData(), 0755);
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
        // The shared folder belongs to root and the team group.
        ASSERT_EQ(::chown(path("shared").c_str(), 0, teamId_), 0);
        // 02775: the setgid bit 02000 gives new files the folder's group, and 0775 lets team
        // members create files there.
        ASSERT_EQ(::chmod(path("shared").c_str(), 02775), 0);
    }

    // Saves the lines as the saving user, in a child process that has
    // dropped root; the result's error text, or nothing on success.
    std::optional<std::string> saveAsSaver(const std::string& file, const TextDocument& document) const
    {
        // The pipe carries the child's error text back to the parent.
        int pipe[2];
        if (::pipe(pipe) != 0)
            return "no pipe";
        const pid_t child = ::fork();
        // The child drops root and saves; the parent goes on below the if.
        if (child == 0) {
            ::close(pipe[0]);
            // Supplementary groups: the saver's own group and the team.
            const gid_t groups[] = {saverGroupId_, teamId_};
            // setgroups and setgid need root, so both must come before setuid gives it up; exit
            // code 2 marks a failure to drop it.
            if (::setgroups(2, groups) != 0 || ::setgid(saverGroupId_) != 0 || ::setuid(saverId_) != 0)
                ::_exit(2);
            ::umask(022);
            // The save runs as the saver with umask 022.
            const FileResult r = saveTextFile(file, document);
            // The child exits with 0 only if the save succeeded and its error text was empty, so
            // that nothing was written.
            const ssize_t written = ::write(pipe[1], r.errorText.data(), r.errorText.size());
            ::_exit(r.ok() && written == 0 ? 0 : 1);
        }
        ::close(pipe[1]);
        // The parent has closed its own write end, so read reaches end-of-file once the child has
        // exited.
        std::string text;
        char buffer[512];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        ::close(pipe[0]);
        int status = 0;
        // A failed fork, an abnormal end or exit code 2 all mean the save never ran as the saver.
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
            return "the saver could not run";
        // Exit code 0: the save succeeded.
        if (WEXITSTATUS(status) == 0)
            return std::nullopt;
        // Otherwise the error text the child sent back.
        return text;
    }

    // The account's user id, or 0 if no account has that name.
    static uid_t UserId(const QString& name)
    {
        const passwd* user = ::getpwnam(name.toStdString().c_str());
        return user != nullptr ? user->pw_uid : 0;
    }
    // The group's id, or 0 if no group has that name.
    static gid_t GroupId(const QString& name)
    {
        const group* found = ::getgrnam(name.toStdString().c_str());
        return found != nullptr ? found->gr_gid : 0;
    }

    // static and shared across the suite, since SetUpTestSuite and TearDownTestSuite are static;
    // inline allows the definition inside the class.
    static inline QString team_, owner_, saver_;
    static inline bool made_ = false;
    // Looked up again for each test in SetUp.
    uid_t ownerId_ = 0, saverId_ = 0;
    gid_t teamId_ = 0, ownerGroupId_ = 0, saverGroupId_ = 0;
};

// The value of an extended attribute, read into at most 256 bytes; "(none)" when getxattr fails
// for any reason.
std::string Attribute(const std::string& file, const char* name)
{
    char value[256];
    const ssize_t size = ::getxattr(file.c_str(), name, value, sizeof value);
    return size < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(size));
}

// Which account owns the file before the save.
enum class Owner { TheOwner, TheSaver };
// Team is the shared group; OwnersOwn is the owner account's own group, which the saver is not a
// member of.
enum class Group { Team, OwnersOwn };

struct SharedFileCase {
    const char* name;
    // A readable description, used by PrintTo and in failure messages.
    const char* what;
    Owner owner;
    Group group;
    // The exact bits set with chmod, which must still be there after the save.
    mode_t mode;
    bool hardLink;        // a second name, "linked.txt", for the same file
    bool attribute;       // user.hh.note = "team palette"
};

// gtest calls this to print a parameter in failure reports, instead of dumping its bytes.
void PrintTo(const SharedFileCase& c, std::ostream* out)
{
    *out << c.what;
}

// The shared-folder fixture with a SharedFileCase parameter.
class SharedFileTable : public SharedFolderTest, public testing::WithParamInterface<SharedFileCase> {};

// Whoever saves a shared list, it stays the same file for everyone: its
// owner, group, mode, other names and extended attributes, and it holds the
// new bytes. The folder holds nothing else afterwards: no temporary file,
// no kept copy.
TEST_P(SharedFileTable, TheSavedFileKeepsItsOwnerGroupLinksAndAttributes)
{
    const SharedFileCase& c = GetParam();
    const std::string file = path("shared/team.txt");
    WriteBytes(file, "Old,9 9 9\r\n");
    // Ownership is set as root before the saver runs.
    const uid_t uid = c.owner == Owner::TheOwner ? ownerId_ : saverId_;
    const gid_t gid = c.group == Group::Team ? teamId_ : ownerGroupId_;
    ASSERT_EQ(::chown(file.c_str(), uid, gid), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    if (c.hardLink) {
        ASSERT_EQ(::link(file.c_str(), path("shared/linked.txt").c_str()), 0);
    }
    if (c.attribute) {
        // 12 is the length of "team palette".
        ASSERT_EQ(::setxattr(file.c_str(), "user.hh.note", "team palette", 12, 0), 0);
    }

    // The save runs in the child, as the saver.
    const std::optional<std::string> error = saveAsSaver(file, {{"New,1 2 3", "Team,4 5 6"}});
    // An empty optional means success; otherwise the saver's error text is printed.
    ASSERT_EQ(error, std::nullopt) << c.what;

    EXPECT_EQ(ReadBytes(file), "New,1 2 3\r\nTeam,4 5 6\r\n") << c.what;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // Owner, group and mode are unchanged; & 07777 keeps the permission, setuid, setgid and sticky
    // bits and drops the file-type bits.
    EXPECT_EQ(st.st_uid, uid) << c.what;
    EXPECT_EQ(st.st_gid, gid) << c.what;
    EXPECT_EQ(st.st_mode & 07777, c.mode) << c.what;
    // Still one file under both names when there is a second name, so the link count stays 2.
    EXPECT_EQ(st.st_nlink, c.hardLink ? 2u : 1u) << c.what;
    QStringList expected = {QStringLiteral("team.txt")};
    if (c.hardLink) {
        // The second name shows the new bytes too, because the same file was written.
        EXPECT_EQ(ReadBytes(path("shared/linked.txt")), "New,1 2 3\r\nTeam,4 5 6\r\n") << c.what;
        // prepend matches the listing below, which is sorted by name with QDir::Name: "linked.txt"
        // comes before "team.txt".
        expected.prepend(QStringLiteral("linked.txt"));
    }
    EXPECT_EQ(Attribute(file, "user.hh.note"), c.attribute ? "team palette" : "(none)") << c.what;
    // Nothing else is in the folder: no temporary file and no kept copy.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("shared")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              expected)
        << c.what;
}

// In the 0660 case the saver may write only through the team group. In the OwnersOwn case the
// saver owns the file, but its group must stay one the saver is not in.
INSTANTIATE_TEST_SUITE_P(
    TextFile, SharedFileTable,
    testing::Values(
        SharedFileCase{"AnotherUsersTeamWritableList", "another user's list that the team may write", Owner::TheOwner, Group::Team, 0664, false, false},
        SharedFileCase{"AnotherUsersTeamOnlyList", "another user's list that only the team may read and write", Owner::TheOwner, Group::Team, 0660,
                       false, false},
        SharedFileCase{"SaversListInAGroupTheSaverIsNotIn", "the saver's list in a group the saver is not in", Owner::TheSaver, Group::OwnersOwn, 0644,
                       false, false},
        SharedFileCase{"SaversListWithASecondName", "the saver's list with a second name", Owner::TheSaver, Group::Team, 0644, true, false},
        SharedFileCase{"AnotherUsersListWithASecondName", "another user's list with a second name", Owner::TheOwner, Group::Team, 0664, true, false},
        SharedFileCase{"SaversListWithAnAttribute", "the saver's list with an extended attribute", Owner::TheSaver, Group::Team, 0640, false, true},
        SharedFileCase{"AnotherUsersListWithAnAttribute", "another user's list with an extended attribute", Owner::TheOwner, Group::Team, 0664, false,
                       true},
        SharedFileCase{"SaversOwnPlainList", "the saver's own plain list", Owner::TheSaver, Group::Team, 0600, false, false}),
    [](const testing::TestParamInfo<SharedFileCase>& info) { return std::string(info.param.name); });

// A list the saver may write, in a folder the saver may not write: no
// temporary file can be made beside it, and the message says that the
// folder is the reason.
TEST_F(SharedFolderTest, AFolderTheSaverMayNotWriteIsNamed)
{
    // A folder owned by the owner account, holding a file that the saver owns.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("owners")));
    const std::string file = path("owners/mine.txt");
    WriteBytes(file, "Old,9 9 9\r\n");
    // With mode 0755 the saver can read the folder and pass through it, but cannot create files in
    // it.
    ASSERT_EQ(::chown(path("owners").c_str(), ownerId_, ownerGroupId_), 0);
    ASSERT_EQ(::chmod(path("owners").c_str(), 0755), 0);
    // The file itself is the saver's, with mode 0644, so the saver may write it.
    ASSERT_EQ(::chown(file.c_str(), saverId_, saverGroupId_), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);

    const std::optional<std::string> error = saveAsSaver(file, {{"New,1 2 3"}});
    // The message names the folder, not the file, as the reason for the failure.
    EXPECT_EQ(error, "Cannot save \"" + file + "\": the folder \"" + path("owners") +
                         "\" cannot be written (permission denied).");
    // The old bytes are untouched.
    EXPECT_EQ(ReadBytes(file), "Old,9 9 9\r\n");
}

// --- Bad input ----------------------------------------------------------------

TEST_F(TextFileTest, BinaryFileIsNotTextAndStaysAsItIs)
{
    // Seed 7 gives the same noise on every run.
    std::mt19937 random(7);
    std::string bytes(1 << 20, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    bytes[0] = 'x';  // no mark
    const std::string file = path("blob.bin");
    WriteBytes(file, bytes);
    TextDocument doc{{"stale"}, TextEncoding::Utf16LE};
    const FileResult r = loadTextFile(file, doc);
    // The status is NotText, with NUL bytes named as the reason.
    EXPECT_EQ(r.status, FileStatus::NotText);
    EXPECT_EQ(r.errorText, "Cannot read \"" + file + "\": it is not a text file (it holds NUL bytes).");
    // The stale document is cleared and marked Utf8.
    EXPECT_TRUE(doc.lines.empty());
    EXPECT_EQ(doc.encoding, TextEncoding::Utf8);
    // Loading left the binary file byte for byte as it was.
    EXPECT_EQ(ReadBytes(file), bytes);

    // The same noise without its NUL bytes is not UTF-8: it is taken as
    // Windows-1252 text, and written back byte for byte.
    for (char& c : bytes)
        if (c == '\0')
            c = '\x01';
    // The same noise with every NUL turned into 0x01.
    WriteBytes(file, bytes);
    ASSERT_TRUE(loadTextFile(file, doc).ok());
    EXPECT_EQ(doc.encoding, TextEncoding::Windows1252);
    // About 2 bytes in 256 are CR or LF, some 8000 in 1 MiB, which is far more than 1000 lines
    // even when CR LF pairs merge.
    EXPECT_GT(doc.lines.size(), 1000u);
    // Every byte that is not a line end comes back, in order.
    std::string saved = encodeText(doc);
    // The save writes every break as the document's one line end, so breaks are stripped from both
    // sides before they are compared.
    std::erase_if(saved, [](char c) { return c == '\r' || c == '\n'; });
    std::string expected;
    for (char c : bytes)
        if (c != '\r' && c != '\n')
            expected += c;
    // EXPECT_TRUE rather than EXPECT_EQ, so a failure does not print two megabyte-long strings.
    EXPECT_TRUE(saved == expected);
    // The load did not write to the file.
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST_F(TextFileTest, LargeFileAndHugeLineLoad)
{
    const std::string file = path("large.txt");
    // 18 bytes per line.
    std::string line = "Snow,255 250 250\r\n";
    std::string bytes;
    // The loop stops at the first size of at least 50 MiB (52428800 bytes): 2912712 lines of
    // 52428816 bytes, a whole number of lines, so the division below is exact.
    bytes.reserve(50u << 20);
    while (bytes.size() < (50u << 20))
        bytes += line;
    WriteBytes(file, bytes);
    TextDocument doc;
    ASSERT_TRUE(loadTextFile(file, doc).ok());
    // The count of lines read matches the lines written.
    EXPECT_EQ(doc.lines.size(), bytes.size() / line.size());
    EXPECT_EQ(doc.lines.back(), "Snow,255 250 250");

    // 20 MiB on one line with no break.
    const std::string huge(20u << 20, 'h');
    WriteBytes(file, huge);
    ASSERT_TRUE(loadTextFile(file, doc).ok());
    ASSERT_EQ(doc.lines.size(), 1u);
    EXPECT_EQ(doc.lines[0].size(), huge.size());
    ASSERT_TRUE(saveTextFile(file, doc).ok());
    // Saving adds the one CR LF that ends the line.
    EXPECT_EQ(ReadBytes(file), huge + "\r\n");
}

TEST_F(TextFileTest, EmptyAndOddUtf16Files)
{
    const std::string file = path("odd.txt");
    // An empty file loads as no lines in Utf8.
    WriteBytes(file, "");
    TextDocument doc;
    ASSERT_TRUE(loadTextFile(file, doc).ok());
    EXPECT_TRUE(doc.lines.empty());
    EXPECT_EQ(doc.encoding, TextEncoding::Utf8);

    // Five bytes after the mark, NUL bytes among them: not UTF-16, not text.
    const std::string odd = "\xFE\xFF" "\0a\0\n\0"s;
    // The mark FE FF, then five bytes with NULs among them.
    WriteBytes(file, odd);
    // NotText, and the file is left as it was.
    EXPECT_EQ(loadTextFile(file, doc).status, FileStatus::NotText);
    EXPECT_TRUE(doc.lines.empty());
    EXPECT_EQ(ReadBytes(file), odd);

    // A single byte after the mark and no NUL, so it is still text.
    WriteBytes(file, "\xFF\xFE" "\x01"s);  // a mark and one byte
    ASSERT_TRUE(loadTextFile(file, doc).ok());
    // The lone byte becomes a single U+FFFD.
    EXPECT_EQ(doc.lines, Lines{"\xEF\xBF\xBD"});
}

// The existence test reads the name byte for byte, as the open does: a name
// that is not UTF-8 is found, where a test through QString would not.
TEST_F(TextFileTest, FileExistsTakesTheNameByteForByte)
{
    // A name with a byte that is not UTF-8.
    const std::string latin1 = path("caf\xE9.txt");
    EXPECT_FALSE(fileExists(latin1));
    WriteBytes(latin1, "x");
    EXPECT_TRUE(fileExists(latin1));
    // The name with U+FFFD in place of that byte is a different name and must not be found.
    EXPECT_FALSE(fileExists(path("caf\xEF\xBF\xBD.txt")));
    EXPECT_TRUE(fileExists(dir.path().toStdString()));  // a folder exists too
    // An empty name does not exist.
    EXPECT_FALSE(fileExists(""));
    ASSERT_EQ(::symlink("gone.txt", path("dangling").c_str()), 0);
    EXPECT_FALSE(fileExists(path("dangling")));  // by its target, as QFileInfo::exists
    ASSERT_EQ(::symlink("caf\xE9.txt", path("link").c_str()), 0);
    // A link to an existing name is found through its target.
    EXPECT_TRUE(fileExists(path("link")));
}

// --- Stamps -------------------------------------------------------------------

TEST_F(TextFileTest, LoadAndSaveStampTheBytesTheyReadAndWrote)
{
    // A file holding the single byte "a".
    const std::string file = withFile("a");
    TextDocument doc;
    const FileResult read = loadTextFile(file, doc);
    ASSERT_TRUE(read.ok());
    // The stamp records the size, the FNV-1a hash and the modification time in nanoseconds of the
    // bytes that were read.
    EXPECT_EQ(read.stamp.size, 1u);
    EXPECT_EQ(read.stamp.hash, 0xaf63dc4c8601ec8cULL); // FNV-1a of "a"
    EXPECT_EQ(read.stamp.modifiedNs, FileMTimeNs(file));

    const FileResult saved = saveTextFile(file, TextDocument{{"a"}, TextEncoding::Utf8});
    ASSERT_TRUE(saved.ok());
    // The stamp of a save describes the bytes written: "a" plus CR LF makes 3.
    EXPECT_EQ(saved.stamp.size, 3u);
    EXPECT_EQ(saved.stamp.hash, 0xe5ad9b1904074ddbULL); // FNV-1a of "a\r\n"
    EXPECT_EQ(saved.stamp.modifiedNs, FileMTimeNs(file));
    // The saved stamp matches the file; the stamp taken at the read no longer does, because the
    // bytes have changed.
    EXPECT_EQ(checkFileStamp(file, saved.stamp).change, FileChange::Unchanged);
    EXPECT_EQ(checkFileStamp(file, read.stamp).change, FileChange::Changed);
}

TEST_F(TextFileTest, TheCheckTellsWhatBecameOfTheFileSinceItWasRead)
{
    const std::string original = "A,1 1 1\r\nB,2 2 2\r\n";
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> change;
        FileChange expected;
        std::string action;  // the error text: action, the quoted path, reason
        std::string reason;
    };
    // Rewriting the same bytes is Unchanged, while other text of the same size is Changed, so the
    // bytes decide and not the size alone. Only the NotText cases carry an error text: "Cannot
    // read" for a binary file or a folder, and "Cannot save" when the folder is gone.
    const std::vector<Case> cases = {
        {"untouched", [](const std::string&) {}, FileChange::Unchanged, "", ""},
        {"the same bytes written again", [&](const std::string& f) { WriteBytes(f, original); },
         FileChange::Unchanged, "", ""},
        {"other text of the same size", [](const std::string& f) { WriteBytes(f, "A,1 1 1\r\nC,3 3 3\r\n"); },
         FileChange::Changed, "", ""},
        {"one more line", [&](const std::string& f) { WriteBytes(f, original + "C,3 3 3\r\n"); },
         FileChange::Changed, "", ""},
        {"emptied", [](const std::string& f) { WriteBytes(f, ""); }, FileChange::Changed, "", ""},
        {"removed", [](const std::string& f) { ::unlink(f.c_str()); }, FileChange::Removed, "", ""},
        {"a binary file", [](const std::string& f) { WriteBytes(f, std::string("A,1\0 1 1\r\n", 10)); },
         FileChange::NotText, "Cannot read", ": it is not a text file (it holds NUL bytes)."},
        {"a folder", [](const std::string& f) { ::unlink(f.c_str()); QDir().mkdir(QString::fromStdString(f)); },
         FileChange::NotText, "Cannot read", ": it is a folder."},
        {"its folder gone", [](const std::string& f) { QFileInfo(QString::fromStdString(f)).dir().removeRecursively(); },
         FileChange::NotText, "Cannot save", ": the folder does not exist."},
    };
    // n gives each case its own folder: case1, case2 and so on.
    int n = 0;
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to every failure in the loop body.
        SCOPED_TRACE(c.name);
        const auto [file, stamp] = readThenChanged("case" + std::to_string(++n), original, c.change);
        const FileCheck check = checkFileStamp(file, stamp);
        EXPECT_EQ(check.change, c.expected);
        // The expected text is the action, the quoted path and the reason; it is empty when the
        // case has no action.
        EXPECT_EQ(check.errorText, c.action.empty() ? "" : c.action + " \"" + file + "\"" + c.reason);
    }
}

// A save over the version read looks at the file again once the new bytes
// are on the disk, just before they replace the old: what another program
// wrote after the caller's own check is kept, and nothing of ours is left.
TEST_F(TextFileTest, ASaveOverTheVersionReadKeepsAChangeMadeAfterTheCheck)
{
    const std::string original = "A,1 1 1\r\nB,2 2 2\r\n";
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> change;
        bool saved;
        std::optional<std::string> left;  // the file afterwards; nothing: no file
    };
    // Only the untouched and the rewritten-with-the-same-bytes cases save; any other change,
    // removal included, keeps what is on disk.
    const std::vector<Case> cases = {
        {"untouched", [](const std::string&) {}, true, "New,9 9 9\r\n"},
        {"the same bytes written again", [&](const std::string& f) { WriteBytes(f, original); }, true,
         "New,9 9 9\r\n"},
        {"a line appended", [&](const std::string& f) { WriteBytes(f, original + "C,3 3 3\r\n"); }, false,
         "A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n"},
        {"replaced by notes", [](const std::string& f) { WriteBytes(f, "my notes\n"); }, false, "my notes\n"},
        {"removed", [](const std::string& f) { ::unlink(f.c_str()); }, false, std::nullopt},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folderName = "recheck" + std::to_string(++n);
        const auto [file, stamp] = readThenChanged(folderName, original, c.change);
        // Writes only if the file still matches the stamp taken when it was read.
        const FileResult result =
            saveTextFileIfUnchanged(file, TextDocument{{"New,9 9 9"}, TextEncoding::Utf8}, stamp);
        EXPECT_EQ(result.ok(), c.saved);
        if (!c.saved) {
            // A refused save reports Changed, with a message saying the other program's version is
            // kept.
            EXPECT_EQ(result.status, FileStatus::Changed);
            EXPECT_EQ(result.errorText, "Cannot save \"" + file + "\": another program changed it while it was "
                                        "being saved, and it keeps that program's version.");
        }
        // The removed case must not be brought back by the save.
        if (c.left)
            EXPECT_EQ(ReadBytes(file), *c.left);
        else
            EXPECT_FALSE(fileExists(file));
        // Files counted with hidden ones included: 1 when a file should be left and 0 when it was
        // removed, so no temporary file remains in either case.
        EXPECT_EQ(QDir(QString::fromStdString(path(folderName))).entryList(QDir::Files | QDir::Hidden).size(),
                  c.left ? 1 : 0);
    }
}

TEST_F(TextFileTest, AFileThatCannotBeReadIsNothingToWriteOver)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads every file";
    const std::string file = withFile("A,1 1 1\r\n");
    TextDocument doc;
    // The stamp is taken while the file can still be read.
    const FileResult read = loadTextFile(file, doc);
    ASSERT_TRUE(read.ok());
    ::chmod(file.c_str(), 0);
    // The check runs while the mode is 0; the mode is restored right after, before any
    // expectation, so the file can be cleaned up.
    const FileCheck check = checkFileStamp(file, read.stamp);
    ::chmod(file.c_str(), 0644);
    // A file that cannot be read counts as NotText, with "permission denied" as the reason.
    EXPECT_EQ(check.change, FileChange::NotText);
    EXPECT_EQ(check.errorText, "Cannot read \"" + file + "\": permission denied.");
}

} // namespace
