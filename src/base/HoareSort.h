#pragma once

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
