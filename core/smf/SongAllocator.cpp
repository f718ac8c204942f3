#include "smf/SongAllocator.h"

#include <sys/mman.h>

#include <cstdint>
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

void HintHuge(void* p, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
  if (bytes < 2 * kHugePage) return;
  const auto from = (reinterpret_cast<std::uintptr_t>(p) + kHugePage - 1) / kHugePage * kHugePage;
  const auto to = (reinterpret_cast<std::uintptr_t>(p) + bytes) / kHugePage * kHugePage;
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)p;
  (void)bytes;
#endif
}

}  // namespace song_memory
