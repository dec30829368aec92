/*
 * Tests the integer edit through its text and its value. The tests cover how set or typed text
 * turns into a clamped value or a fallback null value, how the range setters keep a valid range,
 * and when changed fires. They also cover how a receiver of changed may replace typed text, how Up
 * and Down step the value, how key releases are reported, and how the tooltip feeds the accessible
 * texts. Most tests use the 0..360 edit with null value 0 built by MakeHueEdit, and those that
 * type and check the cursor first show and focus it with ShowFocused.
 */
#include "widgets/SpinEditEx.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

using namespace platform;

namespace {

// A hue edit as the main window has it: 0-360, null value 0.
std::unique_ptr<TSpinEditEx> MakeHueEdit()
{
    auto edit = std::make_unique<TSpinEditEx>();
    edit->setRange(0, 360);
    edit->SetNullValue(0);
    return edit;
}

// Shows the edit in an active window, so that it has the keyboard focus
// the user's typing would give it.
void ShowFocused(TSpinEditEx& edit)
{
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
    // A QVERIFY inside a helper returns only from the helper: the failure is recorded, but the
    // calling test goes on.
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QVERIFY(edit.hasFocus());
}

} // namespace

class SpinEditExTest : public QObject {
    Q_OBJECT

private slots:
    void looksLikeASpinEditWithoutArrows()
    {
        TSpinEditEx edit;
        QCOMPARE(edit.Text(), QStringLiteral("0"));
        QCOMPARE(edit.Value(), 0);
        QVERIFY(edit.alignment() & Qt::AlignLeft);
    }

    void valueIsTheTextsIntegerClampedOrTheNullValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nullValue");
        QTest::addColumn<int>("value");
        // Value parses the whole text, allowing blanks around it and a leading sign, then clamps
        // it to 0..360. So "400" and an int-overflowing string both give 360, and "-5" gives 0.
        // Text that is not a whole number falls back to the null value: empty text, a lone sign,
        // trailing letters or an inner blank. So "12ab" with null value 9 gives 9, not 12.
        QTest::newRow("number") << "123" << 0 << 123;
        QTest::newRow("upper limit") << "360" << 0 << 360;
        QTest::newRow("above the range") << "400" << 0 << 360;
        QTest::newRow("below the range") << "-5" << 0 << 0;
        QTest::newRow("plus sign") << "+7" << 0 << 7;
        QTest::newRow("blanks around") << " 42 " << 0 << 42;
        QTest::newRow("too long for an int") << "99999999999999999999" << 0 << 360;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("empty, other null value") << "" << 12 << 12;
        QTest::newRow("sign only") << "-" << 5 << 5;
        QTest::newRow("letters") << "abc" << 9 << 9;
        QTest::newRow("digits then letters") << "12ab" << 9 << 9;
        QTest::newRow("blank inside") << "1 2" << 9 << 9;
    }

    void valueIsTheTextsIntegerClampedOrTheNullValue()
    {
        QFETCH(QString, text);
        QFETCH(int, nullValue);
        QFETCH(int, value);
        auto edit = MakeHueEdit();
        edit->SetNullValue(nullValue);
        edit->SetText(text);
        // Text keeps exactly what was set, even when it is out of range or not a number; only
        // Value interprets it.
        QCOMPARE(edit->Text(), text);
        QCOMPARE(edit->Value(), value);
    }

    void rangeSettersKeepMinimumBelowMaximum()
    {
        TSpinEditEx edit;
        // setRange(10,5) lifts the maximum to 10. Lowering the maximum below the minimum pulls the
        // minimum down with it, and raising the minimum above the maximum pushes the maximum up.
        // The range ends as 50..50, so "7" clamps to 50.
        edit.setRange(10, 5);
        QCOMPARE(edit.MinValue(), 10);
        QCOMPARE(edit.MaxValue(), 10);
        edit.SetMaxValue(3);
        QCOMPARE(edit.MinValue(), 3);
        edit.SetMinValue(50);
        QCOMPARE(edit.MaxValue(), 50);
        edit.SetText(QStringLiteral("7"));
        QCOMPARE(edit.Value(), 50);
    }

    void programChangesEmitChangedOnlyOnARealChange()
    {
        auto edit = MakeHueEdit();
        QStringList seen;
        QObject::connect(edit.get(), &TSpinEditEx::changed, [&] { seen << edit->Text(); });

        // Only a change of text emits changed, so a second 200, set either as a value or as text,
        // is silent. SetValue stores the clamped number as text, so 500 shows "360" and -3 shows
        // "0".
        edit->SetValue(200);
        edit->SetValue(200);
        edit->SetText(QStringLiteral("200"));
        edit->SetValue(500);  // clamped
        edit->SetValue(-3);
        edit->SetText(QStringLiteral(""));
        edit->SetValue(0);    // empty text shows 0: a real change

        QCOMPARE(seen, (QStringList{"200", "360", "0", "", "0"}));
    }

    void typingEmitsChangedForEveryCharacterAndTakesOnlyNumbers()
    {
        auto edit = MakeHueEdit();
        ShowFocused(*edit);
        edit->selectAll();
        QStringList seen;
        QObject::connect(edit.get(), &TSpinEditEx::changed, [&] { seen << edit->Text(); });

        // The x is refused and emits nothing. So three keys plus a backspace give three notices,
        // the backspace taking "12" back to "1".
        QTest::keyClicks(edit.get(), QStringLiteral("1x2"));
        QCOMPARE(edit->Text(), QStringLiteral("12"));
        QTest::keyClick(edit.get(), Qt::Key_Backspace);
        QCOMPARE(seen, (QStringList{"1", "12", "1"}));
    }

    void aLimitSetOnChangedWhileTypingWins()
    {
        // The main window's hue edit: a typed 360 is set back to 359 from
        // inside a receiver of the edit's change signal.
        auto edit = MakeHueEdit();
        ShowFocused(*edit);
        edit->SetText(QString());
        QStringList seen;
        QObject::connect(edit.get(), &TSpinEditEx::changed, [&] {
            seen << edit->Text();
            if (edit->Value() == 360)
                edit->SetText(QStringLiteral("359"));
        });

        // A SetText made from inside the changed slot while typing must stick. The replacement
        // "359" emits changed again, and the cursor ends after its last digit.
        QTest::keyClicks(edit.get(), QStringLiteral("360"));
        QCOMPARE(edit->Text(), QStringLiteral("359"));
        QCOMPARE(seen, (QStringList{"3", "36", "360", "359"}));
        QCOMPARE(edit->cursorPosition(), 3);

        // Typing goes on from there as usual.
        QTest::keyClick(edit.get(), Qt::Key_Backspace);
        QCOMPARE(edit->Text(), QStringLiteral("35"));
        QTest::keyClicks(edit.get(), QStringLiteral("0"));
        QCOMPARE(edit->Text(), QStringLiteral("350"));
    }

    void aLimitSetOnChangedKeepsTheCursorWhereTheUserTyped()
    {
        auto edit = MakeHueEdit();
        ShowFocused(*edit);
        edit->SetText(QStringLiteral("30"));
        edit->setCursorPosition(1);
        QObject::connect(edit.get(), &TSpinEditEx::changed, [&] {
            if (edit->Text() == QStringLiteral("360"))
                edit->SetText(QStringLiteral("359"));
        });
        // Typing 6 at position 1 of "30" makes "360", which the slot replaces with "359". The
        // cursor must stay just after the typed character (position 2) rather than jump to the
        // end, so the next "1" goes in there, giving "3519".
        QTest::keyClicks(edit.get(), QStringLiteral("6"));
        QCOMPARE(edit->Text(), QStringLiteral("359"));
        QCOMPARE(edit->cursorPosition(), 2);
        QTest::keyClicks(edit.get(), QStringLiteral("1"));
        QCOMPARE(edit->Text(), QStringLiteral("3519"));
    }

    void upAndDownStepTheValueWithinTheRange()
    {
        TSpinEditEx edit;
        edit.setRange(0, 255);
        edit.SetValue(254);
        QStringList seen;
        QObject::connect(&edit, &TSpinEditEx::changed, [&] { seen << edit.Text(); });

        // Up and Down work without showing the edit. Each step starts from Value, not the raw
        // text, and at a limit it does nothing and emits nothing. So "900" steps down from 255 to
        // 254, and empty text steps up from the null value 0 to 1.
        QTest::keyClick(&edit, Qt::Key_Up);
        QTest::keyClick(&edit, Qt::Key_Up);  // at the limit: nothing
        QCOMPARE(edit.Value(), 255);
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.Value(), 254);
        edit.SetText(QStringLiteral("900"));
        QTest::keyClick(&edit, Qt::Key_Down);  // from the clamped value
        QCOMPARE(edit.Text(), QStringLiteral("254"));
        edit.SetText(QString());
        QTest::keyClick(&edit, Qt::Key_Up);  // from the null value
        QCOMPARE(edit.Text(), QStringLiteral("1"));

        QCOMPARE(seen, (QStringList{"255", "254", "900", "254", "", "1"}));
    }

    void keyReleasesAreReportedOncePerKey()
    {
        auto edit = MakeHueEdit();
        QList<int> keys;
        // keyReleased fires after the key has taken effect, hence "05" in every report, including
        // Return, which leaves the text as it is.
        QObject::connect(edit.get(), &TSpinEditEx::keyReleased, [&](int key) {
            keys << key;
            QCOMPARE(edit->Text(), QStringLiteral("05"));  // the key's effect is already in
        });
        edit->SetText(QStringLiteral("0"));
        edit->end(false);
        QTest::keyClick(edit.get(), Qt::Key_5);

        // A held key repeats with releases marked as repeats: one key-up only.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // After this press, the repeat release is skipped and the plain release is reported. A
        // later identical release is ignored, so one press allows only one report.
        QApplication::sendEvent(edit.get(), &press);
        QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, {}, true);
        QApplication::sendEvent(edit.get(), &repeatRelease);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit.get(), &release);
        QCOMPARE(keys, (QList<int>{Qt::Key_5, Qt::Key_Return}));

        // A release whose press went to another window (Enter closing a
        // message box) is no key typed here.
        QKeyEvent stray(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit.get(), &stray);
        QCOMPARE(keys, (QList<int>{Qt::Key_5, Qt::Key_Return}));
    }

    // The tooltip serves as both accessible name and description, unless a name has been set, in
    // which case the tooltip leaves the name alone.
    void theHintNamesAndDescribesTheEdit()
    {
        TSpinEditEx edit;
        edit.setToolTip(QStringLiteral("Zoom factor (1..25)"));
        QCOMPARE(edit.accessibleName(), QStringLiteral("Zoom factor (1..25)"));
        QCOMPARE(edit.accessibleDescription(), QStringLiteral("Zoom factor (1..25)"));

        TSpinEditEx named;
        named.setAccessibleName(QStringLiteral("spEditH"));
        named.setToolTip(QStringLiteral("Hue"));
        QCOMPARE(named.accessibleName(), QStringLiteral("spEditH"));
    }
};

QTEST_MAIN(SpinEditExTest)
#include "SpinEditExTest.moc"
