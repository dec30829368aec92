// The main window's colour cascade, its roads to the current colour, the
// clipboard and the ten notations, on the offscreen platform.
#include "mainwindow/main.h"

#include "ClipboardWrites.h"
#include "ColorTestUtils.h"
#include "MainFormFixture.h"
#include "ScriptedDialogs.h"
#include "TestProgram.h"
#include "colour/ColorSpaceConv.h"
#include "colour/GeneralUtils.h"
#include "colour/HSVRangeConv.h"
#include "controls/rvkColorComboBoxEX.h"
#include "controls/ActiveCtrls.h"
#include "core/ColorNotations.h"
#include "picking/Magnifier.h"
#include "picking/mbDeskPickerButton.h"
#include "widgets/ColorPreview.h"
#include "widgets/ColorSliders.h"
#include "widgets/ColorSpeedButton.h"
#include "widgets/Panel.h"
#include "widgets/SpinEditEx.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

using platform::MsgIcon;

namespace {

// Reads the RGB slider positions as one RGBBytes, so a comparison shows all three values at once.
RGBBytes Sliders(const TMainForm& form)
{
    return {form.View().RedColorPicker->Red(), form.View().GreenColorPicker->Green(), form.View().BlueColorPicker->Blue()};
}

RGBBytes SpinEdits(const TMainForm& form)
{
    return {form.View().spRed->value(), form.View().spGreen->value(), form.View().spBlue->value()};
}

QString HSVTexts(const TMainForm& form)
{
    // Joins the three HSV edit texts as "H,S,V", e.g. "0,234,232" for the start colour.
    return form.View().spEditH->Text() + u',' + form.View().spEditS->Text() + u',' + form.View().spEditV->Text();
}

QString Clipboard()
{
    // On the offscreen platform this is the process's own clipboard, so tests read back exactly
    // what the form wrote.
    return QGuiApplication::clipboard()->text();
}

void TypeInto(QWidget* edit, const QString& text, Qt::Key finish = Qt::Key_Return)
{
    edit->setFocus();
    // Ctrl+A then Delete empties the edit, so the typed text replaces the old text instead of
    // adding to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Qt::Key_unknown means no ending key: only the key presses and releases of the typed
    // characters reach the edit.
    if (finish != Qt::Key_unknown)
        QTest::keyClick(edit, finish);
}

} // namespace

// Lets RGBBytes be used as a QTest data column and a QCOMPARE value.
Q_DECLARE_METATYPE(RGBBytes)

class MainFormTest : public MainFormFixture {
    Q_OBJECT

private:
    void startFresh() { startRun(Window::Shown); }

private slots:
    void init()
    {
        // A known text placed before each test shows whether the form wrote to the clipboard on
        // its own.
        QGuiApplication::clipboard()->setText(QStringLiteral("sentinel"));
        startFresh();
    }

    void cleanup()
    {
        endRun();
    }

    void startsOnTheDefaultColourWithoutTouchingTheClipboard()
    {
        // TColor keeps red in its low byte: 0x1313E8 is red 232 (0xE8), green 19 and blue 19.
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#E81313"));
        QCOMPARE(Sliders(*form), (RGBBytes{232, 19, 19}));
        QCOMPARE(SpinEdits(*form), (RGBBytes{232, 19, 19}));
        // 232, 19, 19 has hue 0, saturation (232 − 19) / 232 × 255 ≈ 234, and value 232.
        QCOMPARE(HSVTexts(*form), QStringLiteral("0,234,232"));
        QCOMPARE_COLOR(form->View().pNewColor->FontColor(), clWhite);
        QCOMPARE(form->View().spZoom->value(), 9);
        QCOMPARE(form->View().spWidth->value(), 150);
        QCOMPARE(form->View().CopyAs->currentIndex(), 0);
        QCOMPARE(form->View().CopyAs->toolTip(), QStringLiteral("# hex"));
        // The first and last of the 15 stack panels have fixed start colours.
        QCOMPARE_COLOR(form->View().pStack[0]->Color(), 0xDEC4B0);
        QCOMPARE_COLOR(form->View().pStack[14]->Color(), 0x701919);
        QVERIFY(form->Unit().lAuto);
        // The start must not have written the sentinel away.
        QCOMPARE(Clipboard(), QStringLiteral("sentinel"));
        QCOMPARE_COLOR(form->View().mbColorPreview->Color(), clWhite);
        QVERIFY(dialogs->shown.empty());
    }

    void theHintsAndTheComboLookAreTheMainWindowsOwn()
    {
        QCOMPARE(form->View().mbDeskPickerButton1->ScreenHintFormat(), QStringLiteral("RGB(%r, %g, %b)\rHUE: %h"));
        QVERIFY(form->View().mbDeskPickerButton1->ShowScreenHint());
        QCOMPARE(form->View().RedColorPicker->HintFormat(), QStringLiteral("Red: %value"));
        QCOMPARE(form->View().GreenColorPicker->HintFormat(), QStringLiteral("Green: %value"));
        QCOMPARE(form->View().BlueColorPicker->HintFormat(), QStringLiteral("Blue: %value"));
        QCOMPARE(form->View().HueColorPicker->HintFormat(), QStringLiteral("Hue: %value"));
        QCOMPARE(form->View().SatColorPicker->HintFormat(), QStringLiteral("Saturation: %value"));
        QCOMPARE(form->View().LVColorPicker->HintFormat(), QStringLiteral("Value: %v"));

        const TRVKColorComboBoxEX& combo = *form->View().RVKColorComboBoxEX;
        // Size, minimum and maximum are all 194×30, so the combo box keeps one fixed size.
        QCOMPARE(combo.size(), QSize(194, 30));
        QCOMPARE(combo.minimumSize(), QSize(194, 30));
        QCOMPARE(combo.maximumSize(), QSize(194, 30));
        QCOMPARE(combo.RectWidth(), 95);
        QCOMPARE(combo.BottomMargin(), 0);
        QCOMPARE(combo.Spacing(), 8);
        QCOMPARE(combo.DropDownCount(), 16);
        QCOMPARE(combo.ItemHeight(), 24);
    }

    void relayedColourRunsTheWholeCascade()
    {
        // A colour set on the preview is relayed into the form and runs the whole cascade.
        form->View().mbColorPreview->SetColor(RGBToColor(10, 20, 30));
        QCOMPARE(Sliders(*form), (RGBBytes{10, 20, 30}));
        QCOMPARE(SpinEdits(*form), (RGBBytes{10, 20, 30}));
        // 10, 20, 30: max 30, min 10, so value 30, saturation 20 / 30 × 255 = 170, and hue 60 × (4
        // + (10 − 20) / 20) = 210.
        QCOMPARE(HSVTexts(*form), QStringLiteral("210,170,30"));
        // The HSV side follows with its own rounding (210, 170, 30 would
        // rebuild 10, 20, 30 as #0A141E only by chance); the panel, the text
        // and the clipboard keep the bytes that arrived.
        QCOMPARE_COLOR(form->CurrentColor(), 0x1E140A);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#0A141E"));
        QCOMPARE(Clipboard(), QStringLiteral("#0A141E"));
    }

    void theHSVSideNeverRoundsAnRGBColour_data()
    {
        // Each row pairs a colour with its "# hex" text and the integer HSV texts the controls
        // must show.
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hsv");
        // Salmon's whole-degree hue and 0-255 saturation rebuild #FA7F72.
        QTest::newRow("Salmon") << RGBToColor(250, 128, 114) << QStringLiteral("#FA8072")
                                << QStringLiteral("6,139,250");
        // Dark teal and near grey are chosen where integer HSV would also miss the original bytes.
        QTest::newRow("dark teal") << RGBToColor(1, 77, 78) << QStringLiteral("#014D4E")
                                   << QStringLiteral("181,252,78");
        QTest::newRow("near grey") << RGBToColor(101, 100, 102) << QStringLiteral("#656466")
                                   << QStringLiteral("270,5,102");
    }

    void theHSVSideNeverRoundsAnRGBColour()
    {
        QFETCH(TColor, color);
        QFETCH(QString, text);
        QFETCH(QString, hsv);
        // Checks one road to the current colour. The road's name is passed to QVERIFY2 so a
        // failure says which road lost bytes.
        const auto verify = [&](const char* road) {
            QVERIFY2(form->CurrentColor() == color, road);
            QVERIFY2(form->View().EdColor->text() == text, road);
            QVERIFY2(Clipboard() == text, road);
            QVERIFY2(HSVTexts(*form) == hsv, road);
        };
        form->View().mbColorPreview->SetColor(color);
        verify("relay");
        // Each road starts from black, so the colour under test is always a change the road must
        // make.
        form->View().mbColorPreview->SetColor(clBlack);
        form->View().spRed->setValue(RedOf(color));
        form->View().spGreen->setValue(GreenOf(color));
        form->View().spBlue->setValue(BlueOf(color));
        verify("RGB spin edits");
        form->View().mbColorPreview->SetColor(clBlack);
        // SetCurrentColor alone is checked here. The copy button is pressed after it, so the
        // clipboard check holds no matter whether this road copies.
        form->View().pNewColor->SetColor(color);
        form->SetCurrentColor(color);
        form->btnCopyClick();
        verify("SetCurrentColor");
        form->View().mbColorPreview->SetColor(clBlack);
        // The scripted dialog hands this colour back as the user's answer to the colour dialog.
        dialogs->colorAnswers.push_back(color);
        form->btnColorDial1Click();
        form->btnCopyClick();
        verify("colour dialog");
        // The stack button stores the current colour in the third slot. The slot is then clicked
        // after black has been relayed.
        QTest::mouseClick(form->View().btnStack[2], Qt::LeftButton);
        QVERIFY(form->View().pStack[2]->Color() == color);
        form->View().mbColorPreview->SetColor(clBlack);
        form->pStackClick(form->View().pStack[2]);
        verify("stack");
    }

    void afterAnHSVPreviewTheRGBBytesComeBack()
    {
        const TColor salmon = RGBToColor(250, 128, 114);
        form->View().mbColorPreview->SetColor(salmon);

        // A hue nudged away and back previews #FA7F72; on release the
        // integer HSV gives Salmon's bytes again, which the sliders already
        // hold, and the panel takes them back.
        form->View().HueColorPicker->SetHue(7);
        form->View().HueColorPicker->SetHue(6);
        // 0x727FFA is red 0xFA = 250, green 0x7F = 127 and blue 0x72 = 114, i.e. #FA7F72, one
        // below Salmon's green.
        QCOMPARE_COLOR(form->CurrentColor(), 0x727FFA);
        // Called by hand here for the release, which turns the slider HSV into RGB.
        form->DoeRGBKleuren();
        QCOMPARE_COLOR(form->CurrentColor(), salmon);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FA8072"));

        // A hue set without a key release (pasted into the edit) previews;
        // a stack slot of the colour the RGB side holds then makes exactly
        // that colour current, though the HSV edits move back on the way.
        form->View().spEditH->SetText(QStringLiteral("100"));
        QVERIFY(form->CurrentColor() != salmon);
        form->View().pStack[0]->SetColor(salmon);
        form->pStackClick(form->View().pStack[0]);
        QCOMPARE_COLOR(form->CurrentColor(), salmon);
        QCOMPARE(form->View().spEditH->Text(), QStringLiteral("6"));
    }

    void everyRGBRoadKeepsTheExactBytesOfALargeSample()
    {
        // Every 167th colour of the 16.7 million, about 100,000: picked by
        // the lens, typed as "# hex" text and pasted.
        int checked = 0;
        // 0x1000000 / 167 ≈ 100462.97, so the values 0, 167, … up to 167 × 100462 give 100,463
        // colours.
        for (int value = 0; value < 0x1000000; value += 167, ++checked) {
            const TColor color = static_cast<TColor>(value);
            const QString text = QString::asprintf("#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));

            // Showing the magnifier with a colour and then releasing the left button on the lens
            // panel acts as a lens pick with no screen involved.
            form->MagnifierShow(form->View().Magnifier, 0, 0, color);
            form->pColorPickMouseUp(Qt::LeftButton, Qt::NoButton, QPointF(1, 1));
            if (form->CurrentColor() != color || form->View().EdColor->text() != text || Clipboard() != text)
                QFAIL(qPrintable(QStringLiteral("lens pick of %1 ended at %2").arg(text, form->View().EdColor->text())));

            // XOR with 0xFFFFFF flips all 24 bits, so the relayed colour always differs from the
            // one about to be typed, and the typed road must change it back.
            form->View().mbColorPreview->SetColor(color ^ 0xFFFFFF);
            form->View().EdColor->setText(text);
            // Called directly with Return, as a key release in the edit, so the typed text is
            // read.
            form->EdColorKeyUp(form->View().EdColor, Qt::Key_Return, Qt::NoModifier);
            if (form->CurrentColor() != color || form->View().EdColor->text() != text || Clipboard() != text)
                QFAIL(qPrintable(QStringLiteral("typed %1 ended at %2").arg(text, form->View().EdColor->text())));

            form->View().mbColorPreview->SetColor(color ^ 0xFFFFFF);
            QGuiApplication::clipboard()->setText(text);
            form->btnPasteClick();
            if (form->CurrentColor() != color || form->View().EdColor->text() != text || Clipboard() != text)
                QFAIL(qPrintable(QStringLiteral("pasted %1 ended at %2").arg(text, form->View().EdColor->text())));
        }
        QCOMPARE(checked, 100'463);
        QVERIFY(dialogs->shown.empty());
    }

    void theStoredColourIsThePickedOne()
    {
        form->MagnifierShow(form->View().Magnifier, 0, 0, RGBToColor(250, 128, 114));
        form->pColorPickMouseUp(Qt::LeftButton, Qt::NoButton, QPointF(1, 1));
        form.reset();
        // Destroying the form writes its settings into the ini file under the program's config
        // directory.
        QFile ini(QString::fromStdString(program->configDir() + "hueharvester.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The colour is stored as its TColor integer: 0x7280FA = 114 × 65536 + 128 × 256 + 250 =
        // 7504122. The test also expects CR LF line ends.
        QVERIFY(ini.readAll().contains("pNewColor=7504122\r\n"));
    }

    void theRelaySkipsOnlyTheColourThatIsCurrent()
    {
        const auto lensPick = [&](TColor color) {
            form->MagnifierShow(form->View().Magnifier, 0, 0, color);
            form->pColorPickMouseUp(Qt::LeftButton, Qt::NoButton, QPointF(1, 1));
        };
        // The first pick of white after start-up makes white current.
        lensPick(clWhite);
        QCOMPARE_COLOR(form->CurrentColor(), clWhite);
        QCOMPARE(Clipboard(), QStringLiteral("#FFFFFF"));

        lensPick(0x00FF00);
        QCOMPARE(Sliders(*form), (RGBBytes{0, 255, 0}));
        // A stack panel makes another colour current without the relay ...
        form->pStackClick(form->View().pStack[10]);
        QCOMPARE(Sliders(*form), (RGBBytes{0, 0, 255}));
        // ... and a pick of the colour relayed last still makes it current.
        lensPick(0x00FF00);
        QCOMPARE(Sliders(*form), (RGBBytes{0, 255, 0}));
        QCOMPARE_COLOR(form->CurrentColor(), 0x00FF00);

        // A pick of the colour that is current runs no cascade: the edit
        // keeps a text the user typed, which the lens copies again.
        form->View().EdColor->setText(QStringLiteral("typed"));
        lensPick(0x00FF00);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("typed"));
        // With no cascade, the lens copies whatever the edit holds, here the text typed by hand.
        QCOMPARE(Clipboard(), QStringLiteral("typed"));
    }

    // With auto-copy on, one user action writes the clipboard once, with
    // the text it ends on; a clipboard manager records every write.
    void everyActionSetsTheClipboardOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        // Every row starts from the start colour 232, 19, 19, and the text column is what the
        // clipboard must hold after that one action.
        QTest::newRow("lens pick") << QStringLiteral("lens") << QStringLiteral("#0A141E");
        QTest::newRow("relay of a list entry") << QStringLiteral("relay") << QStringLiteral("#0A141E");
        // Inverting 232, 19, 19 gives 255 − each byte = 23, 236, 236, i.e. #17ECEC.
        QTest::newRow("invert") << QStringLiteral("invert") << QStringLiteral("#17ECEC");
        QTest::newRow("typed colour") << QStringLiteral("typed") << QStringLiteral("#0A141E");
        QTest::newRow("paste") << QStringLiteral("paste") << QStringLiteral("#0A141E");
        QTest::newRow("stack click") << QStringLiteral("stack") << QStringLiteral("#0000FF");
        // Green set to 200 gives 232, 200, 19, i.e. #E8C813.
        QTest::newRow("RGB spin edit") << QStringLiteral("spin") << QStringLiteral("#E8C813");
        QTest::newRow("HSV slider release") << QStringLiteral("hsv") << QStringLiteral("#E88E8E");
        QTest::newRow("RGB slider drag to its release") << QStringLiteral("drag") << QStringLiteral("#001313");
        // Notation 1 is "hex", the "# hex" text without its hash.
        QTest::newRow("notation") << QStringLiteral("notation") << QStringLiteral("E81313");
    }

    void everyActionSetsTheClipboardOnce()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        // Not const, so the paste row can restart the count after the test's own write.
        ClipboardWrites writes;
        const TColor color = RGBToColor(10, 20, 30);
        if (action == QLatin1String("lens")) {
            form->MagnifierShow(form->View().Magnifier, 0, 0, color);
            form->pColorPickMouseUp(Qt::LeftButton, Qt::NoButton, QPointF(1, 1));
        } else if (action == QLatin1String("relay")) {
            form->View().mbColorPreview->SetColor(color);
        } else if (action == QLatin1String("invert")) {
            form->btnInvertColorClick();
        } else if (action == QLatin1String("typed")) {
            form->View().EdColor->setText(QStringLiteral("#0A141E"));
            form->EdColorKeyUp(form->View().EdColor, Qt::Key_Return, Qt::NoModifier);
        } else if (action == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("#0A141E"));
            // The test's own setText is a write; it is dropped so only the form's write is
            // counted.
            writes.reset();
            form->btnPasteClick();
        } else if (action == QLatin1String("stack")) {
            form->pStackClick(form->View().pStack[10]);
        } else if (action == QLatin1String("spin")) {
            form->View().spGreen->setValue(200);
        } else if (action == QLatin1String("hsv")) {
            form->View().SatColorPicker->SetSaturation(100);
            // The saturation slider alone only previews and writes nothing; DoeRGBKleuren performs
            // the release.
            QCOMPARE(writes.count(), 0);
            form->DoeRGBKleuren();
        } else if (action == QLatin1String("drag")) {
            QSlider* red = form->View().RedColorPicker;
            const int y = red->height() / 2;
            QTest::mousePress(red, Qt::LeftButton, Qt::NoModifier, QPoint(red->width() / 2, y));
            // Drags the red slider left in 10-pixel steps to its start. No write may happen before
            // the release, which leaves red at 0 and the text #001313.
            for (int x = red->width() / 2; x > 0; x -= 10)
                QTest::mouseMove(red, QPoint(x, y));
            QTest::mouseMove(red, QPoint(0, y));
            QCOMPARE(writes.count(), 0);
            QTest::mouseRelease(red, Qt::LeftButton, Qt::NoModifier, QPoint(0, y));
            QCOMPARE(form->View().EdColor->text(), QStringLiteral("#001313"));
        } else if (action == QLatin1String("notation")) {
            // Switching to "hex" rewrites the text as E81313 and copies it once.
            form->SetNotation(1);
        }
        QCOMPARE(writes.count(), 1);
        QCOMPARE(Clipboard(), text);
    }

    void theNoColourValueArrivesAsWhite()
    {
        form->View().mbColorPreview->SetColor(clNone);
        // clNone reaches the controls as white, 255, 255, 255.
        QCOMPARE(Sliders(*form), (RGBBytes{255, 255, 255}));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FFFFFF"));
    }

    void rgbSpinEditMovesTheSlidersAndTheText()
    {
        form->View().spGreen->setValue(200);
        QCOMPARE(Sliders(*form), (RGBBytes{232, 200, 19}));
        // Hue of 232, 200, 19: 60 × (200 − 19) / (232 − 19) = 60 × 181 / 213 ≈ 51. Saturation and
        // value are unchanged.
        QCOMPARE(HSVTexts(*form), QStringLiteral("51,234,232"));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#E8C813"));
        // On the lighter yellow the current colour's text turns black; on the start red it is
        // white.
        QCOMPARE_COLOR(form->View().pNewColor->FontColor(), clBlack);
        QCOMPARE(Clipboard(), QStringLiteral("#E8C813"));
    }

    void hsvSlidersChangeThePanelAndTheRestFollowsOnRelease()
    {
        form->View().SatColorPicker->SetSaturation(100);
        QCOMPARE_COLOR(form->CurrentColor(), RGBToColor(232, 141, 141)); // the preview
        // The RGB side and the text stay as they were until the release.
        QCOMPARE(form->View().spEditS->Text(), QStringLiteral("100"));
        // The RGB side and the text wait for the mouse-up or key-up.
        QCOMPARE(Sliders(*form), (RGBBytes{232, 19, 19}));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#E81313"));

        // The release turns the integer HSV into bytes, which differ from
        // the preview by one; the panel takes the bytes.
        form->DoeRGBKleuren();
        QCOMPARE(Sliders(*form), (RGBBytes{232, 142, 142}));
        QCOMPARE(SpinEdits(*form), (RGBBytes{232, 142, 142}));
        QCOMPARE_COLOR(form->CurrentColor(), RGBToColor(232, 142, 142));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#E88E8E"));
        QCOMPARE(Clipboard(), QStringLiteral("#E88E8E"));
    }

    void typing360IntoTheHueEditLeavesTheSliderAt359()
    {
        // No Return ends the typing, so the hue edit is read on each key release while typing.
        TypeInto(form->View().spEditH, QStringLiteral("360"), Qt::Key_unknown);
        QCOMPARE(form->View().HueColorPicker->Hue(), 359);
        // The hue scale stops at 359, and the edit is rewritten to match the slider.
        QCOMPARE(form->View().spEditH->Text(), QStringLiteral("359"));
    }

    void aSaturationTextThatIsNoNumberLeavesTheSlider()
    {
        // An empty text and a lone minus sign both leave the saturation slider at 234 without any
        // message. The next line shows the second of these.
        form->View().spEditS->SetText(QString());
        QCOMPARE(form->View().SatColorPicker->Saturation(), 234);
        form->View().spEditS->SetText(QStringLiteral("-"));
        QCOMPARE(form->View().SatColorPicker->Saturation(), 234);
        QVERIFY(dialogs->shown.empty());
        // A number is taken as soon as the text is set.
        form->View().spEditS->SetText(QStringLiteral("12"));
        QCOMPARE(form->View().SatColorPicker->Saturation(), 12);
    }

    void keyUpInAnHSVEditTurnsHSVIntoRGB()
    {
        // SetText with no key release only changes the panel, as the next check shows.
        form->View().spEditV->SetText(QStringLiteral("100"));
        QCOMPARE(Sliders(*form), (RGBBytes{232, 19, 19})); // the panel only, until the key is up
        // Any key release in the edit, here End, starts the conversion of HSV into RGB.
        QTest::keyClick(form->View().spEditV, Qt::Key_End);
        QCOMPARE(Sliders(*form), (RGBBytes{100, 9, 9}));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#640909"));
    }

    void everyKeyUpWhileTypingConvertsAgain()
    {
        // Clearing the value edit makes black, which has no saturation: the
        // digits typed after it build greys. Each key release converts.
        TypeInto(form->View().spEditV, QStringLiteral("100"), Qt::Key_unknown);
        // Black's saturation is 0, so the greys keep saturation 0 and value 100 gives 100, 100,
        // 100.
        QCOMPARE(form->View().SatColorPicker->Saturation(), 0);
        QCOMPARE(Sliders(*form), (RGBBytes{100, 100, 100}));
    }

    void invertRelaysTheInverse()
    {
        form->btnInvertColorClick();
        QCOMPARE(Sliders(*form), (RGBBytes{23, 236, 236}));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#17ECEC"));
    }

    // The start colour is relayed as white, then black is made current through the stack, which
    // bypasses the relay.
    void invertIntoTheColourRelayedLastStillInverts()
    {
        form->MagnifierShow(form->View().Magnifier, 0, 0, clWhite);
        form->pColorPickMouseUp(Qt::LeftButton, Qt::NoButton, QPointF(1, 1));
        form->View().pStack[0]->SetColor(clBlack);
        form->pStackClick(form->View().pStack[0]);
        QCOMPARE(Sliders(*form), (RGBBytes{0, 0, 0}));
        form->btnInvertColorClick(); // white: the colour the relay passed last
        QCOMPARE_COLOR(form->CurrentColor(), clWhite);
        QCOMPARE(Sliders(*form), (RGBBytes{255, 255, 255}));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FFFFFF"));
    }

    // The colour dialog receives the current colour and the form's custom colours, then the answer
    // is made current.
    void colourDialogSetsTheColourAndCancelChangesNothing()
    {
        dialogs->colorAnswers.push_back(RGBToColor(1, 2, 3));
        form->btnColorDial1Click();
        QCOMPARE_COLOR(dialogs->lastInitialColor, 0x1313E8);
        // Twenty custom colours keyed ColorA to ColorT, one letter each.
        QCOMPARE(dialogs->lastCustomColors.size(), 20);
        QCOMPARE(dialogs->lastCustomColors.first(), QStringLiteral("ColorA=000000"));
        QCOMPARE(dialogs->lastCustomColors.last(), QStringLiteral("ColorT=A4A0A0"));
        QCOMPARE(Sliders(*form), (RGBBytes{1, 2, 3}));

        const TColor before = form->CurrentColor();
        // An empty answer queue makes the scripted dialog behave as cancelled.
        form->btnColorDial1Click(); // no answer queued: cancelled
        QCOMPARE_COLOR(form->CurrentColor(), before);
    }

    void copyTrimsControlCharactersAndBlanks()
    {
        // Blanks, a tab and a carriage return around the text are stripped before copying.
        form->View().EdColor->setText(QStringLiteral(" \t#ABCDEF \r"));
        form->btnCopyClick();
        QCOMPARE(Clipboard(), QStringLiteral("#ABCDEF"));
    }

    void pasteWithoutTextShowsTheHint()
    {
        // With no text on the clipboard, the paste shows a hint and the colour stays the start
        // one.
        QGuiApplication::clipboard()->clear();
        form->btnPasteClick();
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("There is no Text on the Clipboard")});
        QCOMPARE(dialogs->shown.front().caption, QStringLiteral("Hint"));
        QCOMPARE(dialogs->shown.front().icon, MsgIcon::Information);
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
    }

    void pasteDetectsTheNotationAndSetsTheColour()
    {
        // The paste finds the notation from the text itself: 0x00FF8800 is C++ format (index 6),
        // giving 0, 136, 255.
        QGuiApplication::clipboard()->setText(QStringLiteral("0x00FF8800"));
        form->btnPasteClick();
        QCOMPARE(form->View().CopyAs->currentIndex(), 6);
        QCOMPARE(Sliders(*form), (RGBBytes{0, 136, 255}));
        // Detection moves the selection only: the hint keeps the old notation.
        QCOMPARE(form->View().CopyAs->toolTip(), QStringLiteral("# hex"));
        QVERIFY(dialogs->shown.empty());
    }

    void enterInTheEditReadsTheTypedText()
    {
        // Return in the edit parses the typed text and selects the notation it detected. The typed
        // text itself stays as it was typed.
        TypeInto(form->View().EdColor, QStringLiteral("0x00FF8800"));
        QCOMPARE(form->View().CopyAs->currentText(), QStringLiteral("C++ format"));
        QCOMPARE(Sliders(*form), (RGBBytes{0, 136, 255}));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("0x00FF8800"));
    }

    void aRejectedTextShowsItsMessageAndKeepsTheColour()
    {
        // Five hex digits are not a colour: the message names the selected notation and quotes the
        // text, and nothing changes.
        TypeInto(form->View().EdColor, QStringLiteral("#12345"));
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Cannot create # hex Color from: \r\r#12345")});
        QCOMPARE(dialogs->shown.front().icon, MsgIcon::Information);
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
        QCOMPARE(Sliders(*form), (RGBBytes{232, 19, 19}));
    }

    void rgbTextsSetTheSpinEdits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RGBBytes>("expected");
        QTest::newRow("blanks") << QStringLiteral(" 232, 19 , 19 ") << RGBBytes{232, 19, 19};
        // 300 is cut down to 255 and the minus sign of −5 is dropped.
        QTest::newRow("cut and sign") << QStringLiteral("300,-5,20") << RGBBytes{255, 5, 20};
    }

    void rgbTextsSetTheSpinEdits()
    {
        QFETCH(QString, text);
        QFETCH(RGBBytes, expected);
        // The RGB notation is chosen first, so the text is read as three decimal fields.
        form->View().CopyAs->setCurrentIndex(NotationRGB);
        TypeInto(form->View().EdColor, text);
        QCOMPARE(SpinEdits(*form), expected);
        QCOMPARE(Sliders(*form), expected);
        QCOMPARE_COLOR(form->CurrentColor(), RGBToColor(expected.R, expected.G, expected.B));
        // A parse in the selected notation keeps that selection.
        QCOMPARE(form->View().CopyAs->currentIndex(), int(NotationRGB));
        QVERIFY(dialogs->shown.empty());
    }

    void anRGBFieldThatIsNoIntegerChangesNothing()
    {
        form->View().CopyAs->setCurrentIndex(NotationRGB);
        // An empty field between two commas rejects the whole text, and the spin edits keep the
        // start colour.
        TypeInto(form->View().EdColor, QStringLiteral("10,,20,30"));
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Cannot create  RGB Color from: \r\r10,,20,30")});
        QCOMPARE(SpinEdits(*form), (RGBBytes{232, 19, 19}));
    }

    void hsvTextSetsTheHSVEditsAndTheEditBox()
    {
        // Hue 400 is shown as 360 and saturation 300 as 255 in the edit. The hue slider stores
        // 359.
        QVERIFY(form->HSVTextToColor(form.get(), QStringLiteral("400,300,20")));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("360,255,20"));
        QCOMPARE(form->View().HueColorPicker->Hue(), 359); // 360 is stored as 359
        QCOMPARE(form->View().spEditH->Text(), QStringLiteral("359"));
        QCOMPARE(form->View().SatColorPicker->Saturation(), 255);
        QCOMPARE(form->View().LVColorPicker->Value(), 20);
        // With a blank before its first comma this HSV text is rejected.
        QVERIFY(!form->HSVTextToColor(form.get(), QStringLiteral("10 ,20,30")));
    }

    void hsvTextWithEnterMakesItsColourCurrent()
    {
        form->View().CopyAs->setCurrentIndex(NotationHSV);
        TypeInto(form->View().EdColor, QStringLiteral("400,300,20"));
        // The parse ends on the current colour once the HSV edits are set:
        // the panel previews 359, 255, 20 as 20, 0, 0, and the RGB side
        // then takes those bytes.
        QCOMPARE_COLOR(form->CurrentColor(), 0x000014);
        QCOMPARE(Sliders(*form), (RGBBytes{20, 0, 0}));
        // 20, 0, 0 is pure red, so the hue reads back as 0.
        QCOMPARE(form->View().HueColorPicker->Hue(), 0);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("0,255,20"));
        QVERIFY(dialogs->shown.empty());
    }

    void cmykTextsAreNotRead()
    {
        // Text in CMYK notation is not parsed: no message and no change.
        form->View().CopyAs->setCurrentIndex(NotationCMYK);
        TypeInto(form->View().EdColor, QStringLiteral("1 2 3 4"));
        QVERIFY(dialogs->shown.empty());
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
    }

    void changingTheNotationRewritesAndCopiesTheText_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("# hex") << 0 << QStringLiteral("#E81313");
        QTest::newRow("hex") << 1 << QStringLiteral("E81313");
        // Decimal and Delphi write the same text: $ followed by the TColor as 8 hex digits.
        QTest::newRow("decimal") << 2 << QStringLiteral("$001313E8");
        QTest::newRow("RGB") << 3 << QStringLiteral("232,19,19");
        QTest::newRow("HSV") << 4 << QStringLiteral("0,234,232");
        // K = 1 − 232 / 255 ≈ 0.09. Cyan is 0, since red is the largest byte.
        QTest::newRow("CMYK") << 5 << QStringLiteral("0 0.8 0.8 0.09");
        QTest::newRow("C++") << 6 << QStringLiteral("0x001313E8");
        QTest::newRow("VB") << 7 << QStringLiteral("&h1313E8");
        QTest::newRow("Delphi") << 8 << QStringLiteral("$001313E8");
        // 0x1313E8 = 19 × 65536 + 19 × 256 + 232 = 1250280.
        QTest::newRow("Integer") << 9 << QStringLiteral("1250280");
    }

    void changingTheNotationRewritesAndCopiesTheText()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        // Another index is chosen first, so the change to the wanted index is always a real
        // change, even for index 0, the start notation.
        form->View().CopyAs->setCurrentIndex(index == 0 ? 1 : 0);
        form->View().CopyAs->setCurrentIndex(index);
        QCOMPARE(form->View().EdColor->text(), expected);
        QCOMPARE(form->View().CopyAs->toolTip(), form->View().CopyAs->currentText());
        QCOMPARE(Clipboard(), expected);
    }

    void everyNotationReadsBackItsOwnText()
    {
        // Every notation except RGB, HSV and CMYK (indices 3 to 5) must parse back the colour it
        // wrote.
        for (int index : {0, 1, 2, 6, 7, 8, 9}) {
            form->View().CopyAs->setCurrentIndex(index);
            const QString written = form->FormatColor(0x336699);
            QCOMPARE(form->ParseColor(written), 0x336699);
        }
        QVERIFY(dialogs->shown.empty());
    }

    // The list editor's texts for a whole list: the current colour's text
    // in every notation, the controls read when the texts are asked for.
    void theTextsForManyColoursAreTheNotationsOwn_data() { changingTheNotationRewritesAndCopiesTheText_data(); }

    void theTextsForManyColoursAreTheNotationsOwn()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        form->View().CopyAs->setCurrentIndex(index);
        // ColorTexts returns a function that formats any colour in the selected notation.
        const std::function<std::string(TColor)> texts = form->ColorTexts();
        QCOMPARE(QString::fromStdString(texts(0x1313E8)), expected);
        // A second call gives the same text, so formatting one colour does not change what the
        // next call returns.
        QCOMPARE(QString::fromStdString(texts(0x1313E8)), expected);
        QVERIFY(dialogs->shown.empty());
    }

    void withNoNotationTheTextsForManyColoursAreEmpty()
    {
        // The box's own change has told the user already; a whole list of
        // texts tells nothing more.
        form->View().CopyAs->setCurrentIndex(-1);
        const std::function<std::string(TColor)> texts = form->ColorTexts();
        QCOMPARE(texts(0x1313E8), std::string());
        QCOMPARE(texts(0x336699), std::string());
        // The only message is the box's own; the two calls of the function add none.
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Select Color Type: #hex decimal or ....")});
    }

    void noNotationShowsItsMessageOnce()
    {
        form->View().CopyAs->setCurrentIndex(-1);
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("Select Color Type: #hex decimal or ....")});
        QCOMPARE(dialogs->shown.front().caption, QStringLiteral("Application.Title"));
        // With no notation the edit is cleared.
        QCOMPARE(form->View().EdColor->text(), QString());
        form->View().mbColorPreview->SetColor(0x123456); // three more formats
        QCOMPARE(dialogs->messages().size(), 1);
    }

    void stackButtonStoresAndStackPanelRestores()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("sentinel"));
        // The stack button stores the colour without copying, so the sentinel stays on the
        // clipboard.
        QTest::mouseClick(form->View().btnStack[3], Qt::LeftButton);
        QCOMPARE_COLOR(form->View().pStack[3]->Color(), 0x1313E8);
        QCOMPARE(Clipboard(), QStringLiteral("sentinel"));

        form->View().mbColorPreview->SetColor(0x00FF00);
        // Clicking a stack panel makes its colour current and copies it.
        QTest::mouseClick(form->View().pStack[3], Qt::LeftButton);
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
        QCOMPARE(Sliders(*form), (RGBBytes{232, 19, 19}));
        QCOMPARE(Clipboard(), QStringLiteral("#E81313"));
    }

    void otherButtonsOnTheLensPanelDoNothing()
    {
        // Only a left button starts a lens pick. A right button leaves the caption and the colour
        // unchanged.
        QTest::mousePress(form->View().pColorPick, Qt::RightButton);
        QTest::mouseRelease(form->View().pColorPick, Qt::RightButton);
        QCOMPARE(form->View().pColorPick->Caption(), QStringLiteral("Click and Drag"));
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
    }

    void theWindowIsAnnouncedAsAWindow()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        // The window name joins the program title, the colour list's file name and a count.
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("HueHarvester 3.4 - htmlcolorlist.txt - 142"));
    }

    void everyControlHasAnAccessibleName()
    {
        // Object names of the controls that must have a non-empty accessible name. Only the first
        // and last stack buttons and panels are checked.
        const QStringList names = {
            "ToolBar1", "btnCopy", "btnPaste", "btnOnTop", "btnOnTray", "btnPlusMin", "btnColorDial1",
            "btnOptions", "btnClose", "btnAbout", "btnHelp", "btnShowTitleBar", "MovePanel", "pNewColor", "EdColor", "CopyAs",
            "pColorPick", "spZoom", "spWidth", "mbDeskPickerButton1", "btnInvertColor",
            "RedColorPicker", "GreenColorPicker", "BlueColorPicker", "spRed", "spGreen", "spBlue",
            "HueColorPicker", "SatColorPicker", "LVColorPicker", "spEditH", "spEditS", "spEditV",
            "btnStack1", "btnStack15", "pStack1", "pStack15"};
        for (const QString& name : names) {
            auto* widget = form->findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(name));
        }
        QCOMPARE(form->findChild<QWidget*>("pNewColor")->accessibleName(), QStringLiteral("Current Color"));
        QCOMPARE(form->findChild<QWidget*>("btnCopy")->accessibleName(), QStringLiteral("Copy Color to Clipboard"));
        // spRed's accessible name is its object name.
        QCOMPARE(form->findChild<QWidget*>("spRed")->accessibleName(), QStringLiteral("spRed"));
        QCOMPARE(form->View().btnStack[0]->text(), QStringLiteral("1 >"));
        QCOMPARE(form->View().btnStack[14]->toolTip(), QStringLiteral("Save current Color to Stack15"));
    }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
