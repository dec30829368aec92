#pragma once

#include <string>

// Result codes of ShellExecuteOpen: above 32 when the desktop took the request.
constexpr int ShellOpenSucceeded = 42;
constexpr int ShellOpenFailed = 31;

// Opens a document, a folder, a web page or a mail link with the desktop's
// default program: a local path is handed over as a file URL, an address
// with a scheme (https:, mailto:) as it is. No shell and no command line
// are involved.
int ShellOpen(const std::string& s);
int ShellExecuteOpen(const std::string& s);
