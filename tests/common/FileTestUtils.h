#pragma once

// Small helpers for tests on real files: a private temporary folder, raw
// bytes in and out, and the file's modification time, so that a test can
// show a file was not touched.

#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();  // a block at a time, not a character at a time
    return std::move(bytes).str();
}

inline bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Permission bits of a file (07777), or -1 when it cannot be seen.
inline int FileMode(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Modification time in nanoseconds since the epoch, or -1.
inline long long FileMTimeNs(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return -1;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// Root ignores permission bits, so tests that rely on them take another road.
inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// A test's own folder, removed with it; defaultName is the file that path()
// and withFile() mean when no name is given.
class TempFolder {
public:
    explicit TempFolder(std::string defaultName = "file.txt") : defaultName_(std::move(defaultName)) {}

    // The folder's path, "/" and name, byte for byte: a name that is not
    // UTF-8 stays as it is (no QString on the way).
    std::string path(const std::string& name) const
    {
        return dir.path().toStdString() + "/" + name;
    }
    std::string path() const { return path(defaultName_); }
    // Writes bytes to the file and gives its path.
    std::string withFile(const std::string& bytes, const std::string& name) const
    {
        WriteBytes(path(name), bytes);
        return path(name);
    }
    std::string withFile(const std::string& bytes) const { return withFile(bytes, defaultName_); }

    QTemporaryDir dir;

private:
    std::string defaultName_;
};
