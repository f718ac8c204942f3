// Batch editing for the validation passes.  A pass walks the song once,
// marks deletions, edits events in place and queues insertions "directly
// before event i"; Commit then rebuilds SongEvents in one linear pass.  The
// result is the one that deleting and inserting one event at a time gives:
// every other event keeps its absolute tick, inserted events take the tick of
// the event they stand before, and when the event in front of the End of Track
// goes, the End of Track moves back to the new last event.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EventCells.h"
#include "MidiSong.h"

namespace gs {

// Thrown by a strict dictionary lookup; the pass commits what it did so far.
struct DictionaryValueError : std::runtime_error {
  std::string section, key, value;
  DictionaryValueError(std::string s, std::string k, std::string v)
      : std::runtime_error("malformed dictionary value"), section(std::move(s)), key(std::move(k)), value(std::move(v)) {}
};

using cell::Channel;
using cell::IsNoteOff;
using cell::IsNoteOn;
using cell::Kind;

class PassEdit {
 public:
  explicit PassEdit(TEventList& events) : events_(events) {
    ticks_ = cell::AbsoluteTicks(events);
    drop_.assign(events.size(), 0);
  }

  size_t Size() const { return events_.size(); }
  // Index of the End of Track (the last event).
  size_t Last() const { return events_.empty() ? 0 : events_.size() - 1; }
  TEventTab& operator[](size_t i) { return events_[i]; }
  int64_t Tick(size_t i) const { return ticks_[i]; }
  void Delete(size_t i) { drop_[i] = 1; }
  bool Deleted(size_t i) const { return drop_[i] != 0; }
  // Queues an event directly before event i, at its tick.  Calls for the same
  // i keep their order (each goes after those queued before it).
  // Returns a handle for Inserted().
  size_t InsertBefore(size_t i, TEventTab e) {
    if (!inserts_.empty() && inserts_.back().first > i) sorted_ = false;
    inserts_.emplace_back(i, std::move(e));
    return inserts_.size() - 1;
  }
  // A queued event, to fill in values known only later.
  TEventTab& Inserted(size_t handle) { return inserts_[handle].second; }
  bool Changed() const { return !inserts_.empty() || std::find(drop_.begin(), drop_.end(), 1) != drop_.end(); }

  // Rebuilds the song.  Inserted events get delta cells from their tick.
  void Commit() {
    if (events_.empty()) return;
    if (!sorted_)
      std::stable_sort(inserts_.begin(), inserts_.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
    const size_t eot = Last();
    TEventList out;
    out.reserve(events_.size() + inserts_.size());
    std::vector<int64_t> outTicks;
    outTicks.reserve(events_.size() + inserts_.size());
    size_t k = 0;
    for (size_t i = 0; i < eot; ++i) {
      for (; k < inserts_.size() && inserts_[k].first == i; ++k) {
        out.push_back(std::move(inserts_[k].second));
        outTicks.push_back(ticks_[i]);
      }
      if (drop_[i]) continue;
      out.push_back(std::move(events_[i]));
      outTicks.push_back(ticks_[i]);
    }
    // The End of Track keeps its tick unless the event in front of it went.
    int64_t eotTick = ticks_[eot];
    if (eot > 0 && drop_[eot - 1]) eotTick = outTicks.empty() ? 0 : outTicks.back();
    for (; k < inserts_.size(); ++k) {
      out.push_back(std::move(inserts_[k].second));
      outTicks.push_back(eotTick);
    }
    out.push_back(std::move(events_[eot]));
    outTicks.push_back(eotTick);
    int64_t prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      out[i][0] = static_cast<int32_t>(outTicks[i] - prev);
      prev = outTicks[i];
    }
    events_.swap(out);
    ticks_.clear();
    drop_.clear();
    inserts_.clear();
  }

 private:
  TEventList& events_;
  std::vector<int64_t> ticks_;
  std::vector<uint8_t> drop_;
  std::vector<std::pair<size_t, TEventTab>> inserts_;
  bool sorted_ = true;
};

inline TEventTab Cc(int channel, int controller, int value) {
  return TEventTab{0, 0xB0 + channel, controller, value};
}
inline TEventTab NoteOff(int statusCell, int key) { return TEventTab{0, statusCell, key, 0}; }

// Roland data set of one value byte, device 0x10, checksum set.
inline TEventTab GsDataSet(int a1, int a2, int a3, int value) {
  TEventTab e{0, 240, 10, 0x41, 0x10, 0x42, 0x12, a1, a2, a3, value, 0, 0xF7};
  TMidiSong::FixRolandChecksum(e);
  return e;
}

// Turns event e into a GS data set, keeping its delta.
inline void ReplaceByGs(TEventTab& e, int a1, int a2, int a3, int value) {
  const int32_t delta = e[0];
  e = GsDataSet(a1, a2, a3, value);
  e[0] = delta;
}

// Half-to-even rounding of num / den (both non-negative, den > 0).
inline int64_t RoundHalfEven(int64_t num, int64_t den) {
  int64_t q = num / den, r = num % den;
  if (2 * r > den || (2 * r == den && (q & 1))) ++q;
  return q;
}

}  // namespace gs
