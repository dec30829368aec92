/*
 * Stores and reads dialog values in the settings file's "Files" section; each write opens the
 * file, writes one key and turns the write's success into a result that carries the file's error
 * text on failure.
 */
#include "core/DialogMemory.h"

#include "base/StdIniFile.h"

namespace {

const std::string kFilesSection = "Files";

FilesWriteResult Saved(const platform::StdIniFile& ini, bool saved)
{
    return saved ? FilesWriteResult{{}, true} : FilesWriteResult{TStatus::Failure(ini.ErrorText()), false};
}

} // namespace

FilesWriteResult WriteFilesPath(const std::string& fileName, const std::string& key, const std::string& iniPath)
{
    if (fileName.empty())
        return {};
    // For "C:\Colors\a.txt" the folder kept is "C:\Colors\"; a name with no separator stores an
    // empty folder.
    const std::size_t last = fileName.find_last_of("\\/:");
    const std::string folder = last == std::string::npos ? std::string() : fileName.substr(0, last + 1);
    platform::StdIniFile ini(iniPath);
    return Saved(ini, ini.WriteString(kFilesSection, key, folder));
}

FilesWriteResult WriteFilesInteger(int value, const std::string& key, const std::string& iniPath)
{
    if (value == -1)
        return {};
    platform::StdIniFile ini(iniPath);
    return Saved(ini, ini.WriteInteger(kFilesSection, key, value));
}

int ReadFilesInteger(const std::string& key, const std::string& iniPath)
{
    return platform::StdIniFile(iniPath).ReadInteger(kFilesSection, key, 0);
}
