#include "support/MyIniFiles.h"

#include "base/TextHelpers.h"
#include "base/RuntimeText.h"
#include "base/IniLines.h"

#include <memory>

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    platform::TextDocument document;
    // Settings hold file names in the file system's bytes, UTF-8 or not.
    const platform::FileResult loaded = platform::loadTextFile(fileName_, document, platform::EightBitText::RawBytes);
    if (loaded.ok()) {
        lines_ = std::move(document.lines);
        encoding_ = document.encoding;
    } else {
        // A missing file is simply a store that has nothing yet; one that
        // could not be read, or holds no text, must never be replaced.
        unreadable_ = loaded.status != platform::FileStatus::Missing;
    }
}

TIniFile::~TIniFile() = default;

std::string TIniFile::IniLeftChars(const std::string& s, int n)
{
    return LeftChars(s, n);
}

std::string TIniFile::IniRightChars(const std::string& s, int n)
{
    return RightChars(s, n);
}

std::string TIniFile::FindValue(const std::string& section, const std::string& ident,
                                const std::string& defaultValue) const
{
    std::optional<std::string> found = inilines::findValue(lines_, section, ident);
    if (!found)
        return defaultValue;
    // One quote at the start and one at the end go, each on its own.
    std::string value = std::move(*found);
    const int length = static_cast<int>(value.size());
    if (!value.empty() && value.front() == '"')
        value = IniRightChars(value, length - 1);
    if (!value.empty() && value.back() == '"')
        value = IniLeftChars(value, static_cast<int>(value.size()) - 1);
    return value;
}

void TIniFile::SetValue(const std::string& section, const std::string& ident, const std::string& value)
{
    inilines::setValue(lines_, section, ident, value);
}

void TIniFile::UpdateFile()
{
    if (unreadable_) {
        lastSave_ = {platform::FileStatus::Unreadable, "it could not be read, so it is not replaced"};
        return;
    }
    const auto mode = ForceWritable ? platform::WriteMode::ForceWritable : platform::WriteMode::KeepPermissions;
    // The lines keep the change when this fails; the next write tries again.
    lastSave_ = platform::saveTextFile(fileName_, {lines_, encoding_}, mode);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const
{
    return FindValue(section, ident, defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    SetValue(section, ident, value);
    UpdateFile();
}

int TIniFile::ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const
{
    const std::string text = platform::Trim(FindValue(section, ident, std::to_string(defaultValue)));
    return platform::StrToInt(text).value_or(defaultValue);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    SetValue(section, ident, std::to_string(value));
    UpdateFile();
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const
{
    const std::string text = platform::Trim(FindValue(section, ident, "-1"));
    if (text == "1")
        return true;
    if (text == "0")
        return false;
    return defaultValue;
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value)
{
    SetValue(section, ident, value ? "1" : "0");
    UpdateFile();
}


bool IniReadBool(const std::string& section, const std::string& ident, bool defaultValue,
                 const std::string& fileName)
{
    return TIniFile(fileName).ReadBool(section, ident, defaultValue);
}

bool IniWriteBool(const std::string& section, const std::string& ident, bool value, const std::string& fileName)
{
    TIniFile ini(fileName);
    ini.WriteBool(section, ident, value);
    return ini.LastSave().ok();
}
