// What the colour combo costs where the user waits for it: taking over a
// catalogue of 455 entries (every list that opens), painting the sixteen
// visible rows of the opened list, and SelectColor, which reads every row.
#include "core/Catalogues.h"
#include "controls/rvkColorComboBoxEX.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const std::vector<std::string>& CatalogueOf455()
{
    static const std::vector<std::string> lines = CatalogueLines(ColorsListCatalogue(), ",", " ");
    return lines;
}

void UseMainWindowValues(TRVKColorComboBoxEX& combo)
{
    combo.SetRectWidth(95);
    combo.SetBottomMargin(0);
    combo.SetSpacing(8);
    combo.SetDropDownCount(16);
    combo.SetItemHeight(24);
}

void BM_SetColorListOf455Entries(benchmark::State& state)
{
    TRVKColorComboBoxEX combo;
    for (auto _ : state) {
        combo.SetColorList(CatalogueOf455());
        benchmark::DoNotOptimize(combo.count());
    }
}
BENCHMARK(BM_SetColorListOf455Entries)->Unit(benchmark::kMicrosecond);

// A large list the user opens: 100,000 entries.
void BM_SetColorListOf100000Entries(benchmark::State& state)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 100000; ++i)
        lines.push_back("Colour " + std::to_string(i) + "," + std::to_string(i % 256) + " 128 64");
    TRVKColorComboBoxEX combo;
    for (auto _ : state) {
        combo.SetColorList(lines);
        benchmark::DoNotOptimize(combo.count());
    }
}
BENCHMARK(BM_SetColorListOf100000Entries)->Unit(benchmark::kMillisecond);

void BM_DrawSixteenRows(benchmark::State& state)
{
    TRVKColorComboBoxEX combo;
    UseMainWindowValues(combo);
    combo.SetColorList(CatalogueOf455());
    QImage target(194, 16 * 24, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter canvas(&target);
        for (int row = 0; row < 16; ++row) {
            canvas.setBrush(Qt::white);
            canvas.setPen(Qt::black);
            combo.DrawItem(canvas, row, QRect(0, row * 24, 194, 24), QStyle::State_Enabled);
        }
        canvas.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_DrawSixteenRows)->Unit(benchmark::kMicrosecond);

void BM_SelectColorReadsEveryRow(benchmark::State& state)
{
    TRVKColorComboBoxEX combo;
    combo.SetColorList(CatalogueOf455());
    for (auto _ : state) {
        combo.SelectColor(RGBToColor(255, 250, 250));
        benchmark::DoNotOptimize(combo.ItemIndex());
    }
}
BENCHMARK(BM_SelectColorReadsEveryRow)->Unit(benchmark::kMicrosecond);

} // namespace
