#pragma once

#include <cstddef>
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
void HoareSort(int l, int r, List& list)
{
    int i = 0;
    do {
        i = l;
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
        if (l < j)
            HoareSort<Direction>(l, j, list);
        l = i;
    } while (i < r);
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
    HoareSort<Direction>(0, static_cast<int>(entries.size()) - 1, list);
}

// Puts items in the order of the entries: the item at position from(entry)
// goes to the entry's position. Each from(entry) names one item, once.
template <typename Item, typename Entry, typename From>
void MoveIntoOrder(std::vector<Item>& items, const std::vector<Entry>& order, From from)
{
    std::vector<Item> ordered;
    ordered.reserve(items.size());
    for (const Entry& entry : order)
        ordered.push_back(std::move(items[from(entry)]));
    items.swap(ordered);
}
