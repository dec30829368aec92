// What the colour combo costs where the user waits for it: taking over a
// catalogue of 455 entries (every list that opens), painting the sixteen
// visible rows of the opened list, SelectColor, which reads every row, and
// opening the drop-down list of a list of 2,000,000 entries in the main
// window, which widens the list to its longest lines.
#include "core/Catalogues.h"
#include "core/ColorLists.h"
#include "core/MainSettings.h"
#include "controls/rvkColorComboBoxEX.h"
#include "mainwindow/main.h"
#include "base/TextFile.h"
#include "PrivateProgramFolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const std::vector<std::string>& CatalogueOf455()
{
    static const std::vector<std::string> lines = CatalogueLines(ColorsListCatalogue(), ",", " ");
    return lines;
}

void UseMainWindowValues(TRVKColorComboBoxEX& combo)
{
    combo.SetRectWidth(MainColorComboLook.RectWidth);
    combo.SetBottomMargin(MainColorComboLook.BottomMargin);
    combo.SetSpacing(MainColorComboLook.Spacing);
    combo.SetDropDownCount(MainColorComboLook.DropDownCount);
    combo.SetItemHeight(MainColorComboLook.ItemHeight);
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
    const TColorComboLook& look = MainColorComboLook;
    QImage target(look.Width, look.DropDownCount * look.ItemHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter canvas(&target);
        for (int row = 0; row < look.DropDownCount; ++row) {
            canvas.setBrush(Qt::white);
            canvas.setPen(Qt::black);
            combo.DrawItem(canvas, row, QRect(0, row * look.ItemHeight, look.Width, look.ItemHeight),
                           QStyle::State_Enabled);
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

// A list of 2,000,000 entries, "Colour <n>,<red> 128 64" as a generated
// list would have them, written once for the run.
const std::string& LargeListFile()
{
    static QTemporaryDir folder;
    static const std::string file = [] {
        platform::TextDocument list;
        list.lines.reserve(2000000);
        for (int i = 0; i < 2000000; ++i)
            list.lines.push_back("Colour " + std::to_string(i) + "," + std::to_string(i % 256) + " 128 64");
        const std::string name = folder.filePath(QStringLiteral("large.txt")).toStdString();
        platform::saveTextFile(name, list);
        return name;
    }();
    return file;
}

// The main window on a private folder with the large list open.
class LargeListWindow {
public:
    LargeListWindow()
    {
        const TStartEnvironment environment = PrivateStartEnvironment(folder_);
        form_ = std::make_unique<TMainForm>(environment);
        Reopen();
    }

    TMainForm& Form() { return *form_; }
    TRVKColorComboBoxEX& Combo() { return *form_->View().RVKColorComboBoxEX; }

    // Opens the list again, as the user does: the combo takes the rows over
    // anew, and the next drop-down is a first one. The window then paints
    // the opened list, as it does before the user can click it; that also
    // lets the allocator gather the millions of blocks the old rows freed,
    // a cost of the take-over rather than of the drop-down.
    void Reopen()
    {
        form_->OpenColorList(LargeListFile(), form_->View().RVKColorComboBoxEX, form_->Unit().CurrentList);
        benchmark::DoNotOptimize(Combo().grab());
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<TMainForm> form_;
};

// The first opening after the list opened: TMainForm::DropDownWidth, the
// handler the combo runs before its list shows.
void BM_FirstDropDownWidthOf2000000Entries(benchmark::State& state)
{
    LargeListWindow window;
    for (auto _ : state) {
        state.PauseTiming();
        window.Reopen();
        state.ResumeTiming();
        window.Form().DropDownWidth();
        benchmark::DoNotOptimize(window.Form().View().RVKColorComboBoxEX->DroppedWidth());
    }
    state.counters["width"] = window.Form().View().RVKColorComboBoxEX->DroppedWidth();
}
BENCHMARK(BM_FirstDropDownWidthOf2000000Entries)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same first opening as the user sees it: the handler and Qt showing
// the list.
void BM_FirstShowPopupOf2000000Entries(benchmark::State& state)
{
    LargeListWindow window;
    TRVKColorComboBoxEX& combo = window.Combo();
    for (auto _ : state) {
        state.PauseTiming();
        window.Reopen();
        state.ResumeTiming();
        combo.showPopup();
        benchmark::DoNotOptimize(combo.view()->isVisible());
        state.PauseTiming();
        combo.hidePopup();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShowPopupOf2000000Entries)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every later opening of the same list.
void BM_LaterDropDownWidthOf2000000Entries(benchmark::State& state)
{
    LargeListWindow window;
    window.Form().DropDownWidth();
    for (auto _ : state) {
        window.Form().DropDownWidth();
        benchmark::DoNotOptimize(window.Form().View().RVKColorComboBoxEX->DroppedWidth());
    }
}
BENCHMARK(BM_LaterDropDownWidthOf2000000Entries)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_LaterShowPopupOf2000000Entries(benchmark::State& state)
{
    LargeListWindow window;
    TRVKColorComboBoxEX& combo = window.Combo();
    combo.showPopup();
    combo.hidePopup();
    for (auto _ : state) {
        combo.showPopup();
        benchmark::DoNotOptimize(combo.view()->isVisible());
        state.PauseTiming();
        combo.hidePopup();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaterShowPopupOf2000000Entries)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
