/*
 * Reads and writes the settings file through tables that pair each key with a pointer into a
 * settings struct. MainKeys and EditListKeys build such a table over a given struct. The readers
 * build it twice, once over a default-constructed struct for the fallbacks and once over the
 * struct being filled, and match the entries by index. ValueText turns any field into the text the
 * store writes, and WriteMainSettings also uses that text to compare the current values with the
 * start values. ConfigPathsFor chooses the settings folder and file from the portable flag.
 */
#include "core/MainSettings.h"

#include "support/MyIniFiles.h"

#include <type_traits>
#include <variant>
#include <vector>

namespace {

// The member that holds a key's value.
using TSettingField = std::variant<int*, bool*, std::string*>;

// One key of the settings file and the member it is read into and written
// from.
struct TSettingKey {
    const char* Section;
    std::string Ident;
    TSettingField Field;
    // A key with ReadAtStart false is skipped by ReadKeys, but WriteMainSettings still writes it
    // like any other key.
    bool ReadAtStart = true;
};

constexpr const char* StoredListSection = "Color";
constexpr const char* StoredListIdent = "kleurenlijst";

std::string StackKey(int i)
{
    // The keys are numbered from one: slot 0 is "St1" and slot 14 is "St15".
    return "St" + std::to_string(i + 1);
}

// The main window's keys in the order the shut-down writes them.
std::vector<TSettingKey> MainKeys(TMainSettings& s)
{
    std::vector<TSettingKey> keys = {
        {"Windows", "Top", &s.Top},
        {"Windows", "Left", &s.Left},
        {"Options", "spZoom", &s.Zoom},
        {"Options", "spWidth", &s.LensSize},
        {"Color", "pNewColor", &s.Color},
        {"Color", "ColorComboBox", &s.ColorComboBox},
        // Its default is only known once the catalogues are written
        // (ReadStoredListFile).
        {StoredListSection, StoredListIdent, &s.ColorListFile, false},
    };
    // The stack keys are added after the stored list and before the options, which fixes the order
    // in which the shut-down writes them.
    for (int i = 0; i < StackSize; ++i)
        keys.push_back({"StackColors", StackKey(i), &s.StackColors[i]});
    const std::vector<TSettingKey> options = {
        {"Options", "CopyAs", &s.CopyAs},
        {"Options", "lOnTop", &s.lOnTop},
        {"Options", "BigSmall", &s.BigSmall},
        {"Options", "ClientHeight", &s.ClientHeight},
        {"Options", "CapButton", &s.CapButton},
        {"Options", "ImageIndex", &s.ImageIndex},
        {"Options", "ShowColorNames", &s.ShowColorNames},
        {"Options", "lAuto", &s.lAuto},
        {"Options", "ShowTitleBar", &s.ShowTitleBar},
        // Spelt in lower case; the store finds it in the one section all the same.
        {"options", "lEscapeButton", &s.lEscapeButton},
    };
    keys.insert(keys.end(), options.begin(), options.end());
    return keys;
}

// The list editor's keys in the order it writes them.
std::vector<TSettingKey> EditListKeys(TEditListSettings& s)
{
    return {
        {"EdWindow", "Top", &s.Top},
        {"EdWindow", "Left", &s.Left},
        {"Options", "rgSearchDuplicates", &s.rgSearchDuplicates},
        {"Options", "cbShowRGB", &s.cbShowRGB},
        {"Options", "lSortNameAZ", &s.lSortNameAZ},
        {"Options", "lSortColorLD", &s.lSortColorLD},
        {"Options", "RowSelect", &s.RowSelect},
    };
}

// The value as the store writes it: numbers in decimal, flags as 1 and 0.
std::string ValueText(const TSettingField& field)
{
    return std::visit(
        [](auto* value) -> std::string {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>)
                return std::to_string(*value);
            else if constexpr (std::is_same_v<T, bool>)
                return *value ? "1" : "0";
            else
                return *value;
        },
        field);
}

// Reads the key into its member, with the member of defaults as the default.
void ReadKey(const TIniFile& ini, const TSettingKey& key, const TSettingField& fallback)
{
    std::visit(
        [&](auto* value) {
            using T = std::remove_pointer_t<decltype(value)>;
            // The fallback comes from the same table position, built by the same key function, so
            // it holds the same pointer type and std::get finds it.
            const T& otherwise = *std::get<T*>(fallback);
            if constexpr (std::is_same_v<T, int>)
                *value = ini.ReadInteger(key.Section, key.Ident, otherwise);
            else if constexpr (std::is_same_v<T, bool>)
                *value = ini.ReadBool(key.Section, key.Ident, otherwise);
            else
                *value = ini.ReadString(key.Section, key.Ident, otherwise);
        },
        key.Field);
}

// Every key of the table that the start-up reads, over the defaults.
template <typename Settings, typename Keys>
Settings ReadKeys(const TIniFile& ini, Keys keysOf)
{
    Settings defaults;
    Settings settings;
    // Both tables come from keysOf, so entry i names the same section and key in each, and
    // fallbacks[i] is the default for keys[i].
    const std::vector<TSettingKey> fallbacks = keysOf(defaults);
    const std::vector<TSettingKey> keys = keysOf(settings);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].ReadAtStart)
            ReadKey(ini, keys[i], fallbacks[i].Field);
    return settings;
}

} // namespace

TMainSettings ReadMainSettings(const TIniFile& ini)
{
    return ReadKeys<TMainSettings>(ini, MainKeys);
}

std::string ReadStoredListFile(const TIniFile& ini, const std::string& defaultFile)
{
    return ini.ReadString(StoredListSection, StoredListIdent, defaultFile);
}

void WriteMainSettings(TIniFile& ini, const TMainSettings& settings, const TMainSettings& atStart)
{
    // The tables hold pointers that are not const, so they are built over local copies rather than
    // over the const arguments.
    TMainSettings nowValues = settings;
    TMainSettings startValues = atStart;
    const std::vector<TSettingKey> now = MainKeys(nowValues);
    const std::vector<TSettingKey> before = MainKeys(startValues);
    // BeginUpdate and EndUpdate group the writes into one save of the file.
    ini.BeginUpdate();
    for (std::size_t i = 0; i < now.size(); ++i) {
        const TSettingKey& key = now[i];
        const std::string value = ValueText(key.Field);
        // For example, Zoom read as 9 at start and still 9 now is skipped when the key exists; it
        // is written when it changed or when the file lacks the key.
        if (value != ValueText(before[i].Field) || !ini.ValueExists(key.Section, key.Ident))
            ini.WriteString(key.Section, key.Ident, value);
    }
    ini.EndUpdate();
}

TEditListSettings TEditListSettings::Read(const TIniFile& ini)
{
    return ReadKeys<TEditListSettings>(ini, EditListKeys);
}

void TEditListSettings::Write(TIniFile& ini) const
{
    // The copy is needed for the same reason as in WriteMainSettings. Here every key is written,
    // changed or not.
    TEditListSettings values = *this;
    ini.BeginUpdate();
    for (const TSettingKey& key : EditListKeys(values))
        ini.WriteString(key.Section, key.Ident, ValueText(key.Field));
    ini.EndUpdate();
}

TConfigPaths ConfigPathsFor(const std::string& exeFolder, const std::string& applicationName,
                            const std::string& userConfigHome, bool portable)
{
    TConfigPaths paths;
    const std::string iniName = applicationName + ".ini";
    if (portable) {
        // exeFolder already ends with "/", so the file name is appended directly.
        paths.ConfigDir = exeFolder;
        paths.ProgramDir = exeFolder;
        paths.IniFileName = exeFolder + iniName;
        paths.Caption = PortableWindowTitle;
    } else {
        // For example, userConfigHome "/home/u/.config" and application "hh" give ConfigDir
        // "/home/u/.config/hh/" and IniFileName "/home/u/.config/hh/hh.ini"; ProgramDir stays
        // empty.
        paths.ConfigDir = userConfigHome + "/" + applicationName + "/";
        paths.IniFileName = paths.ConfigDir + iniName;
        paths.Caption = WindowTitle;
    }
    return paths;
}
