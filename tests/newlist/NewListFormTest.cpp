// The new-list dialog on the offscreen platform, with a fake main window
// and scripted dialogs: its window and settings, the two create flows with
// their save dialog and filter memory, the bytes they leave on disk, the
// "active" check box, adding the stack to the current list, and the files
// a failed write must leave whole.
#include "newlist/newformunit.h"

#include "FakeNewListHost.h"
#include "FileTestUtils.h"
#include "LayoutChecks.h"
#include "PlacementRows.h"
#include "ScriptedDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

namespace {

// The whole file an empty list is written as: one placeholder entry, ended by CR LF like every
// line these lists are written with.
const std::string EmptyListBytes = "color,1 1 1\r\n";

// The fake's stack: pure red first, then colours whose bytes differ.
const StackColorValues Stack = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0xFFFFFF,
                                0x000000, clBtnFace, clNone, 0x010203, 0x0A0B0C,
                                0x808080, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x7F7F7F};

// Each stack colour becomes "color N,R G B", numbered from 1, with the colour's lowest byte as
// red: 0x0000FF gives "255 0 0" and 0x123456 gives "86 52 18". Entries 12 and 14 show the byte
// order again: 0x00FFFF gives "255 255 0" and 0xFFFF00 gives "0 255 255".
const std::string StackListBytes =
    "color 1,255 0 0\r\ncolor 2,0 255 0\r\ncolor 3,0 0 255\r\ncolor 4,86 52 18\r\ncolor 5,255 255 255\r\n"
    "color 6,0 0 0\r\ncolor 7,15 0 0\r\ncolor 8,255 255 255\r\ncolor 9,3 2 1\r\ncolor 10,12 11 10\r\n"
    "color 11,128 128 128\r\ncolor 12,255 255 0\r\ncolor 13,255 0 255\r\ncolor 14,0 255 255\r\n"
    "color 15,127 127 127\r\n";

// A three-entry list used as the current list. The third name is quoted because it holds the comma
// that separates a name from its colour.
const std::string ThreeEntries = "Snow,255 250 250\r\nTeal,0 128 128\r\n\"Red, dark\",139 0 0\r\n";

// The confirmation text is compared whole, so any change to its wording must be made here as well.
const QString AppendQuestion = QStringLiteral("Are you sure you want to add the Stack Colors to the current Color List?");

} // namespace

// Each test slot gets new dialogs, folder, host and form from init() and loses them in cleanup(),
// so no state carries over from one test to the next.
class NewListFormTest : public QObject {
    Q_OBJECT

private:
    // Holds the queued answers for file and message dialogs, and records each dialog shown with
    // its kind, text, request and owner.
    std::unique_ptr<ScriptedDialogs> dialogs;
    // A fresh temporary folder that serves as the configuration directory and also holds every
    // list file the tests write.
    std::unique_ptr<TempFolder> folder;
    // The main window the form talks to. Tests read its counters and recorded calls to see what
    // the form asked of it.
    std::unique_ptr<FakeNewListHost> host;
    // Stays empty until create(), so a test can change the host's setup, stack or settings file
    // before the form reads them.
    std::unique_ptr<TNewListForm> form;

    // The form reads the settings file and the host's current list when it is constructed. Any
    // bytes a test writes to the ini therefore have to be written before this call.
    void create() { form = std::make_unique<TNewListForm>(host->setup, *host); }

    // Maps a data row's "stack" column onto one of the two create buttons, so a single test body
    // covers both create flows.
    QToolButton* createButton(bool stack) const
    {
        return stack ? form->BtnListwStackColors : form->BtnEmptyList;
    }

    // Used only where geometry matters: until the window is shown, child widgets have no laid-out
    // positions to compare.
    void layOut()
    {
        // Shown as a window is, without a screen to expose it on: the
        // layouts take their sizes.
        form->setAttribute(Qt::WA_DontShowOnScreen);
        // With WA_DontShowOnScreen set, show() runs the layout without needing an exposed screen
        // window.
        form->show();
        // Delivers the pending show and layout events, so the geometry is final before it is
        // checked.
        QApplication::processEvents();
        QVERIFY(form->isVisible());
    }

    // The one dialog shown, which must be an error report; its text.
    QString onlyError() const
    {
        // Any other count or kind of dialog yields a marker text, so a comparison against the
        // expected message fails readably instead of reading an empty record.
        if (dialogs->shown.size() != 1 || dialogs->shown.front().kind != ScriptedDialogs::Kind::Error)
            return QStringLiteral("<no single error report>");
        return dialogs->shown.front().text;
    }

private slots:
    // Runs before every test slot: new dialogs, an empty folder, and a host whose setup points
    // into that folder.
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        folder = std::make_unique<TempFolder>();
        host = std::make_unique<FakeNewListHost>();
        // The trailing slash matters, because the save dialog's initial directory is compared to
        // this string exactly.
        host->setup.ConfigDir = folder->dir.path().toStdString() + "/";
        // The settings file is only named here, not created. Tests that need stored values write
        // it themselves before create().
        host->setup.IniFileName = folder->path("hueharvester.ini");
        // Every test starts from the same fifteen colours, so the written stack lists always come
        // out as StackListBytes.
        host->stack = Stack;
    }

    // Tears down in the reverse order of creation, so the form goes before the host it was built
    // with and the folder goes before the dialogs.
    void cleanup()
    {
        form.reset();
        host.reset();
        folder.reset();
        dialogs.reset();
    }

    // ------------------------------------------------------------ window

    void aFirstStartTakesTheDefaults()
    {
        // Gives the host a real current list, so the current-name label has a path to show.
        host->listFile = folder->withFile(ThreeEntries, "start.txt");
        create();
        QCOMPARE(form->objectName(), QStringLiteral("NewListForm"));
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester - Create new Color Lists"));
        // The default size and the default position of 10,10 apply when no settings file exists.
        QCOMPARE(form->size(), QSize(353, 374));
        QCOMPARE(form->pos(), QPoint(10, 10));
        QVERIFY(form->cbActivate->isChecked());
        // The window type is masked out of the flags, so Tool is compared without the hint bits
        // checked on the next line.
        QCOMPARE(form->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(form->autoFillBackground());
        QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
        const QString start = QString::fromStdString(host->listFile);
        QCOMPARE(form->lbCurrentName->text(), start);
        QCOMPARE(form->lbCurrentName->toolTip(), start);
        QCOMPARE(form->lbNewColorList->text(), QString());
        // Creating the form must not create the settings file. Settings are written only when the
        // window is deactivated.
        QVERIFY(!FileExists(host->setup.IniFileName));  // creation only reads
        QVERIFY(dialogs->shown.empty());
        QVERIFY(host->opened.empty());
    }

    void theControlsTextsAndOrder()
    {
        // The form is laid out before the positions below are compared.
        create();
        layOut();
        QCOMPARE(form->GroupBox1->title(), QStringLiteral(" New Color Lists "));
        QCOMPARE(form->BtnEmptyList->text(), QStringLiteral("Create an empty Color List"));
        QCOMPARE(form->BtnListwStackColors->text(), QStringLiteral("Create a new Color List with Stack Colors"));
        QCOMPARE(form->cbActivate->text(), QStringLiteral("Make the new Color List active"));
        QCOMPARE(form->BtnAppendStackColors->text(), QStringLiteral("Add Stack Colors to current Color List"));
        QCOMPARE(form->Label1->text(), QStringLiteral("New Color List Name:"));
        QCOMPARE(form->Label2->text(), QStringLiteral("Current Color List Name:"));
        QCOMPARE(form->BtnClose->text(), QStringLiteral("Close"));
        QCOMPARE(form->BtnClose->toolTip(), QStringLiteral("Make all Changes final"));
        // The first three inside the group box, top to bottom.
        for (QWidget* inside : {static_cast<QWidget*>(form->BtnEmptyList), static_cast<QWidget*>(form->BtnListwStackColors),
                                static_cast<QWidget*>(form->cbActivate)})
            QCOMPARE(inside->parentWidget(), static_cast<QWidget*>(form->GroupBox1));
        QVERIFY(form->BtnEmptyList->y() < form->BtnListwStackColors->y());
        QVERIFY(form->BtnListwStackColors->y() < form->cbActivate->y());
        QCOMPARE(form->Label1->parentWidget(), form->lbNewColorList->parentWidget());
        QCOMPARE(form->Label2->parentWidget(), form->lbCurrentName->parentWidget());
        QVERIFY(form->Label1->y() < form->lbNewColorList->y());
        QVERIFY(form->Label2->y() < form->lbCurrentName->y());
        const QList<QWidget*> order = {form->GroupBox1, form->BtnAppendStackColors, form->Panel1, form->Panel2,
                                       form->Panel3};
        // Each block's bottom edge must lie strictly above the top of the next block. The failure
        // message names the lower widget of the pair.
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(order.at(i - 1)->geometry().bottom() < order.at(i)->y(), qPrintable(order.at(i)->objectName()));
        // The close button is centred in its panel.
        const int left = form->BtnClose->x();
        // QRect::right() is x + width - 1, hence the extra -1. For example, in a panel 100 wide, a
        // button at x 20 with width 60 has right() 79, which leaves a right margin of 100 - 79 - 1
        // = 20.
        const int right = form->Panel3->width() - form->BtnClose->geometry().right() - 1;
        // A one-pixel difference is allowed, since an odd leftover width cannot be split evenly.
        QVERIFY2(std::abs(left - right) <= 1, qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));
    }

    void settingsAreReadAndWrittenBack()
    {
        // The [Files] section is there to show that writing the window's keys leaves other
        // sections and their order untouched.
        WriteBytes(host->setup.IniFileName, "[NewWindow]\r\nTop=120\r\nLeft=140\r\ncbActivate=0\r\n[Files]\r\nFIs=2\r\n");
        create();
        QCOMPARE(form->pos(), QPoint(140, 120));
        QVERIFY(!form->cbActivate->isChecked());
        form->move(33, 44);
        form->cbActivate->setChecked(true);
        // Deactivation is what writes the position and the check box. Top is taken from y and Left
        // from x, so a move to (33, 44) stores Top=44 and Left=33.
        form->FormDeactivate();
        QCOMPARE(ReadBytes(host->setup.IniFileName),
                 std::string("[NewWindow]\r\nTop=44\r\nLeft=33\r\ncbActivate=1\r\n[Files]\r\nFIs=2\r\n"));
        // ... and the next start reads them.
        form.reset();
        // A second form built on the same file must come back at the written position and
        // check-box state.
        create();
        QCOMPARE(form->pos(), QPoint(33, 44));
        QVERIFY(form->cbActivate->isChecked());
    }

    void aPositionOffTheScreensGivesWayToTheDefault_data()
    {
        // The rows come from a shared helper, each with the stored lines, the position expected
        // after loading, and the lines expected to be written back.
        AddDialogPlacementRows();
    }

    void aPositionOffTheScreensGivesWayToTheDefault()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QPoint, expected);
        QFETCH(QByteArray, written);
        // Only the [NewWindow] section is given, with the row's stored lines.
        WriteBytes(host->setup.IniFileName, "[NewWindow]\r\n" + stored.toStdString());
        create();
        QCOMPARE(form->pos(), expected);
        form->FormDeactivate();
        // Whatever position was corrected on load is what gets written back, followed by the
        // default cbActivate=1.
        QCOMPARE(ReadBytes(host->setup.IniFileName), "[NewWindow]\r\n" + written.toStdString() + "cbActivate=1\r\n");
    }

    void theDefaultsAreWrittenOnTheFirstDeactivation()
    {
        create();
        form->FormDeactivate();
        // With no settings file at all, the first deactivation writes the default position and a
        // checked box.
        QCOMPARE(ReadBytes(host->setup.IniFileName), std::string("[NewWindow]\r\nTop=10\r\nLeft=10\r\ncbActivate=1\r\n"));
    }

    void closeHidesTheWindowAndKeepsIt()
    {
        create();
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        // Close must only hide the window. The same object is shown again below with its title
        // intact.
        form->BtnClose->click();
        QVERIFY(form->isHidden());
        form->show();
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester - Create new Color Lists"));
    }

    // ------------------------------------------------------------ create

    void aNewListIsWrittenAndOpened_data()
    {
        QTest::addColumn<bool>("stack");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        // As long as a file name may be.
        const QString longest = QString(251, QLatin1Char('n')) + QStringLiteral(".txt");
        // The empty-list dialog keeps its filter index under FfIs and the stack dialog under FIs.
        // The expected bytes differ by the flow as well.
        QTest::newRow("empty") << false << QStringLiteral("Create empty Color List") << QStringLiteral("FfIs")
                               << QByteArray::fromStdString(EmptyListBytes) << QStringLiteral("new list.txt");
        QTest::newRow("stack") << true << QStringLiteral("Create Color List with Stack Colors")
                               << QStringLiteral("FIs") << QByteArray::fromStdString(StackListBytes)
                               << QStringLiteral("new list.txt");
        QTest::newRow("empty, 255-byte name") << false << QStringLiteral("Create empty Color List")
                                              << QStringLiteral("FfIs") << QByteArray::fromStdString(EmptyListBytes)
                                              << longest;
        QTest::newRow("stack, 255-byte name") << true << QStringLiteral("Create Color List with Stack Colors")
                                              << QStringLiteral("FIs") << QByteArray::fromStdString(StackListBytes)
                                              << longest;
    }

    void aNewListIsWrittenAndOpened()
    {
        QFETCH(bool, stack);
        QFETCH(QString, title);
        QFETCH(QString, key);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        host->listFile = folder->withFile(ThreeEntries, "start.txt");
        create();
        const std::string chosen = folder->path(name.toStdString());
        // The scripted user picks the filter at index 2. That index is what the ini must record
        // under the flow's key.
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(chosen), 2});
        createButton(stack)->click();

        // Only the save dialog may appear; a single entry here means no error report followed it.
        QCOMPARE(dialogs->shown.size(), size_t(1));
        const ScriptedDialogs::Shown& shown = dialogs->shown.front();
        QCOMPARE(shown.kind, ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(shown.fileRequest.title, title);
        QCOMPARE(shown.fileRequest.initialDir, QString::fromStdString(host->setup.ConfigDir));
        QCOMPARE(shown.fileRequest.filter, QStringLiteral("Text Files (*.txt);;All Files (*)"));
        // With no stored index, the request asks for filter index 0.
        QCOMPARE(shown.fileRequest.filterIndex, 0);
        QCOMPARE(shown.fileRequest.defaultSuffix, QStringLiteral(".txt"));
        QVERIFY(shown.fileRequest.confirmOverwrite);
        QCOMPARE(shown.fileRequest.fileName, QString());

        QCOMPARE(QByteArray::fromStdString(ReadBytes(chosen)), bytes);
        // Only the [Files] section is written, since the window was never deactivated and so
        // [NewWindow] stays absent.
        QCOMPARE(ReadBytes(host->setup.IniFileName), "[Files]\r\n" + key.toStdString() + "=2\r\n");
        // With the activate box checked by default, the new file is opened once, becomes the
        // current list and triggers one editor refresh.
        QCOMPARE(host->opened, std::vector<std::string>{chosen});
        QCOMPARE(host->listFile, chosen);
        QCOMPARE(host->editorRefreshes, 1);
        QCOMPARE(form->lbNewColorList->text(), QString::fromStdString(chosen));
        // The start's list stays on its label.
        QCOMPARE(form->lbCurrentName->text(), QString::fromStdString(folder->path("start.txt")));
    }

    void theStackListStartsWithTheFirstStackColour()
    {
        // Only the first stack entry is non-zero. Every other entry must come out as black, which
        // proves the first colour goes first.
        host->stack = StackColorValues{};
        host->stack[0] = 0x0000FF;
        create();
        // StackColorsText joins the entries with "/", one "color N,R G B" per stack position.
        QVERIFY(QString::fromStdString(form->StackColorsText()).startsWith(QStringLiteral("color 1,255 0 0/color 2,0 0 0/")));
        QVERIFY(QString::fromStdString(form->StackColorsText()).endsWith(QStringLiteral("/color 15,0 0 0")));
        const std::string chosen = folder->path("red.txt");
        // Saving directly, without the dialog, must succeed and give the CR LF form of the same
        // fifteen entries.
        QVERIFY(form->SaveStackColorList(chosen));
        QCOMPARE(ReadBytes(chosen),
                 std::string("color 1,255 0 0\r\ncolor 2,0 0 0\r\ncolor 3,0 0 0\r\ncolor 4,0 0 0\r\n"
                             "color 5,0 0 0\r\ncolor 6,0 0 0\r\ncolor 7,0 0 0\r\ncolor 8,0 0 0\r\n"
                             "color 9,0 0 0\r\ncolor 10,0 0 0\r\ncolor 11,0 0 0\r\ncolor 12,0 0 0\r\n"
                             "color 13,0 0 0\r\ncolor 14,0 0 0\r\ncolor 15,0 0 0\r\n"));
    }

    void theFilterIndexIsKeptPerDialog_data()
    {
        QTest::addColumn<bool>("stack");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("empty") << false << 2 << QByteArray("[Files]\r\nFfIs=1\r\nFIs=1\r\n");
        QTest::newRow("stack") << true << 1 << QByteArray("[Files]\r\nFfIs=2\r\nFIs=2\r\n");
    }

    void theFilterIndexIsKeptPerDialog()
    {
        QFETCH(bool, stack);
        QFETCH(int, asked);
        QFETCH(QByteArray, after);
        WriteBytes(host->setup.IniFileName, "[Files]\r\nFfIs=2\r\nFIs=1\r\n");
        create();
        // The answer is always the other of the two indexes, so the stored value visibly changes.
        // The empty flow asks with its stored FfIs of 2 and is answered 1, while FIs keeps its 1.
        const int answered = asked == 2 ? 1 : 2;
        dialogs->fileAnswers.push_back(
            platform::FileDialogAnswer{QString::fromStdString(folder->path("list.txt")), answered});
        createButton(stack)->click();
        QCOMPARE(dialogs->shown.size(), size_t(1));
        QCOMPARE(dialogs->shown.front().fileRequest.filterIndex, asked);
        QCOMPARE(QByteArray::fromStdString(ReadBytes(host->setup.IniFileName)), after);
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<bool>("stack");
        QTest::newRow("empty") << false;
        QTest::newRow("stack") << true;
    }

    void cancelWritesNothing()
    {
        QFETCH(bool, stack);
        host->listFile = folder->withFile(ThreeEntries, "start.txt");
        create();
        // An answer with no value stands for a cancelled save dialog.
        dialogs->fileAnswers.push_back(std::nullopt);
        createButton(stack)->click();
        QCOMPARE(dialogs->shown.size(), size_t(1));
        // Hidden files are listed too, so no temporary or partial file may be left next to the
        // start list.
        QCOMPARE(QDir(folder->dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"start.txt"});
        QVERIFY(host->opened.empty());
        QCOMPARE(host->editorRefreshes, 0);
        QCOMPARE(form->lbNewColorList->text(), QString());
    }

    void aFileNameWithAControlCharacterIsRefused_data()
    {
        QTest::addColumn<bool>("stack");
        QTest::addColumn<QString>("name");
        // Each name carries a control character: a newline, CR LF, a tab or an escape. Both create
        // flows are covered between the rows.
        QTest::newRow("line break, empty") << false << QStringLiteral("two\nlines.txt");
        QTest::newRow("line break, stack") << true << QStringLiteral("two\nlines.txt");
        QTest::newRow("CR LF") << false << QStringLiteral("two\r\nlines.txt");
        QTest::newRow("tab") << true << QStringLiteral("a\tb.txt");
        QTest::newRow("escape") << false << QStringLiteral("a\x1B.txt");
    }

    // A name pasted with a line break into the save box would make a list
    // whose path the settings cannot keep: nothing is written at all.
    void aFileNameWithAControlCharacterIsRefused()
    {
        QFETCH(bool, stack);
        QFETCH(QString, name);
        host->listFile = folder->withFile(ThreeEntries, "start.txt");
        create();
        dialogs->fileAnswers.push_back(
            platform::FileDialogAnswer{QString::fromStdString(folder->path("")) + name, 1});
        createButton(stack)->click();
        // Exactly one message, with this text, must be shown, and after it nothing is written,
        // opened or refreshed.
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("The file name holds a line break or another control character. "
                                            "Please choose another name.")});
        // The refusal must be shown with the warning icon.
        QCOMPARE(dialogs->shown.back().icon, platform::MsgIcon::Warning);
        QCOMPARE(QDir(folder->dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"start.txt"});
        QVERIFY(host->opened.empty());
        QCOMPARE(host->listFile, folder->path("start.txt"));
        QCOMPARE(host->editorRefreshes, 0);
        QCOMPARE(form->lbNewColorList->text(), QString());
    }

    void withActivateOffTheListIsOnlyWritten_data()
    {
        QTest::addColumn<bool>("stack");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << false << QByteArray::fromStdString(EmptyListBytes);
        QTest::newRow("stack") << true << QByteArray::fromStdString(StackListBytes);
    }

    void withActivateOffTheListIsOnlyWritten()
    {
        QFETCH(bool, stack);
        QFETCH(QByteArray, bytes);
        host->listFile = folder->withFile(ThreeEntries, "start.txt");
        create();
        // One list made while on, so the label has something to keep.
        const std::string first = folder->path("first.txt");
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(first), 1});
        createButton(stack)->click();
        QCOMPARE(form->lbNewColorList->text(), QString::fromStdString(first));

        form->cbActivate->setChecked(false);
        const std::string second = folder->path("second.txt");
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(second), 1});
        createButton(stack)->click();
        // With the box unchecked the file is still written in full, just as it is when checked.
        QCOMPARE(QByteArray::fromStdString(ReadBytes(second)), bytes);
        // Nothing is opened for the second file, so the host keeps the first list as current with
        // its single refresh.
        QCOMPARE(host->opened, std::vector<std::string>{first});
        QCOMPARE(host->listFile, first);
        QCOMPARE(host->editorRefreshes, 1);
        QCOMPARE(form->lbNewColorList->text(), QString::fromStdString(first));
    }

    void aReadOnlyTargetLosesNothing_data()
    {
        QTest::addColumn<bool>("stack");
        QTest::newRow("empty") << false;
        QTest::newRow("stack") << true;
    }

    void aReadOnlyTargetLosesNothing()
    {
        QFETCH(bool, stack);
        host->listFile = folder->withFile(ThreeEntries, "start.txt");
        // An existing target with its own content, made read-only (0444) before the form tries to
        // save over it.
        const std::string target = folder->withFile("Mine,1 2 3\r\n", "mine.txt");
        ::chmod(target.c_str(), 0444);
        create();
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(target), 1});
        createButton(stack)->click();
        // The save dialog and then an error report: two dialogs in all.
        QCOMPARE(dialogs->shown.size(), size_t(2));
        QCOMPARE(dialogs->shown.back().kind, ScriptedDialogs::Kind::Error);
        // Only the start of the message is fixed, "Cannot save" and the quoted path, because the
        // rest of it may depend on the system's error.
        const QString prefix = QStringLiteral("Cannot save \"") + QString::fromStdString(target);
        QVERIFY2(dialogs->shown.back().text.startsWith(prefix), qPrintable(dialogs->shown.back().text));
        // The old content and the read-only mode both survive the failed write.
        QCOMPARE(ReadBytes(target), std::string("Mine,1 2 3\r\n"));
        QCOMPARE(FileMode(target), 0444);
        QVERIFY(host->opened.empty());
        QCOMPARE(host->listFile, folder->path("start.txt"));
        QCOMPARE(host->editorRefreshes, 0);
        QCOMPARE(form->lbNewColorList->text(), QString());
    }

    // ------------------------------------------------------------ append

    void addingTheStackHandsTheFifteenEntriesToTheMainWindow()
    {
        // A current list with LF-only line ends. Its bytes are checked at the end to show the form
        // itself never writes to it.
        host->listFile = folder->withFile("A,1 1 1\nB,2 2 2\nC,3 3 3\n", "three.txt");
        create();
        form->show();
        // Yes is queued for the confirmation question.
        dialogs->messageAnswers.push_back(platform::MsgResult::Yes);
        form->BtnAppendStackColors->click();
        QCOMPARE(dialogs->shown.size(), size_t(1));
        QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::Message);
        QCOMPARE(dialogs->shown.front().text, AppendQuestion);
        QCOMPARE(dialogs->shown.front().buttons, platform::MsgButtons::YesNo);
        // The question is owned by the form, so it appears over this tool window.
        QCOMPARE(dialogs->shown.front().owner, form.get());
        QCOMPARE(host->appended.size(), size_t(1));
        // Encoded as UTF-8 by the program's text writer, the handed-over entries come out byte for
        // byte as the stack list file, CR LF line ends included.
        QCOMPARE(QByteArray::fromStdString(platform::encodeText({host->appended[0], platform::TextEncoding::Utf8})),
                 QByteArray::fromStdString(StackListBytes));
        // Adding to the current list makes no new list, so the new-name label stays empty.
        QCOMPARE(form->lbNewColorList->text(), QString());
        // The main window writes, reopens and reloads the editor itself.
        QVERIFY(host->opened.empty());
        QCOMPARE(host->editorRefreshes, 0);

        // Once more: the stack goes in twice.
        dialogs->messageAnswers.push_back(platform::MsgResult::Yes);
        form->BtnAppendStackColors->click();
        QCOMPARE(host->appended.size(), size_t(2));
        QCOMPARE(host->appended[1], host->appended[0]);
        // The host here only records what it was handed, so the file on disk is still unchanged
        // after two appends.
        QCOMPARE(ReadBytes(host->listFile), std::string("A,1 1 1\nB,2 2 2\nC,3 3 3\n"));
    }

    // A list made active reloads the editor: its pending changes are
    // settled first, and a cancel there leaves everything as it was.
    void aListMadeActiveSettlesTheEditorsChangesFirst_data()
    {
        // "settles" counts the calls to the host's settle method, and "written" says whether the
        // new file must exist afterwards.
        QTest::addColumn<bool>("activate");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<int>("settles");
        QTest::addColumn<bool>("written");
        QTest::newRow("active, settled") << true << true << 1 << true;
        QTest::newRow("active, cancelled") << true << false << 1 << false;
        // An inactive list will not reload the editor, so no settle call is made and the file is
        // written even though settling would have been refused.
        QTest::newRow("not active: nothing to ask") << false << false << 0 << true;
    }

    void aListMadeActiveSettlesTheEditorsChangesFirst()
    {
        QFETCH(bool, activate);
        QFETCH(bool, settled);
        QFETCH(int, settles);
        QFETCH(bool, written);
        host->listFile = folder->withFile(ThreeEntries, "start.txt");
        host->editorEditsSettled = settled;
        create();
        // The box is set before the click, because its state at the time of the click decides
        // whether the host is asked to settle.
        form->cbActivate->setChecked(activate);
        const std::string target = folder->path("empty.txt");
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(target), 1});
        form->BtnEmptyList->click();
        QCOMPARE(host->editorSettles, settles);
        // When settling is cancelled, nothing at all is written, which shows that settling comes
        // before the write.
        QCOMPARE(platform::fileExists(target), written);
        if (written)
            QCOMPARE(ReadBytes(target), std::string("color,1 1 1\r\n"));
        // Opening and refreshing happen only when the list is made active and the editor's changes
        // were settled.
        QCOMPARE(host->opened.size(), size_t(activate && settled ? 1 : 0));
        QCOMPARE(host->editorRefreshes, activate && settled ? 1 : 0);
    }

    void noToTheQuestionChangesNothing()
    {
        // The current list has real content, so any rewrite would show in its bytes or in its
        // modification time.
        host->listFile = folder->withFile(ThreeEntries, "three.txt");
        // Modification time in nanoseconds, so even a rewrite with the same content within the
        // same second would be caught.
        const long long before = FileMTimeNs(host->listFile);
        create();
        // No is queued for the confirmation question.
        dialogs->messageAnswers.push_back(platform::MsgResult::No);
        form->BtnAppendStackColors->click();
        QCOMPARE(dialogs->shown.size(), size_t(1));
        QCOMPARE(ReadBytes(host->listFile), ThreeEntries);
        QCOMPARE(FileMTimeNs(host->listFile), before);
        QVERIFY(host->opened.empty());
        // A No answer means the host is never handed any entries.
        QVERIFY(host->appended.empty());
        QCOMPARE(host->editorRefreshes, 0);
    }

    void withoutAnOpenListThereIsNothingToAddTo()
    {
        // The host's list is left at NoColorList, meaning no list is open.
        create();
        dialogs->messageAnswers.push_back(platform::MsgResult::Yes);
        form->BtnAppendStackColors->click();
        // No question is asked at all, so the queued Yes is never used.
        QVERIFY(dialogs->shown.empty());
        QVERIFY(host->opened.empty());
        QCOMPARE(host->editorRefreshes, 0);
    }

    // ------------------------------------------------------- accessibility

    void everyControlIsNamedAndNothingIsClipped()
    {
        host->listFile = folder->withFile(ThreeEntries, "start.txt");
        create();
        // One list is created first, so the new-name label holds a long path that must still fit
        // without being clipped.
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(folder->path("n.txt")), 1});
        form->BtnEmptyList->click();
        layOut();
        // Laying out with the label filled must not change the window's size.
        QCOMPARE(form->size(), QSize(353, 374));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("HueHarvester - Create new Color Lists"));
        const ControlsCheck controls = CheckControlsNamedAndWhole(*form);
        QVERIFY2(controls.fault.isEmpty(), qPrintable(controls.fault));
        // The shared check must visit nine controls. A control added or removed changes this
        // count.
        QCOMPARE(controls.checked, 9);
        QCOMPARE(form->BtnEmptyList->accessibleName(), QStringLiteral("Create an empty Color List"));
        // The accessible name leaves out the spaces that pad the group box title.
        QCOMPARE(form->GroupBox1->accessibleName(), QStringLiteral("New Color Lists"));
        QCOMPARE(form->cbActivate->accessibleName(), QStringLiteral("Make the new Color List active"));
        QCOMPARE(form->BtnClose->accessibleName(), QStringLiteral("Close"));
        QCOMPARE(form->BtnClose->accessibleDescription(), QStringLiteral("Make all Changes final"));
        // The two value labels are described by the caption above each of them.
        QCOMPARE(form->lbNewColorList->accessibleDescription(), QStringLiteral("New Color List Name:"));
        QCOMPARE(form->lbCurrentName->accessibleDescription(), QStringLiteral("Current Color List Name:"));
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init() and cleanup() around
// each one. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(NewListFormTest)
#include "NewListFormTest.moc"
