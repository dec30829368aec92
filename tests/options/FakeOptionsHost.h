#pragma once

// A main window for the options dialog's tests: it holds a real unit with
// its flags and paths, and records what the dialog told the colour combo.

#include "core/MainUnit.h"
#include "options/OptionsHost.h"

#include <string>
#include <vector>

class FakeOptionsHost final : public TOptionsHost {
public:
    TMainUnit unit;
    std::string programFolder;
    std::vector<bool> comboShowNames;

    TMainUnit& Unit() override { return unit; }
    std::string ProgramFolder() const override { return programFolder; }
    void SetComboShowNames(bool showNames) override { comboShowNames.push_back(showNames); }
};
