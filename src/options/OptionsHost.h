#pragma once

// What the options dialog needs of the main window, and all it may reach of
// it: the unit whose flags and paths it shows and sets, the program's folder,
// and the colour combo that takes the names option at once. The main window
// implements it; tests use a fake.

#include <string>

struct TMainUnit;

class TOptionsHost {
public:
    virtual ~TOptionsHost() = default;

    // The flags lAuto, ShowColorNames, lEscapeButton, RowSelect and Portable,
    // and ConfigDir, IniFileName and PortableIniName.
    virtual TMainUnit& Unit() = 0;
    // The folder of the running executable, ending with "/".
    virtual std::string ProgramFolder() const = 0;
    // The colour combo draws entry names, or not, from now on.
    virtual void SetComboShowNames(bool showNames) = 0;
};
