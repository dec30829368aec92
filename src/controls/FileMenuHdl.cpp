#include "controls/FileMenuHdl.h"

#include "desktop/Dialogs.h"
#include "widgets/Form.h"
#include "base/StdIniFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

const std::string RecentSection = "RecentFiles";

std::string RecentKey(int index)
{
    return "File" + std::to_string(index);
}

// A file, not a folder, of that name exists.
bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The runtime's Format with one text argument: "%s" takes the argument,
// "%%" gives a percent sign.
QString FormatWith(const QString& format, const QString& argument)
{
    QString result;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size()) {
            const QChar next = format.at(i + 1);
            if (next == QLatin1Char('s')) {
                result += argument;
                ++i;
                continue;
            }
            if (next == QLatin1Char('%')) {
                result += next;
                ++i;
                continue;
            }
        }
        result += format.at(i);
    }
    return result;
}

// The command-line argument with that number (0: the program itself); empty
// when there is none.
QString ParamStr(int index)
{
    const QStringList arguments = QCoreApplication::arguments();
    return index >= 0 && index < arguments.size() ? arguments.at(index) : QString();
}

} // namespace

TFileMenuHandler::TFileMenuHandler(platform::TForm* owner)
    : QObject(owner)
    , owner_(owner)
{
    if (!owner_)
        return;
    // The form's own OnCloseQuery stays the form's: the handler watches the
    // form's events, and a handler destroyed before its form simply stops
    // watching.
    owner_->installEventFilter(this);
    // Destroyed together with the form, the handler goes after the form's
    // own parts and must leave them alone.
    connect(owner_, &platform::TForm::destroying, this, [this] { owner_ = nullptr; });
}

TFileMenuHandler::~TFileMenuHandler()
{
    SaveRecentFiles();
}

bool TFileMenuHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != owner_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Before the form's shown(), whose receivers may choose another
        // folder.
        if (!event->spontaneous() && iniFolder_.isEmpty())
            iniFolder_ = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        break;
    case QEvent::ShowToParent:
        // Qt sends it once the show, the form's shown() included, is done,
        // and only for a show by the program (not a restore by the desktop).
        OwnerShow(watched);
        break;
    case QEvent::Close: {
        // Before the form's closeEvent, which hands the verdict to the
        // form's own OnCloseQuery, and that may change it.
        bool canClose = event->isAccepted();
        OwnerCloseQuery(watched, canClose);
        event->setAccepted(canClose);
        break;
    }
    default:
        break;
    }
    return false;
}

void TFileMenuHandler::SaveRecentFiles()
{
    if (!iniFile_)
        return;
    // A write that fails ends the saving; the list is not worth a message.
    if (iniFile_->EraseSection(RecentSection)) {
        for (int i = 0; i < recentList_.size(); ++i) {
            if (!iniFile_->WriteString(RecentSection, RecentKey(i), recentList_.at(i).toStdString()))
                break;
        }
    }
    iniFile_.reset();
}

void TFileMenuHandler::SetMaxList(int value)
{
    value = std::clamp(value, 0, MaxListLimit);
    if (value == maxList_)
        return;
    maxList_ = value;
    RebuildMenu();
}

void TFileMenuHandler::SetEnableMenuList(bool value)
{
    if (value == enableMenuList_)
        return;
    enableMenuList_ = value;
    RebuildMenu();
    if (!value && separatorItem_ && fileMenu_) {
        const QList<QAction*> items = fileMenu_->actions();
        const qsizetype separator = items.indexOf(separatorItem_.data());
        for (qsizetype i = items.size() - 1; separator >= 0 && i >= separator; --i)
            FreeItem(items.at(i));
        separatorItem_ = nullptr;
    }
}

void TFileMenuHandler::OwnerShow(QObject*)
{
    if (!iniFileName_.isEmpty())
        LoadRecentFiles();

    const QString param = ParamStr(paramCountLook_);
    if (paramCountLook_ != 0 && FileExists(param) && OnOpen && OnOpen(param)) {
        currentFileName_ = param;
        modified_ = false;
        AddToRecent();
        RebuildMenu();
        untitled_ = false;
        emit documentNamed(currentFileName_);
    } else if (loadNewOnStart_) {
        NewFile();
    }
}

void TFileMenuHandler::OwnerCloseQuery(QObject*, bool& canClose)
{
    canClose = CheckSave() && !saveCancelled_;
    saveCancelled_ = false;
}

void TFileMenuHandler::LoadRecentFiles()
{
    if (!iniFile_)
        iniFile_ = std::make_unique<platform::StdIniFile>((iniFolder_ + iniFileName_).toStdString());
    // Entries are read by position: the n-th key of the section, whatever
    // its name, stands for the value of "File" + n.
    const std::vector<std::string> keys = iniFile_->ReadSection(RecentSection);
    recentList_.clear();
    for (int i = 0; i < static_cast<int>(keys.size()); ++i)
        recentList_ << QString::fromStdString(iniFile_->ReadString(RecentSection, RecentKey(i), {}));
    for (qsizetype i = recentList_.size() - 1; i >= 0; --i) {
        if (!FileExists(recentList_.at(i)))
            recentList_.removeAt(i);
    }
    RebuildMenu();
}

void TFileMenuHandler::RebuildMenu()
{
    if (!fileMenu_)
        return;
    while (recentList_.size() > maxList_)
        recentList_.removeLast();
    if (!enableMenuList_)
        return;

    if (!separatorItem_) {
        auto* separator = new QAction(fileMenu_);
        separator->setSeparator(true);
        separator->setVisible(false);
        fileMenu_->addAction(separator);
        separatorItem_ = separator;
    }
    separatorItem_->setVisible(!recentList_.isEmpty());
    const QList<QAction*> items = fileMenu_->actions();
    for (qsizetype i = items.indexOf(separatorItem_.data()) + 1; i > 0 && i < items.size(); ++i)
        FreeItem(items.at(i));

    for (int i = 0; i < recentList_.size(); ++i) {
        // "1" to "9", then "A" to "Z".
        const QChar key(i < 9 ? 49 + i : 56 + i);
        const QString& path = recentList_.at(i);
        auto* item = new QAction(fileMenu_);
        if (addShortcut_) {
            item->setText(QLatin1Char('&') + key + QLatin1Char(' ') + path);
            item->setShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.unicode()))));
        } else {
            item->setText(path);
        }
        item->setProperty("ImageIndex", newItemImageIndex_);
        connect(item, &QAction::triggered, this, [this, item] { RecentItemClick(item); });
        fileMenu_->addAction(item);
    }
}

void TFileMenuHandler::FreeItem(QAction* item)
{
    fileMenu_->removeAction(item);
    item->deleteLater();
}

void TFileMenuHandler::RecentItemClick(QObject* sender)
{
    auto* item = qobject_cast<QAction*>(sender);
    if (!item || !fileMenu_ || !separatorItem_)
        return;
    const QList<QAction*> items = fileMenu_->actions();
    const qsizetype index = items.indexOf(item) - items.indexOf(separatorItem_.data()) - 1;
    if (index < 0 || index >= recentList_.size())
        return;
    // Saving may put a new name at the top of the list: the entry clicked is
    // found again by its path afterwards, so that the file opened is the one
    // the user chose.
    const QString path = recentList_.at(index);
    if (!CheckSave())
        return;
    const qsizetype i = RecentIndexOf(path);
    if (FileExists(path)) {
        if (OnOpen && OnOpen(path)) {
            currentFileName_ = path;
            modified_ = false;
            if (moveToTop_) {
                if (i >= 0)
                    recentList_.move(i, 0);
                else
                    recentList_.prepend(path);
            }
            RebuildMenu();
            untitled_ = false;
            emit documentNamed(currentFileName_);
        }
    } else {
        ShowNotFound(path);
        if (i >= 0)
            recentList_.removeAt(i);
        RebuildMenu();
    }
}

void TFileMenuHandler::NewFile()
{
    if (CheckSave() && OnNew && OnNew(currentFileName_)) {
        currentFileName_ = defaultFileName_;
        untitled_ = true;
        modified_ = false;
        emit documentNamed(currentFileName_);
    }
}

bool TFileMenuHandler::SaveFile()
{
    if (untitled_)
        return SaveFileAs();
    if (OnSave && OnSave(currentFileName_)) {
        modified_ = false;
        untitled_ = false;
        return true;
    }
    return false;
}

bool TFileMenuHandler::SaveFileAs()
{
    if (!OnSave)
        return false;
    if (untitled_)
        currentFileName_ = defaultFileName_;
    platform::TSaveDialog plainDialog;
    platform::TSaveDialog& dialog = saveDialog_ ? *saveDialog_ : plainDialog;
    dialog.FileName = currentFileName_;
    if (!dialog.Execute()) {
        saveCancelled_ = true;
        return false;
    }
    if (!OnSave(dialog.FileName))
        return false;
    modified_ = false;
    currentFileName_ = dialog.FileName;
    untitled_ = false;
    emit documentNamed(currentFileName_);
    AddToRecent();
    RebuildMenu();
    return true;
}

bool TFileMenuHandler::CheckSave()
{
    // Only a cancel during this question counts; an older one must not keep
    // a later close from happening.
    saveCancelled_ = false;
    if (!modified_)
        return true;
    switch (platform::dialogs().messageBox(FormatWith(fileChangedString_, currentFileName_),
                                           fileChangedCaption_, platform::MsgIcon::Warning,
                                           platform::MsgButtons::YesNoCancel)) {
    case platform::MsgResult::Yes:
        // A save that failed or was cancelled keeps the document: the action
        // that asked must not go on and drop it.
        return SaveFile();
    case platform::MsgResult::No:
        return true;
    default:
        return false;
    }
}

void TFileMenuHandler::AddToRecent()
{
    const qsizetype i = RecentIndexOf(currentFileName_);
    if (i >= 0)
        recentList_.move(i, 0);
    else
        recentList_.prepend(currentFileName_);
}

int TFileMenuHandler::RecentIndexOf(const QString& path) const
{
    for (int i = 0; i < recentList_.size(); ++i) {
        if (recentList_.at(i).compare(path, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TFileMenuHandler::ShowNotFound(const QString& path)
{
    platform::dialogs().messageBox(FormatWith(notFoundString_, path), QString(),
                                   platform::MsgIcon::Error, platform::MsgButtons::Ok);
}
