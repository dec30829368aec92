/*
 * Builds one run's folders inside the temporary root: bin for the program file and config as the
 * user configuration home; environment() points the program at them.
 */
#include "TestProgram.h"

#include <QDir>

TestProgram::TestProgram()
{
    QDir(root.path()).mkpath(QStringLiteral("bin"));
}

std::string TestProgram::exeDir() const
{
    return root.filePath(QStringLiteral("bin")).toStdString() + "/";
}

std::string TestProgram::configHome() const
{
    return root.filePath(QStringLiteral("config")).toStdString();
}

std::string TestProgram::configDir() const
{
    return configHome() + "/hueharvester/";
}

TStartEnvironment TestProgram::environment()
{
    TStartEnvironment environment;
    environment.ExecutableFile = exeDir() + "hueharvester";
    environment.UserConfigHome = configHome();
    // The lambda captures this, so the environment must not be used after this TestProgram is
    // gone.
    environment.Sleep = [this](int milliseconds) { waits.push_back(milliseconds); };
    return environment;
}
