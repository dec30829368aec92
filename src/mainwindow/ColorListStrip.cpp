#include "mainwindow/ColorListStrip.h"

#include "controls/rvkColorComboBoxEX.h"
#include "core/ColorLists.h"
#include "core/DropDownWidth.h"
#include "core/DialogMemory.h"
#include "core/MainUnit.h"
#include "core/Startup.h"
#include "core/TextWidthBound.h"
#include "desktop/Dialogs.h"
#include "desktop/FileDialogs.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <exception>
#include <utility>
#include <vector>

namespace {

// A hint is one line, and no screen shows more of it than this; laying out
// the whole of a name of megabytes would stop the window for seconds.
constexpr std::size_t MaxHintBytes = 4096;

QString HintOf(const std::string& name)
{
    if (name.size() <= MaxHintBytes)
        return QString::fromStdString(name);
    std::size_t end = MaxHintBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;  // not inside a character
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(end)) + QChar(0x2026);
}

} // namespace

TColorListStrip::TColorListStrip(TRVKColorComboBoxEX& combo, TMainUnit& unit, QObject* parent)
    : QObject(parent)
    , combo_(combo)
    , unit_(unit)
{
}

void TColorListStrip::ShowListInTitle(const TCurrentColorList& list, const TRVKColorComboBoxEX& combo)
{
    const QString title = QString::fromUtf8(unit_.Portable ? PortableWindowTitle : WindowTitle);
    if (!list.IsOpen()) {
        emit titleChanged(title);
        return;
    }
    const QString fileName = QFileInfo(QString::fromStdString(list.FileName())).fileName();
    emit titleChanged(title + QStringLiteral(" - ") + fileName + QStringLiteral(" - ")
                      + QString::number(combo.ColorList().size()));
}

void TColorListStrip::Open(const std::string& fileName, TRVKColorComboBoxEX& combo, TCurrentColorList& list)
{
    // The file is read into a list of its own; the open list is swapped out
    // whole rather than copied, and kept until the combo box holds the new
    // lines, as are the combo box's own.
    TCurrentColorList opened;
    const ColorListLoad load = opened.Open(fileName, unit_.NameSeparator);
    if (load.outcome == ColorListLoad::Outcome::NotAColorList) {
        platform::showMessage(QStringLiteral("Cannot open this file because it is not a Color List file."));
        // Its own file refused: the lines it holds are no longer the file's,
        // and an add or a delete would write them back over it.
        if (fileName == list.FileName()) {
            list.Close();
            combo.Clear();
            combo.SetColorList({});
            combo.update();
            emit openListChanged();
        }
    }
    if (load.outcome != ColorListLoad::Outcome::Opened) {
        // The title names the list that stays open, or none once its own
        // file was refused: never the refused file, never a closed list.
        ShowListInTitle(list, combo);
        return;
    }
    std::swap(list, opened);
    ShowList(combo, list, std::move(opened));
}

void TColorListStrip::ShowList(TRVKColorComboBoxEX& combo, TCurrentColorList& list, TCurrentColorList previousList)
{
    const int previousIndex = combo.ItemIndex();
    platform::TextLines previousRows = combo.TakeColorList();
    try {
        combo.SetColorList(list.Lines());
        combo.SetItemIndex(0);
        combo.update();
        ShowListInTitle(list, combo);
        ForgetMissingStartListUnlessOpen(unit_);
        emit openListChanged();
    } catch (const std::exception&) {
        list = std::move(previousList);
        combo.SetColorList(previousRows);
        combo.SetItemIndex(previousIndex);
        platform::dialogs().messageBox(QStringLiteral("er is ergens iets fout gegaan"), {},
                                       platform::MsgIcon::None, platform::MsgButtons::Ok);
    }
}

void TColorListStrip::OpenWithDialog()
{
    platform::FileDialogRequest request;
    request.initialDir = QString::fromStdString(unit_.ConfigDir);
    request.filterIndex = ReadFilesInteger("FI", unit_.IniFileName);
    const std::optional<platform::FileDialogAnswer> answer = platform::dialogs().openFile(request);
    if (!answer)
        return;
    const std::string fileName = answer->fileName.toStdString();
    // The dialog memory is a convenience: when the settings file cannot be
    // written the user hears why, and the chosen list still opens.
    const FilesWriteResult folder = WriteFilesPath(fileName, "LOP", unit_.IniFileName);
    const FilesWriteResult filter = WriteFilesInteger(answer->filterIndex, "FI", unit_.IniFileName);
    if (!folder.ok())
        platform::dialogs().showError(QString::fromStdString(folder.message));
    else if (!filter.ok())
        platform::dialogs().showError(QString::fromStdString(filter.message));
    if (!CommandMayGoOn())
        return;
    Open(fileName, combo_, unit_.CurrentList);
    ShowNameHint();
    emit currentListReplaced();
}

void TColorListStrip::OpenDropped(const QStringList& fileNames)
{
    if (fileNames.isEmpty())
        return;
    const std::string fileName = fileNames.first().toStdString();
    if (IsExcludedFromDrop(fileName) || !CommandMayGoOn())
        return;
    Open(fileName, combo_, unit_.CurrentList);
}

std::optional<TColor> TColorListStrip::ColorAt(int index) const
{
    const platform::TextLines& lines = combo_.ColorList();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return std::nullopt;
    return EntryColor(std::string(lines[static_cast<std::size_t>(index)]), unit_.NameSeparator,
                      unit_.ValueSeparator);
}

void TColorListStrip::ShowNameHint()
{
    const platform::TextLines& lines = unit_.CurrentList.Lines();
    const int index = combo_.ItemIndex();
    const bool valid = index >= 0 && index < static_cast<int>(lines.size());
    combo_.setToolTip(valid ? HintOf(EntryName(std::string(lines[static_cast<std::size_t>(index)]), unit_.NameSeparator))
                            : QString());
}

std::optional<WriteOver> TColorListStrip::MayWriteCurrentList()
{
    const ColorListWriteCheck check = unit_.CurrentList.CheckBeforeSave();
    switch (check.verdict) {
    case ColorListWriteCheck::Verdict::Write:
        return WriteOver::VersionRead;
    case ColorListWriteCheck::Verdict::Refuse:
        platform::dialogs().showError(QString::fromStdString(check.text));
        return std::nullopt;
    case ColorListWriteCheck::Verdict::Ask:
        if (platform::dialogs().messageBox(QString::fromStdString(check.text), {}, platform::MsgIcon::Warning,
                                           platform::MsgButtons::YesNo)
            == platform::MsgResult::Yes)
            return WriteOver::AnyVersion;
        return std::nullopt;
    }
    return std::nullopt;
}

bool TColorListStrip::SaveAndReopen()
{
    TCurrentColorList& list = unit_.CurrentList;
    const std::optional<WriteOver> over = MayWriteCurrentList();
    if (!over) {
        // Nothing written: the edit is taken back and the list shows what
        // the file holds now.
        list.RollBack();
        Open(list.FileName(), combo_, list);
        return false;
    }
    if (const TStatus saved = list.SaveOrRollBack(*over); !saved.ok()) {
        platform::dialogs().showError(QString::fromStdString(saved.message));
        return false;
    }
    // The lines just written are the file's: the combo takes them over as
    // they are, rather than the file being read and cut into lines again.
    ShowList(combo_, list, list);
    emit currentListReplaced();
    return true;
}

void TColorListStrip::AddColor(TColor color)
{
    if (!unit_.CurrentList.IsOpen())
        return;
    const std::optional<QString> name =
        platform::dialogs().inputQuery(QStringLiteral("HueHarvester"), QStringLiteral("Color Name"), QString());
    if (!name)
        return;
    if (const std::optional<std::string> refusal =
            UnencodableNameMessage(name->toStdString(), unit_.CurrentList.Document().encoding)) {
        platform::showMessage(QString::fromStdString(*refusal));
        return;
    }
    if (!CommandMayGoOn())
        return;
    unit_.CurrentList.AddFirst(ColorEntryText(name->toStdString(), color, unit_.NameSeparator, unit_.ValueSeparator));
    SaveAndReopen();
}

void TColorListStrip::DeleteSelected()
{
    TCurrentColorList& list = unit_.CurrentList;
    if (!list.IsOpen())
        return;
    const platform::TextLines& lines = list.Lines();
    const int index = combo_.ItemIndex();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    const std::string line(lines[static_cast<std::size_t>(index)]);
    const std::string name = EntryName(line, unit_.NameSeparator);
    if (lines.size() == 1) {
        platform::showMessage(QStringLiteral("The last Color in the List may not be removed."));
        return;
    }
    const platform::MsgResult answer = platform::dialogs().messageBox(
        QStringLiteral("Are You Sure to delete Color \r") + QString::fromStdString(name), {},
        platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::MsgResult::Yes || !CommandMayGoOn())
        return;
    // Applying the editor's changes may have rewritten the list: the entry
    // confirmed is looked for again, and when it is gone nothing is deleted.
    const std::optional<std::size_t> at = list.IndexOf(line, static_cast<std::size_t>(index));
    if (!at || list.Lines().size() < 2)
        return;
    list.Delete(*at);
    SaveAndReopen();
}

bool TColorListStrip::AppendEntries(const std::vector<std::string>& entries)
{
    if (!unit_.CurrentList.IsOpen() || !CommandMayGoOn())
        return false;
    unit_.CurrentList.AddLast(entries);
    return SaveAndReopen();
}

void TColorListStrip::FitDropDownWidth()
{
    // The combo measures its rows once per list, and only those that can widen it.
    combo_.SetDroppedWidth(DropDownListWidth(combo_.width(), combo_.RectWidth(), combo_.RowTextWidths()));
}

bool TColorListStrip::WriteCatalogue(const std::string& fileName, std::span<const CatalogueEntry> catalogue)
{
    const TStatus saved = WriteCatalogueFile(fileName, catalogue, unit_.NameSeparator, unit_.ValueSeparator);
    if (!saved.ok()) {
        platform::dialogs().showError(QStringLiteral("The built-in color list %1 could not be written: %2")
                                          .arg(QString::fromStdString(fileName), QString::fromStdString(saved.message)));
        return false;
    }
    return true;
}

void TColorListStrip::CreateColorsFile(const std::string& FileName)
{
    WriteAndOpenCatalogue(FileName, ColorsCatalogue());
}

void TColorListStrip::CreateColorsListFile(const std::string& FileName)
{
    WriteCatalogue(FileName, ColorsListCatalogue());
}

void TColorListStrip::CreateHtmlColorListFile(const std::string& FileName)
{
    WriteAndOpenCatalogue(FileName, HtmlColorListCatalogue());
}

void TColorListStrip::WriteAndOpenCatalogue(const std::string& fileName, std::span<const CatalogueEntry> catalogue)
{
    if (!WriteCatalogue(fileName, catalogue))
        return;
    sleep_(SettleMilliseconds);
    Open(fileName, combo_, unit_.CurrentList);
}

void TColorListStrip::OpenCatalogues(const std::function<void(int milliseconds)>& sleep)
{
    const QScopedValueRollback keepSleep(sleep_, sleep);
    const struct {
        std::string_view name;
        void (TColorListStrip::*writer)(const std::string&);
    } catalogues[] = {
        {ColorsFileName, &TColorListStrip::CreateColorsFile},
        {ColorsListFileName, &TColorListStrip::CreateColorsListFile},
        {HtmlColorListFileName, &TColorListStrip::CreateHtmlColorListFile},
    };
    for (const auto& catalogue : catalogues) {
        unit_.CatalogueFileName = unit_.ConfigDir + std::string(catalogue.name);
        if (!platform::fileExists(unit_.CatalogueFileName))
            (this->*catalogue.writer)(unit_.CatalogueFileName);
    }
}
