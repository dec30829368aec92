#pragma once

#include "colour/ColorValue.h"

#include <QPixmap>
#include <QSlider>
#include <QString>

namespace platform {

// A horizontal slider that paints a colour ramp with a marker at its
// position. The position is an integer 0..maximum; the right end of the ramp
// stands for `scale` (255 for a byte, 360 for a hue, whose last position is
// 359 because 360 is the same red as 0).
//
// Mouse drags, clicks, arrow and page keys and the wheel move it. Every real
// change of what the slider holds or shows ends in Changed(): the hint is
// refreshed, the slider repaints, and changed() is emitted before the
// assignment that caused it returns, carrying the slider's whole position
// (the byte, the hue, the saturation or the value).
class ColorSlider : public QSlider {
    Q_OBJECT
    // The whole position: the byte of a channel slider, the degrees of the
    // hue slider, the saturation or the value; clamped to the slider's range.
    Q_PROPERTY(int position READ Position WRITE SetPosition NOTIFY changed)

public:
    virtual int Position() const { return value(); }
    virtual void SetPosition(int position) { setValue(position); }

    // The tooltip text: "%value" becomes the position, then the colour
    // placeholders of the hint formatter ("%r", "%v", "%hex", ...) are
    // filled from the colour under the marker.
    QString HintFormat() const { return hintFormat_; }
    void SetHintFormat(const QString& format);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // What the slider holds or shows has changed (see above).
    void changed(int position);

protected:
    // Subclasses set their hint format once their colours are defined.
    ColorSlider(int maximum, int scale, QWidget* parent);

    int Scale() const { return scale_; }

    // The ramp's colour at t, 0 at the left end and 1 at the right.
    virtual TColor RampColorAt(double t) const = 0;
    // The colour the marker points at, for the hint's colour placeholders.
    virtual TColor SelectedColor() const = 0;
    // The position moved, by the user or through setValue.
    virtual void PositionChanged() { Changed(); }
    virtual void MouseReleased() {}

    void Changed();
    // The ramp's colours changed: the cached ramp is rebuilt before the next
    // paint, as it is after a change of size.
    void RampChanged() { rampValid_ = false; }

    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect RampRect() const;
    int PositionAt(int x) const;
    int MarkerX() const;
    const QPixmap& Ramp();
    void RefreshHint();

    int scale_;
    QString hintFormat_;
    QString derivedName_;
    QPixmap ramp_;
    bool rampValid_ = false;
};

// A slider over one byte of a colour, painted from black to the pure channel.
class ChannelSlider : public ColorSlider {
    Q_OBJECT

public:
    enum class Channel { Red, Green, Blue };

protected:
    ChannelSlider(Channel channel, const QString& hintFormat, QWidget* parent);

    TColor RampColorAt(double t) const override;
    TColor SelectedColor() const override;

private:
    TColor ChannelColor(int level) const;

    Channel channel_;
};

class TRColorPicker : public ChannelSlider {
    Q_OBJECT

public:
    explicit TRColorPicker(QWidget* parent = nullptr);
    int Red() const { return value(); }
    // Clamped to 0-255.
    void SetRed(int r) { setValue(r); }
};

class TGColorPicker : public ChannelSlider {
    Q_OBJECT

public:
    explicit TGColorPicker(QWidget* parent = nullptr);
    int Green() const { return value(); }
    void SetGreen(int g) { setValue(g); }
};

class TBColorPicker : public ChannelSlider {
    Q_OBJECT

public:
    explicit TBColorPicker(QWidget* parent = nullptr);
    int Blue() const { return value(); }
    void SetBlue(int b) { setValue(b); }
};

// A slider that holds a fraction 0..maximum/scale. Setting it to a whole
// number n stores n / scale; reading it gives the fraction times scale
// rounded half to even. The integer position of the slider follows the
// fraction, so keys, wheel and accessibility see whole steps.
class FractionSlider : public ColorSlider {
    Q_OBJECT

public:
    int Position() const override { return WholeFraction(); }
    void SetPosition(int position) override { SetWhole(position); }

signals:
    // A mouse button was released after a press on the slider.
    void mouseReleased();

protected:
    FractionSlider(int maximum, int scale, QWidget* parent);

    double Fraction() const { return fraction_; }
    int WholeFraction() const;
    void SetWhole(int n);

    void PositionChanged() override;
    void MouseReleased() override;

private:
    double fraction_ = 0;
};

// Hue 0-359 degrees across the colour circle at full saturation and value.
class THColorPicker : public FractionSlider {
    Q_OBJECT

public:
    explicit THColorPicker(QWidget* parent = nullptr);
    int Hue() const { return WholeFraction(); }
    // Stores h / 360, at most 359 / 360 and not below 0.
    void SetHue(int h) { SetWhole(h); }
    double RelHue() const { return Fraction(); }

protected:
    TColor RampColorAt(double t) const override;
    TColor SelectedColor() const override;
};

// A saturation or value slider that also takes a hue, which colours its ramp.
class ShadeSlider : public FractionSlider {
    Q_OBJECT

public:
    int Hue() const;
    // Stores h / 360 like the hue slider; a new hue repaints the ramp and
    // emits changed(), since the colour the slider shows has changed.
    void SetHue(int h);

protected:
    explicit ShadeSlider(QWidget* parent);

    double HueFraction() const { return hue_; }

private:
    double hue_ = 0;
};

class TSColorPicker : public ShadeSlider {
    Q_OBJECT

public:
    explicit TSColorPicker(QWidget* parent = nullptr);
    int Saturation() const { return WholeFraction(); }
    // Stores n / 255, clamped to 0-1.
    void SetSaturation(int n) { SetWhole(n); }
    double RelSaturation() const { return Fraction(); }

protected:
    TColor RampColorAt(double t) const override;
    TColor SelectedColor() const override;
};

// The value slider: black up to the full colour of its hue.
class TLVColorPicker : public ShadeSlider {
    Q_OBJECT

public:
    explicit TLVColorPicker(QWidget* parent = nullptr);
    int Value() const { return WholeFraction(); }
    // Stores n / 255, clamped to 0-1.
    void SetValue(int n) { SetWhole(n); }
    double RelValue() const { return Fraction(); }

protected:
    TColor RampColorAt(double t) const override;
    TColor SelectedColor() const override;
};

} // namespace platform
