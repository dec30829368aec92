// The list editor's bulk operations on a list of 100,000 generated entries:
// the two sorts, the duplicate searches, the name actions and deleting half
// of the rows.
#include "core/ColorNotations.h"
#include "core/EditListActions.h"
#include "core/EditListDuplicates.h"
#include "core/EditListSort.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int Entries = 100000;
const ListSeparators Separators;

// Names of a few words, some in quotes with a comma, with repeats in name
// and colour so the duplicate searches find some.
std::vector<std::string> ListLines(std::size_t count)
{
    static const char* const words[] = {"Light", "dark", "Sky", "sea", "Forest", "red", "Green", "blue",
                                        "\xC3\x84pfel", "pale", "Deep", "\xC3\xA9t\xC3\xA9", "Warm", "cold"};
    std::mt19937 random(2024);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = std::string(words[random() % 14]) + " " + words[random() % 14] + " " +
                           std::to_string(random() % 20000);
        if (i % 50 == 0)
            name = "\"" + name + ", quoted\"";
        lines.push_back(name + "," + std::to_string(random() % 64) + " " + std::to_string(random() % 256) + " " +
                        std::to_string(random() % 256));
    }
    return lines;
}

const std::vector<std::string>& Lines()
{
    static const std::vector<std::string> lines = ListLines(Entries);
    return lines;
}

template <typename Operation>
void OnCopies(benchmark::State& state, Operation operation)
{
    // The copy is made, and the last result freed, outside the timing.
    std::vector<std::string> lines;
    for (auto _ : state) {
        state.PauseTiming();
        lines = Lines();
        state.ResumeTiming();
        operation(lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * Entries);
}

void UseLocale(const char* locale)
{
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
    for (auto _ : state) {
        DuplicateSearch search = SearchDuplicates(Lines(), Separators, searchBy);
        benchmark::DoNotOptimize(search.dupList.data());
    }
    state.SetItemsProcessed(state.iterations() * Entries);
}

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
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < Entries; i += 2)
        rows.push_back(i);
    std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
    OnCopies(state, [&](std::vector<std::string>& lines) { DeleteSelectedRows(lines, rows); });
}

} // namespace

BENCHMARK_CAPTURE(SortNames, en_US, "en_US")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortNames, C, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortColors, en_US, "en_US")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortColors, C, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Duplicates, by_name_en_US, "en_US", DuplicatesByName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Duplicates, by_name_C, "C", DuplicatesByName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Duplicates, by_color, "en_US", DuplicatesByColor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameAction, capitalize, CapitalizeNames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameAction, uppercase, UppercaseNames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameAction, lowercase, LowercaseNames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameAction, remove_spaces, RemoveSpacesFromNames)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceNames)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteHalf)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
