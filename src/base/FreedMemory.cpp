#include "base/FreedMemory.h"

// Any header of the C library says whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ReturnFreedBlocksEarly()
{
#if defined(__GLIBC__)
    // glibc's own starting bound; setting it keeps it there.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // No "fast bins": the per-thread cache still serves the blocks freed
    // and asked for again at once.
    mallopt(M_MXFAST, 0);
#endif
}

} // namespace platform
