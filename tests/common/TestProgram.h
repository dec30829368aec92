#pragma once

// A private program folder and user configuration folder for one run of
// the main window, so that every test starts as a first start (or as the
// second start of the same private run) and never touches real settings.

#include "mainwindow/main.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

class TestProgram {
public:
    TestProgram();

    // The folder the program file lies in, ending with "/".
    std::string exeDir() const;
    std::string configHome() const;
    // The per-user configuration folder of a run that is not portable.
    std::string configDir() const;

    // The start-up environment of this run. Its waits are recorded in
    // waits instead of blocking the test.
    TStartEnvironment environment();

    std::vector<int> waits;
    QTemporaryDir root;
};
