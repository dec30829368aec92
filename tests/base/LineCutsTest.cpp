// A long text cut into lines in pieces on several threads gives the lines
// one pass gives: the pieces end at line breaks, never inside a CR LF, and
// a piece that fails makes the whole cut fail.
#include "base/LineCuts.h"
#include "base/TextCodec.h"
#include "base/TextLines.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Views = std::vector<std::string_view>;
using Lines = std::vector<std::string>;

// The text, the number of parts asked for, and the pieces PiecesAtLineBreaks must return as views
// into that text.
struct PiecesCase {
    const char* what;
    std::string_view text;
    std::size_t parts;
    Views pieces;
};

// gtest prints a failing row by its description.
void PrintTo(const PiecesCase& c, std::ostream* os)
{
    *os << c.what;
}

class PiecesTable : public testing::TestWithParam<PiecesCase> {};

TEST_P(PiecesTable, EndEachPieceAfterALineBreak)
{
    const PiecesCase& c = GetParam();
    EXPECT_EQ(platform::PiecesAtLineBreaks(c.text, c.parts), c.pieces) << c.what;
}

// Example, "halves": "A\nB\nC\nD" in 2 parts gives "A\nB\n" and "C\nD", each piece ending right
// after a break. "A\r\nBC" keeps the CR LF whole. Four breaks asked for in four parts give only
// three pieces. A last line with no break in it gives no place to cut, so that text stays one
// piece. The empty text gives no pieces at all.
INSTANTIATE_TEST_SUITE_P(
    Texts, PiecesTable,
    testing::Values(PiecesCase{"empty", "", 4, {}}, PiecesCase{"one part", "A\nB\nC", 1, {"A\nB\nC"}},
                    PiecesCase{"halves", "A\nB\nC\nD", 2, {"A\nB\n", "C\nD"}},
                    PiecesCase{"a cut between CR and LF moves past the LF", "A\r\nBC", 2, {"A\r\n", "BC"}},
                    PiecesCase{"a cut at a CR LF goes after the LF", "AB\r\nC", 2, {"AB\r\n", "C"}},
                    PiecesCase{"lone CRs", "A\rB\rC\rD", 3, {"A\rB\r", "C\r", "D"}},
                    PiecesCase{"a CR at the end of a piece", "AB\r\rC", 2, {"AB\r", "\rC"}},
                    PiecesCase{"fewer pieces than parts", "\n\n\n\n", 4, {"\n\n", "\n", "\n"}},
                    PiecesCase{"a long last line is no place to cut", "A\nBBBBBBBB", 3, {"A\nBBBBBBBB"}}));

// A text and the number of lines CountLines must find in it.
struct CountCase {
    std::string_view text;
    std::size_t lines;
};

class CountTable : public testing::TestWithParam<CountCase> {};

TEST_P(CountTable, CountsTheLinesOnePassFinds)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(platform::CountLines(c.text), c.lines) << testing::PrintToString(std::string(c.text));
}

// A CR LF is one break, but "\n\r" and "\r\r" are two. A final break adds no empty line
// ("A\r\nB\r\n" is 2), and the empty text has 0 lines.
INSTANTIATE_TEST_SUITE_P(Texts, CountTable,
                         testing::Values(CountCase{"", 0}, CountCase{"A", 1}, CountCase{"\n", 1},
                                         CountCase{"\r", 1}, CountCase{"\r\n", 1}, CountCase{"\n\r", 2},
                                         CountCase{"\r\r", 2}, CountCase{"A\r\nB", 2},
                                         CountCase{"A\r\nB\r\n", 2}, CountCase{"A\rB\nC\r\n\r\nD", 5}));

// Every kind of break, in a text long enough to be cut in many pieces.
constexpr std::string_view Pattern = "Snow,255 250 250\r\nB\nC\r\rD\n\r";
// Per repeat, "C\r\r" gives "C" and then an empty line, and "D\n\r" gives "D" and then an empty
// line: six lines. The repeat ends in a lone CR followed by "S", so no CR LF forms across two
// repeats.
const Lines PatternLines = {"Snow,255 250 250", "B", "C", "", "D", ""};
constexpr std::size_t Repeats = 200000;  // 5.6 MB

std::string LongText()
{
    std::string text;
    for (std::size_t i = 0; i < Repeats; ++i)
        text += Pattern;
    return text;
}

TEST(LineCuts, ALongTextGivesTheLinesInOrder)
{
    const Lines lines = platform::splitLines(LongText());
    ASSERT_EQ(lines.size(), Repeats * PatternLines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], PatternLines[i % PatternLines.size()]) << i;
}

TEST(LineCuts, ALongTextHeldAsOneGivesTheSameLines)
{
    // The UTF-8 mark in front must not show in the first line, which has to equal "Snow,255 250
    // 250" like the rest.
    const platform::TextLines lines = platform::TextLines::Split("\xEF\xBB\xBF" + LongText(), 3);
    ASSERT_EQ(lines.size(), Repeats * PatternLines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], PatternLines[i % PatternLines.size()]) << i;
}

TEST(LineCuts, WhatAPieceThrowsReachesTheCaller)
{
    const std::string text = LongText();
    // The text must really be cut in more than one piece, so that the throw comes from a part's
    // work and not from a single pass.
    ASSERT_GT(platform::PiecesAtLineBreaks(text, 8).size(), 1u);
    std::size_t lines = 0;
    // The first callback must get the line count before any line arrives, or lines stays 0 and no
    // line throws. The bad_alloc thrown on the last line must then leave CutLinesInParts.
    EXPECT_THROW(platform::CutLinesInParts(
                     text, [&](std::size_t count) { lines = count; },
                     [&](std::size_t index, std::string_view) {
                         if (index + 1 == lines)
                             throw std::bad_alloc();
                     }),
                 std::bad_alloc);
}

} // namespace
