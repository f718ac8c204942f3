// Allocator of the song's event lists.
//
// A song of a million events is one block of 32 MB.  Handed out in 4 KiB
// pages that is 8,000 page faults the first time it is written, which on a
// virtual machine costs more than reading and merging the whole song; the
// undo snapshot pays the same again at every edit.  Blocks of 2 MiB and more
// are therefore aligned to 2 MiB and offered to the kernel for huge pages
// (where it hands them out only on request), which takes 16 faults instead.
// Smaller blocks come from the ordinary allocator.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace song_memory {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// A block of at least `bytes` (a multiple of kHugePage), aligned to kHugePage.
void* AllocateHuge(std::size_t bytes);
void FreeHuge(void* p) noexcept;
// Offers the whole 2 MiB pages inside [p, p + bytes) of a block not yet
// written (a song file's buffer) for huge pages; smaller blocks are left alone.
void HintHuge(void* p, std::size_t bytes) noexcept;
constexpr std::size_t HugeBytes(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
}  // namespace song_memory

template <class T>
struct SongAllocator {
  using value_type = T;

  SongAllocator() noexcept = default;
  template <class U>
  SongAllocator(const SongAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < song_memory::kHugePage) return std::allocator<T>().allocate(n);
    return static_cast<T*>(song_memory::AllocateHuge(song_memory::HugeBytes(bytes)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) < song_memory::kHugePage) std::allocator<T>().deallocate(p, n);
    else song_memory::FreeHuge(p);
  }

  friend bool operator==(const SongAllocator&, const SongAllocator&) noexcept { return true; }
};
