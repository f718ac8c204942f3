// Edits the multi-editor makes with the mouse and its channel controls: an
// event or a note placed at a tick, a lane controller rescaled, a channel
// switched between a normal and a rhythm part.  Each is one pass over the
// song (or two where the old range must be known first).
#include <algorithm>
#include <cmath>

#include "EventSplice.h"
#include "MidiSong.h"

int64_t TMidiSong::RollNoteStart(int64_t mouseTick, int64_t grid) {
  if (mouseTick < 0) mouseTick = 0;
  // Free placement starts at the mouse, a grid on the step at or before it.
  if (grid <= 0) return mouseTick;
  return mouseTick / grid * grid;
}

int TMidiSong::InsertEventAt(int64_t tick, bool behindOthers, int32_t statusCell, const std::vector<int32_t>& data) {
  if (!IsValid || SongEvents.empty() || !EventCellsOk(statusCell, data)) return -1;
  tick = std::clamp<int64_t>(tick, 0, kMaxVarLen);
  std::vector<splice::Placed> list(1);
  list[0].Tick = tick;
  list[0].After = behindOthers;
  list[0].Event.reserve(2 + data.size());
  list[0].Event.push_back(0);
  list[0].Event.push_back(statusCell);
  list[0].Event.insert(list[0].Event.end(), data.begin(), data.end());
  // Where it lands: after every event before its tick (and, behind others,
  // after those at its tick too).
  int index = 0;
  int64_t t = 0;
  const int last = LastIndex();
  for (; index < last; ++index) {
    t += SongEvents[index][0];
    if (behindOthers ? t > tick : t >= tick) break;
  }
  // It goes in front of the event at `index`, whose delta shrinks by its own.
  TouchEvents(index, index + 1, 2);
  splice::PlaceEvents(SongEvents, list);
  return index;
}

int TMidiSong::InsertRollNote(int64_t mouseTick, int64_t grid, int key, int channel) {
  if (!IsValid || key < 0 || key > 127 || channel < 0 || channel > 15) return -1;
  const int64_t start = RollNoteStart(mouseTick, grid);
  // As long as one grid step; a quarter note without a grid.
  const int64_t length = grid > 0 ? grid : std::max<int64_t>(Division, 1);
  const int32_t st = cell::NoteStatus(channel);
  // The note-off goes in front of what stands at its tick, so that a note of
  // the same key starting there still follows this one's end.
  if (InsertEventAt(start + length, false, st, {key, 0}) < 0) return -1;
  return InsertEventAt(start, true, st, {key, 100});
}

int TMidiSong::RescaleController(int channel, int controller, int newLow, int newHigh) {
  TouchAll();
  if (!IsValid || channel < 0 || channel > 15 || controller < 0 || controller > 127) return 0;
  auto isLane = [&](const TEventTab& e) {
    return cell::Is(e, cell::Kind::Controller) && cell::Channel(e) == channel && cell::Key(e) == controller;
  };
  int lowest = -1, highest = -1;
  for (const TEventTab& e : SongEvents) {
    if (!isLane(e)) continue;
    const int v = e[3];
    if (lowest < 0 || v < lowest) lowest = v;
    if (highest < 0 || v > highest) highest = v;
  }
  if (lowest < 0) return 0;
  const int a = newLow, b = newHigh;
  // Rounding to nearest with halves to even, the default rounding mode.
  auto scaled = [&](int v) -> long {
    if (b - a == highest - lowest) return v + (b - highest);
    if (a == b) return b;
    const double e = static_cast<double>(highest - lowest) / (b - a);
    if (e != 0) return a + std::lrint((v - lowest) / e);
    return std::lrint(a + (b - a) / 2.0);
  };
  int count = 0;
  for (TEventTab& e : SongEvents) {
    if (!isLane(e)) continue;
    e[3] = static_cast<int32_t>(std::clamp<long>(scaled(e[3]), 0, 127));
    ++count;
  }
  return count;
}

int TMidiSong::RhythmSwitchIndex(int channel) const {
  if (!IsValid || channel < 0 || channel > 15) return -1;
  for (int i = 0; i < LastIndex(); ++i) {
    const TEventTab& e = SongEvents[static_cast<size_t>(i)];
    if (!cell::IsChannel(e) || cell::Channel(e) != channel) continue;
    if (cell::IsNote(e) || cell::Is(e, cell::Kind::Program) ||
        (cell::Is(e, cell::Kind::Controller) && (cell::Key(e) == 0 || cell::Key(e) == 32)))
      return i;
  }
  return -1;
}

bool TMidiSong::SetChannelRhythm(int channel, bool rhythm) {
  TouchAll();
  if (!IsValid || channel < 0 || channel > 15) return false;
  if (rhythm) return SetGsRhythmPart(channel, channel == 9 ? 1 : 2, RhythmSwitchIndex(channel)) >= 0;
  // Channel 10 is a rhythm part by default: it needs the message saying otherwise.
  if (channel == 9) return SetGsRhythmPart(channel, 0, RhythmSwitchIndex(channel)) >= 0;
  // Every other channel is a normal part by default: its messages go, from
  // the last one back so that no index moves under the loop.
  bool any = false;
  for (int i = FindGsRhythmPart(channel); i >= 0; i = FindGsRhythmPart(channel)) {
    if (!DeleteEvent(i)) break;
    any = true;
  }
  return any;
}
