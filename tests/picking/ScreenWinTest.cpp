// The picking form on a real X screen: the desktop it shows and reads, the
// key and button rules, the hint and the eyedropper cursor. Run at scale 1,
// at QT_SCALE_FACTOR=2 and on two screens side by side.
#include "ColorTestUtils.h"
#include "DesktopFixture.h"

#include "colour/FormatHint.h"
#include "picking/ScreenWin.h"
#include "desktop/HintWindow.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QAccessible>
#include <QTest>
#include <QProcess>
#include <QWindow>

#include <memory>
#include <vector>

// One record per OnScreenKeyDown call: the sender, the key after the form's own handling, and the
// modifiers.
struct KeySeen {
    QObject* sender;
    int key;
    Qt::KeyboardModifiers shift;
};

class ScreenWinTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> fixture;
    std::unique_ptr<TScreenForm> form;
    std::vector<TColor> colours;  // SelectedColor at every selColorChanged()
    // Sender of each selColorChanged, kept in step with colours.
    std::vector<QObject*> senders;
    std::vector<KeySeen> keysSeen;

    // Connects both callbacks before show, so changes made as the form opens are recorded. It then
    // waits until the form holds both the mouse and the keyboard grab, which the key and click
    // tests depend on.
    void openForm()
    {
        form = std::make_unique<TScreenForm>();
        connect(form.get(), &TScreenForm::selColorChanged, this, [this] {
            senders.push_back(sender());
            colours.push_back(form->SelectedColor());
        });
        form->OnScreenKeyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) {
            keysSeen.push_back({sender, key, shift});
        };
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Window);
        QTRY_COMPARE(QWidget::mouseGrabber(), form.get());
        QTRY_COMPARE(QWidget::keyboardGrabber(), form.get());
    }

    // Rounds the global point to whole logical pixels before mapping it into the form.
    QPoint local(QPointF global) const { return form->mapFromGlobal(global.toPoint()); }

private slots:
    void init()
    {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
        fixture = std::make_unique<DesktopFixture>(QRect(40, 40, 300, 200));
        QVERIFY(fixture->showAndWait());
        // Only the recorders are cleared here. The form is created by each test, through openForm
        // or directly.
        colours.clear();
        senders.clear();
        keysSeen.clear();
    }

    void cleanup()
    {
        form.reset();
        fixture.reset();
    }

    void colorOfPixelReadsTheScreen_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("pattern") << QPointF(0, 0);
        QTest::newRow("pattern, next pixel") << QPointF(1, 0);
        // At scale 2 this reaches the other device pixel inside one logical pixel. ColorOfPixel
        // must follow DeviceOf rather than truncate.
        QTest::newRow("pattern, half a logical pixel on") << QPointF(0.5, 0.5);
    }

    void colorOfPixelReadsTheScreen()
    {
        QFETCH(QPointF, offset);
        const QPointF at = fixture->patternPoint() + offset;
        QCOMPARE_COLOR(ColorOfPixel(at), fixture->colorAt(DeviceOf(at)));
        const QPoint whole = fixture->blockPoint(1).toPoint();
        // The integer overload must agree with the point overload for a whole-pixel position.
        QCOMPARE_COLOR(ColorOfPixel(whole.x(), whole.y()), fixture->colorAt(DeviceOf(whole)));
    }

    void theFormAsCreated()
    {
        TScreenForm fresh;
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Pick a color..."));
        QCOMPARE(fresh.accessibleName(), QStringLiteral("Pick a color..."));
        QCOMPARE_COLOR(fresh.SelectedColor(), clNone);
        // The \r separates the two hint lines. HintWindow turns it into a newline, as
        // theHintHidesAtRest shows.
        QCOMPARE(fresh.HintFormat(), QStringLiteral("RGB(%r, %g, %b)\rHex: %h"));
        QVERIFY(!fresh.ShowHint());
        QVERIFY(fresh.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(fresh.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void theEyedropperCursor()
    {
        TScreenForm fresh;
        const QCursor cursor = fresh.cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(8, 23));
        const QBitmap bitmap = cursor.bitmap();
        const QBitmap mask = cursor.mask();
        QCOMPARE(bitmap.size(), QSize(32, 32));
        QCOMPARE(bitmap.depth(), 1);
        // The tip is the hot spot: opaque and black there, clear at the
        // opposite corner.
        const QImage b = bitmap.toImage();
        const QImage m = mask.toImage();
        // In a Qt cursor, a mask bit of 1 is opaque and a bitmap bit of 1 is black. So the hot
        // spot (8, 23) is a black opaque pixel, and both corners are transparent.
        QCOMPARE(m.pixelIndex(8, 23), 1);
        QCOMPARE(b.pixelIndex(8, 23), 1);
        QCOMPARE(m.pixelIndex(0, 0), 0);
        QCOMPARE(m.pixelIndex(31, 31), 0);
    }

    void itCoversThePrimaryScreenAndGrabsInput()
    {
        openForm();
        QCOMPARE(form->geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(form->cursor().hotSpot(), QPoint(8, 23));
    }

    // With or without a compositor the form must look like the desktop:
    // it paints the snapshot taken as it opened.
    void itShowsTheDesktopAsItWas()
    {
        openForm();
        // Once the fixture is hidden, the real desktop differs at these points. Matching fixture
        // colours can only come from the snapshot the form paints.
        fixture->hide();
        form->repaint();
        const QPoint probes[] = {DeviceOf(fixture->blockPoint(0)), DeviceOf(fixture->blockPoint(3)),
                                 DeviceOf(fixture->patternPoint()), DeviceOf(fixture->patternPoint(1, 1))};
        for (QPoint p : probes)
            QTRY_COMPARE(QString::fromStdString(ColorText(ScreenPixel(p))),
                         QString::fromStdString(ColorText(fixture->colorAt(p))));
    }

    void everyMoveReportsTheDesktopPixel()
    {
        openForm();
        const QPointF points[] = {fixture->blockPoint(0), fixture->patternPoint(), fixture->patternPoint(3, -2),
                                  fixture->blockPoint(2)};
        for (const QPointF& p : points) {
            const size_t before = colours.size();
            // Every move must yield at least one selColorChanged. The last one is checked against
            // the device pixel under the point.
            QCursor::setPos(p.toPoint());
            QTRY_VERIFY(colours.size() > before);
            QCOMPARE_COLOR(colours.back(), fixture->colorAt(DeviceOf(p)));
            QCOMPARE(senders.back(), form.get());
        }
        QVERIFY(form->isVisible());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("expected");  // "" nothing, "none" cancel, "pick", "none+pick"
        // Esc, a lone Alt or Ctrl, and Alt with a letter cancel. A lone Shift or a plain letter
        // does nothing. Either Enter picks. Ctrl+Enter emits clNone and then the picked colour.
        QTest::newRow("Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << "none";
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers() << "";
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << Qt::KeyboardModifiers() << "none";
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << Qt::KeyboardModifiers() << "none";
        QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << "none";
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "pick";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "pick";
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                    << "none+pick";
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, expected);
        const QPointF at = fixture->patternPoint(-7, 3);
        // The pointer is placed before the form opens, so a pick reads the pixel at at without any
        // later move.
        QCursor::setPos(at.toPoint());
        openForm();
        // Drops colours reported from the position on opening, so only the key's effect is
        // counted.
        colours.clear();
        // One press, the modifiers held since before the form opened.
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(form.get(), &press);

        std::vector<TColor> want;
        if (expected.startsWith(QLatin1String("none")))
            want.push_back(clNone);
        if (expected.endsWith(QLatin1String("pick")))
            want.push_back(fixture->colorAt(DeviceOf(at)));
        QCOMPARE(colours.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            QCOMPARE_COLOR(colours[i], want[i]);
        // The form stays open only for keys that neither pick nor cancel.
        QCOMPARE(form->isVisible(), expected.isEmpty());
        if (!want.empty())
            QCOMPARE_COLOR(form->SelectedColor(), want.back());
        // A closed form has let go of the mouse and the keyboard.
        QCOMPARE(QWidget::mouseGrabber(), expected.isEmpty() ? form.get() : nullptr);
        QCOMPARE(QWidget::keyboardGrabber(), expected.isEmpty() ? form.get() : nullptr);
        // Every key reaches OnScreenKeyDown after the form's own rules.
        QCOMPARE(keysSeen.size(), size_t(1));
        QCOMPARE(keysSeen[0].sender, form.get());
        QCOMPARE(keysSeen[0].key, key);
    }

    void aButtonReleasePicks_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void aButtonReleasePicks()
    {
        QFETCH(Qt::MouseButton, button);
        openForm();
        const QPointF at = fixture->blockPoint(1);
        QTest::mousePress(form.get(), button, {}, local(at));
        // The press alone must not pick. Only the release does, and it closes the form.
        QVERIFY(colours.empty());
        QTest::mouseRelease(form.get(), button, {}, local(at));
        QCOMPARE(colours.size(), size_t(1));
        QCOMPARE_COLOR(colours[0], fixture->colorAt(DeviceOf(at)));
        QVERIFY(!form->isVisible());
    }

    void aRealRightClickThroughTheGrabPicks()
    {
        openForm();
        const QPointF at = fixture->patternPoint(5, 5);
        QCursor::setPos(at.toPoint());
        // Waits for the move's report and then discards it, so only the click's pick remains.
        QTRY_VERIFY(!colours.empty());
        colours.clear();
        // A real button-3 click from outside Qt must reach the form through its grab.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("3")}), 0);
        QTRY_VERIFY(!form->isVisible());
        QCOMPARE(colours.size(), size_t(1));
        QCOMPARE_COLOR(colours[0], fixture->colorAt(DeviceOf(at)));
    }

    void aRealEscThroughTheGrabCancels()
    {
        openForm();
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}), 0);
        QTRY_VERIFY(!form->isVisible());
        QCOMPARE(colours.size(), size_t(1));
        QCOMPARE_COLOR(colours[0], clNone);
    }

    void theHintFollowsTheCursor()
    {
        const QString format = QString::fromLatin1(MainScreenHintFormat);
        form = std::make_unique<TScreenForm>();
        form->SetShowHint(true);
        form->SetHintFormat(format);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_COMPARE(QWidget::mouseGrabber(), form.get());
        const platform::HintWindow& hint = form->Hint();
        QVERIFY(!hint.isVisible());

        for (const QPointF& p : {fixture->blockPoint(0), fixture->patternPoint(), fixture->blockPoint(3)}) {
            QCursor::setPos(p.toPoint());
            // The hint sits 16 pixels right of and 16 pixels above the pointer.
            QTRY_COMPARE(hint.pos(), p.toPoint() + QPoint(16, -16));
            QVERIFY(hint.isVisible());
            const TColor c = fixture->colorAt(DeviceOf(p));
            QCOMPARE(form->SelectedColor(), c);
            QCOMPARE(hint.hintText(), QString::fromStdString(FormatHint(format.toStdString(), c)));
            // The carriage return makes two lines.
            QCOMPARE(hint.text().count(QLatin1Char('\n')), 1);
            // Each move restarts a 5000 ms hide timer.
            QVERIFY(hint.hideTimer().isActive());
            QCOMPARE(hint.hideTimer().interval(), 5000);
        }
    }

    void noHintWithoutShowHint()
    {
        openForm();
        for (const QPointF& p : {fixture->blockPoint(0), fixture->patternPoint()}) {
            const size_t before = colours.size();
            QCursor::setPos(p.toPoint());
            QTRY_VERIFY(colours.size() > before);
            QVERIFY(!form->Hint().isVisible());
        }
    }

    void theHintHidesAtRest()
    {
        platform::HintWindow hint;
        // A 150 ms timeout. Showing again at 100 ms restarts it, so the hint is still up at 200 ms
        // and hides within a second after that.
        hint.activateHint(QStringLiteral("one\rtwo"), QPoint(100, 100), 150);
        QVERIFY(hint.isVisible());
        QCOMPARE(hint.text(), QStringLiteral("one\ntwo"));
        QTest::qWait(100);
        hint.activateHint(QStringLiteral("one\rtwo"), QPoint(110, 100), 150);
        QTest::qWait(100);
        QVERIFY(hint.isVisible());  // shown again before the time-out
        QTRY_VERIFY_WITH_TIMEOUT(!hint.isVisible(), 1000);
    }

    void theHintStaysOnItsScreen()
    {
        platform::HintWindow hint;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Near the bottom-right corner the hint is moved so that it stays wholly on the screen.
        hint.activateHint(QStringLiteral("RGB(1, 2, 3)"), screen.bottomRight() - QPoint(3, 3), 5000);
        QVERIFY(screen.contains(hint.geometry()));
        hint.activateHint(QStringLiteral("RGB(1, 2, 3)"), screen.topLeft() + QPoint(5, -16), 5000);
        // A position 16 pixels above the top is clamped to the screen's top edge.
        QCOMPARE(hint.y(), screen.top());
    }

    void movesOverAnotherScreenReachNoHandler()
    {
        QScreen* second = SecondScreen();
        if (!second)
            QSKIP("needs two screens");
        const QRect g = second->geometry();
        DesktopFixture other(QRect(g.left() + 20, g.top() + 20, 200, 100));
        QVERIFY(other.showAndWait());
        openForm();
        // ShowHint is on, so a handled move would show the hint. The hint staying hidden proves no
        // handler ran.
        form->SetShowHint(true);
        struct MoveCounter : QObject {
            int moves = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::MouseMove)
                    ++moves;
                return false;
            }
        } counter;
        form->installEventFilter(&counter);
        const QPointF there = other.patternPoint();
        QCursor::setPos(there.toPoint());
        QCursor::setPos(there.toPoint() + QPoint(3, 1));
        // The grab brings the moves to the form, yet no handler runs.
        QTRY_VERIFY(counter.moves >= 1);
        // Gives any handler time to run before the test checks that nothing was reported.
        QTest::qWait(50);
        QVERIFY(colours.empty());
        QVERIFY(!form->Hint().isVisible());
        // Enter still picks the pixel under the cursor, there.
        QTest::keyClick(form.get(), Qt::Key_Return);
        QCOMPARE(colours.size(), size_t(1));
        // The pick uses the pixel under the last pointer position on the second screen, even
        // though moves there are not handled.
        QCOMPARE_COLOR(colours[0], other.colorAt(DeviceOf(there + QPointF(3, 1))));
        form->removeEventFilter(&counter);
    }
};

QTEST_MAIN(ScreenWinTest)
#include "ScreenWinTest.moc"
