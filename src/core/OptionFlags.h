#pragma once

// The flags the options dialog shows and sets, as one value: those of the
// main window's unit of the same names.

struct TOptionFlags {
    bool lAuto = false;
    bool ShowColorNames = false;
    bool lEscapeButton = false;
    bool RowSelect = true;
    bool Portable = false;
};
