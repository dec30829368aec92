// The list editor's bulk operations on lists of 10,000, 100,000 and
// 1,000,000 generated entries: the two sorts, the duplicate searches, the
// name actions and deleting half of the rows. The three sizes show how the
// cost grows: by about 10 to 13 from one to the next for n log n.
#include "core/ColorNotations.h"
#include "core/EditListActions.h"
#include "core/EditListDuplicates.h"
#include "core/EditListSort.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {

// One default set of separators is shared by every operation below, so each benchmark splits names
// from colours the same way.
const ListSeparators Separators;

// Names of a few words, some in quotes with a comma, with repeats in name
// and colour so the duplicate searches find some.
std::vector<std::string> ListLines(std::size_t count)
{
    // Fourteen words; the `% 14` picks below must match this count.
    static const char* const words[] = {"Light", "dark", "Sky", "sea", "Forest", "red", "Green", "blue",
                                        "\xC3\x84pfel", "pale", "Deep", "\xC3\xA9t\xC3\xA9", "Warm", "cold"};
    // The fixed seed gives the same list on every run, so times from different runs compare.
    std::mt19937 random(2024);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Two words and a number below 20,000 give 14 × 14 × 20,000 = 3,920,000 possible names;
        // the larger lists hold many repeats, the smaller few.
        std::string name = std::string(words[random() % 14]) + " " + words[random() % 14] + " " +
                           std::to_string(random() % 20000);
        // Every fiftieth line, the first included (i = 0), gets a quoted name with a comma inside,
        // so 10,000 lines hold 200 such names.
        if (i % 50 == 0)
            name = "\"" + name + ", quoted\"";
        // Red stays below 64, so there are 64 × 256 × 256 = 4,194,304 colours.
        lines.push_back(name + "," + std::to_string(random() % 64) + " " + std::to_string(random() % 256) + " " +
                        std::to_string(random() % 256));
    }
    return lines;
}

// One list of each size, made once.
const std::vector<std::string>& Lines(std::int64_t count)
{
    // Keyed by size: each of the three lists is generated on its first use and kept for the rest
    // of the process.
    static std::map<std::int64_t, std::vector<std::string>> lists;
    // try_emplace inserts an empty vector only for a new size; `added` says it still has to be
    // filled.
    auto [list, added] = lists.try_emplace(count);
    if (added)
        list->second = ListLines(static_cast<std::size_t>(count));
    return list->second;
}

// Every operation below changes the lines in place, so each iteration needs a fresh copy of the
// shared list.
template <typename Operation>
void OnCopies(benchmark::State& state, Operation operation)
{
    // The copy is made, and the last result freed, outside the timing.
    const std::vector<std::string>& source = Lines(state.range(0));
    std::vector<std::string> lines;
    for (auto _ : state) {
        state.PauseTiming();
        lines = source;
        state.ResumeTiming();
        operation(lines);
        benchmark::DoNotOptimize(lines.data());
    }
    // Items are rows: 3 iterations on 100,000 rows report 300,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void UseLocale(const char* locale)
{
    // The default locale is process-wide and stays set, so the benchmarks that do not call this
    // run under whichever locale the previous benchmark set.
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
}

void SortNames(benchmark::State& state, const char* locale)
{
    UseLocale(locale);
    OnCopies(state, [](std::vector<std::string>& lines) { SortByName(lines, Separators, true); });
}

void SortColors(benchmark::State& state, const char* locale)
{
    UseLocale(locale);
    OnCopies(state, [](std::vector<std::string>& lines) { SortByColor(lines, Separators, true); });
}

void Duplicates(benchmark::State& state, const char* locale, int searchBy)
{
    UseLocale(locale);
    // The search does not change the list, so it runs on the shared list with no copy per
    // iteration.
    const std::vector<std::string>& lines = Lines(state.range(0));
    for (auto _ : state) {
        DuplicateSearch search = SearchDuplicates(lines, Separators, searchBy);
        benchmark::DoNotOptimize(search.dupList.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The four name actions share this body through a plain function pointer taken by
// BENCHMARK_CAPTURE.
void NameAction(benchmark::State& state, ListActionOutcome (*action)(std::vector<std::string>&, const ListSeparators&))
{
    OnCopies(state, [action](std::vector<std::string>& lines) { action(lines, Separators); });
}

void ReplaceNames(benchmark::State& state)
{
    const NotationControls controls;
    OnCopies(state, [&](std::vector<std::string>& lines) {
        ReplaceNamesWithColorTexts(lines, Separators,
                                   [&](TColor color) { return *FormatColorText(NotationHashHex, color, controls); });
    });
}

void DeleteHalf(benchmark::State& state)
{
    // Every even row: 10,000 rows give 5,000 indices. It is built once, outside the timing.
    std::vector<std::size_t> rows;
    for (std::int64_t i = 0; i < state.range(0); i += 2)
        rows.push_back(static_cast<std::size_t>(i));
    // With seed 7 the indices arrive out of order, and in the same order on every run.
    std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
    OnCopies(state, [&](std::vector<std::string>& lines) { DeleteSelectedRows(lines, rows); });
}

void Sizes(benchmark::internal::Benchmark* b)
{
    // Three sizes, each ten times the last.
    b->Arg(10000)->Arg(100000)->Arg(1000000);
}

} // namespace

// Each sort and name search runs under "en_US" and under "C", so the gap between the two times
// shows what the locale costs.
BENCHMARK_CAPTURE(SortNames, en_US, "en_US")->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortNames, C, "C")->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortColors, en_US, "en_US")->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortColors, C, "C")->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Duplicates, by_name_en_US, "en_US", DuplicatesByName)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Duplicates, by_name_C, "C", DuplicatesByName)->Apply(Sizes)->Unit(benchmark::kMillisecond);
// The colour search runs only under "en_US".
BENCHMARK_CAPTURE(Duplicates, by_color, "en_US", DuplicatesByColor)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameAction, capitalize, CapitalizeNames)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameAction, uppercase, UppercaseNames)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameAction, lowercase, LowercaseNames)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameAction, remove_spaces, RemoveSpacesFromNames)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceNames)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteHalf)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// BENCHMARK_MAIN supplies main(), which runs every benchmark registered in this file.
BENCHMARK_MAIN();
