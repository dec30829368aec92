/*
 * Reads and writes colour-list lines and files. A line is split at the name separator and then its
 * value part at the value separator. Text with no quote and a one-byte separator is split with
 * find; anything else goes to a TNewCSV splitter, whose field list the next split replaces, so a
 * field is copied before the same splitter splits again. Writing cleans a new name, quotes it when
 * needed and appends the decimal value part, which reading turns back into the same colour. A file
 * is accepted by its first line alone, and PutFirstEntryFirst keeps a written list passing that
 * test.
 */
#include "core/ColorLists.h"

#include "base/RuntimeText.h"
#include "support/NewCSV.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The returned fields live in csv and are replaced by its next split, so a caller that splits
// again with the same csv copies what it still needs first.
const std::vector<std::string>& Split(TNewCSV& csv, const std::string& text, const std::string& separator)
{
    csv.SetSeparator(separator);
    csv.SetSourceString(text);
    return csv.FieldList();
}

} // namespace

// A fresh splitter each call; with "," the line Snow,255 250 250 gives two fields and passes,
// while a bare name or a,b,c does not.
bool IsColorListLine(const std::string& line, const std::string& nameSeparator)
{
    TNewCSV csv;
    return Split(csv, line, nameSeparator).size() == 2;
}

std::string EntryName(const std::string& line, const std::string& nameSeparator, TNewCSV& splitter)
{
    // A line without quotes needs no splitter: its name ends at the first separator.
    if (SplitsPlainly(line, nameSeparator))
        return std::string(*PlainField(line, nameSeparator[0], 0));
    // The splitter honours quotes, so a quoted name holding the separator stays one field.
    return Split(splitter, line, nameSeparator).front();
}

std::string EntryName(const std::string& line, const std::string& nameSeparator)
{
    TNewCSV csv;
    return EntryName(line, nameSeparator, csv);
}

bool SplitsPlainly(std::string_view text, const std::string& separator)
{
    // A separator of two or more bytes, or any double quote in the text, leaves the splitting to
    // the splitter.
    return separator.size() == 1 && text.find('"') == std::string_view::npos;
}

// Skips index separators with find, then takes up to the next one or the end: in a,b,c index 1
// starts after the comma at 1 and stops at 3, giving b, while index 3 runs out of separators and
// gives nothing. An empty field, as after a trailing separator, is an empty view, not nothing.
std::optional<std::string_view> PlainField(std::string_view text, char separator, std::size_t index)
{
    std::size_t start = 0;
    for (std::size_t k = 0; k < index; ++k) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            return std::nullopt;
        start = end + 1;
    }
    const std::size_t end = text.find(separator, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::optional<TColor> ValuePartColor(std::string_view valuePart, const std::string& valueSeparator,
                                     TNewCSV& splitter)
{
    // Each stays empty until its field is read, so a field StrToInt could not read is caught by
    // the same check as a missing one.
    std::array<std::optional<int>, 3> bytes;
    // Set before the branch so that the splitter holds the value separator on both paths, as
    // callers of the splitter forms expect.
    splitter.SetSeparator(valueSeparator);
    if (SplitsPlainly(valuePart, valueSeparator)) {
        // Only fields 0-2 are read; with " " as separator, 255 250 250 9 gives 255, 250, 250 and
        // the fourth field is ignored.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<std::string_view> field = PlainField(valuePart, valueSeparator[0], i);
            if (!field)
                return std::nullopt;
            bytes[i] = platform::StrToInt(*field);
        }
    } else {
        splitter.SetSourceString(std::string(valuePart));
        const std::vector<std::string>& values = splitter.FieldList();
        if (values.size() < 3)
            return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i)
            bytes[i] = platform::StrToInt(values[i]);
    }
    if (!bytes[0] || !bytes[1] || !bytes[2])
        return std::nullopt;
    // RGBToColor keeps the low byte of each.
    return RGBToColor(*bytes[0], *bytes[1], *bytes[2]);
}

namespace {

// The colour of the value part, the second field of a line's split.
std::optional<TColor> FieldsColor(const std::vector<std::string>& nameFields, const std::string& valueSeparator,
                                  TNewCSV& splitter)
{
    if (nameFields.size() < 2)
        return std::nullopt;
    const std::string valuePart = nameFields[1];  // the split below reuses the fields
    return ValuePartColor(valuePart, valueSeparator, splitter);
}

} // namespace

std::optional<TColor> EntryColor(const std::string& line, const std::string& nameSeparator,
                                 const std::string& valueSeparator, TNewCSV& splitter)
{
    if (SplitsPlainly(line, nameSeparator)) {
        const std::optional<std::string_view> valuePart = PlainField(line, nameSeparator[0], 1);
        if (!valuePart)
            return std::nullopt;
        return ValuePartColor(std::string(*valuePart), valueSeparator, splitter);
    }
    // FieldsColor copies field 1 before ValuePartColor reuses the same splitter at the value
    // separator.
    return FieldsColor(Split(splitter, line, nameSeparator), valueSeparator, splitter);
}

ColorEntryParts ReadColorEntry(const std::string& line, const std::string& nameSeparator,
                               const std::string& valueSeparator, TNewCSV& splitter)
{
    if (SplitsPlainly(line, nameSeparator))
        return {EntryName(line, nameSeparator, splitter), EntryColor(line, nameSeparator, valueSeparator, splitter)};
    const std::vector<std::string>& fields = Split(splitter, line, nameSeparator);
    ColorEntryParts parts;
    // Copied before FieldsColor reuses the splitter, whose next split replaces fields.
    parts.name = fields.front();
    parts.color = FieldsColor(fields, valueSeparator, splitter);
    return parts;
}

std::optional<TColor> EntryColor(const std::string& line, const std::string& nameSeparator,
                                 const std::string& valueSeparator)
{
    TNewCSV csv;
    return EntryColor(line, nameSeparator, valueSeparator, csv);
}

std::string QuoteString(const std::string& text, char quote)
{
    std::string quoted(1, quote);
    quoted.reserve(text.size() + 2);
    for (const char c : text) {
        quoted += c;
        if (c == quote)
            quoted += quote;
    }
    return quoted + quote;
}

bool NameNeedsQuotes(std::string_view name, const std::string& nameSeparator)
{
    // The empty-separator test matters because an empty string is found at position 0, which would
    // quote every name.
    return (!nameSeparator.empty() && name.find(nameSeparator) != std::string_view::npos)
           || name.find('"') != std::string_view::npos;
}

std::string QuoteName(const std::string& name, const std::string& nameSeparator)
{
    if (!NameNeedsQuotes(name, nameSeparator))
        return name;
    return QuoteString(name, '"');
}

std::string WithoutControlCharacters(const std::string& name)
{
    std::string clean;
    clean.reserve(name.size());
    // a CR LF b and a CR b both become "a b"; bytes from 0x80 up are kept as they are.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '\r' && i + 1 < name.size() && name[i + 1] == '\n')
            continue;  // the LF that follows gives the blank
        if (c == '\r' || c == '\n' || c == '\t')
            clean += ' ';
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            clean += c;
    }
    return clean;
}

std::string NewEntryName(const std::string& name)
{
    // Control characters go first, so a line break at either end of the name is already a blank
    // when the trim runs.
    return platform::Trim(WithoutControlCharacters(name));
}

std::string QuoteNameIfNeeded(const std::string& name, const std::string& nameSeparator)
{
    return QuoteName(NewEntryName(name), nameSeparator);
}

std::optional<std::string> UnencodableNameMessage(const std::string& name, platform::TextEncoding encoding)
{
    const std::optional<char32_t> character = platform::unencodableCharacter(name, encoding);
    if (!character)
        return std::nullopt;
    return "This name cannot be used: " + platform::unencodableReason(*character, encoding)
           + ", the encoding of this Color List.";
}

std::string ColorValuePart(TColor color, const std::string& valueSeparator)
{
    // Red 255, green 250 and blue 250 with " " give 255 250 250, which ValuePartColor reads back
    // as the same colour.
    return std::to_string(RedOf(color)) + valueSeparator + std::to_string(GreenOf(color)) + valueSeparator
           + std::to_string(BlueOf(color));
}

std::string ColorEntryLine(const std::string& name, const std::string& nameSeparator,
                           const std::string& valuePart)
{
    return QuoteName(name, nameSeparator) + nameSeparator + valuePart;
}

std::string ColorEntryText(const std::string& name, TColor color, const std::string& nameSeparator,
                           const std::string& valueSeparator)
{
    return ColorEntryLine(NewEntryName(name), nameSeparator, ColorValuePart(color, valueSeparator));
}

ColorListLoad LoadColorList(const std::string& fileName, const std::string& nameSeparator)
{
    ColorListLoad load;
    const platform::FileResult read = platform::loadTextFile(fileName, load.document);
    // A missing file returns at once, with no error text and no document.
    if (read.code == StatusCode::Missing) {
        load.outcome = ColorListLoad::Outcome::Missing;
        return load;
    }
    load.errorText = read.message;
    const bool accepted = read.ok() && !load.document.lines.empty()
                          && IsColorListLine(load.document.lines.front(), nameSeparator);
    load.outcome = accepted ? ColorListLoad::Outcome::Opened : ColorListLoad::Outcome::NotAColorList;
    if (accepted)
        load.stamp = read.stamp;
    else
        load.document = {};
    return load;
}

ColorListLoad LoadLargeColorList(const std::string& fileName, const std::string& nameSeparator,
                                 platform::LargeTextDocument& document)
{
    ColorListLoad load;
    const platform::FileResult read = platform::loadLargeTextFile(fileName, document);
    if (read.code == StatusCode::Missing) {
        load.outcome = ColorListLoad::Outcome::Missing;
        return load;
    }
    load.errorText = read.message;
    const bool accepted = read.ok() && !document.lines.empty()
                          && IsColorListLine(std::string(document.lines.front()), nameSeparator);
    load.outcome = accepted ? ColorListLoad::Outcome::Opened : ColorListLoad::Outcome::NotAColorList;
    if (accepted)
        load.stamp = read.stamp;
    else
        document = {};
    return load;
}

std::optional<std::size_t> PutFirstEntryFirst(platform::TextLines& lines, const std::string& nameSeparator)
{
    const auto entry = std::find_if(lines.begin(), lines.end(), [&](std::string_view line) {
        return IsColorListLine(std::string(line), nameSeparator);
    });
    if (entry == lines.end())
        return std::nullopt;
    const auto from = static_cast<std::size_t>(entry - lines.begin());
    lines.move(from, 0);
    return from;
}

std::optional<std::size_t> PutFirstEntryFirst(std::vector<std::string>& lines, const std::string& nameSeparator)
{
    const auto entry = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return IsColorListLine(line, nameSeparator);
    });
    if (entry == lines.end())
        return std::nullopt;
    // Rotating the range from the start through the entry puts the entry first and moves each line
    // before it down one: "", "# note", "Snow,255 250 250" becomes the entry, "", "# note", and 2
    // is returned.
    std::rotate(lines.begin(), entry, entry + 1);
    // Rotate moves elements, not storage, so entry still marks the same slot and its distance from
    // the start is the entry's original position.
    return static_cast<std::size_t>(entry - lines.begin());
}

ColorListWriteCheck CheckBeforeWrite(const std::string& fileName, const platform::FileStamp& stamp)
{
    using Verdict = ColorListWriteCheck::Verdict;
    const platform::FileCheck check = platform::checkFileStamp(fileName, stamp);
    switch (check.change) {
    case platform::FileChange::Unchanged:
        break;
    case platform::FileChange::Changed:
        return {Verdict::Ask, "The Color List \"" + fileName + "\" has been changed by another program since it "
                              "was read.\r\rReplace it? The other program's changes will be lost."};
    case platform::FileChange::Removed:
        return {Verdict::Ask, "The Color List \"" + fileName + "\" has been deleted by another program since it "
                              "was read.\r\rSave it again?"};
    case platform::FileChange::NotText:
        return {Verdict::Refuse, "The Color List is not saved: its file has changed on disk and cannot be written "
                                 "over.\r\r" + check.errorText};
    }
    // Reached on Unchanged: a default check, whose verdict is Write with empty text.
    return {};
}

bool IsExcludedFromDrop(const std::string& fileName)
{
    static constexpr std::array<std::string_view, 16> Excluded = {
        ".exe", ".dll", ".jpg", ".bmp", ".gif", ".png", ".jpeg", ".doc",
        ".docx", ".xlm", ".chm", ".htm", ".html", ".css", ".zip", ".ini"};
    // Only the last path component is examined, so a dot in a folder name is never taken for an
    // extension.
    const std::string name = QFileInfo(QString::fromStdString(fileName)).fileName().toStdString();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    // The extension keeps its dot: Photo.JPG gives ".jpg" and is excluded, list.tar.gz gives ".gz"
    // and is not, and a name with no dot is never excluded.
    const std::string extension = platform::AsciiLowercase(name.substr(dot));
    for (const std::string_view excluded : Excluded) {
        if (extension == excluded)
            return true;
    }
    return false;
}
