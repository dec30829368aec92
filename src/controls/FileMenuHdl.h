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
    const QString& IniFileName() const { return iniFileName_; }
    void SetIniFileName(const QString& value) { iniFileName_ = value; }
    // The folder of the INI file, with a trailing "/"; when still empty at
    // the first show, the folder of the running program.
    const QString& IniFolder() const { return iniFolder_; }
    void SetIniFolder(const QString& value) { iniFolder_ = value; }

    // The dialog of SaveFileAs (not owned); without one a plain save dialog
    // is shown.
    platform::TSaveDialog* SaveDialog() const { return saveDialog_; }
    void SetSaveDialog(platform::TSaveDialog* value) { saveDialog_ = value; }
    // Kept for the owner's own open command (not owned).
    platform::TOpenDialog* OpenDialog() const { return openDialog_; }
    void SetOpenDialog(platform::TOpenDialog* value) { openDialog_ = value; }

    // Most entries kept, 0 to 35.
    int MaxList() const { return maxList_; }
    void SetMaxList(int value);

    // File name of a new document; proposed by SaveFileAs for an untitled one.
    const QString& DefaultFileName() const { return defaultFileName_; }
    void SetDefaultFileName(const QString& value) { defaultFileName_ = value; }

    // The menu whose end receives the list (not owned); without one nothing
    // is shown and the list is not cut.
    QMenu* FileMenu() const { return fileMenu_; }
    void SetFileMenu(QMenu* value) { fileMenu_ = value; }

    // "%s" stands for the path.
    const QString& NotFoundString() const { return notFoundString_; }
    void SetNotFoundString(const QString& value) { notFoundString_ = value; }
    // "%s" stands for CurrentFileName.
    const QString& FileChangedString() const { return fileChangedString_; }
    void SetFileChangedString(const QString& value) { fileChangedString_ = value; }
    const QString& FileChangedCaption() const { return fileChangedCaption_; }
    void SetFileChangedCaption(const QString& value) { fileChangedCaption_ = value; }

    TIOFunction OnOpen;  // opens the given file
    TIOFunction OnSave;  // saves the document under the given name
    TIOFunction OnNew;   // starts a new document; gets the current file name

    // Number the menu items and give them Alt shortcuts.
    bool AddShortcut() const { return addShortcut_; }
    void SetAddShortcut(bool value) { addShortcut_ = value; }
    // Image index of every list item (-1: none), kept in each item's
    // "ImageIndex" property for the menu's painter.
    int NewItemImageIndex() const { return newItemImageIndex_; }
    void SetNewItemImageIndex(int value) { newItemImageIndex_ = value; }
    // Show the list in FileMenu.
    bool EnableMenuList() const { return enableMenuList_; }
    void SetEnableMenuList(bool value);
    // An entry opened from the menu moves to the top of the list.
    bool MoveToTop() const { return moveToTop_; }
    void SetMoveToTop(bool value) { moveToTop_ = value; }
    // Number of the command-line argument to open at show (0: none).
    int ParamCountLook() const { return paramCountLook_; }
    void SetParamCountLook(int value) { paramCountLook_ = value; }
    // At show, start a new document when no file came from the command line.
    bool LoadNewOnStart() const { return loadNewOnStart_; }
    void SetLoadNewOnStart(bool value) { loadNewOnStart_ = value; }

    // The owner sets it when the document changes; cleared after every
    // successful open, new and save.
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }

    const QString& CurrentFileName() const { return currentFileName_; }
    // True while the document comes from NewFile and has no file of its own.
    bool Untitled() const { return untitled_; }
    // The save dialog of the last save was cancelled; cleared by the next
    // question about unsaved changes.
    bool SaveCancelled() const { return saveCancelled_; }
    // Most recent first.
    const QStringList& RecentList() const { return recentList_; }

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

    platform::TForm* owner_ = nullptr;  // none once the form is being destroyed

    QString iniFileName_ = QStringLiteral("Options.ini");
    QString iniFolder_;
    std::unique_ptr<platform::StdIniFile> iniFile_;
    platform::TSaveDialog* saveDialog_ = nullptr;
    platform::TOpenDialog* openDialog_ = nullptr;
    int maxList_ = 4;
    QString defaultFileName_;
    QPointer<QMenu> fileMenu_;
    QPointer<QAction> separatorItem_;
    QString notFoundString_ = QStringLiteral("File %s not found.");
    QString fileChangedString_ = QStringLiteral("File %s has changed. Save Changes?");
    QString fileChangedCaption_ = QStringLiteral("Save changes");
    bool addShortcut_ = true;
    int newItemImageIndex_ = -1;
    bool enableMenuList_ = true;
    bool moveToTop_ = true;
    int paramCountLook_ = 1;
    bool loadNewOnStart_ = true;

    QStringList recentList_;
    QString currentFileName_;
    bool modified_ = false;
    bool untitled_ = false;
    bool saveCancelled_ = false;
};
