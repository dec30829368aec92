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
    , mOwner(owner)
{
    if (!mOwner)
        return;
    // The form's own OnCloseQuery stays the form's: the handler watches the
    // form's events, and a handler destroyed before its form simply stops
    // watching.
    mOwner->installEventFilter(this);
    // Destroyed together with the form, the handler goes after the form's
    // own parts and must leave them alone.
    connect(mOwner, &platform::TForm::destroying, this, [this] { mOwner = nullptr; });
}

TFileMenuHandler::~TFileMenuHandler()
{
    SaveRecentFiles();
}

bool TFileMenuHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mOwner)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Before the form's shown(), whose receivers may choose another
        // folder.
        if (!event->spontaneous() && mIniFolder.isEmpty())
            mIniFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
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
    if (!mIniFile)
        return;
    // A write that fails ends the saving; the list is not worth a message.
    if (mIniFile->EraseSection(RecentSection)) {
        for (int i = 0; i < mRecentList.size(); ++i) {
            if (!mIniFile->WriteString(RecentSection, RecentKey(i), mRecentList.at(i).toStdString()))
                break;
        }
    }
    mIniFile.reset();
}

void TFileMenuHandler::SetMaxList(int value)
{
    value = std::clamp(value, 0, MaxListLimit);
    if (value == mMaxList)
        return;
    mMaxList = value;
    RebuildMenu();
}

void TFileMenuHandler::SetEnableMenuList(bool value)
{
    if (value == mEnableMenuList)
        return;
    mEnableMenuList = value;
    RebuildMenu();
    if (!value && mSeparatorItem && mFileMenu) {
        const QList<QAction*> items = mFileMenu->actions();
        const qsizetype separator = items.indexOf(mSeparatorItem.data());
        for (qsizetype i = items.size() - 1; separator >= 0 && i >= separator; --i)
            FreeItem(items.at(i));
        mSeparatorItem = nullptr;
    }
}

void TFileMenuHandler::OwnerShow(QObject*)
{
    if (!mIniFileName.isEmpty())
        LoadRecentFiles();

    const QString param = ParamStr(mParamCountLook);
    if (mParamCountLook != 0 && FileExists(param) && OnOpen && OnOpen(param)) {
        mCurrentFileName = param;
        mModified = false;
        AddToRecent();
        RebuildMenu();
        mUntitled = false;
        emit documentNamed(mCurrentFileName);
    } else if (mLoadNewOnStart) {
        NewFile();
    }
}

void TFileMenuHandler::OwnerCloseQuery(QObject*, bool& canClose)
{
    canClose = CheckSave() && !mSaveCancelled;
    mSaveCancelled = false;
}

void TFileMenuHandler::LoadRecentFiles()
{
    if (!mIniFile)
        mIniFile = std::make_unique<platform::StdIniFile>((mIniFolder + mIniFileName).toStdString());
    // Entries are read by position: the n-th key of the section, whatever
    // its name, stands for the value of "File" + n.
    const std::vector<std::string> keys = mIniFile->ReadSection(RecentSection);
    mRecentList.clear();
    for (int i = 0; i < static_cast<int>(keys.size()); ++i)
        mRecentList << QString::fromStdString(mIniFile->ReadString(RecentSection, RecentKey(i), {}));
    for (qsizetype i = mRecentList.size() - 1; i >= 0; --i) {
        if (!FileExists(mRecentList.at(i)))
            mRecentList.removeAt(i);
    }
    RebuildMenu();
}

void TFileMenuHandler::RebuildMenu()
{
    if (!mFileMenu)
        return;
    while (mRecentList.size() > mMaxList)
        mRecentList.removeLast();
    if (!mEnableMenuList)
        return;

    if (!mSeparatorItem) {
        auto* separator = new QAction(mFileMenu);
        separator->setSeparator(true);
        separator->setVisible(false);
        mFileMenu->addAction(separator);
        mSeparatorItem = separator;
    }
    mSeparatorItem->setVisible(!mRecentList.isEmpty());
    const QList<QAction*> items = mFileMenu->actions();
    for (qsizetype i = items.indexOf(mSeparatorItem.data()) + 1; i > 0 && i < items.size(); ++i)
        FreeItem(items.at(i));

    for (int i = 0; i < mRecentList.size(); ++i) {
        // "1" to "9", then "A" to "Z".
        const QChar key(i < 9 ? 49 + i : 56 + i);
        const QString& path = mRecentList.at(i);
        auto* item = new QAction(mFileMenu);
        if (mAddShortcut) {
            item->setText(QLatin1Char('&') + key + QLatin1Char(' ') + path);
            item->setShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.unicode()))));
        } else {
            item->setText(path);
        }
        item->setProperty("ImageIndex", mNewItemImageIndex);
        connect(item, &QAction::triggered, this, [this, item] { RecentItemClick(item); });
        mFileMenu->addAction(item);
    }
}

void TFileMenuHandler::FreeItem(QAction* item)
{
    mFileMenu->removeAction(item);
    item->deleteLater();
}

void TFileMenuHandler::RecentItemClick(QObject* sender)
{
    auto* item = qobject_cast<QAction*>(sender);
    if (!item || !mFileMenu || !mSeparatorItem)
        return;
    const QList<QAction*> items = mFileMenu->actions();
    const qsizetype index = items.indexOf(item) - items.indexOf(mSeparatorItem.data()) - 1;
    if (index < 0 || index >= mRecentList.size())
        return;
    // Saving may put a new name at the top of the list: the entry clicked is
    // found again by its path afterwards, so that the file opened is the one
    // the user chose.
    const QString path = mRecentList.at(index);
    if (!CheckSave())
        return;
    const qsizetype i = RecentIndexOf(path);
    if (FileExists(path)) {
        if (OnOpen && OnOpen(path)) {
            mCurrentFileName = path;
            mModified = false;
            if (mMoveToTop) {
                if (i >= 0)
                    mRecentList.move(i, 0);
                else
                    mRecentList.prepend(path);
            }
            RebuildMenu();
            mUntitled = false;
            emit documentNamed(mCurrentFileName);
        }
    } else {
        ShowNotFound(path);
        if (i >= 0)
            mRecentList.removeAt(i);
        RebuildMenu();
    }
}

void TFileMenuHandler::NewFile()
{
    if (CheckSave() && OnNew && OnNew(mCurrentFileName)) {
        mCurrentFileName = mDefaultFileName;
        mUntitled = true;
        mModified = false;
        emit documentNamed(mCurrentFileName);
    }
}

bool TFileMenuHandler::SaveFile()
{
    if (mUntitled)
        return SaveFileAs();
    if (OnSave && OnSave(mCurrentFileName)) {
        mModified = false;
        mUntitled = false;
        return true;
    }
    return false;
}

bool TFileMenuHandler::SaveFileAs()
{
    if (!OnSave)
        return false;
    if (mUntitled)
        mCurrentFileName = mDefaultFileName;
    platform::TSaveDialog plainDialog;
    platform::TSaveDialog& dialog = mSaveDialog ? *mSaveDialog : plainDialog;
    dialog.FileName = mCurrentFileName;
    if (!dialog.Execute()) {
        mSaveCancelled = true;
        return false;
    }
    if (!OnSave(dialog.FileName))
        return false;
    mModified = false;
    mCurrentFileName = dialog.FileName;
    mUntitled = false;
    emit documentNamed(mCurrentFileName);
    AddToRecent();
    RebuildMenu();
    return true;
}

bool TFileMenuHandler::CheckSave()
{
    // Only a cancel during this question counts; an older one must not keep
    // a later close from happening.
    mSaveCancelled = false;
    if (!mModified)
        return true;
    switch (platform::dialogs().messageBox(FormatWith(mFileChangedString, mCurrentFileName),
                                           mFileChangedCaption, platform::MsgIcon::Warning,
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
    const qsizetype i = RecentIndexOf(mCurrentFileName);
    if (i >= 0)
        mRecentList.move(i, 0);
    else
        mRecentList.prepend(mCurrentFileName);
}

int TFileMenuHandler::RecentIndexOf(const QString& path) const
{
    for (int i = 0; i < mRecentList.size(); ++i) {
        if (mRecentList.at(i).compare(path, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TFileMenuHandler::ShowNotFound(const QString& path)
{
    platform::dialogs().messageBox(FormatWith(mNotFoundString, path), QString(),
                                   platform::MsgIcon::Error, platform::MsgButtons::Ok);
}
