#pragma once

#include "base/Status.h"

#include <string>

// Dialog memory, in section "Files" of the settings file iniPath. A write
// of nothing is ok.
struct FilesWriteResult : TStatus {
    bool Written = false;  // something was written and saved
};

// Stores the folder of fileName (up to and including its last backslash,
// "/" or ":"); nothing is written for an empty fileName.
FilesWriteResult WriteFilesPath(const std::string& fileName, const std::string& key, const std::string& iniPath);
// Stores value in decimal; nothing is written for -1.
FilesWriteResult WriteFilesInteger(int value, const std::string& key, const std::string& iniPath);
// The stored integer, or 0 (no key, no file, not a number).
int ReadFilesInteger(const std::string& key, const std::string& iniPath);
