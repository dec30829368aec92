/*
 * Keeps the new-list dialog for the whole run and serves as its host. Each host call is passed on
 * to the main window: the current list file through its unit, the stack colors, switching lists,
 * the list editor's refresh and settle steps, and appending entries. The dialog gets this link as
 * host and the main window as its parent.
 */
#include "mainwindow/NewListLink.h"

#include "desktop/WindowPosition.h"
#include "mainwindow/main.h"
#include "newlist/newformunit.h"

TNewListLink::TNewListLink(TMainForm& form)
    : form_(form)
    // The main window's, as the list editor (see TListEditorLink).
    , dialog_(std::make_unique<TNewListForm>(form.Unit().ListWindowSetup(), *this, &form))
{
}

TNewListLink::~TNewListLink() = default;

// The dialog already exists, so showing it only positions it against the main window, raises it
// and gives it the focus.
void TNewListLink::ShowDialog()
{
    platform::ShowWindow(*dialog_, form_);
    dialog_->raise();
    dialog_->activateWindow();
}

std::string TNewListLink::ColorListFile() const
{
    return form_.Unit().ColorListFile();
}

StackColorValues TNewListLink::StackColors() const
{
    return form_.StackColors();
}

void TNewListLink::OpenColorList(const std::string& fileName)
{
    form_.SwitchCurrentList(fileName);
}

void TNewListLink::RefreshListEditor()
{
    form_.RefreshListEditor();
}

bool TNewListLink::SettleListEditorEdits()
{
    return form_.SettleListEditorEdits();
}

bool TNewListLink::AppendToCurrentList(const std::vector<std::string>& entries)
{
    return form_.AppendToCurrentList(entries);
}
