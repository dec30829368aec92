// Where the Help command finds its page: beside the executable (the build
// tree, a portable copy) or in the documentation folder of an installed
// prefix, and the message when it is in neither place or the desktop
// cannot show it.
#include "mainwindow/HelpPage.h"

#include "FileTestUtils.h"
#include "ScriptedDialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using Paths = std::vector<std::string>;

Q_DECLARE_METATYPE(Paths)

namespace {

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

class HelpPageTest : public QObject {
    Q_OBJECT

private slots:
    void theCandidatesAreBesideTheExecutableThenInTheSharedDocFolder_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<Paths>("expected");
        QTest::newRow("installed under /usr")
            << "/usr/bin/hueharvester"
            << Paths{"/usr/bin/HueHarvesterHelp.html", "/usr/share/doc/hueharvester/HueHarvesterHelp.html"};
        QTest::newRow("installed under ~/.local")
            << "/home/ann/.local/bin/hueharvester"
            << Paths{"/home/ann/.local/bin/HueHarvesterHelp.html",
                     "/home/ann/.local/share/doc/hueharvester/HueHarvesterHelp.html"};
        QTest::newRow("build tree")
            << "/src/hh/build/dev/src/app/hueharvester"
            << Paths{"/src/hh/build/dev/src/app/HueHarvesterHelp.html",
                     "/src/hh/build/dev/src/share/doc/hueharvester/HueHarvesterHelp.html"};
        QTest::newRow("portable copy")
            << "/media/stick/HueHarvester/hueharvester"
            << Paths{"/media/stick/HueHarvester/HueHarvesterHelp.html",
                     "/media/stick/share/doc/hueharvester/HueHarvesterHelp.html"};
    }

    void theCandidatesAreBesideTheExecutableThenInTheSharedDocFolder()
    {
        QFETCH(QString, executable);
        QFETCH(Paths, expected);
        QCOMPARE(HelpPageCandidates(executable.toStdString()), expected);
    }

    // Each case puts the page into some of the two places of a private
    // prefix (<root>/bin/hueharvester) and names the one that opens,
    // relative to root; empty when the message comes instead.
    void thePageOpensFromTheFirstPlaceThatHasIt_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("opened");
        QTest::newRow("beside the executable") << QStringList{"bin"} << "bin/HueHarvesterHelp.html";
        QTest::newRow("installed prefix") << QStringList{"share/doc/hueharvester"}
                                          << "share/doc/hueharvester/HueHarvesterHelp.html";
        QTest::newRow("both: beside wins") << QStringList{"share/doc/hueharvester", "bin"}
                                           << "bin/HueHarvesterHelp.html";
        QTest::newRow("another doc folder") << QStringList{"share/doc/HueHarvester"} << "";
        QTest::newRow("nowhere") << QStringList{} << "";
    }

    void thePageOpensFromTheFirstPlaceThatHasIt()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, opened);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        for (const QString& folder : present) {
            QVERIFY(QDir(root.path()).mkpath(folder));
            WriteBytes(root.filePath(folder + QStringLiteral("/HueHarvesterHelp.html")).toStdString(),
                       "<html></html>\n");
        }
        ScriptedDialogs dialogs;
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        OpenHelpPage(root.filePath(QStringLiteral("bin/hueharvester")).toStdString());
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        if (opened.isEmpty()) {
            QCOMPARE(recorder.opened, QList<QUrl>{});
            // The message names the first place looked at.
            QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Help File\r\n") + root.path()
                                                     + QStringLiteral("/bin/HueHarvesterHelp.html\r\ndoes not exist")});
        } else {
            QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(root.filePath(opened))});
            QCOMPARE(dialogs.messages(), QStringList{});
        }
    }

    // No URL handler here, and the offscreen platform has no program to
    // show a page: the message names the page that was found.
    void aPageTheDesktopCannotOpenIsNamed_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("beside the executable") << "bin";
        QTest::newRow("installed prefix") << "share/doc/hueharvester";
    }

    void aPageTheDesktopCannotOpenIsNamed()
    {
        QFETCH(QString, folder);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(root.path()).mkpath(folder));
        WriteBytes(root.filePath(folder + QStringLiteral("/HueHarvesterHelp.html")).toStdString(), "<html></html>\n");
        ScriptedDialogs dialogs;
        OpenHelpPage(root.filePath(QStringLiteral("bin/hueharvester")).toStdString());
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Help File\r\n") + root.path() + QStringLiteral("/")
                                                 + folder + QStringLiteral("/HueHarvesterHelp.html\r\ncould not be opened")});
        QCOMPARE(dialogs.shown[0].icon, platform::MsgIcon::Information);
        QCOMPARE(dialogs.shown[0].buttons, platform::MsgButtons::Ok);
    }
};

QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
