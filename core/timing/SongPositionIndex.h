// Where a tick lies in the song without walking from its start.  Windows
// that paint a stretch of the song (the piano roll, the karaoke timeline)
// find their first event here: a sparse table of the tick of every
// kStride-th event, searched by halving, then at most kStride steps.  The
// time signatures are kept too, so the meter at any tick is known without
// the walk.  Build it once per song change (the session's notification);
// an index built for another length of list answers nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "timing/MeterWalk.h"
#include "SongContainer.h"

class TSongPositionIndex {
 public:
  static constexpr size_t kStride = 64;

  // One pass over the song.
  void Build(const TEventList& events, int division);
  void Clear();
  // Built for this list (same length); a list of another length needs Build.
  bool Fits(const TEventList& events) const { return built_ && count_ == events.size(); }

  struct TPos {
    size_t Index = 0;  // events.size() when no event is at or after the tick
    int64_t Tick = 0;
  };
  // The first event at `tick` or later, with its own tick.
  TPos FirstAtOrAfter(const TEventList& events, int64_t tick) const;

  // A meter walker holding the meter in force at `tick`: the time
  // signatures at or before it that fall on bar lines are taken.
  TMeterWalk MeterAt(const TEventList& events, int64_t tick) const;

  struct TTimeSig {
    size_t Index;
    int64_t Tick;
  };
  const std::vector<TTimeSig>& TimeSignatures() const { return timeSigs_; }
  // Tick of the last event (the song's length), 0 for an empty song.
  int64_t LastTick() const { return lastTick_; }
  int Division() const { return division_; }

 private:
  std::vector<int64_t> sampled_;  // tick of event k * kStride
  std::vector<TTimeSig> timeSigs_;
  size_t count_ = 0;
  int64_t lastTick_ = 0;
  int division_ = 0;
  bool built_ = false;
};
