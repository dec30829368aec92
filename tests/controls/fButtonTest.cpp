// The multi-line button: "~" in the caption, when it re-creates itself, and
// how a caption is laid out over the button.
#include "controls/fButton.h"

#include "TextLines.h"

#include <QTest>

namespace {

// Counts how often the button is re-created.
class CountingButton : public TfButton {
public:
    // Counts the calls of RecreateWnd. The override then runs the base, so the button otherwise
    // behaves as a plain TfButton.
    int recreated = 0;

protected:
    void RecreateWnd() override
    {
        ++recreated;
        TfButton::RecreateWnd();
    }
};

const QString LongCaption = QStringLiteral(
    "Delete duplicate Colors from the current Color list, press OK or Apply button to confirm");

// The text lines as painted, inside the frame.
std::vector<QRect> PaintedLines(TfButton& button)
{
    // grab renders the widget into a pixmap without showing it; the 4-pixel inset keeps the frame
    // out of the line search.
    const QImage image = button.grab().toImage();
    return TextLineBoxes(image, image.rect().adjusted(4, 4, -4, -4));
}

} // namespace

class fButtonTest : public QObject {
    Q_OBJECT

private slots:
    void aNewButtonIsMultiLineWithoutBeingRecreated()
    {
        CountingButton button;
        QVERIFY(button.Multiline());
        // Setting the value the button already has must not recreate it.
        button.SetMultiline(true);
        QCOMPARE(button.recreated, 0);
    }

    void aTildeIsALineBreak()
    {
        TfButton button;
        button.resize(120, 60);
        button.SetCaption(QStringLiteral("Delete~duplicates"));
        // Each "~" becomes "\r" in the widget text. Caption reads it back as "~", and the
        // accessible name has a blank in its place.
        QCOMPARE(button.text(), QStringLiteral("Delete\rduplicates"));
        QCOMPARE(button.Caption(), QStringLiteral("Delete~duplicates"));
        QCOMPARE(button.accessibleName(), QStringLiteral("Delete duplicates"));
        QCOMPARE(PaintedLines(button).size(), size_t(2));
    }

    void carriageReturnsSetOtherwiseReadBackAsTildes()
    {
        TfButton button;
        button.resize(120, 80);
        button.setText(QStringLiteral("One\rTwo\r\nThree"));
        // Each "\r" reads back as "~", while the "\n" after one stays as it is; the text still
        // paints as three lines.
        QCOMPARE(button.Caption(), QStringLiteral("One~Two~\nThree"));
        QCOMPARE(PaintedLines(button).size(), size_t(3));
    }

    void aLongCaptionWrapsCentredInsideTheButton()
    {
        TfButton button;
        QFont font = button.font();
        font.setPixelSize(15);
        button.setFont(font);
        button.resize(249, 78);
        button.SetCaption(LongCaption);
        const std::vector<QRect> lines = PaintedLines(button);
        QVERIFY2(lines.size() >= 2, qPrintable(QString::number(lines.size())));
        for (const QRect& line : lines) {
            // Every line stays inside the 4-pixel inset. For centring, a line from 20 to 228
            // leaves 20 on the left and 249 - 1 - 228 = 20 on the right.
            QVERIFY(line.left() > 4 && line.right() < 249 - 4);
            const int leftMargin = line.left();
            const int rightMargin = 249 - 1 - line.right();
            QVERIFY2(std::abs(leftMargin - rightMargin) <= 2,
                     qPrintable(QStringLiteral("%1 %2").arg(leftMargin).arg(rightMargin)));
        }
        // The block of lines sits in the middle of the button.
        const int top = lines.front().top();
        // The bottom margin is counted from the last pixel row, 77, so it compares with the top
        // margin counted from row 0.
        const int bottom = 78 - 1 - lines.back().bottom();
        QVERIFY2(std::abs(top - bottom) <= 4, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));
    }

    void withoutTheMultiLineStyleTheCaptionStaysOnOneLine()
    {
        CountingButton button;
        button.resize(249, 78);
        button.SetCaption(QStringLiteral("Two~Lines"));
        // Turning the style off recreates the button once, and the caption then paints on a single
        // line.
        button.SetMultiline(false);
        QCOMPARE(button.recreated, 1);
        QVERIFY(!button.Multiline());
        QCOMPARE(PaintedLines(button).size(), size_t(1));
        // Setting false again keeps the count at 1: only a change of the style recreates.
        button.SetMultiline(false);
        QCOMPARE(button.recreated, 1);
    }

    // Setting any caption, even the one it has, makes the button multi-line.
    void anyCaptionMakesTheButtonMultiLineAgain_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("same caption") << QStringLiteral("Two~Lines");
        QTest::newRow("other caption") << QStringLiteral("Other~Lines");
    }

    void anyCaptionMakesTheButtonMultiLineAgain()
    {
        QFETCH(QString, caption);
        CountingButton button;
        button.resize(249, 78);
        button.SetCaption(QStringLiteral("Two~Lines"));
        button.SetMultiline(false);
        // The count reaches 2: one recreation for SetMultiline(false) and one for this SetCaption,
        // whether or not the caption is new.
        button.SetCaption(caption);
        QVERIFY(button.Multiline());
        QCOMPARE(button.recreated, 2);
        QCOMPARE(button.Caption(), caption);
        QCOMPARE(PaintedLines(button).size(), size_t(2));
    }
};

QTEST_MAIN(fButtonTest)
#include "fButtonTest.moc"
