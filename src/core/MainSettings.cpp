#include "core/MainSettings.h"

#include "support/MyIniFiles.h"

namespace {

std::string StackKey(int i)
{
    return "St" + std::to_string(i + 1);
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
    return s;
}

std::string ReadStoredListFile(const TIniFile& ini, const std::string& defaultFile)
{
    return ini.ReadString("Color", "kleurenlijst", defaultFile);
}

void WriteMainSettings(TIniFile& ini, const TMainSettings& s)
{
    ini.WriteInteger("Windows", "Top", s.Top);
    ini.WriteInteger("Windows", "Left", s.Left);
    ini.WriteInteger("Options", "spZoom", s.Zoom);
    ini.WriteInteger("Options", "spWidth", s.LensSize);
    ini.WriteInteger("Color", "pNewColor", s.Color);
    ini.WriteInteger("Color", "ColorComboBox", s.ColorComboBox);
    ini.WriteString("Color", "kleurenlijst", s.ColorListFile);
    for (int i = 0; i < StackSize; ++i)
        ini.WriteInteger("StackColors", StackKey(i), s.StackColors[i]);
    ini.WriteInteger("Options", "CopyAs", s.CopyAs);
    ini.WriteBool("Options", "lOnTop", s.lOnTop);
    ini.WriteBool("Options", "BigSmall", s.BigSmall);
    ini.WriteInteger("Options", "ClientHeight", s.ClientHeight);
    ini.WriteString("Options", "CapButton", s.CapButton);
    ini.WriteInteger("Options", "ImageIndex", s.ImageIndex);
    ini.WriteBool("Options", "ShowColorNames", s.ShowColorNames);
    ini.WriteBool("Options", "lAuto", s.lAuto);
    ini.WriteBool("Options", "ShowTitleBar", s.ShowTitleBar);
    ini.WriteBool("options", "lEscapeButton", s.lEscapeButton);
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
    ini.WriteInteger("EdWindow", "Top", Top);
    ini.WriteInteger("EdWindow", "Left", Left);
    ini.WriteInteger("Options", "rgSearchDuplicates", rgSearchDuplicates);
    ini.WriteBool("Options", "cbShowRGB", cbShowRGB);
    ini.WriteBool("Options", "lSortNameAZ", lSortNameAZ);
    ini.WriteBool("Options", "lSortColorLD", lSortColorLD);
    ini.WriteBool("Options", "RowSelect", RowSelect);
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
