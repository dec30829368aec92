#pragma once

// The main window's side of the options dialog: the options command, which
// shows the dialog and, when the portable mode changed, asks for the restart
// that makes it take effect; and what the dialog may reach of the main
// window.

#include "options/OptionsHost.h"

class TMainForm;

class TOptionsLink : public TOptionsHost {
public:
    explicit TOptionsLink(TMainForm& form);

    // Opens the dialog modally and returns; once it closes with OK, a changed
    // portable mode restarts the program when the user agrees, and is put
    // back when not.
    void ShowOptions();

    TMainUnit& Unit() override;
    std::string ProgramFolder() const override;
    void SetComboShowNames(bool showNames) override;

private:
    // The restart question; on OK the restart, else the old portable mode.
    void ConfirmPortableChange(bool portableAtOpen);

    TMainForm& form_;
};
