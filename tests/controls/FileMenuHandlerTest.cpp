// The recent-files menu handler on a small form of the test's own: the list
// in the INI file and in the menu, opening from the list and the command
// line, and the questions before unsaved changes are dropped.
#include "controls/FileMenuHdl.h"

#include "ScriptedDialogs.h"
#include "widgets/Form.h"
#include "base/StdIniFile.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// The file the test program is given as its first command-line argument.
QString CommandLineFile;

// A form with a File menu, a handler and the owner's document work, which
// records every call and answers as told.
struct Fixture {
    // Holds the INI file and every document the test makes. QTemporaryDir removes the folder when
    // the fixture is destroyed.
    QTemporaryDir dir;
    // The menu and the handler are created with the form as their Qt parent. Resetting this
    // pointer therefore destroys them both, which aHandlerDestroyedWithItsFormWritesTheList relies
    // on.
    std::unique_ptr<platform::TForm> form = std::make_unique<platform::TForm>();
    QMenu* menu;
    TFileMenuHandler* handler;
    QStringList log;
    // Each callback below returns these values. A test sets one to false to make the handler see
    // an open, save or new document fail.
    bool openAnswer = true;
    bool saveAnswer = true;
    bool newAnswer = true;

    // New and Open are added before the handler exists. The handler's separator therefore lands at
    // index 2, which theDefaultsShowFourNumberedItemsAndKeepFour checks.
    Fixture()
    {
        form->setAccessibleName(QStringLiteral("Editor"));
        form->setWindowTitle(QStringLiteral("Editor"));
        menu = new QMenu(QStringLiteral("&File"), form.get());
        menu->setAccessibleName(QStringLiteral("File"));
        menu->addAction(QStringLiteral("&New"));
        menu->addAction(QStringLiteral("&Open..."));
        makeHandler();
    }

    void makeHandler()
    {
        handler = new TFileMenuHandler(form.get());
        // The handler is given the folder with a trailing slash. It reads Options.ini there, which
        // is the same file as iniPath.
        handler->SetIniFolder(dir.path() + QLatin1Char('/'));
        handler->SetFileMenu(menu);
        // The handler uses this name for a document that has never been saved. It appears in the
        // save dialog and in the "has changed" question.
        handler->SetDefaultFileName(QStringLiteral("Untitled.txt"));
        // The test program has a command-line argument; only the tests of
        // the command line look at it.
        handler->SetParamCountLook(0);
        // Each callback logs its kind and the name it was given, so tests can compare the exact
        // order of opens, saves and new documents.
        handler->OnOpen = [this](const QString& name) {
            log << QStringLiteral("open ") + name;
            return openAnswer;
        };
        handler->OnSave = [this](const QString& name) {
            log << QStringLiteral("save ") + name;
            return saveAnswer;
        };
        handler->OnNew = [this](const QString& name) {
            log << QStringLiteral("new ") + name;
            return newAnswer;
        };
        // Every time the handler names the document, a "caption" entry is logged. A failed open
        // therefore leaves no caption entry behind.
        QObject::connect(handler, &TFileMenuHandler::documentNamed,
                         [this](const QString& name) { log << QStringLiteral("caption ") + name; });
    }

    QString iniPath() const { return dir.filePath(QStringLiteral("Options.ini")); }

    // Writes a short line so the file exists on disk and returns its full path. The handler drops
    // listed paths that do not exist.
    QString makeFile(const QString& name)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("document\r\n");
        return file.fileName();
    }

    // Files are named from zero. For example, a count of 3 gives doc0.txt, doc1.txt and doc2.txt,
    // in that order.
    QStringList makeFiles(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << makeFile(QStringLiteral("doc%1.txt").arg(i));
        return paths;
    }

    // Writes an [Other] section before [RecentFiles] so tests can see the handler keeps the rest
    // of the file. Entries get keys File0, File1 and so on, in list order.
    void writeIni(const QStringList& paths)
    {
        QByteArray text = "[Other]\r\nKeep=1\r\n[RecentFiles]\r\n";
        for (int i = 0; i < paths.size(); ++i)
            text += QStringLiteral("File%1=%2\r\n").arg(i).arg(paths.at(i)).toUtf8();
        QFile file(iniPath());
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }

    // Reads the entries back in the order ReadSection returns the keys. This shows what the
    // handler wrote, independently of its in-memory list.
    QStringList iniList() const
    {
        const platform::StdIniFile ini(iniPath().toStdString());
        QStringList paths;
        for (const std::string& key : ini.ReadSection("RecentFiles"))
            paths << QString::fromStdString(ini.ReadString("RecentFiles", key, {}));
        return paths;
    }

    // Returns the first separator in the menu, which marks the start of the recent list. It
    // returns null when the handler has no list in the menu.
    QAction* separator() const
    {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                return a;
        }
        return nullptr;
    }

    // The recent-file items are every action after the separator. Without a separator there are
    // none, so an empty list is returned.
    QList<QAction*> items() const
    {
        const QList<QAction*> all = menu->actions();
        const qsizetype at = all.indexOf(separator());
        return at < 0 ? QList<QAction*>() : all.mid(at + 1);
    }

    QStringList itemTexts() const
    {
        QStringList texts;
        for (QAction* a : items())
            texts << a->text();
        return texts;
    }

    // The first show also starts a fresh document, which logs a "new" entry and the default
    // caption. Removing both leaves only the calls each test makes.
    void show()
    {
        form->show();
        log.removeAll(QStringLiteral("new "));
        log.removeAll(QStringLiteral("caption Untitled.txt"));
    }
};

// Builds the text an item is expected to have. For example, Numbered('A', "/t/doc9.txt") gives "&A
// /t/doc9.txt", where the ampersand marks the accelerator key.
QString Numbered(int key, const QString& path)
{
    return QStringLiteral("&") + QChar(key) + QLatin1Char(' ') + path;
}

} // namespace

class FileMenuHandlerTest : public QObject {
    Q_OBJECT

private slots:
    // Six listed files, but by default the handler shows and keeps only four. Each item gets Alt
    // plus its digit and an ImageIndex of -1. Deleting the handler writes the shortened list back
    // and leaves the [Other] section alone.
    void theDefaultsShowFourNumberedItemsAndKeepFour()
    {
        Fixture f;
        const QStringList paths = f.makeFiles(6);
        f.writeIni(paths);
        f.show();

        QCOMPARE(f.itemTexts(), (QStringList{Numbered('1', paths[0]), Numbered('2', paths[1]),
                                             Numbered('3', paths[2]), Numbered('4', paths[3])}));
        for (int i = 0; i < 4; ++i) {
            // Qt's key codes for the digits equal their ASCII codes, so '1' + i gives Key_1
            // through Key_4.
            QCOMPARE(f.items().at(i)->shortcut(), QKeySequence(Qt::ALT | static_cast<Qt::Key>('1' + i)));
            QCOMPARE(f.items().at(i)->property("ImageIndex").toInt(), -1);
        }
        QVERIFY(f.separator()->isVisible());
        QCOMPARE(f.menu->actions().indexOf(f.separator()), 2);

        // Deleting the handler writes its list to the INI file, so iniList is read only after
        // this.
        delete f.handler;
        QCOMPARE(f.iniList(), paths.mid(0, 4));
        // The rest of the file is left as it was.
        QCOMPARE(platform::StdIniFile(f.iniPath().toStdString()).ReadString("Other", "Keep", {}),
                 std::string("1"));
    }

    // Thirty-five is the nine digits plus the twenty-six letters. A request for 50 is clamped to
    // that.
    void theListIsCutAtThirtyFiveEntries()
    {
        Fixture f;
        const QStringList paths = f.makeFiles(40);
        f.writeIni(paths);
        f.handler->SetMaxList(50);
        QCOMPARE(f.handler->MaxList(), 35);
        f.show();

        const QList<QAction*> items = f.items();
        QCOMPARE(items.size(), 35);
        // Items 0 to 8 take '1' to '9', and item 9 is the first letter. Item 34 is therefore 'Z',
        // with Alt+Z as its shortcut.
        QCOMPARE(items.at(8)->text(), Numbered('9', paths[8]));
        QCOMPARE(items.at(9)->text(), Numbered('A', paths[9]));
        QCOMPARE(items.at(34)->text(), Numbered('Z', paths[34]));
        QCOMPARE(items.at(34)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Z));

        // Below zero counts as none at all.
        f.handler->SetMaxList(-3);
        // Lowering the limit rebuilds the menu at once, without another show.
        QCOMPARE(f.handler->MaxList(), 0);
        QVERIFY(f.items().isEmpty());
        QVERIFY(!f.separator()->isVisible());
    }

    // Without shortcuts the text has no "&N " prefix and there is no key sequence. The image index
    // set here is copied to every item.
    void withoutShortcutsTheItemsAreTheBarePaths()
    {
        Fixture f;
        const QStringList paths = f.makeFiles(2);
        f.writeIni(paths);
        f.handler->SetAddShortcut(false);
        f.handler->SetNewItemImageIndex(7);
        f.show();
        QCOMPARE(f.itemTexts(), paths);
        for (QAction* item : f.items()) {
            QVERIFY(item->shortcut().isEmpty());
            QCOMPARE(item->property("ImageIndex").toInt(), 7);
        }
    }

    // The separator is created even for an empty list, but it is hidden.
    void anEmptyListHidesTheSeparator()
    {
        Fixture f;
        f.show();
        QVERIFY(f.separator());
        QVERIFY(!f.separator()->isVisible());
        QVERIFY(f.items().isEmpty());
    }

    void theSeparatorIsDrawnAsALineWithoutText()
    {
        Fixture f;
        f.writeIni(f.makeFiles(1));
        f.show();
        // actionGeometry and grab need a menu that is on screen, so QTRY_VERIFY waits until the
        // popup shows.
        f.menu->popup(QPoint(0, 0));
        QTRY_VERIFY(f.menu->isVisible());
        const QRect row = f.menu->actionGeometry(f.separator());
        const QImage image = f.menu->grab(row).toImage();
        // A line, or the menu's background, is one colour along each pixel
        // row; a caption drawn on the separator would break that.
        for (int y = 0; y < image.height(); ++y) {
            // An eight-pixel margin at each end is skipped, so only the middle of the separator
            // row is compared.
            for (int x = 8; x < image.width() - 8; ++x)
                QCOMPARE(QColor(image.pixel(x, y)), QColor(image.pixel(8, y)));
        }
        f.menu->hide();
    }

    void missingFilesLeaveTheListSilentlyOnLoad()
    {
        // ScriptedDialogs is set up before the fixture, so any dialog shown during the first show
        // would be recorded.
        ScriptedDialogs dialogs;
        Fixture f;
        const QStringList paths = f.makeFiles(2);
        // The list mixes two real files with a missing file and a folder. Only the two real files
        // survive loading.
        f.writeIni({paths[0], f.dir.filePath(QStringLiteral("gone.txt")), f.dir.path(), paths[1]});
        f.show();
        QCOMPARE(f.handler->RecentList(), paths);
        QVERIFY(dialogs.shown.empty());
    }

    // Turning the list off removes both the separator and the items. Turning it back on appends
    // them after whatever the menu holds by then.
    void theMenuListCanBeSwitchedOffAndOn()
    {
        Fixture f;
        const QStringList paths = f.makeFiles(2);
        f.writeIni(paths);
        f.show();
        f.handler->SetEnableMenuList(false);
        QCOMPARE(f.menu->actions().size(), 2);
        QVERIFY(!f.separator());

        f.menu->addAction(QStringLiteral("E&xit"));
        f.handler->SetEnableMenuList(true);
        const QList<QAction*> all = f.menu->actions();
        // Six actions: New, Open, Exit, the separator and the two recent items.
        QCOMPARE(all.size(), 6);
        QCOMPARE(all.at(2)->text(), QStringLiteral("E&xit"));
        QVERIFY(all.at(3)->isSeparator());
        QCOMPARE(f.itemTexts(), (QStringList{Numbered('1', paths[0]), Numbered('2', paths[1])}));
    }

    void openingAListedFile_data()
    {
        QTest::addColumn<bool>("moveToTop");
        QTest::addColumn<QList<int>>("order");
        // Each row gives the list order expected after the third entry is opened, as indexes into
        // paths. Moving it to the top turns 0,1,2,3 into 2,0,1,3.
        QTest::newRow("moved to the top") << true << QList<int>{2, 0, 1, 3};
        QTest::newRow("order kept") << false << QList<int>{0, 1, 2, 3};
    }

    void openingAListedFile()
    {
        QFETCH(bool, moveToTop);
        QFETCH(QList<int>, order);
        Fixture f;
        const QStringList paths = f.makeFiles(4);
        f.writeIni(paths);
        f.handler->SetMoveToTop(moveToTop);
        f.show();
        // With unsaved changes the handler first asks whether to save. The scripted No discards
        // the changes, so no save is logged.
        f.handler->SetModified(true);
        ScriptedDialogs dialogs;
        dialogs.messageAnswers = {MsgResult::No};

        f.items().at(2)->trigger();
        QCOMPARE(f.log, (QStringList{QStringLiteral("open ") + paths[2], QStringLiteral("caption ") + paths[2]}));
        QCOMPARE(f.handler->CurrentFileName(), paths[2]);
        QVERIFY(!f.handler->Modified());
        QVERIFY(!f.handler->Untitled());
        QStringList expected;
        for (int i : order)
            expected << Numbered('1' + static_cast<int>(expected.size()), paths[i]);
        QCOMPARE(f.itemTexts(), expected);
    }

    // When OnOpen returns false, only the attempt is logged. The document stays untitled under its
    // old name, and the list keeps its order.
    void aFailedOpenChangesNothing()
    {
        Fixture f;
        const QStringList paths = f.makeFiles(3);
        f.writeIni(paths);
        f.show();
        const QString before = f.handler->CurrentFileName();
        f.openAnswer = false;
        f.items().at(1)->trigger();
        QCOMPARE(f.log, QStringList{QStringLiteral("open ") + paths[1]});
        QCOMPARE(f.handler->CurrentFileName(), before);
        QVERIFY(f.handler->Untitled());
        QCOMPARE(f.handler->RecentList(), paths);
    }

    void aListedFileThatIsGoneIsReportedAndDropped()
    {
        Fixture f;
        const QStringList paths = f.makeFiles(3);
        f.writeIni(paths);
        f.show();
        // The file is removed after the menu was built, so the handler finds it missing only when
        // the item is clicked.
        QFile::remove(paths[1]);
        ScriptedDialogs dialogs;

        f.items().at(1)->trigger();
        // The report is an error box with only an Ok button and no caption. OnOpen is never
        // called, and the remaining entries are renumbered from 1.
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("File %1 not found.").arg(paths[1])});
        QVERIFY(!dialogs.shown.empty());
        QCOMPARE(dialogs.shown.at(0).icon, MsgIcon::Error);
        QCOMPARE(dialogs.shown.at(0).buttons, MsgButtons::Ok);
        QCOMPARE(dialogs.shown.at(0).caption, QString());
        QVERIFY(f.log.isEmpty());
        QCOMPARE(f.itemTexts(), (QStringList{Numbered('1', paths[0]), Numbered('2', paths[2])}));
    }

    void savingAnUntitledDocumentAsksForAName()
    {
        Fixture f;
        f.show();
        QVERIFY(f.handler->Untitled());
        QCOMPARE(f.handler->CurrentFileName(), QStringLiteral("Untitled.txt"));
        // The TSaveDialog supplies the dialog title. The handler writes the chosen name back into
        // its FileName.
        platform::TSaveDialog saveDialog;
        saveDialog.Title = QStringLiteral("Save list");
        f.handler->SetSaveDialog(&saveDialog);
        f.handler->SetModified(true);
        const QString chosen = f.dir.filePath(QStringLiteral("mine.txt"));
        ScriptedDialogs dialogs;
        dialogs.fileAnswers = {platform::FileDialogAnswer{chosen, 1}};

        QVERIFY(f.handler->SaveFile());
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown.at(0).kind, ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(dialogs.shown.at(0).fileRequest.fileName, QStringLiteral("Untitled.txt"));
        QCOMPARE(dialogs.shown.at(0).fileRequest.title, QStringLiteral("Save list"));
        QCOMPARE(saveDialog.FileName, chosen);
        // After the save, the document is named and no longer modified. The name is also put at
        // the top of the recent list.
        QCOMPARE(f.log, (QStringList{QStringLiteral("save ") + chosen, QStringLiteral("caption ") + chosen}));
        QCOMPARE(f.handler->CurrentFileName(), chosen);
        QVERIFY(!f.handler->Untitled());
        QVERIFY(!f.handler->Modified());
        QCOMPARE(f.itemTexts(), QStringList{Numbered('1', chosen)});

        // A named document is saved under its name, without a dialog.
        f.log.clear();
        QVERIFY(f.handler->SaveFile());
        QCOMPARE(f.log, QStringList{QStringLiteral("save ") + chosen});
        // The count of dialogs shown is still one, which proves the second save asked for nothing.
        QCOMPARE(dialogs.shown.size(), size_t(1));
    }

    // With no TSaveDialog set, a dialog is still shown, starting from the default name. With no
    // scripted file answer it counts as cancelled, so SaveFileAs returns false and SaveCancelled
    // is set.
    void withoutASaveDialogAPlainOneIsShown()
    {
        Fixture f;
        f.show();
        ScriptedDialogs dialogs;
        QVERIFY(!f.handler->SaveFileAs());
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown.at(0).fileRequest.fileName, QStringLiteral("Untitled.txt"));
        QVERIFY(f.handler->SaveCancelled());
        QVERIFY(f.log.isEmpty());
    }

    void theFirstShowOpensTheFileNamedOnTheCommandLine()
    {
        Fixture f;
        // Index 1 is the path main passes to QApplication. The first show opens it and makes it
        // the only recent item.
        f.handler->SetParamCountLook(1);
        f.show();
        QCOMPARE(f.log, (QStringList{QStringLiteral("open ") + CommandLineFile,
                                     QStringLiteral("caption ") + CommandLineFile}));
        QCOMPARE(f.handler->CurrentFileName(), CommandLineFile);
        QVERIFY(!f.handler->Untitled());
        QCOMPARE(f.itemTexts(), QStringList{Numbered('1', CommandLineFile)});
    }

    void withoutAFileFromTheCommandLineANewDocumentStarts_data()
    {
        QTest::addColumn<int>("paramCountLook");
        QTest::addColumn<bool>("openAnswer");
        QTest::addColumn<bool>("loadNewOnStart");
        QTest::addColumn<QStringList>("expected");
        const QStringList fresh{QStringLiteral("new "), QStringLiteral("caption Untitled.txt")};
        // Only indexes 0 and 1 exist in the program's arguments, so looking at index 2 finds
        // nothing. A refused open still falls back to a new document, and turning LoadNewOnStart
        // off leaves the log empty.
        QTest::newRow("no such argument") << 2 << true << true << fresh;
        QTest::newRow("not looked at") << 0 << true << true << fresh;
        QTest::newRow("open refused") << 1 << false << true
                                      << (QStringList{QStringLiteral("open ") + CommandLineFile} + fresh);
        QTest::newRow("no new document") << 2 << true << false << QStringList();
    }

    void withoutAFileFromTheCommandLineANewDocumentStarts()
    {
        QFETCH(int, paramCountLook);
        QFETCH(bool, openAnswer);
        QFETCH(bool, loadNewOnStart);
        QFETCH(QStringList, expected);
        Fixture f;
        f.handler->SetParamCountLook(paramCountLook);
        f.handler->SetLoadNewOnStart(loadNewOnStart);
        f.openAnswer = openAnswer;
        // The form is shown directly rather than through Fixture::show, which would strip the
        // start-up entries this test checks.
        f.form->show();
        QCOMPARE(f.log, expected);
    }

    // Closing with unsaved changes: the answer to "Save changes" and what
    // the save did decide whether the form closes.
    void closingWithUnsavedChanges_data()
    {
        QTest::addColumn<bool>("untitled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dialogConfirmed");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("saves");

        // A failed save and a cancelled Save As dialog both keep the form open. No closes the form
        // without saving.
        QTest::newRow("cancel") << false << int(MsgResult::Cancel) << true << true << false << 0;
        QTest::newRow("no") << false << int(MsgResult::No) << true << true << true << 0;
        QTest::newRow("yes, saved") << false << int(MsgResult::Yes) << true << true << true << 1;
        QTest::newRow("yes, save failed") << false << int(MsgResult::Yes) << true << false << false << 1;
        QTest::newRow("yes, untitled, dialog cancelled") << true << int(MsgResult::Yes) << false << true << false << 0;
        QTest::newRow("yes, untitled, saved as") << true << int(MsgResult::Yes) << true << true << true << 1;
    }

    void closingWithUnsavedChanges()
    {
        QFETCH(bool, untitled);
        QFETCH(int, answer);
        QFETCH(bool, dialogConfirmed);
        QFETCH(bool, saveWorks);
        QFETCH(bool, closes);
        QFETCH(int, saves);
        Fixture f;
        const QString named = f.makeFile(QStringLiteral("named.txt"));
        // The named case opens the file from the list and turns off the start-up document. This
        // gives a titled document whose name appears in the question.
        if (!untitled) {
            f.writeIni({named});
            f.handler->SetLoadNewOnStart(false);
        }
        f.show();
        if (!untitled)
            f.items().at(0)->trigger();
        QCOMPARE(f.handler->Untitled(), untitled);
        f.handler->SetModified(true);
        f.log.clear();
        f.saveAnswer = saveWorks;

        ScriptedDialogs dialogs;
        // The answer is kept as an int in the data table and cast back to MsgResult here.
        dialogs.messageAnswers = {static_cast<MsgResult>(answer)};
        if (dialogConfirmed)
            dialogs.fileAnswers = {platform::FileDialogAnswer{f.dir.filePath(QStringLiteral("as.txt")), 1}};
        // close returns false when the handler refuses, so the form must still be visible.
        QCOMPARE(f.form->close(), closes);
        QCOMPARE(f.form->isVisible(), !closes);
        QCOMPARE(f.log.filter(QStringLiteral("save ")).size(), saves);
        QVERIFY(!dialogs.shown.empty());
        QCOMPARE(dialogs.shown.at(0).text,
                 QStringLiteral("File %1 has changed. Save Changes?").arg(untitled ? QStringLiteral("Untitled.txt") : named));
        QCOMPARE(dialogs.shown.at(0).caption, QStringLiteral("Save changes"));
        QCOMPARE(dialogs.shown.at(0).icon, MsgIcon::Warning);
        QCOMPARE(dialogs.shown.at(0).buttons, MsgButtons::YesNoCancel);
        // SaveCancelled is clear afterwards, even in the row where the Save As dialog was
        // cancelled.
        QVERIFY(!f.handler->SaveCancelled());
        // Modified stays set when the close is refused, and also after No, which discards the
        // changes without saving. It is cleared only by a save that went through.
        QCOMPARE(f.handler->Modified(), !closes || answer == int(MsgResult::No));
    }

    void aSaveThatFailsOrIsCancelledStopsTheAction_data()
    {
        QTest::addColumn<bool>("untitled");
        QTest::newRow("save failed") << false;
        QTest::newRow("save dialog cancelled") << true;
    }

    void aSaveThatFailsOrIsCancelledStopsTheAction()
    {
        QFETCH(bool, untitled);
        Fixture f;
        const QStringList paths = f.makeFiles(2);
        f.writeIni(paths);
        // In the named case nothing is started at show, and the first entry is opened instead. In
        // the untitled case the fresh document stays, and the missing file answer cancels its Save
        // As.
        f.handler->SetLoadNewOnStart(untitled);
        f.show();
        if (!untitled)
            f.items().at(0)->trigger();
        f.handler->SetModified(true);
        f.saveAnswer = false;
        f.log.clear();
        const QString document = f.handler->CurrentFileName();

        ScriptedDialogs dialogs;
        // NewFile and the click on an entry each ask once. Yes leads to a save that fails or is
        // cancelled, and each action is then dropped.
        dialogs.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
        f.handler->NewFile();
        f.items().at(1)->trigger();
        QCOMPARE(dialogs.messages().size(), 2);
        QCOMPARE(f.log.filter(QStringLiteral("new ")), QStringList());
        QCOMPARE(f.log.filter(QStringLiteral("open ")), QStringList());
        QCOMPARE(f.handler->CurrentFileName(), document);
        QVERIFY(f.handler->Modified());
    }

    // A cancelled Save As sets SaveCancelled, yet a later close of an unmodified form still goes
    // through. The second fixture shows that a modified form then closes after the answer No.
    void aCancelledSaveAsDoesNotKeepALaterCloseFromHappening()
    {
        Fixture f;
        f.show();
        ScriptedDialogs dialogs;
        QVERIFY(!f.handler->SaveFileAs());
        QVERIFY(f.handler->SaveCancelled());
        QVERIFY(f.form->close());

        Fixture g;
        g.show();
        g.handler->SetModified(true);
        QVERIFY(!g.handler->SaveFileAs());
        dialogs.messageAnswers = {MsgResult::No};
        QVERIFY(g.form->close());
    }

    // Saving before the open adds a name at the top of the list; the file
    // opened is still the one that was clicked.
    void theClickedFileOpensAfterASaveAs()
    {
        Fixture f;
        const QStringList paths = f.makeFiles(3);
        f.writeIni(paths);
        f.show();
        f.handler->SetModified(true);
        const QString saved = f.dir.filePath(QStringLiteral("saved.txt"));
        ScriptedDialogs dialogs;
        dialogs.messageAnswers = {MsgResult::Yes};
        dialogs.fileAnswers = {platform::FileDialogAnswer{saved, 1}};

        // The save is logged and named before the open. The saved name goes to the top of the
        // list, and then the clicked file moves above it, giving paths[1], saved, paths[0],
        // paths[2].
        f.items().at(1)->trigger();
        QCOMPARE(f.log, (QStringList{QStringLiteral("save ") + saved, QStringLiteral("caption ") + saved,
                                     QStringLiteral("open ") + paths[1], QStringLiteral("caption ") + paths[1]}));
        QCOMPARE(f.handler->RecentList(), (QStringList{paths[1], saved, paths[0], paths[2]}));
    }

    void theFormsOwnHandlersRunInsideTheHandlersOwn()
    {
        auto form = std::make_unique<platform::TForm>();
        QStringList seen;
        TFileMenuHandler* handler = nullptr;
        // The form's own shown handler runs before the handler loads the list. It sees the folder
        // already set but a list of zero entries, logged as "show 1 0".
        connect(form.get(), &platform::TForm::shown, this, [&] {
            QCOMPARE(sender(), form.get());
            // The folder is known, the list not yet loaded.
            seen << QStringLiteral("show %1 %2").arg(!handler->IniFolder().isEmpty()).arg(handler->RecentList().size());
        });
        // canClose arrives as false because the user answered Cancel. Setting it to true here lets
        // the close go through, with only the one question asked.
        form->OnCloseQuery = [&](QObject* sender, bool& canClose) {
            QCOMPARE(sender, form.get());
            seen << QStringLiteral("close query %1").arg(canClose);
            canClose = true;
        };
        QTemporaryDir dir;
        QFile listed(dir.filePath(QStringLiteral("listed.txt")));
        QVERIFY(listed.open(QIODevice::WriteOnly));
        listed.close();
        // The list file is written before the handler is created, so its first show has an entry
        // to load.
        platform::StdIniFile(dir.filePath(QStringLiteral("Options.ini")).toStdString())
            .WriteString("RecentFiles", "File0", listed.fileName().toStdString());
        handler = new TFileMenuHandler(form.get());
        handler->SetIniFolder(dir.path() + QLatin1Char('/'));
        handler->SetParamCountLook(0);
        handler->SetLoadNewOnStart(false);

        form->show();
        QCOMPARE(handler->RecentList(), QStringList{listed.fileName()});
        handler->SetModified(true);
        ScriptedDialogs dialogs;
        dialogs.messageAnswers = {MsgResult::Cancel};
        // The form's own handler may overrule the answer.
        QVERIFY(form->close());
        QCOMPARE(seen, (QStringList{QStringLiteral("show 1 0"), QStringLiteral("close query 0")}));
        QCOMPARE(dialogs.messages().size(), 1);
    }

    void aHandlerDestroyedBeforeItsFormGivesBackTheFormsHandlers()
    {
        QStringList seen;
        auto form = std::make_unique<platform::TForm>();
        connect(form.get(), &platform::TForm::shown, this, [&] { seen << QStringLiteral("show"); });
        form->OnCloseQuery = [&](QObject*, bool&) { seen << QStringLiteral("close query"); };
        // Once this handler is deleted, the form's own shown and close handlers still run. The
        // unsaved flag it held no longer leads to any question.
        auto* handler = new TFileMenuHandler(form.get());
        handler->SetModified(true);
        delete handler;

        ScriptedDialogs dialogs;
        form->show();
        QVERIFY(form->close());
        QCOMPARE(seen, (QStringList{QStringLiteral("show"), QStringLiteral("close query")}));
        QVERIFY(dialogs.shown.empty());
    }

    void aHandlerDestroyedWithItsFormWritesTheList()
    {
        // The fixture is held on the heap so the form can be reset while the temporary folder, and
        // the INI file in it, still exist.
        auto f = std::make_unique<Fixture>();
        const QStringList paths = f->makeFiles(2);
        f->writeIni(paths);
        f->show();
        const QString saved = f->dir.filePath(QStringLiteral("saved.txt"));
        ScriptedDialogs dialogs;
        dialogs.fileAnswers = {platform::FileDialogAnswer{saved, 1}};
        QVERIFY(f->handler->SaveFileAs());
        // Destroying the form destroys its child handler, which writes the list with the saved
        // name first.
        f->form.reset();
        QCOMPARE(f->iniList(), (QStringList{saved, paths[0], paths[1]}));
    }

    // The list is never loaded without a show, so the handler writes nothing. The made-up path it
    // would drop stays in the file.
    void nothingIsWrittenWithoutAShow()
    {
        Fixture f;
        f.writeIni({QStringLiteral("/nowhere/a.txt")});
        delete f.handler;
        QCOMPARE(f.iniList(), QStringList{QStringLiteral("/nowhere/a.txt")});
    }

    // Every show reloads the list from the file, where entries added since
    // the previous show are not yet written.
    void everyShowReloadsTheListFromTheFile()
    {
        Fixture f;
        const QStringList paths = f.makeFiles(1);
        f.writeIni(paths);
        f.show();
        ScriptedDialogs dialogs;
        dialogs.fileAnswers = {platform::FileDialogAnswer{f.dir.filePath(QStringLiteral("new.txt")), 1}};
        // The new name is only in memory. The INI file is written when the handler is destroyed.
        QVERIFY(f.handler->SaveFileAs());
        QCOMPARE(f.handler->RecentList().size(), 2);
        f.form->hide();
        f.form->show();
        // The second show reloads from the file, so the entry added by the save is lost from the
        // list.
        QCOMPARE(f.handler->RecentList(), paths);
    }
};

// The program is given one existing file on its command line; QtTest itself
// sees only the program name.
int main(int argc, char** argv)
{
    // The file must exist so the handler's command-line open finds it. The folder lives until main
    // returns.
    QTemporaryDir argumentDir;
    QFile argumentFile(argumentDir.filePath(QStringLiteral("from-command-line.txt")));
    if (!argumentFile.open(QIODevice::WriteOnly))
        return 1;
    argumentFile.close();
    // QApplication keeps pointers into argv, so this string and appArgv must outlive app. Both
    // stay in scope until main returns.
    std::string argument = argumentFile.fileName().toStdString();
    char* appArgv[] = {argv[0], argument.data(), nullptr};
    int appArgc = 2;
    QApplication app(appArgc, appArgv);
    CommandLineFile = argumentFile.fileName();
    FileMenuHandlerTest test;
    // qExec gets the real arguments, so QtTest never takes the path for a test function name.
    return QTest::qExec(&test, argc, argv);
}

#include "FileMenuHandlerTest.moc"
