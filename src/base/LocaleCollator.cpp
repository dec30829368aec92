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
    if (const auto* key = std::get_if<QCollatorSortKey>(&m_key))
        return sign(key->compare(std::get<QCollatorSortKey>(other.m_key)));
    // UTF-8 bytes compared unsigned order by code point.
    return sign(std::get<std::string>(m_key).compare(std::get<std::string>(other.m_key)));
}

LocaleCollator::LocaleCollator() : LocaleCollator(QLocale()) {}

LocaleCollator::LocaleCollator(const QLocale& locale) : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QString lower = QStringLiteral("a");
    const QString upper = QStringLiteral("A");
    m_byCodePoint = locale.language() == QLocale::C || m_collator.compare(lower, upper) != 0 ||
                    m_collator.sortKey(lower).compare(m_collator.sortKey(upper)) != 0;
}

int LocaleCollator::compare(std::string_view a, std::string_view b) const
{
    if (m_byCodePoint)
        return sign(folded(a).compare(folded(b)));
    return sign(m_collator.compare(fromUtf8(a), fromUtf8(b)));
}

CollationKey LocaleCollator::sortKey(std::string_view text) const
{
    if (m_byCodePoint)
        return CollationKey(folded(text));
    return CollationKey(m_collator.sortKey(fromUtf8(text)));
}

} // namespace platform
