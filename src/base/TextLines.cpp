/*
 * Each line is a span, an offset and a length, into either the read text that Split keeps or the
 * data's own added string, which every edit appends to. operator[] picks the string by the span's
 * top bit. Edits reach d_ through a non-const path, so QSharedDataPointer copies the data first
 * while another TextLines shares it, and the read text stays shared through its shared_ptr. The
 * bytes of replaced or erased lines stay in added until clear.
 */
#include "base/TextLines.h"

#include "base/LineCuts.h"
#include "base/Parallel.h"

#include <algorithm>
#include <utility>

namespace platform {

TextLines::TextLines() : d_(new Data) {}

TextLines::TextLines(std::initializer_list<std::string_view> lines) : TextLines()
{
    d_->spans.reserve(lines.size());
    for (const std::string_view line : lines)
        push_back(line);
}

TextLines::TextLines(const std::vector<std::string>& lines) : TextLines()
{
    std::size_t bytes = 0;
    for (const std::string& line : lines)
        bytes += line.size();
    d_->added.reserve(bytes);
    d_->spans.reserve(lines.size());
    for (const std::string& line : lines)
        push_back(line);
}

TextLines TextLines::Split(std::string text, std::size_t from)
{
    TextLines lines;
    Data& d = *lines.d_;
    const std::string_view all(text);
    // Spans hold offsets from the start of text, not pointers, so they stay right after text is
    // moved into the shared string below; a from past the end leaves nothing to cut.
    CutLinesInParts(
        all.substr(std::min(from, all.size())), [&](std::size_t count) { d.spans.resize(count); },
        [&](std::size_t index, std::string_view line) {
            d.spans[index] = {static_cast<std::size_t>(line.data() - all.data()), line.size()};
        });
    d.text = std::make_shared<const std::string>(std::move(text));
    return lines;
}

std::string_view TextLines::operator[](std::size_t index) const
{
    const Span& span = d_->spans[index];
    // A line appended when added held 10 bytes has start 10 with the top bit set; masking the bit
    // gives back 10.
    if (span.start & AddedBit)
        return std::string_view(d_->added).substr(span.start & ~AddedBit, span.size);
    return std::string_view(*d_->text).substr(span.start, span.size);
}

TextLines::Span TextLines::Add(std::string_view line)
{
    Data& d = *d_;
    const Span span{d.added.size() | AddedBit, line.size()};
    d.added.append(line);
    return span;
}

void TextLines::insert(std::size_t index, std::string_view line)
{
    const Span span = Add(line);
    d_->spans.insert(d_->spans.begin() + static_cast<std::ptrdiff_t>(index), span);
}

void TextLines::push_back(std::string_view line)
{
    const Span span = Add(line);
    d_->spans.push_back(span);
}

void TextLines::erase(std::size_t index)
{
    erase(index, index + 1);
}

void TextLines::erase(std::size_t first, std::size_t last)
{
    std::vector<Span>& spans = d_->spans;
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(first), spans.begin() + static_cast<std::ptrdiff_t>(last));
}

void TextLines::set(std::size_t index, std::string_view line)
{
    const Span span = Add(line);
    d_->spans[index] = span;
}

void TextLines::move(std::size_t from, std::size_t to)
{
    if (from == to)
        return;
    std::vector<Span>& spans = d_->spans;
    const auto at = [&](std::size_t i) { return spans.begin() + static_cast<std::ptrdiff_t>(i); };
    // Rotating the range between the two places shifts its other lines by one: from 1 to 3 on a,
    // b, c, d gives a, c, d, b, and from 3 to 1 gives a, d, b, c.
    if (from > to)
        std::rotate(at(to), at(from), at(from + 1));
    else
        std::rotate(at(from), at(from + 1), at(to + 1));
}

void TextLines::clear()
{
    // Only this copy gets the fresh block; other copies keep the old data, and the added bytes
    // this copy held are dropped with it.
    d_ = new Data;
}

std::uint64_t TextLines::TextBytes() const
{
    std::uint64_t bytes = 0;
    for (const Span& span : d_->spans)
        bytes += span.size;
    return bytes;
}

std::vector<std::string> TextLines::ToVector() const
{
    // A block a line: a million of them are made on several threads.
    std::vector<std::string> lines(size());
    InParts(size(), PartsFor(size()), [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            lines[i].assign((*this)[i]);
    });
    return lines;
}

bool operator==(const TextLines& a, const TextLines& b)
{
    // Copies that share their data are equal without comparing a single line.
    return a.SharesWith(b) || std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const TextLines& a, const std::vector<std::string>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](std::string_view x, const std::string& y) { return x == y; });
}

} // namespace platform
