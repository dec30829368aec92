// The "Click and Pick" button: the modal pick driven the way the main
// window's tests drive it, by events posted to the open picking form.
#include "ColorTestUtils.h"
#include "DesktopFixture.h"

#include "colour/FormatHint.h"
#include "picking/mbDeskPickerButton.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The open picking form, found as a test of the main window finds it.
TScreenForm* OpenPickingForm()
{
    // The active modal widget is tried first; otherwise any visible top-level TScreenForm counts,
    // and null means no form is open.
    if (auto* form = qobject_cast<TScreenForm*>(QApplication::activeModalWidget()))
        return form;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (auto* form = qobject_cast<TScreenForm*>(w); form && form->isVisible())
            return form;
    }
    return nullptr;
}

// Counts every top-level TScreenForm, hidden ones too, so a form left alive after its pick is
// caught.
int LivePickingForms()
{
    int n = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        n += qobject_cast<TScreenForm*>(w) != nullptr;
    return n;
}

} // namespace

class mbDeskPickerButtonTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> fixture;
    std::unique_ptr<TmbDeskPickerButton> button;
    // Colours from selColorChanged in order; log puts the same events beside the markers of
    // aboutToPick and pickEnded.
    std::vector<TColor> colours;
    QStringList log;

    // Runs script once the picking form is open, then clicks the button
    // and returns when the pick has ended.
    void pickWith(std::function<void(TScreenForm*)> script)
    {
        bool ran = false;
        // A zero-delay timer fires only when an event loop runs, here the one inside click(), so
        // the script meets the open form; QTRY_VERIFY processes events until the form appears or
        // the wait times out.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(OpenPickingForm());
            script(OpenPickingForm());
            ran = true;
        });
        button->click();
        // False means click() returned without the script ever running.
        QVERIFY(ran);
    }

private slots:
    void init()
    {
        // Each test starts with the cursor 5 px inside the primary screen's bottom-right corner,
        // away from the fixture's rectangle at (40,40) sized 300 by 200.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
        fixture = std::make_unique<DesktopFixture>(QRect(40, 40, 300, 200));
        QVERIFY(fixture->showAndWait());
        button = std::make_unique<TmbDeskPickerButton>();
        button->setText(QStringLiteral("Click and Pick"));
        colours.clear();
        log.clear();
        // Every colour event must come from this button and is logged as "colour" for the order
        // checks.
        connect(button.get(), &TmbDeskPickerButton::selColorChanged, this, [this] {
            QCOMPARE(sender(), button.get());
            colours.push_back(button->SelectedColor());
            log << QStringLiteral("colour");
        });
    }

    void cleanup()
    {
        // The button goes first; afterwards no TScreenForm may remain.
        button.reset();
        fixture.reset();
        QCOMPARE(LivePickingForms(), 0);
    }

    void defaults()
    {
        TmbDeskPickerButton fresh;
        // Defaults of an unshown button: the two-line format joined by a carriage return, hint
        // off, no form and a non-empty accessible name.
        QCOMPARE(fresh.ScreenHintFormat(), QStringLiteral("RGB(%r, %g, %b)\rHex: %h"));
        QVERIFY(!fresh.ShowScreenHint());
        QCOMPARE(fresh.ScreenForm(), nullptr);
        QVERIFY(!fresh.accessibleName().isEmpty());
    }

    void aClickRunsTheModalPickAndFreesTheForm()
    {
        button->SetShowScreenHint(true);
        button->SetScreenHintFormat(QString::fromLatin1(MainScreenHintFormat));
        // The form does not exist yet at aboutToPick and is gone again at pickEnded.
        connect(button.get(), &TmbDeskPickerButton::aboutToPick, this, [this] {
            QCOMPARE(sender(), button.get());
            QCOMPARE(button->ScreenForm(), nullptr);
            log << QStringLiteral("click");
        });
        connect(button.get(), &TmbDeskPickerButton::pickEnded, this, [this] {
            QCOMPARE(sender(), button.get());
            QCOMPARE(button->ScreenForm(), nullptr);
            log << QStringLiteral("end");
        });
        const QPointF first = fixture->blockPoint(0);
        const QPointF last = fixture->patternPoint(2, 1);
        pickWith([&](TScreenForm* form) {
            QCOMPARE(button->ScreenForm(), form);
            QVERIFY(form->ShowHint());
            QCOMPARE(form->HintFormat(), QStringLiteral("RGB(%r, %g, %b)\rHUE: %h"));
            QCursor::setPos(first.toPoint());
            // Waiting here ties the first colour to first before the cursor moves on.
            QTRY_VERIFY(!colours.empty());
            QCursor::setPos(last.toPoint());
            // Moving alone reports colours; the ending click comes only once the newest colour is
            // the one under last.
            QTRY_COMPARE(colours.back(), fixture->colorAt(DeviceOf(last)));
            // mouseClick takes form coordinates, hence the mapping from the global point.
            QTest::mouseClick(form, Qt::LeftButton, {}, form->mapFromGlobal(last.toPoint()));
        });
        QCOMPARE(log.front(), QStringLiteral("click"));
        // The pick's end comes once, after its last colour.
        QCOMPARE(log.count(QStringLiteral("end")), 1);
        QCOMPARE(log.back(), QStringLiteral("end"));
        QCOMPARE_COLOR(colours.front(), fixture->colorAt(DeviceOf(first)));
        QCOMPARE_COLOR(colours.back(), fixture->colorAt(DeviceOf(last)));
        QCOMPARE_COLOR(button->SelectedColor(), fixture->colorAt(DeviceOf(last)));
        QCOMPARE(button->ScreenForm(), nullptr);
    }

    void enterPicksWithoutAMove()
    {
        const QPointF at = fixture->blockPoint(3);
        QCursor::setPos(at.toPoint());
        // Return takes the colour under the already placed cursor, without any movement, as
        // exactly one event.
        pickWith([](TScreenForm* form) { QTest::keyClick(form, Qt::Key_Return); });
        QCOMPARE(colours.size(), size_t(1));
        QCOMPARE_COLOR(colours[0], fixture->colorAt(DeviceOf(at)));
    }

    void escGivesExactlyOneNoColourEvent()
    {
        const QPointF at = fixture->patternPoint();
        pickWith([&](TScreenForm* form) {
            QCursor::setPos(at.toPoint());
            QTRY_VERIFY(!colours.empty());
            // Colours from the movement are dropped, so only Escape's event is counted: one,
            // carrying clNone, which also becomes the selection.
            colours.clear();
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QCOMPARE(colours.size(), size_t(1));
        QCOMPARE_COLOR(colours[0], clNone);
        QCOMPARE_COLOR(button->SelectedColor(), clNone);
    }

    void keysAndWheelAreForwarded()
    {
        QList<int> keys;
        QStringList wheels;
        // Keys the form forwards are recorded, with the button as sender.
        button->OnScreenKeyDown = [&](QObject* sender, int& key, Qt::KeyboardModifiers) {
            QCOMPARE(sender, button.get());
            keys.push_back(key);
        };
        // Both wheel handlers get the button as sender; the down handler marks the wheel handled,
        // the up handler leaves it.
        button->OnSelMouseWheelDown = [&](QObject* sender, Qt::KeyboardModifiers, QPoint pos, bool& handled) {
            QCOMPARE(sender, button.get());
            wheels << QStringLiteral("down %1,%2").arg(pos.x()).arg(pos.y());
            handled = true;
        };
        button->OnSelMouseWheelUp = [&](QObject* sender, Qt::KeyboardModifiers, QPoint pos, bool&) {
            QCOMPARE(sender, button.get());
            wheels << QStringLiteral("up %1,%2").arg(pos.x()).arg(pos.y());
        };
        pickWith([](TScreenForm* form) {
            const QPoint local(30, 40);
            const QPointF global = form->mapToGlobal(QPointF(local));
            // A delta of -120 is one notch down and +120 one notch up, so down must be recorded
            // before up.
            for (int delta : {-120, 120}) {
                QWheelEvent wheel(QPointF(local), global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(form, &wheel);
            }
            QTest::keyClick(form, Qt::Key_Shift);
            QTest::keyClick(form, Qt::Key_Escape);
        });
        // The expected point is the primary screen's top-left plus (30,40), the local point of the
        // wheel events, so the form must cover that corner.
        const QPoint global = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(30, 40);
        QCOMPARE(wheels, (QStringList{QStringLiteral("down %1,%2").arg(global.x()).arg(global.y()),
                                               QStringLiteral("up %1,%2").arg(global.x()).arg(global.y())}));
        // Shift and Escape both reach OnScreenKeyDown, in order, and Escape still ends the pick.
        QCOMPARE(keys, (QList<int>{Qt::Key_Shift, Qt::Key_Escape}));
    }

    void unconnectedEventsStillTakeTheColour()
    {
        // With no receiver left, Return must still store the colour in the button.
        QObject::disconnect(button.get(), &TmbDeskPickerButton::selColorChanged, nullptr, nullptr);
        const QPointF at = fixture->blockPoint(2);
        QCursor::setPos(at.toPoint());
        pickWith([](TScreenForm* form) { QTest::keyClick(form, Qt::Key_Return); });
        QCOMPARE_COLOR(button->SelectedColor(), fixture->colorAt(DeviceOf(at)));
    }
};

QTEST_MAIN(mbDeskPickerButtonTest)
#include "mbDeskPickerButtonTest.moc"
