#pragma once

#include "desktop/FileDialogs.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {
class StdIniFile;
class TForm;
} // namespace platform

// A non-visual helper for a form that edits one document file at a time.
// It keeps a list of recently used files (section "RecentFiles" of an INI
// file), shows it as numbered items at the end of FileMenu, opens a listed
// file through OnOpen, asks whether to save changes before the document is
// replaced or the form is closed, and at every show of the form opens the
// file named on the command line or starts a new document. The document
// work is done by the owner's OnOpen, OnSave and OnNew; documentNamed()
// tells the owner the file name for its caption.
//
// It watches the form's show and close events through an event filter: its
// show work runs after the form's shown(), and its close question before
// the form's own OnCloseQuery, which gets its answer and may change it.
//
// The list lives in memory from the first show on and reaches the INI file
// only when the handler is destroyed; every show reloads it from the file.
class TFileMenuHandler : public QObject {
    Q_OBJECT

public:
    // Given a file name; true when the work was done. Callbacks rather than
    // signals because the handler answers with that verdict.
    using TIOFunction = std::function<bool(const QString& Filename)>;

    static constexpr int MaxListLimit = 35;

    explicit TFileMenuHandler(platform::TForm* owner);
    ~TFileMenuHandler() override;

    // Name of the INI file in IniFolder; empty: no list is kept.
    const QString& IniFileName() const { return mIniFileName; }
    void SetIniFileName(const QString& value) { mIniFileName = value; }
    // The folder of the INI file, with a trailing "/"; when still empty at
    // the first show, the folder of the running program.
    const QString& IniFolder() const { return mIniFolder; }
    void SetIniFolder(const QString& value) { mIniFolder = value; }

    // The dialog of SaveFileAs (not owned); without one a plain save dialog
    // is shown.
    platform::TSaveDialog* SaveDialog() const { return mSaveDialog; }
    void SetSaveDialog(platform::TSaveDialog* value) { mSaveDialog = value; }
    // Kept for the owner's own open command (not owned).
    platform::TOpenDialog* OpenDialog() const { return mOpenDialog; }
    void SetOpenDialog(platform::TOpenDialog* value) { mOpenDialog = value; }

    // Most entries kept, 0 to 35.
    int MaxList() const { return mMaxList; }
    void SetMaxList(int value);

    // File name of a new document; proposed by SaveFileAs for an untitled one.
    const QString& DefaultFileName() const { return mDefaultFileName; }
    void SetDefaultFileName(const QString& value) { mDefaultFileName = value; }

    // The menu whose end receives the list (not owned); without one nothing
    // is shown and the list is not cut.
    QMenu* FileMenu() const { return mFileMenu; }
    void SetFileMenu(QMenu* value) { mFileMenu = value; }

    // "%s" stands for the path.
    const QString& NotFoundString() const { return mNotFoundString; }
    void SetNotFoundString(const QString& value) { mNotFoundString = value; }
    // "%s" stands for CurrentFileName.
    const QString& FileChangedString() const { return mFileChangedString; }
    void SetFileChangedString(const QString& value) { mFileChangedString = value; }
    const QString& FileChangedCaption() const { return mFileChangedCaption; }
    void SetFileChangedCaption(const QString& value) { mFileChangedCaption = value; }

    TIOFunction OnOpen;  // opens the given file
    TIOFunction OnSave;  // saves the document under the given name
    TIOFunction OnNew;   // starts a new document; gets the current file name

    // Number the menu items and give them Alt shortcuts.
    bool AddShortcut() const { return mAddShortcut; }
    void SetAddShortcut(bool value) { mAddShortcut = value; }
    // Image index of every list item (-1: none), kept in each item's
    // "ImageIndex" property for the menu's painter.
    int NewItemImageIndex() const { return mNewItemImageIndex; }
    void SetNewItemImageIndex(int value) { mNewItemImageIndex = value; }
    // Show the list in FileMenu.
    bool EnableMenuList() const { return mEnableMenuList; }
    void SetEnableMenuList(bool value);
    // An entry opened from the menu moves to the top of the list.
    bool MoveToTop() const { return mMoveToTop; }
    void SetMoveToTop(bool value) { mMoveToTop = value; }
    // Number of the command-line argument to open at show (0: none).
    int ParamCountLook() const { return mParamCountLook; }
    void SetParamCountLook(int value) { mParamCountLook = value; }
    // At show, start a new document when no file came from the command line.
    bool LoadNewOnStart() const { return mLoadNewOnStart; }
    void SetLoadNewOnStart(bool value) { mLoadNewOnStart = value; }

    // The owner sets it when the document changes; cleared after every
    // successful open, new and save.
    bool Modified() const { return mModified; }
    void SetModified(bool value) { mModified = value; }

    const QString& CurrentFileName() const { return mCurrentFileName; }
    // True while the document comes from NewFile and has no file of its own.
    bool Untitled() const { return mUntitled; }
    // The save dialog of the last save was cancelled; cleared by the next
    // question about unsaved changes.
    bool SaveCancelled() const { return mSaveCancelled; }
    // Most recent first.
    const QStringList& RecentList() const { return mRecentList; }

    // Starts a new document unless the user keeps the unsaved one.
    void NewFile();
    // True when the document was saved.
    bool SaveFile();
    bool SaveFileAs();
    // Asks about unsaved changes; true when the document may be replaced
    // (unmodified, saved, or the user chose not to save).
    bool CheckSave();

signals:
    // The file name after every open, new and save-as, for the form's
    // caption.
    void documentNamed(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The show work after the form's shown() (the recent list, the command
    // line, a new document).
    void OwnerShow(QObject* sender);
    void OwnerCloseQuery(QObject* sender, bool& canClose);
    void LoadRecentFiles();
    void RebuildMenu();
    void RecentItemClick(QObject* sender);
    void AddToRecent();
    void ShowNotFound(const QString& path);

private:
    void SaveRecentFiles();
    int RecentIndexOf(const QString& path) const;
    // Takes the item out of the menu at once; it is deleted once the event
    // that may be running from it has returned.
    void FreeItem(QAction* item);

    platform::TForm* mOwner = nullptr;  // none once the form is being destroyed

    QString mIniFileName = QStringLiteral("Options.ini");
    QString mIniFolder;
    std::unique_ptr<platform::StdIniFile> mIniFile;
    platform::TSaveDialog* mSaveDialog = nullptr;
    platform::TOpenDialog* mOpenDialog = nullptr;
    int mMaxList = 4;
    QString mDefaultFileName;
    QPointer<QMenu> mFileMenu;
    QPointer<QAction> mSeparatorItem;
    QString mNotFoundString = QStringLiteral("File %s not found.");
    QString mFileChangedString = QStringLiteral("File %s has changed. Save Changes?");
    QString mFileChangedCaption = QStringLiteral("Save changes");
    bool mAddShortcut = true;
    int mNewItemImageIndex = -1;
    bool mEnableMenuList = true;
    bool mMoveToTop = true;
    int mParamCountLook = 1;
    bool mLoadNewOnStart = true;

    QStringList mRecentList;
    QString mCurrentFileName;
    bool mModified = false;
    bool mUntitled = false;
    bool mSaveCancelled = false;
};
