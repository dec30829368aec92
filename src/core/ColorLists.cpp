#include "core/ColorLists.h"

#include "base/RuntimeText.h"
#include "support/NewCSV.h"

#include <QFileInfo>

#include <array>
#include <string_view>

namespace {

const std::vector<std::string>& Split(TNewCSV& csv, const std::string& text, const std::string& separator)
{
    csv.SetSeparator(separator);
    csv.SetSourceString(text);
    return csv.FieldList();
}

} // namespace

bool IsColorListLine(const std::string& line, const std::string& nameSeparator)
{
    TNewCSV csv;
    return Split(csv, line, nameSeparator).size() == 2;
}

std::string EntryName(const std::string& line, const std::string& nameSeparator, TNewCSV& splitter)
{
    return Split(splitter, line, nameSeparator).front();
}

std::string EntryName(const std::string& line, const std::string& nameSeparator)
{
    TNewCSV csv;
    return EntryName(line, nameSeparator, csv);
}

namespace {

// The colour of the value part, the second field of a line's split.
std::optional<TColor> ValuePartColor(const std::vector<std::string>& nameFields, const std::string& valueSeparator,
                                     TNewCSV& splitter)
{
    if (nameFields.size() < 2)
        return std::nullopt;
    const std::string valuePart = nameFields[1];
    const std::vector<std::string>& values = Split(splitter, valuePart, valueSeparator);
    if (values.size() < 3)
        return std::nullopt;
    std::array<int, 3> bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<int> value = platform::StrToInt(values[i]);
        if (!value)
            return std::nullopt;
        bytes[i] = *value & 0xFF;
    }
    return RGBToColor(bytes[0], bytes[1], bytes[2]);
}

} // namespace

std::optional<TColor> EntryColor(const std::string& line, const std::string& nameSeparator,
                                 const std::string& valueSeparator, TNewCSV& splitter)
{
    return ValuePartColor(Split(splitter, line, nameSeparator), valueSeparator, splitter);
}

ColorEntryParts ReadColorEntry(const std::string& line, const std::string& nameSeparator,
                               const std::string& valueSeparator, TNewCSV& splitter)
{
    const std::vector<std::string>& fields = Split(splitter, line, nameSeparator);
    ColorEntryParts parts;
    parts.name = fields.front();
    parts.color = ValuePartColor(fields, valueSeparator, splitter);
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

std::string QuoteName(const std::string& name, const std::string& nameSeparator)
{
    const bool needsQuotes = (!nameSeparator.empty() && name.find(nameSeparator) != std::string::npos)
                             || name.find('"') != std::string::npos;
    if (!needsQuotes)
        return name;
    return QuoteString(name, '"');
}

std::string WithoutControlCharacters(const std::string& name)
{
    std::string clean;
    clean.reserve(name.size());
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

std::string QuoteNameIfNeeded(const std::string& name, const std::string& nameSeparator)
{
    return QuoteName(platform::Trim(WithoutControlCharacters(name)), nameSeparator);
}

std::optional<std::string> UnencodableNameMessage(const std::string& name, platform::TextEncoding encoding)
{
    const std::optional<char32_t> character = platform::unencodableCharacter(name, encoding);
    if (!character)
        return std::nullopt;
    return "This name cannot be used: " + platform::unencodableReason(*character, encoding)
           + ", the encoding of this Color List.";
}

std::string ColorEntryText(const std::string& name, TColor color, const std::string& nameSeparator,
                           const std::string& valueSeparator)
{
    return QuoteNameIfNeeded(name, nameSeparator) + nameSeparator + std::to_string(RedOf(color))
           + valueSeparator + std::to_string(GreenOf(color)) + valueSeparator
           + std::to_string(BlueOf(color));
}

ColorListLoad LoadColorList(const std::string& fileName, const std::string& nameSeparator)
{
    ColorListLoad load;
    const platform::FileResult read = platform::loadTextFile(fileName, load.document);
    if (read.status == platform::FileStatus::Missing) {
        load.outcome = ColorListLoad::Outcome::Missing;
        return load;
    }
    load.errorText = read.errorText;
    const bool accepted = read.ok() && !load.document.lines.empty()
                          && IsColorListLine(load.document.lines.front(), nameSeparator);
    load.outcome = accepted ? ColorListLoad::Outcome::Opened : ColorListLoad::Outcome::NotAColorList;
    if (accepted)
        load.stamp = read.stamp;
    else
        load.document = {};
    return load;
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
    return {};
}

bool IsExcludedFromDrop(const std::string& fileName)
{
    static constexpr std::array<std::string_view, 16> Excluded = {
        ".exe", ".dll", ".jpg", ".bmp", ".gif", ".png", ".jpeg", ".doc",
        ".docx", ".xlm", ".chm", ".htm", ".html", ".css", ".zip", ".ini"};
    const std::string name = QFileInfo(QString::fromStdString(fileName)).fileName().toStdString();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string extension = platform::AsciiLowercase(name.substr(dot));
    for (const std::string_view excluded : Excluded) {
        if (extension == excluded)
            return true;
    }
    return false;
}
