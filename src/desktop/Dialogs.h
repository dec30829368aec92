#pragma once

#include "colour/ColorValue.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, Yes, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;          // empty: the desktop's default title
    QString initialDir;
    QString fileName;       // proposed name (save dialogs)
    QString filter;         // Qt filter text, ";;" between entries; empty: all files
    int filterIndex = 0;    // 1-based as the settings store it; 0 or out of range: the first
    QString defaultSuffix;  // added to a typed name without extension
    // Save dialogs: ask before a chosen file is replaced, and refuse a name
    // in a folder that does not exist; both before the dialog returns.
    bool confirmOverwrite = true;
    bool pathMustExist = false;
};

struct FileDialogAnswer {
    QString fileName;
    int filterIndex = 1;
};

// Every message box, question, input query and file or colour dialog of the
// program goes through this interface, so that tests can script the answers
// and read what was shown, and nothing ever blocks a test.
class DialogService {
public:
    virtual ~DialogService() = default;

    // An empty caption means the application's title.
    virtual MsgResult messageBox(const QString& text, const QString& caption, MsgIcon icon,
                                 MsgButtons buttons) = 0;
    // The answer, or nothing when the user cancelled.
    virtual std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                              const QString& initialValue) = 0;
    virtual std::optional<FileDialogAnswer> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogAnswer> saveFile(const FileDialogRequest& request) = 0;
    // customColors are "ColorA=BBGGRR" entries (colour values in hexadecimal); the chosen colour, or
    // nothing on cancel.
    virtual std::optional<TColor> chooseColor(TColor initial, const QStringList& customColors) = 0;
    // The application's standard report of an error that a handler did not
    // catch: the error's text in a message box, after which the program goes on.
    virtual void showError(const QString& text) = 0;
};

// The service in use: the real Qt dialogs unless a test installed its own.
DialogService& dialogs();
// Installs a service (not owned); nullptr goes back to the Qt dialogs.
void setDialogs(DialogService* service);

// The window whose action is running: every dialog shown while the object
// lives is parented to it (or, while it is hidden, to the nearest shown
// window it belongs to), whichever window is active. The first one set
// stays in force until it ends, so that what an action of one window has
// another window do or show still belongs to the first.
class DialogOwner {
public:
    explicit DialogOwner(QWidget* window);
    ~DialogOwner();
    DialogOwner(const DialogOwner&) = delete;
    DialogOwner& operator=(const DialogOwner&) = delete;

private:
    bool set_ = false;
};

// The window a dialog shown now is parented to: that of the DialogOwner in
// force, else the active modal dialog or the active window; nullptr when
// none of the program's windows is active.
QWidget* dialogParent();

// Shorthand for the common information box with an OK button.
void showMessage(const QString& text, const QString& caption = {});

// The real dialogs, parented to dialogParent() and shown above every window
// of the program that stays on top.
class QtDialogService final : public DialogService {
public:
    MsgResult messageBox(const QString& text, const QString& caption, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                      const QString& initialValue) override;
    std::optional<FileDialogAnswer> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> saveFile(const FileDialogRequest& request) override;
    std::optional<TColor> chooseColor(TColor initial, const QStringList& customColors) override;
    void showError(const QString& text) override;
};

} // namespace platform
