#pragma once

class QWidget;

namespace platform {

// Qt gives a plain top-level QWidget the accessible role of a client area,
// which AT-SPI reports as a filler, so screen readers do not announce it as
// a window. Every top-level window of the program calls this once, in its
// constructor, and is then reported with the window role.
void MarkAsAccessibleWindow(QWidget* window);

} // namespace platform
