#include "mainwindow/HelpPage.h"

#include "core/Startup.h"
#include "desktop/Dialogs.h"
#include "desktop/ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace {

// The path stands alone on the middle line.
void ShowHelpFileMessage(const std::string& path, const QString& what)
{
    platform::dialogs().messageBox(QStringLiteral("Help File\r\n") + QString::fromStdString(path)
                                       + QStringLiteral("\r\n") + what,
                                   QString(), platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

} // namespace

std::vector<std::string> HelpPageCandidates(const std::string& executableFile)
{
    const std::string exeFolder = ProgramLocationOf(executableFile).ExeFolder;
    // The installed layout keeps the executable in bin/ and the page under
    // share/, so the same rule serves any prefix, also one that was moved.
    const QString installed =
        QDir::cleanPath(QString::fromStdString(exeFolder + "../share/doc/hueharvester/" + HelpFileName));
    return {exeFolder + HelpFileName, installed.toStdString()};
}

void OpenHelpPage(const std::string& executableFile)
{
    const std::vector<std::string> candidates = HelpPageCandidates(executableFile);
    for (const std::string& path : candidates) {
        if (QFileInfo::exists(QString::fromStdString(path))) {
            // Without a browser the desktop would only tell standard error;
            // the user can still open the page by its path.
            if (ShellOpen(path) == ShellOpenFailed)
                ShowHelpFileMessage(path, QStringLiteral("could not be opened"));
            return;
        }
    }
    ShowHelpFileMessage(candidates.front(), QStringLiteral("does not exist"));
}
