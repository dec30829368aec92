#pragma once

// The main window's start environment in a private folder, as if the
// program were installed there: its executable's folder made, its settings
// under config, and no waits.

#include "core/MainUnit.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

inline TStartEnvironment PrivateStartEnvironment(const QTemporaryDir& folder)
{
    QDir(folder.path()).mkpath(QStringLiteral("bin"));
    TStartEnvironment environment;
    environment.ExecutableFile = folder.filePath(QStringLiteral("bin/hueharvester")).toStdString();
    environment.UserConfigHome = folder.filePath(QStringLiteral("config")).toStdString();
    environment.Sleep = [](int) {};
    return environment;
}
