#pragma once

#include <malloc.h>

/// Makes the memory of a freed picture go back to the system. Left alone, the C library learns from
/// the first ones to keep blocks of their size on the heap, which then never shrinks.
inline void keepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
    constexpr int kLargeBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
#endif
}
