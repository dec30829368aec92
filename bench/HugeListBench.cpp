// The main window on lists of 10,000 to 1,000,000 entries: opening a list
// (read, taken over by the colour combo, the combo painted) and adding the
// current colour to it (the check that the file is unchanged, the write and
// the list shown again), each with its growth over the sizes. The lists are
// those of bench/make_color_list.py: "Colour <n> xxx,<r> <g> <b>", every
// twentieth name quoted with a comma in it, CR LF line ends.
#include "controls/rvkColorComboBoxEX.h"
#include "desktop/Dialogs.h"
#include "mainwindow/main.h"
#include "PrivateProgramFolder.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

std::string ListBytes(int entries)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(entries) * 26);
    for (int i = 0; i < entries; ++i) {
        std::string name = "Colour " + std::to_string(i);
        if (name.size() < 12)
            name += " " + std::string(12 - name.size() - 1, 'x');
        if (i % 20 == 19)
            name = "\"" + name + ", shade\"";
        bytes += name + "," + std::to_string(i % 256) + " " + std::to_string((i / 256) % 256) + " "
                 + std::to_string((i * 7) % 256) + "\r\n";
    }
    return bytes;
}

// Every add is named "Added"; any other question or message is counted,
// and turns the case into an error.
class AddingDialogs final : public platform::DialogService {
public:
    int unexpected = 0;

    platform::MsgResult messageBox(const QString&, const QString&, platform::MsgIcon, platform::MsgButtons) override
    {
        ++unexpected;
        return platform::MsgResult::No;
    }
    std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override
    {
        return QStringLiteral("Added");
    }
    std::optional<platform::FileDialogAnswer> openFile(const platform::FileDialogRequest&) override
    {
        ++unexpected;
        return std::nullopt;
    }
    std::optional<platform::FileDialogAnswer> saveFile(const platform::FileDialogRequest&) override
    {
        ++unexpected;
        return std::nullopt;
    }
    std::optional<TColor> chooseColor(TColor, const QStringList&) override
    {
        ++unexpected;
        return std::nullopt;
    }
    void showError(const QString&) override { ++unexpected; }
};

// The main window on a private folder, shown, with a list of `entries`
// written beside it.
class MainWindowOnList {
public:
    explicit MainWindowOnList(int entries)
    {
        platform::setDialogs(&dialogs);
        listFile = folder_.filePath(QStringLiteral("list.txt")).toStdString();
        std::ofstream(listFile, std::ios::binary) << ListBytes(entries);
        const TStartEnvironment environment = PrivateStartEnvironment(folder_);
        form = std::make_unique<TMainForm>(environment);
        form->show();
        QApplication::processEvents();
    }

    ~MainWindowOnList()
    {
        form.reset();
        platform::setDialogs(nullptr);
    }

    // Opens the list as start-up does, up to the combo painted with it.
    void Open()
    {
        form->OpenColorList(listFile, form->View().RVKColorComboBoxEX, form->Unit().CurrentList);
        benchmark::DoNotOptimize(form->View().RVKColorComboBoxEX->grab());
    }

    // The add button, up to the combo painted with the longer list.
    void Add()
    {
        form->SaveCurrentColor2List();
        benchmark::DoNotOptimize(form->View().RVKColorComboBoxEX->grab());
    }

    AddingDialogs dialogs;
    std::string listFile;
    std::unique_ptr<TMainForm> form;

private:
    QTemporaryDir folder_;
};

void BM_OpenListInMainWindow(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    MainWindowOnList window(entries);
    for (auto _ : state)
        window.Open();
    if (window.form->View().RVKColorComboBoxEX->count() != entries || window.dialogs.unexpected > 0)
        state.SkipWithError("the list did not open as it is");
    state.SetComplexityN(entries);
}
BENCHMARK(BM_OpenListInMainWindow)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_AddColorInMainWindow(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    MainWindowOnList window(entries);
    window.Open();
    int added = 0;
    for (auto _ : state) {
        window.Add();
        ++added;
    }
    if (window.form->View().RVKColorComboBoxEX->count() != entries + added || window.dialogs.unexpected > 0)
        state.SkipWithError("an add did not write the list");
    state.SetComplexityN(entries);
}
BENCHMARK(BM_AddColorInMainWindow)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
