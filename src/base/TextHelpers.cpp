/*
 * Byte-counted helpers for UTF-8 text, and a locale sort that makes one collation key per text,
 * sorts the keys' ranks with the program's quicksort and then moves the texts into that order.
 * Both public sorts go through SortWith, which feeds SortKeys into SortByKeys.
 */
#include "base/TextHelpers.h"

#include "base/HoareSort.h"

#include <algorithm>
#include <cstdint>
#include <utility>

std::string LeftChars(const std::string& s, int n)
{
    // The size is widened to a signed type before the test, so a negative n fails it and reaches
    // the empty result instead of returning s.
    if (static_cast<long long>(s.size()) <= n)
        return s;
    return n <= 0 ? std::string() : s.substr(0, static_cast<std::size_t>(n));
}

std::string RightChars(const std::string& s, int n)
{
    if (static_cast<long long>(s.size()) <= n)
        return s;
    return n <= 0 ? std::string() : s.substr(s.size() - static_cast<std::size_t>(n));
}

std::string ReplaceAll(const std::string& s, const std::string& oldText, const std::string& newText)
{
    if (oldText.empty())
        return s;
    std::string result;
    std::size_t from = 0;
    // Each search starts after the end of the last match, so matches never overlap and newText is
    // never searched: s = "aaa", oldText = "aa", newText = "b" matches only at 0 and gives "ba".
    for (std::size_t p = s.find(oldText); p != std::string::npos; p = s.find(oldText, from)) {
        result.append(s, from, p - from);
        result += newText;
        from = p + oldText.size();
    }
    result.append(s, from, std::string::npos);
    return result;
}

bool StartsWith(const std::string& s, const std::string& prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool HoldsControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of multibyte UTF-8 characters are 0x80 or above once read as unsigned, so they
        // never count.
        return byte < 0x20 || byte == 0x7F;
    });
}

void SortByKeys(std::vector<std::string>& texts, const platform::CollationKeys& keys, bool ascending)
{
    // The quicksort compares the keys' ranks, which order as the keys do.
    struct Entry {
        std::uint32_t rank;
        std::uint32_t text;
    };
    // Entry k pairs the rank of key k with position k, so after the sort each entry names the text
    // that belongs at its place.
    const std::vector<std::uint32_t> ranks = keys.ranks();
    std::vector<Entry> order(ranks.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = {ranks[k], static_cast<std::uint32_t>(k)};
    const auto compare = [](const Entry& a, const Entry& b) { return (a.rank > b.rank) - (a.rank < b.rank); };
    ascending ? HoareSortEntries<1>(order, compare) : HoareSortEntries<-1>(order, compare);
    MoveIntoOrder(texts, order, [](const Entry& entry) { return entry.text; });
}

namespace {

void SortWith(std::vector<std::string>& texts, bool ascending)
{
    // One key per text up front: comparing keys is far cheaper than asking
    // the collator about two texts at every step.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    SortByKeys(texts, platform::SortKeys(views), ascending);
}

} // namespace

void SortAscending(std::vector<std::string>& list)
{
    SortWith(list, true);
}

void SortDescending(std::vector<std::string>& list)
{
    SortWith(list, false);
}
