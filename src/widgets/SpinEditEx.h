#pragma once

#include "desktop/PressedKeys.h"

#include <QLineEdit>

namespace platform {

// A spin edit without arrow buttons: a left-aligned line edit for an integer
// in a range. Its text is the truth; the value is read from it. Up and Down
// step the value by one. Only a sign and digits can be typed; the program
// may set any text.
class TSpinEditEx : public QLineEdit {
    Q_OBJECT

public:
    explicit TSpinEditEx(QWidget* parent = nullptr);

    int MinValue() const { return min_; }
    void SetMinValue(int v);
    int MaxValue() const { return max_; }
    void SetMaxValue(int v);
    void setRange(int min, int max);

    // The value of an empty text or of a text that is no number.
    int NullValue() const { return null_; }
    void SetNullValue(int v) { null_ = v; }

    // The text's integer clamped to the range, or the null value.
    int Value() const;
    // Clamps v to the range and shows it.
    void SetValue(int v);

    QString Text() const { return text(); }
    // A text equal to the current one changes nothing.
    void SetText(const QString& text);

    QSize sizeHint() const override;

signals:
    // Whenever the text changes, typed or set by the program, before the
    // change returns. A receiver may set the text again.
    void changed();
    // A key whose press the edit received is released (Qt::Key code); the
    // repeats of a held key end in one release.
    void keyReleased(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Step(int delta);

    int min_ = 0;
    int max_ = 100;
    int null_ = 0;
    PressedKeys pressedKeys_;
};

} // namespace platform
