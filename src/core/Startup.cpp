/*
 * Runs the start-up and shut-down steps that need no window: locating the executable, reading and
 * writing the portable flag in an ini marker, making the settings folder and writing catalogues as
 * colour-list files. Each step that can fail returns a TStatus and shows nothing.
 */
#include "core/Startup.h"

#include "base/TextFile.h"
#include "support/MyIniFiles.h"
#include "support/NewCSV.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace {

TStatus WritePortableFlag(const std::string& portableIniName, const std::string& section,
                                 const std::string& ident, bool portable)
{
    TIniFile marker(portableIniName);
    marker.WriteBool(section, ident, portable);
    return marker.LastWrite();
}

} // namespace

TProgramLocation ProgramLocationOf(const std::string& executableFile)
{
    const QFileInfo executable(QString::fromStdString(executableFile));
    TProgramLocation location;
    // The trailing "/" lets file names be appended directly, as PortableIniName is;
    // completeBaseName drops only the last extension, so "a.b.exe" gives "a.b".
    location.ExeFolder = executable.absolutePath().toStdString() + "/";
    location.ApplicationName = executable.completeBaseName().toStdString();
    location.PortableIniName = location.ExeFolder + PortableMarkerName;
    return location;
}

bool ReadPortableFlag(const std::string& portableIniName)
{
    return IniReadBool("options", "portable", false, portableIniName);
}

TStatus WritePortableFlagAtStart(const std::string& portableIniName, bool portable)
{
    return WritePortableFlag(portableIniName, "Options", "portable", portable);
}

TStatus WritePortableFlagAtExit(const std::string& portableIniName, bool portable)
{
    return WritePortableFlag(portableIniName, "options", "Portable", portable);
}

TStatus CreateSettingsFolder(const TConfigPaths& paths, bool portable)
{
    const std::string& folder = portable ? paths.ProgramDir : paths.ConfigDir;
    // mkpath also succeeds when the folder already exists, so this can run on every start.
    if (QDir().mkpath(QString::fromStdString(folder)))
        return {};
    return TStatus::Failure("the folder " + folder + " could not be created");
}

TStatus WriteCatalogueFile(const std::string& fileName, std::span<const CatalogueEntry> catalogue,
                                  std::string_view nameSeparator, std::string_view valueSeparator)
{
    // The entries go through the field splitter as one "/"-joined text, as
    // the catalogues have always been written: no entry holds a "/".
    std::string text;
    // The first entry gets no leading "/", so n entries give n - 1 separators; the splitter's
    // fields become the saved lines, in UTF-8.
    for (const std::string& entry : CatalogueLines(catalogue, nameSeparator, valueSeparator))
        text += (text.empty() ? "" : "/") + entry;
    TNewCSV CSV;
    CSV.SetSeparator("/");
    CSV.SetSourceString(text);
    return TStatus(platform::saveTextFile(fileName, {CSV.FieldList(), platform::TextEncoding::Utf8}));
}
