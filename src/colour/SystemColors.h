#pragma once

#include "colour/ColorValue.h"

namespace platform {

// The colour the desktop shows for a system-colour index (the Win32
// COLOR_* numbering that stored colour values use), taken from the
// application palette; 0 for an index with no counterpart.
TColor GetSysColor(int index);

// Resolves a system colour to the colour shown for it, then clears the top
// byte of any value.
TColor ColorToRGB(TColor c);

} // namespace platform
