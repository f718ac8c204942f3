// Pasting and cutting bars: later events keep their time relative to each
// other, and notes crossing the edges are closed and reopened.
#include <gtest/gtest.h>

#include "MidiSong.h"
#include "NoteView.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

using Notes = std::vector<NoteSpan>;
using Ticks = std::vector<int64_t>;

// Division 480, 4/4: a bar is 1920 ticks.
constexpr int64_t kBar = 1920;

TEST(PasteBars, BarsTwoAndThreeAppearTwice) {
  TestEngine e;
  SongBuilder()
      .timeSig(0, 4, 2)
      .note(0, 60, 100, 480)
      .note(kBar, 62, 100, 480)
      .tempo(kBar, 400000)
      .note(2 * kBar, 64, 100, 480)
      .lyric(2 * kBar, "la")
      .note(3 * kBar, 65, 100, 480)
      .end(4 * kBar)
      .build(e);
  ASSERT_TRUE(e.PasteBars(kBar, 3 * kBar, kBar));
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 0, 480},
                               {0, 62, kBar, kBar + 480},
                               {0, 64, 2 * kBar, 2 * kBar + 480},
                               {0, 62, 3 * kBar, 3 * kBar + 480},
                               {0, 64, 4 * kBar, 4 * kBar + 480},
                               {0, 65, 5 * kBar, 5 * kBar + 480}}));
  // Meta events are copied like the rest.
  EXPECT_EQ(TicksOf(e, status::Tempo), (Ticks{kBar, 3 * kBar}));
  EXPECT_EQ(TicksOf(e, status::Lyric), (Ticks{2 * kBar, 4 * kBar}));
  EXPECT_EQ(TicksOf(e, status::EndOfTrack), (Ticks{6 * kBar}));
  EXPECT_EQ(e.Report.back(), "were copied events in the scope from: 1920 tick, thru: 5760 tick, to: 1920 tick");
}

TEST(PasteBars, NotesCrossingTheEdgesAreClosedAndReopened) {
  struct Case {
    const char* name;
    int64_t noteOn, noteOff;
    int64_t from, to, target;
    Notes expected;  // the notes of key 50 afterwards
  };
  const Case cases[] = {
      // Sounding across the target: it ends just before the inserted part and
      // sounds on after it up to its own (moved) note-off.
      {"sustained across the target", 1000, 2500, 2 * kBar, 3 * kBar, kBar,
       {{0, 50, 1000, kBar - 1}, {0, 50, 2 * kBar, 2500 + kBar}}},
      // Its note-off at the target goes; no empty note is left behind.
      {"ending right at the target", 1000, kBar, 2 * kBar, 3 * kBar, kBar, {{0, 50, 1000, kBar - 1}}},
      // Begins before the range, ends inside: the copy opens at the target.
      {"crossing the start of the range", 1800, 2100, kBar, 2 * kBar, 3 * kBar,
       {{0, 50, 1800, 2100}, {0, 50, 3 * kBar, 3 * kBar + 180}}},
      // Begins inside, ends after: the copy closes a tick before its end.
      {"crossing the end of the range", 3000, 4000, kBar, 2 * kBar, 3 * kBar,
       {{0, 50, 3000, 4000}, {0, 50, 3 * kBar + 1080, 4 * kBar - 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().event(c.noteOn, 0x90, {50, 100}).event(c.noteOff, 0x90, {50, 0}).end(4 * kBar).build(e);
    ASSERT_TRUE(e.PasteBars(c.from, c.to, c.target));
    EXPECT_EQ(NotesOf(e), c.expected);
    // Every note-on has its note-off: nothing hangs.
    int balance = 0;
    for (const TEventTab& ev : e.SongEvents)
      if (cell::IsNote(ev) && cell::Channel(ev) == 0) balance += cell::IsNoteOn(ev) ? 1 : -1;
    EXPECT_EQ(balance, 0);
  }
}

TEST(PasteBars, EndBeforeStartIsRefused) {
  struct Case {
    int64_t from, to, target;
  };
  const Case cases[] = {{2 * kBar, kBar, 0}, {kBar, kBar, 0}, {-1, kBar, 0}, {0, kBar, -5}};
  for (const Case& c : cases) {
    TestEngine e;
    SongBuilder().note(0, 60, 100, 480).note(kBar, 62, 100, 480).build(e);
    const TEventList before = e.SongEvents;
    EXPECT_FALSE(e.PasteBars(c.from, c.to, c.target));
    EXPECT_EQ(e.SongEvents, before);
    EXPECT_EQ(e.Report.size(), 1u);
  }
}

TEST(CutBars, ClosesTheGapAndMendsCrossingNotes) {
  TestEngine e;
  SongBuilder()
      .note(0, 60, 100, 3000)       // sustained across the cut start
      .note(2500, 62, 90, 2000)     // starts inside, ends after
      .note(2000, 64, 100, 1840)    // starts inside, ends right at the cut end
      .tempo(2200, 400000)          // inside: removed
      .cc(5000, 7, 100)
      .note(6000, 67, 100, 100)
      .end(8000)
      .build(e);
  ASSERT_TRUE(e.CutBars(kBar, 2 * kBar));
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 0, kBar - 1}, {0, 62, kBar, 4500 - kBar}, {0, 67, 6000 - kBar, 6100 - kBar}}));
  EXPECT_TRUE(TicksOf(e, status::Tempo).empty());
  EXPECT_EQ(TicksOf(e, 0xB0), (Ticks{5000 - kBar}));
  EXPECT_EQ(TicksOf(e, status::EndOfTrack), (Ticks{8000 - kBar}));
  // The restarted note keeps its velocity.
  for (const TEventTab& ev : e.SongEvents) {
    if (cell::IsNoteOn(ev) && cell::Channel(ev) == 0 && cell::Key(ev) == 62) {
      EXPECT_EQ(ev[3], 90);
    }
  }
  EXPECT_EQ(e.Report.back(), "were removed events in the scope from: 1920 tick, thru: 3840 tick");
}

TEST(CutBars, PasteThenCutGivesTheSongBack) {
  TestEngine e;
  SongBuilder()
      .note(0, 60, 100, 480)
      .note(kBar, 62, 100, 480)
      .cc(kBar + 10, 7, 80)
      .note(2 * kBar, 64, 100, 480)
      .end(3 * kBar)
      .build(e);
  const TEventList original = e.SongEvents;
  ASSERT_TRUE(e.PasteBars(kBar, 2 * kBar, kBar));
  ASSERT_TRUE(e.CutBars(kBar, 2 * kBar));
  EXPECT_EQ(e.SongEvents, original);
}

TEST(CutBars, EndBeforeStartIsRefused) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 480).note(kBar, 62, 100, 480).build(e);
  const TEventList before = e.SongEvents;
  EXPECT_FALSE(e.CutBars(2 * kBar, kBar));
  EXPECT_FALSE(e.CutBars(kBar, kBar));
  EXPECT_EQ(e.SongEvents, before);
  EXPECT_EQ(e.Report.size(), 1u);
}

}  // namespace
