#pragma once

// The program's help: a page of HTML beside the executable, which the
// desktop's browser shows.

#include <string>

inline constexpr const char* HelpFileName = "HueHarvesterHelp.html";

// Opens the page beside executableFile, or says in a message box that it
// does not exist.
void OpenHelpPage(const std::string& executableFile);
