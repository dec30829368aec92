// The list editor's cost at sizes no user's list reaches, in the real main
// window: opening the editor from the main window's command, up to the
// editor active on the whole list and its view painted, and OK, from the
// click through the write and the main window's reopen to the main window
// painted. Ten rounds of open and OK a case; besides the time, the resident
// memory of the process: with the main window alone before the first
// round, with the editor open, after OK, and how much the figure after OK
// grew from the first round to the last.
//
// Run on the offscreen platform: QT_QPA_PLATFORM=offscreen bench_list_editor_memory
#include "CountedDialogs.h"
#include "desktop/Dialogs.h"
#include "listeditor/editlistunit.h"
#include "mainwindow/main.h"
#include "PrivateProgramFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int Rounds = 10;

// Names of a few words, every fiftieth in quotes with a comma, and a
// colour in hex: about 25 bytes a line, as the lists users keep.
std::string ListBytes(int entries)
{
    static const char* const words[] = {"Light", "dark", "Sky", "sea", "Forest", "red",
                                        "Green", "blue", "pale", "Deep", "Warm", "cold"};
    std::mt19937 random(2024);
    std::string bytes;
    static const char hex[] = "0123456789ABCDEF";
    for (int i = 0; i < entries; ++i) {
        std::string name = std::string(words[random() % 12]) + " " + words[random() % 12] + " " +
                           std::to_string(random() % 20000);
        if (i % 50 == 0)
            name = "\"" + name + ", quoted\"";
        std::string colour = "#";
        for (unsigned value = random() & 0xFFFFFF, digit = 0; digit < 6; ++digit)
            colour += hex[(value >> (20 - 4 * digit)) & 0xF];
        bytes += name + "," + colour + "\r\n";
    }
    return bytes;
}

// VmRSS of this process in MB.
double ResidentMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// A private program folder with the list open in the main window.
class MainWindowOnList {
public:
    explicit MainWindowOnList(int entries) : entries_(entries)
    {
        platform::setDialogs(&dialogs);
        const std::string listFile = folder.filePath(QStringLiteral("large.txt")).toStdString();
        std::ofstream(listFile, std::ios::binary) << ListBytes(entries);
        const TStartEnvironment environment = PrivateStartEnvironment(folder);
        main = std::make_unique<TMainForm>(environment);
        main->show();
        main->FormDropFiles({QString::fromStdString(listFile)});
        QApplication::processEvents();
        mainMB = ResidentMB();
    }

    ~MainWindowOnList()
    {
        main.reset();
        platform::setDialogs(nullptr);
    }

    TEditListForm& editor() const { return main->EditListForm(); }

    // The main window's command, up to the editor active on the whole list
    // and its view painted.
    bool Open()
    {
        main->View().btnEditColors->click();
        QElapsedTimer waited;
        waited.start();
        while (!(editor().isActiveWindow() && editor().Unit().EditList.size() == Size()) &&
               waited.elapsed() < 60000)
            QApplication::processEvents();
        QApplication::sendPostedEvents();
        editor().ListView->viewport()->repaint();
        return editor().Unit().EditList.size() == Size();
    }

    // OK, up to the main window painted after the editor closed.
    void Ok()
    {
        editor().BtnOK->click();
        QApplication::sendPostedEvents();
        main->repaint();
    }

    bool Clean(benchmark::State& state) const
    {
        if (dialogs.shown != 0) {
            state.SkipWithError("a message interrupted the road");
            return false;
        }
        return true;
    }

    std::size_t Size() const { return static_cast<std::size_t>(entries_); }

    QTemporaryDir folder;
    CountedDialogs dialogs;
    std::unique_ptr<TMainForm> main;
    double mainMB = 0;

private:
    int entries_;
};

// The figures every case reports: the main window alone, the editor open
// (the last round), after OK in the first and the last round.
struct Memory {
    double open = 0;
    double firstOk = 0;
    double lastOk = 0;

    void Report(benchmark::State& state, double mainMB) const
    {
        state.counters["main_MB"] = mainMB;
        state.counters["open_MB"] = open;
        state.counters["after_OK_MB"] = lastOk;
        state.counters["growth_MB"] = lastOk - firstOk;
    }
};

void OpenEditor(benchmark::State& state)
{
    MainWindowOnList list(static_cast<int>(state.range(0)));
    Memory memory;
    for (auto _ : state) {
        if (!list.Open()) {
            state.SkipWithError("the editor does not hold the list");
            break;
        }
        state.PauseTiming();
        memory.open = ResidentMB();
        list.Ok();
        memory.lastOk = ResidentMB();
        if (memory.firstOk == 0)
            memory.firstOk = memory.lastOk;
        state.ResumeTiming();
    }
    memory.Report(state, list.mainMB);
    list.Clean(state);
}

void Ok(benchmark::State& state)
{
    MainWindowOnList list(static_cast<int>(state.range(0)));
    Memory memory;
    for (auto _ : state) {
        state.PauseTiming();
        if (!list.Open()) {
            state.SkipWithError("the editor does not hold the list");
            break;
        }
        memory.open = ResidentMB();
        state.ResumeTiming();
        list.Ok();
        state.PauseTiming();
        memory.lastOk = ResidentMB();
        if (memory.firstOk == 0)
            memory.firstOk = memory.lastOk;
        state.ResumeTiming();
    }
    memory.Report(state, list.mainMB);
    if (list.Clean(state) && list.editor().isVisible())
        state.SkipWithError("OK left the editor open");
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(Rounds);
}

BENCHMARK(OpenEditor)->Apply(Sizes);
BENCHMARK(Ok)->Apply(Sizes);

} // namespace
