#pragma once

// The main window's and the list editor's keys in the settings file, with
// their defaults, and the places the program keeps its files.

#include "Version.h"
#include "colour/ColorValue.h"

#include <array>
#include <string>

class TIniFile;

inline constexpr int StackSize = 15;
inline constexpr const char* NoColorList = "[none]";
inline constexpr const char* PortableMarkerName = "hh_portable.ini";
// "HueHarvester 3.4", and with " p" for a portable copy.
inline constexpr const char* WindowTitle = HH_PRODUCT_NAME " " HH_VERSION;
inline constexpr const char* PortableWindowTitle = HH_PRODUCT_NAME " " HH_VERSION " p";

// The look the main window gives its colour-list combo: a fixed 194 x 30
// box whose swatch ends at x 95, names 8 pixels after it, rows of 24 pixels
// and 16 of them in the drop-down list.
struct TColorComboLook {
    int Width;
    int Height;
    int RectWidth;
    int BottomMargin;
    int Spacing;
    int DropDownCount;
    int ItemHeight;
};
inline constexpr TColorComboLook MainColorComboLook = {
    .Width = 194, .Height = 30, .RectWidth = 95, .BottomMargin = 0, .Spacing = 8,
    .DropDownCount = 16, .ItemHeight = 24};

struct TMainSettings {
    int Top = 15;
    int Left = 15;
    int Zoom = 9;
    int LensSize = 150;
    TColor Color = 1250280; // $1313E8
    std::array<TColor, StackSize> StackColors = {
        14599344, 15130800, 15128749, 15453831, 16436871, 16760576, 16748574, 15570276,
        15624315, 14772545, 16711680, 13434880, 9109504, 8388608, 7346457};
    std::string ColorListFile;
    int ColorComboBox = 0;
    int CopyAs = 0;
    bool lOnTop = false;
    bool BigSmall = true;
    bool ShowColorNames = true;
    bool lAuto = true;
    bool ShowTitleBar = true;
    bool lEscapeButton = false;
    // Written at exit for the window's compact mode; read only so that the
    // exit can tell whether they changed.
    int ClientHeight = 0;
    std::string CapButton = "+";
    int ImageIndex = 60;
};

// Every key the start-up reads, except the stored list, whose default is
// only known once the catalogues are written.
TMainSettings ReadMainSettings(const TIniFile& ini);
// The stored list path ("Color"/"kleurenlijst").
std::string ReadStoredListFile(const TIniFile& ini, const std::string& defaultFile);
// Writes, in one save and in the order of the shut-down, the keys whose
// value differs from atStart (what the start-up read) and those the file
// does not hold yet. A key this run left as it found it is not written, so
// that another instance sharing the settings file keeps what it stored.
void WriteMainSettings(TIniFile& ini, const TMainSettings& settings, const TMainSettings& atStart);

// The list editor's keys: its window's place in "EdWindow" and its options
// in "Options".
struct TEditListSettings {
    int Top = 10;
    int Left = 10;
    int rgSearchDuplicates = 1; // the button of "Search for duplicates": 0 name, 1 colour
    bool cbShowRGB = false;
    bool lSortNameAZ = true;
    bool lSortColorLD = true;
    bool RowSelect = true;

    static TEditListSettings Read(const TIniFile& ini);
    // Writes every key, in the order the editor writes them when it loses
    // the activation, in one save.
    void Write(TIniFile& ini) const;
};

// Where the settings live: beside the executable when portable, else in a
// folder of the application's name under the user's configuration folder.
struct TConfigPaths {
    std::string ConfigDir;    // ends with "/"; holds the catalogues
    std::string ProgramDir;   // the executable's folder, portable mode only
    std::string IniFileName;  // <application name>.ini in ConfigDir or ProgramDir
    std::string Caption;
};

// exeFolder ends with "/"; the application name is the executable's file
// name without its extension.
TConfigPaths ConfigPathsFor(const std::string& exeFolder, const std::string& applicationName,
                            const std::string& userConfigHome, bool portable);

// The twenty custom colours of the colour dialog.
inline constexpr std::array<const char*, 20> CustomColors = {
    "ColorA=000000", "ColorB=000080", "ColorC=008000", "ColorD=008080", "ColorE=800000",
    "ColorF=800080", "ColorG=808000", "ColorH=808080", "ColorI=C0C0C0", "ColorJ=0000FF",
    "ColorK=00FF00", "ColorL=00FFFF", "ColorM=FF0000", "ColorN=FF00FF", "ColorO=FFFF00",
    "ColorP=FFFFFF", "ColorQ=C0DCC0", "ColorR=F0CAA6", "ColorS=F0FBFF", "ColorT=A4A0A0"};
