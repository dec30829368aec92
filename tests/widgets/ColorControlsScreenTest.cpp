// The colour controls on a real X screen: what the user sees is what they
// hold. Set HH_SCREENSHOT to a file name to keep a picture of the window.
#include "widgets/ColorSliders.h"
#include "widgets/ColorSpeedButton.h"
#include "widgets/SpinEditEx.h"

#include "ColorTestUtils.h"
#include "colour/ColorSpaceConv.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace platform;

namespace {

TColor ScreenPixel(const QPoint& global)
{
    const QImage grab = QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    const QRgb p = grab.pixel(0, 0);
    return RGBToColor(qRed(p), qGreen(p), qBlue(p));
}

// The window of the test: the six sliders with their letters and spin
// edits, and two stack buttons, as the main window will group them.
struct ControlsWindow {
    QWidget window;
    TRColorPicker* red = new TRColorPicker;
    TGColorPicker* green = new TGColorPicker;
    TBColorPicker* blue = new TBColorPicker;
    THColorPicker* hue = new THColorPicker;
    TSColorPicker* sat = new TSColorPicker;
    TLVColorPicker* val = new TLVColorPicker;
    QList<TSpinEditEx*> edits;
    TColorSpeedButton* stack1 = new TColorSpeedButton;
    TColorSpeedButton* stack2 = new TColorSpeedButton;

    ControlsWindow()
    {
        window.setWindowTitle(QStringLiteral("Colour controls"));
        auto* grid = new QGridLayout(&window);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(4);
        const QList<QPair<QString, QWidget*>> rows = {
            {"R", red}, {"G", green}, {"B", blue}, {"H", hue}, {"S", sat}, {"V", val}};
        const int values[] = {232, 19, 19, 0, 235, 232};
        for (int i = 0; i < rows.size(); ++i) {
            auto* label = new QLabel(rows[i].first);
            label->setAccessibleName(rows[i].first);
            auto* edit = new TSpinEditEx;
            edit->setAccessibleName(QStringLiteral("sp") + rows[i].first);
            edit->setRange(0, i == 3 ? 360 : 255);
            edit->SetValue(values[i]);
            edits << edit;
            grid->addWidget(label, i, 0);
            grid->addWidget(rows[i].second, i, 1);
            grid->addWidget(edit, i, 2);
        }
        stack1->setText(QStringLiteral("1 >"));
        stack2->setText(QStringLiteral("2 >"));
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(4);
        buttons->addWidget(stack1);
        buttons->addWidget(stack2);
        buttons->addStretch();
        grid->addLayout(buttons, 6, 1, 1, 2);

        // The start colour of the program, #E81313.
        red->SetRed(232);
        green->SetGreen(19);
        blue->SetBlue(19);
        hue->SetHue(0);
        sat->SetHue(0);
        val->SetHue(0);
        sat->SetSaturation(235);
        val->SetValue(232);
        stack1->SetColor(0x1313E8);
        stack2->SetColor(0x80FFFF);

        window.resize(300, window.sizeHint().height());
        window.move(40, 40);
    }
};

// A point of a slider's ramp near t (0 the left end, 1 the right) and the
// exact fraction of the ramp that its pixel shows.
struct RampSpot {
    QPoint global;
    double t;
};

RampSpot RampPoint(const ColorSlider& slider, double t)
{
    // Inset as the slider draws its ramp: 4 pixels each side for the marker's arrows.
    const int left = 4;
    const int span = slider.width() - 9;
    const int i = qRound(t * span);
    return {slider.mapToGlobal(QPoint(left + i, slider.height() / 2)), static_cast<double>(i) / span};
}

TColor ScreenPixel(const RampSpot& spot)
{
    return ScreenPixel(spot.global);
}

} // namespace

class ColorControlsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenShowsTheRampsAndTheButtonColours()
    {
        ControlsWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::qWait(100);

        QCOMPARE_COLOR(ScreenPixel(RampPoint(*w.green, 0)), clBlack);
        QCOMPARE_COLOR(ScreenPixel(RampPoint(*w.green, 1)), 0x00FF00);
        QCOMPARE_COLOR(ScreenPixel(RampPoint(*w.blue, 1)), 0xFF0000);
        const RampSpot hueSpot = RampPoint(*w.hue, 0.5);
        QCOMPARE_COLOR(ScreenPixel(hueSpot), HSVToColor(hueSpot.t, 1, 1));
        QCOMPARE_COLOR(ScreenPixel(RampPoint(*w.sat, 0)), clWhite);
        QCOMPARE_COLOR(ScreenPixel(RampPoint(*w.val, 0)), clBlack);
        // The red slider's marker at 232 of 255.
        QCOMPARE_COLOR(ScreenPixel(RampPoint(*w.red, 232.0 / 255)), clWhite);
        QCOMPARE_COLOR(ScreenPixel(w.stack1->mapToGlobal(QPoint(4, w.stack1->height() / 2))), 0x1313E8);
        QCOMPARE_COLOR(ScreenPixel(w.stack2->mapToGlobal(QPoint(4, w.stack2->height() / 2))), 0x80FFFF);

        // A new hue on the value slider repaints its ramp on the screen.
        w.val->SetHue(120);
        QTest::qWait(50);
        const RampSpot valSpot = RampPoint(*w.val, 0.25);
        QCOMPARE_COLOR(ScreenPixel(valSpot), HSVToColor(120 / 360.0, 1, valSpot.t));
        w.val->SetHue(0);
        QTest::qWait(50);

        const QString shot = qEnvironmentVariable("HH_SCREENSHOT");
        if (!shot.isEmpty()) {
            const QRect frame = w.window.frameGeometry();
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(),
                                                                 frame.height()).save(shot));
        }
    }
};

QTEST_MAIN(ColorControlsScreenTest)
#include "ColorControlsScreenTest.moc"
