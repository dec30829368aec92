/*
 * Runs the steps of start-up and shut-down that need no widgets. StartMainUnit sets fixed values,
 * finds the program's folder and portable flag, then calls SetupConfigPaths, which chooses the
 * paths and creates the folder; both must run before anything uses IniFileName. The option flags
 * move between the unit, the stored settings and the options dialog. The start-list functions
 * decide which list opens, and they keep a missing stored list in the settings until another list
 * is opened. FinishMainUnit writes the settings that changed, waits, and then updates the portable
 * marker.
 */
#include "core/MainUnit.h"

#include "core/Catalogues.h"
#include "core/Startup.h"
#include "support/MyIniFiles.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThread>

namespace {

// The main window's size at start, frame included.
constexpr int StartWidth = 380;
constexpr int StartHeight = 387;

} // namespace

TStartEnvironment TStartEnvironment::OfThisProcess()
{
    TStartEnvironment environment;
    environment.ExecutableFile = QCoreApplication::applicationFilePath().toStdString();
    environment.UserConfigHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    environment.Sleep = [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); };
    return environment;
}

TConfigSetup StartMainUnit(TMainUnit& unit, const TStartEnvironment& environment)
{
    unit.NameSeparator = ",";
    unit.ValueSeparator = " ";
    unit.StartHeight = StartHeight;
    unit.StartWidth = StartWidth;
    const TProgramLocation location = ProgramLocationOf(environment.ExecutableFile);
    // ConfigDir holds the executable's folder for now: SetupConfigPaths passes it to
    // ConfigPathsFor as exeFolder and then replaces it with the real settings folder.
    unit.ConfigDir = location.ExeFolder;
    unit.PortableIniName = location.PortableIniName;
    unit.Portable = ReadPortableFlag(unit.PortableIniName);
    return SetupConfigPaths(unit, environment);
}

TConfigSetup SetupConfigPaths(TMainUnit& unit, const TStartEnvironment& environment)
{
    // The application name is worked out again from the executable path, because the unit does not
    // store it.
    const TConfigPaths paths = ConfigPathsFor(unit.ConfigDir, ProgramLocationOf(environment.ExecutableFile).ApplicationName,
                                              environment.UserConfigHome, unit.Portable);
    unit.ConfigDir = paths.ConfigDir;
    unit.ProgramDir = paths.ProgramDir;
    unit.IniFileName = paths.IniFileName;
    CreateSettingsFolder(paths, unit.Portable);
    // MarkerWritten keeps its default of true unless a portable run tries to write the marker and
    // fails.
    TConfigSetup setup{paths.Caption};
    if (unit.Portable)
        setup.MarkerWritten = WritePortableFlagAtStart(unit.PortableIniName, unit.Portable).ok();
    return setup;
}

void TakeStoredOptions(TMainUnit& unit, const TMainSettings& stored)
{
    unit.lOnTop = stored.lOnTop;
    unit.BigSmall = stored.BigSmall;
    unit.ShowColorNames = stored.ShowColorNames;
    unit.lAuto = stored.lAuto;
    unit.ShowTitleBar = stored.ShowTitleBar;
    unit.lEscapeButton = stored.lEscapeButton;
}

TOptionFlags OptionFlagsOf(const TMainUnit& unit)
{
    return {.lAuto = unit.lAuto,
            .ShowColorNames = unit.ShowColorNames,
            .lEscapeButton = unit.lEscapeButton,
            .RowSelect = unit.RowSelect,
            .Portable = unit.Portable};
}

void TakeOptionFlags(TMainUnit& unit, const TOptionFlags& flags)
{
    unit.lAuto = flags.lAuto;
    unit.ShowColorNames = flags.ShowColorNames;
    unit.lEscapeButton = flags.lEscapeButton;
    unit.RowSelect = flags.RowSelect;
    unit.Portable = flags.Portable;
}

void StoreRowSelect(const TMainUnit& unit)
{
    TIniFile ini(unit.IniFileName);
    // The editor's keys are read first because Write writes every key; this way only RowSelect
    // changes and the others are written back as the file holds them.
    TEditListSettings settings = TEditListSettings::Read(ini);
    settings.RowSelect = unit.RowSelect;
    settings.Write(ini);
}

void PutOptions(const TMainUnit& unit, TMainSettings& settings)
{
    settings.ColorListFile = unit.ColorListFile();
    // While a missing start list is kept, the settings name it and its stored position, not the
    // built-in list that was opened in its place.
    if (unit.MissingStartList) {
        settings.ColorListFile = unit.MissingStartList->FileName;
        settings.ColorComboBox = unit.MissingStartList->Position;
    }
    settings.lOnTop = unit.lOnTop;
    settings.BigSmall = unit.BigSmall;
    settings.ShowColorNames = unit.ShowColorNames;
    settings.lAuto = unit.lAuto;
    settings.ShowTitleBar = unit.ShowTitleBar;
    settings.lEscapeButton = unit.lEscapeButton;
}

TStartList StartListOf(const TIniFile& ini, const TMainUnit& unit)
{
    const std::string builtIn = unit.ConfigDir + std::string(ColorsFileName);
    // With no list open yet, the built-in file is the default when the settings name no list.
    const std::string stored = ReadStoredListFile(ini, unit.CurrentList.IsOpen() ? unit.ColorListFile() : builtIn);
    if (platform::fileExists(stored)) // byte for byte, as the open reads it
        return {stored, true, stored};
    return {builtIn, false, stored};
}

void KeepMissingStartList(TMainUnit& unit, const TStartList& startList, int storedPosition)
{
    // When the stored list itself was opened, there is nothing to keep in its place.
    if (startList.Stored)
        return;
    unit.MissingStartList = TMainUnit::TMissingList{startList.StoredFile, storedPosition, unit.ColorListFile()};
}

void ForgetMissingStartListUnlessOpen(TMainUnit& unit)
{
    // The missing list is forgotten only when the open list is not the replacement, so reopening
    // the built-in list keeps it in the settings.
    if (unit.MissingStartList && unit.ColorListFile() != unit.MissingStartList->OpenedInstead)
        unit.MissingStartList.reset();
}

platform::FileResult FinishMainUnit(const TMainUnit& unit, const TMainSettings& settings,
                                    const TStartEnvironment& environment)
{
    platform::FileResult saved;
    {
        TIniFile ini(unit.IniFileName);
        WriteMainSettings(ini, settings, unit.StoredSettings);
        saved = ini.LastWrite();
    }
    // The wait comes between the settings file and the marker, the two files written at shut-down.
    environment.Sleep(SettleMilliseconds);
    // A missing marker already says "not portable": an installed copy run by
    // root would otherwise leave one in bin/ at every exit.
    if (unit.Portable || platform::fileExists(unit.PortableIniName))
        WritePortableFlagAtExit(unit.PortableIniName, unit.Portable);
    return saved;
}
