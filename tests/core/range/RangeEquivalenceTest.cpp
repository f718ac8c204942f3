// The bulk operations remove events and find note-offs in one pass; on
// random songs full of shared keys, lone note-ons and stray note-offs they
// must give exactly what removing and searching one event at a time gives.
#include <gtest/gtest.h>

#include <random>

#include "MidiSong.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

using cell::IsNote;
using cell::IsNoteOff;
using cell::IsNoteOn;

// Checks the one-pass channel and range operations of TMidiSong against plain loops that walk the
// event list and call DeleteNote, DeleteEvent, InsertEventBefore and MoveEvent one event at a
// time. RandomSong gives 250 events on channels 0 to 2 at keys 60 to 63. They mix finished notes,
// lone note-ons, note-offs written as note-on status with velocity 0, controllers, programs and GS
// rhythm-part SysEx with a matching checksum. Each check builds the same song into a fast and a
// slow engine and compares the whole event lists. The slow loops read ticks as deltas summed from
// the start and keep note balance per channel and key in Balance tables.
SongBuilder RandomSong(unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  SongBuilder b;
  int64_t tick = 0;
  for (int n = 0; n < 250; ++n) {
    // When pick(3) is 0 the tick stays put, so several events often share one tick.
    tick += pick(3) == 0 ? 0 : pick(60);
    const int ch = pick(3);
    switch (pick(9)) {
      case 0: b.cc(tick, pick(3) == 0 ? 7 : 10, pick(128), ch); break;
      case 1: b.program(tick, pick(128), ch); break;
      case 2: b.noteOn(tick, 60 + pick(4), 1 + pick(127), ch); break;       // may stay unended
      case 3: b.event(tick, cell::NoteStatus(ch), {60 + pick(4), 0}); break;           // stray or closing note-off
      case 4: {
        // ch is 0 to 2 here, so the block byte is 0x11 to 0x13.
        const int digit = ch == 9 ? 0 : ch + 1;
        // The checksum makes address, data and checksum add up to a multiple of 128: for ch 0, sum
        // = 64 + 16 + 1 + 21 + 1 = 103, so the byte is 25.
        const int sum = 0x40 + 0x10 + digit + 0x15 + 1;
        b.sysex(tick, {0x41, 0x10, 0x42, 0x12, 0x40, 0x10 + digit, 0x15, 1, (128 - sum % 128) % 128, 0xF7});
        break;
      }
      default: b.note(tick, 60 + pick(4), 1 + pick(127), pick(200), ch); break;
    }
  }
  // The end lands on the last event's tick or 100 ticks after it.
  return b.end(tick + pick(2) * 100);
}

// First note-off after i of the note at i, skipping marked events.
int SearchOff(const TMidiSong& m, int i, const std::vector<uint8_t>& skip) {
  // The full status byte must match, so only an off on the note-on's channel counts; -1 means the
  // note never ends.
  for (int j = i + 1; j < m.LastIndex(); ++j) {
    const TEventTab& e = m.SongEvents[j];
    if (e[1] == m.SongEvents[i][1] && IsNoteOff(e) && e[2] == m.SongEvents[i][2] && !skip[j]) return j;
  }
  return -1;
}

// One event at a time, the way the operations are described.
void SlowDeleteChannel(TMidiSong& m, int c) {
  int i = 0;
  // i advances only when nothing is removed, because after a deletion the next event sits at i.
  while (i < m.LastIndex()) {
    const TEventTab& e = m.SongEvents[i];
    const int kind = TMidiSong::PartSysExKind(e);
    if (IsNoteOn(e) && cell::Channel(e) == c) m.DeleteNote(i);
    else if (cell::IsNonNoteChannel(e) && cell::Channel(e) == c) m.DeleteEvent(i);
    else if (kind != 0 && TMidiSong::PartSysExChannel(e, kind) == c) m.DeleteEvent(i);
    else ++i;
  }
  // Gives Lines() a last line to drop, so only the lines written before it are compared.
  m.Report.push_back("deleted");
}

void SlowDeleteEvents(TMidiSong& m, int64_t from, int64_t to, const TControllerFilter& f, int c) {
  int i = 0;
  int64_t before = 0;  // tick of the event before i
  int count = 0;
  while (i < m.LastIndex()) {
    const TEventTab& e = m.SongEvents[i];
    // e[0] is the delta from the previous event; before keeps the tick of the last kept event, so
    // after a deletion the next event is measured from there again.
    const int64_t t = before + e[0];
    if (t >= to) break;
    // Filtered events go first; a note-on the filter passes is removed with DeleteNote and counted
    // for the report line.
    if (t >= from && cell::IsChannel(e) && cell::Channel(e) == c) {
      if (f.Selects(e)) {
        m.DeleteEvent(i);
        continue;
      }
      if (IsNoteOn(e)) {
        m.DeleteNote(i);
        ++count;
        continue;
      }
    }
    before = t;
    ++i;
  }
  m.Report.push_back("deleted " + std::to_string(count));
}

void SlowExchange(TMidiSong& m, int a, int b) {
  // Once an off is retagged to the other channel, a later note-on of that channel on the same key
  // would find it again; claimed keeps each off with the first note-on that took it.
  std::vector<uint8_t> claimed(m.SongEvents.size(), 0);
  for (int i = 0; i < m.LastIndex(); ++i) {
    TEventTab& e = m.SongEvents[i];
    const int ch = cell::Channel(e);
    if (IsNoteOn(e) && (ch == a || ch == b)) {
      const int other = ch == a ? b : a;
      const int off = SearchOff(m, i, claimed);
      if (off >= 0) {
        m.SongEvents[off][1] = cell::NoteStatus(other);
        claimed[off] = 1;
      }
      e[1] = cell::NoteStatus(other);
    } else if (cell::IsNonNoteChannel(e) && (ch == a || ch == b)) {
      e[1] = cell::StatusOf(cell::KindOf(e), ch == a ? b : a);
    } else if (const int kind = TMidiSong::PartSysExKind(e)) {
      const int part = TMidiSong::PartSysExChannel(e, kind);
      if (part == a) TMidiSong::SetPartSysExChannel(e, kind, b);
      else if (part == b) TMidiSong::SetPartSysExChannel(e, kind, a);
    }
  }
}

// Move, or merge with only notes and part SysEx carried over.
void SlowMoveOrMerge(TMidiSong& m, int a, int b, bool merge) {
  // No claims are needed: only channel a's note-ons search, and a matched off already carries b's
  // status, so it cannot be found twice.
  const std::vector<uint8_t> none(m.SongEvents.size(), 0);
  for (int i = 0; i < m.LastIndex(); ++i) {
    TEventTab& e = m.SongEvents[i];
    if (IsNoteOn(e) && e[1] == cell::NoteStatus(a)) {
      const int off = SearchOff(m, i, none);
      if (off >= 0) m.SongEvents[off][1] = cell::NoteStatus(b);
      e[1] = cell::NoteStatus(b);
    } else if (cell::IsNonNoteChannel(e) && cell::Channel(e) == a) {
      // A merge leaves these on a, and the second pass deletes them.
      if (!merge) e[1] = cell::StatusOf(cell::KindOf(e), b);
    } else if (const int kind = TMidiSong::PartSysExKind(e)) {
      if (TMidiSong::PartSysExChannel(e, kind) == a) TMidiSong::SetPartSysExChannel(e, kind, b);
    }
  }
  if (!merge) return;
  m.Report.push_back("merged");
  int i = 0;
  while (i < m.LastIndex()) {
    const TEventTab& e = m.SongEvents[i];
    if (IsNoteOn(e) && cell::Channel(e) == a) m.DeleteNote(i);
    else if (cell::IsNonNoteChannel(e) && cell::Channel(e) == a) m.DeleteEvent(i);
    else ++i;
  }
}

void SlowTranspose(TMidiSong& m, int c, int s) {
  // With s = 2 the off of key 60 becomes 62, and a later note-on of key 62 would match it; claimed
  // stops that.
  std::vector<uint8_t> claimed(m.SongEvents.size(), 0);
  for (int i = 0; i < m.LastIndex(); ++i) {
    TEventTab& e = m.SongEvents[i];
    if (!IsNoteOn(e) || e[1] != cell::NoteStatus(c)) continue;
    const int off = SearchOff(m, i, claimed);
    if (off >= 0) {
      m.SongEvents[off][2] += s;
      claimed[off] = 1;
    }
    e[2] += s;
  }
}

// Note balance per channel and key, as the bar operations keep it.
struct Balance {
  // Note-ons minus note-offs.
  int Count = 0;
  // Velocity of the last note-on counted.
  int Velocity = 0;
};
using Table = std::vector<std::vector<Balance>>;
Table NewTable() { return Table(16, std::vector<Balance>(128)); }
void Count(Table& t, const TEventTab& e) {
  Balance& b = t[cell::Channel(e)][e[2]];
  if (IsNoteOn(e)) {
    ++b.Count;
    b.Velocity = e[3];
  } else {
    --b.Count;
  }
}

// A note inserted at index 0 and moved to `tick` (then one tick back).
void InsertNote(TMidiSong& m, int ch, int key, int velocity, int64_t tick, bool back) {
  ASSERT_TRUE(m.InsertEventBefore(0, cell::NoteStatus(ch), {key, velocity}));
  // At index 0 the delta is the absolute tick, so moving by tick minus it lands the event on tick;
  // back sets it one tick earlier.
  const int at = m.MoveEvent(0, tick - m.SongEvents[0][0]);
  if (back) m.MoveEvent(at, -1);
}

void SlowPaste(TMidiSong& m, int64_t from, int64_t to, int64_t T) {
  // start holds the balance at from, end the balance once the copied range is added, and target
  // the balance at T; all three come from the unchanged song.
  const int64_t L = to - from;
  Table start = NewTable(), end = NewTable(), target = NewTable();
  TEventList list;
  int64_t t = 0;
  for (int i = 0; i < m.LastIndex(); ++i) {
    const TEventTab& e = m.SongEvents[i];
    t += e[0];
    const bool note = IsNote(e);
    if (t < from) {
      if (note) {
        Count(start, e);
        Count(end, e);
      }
    } else if (t < to) {
      // A note-off exactly at from closes a note begun before the range, so it is not copied and
      // only balances start and end.
      if (note && IsNoteOff(e) && t == from) {
        Count(start, e);
        Count(end, e);
      } else {
        TEventTab c = e;
        c[0] = static_cast<int32_t>(t - from);
        list.push_back(c);
        if (note) Count(end, e);
      }
    }
    if (note && t < T) Count(target, e);
  }
  int64_t before = 0;
  for (int i = 0; i < m.LastIndex();) {
    const TEventTab& e = m.SongEvents[i];
    const int64_t tk = before + e[0];
    if (tk > T) break;
    // A note-off at T that closes a sounding note is dropped. For a note from 1000 to 1920, T 1920
    // and range 3840 to 5760, start goes from 0 to -1 and target from 1 to 0, so a = -1 puts one
    // off at 1919 and b = 0 adds nothing.
    if (tk == T && IsNoteOff(e) && target[cell::Channel(e)][e[2]].Count > 0) {
      --target[cell::Channel(e)][e[2]].Count;
      --start[cell::Channel(e)][e[2]].Count;
      m.DeleteEvent(i);
      continue;
    }
    before = tk;
    ++i;
  }
  before = 0;
  for (int i = 0; i <= m.LastIndex(); ++i) {
    // The first event at or after T, or the last event, takes the L extra ticks, opening room for
    // the copy.
    if (i == m.LastIndex() || before + m.SongEvents[i][0] >= T) {
      m.SongEvents[i][0] += static_cast<int32_t>(L);
      break;
    }
    before += m.SongEvents[i][0];
  }
  // list holds ticks relative to from.
  m.MergeEvents(list, T);
  for (int ch = 0; ch < 16; ++ch)
    for (int key = 0; key < 128; ++key) {
      const Balance &s = start[ch][key], &en = end[ch][key], &tg = target[ch][key];
      // a > 0 opens notes at T, a < 0 ends notes a tick before T, b > 0 ends notes a tick before T
      // + L, b < 0 reopens notes at T + L. For a note from 1000 to 2500 with T 1920 and range 3840
      // to 5760, target is 1 and start and end are 0, so an off goes in at 1919 and a note-on of
      // velocity 100 at 3840.
      const int velA = s.Count != 0 ? s.Velocity : tg.Velocity;
      const int velB = en.Count != 0 ? en.Velocity : tg.Velocity;
      const int a = s.Count - tg.Count, b = en.Count - tg.Count;
      // The velA > 0 guard keeps a velocity-0 note-on, which reads as an off, from being inserted.
      for (int n = 0; n < a && velA > 0; ++n) InsertNote(m, ch, key, velA, T, false);
      for (int n = 0; n < -a; ++n) InsertNote(m, ch, key, 0, T, true);
      for (int n = 0; n < b; ++n) InsertNote(m, ch, key, 0, T + L, true);
      for (int n = 0; n < -b && velB > 0; ++n) InsertNote(m, ch, key, velB, T + L, false);
    }
}

void SlowCut(TMidiSong& m, int64_t from, int64_t to) {
  const int64_t L = to - from;
  Table table = NewTable();
  int64_t before = 0;
  // Removes every event in [from, to) and keeps the balance of the removed notes.
  for (int i = 0; i < m.LastIndex();) {
    const TEventTab& e = m.SongEvents[i];
    const int64_t tk = before + e[0];
    if (tk >= to) break;
    if (tk >= from) {
      if (IsNote(e)) Count(table, e);
      m.DeleteEvent(i);
      continue;
    }
    before = tk;
    ++i;
  }
  before = 0;
  for (int i = 0; i < m.LastIndex();) {
    const TEventTab& e = m.SongEvents[i];
    const int64_t tk = before + e[0];
    if (tk > to) break;
    // A note-off exactly at to whose note began inside the range has lost its note-on, so it goes
    // too.
    if (tk == to && IsNoteOff(e) && table[cell::Channel(e)][e[2]].Count > 0) {
      --table[cell::Channel(e)][e[2]].Count;
      m.DeleteEvent(i);
      continue;
    }
    before = tk;
    ++i;
  }
  // Negative counts end a tick before from the notes whose offs were cut; positive counts reopen
  // at to, with the last velocity, notes begun inside. A key-62 note from 2500 with velocity 90
  // cut from 1920 to 3840 gets a note-on of 90 at 3840.
  for (int ch = 0; ch < 16; ++ch)
    for (int key = 0; key < 128; ++key) {
      const Balance& b = table[ch][key];
      for (int n = 0; n < -b.Count; ++n) InsertNote(m, ch, key, 0, from, true);
      for (int n = 0; n < b.Count; ++n) InsertNote(m, ch, key, b.Velocity, to, false);
    }
  before = 0;
  // Closes the gap at the first event at or past to whose delta is at least L.
  for (int i = 0; i <= m.LastIndex(); ++i) {
    before += m.SongEvents[i][0];
    if (before >= to && m.SongEvents[i][0] >= L) {
      m.SongEvents[i][0] -= static_cast<int32_t>(L);
      break;
    }
  }
}

// Report lines with the operation's own last line left out.
std::vector<std::string> Lines(const TMidiSong& m) { return {m.Report.begin(), m.Report.end() - 1}; }

TEST(RangeEquivalence, BulkOperationsMatchOneEventAtATime) {
  TControllerFilter filter;
  filter.SetController(7, true);
  filter.SetKind(1, true);
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    const SongBuilder song = RandomSong(seed);
    TestEngine fast, slow;
    // c cycles 0, 1, 2 with the seed; each operation starts from fresh builds, and report lines
    // are compared only for the two deletions.
    const int c = static_cast<int>(seed % 3);

    song.build(fast);
    song.build(slow);
    fast.DeleteChannel(c);
    SlowDeleteChannel(slow, c);
    EXPECT_EQ(fast.SongEvents, slow.SongEvents) << "DeleteChannel";
    EXPECT_EQ(Lines(fast), Lines(slow));

    song.build(fast);
    song.build(slow);
    fast.DeleteEvents(500, 4000, 127, 0, filter, c);
    SlowDeleteEvents(slow, 500, 4000, filter, c);
    EXPECT_EQ(fast.SongEvents, slow.SongEvents) << "DeleteEvents";
    EXPECT_EQ(Lines(fast), Lines(slow));

    song.build(fast);
    song.build(slow);
    fast.ExchangeChannels(c, (c + 1) % 3);
    SlowExchange(slow, c, (c + 1) % 3);
    EXPECT_EQ(fast.SongEvents, slow.SongEvents) << "ExchangeChannels";

    song.build(fast);
    song.build(slow);
    fast.MoveChannel(c, (c + 1) % 3);
    SlowMoveOrMerge(slow, c, (c + 1) % 3, false);
    EXPECT_EQ(fast.SongEvents, slow.SongEvents) << "MoveChannel";

    song.build(fast);
    song.build(slow);
    fast.MergeChannels(c, (c + 2) % 3, MergeOptions{true, false, false, false, false, false, false, true});
    SlowMoveOrMerge(slow, c, (c + 2) % 3, true);
    EXPECT_EQ(fast.SongEvents, slow.SongEvents) << "MergeChannels";
    EXPECT_EQ(fast.Report.size(), slow.Report.size());  // the merge line, then one per lone note

    song.build(fast);
    song.build(slow);
    EXPECT_EQ(fast.TransposeChannel(c, 127, 0, 2), 0xEEEE);
    SlowTranspose(slow, c, 2);
    EXPECT_EQ(fast.SongEvents, slow.SongEvents) << "TransposeChannel";
  }
}

TEST(RangeEquivalence, BarOperationsMatchInsertingOneNoteAtATime) {
  std::mt19937 rng(5);
  auto pick = [&](int n) { return static_cast<int64_t>(rng() % static_cast<unsigned>(n)); };
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    const SongBuilder song = RandomSong(seed);
    // Range and target come from their own generator: to is always after from, and target may fall
    // before, inside or after the range.
    const int64_t from = 1 + pick(3000), to = from + 1 + pick(3000), target = 1 + pick(8000);
    TestEngine fast, slow;
    song.build(fast);
    song.build(slow);
    ASSERT_TRUE(fast.PasteBars(from, to, target));
    SlowPaste(slow, from, to, target);
    EXPECT_EQ(fast.SongEvents, slow.SongEvents) << "PasteBars " << from << " " << to << " " << target;

    song.build(fast);
    song.build(slow);
    ASSERT_TRUE(fast.CutBars(from, to));
    SlowCut(slow, from, to);
    EXPECT_EQ(fast.SongEvents, slow.SongEvents) << "CutBars " << from << " " << to;
  }
}

}  // namespace
