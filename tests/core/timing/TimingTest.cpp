// Bars and beats under time signatures, beat starts, grid snapping and the
// key signature hit test.
#include <gtest/gtest.h>

#include "MidiSong.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

// The beat-by-beat walk written out plainly, to hold the shortcut of
// BarBeatToTick against.
int64_t BarBeatToTickByBeats(const TMidiSong& m, int64_t bar, int64_t beat) {
  // Walks beat by beat. b is the beat length in ticks, n the beats per bar, start the tick where
  // the current meter began, p the offset of the current beat from start, barsBefore the bars
  // finished before start, and tick the absolute tick of the last event read. It starts as 4/4
  // with a beat of Division ticks.
  int64_t b = m.Division, n = 4, start = 0, p = 0, barsBefore = 0, tick = 0;
  size_t next = 0;
  for (;;) {
    // Event times are deltas, summed into tick; every event up to the current beat is read before
    // that beat is counted.
    while (next < m.SongEvents.size() && tick + m.SongEvents[next][0] - start <= p) {
      const TEventTab& e = m.SongEvents[next++];
      tick += e[0];
      const int64_t s = tick - start;
      int32_t len = 0, per = 0;
      // A time signature takes effect only at a whole number of bars into the current meter, and
      // only if TimeSignatureMeter can read it; any other is passed over.
      if (e[1] == status::TimeSignature && s % b == 0 && (s / b) % n == 0 &&
          TSongContainer::TimeSignatureMeter(e, m.Division, len, per)) {
        // The bars of the meter just ended are added before the new meter restarts the count at
        // offset 0.
        barsBefore += s / b / n;
        start = tick;
        p = 0;
        b = len;
        n = per;
      }
    }
    // For example, in 4/4 with Division 480, p = 2400 is beat 5 from start, so bar 5/4 + 1 = 2 and
    // beat 5 % 4 + 1 = 2.
    const int64_t curBar = (p / b) / n + barsBefore + 1, curBeat = (p / b) % n + 1;
    // The first beat that matches, or that lies past the asked bar, is returned. So beat 5 of a
    // 4/4 bar gives the next bar's first beat, bar 0 or below gives start + 0, and beat 0 of bar 1
    // gives 1920.
    if ((curBar == bar && curBeat == beat) || curBar > bar) return start + p;
    p += b;
  }
}

// With no time signature the meter is 4/4 with beats of Division ticks; negative ticks read as
// 001-01, and the bar grows past three digits.
TEST(Timing, FourFourWithoutTimeSignature) {
  TestEngine e;
  SongBuilder(480).note(0, 60, 100, 4000).build(e);
  struct Case { int64_t tick; const char* text; };
  for (const Case& c : {Case{0, "001-01"}, Case{479, "001-01"}, Case{480, "001-02"}, Case{1919, "001-04"},
                        Case{1920, "002-01"}, Case{-5, "001-01"}, Case{1920 * 12 + 480 * 2, "013-03"},
                        Case{1920 * 1000, "1001-01"}})
    EXPECT_EQ(e.TickToBarBeatText(c.tick), c.text) << c.tick;
  struct BarBeat { int64_t bar, beat, tick; };
  // Bars below 1 give tick 0, and beats past a bar's count carry into the next bar, as in the walk
  // above.
  for (const BarBeat& c : {BarBeat{2, 1, 1920}, BarBeat{1, 5, 1920}, BarBeat{1, 1, 0}, BarBeat{0, 3, 0},
                           BarBeat{-4, 1, 0}, BarBeat{1, 0, 1920}, BarBeat{3, 2, 4320},
                           BarBeat{100, 1, 99 * 1920}})  // beyond the end the last meter goes on
    EXPECT_EQ(e.BarBeatToTick(c.bar, c.beat), c.tick) << c.bar << "-" << c.beat;
}

// The denominator is given as a power of two: 2 gives beats of 480, 3 beats of 240 and 1 beats of
// 960 at Division 480.
TEST(Timing, TimeSignatureCountsOnlyOnABarLine) {
  struct Case {
    const char* name;
    int64_t sigTick;
    int num, den;
    int64_t tick;
    const char* barBeat;
  };
  const Case cases[] = {
      {"3/4 on the bar line of bar 2", 1920, 3, 2, 3360, "003-01"},
      {"3/4 on the bar line, last beat of bar 2", 1920, 3, 2, 2880, "002-03"},
      {"3/4 off the bar line is ignored", 480, 3, 2, 3360, "002-04"},
      {"3/4 off the bar line, bar 2 still 4/4", 480, 3, 2, 1920, "002-01"},
      {"6/8 from the start: beats of 240", 0, 6, 3, 240, "001-02"},
      {"6/8 from the start: bar of 1440", 0, 6, 3, 1440, "002-01"},
      {"2/2 from the start: beats of 960", 0, 2, 1, 960, "001-02"},
  };
  // For example, 3/4 at 1920 makes bar 2 1440 ticks long, so 3360 = 1920 + 1440 begins bar 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder(480).timeSig(c.sigTick, c.num, c.den).note(0, 60, 100, 8000).build(e);
    EXPECT_EQ(e.TickToBarBeatText(c.tick), c.barBeat);
  }
}

TEST(Timing, BarBeatToTickFollowsTheMeter) {
  TestEngine e;
  // 3/4 at bar 2, 6/8 off a bar line (ignored), 6/8 on one, 5/4 at the same tick.
  SongBuilder(480)
      .timeSig(1920, 3, 2)
      .timeSig(2000, 6, 3)
      .timeSig(1920 + 1440 * 2, 6, 3)
      .timeSig(1920 + 1440 * 2 + 1440, 5, 2)
      .note(0, 60, 100, 20000)
      .build(e);
  // 3/4 from 1920 makes bar 2 1440 ticks long, so bar 3 begins at 3360.
  EXPECT_EQ(e.BarBeatToTick(3, 1), 3360);
  EXPECT_EQ(e.BarBeatToTick(2, 4), 3360);   // 3/4 has no 4th beat
  EXPECT_EQ(e.BarBeatToTick(4, 2), 4800 + 240);  // 6/8: beats of 240
  // Every bar from -1 to 12 and every beat from 0 to 7, out-of-range values included, must agree
  // with the beat-by-beat walk.
  for (int64_t bar = -1; bar <= 12; ++bar)
    for (int64_t beat = 0; beat <= 7; ++beat)
      EXPECT_EQ(e.BarBeatToTick(bar, beat), BarBeatToTickByBeats(e, bar, beat)) << bar << "-" << beat;
}

TEST(Timing, EventPositionIncludesTheEventsOwnTimeSignature) {
  TestEngine e;
  SongBuilder(480)
      .timeSig(1920, 3, 2)           // index 0
      .cc(1920 + 480 + 120, 7, 100)  // index 1
      .timeSig(480 * 9, 6, 3)        // index 2: beat 3 of a 3/4 bar, ignored
      .timeSig(1920 + 1440 * 2, 6, 3)  // index 3: on the bar line of bar 4
      .cc(1920 + 1440 * 2 + 250, 7, 90)  // index 4
      .build(e);
  struct Case { int index; const char* text; };
  // Text is bar:beat:ticks into the beat. Index 4 is at 4800 + 250 under 6/8, whose beats are 240,
  // so beat 2 and 10 ticks; index 5 lies at the same place as index 4.
  for (const Case& c : {Case{0, "002:01:000"}, Case{1, "002:02:120"}, Case{2, "003:03:000"},
                        Case{3, "004:01:000"}, Case{4, "004:02:010"}, Case{5, "004:02:010"}})
    EXPECT_EQ(e.EventPositionText(c.index), c.text) << c.index;
  // Indexes outside the list give an empty text.
  EXPECT_EQ(e.EventPositionText(-1), "");
  EXPECT_EQ(e.EventPositionText(6), "");
}

TEST(Timing, WalkingOnceGivesTheSamePositionsAsAskingEachEvent) {
  TestEngine e;
  SongBuilder b(96);
  for (int i = 0; i < 300; ++i) b.note(i * 37, 40 + i % 40, 90, 50);
  b.timeSig(384, 3, 2).timeSig(500, 7, 3).timeSig(384 + 288 * 3, 7, 3).timeSig(384 + 288 * 3 + 336 * 2, 2, 1);
  b.build(e);
  TMeterWalk w(e.Division);
  // The walk keeps its own state, so it must be stepped over every event in order; after each step
  // it must give the same text as asking about that event alone.
  for (int i = 0; i <= e.LastIndex(); ++i) {
    w.Step(e.SongEvents[i]);
    ASSERT_EQ(TMeterWalk::PositionText(w.At(w.Tick())).Str(), e.EventPositionText(i)) << i;
  }
}

TEST(Timing, BeatFloor) {
  TestEngine e;
  SongBuilder(480).timeSig(1920, 6, 3).note(0, 60, 100, 8000).build(e);
  struct Case { int64_t tick, floor; };
  // From 1920 the meter is 6/8 with beats of 240, so 2500 = 1920 + 580 floors to 2400; negative
  // ticks floor to 0.
  for (const Case& c : {Case{0, 0}, Case{479, 0}, Case{480, 480}, Case{1919, 1440}, Case{1920, 1920},
                        Case{2159, 1920}, Case{2160, 2160}, Case{2500, 2400}, Case{-10, 0}})
    EXPECT_EQ(e.BeatFloor(c.tick), c.floor) << c.tick;
}

TEST(Timing, Quantize) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 10).build(e);
  struct Case { int64_t value, grid, result; };
  // As the cases show, positive values round up from two thirds of a grid step (80 of 120 goes up,
  // 79 goes down), while negative ones round down from half a step (-60 goes to -120).
  const Case cases[] = {
      {85, 120, 120},  {70, 120, 0},     {80, 120, 120},   {79, 120, 0},     {240, 120, 240},
      {-59, 120, 0},   {-60, 120, -120}, {-179, 120, -120}, {-180, 120, -240}, {0, 120, 0},
      {50, 0, 50},  // no grid: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(e.Quantize(c.value, c.grid), c.result) << c.value << " / " << c.grid;
}

TEST(Timing, FindKeySignatureNear) {
  TestEngine e;
  SongBuilder().keySig(100, 2).keySig(1000, 3).cc(1000, 7, 1).keySig(2000, 1).build(e);
  struct Case { int64_t tick, distance; int index; int64_t actual; };
  // Only key signatures at or before the tick count: from 999 the one at 1000 is passed over for
  // the one at 100, 899 back. A distance equal to the limit is still found, and on a miss d is
  // left as given. The index counts every event, so the controller makes the last key signature
  // index 3.
  const Case cases[] = {
      {1000, 0, 1, 0}, {1030, 40, 1, 30}, {1030, 20, -1, 20}, {999, 1000, 0, 899}, {50, 1000, -1, 1000},
      {5000, 3000, 3, 3000},
  };
  for (const Case& c : cases) {
    int64_t d = c.distance;
    EXPECT_EQ(e.FindKeySignatureNear(c.tick, d), c.index) << c.tick;
    EXPECT_EQ(d, c.actual) << c.tick;
  }
}

TEST(Timing, NothingWithoutAValidSong) {
  TestEngine e;
  SongBuilder().timeSig(0, 3, 2).keySig(0, 1).build(e);
  // Without a valid song each query gives its empty answer: -1 for ticks and indexes, 0 for
  // Quantize and "" for texts.
  e.IsValid = false;
  int64_t d = 100;
  EXPECT_EQ(e.BarBeatToTick(2, 1), -1);
  EXPECT_EQ(e.BeatFloor(500), -1);
  EXPECT_EQ(e.Quantize(85, 120), 0);
  EXPECT_EQ(e.FindKeySignatureNear(0, d), -1);
  EXPECT_EQ(e.TickToBarBeatText(0), "");
  EXPECT_EQ(e.EventPositionText(0), "");
}

TEST(Timing, MalformedTimeSignaturesNeverDivideByZero) {
  TestEngine e;
  // 0 beats per bar, and a denominator that shifts the beat below one tick.
  SongBuilder(96).meta(0, 0x58, {0, 2, 24, 8}).meta(0, 0x58, {4, 40, 24, 8}).note(0, 60, 1, 500).build(e);
  // Neither malformed signature changes the meter, so 384 = 4 beats of 96 in 4/4 is bar 2; index 2
  // is the note at tick 0.
  EXPECT_EQ(e.TickToBarBeatText(384), "002-01");
  EXPECT_EQ(e.EventPositionText(2), "001:01:000");
  EXPECT_EQ(e.BarBeatToTick(2, 1), 384);
  // A division of 0 must still produce a text.
  TestEngine zero;
  SongBuilder(0).note(0, 60, 1, 5).build(zero);
  EXPECT_FALSE(zero.TickToBarBeatText(5).empty());
}

TEST(Timing, PositionTextsGrowWithLargeNumbers) {
  TBarBeat p{123456789012, 17, 262139};
  // Fields are not cut to a fixed width: every digit of each number is kept.
  EXPECT_EQ(TMeterWalk::PositionText(p).Str(), "123456789012:17:262139");
  EXPECT_EQ(TMeterWalk::BarBeatText(p).Str(), "123456789012-17");
}

}  // namespace
