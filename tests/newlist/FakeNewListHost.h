#pragma once

// A main window for the new-list dialog's tests: it opens lists by the
// program's acceptance test and records what the dialog asked of it.

#include "core/ColorLists.h"
#include "core/ListWindowSetup.h"
#include "core/MainSettings.h"
#include "desktop/Dialogs.h"
#include "newlist/NewListHost.h"

#include <string>
#include <vector>

class FakeNewListHost final : public TNewListHost {
public:
    // What the main window makes the dialog with; tests set the paths.
    TListWindowSetup setup{"", "", ",", " "};
    std::string listFile = NoColorList;
    StackColorValues stack{};
    std::vector<std::string> opened;
    int editorRefreshes = 0;
    // The answer to the question about the editor's pending changes.
    bool editorEditsSettled = true;
    int editorSettles = 0;
    std::vector<std::vector<std::string>> appended;

    std::string ColorListFile() const override { return listFile; }
    StackColorValues StackColors() const override { return stack; }
    void OpenColorList(const std::string& fileName) override
    {
        opened.push_back(fileName);
        const ColorListLoad load = LoadColorList(fileName, ",");
        if (load.outcome == ColorListLoad::Outcome::Opened)
            listFile = fileName;
        else
            platform::showMessage(QStringLiteral("Cannot open this file because it is not a Color List file."));
    }
    void RefreshListEditor() override { ++editorRefreshes; }
    bool SettleListEditorEdits() override
    {
        ++editorSettles;
        return editorEditsSettled;
    }
    bool AppendToCurrentList(const std::vector<std::string>& entries) override
    {
        appended.push_back(entries);
        return true;
    }
};
