// The executable's command line, run as a user runs it: --help and
// --version answer on stdout with status 0 and open no window, also
// without any display; an unknown option is named on stderr, with the
// usage, and gives status 2, with a display or without; Qt's own options
// still reach Qt.
#include "ExpectedUsage.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const Usage = ExpectedUsage;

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

std::string Refused(const std::string& why)
{
    return "hueharvester: " + why + "\n" + Usage;
}

const Case Cases[] = {
    {"Version", {"--version"}, Display::None, Version, "", 0},
    {"VersionShort", {"-v"}, Display::None, Version, "", 0},
    {"Help", {"--help"}, Display::None, Usage, "", 0},
    {"HelpShort", {"-h"}, Display::None, Usage, "", 0},
    {"UnknownOption", {"--colour=red"}, Display::Offscreen, "", Refused("Unknown option 'colour'."), 2},
    {"UnknownOptionWithoutDisplay", {"--bogus"}, Display::None, "", Refused("Unknown option 'bogus'."), 2},
    {"UnknownShortOption", {"-x"}, Display::Offscreen, "", Refused("Unknown option 'x'."), 2},
    {"UnknownShortOptionWithoutDisplay", {"-x"}, Display::None, "", Refused("Unknown option 'x'."), 2},
    {"TwoUnknownOptions", {"--bogus", "-x"}, Display::None, "", Refused("Unknown options: bogus, x."), 2},
    {"UnknownOptionWinsOverVersion", {"--version", "--frobnicate"}, Display::Offscreen, "",
     Refused("Unknown option 'frobnicate'."), 2},
    {"UnknownOptionWinsOverHelpWithoutDisplay", {"--frobnicate", "--help"}, Display::None, "",
     Refused("Unknown option 'frobnicate'."), 2},
    // Qt takes its own options out of the line; the program passes over them.
    {"QtPlatformOptionThenVersion", {"-platform", "offscreen", "--version"}, Display::None, Version, "", 0},
    {"QtPlatformOptionThenUnknown", {"-platform", "offscreen", "--frobnicate"}, Display::None, "",
     Refused("Unknown option 'frobnicate'."), 2},
    {"QtStyleOptionThenVersion", {"-style", "fusion", "--version"}, Display::None, Version, "", 0},
    {"QtStyleOptionWithEqualsThenUnknown", {"-style=fusion", "--bogus"}, Display::None, "",
     Refused("Unknown option 'bogus'."), 2},
    {"QtFlagThenHelp", {"-reverse", "-h"}, Display::None, Usage, "", 0},
    // The value of Qt's option is Qt's, even when it looks like an option.
    {"QtOptionValueLooksLikeAnOption", {"-stylesheet", "-x", "-v"}, Display::None, Version, "", 0},
};

INSTANTIATE_TEST_SUITE_P(Executable, CommandLine, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Qt's options pass the program's check and reach Qt: without a display,
// the platform they name starts the program, which then keeps running.
TEST(CommandLineQtOptions, StartTheProgramOnThePlatformTheyName)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HH_EXECUTABLE),
                  {QStringLiteral("--platform"), QStringLiteral("offscreen"), QStringLiteral("-style=fusion")});
    ASSERT_TRUE(process.waitForStarted(10000));
    const bool ended = process.waitForFinished(3000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    EXPECT_FALSE(ended) << "status " << process.exitCode() << ": " << process.readAllStandardError().toStdString();
}

} // namespace
