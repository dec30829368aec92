/*
 * Tests the restart handshake between two processes. StartSuccessor launches a program whose
 * environment names this process in the predecessor variable. AwaitPredecessor, run in the new
 * process, reads that variable and waits up to a limit for the named process to end. It then
 * removes the variable. The Predecessor guard sets the variable for a single test, and Sleeper
 * supplies a real process to wait on. Timing checks use wide bounds around the expected waits so a
 * loaded machine does not fail them.
 */
#include "desktop/ProgramRestart.h"

#include "base/TextFile.h"
#include "FileTestUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Sets the predecessor variable for one test and takes it out afterwards.
class Predecessor {
public:
    // Sets the variable on construction and unsets it on destruction, so one test cannot leave it
    // behind for the next.
    explicit Predecessor(const QByteArray& value) { qputenv(PredecessorVariable, value); }
    ~Predecessor() { qunsetenv(PredecessorVariable); }
};

// A process that lives for the given seconds.
std::unique_ptr<QProcess> Sleeper(const char* seconds)
{
    auto process = std::make_unique<QProcess>();
    // The duration goes to sleep as a text argument, which lets a test pass fractions such as
    // "0.4".
    process->start(QStringLiteral("/bin/sleep"), {QString::fromLatin1(seconds)});
    EXPECT_TRUE(process->waitForStarted());
    return process;
}

} // namespace

TEST(AwaitPredecessor, WaitsUntilTheProcessItFollowsHasEnded)
{
    const auto sleeper = Sleeper("0.4");
    const Predecessor predecessor(QByteArray::number(sleeper->processId()));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(AwaitPredecessor(5s));
    // With a 0.4 s sleeper, a lower bound of 300 ms shows the call waited rather than returning at
    // once.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 4000);
    // Ended, though not reaped by its parent yet: a zombie counts as ended.
    EXPECT_TRUE(sleeper->waitForFinished(0) || sleeper->state() == QProcess::NotRunning);
}

TEST(AwaitPredecessor, GivesUpAtTheLimit)
{
    const auto sleeper = Sleeper("30");
    const Predecessor predecessor(QByteArray::number(sleeper->processId()));
    QElapsedTimer clock;
    clock.start();
    // A 30 s sleeper against a 200 ms limit: false plus at least 150 ms elapsed shows the call
    // waited and then gave up.
    EXPECT_FALSE(AwaitPredecessor(200ms));
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_LT(clock.elapsed(), 3000);
    sleeper->kill();
    sleeper->waitForFinished();
}

TEST(AwaitPredecessor, TakesTheVariableAwaySoLaterStartsDoNotWait)
{
    const auto sleeper = Sleeper("30");
    const Predecessor predecessor(QByteArray::number(sleeper->processId()));
    // The result is ignored; only the variable's removal is checked, and that removal must happen
    // even when the wait times out.
    AwaitPredecessor(10ms);
    EXPECT_FALSE(qEnvironmentVariableIsSet(PredecessorVariable));
    sleeper->kill();
    sleeper->waitForFinished();
}

TEST(AwaitPredecessor, ReturnsAtOnceWithoutAProcessToFollow)
{
    struct Case {
        const char* value;  // nullptr: not set
    };
    // Each value must count as nothing to wait for: unset, empty, not numeric, negative, zero, and
    // a number too large for a signed 32-bit int.
    const Case cases[] = {{nullptr}, {""}, {"not a number"}, {"-5"}, {"0"}, {"4194304999"}};
    for (const Case& c : cases) {
        // Left empty for the unset case, so no guard is built and the variable stays absent.
        std::optional<Predecessor> predecessor;
        if (c.value)
            predecessor.emplace(QByteArray(c.value));
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(AwaitPredecessor(5s)) << (c.value ? c.value : "(not set)");
        EXPECT_LT(clock.elapsed(), 1000) << (c.value ? c.value : "(not set)");
    }
    // Its own id: a process never waits for itself.
    const Predecessor itself(QByteArray::number(QCoreApplication::applicationPid()));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(AwaitPredecessor(5s));
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(StartSuccessor, StartsTheProgramWithoutArgumentsNamingThisProcess)
{
    QTemporaryDir folder;
    const std::string report = folder.path().toStdString() + "/probe.txt";
    // Set before the start so the child inherits it, then unset right after.
    qputenv("HH_PROBE_FILE", QByteArray::fromStdString(report));
    ASSERT_TRUE(StartSuccessor(HH_SUCCESSOR_PROBE));
    qunsetenv("HH_PROBE_FILE");
    // Polls up to 100 times at 50 ms intervals, about 5 seconds, for the report file to appear.
    for (int i = 0; i < 100 && !platform::fileExists(report); ++i)
        QThread::msleep(50);
    QThread::msleep(100); // the probe closes the file right after writing it
    // The report holds only the predecessor line and no "argument=" lines, so the program named by
    // HH_SUCCESSOR_PROBE got no arguments.
    EXPECT_EQ(ReadBytes(report), "predecessor=" + std::to_string(QCoreApplication::applicationPid()) + "\n");
    EXPECT_FALSE(qEnvironmentVariableIsSet(PredecessorVariable)) << "this process's own environment is untouched";
}

TEST(StartSuccessor, ReportsAProgramThatCannotStart)
{
    QTemporaryDir folder;
    EXPECT_FALSE(StartSuccessor(folder.path().toStdString() + "/no-such-program"));
    const std::string notExecutable = folder.path().toStdString() + "/hueharvester";
    // A file that holds plain text instead of a program must also be reported as not started.
    WriteBytes(notExecutable, "plain text\n");
    EXPECT_FALSE(StartSuccessor(notExecutable));
}
