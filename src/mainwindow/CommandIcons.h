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

} // namespace CommandIcons
