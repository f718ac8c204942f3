// Pasting a copy of a range of bars elsewhere and cutting a range out, with
// the notes that cross the edges closed and reopened so that none hangs.
#include <array>

#include "EventSplice.h"
#include "Format.h"
#include "MidiSong.h"

namespace {
// Note balance of one channel and key: note-ons minus note-offs, and the
// velocity of the last note-on counted.
struct Balance {
  int32_t Count = 0;
  uint8_t Velocity = 0;
};
using BalanceTable = std::array<std::array<Balance, 128>, 16>;

void CountInto(BalanceTable& table, const TEventTab& e) {
  Balance& b = table[cell::Channel(e)][cell::Key(e) & 0x7F];
  if (cell::IsNoteOn(e)) {
    ++b.Count;
    b.Velocity = static_cast<uint8_t>(e[3] & 0x7F);
  } else {
    --b.Count;
  }
}

splice::Placed NoteAt(int64_t tick, bool after, int channel, int key, int velocity, int64_t& seq) {
  return {tick, after, TEventTab{0, cell::NoteStatus(channel), key, velocity}, seq++};
}
}  // namespace

bool TMidiSong::PasteBars(int64_t from, int64_t to, int64_t target) {
  TouchAll();
  if (!IsValid || SongEvents.empty() || from < 0 || to <= from || target < 0) return false;
  const int64_t L = to - from;
  BalanceTable start{}, end{}, before{};
  TEventList copies;
  copies.reserve(1024);
  const int last = LastIndex();
  // Note-offs at exactly `target` that close a note sounding before it.
  std::vector<int> offsAtTarget;
  int64_t t = 0;
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    t += e[0];
    const bool note = cell::IsNote(e);
    if (t < from) {
      if (note) {
        CountInto(start, e);
        CountInto(end, e);
      }
    } else if (t < to) {
      if (note && cell::IsNoteOff(e) && t == from) {
        // Closes a note that began before the range: not copied.
        CountInto(start, e);
        CountInto(end, e);
      } else {
        TEventTab c = e;
        c[0] = static_cast<int32_t>(t - from);
        copies.push_back(std::move(c));
        if (note) CountInto(end, e);
      }
    }
    if (note && t < target) CountInto(before, e);
    if (note && t == target && cell::IsNoteOff(e)) offsAtTarget.push_back(i);
  }

  // Such a note ends just before the inserted part instead (below).
  std::vector<uint8_t> gone(SongEvents.size(), 0);
  for (int i : offsAtTarget) {
    Balance& b = before[cell::Channel(SongEvents[i])][cell::Key(SongEvents[i]) & 0x7F];
    if (b.Count <= 0) continue;
    gone[i] = 1;
    --b.Count;
    --start[cell::Channel(SongEvents[i])][cell::Key(SongEvents[i]) & 0x7F].Count;
  }
  splice::RemoveMarked(SongEvents, gone);

  // Everything from `target` on moves L ticks later.
  {
    int64_t at = 0;
    int k = 0;
    const int lastNow = LastIndex();
    for (; k < lastNow; ++k) {
      if (at + SongEvents[k][0] >= target) break;
      at += SongEvents[k][0];
    }
    SongEvents[k][0] = static_cast<int32_t>(std::min<int64_t>(SongEvents[k][0] + L, kMaxVarLen));
  }
  MergeEvents(copies, target);

  // Close and reopen the notes that cross the edges of the inserted part.
  // Note-ons go in front of what is at their tick (the one made last first),
  // note-offs behind it, as inserting each one and moving it there would.
  std::vector<splice::Placed> atT, beforeT, endOfPart, afterPart;
  int64_t seq = 0;
  for (int ch = 0; ch < 16; ++ch)
    for (int key = 0; key < 128; ++key) {
      const Balance& s = start[ch][key];
      const Balance& en = end[ch][key];
      const Balance& tg = before[ch][key];
      const int velA = s.Count != 0 ? s.Velocity : tg.Velocity;
      const int velB = en.Count != 0 ? en.Velocity : tg.Velocity;
      const int a = s.Count - tg.Count;
      const int b = en.Count - tg.Count;
      // A note-on needs a velocity; without one it would be a stray note-off.
      if (velA > 0)
        for (int n = 0; n < a; ++n) atT.push_back(NoteAt(target, false, ch, key, velA, seq));
      for (int n = 0; n < -a; ++n) beforeT.push_back(NoteAt(target - 1, true, ch, key, 0, seq));
      for (int n = 0; n < b; ++n) endOfPart.push_back(NoteAt(target + L - 1, true, ch, key, 0, seq));
      if (velB > 0)
        for (int n = 0; n < -b; ++n) afterPart.push_back(NoteAt(target + L, false, ch, key, velB, seq));
    }
  std::vector<splice::Placed> all;
  all.reserve(atT.size() + beforeT.size() + endOfPart.size() + afterPart.size());
  // Sorted by tick: T - 1, T, T + L - 1, T + L (L >= 1 keeps them apart or in this order).
  for (auto& p : beforeT) all.push_back(std::move(p));
  for (auto it = atT.rbegin(); it != atT.rend(); ++it) all.push_back(std::move(*it));
  for (auto& p : endOfPart) all.push_back(std::move(p));
  for (auto it = afterPart.rbegin(); it != afterPart.rend(); ++it) all.push_back(std::move(*it));
  std::stable_sort(all.begin(), all.end(), [](const splice::Placed& x, const splice::Placed& y) { return x.Tick < y.Tick; });
  splice::PlaceEvents(SongEvents, all);

  AddReport(Format(Msg(180), from, to, target));
  return true;
}

bool TMidiSong::CutBars(int64_t from, int64_t to) {
  TouchAll();
  if (!IsValid || SongEvents.empty() || from < 0 || to <= from) return false;
  const int64_t L = to - from;
  BalanceTable table{};
  const int last = LastIndex();
  std::vector<uint8_t> gone(SongEvents.size(), 0);
  std::vector<int> offsAtTo;
  int64_t t = 0;
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    t += e[0];
    if (t >= from && t < to) {
      gone[i] = 1;
      if (cell::IsNote(e)) CountInto(table, e);
    } else if (t == to && cell::IsNoteOff(e)) {
      offsAtTo.push_back(i);
    } else if (t > to) {
      break;
    }
  }
  // A note that began inside the cut and ends right at its end goes entirely.
  for (int i : offsAtTo) {
    Balance& b = table[cell::Channel(SongEvents[i])][cell::Key(SongEvents[i]) & 0x7F];
    if (b.Count <= 0) continue;
    --b.Count;
    gone[i] = 1;
  }
  splice::RemoveMarked(SongEvents, gone);

  std::vector<splice::Placed> ends, starts;
  int64_t seq = 0;
  for (int ch = 0; ch < 16; ++ch)
    for (int key = 0; key < 128; ++key) {
      const Balance& b = table[ch][key];
      // Notes from before the cut end just before it; notes from inside it
      // that sound on restart at its end.
      for (int n = 0; n < -b.Count; ++n) ends.push_back(NoteAt(from - 1, true, ch, key, 0, seq));
      if (b.Velocity > 0)
        for (int n = 0; n < b.Count; ++n) starts.push_back(NoteAt(to, false, ch, key, b.Velocity, seq));
    }
  std::vector<splice::Placed> all;
  all.reserve(ends.size() + starts.size());
  for (auto& p : ends) all.push_back(std::move(p));
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) all.push_back(std::move(*it));
  splice::PlaceEvents(SongEvents, all);

  // Close the gap: everything from `to` on moves L ticks earlier.
  int64_t at = 0;
  for (int k = 0; k <= LastIndex(); ++k) {
    at += SongEvents[k][0];
    if (at >= to && SongEvents[k][0] >= L) {
      SongEvents[k][0] = static_cast<int32_t>(SongEvents[k][0] - L);
      break;
    }
  }
  AddReport(Format(Msg(181), from, to));
  return true;
}
