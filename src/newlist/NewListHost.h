#pragma once

// What the new-list dialog needs of the main window while it runs, and all
// it may reach of it: the open list, the stack colours, opening a list, and
// the reload of the list editor after a list file was written. What stays
// as it is for the whole run (the folders, the settings file, the
// separators) the dialog is given once, when it is made (TListWindowSetup).
// The main window implements it; tests use a fake.

#include "core/NewListFiles.h"

#include <string>
#include <vector>

class TNewListHost {
public:
    virtual ~TNewListHost() = default;

    // The open colour list's file ("[none]" before any list).
    virtual std::string ColorListFile() const = 0;
    // The fifteen stack colours in slot order, as the stack panels hold them
    // (a system colour is not resolved).
    virtual StackColorValues StackColors() const = 0;
    // Opens the file as the current list; the main window refuses a file
    // that is no colour list with its own message and keeps the open list.
    virtual void OpenColorList(const std::string& fileName) = 0;
    // A list file was written and opened: the main window reloads its list
    // editor when that is open.
    virtual void RefreshListEditor() = 0;
    // Before a command reloads the list editor: its pending changes are
    // applied or discarded as the user chooses; false when the user
    // cancelled the command.
    virtual bool SettleListEditorEdits() = 0;
    // Adds the entries at the end of the current list as the main window's
    // own add does (the file checked, written, reopened, the editor
    // reloaded); false when nothing was written.
    virtual bool AppendToCurrentList(const std::vector<std::string>& entries) = 0;
};
