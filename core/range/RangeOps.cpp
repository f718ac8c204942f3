// Range operations of the multi-editor on one channel: chord name,
// transposition, gate time, legato, copy, delete and quantize of the notes
// (and chosen controllers) in a tick range [from, to).
#include <algorithm>
#include <array>

#include "EventSplice.h"
#include "NoteOffFinder.h"
#include "Format.h"
#include "MidiSong.h"

using cell::IsNote;
using cell::IsNoteOff;
using cell::IsNoteOn;

namespace {
const char* const kRootNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

bool ChannelOk(int c) { return c >= 0 && c <= 15; }
}  // namespace

// ---- filter and bit helpers -------------------------------------------------

void TMidiSong::SetBit(uint8_t& value, int n, bool on) {
  if (n < 0 || n > 7) return;
  const uint8_t bit = static_cast<uint8_t>(1u << n);
  value = on ? static_cast<uint8_t>(value | bit) : static_cast<uint8_t>(value & ~bit);
}

void TMidiSong::SetBit(uint32_t& value, int n, bool on) {
  if (n < 0 || n > 31) return;
  const uint32_t bit = uint32_t{1} << n;
  value = on ? (value | bit) : (value & ~bit);
}

void TControllerFilter::SetKind(int bit, bool on) { TMidiSong::SetBit(Kinds, bit, on); }

void TControllerFilter::SetController(int controller, bool on) {
  if (controller < 0 || controller > 127) return;
  TMidiSong::SetBit(Controllers[controller / 32], controller % 32, on);
}

bool TControllerFilter::Selects(const TEventTab& e) const {
  if (e.size() < 3) return false;
  switch (cell::KindOf(e[1])) {
    case cell::Kind::PolyAftertouch: return (Kinds & 1) != 0;
    case cell::Kind::Controller: {
      const int cc = e[2];
      return cc >= 0 && cc <= 127 && ((Controllers[cc / 32] >> (cc % 32)) & 1u) != 0;
    }
    case cell::Kind::Program: return (Kinds & 2) != 0;
    case cell::Kind::ChannelAftertouch: return (Kinds & 4) != 0;
    case cell::Kind::PitchBend: return (Kinds & 8) != 0;
    default: return false;
  }
}

namespace {
// Index and tick of the note-off of the note-on at i (same status and key,
// velocity 0), searched up to the event before the End of Track; -1 if none.
// For the operations that reorder events as they go; the others use a
// NoteOffFinder.
int FindNoteOff(const TEventList& ev, int i, int64_t tick, int64_t* offTick) {
  const int last = static_cast<int>(ev.size()) - 1;
  const int32_t st = ev[i][1], key = ev[i][2];
  int64_t t = tick;
  for (int j = i + 1; j < last; ++j) {
    const TEventTab& e = ev[j];
    t += e[0];
    if (e[1] == st && IsNoteOff(e) && e[2] == key) {
      if (offTick) *offTick = t;
      return j;
    }
  }
  return -1;
}
// Note-offs of one channel per key still ahead of the scan.  The operations
// that reorder events move a note-off only after its own note-on, so nothing
// crosses the scan position and the counts stay exact; a note whose key has
// none left has no note-off, and its search is skipped (a part without
// note-offs would otherwise be searched to the end for every note).
struct OffsAhead {
  std::array<int32_t, 128> Count{};
  OffsAhead(const TEventList& ev, int32_t st) {
    for (size_t i = 0; i + 1 < ev.size(); ++i)
      if (ev[i][1] == st && IsNoteOff(ev[i]) && ev[i][2] >= 0 && ev[i][2] < 128) ++Count[ev[i][2]];
  }
  // Called for every event the scan passes.
  void Pass(const TEventTab& e, int32_t st) {
    if (e[1] == st && IsNoteOff(e) && e[2] >= 0 && e[2] < 128) --Count[e[2]];
  }
  bool Any(const TEventTab& on) const { return on[2] < 0 || on[2] > 127 || Count[on[2]] > 0; }
};

}  // namespace

// ---- chord name ------------------------------------------------------------

void TMidiSong::RangeChordName(int64_t from, int64_t to, int channel, std::string& name) const {
  if (!ChannelOk(channel)) return;
  uint16_t mask = 0;
  if (IsValid) {
    const int32_t st = cell::NoteStatus(channel);
    const int last = LastIndex();
    const std::vector<int64_t> ticks = cell::AbsoluteTicks(SongEvents);
    NoteOffFinder offs(SongEvents);
    for (int i = 0; i < last; ++i) {
      const TEventTab& e = SongEvents[i];
      const int64_t t = ticks[i];
      if (t >= to) break;
      if (t < from || e[1] != st || !IsNoteOn(e) || e[2] < 0 || e[2] >= 96) continue;
      const int off = offs.Find(i);
      if (off >= 0 && ticks[off] - t > 1) mask |= static_cast<uint16_t>(1u << (e[2] % 12));
    }
  }
  name = "*";
  if (mask == 0) return;
  // Chord kind outermost: a set two readings share takes the earlier kind.
  for (int k = 0; k < kChordKinds; ++k)
    for (int r = 0; r < 12; ++r)
      if (ChordMasks[r][k] == mask) {
        name = std::string(kRootNames[r]) + "-" + ChordNames()[k];
        return;
      }
}

// ---- transposition ---------------------------------------------------------

void TMidiSong::TransposeRange(int64_t from, int64_t to, int hi, int lo, int semitones, int channel) {
  TouchAll();
  if (!IsValid || !ChannelOk(channel)) return;
  const int32_t st = cell::NoteStatus(channel);
  const int last = LastIndex();
  std::vector<int> notes;
  int maxKey = 0, minKey = 127;
  int64_t t = 0;
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    t += e[0];
    if (t >= to) break;
    if (t < from || e[1] != st || !IsNoteOn(e) || e[2] < lo || e[2] > hi) continue;
    notes.push_back(i);
    maxKey = std::max(maxKey, e[2]);
    minKey = std::min(minKey, e[2]);
  }
  if (semitones == 0 || notes.empty()) return;
  if (minKey + semitones < 0 || maxKey + semitones > 127) {
    AddReport(Format(Msg(143), from, to, channel + 1));
    return;
  }
  // A note-off already moved is not taken again, even when a transposed note
  // lands on the key of a later one.
  NoteOffFinder offs(SongEvents);
  for (const int i : notes) {
    const int off = offs.Find(i);
    if (off >= 0) {
      SongEvents[off][2] += semitones;
      offs.Take(off);
    }
    SongEvents[i][2] += semitones;
  }
  AddReport(Format(Msg(142), from, to, channel + 1, lo, hi));
}

// ---- gate time and legato --------------------------------------------------

namespace {
// Calls fn(note-on index, note-off index, gate) for every note of the channel
// that starts in [from, to), has its key in [lo, hi] and a gate in
// [minGate, maxGate].  fn may move the note-off (MoveNoteOff only reorders
// events after the note-on, so the running tick and the End of Track's index
// stay valid); it returns whether it changed the note.  Returns the count.
template <class Fn>
int ForEachGatedNote(TMidiSong& song, int64_t from, int64_t to, int64_t maxGate, int64_t minGate, int hi, int lo,
                     int32_t st, Fn fn) {
  const int last = song.LastIndex();
  int count = 0;
  int64_t t = 0;
  OffsAhead ahead(song.SongEvents, st);
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = song.SongEvents[i];
    t += e[0];
    if (t >= to) break;
    ahead.Pass(e, st);
    if (t < from || e[1] != st || !IsNoteOn(e) || e[2] < lo || e[2] > hi || !ahead.Any(e)) continue;
    int64_t offTick = 0;
    const int off = FindNoteOff(song.SongEvents, i, t, &offTick);
    if (off < 0) continue;
    const int64_t g = offTick - t;
    if (g < minGate || g > maxGate) continue;
    if (fn(i, off, g)) ++count;
  }
  return count;
}

// Ticks that make a note of gate g last one tick less than the next of
// sixteenth, eighth, quarter, half, dotted half and whole.
int64_t NearestLengthGap(int64_t g, int64_t q) {
  const int64_t lengths[] = {q / 4, q / 2, q, 2 * q, 3 * q, 4 * q};
  for (int64_t len : lengths)
    if (g < len) return len - g - 1;
  return 0;
}
}  // namespace

void TMidiSong::SetGateTime(int64_t from, int64_t to, int64_t maxGate, int64_t minGate, int hi, int lo,
                        bool absolute, int64_t value, int channel) {
  TouchAll();
  if (!IsValid || !ChannelOk(channel)) return;
  const int count = ForEachGatedNote(*this, from, to, maxGate, minGate, hi, lo, cell::NoteStatus(channel),
                                     [&](int on, int off, int64_t g) {
                                       MoveNoteOff(off, absolute ? value - g : value, on);
                                       return true;
                                     });
  AddReport(Format(Msg(144), from, to, channel + 1, lo, hi, count));
}

void TMidiSong::MakeLegato(int64_t from, int64_t to, int64_t maxGate, int64_t minGate, int hi, int lo, bool extend,
                       int64_t maxPause, int channel) {
  TouchAll();
  if (!IsValid || !ChannelOk(channel)) return;
  TrimOverlaps(from, to, channel, 0, 127);
  const int32_t st = cell::NoteStatus(channel);
  const int last = LastIndex();
  const int count = ForEachGatedNote(*this, from, to, maxGate, minGate, hi, lo, st, [&](int on, int off, int64_t g) {
    // Up to the next note of the channel, unless the pause is too long.
    int64_t pause = 0;
    for (int k = off + 1; k < last; ++k) {
      const TEventTab& f = SongEvents[k];
      pause += f[0];
      if (pause > maxPause) {
        if (!extend) return false;
        MoveNoteOff(off, NearestLengthGap(g, Division), on);
        return true;
      }
      if (f[1] == st && IsNoteOn(f)) {
        MoveNoteOff(off, pause, on);
        return true;
      }
    }
    return false;
  });
  AddReport(Format(Msg(144), from, to, channel + 1, lo, hi, count));
}

// ---- copy and delete -------------------------------------------------------

void TMidiSong::CopyEvents(int64_t from, int64_t to, int hi, int lo, const TControllerFilter& filter,
                       int targetChannel, int sourceChannel, int64_t targetTick) {
  TouchAll();
  // A target before the start would give the copies negative deltas.
  if (!IsValid || !ChannelOk(targetChannel) || !ChannelOk(sourceChannel) || targetTick < 0) return;
  TEventList starts, ends;
  starts.reserve(1024);
  ends.reserve(1024);
  const int last = LastIndex();
  const std::vector<int64_t> ticks = cell::AbsoluteTicks(SongEvents);
  NoteOffFinder offs(SongEvents);
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    const int64_t t = ticks[i];
    if (t >= to) break;
    if (t < from || !cell::IsOnChannel(e, sourceChannel)) continue;
    const int32_t retarget = cell::StatusOf(cell::KindOf(e[1]), targetChannel);
    if (filter.Selects(e)) {
      TEventTab c = e;
      c[0] = static_cast<int32_t>(t - from);
      c[1] = retarget;
      starts.push_back(std::move(c));
    } else if (IsNoteOn(e) && e[2] >= lo && e[2] <= hi) {
      const int off = offs.Find(i);
      if (off >= 0) {
        TEventTab c = SongEvents[off];
        c[0] = static_cast<int32_t>(ticks[off] - from);  // may lie beyond `to`
        c[1] = retarget;
        ends.push_back(std::move(c));
      }
      TEventTab c = e;
      c[0] = static_cast<int32_t>(t - from);
      c[1] = retarget;
      starts.push_back(std::move(c));
    }
  }
  // Note-offs after the rest: each lands before what is already at its tick,
  // so a copied note ending where another begins does not cut it.
  MergeEvents(starts, targetTick);
  MergeEvents(ends, targetTick);
  AddReport(Format(Msg(149), from, to, sourceChannel + 1, targetTick, targetChannel + 1));
}

void TMidiSong::DeleteEvents(int64_t from, int64_t to, int hi, int lo, const TControllerFilter& filter, int channel) {
  TouchAll();
  if (!IsValid || !ChannelOk(channel)) return;
  const int last = LastIndex();
  std::vector<uint8_t> gone(SongEvents.size(), 0);
  NoteOffFinder offs(SongEvents);
  int count = 0;
  int64_t t = 0;
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    t += e[0];
    if (t >= to) break;
    if (t < from || gone[i] || !cell::IsOnChannel(e, channel)) continue;
    if (filter.Selects(e)) {
      gone[i] = 1;
    } else if (IsNoteOn(e) && e[2] >= lo && e[2] <= hi) {
      // The note goes with its note-off, even one after `to`.
      gone[i] = 1;
      const int off = offs.Find(i);
      if (off >= 0) {
        gone[off] = 1;
        offs.Take(off);
      }
      else
        AddReport(Msg(150));
      ++count;
    }
  }
  splice::RemoveMarked(SongEvents, gone);
  AddReport(Format(Msg(148), from, to, channel + 1, count));
}

// ---- quantize --------------------------------------------------------------

int64_t TMidiSong::MoveNoteOn(int index, int64_t ticks) {
  if (!IsValid || !ValidIndex(index)) return 0;
  return MoveNoteOnAt(index, TickOf(index), ticks);
}

int64_t TMidiSong::MoveNoteOnAt(int index, int64_t t, int64_t ticks, int* movedTo) {
  if (!IsValid || !ValidIndex(index) || index == LastIndex() || ticks == 0) return 0;
  const TEventTab& e = SongEvents[index];
  if (!IsNoteOn(e)) return 0;
  if (ticks > 0) {
    // Never past its own note-off: at most one tick before it.
    int64_t limit = 0;
    if (FindNoteOff(SongEvents, index, t, &limit) < 0) limit = SongLength() + 1;
    const int64_t target = std::min(t + ticks, limit - 1);
    if (target > t) {
      const int at = MoveEvent(index, target - t);
      if (movedTo) *movedTo = at;
    }
    return 0;
  }
  // Earlier: tick 0, an earlier note-off of the same key and a section marker
  // hold it back; it lands after such an event.
  int64_t target = std::max<int64_t>(0, t + ticks);
  const int32_t st = e[1], key = e[2];
  int64_t tk = t;  // tick of event k
  for (int k = index - 1; k >= 0; --k) {
    tk -= SongEvents[k + 1][0];
    if (tk < target) break;
    const TEventTab& f = SongEvents[k];
    if ((f[1] == st && IsNoteOff(f) && f[2] == key) || (f[1] == status::Marker && SectionOfMarker(f) >= 0)) {
      target = tk;
      break;
    }
  }
  if (target >= t) return 0;
  const int at = MoveEvent(index, target - t);
  if (movedTo) *movedTo = at;
  return target - t;
}

void TMidiSong::QuantizeNotes(int64_t from, int64_t to, int hi, int lo, int tolerance, int selector, int64_t grid,
                          int channel) {
  TouchAll();
  if (!IsValid || !ChannelOk(channel) || grid <= 0) return;
  const int32_t st = cell::NoteStatus(channel);
  const double threshold = static_cast<double>(grid) * selector / 10.0;
  const int64_t r = int64_t{Division / 72} * tolerance;
  int count = 0;

  // Keys of the channel that have no note-off anywhere: their notes' searches
  // would run to the end of the song for nothing.
  const OffsAhead anyOff(SongEvents, st);
  int64_t S = from;
  // The restart point: the last event at or before S and its tick; -1 while
  // none has been met (a restart then begins at the first event, tick 0).
  int rp = -1;
  int64_t rt = 0;
  int i = 0;          // next event to examine
  int64_t prev = 0;   // tick of the event before it
  // Moves can only come back to a note a few times; the guard keeps a
  // pathological song from looping.
  int64_t restarts = 0;
  const int64_t restartLimit = 4 * static_cast<int64_t>(SongEvents.size()) + 64;
  auto restart = [&] {
    i = rp + 1;
    prev = rp >= 0 ? rt : 0;
  };
  // A note moved earlier may land at or before the restart point, which then
  // stands one place later (one for the note-on, one for its note-off).
  auto passedRestart = [&](int movedTo) {
    if (rp >= 0 && movedTo >= 0 && movedTo <= rp) ++rp;
  };

  while (S < to) {
    while (i < LastIndex() && prev < S + grid) {
      TEventTab& e = SongEvents[i];
      const int64_t t = prev + e[0];
      if (t <= S) {
        rp = i;
        rt = t;
      } else if (e[1] == st && IsNoteOn(e) && e[2] >= lo && e[2] <= hi && restarts < restartLimit) {
        const int64_t d = t % grid;
        if (static_cast<double>(d) > threshold) {
          // Late in its cell: forward to r ticks before the next grid line.
          int64_t m = 0;
          const int off = anyOff.Any(e) ? FindNoteOff(SongEvents, i, t, nullptr) : -1;
          if (off >= 0 && d + r < grid) m = MoveNoteOff(off, grid - d - r, i);
          if (m != 0) {
            MoveEvent(i, m);
            ++count;
            ++restarts;
            restart();
            continue;
          }
        } else {
          // Early in its cell: back to r ticks after the grid line before it.
          int64_t m = 0;
          if (d > r) {
            // The note-off is found first: moving the note-on earlier leaves
            // every event after its old place where it was.
            const int off = anyOff.Any(e) ? FindNoteOff(SongEvents, i, t, nullptr) : -1;
            int onAt = -1;
            m = MoveNoteOnAt(i, t, r - d, &onAt);
            if (m != 0) passedRestart(onAt);
            if (m != 0 && off >= 0) passedRestart(MoveEvent(off, m));
          }
          if (m != 0) {
            ++count;
            ++restarts;
            restart();
            continue;
          }
        }
      }
      prev = t;
      ++i;
    }
    if (i >= LastIndex()) break;
    S += grid;
  }
  AddReport(Format(Msg(165), from, to, channel + 1, lo, hi, count));
}
