// Note clean-up: duplicate notes and gate time correction, and unnecessary
// notes.  The passes rebuild the song in one sweep; here they are also
// checked against the event-at-a-time procedure built from the editing
// primitives, on random songs full of collisions.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "Format.h"
#include "ValidationSupport.h"

namespace {

// ---- event-at-a-time references -----------------------------------------

int64_t TickAt(const TSongEngine& m, int index) { return cell::AbsoluteTicks(m.SongEvents)[static_cast<size_t>(index)]; }
using cell::IsNoteOff;
using cell::IsNoteOn;
// Index of a channel and key pair: 16 channels × 128 keys gives the 2048 entries of every per-slot
// array below.
int Slot(const TEventTab& e) { return cell::Channel(e) * 128 + cell::Key(e); }
// Returns the first later note-off with the same status byte and key as event i, or -1 when none
// exists.
int FirstOffAfter(const TSongEngine& m, int i) {
  for (int j = i + 1; j < static_cast<int>(m.SongEvents.size()); ++j)
    if (IsNoteOff(m.SongEvents[j]) && m.SongEvents[j][1] == m.SongEvents[i][1] && m.SongEvents[j][2] == m.SongEvents[i][2])
      return j;
  return -1;
}

// Walks backwards and counts note-ons per slot until it reaches the first event of a tick (e[0] >
// 0); then, if a slot has two or more, it scans forward from there, deleting all but the last
// note-on of each slot and giving the survivor the highest velocity seen.
void ReferenceRemoveDuplicateNotes(TSongEngine& m) {
  std::array<int, 2048> count{}, high{};
  int removed = 0;
  // Stops at index 1, so index 0 and any group containing it is never resolved.
  int i = m.LastIndex();
  while (i >= 1) {
    const TEventTab& e = m.SongEvents[i];
    if (IsNoteOn(e)) {
      ++count[Slot(e)];
      high[Slot(e)] = std::max(high[Slot(e)], e[3]);
    }
    if (e[0] > 0) {
      bool dup = false;
      for (int c : count) dup |= c >= 2;
      if (!dup) {
        // No slot repeats within this tick, so the counts start afresh for the next tick back.
        count.fill(0);
        high.fill(0);
      } else {
        int j = i;
        for (;;) {
          if (j > m.LastIndex()) return;  // never expected
          TEventTab& f = m.SongEvents[j];
          if (IsNoteOn(f) && count[Slot(f)] > 1) {
            --count[Slot(f)];
            m.DeleteNote(j);
            ++removed;
            // No ++j here: the deletion shifted the next event into index j.
            continue;
          }
          // Example: note-ons at tick 10 with velocities 60 and 90 give count 2 and high 90; the
          // 60 note is deleted and the remaining note gets 90.
          if (IsNoteOn(f) && count[Slot(f)] == 1 && high[Slot(f)] > 0) {
            f[3] = high[Slot(f)];
            high[Slot(f)] = 0;
            bool left = false;
            for (int h : high) left |= h > 0;
            if (!left) {
              count.fill(0);
              // After the loop's --i, the backward walk resumes just before the last adjusted
              // note-on.
              i = j;  // goes on backwards from the event before this one
              break;
            }
          }
          ++j;
        }
      }
    }
    --i;
  }
  // Same report line the sweep must produce, built from message 151/153/170 via Format.
  m.Report.push_back(Format(m.Msg(153), removed));
}

void ReferenceCorrectGateTime(TSongEngine& m) {
  int minCount = 0, maxCount = 0, redundant = 0;
  // First phase: a note whose first note-off falls on the same tick has its note-off moved one
  // tick later, giving a 1-tick note; the last event is excluded.
  for (int i = 0; i < m.LastIndex(); ++i) {
    if (!IsNoteOn(m.SongEvents[i])) continue;
    const int j = FirstOffAfter(m, i);
    if (j >= 0 && TickAt(m, j) == TickAt(m, i)) {
      m.MoveEvent(j, 1);
      ++minCount;
    }
  }
  // Second phase counts sounding notes per slot in song order.
  std::array<int, 2048> sounding{};
  for (int i = 0; i <= m.LastIndex(); ++i) {
    // Copied, not referenced, because the deletions and insertions below change SongEvents and
    // would leave a reference pointing at another event.
    const TEventTab e = m.SongEvents[i];
    if (IsNoteOff(e)) {
      // A note-off with nothing sounding is deleted, and i steps back so the event that slid into
      // i is examined.
      if (--sounding[Slot(e)] < 0) {
        sounding[Slot(e)] = 0;
        m.DeleteEvent(i);
        ++redundant;
        --i;
      }
    } else if (IsNoteOn(e)) {
      // Restrike: the earlier note's first following note-off is deleted and a note-off is
      // inserted right before this note-on. Example: notes 0–480 and 240–720 give offs at 240 and
      // 720.
      if (sounding[Slot(e)] > 0) {
        const int j = FirstOffAfter(m, i);
        if (j >= 0) m.DeleteEvent(j);
        --sounding[Slot(e)];
        m.InsertEventBefore(i, e[1], {e[2], 0});
        // Skips the inserted note-off so the note-on is not processed twice.
        ++i;
        ++maxCount;
      }
      ++sounding[Slot(e)];
    }
  }
  // Third phase: each slot still sounding gets one velocity-0 note-on (a note-off) inserted before
  // the last event.
  for (int s = 0; s < 2048; ++s)
    if (sounding[s] > 0) {
      m.InsertEventBefore(m.LastIndex(), 0x90 + s / 128, {s % 128, 0});
      ++maxCount;
    }
  m.Report.push_back(Format(m.Msg(151), maxCount, minCount, redundant));
}

// Deletes notes quieter than a per-channel threshold derived from the channel's loudest note,
// except on channels whose current program was selected with a bank in 0x0800–0x0820.
void ReferenceRemoveUnneededNotes(TSongEngine& m) {
  m.CountNotes(-1, 0, 127);
  std::array<int, 16> threshold{}, bank{};
  std::array<bool, 16> removable{};
  for (int ch = 0; ch < 16; ++ch) {
    const int h = m.ChannelStats[ch].HighVelocity;
    const int q = h / 16, r = h % 16;
    // Threshold is HighVelocity / 16, rounded half to even, and at least 1: 40 gives 2 (r = 8, q
    // even), 56 gives 4 (r = 8, q odd), 10 gives 1.
    threshold[ch] = h < 16 ? 1 : q + ((r > 8 || (r == 8 && (q & 1))) ? 1 : 0);
    removable[ch] = true;
  }
  int removed = 0;
  for (int i = 0; i < m.LastIndex(); ++i) {
    const TEventTab& e = m.SongEvents[i];
    const int ch = cell::Channel(e);
    // Bank kept as MSB × 256 + LSB; cc 0 replaces the high part and cc 32 the low part.
    if (cell::Is(e, cell::Kind::Controller) && e[2] == 0) bank[ch] = e[3] * 256 + bank[ch] % 256;
    if (cell::Is(e, cell::Kind::Controller) && e[2] == 32) bank[ch] = bank[ch] - bank[ch] % 256 + e[3];
    // Only a program change re-decides removability, so before any program every channel is
    // removable.
    if (cell::Is(e, cell::Kind::Program)) removable[ch] = !(bank[ch] >= 0x0800 && bank[ch] <= 0x0820);
    if (IsNoteOn(e) && removable[ch] && e[3] < threshold[ch]) {
      // i-- because DeleteNote shifts the following events down, and the one now at i must still
      // be checked.
      m.DeleteNote(i--);
      ++removed;
    }
  }
  m.Report.push_back(Format(m.Msg(170), removed));
}

// A song with many collisions: few keys and ticks, zero-length notes,
// restrikes, stray and missing note-offs, other events in between.
SongBuilder RandomSong(unsigned seed) {
  // Fixed seed per song makes every failure reproducible from the seed printed in the assertion.
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  SongBuilder b;
  for (int k = 0; k < 60; ++k) {
    // Only 12 ticks, 2 channels and 3 keys, so 60 events collide often.
    const int tick = pick(12) * 10;
    const int ch = pick(2), key = 60 + pick(3);
    switch (pick(6)) {
      // Half the time velocity is 1 to 12, so the unnecessary-notes pass finds notes below its
      // threshold.
      case 0: b.noteOn(tick, key, 1 + pick(pick(2) ? 127 : 12), ch); break;      // never ends
      case 1: b.event(tick, 0x90 + ch, {key, 0}); break;                           // stray note-off
      // Mostly bank MSB or volume 8, so the bank range that keeps notes is hit often.
      case 2: b.cc(tick, pick(3) ? 7 : 0, pick(3) ? 8 : pick(128), ch).program(tick, 1, ch); break;
      default: b.note(tick, key, 1 + pick(127), pick(4) * 10, ch); break;          // may be zero-length
    }
  }
  // Half the songs have no explicit end at 200.
  if (pick(2)) b.end(200);
  return b;
}

TEST(NotePasses, SweepGivesTheResultOfTheEventAtATimeProcedure) {
  GsEngine fast, slow;
  // Each seed runs all three passes, each on a freshly built copy of the same song in both
  // engines.
  for (unsigned seed = 1; seed <= 400; ++seed) {
    const SongBuilder song = RandomSong(seed);
    struct Pass {
      void (TSongEngine::*sweep)();
      void (*reference)(TSongEngine&);
      const char* name;
    } passes[] = {{&TSongEngine::RemoveDuplicateNotes, ReferenceRemoveDuplicateNotes, "duplicates"},
                  {&TSongEngine::RemoveUnneededNotes, ReferenceRemoveUnneededNotes, "unnecessary"},
                  {&TSongEngine::CorrectGateTime, ReferenceCorrectGateTime, "gate time"}};
    for (const Pass& p : passes) {
      song.build(fast);
      song.build(slow);
      (fast.*p.sweep)();
      p.reference(slow);
      const auto a = Rows(fast.SongEvents, true), b = Rows(slow.SongEvents, true);
      // Index of the first differing row, used only to make the failure message point at it.
      size_t at = 0;
      while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
      ASSERT_EQ(a, b) << p.name << " seed " << seed << ", first difference at row " << at << ": "
                      << (at < a.size() ? testing::PrintToString(a[at]) : "-") << " vs "
                      << (at < b.size() ? testing::PrintToString(b[at]) : "-");
      ASSERT_EQ(fast.Report.back(), slow.Report.back()) << p.name << " seed " << seed;
    }
  }
}

// Two note-ons at tick 10: the quieter first one goes with its note-off at 110, the last one stays
// with velocity 90.
TEST(RemoveDuplicateNotes, LoudestVelocityStaysOnTheLastNote) {
  GsEngine e;
  SongBuilder().cc(0, 7, 100).noteOn(10, 60, 60).noteOn(10, 60, 90).event(110, 0x90, {60, 0}).event(210, 0x90, {60, 0}).build(e);
  e.RemoveDuplicateNotes();
  EXPECT_EQ(Rows(e.SongEvents), (std::vector<Row>{{0, 0xB0, 7, 100}, {10, 0x90, 60, 90}, {210, 0x90, 60, 0}}));
  EXPECT_EQ(e.Report.back(), "were removed 1 duplicates of notes");
}

// cc 7 at tick 0 keeps the notes off the song's first tick in the cases that should be examined.
TEST(RemoveDuplicateNotes, GroupsAndTheFirstTick) {
  struct Case {
    SongBuilder song;
    size_t notesLeft;
    int removed;
  } cases[] = {
      {SongBuilder().cc(0, 7, 1).note(10, 60, 50, 10).note(10, 60, 70, 20).note(10, 60, 60, 30), 1, 2},
      {SongBuilder().cc(0, 7, 1).note(10, 60, 50, 10).note(10, 62, 70, 10).note(10, 64, 60, 10), 3, 0},
      {SongBuilder().note(0, 60, 50, 10).note(0, 60, 70, 10), 2, 0},  // the song's first tick is not examined
      {SongBuilder().cc(0, 7, 1).note(10, 60, 50, 10).note(10, 60, 70, 10, 1), 2, 0},  // other channel
  };
  for (const Case& c : cases) {
    GsEngine e;
    c.song.build(e);
    e.RemoveDuplicateNotes();
    size_t notes = 0;
    for (const Row& r : Rows(e.SongEvents))
      if (IsNoteOn(r)) ++notes;
    EXPECT_EQ(notes, c.notesLeft);
    EXPECT_EQ(e.Report.back(), "were removed " + std::to_string(c.removed) + " duplicates of notes");
  }
}

// Stray note-off at 0 is removed; the never-ending note is closed at 500, the tick of the song's
// last event.
TEST(CorrectGateTime, ZeroLengthRestrikeStrayAndOpenNotes) {
  struct Case {
    const char* what;
    SongBuilder song;
    std::vector<Row> expected;
    const char* report;
  } cases[] = {
      {"zero length", SongBuilder().note(0, 60, 100, 0).end(100),
       {{0, 0x90, 60, 100}, {1, 0x90, 60, 0}},
       "GateTime correction was done - Gate Time MAX: 0 notes, Gate Time MIN: 1 notes, redundant NoteOff were removed: 0 notes"},
      {"restrike", SongBuilder().note(0, 60, 100, 480).note(240, 60, 90, 480),
       {{0, 0x90, 60, 100}, {240, 0x90, 60, 0}, {240, 0x90, 60, 90}, {720, 0x90, 60, 0}},
       "GateTime correction was done - Gate Time MAX: 1 notes, Gate Time MIN: 0 notes, redundant NoteOff were removed: 0 notes"},
      {"stray note-off", SongBuilder().event(0, 0x90, {62, 0}).note(10, 60, 100, 10),
       {{10, 0x90, 60, 100}, {20, 0x90, 60, 0}},
       "GateTime correction was done - Gate Time MAX: 0 notes, Gate Time MIN: 0 notes, redundant NoteOff were removed: 1 notes"},
      {"never ends", SongBuilder().noteOn(0, 60, 100).cc(500, 7, 100),
       {{0, 0x90, 60, 100}, {500, 0xB0, 7, 100}, {500, 0x90, 60, 0}},
       "GateTime correction was done - Gate Time MAX: 1 notes, Gate Time MIN: 0 notes, redundant NoteOff were removed: 0 notes"},
  };
  for (const Case& c : cases) {
    GsEngine e;
    c.song.build(e);
    e.CorrectGateTime();
    EXPECT_EQ(Rows(e.SongEvents), c.expected) << c.what;
    EXPECT_EQ(e.Report.back(), c.report) << c.what;
    // Every case must leave a song the engine still considers valid.
    EXPECT_TRUE(e.IsValid);
  }
}

// The zero-length note at tick 100 gets its note-off moved to 101, past the old end, so the song's
// end moves to 101.
TEST(CorrectGateTime, ZeroLengthNoteAtTheEndStretchesTheSong) {
  GsEngine e;
  SongBuilder().note(0, 60, 100, 100).note(100, 62, 100, 0).build(e);
  e.CorrectGateTime();
  EXPECT_EQ(EndTick(e.SongEvents), 101);
  EXPECT_EQ(Rows(e.SongEvents).back(), (Row{101, 0x90, 62, 0}));
}

}  // namespace
