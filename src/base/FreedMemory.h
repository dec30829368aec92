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

// From now on every large block (a list's text, its lines' table) is mapped
// apart and goes back to the system as soon as it is freed. glibc otherwise
// raises that bound to the size of each large block freed, so that the next
// copies of a list land in its heap, where they stay after the list is gone.
void MapLargeBlocksApart();

} // namespace platform
