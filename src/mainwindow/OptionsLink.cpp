#include "mainwindow/OptionsLink.h"

#include "core/Startup.h"
#include "desktop/Dialogs.h"
#include "desktop/WindowPosition.h"
#include "mainwindow/main.h"
#include "options/optionunit.h"
#include "support/MyIniFiles.h"

#include <QDialog>

namespace {

const QString RestartQuestion = QStringLiteral("Application needs to be restarted for the change to take effect.\n\r"
                                               "Press OK button to restart HueHarvester");

} // namespace

TOptionsLink::TOptionsLink(TMainForm& form)
    : form_(form)
{
}

void TOptionsLink::ShowOptions()
{
    auto* dialog = new TOptionForm(Values(), *this, &form_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, &form_, [this, dialog](int result) {
        if (result != QDialog::Accepted)
            return;
        TakeFlags(dialog->Flags());
        if (dialog->Flags().Portable != dialog->PortableAtOpen())
            ConfirmPortableChange(dialog->PortableAtOpen());
    });
    // Shown, not open()ed: open() would make it modal to the main window
    // alone, while the dialog blocks the list windows too.
    platform::ShowWindow(*dialog, form_);
}

TOptionValues TOptionsLink::Values() const
{
    const TMainUnit& unit = form_.Unit();
    return {.Flags = OptionFlagsOf(unit),
            .ConfigDir = unit.ConfigDir,
            .ProgramFolder = ProgramLocationOf(form_.Environment().ExecutableFile).ExeFolder,
            .IniFileName = unit.IniFileName,
            .PortableIniName = unit.PortableIniName};
}

void TOptionsLink::TakeFlags(const TOptionFlags& flags)
{
    TMainUnit& unit = form_.Unit();
    const bool rowSelectChanged = flags.RowSelect != unit.RowSelect;
    TakeOptionFlags(unit, flags);
    // The editor writes the key only when it loses the focus: without this
    // a change made here would not outlive a run in which the editor was
    // never opened.
    if (rowSelectChanged)
        StoreRowSelect(unit);
}

void TOptionsLink::ConfirmPortableChange(bool portableAtOpen)
{
    // The options dialog that asked is closed by now: the question belongs to
    // the main window, above whatever list window stays on top.
    const platform::DialogOwner owner(&form_);
    const platform::MsgResult answer = platform::dialogs().messageBox(
        RestartQuestion, QString(), platform::MsgIcon::Question, platform::MsgButtons::OkCancel);
    if (answer == platform::MsgResult::Ok) {
        if (!form_.RestartApplication())
            platform::dialogs().messageBox(QString::fromLatin1(NoWritePermissionText), QString(), platform::MsgIcon::Error,
                                           platform::MsgButtons::Ok);
        return;
    }
    TMainUnit& unit = form_.Unit();
    unit.Portable = portableAtOpen;
    IniWriteBool("options", "portable", portableAtOpen, unit.PortableIniName);
}

void TOptionsLink::SetComboShowNames(bool showNames)
{
    form_.SetShowColorNames(showNames);
}
