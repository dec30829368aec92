#include "core/EditListEntry.h"

#include "core/ColorLists.h"
#include "base/RuntimeText.h"
#include "support/NewCSV.h"

#include <string_view>

namespace {

// A text without the quote character splits exactly as the field splitter
// splits it: at every one-byte separator. Found with find() instead of the
// splitter's byte-by-byte scan, which is most of the cost of a bulk action.
bool SplitsPlainly(std::string_view text, const std::string& separator)
{
    return separator.size() == 1 && text.find('"') == std::string_view::npos;
}

// Field `index` of a plain split, or nothing when the text has fewer fields.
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

} // namespace

std::optional<EditEntry> SplitEditEntry(const std::string& line, const ListSeparators& separators,
                                        TNewCSV& splitter)
{
    if (SplitsPlainly(line, separators.name)) {
        const std::optional<std::string_view> valuePart = PlainField(line, separators.name[0], 1);
        if (!valuePart)
            return std::nullopt;
        const std::size_t nameEnd = line.find(separators.name[0]);
        return EditEntry{line.substr(0, nameEnd), std::string(*valuePart)};
    }
    splitter.SetSeparator(separators.name);
    splitter.SetSourceString(line);
    const std::vector<std::string>& fields = splitter.FieldList();
    if (fields.size() < 2)
        return std::nullopt;
    return EditEntry{fields[0], fields[1]};
}

std::optional<TColor> ValuePartColor(const std::string& valuePart, const ListSeparators& separators,
                                     TNewCSV& splitter)
{
    std::optional<int> bytes[3];
    if (SplitsPlainly(valuePart, separators.value)) {
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<std::string_view> field = PlainField(valuePart, separators.value[0], i);
            if (!field)
                return std::nullopt;
            bytes[i] = platform::StrToInt(*field);
        }
    } else {
        splitter.SetSeparator(separators.value);
        splitter.SetSourceString(valuePart);
        const std::vector<std::string>& values = splitter.FieldList();
        if (values.size() < 3)
            return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i)
            bytes[i] = platform::StrToInt(values[i]);
    }
    if (!bytes[0] || !bytes[1] || !bytes[2])
        return std::nullopt;
    // Each cut to its low byte, as every reader of colour entries does:
    // 300 gives 44, -1 gives 255.
    return RGBToColor(*bytes[0], *bytes[1], *bytes[2]);
}

std::string EditEntryLine(const std::string& name, const ListSeparators& separators,
                          const std::string& valuePart)
{
    return QuoteName(name, separators.name) + separators.name + valuePart;
}

std::string ColorValuePart(TColor color, const ListSeparators& separators)
{
    return std::to_string(RedOf(color)) + separators.value + std::to_string(GreenOf(color)) + separators.value
           + std::to_string(BlueOf(color));
}
