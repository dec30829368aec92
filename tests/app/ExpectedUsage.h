#pragma once

// The usage text the executable prints for --help and after an unknown
// option, as the user reads it; both command-line tests expect it.
inline constexpr const char* ExpectedUsage =
    "Usage: hueharvester [options]\n"
    "HueHarvester picks colours from the screen and keeps them as text.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Shows this help.\n"
    "  -v, --version  Shows the version.\n"
    "\n"
    "Qt's own options, such as -platform <name> or -style <style>, work too.\n";
