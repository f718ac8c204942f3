// The part of the event list that one edit changed, told by the engine calls
// that change it, so that the edit's undo step keeps what it touched and no
// copy of the whole song is ever needed to find it.
//
// While a span is open, every engine call that changes the list's length or
// writes events says beforehand which events it is about to touch: `Touch`
// for events [first, last) about to become `count` events, `TouchFrom` for
// every event from `first` to the end (a call over the whole song, whose
// count is known only afterwards).  The span keeps the events it covers as
// they were before its first touch; the events outside it are as they were,
// so widening the span copies them from the list.  Closed, a span costs one
// test per call.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "EventTab.h"
#include "smf/SongAllocator.h"

class TEditSpan {
 public:
  using TList = std::vector<TEventTab, SongAllocator<TEventTab>>;

  // Starts recording (an edit is about to run).
  void Open() {
    open_ = true;
    touched_ = false;
    toEnd_ = false;
    start_ = end_ = 0;
    before_.clear();
  }
  bool IsOpen() const { return open_; }

  void Touch(const TList& events, size_t first, size_t last, size_t count) {
    if (!open_) return;
    if (last > events.size()) last = events.size();
    if (first > last) first = last;
    Widen(events, first, last);
    if (!toEnd_) end_ = end_ + count - (last - first);
  }
  void TouchFrom(const TList& events, size_t first) {
    if (!open_) return;
    if (first > events.size()) first = events.size();
    Widen(events, first, events.size());
    toEnd_ = true;
  }

  // Stops recording.  `start`, `count`: where the touched events stand now
  // and how many there are; `before`: what stood there before the edit.
  // False when nothing was touched.
  bool Close(const TList& events, size_t& start, size_t& count, TList& before) {
    open_ = false;
    if (!touched_) return false;
    if (toEnd_) end_ = events.size();
    if (end_ > events.size()) end_ = events.size();
    if (start_ > end_) start_ = end_;
    start = start_;
    count = end_ - start_;
    before = std::move(before_);
    before_ = TList();
    return true;
  }

 private:
  // Covers [first, last) of the list as it is now.
  void Widen(const TList& events, size_t first, size_t last) {
    if (!touched_) {
      touched_ = true;
      start_ = first;
      end_ = last;
      before_.assign(events.begin() + static_cast<std::ptrdiff_t>(first),
                     events.begin() + static_cast<std::ptrdiff_t>(last));
      return;
    }
    if (toEnd_) end_ = events.size();
    if (first < start_) {
      before_.insert(before_.begin(), events.begin() + static_cast<std::ptrdiff_t>(first),
                     events.begin() + static_cast<std::ptrdiff_t>(start_));
      start_ = first;
    }
    if (last > end_) {
      before_.insert(before_.end(), events.begin() + static_cast<std::ptrdiff_t>(end_),
                     events.begin() + static_cast<std::ptrdiff_t>(last));
      end_ = last;
    }
  }

  bool open_ = false;
  bool touched_ = false;
  bool toEnd_ = false;
  size_t start_ = 0, end_ = 0;  // where the touched events stand now
  TList before_;
};
