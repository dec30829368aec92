#include "support/MyIniFiles.h"

#include "base/TextHelpers.h"
#include "base/RuntimeText.h"
#include "base/IniLines.h"

#include <memory>
#include <vector>

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    platform::TextDocument document;
    // Settings hold file names in the file system's bytes, UTF-8 or not.
    // A file that cannot be read leaves the store empty; the save finds out
    // again, and leaves such a file alone.
    const platform::FileResult loaded = platform::loadTextFile(fileName_, document, platform::EightBitText::RawBytes);
    if (loaded.ok()) {
        lines_ = inilines::Document(std::move(document.lines));
        encoding_ = document.encoding;
        knownStamp_ = loaded.stamp;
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
    std::optional<std::string> found = lines_.findValue(section, ident);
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
    lines_.setValue(section, ident, value);
}

std::optional<std::string> TIniFile::Unreadable(const std::string& ident, const std::string& value) const
{
    const std::string refused = "Cannot save \"" + ident + "\" in \"" + fileName_ + "\": ";
    // A line break would cut the entry in two, a NUL would make the file no
    // text, and the other control characters are trimmed off a value's ends.
    if (HoldsControlCharacter(value))
        return refused + "its value holds a line break or another control character.";
    // The entry never starts the file, where its first bytes could pass for
    // a byte-order mark.
    const std::vector<std::string> lines = {"", ident + "=" + value};
    platform::TextDocument back;
    const platform::TextContent content = platform::decodeText(platform::encodeText({lines, encoding_}), back,
                                                               platform::EightBitText::RawBytes);
    if (content != platform::TextContent::Text || back.lines != lines)
        return refused + "the file's encoding cannot hold its value.";
    return std::nullopt;
}

void TIniFile::Note(const platform::FileResult& result)
{
    // The first problem is the one to tell.
    if (lastWrite_.ok())
        lastWrite_ = result;
}

void TIniFile::Write(const std::string& section, const std::string& ident, const std::string& value)
{
    if (updateDepth_ == 0)
        lastWrite_ = {};
    if (const std::optional<std::string> why = Unreadable(ident, value)) {
        Note({TStatus::Failure(*why, StatusCode::NotEncodable)});
        return;
    }
    SetValue(section, ident, value);
    unsaved_.push_back({section, ident, value});
    if (updateDepth_ > 0)
        writtenInUpdate_ = true;
    else
        Note(SaveChanges());
}

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) const
{
    return lines_.findValue(section, ident).has_value();
}

void TIniFile::BeginUpdate()
{
    if (updateDepth_++ > 0)
        return;
    lastWrite_ = {};
    writtenInUpdate_ = false;
}

void TIniFile::EndUpdate()
{
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    if (writtenInUpdate_)
        Note(SaveChanges());
}

void TIniFile::UpdateFile()
{
    if (updateDepth_ == 0)
        lastWrite_ = {};
    Note(SaveChanges());
}

platform::FileResult TIniFile::SaveChanges()
{
    platform::TextDocument onDisk;
    // Nobody has written the file since this store read or saved it: the
    // lines in memory already hold its text with the changes, and reading
    // and merging a large file again would only cost the time.
    const bool asKnown = knownStamp_ && platform::checkFileStamp(fileName_, *knownStamp_).change ==
                                            platform::FileChange::Unchanged;
    if (asKnown) {
        onDisk = {lines_.release(), encoding_};
    } else {
        // Into the file as it stands now: what another program wrote since
        // this store read it stays, and only the keys written here change.
        const platform::FileResult read =
            platform::loadTextFile(fileName_, onDisk, platform::EightBitText::RawBytes);
        if (read.code == StatusCode::Missing)
            onDisk.encoding = encoding_;
        else if (!read.ok())
            return {{read.code, read.message + " The settings are not saved over it."}};
        inilines::Document merged(std::move(onDisk.lines));
        for (const Change& change : unsaved_)
            merged.setValue(change.section, change.ident, change.value);
        onDisk.lines = merged.release();
    }
    // Settings files are written the way the Windows program writes them,
    // whatever line ends another editor left in them.
    onDisk.lineEnd = platform::LineEnd::CrLf;
    const auto mode = ForceWritable ? platform::WriteMode::ForceWritable : platform::WriteMode::KeepPermissions;
    platform::FileResult saved = platform::saveTextFile(fileName_, onDisk, mode);
    // When this fails the changes stay in memory, and the next save tries
    // them all again.
    if (saved.ok() || asKnown)
        lines_ = inilines::Document(std::move(onDisk.lines));
    if (saved.ok()) {
        encoding_ = onDisk.encoding;
        knownStamp_ = saved.stamp;
        unsaved_.clear();
    }
    return saved;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const
{
    return FindValue(section, ident, defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    Write(section, ident, value);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const
{
    const std::string text = platform::Trim(FindValue(section, ident, std::to_string(defaultValue)));
    return platform::StrToInt(text).value_or(defaultValue);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    Write(section, ident, std::to_string(value));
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
    Write(section, ident, value ? "1" : "0");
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
    return ini.LastWrite().ok();
}
