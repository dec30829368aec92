#include "core/EditListUnit.h"

#include <utility>

bool TEditListUnit::HasSelectedEntry() const
{
    return SelIndex >= 0 && static_cast<std::size_t>(SelIndex) < EditList.size();
}

std::optional<std::string> TEditListUnit::Load(const std::string& fileName)
{
    DupIndexList.clear();
    LoadedFile = fileName;
    platform::TextDocument document;
    const platform::FileResult read = platform::loadTextFile(fileName, document);
    if (!read.ok()) {
        EditList.clear();
        Readable = false;
        Encoding = platform::TextEncoding::Utf8;
        return read.errorText.empty() ? std::string("The file cannot be read.") : read.errorText;
    }
    EditList = std::move(document.lines);
    Encoding = document.encoding;
    Readable = true;
    Stamp = read.stamp;
    return std::nullopt;
}

ColorListWriteCheck TEditListUnit::CheckBeforeSave() const
{
    if (!Readable)
        return {};
    return CheckBeforeWrite(LoadedFile, Stamp);
}

std::optional<std::string> TEditListUnit::Save(WriteOver over)
{
    if (!Readable)
        return "The Color List " + LoadedFile + " could not be read, so it is not written.";
    platform::TextDocument document;
    document.lines = EditList;
    document.encoding = Encoding;
    const platform::FileResult saved = over == WriteOver::VersionRead
                                           ? platform::saveTextFileIfUnchanged(LoadedFile, document, Stamp)
                                           : platform::saveTextFile(LoadedFile, document);
    if (saved.ok()) {
        Stamp = saved.stamp;
        return std::nullopt;
    }
    return saved.errorText;
}
