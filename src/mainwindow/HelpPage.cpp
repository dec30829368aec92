#include "mainwindow/HelpPage.h"

#include "core/Startup.h"
#include "desktop/Dialogs.h"
#include "desktop/ShellOpen.h"

#include <QFileInfo>
#include <QString>

void OpenHelpPage(const std::string& executableFile)
{
    const std::string path = ProgramLocationOf(executableFile).ExeFolder + HelpFileName;
    if (QFileInfo::exists(QString::fromStdString(path))) {
        ShellOpen(path);
        return;
    }
    // The path stands alone on the middle line.
    platform::dialogs().messageBox(QStringLiteral("Help File\r\n") + QString::fromStdString(path)
                                       + QStringLiteral("\r\ndoes not exist"),
                                   QString(), platform::MsgIcon::Information, platform::MsgButtons::Ok);
}
