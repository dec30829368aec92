#pragma once

// Memory a large list held goes back to the system once the list is gone.
// glibc keeps freed blocks for the process's next allocations and returns
// only what lies at the top of its heap, so a list of a million lines,
// freed, would keep the process's resident size where it was, and a new
// copy made between the old one's remains would raise it round after round.

namespace platform {

// Returns the free memory of the allocator to the system, where the C
// library can (glibc); elsewhere nothing.
void ReturnFreedMemory();

} // namespace platform
