#include "base/LocaleCollator.h"

namespace platform {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string folded(std::string_view text)
{
    return fromUtf8(text).toCaseFolded().toStdString();
}

int sign(int c)
{
    return (c > 0) - (c < 0);
}

} // namespace

int CollationKey::compare(const CollationKey& other) const
{
    if (const auto* key = std::get_if<QCollatorSortKey>(&key_))
        return sign(key->compare(std::get<QCollatorSortKey>(other.key_)));
    // UTF-8 bytes compared unsigned order by code point.
    return sign(std::get<std::string>(key_).compare(std::get<std::string>(other.key_)));
}

LocaleCollator::LocaleCollator() : LocaleCollator(QLocale()) {}

LocaleCollator::LocaleCollator(const QLocale& locale) : collator_(locale)
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    const QString lower = QStringLiteral("a");
    const QString upper = QStringLiteral("A");
    byCodePoint_ = locale.language() == QLocale::C || collator_.compare(lower, upper) != 0 ||
                   collator_.sortKey(lower).compare(collator_.sortKey(upper)) != 0;
}

int LocaleCollator::compare(std::string_view a, std::string_view b) const
{
    if (byCodePoint_)
        return sign(folded(a).compare(folded(b)));
    return sign(collator_.compare(fromUtf8(a), fromUtf8(b)));
}

CollationKey LocaleCollator::sortKey(std::string_view text) const
{
    if (byCodePoint_)
        return CollationKey(folded(text));
    return CollationKey(collator_.sortKey(fromUtf8(text)));
}

} // namespace platform
