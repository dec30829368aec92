#pragma once

class QString;
class QWidget;

namespace platform {

// Qt gives a plain top-level QWidget the accessible role of a client area,
// which AT-SPI reports as a filler, so screen readers do not announce it as
// a window. Every top-level window of the program calls this once, in its
// constructor, and is then reported with the window role.
void MarkAsAccessibleWindow(QWidget* window);

// Gives every control below root that has no accessible name yet its
// caption (a button's text without its mnemonic mark, a group box's title),
// else its hint, else its object name. Labels are left to Qt, which names
// them after their text as it changes.
void NameControlsForAccessibility(QWidget* root);

// The control's object name, and its accessible name when one is given
// (else NameControlsForAccessibility finds one).
void NameControl(QWidget* control, const QString& objectName);
void NameControl(QWidget* control, const QString& objectName, const QString& accessibleName);
// The hint: the tooltip, which screen readers read as the description.
void SetHint(QWidget* control, const QString& hint);

} // namespace platform
