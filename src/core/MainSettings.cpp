#include "core/MainSettings.h"

#include "support/MyIniFiles.h"

#include <vector>

namespace {

std::string StackKey(int i)
{
    return "St" + std::to_string(i + 1);
}

std::string BoolText(bool value)
{
    return value ? "1" : "0";
}

// One key and its value as the store writes it.
struct TSettingsEntry {
    const char* Section;
    std::string Ident;
    std::string Value;
};

// The main window's keys in the order the shut-down writes them.
std::vector<TSettingsEntry> MainSettingsEntries(const TMainSettings& s)
{
    std::vector<TSettingsEntry> entries = {
        {"Windows", "Top", std::to_string(s.Top)},
        {"Windows", "Left", std::to_string(s.Left)},
        {"Options", "spZoom", std::to_string(s.Zoom)},
        {"Options", "spWidth", std::to_string(s.LensSize)},
        {"Color", "pNewColor", std::to_string(s.Color)},
        {"Color", "ColorComboBox", std::to_string(s.ColorComboBox)},
        {"Color", "kleurenlijst", s.ColorListFile},
    };
    for (int i = 0; i < StackSize; ++i)
        entries.push_back({"StackColors", StackKey(i), std::to_string(s.StackColors[i])});
    const std::vector<TSettingsEntry> options = {
        {"Options", "CopyAs", std::to_string(s.CopyAs)},
        {"Options", "lOnTop", BoolText(s.lOnTop)},
        {"Options", "BigSmall", BoolText(s.BigSmall)},
        {"Options", "ClientHeight", std::to_string(s.ClientHeight)},
        {"Options", "CapButton", s.CapButton},
        {"Options", "ImageIndex", std::to_string(s.ImageIndex)},
        {"Options", "ShowColorNames", BoolText(s.ShowColorNames)},
        {"Options", "lAuto", BoolText(s.lAuto)},
        {"Options", "ShowTitleBar", BoolText(s.ShowTitleBar)},
        // Written in lower case; the store finds it in the one section all the same.
        {"options", "lEscapeButton", BoolText(s.lEscapeButton)},
    };
    entries.insert(entries.end(), options.begin(), options.end());
    return entries;
}

} // namespace

TMainSettings ReadMainSettings(const TIniFile& ini)
{
    const TMainSettings d;
    TMainSettings s;
    s.Top = ini.ReadInteger("Windows", "Top", d.Top);
    s.Left = ini.ReadInteger("Windows", "Left", d.Left);
    s.Zoom = ini.ReadInteger("Options", "spZoom", d.Zoom);
    s.LensSize = ini.ReadInteger("Options", "spWidth", d.LensSize);
    s.Color = ini.ReadInteger("Color", "pNewColor", d.Color);
    for (int i = 0; i < StackSize; ++i)
        s.StackColors[i] = ini.ReadInteger("StackColors", StackKey(i), d.StackColors[i]);
    s.ColorComboBox = ini.ReadInteger("Color", "ColorComboBox", d.ColorComboBox);
    s.CopyAs = ini.ReadInteger("Options", "CopyAs", d.CopyAs);
    s.lOnTop = ini.ReadBool("Options", "lOnTop", d.lOnTop);
    s.BigSmall = ini.ReadBool("Options", "BigSmall", d.BigSmall);
    s.ShowColorNames = ini.ReadBool("Options", "ShowColorNames", d.ShowColorNames);
    s.lAuto = ini.ReadBool("Options", "lAuto", d.lAuto);
    s.ShowTitleBar = ini.ReadBool("Options", "ShowTitleBar", d.ShowTitleBar);
    // Written in lower case; the store finds it in the one section all the same.
    s.lEscapeButton = ini.ReadBool("options", "lEscapeButton", d.lEscapeButton);
    s.ClientHeight = ini.ReadInteger("Options", "ClientHeight", d.ClientHeight);
    s.CapButton = ini.ReadString("Options", "CapButton", d.CapButton);
    s.ImageIndex = ini.ReadInteger("Options", "ImageIndex", d.ImageIndex);
    return s;
}

std::string ReadStoredListFile(const TIniFile& ini, const std::string& defaultFile)
{
    return ini.ReadString("Color", "kleurenlijst", defaultFile);
}

void WriteMainSettings(TIniFile& ini, const TMainSettings& settings, const TMainSettings& atStart)
{
    const std::vector<TSettingsEntry> now = MainSettingsEntries(settings);
    const std::vector<TSettingsEntry> before = MainSettingsEntries(atStart);
    ini.BeginUpdate();
    for (std::size_t i = 0; i < now.size(); ++i) {
        const TSettingsEntry& entry = now[i];
        if (entry.Value != before[i].Value || !ini.ValueExists(entry.Section, entry.Ident))
            ini.WriteString(entry.Section, entry.Ident, entry.Value);
    }
    ini.EndUpdate();
}

TEditListSettings TEditListSettings::Read(const TIniFile& ini)
{
    const TEditListSettings d;
    TEditListSettings s;
    s.Top = ini.ReadInteger("EdWindow", "Top", d.Top);
    s.Left = ini.ReadInteger("EdWindow", "Left", d.Left);
    s.rgSearchDuplicates = ini.ReadInteger("Options", "rgSearchDuplicates", d.rgSearchDuplicates);
    s.cbShowRGB = ini.ReadBool("Options", "cbShowRGB", d.cbShowRGB);
    s.lSortNameAZ = ini.ReadBool("Options", "lSortNameAZ", d.lSortNameAZ);
    s.lSortColorLD = ini.ReadBool("Options", "lSortColorLD", d.lSortColorLD);
    s.RowSelect = ini.ReadBool("Options", "RowSelect", d.RowSelect);
    return s;
}

void TEditListSettings::Write(TIniFile& ini) const
{
    ini.BeginUpdate();
    ini.WriteInteger("EdWindow", "Top", Top);
    ini.WriteInteger("EdWindow", "Left", Left);
    ini.WriteInteger("Options", "rgSearchDuplicates", rgSearchDuplicates);
    ini.WriteBool("Options", "cbShowRGB", cbShowRGB);
    ini.WriteBool("Options", "lSortNameAZ", lSortNameAZ);
    ini.WriteBool("Options", "lSortColorLD", lSortColorLD);
    ini.WriteBool("Options", "RowSelect", RowSelect);
    ini.EndUpdate();
}

TConfigPaths ConfigPathsFor(const std::string& exeFolder, const std::string& applicationName,
                            const std::string& userConfigHome, bool portable)
{
    TConfigPaths paths;
    const std::string iniName = applicationName + ".ini";
    if (portable) {
        paths.ConfigDir = exeFolder;
        paths.ProgramDir = exeFolder;
        paths.IniFileName = exeFolder + iniName;
        paths.Caption = PortableWindowTitle;
    } else {
        paths.ConfigDir = userConfigHome + "/" + applicationName + "/";
        paths.IniFileName = paths.ConfigDir + iniName;
        paths.Caption = WindowTitle;
    }
    return paths;
}
