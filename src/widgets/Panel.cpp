/*
 * Keeps a fill colour, a caption colour and a caption, and repaints when any of them changes. The
 * fill and the word-wrapped, centred caption are drawn inside the contents rectangle, and QFrame
 * then draws the bevel. Mouse events are not handed to QFrame but re-emitted as signals. A left
 * press recorded in pressedInside_ turns a later left release inside the panel into clicked().
 */
#include "widgets/Panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

TPanel::TPanel(QWidget* parent)
    : QFrame(parent)
{
    // A new panel starts with no frame.
    SetBevel(false);
}

void TPanel::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
    emit colorChanged();
}

void TPanel::SetFontColor(TColor color)
{
    if (color == fontColor_)
        return;
    fontColor_ = color;
    update();
}

void TPanel::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void TPanel::SetBevel(bool raised)
{
    setFrameStyle(raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    setLineWidth(1);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    {
        // This painter is scoped to end before QFrame::paintEvent opens its own painter on the
        // same widget.
        QPainter painter(this);
        painter.fillRect(contentsRect(), ToQColor(color_));
        if (!caption_.isEmpty()) {
            painter.setPen(ToQColor(fontColor_));
            painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
        }
    }
    QFrame::paintEvent(event); // the frame, drawn by the style
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    // Any other button's press clears the flag. A right press between a left press and its release
    // therefore cancels the click.
    pressedInside_ = event->button() == Qt::LeftButton;
    emit mousePressed(event->button(), event->buttons(), event->position());
}

void TPanel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->buttons(), event->position());
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), event->buttons(), event->position());
    // A release outside rect() is not a click, even after a press inside.
    const bool isClick = pressedInside_ && event->button() == Qt::LeftButton
                         && rect().contains(event->position().toPoint());
    pressedInside_ = false;
    if (isClick)
        emit clicked();
}

} // namespace platform
