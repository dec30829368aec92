#pragma once

// The program's help: a page of HTML, which the desktop's browser shows.
// It lies beside the executable in the build tree and in a portable copy,
// and in the documentation folder of an installed prefix
// (<prefix>/bin/hueharvester, <prefix>/share/doc/hueharvester/).

#include <string>
#include <vector>

inline constexpr const char* HelpFileName = "HueHarvesterHelp.html";

// The places the page is looked for, in order: beside executableFile, then
// <its folder>/../share/doc/hueharvester/. Absolute and without "..".
std::vector<std::string> HelpPageCandidates(const std::string& executableFile);

// Opens the first of HelpPageCandidates that exists, or says in a message
// box that the page does not exist, naming the first place looked at. A
// page the desktop cannot open is named in a message box too.
void OpenHelpPage(const std::string& executableFile);
