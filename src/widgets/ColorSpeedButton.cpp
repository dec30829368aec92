/*
 * Paints a tool button as a rounded box filled with its own colour. FaceColor derives the fill
 * from the stored colour: darkened when the button is down or checked, lightened when it is
 * enabled and hovered. CaptionColor picks the text colour against that face, and paintEvent draws
 * the box, edge, caption and focus frame from both. SetColor and the hover events schedule
 * repaints. setText keeps the accessible name following the caption, and event keeps the
 * accessible description following the tooltip.
 */
#include "widgets/ColorSpeedButton.h"

#include "colour/GeneralUtils.h"
#include "colour/QtColor.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

namespace {

// Moves a colour a part of the way towards another.
QColor Blend(const QColor& from, const QColor& to, double part)
{
    // Each channel moves the given part of the way and is rounded by adding 0.5 before truncation;
    // channels stay in 0..255, so this rounds half up. For example, red 200 towards black at 0.22
    // gives 200 - 44 + 0.5 = 156.5, which becomes 156. Alpha is not mixed, so the result is
    // opaque.
    auto mix = [part](int a, int b) { return static_cast<int>(a + (b - a) * part + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

} // namespace

TColorSpeedButton::TColorSpeedButton(QWidget* parent) : QToolButton(parent)
{
    // Hover events must be enabled for HoverEnter and HoverLeave to reach event(), which repaints
    // the face. Tab focus alone means a mouse click does not move the focus to the button.
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
}

void TColorSpeedButton::SetColor(TColor c)
{
    // An equal colour returns before update(), so neither a repaint nor colorChanged() follows it.
    // Receivers of the signal already see the new colour_.
    if (c == color_)
        return;
    color_ = c;
    update();
    emit colorChanged();
}

void TColorSpeedButton::setText(const QString& text)
{
    QToolButton::setText(text);
    // The name follows the caption only while it is empty or still equals the caption last copied
    // into derivedName_. A name set by the program differs from that copy, so later captions leave
    // it alone.
    if (accessibleName().isEmpty() || accessibleName() == derivedName_) {
        derivedName_ = text;
        setAccessibleName(text);
    }
}

TColor TColorSpeedButton::FaceColor() const
{
    const QColor base = ToQColor(color_);
    // Pressed or checked is tested first: a button held down under the mouse is darkened, not
    // lightened. A disabled button is never lightened.
    if (isDown() || isChecked())
        return FromQColor(Blend(base, Qt::black, 0.22));
    if (isEnabled() && underMouse())
        return FromQColor(Blend(base, Qt::white, 0.25));
    return FromQColor(base);
}

TColor TColorSpeedButton::CaptionColor() const
{
    // Derived from FaceColor() rather than color_, so the caption is chosen against the shade
    // actually painted, hover and press included.
    return ContrastColor(FaceColor());
}

QSize TColorSpeedButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // The width is the caption plus two average characters and 6 pixels, at least 32. For example,
    // a 40-pixel caption with 6-pixel characters gives 40 + 12 + 6 = 58.
    const int width = metrics.horizontalAdvance(text()) + 2 * metrics.averageCharWidth() + 6;
    return {std::max(width, 32), metrics.height() + 8};
}

void TColorSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Everything painted below, including the caption and focus frame, is drawn at half strength.
    if (!isEnabled())
        painter.setOpacity(0.5);

    const QColor face = ToQColor(FaceColor());
    // Down counts as hot even after the mouse has left, so a held button keeps the highlight edge.
    const bool hot = isEnabled() && (underMouse() || isDown());
    // A hovered button takes the highlight colour as its edge; otherwise
    // the edge is a darker shade of the face, so a white slot still shows.
    const QColor edge = hot ? palette().color(QPalette::Highlight) : Blend(face, Qt::black, 0.35);
    // The half-pixel inset centres the 1-pixel antialiased pen on whole pixels inside the widget
    // instead of splitting it across the border.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(face);
    painter.drawRoundedRect(box, 3, 3);

    QRect textRect = rect().adjusted(2, 1, -2, -1);
    // The caption shifts one pixel down and right while pressed.
    if (isDown())
        textRect.translate(1, 1);
    painter.setPen(ToQColor(CaptionColor()));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = face;
        // Antialiasing is switched off so the style draws the focus frame on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool TColorSpeedButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTipChange:
        setAccessibleDescription(toolTip());
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        update();
        break;
    default:
        break;
    }
    // The event always goes on to QToolButton, so its own handling of these events still runs.
    return QToolButton::event(event);
}

} // namespace platform
