// What the list editor costs where the user waits for it: loading a list of
// 100,000 entries into the editor up to its view painted (what the
// activation does every time the user comes back to the editor), and
// painting one screenful of the view (every scroll step).
#include "core/ColorNotations.h"
#include "core/ListWindowSetup.h"
#include "core/MainSettings.h"
#include "base/TextFile.h"
#include "listeditor/ListEditorHost.h"
#include "listeditor/editlistunit.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The main window as the editor sees it, with the real notations.
class BenchHost final : public TListEditorHost {
public:
    std::string listFile = NoColorList;
    TListWindowSetup setup{"", "", ",", " "};
    bool rowSelect = true;

    std::string ColorListFile() const override { return listFile; }
    QString FormatColor(TColor color) override
    {
        NotationControls controls;
        controls.hsvTexts = {"0", "0", "0"};
        return QString::fromStdString(FormatColorText(NotationHashHex, color, controls).value_or(std::string()));
    }
    int NotationIndex() const override { return NotationHashHex; }
    void CopyAsChange(int) override {}
    void OpenColorList(const std::string& fileName) override { listFile = fileName; }
    bool RowSelect() const override { return rowSelect; }
};

// "Colour <n>,<red> 128 64", 100,000 lines, written once for the run.
class LargeList {
public:
    LargeList()
    {
        platform::TextDocument list;
        list.lines.reserve(100000);
        for (int i = 0; i < 100000; ++i)
            list.lines.push_back("Colour " + std::to_string(i) + "," + std::to_string(i % 256) + " 128 64");
        host.listFile = folder.filePath(QStringLiteral("large.txt")).toStdString();
        host.setup.IniFileName = folder.filePath(QStringLiteral("hueharvester.ini")).toStdString();
        platform::saveTextFile(host.listFile, list);
        form = std::make_unique<TEditListForm>(host.setup, host);
        form->show();
        QApplication::processEvents();
    }

    // The activation's reload, up to the rows on screen painted.
    void LoadAndShow()
    {
        form->FormActivate();
        form->ListView->viewport()->repaint();
    }

    QTemporaryDir folder;
    BenchHost host;
    std::unique_ptr<TEditListForm> form;
};

void BM_LoadListOf100000EntriesIntoTheEditor(benchmark::State& state)
{
    LargeList list;
    for (auto _ : state) {
        list.LoadAndShow();
        benchmark::DoNotOptimize(list.form->ListView->model()->rowCount());
    }
    state.counters["rows"] = list.form->ListView->model()->rowCount();
}
BENCHMARK(BM_LoadListOf100000EntriesIntoTheEditor)->Unit(benchmark::kMillisecond)->Iterations(20);

// One screenful further down the list each time, so rows are read and
// formatted as the user scrolls to them.
void BM_PaintOneScreenful(benchmark::State& state)
{
    LargeList list;
    list.LoadAndShow();
    QTableView& view = *list.form->ListView;
    QScrollBar& bar = *view.verticalScrollBar();
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bar.setValue((bar.value() + bar.pageStep()) % (bar.maximum() + 1));
        state.ResumeTiming();
        view.viewport()->repaint();
        ++shown;
    }
    state.counters["rows per screen"] = bar.pageStep();
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(BM_PaintOneScreenful)->Unit(benchmark::kMicrosecond);

} // namespace
