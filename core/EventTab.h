// One song event: a short array of signed 32-bit cells (delta, status, data).
//
// A song of a million events used to hold one heap block per event; opening it
// spent a third of its time having the kernel hand out pages for them, and the
// undo snapshot made a million more.  Nearly every event of a song is a channel
// message (3-4 cells), an End of Track (3), a tempo (6), a time signature (7)
// or a short lyric, so the cells live inside the object up to kInline of them
// and only a longer SysEx or text takes a heap block.  A list of events is then
// one flat block: copying it (the undo snapshot) is a copy of that memory,
// moving an event copies 32 bytes and never throws.
//
// The interface is the part of std::vector<int32_t> the engine uses, with the
// same meaning; iterators are plain pointers, so an event is a contiguous range
// (std::span<const int32_t> takes it as it is).
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <stdexcept>

class alignas(8) TEventTab {
 public:
  using value_type = int32_t;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = int32_t&;
  using const_reference = const int32_t&;
  using pointer = int32_t*;
  using const_pointer = const int32_t*;
  using iterator = int32_t*;
  using const_iterator = const int32_t*;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  // Cells kept inside the object: everything up to a time signature.
  static constexpr size_type kInline = 7;

  TEventTab() noexcept = default;
  TEventTab(std::initializer_list<int32_t> cells) { assign(cells.begin(), cells.end()); }
  template <std::input_iterator It>
  TEventTab(It first, It last) {
    assign(first, last);
  }
  explicit TEventTab(size_type n, int32_t value = 0) { assign(n, value); }
  TEventTab(const TEventTab& other) {
    if (!other.onHeap()) {
      word_ = other.word_;
      std::memcpy(slots_, other.slots_, sizeof slots_);
    } else {
      assign(other.begin(), other.end());
    }
  }
  TEventTab(TEventTab&& other) noexcept { take(other); }
  TEventTab& operator=(const TEventTab& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  TEventTab& operator=(TEventTab&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  TEventTab& operator=(std::initializer_list<int32_t> cells) {
    assign(cells.begin(), cells.end());
    return *this;
  }
  ~TEventTab() { release(); }

  // --- access ----------------------------------------------------------------
  size_type size() const noexcept { return word_ & kSizeMask; }
  bool empty() const noexcept { return size() == 0; }
  size_type capacity() const noexcept { return onHeap() ? static_cast<uint32_t>(slots_[0]) : kInline; }
  static constexpr size_type max_size() noexcept { return kSizeMask; }
  int32_t* data() noexcept { return onHeap() ? heap() : slots_; }
  const int32_t* data() const noexcept { return onHeap() ? heap() : slots_; }
  int32_t& operator[](size_type i) noexcept { return data()[i]; }
  const int32_t& operator[](size_type i) const noexcept { return data()[i]; }
  int32_t& at(size_type i) {
    if (i >= size()) throw std::out_of_range("TEventTab::at");
    return data()[i];
  }
  const int32_t& at(size_type i) const {
    if (i >= size()) throw std::out_of_range("TEventTab::at");
    return data()[i];
  }
  int32_t& front() noexcept { return data()[0]; }
  const int32_t& front() const noexcept { return data()[0]; }
  int32_t& back() noexcept { return data()[size() - 1]; }
  const int32_t& back() const noexcept { return data()[size() - 1]; }

  iterator begin() noexcept { return data(); }
  iterator end() noexcept { return data() + size(); }
  const_iterator begin() const noexcept { return data(); }
  const_iterator end() const noexcept { return data() + size(); }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

  // --- size --------------------------------------------------------------------
  void reserve(size_type n) {
    if (n > capacity()) grow(n, size());
  }
  // Back inside the object when the cells fit there again.
  void shrink_to_fit() noexcept {
    if (!onHeap() || size() > kInline) return;
    int32_t* cells = heap();
    const uint32_t n = static_cast<uint32_t>(size());
    std::memcpy(slots_, cells, n * sizeof(int32_t));
    std::free(cells);
    word_ = n;
  }
  void clear() noexcept { setSize(0); }
  void resize(size_type n) { resize(n, 0); }
  void resize(size_type n, int32_t value) {
    const size_type old = size();
    if (n > old) {
      reserve(n);
      std::fill(data() + old, data() + n, value);
    }
    setSize(n);
  }
  void push_back(int32_t value) {
    const size_type n = size();
    if (n == capacity()) grow(grownCapacity(n + 1), n);
    data()[n] = value;
    setSize(n + 1);
  }
  int32_t& emplace_back(int32_t value) {
    push_back(value);
    return back();
  }
  void pop_back() noexcept { setSize(size() - 1); }

  // --- whole contents --------------------------------------------------------
  template <std::input_iterator It>
  void assign(It first, It last) {
    if constexpr (std::forward_iterator<It>) {
      const size_type n = checkedSize(static_cast<size_type>(std::distance(first, last)));
      if (n > capacity()) {
        release();
        word_ = 0;
        grow(n, 0);
      }
      std::copy(first, last, data());
      setSize(n);
    } else {
      clear();
      for (; first != last; ++first) push_back(static_cast<int32_t>(*first));
    }
  }
  void assign(size_type n, int32_t value) {
    clear();
    resize(n, value);
  }
  void assign(std::initializer_list<int32_t> cells) { assign(cells.begin(), cells.end()); }
  void swap(TEventTab& other) noexcept {
    TEventTab t(std::move(other));
    other = std::move(*this);
    *this = std::move(t);
  }
  friend void swap(TEventTab& a, TEventTab& b) noexcept { a.swap(b); }

  // --- insert and erase ----------------------------------------------------------
  iterator insert(const_iterator pos, int32_t value) { return insert(pos, size_type{1}, value); }
  iterator insert(const_iterator pos, size_type n, int32_t value) {
    const size_type at = openGap(pos, n);
    std::fill(data() + at, data() + at + n, value);
    return data() + at;
  }
  template <std::input_iterator It>
  iterator insert(const_iterator pos, It first, It last) {
    if constexpr (std::forward_iterator<It>) {
      const size_type n = static_cast<size_type>(std::distance(first, last));
      // The source may lie inside this event: copy it before the cells move.
      if (n <= kInline * 4) {
        int32_t buf[kInline * 4];
        std::copy(first, last, buf);
        const size_type at = openGap(pos, n);
        std::copy(buf, buf + n, data() + at);
        return data() + at;
      }
      const TEventTab copy(first, last);
      const size_type at = openGap(pos, n);
      std::copy(copy.begin(), copy.end(), data() + at);
      return data() + at;
    } else {
      const TEventTab copy(first, last);
      return insert(pos, copy.begin(), copy.end());
    }
  }
  iterator insert(const_iterator pos, std::initializer_list<int32_t> cells) {
    return insert(pos, cells.begin(), cells.end());
  }
  iterator erase(const_iterator pos) noexcept { return erase(pos, pos + 1); }
  iterator erase(const_iterator first, const_iterator last) noexcept {
    int32_t* d = data();
    const size_type from = static_cast<size_type>(first - d);
    const size_type to = static_cast<size_type>(last - d);
    const size_type n = size();
    std::copy(d + to, d + n, d + from);
    setSize(n - (to - from));
    return d + from;
  }

  // --- comparison ------------------------------------------------------------------
  friend bool operator==(const TEventTab& a, const TEventTab& b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
  friend std::strong_ordering operator<=>(const TEventTab& a, const TEventTab& b) noexcept {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // word_: the size in cells; the top bit set when the cells are on the heap.
  // On the heap, slots_[0] holds the capacity and slots_[1..2] the pointer
  // (8-aligned, as the object is).
  static constexpr uint32_t kHeapBit = 0x80000000u;
  static constexpr uint32_t kSizeMask = 0x7FFFFFFFu;

  bool onHeap() const noexcept { return (word_ & kHeapBit) != 0; }
  int32_t* heap() const noexcept {
    int32_t* p;
    std::memcpy(&p, &slots_[1], sizeof p);
    return p;
  }
  void setSize(size_type n) noexcept { word_ = (word_ & kHeapBit) | static_cast<uint32_t>(n); }
  static size_type checkedSize(size_type n) {
    if (n > kSizeMask) throw std::length_error("TEventTab");
    return n;
  }
  size_type grownCapacity(size_type needed) const {
    return std::max(checkedSize(needed), std::min<size_type>(capacity() * 2, kSizeMask));
  }
  // Moves the first `keep` cells into a heap block of `cap` cells.
  void grow(size_type cap, size_type keep) {
    checkedSize(cap);
    auto* cells = static_cast<int32_t*>(std::malloc(cap * sizeof(int32_t)));
    if (!cells) throw std::bad_alloc();
    int32_t* old = data();
    if (keep) std::memcpy(cells, old, keep * sizeof(int32_t));
    if (onHeap()) std::free(old);
    slots_[0] = static_cast<int32_t>(cap);
    std::memcpy(&slots_[1], &cells, sizeof cells);
    word_ |= kHeapBit;
  }
  // Makes room for n cells at pos; returns the index of the first.
  size_type openGap(const_iterator pos, size_type n) {
    const size_type at = static_cast<size_type>(pos - data());
    const size_type old = size();
    if (old + n > capacity()) grow(grownCapacity(old + n), old);
    int32_t* d = data();
    std::copy_backward(d + at, d + old, d + old + n);
    setSize(old + n);
    return at;
  }
  void release() noexcept {
    if (onHeap()) std::free(heap());
  }
  void take(TEventTab& other) noexcept {
    word_ = other.word_;
    std::memcpy(slots_, other.slots_, sizeof slots_);
    other.word_ = 0;
  }

  uint32_t word_ = 0;
  int32_t slots_[kInline] = {};
};

static_assert(sizeof(TEventTab) == 32);
