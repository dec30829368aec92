#pragma once

// The main window's unit state without widgets: the program's paths, the
// option flags, the separators and the current colour list, with the
// start-up and shut-down steps that set and store it.

#include "base/TextFile.h"
#include "core/CurrentColorList.h"
#include "core/ListWindowSetup.h"
#include "core/MainSettings.h"
#include "core/OptionFlags.h"

class TIniFile;

#include <functional>
#include <optional>
#include <string>

// The wait after a catalogue that start-up writes and then opens, and
// between the two files written at shut-down.
inline constexpr int SettleMilliseconds = 500;

// State of the main window's unit that other windows read. The main form
// owns it and lives for the whole run; its start-up sets all of it.
struct TMainUnit {
    std::string ConfigDir;        // folder of the settings and the catalogues, ends with "/"
    std::string IniFileName;      // the settings file
    std::string PortableIniName;  // the portable marker beside the executable
    std::string ProgramDir;       // the executable's folder, portable mode only
    bool Portable = false;
    TCurrentColorList CurrentList;  // the open colour list: its file and its lines
    std::string CatalogueFileName;  // each catalogue while start-up tests it
    int StartWidth = 0;
    int StartHeight = 0;
    std::string NameSeparator;
    std::string ValueSeparator;
    bool lOnTop = false;
    bool BigSmall = false;
    bool lAuto = false;  // the colour text goes to the clipboard after every change
    bool ShowColorNames = false;
    bool lEscapeButton = false;
    bool ShowTitleBar = false;
    bool RowSelect = true;  // whole-row selection in the list editor's views
    // The settings as start-up read them, the stored list included: the
    // shut-down writes only what this run changed.
    TMainSettings StoredSettings;
    // A stored list that was missing at start (on a drive not mounted, say).
    struct TMissingList {
        std::string FileName;       // the path the settings name
        int Position = 0;           // its stored position in the colour combo
        std::string OpenedInstead;  // the built-in list start-up opened
    };
    // Kept in the settings until another list is opened.
    std::optional<TMissingList> MissingStartList;

    // The current list's file ("[none]" before any list) and its lines, as
    // CurrentList holds them.
    const std::string& ColorListFile() const { return CurrentList.FileName(); }
    const platform::LargeTextDocument& CurrentColorList() const { return CurrentList.Document(); }
    // What the list windows are made with, once start-up has set it.
    TListWindowSetup ListWindowSetup() const { return {ConfigDir, IniFileName, NameSeparator, ValueSeparator}; }
};

// What the start-up needs to know of the running program.
struct TStartEnvironment {
    std::string ExecutableFile;  // full path of the running program
    std::string UserConfigHome;  // the user's configuration folder (XDG_CONFIG_HOME)
    // Blocks the GUI thread, as the start-up and shut-down waits do.
    std::function<void(int milliseconds)> Sleep;

    static TStartEnvironment OfThisProcess();
};

// What choosing the settings paths gives the window: its caption, and
// whether a portable run could record its flag in the marker.
struct TConfigSetup {
    std::string Caption;
    bool MarkerWritten = true;
};

// The first steps of start-up: the separators, the start size, where the
// program runs from and whether it is portable, then SetupConfigPaths.
TConfigSetup StartMainUnit(TMainUnit& unit, const TStartEnvironment& environment);

// Chooses the settings folder and file, makes the folder, and records the
// portable flag when portable. A folder or marker that cannot be written
// leaves the paths in use all the same: the saves of this run fail quietly.
TConfigSetup SetupConfigPaths(TMainUnit& unit, const TStartEnvironment& environment);

// The unit's flags for the options dialog, and back.
TOptionFlags OptionFlagsOf(const TMainUnit& unit);
void TakeOptionFlags(TMainUnit& unit, const TOptionFlags& flags);

// The unit's option flags as stored, and back; back with the open list and
// its position, or the missing start list while that is kept.
void TakeStoredOptions(TMainUnit& unit, const TMainSettings& stored);
void PutOptions(const TMainUnit& unit, TMainSettings& settings);
// Writes RowSelect with the list editor's keys as they stand in the
// settings file, in one save, as the editor writes them.
void StoreRowSelect(const TMainUnit& unit);

// The list start-up opens: the stored list when its file exists, else the
// built-in "colors.txt" of the configuration folder.
struct TStartList {
    std::string FileName;
    bool Stored = false;     // the stored list, whose stored position applies
    std::string StoredFile;  // the list the settings name (or its default)
};
TStartList StartListOf(const TIniFile& ini, const TMainUnit& unit);

// After start-up opened its list: a stored list that was missing stays in
// the settings, with its stored position, in place of the one opened.
void KeepMissingStartList(TMainUnit& unit, const TStartList& startList, int storedPosition);
// After a list was opened: once it is another one than start-up's
// replacement, the settings name that one instead.
void ForgetMissingStartListUnlessOpen(TMainUnit& unit);

// The last steps of shut-down: writes what changed since start-up into the
// settings file as it stands, waits, and records the portable flag in the
// marker, unless the marker is missing and the program is not portable.
// Gives how the settings were saved, for the window to tell the user; the
// marker fails quietly.
platform::FileResult FinishMainUnit(const TMainUnit& unit, const TMainSettings& settings,
                                    const TStartEnvironment& environment);
