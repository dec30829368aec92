#include "base/StdIniFile.h"

#include "base/RuntimeText.h"
#include "base/IniLines.h"

namespace platform {

StdIniFile::StdIniFile(std::string fileName) : m_fileName(std::move(fileName))
{
    TextDocument document;
    const FileResult loaded = loadTextFile(m_fileName, document);
    if (loaded.ok()) {
        m_lines = std::move(document.lines);
        m_encoding = document.encoding;
    } else if (loaded.status != FileStatus::Missing) {
        // Unreadable, or not text: never to be replaced by what this object holds.
        m_unreadableReason = loaded.errorText;
    }
}

std::string StdIniFile::ReadString(const std::string& section, const std::string& ident,
                                   const std::string& defaultValue) const
{
    return inilines::findValue(m_lines, section, ident).value_or(defaultValue);
}

int StdIniFile::ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const
{
    const std::optional<std::string> value = inilines::findValue(m_lines, section, ident);
    if (!value)
        return defaultValue;
    return platform::StrToInt(*value).value_or(defaultValue);
}

std::vector<std::string> StdIniFile::ReadSection(const std::string& section) const
{
    return inilines::sectionKeys(m_lines, section);
}

bool StdIniFile::SectionExists(const std::string& section) const
{
    return inilines::sectionExists(m_lines, section);
}

bool StdIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    inilines::setValue(m_lines, section, ident, value);
    return save();
}

bool StdIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    return WriteString(section, ident, std::to_string(value));
}

bool StdIniFile::EraseSection(const std::string& section)
{
    if (!inilines::eraseSection(m_lines, section)) {
        m_errorText.clear();
        return true;
    }
    return save();
}

bool StdIniFile::save()
{
    if (!m_unreadableReason.empty()) {
        m_errorText = m_unreadableReason + " The file is left as it is, so that none of its settings are lost.";
        return false;
    }
    const FileResult saved = saveTextFile(m_fileName, {m_lines, m_encoding});
    m_errorText = saved.errorText;
    return saved.ok();
}

} // namespace platform
