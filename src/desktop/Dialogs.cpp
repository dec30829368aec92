/*
 * Provides the program's message, input, file and colour dialogs behind DialogService: dialogs()
 * returns the installed service or the Qt one. Each Qt dialog takes its parent from dialogParent,
 * which prefers the window a DialogOwner has set, and passes through keepAboveStayOnTopWindows
 * before exec so it is not hidden under a window that stays on top.
 */
#include "desktop/Dialogs.h"

#include "colour/QtColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Null means dialogs() answers with the Qt service; the pointer is only stored, so the caller
// keeps the service alive.
DialogService* installedService = nullptr;
// A QPointer, so it reads as null once the owner window is destroyed.
QPointer<QWidget> ownerInForce;

// A window manager that keeps a window that stays on top above the
// windows of its group (openbox) may stack it over a dialog that opens for
// another window of the program, and the program then waits for an answer
// no one can see: the dialog is raised once more when it is active, and
// whenever another window of the program takes the focus from it.
class BackToTheFront final : public QObject {
public:
    // Parented to the dialog, so it is deleted with it.
    explicit BackToTheFront(QWidget& dialog)
        : QObject(&dialog)
        , dialog_(dialog)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The raise is deferred to a zero-delay timer with the dialog as context, so it runs after
        // the event is handled, and does not run at all once the dialog is gone.
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            QTimer::singleShot(0, &dialog_, [dialog = &dialog_] {
                const QWidget* active = QApplication::activeWindow();
                // With no window of the program active (the focus went to another application),
                // nothing is done.
                if (!dialog->isVisible() || !active)
                    return;
                dialog->raise();
                // The focus goes back to the dialog only when another window of the program holds
                // it.
                if (active != dialog)
                    dialog->activateWindow();
            });
        // Returning false lets every event through unchanged.
        return false;
    }

private:
    QWidget& dialog_;
};

// A dialog modal to a window below a window that stays on top would open
// under that one, out of sight, with the program waiting for an answer.
void keepAboveStayOnTopWindows(QWidget& dialog)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool anyOnTop = std::any_of(windows.begin(), windows.end(), [&dialog](const QWidget* window) {
        // Only other visible top-level windows count; the dialog's flag is set before exec, while
        // it is still hidden.
        return window != &dialog && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    if (anyOnTop)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The filter is added in every case, so the raising also happens when no window stays on top
    // now.
    new BackToTheFront(dialog);
}

QString captionOrTitle(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}

QMessageBox::Icon toQtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Yes: return QMessageBox::Yes;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

MsgResult fromQtButton(int button)
{
    switch (button) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    // Any other button value becomes Cancel.
    default: return MsgResult::Cancel;
    }
}

void applyFilter(QFileDialog& dialog, const FileDialogRequest& request)
{
    if (request.filter.isEmpty())
        return;
    const QStringList filters = request.filter.split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    // filterIndex is 1-based: with "Text (*.txt);;All (*)" and 2, "All (*)" is selected; an index
    // out of range leaves Qt's choice.
    const int index = request.filterIndex - 1;
    if (index >= 0 && index < filters.size())
        dialog.selectNameFilter(filters.at(index));
}

std::optional<FileDialogAnswer> runFileDialog(const FileDialogRequest& request,
                                              QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(dialogParent(), request.title, request.initialDir);
    keepAboveStayOnTopWindows(dialog);
    dialog.setAcceptMode(mode);
    // Opening needs an existing file; saving takes any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    applyFilter(dialog, request);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // Qt's own dialog takes a name in a folder that does not exist; the
        // user hears about it here and chooses again, before anything is written.
        const QFileInfo chosen(dialog.selectedFiles().constFirst());
        if (!request.pathMustExist || chosen.absoluteDir().exists())
            break;
        QMessageBox::warning(&dialog, captionOrTitle(request.title),
                             QStringLiteral("The folder %1 does not exist.")
                                 .arg(QDir::toNativeSeparators(chosen.absolutePath())));
    }
    // indexOf gives -1 when the selected filter is not in the list, and that is answered as 1.
    const int filterIndex = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return FileDialogAnswer{dialog.selectedFiles().constFirst(), filterIndex > 0 ? filterIndex : 1};
}

} // namespace

DialogOwner::DialogOwner(QWidget* window)
{
    // A null window or an owner already in force is ignored: the outermost DialogOwner wins, and
    // only it clears the owner again.
    if (ownerInForce || !window)
        return;
    ownerInForce = window;
    set_ = true;
}

DialogOwner::~DialogOwner()
{
    if (set_)
        ownerInForce = nullptr;
}

QWidget* dialogParent()
{
    // Walks from the owner up its parents and takes the first whose top-level window is visible,
    // so a hidden owner hands over to the window it belongs to.
    for (QWidget* widget = ownerInForce; widget; widget = widget->parentWidget()) {
        if (widget->window()->isVisible())
            return widget->window();
    }
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // May be null when no window of the program is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

DialogService& dialogs()
{
    // Made on the first call and kept for the run.
    static QtDialogService qtService;
    return installedService ? *installedService : qtService;
}

void setDialogs(DialogService* service)
{
    installedService = service;
}

void showMessage(const QString& text, const QString& caption)
{
    dialogs().messageBox(text, caption, MsgIcon::Information, MsgButtons::Ok);
}

MsgResult QtDialogService::messageBox(const QString& text, const QString& caption, MsgIcon icon,
                                      MsgButtons buttons)
{
    QMessageBox box(toQtIcon(icon), captionOrTitle(caption), text, toQtButtons(buttons),
                    dialogParent());
    keepAboveStayOnTopWindows(box);
    return fromQtButton(box.exec());
}

std::optional<QString> QtDialogService::inputQuery(const QString& caption, const QString& prompt,
                                                   const QString& initialValue)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(captionOrTitle(caption));
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // The answer may be of any length: QLineEdit's default of 32,767
    // characters would cut a longer one without a word.
    if (auto* line = dialog.findChild<QLineEdit*>())
        line->setMaxLength(std::numeric_limits<int>::max());
    // The limit is raised before setTextValue, so an initial value longer than the default limit
    // is kept whole.
    dialog.setTextValue(initialValue);
    keepAboveStayOnTopWindows(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<FileDialogAnswer> QtDialogService::openFile(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<FileDialogAnswer> QtDialogService::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<TColor> QtDialogService::chooseColor(TColor initial, const QStringList& customColors)
{
    // "ColorA=BBGGRR" ... "ColorT=BBGGRR": colour values in hexadecimal, in slot order.
    int slot = 0;
    for (const QString& entry : customColors) {
        // Slots follow the entries' order, not the letter after "Color"; entries beyond
        // QColorDialog::customCount are dropped.
        if (slot >= QColorDialog::customCount())
            break;
        bool ok = false;
        // The text after '=' is read as hexadecimal: "ColorC=FF0000" gives 0xFF0000.
        const TColor value = entry.section(QLatin1Char('='), 1).toInt(&ok, 16);
        if (ok)
            QColorDialog::setCustomColor(slot, ToQColor(value));
        // The slot advances even for an entry that does not parse, so later entries keep their
        // places.
        ++slot;
    }
    QColorDialog dialog(ToQColor(initial), dialogParent());
    keepAboveStayOnTopWindows(dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

void QtDialogService::showError(const QString& text)
{
    // The caption is always the application's display name.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    dialogParent());
    keepAboveStayOnTopWindows(box);
    box.exec();
}

} // namespace platform
