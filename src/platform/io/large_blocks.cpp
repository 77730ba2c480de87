#include "platform/io/large_blocks.h"

#include <cstdlib>  // names the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

// glibc raises its mmap threshold by itself after a large block is freed, up
// to 32 MB; this sets that ceiling from the start. Elsewhere the allocator's
// own rules stay.
void KeepLargeBlocksForReuse() {
#if defined(__GLIBC__)
  constexpr int kLargestHeapBlock = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

}  // namespace platform
