#include "mainwindow/ListEditorLink.h"

#include "desktop/WindowPosition.h"
#include "listeditor/editlistunit.h"
#include "mainwindow/main.h"

TListEditorLink::TListEditorLink(TMainForm& form)
    : form_(form)
    // A window of the main window's, not of the program's group: a window
    // manager that keeps such a group window above every dialog of the
    // group (openbox) would cover the main window's own questions with it.
    , editor_(std::make_unique<TEditListForm>(form.Unit().ListWindowSetup(), *this, &form))
{
}

TListEditorLink::~TListEditorLink() = default;

bool TListEditorLink::EditorOpen() const
{
    return editor_->Unit().EditorOpen;
}

void TListEditorLink::ShowEditor()
{
    platform::ShowWindow(*editor_, form_);
    editor_->raise();
    editor_->activateWindow();
}

void TListEditorLink::Reload()
{
    if (EditorOpen())
        editor_->ReloadFromMainWindow();
}

bool TListEditorLink::SettlePendingEdits()
{
    return !EditorOpen() || editor_->SettlePendingEdits();
}

void TListEditorLink::HideForTray()
{
    editor_->HideForTray();
}

void TListEditorLink::ShowAfterTray()
{
    if (EditorOpen())
        editor_->show();
}

void TListEditorLink::NotationChanged(int index)
{
    if (EditorOpen())
        editor_->FollowMainNotation(index);
}

std::string TListEditorLink::ColorListFile() const
{
    return form_.Unit().ColorListFile();
}

QString TListEditorLink::FormatColor(TColor color)
{
    return form_.FormatColor(color);
}

std::function<std::string(TColor)> TListEditorLink::ColorTexts()
{
    return form_.ColorTexts();
}

int TListEditorLink::NotationIndex() const
{
    return form_.NotationIndex();
}

void TListEditorLink::CopyAsChange(int index)
{
    form_.SetNotation(index);
}

void TListEditorLink::OpenColorList(const std::string& fileName)
{
    form_.SwitchCurrentList(fileName);
}

bool TListEditorLink::RowSelect() const
{
    return form_.Unit().RowSelect;
}
