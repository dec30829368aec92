// A real restart on a real X server with a window manager: the program,
// copied into a folder of its own, is driven with the mouse through its
// options dialog into portable mode; after the restart question a new
// process runs in portable mode, and it comes up only once the old one has
// ended, so nothing it reads is still being written.
#include "mainwindow/main.h"

#include "FileTestUtils.h"
#include "TestProgram.h"
#include "options/optionunit.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <optional>

#include <csignal>

namespace {

QString Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The first visible window whose title matches, of the given process when
// pid is not 0.
std::optional<QString> FindWindow(const QString& title, qint64 pid = 0)
{
    // --all: every condition, not any of them.
    QStringList args{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible")};
    if (pid != 0)
        args << QStringLiteral("--pid") << QString::number(pid);
    args << QStringLiteral("--name") << title;
    const QString found = Run(QStringLiteral("xdotool"), args);
    if (found.isEmpty())
        return std::nullopt;
    return found.split(QLatin1Char('\n')).first();
}

std::optional<QString> AwaitWindow(const QString& title, qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        if (auto window = FindWindow(title, pid))
            return window;
        QTest::qWait(50);
    }
    return std::nullopt;
}

// Where a window's inside starts on the screen, as the X server says.
QPoint ClientOrigin(const QString& window)
{
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const auto x = QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")).match(info);
    const auto y = QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")).match(info);
    return {x.captured(1).toInt(), y.captured(1).toInt()};
}

bool ClickAt(QPoint p)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()),
                                                         QString::number(p.y()), QStringLiteral("click"),
                                                         QStringLiteral("1")})
           == 0;
}

// A process other than except that runs the program file, or 0.
qint64 OtherInstance(const QString& program, qint64 except)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (isNumber && pid != except
            && QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() == program)
            return pid;
    }
    return 0;
}

QPoint CentreIn(const QWidget* control, const QWidget* window)
{
    return control->mapTo(window, control->rect().center());
}

} // namespace

class RestartScreenTest : public QObject {
    Q_OBJECT

private slots:
    void okInTheRestartQuestionRestartsInPortableModeAfterTheOldInstanceEnded()
    {
        // Where the controls lie in their windows: the same code lays them
        // out on the same screen here, without showing them.
        TestProgram layoutRun;
        TMainForm layoutForm(layoutRun.environment());
        layoutForm.setAttribute(Qt::WA_DontShowOnScreen);
        layoutForm.show();
        const QPoint optionsButton = CentreIn(layoutForm.View().btnOptions, &layoutForm);
        const QPoint closeButton = CentreIn(layoutForm.View().btnClose, &layoutForm);
        TOptionsLink layoutLink(layoutForm);
        // Its values change nothing of where its boxes and buttons lie.
        TOptionForm layoutDialog(TOptionValues{}, layoutLink, nullptr);
        layoutDialog.setAttribute(Qt::WA_DontShowOnScreen);
        layoutDialog.show();
        const QPoint portableBox = layoutDialog.cbPortable->mapTo(
            &layoutDialog, QPoint(8, layoutDialog.cbPortable->height() / 2));
        const QPoint okButton = CentreIn(layoutDialog.btnOK, &layoutDialog);
        layoutDialog.hide();
        layoutForm.hide();

        QTemporaryDir root;
        const QString programFolder = root.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programFolder));
        const QString program = programFolder + QStringLiteral("/hueharvester");
        QVERIFY(QFile::copy(QStringLiteral(HH_PROGRAM_FILE), program));
        QProcess old;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        old.setProcessEnvironment(environment);
        old.start(program, {});
        QVERIFY(old.waitForStarted());

        const auto mainWindow = AwaitWindow(QStringLiteral("^HueHarvester 3\\.4( - |$)"), old.processId());
        QVERIFY(mainWindow);
        QTest::qWait(300);
        QVERIFY(ClickAt(ClientOrigin(*mainWindow) + optionsButton));
        const auto dialog = AwaitWindow(QStringLiteral("^HueHarvester Options$"), old.processId());
        QVERIFY(dialog);
        QTest::qWait(300);
        const QPoint dialogOrigin = ClientOrigin(*dialog);
        QVERIFY(ClickAt(dialogOrigin + portableBox));
        QTest::qWait(100);
        QVERIFY(ClickAt(dialogOrigin + okButton));
        QTest::qWait(700);
        // The question box has the focus, its OK button first.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}), 0);

        // The new instance is started while the old one still runs. Held
        // there, the old one cannot finish its shut-down, and the new one
        // must not come up meanwhile.
        qint64 successor = 0;
        QElapsedTimer clock;
        clock.start();
        while ((successor = OtherInstance(program, old.processId())) == 0 && clock.elapsed() < 10000)
            QThread::msleep(2);
        QVERIFY2(successor != 0, "no new instance was started");
        QCOMPARE(::kill(static_cast<pid_t>(old.processId()), SIGSTOP), 0);
        QTest::qWait(3000);
        const bool cameUpEarly = FindWindow(QStringLiteral("^HueHarvester 3\\.4 p( - |$)")).has_value();
        QCOMPARE(::kill(static_cast<pid_t>(old.processId()), SIGCONT), 0);
        QVERIFY2(!cameUpEarly, "the new instance came up while the old one was still shutting down");

        const auto portableWindow = AwaitWindow(QStringLiteral("^HueHarvester 3\\.4 p( - |$)"), 0);
        QVERIFY2(portableWindow, "no new instance in portable mode came up");
        QVERIFY(old.state() == QProcess::NotRunning || old.waitForFinished(5000));
        QCOMPARE(old.exitStatus(), QProcess::NormalExit);
        QCOMPARE(old.exitCode(), 0);

        const qint64 newPid = Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), *portableWindow}).toLongLong();
        QVERIFY(newPid > 0);
        QVERIFY(newPid != old.processId());
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(newPid)).symLinkTarget(), program);
        // The marker both instances read and wrote, and the settings the old
        // one wrote on its way out in its own, not portable, folder.
        QCOMPARE(ReadBytes((programFolder + QStringLiteral("/hh_portable.ini")).toStdString()),
                 std::string("[options]\r\nportable=1\r\n"));
        QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("config/hueharvester/hueharvester.ini"))));

        // The new instance keeps its settings beside the program: closed
        // with its own button, it writes them there.
        QTest::qWait(300);
        QVERIFY(ClickAt(ClientOrigin(*portableWindow) + closeButton));
        const QString newProcess = QStringLiteral("/proc/%1").arg(newPid);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(newProcess), 10000);
        QVERIFY(QFileInfo::exists(programFolder + QStringLiteral("/hueharvester.ini")));
        QCOMPARE(ReadBytes((programFolder + QStringLiteral("/hh_portable.ini")).toStdString()),
                 std::string("[options]\r\nportable=1\r\n"));
    }
};

QTEST_MAIN(RestartScreenTest)
#include "RestartScreenTest.moc"
