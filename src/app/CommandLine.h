#pragma once

// The program's command line: --help and --version answer without a
// window, anything the program does not know is refused. Qt's own options
// (-platform, -style, ...) are taken out by Qt's application object, so a
// line is read twice: once before that object exists, where --help and
// --version need no display, and once after it, on what Qt left.

#include <QStringList>

#include <string>

enum class TCommandLineAction {
    Run,          // start the program
    ShowHelp,     // print HelpText() to stdout, status 0
    ShowVersion,  // print VersionText() to stdout, status 0
    Refuse,       // print HelpText() to stderr, status 2
};

// arguments as QCoreApplication::arguments() gives them: the program first.
// Arguments that are no options are left to the program, as before.
TCommandLineAction ReadCommandLine(const QStringList& arguments);

// "HueHarvester 3.4" and a newline.
std::string VersionText();
// A short usage, ending with a newline.
std::string HelpText();

// The exit status of a refused command line.
inline constexpr int RefusedCommandLineStatus = 2;
