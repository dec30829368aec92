#pragma once

// The start-up and shut-down work that needs no window: where the program
// runs from, the portable flag in its marker file, the folder the settings
// go to, and the built-in catalogues written as colour-list files. Each
// file step gives its outcome as a value; the main window decides what the
// user sees of a failure.

#include "base/Status.h"
#include "core/Catalogues.h"
#include "core/MainSettings.h"

#include <span>
#include <string>
#include <string_view>

// Where the running executable lives and what it is called.
struct TProgramLocation {
    std::string ExeFolder;        // absolute, ends with "/"
    std::string ApplicationName;  // the file name without its extension
    std::string PortableIniName;  // ExeFolder + "hh_portable.ini"
};

TProgramLocation ProgramLocationOf(const std::string& executableFile);

// "options"/"portable" of the marker file; a missing marker means not portable.
bool ReadPortableFlag(const std::string& portableIniName);

// Start-up records the flag once the portable paths are chosen
// ("Options"/"portable"), shut-down records it on every run
// ("options"/"Portable"); the store ignores the case, so both name the one
// entry of a marker that exists already.
TStatus WritePortableFlagAtStart(const std::string& portableIniName, bool portable);
TStatus WritePortableFlagAtExit(const std::string& portableIniName, bool portable);

// Makes the folder the settings file goes to (ProgramDir when portable,
// else ConfigDir), with any missing parents.
TStatus CreateSettingsFolder(const TConfigPaths& paths, bool portable);

// Writes a catalogue as a colour-list file, one entry a line, atomically.
TStatus WriteCatalogueFile(const std::string& fileName, std::span<const CatalogueEntry> catalogue,
                                  std::string_view nameSeparator, std::string_view valueSeparator);
