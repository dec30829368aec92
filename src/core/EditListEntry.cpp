#include "core/EditListEntry.h"

#include "core/ColorLists.h"
#include "base/RuntimeText.h"
#include "support/NewCSV.h"

std::optional<EditEntry> SplitEditEntry(const std::string& line, const ListSeparators& separators,
                                        TNewCSV& splitter)
{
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
    splitter.SetSeparator(separators.value);
    splitter.SetSourceString(valuePart);
    const std::vector<std::string>& values = splitter.FieldList();
    if (values.size() < 3)
        return std::nullopt;
    int bytes[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<int> value = platform::StrToInt(values[i]);
        if (!value)
            return std::nullopt;
        // As every reader of colour entries does: 300 gives 44, -1 gives 255.
        bytes[i] = *value & 0xFF;
    }
    return RGBToColor(bytes[0], bytes[1], bytes[2]);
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
