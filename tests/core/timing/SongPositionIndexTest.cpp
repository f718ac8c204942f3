// The song's position index against plain walks from the song's start, and
// the piano roll's geometry at its edges.
#include <gtest/gtest.h>

#include <random>

#include "range/PianoRoll.h"
#include "SongBuilder.h"
#include "timing/SongPositionIndex.h"
#include "TestEngine.h"

namespace {

// Random songs with runs of equal ticks longer than a stride, long gaps and
// meter changes on and off bar lines.
void RandomSong(TestEngine& e, unsigned seed) {
  std::mt19937 rng(seed);
  SongBuilder b;
  int64_t tick = 0;
  const int n = 200 + static_cast<int>(rng() % 800);
  for (int i = 0; i < n; ++i) {
    const unsigned r = rng() % 100;
    if (r < 10) tick += rng() % 5000;
    else if (r < 60) tick += rng() % 50;
    if (r == 99) b.timeSig(tick, 2 + static_cast<int>(rng() % 5), 1 + static_cast<int>(rng() % 3));
    else b.note(tick, 40 + static_cast<int>(rng() % 40), 90, 1 + rng() % 200, static_cast<int>(rng() % 16));
    if (rng() % 20 == 0)  // a run of events at one tick, longer than a stride
      for (int k = 0; k < 70; ++k) b.cc(tick, 7, k);
  }
  b.build(e);
}

TEST(SongPositionIndex, FirstEventAtOrAfterAnyTickAgreesWithTheWalk) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    TestEngine e;
    RandomSong(e, seed);
    TSongPositionIndex index;
    index.Build(e.SongEvents, e.Division);
    const std::vector<int64_t> ticks = cell::AbsoluteTicks(e.SongEvents);
    ASSERT_EQ(index.LastTick(), ticks.back());
    std::mt19937 rng(seed);
    for (int probe = 0; probe < 300; ++probe) {
      const int64_t t = probe < 3 ? int64_t{probe} - 1 : static_cast<int64_t>(rng() % (ticks.back() + 10));
      const size_t want = static_cast<size_t>(std::lower_bound(ticks.begin(), ticks.end(), t) - ticks.begin());
      const TSongPositionIndex::TPos got = index.FirstAtOrAfter(e.SongEvents, t);
      ASSERT_EQ(got.Index, want) << "tick " << t;
      if (want < ticks.size()) {
        ASSERT_EQ(got.Tick, ticks[want]);
      }
    }
  }
}

TEST(SongPositionIndex, MeterAtAnyTickAgreesWithTheMeterWalk) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    TestEngine e;
    RandomSong(e, seed);
    TSongPositionIndex index;
    index.Build(e.SongEvents, e.Division);
    TMeterWalk walk(e.Division);
    for (const TEventTab& ev : e.SongEvents) {
      walk.Step(ev);
      const TMeterWalk at = index.MeterAt(e.SongEvents, walk.Tick());
      ASSERT_EQ(at.SegmentStart(), walk.SegmentStart());
      ASSERT_EQ(at.BeatLength(), walk.BeatLength());
      ASSERT_EQ(at.BeatsPerBar(), walk.BeatsPerBar());
      ASSERT_EQ(at.At(walk.Tick()).Bar, walk.At(walk.Tick()).Bar);
    }
  }
}

// After the song changed its length the old index answers nothing rather
// than an event that is no longer there.
TEST(SongPositionIndex, AnIndexOfAnotherListAnswersNothing) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 480).note(960, 62, 100, 480).build(e);
  TSongPositionIndex index;
  index.Build(e.SongEvents, e.Division);
  ASSERT_TRUE(index.Fits(e.SongEvents));
  e.SongEvents.pop_back();
  EXPECT_FALSE(index.Fits(e.SongEvents));
  EXPECT_EQ(index.FirstAtOrAfter(e.SongEvents, 0).Index, e.SongEvents.size());
  TSongPositionIndex empty;
  EXPECT_EQ(empty.FirstAtOrAfter(e.SongEvents, 0).Index, e.SongEvents.size());
}

TEST(PianoRoll, TheKeyboardNamesOnlyKeys0To127AtEveryOctave) {
  for (int octave = pianoroll::kMinOctave; octave <= pianoroll::kMaxOctave; ++octave) {
    const int offset = pianoroll::VerticalOffset(octave);
    for (int y = -5; y <= 400; ++y) {
      const int key = pianoroll::KeyAtY(y, offset);
      ASSERT_TRUE(key == -1 || (key >= 0 && key <= 127)) << octave << " " << y;
      if (key >= 0) {
        ASSERT_EQ(pianoroll::RowY(key, offset), y / 10 * 10);
      }
    }
  }
  // At the lowest octave the rows below key 0 hold no key.
  EXPECT_EQ(pianoroll::KeyAtY(310, pianoroll::VerticalOffset(-8)), 0);
  EXPECT_EQ(pianoroll::KeyAtY(320, pianoroll::VerticalOffset(-8)), -1);
  EXPECT_EQ(pianoroll::KeyAtY(0, pianoroll::VerticalOffset(0)), 127);
}

TEST(PianoRoll, EveryGridIsAtLeastOneTick) {
  using pianoroll::Grid;
  struct Case {
    int division;
    Grid grid;
    int64_t step;
  } cases[] = {{480, Grid::Free, 0},           {480, Grid::Quarter, 480},  {480, Grid::Eighth, 240},
               {480, Grid::Sixteenth, 120},    {480, Grid::EighthTriplet, 160},
               {480, Grid::SixteenthTriplet, 80}, {5, Grid::SixteenthTriplet, 1}, {1, Grid::Eighth, 1},
               {2, Grid::EighthTriplet, 1},    {0, Grid::Quarter, 1}};
  for (const Case& c : cases) EXPECT_EQ(pianoroll::GridStep(c.division, c.grid), c.step) << c.division;
}

}  // namespace
