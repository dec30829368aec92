#pragma once

// The program's own INI store. An instance holds one settings file as lines:
// it reads the file once when created, answers reads from the lines in
// memory, and writes the whole file back after every single write. Sections
// and keys match without regard to the case of a-z (see support/IniLines.h
// for the line rules). The store never reports an error: a read that finds
// nothing gives its default, and a save that fails keeps the change in
// memory for the next write to try again.
//
// A file that exists but cannot be read, or that holds no text (NUL bytes,
// see platform/TextFile.h), leaves the store empty, and the store then never
// writes that file: replacing it would throw away every section the store
// could not see.

#include "base/TextFile.h"

#include <string>
#include <vector>

class TIniFile {
public:
    explicit TIniFile(std::string fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    // While true, every save makes the file writable by its owner first.
    bool ForceWritable = true;

    const std::string& FileName() const { return fileName_; }
    const std::vector<std::string>& Lines() const { return lines_; }

    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue) const;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    int ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const;
    void WriteInteger(const std::string& section, const std::string& ident, int value);
    bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;
    void WriteBool(const std::string& section, const std::string& ident, bool value);

    // Writes all lines to FileName (atomically); failures are swallowed.
    void UpdateFile();
    // How the last save went (Ok before any save), for the one caller that
    // must tell a written file from a failed one.
    const platform::FileResult& LastSave() const { return lastSave_; }

private:
    std::string FindValue(const std::string& section, const std::string& ident,
                          const std::string& defaultValue) const;
    void SetValue(const std::string& section, const std::string& ident, const std::string& value);
    static std::string IniLeftChars(const std::string& s, int n);
    static std::string IniRightChars(const std::string& s, int n);

    std::string fileName_;
    std::vector<std::string> lines_;
    platform::TextEncoding encoding_ = platform::TextEncoding::Utf8;
    bool unreadable_ = false;  // the file exists but could not be read: never overwrite it
    platform::FileResult lastSave_;
};

// One-call access to a flag, for the portable marker file. The write gives
// false when the file could not be saved (a folder the user may not write
// to), so the options dialog can say so.
bool IniReadBool(const std::string& section, const std::string& ident, bool defaultValue,
                 const std::string& fileName);
bool IniWriteBool(const std::string& section, const std::string& ident, bool value,
                  const std::string& fileName);
