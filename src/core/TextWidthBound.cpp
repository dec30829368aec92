#include "core/TextWidthBound.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int FirstPrintable = 0x20;
constexpr int LastPrintable = 0x7E;
// Widths in 1/64 pixel, the text engine's own unit.
constexpr std::int64_t Unit = 64;
// The cost of a byte outside printable ASCII: the text gets no bound.
constexpr std::int64_t NoBound = -1;
// Beyond pair kerning (contextual forms a font might have): a margin of one
// pixel and 1/16 pixel a character.
constexpr std::int64_t MarginPerText = Unit;
constexpr std::int64_t MarginPerCharacter = Unit / 16;

std::int64_t InUnits(qreal pixels)
{
    return static_cast<std::int64_t>(std::llround(pixels * Unit));
}

} // namespace

struct TTextWidthBound::Table {
    // Per byte: its advance, plus the most any following character can add
    // to the pair's width, plus the per-character margin; NoBound for a
    // byte outside printable ASCII.
    std::array<std::int64_t, 256> cost{};
};

namespace {

std::shared_ptr<const TTextWidthBound::Table> MeasureTable(const QFont& font)
{
    const QFontMetricsF metrics(font);
    auto table = std::make_shared<TTextWidthBound::Table>();
    table->cost.fill(NoBound);
    std::array<std::int64_t, 256> advance{};
    for (int c = FirstPrintable; c <= LastPrintable; ++c)
        advance[c] = InUnits(metrics.horizontalAdvance(QString(QChar(c))));
    for (int a = FirstPrintable; a <= LastPrintable; ++a) {
        std::int64_t widest = 0;  // kerning that narrows the pair is no risk to a bound
        QString pair(2, QChar(a));
        for (int b = FirstPrintable; b <= LastPrintable; ++b) {
            pair[1] = QChar(b);
            widest = std::max(widest, InUnits(metrics.horizontalAdvance(pair)) - advance[a] - advance[b]);
        }
        table->cost[a] = advance[a] + widest + MarginPerCharacter;
    }
    return table;
}

// One table per font, for the run of the program: measuring one takes some
// milliseconds, and a program uses few fonts.
std::shared_ptr<const TTextWidthBound::Table> TableFor(const QFont& font)
{
    static std::vector<std::pair<QFont, std::shared_ptr<const TTextWidthBound::Table>>> tables;
    for (const auto& [known, table] : tables) {
        if (known == font)
            return table;
    }
    tables.emplace_back(font, MeasureTable(font));
    return tables.back().second;
}

} // namespace

TTextWidthBound::TTextWidthBound(const QFont& font) : table_(TableFor(font)) {}

int TTextWidthBound::UpperBound(std::string_view utf8) const
{
    std::int64_t sum = MarginPerText + Unit / 2;  // the text engine rounds to whole pixels
    for (const char c : utf8) {
        const std::int64_t cost = table_->cost[static_cast<unsigned char>(c)];
        if (cost == NoBound)
            return INT_MAX;
        sum += cost;
    }
    return sum / Unit >= INT_MAX ? INT_MAX : static_cast<int>(sum / Unit);
}
