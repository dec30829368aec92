#pragma once

// The program's own INI store. An instance holds one settings file as lines:
// it reads the file once when created, answers reads from the lines in
// memory, and saves after every single write, or once for a batch of writes
// between BeginUpdate and EndUpdate (one action, one save). Sections and
// keys match without regard to the case of a-z (see base/IniLines.h for the
// line rules). The store never reports an error: a read that finds nothing
// gives its default, and a save that fails keeps the change in memory for
// the next write to try again; LastWrite says how a write went for the
// callers that tell the user.
//
// A save writes the keys this instance has changed into the file as it
// stands on disk at that moment, not into the copy read at creation, so
// that another program (a second instance sharing the settings folder)
// loses nothing it wrote meanwhile.
//
// A file that exists but cannot be read, or that holds no text (NUL bytes,
// see base/TextFile.h), is never written: replacing it would throw away
// every section the store could not see. A value that could not be read
// back as written (one with a line break, a NUL or another control
// character, or one the file's encoding cannot hold) is refused and
// changes nothing.

#include "base/IniLines.h"
#include "base/TextFile.h"

#include <optional>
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
    std::vector<std::string> Lines() const { return lines_.lines(); }

    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue) const;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    int ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const;
    void WriteInteger(const std::string& section, const std::string& ident, int value);
    bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;
    void WriteBool(const std::string& section, const std::string& ident, bool value);

    // Whether the section holds an entry with the key.
    bool ValueExists(const std::string& section, const std::string& ident) const;

    // The writes up to the matching EndUpdate change the lines only; the
    // last EndUpdate saves them at once, when any write came in between.
    void BeginUpdate();
    void EndUpdate();

    // Writes the changes into the file as it stands (atomically); failures
    // are swallowed.
    void UpdateFile();
    // How the last write, or the last batch of writes, went (Ok before
    // any): the first value refused (NotEncodable) or the save's failure,
    // with the file's path and the reason.
    const platform::FileResult& LastWrite() const { return lastWrite_; }

private:
    std::string FindValue(const std::string& section, const std::string& ident,
                          const std::string& defaultValue) const;
    void SetValue(const std::string& section, const std::string& ident, const std::string& value);
    // Why the value could not be read back as written; nothing when it can.
    std::optional<std::string> Unreadable(const std::string& ident, const std::string& value) const;
    void Note(const platform::FileResult& result);
    void Write(const std::string& section, const std::string& ident, const std::string& value);
    platform::FileResult SaveChanges();
    static std::string IniLeftChars(const std::string& s, int n);
    static std::string IniRightChars(const std::string& s, int n);

    struct Change {
        std::string section;
        std::string ident;
        std::string value;
    };

    std::string fileName_;
    inilines::Document lines_;
    platform::TextEncoding encoding_ = platform::TextEncoding::Utf8;
    std::vector<Change> unsaved_;  // in the order written, until a save takes them
    // The bytes of the file when this store last read or saved it.
    std::optional<platform::FileStamp> knownStamp_;
    int updateDepth_ = 0;
    bool writtenInUpdate_ = false;
    platform::FileResult lastWrite_;
};

// One-call access to a flag, for the portable marker file. The write gives
// false when the file could not be saved (a folder the user may not write
// to), so the options dialog can say so.
bool IniReadBool(const std::string& section, const std::string& ident, bool defaultValue,
                 const std::string& fileName);
bool IniWriteBool(const std::string& section, const std::string& ident, bool value,
                  const std::string& fileName);
