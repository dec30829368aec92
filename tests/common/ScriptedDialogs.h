#pragma once

#include "desktop/Dialogs.h"

#include <deque>
#include <vector>

// A dialog service for tests: it records every dialog the program asks for
// and answers from queues that the test fills beforehand. With an empty
// queue it answers as a cautious user would: OK to a plain message, Cancel
// (or No) to any question, and cancel to every input and file dialog.
// Installing it is scoped: the constructor installs, the destructor restores.
class ScriptedDialogs final : public platform::DialogService {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Color, Error };

    struct Shown {
        Kind kind;
        QString caption;
        QString text;  // message text, input prompt or dialog title
        platform::MsgIcon icon = platform::MsgIcon::None;
        platform::MsgButtons buttons = platform::MsgButtons::Ok;
        platform::FileDialogRequest fileRequest;
        QString initialValue;
        QWidget* owner = nullptr;  // the window it was parented to (platform::dialogParent())
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::deque<platform::MsgResult> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<platform::FileDialogAnswer>> fileAnswers;
    std::deque<std::optional<TColor>> colorAnswers;

    std::vector<Shown> shown;

    // The texts of every message box and error report, in order.
    QStringList messages() const;
    void clear() { shown.clear(); }

    platform::MsgResult messageBox(const QString& text, const QString& caption,
                                   platform::MsgIcon icon, platform::MsgButtons buttons) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                      const QString& initialValue) override;
    std::optional<platform::FileDialogAnswer> openFile(const platform::FileDialogRequest& request) override;
    std::optional<platform::FileDialogAnswer> saveFile(const platform::FileDialogRequest& request) override;
    std::optional<TColor> chooseColor(TColor initial, const QStringList& customColors) override;
    void showError(const QString& text) override;

    // The colours last handed to chooseColor.
    TColor lastInitialColor = 0;
    QStringList lastCustomColors;

private:
    // Adds what was shown, with the window it was parented to.
    void record(Shown s);
};
