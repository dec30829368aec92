#include "base/TextHelpers.h"

#include "base/HoareSort.h"

#include <algorithm>
#include <numeric>
#include <utility>

std::string LeftChars(const std::string& s, int n)
{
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
        return byte < 0x20 || byte == 0x7F;
    });
}

SortList::SortList(std::vector<std::string>& texts, platform::CollationKeys keys)
    : texts(texts), keys(std::move(keys)), keyAt(texts.size())
{
    std::iota(keyAt.begin(), keyAt.end(), std::size_t{0});
}

void SortList::Exchange(int i, int j)
{
    texts[static_cast<std::size_t>(i)].swap(texts[static_cast<std::size_t>(j)]);
    std::swap(keyAt[static_cast<std::size_t>(i)], keyAt[static_cast<std::size_t>(j)]);
}

namespace {

template <int Direction>
void SortWith(std::vector<std::string>& texts)
{
    if (texts.empty())
        return;
    // One key per text up front: comparing keys is far cheaper than asking
    // the collator about two texts at every step.
    const platform::LocaleCollator collator;
    platform::CollationKeys keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts)
        collator.appendSortKey(text, keys);
    SortList list(texts, std::move(keys));
    HoareSort<Direction>(0, static_cast<int>(texts.size()) - 1, list);
}

} // namespace

void SortAscending(std::vector<std::string>& list)
{
    SortWith<1>(list);
}

void SortDescending(std::vector<std::string>& list)
{
    SortWith<-1>(list);
}
