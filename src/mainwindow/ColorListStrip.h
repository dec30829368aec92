#pragma once

// The list strip of the main window: the colour combo showing the open
// colour list, and the commands that open a list, add the current colour to
// it, delete an entry and write the built-in catalogues. The form keeps the
// colour cascade; the strip tells it the list's part of the window title.

#include "colour/ColorValue.h"
#include "core/Catalogues.h"
#include "core/ColorLists.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string>

class TCurrentColorList;
class TRVKColorComboBoxEX;
struct TMainUnit;

class TColorListStrip : public QObject {
    Q_OBJECT

public:
    TColorListStrip(TRVKColorComboBoxEX& combo, TMainUnit& unit, QObject* parent = nullptr);

    // Makes the file the list the combo shows, all or nothing: after a
    // refused or failed take-over the combo, the list and its file name are
    // what they were, so no later save writes one file's lines over another.
    // Only the open list's own file, when refused, closes the list: its
    // lines are no longer the file's, and no save may write them back.
    void Open(const std::string& fileName, TRVKColorComboBoxEX& combo, TCurrentColorList& list);
    // Asks for a list file and opens it, remembering the dialog's folder and filter.
    void OpenWithDialog();
    // The first of the files, unless it is of a kind that is never a list.
    void OpenDropped(const QStringList& fileNames);

    // The colour of the combo's row; nothing outside the rows or when the
    // row gives no colour.
    std::optional<TColor> ColorAt(int index) const;
    // The selected entry's name as the combo's hint (its first 4,096 bytes
    // and an ellipsis, for a name longer than any screen shows).
    void ShowNameHint();
    // Asks for a name and adds the colour as the list's first entry.
    void AddColor(TColor color);
    // Deletes the selected entry once the user confirms; never the last one.
    void DeleteSelected();
    // Adds the entries at the end of the list and saves it, as AddColor
    // does; false when nothing was written.
    bool AppendEntries(const std::vector<std::string>& entries);

    // Asked before a command changes the list or opens another, once the
    // user has answered the command's own questions; false cancels the
    // command. Unset, every command goes on.
    std::function<bool()> MayChangeList;
    // Widens the drop-down list to its widest row.
    void FitDropDownWidth();

    // Writes each built-in catalogue that is missing from the configuration
    // folder; "colors.txt" and "htmlcolorlist.txt" are opened once written,
    // after a wait of sleep.
    void OpenCatalogues(const std::function<void(int milliseconds)>& sleep);
    void CreateColorsFile(const std::string& FileName);
    void CreateColorsListFile(const std::string& FileName);
    void CreateHtmlColorListFile(const std::string& FileName);

signals:
    // The window title with the open list's file and its number of entries.
    void titleChanged(const QString& title);
    // A command of the strip has written the current list's file, or opened
    // another list through the open dialog, and reopened it.
    void currentListReplaced();
    // Another list is open now, or none: a file was taken over, or the open
    // list's own file was refused and closed.
    void openListChanged();

private:
    // The window title: the open list's file name and its number of
    // entries, or the bare title when no list is open.
    void ShowListInTitle(const TCurrentColorList& list, const TRVKColorComboBoxEX& combo);
    // The combo takes over the lines of list, which has just become the open
    // list, and the title names it; when that fails, previousList is the open
    // list again, with the rows the combo had.
    void ShowList(TRVKColorComboBoxEX& combo, TCurrentColorList& list, TCurrentColorList previousList);
    // Whether the list's file may be written over, and which version: the
    // one the list read or last saved, or any, when the user chose to
    // replace another program's. A refusal is shown.
    std::optional<WriteOver> MayWriteCurrentList();
    // Saves the list and reopens it. When the file could not be written its
    // edits are taken back and the error is reported: false. When it may not
    // be written the edits are taken back too, and the file is reopened.
    bool SaveAndReopen();
    bool CommandMayGoOn() const { return !MayChangeList || MayChangeList(); }
    // Writes a built-in catalogue; a file that cannot be written is
    // reported: false.
    bool WriteCatalogue(const std::string& fileName, std::span<const CatalogueEntry> catalogue);
    void WriteAndOpenCatalogue(const std::string& fileName, std::span<const CatalogueEntry> catalogue);

    TRVKColorComboBoxEX& combo_;
    TMainUnit& unit_;
    std::function<void(int milliseconds)> sleep_;  // while start-up writes the catalogues
};
