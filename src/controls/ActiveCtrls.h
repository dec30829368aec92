#pragma once

#include "colour/ColorValue.h"
#include "desktop/PressedKeys.h"

#include <QLineEdit>

#include <functional>

// A single-line edit that shows where the user's attention is: while the
// mouse is over it the text takes ActiveColor; while it has the focus the
// text takes ActiveColor and the background ActiveBackGroundColor. When
// neither holds any more the normal colours come back. Colours set from
// outside (SetColor, SetFontColor, a palette or font change) become the new
// normal colours; the edit's own switching does not.
//
// clDefault shows the ordinary edit background (or text colour); system
// colours such as clBtnFace show what the desktop shows for them.
class TActiveEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TActiveEdit(QWidget* owner = nullptr);

    // Text colour while hovered or focused.
    TColor ActiveColor() const { return activeColor_; }
    void SetActiveColor(TColor value) { activeColor_ = value; }
    // Background colour while focused.
    TColor ActiveBackGroundColor() const { return activeBackGroundColor_; }
    void SetActiveBackGroundColor(TColor value) { activeBackGroundColor_ = value; }

    // The background colour now set.
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    // The text colour now set.
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);

    // A typed character (ASCII only, control characters such as '\r'
    // included); setting it to 0 drops the keystroke. A callback rather than
    // a signal because the handler answers through key.
    std::function<void(QObject* sender, char& key)> OnKeyPress;

signals:
    // Each is emitted after the edit has switched its colours for the same
    // event.
    void focusEntered();
    void focusLeft();
    void mouseEntered();
    void mouseLeft();
    void changed();  // any change of the text
    // A key released whose press the edit received; key is a Qt::Key value
    // (Qt::Key_Return for Enter).
    void keyReleased(int key, Qt::KeyboardModifiers shift);

protected:
    void ShowActive();
    void ShowNormal();

    void CMColorChanged();
    void CMFontChanged();
    void CMMouseEnter();
    void CMMouseLeave();
    void CMEnter();
    void CMExit();

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QColor Shown(TColor c, QPalette::ColorRole role) const;
    // Puts color_ and fontColor_ into the palette.
    void ApplyColors();

    TColor activeColor_ = clRed;
    TColor activeBackGroundColor_ = clDefault;
    TColor color_ = clDefault;
    TColor fontColor_ = clDefault;
    TColor normalColor_ = clBtnFace;
    TColor normalFontColor_ = clDefault;
    bool updating_ = false;
    bool highlightOnFocus_ = true;
    bool highlightOnHover_ = true;
    bool mouseInside_ = false;
    // True while ApplyColors sets the palette, so that the palette change it
    // causes is not taken for one made from outside.
    bool applying_ = false;
    // The colours ApplyColors put into the palette last.
    QColor appliedBase_;
    QColor appliedText_;
    platform::PressedKeys pressedKeys_;
};
