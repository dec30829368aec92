#include "controls/fButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr QChar CR(13);
constexpr QChar Tilde(u'~');

} // namespace

TfButton::TfButton(QWidget* owner)
    : QPushButton(owner)
{
    multiline_ = true;
    // The platform creates the window after construction, with the style
    // Multiline has by then.
    CreateParams();
}

void TfButton::SetMultiline(bool value)
{
    if (value == multiline_)
        return;
    multiline_ = value;
    RecreateWnd();
}

QString TfButton::GetCaption() const
{
    QString caption = text();
    caption.replace(CR, Tilde);
    return caption;
}

void TfButton::SetCaption(const QString& value)
{
    if (value != GetCaption()) {
        SetMultiline(true);
        QString shown = value;
        shown.replace(Tilde, CR);
        setText(shown);
        setAccessibleName(QString(shown).replace(CR, QLatin1Char(' ')));
        update();
    }
    SetMultiline(true);
}

void TfButton::RecreateWnd()
{
    CreateParams();
    updateGeometry();
    update();
}

void TfButton::CreateParams()
{
    multilineStyle_ = multiline_;
}

void TfButton::paintEvent(QPaintEvent* event)
{
    if (!multilineStyle_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the frame, the bevel and the focus; the text is laid
    // out here, since a push button of the style never wraps.
    QString lines = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // A CR, an LF or both break the line, as in the multi-line style.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(CR, QLatin1Char('\n'));
    // Lines keep the style's button margin clear of the frame on both sides.
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this)
                     .adjusted(margin, 0, -margin, 0);
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.drawItemText(area, flags, option.palette, isEnabled(), lines, QPalette::ButtonText);
}
