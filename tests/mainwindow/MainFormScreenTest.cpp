// The main window on a real X server: both pickers make a screen colour
// current, and its text goes through the real X clipboard, which another
// process reads and writes.
#include "mainwindow/main.h"

#include "ClipboardWrites.h"
#include "ColorTestUtils.h"
#include "MainFormFixture.h"
#include "ScriptedDialogs.h"
#include "TestProgram.h"
#include "controls/ActiveCtrls.h"
#include "picking/Magnifier.h"
#include "picking/mbDeskPickerButton.h"
#include "widgets/ColorPreview.h"
#include "widgets/ColorSliders.h"
#include "widgets/ColorSpeedButton.h"
#include "widgets/Panel.h"
#include "widgets/SpinEditEx.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Fill colour of the fixture window that most tests pick from. TColor keeps red in its low byte,
// so RGBToColor(255, 128, 0) reads back as the text #FF8000.
constexpr TColor FixtureColor = RGBToColor(255, 128, 0);

// Plain top-level window filled with one colour. It has no frame and stays above other windows, so
// the pixel under the pointer at its centre is the fill colour and not a title bar or another
// window.
class SolidWindow : public QWidget {
public:
    SolidWindow(const QRect& geometry, TColor color)
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // The palette's Window role only covers the whole area when the background is auto-filled;
        // without it the lens could read an unpainted pixel.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(RedOf(color), GreenOf(color), BlueOf(color)));
        setPalette(p);
        setGeometry(geometry);
    }
};

// QProcess::execute returns xdotool's exit code, -2 if it could not be started and -1 if it
// crashed, so only a clean exit counts as success.
bool Xdotool(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// Builds the xdotool arguments for an absolute pointer move to a global screen point.
QStringList At(QPoint p)
{
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
}

// Runs xclip while this process keeps serving the clipboard it owns.
QString RunXclip(const QStringList& args, const QByteArray& input = {})
{
    // xclip runs asynchronously on purpose. When this process owns the clipboard, "xclip -o" asks
    // it for the data over the X selection. A blocking waitForFinished would leave that request
    // unanswered until the timeout.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), args);
    // A failed start returns a marker text, so a comparison with the expected clipboard text fails
    // and shows the marker.
    if (!xclip.waitForStarted(5000))
        return QStringLiteral("<xclip did not start>");
    // The default argument is a null QByteArray, so the read mode sends nothing. Closing the write
    // channel gives "xclip -i" the end of its input.
    if (!input.isNull()) {
        xclip.write(input);
        xclip.closeWriteChannel();
    }
    // Polls with QTest::qWait, which keeps this process's event loop serving selection requests.
    // After 10 s the output read so far is returned even if xclip is still running.
    QDeadlineTimer deadline(10000);
    while (xclip.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

QString ClipboardSeenByAnotherProcess()
{
    // Reads the CLIPBOARD selection, not PRIMARY, in a separate process, so the text must really
    // be published through the X server.
    return RunXclip({QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}

QWidget* OpenPickingForm()
{
    // The picking form of "Click and Pick" is the only modal widget the tests open, so it is found
    // as the active modal widget. It is null once that form has closed.
    return QApplication::activeModalWidget();
}

} // namespace

class MainFormScreenTest : public MainFormFixture {
    Q_OBJECT

private:
    // Owned fixture window. Replacing it destroys the previous window, so only one fixture is on
    // screen at a time.
    std::unique_ptr<SolidWindow> fixture;

    // QRect::center of (500, 100, 200, 150) is (599, 174), because right() and bottom() are 699
    // and 249.
    QPoint fixtureCentre() const { return fixture->geometry().center(); }

    void showFixture(TColor color)
    {
        // Same geometry as in init, so fixtureCentre stays the same point for every colour.
        fixture = std::make_unique<SolidWindow>(QRect(500, 100, 200, 150), color);
        fixture->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.get()));
        // After the window is exposed, this short wait gives the painted fill time to reach the
        // screen before a lens reads it.
        QTest::qWait(50);
    }

    // Drags the lens from its panel to the middle of the fixture and lets go.
    void lensPickOfTheFixture(TColor expected)
    {
        // The drag starts on the centre of the lens panel in global coordinates, because xdotool
        // moves the real X pointer.
        const QPoint start = form->View().pColorPick->mapToGlobal(form->View().pColorPick->rect().center());
        QVERIFY(Xdotool(At(start)));
        // xdotool runs in another process, so the test waits until Qt sees the pointer at the
        // start before pressing.
        QTRY_COMPARE(QCursor::pos(), start);
        QVERIFY(Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTRY_VERIFY(form->View().Magnifier->Active());
        // The pointer goes first beside the centre and then onto it, so the lens gets at least one
        // motion while the button is held before settling on the centre pixel.
        QVERIFY(Xdotool(At(fixtureCentre() + QPoint(20, 0))));
        QVERIFY(Xdotool(At(fixtureCentre())));
        // The check comes before the release because the panel shows the lens colour only while
        // the drag lasts.
        QTRY_COMPARE(form->View().pColorPick->Color(), expected);
        QVERIFY(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_VERIFY(!form->View().Magnifier->Active());
    }

    // Opens "Click and Pick", moves the real pointer ten times over the
    // fixture and ends with the xdotool command given.
    void pickWithTenMoves(const QStringList& end)
    {
        // QVERIFY inside the lambda only returns from the lambda. This flag shows that the
        // scripted part ran to its end.
        bool ended = false;
        int moves = 0;
        // Counts every selColorChanged of the picker button. Each pointer move over the fixture
        // must raise at least one, so a move is known to have arrived before the next is sent.
        const auto counter = connect(form->View().mbDeskPickerButton1, &TmbDeskPickerButton::selColorChanged, this,
                                     [&] { ++moves; });
        // click() blocks in the picking form's modal loop, so the script is queued with a zero
        // timer and runs inside that loop once it is open.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(OpenPickingForm());
            // The moves and the ending key only reach the picking form once it holds both the
            // pointer and keyboard grabs.
            QTRY_COMPARE(QWidget::mouseGrabber(), OpenPickingForm());
            QTRY_COMPARE(QWidget::keyboardGrabber(), OpenPickingForm());
            for (int i = 0; i < 10; ++i) {
                const int before = moves;
                // Each step lands on a new point: i = 0 gives (+9, 0), i = 1 gives (+8, 1), i = 2
                // gives (+7, 2), i = 3 gives (+6, 0). So every move is a real motion, and all stay
                // well inside the 200×150 fixture.
                QVERIFY(Xdotool(At(fixtureCentre() + QPoint(9 - i, i % 3))));
                QTRY_VERIFY(moves > before);
            }
            QVERIFY(Xdotool(end));
            ended = true;
        });
        form->View().mbDeskPickerButton1->click();
        // Disconnected before the lambda's captured locals go out of scope.
        disconnect(counter);
        QVERIFY(ended);
        QVERIFY(moves >= 11);  // ten moves and the end
        QVERIFY(!OpenPickingForm());
    }

private slots:
    void init()
    {
        // Window::Made leaves showing to this test, so the form is placed at (10, 10) before it
        // appears on the real screen.
        startRun(Window::Made);
        form->move(10, 10);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Fixture at x 500–699, y 100–249, with FixtureColor as its fill.
        fixture = std::make_unique<SolidWindow>(QRect(500, 100, 200, 150), FixtureColor);
        fixture->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.get()));
        QTest::qWait(50);
    }

    void cleanup()
    {
        // The fixture is destroyed before endRun so no window of this test remains once the run
        // ends.
        fixture.reset();
        endRun();
    }

    void lensDragMakesTheScreenColourCurrentAndCopiesIt()
    {
        const QPoint start = form->View().pColorPick->mapToGlobal(form->View().pColorPick->rect().center());
        QVERIFY(Xdotool(At(start)));
        QTRY_COMPARE(QCursor::pos(), start);
        QVERIFY(Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTRY_VERIFY(form->View().Magnifier->Active());
        // During the drag the panel's caption is empty. After the release it returns to "Click and
        // Drag".
        QCOMPARE(form->View().pColorPick->Caption(), QString());
        QVERIFY(Xdotool(At(fixtureCentre() + QPoint(20, 0))));
        QVERIFY(Xdotool(At(fixtureCentre())));
        QTRY_COMPARE(form->View().pColorPick->Color(), FixtureColor); // the panel follows the lens
        QVERIFY(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_VERIFY(!form->View().Magnifier->Active());

        QCOMPARE_COLOR(form->CurrentColor(), FixtureColor);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FF8000"));
        // After the release the lens panel goes back to white, while the picked colour lives on as
        // the current colour.
        QCOMPARE_COLOR(form->View().pColorPick->Color(), clWhite);
        QCOMPARE(form->View().pColorPick->Caption(), QStringLiteral("Click and Drag"));
        QCOMPARE(ClipboardSeenByAnotherProcess(), QStringLiteral("#FF8000"));
    }

    void aLensPickCopiesThePixelsExactBytes()
    {
        // Salmon's whole-degree hue and 0-255 saturation would rebuild #FA7F72.
        showFixture(RGBToColor(250, 128, 114));
        lensPickOfTheFixture(RGBToColor(250, 128, 114));
        QCOMPARE_COLOR(form->CurrentColor(), RGBToColor(250, 128, 114));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FA8072"));
        QCOMPARE(ClipboardSeenByAnotherProcess(), QStringLiteral("#FA8072"));
        // Pressing the first stack button stores the current colour into the first stack panel, so
        // the stack keeps the same exact bytes.
        QTest::mouseClick(form->View().btnStack[0], Qt::LeftButton);
        QCOMPARE_COLOR(form->View().pStack[0]->Color(), RGBToColor(250, 128, 114));
    }

    void theFirstLensPickOfWhiteAfterStartUpMakesWhiteCurrent()
    {
        // 232, 19, 19 is the colour the form starts on. White is a different colour, so a white
        // pick must make white current.
        QCOMPARE_COLOR(form->CurrentColor(), RGBToColor(232, 19, 19));
        showFixture(clWhite);
        lensPickOfTheFixture(clWhite);
        QCOMPARE_COLOR(form->CurrentColor(), clWhite);
        QCOMPARE(ClipboardSeenByAnotherProcess(), QStringLiteral("#FFFFFF"));
    }

    void aLensPickOfTheColourPickedLastAfterAPasteIsTaken()
    {
        lensPickOfTheFixture(FixtureColor);
        QCOMPARE_COLOR(form->CurrentColor(), FixtureColor);
        // The paste changes the current colour to #336699. The second pick of the same fixture
        // colour must still be taken even though it equals the colour picked last.
        QGuiApplication::clipboard()->setText(QStringLiteral("#336699"));
        form->btnPasteClick();
        QCOMPARE_COLOR(form->CurrentColor(), RGBToColor(0x33, 0x66, 0x99));

        lensPickOfTheFixture(FixtureColor);
        QCOMPARE_COLOR(form->CurrentColor(), FixtureColor);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FF8000"));
        QCOMPARE(ClipboardSeenByAnotherProcess(), QStringLiteral("#FF8000"));
    }

    void clickAndPickWithEnterPicksUnderTheCursor()
    {
        bool picked = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(OpenPickingForm());
            // Return picks the pixel under the cursor, so the pointer is placed on the fixture
            // first and the test waits until Qt reports it there.
            QCursor::setPos(fixtureCentre());
            QTRY_COMPARE(QCursor::pos(), fixtureCentre());
            QTest::keyClick(OpenPickingForm(), Qt::Key_Return);
            picked = true;
        });
        form->View().mbDeskPickerButton1->click();
        QVERIFY(picked);
        QVERIFY(!OpenPickingForm());

        QCOMPARE_COLOR(form->CurrentColor(), FixtureColor);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FF8000"));
        QCOMPARE(ClipboardSeenByAnotherProcess(), QStringLiteral("#FF8000"));
    }

    // The clipboard's owner changes once per pick: every change is a new
    // entry in the history of a desktop clipboard manager.
    void aLensPickSetsTheClipboardOnce()
    {
        // Counting starts only now, so writes made by earlier setup are not part of the count.
        const ClipboardWrites writes;
        lensPickOfTheFixture(FixtureColor);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(ClipboardSeenByAnotherProcess(), QStringLiteral("#FF8000"));
    }

    void aClickAndPickOverTenMovesSetsTheClipboardOnce()
    {
        const ClipboardWrites writes;
        // An xdotool click of button 1 ends the pick over the fixture.
        pickWithTenMoves({QStringLiteral("click"), QStringLiteral("1")});
        QCOMPARE_COLOR(form->CurrentColor(), FixtureColor);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FF8000"));
        QCOMPARE(writes.count(), 1);
        QCOMPARE(ClipboardSeenByAnotherProcess(), QStringLiteral("#FF8000"));
    }

    // A cancel asks for nothing to change: the colour, every control, the
    // text and the clipboard end as they were before the pick.
    void aCancelledClickAndPickPutsEverythingBack_data()
    {
        // The key column holds X keysym names passed to "xdotool key".
        QTest::addColumn<QString>("key");
        QTest::newRow("Esc") << QStringLiteral("Escape");
        QTest::newRow("Alt") << QStringLiteral("Alt_L");
        QTest::newRow("Ctrl") << QStringLiteral("Control_L");
    }

    void aCancelledClickAndPickPutsEverythingBack()
    {
        QFETCH(QString, key);
        // Salmon's HSV controls would rebuild #FA7F72, and the text is one
        // the user typed: neither follows from the RGB bytes.
        form->View().mbColorPreview->SetColor(RGBToColor(250, 128, 114));
        form->View().EdColor->setText(QStringLiteral("typed"));
        // Another process takes ownership of the clipboard, so the form must not put anything on
        // it during a cancelled pick.
        RunXclip({QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")},
                 QByteArrayLiteral("another program's text"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("another program's text"));
        QTest::qWait(200);  // the news of the new owner comes after it
        // Created after the wait, so the change of owner to xclip is not counted as a write.
        const ClipboardWrites writes;

        pickWithTenMoves({QStringLiteral("key"), key});

        QCOMPARE_COLOR(form->CurrentColor(), RGBToColor(250, 128, 114));
        QCOMPARE_COLOR(form->View().pNewColor->FontColor(), clBlack);
        QCOMPARE(form->View().RedColorPicker->Red(), 250);
        QCOMPARE(form->View().GreenColorPicker->Green(), 128);
        QCOMPARE(form->View().BlueColorPicker->Blue(), 114);
        QCOMPARE(form->View().spRed->value(), 250);
        QCOMPARE(form->View().spGreen->value(), 128);
        QCOMPARE(form->View().spBlue->value(), 114);
        // 6, 139, 250 are Salmon's integer HSV values. The controls must come back to these, not
        // to values recomputed from the bytes.
        QCOMPARE(form->View().HueColorPicker->Hue(), 6);
        QCOMPARE(form->View().SatColorPicker->Saturation(), 139);
        QCOMPARE(form->View().LVColorPicker->Value(), 250);
        QCOMPARE(form->View().spEditH->Text() + u',' + form->View().spEditS->Text() + u',' + form->View().spEditV->Text(),
                 QStringLiteral("6,139,250"));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("typed"));
        // A cancel makes no clipboard write at all, so xclip keeps ownership and its text.
        QCOMPARE(writes.count(), 0);
        QCOMPARE(ClipboardSeenByAnotherProcess(), QStringLiteral("another program's text"));

        // The relay still knows the colour the controls hold: a pick of it
        // changes nothing, one of another colour runs the cascade.
        lensPickOfTheFixture(FixtureColor);
        // The text changes from "typed" to #FF8000, so the pick of a colour other than the relayed
        // Salmon ran the cascade.
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FF8000"));
    }

    void typingACppTextAndEnterSelectsCppFormat()
    {
        // The edit must hold real keyboard focus, because xdotool types into whichever window the
        // X server has focused.
        form->activateWindow();
        form->View().EdColor->setFocus();
        QTRY_VERIFY(form->View().EdColor->hasFocus());
        form->View().EdColor->selectAll();
        // The text is typed through X with 5 ms between keys.
        QVERIFY(Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"),
                         QStringLiteral("0x00FF8800")}));
        QTRY_COMPARE(form->View().EdColor->text(), QStringLiteral("0x00FF8800"));
        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        // The C++ notation reads 0x00BBGGRR: 0x00FF8800 gives red 0x00, green 0x88 = 136 and blue
        // 0xFF = 255.
        QTRY_COMPARE(form->View().CopyAs->currentText(), QStringLiteral("C++ format"));
        QCOMPARE(form->View().RedColorPicker->Red(), 0);
        QCOMPARE(form->View().GreenColorPicker->Green(), 136);
        QCOMPARE(form->View().BlueColorPicker->Blue(), 255);
    }

    void clipboardRoundTripThroughAnotherProcess()
    {
        form->btnCopyClick();
        // #E81313 is the start colour 232, 19, 19 in the "# hex" notation.
        QCOMPARE(ClipboardSeenByAnotherProcess(), QStringLiteral("#E81313"));

        // Another program puts a colour on the clipboard; a fresh window pastes it.
        RunXclip({QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")},
                 QByteArrayLiteral("  #336699\n"));
        // The text written by the other process carries leading blanks and a trailing newline, so
        // the paste must trim them.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("  #336699\n"));
        // Assigning a new form destroys the old one, so the paste is read by a window that has
        // never held this colour.
        form = std::make_unique<TMainForm>(program->environment());
        form->show();
        form->btnPasteClick();
        QCOMPARE(form->View().RedColorPicker->Red(), 0x33);
        QCOMPARE(form->View().GreenColorPicker->Green(), 0x66);
        QCOMPARE(form->View().BlueColorPicker->Blue(), 0x99);
        // A paste that succeeds shows no dialog.
        QVERIFY(dialogs->shown.empty());
    }
};

QTEST_MAIN(MainFormScreenTest)
#include "MainFormScreenTest.moc"
