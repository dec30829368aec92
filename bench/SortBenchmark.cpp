// Sorting a colour list of 10,000, 100,000 and 1,000,000 lines, as the list
// editor does when it sorts by name: one collation key per line, then the
// Hoare quicksort.
#include "base/TextHelpers.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <random>

namespace {

std::vector<std::string> ListLines(std::size_t count)
{
    static const char* const words[] = {"Light", "dark", "Sky", "sea", "Forest", "red", "Green", "blue",
                                        "\xC3\x84pfel", "pale", "Deep", "\xC3\xA9t\xC3\xA9", "Warm", "cold"};
    std::mt19937 random(2024);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = std::string(words[random() % 14]) + " " + words[random() % 14] + " " +
                           std::to_string(random() % 1000);
        lines.push_back(name + "," + std::to_string(random() % 256) + " " + std::to_string(random() % 256) + " " +
                        std::to_string(random() % 256));
    }
    return lines;
}

void SortLines(benchmark::State& state, const char* locale, bool ascending)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    const std::vector<std::string> lines = ListLines(static_cast<std::size_t>(state.range(0)));
    // The copy is made, and the last result freed, outside the timing.
    std::vector<std::string> list;
    for (auto _ : state) {
        state.PauseTiming();
        list = lines;
        state.ResumeTiming();
        ascending ? SortAscending(list) : SortDescending(list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK_CAPTURE(SortLines, ascending_en_US, "en_US", true)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortLines, descending_en_US, "en_US", false)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortLines, ascending_C, "C", true)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
