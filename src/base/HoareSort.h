#pragma once

#include "base/Parallel.h"

#include <cstddef>
#include <thread>
#include <utility>
#include <vector>

// The program's Hoare quicksort on positions l..r of a list: the pivot is
// the key of the middle position, copied, and keys equal to it stop both
// scans. It is not stable: where equal keys end is part of its result, and
// the sorts that must agree on it (the locale sort of texts, the list
// editor's sorts) share this one.
//
// The list gives KeyAt(k), the key at position k (taken by value for the
// pivot), Compare(a, b) of two keys (negative, zero or positive), and
// Exchange(i, j), which swaps two positions with their keys. Direction 1
// sorts ascending, -1 descending.
template <int Direction, typename List>
void HoareSort(int l, int r, List& list);

// One partition of positions l..r about the key of the middle position:
// every key before position i is at most the pivot, every one after j at
// least, and j < i.
template <int Direction, typename List>
std::pair<int, int> HoarePartition(int l, int r, List& list)
{
    int i = l;
    int j = r;
    const auto pivot = list.KeyAt((l + r) / 2);
    do {
        while (list.Compare(list.KeyAt(i), pivot) * Direction < 0)
            ++i;
        while (list.Compare(list.KeyAt(j), pivot) * Direction > 0)
            --j;
        if (i <= j) {
            list.Exchange(i, j);
            ++i;
            --j;
        }
    } while (i <= j);
    return {i, j};
}

template <int Direction, typename List>
void HoareSort(int l, int r, List& list)
{
    int i = 0;
    do {
        const auto [next, j] = HoarePartition<Direction>(l, r, list);
        i = next;
        if (l < j)
            HoareSort<Direction>(l, j, list);
        l = i;
    } while (i < r);
}

// The same sort, the same exchanges on each part: the parts a partition
// leaves are sorted apart, so a long one may be sorted on a thread of its
// own, up to spare threads in all, while this thread goes on.
template <int Direction, typename List>
void HoareSortInThreads(int l, int r, List& list, std::size_t spare)
{
    constexpr int longPart = 16384;
    std::vector<std::thread> started;
    int i = 0;
    do {
        const auto [next, j] = HoarePartition<Direction>(l, r, list);
        i = next;
        if (spare > 0 && j - l >= longPart) {
            const std::size_t theirs = (spare - 1) / 2;
            spare -= 1 + theirs;
            started.emplace_back([&list, l, j = j, theirs] { HoareSortInThreads<Direction>(l, j, list, theirs); });
        } else if (l < j) {
            HoareSort<Direction>(l, j, list);
        }
        l = i;
    } while (i < r);
    for (std::thread& thread : started)
        thread.join();
}

// HoareSort<Direction> on entries that are their own keys, compared by
// compare(a, b). The sorts move small entries that name their items rather
// than the items themselves: the scans then read memory in order, and each
// item is moved once afterwards (MoveIntoOrder), to where its entry ended.
template <int Direction, typename Entry, typename Comparison>
void HoareSortEntries(std::vector<Entry>& entries, const Comparison& compare)
{
    struct List {
        std::vector<Entry>& entries;
        const Comparison& compare;

        Entry KeyAt(int k) const { return entries[static_cast<std::size_t>(k)]; }
        int Compare(const Entry& a, const Entry& b) const { return compare(a, b); }
        void Exchange(int i, int j)
        {
            std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]);
        }
    };
    if (entries.empty())
        return;
    List list{entries, compare};
    HoareSortInThreads<Direction>(0, static_cast<int>(entries.size()) - 1, list, PartsFor(entries.size()) - 1);
}

// Puts items in the order of the entries: the item at position from(entry)
// goes to the entry's position. Each from(entry) names one item, once. A
// long list is moved in parts on several threads.
template <typename Item, typename Entry, typename From>
void MoveIntoOrder(std::vector<Item>& items, const std::vector<Entry>& order, From from)
{
    std::vector<Item> ordered(order.size());
    InParts(order.size(), PartsFor(order.size()), [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k)
            ordered[k] = std::move(items[from(order[k])]);
    });
    items.swap(ordered);
}
