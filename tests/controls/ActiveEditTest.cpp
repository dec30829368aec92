// The highlight edit: which colours it shows for each mix of hover and
// focus, and which colour changes become its normal colours.
#include "controls/ActiveCtrls.h"

#include "ColorTestUtils.h"
#include "colour/SystemColors.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Drops the alpha channel and builds a TColor from red, green and blue alone.
TColor ToColor(const QColor& c)
{
    return RGBToColor(c.red(), c.green(), c.blue());
}

// The colours the edit paints with.
TColor ShownBackground(const QWidget& w)
{
    // The Active group is read because Form's window is the active one, so this is the colour
    // actually painted.
    return ToColor(w.palette().color(QPalette::Active, QPalette::Base));
}

TColor ShownText(const QWidget& w)
{
    return ToColor(w.palette().color(QPalette::Active, QPalette::Text));
}

// What an edit shows when nobody set its colours.
TColor OrdinaryBackground()
{
    // A fresh line edit with no colours of its own; QApplication::palette(&plain) gives the
    // palette for its class, so the expected value follows the desktop's theme rather than a fixed
    // number.
    QLineEdit plain;
    return ToColor(QApplication::palette(&plain).color(QPalette::Active, QPalette::Base));
}

TColor OrdinaryText()
{
    QLineEdit plain;
    return ToColor(QApplication::palette(&plain).color(QPalette::Active, QPalette::Text));
}

// A shown, active window with the edit and a second edit to move the focus to.
struct Form {
    // Owns both edits through Qt parenting. other is made before edit, so a Tab pressed in other
    // moves the focus to edit.
    QWidget window;
    TActiveEdit* edit;
    QLineEdit* other;

    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        other->setAccessibleName(QStringLiteral("other"));
        edit = new TActiveEdit(&window);
        edit->setAccessibleName(QStringLiteral("EdColor"));
        layout->addWidget(other);
        layout->addWidget(edit);
        window.setAccessibleName(QStringLiteral("form"));
        window.setGeometry(200, 200, 200, 80);
        // Far from the window, so that showing it hovers nothing.
        QCursor::setPos(5, 5);
        window.show();
        // Asks for activation at once; ready() still waits until the window really is active.
        QApplication::setActiveWindow(&window);
        other->setFocus(Qt::OtherFocusReason);
    }

    // All three must hold before a test acts, or it would start from a focused or hovered edit and
    // the colour checks would mean nothing.
    bool ready()
    {
        return QTest::qWaitForWindowActive(&window) && other->hasFocus() && !edit->underMouse();
    }

    // hover moves the pointer to the edit's centre; unhover moves it onto other, which leaves the
    // edit.
    void hover() { QTest::mouseMove(edit, edit->rect().center()); }
    void unhover() { QTest::mouseMove(other, other->rect().center()); }
    // A real Tab key, so the focus arrives by keyboard; leaveFocus then hands it back to other.
    void focusByKeyboard() { QTest::keyClick(other, Qt::Key_Tab); }
    void leaveFocus() { other->setFocus(Qt::TabFocusReason); }
};

} // namespace

class ActiveEditTest : public QObject {
    Q_OBJECT

private slots:
    // A bare edit, never shown: the normal background is the button face, the text colour is
    // clDefault (the ordinary edit text), and the highlight is red text on the default active
    // background.
    void aNewEditShowsTheButtonFaceAndItsFontColour()
    {
        TActiveEdit edit;
        QCOMPARE_COLOR(edit.Color(), clBtnFace);
        QCOMPARE_COLOR(ShownBackground(edit), platform::ColorToRGB(clBtnFace));
        QCOMPARE_COLOR(edit.FontColor(), clDefault);
        QCOMPARE_COLOR(ShownText(edit), OrdinaryText());
        QCOMPARE_COLOR(edit.ActiveColor(), clRed);
        QCOMPARE_COLOR(edit.ActiveBackGroundColor(), clDefault);
    }

    // The look table, for the main window's edit and the list editor's.
    void lookFollowsHoverAndFocus_data()
    {
        QTest::addColumn<int>("activeColor");
        QTest::addColumn<int>("activeBackground");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("activeText");
        QTest::addColumn<bool>("activeBack");

        const struct {
            const char* name;
            TColor text;
            TColor back;
        } setups[] = {{"EdColor", clBlue, clDefault}, {"Edit1", clRed, 0xE6FFFF}};
        for (const auto& s : setups) {
            QTest::addRow("%s idle", s.name) << s.text << s.back << false << false << false << false;
            QTest::addRow("%s hovered", s.name) << s.text << s.back << true << false << true << false;
            QTest::addRow("%s focused", s.name) << s.text << s.back << false << true << true << true;
            QTest::addRow("%s both", s.name) << s.text << s.back << true << true << true << true;
        }
    }

    // normalText is read after SetColor and before any hover or focus, so it is the colour an idle
    // edit shows.
    void lookFollowsHoverAndFocus()
    {
        QFETCH(int, activeColor);
        QFETCH(int, activeBackground);
        QFETCH(bool, hovered);
        QFETCH(bool, focused);
        QFETCH(bool, activeText);
        QFETCH(bool, activeBack);

        Form f;
        QVERIFY(f.ready());
        f.edit->SetActiveColor(activeColor);
        f.edit->SetActiveBackGroundColor(activeBackground);
        f.edit->SetColor(clBtnFace);
        const TColor normalText = ShownText(*f.edit);
        if (hovered)
            f.hover();
        if (focused)
            f.focusByKeyboard();
        QCOMPARE(f.edit->hasFocus(), focused);

        // clDefault as the active background means the ordinary edit background. Example: "EdColor
        // focused" expects OrdinaryBackground(), while "Edit1 focused" expects 0xE6FFFF.
        const TColor shownActiveBack =
            activeBackground == clDefault ? OrdinaryBackground() : activeBackground;
        QCOMPARE_COLOR(ShownText(*f.edit), activeText ? activeColor : normalText);
        QCOMPARE_COLOR(ShownBackground(*f.edit),
                       activeBack ? shownActiveBack : platform::ColorToRGB(clBtnFace));
    }

    // With a default active background a focused edit shows the ordinary background and Color()
    // reports clDefault; leaving the focus brings the button face back.
    void theDefaultActiveBackgroundIsTheOrdinaryEditBackground()
    {
        Form f;
        QVERIFY(f.ready());
        f.edit->SetActiveColor(clBlue);
        f.edit->SetActiveBackGroundColor(clDefault);
        f.focusByKeyboard();
        QVERIFY(f.edit->hasFocus());
        QCOMPARE_COLOR(ShownBackground(*f.edit), OrdinaryBackground());
        QCOMPARE_COLOR(f.edit->Color(), clDefault);
        // Only meaningful where the desktop tells the two apart.
        QVERIFY(OrdinaryBackground() != platform::ColorToRGB(clBtnFace));
        f.leaveFocus();
        QCOMPARE_COLOR(ShownBackground(*f.edit), platform::ColorToRGB(clBtnFace));
        QCOMPARE_COLOR(ShownText(*f.edit), OrdinaryText());
    }

    // A colour set while idle becomes the normal background: it survives hover and unhover, gives
    // way to the ordinary background while focused, and returns (also in Color()) once the focus
    // leaves.
    void aBackgroundSetWhileIdleBecomesTheNormalBackground()
    {
        Form f;
        QVERIFY(f.ready());
        f.edit->SetColor(0x00FFFF);
        QCOMPARE_COLOR(ShownBackground(*f.edit), 0x00FFFF);
        f.hover();
        f.unhover();
        QCOMPARE_COLOR(ShownBackground(*f.edit), 0x00FFFF);
        f.focusByKeyboard();
        QCOMPARE_COLOR(ShownBackground(*f.edit), OrdinaryBackground());
        f.leaveFocus();
        QCOMPARE_COLOR(f.edit->Color(), 0x00FFFF);
        QCOMPARE_COLOR(ShownBackground(*f.edit), 0x00FFFF);
    }

    // While hovered, a new font colour (0x008000) replaces the red highlight at once, stays after
    // the mouse leaves, and the next hover shows red again over it.
    void aFontColourSetWhileHighlightedShowsAtOnceAndStays()
    {
        Form f;
        QVERIFY(f.ready());
        f.hover();
        QCOMPARE_COLOR(ShownText(*f.edit), clRed);
        f.edit->SetFontColor(0x008000);
        QCOMPARE_COLOR(ShownText(*f.edit), 0x008000);
        f.unhover();
        QCOMPARE_COLOR(ShownText(*f.edit), 0x008000);
        f.hover();
        QCOMPARE_COLOR(ShownText(*f.edit), clRed);
        f.unhover();
        QCOMPARE_COLOR(f.edit->FontColor(), 0x008000);
    }

    // Once the focus has gone, the red text and 0xE6FFFF background stay while the pointer is
    // still over the edit, and clear only when it leaves.
    void focusLeavingWhileHoveredKeepsTheHighlightUntilTheMouseLeaves()
    {
        Form f;
        QVERIFY(f.ready());
        f.edit->SetActiveBackGroundColor(0xE6FFFF);
        f.hover();
        f.focusByKeyboard();
        f.leaveFocus();
        QVERIFY(!f.edit->hasFocus());
        QCOMPARE_COLOR(ShownText(*f.edit), clRed);
        QCOMPARE_COLOR(ShownBackground(*f.edit), 0xE6FFFF);
        f.unhover();
        QCOMPARE_COLOR(ShownText(*f.edit), OrdinaryText());
        QCOMPARE_COLOR(ShownBackground(*f.edit), platform::ColorToRGB(clBtnFace));
        // The active background was the edit's own doing, not a new normal colour.
        QCOMPARE_COLOR(f.edit->Color(), clBtnFace);
    }

    // The mirror case: the pointer leaving an edit that still has the focus keeps text and
    // background highlighted.
    void theMouseLeavingAFocusedEditChangesNothing()
    {
        Form f;
        QVERIFY(f.ready());
        f.edit->SetActiveBackGroundColor(0xE6FFFF);
        f.hover();
        f.focusByKeyboard();
        f.unhover();
        QVERIFY(f.edit->hasFocus());
        QCOMPARE_COLOR(ShownText(*f.edit), clRed);
        QCOMPARE_COLOR(ShownBackground(*f.edit), 0xE6FFFF);
    }

    // Setting Base from outside becomes the normal background, as Color() shows. Text is
    // untouched, so FontColor() stays clDefault. A focus round trip then restores that background
    // and the ordinary text.
    void aPaletteSetFromOutsideGivesTheNormalColours()
    {
        Form f;
        QVERIFY(f.ready());
        QPalette pal = f.edit->palette();
        pal.setColor(QPalette::Base, QColor(0x10, 0x20, 0x30));
        f.edit->setPalette(pal);
        QCOMPARE_COLOR(f.edit->Color(), RGBToColor(0x10, 0x20, 0x30));
        QCOMPARE_COLOR(f.edit->FontColor(), clDefault);
        f.focusByKeyboard();
        f.leaveFocus();
        QCOMPARE_COLOR(ShownBackground(*f.edit), RGBToColor(0x10, 0x20, 0x30));
        QCOMPARE_COLOR(ShownText(*f.edit), OrdinaryText());
    }

    void theSignalsComeAfterTheColoursSwitched()
    {
        Form f;
        QVERIFY(f.ready());
        f.edit->SetActiveBackGroundColor(0xE6FFFF);
        QStringList seen;
        auto record = [&](const char* what) {
            // Captures this so sender() works: each connect uses the test as context, and sender()
            // must be the edit. Each entry reads the colours at the moment of the signal.
            return [this, &seen, &f, what] {
                QCOMPARE(sender(), f.edit);
                seen << QStringLiteral("%1 %2 %3")
                            .arg(QLatin1String(what),
                                 QString::fromStdString(ColorText(ShownText(*f.edit))),
                                 QString::fromStdString(ColorText(ShownBackground(*f.edit))));
            };
        };
        connect(f.edit, &TActiveEdit::mouseEntered, this, record("hover"));
        connect(f.edit, &TActiveEdit::focusEntered, this, record("enter"));
        connect(f.edit, &TActiveEdit::mouseLeft, this, record("leave"));
        connect(f.edit, &TActiveEdit::focusLeft, this, record("exit"));
        const QString normalText = QString::fromStdString(ColorText(OrdinaryText()));
        const QString face = QString::fromStdString(ColorText(platform::ColorToRGB(clBtnFace)));

        f.hover();
        f.focusByKeyboard();
        f.unhover();
        f.leaveFocus();
        // Hover shows red on the face, while entering, and then leaving with the mouse while
        // focused, shows red on #FFFFE6, ColorText's form of 0xE6FFFF. Only the exit signal sees
        // the normal colours.
        QCOMPARE(seen, (QStringList{QStringLiteral("hover #FF0000 ") + face,
                                    QStringLiteral("enter #FF0000 #FFFFE6"),
                                    QStringLiteral("leave #FF0000 #FFFFE6"),
                                    QStringLiteral("exit ") + normalText + QLatin1Char(' ') + face}));
    }

    void keyAndChangeNotices()
    {
        Form f;
        QVERIFY(f.ready());
        f.edit->setFocus(Qt::TabFocusReason);
        QStringList seen;
        connect(f.edit, &TActiveEdit::changed, this, [&] { seen << QStringLiteral("change ") + f.edit->text(); });
        // Setting the key to 0 drops the comma, so "a,b" yields only the changes to "a" and "ab".
        f.edit->OnKeyPress = [&](QObject*, char& key) {
            if (key == ',')
                key = 0;
        };
        connect(f.edit, &TActiveEdit::keyReleased, this, [&](int key, Qt::KeyboardModifiers) {
            QCOMPARE(sender(), f.edit);
            if (key == Qt::Key_Return)
                seen << QStringLiteral("enter released");
        });
        QTest::keyClicks(f.edit, QStringLiteral("a,b"));
        QTest::keyClick(f.edit, Qt::Key_Return);
        // A text set by code also emits changed, giving the fourth entry.
        f.edit->setText(QStringLiteral("set"));
        QCOMPARE(seen, (QStringList{QStringLiteral("change a"), QStringLiteral("change ab"),
                                    QStringLiteral("enter released"), QStringLiteral("change set")}));

        // Enter pressed in another window and released here is not typed
        // here, nor is a press made here whose release follows a focus change.
        QTest::keyRelease(f.edit, Qt::Key_Return);
        QTest::keyPress(f.edit, Qt::Key_Return);
        // The focus change between this press and the next release is what keeps that release from
        // counting as typed.
        f.edit->clearFocus();
        f.edit->setFocus(Qt::TabFocusReason);
        QTest::keyRelease(f.edit, Qt::Key_Return);
        // Still four: neither stray release added an "enter released" entry.
        QCOMPARE(seen.size(), 4);
    }
};

// QTEST_MAIN creates the QApplication that the widgets and pointer moves need, then runs each
// private slot in turn.
QTEST_MAIN(ActiveEditTest)
#include "ActiveEditTest.moc"
