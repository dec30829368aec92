#pragma once

// A main window for the options dialog's tests: it holds a real unit with
// its flags and paths, makes the dialog's values of it, takes the flags of
// an accepted dialog back as the main window does, and records what the
// dialog told the colour combo.

#include "core/MainUnit.h"
#include "options/OptionsHost.h"
#include "options/optionunit.h"

#include <string>
#include <vector>

class FakeOptionsHost final : public TOptionsHost {
public:
    TMainUnit unit;
    std::string programFolder;
    std::vector<bool> comboShowNames;

    TOptionValues Values() const
    {
        return {OptionFlagsOf(unit), unit.ConfigDir, programFolder, unit.IniFileName, unit.PortableIniName};
    }
    // The flags of the dialog go to the unit once it is accepted.
    void Watch(TOptionForm& form)
    {
        QObject::connect(&form, &QDialog::accepted, [this, &form] { TakeOptionFlags(unit, form.Flags()); });
    }
    void SetComboShowNames(bool showNames) override { comboShowNames.push_back(showNames); }
};
