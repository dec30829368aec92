#pragma once

#include <cmath>

// Rounds to the nearest integer, an exact half going to the even neighbour
// (2.5 gives 2, 3.5 gives 4). This is the processor's default rounding mode,
// which the program never changes.
inline int RoundHalfEven(double x)
{
    return static_cast<int>(std::nearbyint(x));
}
