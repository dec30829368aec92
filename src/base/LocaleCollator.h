#pragma once

// Stands in for the platform's locale text comparison that ignores case:
// two texts compared as Unicode by the user's locale, case ignored, the
// answer reduced to -1, 0 or 1. For sorting many texts, each text's key is
// computed once and keys are compared instead; keys order exactly as
// compare() does. A key is a string of bytes, compared as unsigned bytes
// (a key that is the start of another comes first), so that comparing two
// keys costs no more than comparing two short byte strings.

#include <QCollator>
#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct UCollator;

namespace platform {

// Keys compare only with keys of the same collator.
class CollationKey {
public:
    explicit CollationKey(std::string bytes) : bytes_(std::move(bytes)) {}

    // -1, 0 or 1.
    int compare(const CollationKey& other) const;
    void swap(CollationKey& other) noexcept { bytes_.swap(other.bytes_); }

private:
    std::string bytes_;
};

// The keys of many texts in one block of memory, numbered in the order
// they were added: no allocation per key, and the keys of a list lie
// together. Most comparisons are settled by the keys' first eight bytes,
// kept beside each other as numbers.
class CollationKeys {
public:
    std::size_t size() const { return heads_.size(); }
    void reserve(std::size_t count);
    // The bytes of key k: two keys are equal exactly when their bytes are.
    std::string_view bytes(std::size_t k) const;
    // Each key's place in the order of the keys, counted from 0: equal keys
    // share a number, and a key that orders before another has a smaller
    // one. Sorts that compare many keys compare these numbers instead.
    std::vector<std::uint32_t> ranks() const;
    // Appends the keys of other, numbered after the keys here.
    void append(const CollationKeys& other);
    // Keys a and b; -1, 0 or 1.
    int compare(std::size_t a, std::size_t b) const
    {
        if (heads_[a] != heads_[b])
            return heads_[a] < heads_[b] ? -1 : 1;
        return compareWhole(a, b);
    }

private:
    friend class LocaleCollator;
    // Takes the bytes from start to the end of bytes_ as the next key.
    void addFrom(std::size_t start);
    int compareWhole(std::size_t a, std::size_t b) const;

    std::string bytes_;
    std::vector<std::size_t> ends_;  // where each key's bytes end
    // Each key's first eight bytes as a big-endian number, zeros after a
    // shorter key: they order as the keys, or are equal.
    std::vector<std::uint64_t> heads_;
};

class LocaleCollator {
public:
    // The user's locale, as the environment sets it.
    LocaleCollator();
    explicit LocaleCollator(const QLocale& locale);
    ~LocaleCollator();
    LocaleCollator(const LocaleCollator&) = delete;
    LocaleCollator& operator=(const LocaleCollator&) = delete;

    // UTF-8 texts; -1, 0 or 1.
    int compare(std::string_view a, std::string_view b) const;
    CollationKey sortKey(std::string_view text) const;
    // Adds the key of text as the last of keys.
    void appendSortKey(std::string_view text, CollationKeys& keys) const;

private:
    // Appends the key's bytes to out.
    void writeKey(std::string_view text, std::string& out) const;

    struct CloseCollator {
        void operator()(UCollator* collator) const;
    };

    QCollator collator_;
    // ICU's collator with the settings Qt's collator gives its own for the
    // locale and a comparison that ignores case: its sort keys are the
    // bytes of Qt's, written straight into the caller's memory.
    std::unique_ptr<UCollator, CloseCollator> icu_;
    // Qt's collator for the C locale ignores case when it compares but not in
    // its sort keys, and its keys and comparisons order characters outside
    // the 16-bit range differently. For such a locale the texts are
    // case-folded and ordered by code point, as the C locale orders them.
    bool byCodePoint_ = false;
    mutable std::u16string utf16_;  // the text being keyed, reused
};

// The keys of texts in the user's locale, numbered as the texts, as
// appendSortKey gives them one after the other; a long list is keyed in
// parts on several threads at once.
CollationKeys SortKeys(const std::vector<std::string_view>& texts);

} // namespace platform
