#pragma once

// What the list editor needs of the main window while it runs, and all it
// may reach of it: the open list, the colour text in the main window's
// notation, the shared notation choice, opening a list and the whole-row
// selection option. What stays as it is for the whole run (the folders, the
// settings file, the separators) the editor is given once, when it is made
// (TListWindowSetup). The main window implements it; tests use a fake.

#include "colour/ColorValue.h"

#include <QString>

#include <functional>
#include <string>

class TListEditorHost {
public:
    virtual ~TListEditorHost() = default;

    // The open colour list's file ("[none]" before any list).
    virtual std::string ColorListFile() const = 0;
    // The colour as text in the main window's notation.
    virtual QString FormatColor(TColor color) = 0;
    // The same texts for many colours in a row (UTF-8), the notation and its
    // controls read once rather than for every colour.
    virtual std::function<std::string(TColor)> ColorTexts()
    {
        return [this](TColor color) { return FormatColor(color).toStdString(); };
    }
    // The main window's notation index (0-9).
    virtual int NotationIndex() const = 0;
    // Sets the main window's notation box to index and re-formats its colour
    // text, as a change of that box does.
    virtual void CopyAsChange(int index) = 0;
    // Opens the file as the current list; the main window refuses a file
    // that is no colour list with its own message and keeps the open list,
    // unless the refused file is that list's own: then it has no list open.
    virtual void OpenColorList(const std::string& fileName) = 0;
    // Whole-row selection in the editor's views: read from the settings at
    // the program's start and changed by the options dialog; the editor
    // writes it back with its own keys.
    virtual bool RowSelect() const = 0;
};
