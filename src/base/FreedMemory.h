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

// From now on freed memory can go back to the system (glibc):
// - every large block (a list's text, its lines' table) is mapped apart and
//   unmapped as soon as it is freed. glibc otherwise raises that bound to
//   the size of each large block freed, so that the next copies of a list
//   land in its heap, where they stay after the list is gone;
// - a small block freed joins its free neighbours at once, instead of
//   waiting in a list of blocks of its size. The lines a list is cut into
//   on several threads lie in those threads' heaps, which give back their
//   free top only when a free makes it large, never when trimmed.
void ReturnFreedBlocksEarly();

} // namespace platform
