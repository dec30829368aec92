// Large documents: read into one text and written a piece at a time, with
// the same bytes, encodings and line ends as TextDocument, and stamps that
// agree with those of a whole read.
#include "base/TextFile.h"

#include "FileTestUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

struct RoundTripCase {
    const char* what;
    std::string bytes;
    Lines lines;
    TextEncoding encoding;
    LineEnd lineEnd;
    std::string saved;  // with "New" inserted first
};

class LargeTextFileRoundTrip : public testing::TestWithParam<RoundTripCase>, protected TempFolder {};

TEST_P(LargeTextFileRoundTrip, KeepsEncodingAndLineEnds)
{
    const RoundTripCase& c = GetParam();
    const std::string file = withFile(c.bytes);
    LargeTextDocument document;
    ASSERT_TRUE(loadLargeTextFile(file, document).ok()) << c.what;
    EXPECT_EQ(document.lines, c.lines) << c.what;
    EXPECT_EQ(document.encoding, c.encoding) << c.what;
    EXPECT_EQ(document.lineEnd, c.lineEnd) << c.what;

    document.lines.insert(0, "New");
    ASSERT_TRUE(saveLargeTextFile(file, document).ok()) << c.what;
    EXPECT_EQ(ReadBytes(file), c.saved) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, LargeTextFileRoundTrip,
    testing::Values(
        RoundTripCase{"UTF-8, LF", "A,1 1 1\nB,2 2 2", {"A,1 1 1", "B,2 2 2"}, TextEncoding::Utf8, LineEnd::Lf,
                      "New\nA,1 1 1\nB,2 2 2\n"},
        RoundTripCase{"UTF-8, mixed ends", "A\r\nB\nC\r\n", {"A", "B", "C"}, TextEncoding::Utf8, LineEnd::CrLf,
                      "New\r\nA\r\nB\r\nC\r\n"},
        RoundTripCase{"UTF-8 behind its mark", "\xEF\xBB\xBF" "Gr\xC3\xBCn,0 128 0\r\n", {"Gr\xC3\xBCn,0 128 0"},
                      TextEncoding::Utf8Bom, LineEnd::CrLf, "\xEF\xBB\xBFNew\r\nGr\xC3\xBCn,0 128 0\r\n"},
        RoundTripCase{"UTF-16LE", std::string("\xFF\xFE" "A\0\r\0\n\0", 8), {"A"}, TextEncoding::Utf16LE,
                      LineEnd::CrLf, std::string("\xFF\xFEN\0e\0w\0\r\0\n\0A\0\r\0\n\0", 18)},
        RoundTripCase{"UTF-16BE", std::string("\xFE\xFF\0A\0\n", 6), {"A"}, TextEncoding::Utf16BE, LineEnd::Lf,
                      std::string("\xFE\xFF\0N\0e\0w\0\n\0A\0\n", 14)},
        RoundTripCase{"Windows-1252", "Caf\xE9,1 2 3\r\n", {"Caf\xC3\xA9,1 2 3"}, TextEncoding::Windows1252,
                      LineEnd::CrLf, "New\r\nCaf\xE9,1 2 3\r\n"}));

class LargeTextFileTest : public testing::Test, protected TempFolder {};

TEST_F(LargeTextFileTest, RefusesWhatAWholeReadRefuses)
{
    LargeTextDocument document;
    EXPECT_EQ(loadLargeTextFile(path("missing.txt"), document).code, StatusCode::Missing);
    EXPECT_EQ(loadLargeTextFile(withFile(std::string("A\0B", 3)), document).code, StatusCode::NotText);
    EXPECT_TRUE(document.lines.empty());

    LargeTextDocument western{{"Caf\xC3\xA9", "\xCE\xA9"}, TextEncoding::Windows1252, LineEnd::CrLf};
    const std::string file = withFile("Before\r\n");
    EXPECT_EQ(saveLargeTextFile(file, western).code, StatusCode::NotEncodable);
    EXPECT_EQ(ReadBytes(file), "Before\r\n");
}

// Three megabytes: the save writes them in pieces and the check reads them
// in pieces; the stamps must still be those of the bytes as a whole.
TEST_F(LargeTextFileTest, PiecesGiveTheStampOfTheWhole)
{
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += "Colour " + std::to_string(i) + ",1 2 3\r\n";
    ASSERT_GT(bytes.size(), 3u << 20);
    const std::string file = withFile(bytes);
    LargeTextDocument document;
    const FileResult read = loadLargeTextFile(file, document);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(document.lines.size(), 200000u);
    EXPECT_EQ(checkFileStamp(file, read.stamp).change, FileChange::Unchanged);

    document.lines.push_back("Odd");  // 5 bytes more: the hash ends on a short word
    const FileResult saved = saveLargeTextFileIfUnchanged(file, document, read.stamp);
    ASSERT_TRUE(saved.ok()) << saved.message;
    EXPECT_EQ(saved.stamp.size, bytes.size() + 5);
    EXPECT_EQ(ReadBytes(file), bytes + "Odd\r\n");
    TextDocument whole;
    const FileResult again = loadTextFile(file, whole);
    EXPECT_EQ(again.stamp.hash, saved.stamp.hash);
    EXPECT_EQ(checkFileStamp(file, saved.stamp).change, FileChange::Unchanged);
    EXPECT_EQ(checkFileStamp(file, read.stamp).change, FileChange::Changed);

    // One byte changed past the first piece, the size the same.
    std::string changed = bytes + "Odd\r\n";
    changed[(2u << 20) + 3] = 'X';
    WriteBytes(file, changed);
    EXPECT_EQ(checkFileStamp(file, saved.stamp).change, FileChange::Changed);
    EXPECT_EQ(saveLargeTextFileIfUnchanged(file, document, saved.stamp).code, StatusCode::Changed);
    EXPECT_EQ(ReadBytes(file), changed);
}

} // namespace
