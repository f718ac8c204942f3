// Velocities and keys of one channel: stretch, shift, per-key shifts and
// whole octaves in rule and exception mode.
#include <gtest/gtest.h>

#include "SongEngine.h"
#include "NoteView.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

// Velocities of the channel's note-ons in song order.
std::vector<int> Velocities(const TSongContainer& song, int channel) {
  // Only note-ons are read, so each note adds its one velocity once, and the note on channel 3
  // stays out of the channel 2 list.
  std::vector<int> v;
  for (const TEventTab& e : song.SongEvents)
    if (cell::IsNoteOn(e) && cell::Channel(e) == channel) v.push_back(cell::Value(e));
  return v;
}

// Keys of every note NotesOf finds, in its order and across all channels; the octave cases put
// every note on channel 4.
std::vector<int> Keys(const TSongContainer& song) {
  std::vector<int> keys;
  for (const NoteSpan& n : NotesOf(song)) keys.push_back(n.Key);
  return keys;
}

TEST(ScaleVelocities, StretchShiftAndSet) {
  // Worked numbers: 40..100 stretched to 20..120 maps 70 to 20 + 30 * 100 / 60 = 70; equal widths
  // (50..110 to 60..120) only shift; 10..14 squeezed to 10..12 maps 11 to 10.5 and 13 to 11.5,
  // which round to the even 10 and 12; equal velocities have no width, so they take (20 + 101) / 2
  // = 60.
  struct Case {
    const char* name;
    std::vector<int> velocities;
    int newLow, newHigh;
    std::vector<int> expected;
  } cases[] = {
      {"stretch 40-100 to 20-120 keeps 70", {40, 70, 100}, 20, 120, {20, 70, 120}},
      {"shift 50-110 by 10", {50, 80, 110}, 60, 120, {60, 90, 120}},
      {"shift by 10 clamps at 127", {50, 80, 120}, 60, 130, {60, 90, 127}},
      {"shift by -60 clamps at 1", {50, 80, 110}, -10, 50, {1, 20, 50}},
      {"set", {10, 90}, 64, 64, {64, 64}},
      {"all equal: the middle of the new range", {77, 77}, 20, 101, {60, 60}},
      {"halves to even", {10, 11, 13, 14}, 10, 12, {10, 10, 12, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SongBuilder b;
    // note() takes tick, key, velocity, length and channel, so the notes sit 100 ticks apart on
    // key 60 of channel 2.
    for (size_t i = 0; i < c.velocities.size(); ++i) b.note(static_cast<int64_t>(i) * 100, 60, c.velocities[i], 50, 2);
    b.note(0, 60, 33, 50, 3);  // another channel stays
    TestEngine e;
    b.build(e);
    // After channel 2 the range arguments come high before low: 127 then 0 for the keys, then the
    // new high and new low velocities.
    e.ScaleVelocities(2, 127, 0, c.newHigh, c.newLow);
    EXPECT_EQ(Velocities(e, 2), c.expected);
    EXPECT_EQ(Velocities(e, 3), std::vector<int>{33});
    // The report numbers channels from one, so channel 2 is reported as 3.
    EXPECT_EQ(e.Report.back(), "Velocity was modified - range: SInt, channel: 3, notes from 0 thru 127");
  }
}

TEST(TransposeKeys, EachKeyByItsShiftWithItsNoteOff) {
  TestEngine e;
  // Key 38 shifts by +2 to 40 and key 40 by -4 to 36; the note at tick 200 is already on key 36
  // and has no shift of its own, so it stays.
  SongBuilder().note(0, 38, 100, 50, 9).note(10, 40, 90, 100, 9).note(200, 36, 90, 10, 9).build(e);
  std::array<int8_t, 128> shift{};
  shift[38] = 2;
  shift[40] = -4;
  ASSERT_TRUE(e.TransposeKeys(9, shift));
  // A NoteSpan is channel, key, start tick and end tick: each note-off moves with its note-on, so
  // the lengths 50, 100 and 10 are kept.
  EXPECT_EQ(NotesOf(e), (std::vector<NoteSpan>{{9, 40, 0, 50}, {9, 36, 10, 110}, {9, 36, 200, 210}}));
  EXPECT_EQ(e.Report.back(), "the selective transpositions was done - range: SInt, channel 10");

  // A note already on the target key stays where it is.
  TestEngine only38;
  SongBuilder().note(0, 38, 100, 50, 9).note(10, 40, 90, 100, 9).build(only38);
  shift = {};
  shift[38] = 2;
  // Key 40 has no shift of its own, so the note already on it keeps its key while the note on 38
  // joins it.
  ASSERT_TRUE(only38.TransposeKeys(9, shift));
  EXPECT_EQ(NotesOf(only38), (std::vector<NoteSpan>{{9, 40, 0, 50}, {9, 40, 10, 110}}));

  shift = {};
  // 36 - 40 = -4 is below key 0, so the whole call is refused and the notes that could move stay
  // put as well.
  shift[36] = -40;  // below key 0: nothing moves
  // A copy of the whole event list, so the check covers every cell and not only the keys.
  const TEventList before = e.SongEvents;
  EXPECT_FALSE(e.TransposeKeys(9, shift));
  EXPECT_EQ(e.SongEvents, before);
  EXPECT_EQ(e.Report.back(),
            "transposition wasn't done, pitch of notes outside the scale - section: SInt, channel: 10");
}

// Rule mode moves keys inside low..high by 12 per octave, for example 48 to 60 and 59 to 71.
// Exception mode moves the others, including the bounds themselves: 48 to 36, 59 to 47 and 70 to
// 58, while 50 stays.
TEST(ChangeOctave, RuleAndExceptionModes) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int low, high, octaves;
    bool rule;
    std::vector<int> expected;
    bool done;
  } cases[] = {
      {"rule 48-59 up", {40, 48, 55, 59, 60}, 48, 59, 1, true, {40, 60, 67, 71, 60}, true},
      {"exception 48-59 down", {40, 48, 50, 59, 70}, 48, 59, -1, false, {28, 36, 50, 47, 58}, true},
      {"exception 48-59 up: none moves twice", {40, 70}, 48, 59, 1, false, {52, 82}, true},
      {"two octaves up from 110 refused", {60, 110}, 0, 127, 2, true, {60, 110}, false},
      {"zero octaves", {60}, 0, 127, 0, true, {60}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SongBuilder b;
    // One note every 100 ticks on channel 4, so the notes are found in the same order as the keys
    // listed.
    for (size_t i = 0; i < c.keys.size(); ++i) b.note(static_cast<int64_t>(i) * 100, c.keys[i], 90, 50, 4);
    TestEngine e;
    b.build(e);
    // 110 + 24 = 134 is past key 127, so nothing moves and false is returned; zero octaves also
    // returns false with the keys unchanged.
    EXPECT_EQ(e.ChangeOctave(4, c.low, c.high, c.octaves, c.rule), c.done);
    EXPECT_EQ(Keys(e), c.expected);
    // A report is checked only when a nonzero shift was refused.
    if (c.octaves != 0 && !c.done) {
      EXPECT_EQ(e.Report.back(),
                "transposition wasn't done, pitch of notes outside the scale - section: SInt, channel: 5");
    }
  }
}

}  // namespace
