/*
 * Implements TActiveEdit's highlighting. Qt's enter, leave and focus events reach the CM handlers,
 * which switch colours through ShowActive and ShowNormal. Those two raise updating_ so that
 * CMColorChanged and CMFontChanged do not record the switch as new normal colours. ApplyColors
 * writes the Active and Inactive palette groups. changeEvent takes any palette it did not set as
 * new colours.
 */
#include "controls/ActiveCtrls.h"

#include "colour/QtColor.h"

#include <QApplication>
#include <QKeyEvent>

TActiveEdit::TActiveEdit(QWidget* owner)
    : QLineEdit(owner)
{
    updating_ = false;
    highlightOnFocus_ = true;
    highlightOnHover_ = true;
    activeColor_ = clRed;
    normalFontColor_ = fontColor_;
    activeBackGroundColor_ = color_;
    normalColor_ = clBtnFace;
    connect(this, &QLineEdit::textChanged, this, &TActiveEdit::changed);
    // ShowNormal applies the starting look. SetFontColor returns early because the text colour is
    // already clDefault, but SetColor's change from clDefault to clBtnFace runs ApplyColors, which
    // writes both roles.
    ShowNormal();
}

void TActiveEdit::SetColor(TColor value)
{
    if (value == color_)
        return;
    color_ = value;
    ApplyColors();
    CMColorChanged();
}

void TActiveEdit::SetFontColor(TColor value)
{
    if (value == fontColor_)
        return;
    fontColor_ = value;
    ApplyColors();
    CMFontChanged();
}

QColor TActiveEdit::Shown(TColor c, QPalette::ColorRole role) const
{
    // clDefault is "whatever an edit normally shows": the edit class's own
    // palette entry, not a fixed system colour.
    if (c == clDefault)
        return QApplication::palette(this).color(QPalette::Active, role);
    // Other values go through system-colour resolution, so clBtnFace shows the palette's button
    // colour.
    return platform::ToQColor(c);
}

void TActiveEdit::ApplyColors()
{
    QPalette pal = palette();
    appliedBase_ = Shown(color_, QPalette::Base);
    appliedText_ = Shown(fontColor_, QPalette::Text);
    // The disabled group keeps the style's greyed look.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, appliedBase_);
        pal.setColor(group, QPalette::Text, appliedText_);
    }
    applying_ = true;
    setPalette(pal);
    applying_ = false;
}

void TActiveEdit::ShowActive()
{
    updating_ = true;
    SetFontColor(activeColor_);
    // Hovering alone changes only the text; the background switches only while focused.
    if (highlightOnFocus_ && hasFocus())
        SetColor(activeBackGroundColor_);
    updating_ = false;
}

void TActiveEdit::ShowNormal()
{
    updating_ = true;
    SetFontColor(normalFontColor_);
    SetColor(normalColor_);
    updating_ = false;
}

void TActiveEdit::CMColorChanged()
{
    if (!updating_)
        normalColor_ = color_;
}

void TActiveEdit::CMFontChanged()
{
    if (!updating_)
        normalFontColor_ = fontColor_;
}

void TActiveEdit::CMMouseEnter()
{
    mouseInside_ = true;
    if (highlightOnHover_)
        ShowActive();
    emit mouseEntered();
}

void TActiveEdit::CMMouseLeave()
{
    mouseInside_ = false;
    // While focus highlighting holds, the active look stays, so the mouse leaving restores
    // nothing.
    if (!(highlightOnFocus_ && hasFocus()))
        ShowNormal();
    emit mouseLeft();
}

void TActiveEdit::CMEnter()
{
    if (highlightOnFocus_)
        ShowActive();
    emit focusEntered();
}

void TActiveEdit::CMExit()
{
    // Leaving the focus while the mouse is still over the edit restores
    // nothing: the active background stays until the mouse leaves.
    if (!(mouseInside_ && highlightOnHover_))
        ShowNormal();
    emit focusLeft();
}

void TActiveEdit::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    CMMouseEnter();
}

void TActiveEdit::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    CMMouseLeave();
}

void TActiveEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    CMEnter();
}

void TActiveEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    pressedKeys_.Clear();
    CMExit();
}

void TActiveEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !applying_) {
        // A palette set from outside: the colours it brings become the
        // edit's colours. Roles left as the edit set them change nothing,
        // so a desktop palette change is not taken for a new colour.
        const QColor base = palette().color(QPalette::Active, QPalette::Base);
        const QColor text = palette().color(QPalette::Active, QPalette::Text);
        if (base != appliedBase_) {
            appliedBase_ = base;
            // This is set directly rather than through SetColor, so the palette is not rewritten.
            // The value comes from Qt with a zero top byte, so an outside palette never yields
            // clDefault or a system colour.
            color_ = platform::FromQColor(base);
            CMColorChanged();
        }
        if (text != appliedText_) {
            appliedText_ = text;
            fontColor_ = platform::FromQColor(text);
            CMFontChanged();
        }
    } else if (event->type() == QEvent::FontChange) {
        // Re-records the current text colour as the normal one, unless a switch is in progress.
        CMFontChanged();
    }
}

void TActiveEdit::keyPressEvent(QKeyEvent* event)
{
    // The press is recorded before the callback can drop the keystroke.
    pressedKeys_.Pressed(event);
    const QString text = event->text();
    // Only a single ASCII character reaches the callback. Other keys, such as arrows with empty
    // text, go straight to the edit.
    if (OnKeyPress && text.size() == 1 && text.at(0).unicode() < 0x80) {
        char key = static_cast<char>(text.at(0).unicode());
        OnKeyPress(this, key);
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TActiveEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    if (pressedKeys_.Released(event))
        emit keyReleased(event->key(), event->modifiers());
}
