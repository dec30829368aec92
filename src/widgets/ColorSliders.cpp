#include "widgets/ColorSliders.h"

#include "colour/ColorSpaceConv.h"
#include "colour/FormatHint.h"
#include "colour/QtColor.h"
#include "colour/Rounding.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

#include <algorithm>

namespace platform {

namespace {

// Room beside the ramp for the marker's arrows: the arrows are as wide as
// twice MarkerHalfWidth, so the ramp is inset by that much at both ends and
// a marker at either end is drawn whole.
constexpr int MarkerHalfWidth = 4;
constexpr int ArrowHeight = 4;
constexpr int HueScale = 360;
constexpr int ByteScale = 255;

// The part of a hint format before its first placeholder, without the
// separator after it: "Red: %value" names the slider "Red".
QString NameFromHint(const QString& format)
{
    QString name = format.left(format.indexOf(QLatin1Char('%'))).trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    name = name.trimmed();
    return name.isEmpty() ? format.trimmed() : name;
}

} // namespace

// ---------------------------------------------------------------------------
// ColorSlider

ColorSlider::ColorSlider(int maximum, int scale, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), scale_(scale)
{
    setRange(0, maximum);
    setSingleStep(1);
    setPageStep(scale / 16);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ColorSlider::SetHintFormat(const QString& format)
{
    if (format == hintFormat_)
        return;
    hintFormat_ = format;
    // A name the program gave the slider stays; one taken from the previous
    // hint follows the new hint.
    if (accessibleName().isEmpty() || accessibleName() == derivedName_) {
        derivedName_ = NameFromHint(format);
        setAccessibleName(derivedName_);
    }
    RefreshHint();
}

void ColorSlider::RefreshHint()
{
    const std::string withValue = ReplaceAllNoCase(hintFormat_.toStdString(), "%value",
                                                   std::to_string(value()));
    const QString hint = QString::fromStdString(FormatHint(withValue, SelectedColor()));
    setToolTip(hint);
    setAccessibleDescription(hint);
}

void ColorSlider::Changed()
{
    RefreshHint();
    update();
    emit changed(Position());
}

QSize ColorSlider::sizeHint() const
{
    return {2 * MarkerHalfWidth + 200, 2 * ArrowHeight + 14};
}

QSize ColorSlider::minimumSizeHint() const
{
    return {2 * MarkerHalfWidth + 40, 2 * ArrowHeight + 8};
}

void ColorSlider::sliderChange(SliderChange change)
{
    QSlider::sliderChange(change);
    if (change == SliderValueChange)
        PositionChanged();
}

QRect ColorSlider::RampRect() const
{
    return rect().adjusted(MarkerHalfWidth, ArrowHeight, -MarkerHalfWidth, -ArrowHeight);
}

int ColorSlider::PositionAt(int x) const
{
    const QRect ramp = RampRect();
    const double span = std::max(1, ramp.width() - 1);
    const double t = std::clamp((x - ramp.left()) / span, 0.0, 1.0);
    return std::clamp(RoundHalfEven(t * scale_), minimum(), maximum());
}

int ColorSlider::MarkerX() const
{
    const QRect ramp = RampRect();
    return ramp.left() + RoundHalfEven(static_cast<double>(value()) / scale_ * (ramp.width() - 1));
}

const QPixmap& ColorSlider::Ramp()
{
    // A new size or pixel density shows as a pixmap of another size.
    const qreal ratio = devicePixelRatioF();
    const QSize size = RampRect().size() * ratio;
    if (rampValid_ && ramp_.size() == size)
        return ramp_;

    // One row of colours, repeated down the ramp's height.
    QImage image(size.width(), std::max(1, size.height()), QImage::Format_RGB32);
    const int last = std::max(1, size.width() - 1);
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(0));
    for (int i = 0; i < size.width(); ++i) {
        row[i] = platform::ToQRgb(RampColorAt(static_cast<double>(i) / last));
    }
    for (int y = 1; y < image.height(); ++y)
        std::copy_n(row, size.width(), reinterpret_cast<QRgb*>(image.scanLine(y)));

    ramp_ = QPixmap::fromImage(image);
    ramp_.setDevicePixelRatio(ratio);
    rampValid_ = true;
    return ramp_;
}

void ColorSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect ramp = RampRect();
    if (ramp.width() <= 0 || ramp.height() <= 0)
        return;
    if (!isEnabled())
        painter.setOpacity(0.45);

    painter.drawPixmap(ramp.topLeft(), Ramp());

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = ramp.adjusted(-1, -1, 1, 1);
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);

    // The marker: a light line three pixels wide centred on the position,
    // with a dark edge so that it shows on every colour, and an arrow above
    // and below it.
    const int x = MarkerX();
    painter.fillRect(QRect(x - 2, ramp.top(), 5, ramp.height()), QColor(0, 0, 0, 190));
    painter.fillRect(QRect(x - 1, ramp.top(), 3, ramp.height()), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QColor arrow = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         hasFocus() ? QPalette::Highlight : QPalette::WindowText);
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow);
    const double cx = x + 0.5;
    QPainterPath arrows;
    arrows.moveTo(cx - MarkerHalfWidth, 0);
    arrows.lineTo(cx + MarkerHalfWidth, 0);
    arrows.lineTo(cx, ArrowHeight);
    arrows.closeSubpath();
    const double bottom = height();
    arrows.moveTo(cx - MarkerHalfWidth, bottom);
    arrows.lineTo(cx + MarkerHalfWidth, bottom);
    arrows.lineTo(cx, bottom - ArrowHeight);
    arrows.closeSubpath();
    painter.drawPath(arrows);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = ramp.adjusted(-2, -2, 2, 2);
        focus.backgroundColor = palette().color(QPalette::Window);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setOpacity(1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColorSlider::mousePressEvent(QMouseEvent* event)
{
    // Every button's press is taken, so that its release comes back here
    // and reports; only the left button moves the slider.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    setSliderDown(true);
    setValue(PositionAt(event->position().toPoint().x()));
}

void ColorSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown() || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();
    setValue(PositionAt(event->position().toPoint().x()));
}

void ColorSlider::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && isSliderDown()) {
        // Moves may have been merged; the release says where the pointer ended.
        setValue(PositionAt(event->position().toPoint().x()));
        setSliderDown(false);
    }
    MouseReleased();
}

// ---------------------------------------------------------------------------
// Red, green and blue

ChannelSlider::ChannelSlider(Channel channel, const QString& hintFormat, QWidget* parent)
    : ColorSlider(ByteScale, ByteScale, parent), channel_(channel)
{
    SetHintFormat(hintFormat);
}

TColor ChannelSlider::ChannelColor(int level) const
{
    switch (channel_) {
    case Channel::Red: return RGBToColor(level, 0, 0);
    case Channel::Green: return RGBToColor(0, level, 0);
    case Channel::Blue: return RGBToColor(0, 0, level);
    }
    return 0;
}

TColor ChannelSlider::RampColorAt(double t) const
{
    return ChannelColor(RoundHalfEven(t * ByteScale));
}

TColor ChannelSlider::SelectedColor() const
{
    return ChannelColor(value());
}

TRColorPicker::TRColorPicker(QWidget* parent)
    : ChannelSlider(Channel::Red, QString::fromLatin1(RedHintFormat), parent)
{
}

TGColorPicker::TGColorPicker(QWidget* parent)
    : ChannelSlider(Channel::Green, QString::fromLatin1(GreenHintFormat), parent)
{
}

TBColorPicker::TBColorPicker(QWidget* parent)
    : ChannelSlider(Channel::Blue, QString::fromLatin1(BlueHintFormat), parent)
{
}

// ---------------------------------------------------------------------------
// Fractions

FractionSlider::FractionSlider(int maximum, int scale, QWidget* parent)
    : ColorSlider(maximum, scale, parent)
{
}

int FractionSlider::WholeFraction() const
{
    return RoundHalfEven(fraction_ * Scale());
}

void FractionSlider::SetWhole(int n)
{
    const double fraction = static_cast<double>(std::clamp(n, minimum(), maximum())) / Scale();
    if (fraction == fraction_)
        return;
    fraction_ = fraction;
    // The position follows; its own change notice finds the fraction
    // already stored and stops there.
    setValue(WholeFraction());
    Changed();
}

void FractionSlider::PositionChanged()
{
    SetWhole(value());
}

void FractionSlider::MouseReleased()
{
    emit mouseReleased();
}

THColorPicker::THColorPicker(QWidget* parent)
    : FractionSlider(HueScale - 1, HueScale, parent)
{
    SetHintFormat(QString::fromLatin1(HueHintFormat));
}

TColor THColorPicker::RampColorAt(double t) const
{
    // t = 1 is hue 360, the same red as t = 0.
    return HSVToColor(t < 1 ? t : 0, 1, 1);
}

TColor THColorPicker::SelectedColor() const
{
    return HSVToColor(RelHue(), 1, 1);
}

ShadeSlider::ShadeSlider(QWidget* parent)
    : FractionSlider(ByteScale, ByteScale, parent)
{
}

int ShadeSlider::Hue() const
{
    return RoundHalfEven(hue_ * HueScale);
}

void ShadeSlider::SetHue(int h)
{
    const double hue = static_cast<double>(std::clamp(h, 0, HueScale - 1)) / HueScale;
    if (hue == hue_)
        return;
    hue_ = hue;
    RampChanged();
    Changed();
}

TSColorPicker::TSColorPicker(QWidget* parent)
    : ShadeSlider(parent)
{
    SetHintFormat(QString::fromLatin1(SaturationHintFormat));
}

TColor TSColorPicker::RampColorAt(double t) const
{
    return HSVToColor(HueFraction(), t, 1);
}

TColor TSColorPicker::SelectedColor() const
{
    return HSVToColor(HueFraction(), RelSaturation(), 1);
}

TLVColorPicker::TLVColorPicker(QWidget* parent)
    : ShadeSlider(parent)
{
    SetHintFormat(QString::fromLatin1(ValueHintFormat));
}

TColor TLVColorPicker::RampColorAt(double t) const
{
    return HSVToColor(HueFraction(), 1, t);
}

TColor TLVColorPicker::SelectedColor() const
{
    return HSVToColor(HueFraction(), 1, RelValue());
}

} // namespace platform
