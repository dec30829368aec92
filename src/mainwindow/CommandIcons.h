#pragma once

#include <QIcon>

// Icons of the main window's commands: the desktop theme's icon where it has
// one, else a small picture drawn here, so the buttons never go blank.
namespace CommandIcons {

QIcon Copy();
QIcon Paste();
QIcon ColorDialog();
QIcon Invert();
QIcon OpenList();
QIcon ListToStack();
QIcon AddToList();
QIcon DeleteFromList();
QIcon NewList();
QIcon EditList();
QIcon StayOnTop();
QIcon SendToTray();
// The size button: it shrinks the expanded window, and expands the compact one.
QIcon Shrink();
QIcon Expand();
QIcon Options();
QIcon CloseApplication();
QIcon About();
QIcon Help();
QIcon TitleBar();
// The tray's picture of the program.
QIcon Application();

} // namespace CommandIcons
