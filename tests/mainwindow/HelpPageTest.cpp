// Where the Help command finds its page: beside the executable (the build
// tree, a portable copy) or in the documentation folder of an installed
// prefix, the message when it is in neither place or the desktop cannot
// show it, and a page that names every command of the windows.
#include "mainwindow/HelpPage.h"

#include "FileTestUtils.h"
#include "ScriptedDialogs.h"
#include "TestProgram.h"
#include "listeditor/editlistunit.h"
#include "mainwindow/main.h"
#include "newlist/newformunit.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>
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

// What the page's reader sees of a piece of it: no tags, the entities
// resolved, every run of white space one blank.
QString PlainText(QString html)
{
    html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.simplified();
}

// The names the page gives commands: whole table cells, and texts between
// double quotes.
QStringList NamesInPage(const QString& html)
{
    QStringList names;
    static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& m : cell.globalMatch(html))
        names.append(PlainText(m.captured(1)));
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    for (const QRegularExpressionMatch& m : quoted.globalMatch(PlainText(html)))
        names.append(m.captured(1));
    return names;
}

// What names a command to its user: a button's caption, or the hint of a
// button that shows only a picture.
QString CommandName(const QAbstractButton* button)
{
    return (button->text().isEmpty() ? button->toolTip() : button->text()).simplified();
}

void AddActions(QStringList& names, const QList<QAction*>& actions, bool byHint)
{
    for (const QAction* action : actions) {
        const QString name = (byHint ? action->toolTip() : action->text()).simplified();
        if (!action->isSeparator() && !name.isEmpty())
            names.append(name);
    }
}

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

    // The commands come from the windows themselves, so that a command
    // added without a word in the help fails here.
    void thePageNamesEveryCommandOfTheWindows()
    {
        ScriptedDialogs dialogs;
        TestProgram program;
        TMainForm form(program.environment());
        QStringList commands;
        AddActions(commands, form.View().ToolBar1->actions(), true);
        for (const QToolButton* button : form.View().Panel2->findChildren<QToolButton*>())
            commands.append(CommandName(button));
        AddActions(commands, form.View().pmTrayIcon->actions(), false);
        for (const QWidget* window : std::initializer_list<const QWidget*>{&form.EditListForm(), &form.NewListForm()}) {
            AddActions(commands, window->findChildren<QAction*>(), false);
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (const QString name = CommandName(button); !name.isEmpty())
                    commands.append(name);
        }
        commands.removeDuplicates();  // a button and the menu share an action
        // The list strip, the tool bar and the editor's buttons and menu.
        QVERIFY(commands.contains(QStringLiteral("Edit Color List")));
        QVERIFY(commands.contains(QStringLiteral("About")));
        QVERIFY(commands.contains(QStringLiteral("Undo all Changes")));
        QVERIFY(commands.contains(QStringLiteral("Search for duplicates")));

        const QStringList named = NamesInPage(QString::fromStdString(ReadBytes(HH_HELP_PAGE_SOURCE)));
        QVERIFY(named.contains(QStringLiteral("Help")));
        QStringList missing;
        for (const QString& command : commands)
            if (!named.contains(command))
                missing.append(command);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the help page: ") + missing.join(", ")));
    }

    // The new-list window's label names the list its add command changes:
    // the one open now, not the one of the program's start.
    void thePageSaysWhichListTheStackColorsAreAddedTo()
    {
        const QString page = PlainText(QString::fromStdString(ReadBytes(HH_HELP_PAGE_SOURCE)));
        QVERIFY(page.contains(QStringLiteral(
            "\"Add Stack Colors to current Color List\" adds the fifteen stack entries at the end of the list the "
            "main window has open now, after a question. \"Current Color List Name:\" names that list, and changes "
            "as soon as the main window opens another one.")));
    }
};

QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
