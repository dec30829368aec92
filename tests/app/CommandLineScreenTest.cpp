// The executable's command line with a real X display: an unknown option
// is named on stderr with the usage and gives status 2, as without a
// display, and the answers open no window.
#include "ExpectedUsage.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

const QByteArray Usage(ExpectedUsage);

} // namespace

class CommandLineScreenTest : public QObject {
    Q_OBJECT

private slots:
    void answersAndRefusalsWithADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << QByteArray()
                                        << "hueharvester: Unknown option 'bogus'.\n" + Usage << 2;
        QTest::newRow("Qt's option, then an unknown one")
            << QStringList{"-style", "fusion", "-x"} << QByteArray() << "hueharvester: Unknown option 'x'.\n" + Usage
            << 2;
        QTest::newRow("version") << QStringList{"--version"} << QByteArray("HueHarvester 3.4\n") << QByteArray() << 0;
    }

    void answersAndRefusalsWithADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, status);
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The display's own platform, as a desktop starts the program.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(HH_EXECUTABLE), arguments);
        QVERIFY(process.waitForStarted(10000));
        // A window would keep the program running.
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardOutput(), out);
        QCOMPARE(process.readAllStandardError(), err);
        QCOMPARE(process.exitCode(), status);
    }
};

QTEST_GUILESS_MAIN(CommandLineScreenTest)
#include "CommandLineScreenTest.moc"
