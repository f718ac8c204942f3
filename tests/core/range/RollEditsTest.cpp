// The multi-editor's own edits: notes drawn with the mouse, events placed at a
// tick, the lane controller rescaled, the channel switched to a rhythm part.
#include <gtest/gtest.h>

#include "MidiSong.h"
#include "NoteView.h"
#include "range/PianoRoll.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

using Notes = std::vector<NoteSpan>;

// The values of one controller of one channel, in song order.
std::vector<int> LaneValues(const TSongContainer& s, int channel, int controller) {
  std::vector<int> out;
  for (const TEventTab& e : s.SongEvents)
    if (cell::Is(e, cell::Kind::Controller) && cell::Channel(e) == channel && cell::Key(e) == controller)
      out.push_back(e[3]);
  return out;
}

// Absolute ticks of every event: what an insertion must leave alone.
std::vector<int64_t> Ticks(const TSongContainer& s) { return cell::AbsoluteTicks(s.SongEvents); }

// A drawn note is as long as one grid step, a quarter note with no grid:
// never a sliver of a tick or two.
TEST(RollNote, StartsOnTheGridAndLastsOneStep) {
  struct Case {
    const char* name;
    int64_t mouse, grid;
    int64_t on, off;
  } cases[] = {
      {"quarter grid rounds down", 1000, 480, 960, 1440},
      {"16th grid", 1000, 120, 960, 1080},
      {"8th triplet grid", 1000, 160, 960, 1120},
      {"free grid: at the mouse, a quarter long", 1000, 0, 1000, 1480},
      {"free grid at the song's start", 0, 0, 0, 480},
      {"grid of one tick", 7, 1, 7, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().note(0, 40, 90, 100).note(2000, 40, 90, 100).build(e);
    ASSERT_EQ(e.Division, 480);
    const int on = e.InsertRollNote(c.mouse, c.grid, 64, 3);
    ASSERT_GE(on, 0);
    EXPECT_EQ(e.SongEvents[static_cast<size_t>(on)][1], 0x93);
    EXPECT_EQ(e.SongEvents[static_cast<size_t>(on)][3], 100);
    const Notes want = {{0, 40, 0, 100}, {3, 64, c.on, c.off}, {0, 40, 2000, 2100}};
    Notes got = NotesOf(e);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
  }
}

// The new note-on follows what stands at its tick; its note-off precedes a
// note of the same key starting where it ends.
TEST(RollNote, NoteOnGoesBehindAndNoteOffInFront) {
  TestEngine e;
  SongBuilder().cc(960, 7, 100).note(1440, 64, 80, 200).build(e);
  const std::vector<int64_t> before = Ticks(e);
  const int on = e.InsertRollNote(1000, 480, 64, 0);
  ASSERT_EQ(on, 1);  // behind the controller at 960
  const Notes want = {{0, 64, 960, 1440}, {0, 64, 1440, 1640}};
  EXPECT_EQ(NotesOf(e), want);
  // The old events keep their ticks.
  std::vector<int64_t> after = Ticks(e);
  after.erase(after.begin() + on);
  after.erase(std::find(after.begin(), after.end(), 1440));
  EXPECT_EQ(after, before);
}

TEST(RollNote, RefusesKeysOutside0To127) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 480).build(e);
  const size_t n = e.SongEvents.size();
  EXPECT_EQ(e.InsertRollNote(100, 0, 128, 0), -1);
  EXPECT_EQ(e.InsertRollNote(100, 0, -1, 0), -1);
  EXPECT_EQ(e.SongEvents.size(), n);
}

// An event past the End of Track carries the song's end along.
TEST(InsertEventAt, PastTheEndMovesTheEndOfTrack) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 480).build(e);
  const int i = e.InsertEventAt(5000, false, status::Marker, {6, 'M', 'A', 'R', 'K', 'E', 'R'});
  ASSERT_EQ(i, 2);
  EXPECT_EQ(e.TickOf(i), 5000);
  EXPECT_EQ(e.SongEvents.back()[1], status::EndOfTrack);
  EXPECT_EQ(e.SongLength(), 5000);
  EXPECT_EQ(e.InsertEventAt(10, false, 0xB0, {7}), -1);  // a controller needs two bytes
}

TEST(RescaleController, MapsTheOldRangeOntoTheNew) {
  struct Case {
    const char* name;
    std::vector<int> values;
    int a, b;
    std::vector<int> want;
  } cases[] = {
      {"scaled", {20, 60, 100}, 0, 40, {0, 20, 40}},
      {"equal widths shift", {20, 60, 100}, 27, 107, {27, 67, 107}},
      {"shift limited to 0-127", {20, 60, 100}, 47, 127, {47, 87, 127}},
      {"one new value", {20, 60, 100}, 33, 33, {33, 33, 33}},
      {"widened, halves to even", {10, 11, 12}, 0, 5, {0, 2, 5}},  // 2.5 -> 2
      {"all old values equal take the middle", {64, 64}, 0, 41, {20, 20}},  // 20.5 -> 20
      {"a reversed range turns the lane over", {0, 127}, 127, 0, {127, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder b;
    int64_t t = 0;
    for (int v : c.values) b.cc(t += 10, 11, v, 2);
    b.cc(5, 11, 99, 3).cc(6, 7, 99, 2);  // other channel, other controller
    b.build(e);
    EXPECT_EQ(e.RescaleController(2, 11, c.a, c.b), static_cast<int>(c.values.size()));
    EXPECT_EQ(LaneValues(e, 2, 11), c.want);
    EXPECT_EQ(LaneValues(e, 3, 11), std::vector<int>{99});
    EXPECT_EQ(LaneValues(e, 2, 7), std::vector<int>{99});
  }
}

TEST(RescaleController, WithoutTheControllerChangesNothing) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 480).build(e);
  EXPECT_EQ(e.RescaleController(0, 11, 0, 40), 0);
  EXPECT_EQ(e.RescaleController(16, 11, 0, 40), 0);
}

// ---- rhythm part -------------------------------------------------------------

std::vector<int32_t> SysExCells(const TEventTab& e) { return std::vector<int32_t>(e.begin() + 2, e.end()); }

TEST(ChannelRhythm, InsertsTheMessageBeforeTheFirstVoiceEventAndRemovesIt) {
  struct Case {
    const char* name;
    SongBuilder song;
    int insertedAt;
  } cases[] = {
      {"before the first note", SongBuilder().cc(0, 7, 100, 3).note(480, 60, 100, 240, 3), 1},
      {"before a bank select", SongBuilder().cc(0, 7, 100, 3).cc(10, 0, 8, 3).program(20, 5, 3).note(480, 60, 100, 240, 3), 1},
      {"before a program change", SongBuilder().cc(0, 7, 100, 3).program(20, 5, 3).note(480, 60, 100, 240, 3), 1},
      {"another channel's note does not count", SongBuilder().note(0, 60, 100, 240, 0).note(480, 60, 100, 240, 3), 2},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    c.song.build(e);
    const TEventList before = e.SongEvents;
    ASSERT_TRUE(e.SetChannelRhythm(3, true));
    const int at = e.FindGsRhythmPart(3);
    ASSERT_EQ(at, c.insertedAt);
    // F0 41 10 42 12 40 14 15 02 cs F7: 0x40 + 0x14 + 0x15 + 2 = 0x6B, cs = 0x15.
    const std::vector<int32_t> want = {10, 0x41, 0x10, 0x42, 0x12, 0x40, 0x14, 0x15, 0x02, 0x15, 0xF7};
    EXPECT_EQ(SysExCells(e.SongEvents[static_cast<size_t>(at)]), want);
    EXPECT_EQ(e.TickOf(at), e.TickOf(at + 1));
    ASSERT_TRUE(e.SetChannelRhythm(3, false));
    EXPECT_EQ(e.SongEvents, before);
  }
}

// A message that lies after the channel's first note is the one changed: a
// second one is never added.
TEST(ChannelRhythm, ALaterMessageIsReplacedNotDuplicated) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 240, 3).sysex(960, {0x41, 0x10, 0x42, 0x12, 0x40, 0x14, 0x15, 0x00, 0x17, 0xF7}).build(e);
  ASSERT_TRUE(e.SetChannelRhythm(3, true));
  int messages = 0;
  for (int i = 0; i <= e.LastIndex(); ++i) messages += e.GsRhythmPartChannel(i) == 3;
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(e.SongEvents[static_cast<size_t>(e.FindGsRhythmPart(3))][10], 2);
}

// Channel 10 takes map 1 and needs a message to be normal; a channel with
// several messages loses them all.
TEST(ChannelRhythm, Channel10AndSeveralMessages) {
  TestEngine e;
  SongBuilder().note(0, 36, 100, 240, 9).build(e);
  ASSERT_TRUE(e.SetChannelRhythm(9, true));
  EXPECT_EQ(e.SongEvents[static_cast<size_t>(e.FindGsRhythmPart(9))][10], 1);
  ASSERT_TRUE(e.SetChannelRhythm(9, false));
  EXPECT_EQ(e.SongEvents[static_cast<size_t>(e.FindGsRhythmPart(9))][10], 0);

  TestEngine f;
  SongBuilder()
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x14, 0x15, 0x01, 0x16, 0xF7})
      .note(10, 60, 100, 240, 3)
      .sysex(960, {0x41, 0x10, 0x42, 0x12, 0x40, 0x14, 0x15, 0x02, 0x15, 0xF7})
      .build(f);
  ASSERT_TRUE(f.SetChannelRhythm(3, false));
  EXPECT_EQ(f.FindGsRhythmPart(3), -1);
  EXPECT_EQ(NotesOf(f), (Notes{{3, 60, 10, 250}}));
  // Without a voice event nothing is inserted.
  TestEngine g;
  SongBuilder().note(0, 60, 100, 240, 0).build(g);
  EXPECT_FALSE(g.SetChannelRhythm(3, true));
}

}  // namespace

// Auto keyboard range: the octave whose 36 rows show the channel's notes.
TEST(RollView, OctaveShowsTheChannelsNotes) {
  struct Case {
    int lowest, highest, octave;
  } cases[] = {
      {60, 60, -4},   // keys 44-79
      {36, 48, -6},   // keys 20-55
      {58, 88, -3},   // keys 56-91
      {67, 96, -3},   // no octave holds both ends: the lowest notes win (56-91)
      {30, 100, -6},  // too wide: the lowest notes win (20-55)
      {0, 10, -8},    // the lowest octave
      {120, 127, 0},  // the highest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lowest << "-" << c.highest);
    const int o = pianoroll::OctaveShowing(c.lowest, c.highest);
    EXPECT_EQ(o, c.octave);
    EXPECT_LE(92 + 12 * o, std::max(c.lowest, 92 + 12 * pianoroll::kMinOctave));
  }
}
