#pragma once

// Where a text's lines are. CR LF, a lone LF and a lone CR each end a line;
// LF CR is two breaks. A break at the very end ends the last line and
// starts no empty one.
//
// A long text is cut into pieces at line breaks, so that the pieces can be
// cut into lines each on a thread of its own and the lines put together in
// order give the lines of the whole.

#include "base/Parallel.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Calls line(view) for every line of text in order, the breaks left out.
template <typename Line>
void ForEachLine(std::string_view text, Line&& line)
{
    const std::size_t n = text.size();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        // Most bytes are above CR: one comparison passes them.
        if (c > '\r' || (c != '\r' && c != '\n')) {
            ++i;
            continue;
        }
        line(text.substr(start, i - start));
        i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < n)
        line(text.substr(start));
}

// How many lines ForEachLine finds in text.
std::size_t CountLines(std::string_view text);

// text in at most parts pieces that follow each other, each but the last
// ending just after a line break (after the LF of a CR LF): each holds
// whole lines. A text without a break is one piece; an empty text is none.
std::vector<std::string_view> PiecesAtLineBreaks(std::string_view text, std::size_t parts);

// Cuts text into lines in pieces, each on a thread of its own: the lines
// are counted first, so that size(count) can make room for all of them at
// once, then put(index, line) is called for each, index its place among the
// text's lines. put must be safe to call from several threads at a time
// for different places.
template <typename Size, typename Put>
void CutLinesInParts(std::string_view text, Size&& size, Put&& put)
{
    // Below a few hundred kilobytes a thread costs more than it saves.
    constexpr std::size_t bytesPerPiece = 512 * 1024;
    const std::vector<std::string_view> pieces = PiecesAtLineBreaks(text, PartsFor(text.size(), bytesPerPiece));
    if (pieces.empty()) {
        size(0);
        return;
    }
    std::vector<std::size_t> firsts(pieces.size() + 1, 0);
    InParts(pieces.size(), pieces.size(),
            [&](std::size_t p, std::size_t, std::size_t) { firsts[p + 1] = CountLines(pieces[p]); });
    for (std::size_t p = 0; p < pieces.size(); ++p)
        firsts[p + 1] += firsts[p];
    size(firsts.back());
    InParts(pieces.size(), pieces.size(), [&](std::size_t p, std::size_t, std::size_t) {
        std::size_t index = firsts[p];
        ForEachLine(pieces[p], [&](std::string_view line) { put(index++, line); });
    });
}

} // namespace platform
