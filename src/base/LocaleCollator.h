#pragma once

// Stands in for the platform's locale text comparison that ignores case:
// two texts compared as Unicode by the user's locale, case ignored, the
// answer reduced to -1, 0 or 1. For sorting many texts, each text's key is
// computed once and keys are compared instead; keys order exactly as
// compare() does.

#include <QCollator>
#include <QLocale>

#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Keys compare only with keys of the same collator.
class CollationKey {
public:
    explicit CollationKey(QCollatorSortKey key) : key_(std::move(key)) {}
    explicit CollationKey(std::string foldedUtf8) : key_(std::move(foldedUtf8)) {}

    // -1, 0 or 1.
    int compare(const CollationKey& other) const;
    void swap(CollationKey& other) noexcept { key_.swap(other.key_); }

private:
    std::variant<std::string, QCollatorSortKey> key_;
};

class LocaleCollator {
public:
    // The user's locale, as the environment sets it.
    LocaleCollator();
    explicit LocaleCollator(const QLocale& locale);

    // UTF-8 texts; -1, 0 or 1.
    int compare(std::string_view a, std::string_view b) const;
    CollationKey sortKey(std::string_view text) const;

private:
    QCollator collator_;
    // Qt's collator for the C locale ignores case when it compares but not in
    // its sort keys, and its keys and comparisons order characters outside
    // the 16-bit range differently. For such a locale the texts are
    // case-folded and ordered by code point, as the C locale orders them.
    bool byCodePoint_ = false;
};

} // namespace platform
