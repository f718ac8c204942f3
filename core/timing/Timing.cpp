// Timing operations of the engine: bars and beats, beat starts, the grid
// snap and the key signature hit test.  They run for every painted row and
// mouse move, so each is one pass over the song without heap memory.
#include <algorithm>
#include <cstdio>

#include "MidiSong.h"

namespace {
TPosText Printed(const char* fmt, long long a, long long b, long long c = 0) {
  TPosText t;
  const int n = std::snprintf(t.Text, sizeof t.Text, fmt, a, b, c);
  t.Length = n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), sizeof t.Text - 1);
  return t;
}
}  // namespace

TPosText TMeterWalk::BarBeatText(const TBarBeat& p) {
  return Printed("%03.3lld-%02.2lld", p.Bar, p.Beat);
}

TPosText TMeterWalk::PositionText(const TBarBeat& p) {
  return Printed("%03.3lld:%02.2lld:%03.3lld", p.Bar, p.Beat, p.Tick);
}

int64_t TMidiSong::BarBeatToTick(int64_t bar, int64_t beat) const {
  if (!IsValid) return -1;
  // Beyond these the answer no longer fits a song anyway; keeps the products below in range.
  constexpr int64_t kLimit = int64_t{1} << 31;
  bar = std::clamp<int64_t>(bar, 0, kLimit);
  beat = std::clamp<int64_t>(beat, 0, kLimit);
  TMeterWalk w = NewWalk();
  // The tick the beat-by-beat walk would stop at if the current meter held on:
  // the wanted beat, or the first beat of the next bar when the beat number is
  // outside the bar, or the segment start when that bar is already behind.
  auto target = [&]() {
    const int64_t n = w.BeatsPerBar();
    const int64_t q = bar - 1 - w.BarsBefore();
    int64_t beats = (beat >= 1 && beat <= n) ? q * n + beat - 1 : (q + 1) * n;
    if (beats < 0) beats = 0;
    return w.SegmentStart() + beats * w.BeatLength();
  };
  for (const TEventTab& e : SongEvents) {
    if (e[1] == status::TimeSignature) {
      // A time signature at the wanted beat itself is taken first.
      const int64_t t = target();
      if (t < w.NextTick(e)) return t;
    }
    w.Step(e);
  }
  return target();
}

TPosText TMidiSong::TickToBarBeat(int64_t tick) const {
  if (!IsValid) return {};
  if (tick < 0) tick = 0;
  TMeterWalk w = NewWalk();
  for (const TEventTab& e : SongEvents) {
    if (w.NextTick(e) >= tick) break;
    w.Step(e);
  }
  return TMeterWalk::BarBeatText(w.At(tick));
}

TPosText TMidiSong::EventPosition(int index) const {
  if (!IsValid || !ValidIndex(index)) return {};
  TMeterWalk w = NewWalk();
  for (int i = 0; i <= index; ++i) w.Step(SongEvents[i]);
  return TMeterWalk::PositionText(w.At(w.Tick()));
}

int64_t TMidiSong::BeatFloor(int64_t tick) const {
  if (!IsValid) return -1;
  if (tick <= 0) return 0;  // no beat starts before the song
  TMeterWalk w = NewWalk();
  for (const TEventTab& e : SongEvents) {
    if (w.NextTick(e) > tick) break;
    w.Step(e);
  }
  return w.BeatFloor(tick);
}

// A positive value rounds up only within the last third of its grid cell; a
// negative one rounds to the nearest multiple, halves away from zero.
int64_t TMidiSong::Quantize(int64_t value, int64_t grid) const {
  if (!IsValid) return 0;
  if (grid <= 0) return value;  // no grid to snap to
  if (value > 0) return grid * ((value + grid / 3) / grid);
  if (value < 0) return grid * ((value - grid / 2) / grid);
  return 0;
}

int TMidiSong::FindKeySignatureNear(int64_t tick, int64_t& distance) const {
  if (!IsValid) return -1;
  int found = -1;
  int64_t foundDistance = 0;
  for (const auto& [i, t, e] : cell::WithTicks(SongEvents)) {
    if (t > tick) break;
    if (e[1] == status::KeySignature && tick - t <= distance) {
      found = static_cast<int>(i);
      foundDistance = tick - t;
    }
  }
  if (found >= 0) distance = foundDistance;
  return found;
}
