#include "SongAllocator.h"

#include <sys/mman.h>

#include <cstdlib>

namespace song_memory {

void* AllocateHuge(std::size_t bytes) {
  void* p = std::aligned_alloc(kHugePage, bytes);
  if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Only a hint: where huge pages are off or unknown, the block stays as it is.
  ::madvise(p, bytes, MADV_HUGEPAGE);
#endif
  return p;
}

void FreeHuge(void* p) noexcept { std::free(p); }

}  // namespace song_memory
