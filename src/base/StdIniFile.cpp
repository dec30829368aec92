/*
 * Keeps a settings file's lines in memory and writes them back whole after each change. The
 * constructor loads the file once, and the reads search the loaded lines. Every write edits the
 * lines and then calls save(). save() refuses to write when the file existed but could not be
 * read, so settings this object never saw are kept.
 */
#include "base/StdIniFile.h"

#include "base/RuntimeText.h"
#include "base/IniLines.h"

namespace platform {

StdIniFile::StdIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    TextDocument document;
    // Settings hold file names in the file system's bytes, UTF-8 or not.
    const FileResult loaded = loadTextFile(fileName_, document, EightBitText::RawBytes);
    // A missing file is not an error: it starts with no lines and encoding_ keeps its UTF-8
    // default, so the first write creates it.
    if (loaded.ok()) {
        lines_ = inilines::Document(std::move(document.lines));
        encoding_ = document.encoding;
    } else if (loaded.code != StatusCode::Missing) {
        // Unreadable, or not text: never to be replaced by what this object holds.
        unreadableReason_ = loaded.message;
    }
}

std::string StdIniFile::ReadString(const std::string& section, const std::string& ident,
                                   const std::string& defaultValue) const
{
    return lines_.findValue(section, ident).value_or(defaultValue);
}

int StdIniFile::ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const
{
    const std::optional<std::string> value = lines_.findValue(section, ident);
    if (!value)
        return defaultValue;
    // A value that is present but not a number in the runtime syntax, such as "12px", gives the
    // default just like a missing key.
    return platform::StrToInt(*value).value_or(defaultValue);
}

std::vector<std::string> StdIniFile::ReadSection(const std::string& section) const
{
    return lines_.sectionKeys(section);
}

bool StdIniFile::SectionExists(const std::string& section) const
{
    return lines_.sectionExists(section);
}

bool StdIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    lines_.setValue(section, ident, value);
    return save();
}

bool StdIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    return WriteString(section, ident, std::to_string(value));
}

bool StdIniFile::EraseSection(const std::string& section)
{
    // Nothing to erase means nothing to save; errorText_ is cleared so that a failure from an
    // earlier save is not reported for this call.
    if (!lines_.eraseSection(section)) {
        errorText_.clear();
        return true;
    }
    return save();
}

bool StdIniFile::save()
{
    if (!unreadableReason_.empty()) {
        errorText_ = unreadableReason_ + " The file is left as it is, so that none of its settings are lost.";
        return false;
    }
    // The lines are lent to the save rather than copied: a settings file
    // may be large.
    TextDocument document{lines_.release(), encoding_};
    const FileResult saved = saveTextFile(fileName_, document);
    // The lines are taken back whether the save worked or not, so a failed write keeps its change
    // in memory.
    lines_ = inilines::Document(std::move(document.lines));
    errorText_ = saved.message;
    return saved.ok();
}

} // namespace platform
