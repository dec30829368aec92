#include "widgets/Panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

TPanel::TPanel(QWidget* parent)
    : QFrame(parent)
{
    SetBevel(false);
}

void TPanel::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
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
    pressedInside_ = event->button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->buttons(), event->position());
}

void TPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(this, event->buttons(), event->position());
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->buttons(), event->position());
    const bool clicked = pressedInside_ && event->button() == Qt::LeftButton
                         && rect().contains(event->position().toPoint());
    pressedInside_ = false;
    if (clicked && OnClick)
        OnClick(this);
}

} // namespace platform
