#include "large_blocks.h"

#include <cstdlib>  // names the C library in use

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// A 256×256 picture and larger; smaller blocks stay in the heap, where they are quick to reuse.
constexpr int kLargeBlock = 256 * 1024;
}  // namespace

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    // Setting it fixes it: the library no longer raises it as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}
