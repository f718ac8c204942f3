// Inserting, deleting and moving single events, and the song-wide division
// and tempo edits.  Every other event keeps its absolute tick; events move by
// exchanging references, never by copying cells.
#include <algorithm>

#include "EventCells.h"
#include "MessageIds.h"
#include "MidiSong.h"
#include "range/TickRange.h"

namespace {
using cell::IsNoteOff;
using cell::IsNoteOn;
// A delta the file format can hold.
bool Storable(int64_t delta) { return delta >= 0 && delta <= TSongContainer::kMaxVarLen; }
}  // namespace

bool TMidiSong::EventCellsOk(int32_t statusCell, const std::vector<int32_t>& data) {
  if (data.empty()) return false;
  const bool hasLength = statusCell == status::SysEx || statusCell >= status::Meta;
  for (size_t i = 0; i < data.size(); ++i) {
    // The length cell of a long SysEx or text may pass 255; it is checked below.
    if (i == 0 && hasLength) continue;
    if (data[i] < 0 || data[i] > 255) return false;
  }
  if (cell::IsChannelStatus(statusCell) && cell::KindOf(statusCell) != cell::Kind::NoteOff)
    return data.size() == static_cast<size_t>(cell::DataBytes(statusCell));
  if (statusCell == status::SysEx || cell::IsMetaStatus(statusCell)) {
    // A second End of Track would cut the song short when it is written.
    if (statusCell == status::EndOfTrack) return false;
    return data[0] == static_cast<int32_t>(data.size()) - 1;
  }
  return false;  // 0x80-0x8F and system messages are never stored
}

bool TMidiSong::InsertEventBefore(int index, int32_t statusCell, const std::vector<int32_t>& data) {
  if (!IsValid || !ValidIndex(index) || !EventCellsOk(statusCell, data)) return false;
  TEventTab e;
  e.reserve(2 + data.size());
  e.push_back(SongEvents[index][0]);
  e.push_back(statusCell);
  e.insert(e.end(), data.begin(), data.end());
  TouchEvents(index, index + 1, 2);
  SongEvents[index][0] = 0;
  SongEvents.insert(SongEvents.begin() + index, std::move(e));
  return true;
}

bool TMidiSong::InsertEventAfter(int index, int32_t statusCell, const std::vector<int32_t>& data) {
  if (!IsValid || !ValidIndex(index) || index == LastIndex() || !EventCellsOk(statusCell, data)) return false;
  TEventTab e;
  e.reserve(2 + data.size());
  e.push_back(0);
  e.push_back(statusCell);
  e.insert(e.end(), data.begin(), data.end());
  // The End of Track's delta may change too.
  if (index + 2 == LastIndex())
    TouchEvents(index + 1, index + 2, 2);
  else
    TouchEvents(index + 1, index + 1, 1);
  SongEvents.insert(SongEvents.begin() + index + 1, std::move(e));
  // The song ends at its last event once something new stands before the End of Track.
  if (index + 2 == LastIndex()) SongEvents[LastIndex()][0] = 0;
  return true;
}

bool TMidiSong::ReplaceEvent(int index, int32_t statusCell, const std::vector<int32_t>& data) {
  if (!IsValid || !ValidIndex(index) || index == LastIndex() || !EventCellsOk(statusCell, data)) return false;
  TouchEvents(index, index + 1, 1);
  TEventTab& e = SongEvents[index];
  e.resize(2);
  e[1] = statusCell;
  e.insert(e.end(), data.begin(), data.end());
  return true;
}

bool TMidiSong::InsertDefaultEvent(int index, int item, int channel) {
  if (!IsValid || !ValidIndex(index)) return false;
  const int32_t c = channel & 0x0F;
  switch (item) {
    case 0: {
      // The note-off first, then its note-on in front of it, then two ticks of
      // length (fewer when the same key starts again sooner).
      const bool atEnd = index == LastIndex();
      if (!InsertEventBefore(index, 0x90 + c, {64, 0})) return false;
      if (!InsertEventBefore(index, 0x90 + c, {64, 64})) {
        DeleteEvent(index);
        return false;
      }
      // In front of the End of Track the note could not get its length at
      // all: the song grows by the two ticks rather than keep a silent note.
      if (atEnd) {
        TouchEvents(LastIndex(), LastIndex() + 1, 1);
        TEventTab& end = SongEvents[static_cast<size_t>(LastIndex())];
        if (end[0] <= kMaxVarLen - 2) end[0] += 2;
      }
      MoveNoteOff(index + 1, 2, index);
      return true;
    }
    case 1: return InsertEventBefore(index, 0xC0 + c, {0});
    case 2: return InsertEventBefore(index, 0xD0 + c, {0});
    case 3: return InsertEventBefore(index, 0xA0 + c, {64, 0});
    case 4: return InsertEventBefore(index, 0xB0 + c, {0, 8});
    case 5: return InsertEventBefore(index, 0xE0 + c, {0, 64});
    case 6: return InsertEventBefore(index, status::Tempo, {3, 0x07, 0xA1, 0x20});
    case 7: return InsertEventBefore(index, status::TimeSignature, {4, 4, 2, 24, 8});
    case 8: return InsertEventBefore(index, status::Text, {5, 'T', 'E', 'K', 'S', 'T'});
    case 9: return InsertEventBefore(index, status::SysEx, {4, 0x41, 0x10, 0x42, 0xF7});
    case 10: return InsertEventBefore(index, status::KeySignature, {2, 0, 0});
    default: return false;
  }
}

bool TMidiSong::DeleteEvent(int index) {
  if (!IsValid || !ValidIndex(index) || index == LastIndex()) return false;
  if (index + 1 != LastIndex() && !Storable(int64_t{SongEvents[index + 1][0]} + SongEvents[index][0])) return false;
  TouchEvents(index, index + 2, 1);
  TEventTab& next = SongEvents[index + 1];
  if (index + 1 == LastIndex()) {
    next[0] = 0;
  } else {
    const int64_t merged = int64_t{next[0]} + SongEvents[index][0];
    if (!Storable(merged)) return false;
    next[0] = static_cast<int32_t>(merged);
  }
  SongEvents.erase(SongEvents.begin() + index);
  return true;
}

bool TMidiSong::DeleteNote(int index) {
  if (!IsValid || !ValidIndex(index) || index == LastIndex() || !IsNoteOn(SongEvents[index])) return false;
  int off = -1;
  for (int j = index + 1; j < LastIndex(); ++j) {
    const TEventTab& e = SongEvents[j];
    if (cell::ClosesNote(e, SongEvents[index])) {
      off = j;
      break;
    }
  }
  if (!DeleteEvent(index)) return false;
  if (off < 0)
    AddReport(Msg(msg::NoteOffNotFound));
  else
    DeleteEvent(off - 1);
  return true;
}

int TMidiSong::DeleteMetaRange(int64_t fromTick, int64_t toTick, int type) {
  if (!IsValid || SongEvents.empty()) return 0;
  const int32_t wanted = status::Meta + ((type % 128) + 128) % 128;
  const int last = LastIndex();
  auto doomed = [&](const TEventTab& e, int64_t tick) { return e[1] == wanted && InTickRange(tick, fromTick, toTick); };
  // A deleted event's delta goes to the next kept one, as a run of single
  // deletions would do.  First make sure no merged delta leaves the file's range.
  int64_t tick = 0, carry = 0;
  int first = -1;
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    tick += e[0];
    if (doomed(e, tick)) {
      if (first < 0) first = i;
      carry += e[0];
    } else {
      if (!Storable(carry + e[0])) return 0;
      carry = 0;
    }
  }
  if (first < 0) return 0;
  TouchFrom(first);
  tick = 0;
  carry = 0;
  int out = 0, removed = 0;
  bool lastRemoved = false;
  for (int i = 0; i < last; ++i) {
    TEventTab& e = SongEvents[i];
    tick += e[0];
    lastRemoved = doomed(e, tick);
    if (lastRemoved) {
      carry += e[0];
      ++removed;
      continue;
    }
    e[0] = static_cast<int32_t>(e[0] + carry);
    carry = 0;
    if (out != i) SongEvents[out] = std::move(e);
    ++out;
  }
  if (removed == 0) return 0;
  TEventTab& eot = SongEvents[last];
  if (lastRemoved) eot[0] = 0;
  SongEvents[out] = std::move(eot);
  SongEvents.resize(out + 1);
  return removed;
}

int TMidiSong::MoveEvent(int index, int64_t ticks) {
  if (!ValidIndex(index)) return -1;
  const int last = LastIndex();
  if (!IsValid || index == last || ticks == 0) return index;
  TEventList& ev = SongEvents;
  const int64_t di = ev[index][0];
  if (ticks > 0) {
    // Pass every following event before the new tick; stop before the End of Track.
    int64_t rel = 0;  // tick of the event before k, counted from the old tick
    int k = index + 1;
    while (k < last) {
      const int64_t r = rel + ev[k][0];
      if (r >= ticks) break;
      rel = r;
      ++k;
    }
    if (k == index + 1) {
      if (!Storable(di + ticks)) return index;
      TouchEvents(index, k + 1, k + 1 - index);
      ev[index][0] = static_cast<int32_t>(di + ticks);
      if (k == last)
        ev[k][0] = 0;
      else
        ev[k][0] = static_cast<int32_t>(ev[k][0] - ticks);
      return index;
    }
    const int64_t closed = int64_t{ev[index + 1][0]} + di;
    const int64_t moved = ticks - rel;
    if (!Storable(closed) || !Storable(moved)) return index;
    TouchEvents(index, k + 1, k + 1 - index);
    ev[index + 1][0] = static_cast<int32_t>(closed);
    ev[index][0] = static_cast<int32_t>(moved);
    if (k == last)
      ev[k][0] = 0;
    else
      ev[k][0] = static_cast<int32_t>(rel + ev[k][0] - ticks);
    std::rotate(ev.begin() + index, ev.begin() + index + 1, ev.begin() + k);
    return k - 1;
  }
  // Earlier: pass every preceding event after the new tick.  gap = old tick
  // minus the tick of event k; below the first event it is the old tick itself.
  const int64_t m = ticks < -(int64_t{1} << 62) ? (int64_t{1} << 62) : -ticks;
  int k = index - 1;
  int64_t gap = di;
  while (k >= 0 && gap < m) {
    gap += ev[k][0];
    --k;
  }
  const int p = k + 1;
  int64_t moved = gap - m;
  if (moved < 0) moved = 0;  // never before tick 0: it becomes the first event
  if (p == index) {
    const int64_t shift = di - moved;
    if (shift == 0) return index;
    const int64_t next = int64_t{ev[index + 1][0]} + shift;
    if (!Storable(next)) return index;
    TouchEvents(index, index + 2, 2);
    ev[index][0] = static_cast<int32_t>(moved);
    ev[index + 1][0] = static_cast<int32_t>(next);
    return index;
  }
  const int64_t closed = index + 1 == last ? 0 : int64_t{ev[index + 1][0]} + di;
  if (!Storable(closed)) return index;
  TouchEvents(p, index + 2, index + 2 - p);
  ev[p][0] = static_cast<int32_t>(ev[p][0] - moved);
  ev[index][0] = static_cast<int32_t>(moved);
  ev[index + 1][0] = static_cast<int32_t>(closed);
  std::rotate(ev.begin() + p, ev.begin() + index, ev.begin() + index + 1);
  return p;
}

int64_t TMidiSong::MoveNoteOff(int noteOffIndex, int64_t ticks, int noteOnIndex) {
  const int off = noteOffIndex, on = noteOnIndex;
  if (!IsValid || !ValidIndex(off) || !ValidIndex(on) || on >= off || off == LastIndex() || ticks == 0) return 0;
  TEventList& ev = SongEvents;
  if (!IsNoteOff(ev[off])) return 0;
  const int last = LastIndex();
  const int64_t di = ev[off][0];
  if (ticks < 0) {
    // The note keeps at least one tick: the new tick is at least the note-on's + 1.
    int64_t gapOn = 0;
    for (int j = on + 1; j <= off; ++j) gapOn += ev[j][0];
    int64_t m = -ticks;
    if (m > gapOn - 1) m = gapOn - 1;
    if (m <= 0) return 0;
    // Pass every preceding event at or after the new tick, never the note-on.
    int k = off - 1;
    int64_t gap = di;
    while (k > on && gap <= m) {
      gap += ev[k][0];
      --k;
    }
    const int p = k + 1;
    const int64_t moved = gap - m;  // at least 1
    if (p == off) {
      const int64_t next = int64_t{ev[off + 1][0]} + (di - moved);
      if (!Storable(next)) return 0;
      TouchEvents(off, off + 2, 2);
      ev[off][0] = static_cast<int32_t>(moved);
      ev[off + 1][0] = static_cast<int32_t>(next);
      return 0;
    }
    const int64_t closed = int64_t{ev[off + 1][0]} + di;
    if (!Storable(closed)) return 0;
    TouchEvents(p, off + 2, off + 2 - p);
    ev[p][0] = static_cast<int32_t>(ev[p][0] - moved);
    ev[off][0] = static_cast<int32_t>(moved);
    ev[off + 1][0] = static_cast<int32_t>(closed);
    std::rotate(ev.begin() + p, ev.begin() + off, ev.begin() + off + 1);
    return 0;
  }
  // Later: stop at the next start of the same key, at a section marker and at
  // the end of the song, before the event stopped at.
  const int32_t st = ev[off][1], key = ev[off][2];
  int64_t rel = 0;  // tick of the event before k, counted from the old tick
  int64_t target = ticks;
  int k = off + 1;
  for (;; ++k) {
    const TEventTab& e = ev[k];
    const int64_t r = rel + e[0];
    const bool stopper = k == last || (e[1] == st && IsNoteOn(e) && e[2] == key) ||
                         (e[1] == status::Marker && SectionOfMarker(e) >= 0);
    if (stopper || r >= ticks) {
      target = std::min(ticks, r);
      break;
    }
    rel = r;
  }
  if (k == off + 1) {
    TouchEvents(off, k + 1, k + 1 - off);
    ev[off][0] = static_cast<int32_t>(di + target);
    ev[k][0] = static_cast<int32_t>(ev[k][0] - target);
    return target;
  }
  const int64_t closed = int64_t{ev[off + 1][0]} + di;
  if (!Storable(closed)) return 0;
  TouchEvents(off, k + 1, k + 1 - off);
  ev[off + 1][0] = static_cast<int32_t>(closed);
  ev[off][0] = static_cast<int32_t>(target - rel);
  ev[k][0] = static_cast<int32_t>(rel + ev[k][0] - target);
  std::rotate(ev.begin() + off, ev.begin() + off + 1, ev.begin() + k);
  return target;
}

bool TMidiSong::ChangeDivision(int newDivision) {
  // Above 0x7FFF the header word would mean SMPTE time.
  if (!IsValid || newDivision <= 0 || newDivision > 0x7FFF || Division == 0) return false;
  const int div = Division;
  if (newDivision > div) {
    const int64_t factor = newDivision / div;
    if (factor < 2) return false;
    // All or nothing: a delta the file cannot hold would corrupt the saved song.
    for (const TEventTab& e : SongEvents)
      if (!Storable(int64_t{e[0]} * factor)) return false;
    TouchAll();
    for (TEventTab& e : SongEvents) e[0] = static_cast<int32_t>(e[0] * factor);
    Division = static_cast<uint16_t>(div * factor);
    return true;
  }
  if (newDivision == div) return false;
  const int factor = div / newDivision;
  if (factor < 2 || div % newDivision != 0) return false;
  for (const TEventTab& e : SongEvents)
    if (e[0] % factor != 0) return false;
  TouchAll();
  for (TEventTab& e : SongEvents) e[0] /= factor;
  Division = static_cast<uint16_t>(newDivision);
  return true;
}

void TMidiSong::GlobalTempo(int change) {
  if (!IsValid) return;
  TouchAll();
  for (TEventTab& e : SongEvents) {
    if (e[1] != status::Tempo || e.size() < 6 || e[2] < 3) continue;
    const int64_t us = (int64_t{e[3] & 0xFF} << 16) | ((e[4] & 0xFF) << 8) | (e[5] & 0xFF);
    if (us == 0) continue;  // no tempo to speak of; leave it for the validation
    int64_t bpm = 60000000 / us + change;
    if (bpm < 10) bpm = 10;
    const int64_t nus = 60000000 / bpm;
    e[3] = static_cast<int32_t>((nus >> 16) & 0xFF);
    e[4] = static_cast<int32_t>((nus >> 8) & 0xFF);
    e[5] = static_cast<int32_t>(nus & 0xFF);
  }
  AddReport(Msg(161));
}
