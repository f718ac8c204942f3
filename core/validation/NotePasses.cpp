// Steps 10 and 11 of "Validation SMF", also menu commands of their own:
// duplicate notes at one tick, and gate time correction.
#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "SongEngine.h"
#include "validation/PassEdit.h"

using namespace gs;

namespace {
// Note-offs of one status and key in song order, with "first one still
// there after position p" in near-constant time (deleted ones are skipped by
// path-halving links).
class OffIndex {
 public:
  explicit OffIndex(const TEventList& events) {
    for (size_t i = 0; i < events.size(); ++i)
      if (IsNoteOff(events[i])) lists_[Slot(events[i])].push_back(i);
    for (auto& l : lists_) {
      next_.emplace_back(l.size() + 1);
      std::iota(next_.back().begin(), next_.back().end(), size_t{0});
    }
  }
  // Index of the first remaining note-off of (status, key) after position p,
  // or SIZE_MAX; `take` removes it.
  size_t After(int statusCell, int key, size_t p, bool take) {
    const int s = cell::ChannelOf(statusCell) * 128 + (key & 127);
    const auto& l = lists_[s];
    size_t j = static_cast<size_t>(std::upper_bound(l.begin(), l.end(), p) - l.begin());
    j = Find(s, j);
    if (j >= l.size()) return SIZE_MAX;
    if (take) next_[s][j] = j + 1;
    return l[j];
  }

 private:
  static int Slot(const TEventTab& e) { return Channel(e) * 128 + (cell::Key(e) & 127); }
  size_t Find(int s, size_t j) {
    auto& n = next_[s];
    while (n[j] != j) {
      n[j] = n[n[j]];
      j = n[j];
    }
    return j;
  }
  std::array<std::vector<size_t>, 16 * 128> lists_;
  std::vector<std::vector<size_t>> next_;
};
}  // namespace

void TSongEngine::RemoveDuplicateNotes() {
  TouchAll();
  if (!IsValid) return;
  PassEdit edit(SongEvents);
  OffIndex offs(SongEvents);
  const size_t n = edit.Size();
  // Group starts: an event with a delta above 0 opens a new tick group.  The
  // group of the song's first event is never examined.
  std::vector<size_t> heads;
  for (size_t i = 1; i < n; ++i)
    if (SongEvents[i][0] > 0) heads.push_back(i);
  std::array<int, 16 * 128> count{}, highest{};
  std::vector<int> touched;
  int removed = 0, missingOffs = 0;
  for (size_t g = heads.size(); g-- > 0;) {
    const size_t from = heads[g], to = g + 1 < heads.size() ? heads[g + 1] : n;
    touched.clear();
    bool dup = false;
    for (size_t i = from; i < to; ++i) {
      const TEventTab& e = SongEvents[i];
      if (!IsNoteOn(e)) continue;
      const int s = Channel(e) * 128 + (e[2] & 127);
      if (count[s]++ == 0) touched.push_back(s);
      highest[s] = std::max(highest[s], e[3]);
      if (count[s] > 1) dup = true;
    }
    if (dup) {
      // Earlier equal notes go (each with the first note-off of its key after
      // it); the last one stays with the highest velocity.
      for (size_t i = from; i < to; ++i) {
        TEventTab& e = SongEvents[i];
        if (!IsNoteOn(e)) continue;
        const int s = Channel(e) * 128 + (e[2] & 127);
        if (count[s] > 1) {
          --count[s];
          edit.Delete(i);
          ++removed;
          const size_t off = offs.After(e[1], e[2], i, true);
          if (off == SIZE_MAX)
            ++missingOffs;
          else
            edit.Delete(off);
        } else if (count[s] == 1 && highest[s] > 0) {
          e[3] = highest[s];
          highest[s] = 0;
        }
      }
    }
    for (int s : touched) count[s] = highest[s] = 0;
  }
  for (int k = 0; k < missingOffs; ++k) AddReport(Msg(150));
  edit.Commit();
  ReportMsg(153, {removed});
}

void TSongEngine::CorrectGateTime() {
  TouchAll();
  if (!IsValid || SongEvents.empty()) return;
  int minCount = 0, maxCount = 0, redundant = 0;

  // 1. Zero-length notes: the note-off goes one tick later, after everything
  // at its old tick and before what already lies at the new one.
  {
    OffIndex offs(SongEvents);
    const std::vector<int64_t> ticks = cell::AbsoluteTicks(SongEvents);
    std::vector<uint8_t> moved(SongEvents.size(), 0);
    std::vector<size_t> order;  // moved note-offs in the order they moved
    for (size_t i = 0; i + 1 < SongEvents.size(); ++i) {
      const TEventTab& e = SongEvents[i];
      if (!IsNoteOn(e)) continue;
      const size_t off = offs.After(e[1], e[2], i, false);
      if (off == SIZE_MAX || ticks[off] != ticks[i]) continue;
      offs.After(e[1], e[2], i, true);
      moved[off] = 1;
      order.push_back(off);
      ++minCount;
    }
    if (!order.empty()) {
      TEventList out;
      out.reserve(SongEvents.size());
      std::vector<int64_t> outTicks;
      outTicks.reserve(SongEvents.size());
      size_t k = 0;
      const size_t eot = SongEvents.size() - 1;
      // Each later mover stops before the earlier ones at the new tick.
      auto flushUpTo = [&](int64_t tick) {
        while (k < order.size() && ticks[order[k]] + 1 <= tick) {
          size_t j = k;
          while (j < order.size() && ticks[order[j]] == ticks[order[k]]) ++j;
          for (size_t m = j; m-- > k;) {
            out.push_back(std::move(SongEvents[order[m]]));
            outTicks.push_back(ticks[order[m]] + 1);
          }
          k = j;
        }
      };
      for (size_t i = 0; i < eot; ++i) {
        flushUpTo(ticks[i]);
        if (moved[i]) continue;
        out.push_back(std::move(SongEvents[i]));
        outTicks.push_back(ticks[i]);
      }
      const bool lastMoved = k < order.size();
      flushUpTo(INT64_MAX);
      // A note-off that moved in front of the End of Track takes it along (the
      // song ends at its new tick), as moving one event does.
      const int64_t eotTick = lastMoved ? outTicks.back() : std::max(ticks[eot], outTicks.back());
      out.push_back(std::move(SongEvents[eot]));
      outTicks.push_back(eotTick);
      int64_t prev = 0;
      for (size_t i = 0; i < out.size(); ++i) {
        out[i][0] = static_cast<int32_t>(outTicks[i] - prev);
        prev = outTicks[i];
      }
      SongEvents.swap(out);
    }
  }

  // 2. Overlaps and stray note-offs; 3. notes that never end.
  std::array<int, 16 * 128> sounding{}, owed{};
  PassEdit edit(SongEvents);
  for (size_t i = 0; i < edit.Last(); ++i) {
    const TEventTab& e = edit[i];
    if (!cell::IsNote(e)) continue;
    const int s = Channel(e) * 128 + (e[2] & 127);
    if (IsNoteOff(e)) {
      if (owed[s] > 0) {  // taken by a restrike before it
        --owed[s];
        edit.Delete(i);
        continue;
      }
      if (--sounding[s] < 0) {
        sounding[s] = 0;
        edit.Delete(i);
        ++redundant;
      }
    } else {
      if (sounding[s] > 0) {
        // The key still sounds: its old note ends here, its own later
        // note-off goes (the first one still there, when there is one).
        ++owed[s];
        --sounding[s];
        edit.InsertBefore(i, NoteOff(e[1], e[2]));
        ++maxCount;
      }
      ++sounding[s];
    }
  }
  const size_t eot = edit.Last();
  for (int s = 0; s < 16 * 128; ++s)
    while (sounding[s] > 0) {
      edit.InsertBefore(eot, NoteOff(0x90 + s / 128, s % 128));
      --sounding[s];
      ++maxCount;
    }
  edit.Commit();
  ReportMsg(151, {maxCount, minCount, redundant});
}
