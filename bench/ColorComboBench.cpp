// What the colour combo costs where the user waits for it: taking over a
// catalogue of 455 entries (every list that opens), painting the sixteen
// visible rows of the opened list, and SelectColor, which reads every row.
#include "lists/Catalogues.h"
#include "lists/rvkColorComboBoxEX.h"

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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
