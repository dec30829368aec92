#include "controls/ActiveCtrls.h"

#include "colour/QtColor.h"

#include <QApplication>
#include <QKeyEvent>

TActiveEdit::TActiveEdit(QWidget* owner)
    : QLineEdit(owner)
{
    mUpdating = false;
    mHighlightOnFocus = true;
    mHighlightOnHover = true;
    mActiveColor = clRed;
    mNormalFontColor = mFontColor;
    mActiveBackGroundColor = mColor;
    mNormalColor = clBtnFace;
    connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange); });
    ShowNormal();
}

void TActiveEdit::SetColor(TColor value)
{
    if (value == mColor)
        return;
    mColor = value;
    ApplyColors();
    CMColorChanged();
}

void TActiveEdit::SetFontColor(TColor value)
{
    if (value == mFontColor)
        return;
    mFontColor = value;
    ApplyColors();
    CMFontChanged();
}

QColor TActiveEdit::Shown(TColor c, QPalette::ColorRole role) const
{
    // clDefault is "whatever an edit normally shows": the edit class's own
    // palette entry, not a fixed system colour.
    if (c == clDefault)
        return QApplication::palette(this).color(QPalette::Active, role);
    return platform::ToQColor(c);
}

void TActiveEdit::ApplyColors()
{
    QPalette pal = palette();
    mAppliedBase = Shown(mColor, QPalette::Base);
    mAppliedText = Shown(mFontColor, QPalette::Text);
    // The disabled group keeps the style's greyed look.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, mAppliedBase);
        pal.setColor(group, QPalette::Text, mAppliedText);
    }
    mApplying = true;
    setPalette(pal);
    mApplying = false;
}

void TActiveEdit::ShowActive()
{
    mUpdating = true;
    SetFontColor(mActiveColor);
    if (mHighlightOnFocus && hasFocus())
        SetColor(mActiveBackGroundColor);
    mUpdating = false;
}

void TActiveEdit::ShowNormal()
{
    mUpdating = true;
    SetFontColor(mNormalFontColor);
    SetColor(mNormalColor);
    mUpdating = false;
}

void TActiveEdit::CMColorChanged()
{
    if (!mUpdating)
        mNormalColor = mColor;
}

void TActiveEdit::CMFontChanged()
{
    if (!mUpdating)
        mNormalFontColor = mFontColor;
}

void TActiveEdit::CMMouseEnter()
{
    mMouseInside = true;
    if (mHighlightOnHover)
        ShowActive();
    Fire(OnMouseEnter);
}

void TActiveEdit::CMMouseLeave()
{
    mMouseInside = false;
    if (!(mHighlightOnFocus && hasFocus()))
        ShowNormal();
    Fire(OnMouseLeave);
}

void TActiveEdit::CMEnter()
{
    if (mHighlightOnFocus)
        ShowActive();
    Fire(OnEnter);
}

void TActiveEdit::CMExit()
{
    // Leaving the focus while the mouse is still over the edit restores
    // nothing: the active background stays until the mouse leaves.
    if (!(mMouseInside && mHighlightOnHover))
        ShowNormal();
    Fire(OnExit);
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
    mPressedKeys.Clear();
    CMExit();
}

void TActiveEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !mApplying) {
        // A palette set from outside: the colours it brings become the
        // edit's colours. Roles left as the edit set them change nothing,
        // so a desktop palette change is not taken for a new colour.
        const QColor base = palette().color(QPalette::Active, QPalette::Base);
        const QColor text = palette().color(QPalette::Active, QPalette::Text);
        if (base != mAppliedBase) {
            mAppliedBase = base;
            mColor = platform::FromQColor(base);
            CMColorChanged();
        }
        if (text != mAppliedText) {
            mAppliedText = text;
            mFontColor = platform::FromQColor(text);
            CMFontChanged();
        }
    } else if (event->type() == QEvent::FontChange) {
        CMFontChanged();
    }
}

void TActiveEdit::keyPressEvent(QKeyEvent* event)
{
    mPressedKeys.Pressed(event);
    const QString text = event->text();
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
    if (mPressedKeys.Released(event) && OnKeyUp)
        OnKeyUp(this, event->key(), event->modifiers());
}

void TActiveEdit::Fire(const std::function<void(QObject*)>& handler)
{
    if (handler)
        handler(this);
}
