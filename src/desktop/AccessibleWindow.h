#pragma once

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

} // namespace platform
