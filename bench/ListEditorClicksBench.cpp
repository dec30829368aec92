// The list editor's bulk operations as the user waits for them, on a list
// of 100,000 entries open in the real main window: from the click through
// the editor's handler, the model's reset, everything the click leaves for
// the event loop (the layout of the views, the posted updates, the timers
// that are due at once), the paint and the flush of every window, up to the
// X server's answer after the last flush, which it sends once it has drawn
// it. Apply and OK also write the file, reopen it in the main window and
// (Apply) reload the editor. What comes between two clicks (undoing the
// edit, making a change for Apply and OK to write, showing the editor again
// after OK) is not timed.
//
// Run on an X server, as the program runs: scripts/with-xvfb.sh --wm --
// bench_list_editor_clicks. On the offscreen platform the flush is a copy
// in memory and the answer of the server is left out.
#include "LargeColorList.h"
#include "core/EditListDuplicates.h"
#include "CountedDialogs.h"
#include "desktop/Dialogs.h"
#include "listeditor/editlistunit.h"
#include "mainwindow/main.h"
#include "PrivateProgramFolder.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <fstream>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int Entries = 100000;

// The paints of every widget, so that a click whose result was never
// painted is an error, not a fast time.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A private program folder with the list, the main window on it and the
// editor shown.
class EditorOnLargeList {
public:
    explicit EditorOnLargeList(const char* locale)
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        platform::setDialogs(&dialogs);
        listFile = folder.filePath(QStringLiteral("large.txt")).toStdString();
        std::ofstream(listFile, std::ios::binary) << LargeColorListBytes(Entries);
        const TStartEnvironment environment = PrivateStartEnvironment(folder);
        main = std::make_unique<TMainForm>(environment);
        main->show();
        main->FormDropFiles({QString::fromStdString(listFile)});
        ShowEditor();
    }

    ~EditorOnLargeList()
    {
        main.reset();
        platform::setDialogs(nullptr);
        QLocale::setDefault(QLocale::system());
    }

    TEditListForm& editor() const { return main->EditListForm(); }

    // The main window's button, up to the editor active on the whole list.
    void ShowEditor()
    {
        main->View().btnEditColors->click();
        QElapsedTimer waited;
        waited.start();
        while (!(editor().isActiveWindow() && editor().Unit().EditList.size() == Entries) && waited.elapsed() < 5000)
            QApplication::processEvents();
        UntilShown();
    }

    // What the event loop does after a click, until it has nothing left to
    // do: the posted events (the layout and the paint of everything marked
    // for update, the flush to the screen), the timers due at once, the
    // events from the X server; then one round trip to the server, whose
    // answer comes after it has drawn every flush, and the events that came
    // meanwhile. True when the loop came to rest.
    static bool UntilShown()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        for (int rounds = 0; rounds < 100; ++rounds) {
            int steps = 0;
            while (dispatcher->processEvents(QEventLoop::AllEvents) && steps < 100000)
                ++steps;
            if (steps == 100000)
                return false;
            if (!x11)
                return true;
            xcb_connection_t* connection = x11->connection();
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            if (!dispatcher->processEvents(QEventLoop::AllEvents))
                return true;
        }
        return false;
    }

    // False, with the benchmark given up, when the click's result was not
    // shown; the caller leaves its loop.
    bool Shown(benchmark::State& state)
    {
        painted.paints = 0;
        qApp->installEventFilter(&painted);
        const bool rested = UntilShown();
        qApp->removeEventFilter(&painted);
        if (!rested)
            state.SkipWithError("the event loop did not come to rest");
        else if (painted.paints == 0)
            state.SkipWithError("the click painted nothing");
        return rested && painted.paints != 0;
    }

    // Back to the lines as loaded, painted, outside the timing.
    void Undo() const
    {
        editor().PageControl1->setCurrentIndex(0);
        editor().btnUndoChanges->click();
        UntilShown();
    }

    // A pending change of every name, for Apply and OK to write: upper and
    // lower case by turns, so every write changes the file.
    void ChangeAllNames()
    {
        (upper_ ? editor().act_UPPERCASE : editor().act_lowercase)->trigger();
        upper_ = !upper_;
        UntilShown();
    }

    bool Clean(benchmark::State& state) const
    {
        if (editor().Unit().EditList.size() != Entries) {
            state.SkipWithError("the editor does not hold the list");
            return false;
        }
        if (dialogs.shown != 0) {
            state.SkipWithError("a message interrupted the road");
            return false;
        }
        return true;
    }

    QTemporaryDir folder;
    CountedDialogs dialogs;
    PaintCounter painted;
    std::string listFile;
    std::unique_ptr<TMainForm> main;

private:
    bool upper_ = true;
};

constexpr int Iterations = 3;

// The header click on a column, ascending every time, from the lines as loaded.
void SortByHeader(benchmark::State& state, const char* locale, int column)
{
    EditorOnLargeList list(locale);
    for (auto _ : state) {
        state.PauseTiming();
        list.Undo();
        list.editor().Unit().lSortNameAZ = true;
        list.editor().Unit().lSortColorLD = true;
        state.ResumeTiming();
        list.editor().ListViewColumnClick(column);
        if (!list.Shown(state))
            break;
    }
    list.Clean(state);
}

void SearchDuplicates(benchmark::State& state, const char* locale, int searchBy)
{
    EditorOnLargeList list(locale);
    list.editor().rgSearchDuplicatesItems->button(searchBy)->setChecked(true);
    int found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list.Undo();
        state.ResumeTiming();
        list.editor().btnDuplicateColors->click();
        if (!list.Shown(state))
            break;
        found = static_cast<int>(list.editor().Unit().DupList.size());
    }
    state.counters["found"] = found;
    if (list.Clean(state) && list.editor().PageControl1->currentIndex() != 1)
        state.SkipWithError("the search found nothing");
}

void NameAction(benchmark::State& state, QAction* TEditListForm::*action)
{
    EditorOnLargeList list("C");
    for (auto _ : state) {
        state.PauseTiming();
        list.Undo();
        state.ResumeTiming();
        (list.editor().*action)->trigger();
        if (!list.Shown(state))
            break;
    }
    list.Clean(state);
}

void Apply(benchmark::State& state)
{
    EditorOnLargeList list("C");
    for (auto _ : state) {
        state.PauseTiming();
        list.ChangeAllNames();
        state.ResumeTiming();
        list.editor().BtnApply->click();
        if (!list.Shown(state))
            break;
    }
    if (list.Clean(state) && list.editor().ChangesPending())
        state.SkipWithError("Apply left the changes pending");
}

void Ok(benchmark::State& state)
{
    EditorOnLargeList list("C");
    for (auto _ : state) {
        state.PauseTiming();
        list.ShowEditor();
        list.ChangeAllNames();
        state.ResumeTiming();
        list.editor().BtnOK->click();
        if (!list.Shown(state))
            break;
    }
    if (list.Clean(state) && list.editor().isVisible())
        state.SkipWithError("OK left the editor open");
}

void Register()
{
    const auto configure = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Iterations(Iterations)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    for (const char* locale : {"en_US", "C"}) {
        const std::string in = std::string("/") + locale;
        configure(benchmark::RegisterBenchmark(("SortByName" + in).c_str(), SortByHeader, locale, 0));
        configure(benchmark::RegisterBenchmark(("SortByColor" + in).c_str(), SortByHeader, locale, 1));
        configure(benchmark::RegisterBenchmark(("DuplicatesByName" + in).c_str(), SearchDuplicates, locale,
                                               DuplicatesByName));
        configure(benchmark::RegisterBenchmark(("DuplicatesByColor" + in).c_str(), SearchDuplicates, locale,
                                               DuplicatesByColor));
    }
    const struct {
        const char* name;
        QAction* TEditListForm::*action;
    } actions[] = {
        {"Capitalize", &TEditListForm::act_capitalize},
        {"Uppercase", &TEditListForm::act_UPPERCASE},
        {"Lowercase", &TEditListForm::act_lowercase},
        {"RemoveSpaces", &TEditListForm::act_removespaces},
        {"NamesToColorValues", &TEditListForm::act_replacenamesvalues},
    };
    for (const auto& a : actions)
        configure(benchmark::RegisterBenchmark((std::string("NameAction/") + a.name).c_str(), NameAction, a.action));
    configure(benchmark::RegisterBenchmark("Apply", Apply));
    configure(benchmark::RegisterBenchmark("OK", Ok));
}

const bool registered = (Register(), true);

} // namespace
