#pragma once

// The main window's side of the new-list dialog: the dialog itself, made
// hidden once the main window has been shown and kept for the whole run,
// and what it may reach of the main window.

#include "newlist/NewListHost.h"

#include <memory>

class TMainForm;
class TNewListForm;

class TNewListLink : public TNewListHost {
public:
    // Makes the dialog, which reads its settings; form has finished its start-up.
    explicit TNewListLink(TMainForm& form);
    ~TNewListLink() override;

    TNewListForm& Dialog() const { return *dialog_; }
    void ShowDialog();

    std::string ColorListFile() const override;
    StackColorValues StackColors() const override;
    void OpenColorList(const std::string& fileName) override;
    void RefreshListEditor() override;
    bool SettleListEditorEdits() override;
    bool AppendToCurrentList(const std::vector<std::string>& entries) override;

private:
    TMainForm& form_;
    std::unique_ptr<TNewListForm> dialog_;
};
