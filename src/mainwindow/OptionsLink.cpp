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
    auto* dialog = new TOptionForm(*this, &form_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const bool rowSelectAtOpen = Unit().RowSelect;
    QObject::connect(dialog, &QDialog::finished, &form_, [this, dialog, rowSelectAtOpen](int result) {
        if (result != QDialog::Accepted)
            return;
        // The editor writes the key only when it loses the focus: without this
        // a change made here would not outlive a run in which the editor was
        // never opened.
        if (Unit().RowSelect != rowSelectAtOpen)
            StoreRowSelect(Unit());
        if (Unit().Portable != dialog->PortableAtOpen())
            ConfirmPortableChange(dialog->PortableAtOpen());
    });
    // Shown, not open()ed: open() would make it modal to the main window
    // alone, while the dialog blocks the list windows too.
    platform::ShowWindow(*dialog, form_);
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
    Unit().Portable = portableAtOpen;
    IniWriteBool("options", "portable", portableAtOpen, Unit().PortableIniName);
}

TMainUnit& TOptionsLink::Unit()
{
    return form_.Unit();
}

std::string TOptionsLink::ProgramFolder() const
{
    return ProgramLocationOf(form_.Environment().ExecutableFile).ExeFolder;
}

void TOptionsLink::SetComboShowNames(bool showNames)
{
    form_.SetShowColorNames(showNames);
}
