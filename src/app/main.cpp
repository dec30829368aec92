#include "app/AppIdentity.h"
#include "app/CommandLine.h"
#include "app/StartPlatform.h"
#include "base/FreedMemory.h"
#include "desktop/ProgramRestart.h"
#include "mainwindow/main.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <string>

namespace {

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Answers --help and --version and refuses what the program does not know;
// false for a line that starts the program.
bool Answered(const TCommandLine& line, int& status)
{
    switch (line.Action) {
    case TCommandLineAction::ShowHelp:
        std::fputs(HelpText().c_str(), stdout);
        status = 0;
        return true;
    case TCommandLineAction::ShowVersion:
        std::fputs(VersionText().c_str(), stdout);
        status = 0;
        return true;
    case TCommandLineAction::Refuse:
        std::fputs((line.Refusal + HelpText()).c_str(), stderr);
        status = RefusedCommandLineStatus;
        return true;
    case TCommandLineAction::Run:
        break;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    int status = 0;
    // Before Qt's application object, which needs a display: the answers
    // and the refusal come without one.
    if (Answered(ReadCommandLine(ArgumentsOf(argc, argv)), status))
        return status;

    platform::ReturnFreedBlocksEarly();
    ChooseStartPlatform();
    QApplication app(argc, argv);

    SetApplicationIdentity();
    // After a restart: the instance before this one is still writing its
    // settings. A shut-down that hangs must not keep this one from starting.
    AwaitPredecessor(std::chrono::seconds(15));
    TMainForm mainForm;
    mainForm.show();
    return app.exec();
}
