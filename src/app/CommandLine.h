#pragma once

// The program's command line: --help and --version answer without a
// window, anything the program does not know is refused. The line is read
// before Qt's application object exists, since that object needs a display
// and ends the process without one: Qt's own options (-platform, -style,
// ...) are passed over here and left in the line for Qt to take.

#include <QStringList>

#include <string>

enum class TCommandLineAction {
    Run,          // start the program
    ShowHelp,     // print HelpText() to stdout, status 0
    ShowVersion,  // print VersionText() to stdout, status 0
    Refuse,       // print the refusal and HelpText() to stderr, status 2
};

struct TCommandLine {
    TCommandLineAction Action = TCommandLineAction::Run;
    std::string Refusal;  // for Refuse: which option was not understood, ending with a newline
};

// arguments as main() gets them: the program first. Arguments that are no
// options are left to the program, as before.
TCommandLine ReadCommandLine(const QStringList& arguments);

// "HueHarvester 3.4" and a newline.
std::string VersionText();
// A short usage, ending with a newline.
std::string HelpText();

// The exit status of a refused command line.
inline constexpr int RefusedCommandLineStatus = 2;
