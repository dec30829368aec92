// The list editor's bulk operations as the user waits for them, on a list
// of 100,000 entries open in the real main window: from the click through
// the editor's handler, the model's reset and the event loop's paint of the
// window, up to the view repainted with the rows it now shows. Apply and OK
// also write the file, reopen it in the main window and (Apply) reload the
// editor. What comes between two clicks (undoing the edit, making a change
// for Apply and OK to write, showing the editor again after OK) is not timed.
//
// Run on the offscreen platform: QT_QPA_PLATFORM=offscreen bench_list_editor_clicks
#include "core/EditListDuplicates.h"
#include "desktop/Dialogs.h"
#include "listeditor/editlistunit.h"
#include "mainwindow/main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int Entries = 100000;

// Names of a few words, some in quotes with a comma, with repeats in name
// and colour so the duplicate searches find some.
std::string ListBytes()
{
    static const char* const words[] = {"Light", "dark", "Sky", "sea", "Forest", "red", "Green", "blue",
                                        "\xC3\x84pfel", "pale", "Deep", "\xC3\xA9t\xC3\xA9", "Warm", "cold"};
    std::mt19937 random(2024);
    std::string bytes;
    for (int i = 0; i < Entries; ++i) {
        std::string name = std::string(words[random() % 14]) + " " + words[random() % 14] + " " +
                           std::to_string(random() % 20000);
        if (i % 50 == 0)
            name = "\"" + name + ", quoted\"";
        bytes += name + "," + std::to_string(random() % 64) + " " + std::to_string(random() % 256) + " " +
                 std::to_string(random() % 256) + "\r\n";
    }
    return bytes;
}

// No message may interrupt a timed road: each one is counted, answered and
// turns the benchmark into an error.
class CountedDialogs final : public platform::DialogService {
public:
    int shown = 0;

    platform::MsgResult messageBox(const QString&, const QString&, platform::MsgIcon,
                                   platform::MsgButtons) override
    {
        ++shown;
        return platform::MsgResult::Yes;
    }
    std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override
    {
        ++shown;
        return std::nullopt;
    }
    std::optional<platform::FileDialogAnswer> openFile(const platform::FileDialogRequest&) override
    {
        ++shown;
        return std::nullopt;
    }
    std::optional<platform::FileDialogAnswer> saveFile(const platform::FileDialogRequest&) override
    {
        ++shown;
        return std::nullopt;
    }
    std::optional<TColor> chooseColor(TColor, const QStringList&) override
    {
        ++shown;
        return std::nullopt;
    }
    void showError(const QString&) override { ++shown; }
};

// A private program folder with the list, the main window on it and the
// editor shown.
class EditorOnLargeList {
public:
    explicit EditorOnLargeList(const char* locale)
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        platform::setDialogs(&dialogs);
        QDir(folder.path()).mkpath(QStringLiteral("bin"));
        listFile = folder.filePath(QStringLiteral("large.txt")).toStdString();
        std::ofstream(listFile, std::ios::binary) << ListBytes();
        TStartEnvironment environment;
        environment.ExecutableFile = folder.filePath(QStringLiteral("bin/hueharvester")).toStdString();
        environment.UserConfigHome = folder.filePath(QStringLiteral("config")).toStdString();
        environment.Sleep = [](int) {};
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
        QApplication::processEvents();
    }

    // What the event loop does after a click: the posted events (the layout
    // and the paint of everything marked for update), and the view on the
    // page shown painted for certain.
    void Paint() const
    {
        QApplication::sendPostedEvents();
        QTableView* view = editor().PageControl1->currentIndex() == 0 ? editor().ListView : editor().ListviewDubbel;
        view->viewport()->repaint();
    }

    // Back to the lines as loaded, painted, outside the timing.
    void Undo() const
    {
        editor().PageControl1->setCurrentIndex(0);
        editor().btnUndoChanges->click();
        QApplication::processEvents();
    }

    // A pending change of every name, for Apply and OK to write: upper and
    // lower case by turns, so every write changes the file.
    void ChangeAllNames()
    {
        (upper_ ? editor().act_UPPERCASE : editor().act_lowercase)->trigger();
        upper_ = !upper_;
        QApplication::processEvents();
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
        list.Paint();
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
        list.Paint();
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
        list.Paint();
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
        list.Paint();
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
        QApplication::sendPostedEvents();
        list.main->repaint();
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
