#pragma once

// The main window's side of the options dialog: the options command, which
// shows the dialog with the unit's flags and folders, takes the flags over
// once it was accepted and, when the portable mode changed, asks for the
// restart that makes it take effect; and what the dialog may reach of the
// main window while it is open.

#include "options/OptionsHost.h"

struct TOptionFlags;
struct TOptionValues;

class TMainForm;

class TOptionsLink : public TOptionsHost {
public:
    explicit TOptionsLink(TMainForm& form);

    // Opens the dialog modally and returns; once it closes with OK, the
    // flags are the unit's, and a changed portable mode restarts the program
    // when the user agrees, and is put back when not.
    void ShowOptions();

    void SetComboShowNames(bool showNames) override;

private:
    TOptionValues Values() const;
    // The flags of an accepted dialog; a changed RowSelect is stored at once.
    void TakeFlags(const TOptionFlags& flags);
    // The restart question; on OK the restart, else the old portable mode.
    void ConfirmPortableChange(bool portableAtOpen);

    TMainForm& form_;
};
