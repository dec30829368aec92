#pragma once

// What the list windows (the list editor and the new-list dialog) are given
// of the main window's unit when they are made: values that stay as they
// are for the whole run.

#include <string>

struct TListWindowSetup {
    std::string ConfigDir;    // ends with "/": where their save dialogs start
    std::string IniFileName;  // the program's settings file
    std::string NameSeparator;
    std::string ValueSeparator;
};
