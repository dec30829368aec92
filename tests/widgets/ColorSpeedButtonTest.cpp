/*
 * Checks the colour button through what it does rather than how it is built. The tests cover the
 * colour it starts with, the face and caption it paints, when it signals a colour change, how
 * pressing and hovering shift its face, that it clicks, and how its text and tooltip feed its
 * accessible name and description. Each slot builds its own button, so no state carries from one
 * test to the next. Painted results are read back by grabbing the widget into an image and turning
 * pixels into TColor values with RGBToColor, so they compare with the values handed to SetColor.
 */
#include "widgets/ColorSpeedButton.h"

#include "ColorTestUtils.h"
#include "colour/SystemColors.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace platform;

namespace {

// grab() renders the whole widget offscreen on each call, so the pixel shows the button as it is
// right then, for example just after a SetColor.
TColor PixelAt(QWidget& w, int x, int y)
{
    const QRgb p = w.grab().toImage().pixel(x, y);
    // QRgb holds red, green and blue as separate bytes, and RGBToColor rebuilds a TColor from them
    // so the result compares directly with TColor constants.
    return RGBToColor(qRed(p), qGreen(p), qBlue(p));
}

} // namespace

class ColorSpeedButtonTest : public QObject {
    Q_OBJECT

private slots:
    // A new button must already hold clBtnFace, both as its Color and, resolved through
    // ColorToRGB, as the FaceColor it paints, and it must be auto-raised.
    void startsInTheButtonFaceColour()
    {
        TColorSpeedButton button;
        QCOMPARE_COLOR(button.Color(), clBtnFace);
        QCOMPARE_COLOR(button.FaceColor(), ColorToRGB(clBtnFace));
        QVERIFY(button.autoRaise());
    }

    void paintsItsFaceInItsColour()
    {
        TColorSpeedButton button;
        button.setText(QStringLiteral("1 >"));
        // At 40x24 with a short caption, pixel (4,12) falls on the face, away from both the text
        // and the frame.
        button.resize(40, 24);
        button.SetColor(0x1313E8);
        QCOMPARE_COLOR(button.Color(), 0x1313E8);
        // Beside the caption, inside the edge.
        QCOMPARE_COLOR(PixelAt(button, 4, 12), 0x1313E8);
        button.SetColor(clNone);  // the top byte is not a colour
        // A button with no colour must still paint its face, and in clWhite.
        QCOMPARE_COLOR(PixelAt(button, 4, 12), clWhite);
    }

    // Each row pairs a face colour with the caption colour the button must pick so the text reads.
    // Light faces (white, yellow) take a black caption, and dark ones (navy, black, red) take a
    // white one.
    void theCaptionReadsOnItsColour_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("caption");
        QTest::newRow("white") << int(clWhite) << int(clBlack);
        QTest::newRow("yellow") << int(0x00FFFF) << int(clBlack);
        QTest::newRow("navy") << int(0x800000) << int(clWhite);
        QTest::newRow("black") << int(clBlack) << int(clWhite);
        QTest::newRow("red") << int(0x0000E8) << int(clWhite);
    }

    void theCaptionReadsOnItsColour()
    {
        QFETCH(int, color);
        QFETCH(int, caption);
        TColorSpeedButton button;
        button.setText(QStringLiteral("15 >"));
        button.resize(48, 24);
        // The row's int goes straight into SetColor. The chosen CaptionColor is checked first,
        // then the pixels actually painted.
        button.SetColor(color);
        QCOMPARE_COLOR(button.CaptionColor(), caption);

        // The caption's strokes are drawn in that colour (their fully
        // covered pixels; the edges are blended with the face).
        const QImage image = button.grab().toImage();
        int captionPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                captionPixels += RGBToColor(qRed(p), qGreen(p), qBlue(p)) == caption;
            }
        // Three exact matches are enough to prove the strokes use that colour. The count goes into
        // the failure message to show how close a failing render came.
        QVERIFY2(captionPixels >= 3, qPrintable(QString::number(captionPixels)));
    }

    void aNewColourIsAnnouncedOnceAndAnEqualOneNot()
    {
        TColorSpeedButton button;
        std::vector<TColor> seen;
        // The slot records Color() at emit time, which proves the new value is stored before
        // colorChanged fires.
        connect(&button, &TColorSpeedButton::colorChanged, this, [&] { seen.push_back(button.Color()); });
        button.SetColor(clBtnFace);  // its colour from the start
        button.SetColor(0x1313E8);
        button.SetColor(0x1313E8);
        QVERIFY(button.setProperty("color", QVariant::fromValue<TColor>(0x0088FF)));
        button.setProperty("color", QVariant::fromValue<TColor>(0x0088FF));
        button.SetColor(clNone);
        // Six set calls give three notices. The starting clBtnFace and each repeat are silent, and
        // the "color" property write follows the same rule as SetColor.
        QCOMPARE(seen, (std::vector<TColor>{0x1313E8, 0x0088FF, clNone}));
        QCOMPARE(button.property("color").value<TColor>(), clNone);
    }

    // setDown alone, with no mouse events, must change FaceColor, taking each channel of 0xC0C0C0
    // below 0xC0. Releasing must restore the exact colour, so the darkening is worked out from the
    // stored colour, which stays as it was.
    void pressingDarkensTheFace()
    {
        TColorSpeedButton button;
        button.SetColor(0xC0C0C0);
        button.setDown(true);
        const TColor pressed = button.FaceColor();
        QVERIFY(RedOf(pressed) < 0xC0 && GreenOf(pressed) < 0xC0 && BlueOf(pressed) < 0xC0);
        button.setDown(false);
        QCOMPARE_COLOR(button.FaceColor(), 0xC0C0C0);
    }

    // Hover is faked by setting Qt::WA_UnderMouse directly, so FaceColor has to read that
    // attribute. From 0x404040, each channel must rise above 0x40, and clearing the attribute
    // restores the exact colour.
    void hoveringLightensTheFace()
    {
        TColorSpeedButton button;
        button.SetColor(0x404040);
        button.setAttribute(Qt::WA_UnderMouse, true);
        const TColor hovered = button.FaceColor();
        QVERIFY(RedOf(hovered) > 0x40 && GreenOf(hovered) > 0x40 && BlueOf(hovered) > 0x40);
        button.setAttribute(Qt::WA_UnderMouse, false);
        QCOMPARE_COLOR(button.FaceColor(), 0x404040);
    }

    void clicksLikeAButton()
    {
        TColorSpeedButton button;
        button.setText(QStringLiteral("3 >"));
        button.resize(40, 24);
        QSignalSpy clicked(&button, &QToolButton::clicked);
        // mouseClick presses and releases at the widget's centre, inside its 40x24 area, so the
        // inherited QToolButton::clicked must fire once.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void captionAndHintNameAndDescribeIt()
    {
        TColorSpeedButton button;
        button.setText(QStringLiteral("1 >"));
        button.setToolTip(QStringLiteral("Save current Color to Stack1"));
        QCOMPARE(button.accessibleName(), QStringLiteral("1 >"));
        QCOMPARE(button.accessibleDescription(), QStringLiteral("Save current Color to Stack1"));
        button.setText(QStringLiteral("2 >"));
        QCOMPARE(button.accessibleName(), QStringLiteral("2 >"));
        // Until an accessible name is set by hand, the caption serves as the name and follows each
        // setText, while the tooltip becomes the description. Once a name is set, later captions
        // leave it alone.
        button.setAccessibleName(QStringLiteral("btnStack2"));
        button.setText(QStringLiteral("3 >"));
        QCOMPARE(button.accessibleName(), QStringLiteral("btnStack2"));
        QCOMPARE(button.text(), QStringLiteral("3 >"));
    }
};

QTEST_MAIN(ColorSpeedButtonTest)
#include "ColorSpeedButtonTest.moc"
