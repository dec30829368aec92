#include "core/EditListActions.h"

#include "base/RuntimeText.h"
#include "base/TextHelpers.h"
#include "colour/GeneralUtils.h"
#include "core/ColorLists.h"
#include "support/NewCSV.h"

#include <QString>

#include <algorithm>

namespace {

constexpr char32_t Blank = U' ';

// Reads one code point of s at i (a surrogate pair counts as one) and
// moves i past it.
char32_t NextCodePoint(const QString& s, qsizetype& i)
{
    const QChar c = s.at(i++);
    if (c.isHighSurrogate() && i < s.size() && s.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(c, s.at(i++));
    return c.unicode();
}

void AppendCodePoint(QString& s, char32_t codePoint)
{
    if (QChar::requiresSurrogates(codePoint)) {
        s.append(QChar(QChar::highSurrogate(codePoint)));
        s.append(QChar(QChar::lowSurrogate(codePoint)));
    } else {
        s.append(QChar(static_cast<char16_t>(codePoint)));
    }
}

// The line becomes name (quoted when needed), the name separator and the
// value part, which may be a view into the line itself. A name of the old
// name's length, before the value part where it stands, is written over
// the old one: most lines change without a new string.
void WriteEntryLine(std::string& line, const std::string& name, const std::string& nameSeparator,
                    std::string_view valuePart)
{
    if (!NameNeedsQuotes(name, nameSeparator)) {
        const std::size_t valueAt = name.size() + nameSeparator.size();
        const bool valueInPlace = valueAt <= line.size() && valuePart.data() == line.data() + valueAt
                                  && line.compare(name.size(), nameSeparator.size(), nameSeparator) == 0;
        if (valueInPlace) {
            line.replace(0, name.size(), name);
            line.resize(valueAt + valuePart.size());
            return;
        }
    }
    line = ColorEntryLine(name, nameSeparator, std::string(valuePart));
}

// The frame of the name actions: each line gets newName(its name), stopping
// at the first line that newName or the split refuses. newName reads value
// parts with a splitter of its own, since the line's parts may be fields
// of the line's splitter.
template <typename NewName>
ListActionOutcome RewriteNames(std::vector<std::string>& lines, const ListSeparators& separators, NewName newName)
{
    TNewCSV splitter;
    TNewCSV valueSplitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<EditEntryView> entry = SplitEditEntryView(lines[i], separators, splitter);
        if (!entry)
            return ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
        const std::optional<std::string> name = newName(*entry, valueSplitter);
        if (!name)
            return ListActionOutcome::StoppedAt(LineFault::NoColorValues, i);
        WriteEntryLine(lines[i], *name, separators.name, entry->valuePart);
    }
    return {};
}

template <std::string (*Rule)(std::string_view)>
ListActionOutcome RenameAll(std::vector<std::string>& lines, const ListSeparators& separators)
{
    return RewriteNames(lines, separators,
                        [](const EditEntryView& entry, TNewCSV&) -> std::optional<std::string> {
                            return Rule(entry.name);
                        });
}

// One flag per line: whether a row names it.
std::vector<bool> RowMask(std::size_t rowCount, const std::vector<std::size_t>& rows)
{
    std::vector<bool> mask(rowCount, false);
    for (const std::size_t row : rows) {
        if (row < rowCount)
            mask[row] = true;
    }
    return mask;
}

// For ASCII the Unicode case mappings are the A-Z / a-z ones, so a pure
// ASCII name needs no round trip through UTF-16.
std::optional<std::string> CapitalizedAsciiName(std::string_view name)
{
    std::string result(name);
    bool wordStart = true;
    for (char& c : result) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
        c = wordStart ? platform::AsciiUpper(c) : platform::AsciiLower(c);
        wordStart = c == ' ';
    }
    return result;
}

} // namespace

std::string CapitalizedName(std::string_view name)
{
    if (std::optional<std::string> ascii = CapitalizedAsciiName(name))
        return std::move(*ascii);
    const QString lower = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
    QString result;
    result.reserve(lower.size());
    bool wordStart = true;
    for (qsizetype i = 0; i < lower.size();) {
        const char32_t c = NextCodePoint(lower, i);
        // The simple mapping keeps one code point for one: "ß" stays "ß"
        // rather than becoming "SS" at the start of a word.
        AppendCodePoint(result, wordStart && c != Blank ? QChar::toUpper(c) : c);
        wordStart = c == Blank;
    }
    return result.toStdString();
}

std::string UppercasedName(std::string_view name)
{
    return platform::AsciiUppercase(name);
}

std::string LowercasedName(std::string_view name)
{
    return platform::AsciiLowercase(name);
}

std::string NameWithoutSpaces(std::string_view name)
{
    std::string result(name);
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

ListActionOutcome CapitalizeNames(std::vector<std::string>& lines, const ListSeparators& separators)
{
    return RenameAll<CapitalizedName>(lines, separators);
}

ListActionOutcome UppercaseNames(std::vector<std::string>& lines, const ListSeparators& separators)
{
    return RenameAll<UppercasedName>(lines, separators);
}

ListActionOutcome LowercaseNames(std::vector<std::string>& lines, const ListSeparators& separators)
{
    return RenameAll<LowercasedName>(lines, separators);
}

ListActionOutcome RemoveSpacesFromNames(std::vector<std::string>& lines, const ListSeparators& separators)
{
    return RenameAll<NameWithoutSpaces>(lines, separators);
}

ListActionOutcome ReplaceNamesWithColorTexts(std::vector<std::string>& lines, const ListSeparators& separators,
                                             const ColorTextFormatter& colorText)
{
    const auto colorName = [&](const EditEntryView& entry, TNewCSV& splitter) -> std::optional<std::string> {
        const std::optional<TColor> color = ValuePartColor(entry.valuePart, separators.value, splitter);
        if (!color)
            return std::nullopt;
        return ReplaceAll(colorText(*color), separators.name, " ");
    };
    return RewriteNames(lines, separators, colorName);
}

InvertOutcome InvertSelectedColors(std::vector<std::string>& lines, const ListSeparators& separators,
                                   const std::vector<std::size_t>& selectedRows)
{
    const std::vector<bool> selected = RowMask(lines.size(), selectedRows);
    InvertOutcome result;
    result.nothingSelected = std::find(selected.begin(), selected.end(), true) == selected.end();
    TNewCSV splitter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!selected[i])
            continue;
        ++result.count;
        const std::optional<EditEntry> entry = SplitEditEntry(lines[i], separators, splitter);
        if (!entry) {
            result.outcome = ListActionOutcome::StoppedAt(LineFault::NoNameSeparator, i);
            return result;
        }
        const std::optional<TColor> color = ValuePartColor(entry->valuePart, separators.value, splitter);
        if (!color) {
            result.outcome = ListActionOutcome::StoppedAt(LineFault::NoColorValues, i);
            return result;
        }
        lines[i] = ColorEntryLine(entry->name, separators.name,
                                  ColorValuePart(InvertColor(*color), separators.value));
    }
    return result;
}

RowDeletionCheck CheckRowDeletion(std::size_t rowCount, const std::vector<std::size_t>& selectedRows)
{
    const std::vector<bool> selected = RowMask(rowCount, selectedRows);
    RowDeletionCheck check;
    check.count = static_cast<std::size_t>(std::count(selected.begin(), selected.end(), true));
    if (check.count == 0)
        check.verdict = RowDeletion::NothingSelected;
    else if (check.count == rowCount)
        check.verdict = RowDeletion::AllSelected;
    else
        check.verdict = RowDeletion::Allowed;
    return check;
}

std::size_t RemoveRows(std::vector<std::string>& lines, const std::vector<std::size_t>& rows)
{
    const std::vector<bool> doomed = RowMask(lines.size(), rows);
    // One pass that moves each kept line down over the removed ones: erasing
    // row by row would move the tail once per removed line.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (doomed[i])
            continue;
        if (kept != i)
            lines[kept] = std::move(lines[i]);
        ++kept;
    }
    const std::size_t removed = lines.size() - kept;
    lines.resize(kept);
    return removed;
}

RowDeletion DeleteSelectedRows(std::vector<std::string>& lines, const std::vector<std::size_t>& selectedRows)
{
    const RowDeletionCheck check = CheckRowDeletion(lines.size(), selectedRows);
    if (check.verdict == RowDeletion::Allowed)
        RemoveRows(lines, selectedRows);
    return check.verdict;
}
