#pragma once

// The generated list the list editor's benchmarks work on: names of a few
// words, some in quotes with a comma, with repeats in name and colour so
// the duplicate searches find some. The same seed gives the same bytes, so
// the in-process benchmark and the one from outside time the same list.

#include <string>

std::string LargeColorListBytes(int entries);
