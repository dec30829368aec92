// The auto-repeat button: when it reports a click while it is held, and which
// releases give the ordinary click.
#include "controls/uTRepeatButton.h"

#include "SenderProbe.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// One emission of clickedOrRepeated. The calls vector keeps them in the order they came, so index
// 0 is the first repeat of a long hold.
struct Call {
    qint64 atMs;    // since the press
    bool released;  // the button had been released already
};

// A window with one button whose every click or repeat is recorded.
struct Form {
    QWidget window;
    TRepeatButton* button;
    SenderProbe probe;
    std::vector<Call> calls;
    QElapsedTimer clock;
    // Set before the mouse event is sent, so an emission raised while the release is being handled
    // already counts as coming after the release.
    bool released = false;
    int pressesSeenByWindow = 0;

    explicit Form(int startInterval = 750, int repeatInterval = 100)
    {
        window.setAccessibleName(QStringLiteral("form"));
        window.setGeometry(100, 100, 200, 100);
        button = new TRepeatButton(&window);
        button->setAccessibleName(QStringLiteral("Next"));
        button->setToolTip(QStringLiteral("Next"));
        button->setGeometry(10, 10, 52, 24);
        button->SetStartInterval(startInterval);
        button->SetRepeatInterval(repeatInterval);
        // The probe is the connection's context object. The slot asks it for the sender to check
        // that each recorded call came from this button.
        QObject::connect(button, &TRepeatButton::clickedOrRepeated, &probe, [this] {
            QCOMPARE(probe.sender(), button);
            calls.push_back({clock.elapsed(), released});
        });
        window.show();
    }

    QPoint inside() const { return button->rect().center(); }
    // The 52 by 24 button has its bottom-right corner at (51, 23), so this point is (81, 53). That
    // is off the button, but at window position (91, 63) it is still inside the 200 by 100 window.
    QPoint outside() const { return button->rect().bottomRight() + QPoint(30, 30); }

    void press(Qt::MouseButton which = Qt::LeftButton)
    {
        released = false;
        // Restarted at every press, so atMs counts from the latest press.
        clock.start();
        QTest::mousePress(button, which, {}, inside());
    }

    void release(Qt::MouseButton which = Qt::LeftButton, QPoint at = {})
    {
        released = true;
        // Both the default and an explicit (0, 0) are null points, so either releases at the
        // centre.
        QTest::mouseRelease(button, which, {}, at.isNull() ? inside() : at);
    }

    // Counts the calls recorded while the button was held; every other call came after a release.
    int repeats() const
    {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [](const Call& c) { return !c.released; }));
    }
    int clicksAfterRelease() const { return static_cast<int>(calls.size()) - repeats(); }
};

} // namespace

class RepeatButtonTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithItsOwnIntervalsAndTakesNoFocus()
    {
        TRepeatButton button;
        QCOMPARE(button.RepeatInterval(), 50);
        QCOMPARE(button.StartInterval(), 100);
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QVERIFY(!button.autoRepeat());
        button.SetStartInterval(750);
        button.SetRepeatInterval(100);
        QCOMPARE(button.StartInterval(), 750);
        QCOMPARE(button.RepeatInterval(), 100);
    }

    void aShortPressGivesOnlyTheOrdinaryClick()
    {
        Form f;
        f.press();
        // 500 ms ends the hold before the 750 ms start interval runs out. 500 + 450 = 950 ms then
        // passes the 850 ms at which a first repeat would fall.
        QTest::qWait(500);
        f.release();
        QTest::qWait(450);  // past the moment a repeat would have come
        QCOMPARE(f.repeats(), 0);
        QCOMPARE(f.clicksAfterRelease(), 1);
    }

    // The list editor's buttons: 750 ms before repeating, then every 100 ms.
    void holdingForASecondRepeatsTwiceThenClicks()
    {
        Form f(750, 100);
        f.press();
        // With 750 and 100, the repeats fall at 850 and 950 ms. A third would come at 1050 ms,
        // which the heldMs check guards against.
        QTest::qWait(1000);
        const qint64 heldMs = f.clock.elapsed();
        f.release();
        QTest::qWait(150);

        QVERIFY2(heldMs < 1050, "the event loop stalled; the hold ran into a third repeat");
        QCOMPARE(f.repeats(), 2);
        QCOMPARE(f.clicksAfterRelease(), 1);
        // Timers never fire early: the first repeat comes at 750 + 100 ms,
        // the next one at 950 ms.
        const QString times = QStringLiteral("%1 %2").arg(f.calls[0].atMs).arg(f.calls[1].atMs);
        QVERIFY2(f.calls[0].atMs >= 850 && f.calls[0].atMs < 950, qPrintable(times));
        QVERIFY2(f.calls[1].atMs >= 950, qPrintable(times));
        // The third call is the click of the release, so it cannot come before the hold ended.
        QVERIFY(f.calls[2].atMs >= heldMs);
    }

    void theRightButtonRepeatsButGivesNoClick()
    {
        // With these short intervals the repeats fall at 80 and 110 ms, well inside the 1000 ms
        // limit of qWaitFor.
        Form f(50, 30);
        struct Filter : QObject {
            int* count;
            explicit Filter(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::MouseButtonPress)
                    ++*count;
                // Returning false lets the press go on; the filter only counts the presses that
                // reach the window.
                return false;
            }
        } filter(&f.pressesSeenByWindow);
        f.window.installEventFilter(&filter);

        f.press(Qt::RightButton);
        QVERIFY(QTest::qWaitFor([&] { return f.repeats() >= 2; }, 1000));
        f.release(Qt::RightButton);
        const size_t atRelease = f.calls.size();
        // 150 ms spans five 30 ms intervals, so an unchanged count shows that the repeats stopped
        // at the release.
        QTest::qWait(150);
        QCOMPARE(f.calls.size(), atRelease);
        QCOMPARE(f.clicksAfterRelease(), 0);
        // The button keeps the press, so its release comes back to it.
        QCOMPARE(f.pressesSeenByWindow, 0);
    }

    void movingOffKeepsRepeatingAndAReleaseThereGivesNoClick()
    {
        Form f(50, 30);
        f.press();
        // Only a move is sent; the test expects the button to stay held and keep repeating.
        QTest::mouseMove(f.button, f.outside());
        const int before = f.repeats();
        QVERIFY(QTest::qWaitFor([&] { return f.repeats() >= before + 2; }, 1000));
        f.release(Qt::LeftButton, f.outside());
        const size_t atRelease = f.calls.size();
        QTest::qWait(150);
        QCOMPARE(f.calls.size(), atRelease);
        QCOMPARE(f.clicksAfterRelease(), 0);
    }

    void withoutAReceiverNothingRepeats()
    {
        Form f(20, 10);
        // Disconnects every receiver of clickedOrRepeated, including the one Form made.
        QObject::disconnect(f.button, &TRepeatButton::clickedOrRepeated, nullptr, nullptr);
        QSignalSpy clicked(f.button, &QAbstractButton::clicked);
        f.press();
        // At 20 and 10 ms, 150 ms would leave room for about a dozen repeats, yet clicked stays at
        // 0 until the release.
        QTest::qWait(150);
        QCOMPARE(clicked.count(), 0);
        f.release();
        QCOMPARE(clicked.count(), 1);

        // The same hold with a receiver does repeat: the wait was long enough.
        QObject::connect(f.button, &TRepeatButton::clickedOrRepeated, [&f] { f.calls.push_back({0, f.released}); });
        // The slot connected above records time 0, because only the released flag matters here.
        f.press();
        QTest::qWait(150);
        f.release();
        QVERIFY(f.repeats() >= 2);
    }

    void aSecondPressWhileHeldDoesNotRestartTheDelay()
    {
        Form f(300, 50);
        f.press();
        QTest::qWait(200);
        // The right-button press arrives while the left button is still held.
        QTest::mousePress(f.button, Qt::RightButton, {}, f.inside());
        // Had the second press started the delay again, nothing would come
        // before 200 + 300 + 50 ms.
        QVERIFY(QTest::qWaitFor([&] { return f.repeats() >= 1; }, 280));
        // A repeat timed from the first press comes at 300 + 50 = 350 ms. A restarted delay would
        // put it at 550 ms, past 450.
        QVERIFY(f.calls[0].atMs < 450);
        f.release(Qt::RightButton);
        // Both buttons are released, so the form ends with none held.
        f.release();
    }
};

QTEST_MAIN(RepeatButtonTest)
#include "RepeatButtonTest.moc"
