/*
 * Converts arrival times into ticks and writes a take into the song. TTempoMap lays the song's
 * tempo changes out as segments of constant milliseconds per tick, so that a look-up in either
 * direction is one binary search. BuildTake maps the played messages onto one channel and pairs
 * note-offs with note-ons per key. WriteTake then drops what the take replaces and merges the two
 * tick-ordered lists, rewriting the delta times.
 */
#include "MidiTake.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "EventCells.h"

TTempoMap::TTempoMap(const TSongContainer& song) {
  // A zero or 0xFFFF division falls back to 480. Tempo is microseconds per quarter, so 500000 at
  // division 480 gives about 1.042 ms per tick.
  const double division = song.Division > 0 && song.Division != 0xFFFF ? song.Division : 480.0;
  auto msPerTick = [division](int32_t tempo) { return tempo / division / 1000.0; };
  segments_.push_back({0, 0.0, msPerTick(500000)});
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    if (e.size() < 6 || e[1] != status::Tempo) continue;
    const int32_t t = ((e[3] & 0xFF) << 16) | ((e[4] & 0xFF) << 8) | (e[5] & 0xFF);
    if (t <= 0) continue;  // a tempo of 0 would stop time: the player passes it over too
    Segment& last = segments_.back();
    // A tempo on the segment's own tick replaces its rate, so one at tick 0 overrides the default
    // 500000.
    if (last.Tick == tick) {
      last.MsPerTick = msPerTick(t);
    } else {
      // The new segment starts where the previous rate carries the time: a change at tick 960
      // after the default rate at division 480 begins at 1000 ms.
      segments_.push_back({tick, last.Ms + static_cast<double>(tick - last.Tick) * last.MsPerTick, msPerTick(t)});
    }
  }
}

double TTempoMap::MsAt(int64_t tick) const {
  auto it = std::upper_bound(segments_.begin(), segments_.end(), tick,
                             [](int64_t t, const Segment& s) { return t < s.Tick; });
  const Segment& s = *std::prev(it);  // the first segment starts at tick 0
  return s.Ms + static_cast<double>(tick - s.Tick) * s.MsPerTick;
}

int64_t TTempoMap::TickAt(double ms) const {
  auto it = std::upper_bound(segments_.begin(), segments_.end(), ms,
                             [](double m, const Segment& s) { return m < s.Ms; });
  const Segment& s = it == segments_.begin() ? segments_.front() : *std::prev(it);
  // With a segment at tick 960, 1000 ms and 0.5208 ms per tick, 1500 ms gives 960 + round(500 /
  // 0.5208) = 1920.
  const int64_t tick = s.Tick + std::llround((ms - s.Ms) / s.MsPerTick);
  return std::max<int64_t>(0, tick);
}

namespace {
bool IsTakeNoteOff(const TTakeEvent& e) { return (e.Status & 0xF0) == 0x90 && e.Data.size() == 2 && e.Data[1] == 0; }
}  // namespace

std::vector<TTakeEvent> BuildTake(const std::vector<TPlayedMessage>& played, const TTakeOptions& options,
                                  int64_t stopTick) {
  std::vector<TTakeEvent> out;
  const int channel = std::clamp(options.Channel, 0, 15);
  // Notes sounding, per key, in the order they began: the take's note-on
  // and how far quantizing moved it.
  struct Open {
    size_t index;
    int64_t shift;
  };
  // Each key has a queue, so a note-off closes the oldest note of that key still open. The index
  // points into out, which is sorted only at the end, so it stays valid.
  std::array<std::deque<Open>, 128> open;
  for (const TPlayedMessage& m : played) {
    if (m.Bytes.empty() || !cell::IsChannelStatus(m.Bytes[0])) continue;
    const int32_t st = m.Bytes[0];
    const int dataBytes = cell::DataBytes(st);
    if (m.Bytes.size() < static_cast<size_t>(1 + dataBytes)) continue;
    const cell::Kind kind = cell::KindOf(st);
    if (kind == cell::Kind::Program) continue;
    const int32_t d1 = m.Bytes[1] & 0x7F;
    const int32_t d2 = dataBytes == 2 ? m.Bytes[2] & 0x7F : 0;
    const int32_t noteStatus = cell::NoteStatus(channel);
    if (kind == cell::Kind::NoteOn && d2 > 0) {
      int64_t tick = m.Tick;
      // Rounds to the nearest grid line, half up: grid 120 and tick 170 give (170 + 60) / 120 *
      // 120 = 120. That is a shift of -50, which the note-off later takes along.
      if (options.Grid > 0) tick = (m.Tick + options.Grid / 2) / options.Grid * options.Grid;
      open[static_cast<size_t>(d1)].push_back({out.size(), tick - m.Tick});
      out.push_back({tick, noteStatus, {d1, d2}});
    } else if (kind == cell::Kind::NoteOn || kind == cell::Kind::NoteOff) {
      auto& held = open[static_cast<size_t>(d1)];
      if (held.empty()) continue;
      const Open o = held.front();
      held.pop_front();
      out.push_back({std::max(m.Tick + o.shift, out[o.index].Tick + 1), noteStatus, {d1, 0}});
    } else {
      const int32_t status = cell::StatusOf(kind, channel);
      if (dataBytes == 2) out.push_back({m.Tick, status, {d1, d2}});
      else out.push_back({m.Tick, status, {d1}});
    }
  }
  for (int key = 0; key < 128; ++key)
    for (const Open& o : open[static_cast<size_t>(key)])
      out.push_back({std::max(stopTick, out[o.index].Tick + 1), cell::NoteStatus(channel), {key, 0}});
  std::stable_sort(out.begin(), out.end(), [](const TTakeEvent& a, const TTakeEvent& b) { return a.Tick < b.Tick; });
  return out;
}

bool WriteTake(TSongContainer& song, const std::vector<TTakeEvent>& take, const TTakeOptions& options, int64_t from,
               int64_t to) {
  if (!song.IsValid) return false;
  const int channel = std::clamp(options.Channel, 0, 15);
  const TEventList& events = song.SongEvents;
  std::vector<int64_t> ticks(events.size());
  std::vector<bool> removed(events.size(), false);
  std::array<std::deque<bool>, 128> noteGoes;  // per key: whether each sounding note goes
  size_t removedCount = 0;
  for (const auto& [i, tick, e] : cell::WithTicks(events)) {
    ticks[i] = tick;
    if (options.Merge || !cell::IsOnChannel(e, channel)) continue;
    bool goes = false;
    if (cell::IsNoteOn(e)) {
      goes = tick >= from && tick < to;
      // Pairing by queue means a note-off goes only when the note-on it pairs with went, even
      // outside [from, to). A note-off with no note-on before it stays.
      noteGoes[static_cast<size_t>(cell::Key(e) & 0x7F)].push_back(goes);
    } else if (cell::IsNoteOff(e)) {
      auto& q = noteGoes[static_cast<size_t>(cell::Key(e) & 0x7F)];
      if (!q.empty()) {
        goes = q.front();
        q.pop_front();
      }
    } else if (!cell::Is(e, cell::Kind::Program)) {
      goes = tick >= from && tick < to;
    }
    if (goes) removed[i] = true, ++removedCount;
  }
  if (take.empty() && removedCount == 0) return false;

  TEventList out;
  out.reserve(events.size() - removedCount + take.size());
  int64_t last = 0;
  auto put = [&](int64_t tick, TEventTab e) {
    // Never before the last event placed, so no delta is negative: a tick of 1000 after one at 960
    // gets delta 40.
    tick = std::max(tick, last);
    e[0] = static_cast<int32_t>(tick - last);
    last = tick;
    out.push_back(std::move(e));
  };
  auto putTake = [&](const TTakeEvent& t) {
    TEventTab e{0, t.Status};
    for (int32_t d : t.Data) e.push_back(d);
    put(t.Tick, std::move(e));
  };
  size_t j = 0;
  int endIndex = -1;
  for (size_t i = 0; i < events.size(); ++i) {
    if (removed[i]) continue;
    const TEventTab& e = events[i];
    if (e.size() >= 2 && e[1] == status::EndOfTrack) {
      endIndex = static_cast<int>(i);
      continue;
    }
    // Take events earlier than this song event go first, and so do take note-offs at the same
    // tick. A take note then ends before a song note starting at that tick; other take events at
    // that tick follow the song event.
    while (j < take.size() && (take[j].Tick < ticks[i] || (take[j].Tick == ticks[i] && IsTakeNoteOff(take[j]))))
      putTake(take[j++]);
    put(ticks[i], e);
  }
  for (; j < take.size(); ++j) putTake(take[j]);
  // The End of Track keeps its tick unless the take runs past it; then put raises it to the last
  // tick with delta 0.
  if (endIndex >= 0) put(ticks[static_cast<size_t>(endIndex)], events[static_cast<size_t>(endIndex)]);
  song.TouchAll();  // the take and what it replaces spread over the song
  song.SongEvents = std::move(out);
  return true;
}
