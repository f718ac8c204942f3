// A fixed ring of the player's notifications (code and parameter), written by
// one side and read by another without a lock or an allocation: the playing
// thread must never wait for a window nor ask the heap for memory.  One
// writer at a time (the player writes under its own mutex) and one reader.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

template <size_t Capacity>
class TNoticeQueue {
  static_assert((Capacity & (Capacity - 1)) == 0, "a power of two");

 public:
  struct TNotice {
    int Code = 0;
    int Param = 0;
  };

  // False when the ring is full (the reader has fallen that far behind):
  // the notice is dropped and counted.
  bool Push(int code, int param) {
    const uint64_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) >= Capacity) {
      dropped_.fetch_add(1, std::memory_order_relaxed);
      return false;
    }
    slots_[tail & (Capacity - 1)] = {code, param};
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  bool Pop(TNotice& notice) {
    const uint64_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    notice = slots_[head & (Capacity - 1)];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

  // Notices written so far; the reader has taken them all when Taken() equals it.
  uint64_t Written() const { return tail_.load(std::memory_order_acquire); }
  uint64_t Taken() const { return head_.load(std::memory_order_acquire); }
  uint64_t Dropped() const { return dropped_.load(std::memory_order_relaxed); }

 private:
  std::array<TNotice, Capacity> slots_{};
  alignas(64) std::atomic<uint64_t> head_{0};
  alignas(64) std::atomic<uint64_t> tail_{0};
  std::atomic<uint64_t> dropped_{0};
};
