// The main window's own list operations on real files: opening by dialog
// and by drop, picking an entry, adding and deleting, copying to the stack
// and widening the drop-down list.
#include "mainwindow/main.h"

#include "ColorTestUtils.h"
#include "FileTestUtils.h"
#include "MainFormFixture.h"
#include "ScriptedDialogs.h"
#include "TestProgram.h"
#include "core/ColorLists.h"
#include "core/DropDownWidth.h"
#include "controls/rvkColorComboBoxEX.h"
#include "widgets/ColorPreview.h"
#include "widgets/ColorSliders.h"
#include "widgets/Panel.h"
#include "support/MyIniFiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <memory>

using platform::MsgResult;

namespace {

// Builds a list of entries named "Entry i" whose colour is i, 2i and 3i, for i from first up to
// first + entries - 1, each line ended by CR LF. For example, ListText(2, 3) gives "Entry 3,3 6
// 9\r\nEntry 4,4 8 12\r\n", so ListText(2) + ListText(2, 3) is a five-entry list with entry 2 left
// out.
std::string ListText(int entries, int first = 0)
{
    std::string text;
    for (int i = first; i < first + entries; ++i)
        text += "Entry " + std::to_string(i) + "," + std::to_string(i) + " " + std::to_string(2 * i) + " "
                + std::to_string(3 * i) + "\r\n";
    return text;
}

// The colour that ListText writes for entry i, so the stack checks can compare slot colours with
// the entries they came from.
TColor EntryColorOf(int i)
{
    return RGBToColor(i, 2 * i, 3 * i);
}

} // namespace

// Each test starts a fresh run with the window made (init) and ends it (cleanup), so files,
// settings and scripted dialogs never carry over from one test to the next.
class ColorListOpsTest : public MainFormFixture {
    Q_OBJECT

private:
    // An absolute path inside the run's own root folder; each test's files live there.
    std::string file(const std::string& name) const { return program->root.filePath(QString::fromStdString(name)).toStdString(); }

    // Writes the bytes exactly as given (line ends and encoding marks included) and returns the
    // path, so a test can create a list and open it in one expression.
    std::string listFile(const std::string& name, const std::string& text)
    {
        WriteBytes(file(name), text);
        return file(name);
    }

    // Opens by drop rather than by dialog, so no file answer has to be queued. The check
    // afterwards makes a refused or missing file fail the test at the point where it was opened.
    void open(const std::string& path)
    {
        form->FormDropFiles({QString::fromStdString(path)});
        QCOMPARE(form->Unit().ColorListFile(), path);
    }


    // The main window's two writers over its list, on entry 1 ("B"); the
    // delete first asks for its own confirmation, which is answered Yes.
    void write(const QString& writer, std::initializer_list<MsgResult> answers)
    {
        // The add asks for a name and gets "New". The delete works on the selected entry, so entry
        // 1 is selected first and its confirmation is answered Yes ahead of any answers the caller
        // passes.
        if (writer == QLatin1String("add")) {
            dialogs->inputAnswers.push_back(QStringLiteral("New"));
        } else {
            form->View().RVKColorComboBoxEX->SetItemIndex(1);
            dialogs->messageAnswers.push_back(MsgResult::Yes);
        }
        // The caller's answers come after that confirmation, in order, for the questions the write
        // itself may ask, such as whether to replace a file changed on disk.
        dialogs->messageAnswers.insert(dialogs->messageAnswers.end(), answers);
        if (writer == QLatin1String("add"))
            form->SaveCurrentColor2List();
        else
            form->DeleteColorfromList();
        // Every queued answer must have been used. A question the test expected but the window
        // never asked is caught here.
        QVERIFY(dialogs->messageAnswers.empty());
    }

    // The messages of the write, without the delete's own confirmation.
    QStringList writeMessages(const QString& writer) const
    {
        // Messages are recorded in the order shown, so the delete's confirmation is always first
        // and is dropped here. An empty list is left alone.
        QStringList messages = dialogs->messages();
        if (writer == QLatin1String("delete") && !messages.isEmpty())
            messages.removeFirst();
        return messages;
    }

    // Rows shared by three data-driven tests. "written" is the file expected after the write
    // succeeds on ThreeEntries: the add puts "New" with the start colour 232 19 19 first, and the
    // delete removes entry 1, "B".
    static void writerRows()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QByteArray>("written"); // what the writer puts in the file
        QTest::newRow("add") << QStringLiteral("add")
                             << QByteArray("New,232 19 19\r\nA,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n");
        QTest::newRow("delete") << QStringLiteral("delete") << QByteArray("A,1 1 1\r\nC,3 3 3\r\n");
    }

    // The list those writer tests open. Entry 1 is "B", which is the entry the delete in write()
    // selects.
    const std::string ThreeEntries = "A,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n";

private slots:
    // Messages from starting the window are cleared so that each test sees only the dialogs its
    // own steps cause.
    void init()
    {
        startRun(Window::Made);
        dialogs->clear();
    }

    void cleanup()
    {
        endRun();
    }

    // A first start's current colour is $1313E8. Opening a list must select entry 0 without
    // loading its colour, and the title gives the file name and then the entry count.
    void openingSelectsTheFirstEntryAndChangesNoColour()
    {
        const QString hintBefore = form->View().RVKColorComboBoxEX->toolTip();
        open(listFile("five.txt", ListText(5)));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 5);
        QCOMPARE(form->View().RVKColorComboBoxEX->ItemIndex(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - five.txt - 5"));
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
        QCOMPARE(form->View().RVKColorComboBoxEX->toolTip(), hintBefore); // a drop leaves the hint
        QCOMPARE(form->Unit().CurrentColorList().lines.size(), size_t(5));
    }

    // ListText(5, 10) starts at Entry 10, so index 2 is "Entry 12" with colour 12 24 36. The
    // change handler is called directly after the index is set, and each slider takes one channel.
    void pickingAnEntryRelaysItsColourAndNamesIt()
    {
        open(listFile("five.txt", ListText(5, 10)));
        form->View().RVKColorComboBoxEX->SetItemIndex(2);
        form->RVKColorComboBoxEXChange();
        QCOMPARE(form->View().RedColorPicker->Red(), 12);
        QCOMPARE(form->View().GreenColorPicker->Green(), 24);
        QCOMPARE(form->View().BlueColorPicker->Blue(), 36);
        QCOMPARE(form->View().RVKColorComboBoxEX->toolTip(), QStringLiteral("Entry 12"));
    }

    // The closed box cuts a long name with an ellipsis; its hint, which
    // screen readers also take as its name, keeps the name whole.
    void aLongNameIsCutInTheBoxAndWholeInItsHint()
    {
        // The quotes let the name hold a comma; the tooltip and the accessible name show it
        // unquoted.
        open(listFile("salmon.txt", "Snow,255 250 250\r\n\"My Salmon, bright\",250 128 114\r\n"));
        form->View().RVKColorComboBoxEX->SetItemIndex(1);
        form->RVKColorComboBoxEXChange();
        QCOMPARE(form->View().RVKColorComboBoxEX->toolTip(), QStringLiteral("My Salmon, bright"));
        QCOMPARE(form->View().RVKColorComboBoxEX->accessibleName(), QStringLiteral("My Salmon, bright"));
        const QString shown = form->View().RVKColorComboBoxEX->ClosedBoxName();
        // The shown text must end in the ellipsis U+2026, and what comes before it must be a
        // prefix of the whole name.
        QVERIFY2(shown.endsWith(QChar(0x2026)) && QStringLiteral("My Salmon, bright").startsWith(shown.chopped(1)),
                 qPrintable(shown));
    }

    // A name of a megabyte: the hint is its first 4,096 bytes and an
    // ellipsis, the closed box cuts it, and its colour is read all the same.
    void aNameLongerThanAnyScreenIsCutInItsHint()
    {
        // 1 << 20 gives 1,048,576 n's. The colour after the last comma is still read as 1 2 3.
        const std::string name(1 << 20, 'n');
        open(listFile("long.txt", "Snow,255 250 250\r\n" + name + ",1 2 3\r\n"));
        form->View().RVKColorComboBoxEX->SetItemIndex(1);
        form->RVKColorComboBoxEXChange();
        QCOMPARE(form->View().RedColorPicker->Red(), 1);
        QCOMPARE(form->View().BlueColorPicker->Blue(), 3);
        QCOMPARE(form->View().RVKColorComboBoxEX->toolTip(), QString(4096, QLatin1Char('n')) + QChar(0x2026));
        const QString shown = form->View().RVKColorComboBoxEX->ClosedBoxName();
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < 4096, qPrintable(shown.left(80)));
    }

    void anEntryWithoutAColourChangesNothing()
    {
        // All three lines are listed, although only the first is checked when the file is opened.
        // "Bad,1  2 3" has a double blank and does not parse, so selecting it keeps the start
        // colour and shows no dialog.
        open(listFile("odd.txt", "Good,1 2 3\r\nno colour here\r\nBad,1  2 3\r\n"));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 3); // only the first line is tested
        form->View().RVKColorComboBoxEX->SetItemIndex(2);
        form->RVKColorComboBoxEXChange();
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
        // GetListColor gives no value both for a line without a colour and for an index past the
        // end.
        QCOMPARE(form->GetListColor(1), std::nullopt);
        QCOMPARE(form->GetListColor(99), std::nullopt);
        QVERIFY(dialogs->shown.empty());
    }

    void quotedNamesOpenAndForeignFilesAreRefusedWithoutLosingTheList()
    {
        // The quoted name opens, and SetColorNameHint strips the quotes in the hint.
        open(listFile("quoted.txt", "\"Red, dark\",255 0 0\r\n"));
        form->SetColorNameHint();
        QCOMPARE(form->View().RVKColorComboBoxEX->toolTip(), QStringLiteral("Red, dark"));

        const std::string previous = form->Unit().ColorListFile();
        // An unquoted comma inside the name makes the first line fail the list check. The refusal
        // keeps the quoted list's file, its entries, its lines and its title.
        form->FormDropFiles({QString::fromStdString(listFile("foreign.txt", "Red, dark,255 0 0\r\n"))});
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("Cannot open this file because it is not a Color List file.")});
        QCOMPARE(form->Unit().ColorListFile(), previous);
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 1);
        QCOMPARE(form->Unit().CurrentColorList().lines, std::vector<std::string>{"\"Red, dark\",255 0 0"});
        // The title names the list that stays open, not the refused file.
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - quoted.txt - 1"));

        for (const char* bad : {"empty.txt", "binary.txt"}) {
            dialogs->clear();
            // The length 3 must be given because the literal begins with NUL; without it the
            // string would be empty.
            const std::string bytes = std::string(bad) == "empty.txt" ? std::string() : std::string("\x00\x01\x02", 3);
            form->FormDropFiles({QString::fromStdString(listFile(bad, bytes))});
            QCOMPARE(dialogs->messages().size(), 1);
            QCOMPARE(form->Unit().ColorListFile(), previous);
        }
        // A missing file: no message, the list stays, and so does its title.
        dialogs->clear();
        // A drop of a path that does not exist is ignored without any message.
        form->FormDropFiles({QString::fromStdString(file("missing.txt"))});
        QVERIFY(dialogs->shown.empty());
        QCOMPARE(form->Unit().ColorListFile(), previous);
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - quoted.txt - 1"));
    }

    void dropsHonourTheExclusionsAndTakeTheFirstFile()
    {
        // Extensions are compared without regard to case: ".TXT" opens and ".HTML" does not. A
        // file without an extension opens too.
        const std::string txt = listFile("Palette.TXT", ListText(3));
        const std::string html = listFile("page.HTML", ListText(4));
        const std::string bare = listFile("noextension", ListText(6));
        form->FormDropFiles({QString::fromStdString(html)});
        QVERIFY(form->Unit().ColorListFile() != html);
        // When several files are dropped, only the first one is opened.
        form->FormDropFiles({QString::fromStdString(txt), QString::fromStdString(bare)});
        QCOMPARE(form->Unit().ColorListFile(), txt);
        form->FormDropFiles({QString::fromStdString(bare)});
        QCOMPARE(form->Unit().ColorListFile(), bare);
    }

    // The same path as FormDropFiles, but driven by real drag-enter and drop events. The enter has
    // to be accepted, or no drop would follow.
    void aRealDropEventOpensTheFile()
    {
        const std::string txt = listFile("dropped.txt", ListText(2));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(txt))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QCOMPARE(form->Unit().ColorListFile(), txt);
    }

    // Shift makes the proposed action a move. At enter, move and drop the window answers with a
    // copy, so the source never deletes the file.
    void aDropIsACopyEvenWhenTheSourceProposesAMove()
    {
        const std::string txt = listFile("moved.txt", ListText(2));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(txt))});
        // Shift asks the source for a move, as in a file manager.
        const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(QPoint(50, 50), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(enter.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent move(QPoint(60, 60), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(form.get(), &move);
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(60, 60), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(drop.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(form.get(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QCOMPARE(form->Unit().ColorListFile(), txt);

        // A source that can only move the file is refused.
        QDropEvent moveOnly(QPointF(60, 60), Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        // When the source offers only a move, the window cannot turn it into a copy, so the drop
        // is refused and nothing opens.
        QApplication::sendEvent(form.get(), &moveOnly);
        QVERIFY(!moveOnly.isAccepted());
    }

    // pStack[10] holds pure blue, written as 0 0 255. Blanks and the tab around the answer are
    // trimmed. The entry is written first, and the list is reopened with entry 0 selected.
    void addingWritesTheEntryFirstAndReopens()
    {
        const std::string path = listFile("add.txt", ListText(2));
        open(path);
        form->pStackClick(form->View().pStack[10]); // pure blue ($FF0000)
        dialogs->inputAnswers.push_back(QStringLiteral("  Deep blue \t"));
        form->SaveCurrentColor2List();
        QCOMPARE(dialogs->shown.front().caption, QStringLiteral("HueHarvester"));
        QCOMPARE(dialogs->shown.front().text, QStringLiteral("Color Name"));
        QCOMPARE(ReadBytes(path), "Deep blue,0 0 255\r\n" + ListText(2));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 3);
        QCOMPARE(form->View().RVKColorComboBoxEX->ItemIndex(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - add.txt - 3"));

        dialogs->inputAnswers.push_back(QStringLiteral("Red, dark"));
        form->SaveCurrentColor2List();
        dialogs->inputAnswers.push_back(QString());
        form->SaveCurrentColor2List();
        const auto lines = form->Unit().CurrentColorList().lines;
        QCOMPARE(lines[0], std::string(",0 0 255"));
        QCOMPARE(lines[1], std::string("\"Red, dark\",0 0 255"));
        QCOMPARE(EntryName(std::string(lines[1]), ","), std::string("Red, dark"));

        // With no input answer queued, the name question counts as cancelled, and the list keeps
        // its 2 + 3 = 5 lines.
        form->SaveCurrentColor2List(); // no answer queued: cancelled
        QCOMPARE(form->Unit().CurrentColorList().lines.size(), size_t(5));
    }

    void addingKeepsTheFilesEncoding()
    {
        // The length of 20 bytes is needed because of the NULs: a 2-byte mark plus 4 + 4 + 4 + 6
        // bytes for "A,1 2 3" and CR LF in UTF-16 LE.
        const std::string path = listFile("utf16.txt", std::string("\xFF\xFE" "A\0,\0" "1\0 \0" "2\0 \0" "3\0\r\0\n\0", 20));
        open(path);
        dialogs->inputAnswers.push_back(QStringLiteral("B"));
        form->SaveCurrentColor2List();
        const std::string bytes = ReadBytes(path);
        // The new line goes after the mark, still in UTF-16 LE. Reloading the file confirms both
        // the encoding and the line order.
        QVERIFY(bytes.starts_with("\xFF\xFE" "B\0,\0"));
        platform::TextDocument reread;
        QVERIFY(platform::loadTextFile(path, reread).ok());
        QCOMPARE(reread.encoding, platform::TextEncoding::Utf16LE);
        QCOMPARE(reread.lines, (std::vector<std::string>{"B,232 19 19", "A,1 2 3"}));
    }

    void aWindows1252ListShowsItsLettersAndTakesOnlyWhatItHolds()
    {
        // 0xE8 and 0xE9 are single bytes that are not valid UTF-8. The list is read as
        // Windows-1252, so the box shows è and é.
        const std::string original = "Cr\xE8me,255 253 208\r\nCaf\xE9,1 2 3\r\n";
        const std::string path = listFile("windows.txt", original);
        open(path);
        QCOMPARE(form->View().RVKColorComboBoxEX->itemText(0), QStringLiteral("Cr\u00E8me,255 253 208"));
        form->RVKColorComboBoxEXChange();
        QCOMPARE(form->View().RVKColorComboBoxEX->toolTip(), QStringLiteral("Cr\u00E8me"));

        form->pStackClick(form->View().pStack[10]); // pure blue
        // Omega cannot be written in Windows-1252, so the add is refused with a message that names
        // the character. The file bytes and the two lines stay as they were.
        dialogs->inputAnswers.push_back(QStringLiteral("\u03A9mega"));
        form->SaveCurrentColor2List();
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("This name cannot be used: the character \"\u03A9\" (U+03A9) does not exist "
                                            "in Windows-1252, the encoding of this Color List.")});
        QCOMPARE(ReadBytes(path), original);
        QCOMPARE(form->Unit().CurrentColorList().lines.size(), size_t(2));

        // Each accented letter of this name is one Windows-1252 byte in the file, and the new line
        // is placed in front of the original bytes.
        dialogs->inputAnswers.push_back(QStringLiteral("Cr\u00E8me br\u00FBl\u00E9" "e"));
        form->SaveCurrentColor2List();
        QCOMPARE(ReadBytes(path), "Cr\xE8me br\xFBl\xE9" "e,0 0 255\r\n" + original);
        QCOMPARE(form->View().RVKColorComboBoxEX->itemText(0), QStringLiteral("Cr\u00E8me br\u00FBl\u00E9" "e,0 0 255"));
    }

    // Line breaks and a tab inside a name each become a single blank. Trailing ones, a NUL and the
    // bell are dropped, so the file never gets an extra line or a control byte.
    void anAddedNameHoldsNoControlCharacter_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("CR LF") << QStringLiteral("Snow\r\nwhite") << QByteArray("Snow white,0 0 255\r\n");
        QTest::newRow("LF") << QStringLiteral("Snow\nwhite\n") << QByteArray("Snow white,0 0 255\r\n");
        QTest::newRow("NUL") << (QStringLiteral("Sn") + QChar(0) + QStringLiteral("ow")) << QByteArray("Snow,0 0 255\r\n");
        QTest::newRow("tab and bell") << QStringLiteral("Deep\tblue\a") << QByteArray("Deep blue,0 0 255\r\n");
    }

    void anAddedNameHoldsNoControlCharacter()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, line);
        const std::string path = listFile("add.txt", ListText(2));
        open(path);
        form->pStackClick(form->View().pStack[10]); // pure blue
        dialogs->inputAnswers.push_back(answer);
        form->SaveCurrentColor2List();
        // Only the new first line differs; the old entries follow byte for byte, and the list
        // stays open.
        QCOMPARE(QByteArray::fromStdString(ReadBytes(path)), line + QByteArray::fromStdString(ListText(2)));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 3);
        QCOMPARE(form->Unit().ColorListFile(), path);
    }

    void theLongestFileNameSaves()
    {
        // 251 n's plus ".txt" gives a file name of 255 bytes.
        const std::string name = std::string(251, 'n') + ".txt";
        const std::string path = listFile(name, ListText(2));
        open(path);
        form->pStackClick(form->View().pStack[10]); // pure blue
        dialogs->inputAnswers.push_back(QStringLiteral("Deep blue"));
        form->SaveCurrentColor2List();
        // The only dialog is the name question, so the save raised no error.
        QCOMPARE(dialogs->shown.size(), size_t(1));  // the name question only
        QCOMPARE(ReadBytes(path), "Deep blue,0 0 255\r\n" + ListText(2));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 3);
    }

    void aListThatCannotBeSavedIsReportedAndStaysAsItsFile()
    {
        // The folder is removed after the list is open, so every later write fails. Both the add
        // and the delete end in an error dialog, and the list keeps its three lines.
        const QString folder = program->root.filePath(QStringLiteral("gone"));
        QDir().mkpath(folder);
        const std::string path = (folder + QStringLiteral("/list.txt")).toStdString();
        WriteBytes(path, ListText(3));
        open(path);
        QDir(folder).removeRecursively();

        dialogs->inputAnswers.push_back(QStringLiteral("Lost"));
        form->SaveCurrentColor2List();
        QCOMPARE(dialogs->shown.back().kind, ScriptedDialogs::Kind::Error);
        QCOMPARE(form->Unit().CurrentColorList().lines.size(), size_t(3));

        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->DeleteColorfromList();
        QCOMPARE(dialogs->shown.back().kind, ScriptedDialogs::Kind::Error);
        QCOMPARE(form->Unit().CurrentColorList().lines.size(), size_t(3));
    }

    // The open list's file is overwritten with the start of a PNG, which holds NUL bytes. The
    // write refuses to overwrite it, reopens it from disk, and that reopening is refused as well,
    // leaving no list open.
    void aBinaryFileInThePlaceOfTheListIsNeverWritten_data() { writerRows(); }    void aBinaryFileInThePlaceOfTheListIsNeverWritten()
    {
        QFETCH(QString, writer);
        const std::string path = listFile("list.txt", ThreeEntries);
        open(path);
        const std::string binary("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
        WriteBytes(path, binary);
        dialogs->clear();
        write(writer, {});
        QCOMPARE(ReadBytes(path), binary);
        QCOMPARE(writeMessages(writer),
                 (QStringList{QStringLiteral("The Color List is not saved: its file has changed on disk and cannot be "
                                             "written over.\r\rCannot read \"")
                                  + QString::fromStdString(path)
                                  + QStringLiteral("\": it is not a text file (it holds NUL bytes)."),
                              QStringLiteral("Cannot open this file because it is not a Color List file.")}));
        // Reopened from disk and refused: no list is left to write back.
        QCOMPARE(form->Unit().ColorListFile(), std::string("[none]"));
        QVERIFY(form->Unit().CurrentColorList().lines.empty());
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4"));
    }

    void aListAnotherProgramChangedIsReplacedOnlyOnYes_data() { writerRows(); }
    // Another program writes its own line in front. The answer No keeps its file and reloads the
    // window from it, which gives four entries.
    void aListAnotherProgramChangedIsReplacedOnlyOnYes()
    {
        QFETCH(QString, writer);
        QFETCH(QByteArray, written);
        const std::string path = listFile("list.txt", ThreeEntries);
        open(path);
        const std::string theirs = "Theirs,9 9 9\r\nA,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n";
        WriteBytes(path, theirs);
        dialogs->clear();
        write(writer, {MsgResult::No});
        QCOMPARE(ReadBytes(path), theirs);
        QCOMPARE(writeMessages(writer),
                 QStringList{QStringLiteral("The Color List \"") + QString::fromStdString(path)
                             + QStringLiteral("\" has been changed by another program since it was read.\r\rReplace "
                                              "it? The other program's changes will be lost.")});
        QCOMPARE(dialogs->shown.back().buttons, platform::MsgButtons::YesNo);
        // The edit is taken back and the window shows the file as it is now.
        QCOMPARE(form->Unit().CurrentColorList().lines,
                 (std::vector<std::string>{"Theirs,9 9 9", "A,1 1 1", "B,2 2 2", "C,3 3 3"}));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 4);
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - list.txt - 4"));

        // Its own lines again, changed once more by the other program.
        WriteBytes(path, ThreeEntries);
        open(path);
        WriteBytes(path, theirs);
        dialogs->clear();
        write(writer, {MsgResult::Yes});
        QCOMPARE(ReadBytes(path), written.toStdString());
        QCOMPARE(writeMessages(writer).size(), 1);
    }

    void anUnchangedListIsWrittenWithoutAQuestion_data() { writerRows(); }
    // A file nobody changed since it was read is written at once, with no question at all.
    void anUnchangedListIsWrittenWithoutAQuestion()
    {
        QFETCH(QString, writer);
        QFETCH(QByteArray, written);
        const std::string path = listFile("list.txt", ThreeEntries);
        open(path);
        dialogs->clear();
        write(writer, {});
        QCOMPARE(ReadBytes(path), written.toStdString());
        QCOMPARE(writeMessages(writer), QStringList());
    }

    // Add, add, delete: the file goes from A B C to New A B C, then New New A B C, and the delete
    // of entry 1 gives New A B C. Only the confirmation is shown, because the window's own earlier
    // saves are not taken for outside changes.
    void theWindowsOwnSavesAskNothing()
    {
        const std::string path = listFile("list.txt", ThreeEntries);
        open(path);
        dialogs->clear();
        write(QStringLiteral("add"), {});
        write(QStringLiteral("add"), {});
        write(QStringLiteral("delete"), {});
        QCOMPARE(ReadBytes(path), std::string("New,232 19 19\r\nA,1 1 1\r\nB,2 2 2\r\nC,3 3 3\r\n"));
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Are You Sure to delete Color \rNew")});
    }

    // A one-entry list refuses the delete outright, without asking for confirmation.
    void deletingAsksFirstAndNeverEmptiesTheList()
    {
        const std::string single = listFile("single.txt", ListText(1));
        open(single);
        form->DeleteColorfromList();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("The last Color in the List may not be removed.")});
        QCOMPARE(ReadBytes(single), ListText(1));

        const std::string five = listFile("five.txt", ListText(5));
        open(five);
        form->View().RVKColorComboBoxEX->SetItemIndex(2);
        dialogs->clear();
        // No leaves the file alone. The repeated delete on index 2 then removes "Entry 2", leaving
        // entries 0, 1, 3 and 4, and selects entry 0.
        dialogs->messageAnswers.push_back(MsgResult::No);
        form->DeleteColorfromList();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Are You Sure to delete Color \rEntry 2")});
        QCOMPARE(dialogs->shown.back().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(ReadBytes(five), ListText(5));

        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->DeleteColorfromList();
        QCOMPARE(ReadBytes(five), ListText(2) + ListText(2, 3));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 4);
        QCOMPARE(form->View().RVKColorComboBoxEX->ItemIndex(), 0);
    }

    // Deleting the first entry of a list whose next line is empty: the
    // file still begins with an entry, opens again, and keeps every other
    // line where it was.
    void deletingTheFirstEntryNeverLeavesAFileThatCannotBeOpened()
    {
        // The blank line and the comment are counted as entries, since the count after the delete
        // is 4. "Red" moves up to the first line so that the file still begins with an entry.
        const std::string path =
            listFile("snow.txt", "Snow,255 250 250\r\n\r\n# comment\r\nRed,255 0 0\r\nBlue,0 0 255\r\n");
        open(path);
        dialogs->clear();
        dialogs->messageAnswers.push_back(MsgResult::Yes);
        form->DeleteColorfromList();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Are You Sure to delete Color \rSnow")});
        QCOMPARE(ReadBytes(path), std::string("Red,255 0 0\r\n\r\n# comment\r\nBlue,0 0 255\r\n"));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 4);
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - snow.txt - 4"));
        // Opening another list and then this one again checks that the rewritten file passes the
        // open check.
        open(listFile("other.txt", ListText(2)));
        open(path);
    }

    // A list kept with LF line ends, as Linux tools write it, changes by
    // the one line added, not on every line.
    void addingKeepsTheFilesLineEnds()
    {
        // The file uses LF line ends, and the added line gets an LF as well.
        const std::string path = listFile("lf.txt", "A,1 1 1\nB,2 2 2\n");
        open(path);
        form->pStackClick(form->View().pStack[10]);  // pure blue
        dialogs->inputAnswers.push_back(QStringLiteral("Blue"));
        form->SaveCurrentColor2List();
        QCOMPARE(ReadBytes(path), std::string("Blue,0 0 255\nA,1 1 1\nB,2 2 2\n"));
    }

    // Index 3 copies entries 3 to 17 into the fifteen stack slots, and the current colour stays
    // the start colour.
    void fifteenEntriesGoToTheStack()
    {
        open(listFile("twenty.txt", ListText(20)));
        form->View().RVKColorComboBoxEX->SetItemIndex(3);
        form->btnGet12ColorsClick();
        for (int k = 0; k < 15; ++k)
            QCOMPARE_COLOR(form->View().pStack[k]->Color(), EntryColorOf(3 + k));
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);

        // Near the end, the slots past the last entry keep their colours.
        form->View().RVKColorComboBoxEX->SetItemIndex(15);
        form->btnGet12ColorsClick();
        for (int k = 0; k < 5; ++k)
            QCOMPARE_COLOR(form->View().pStack[k]->Color(), EntryColorOf(15 + k));
        QCOMPARE_COLOR(form->View().pStack[5]->Color(), EntryColorOf(8));
    }

    void theOpenDialogStartsInTheConfigurationFolderAndRemembers()
    {
        const std::string path = listFile("chosen.txt", ListText(4));
        // FI is the filter index from the settings, and the dialog must start with it. The chosen
        // answer's index, 1, is written back, and LOP takes the chosen file's folder with a
        // trailing slash.
        TIniFile(form->Unit().IniFileName).WriteInteger("Files", "FI", 2);
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(path), 1});
        form->btnOpenColorListClick();
        const ScriptedDialogs::Shown& shown = dialogs->shown.front();
        QCOMPARE(shown.kind, ScriptedDialogs::Kind::OpenFile);
        QCOMPARE(shown.fileRequest.initialDir, QString::fromStdString(program->configDir()));
        QCOMPARE(shown.fileRequest.filterIndex, 2);
        QCOMPARE(form->Unit().ColorListFile(), path);
        QCOMPARE(form->View().RVKColorComboBoxEX->toolTip(), QStringLiteral("Entry 0"));
        const TIniFile ini(form->Unit().IniFileName);
        QCOMPARE(ini.ReadString("Files", "LOP", ""), program->root.path().toStdString() + "/");
        QCOMPARE(ini.ReadInteger("Files", "FI", 0), 1);

        // No file answer is queued, so the dialog counts as cancelled and the open list stays.
        form->btnOpenColorListClick(); // cancelled
        QCOMPARE(form->Unit().ColorListFile(), path);
    }

    // The dropped width is the longest line's text width plus 55 + 48 + 10. A list whose lines are
    // all short gets 194.
    void theDropDownWidensForLongLines()
    {
        const std::string longName(60, 'W');
        open(listFile("long.txt", "Short,1 2 3\r\n" + longName + ",4 5 6\r\n"));
        form->DropDownWidth();
        const QFontMetrics metrics(form->View().RVKColorComboBoxEX->font());
        const int text = metrics.horizontalAdvance(QString::fromStdString(longName + ",4 5 6"));
        QCOMPARE(form->View().RVKColorComboBoxEX->DroppedWidth(), text + 55 + 48 + 10);

        open(listFile("short.txt", "A,1 2 3\r\n"));
        form->DropDownWidth();
        QCOMPARE(form->View().RVKColorComboBoxEX->DroppedWidth(), 194);
    }

    // Measuring every row of a long list at every opening froze the window
    // (about 3 us a row: 15 s for 2,000,000 rows). The first opening now
    // measures only the rows that can widen the list, later ones nothing;
    // the width is the rule's all the same.
    void theDropDownOfALongListOpensAtOnce()
    {
        std::string text;
        for (int i = 0; i < 500000; ++i) {
            text += i == 250000 ? std::string("A much longer name in the middle of the list")
                                : "Colour " + std::to_string(i);
            text += "," + std::to_string(i % 256) + " 128 64\r\n";
        }
        open(listFile("long.txt", text));
        QElapsedTimer timer;
        timer.start();
        form->DropDownWidth();
        const qint64 first = timer.elapsed();
        timer.restart();
        form->DropDownWidth();
        const qint64 later = timer.elapsed();
        const int width = form->View().RVKColorComboBoxEX->DroppedWidth();
        // The first opening must take under 400 ms and a later one under 200 ms.
        QVERIFY2(first < 400, qPrintable(QStringLiteral("the first opening took %1 ms").arg(first)));
        QVERIFY2(later < 200, qPrintable(QStringLiteral("a later opening took %1 ms").arg(later)));

        const QFontMetrics metrics(form->View().RVKColorComboBoxEX->font());
        std::vector<int> widths;
        for (int i = 0; i < form->View().RVKColorComboBoxEX->count(); ++i)
            widths.push_back(metrics.horizontalAdvance(form->View().RVKColorComboBoxEX->itemText(i)));
        // Measuring every row the slow way must give the same width as the fast path, both by the
        // rule and by the long line's own text width plus 113.
        QCOMPARE(width, DropDownListWidth(194, 95, widths));
        QCOMPARE(width, metrics.horizontalAdvance(QStringLiteral("A much longer name in the middle of the list,144 128 64"))
                            + 55 + 48 + 10);
    }
};

// Creates the application that the window needs and runs every private slot, with init and cleanup
// around each test.
QTEST_MAIN(ColorListOpsTest)
#include "ColorListOpsTest.moc"
