#pragma once

// The main window's side of the list editor: the editor window itself,
// made hidden at start-up and kept for the whole run, and what the editor
// may reach of the main window.

#include "listeditor/ListEditorHost.h"

#include <memory>

class TEditListForm;
class TMainForm;

class TListEditorLink : public TListEditorHost {
public:
    // Makes the editor, which reads its settings; form has finished its start-up.
    explicit TListEditorLink(TMainForm& form);
    ~TListEditorLink() override;

    TEditListForm& Editor() const { return *editor_; }
    // The editor has been shown and loaded, and not closed since.
    bool EditorOpen() const;
    void ShowEditor();
    // Reloads the open editor from the current list's file.
    void Reload();
    // Before a command reloads the open editor: see TEditListForm::SettlePendingEdits.
    bool SettlePendingEdits();
    // The main window goes to the tray: see TEditListForm::HideForTray.
    void HideForTray();
    // The main window is back: the open editor shows again.
    void ShowAfterTray();
    // The main window's notation changed: the editor follows while open.
    void NotationChanged(int index);

    std::string ColorListFile() const override;
    QString FormatColor(TColor color) override;
    std::function<std::string(TColor)> ColorTexts() override;
    int NotationIndex() const override;
    void CopyAsChange(int index) override;
    void OpenColorList(const std::string& fileName) override;
    bool RowSelect() const override;

private:
    TMainForm& form_;
    std::unique_ptr<TEditListForm> editor_;
};
