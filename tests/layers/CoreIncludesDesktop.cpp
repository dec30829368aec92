// Compiled only by the layering test, which expects it to fail: the core
// layer sees no header of the desktop layer above it.
#include "desktop/Dialogs.h"
