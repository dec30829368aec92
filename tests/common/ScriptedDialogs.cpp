/*
 * Implements the scripted dialog service. Each override first calls record, which notes what the
 * program asked for and stamps it with the current dialogParent(). It then takes its answer from
 * the front of the matching queue. An empty queue falls back to cautiousAnswer for message boxes
 * and to an empty optional (a cancel) for input, file and colour dialogs. openFile and saveFile
 * draw from the same fileAnswers queue, so a test queues their answers in the order the program
 * asks.
 */
#include "ScriptedDialogs.h"

#include <utility>

using namespace platform;

namespace {

// Moves the queue's front out and pops it, or hands back the fallback untouched when the queue is
// empty; a queued empty optional is still an answer and is consumed.
template <typename T>
T takeFront(std::deque<T>& queue, T fallback)
{
    if (!queue.empty()) {
        fallback = std::move(queue.front());
        queue.pop_front();
    }
    return fallback;
}

// Only a lone Ok or Yes button gets a yes-like answer; YesNo gets No, and OkCancel, YesNoCancel
// and any other value get Cancel.
MsgResult cautiousAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::Yes: return MsgResult::Yes;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel: break;
    }
    return MsgResult::Cancel;
}

} // namespace

void ScriptedDialogs::record(Shown s)
{
    // The owner is taken when the dialog is asked for, so a test can check which window was active
    // as parent at that moment.
    s.owner = dialogParent();
    shown.push_back(std::move(s));
}

ScriptedDialogs::ScriptedDialogs()
{
    // The service is installed for as long as this object lives; the destructor passes nullptr to
    // setDialogs.
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogs(nullptr);
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Shown& s : shown) {
        // Input, file and colour dialogs are left out, so a test can compare the texts the user
        // was told without the prompts in between.
        if (s.kind == Kind::Message || s.kind == Kind::Error)
            texts << s.text;
    }
    return texts;
}

MsgResult ScriptedDialogs::messageBox(const QString& text, const QString& caption, MsgIcon icon,
                                      MsgButtons buttons)
{
    Shown s{Kind::Message, caption, text, icon, buttons, {}, {}};
    record(s);
    return takeFront(messageAnswers, cautiousAnswer(buttons));
}

std::optional<QString> ScriptedDialogs::inputQuery(const QString& caption, const QString& prompt,
                                                   const QString& initialValue)
{
    record({Kind::Input, caption, prompt, MsgIcon::None, MsgButtons::OkCancel, {}, initialValue});
    return takeFront(inputAnswers, std::optional<QString>());
}

std::optional<FileDialogAnswer> ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    record({Kind::OpenFile, {}, request.title, MsgIcon::None, MsgButtons::OkCancel, request, {}});
    return takeFront(fileAnswers, std::optional<FileDialogAnswer>());
}

std::optional<FileDialogAnswer> ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    record({Kind::SaveFile, {}, request.title, MsgIcon::None, MsgButtons::OkCancel, request, {}});
    return takeFront(fileAnswers, std::optional<FileDialogAnswer>());
}

std::optional<TColor> ScriptedDialogs::chooseColor(TColor initial, const QStringList& customColors)
{
    record({Kind::Color, {}, {}, MsgIcon::None, MsgButtons::OkCancel, {}, {}});
    // Overwritten on every call, so these keep only the latest request.
    lastInitialColor = initial;
    lastCustomColors = customColors;
    return takeFront(colorAnswers, std::optional<TColor>());
}

void ScriptedDialogs::showError(const QString& text)
{
    record({Kind::Error, {}, text, MsgIcon::Error, MsgButtons::Ok, {}, {}});
}
