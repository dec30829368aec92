#pragma once

// A main window for the list editor's tests: it opens lists by the
// program's acceptance test, formats colours with the real notations, and
// records what the editor asked of it.

#include "core/ColorLists.h"
#include "core/ColorNotations.h"
#include "core/ListWindowSetup.h"
#include "core/MainSettings.h"
#include "support/MyIniFiles.h"
#include "desktop/Dialogs.h"
#include "listeditor/ListEditorHost.h"
#include "listeditor/editlistunit.h"

#include <string>
#include <vector>

class FakeHost final : public TListEditorHost {
public:
    // What the main window makes the editor with; tests set the paths.
    TListWindowSetup setup{"", "", ",", " "};
    std::string listFile = NoColorList;
    int notation = NotationHashHex;
    bool rowSelect = false;  // see ReadStartSettings
    std::vector<std::string> opened;
    std::vector<int> notationChanges;
    TEditListForm* editor = nullptr;

    std::string ColorListFile() const override { return listFile; }
    QString FormatColor(TColor color) override
    {
        NotationControls controls;
        controls.hsvTexts = {"0", "0", "0"};
        const std::optional<std::string> text = FormatColorText(notation, color, controls);
        return text ? QString::fromStdString(*text) : QString();
    }
    int NotationIndex() const override { return notation; }
    void CopyAsChange(int index) override
    {
        notation = index;
        notationChanges.push_back(index);
        if (editor && editor->Unit().EditorOpen)
            editor->FollowMainNotation(index);
    }
    void OpenColorList(const std::string& fileName) override
    {
        opened.push_back(fileName);
        const ColorListLoad load = LoadColorList(fileName, ",");
        if (load.outcome == ColorListLoad::Outcome::Opened)
            listFile = fileName;
        else
            platform::showMessage(QStringLiteral("Cannot open this file because it is not a Color List file."));
    }
    bool RowSelect() const override { return rowSelect; }

    // What the main window reads for the editor at the program's start.
    void ReadStartSettings() { rowSelect = TEditListSettings::Read(TIniFile(setup.IniFileName)).RowSelect; }
};
