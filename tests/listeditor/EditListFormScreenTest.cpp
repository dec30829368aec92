// The list editor on a real X server with a window manager, driven by real
// mouse and keyboard input (xdotool): a row dragged onto another moves its
// entry, a name typed into the name box reaches the file after "OK", and so
// does the order of a sort by a click on a column header.
#include "listeditor/editlistunit.h"

#include "ControlsScreenTest.h"
#include "FakeHost.h"
#include "FileTestUtils.h"
#include "ScriptedDialogs.h"
#include "controls/ActiveCtrls.h"
#include "listeditor/SortMarkHeader.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

using Lines = std::vector<std::string>;

namespace {

// Ten "name,three numbers" lines, each ending in CRLF; this serves both as the starting file and
// as the expected content while nothing has been saved.
const std::string TenEntries = "C1,10 0 0\r\nC2,20 0 0\r\nC3,30 0 0\r\nC4,40 0 0\r\nC5,50 0 0\r\n"
                               "C6,60 0 0\r\nC7,70 0 0\r\nC8,80 0 0\r\nC9,90 0 0\r\nC10,100 0 0\r\n";

// The xdotool arguments that move the pointer to a global point.
QStringList At(QPoint global)
{
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

QPoint RowOnScreen(QTableView* view, int row)
{
    // The centre of the row's first cell, mapped from viewport coordinates to global coordinates
    // for xdotool.
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    return view->viewport()->mapToGlobal(cell.center());
}

QPoint CentreOnScreen(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

class EditListFormScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<TEditListForm> form;
    QProcess xdotool;

    // The whole gesture runs as one process while the test's event loop
    // goes on, since a drag runs its own loop until the button comes up.
    void Run(const QStringList& args)
    {
        xdotool.start(QStringLiteral("xdotool"), args);
        QVERIFY(xdotool.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 15000);
        // A nonzero exit from xdotool fails the test, as does a gesture that runs longer than 15
        // s.
        QCOMPARE(xdotool.exitCode(), 0);
    }

private slots:
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        folder = std::make_unique<TempFolder>();
        host = std::make_unique<FakeHost>();
        // The settings and list file are set before ReadStartSettings, and the form is built from
        // the host's setup; host->editor then points back at the form.
        host->setup.IniFileName = folder->path("hueharvester.ini");
        host->listFile = folder->withFile(TenEntries, "list.txt");
        host->ReadStartSettings();
        form = std::make_unique<TEditListForm>(host->setup, *host);
        host->editor = form.get();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        QTRY_VERIFY(form->Unit().EditorOpen); // the activation loaded the list
        QCOMPARE(form->Unit().EditList.size(), size_t(10));
    }

    void cleanup()
    {
        // A gesture still running is killed before the form is destroyed; the fields are then
        // released in the reverse order of init.
        if (xdotool.state() != QProcess::NotRunning)
            xdotool.kill();
        xdotool.waitForFinished();
        form.reset();
        host.reset();
        folder.reset();
        dialogs.reset();
    }

    void draggingTheSecondRowOntoTheFifth()
    {
        QTest::qWait(300);
        // After a short settle, a picture of the form is kept.
        KeepShot(GrabFromScreen(*form), QStringLiteral("editlistform.png"));
        const QPoint from = RowOnScreen(form->ListView, 1);
        const QPoint to = RowOnScreen(form->ListView, 4);
        QStringList gesture = At(from);
        // The click selects row 1 and the pause keeps the following press from becoming a double
        // click; only then does the button go down to start the drag.
        gesture << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("sleep")
                << QStringLiteral("0.6") << QStringLiteral("mousedown") << QStringLiteral("1");
        // Ten 50 ms steps move the pointer straight down from row 1 to row 4; for example, step 5
        // is halfway between the two rows.
        for (int step = 1; step <= 10; ++step) {
            gesture << QStringLiteral("sleep") << QStringLiteral("0.05")
                    << At(QPoint(from.x(), from.y() + (to.y() - from.y()) * step / 10));
        }
        gesture << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup") << QStringLiteral("1");
        Run(gesture);
        // C2 leaves index 1 and lands at index 4, after C5.
        QTRY_COMPARE(form->Unit().EditList,
                     (Lines{"C1,10 0 0", "C3,30 0 0", "C4,40 0 0", "C5,50 0 0", "C2,20 0 0", "C6,60 0 0",
                            "C7,70 0 0", "C8,80 0 0", "C9,90 0 0", "C10,100 0 0"}));
        QVERIFY(form->ChangesPending());
        QVERIFY(form->BtnApply->isEnabled());
        const QModelIndexList rows = form->ListView->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        // The selection follows the moved entry to row 4.
        QCOMPARE(rows.front().row(), 4);
        QCOMPARE(ReadBytes(host->listFile), TenEntries); // nothing written before OK or Apply
    }

    void aNameTypedIntoTheNameBoxIsSavedByOk()
    {
        // Clicks row 2 (C3) to select it, then clicks into the name box.
        QStringList gesture = At(RowOnScreen(form->ListView, 2));
        gesture << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.6");
        gesture << At(CentreOnScreen(form->Edit1));
        gesture << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.3");
        // xdotool's type takes every argument after it as text.
        gesture << QStringLiteral("key") << QStringLiteral("End") << QStringLiteral("type") << QStringLiteral("--delay")
                << QStringLiteral("30") << QStringLiteral(" red, light");
        Run(gesture);
        // Typing " red, light" yields "C3 red light": the comma never reaches the box, so the
        // entry keeps only the comma that separates the name from its numbers.
        QTRY_COMPARE(form->Edit1->text(), QStringLiteral("C3 red light"));
        QCOMPARE(form->Unit().EditList[2], std::string("C3 red light,30 0 0"));
        QTRY_VERIFY(form->ChangesPending());
        QVERIFY(!form->Label2->isVisible()); // the last key typed was a letter

        // Clicking OK writes the list and hides the form.
        Run(At(CentreOnScreen(form->BtnOK)) << QStringLiteral("click") << QStringLiteral("1"));
        QTRY_VERIFY(form->isHidden());
        QCOMPARE(ReadBytes(host->listFile),
                 std::string("C1,10 0 0\r\nC2,20 0 0\r\nC3 red light,30 0 0\r\nC4,40 0 0\r\nC5,50 0 0\r\n"
                             "C6,60 0 0\r\nC7,70 0 0\r\nC8,80 0 0\r\nC9,90 0 0\r\nC10,100 0 0\r\n"));
        QVERIFY(!form->Unit().EditorOpen);
        // The list file was opened exactly once.
        QCOMPARE(host->opened, (std::vector<std::string>{host->listFile}));
        // No dialog was shown at any point in the test.
        QVERIFY(dialogs->shown.empty());
    }

    void twoClicksOnTheNameHeaderSortDownAndOkSavesIt()
    {
        QHeaderView* header = form->ListView->horizontalHeader();
        // The centre of column 0's section, mapped from the header viewport to global coordinates.
        const QPoint onName = header->viewport()->mapToGlobal(
            QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2));
        // The pause keeps the two clicks from making a double click.
        Run(At(onName) << QStringLiteral("click") << QStringLiteral("1"));
        // Names compare case-folded by code point: "C1," before "C10" since the comma sorts before the digit.
        QTRY_COMPARE(form->Unit().EditList,
                     (Lines{"C1,10 0 0", "C10,100 0 0", "C2,20 0 0", "C3,30 0 0", "C4,40 0 0", "C5,50 0 0",
                            "C6,60 0 0", "C7,70 0 0", "C8,80 0 0", "C9,90 0 0"}));
        // After the first click both columns are marked ascending; the second click turns column 0
        // descending and leaves column 1 ascending.
        QCOMPARE(form->ListViewHeader->SortMark(0), Qt::AscendingOrder);
        QCOMPARE(form->ListViewHeader->SortMark(1), Qt::AscendingOrder);
        QTest::qWait(800);
        Run(At(onName) << QStringLiteral("click") << QStringLiteral("1"));
        // The descending order is the exact reverse of the ascending one.
        QTRY_COMPARE(form->Unit().EditList,
                     (Lines{"C9,90 0 0", "C8,80 0 0", "C7,70 0 0", "C6,60 0 0", "C5,50 0 0", "C4,40 0 0",
                            "C3,30 0 0", "C2,20 0 0", "C10,100 0 0", "C1,10 0 0"}));
        QCOMPARE(form->ListViewHeader->SortMark(0), Qt::DescendingOrder);
        QCOMPARE(form->ListViewHeader->SortMark(1), Qt::AscendingOrder);
        QVERIFY(form->ChangesPending());
        QCOMPARE(ReadBytes(host->listFile), TenEntries); // nothing written before OK

        Run(At(CentreOnScreen(form->BtnOK)) << QStringLiteral("click") << QStringLiteral("1"));
        QTRY_VERIFY(form->isHidden());
        // OK saves the sorted order exactly as the list showed it, with CRLF after each line.
        QCOMPARE(ReadBytes(host->listFile),
                 std::string("C9,90 0 0\r\nC8,80 0 0\r\nC7,70 0 0\r\nC6,60 0 0\r\nC5,50 0 0\r\nC4,40 0 0\r\n"
                             "C3,30 0 0\r\nC2,20 0 0\r\nC10,100 0 0\r\nC1,10 0 0\r\n"));
        QVERIFY(dialogs->shown.empty());
    }
};

QTEST_MAIN(EditListFormScreenTest)
#include "EditListFormScreenTest.moc"
