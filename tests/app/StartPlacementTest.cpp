// The program started again and again with one settings folder on a busy
// desktop: the window manager shares its processor with two busy loops, so
// it frames the window late, while the program is already waiting for the
// frame. Every start must give the window its outer size of 380 x 387 at
// the default position 15, 15 (frame included), and every exit must keep
// the frame's position, so that the next start goes to the same place.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace {

constexpr int Starts = 10;

QString Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

int Captured(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern).match(text).captured(1).toInt();
}

// The window's outer rectangle, frame included, as the X server and the
// window manager tell it; nothing while the window manager has not framed
// it.
std::optional<QRect> OuterRect(const QString& window)
{
    const QString extents = Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window,
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch frame
        = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    if (!frame.hasMatch())
        return std::nullopt;
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const QRect client(Captured(info, QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")),
                       Captured(info, QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")),
                       Captured(info, QStringLiteral("Width:\\s+(\\d+)")),
                       Captured(info, QStringLiteral("Height:\\s+(\\d+)")));
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    return client.adjusted(-frame.captured(1).toInt(), -frame.captured(3).toInt(), frame.captured(2).toInt(),
                           frame.captured(4).toInt());
}

QString Describe(const std::optional<QRect>& outer)
{
    if (!outer)
        return QStringLiteral("no frame");
    return QStringLiteral("%1 x %2 at %3, %4").arg(outer->width()).arg(outer->height()).arg(outer->x()).arg(outer->y());
}

// The window manager this test runs beside: a child of the runner that
// started the test, as the test itself is.
pid_t WindowManager()
{
    const pid_t runner = getppid();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const QString line = QString::fromUtf8(stat.readAll());
        const int close = line.lastIndexOf(u')');
        const QString name = line.mid(line.indexOf(u'(') + 1, close - line.indexOf(u'(') - 1);
        const QStringList rest = line.mid(close + 2).split(u' ');
        if (name == QLatin1String("openbox") && rest.size() > 1 && rest.at(1).toInt() == runner)
            return static_cast<pid_t>(entry.toInt());
    }
    return 0;
}

// Two loops that keep one processor busy, and the window manager on that
// processor with them, for as long as the object lives.
class BusyProcessor {
public:
    explicit BusyProcessor(pid_t windowManager)
    {
        cpu_set_t all;
        CPU_ZERO(&all);
        sched_getaffinity(0, sizeof(all), &all);
        int cpu = CPU_SETSIZE - 1;
        while (cpu > 0 && !CPU_ISSET(cpu, &all))
            --cpu;
        CPU_ZERO(&one_);
        CPU_SET(cpu, &one_);
        pinned_ = sched_setaffinity(windowManager, sizeof(one_), &one_) == 0;
        for (int i = 0; i < 2; ++i) {
            loops_.emplace_back([this] {
                pthread_setaffinity_np(pthread_self(), sizeof(one_), &one_);
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    ~BusyProcessor()
    {
        stop_ = true;
        for (std::thread& loop : loops_)
            loop.join();
    }
    bool Pinned() const { return pinned_; }

private:
    cpu_set_t one_;
    bool pinned_ = false;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> loops_;
};

} // namespace

class StartPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void everyStartOnABusyDesktopHasTheOuterSizeAtTheStoredPosition()
    {
        QTemporaryDir root;
        // A copy of its own: the program writes its portable marker beside
        // itself.
        const QString program = root.filePath(QStringLiteral("hueharvester"));
        QVERIFY(QFile::copy(QStringLiteral(HH_EXECUTABLE), program));
        const QString settings = root.filePath(QStringLiteral("config/hueharvester/hueharvester.ini"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));

        const pid_t windowManager = WindowManager();
        QVERIFY(windowManager != 0);
        const BusyProcessor busy(windowManager);
        QVERIFY(busy.Pinned());

        QStringList seen;
        for (int start = 1; start <= Starts; ++start) {
            QProcess run;
            run.setProcessEnvironment(environment);
            run.start(program, {});
            QVERIFY(run.waitForStarted());
            QString window;
            QElapsedTimer clock;
            clock.start();
            while (window.isEmpty() && clock.elapsed() < 15000) {
                window = Run(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--pid"), QString::number(run.processId()), QStringLiteral("--name"),
                              QStringLiteral("^HueHarvester")})
                             .section(u'\n', 0, 0);
                if (window.isEmpty())
                    QTest::qWait(20);
            }
            QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("start %1: no window").arg(start)));
            // The window settles once the window manager has framed it; a
            // window that has settled stays so.
            std::optional<QRect> outer;
            clock.restart();
            while ((outer = OuterRect(window)) != QRect(15, 15, 380, 387) && clock.elapsed() < 3000)
                QTest::qWait(50);
            QTest::qWait(300);
            outer = OuterRect(window);

            QVERIFY(QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window})
                    == 0);
            QVERIFY(run.waitForFinished(15000));
            QCOMPARE(run.exitCode(), 0);
            QFile written(settings);
            QVERIFY(written.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(written.readAll());
            seen << QStringLiteral("start %1: %2, saved %3, %4")
                        .arg(start)
                        .arg(Describe(outer))
                        .arg(Captured(text, QStringLiteral("\\[Windows\\]\r\nTop=(-?\\d+)")))
                        .arg(Captured(text, QStringLiteral("\\[Windows\\]\r\nTop=-?\\d+\r\nLeft=(-?\\d+)")));
        }
        QStringList expected;
        for (int start = 1; start <= Starts; ++start)
            expected << QStringLiteral("start %1: 380 x 387 at 15, 15, saved 15, 15").arg(start);
        QCOMPARE(seen, expected);
    }
};

QTEST_GUILESS_MAIN(StartPlacementTest)
#include "StartPlacementTest.moc"
