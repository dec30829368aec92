// The settings writes a user waits for, on settings files of 1, 10 and 50
// MB: the main window's keys at exit, the list editor's keys when it loses
// the activation, one dialog-memory key, and the start-up's reads. Each
// case opens the file as the program does (a fresh store per action); the
// file is written anew, outside the timing, before each run.
#include "core/DialogMemory.h"
#include "core/MainSettings.h"
#include "support/MyIniFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The program's own sections after sections of other keys, so that each
// key the program looks for lies behind the whole file.
std::string SettingsText(std::size_t megabytes)
{
    const std::size_t size = megabytes * 1024 * 1024;
    std::string text;
    text.reserve(size + 4096);
    for (int section = 0; text.size() < size; ++section) {
        text += "[Other section " + std::to_string(section) + "]\r\n";
        for (int key = 0; key < 20; ++key)
            text += "Key" + std::to_string(key) + "=a value of some length, " + std::to_string(section) + "\r\n";
    }
    text += "[Windows]\r\nTop=15\r\nLeft=15\r\n[EdWindow]\r\nTop=10\r\nLeft=10\r\n"
            "[Options]\r\nspZoom=9\r\nspWidth=150\r\nCopyAs=0\r\nlOnTop=0\r\nBigSmall=1\r\nClientHeight=387\r\n"
            "CapButton=+\r\nImageIndex=60\r\nShowColorNames=1\r\nlAuto=1\r\nShowTitleBar=1\r\nlEscapeButton=0\r\n"
            "rgSearchDuplicates=1\r\ncbShowRGB=0\r\nlSortNameAZ=1\r\nlSortColorLD=1\r\nRowSelect=1\r\n"
            "[Color]\r\npNewColor=1250280\r\nColorComboBox=0\r\nkleurenlijst=/c/colors.txt\r\n"
            "[Files]\r\nLOP=/lists/\r\nFI=1\r\n";
    return text;
}

class SettingsFile {
public:
    explicit SettingsFile(std::size_t megabytes)
        : folder_(std::filesystem::temp_directory_path() / ("hh-settings-bench-" + std::to_string(::getpid()))),
          text_(SettingsText(megabytes))
    {
        std::filesystem::create_directories(folder_);
    }
    ~SettingsFile() { std::filesystem::remove_all(folder_); }

    std::string Name() const { return (folder_ / "hueharvester.ini").string(); }
    void Reset() const { std::ofstream(Name(), std::ios::binary | std::ios::trunc) << text_; }
    std::size_t Bytes() const { return text_.size(); }

private:
    std::filesystem::path folder_;
    std::string text_;
};

template <typename Action>
void OnSettingsFile(benchmark::State& state, Action action)
{
    const SettingsFile file(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        file.Reset();
        state.ResumeTiming();
        action(file.Name());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.Bytes()));
}

// Every key changed, so that each one is written.
void MainSettingsAtExit(benchmark::State& state)
{
    TMainSettings changed;
    changed.Top = 200;
    changed.Zoom = 4;
    changed.Color = 255;
    changed.StackColors.fill(7);
    changed.ColorListFile = "/c/other.txt";
    changed.CopyAs = 3;
    changed.lOnTop = true;
    changed.ClientHeight = 400;
    OnSettingsFile(state, [&](const std::string& name) {
        TIniFile ini(name);
        WriteMainSettings(ini, changed, TMainSettings());
        if (!ini.LastWrite().ok())
            state.SkipWithError(ini.LastWrite().message.c_str());
    });
}

void EditorSettingsOnLeaving(benchmark::State& state)
{
    TEditListSettings changed;
    changed.Top = 300;
    changed.cbShowRGB = true;
    OnSettingsFile(state, [&](const std::string& name) {
        TIniFile ini(name);
        changed.Write(ini);
        if (!ini.LastWrite().ok())
            state.SkipWithError(ini.LastWrite().message.c_str());
    });
}

void DialogMemoryWrite(benchmark::State& state)
{
    OnSettingsFile(state, [&](const std::string& name) {
        const FilesWriteResult written = WriteFilesInteger(2, "FI", name);
        if (!written.Written)
            state.SkipWithError(written.message.c_str());
    });
}

void MainSettingsAtStart(benchmark::State& state)
{
    OnSettingsFile(state, [&](const std::string& name) {
        const TIniFile ini(name);
        benchmark::DoNotOptimize(ReadMainSettings(ini));
        benchmark::DoNotOptimize(TEditListSettings::Read(ini));
    });
}

BENCHMARK(MainSettingsAtExit)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorSettingsOnLeaving)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(DialogMemoryWrite)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(MainSettingsAtStart)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
