#pragma once

// Stands in for the platform's standard INI file class, which keeps the
// dialog memory (section "Files" of the settings file) and the recent-files
// list beside the program's own store.
//
// Loads the whole file when created; every write saves the whole file at
// once (atomically), keeping all other sections and keys; sections and keys
// match without regard to case (a-z). The lines follow the same rules as the
// settings store (support/IniLines.h), except that values come back exactly
// as stored, without any quote removed.
//
// A write that cannot be saved keeps its change in memory and answers false;
// ErrorText() then says why. A file that exists but could not be read, or
// that holds no text (NUL bytes, see TextFile.h), is never overwritten: every write to it fails, so the sections this object
// could not see are not lost.

#include "base/IniLines.h"
#include "base/TextFile.h"

#include <string>
#include <vector>

namespace platform {

class StdIniFile {
public:
    explicit StdIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue) const;
    // A value that is not a 32-bit integer in the runtime's syntax gives the default.
    int ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const;
    // The key names of the section, in file order, each once.
    std::vector<std::string> ReadSection(const std::string& section) const;
    bool SectionExists(const std::string& section) const;

    bool WriteString(const std::string& section, const std::string& ident,
                     const std::string& value);  // true when saved
    bool WriteInteger(const std::string& section, const std::string& ident, int value);
    // True when the section is no longer in the file (also when it never was).
    bool EraseSection(const std::string& section);

    // Why the last save failed; empty after a save that worked.
    const std::string& ErrorText() const { return errorText_; }

private:
    bool save();

    std::string fileName_;
    inilines::Document lines_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::string unreadableReason_;  // set when the file exists but could not be read
    std::string errorText_;
};

} // namespace platform
