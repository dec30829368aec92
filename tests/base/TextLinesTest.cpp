// Lines held as one text: how a text is cut into lines, the edits, and that
// copies share the text until one of them is changed.
#include "base/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::TextLines;

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* what;
    std::string text;
    // Byte offset where cutting starts. The bytes before it are skipped entirely.
    std::size_t from;
    Lines lines;
};

class TextLinesSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(TextLinesSplit, CutsAtEveryKindOfLineBreak)
{
    const SplitCase& c = GetParam();
    const TextLines lines = TextLines::Split(c.text, c.from);
    EXPECT_EQ(lines.ToVector(), c.lines) << c.what;
    EXPECT_EQ(lines.size(), c.lines.size()) << c.what;
}

// CR LF, a lone LF and a lone CR each end a line, but LF followed by CR counts as two breaks with
// an empty line between them. A final break adds no empty line, and the case starting at 3 skips a
// three-byte mark before the first line.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextLinesSplit,
    testing::Values(SplitCase{"empty", "", 0, {}},
                    SplitCase{"no break", "Snow,255 250 250", 0, {"Snow,255 250 250"}},
                    SplitCase{"CR LF, last one ended", "A,1 1 1\r\nB,2 2 2\r\n", 0, {"A,1 1 1", "B,2 2 2"}},
                    SplitCase{"lone LF and lone CR", "A\nB\rC", 0, {"A", "B", "C"}},
                    SplitCase{"LF CR is two breaks", "A\n\rB", 0, {"A", "", "B"}},
                    SplitCase{"empty lines kept", "\r\n\r\nA\r\n", 0, {"", "", "A"}},
                    SplitCase{"a lone break", "\n", 0, {""}},
                    SplitCase{"behind a mark", "\xEF\xBB\xBF" "A\r\nB", 3, {"A", "B"}},
                    SplitCase{"tab and other controls stay", "A\tB\x01\r\n", 0, {"A\tB\x01"}}));

TEST(TextLines, EditsChangeTheLinesInPlace)
{
    TextLines lines = TextLines::Split("A\r\nB\r\nC\r\n");
    lines.insert(0, "New");
    EXPECT_EQ(lines, (Lines{"New", "A", "B", "C"}));
    lines.push_back("Last");
    lines.erase(2);
    EXPECT_EQ(lines, (Lines{"New", "A", "C", "Last"}));
    lines.set(1, "Other");
    EXPECT_EQ(lines, (Lines{"New", "Other", "C", "Last"}));
    // move takes the line at the first index and reinserts it at the second. Moving index 0 to 2
    // turns Last, New, Other, C into New, Other, Last, C.
    lines.move(3, 0);
    EXPECT_EQ(lines, (Lines{"Last", "New", "Other", "C"}));
    lines.move(0, 2);
    EXPECT_EQ(lines, (Lines{"New", "Other", "Last", "C"}));
    // The range is half open: erasing 1 to 3 drops the two lines at indexes 1 and 2.
    lines.erase(1, 3);
    EXPECT_EQ(lines, (Lines{"New", "C"}));
    // TextBytes counts only line contents, without breaks: "New" plus "C" gives 4.
    EXPECT_EQ(lines.TextBytes(), 4u);
    lines.clear();
    EXPECT_TRUE(lines.empty());
}

TEST(TextLines, CopiesShareTheLinesUntilOneIsChanged)
{
    const TextLines read = TextLines::Split("A,1 1 1\nB,2 2 2\n");
    TextLines copy = read;
    EXPECT_TRUE(copy.SharesWith(read));
    EXPECT_EQ(copy[1].data(), read[1].data());  // the same bytes, not a copy of them

    // Inserting gives the copy its own line list, so read keeps its two lines unchanged.
    copy.insert(0, "New,0 0 0");
    EXPECT_FALSE(copy.SharesWith(read));
    EXPECT_EQ(read, (Lines{"A,1 1 1", "B,2 2 2"}));
    EXPECT_EQ(copy, (Lines{"New,0 0 0", "A,1 1 1", "B,2 2 2"}));
    // The text read stays shared by both.
    EXPECT_EQ(copy[2].data(), read[1].data());
}

TEST(TextLines, ComparesLineByLine)
{
    const TextLines lines{"A", "B"};
    EXPECT_EQ(lines, TextLines::Split("A\r\nB"));
    // A trailing empty line counts as a line, so three lines do not equal two.
    EXPECT_FALSE(lines == TextLines({"A", "B", ""}));
    EXPECT_FALSE(lines == (Lines{"A", "C"}));
    EXPECT_EQ(TextLines(Lines{"A", "B"}), lines);
    EXPECT_EQ(lines.front(), "A");
    EXPECT_EQ(lines.back(), "B");
}

} // namespace
