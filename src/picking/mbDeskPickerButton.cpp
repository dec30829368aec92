/*
 * A click runs a whole pick synchronously: aboutToPick, then the modal picking form, then
 * pickEnded. SelectFromScreen builds the form around the button's own pointer watcher, routes its
 * colour signal and its key and wheel callbacks back through the button, copies the hint settings
 * and blocks in ShowModal. screenForm_ points at the form only while SelectFromScreen runs.
 */
#include "picking/mbDeskPickerButton.h"

#include "colour/FormatHint.h"

#include <memory>

TmbDeskPickerButton::TmbDeskPickerButton(QWidget* parent)
    : QPushButton(parent)
    , screenHintFormat_(QString::fromLatin1(DefaultScreenHintFormat))
{
    setAccessibleName(QStringLiteral("mbDeskPickerButton"));
    connect(this, &QAbstractButton::clicked, this, &TmbDeskPickerButton::Click);
}

void TmbDeskPickerButton::Click()
{
    emit aboutToPick();
    SelectFromScreen();
    emit pickEnded();
}

void TmbDeskPickerButton::SelectFromScreen()
{
    // Owned here and freed on every way out, also when showing it fails.
    auto form = std::make_unique<TScreenForm>(nullptr, &pointer_);
    screenForm_ = form.get();
    // Forget is destroyed before form, in reverse order of declaration, so screenForm_ is already
    // nullptr when the form is freed, also if ShowModal throws.
    struct Forget {
        TScreenForm*& slot;
        ~Forget() { slot = nullptr; }
    } forget{screenForm_};

    TScreenForm* screen = form.get();
    connect(screen, &TScreenForm::selColorChanged, this, [this, screen] { ScreenFormSelColorChange(screen); });
    form->OnScreenKeyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) {
        ScreenFormKeyDown(sender, key, shift);
    };
    form->OnMouseWheelDown = [this](QObject* sender, Qt::KeyboardModifiers shift, QPoint pos, bool& handled) {
        ScreenFormMouseWheelDown(sender, shift, pos, handled);
    };
    form->OnMouseWheelUp = [this](QObject* sender, Qt::KeyboardModifiers shift, QPoint pos, bool& handled) {
        ScreenFormMouseWheelUp(sender, shift, pos, handled);
    };
    // Set before ShowModal, which returns only after the form has closed.
    form->SetShowHint(showScreenHint_);
    form->SetHintFormat(screenHintFormat_);
    form->ShowModal();
}

void TmbDeskPickerButton::ScreenFormSelColorChange(TScreenForm* form)
{
    // Copied out, so the last colour, clNone after a cancel, stays readable once the form is
    // freed.
    selectedColor_ = form->SelectedColor();
    emit selColorChanged();
}

void TmbDeskPickerButton::ScreenFormKeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift)
{
    // The form's sender is replaced by the button; Key goes by reference, so a change the handler
    // makes reaches the form.
    if (OnScreenKeyDown)
        OnScreenKeyDown(this, Key, Shift);
}

void TmbDeskPickerButton::ScreenFormMouseWheelDown(QObject*, Qt::KeyboardModifiers Shift, QPoint MousePos,
                                                   bool& Handled)
{
    // Without a handler, Handled keeps the value the form passed in.
    if (OnSelMouseWheelDown)
        OnSelMouseWheelDown(this, Shift, MousePos, Handled);
}

void TmbDeskPickerButton::ScreenFormMouseWheelUp(QObject*, Qt::KeyboardModifiers Shift, QPoint MousePos,
                                                 bool& Handled)
{
    if (OnSelMouseWheelUp)
        OnSelMouseWheelUp(this, Shift, MousePos, Handled);
}
