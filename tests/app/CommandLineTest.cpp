// The executable's command line, run as a user runs it: --help and
// --version answer on stdout with status 0 and open no window, also
// without any display; an unknown option gets the usage on stderr and
// status 2; Qt's own options still reach Qt.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const Usage =
    "Usage: hueharvester [options]\n"
    "HueHarvester picks colours from the screen and keeps them as text.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Shows this help.\n"
    "  -v, --version  Shows the version.\n"
    "\n"
    "Qt's own options, such as -platform <name> or -style <style>, work too.\n";

const char* const Version = "HueHarvester 3.4\n";

enum class Display { None, Offscreen };

struct Case {
    const char* name;
    QStringList arguments;
    Display display;
    std::string out;
    std::string err;
    int status;
};

// gtest names a failing case by its name, not by its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
    bool finished = false;
};

Outcome RunExecutable(const QStringList& arguments, Display display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display and no platform chosen, creating Qt's application
    // object would fail: what answers here must do without it.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display == Display::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HH_EXECUTABLE), arguments);
    Outcome outcome;
    if (!process.waitForStarted(10000))
        return outcome;
    // A window would keep the program running: a run that does not end
    // fails here.
    outcome.finished = process.waitForFinished(20000);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return outcome;
}

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersAndEnds)
{
    const Case& c = GetParam();
    const Outcome outcome = RunExecutable(c.arguments, c.display);
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.status, c.status);
}

const Case Cases[] = {
    {"Version", {"--version"}, Display::None, Version, "", 0},
    {"VersionShort", {"-v"}, Display::None, Version, "", 0},
    {"Help", {"--help"}, Display::None, Usage, "", 0},
    {"HelpShort", {"-h"}, Display::None, Usage, "", 0},
    {"UnknownOption", {"--colour=red"}, Display::Offscreen, "", Usage, 2},
    {"UnknownShortOption", {"-x"}, Display::Offscreen, "", Usage, 2},
    {"UnknownOptionWinsOverVersion", {"--version", "--frobnicate"}, Display::Offscreen, "", Usage, 2},
    // Qt takes its own option out before the program reads the rest.
    {"QtPlatformOptionThenVersion", {"-platform", "offscreen", "--version"}, Display::None, Version, "", 0},
    {"QtPlatformOptionThenUnknown", {"-platform", "offscreen", "--frobnicate"}, Display::None, "", Usage, 2},
};

INSTANTIATE_TEST_SUITE_P(Executable, CommandLine, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
