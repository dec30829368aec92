#include "desktop/Dialogs.h"

#include "colour/QtColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {

DialogService* installedService = nullptr;

QWidget* dialogParent()
{
    return QApplication::activeWindow();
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
    default: return MsgResult::Cancel;
    }
}

void applyFilter(QFileDialog& dialog, const FileDialogRequest& request)
{
    if (request.filter.isEmpty())
        return;
    const QStringList filters = request.filter.split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    const int index = request.filterIndex - 1;
    if (index >= 0 && index < filters.size())
        dialog.selectNameFilter(filters.at(index));
}

std::optional<FileDialogAnswer> runFileDialog(const FileDialogRequest& request,
                                              QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(dialogParent(), request.title, request.initialDir);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    applyFilter(dialog, request);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const int filterIndex = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return FileDialogAnswer{dialog.selectedFiles().constFirst(), filterIndex > 0 ? filterIndex : 1};
}

} // namespace

DialogService& dialogs()
{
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
    return fromQtButton(box.exec());
}

std::optional<QString> QtDialogService::inputQuery(const QString& caption, const QString& prompt,
                                                   const QString& initialValue)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(dialogParent(), captionOrTitle(caption), prompt,
                                                 QLineEdit::Normal, initialValue, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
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
        if (slot >= QColorDialog::customCount())
            break;
        bool ok = false;
        const TColor value = entry.section(QLatin1Char('='), 1).toInt(&ok, 16);
        if (ok)
            QColorDialog::setCustomColor(slot, ToQColor(value));
        ++slot;
    }
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), dialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

void QtDialogService::showError(const QString& text)
{
    QMessageBox::critical(dialogParent(), QApplication::applicationDisplayName(), text);
}

} // namespace platform
