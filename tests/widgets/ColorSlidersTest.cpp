/*
 * Checks the colour sliders: the red, green and blue byte sliders, and the hue, saturation and
 * value sliders, which also report mouse releases as FractionSlider. Values arrive through
 * setters, the position property, keys, the wheel and the mouse, and each change is watched
 * through the changed signal. That signal is expected only when the stored value really changes
 * after clamping to its range. Pixels are read from off-screen grabs at fixed ramp points, so the
 * size that MakeSlider and MakeByteSlider give fixes where the ramp lies. Tooltips, accessible
 * names and the accessibility value interface are checked against the values held.
 */
#include "widgets/ColorSliders.h"

#include "ColorTestUtils.h"
#include "colour/ColorSpaceConv.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include <memory>
#include <vector>

using namespace platform;

namespace {

// Width and height that give a ramp of 200 x 14 pixels starting at (4, 4).
constexpr int SliderWidth = 208;
// 4 pixels above the ramp, 14 ramp rows and 4 below.
constexpr int SliderHeight = 22;
constexpr int RampLeft = 4;
// The last ramp column: 4 + 199, since the 200 columns run from 0 to 199.
constexpr int RampRight = 203;
// Row 4 + 7, in the middle of the 14 ramp rows.
constexpr int RampMiddleY = 11;

// grab renders the widget off screen, so no window has to be shown. Red lands in the low byte of
// TColor, which is why pure red reads 0x0000FF in the ramp cases.
TColor PixelAt(QWidget& w, int x, int y)
{
    const QImage image = w.grab().toImage();
    const QRgb p = image.pixel(x, y);
    return RGBToColor(qRed(p), qGreen(p), qBlue(p));
}

// Default-constructed and given the size the ramp constants assume.
template <typename Slider>
std::unique_ptr<Slider> MakeSlider()
{
    auto slider = std::make_unique<Slider>();
    slider->resize(SliderWidth, SliderHeight);
    return slider;
}

// Counts the changed() signals of a slider and what the slider held at each.
struct ChangeLog {
    // Holds the value the receiver read at each signal, so both the order and the values can be
    // compared.
    std::vector<int> seen;
    int count() const { return static_cast<int>(seen.size()); }
};

// The reader and writer of one of the three byte sliders, so that one table
// of cases covers all three.
struct ByteSlider {
    // Owns the widget. get and set capture a raw pointer to it, so they are usable only while
    // slider still holds that widget.
    std::unique_ptr<ColorSlider> slider;
    std::function<int()> get;
    std::function<void(int)> set;
};

// which selects the slider: 0 is red, 1 is green, and any other number is blue.
ByteSlider MakeByteSlider(int which)
{
    ByteSlider b;
    switch (which) {
    case 0: {
        auto* s = new TRColorPicker;
        b.slider.reset(s);
        b.get = [s] { return s->Red(); };
        b.set = [s](int v) { s->SetRed(v); };
        break;
    }
    case 1: {
        auto* s = new TGColorPicker;
        b.slider.reset(s);
        b.get = [s] { return s->Green(); };
        b.set = [s](int v) { s->SetGreen(v); };
        break;
    }
    default: {
        auto* s = new TBColorPicker;
        b.slider.reset(s);
        b.get = [s] { return s->Blue(); };
        b.set = [s](int v) { s->SetBlue(v); };
        break;
    }
    }
    b.slider->resize(SliderWidth, SliderHeight);
    return b;
}

// Counts how often the ramp's colours are computed.
class CountingSaturationSlider : public TSColorPicker {
public:
    // Mutable because RampColorAt is const; it goes up once per computed ramp colour.
    mutable int rampColors = 0;

protected:
    // Calls the base, so the colours drawn are unchanged and only the count is added.
    TColor RampColorAt(double t) const override
    {
        ++rampColors;
        return TSColorPicker::RampColorAt(t);
    }
};

// Counts only the presses that reach the form itself, to show whether the slider passes them on.
class PressCountingForm : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

class ColorSlidersTest : public QObject {
    Q_OBJECT

private slots:
    void byteSlidersClampAndNotifyOnlyOnRealChange_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("red") << 0;
        QTest::newRow("green") << 1;
        QTest::newRow("blue") << 2;
    }

    void byteSlidersClampAndNotifyOnlyOnRealChange()
    {
        QFETCH(int, which);
        ByteSlider b = MakeByteSlider(which);
        ChangeLog log;
        QObject::connect(b.slider.get(), &ColorSlider::changed, [&] { log.seen.push_back(b.get()); });

        // Trace: 100 changes; 100 again does not; 300 clamps to 255 and changes; 255 does not; -7
        // clamps to 0 and changes; 0 does not; 1 changes.
        b.set(100);
        b.set(100);
        b.set(300);
        b.set(255);
        b.set(-7);
        b.set(0);
        b.set(1);

        // The receiver ran once per real change and saw the new value.
        QCOMPARE(log.seen, (std::vector<int>{100, 255, 0, 1}));
        QCOMPARE(b.get(), 1);
    }

    // Each slider's position property reads and writes its whole value
    // (byte, degrees, saturation, value), and its notice carries the new
    // value; an equal value notifies nothing.
    void propertiesNotifyWithTheirValue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("read");
        QTest::newRow("red") << QStringLiteral("R") << 200 << 200;
        QTest::newRow("green clamped") << QStringLiteral("G") << 300 << 255;
        QTest::newRow("blue") << QStringLiteral("B") << 7 << 7;
        QTest::newRow("hue clamped") << QStringLiteral("H") << 360 << 359;
        QTest::newRow("saturation") << QStringLiteral("S") << 128 << 128;
        QTest::newRow("value") << QStringLiteral("V") << 64 << 64;
    }

    void propertiesNotifyWithTheirValue()
    {
        QFETCH(QString, kind);
        const QByteArray property("position");
        QFETCH(int, written);
        QFETCH(int, read);
        std::unique_ptr<ColorSlider> slider;
        if (kind == QStringLiteral("R"))
            slider = std::make_unique<TRColorPicker>();
        else if (kind == QStringLiteral("G"))
            slider = std::make_unique<TGColorPicker>();
        else if (kind == QStringLiteral("B"))
            slider = std::make_unique<TBColorPicker>();
        else if (kind == QStringLiteral("H"))
            slider = std::make_unique<THColorPicker>();
        else if (kind == QStringLiteral("S"))
            slider = std::make_unique<TSColorPicker>();
        else
            slider = std::make_unique<TLVColorPicker>();
        // The property is looked up by name, and its notify signal must be changed so that
        // bindings follow it.
        const QMetaProperty meta = slider->metaObject()->property(slider->metaObject()->indexOfProperty(property));
        QVERIFY(meta.isValid());
        QCOMPARE(meta.notifySignal().name(), QByteArray("changed"));
        QSignalSpy spy(slider.get(), &ColorSlider::changed);
        // setProperty succeeds even when the value is clamped; the read and the signal's first
        // argument then give the clamped value, for example 360 becomes 359 for hue.
        QVERIFY(slider->setProperty(property, written));
        QCOMPARE(slider->property(property).toInt(), read);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), read);
        // Writing back the value just read is no change, so the spy count stays at 1.
        QVERIFY(slider->setProperty(property, read));
        QCOMPARE(spy.count(), 1);
    }

    void aHandlerThatSetsTheSameValueAgainEndsTheCascade()
    {
        TRColorPicker red;
        int calls = 0;
        QObject::connect(&red, &ColorSlider::changed, [&] {
            ++calls;
            // Writing the value just set is no change and emits nothing, so the handler runs once
            // instead of calling itself again.
            red.SetRed(red.Red());
        });
        red.SetRed(42);
        QCOMPARE(calls, 1);
        QCOMPARE(red.Red(), 42);
    }

    void hueStoresWholeDegreesAsFractionsUpTo359()
    {
        THColorPicker hue;
        std::vector<double> seen;
        QObject::connect(&hue, &ColorSlider::changed, [&] { seen.push_back(hue.RelHue()); });

        hue.SetHue(180);
        QCOMPARE(hue.RelHue(), 0.5);
        QCOMPARE(hue.Hue(), 180);

        hue.SetHue(360);
        QCOMPARE(hue.RelHue(), 359.0 / 360.0);
        QCOMPARE(hue.Hue(), 359);

        hue.SetHue(359);  // the same fraction: no change
        // 1000 clamps to 359, the value already held, and emits nothing; -20 clamps to 0 and
        // emits.
        hue.SetHue(1000);
        hue.SetHue(-20);
        QCOMPARE(hue.RelHue(), 0.0);
        QCOMPARE(hue.Hue(), 0);

        QCOMPARE(seen, (std::vector<double>{0.5, 359.0 / 360.0, 0.0}));
    }

    void everyWholeHueReadsBackUnchanged()
    {
        // n / 360 * 360 lands just below or above n for many n, so a read
        // that truncated or rounded up would lose or gain a degree.
        THColorPicker hue;
        // The saturation slider keeps a hue as well, and its whole-degree read must give back the
        // same n.
        TSColorPicker sat;
        for (int n = 0; n < 360; ++n) {
            hue.SetHue(n);
            sat.SetHue(n);
            QCOMPARE(hue.RelHue(), n / 360.0);
            QCOMPARE(hue.Hue(), n);
            QCOMPARE(sat.Hue(), n);
        }
    }

    void saturationAndValueStoreBytesAsFractions()
    {
        TSColorPicker sat;
        TLVColorPicker val;
        for (int n = 0; n <= 255; ++n) {
            sat.SetSaturation(n);
            val.SetValue(n);
            // Exact comparisons: the slider must store n / 255 itself, not a value with a rounding
            // error.
            QCOMPARE(sat.RelSaturation(), n / 255.0);
            QCOMPARE(val.RelValue(), n / 255.0);
            QCOMPARE(sat.Saturation(), n);
            QCOMPARE(val.Value(), n);
        }
        // Out-of-range bytes clamp to the ends: 256 gives 1.0 and -1 gives 0.0.
        sat.SetSaturation(256);
        val.SetValue(-1);
        QCOMPARE(sat.RelSaturation(), 1.0);
        QCOMPARE(val.RelValue(), 0.0);
    }

    // The log is read straight after the calls, with no event loop run, so each notice must be
    // sent during its setter call.
    void fractionSlidersNotifySynchronouslyOnlyOnRealChange()
    {
        TSColorPicker sat;
        TLVColorPicker val;
        ChangeLog satLog;
        ChangeLog valLog;
        QObject::connect(&sat, &ColorSlider::changed, [&] { satLog.seen.push_back(sat.Saturation()); });
        QObject::connect(&val, &ColorSlider::changed, [&] { valLog.seen.push_back(val.Value()); });

        sat.SetSaturation(200);
        sat.SetSaturation(200);
        sat.SetSaturation(400);
        sat.SetSaturation(255);
        val.SetValue(0);  // already 0
        val.SetValue(17);

        // 200 emits, 200 again does not, 400 clamps to 255 and emits, and 255 again does not.
        QCOMPARE(satLog.seen, (std::vector<int>{200, 255}));
        QCOMPARE(valLog.seen, (std::vector<int>{17}));
    }

    void aNewHueOnSaturationAndValueSlidersRepaintsAndNotifies()
    {
        auto sat = MakeSlider<TSColorPicker>();
        auto val = MakeSlider<TLVColorPicker>();
        // Markers in the middle, away from the ends the test reads.
        sat->SetSaturation(128);
        val->SetValue(128);
        ChangeLog satLog;
        ChangeLog valLog;
        QObject::connect(sat.get(), &ColorSlider::changed, [&] { satLog.seen.push_back(sat->Hue()); });
        QObject::connect(val.get(), &ColorSlider::changed, [&] { valLog.seen.push_back(val->Hue()); });

        // Full saturation and value sit at the right end: hue 0 is red there.
        QCOMPARE_COLOR(PixelAt(*sat, RampRight, RampMiddleY), 0x0000FF);
        QCOMPARE_COLOR(PixelAt(*val, RampRight, RampMiddleY), 0x0000FF);

        // The first call on each slider emits. The repeated 120 on sat emits nothing, and 480 on
        // val clamps to 359, which differs from 120 and emits.
        sat->SetHue(120);
        val->SetHue(120);
        sat->SetHue(120);
        val->SetHue(480);  // limited to 359
        QCOMPARE(satLog.seen, (std::vector<int>{120}));
        QCOMPARE(valLog.seen, (std::vector<int>{120, 359}));
        // The hue changes no position.
        QCOMPARE(sat->Saturation(), 128);
        QCOMPARE(val->Value(), 128);

        // The new hue shows at full saturation on the right end. The left end of the saturation
        // ramp is white at any hue, and the left end of the value ramp is black.
        QCOMPARE_COLOR(PixelAt(*sat, RampRight, RampMiddleY), HSVToColor(120 / 360.0, 1, 1));
        QCOMPARE_COLOR(PixelAt(*sat, RampLeft, RampMiddleY), clWhite);
        QCOMPARE_COLOR(PixelAt(*val, RampRight, RampMiddleY), HSVToColor(359 / 360.0, 1, 1));
        QCOMPARE_COLOR(PixelAt(*val, RampLeft, RampMiddleY), clBlack);
    }

    void rampsRunFromBlackToThePureChannel_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("pure");
        // The expected colours have red in the low byte and blue in the high byte.
        QTest::newRow("red") << 0 << int(0x0000FF);
        QTest::newRow("green") << 1 << int(0x00FF00);
        QTest::newRow("blue") << 2 << int(0xFF0000);
    }

    void rampsRunFromBlackToThePureChannel()
    {
        QFETCH(int, which);
        QFETCH(int, pure);
        ByteSlider b = MakeByteSlider(which);
        b.set(128);  // marker in the middle, away from both ends
        QCOMPARE_COLOR(PixelAt(*b.slider, RampLeft, RampMiddleY), clBlack);
        QCOMPARE_COLOR(PixelAt(*b.slider, RampRight, RampMiddleY), pure);
    }

    void theMarkerFollowsThePosition()
    {
        auto red = MakeSlider<TRColorPicker>();
        // The marker is a light line three pixels wide with dark edges,
        // centred on the pixel of the position.
        const auto markerAt = [&](int x) {
            // A marker at x needs three white pixels from x - 1 to x + 1 and a dark red channel at
            // x + 2, so a plain bright ramp pixel does not count.
            return PixelAt(*red, x, RampMiddleY) == clWhite && PixelAt(*red, x - 1, RampMiddleY) == clWhite
                   && PixelAt(*red, x + 1, RampMiddleY) == clWhite
                   && RedOf(PixelAt(*red, x + 2, RampMiddleY)) < 0x80;
        };
        // 0 and 255 put the marker on the first and last ramp columns.
        red->SetRed(0);
        QVERIFY(markerAt(RampLeft));
        red->SetRed(255);
        QVERIFY(markerAt(RampRight));
        QVERIFY(!markerAt(RampLeft));
        red->SetRed(128);  // 128 / 255 of 199 pixels is 99.9
        QVERIFY(markerAt(RampLeft + 100));
        QVERIFY(!markerAt(RampRight));
    }

    void theRampIsBuiltOnceAndRebuiltOnlyForNewSizeOrHue()
    {
        CountingSaturationSlider sat;
        sat.resize(SliderWidth, SliderHeight);
        // The first grab computes one colour for each of the 200 ramp columns.
        sat.grab();
        QCOMPARE(sat.rampColors, 200);  // one per column of the ramp

        sat.grab();
        sat.SetSaturation(90);  // the marker moves over the same ramp
        sat.grab();
        QCOMPARE(sat.rampColors, 200);

        sat.SetHue(30);
        sat.grab();
        // A new hue rebuilds the 200 colours: 200 + 200 = 400.
        QCOMPARE(sat.rampColors, 400);

        sat.resize(SliderWidth + 50, SliderHeight);
        sat.grab();
        // Adding 50 pixels to the width makes a ramp of 250 columns: 400 + 250 = 650.
        QCOMPARE(sat.rampColors, 650);
    }

    void screenReadersSeeASliderWithItsNameAndValue()
    {
        TRColorPicker red;
        THColorPicker hue;
        red.SetRed(128);
        hue.SetHue(360);
        // The interfaces come from the accessibility framework; the value interface gives the
        // clamped hue of 359 and a maximum of 359, not 360.
        QAccessibleInterface* redFace = QAccessible::queryAccessibleInterface(&red);
        QAccessibleInterface* hueFace = QAccessible::queryAccessibleInterface(&hue);
        QVERIFY(redFace && hueFace);
        QCOMPARE(redFace->role(), QAccessible::Slider);
        QCOMPARE(redFace->text(QAccessible::Name), QStringLiteral("Red"));
        QVERIFY(redFace->valueInterface() && hueFace->valueInterface());
        QCOMPARE(redFace->valueInterface()->currentValue().toInt(), 128);
        QCOMPARE(hueFace->valueInterface()->currentValue().toInt(), 359);
        QCOMPARE(hueFace->valueInterface()->maximumValue().toInt(), 359);
    }

    void hueRampShowsTheSpectrum()
    {
        auto hue = MakeSlider<THColorPicker>();
        hue->SetHue(300);
        // Pixel i of the 200-pixel ramp shows hue i / 199 of the circle.
        for (int i : {0, 33, 66, 100, 199}) {
            // At i = 199 the fraction is 1.0, the full circle, which shows the same colour as hue
            // 0.
            QCOMPARE_COLOR(PixelAt(*hue, RampLeft + i, RampMiddleY),
                           HSVToColor(i < 199 ? i / 199.0 : 0, 1, 1));
        }
    }

    void mouseDragsChangeTheValueAndReleaseEmitsMouseReleased()
    {
        auto hue = MakeSlider<THColorPicker>();
        hue->show();
        QVERIFY(QTest::qWaitForWindowExposed(hue.get()));
        ChangeLog log;
        int mouseUps = 0;
        QObject::connect(hue.get(), &ColorSlider::changed, [&] { log.seen.push_back(hue->Hue()); });
        // The check inside the handler fails the test if the slider still counts as held down when
        // the release notice arrives.
        QObject::connect(hue.get(), &FractionSlider::mouseReleased, [&] {
            ++mouseUps;
            QCOMPARE(hue->isSliderDown(), false);
        });

        const int y = RampMiddleY;
        QTest::mousePress(hue.get(), Qt::LeftButton, {}, QPoint(RampLeft + 100, y));
        QCOMPARE(mouseUps, 0);
        QTest::mouseMove(hue.get(), QPoint(RampRight + 30, y));  // beyond the end
        QTest::mouseMove(hue.get(), QPoint(RampLeft - 30, y));   // before the start
        QTest::mouseRelease(hue.get(), Qt::LeftButton, {}, QPoint(RampLeft + 50, y));

        // 100 / 199 of 360 is 180.9 -> 181; the far end is 360, kept at 359.
        QCOMPARE(log.seen, (std::vector<int>{181, 359, 0, RoundHueAt(50)}));
        QCOMPARE(mouseUps, 1);

        // Other buttons move nothing, but their release still reports.
        QTest::mouseClick(hue.get(), Qt::RightButton, {}, QPoint(RampLeft + 150, y));
        QCOMPARE(log.count(), 4);
        QCOMPARE(mouseUps, 2);
    }

    void pressesStayWithTheSliderAndDoNotReachItsForm()
    {
        // The form behind a slider (a window that can be dragged by its
        // face) must not see presses that were meant for the slider.
        PressCountingForm form;
        auto* sat = new TSColorPicker(&form);
        sat->setGeometry(10, 10, SliderWidth, SliderHeight);
        form.resize(SliderWidth + 20, SliderHeight + 20);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int mouseUps = 0;
        QObject::connect(sat, &FractionSlider::mouseReleased, [&] { ++mouseUps; });

        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mouseClick(form.windowHandle(), button, {}, QPoint(10 + RampRight, 10 + RampMiddleY));
        QCOMPARE(form.presses, 0);
        QCOMPARE(mouseUps, 3);
        // The left click at the right end sets full saturation.
        QCOMPARE(sat->Saturation(), 255);
    }

    void aClickWithoutMovingSetsThePositionUnderThePointer()
    {
        auto val = MakeSlider<TLVColorPicker>();
        val->show();
        QVERIFY(QTest::qWaitForWindowExposed(val.get()));
        int changes = 0;
        int mouseUps = 0;
        QObject::connect(val.get(), &ColorSlider::changed, [&] { ++changes; });
        QObject::connect(val.get(), &FractionSlider::mouseReleased, [&] { ++mouseUps; });
        // A press and a release at one point with no move still count as one change, to 255 at the
        // right end.
        QTest::mouseClick(val.get(), Qt::LeftButton, {}, QPoint(RampRight, RampMiddleY));
        QCOMPARE(val->Value(), 255);
        QCOMPARE(changes, 1);
        QCOMPARE(mouseUps, 1);
    }

    void keysAndWheelStepThePosition()
    {
        auto green = MakeSlider<TGColorPicker>();
        auto sat = MakeSlider<TSColorPicker>();
        int greenChanges = 0;
        int satChanges = 0;
        QObject::connect(green.get(), &ColorSlider::changed, [&] { ++greenChanges; });
        QObject::connect(sat.get(), &ColorSlider::changed, [&] { ++satChanges; });

        green->SetGreen(10);
        // Trace: 10 emits, Right gives 11, Down gives 10, Left gives 9 and End gives 255, which
        // makes 5 changes; Right at 255 emits nothing.
        QTest::keyClick(green.get(), Qt::Key_Right);
        QCOMPARE(green->Green(), 11);
        QTest::keyClick(green.get(), Qt::Key_Down);
        QTest::keyClick(green.get(), Qt::Key_Left);
        QCOMPARE(green->Green(), 9);
        QTest::keyClick(green.get(), Qt::Key_End);
        QCOMPARE(green->Green(), 255);
        QTest::keyClick(green.get(), Qt::Key_Right);  // at the end: no change
        // Down steps the value down just like Left.
        QCOMPARE(greenChanges, 5);

        sat->SetSaturation(100);
        QTest::keyClick(sat.get(), Qt::Key_Up);
        QCOMPARE(sat->Saturation(), 101);
        QCOMPARE(sat->RelSaturation(), 101 / 255.0);
        QTest::keyClick(sat.get(), Qt::Key_Home);
        QCOMPARE(sat->RelSaturation(), 0.0);

        const QPoint at(RampLeft + 20, RampMiddleY);
        // One notch up (an angle delta of 120) raises the saturation. The step size is not
        // checked, only that the value stays a whole byte stored as n / 255.
        QWheelEvent wheel(at, sat->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(sat.get(), &wheel);
        QVERIFY(sat->Saturation() > 0);
        QCOMPARE(sat->RelSaturation(), sat->Saturation() / 255.0);
        // 100, Up, Home and the wheel make the four saturation changes.
        QCOMPARE(satChanges, 4);
    }

    void hintsShowTheCurrentValue()
    {
        TRColorPicker red;
        THColorPicker hue;
        TLVColorPicker val;
        red.SetRed(128);
        hue.SetHue(360);
        val.SetValue(200);
        // The default hint is the channel name and the clamped whole value; the value slider's
        // accessible description follows the same text.
        QCOMPARE(red.toolTip(), QStringLiteral("Red: 128"));
        QCOMPARE(hue.toolTip(), QStringLiteral("Hue: 359"));
        QCOMPARE(val.toolTip(), QStringLiteral("Value: 200"));
        QCOMPARE(red.accessibleName(), QStringLiteral("Red"));
        QCOMPARE(val.accessibleDescription(), QStringLiteral("Value: 200"));
        val.SetHue(200);
        // After the hue change, every value from 0 to 255 must still show in the hint as the exact
        // byte.
        for (int n = 0; n <= 255; ++n) {
            val.SetValue(n);
            QCOMPARE(val.toolTip(), QStringLiteral("Value: %1").arg(n));
        }

        TSColorPicker sat;
        sat.SetSaturation(77);
        // %value in the format becomes the position byte.
        sat.SetHintFormat(QStringLiteral("Saturation: %value"));
        QCOMPARE(sat.toolTip(), QStringLiteral("Saturation: 77"));
        sat.SetHintFormat(QStringLiteral("Sat %value of %hex"));
        sat.SetHue(240);
        // %hex becomes the colour at this saturation and hue, at full value. With hue 240 and 77
        // of 255, red and green are 255 × (1 − 77/255) = 178, which is B2, and blue is FF.
        QCOMPARE(sat.toolTip(), QStringLiteral("Sat 77 of #B2B2FF"));
        QCOMPARE(sat.accessibleName(), QStringLiteral("Sat"));

        // A name the program chose is kept when the hint changes.
        red.setAccessibleName(QStringLiteral("RedColorPicker"));
        red.SetHintFormat(QStringLiteral("R: %value"));
        QCOMPARE(red.accessibleName(), QStringLiteral("RedColorPicker"));
        QCOMPARE(red.toolTip(), QStringLiteral("R: 128"));
    }

private:
    // pixel / 199 of 360 degrees, rounded to nearest and capped at 359. For example 50 gives
    // 90.45, so 90, and 199 gives 360, which is kept at 359.
    static int RoundHueAt(int pixel) { return std::min(359, static_cast<int>(std::nearbyint(pixel / 199.0 * 360))); }
};

QTEST_MAIN(ColorSlidersTest)
#include "ColorSlidersTest.moc"
