#pragma once

#include "colour/ColorValue.h"
#include "picking/ScreenWin.h"

#include <QPushButton>
#include <QString>

// The "Click and Pick" button: a click opens the full-screen picking form
// modally and reports every colour it reads, the last one being the pick
// (or clNone after a cancel).
class TmbDeskPickerButton : public QPushButton {
    Q_OBJECT

public:
    explicit TmbDeskPickerButton(QWidget* parent = nullptr);

    QString ScreenHintFormat() const { return screenHintFormat_; }
    void SetScreenHintFormat(const QString& value) { screenHintFormat_ = value; }
    bool ShowScreenHint() const { return showScreenHint_; }
    void SetShowScreenHint(bool value) { showScreenHint_ = value; }
    // The last colour the picking form reported.
    TColor SelectedColor() const { return selectedColor_; }

    // Callbacks rather than signals because the handler answers through Key
    // or Handled.
    TScreenForm::TKeyEvent OnScreenKeyDown;
    TScreenForm::TMouseWheelUpDownEvent OnSelMouseWheelDown;
    TScreenForm::TMouseWheelUpDownEvent OnSelMouseWheelUp;

    // Opens the picking form and returns when it has closed.
    void SelectFromScreen();
    // The picking form while it is open, else nullptr.
    TScreenForm* ScreenForm() const { return screenForm_; }

signals:
    // On a click, before the pick starts (slots connected to clicked() after
    // construction run only once the pick has ended).
    void aboutToPick();
    // The picking form reported a colour; SelectedColor holds it.
    void selColorChanged();
    // The picking form has closed after a click: SelectedColor holds the
    // pick, or clNone after a cancel.
    void pickEnded();

private:
    void Click();
    void ScreenFormSelColorChange(TScreenForm* form);
    void ScreenFormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void ScreenFormMouseWheelDown(QObject* Sender, Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled);
    void ScreenFormMouseWheelUp(QObject* Sender, Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled);

    QString screenHintFormat_;
    bool showScreenHint_ = false;
    TColor selectedColor_ = clNone;
    TScreenForm* screenForm_ = nullptr;
    ExactPointer pointer_;
};
