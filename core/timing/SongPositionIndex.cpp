/*
 * Builds and queries a sampled tick index over a song's delta-timed events. Build walks the list
 * once, summing each event's first field, and records the absolute tick of every kStride-th event
 * plus each time signature's index and tick. FirstAtOrAfter binary-searches the samples, then
 * walks at most one stride; MeterAt replays the stored time signatures into a fresh TMeterWalk.
 */
#include "timing/SongPositionIndex.h"

#include <algorithm>

void TSongPositionIndex::Clear() {
  sampled_.clear();
  timeSigs_.clear();
  count_ = 0;
  lastTick_ = 0;
  built_ = false;
}

void TSongPositionIndex::Build(const TEventList& events, int division) {
  Clear();
  division_ = division;
  sampled_.reserve(events.size() / kStride + 1);
  int64_t tick = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    const TEventTab& e = events[i];
    tick += e[0];
    if (i % kStride == 0) sampled_.push_back(tick);
    if (e.size() >= 2 && e[1] == status::TimeSignature) timeSigs_.push_back({i, tick});
  }
  count_ = events.size();
  lastTick_ = tick;
  built_ = true;
}

TSongPositionIndex::TPos TSongPositionIndex::FirstAtOrAfter(const TEventList& events, int64_t tick) const {
  if (!Fits(events) || events.empty()) return {events.size(), lastTick_};
  // The last sample before the tick: every event from there on that is
  // still before the tick lies within one stride.
  const auto after = std::lower_bound(sampled_.begin(), sampled_.end(), tick);
  // The tick is at or before event 0's own tick, so event 0 is the answer.
  if (after == sampled_.begin()) return {0, sampled_.front()};
  const size_t k = static_cast<size_t>(after - sampled_.begin()) - 1;
  size_t i = k * kStride;
  int64_t t = sampled_[k];
  while (t < tick) {
    if (++i >= events.size()) return {events.size(), lastTick_};
    t += events[i][0];
  }
  return {i, t};
}

TMeterWalk TSongPositionIndex::MeterAt(const TEventList& events, int64_t tick) const {
  TMeterWalk walk(division_);
  if (!Fits(events)) return walk;
  for (const TTimeSig& ts : timeSigs_) {
    if (ts.Tick > tick) break;
    walk.Apply(events[ts.Index], ts.Tick);
  }
  return walk;
}
