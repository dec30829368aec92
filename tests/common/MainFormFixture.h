#pragma once

// What a test of the main window holds: scripted dialogs, a private program
// folder and the window, made and dropped in the order the window needs.

#include "ScriptedDialogs.h"
#include "TestProgram.h"

#include "mainwindow/main.h"

#include <QObject>

#include <memory>

class MainFormFixture : public QObject {
protected:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TestProgram> program;
    std::unique_ptr<TMainForm> form;

    enum class Window { NotMade, Made, Shown };

    // A fresh run: new dialogs and program folder, and the window made (and
    // shown) as asked. A window of an earlier run closes first.
    void startRun(Window window)
    {
        form.reset();
        dialogs = std::make_unique<ScriptedDialogs>();
        program = std::make_unique<TestProgram>();
        if (window == Window::NotMade)
            return;
        form = std::make_unique<TMainForm>(program->environment());
        if (window == Window::Shown)
            form->show();
    }

    // The window closes first, writing its settings into the run's folder,
    // which goes next; the dialogs it may still show go last.
    void endRun()
    {
        form.reset();
        program.reset();
        dialogs.reset();
    }
};
