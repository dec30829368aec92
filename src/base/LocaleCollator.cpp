#include "base/LocaleCollator.h"

#include "base/Parallel.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Case folding leaves every ASCII character but the 26 capitals alone.
void appendFolded(std::string_view text, std::string& out)
{
    if (!isAscii(text)) {
        out += fromUtf8(text).toCaseFolded().toStdString();
        return;
    }
    const std::size_t start = out.size();
    out += text;
    for (std::size_t i = start; i < out.size(); ++i) {
        if (out[i] >= 'A' && out[i] <= 'Z')
            out[i] = static_cast<char>(out[i] - 'A' + 'a');
    }
}

int sign(int c)
{
    return (c > 0) - (c < 0);
}

// Unsigned bytes, a start of the other first.
int compareBytes(std::string_view a, std::string_view b)
{
    const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (c != 0)
        return sign(c);
    return (a.size() > b.size()) - (a.size() < b.size());
}

} // namespace

int CollationKey::compare(const CollationKey& other) const
{
    return compareBytes(bytes_, other.bytes_);
}

std::string_view CollationKeys::bytes(std::size_t k) const
{
    const std::size_t begin = k == 0 ? 0 : ends_[k - 1];
    return std::string_view(bytes_).substr(begin, ends_[k] - begin);
}

void CollationKeys::reserve(std::size_t count)
{
    // Room that is never written costs no memory; growing into new room
    // copies every key so far.
    bytes_.reserve(64 * count);
    ends_.reserve(count);
    heads_.reserve(count);
}

void CollationKeys::addFrom(std::size_t start)
{
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = start + i;
        head = head << 8 | (at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : 0u);
    }
    ends_.push_back(bytes_.size());
    heads_.push_back(head);
}

namespace {

// Sixteen bytes of a key from a multiple of sixteen on, as two big-endian
// numbers with zeros after the key's end, and how many of the key's bytes
// are left there: seventeen for "more than sixteen". Keys order as the
// sequences of their digits do, and two keys with equal digits up to one
// that leaves sixteen bytes or fewer are equal.
constexpr std::size_t DigitBytes = 16;

struct KeyDigit {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::uint32_t left = 0;
    std::uint32_t key = 0;

    bool operator<(const KeyDigit& other) const
    {
        if (high != other.high)
            return high < other.high;
        return low != other.low ? low < other.low : left < other.left;
    }
    bool sameAs(const KeyDigit& other) const { return high == other.high && low == other.low && left == other.left; }
    bool last() const { return left <= DigitBytes; }
};

std::uint64_t BigEndianAt(std::string_view key, std::size_t offset)
{
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < 8; ++i)
        number = number << 8 | (offset + i < key.size() ? static_cast<unsigned char>(key[offset + i]) : 0u);
    return number;
}

KeyDigit DigitAt(std::string_view key, std::size_t offset, std::uint32_t number)
{
    KeyDigit digit;
    digit.key = number;
    digit.left = static_cast<std::uint32_t>(std::min(key.size() - offset, DigitBytes + 1));
    digit.high = BigEndianAt(key, offset);
    digit.low = BigEndianAt(key, offset + 8);
    return digit;
}

// Keys in digits[begin, end) that agree on their digits before depth.
struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t depth = 0;  // the digit that orders the run's keys
    bool settled = false;   // equal keys, or one
};

// Splits the sorted run into runs of equal digits, the last first.
void PushParts(const std::vector<KeyDigit>& digits, const Run& run, std::vector<Run>& stack)
{
    const std::size_t bottom = stack.size();
    for (std::size_t b = run.begin; b < run.end;) {
        std::size_t e = b + 1;
        while (e < run.end && digits[e].sameAs(digits[b]))
            ++e;
        stack.push_back({b, e, run.depth + 1, e - b == 1 || digits[b].last()});
        b = e;
    }
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(bottom), stack.end());
}

// Gives each key of the run its rank within the run, from first on, in
// rank; returns the rank after the last. The run is sorted digit by digit:
// each run of keys that agree so far by the next digit, so that every step
// compares two numbers held side by side, however long the prefix keys
// share.
std::uint32_t RankRun(const CollationKeys& keys, std::vector<KeyDigit>& digits, const Run& whole,
                      std::uint32_t first, std::vector<std::uint32_t>& rank)
{
    std::uint32_t next = first;
    std::vector<Run> stack{whole};  // the first to do on top
    while (!stack.empty()) {
        const Run run = stack.back();
        stack.pop_back();
        if (run.settled) {
            for (std::size_t i = run.begin; i < run.end; ++i)
                rank[digits[i].key] = next;
            ++next;
            continue;
        }
        // The keys lie all over memory: asking for those a few steps ahead
        // lets their reads overlap.
        constexpr std::size_t ahead = 8;
        for (std::size_t i = run.begin; i < run.end; ++i) {
            if (i + ahead < run.end)
                __builtin_prefetch(keys.bytes(digits[i + ahead].key).data() + DigitBytes * run.depth);
            digits[i] = DigitAt(keys.bytes(digits[i].key), DigitBytes * run.depth, digits[i].key);
        }
        std::sort(digits.begin() + static_cast<std::ptrdiff_t>(run.begin),
                  digits.begin() + static_cast<std::ptrdiff_t>(run.end));
        PushParts(digits, run, stack);
    }
    return next;
}

// digits sorted by their first digit: in parts on threads, then merged.
void SortFirstDigits(std::vector<KeyDigit>& digits)
{
    const std::size_t parts = PartsFor(digits.size());
    const auto at = [&digits, parts](std::size_t p) {
        return digits.begin() + static_cast<std::ptrdiff_t>(digits.size() * p / parts);
    };
    InParts(digits.size(), parts, [&](std::size_t p, std::size_t, std::size_t) { std::sort(at(p), at(p + 1)); });
    for (std::size_t width = 1; width < parts; width *= 2) {
        for (std::size_t p = 0; p + width < parts; p += 2 * width)
            std::inplace_merge(at(p), at(p + width), at(std::min(p + 2 * width, parts)));
    }
}

} // namespace

std::vector<std::uint32_t> CollationKeys::ranks() const
{
    std::vector<KeyDigit> digits(size());
    for (std::size_t k = 0; k < digits.size(); ++k)
        digits[k] = DigitAt(bytes(k), 0, static_cast<std::uint32_t>(k));
    SortFirstDigits(digits);
    std::vector<Run> runs;
    PushParts(digits, {0, digits.size(), 0, false}, runs);
    std::reverse(runs.begin(), runs.end());
    // The runs of the first digit are ranked apart, in groups of about the
    // same number of keys, each group on a thread from rank 0; then each
    // group's ranks move up by the ranks of the groups before it.
    const std::size_t parts = PartsFor(digits.size());
    std::vector<std::size_t> groupStart(parts + 1, runs.size());
    for (std::size_t r = 0, g = 0; r < runs.size(); ++r) {
        while (g < parts && runs[r].begin >= digits.size() * g / parts)
            groupStart[g++] = r;
    }
    std::vector<std::uint32_t> rank(size());
    std::vector<std::uint32_t> rankCount(parts, 0);
    InParts(parts, parts, [&](std::size_t g, std::size_t, std::size_t) {
        std::uint32_t next = 0;
        for (std::size_t r = groupStart[g]; r < groupStart[g + 1]; ++r) {
            if (runs[r].settled) {
                for (std::size_t i = runs[r].begin; i < runs[r].end; ++i)
                    rank[digits[i].key] = next;
                ++next;
            } else {
                next = RankRun(*this, digits, runs[r], next, rank);
            }
        }
        rankCount[g] = next;
    });
    std::uint32_t offset = 0;
    for (std::size_t g = 0; g < parts; ++g) {
        if (groupStart[g] < groupStart[g + 1]) {
            for (std::size_t i = runs[groupStart[g]].begin; i < runs[groupStart[g + 1] - 1].end; ++i)
                rank[digits[i].key] += offset;
        }
        offset += rankCount[g];
    }
    return rank;
}

void CollationKeys::append(const CollationKeys& other)
{
    const std::size_t offset = bytes_.size();
    bytes_ += other.bytes_;
    for (const std::size_t end : other.ends_)
        ends_.push_back(offset + end);
    heads_.insert(heads_.end(), other.heads_.begin(), other.heads_.end());
}

int CollationKeys::compareWhole(std::size_t a, std::size_t b) const
{
    return compareBytes(bytes(a), bytes(b));
}

void LocaleCollator::CloseCollator::operator()(UCollator* collator) const
{
    ucol_close(collator);
}

LocaleCollator::LocaleCollator() : LocaleCollator(QLocale()) {}

LocaleCollator::LocaleCollator(const QLocale& locale) : collator_(locale)
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    const QString lower = QStringLiteral("a");
    const QString upper = QStringLiteral("A");
    byCodePoint_ = locale.language() == QLocale::C || collator_.compare(lower, upper) != 0 ||
                   collator_.sortKey(lower).compare(collator_.sortKey(upper)) != 0;
    if (byCodePoint_)
        return;
    UErrorCode status = U_ZERO_ERROR;
    icu_.reset(ucol_open(locale.bcp47Name().replace(u'-', u'_').toLatin1().constData(), &status));
    ucol_setAttribute(icu_.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(icu_.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(icu_.get(), UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(icu_.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) {
        icu_.reset();
        byCodePoint_ = true;
    }
}

LocaleCollator::~LocaleCollator() = default;

int LocaleCollator::compare(std::string_view a, std::string_view b) const
{
    if (byCodePoint_) {
        std::string foldedA;
        std::string foldedB;
        appendFolded(a, foldedA);
        appendFolded(b, foldedB);
        return compareBytes(foldedA, foldedB);
    }
    return sign(collator_.compare(fromUtf8(a), fromUtf8(b)));
}

void LocaleCollator::writeKey(std::string_view text, std::string& out) const
{
    if (byCodePoint_) {
        appendFolded(text, out);
        return;
    }
    // UTF-16 as Qt decodes the text; ASCII without a detour through QString.
    const char16_t* units = nullptr;
    std::size_t length = 0;
    QString decoded;
    if (isAscii(text)) {
        utf16_.assign(text.begin(), text.end());
        units = utf16_.data();
        length = utf16_.size();
    } else {
        decoded = fromUtf8(text);
        units = reinterpret_cast<const char16_t*>(decoded.utf16());
        length = static_cast<std::size_t>(decoded.size());
    }
    // Most keys fit the buffer on the stack; a longer one is asked for again.
    std::array<uint8_t, 512> buffer;
    const auto count = static_cast<int32_t>(length);
    const int32_t written = ucol_getSortKey(icu_.get(), units, count, buffer.data(), buffer.size());
    // Without the final NUL, which no key holds anywhere else.
    if (written <= static_cast<int32_t>(buffer.size())) {
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(std::max(written - 1, 0)));
        return;
    }
    std::string longer(static_cast<std::size_t>(written), '\0');
    ucol_getSortKey(icu_.get(), units, count, reinterpret_cast<uint8_t*>(longer.data()), written);
    out.append(longer, 0, longer.size() - 1);
}

CollationKey LocaleCollator::sortKey(std::string_view text) const
{
    std::string bytes;
    writeKey(text, bytes);
    return CollationKey(std::move(bytes));
}

void LocaleCollator::appendSortKey(std::string_view text, CollationKeys& keys) const
{
    const std::size_t start = keys.bytes_.size();
    writeKey(text, keys.bytes_);
    keys.addFrom(start);
}

CollationKeys SortKeys(const std::vector<std::string_view>& texts)
{
    const QLocale locale;  // the default, as this thread sees it
    const std::size_t parts = PartsFor(texts.size());
    std::vector<CollationKeys> keys(parts);
    InParts(texts.size(), parts, [&](std::size_t part, std::size_t begin, std::size_t end) {
        const LocaleCollator collator(locale);
        keys[part].reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i)
            collator.appendSortKey(texts[i], keys[part]);
    });
    for (std::size_t part = 1; part < parts; ++part)
        keys.front().append(keys[part]);
    return std::move(keys.front());
}

} // namespace platform
