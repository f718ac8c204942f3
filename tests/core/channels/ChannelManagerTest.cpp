// The channels manager's engine side: per-channel summary, transposition with
// the key signatures, and the splitter's SplitChannel with the rhythm-part
// message of its target.
#include <gtest/gtest.h>

#include <random>

#include "channels/ChannelManager.h"
#include "channels/KeyStats.h"
#include "NoteView.h"
#include "range/NoteOffFinder.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

using Bytes = std::vector<int32_t>;

// Bytes after 0xF0 of a GS use-for-rhythm-part message.
Bytes RhythmPart(int channel, int map) {
  // The first element of GsRhythmPartData is dropped so that the result has the form SysExOf
  // returns and SongBuilder::sysex takes.
  const std::vector<int32_t> d = GsRhythmPartData(channel, map);
  return Bytes(d.begin() + 1, d.end());
}
std::vector<Bytes> SysExOf(const TMidiSong& m) {
  std::vector<Bytes> out;
  // An event keeps its status in cell 1 and its length in cell 2, so the SysEx data starts at cell
  // 3.
  for (const TEventTab& e : m.SongEvents)
    if (e[1] == status::SysEx) out.emplace_back(e.begin() + 3, e.end());
  return out;
}
int KeySignatureByte(const TMidiSong& m) {
  // Cell 3 is the first data byte of the first key signature, stored 0-255: values above 127 count
  // flats as 256 minus their number, so 249 is seven flats and 255 is one.
  for (const TEventTab& e : m.SongEvents)
    if (e[1] == status::KeySignature) return e[3];
  return -1;
}

// ---- summary ---------------------------------------------------------------------

TEST(ChannelSummaries, RhythmModeVoiceAndKeys) {
  // Channel 1 gets bank 8/3 and program 25 before notes 61 and 70; channels 10, 3 and 5 each test
  // one way of settling the rhythm mode or the program.
  TestEngine m;
  SongBuilder()
      .cc(0, 0, 8, 0).cc(0, 32, 3, 0).program(0, 25, 0).note(10, 61, 100, 100, 0).note(20, 70, 100, 100, 0)
      .note(0, 36, 100, 10, 9)                                  // channel 10: drums without a message
      .note(0, 60, 100, 10, 2).sysex(500, RhythmPart(2, 1))     // channel 3 made drums after its notes
      .note(0, 64, 100, 10, 4).program(100, 40, 4)              // channel 5: program only after its note
      .build(m);
  const TChannelSummaries s = ChannelSummaries(m);
  EXPECT_EQ(s[0].RhythmMode, 0);
  EXPECT_EQ(s[0].BankMsb, 8);
  EXPECT_EQ(s[0].BankLsb, 3);
  EXPECT_EQ(s[0].Program, 25);
  // KeyRange packs the highest key times 256 plus the lowest: 70 * 256 + 61 = 17981.
  EXPECT_EQ(s[0].KeyRange, 70 * 256 + 61);
  EXPECT_EQ(s[0].BlackKeys, 2);  // C# and A#
  // Channel 10 is a drum part with no rhythm-part message at all.
  EXPECT_EQ(s[9].RhythmMode, 1);
  EXPECT_EQ(s[9].BlackKeys, 0);
  // The rhythm-part message comes at tick 500, after channel 3's only note, yet the summary still
  // reports rhythm mode 1.
  EXPECT_EQ(s[2].RhythmMode, 1);
  EXPECT_EQ(s[4].Program, 0);
  // The program change at tick 100 follows the channel's only note, so Program stays 0 and
  // LateProgram is set instead.
  EXPECT_TRUE(s[4].LateProgram);
  EXPECT_EQ(s[7].Notes, 0);
  // A channel without notes reports 127, which is high key 0 and low key 127 in the same packing.
  EXPECT_EQ(s[7].KeyRange, 127);
}

// The pending shift moves the pitch classes before black keys are counted: C E G has none, +1
// gives C# F G# with two, +2 gives D F# A with one.
TEST(ChannelSummaries, BlackKeysCountWithThePendingShift) {
  TestEngine m;
  SongBuilder().note(0, 60, 100, 10).note(10, 64, 100, 10).note(20, 67, 100, 10).build(m);  // C E G
  TPendingShift p{};
  EXPECT_EQ(ChannelSummaries(m, p)[0].BlackKeys, 0);
  p[0] = 1;  // C# F G#
  EXPECT_EQ(ChannelSummaries(m, p)[0].BlackKeys, 2);
  p[0] = 2;  // D F# A
  EXPECT_EQ(ChannelSummaries(m, p)[0].BlackKeys, 1);
}

// ---- transposition and key signatures -------------------------------------------

TEST(TransposedKeySignature, TonicMovesAndSpellingFollowsTheDirection) {
  // value is the key signature byte, minor the mode flag and expected the byte afterwards; -1 from
  // C gives 249 (Cb, seven flats) while +1 gives 7 (C#, seven sharps), and -11 gives Db rather
  // than C#, so the spelling follows the direction of the shift.
  struct Case {
    const char* name;
    int value, minor, semitones, expected;
  } cases[] = {
      {"C major +2 is D major", 0, 0, 2, 2},
      {"C major -1 is B major spelled Cb", 0, 0, -1, 249},
      {"C major +1 is C# major", 0, 0, 1, 7},
      {"C major -11 is Db major", 0, 0, -11, 251},
      {"A minor +2 is B minor", 0, 1, 2, 2},
      {"D minor (1 flat) +2 is E minor", 255, 1, 2, 1},
      {"F major -5 is C major", 255, 0, -5, 0},
      {"Eb minor (6 flats) +3 is F# minor", 250, 1, 3, 3},
      {"E major +12 stays E major", 4, 0, 12, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(TransposedKeySignature(c.value, c.minor, c.semitones), c.expected) << c.name;
}

// Four melodic channels in C major (or the key given), one drum channel.
void FourChannels(TMidiSong& m, int keyByte, int minor = 0) {
  // The key signature sits at tick 0, channels 1 to 4 each get one note from 60 to 63, and channel
  // 10 gets one drum note.
  SongBuilder b;
  b.keySig(0, keyByte, minor);
  for (int c = 0; c < 4; ++c) b.note(0, 60 + c, 100, 100, c);
  b.note(0, 36, 100, 10, 9);
  b.build(m);
}

// Only the four melodic channels are shifted: three of four sharing a shift change the key
// signature, two of four leave it, and an unshifted song keeps a Gb or Cb spelling instead of
// respelling it.
TEST(TransposeChannels, KeySignaturesFollowTheMajorityOnly) {
  struct Case {
    const char* name;
    int keyByte;
    std::array<int, 4> shift;
    int expected;
  } cases[] = {
      {"all +2: C to D major", 0, {2, 2, 2, 2}, 2},
      {"all -1: C to Cb major", 0, {-1, -1, -1, -1}, 249},
      {"three of four +2 are a majority", 0, {2, 2, 2, 0}, 2},
      {"two of four are no majority", 0, {2, 2, 0, 0}, 0},
      {"one of four: Db major stays Db", 251, {3, 0, 0, 0}, 251},
      {"nothing transposed: Gb major stays Gb", 250, {0, 0, 0, 0}, 250},
      {"nothing transposed: Cb major stays Cb", 249, {0, 0, 0, 0}, 249},
  };
  for (const Case& c : cases) {
    TestEngine m;
    FourChannels(m, c.keyByte);
    TPendingShift p{};
    // The pending shift is one signed byte per channel; the drum channel and all others above
    // index 3 stay 0.
    for (int i = 0; i < 4; ++i) p[static_cast<size_t>(i)] = static_cast<int8_t>(c.shift[static_cast<size_t>(i)]);
    const TTransposeResult r = TransposeChannels(m, ChannelSummaries(m, p), p);
    EXPECT_FALSE(r.Refused) << c.name;
    EXPECT_EQ(KeySignatureByte(m), c.expected) << c.name;
  }
}

TEST(TransposeChannels, EdgeNotesStayAndARefusalIsTold) {
  TestEngine m;
  // Channel 1 holds keys 100 and 126 and channel 2 holds key 5, so a shift of +2 on channel 1
  // would push 126 past 127.
  SongBuilder().note(0, 100, 100, 10).note(10, 126, 100, 10).note(0, 5, 100, 10, 1).build(m);
  TPendingShift p{};
  p[0] = 2;
  const TChannelSummaries s = ChannelSummaries(m, p);
  const TTransposeBounds b = TranspositionBounds(s, p);
  EXPECT_TRUE(b.EdgeNotes);
  // 125 is the highest key channel 1 can move by 2 and still stay at or below 127.
  EXPECT_EQ(b.HighKey[0], 125);
  EXPECT_FALSE(TransposeChannels(m, s, p).Refused);
  std::vector<int> keys;
  for (const NoteSpan& n : NotesOf(m))
    if (n.Channel == 0) keys.push_back(n.Key);
  // The edge note 126 stays where it is while 100 moves to 102, and the transposition is not
  // refused.
  EXPECT_EQ(keys, (std::vector<int>{102, 126}));
}

// ---- SplitChannel -------------------------------------------------------------------

// SplitChannel as the splitter first did it: a forward search per note and
// one insertion per copied message.
void SlowSplit(TMidiSong& m, int s, const std::vector<int>& keys, int t) {
  // Each event on source channel s is handled once: a note-on with a listed key moves to channel t
  // together with its note-off, and every other channel message gets a copy on t inserted before
  // it.
  for (int i = 0; i < m.LastIndex(); ++i) {
    TEventTab& e = m.SongEvents[static_cast<size_t>(i)];
    if (!cell::IsOnChannel(e, s)) continue;
    if (cell::IsNoteOn(e)) {
      if (std::find(keys.begin(), keys.end(), cell::Key(e)) == keys.end()) continue;
      // NoteOffAfter gives a negative index when no note-off follows, so a drum hit without one
      // moves alone.
      const int off = NoteOffAfter(m.SongEvents, i);
      if (off >= 0) m.SongEvents[static_cast<size_t>(off)][1] = 0x90 + t;
      e[1] = 0x90 + t;
    } else if (cell::IsNonNoteChannel(e)) {
      // e refers into SongEvents, which the insertion may move, so the message is copied before
      // inserting.
      const TEventTab copy = e;
      // The copy keeps the kind of the original on channel t and takes cells 2 onward as its data.
      m.InsertEventBefore(i, cell::StatusOf(cell::KindOf(copy), t), std::vector<int32_t>(copy.begin() + 2, copy.end()));
      // The insertion pushed the original one place on, so i is moved onto it; without this the
      // next pass would meet the original again and copy it once more, without end.
      ++i;
    }
  }
}

TEST(SplitChannel, SameSongAsOneEventAtATime) {
  // A fixed seed makes each of the 40 rounds reproducible when an assertion names it.
  std::mt19937 rng(20);
  for (int round = 0; round < 40; ++round) {
    SongBuilder b;
    b.sysex(0, RhythmPart(9, 1));
    for (int i = 0; i < 200; ++i) {
      // About a third of the events go to channel 4 and the rest to channel 10; what picks a note
      // below 6, then a note-on alone, a controller, a program change or a pitch bend.
      const int tick = static_cast<int>(rng() % 2000), ch = rng() % 3 == 0 ? 3 : 9, what = static_cast<int>(rng() % 10);
      const int key = 40 + static_cast<int>(rng() % 10);
      // A quarter of the notes get length 0, so note-on and note-off share a tick and the split
      // must still pair them.
      if (what < 6) b.note(tick, key, 90, rng() % 4 == 0 ? 0 : static_cast<int>(rng() % 300), ch);
      else if (what == 6) b.noteOn(tick, key, 90, ch);         // a drum hit without note-off
      else if (what == 7) b.cc(tick, static_cast<int>(rng() % 3) * 7, 64, ch);
      else if (what == 8) b.program(tick, 1, ch);
      else b.pitchBend(tick, 0, 64, ch);
    }
    TestEngine fast, slow;
    b.build(fast);
    b.build(slow);
    // Keys range over 40 to 49, so the listed keys catch only part of the notes.
    const std::vector<int> keys{42, 44, 46};
    fast.SplitChannel(9, keys, 10);
    SlowSplit(slow, 9, keys, 10);
    // Sizes are checked first so that the event-by-event comparison never runs past the shorter
    // list.
    ASSERT_EQ(fast.SongEvents.size(), slow.SongEvents.size()) << round;
    for (size_t i = 0; i < fast.SongEvents.size(); ++i)
      ASSERT_TRUE(std::equal(fast.SongEvents[i].begin(), fast.SongEvents[i].end(), slow.SongEvents[i].begin(),
                             slow.SongEvents[i].end()))
          << "round " << round << " event " << i;
  }
}

// Each call is refused: equal channels, an empty key list, or a channel 16 while channels run 0 to
// 15; nothing is added, the first event keeps its status and no report line appears.
TEST(SplitChannel, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    int source, target;
    std::vector<int> keys;
  } cases[] = {
      {"same channel", 9, 9, {42}},
      {"no key", 9, 10, {}},
      {"target 16", 9, 16, {42}},
      {"source 16", 16, 10, {42}},
  };
  for (const Case& c : cases) {
    TestEngine m;
    SongBuilder().note(0, 42, 100, 10, 9).cc(0, 7, 100, 9).build(m);
    const TEventList before = m.SongEvents;
    const size_t reported = m.Report.size();
    m.SplitChannel(c.source, c.keys, c.target);
    EXPECT_EQ(m.SongEvents.size(), before.size()) << c.name;
    EXPECT_EQ(m.SongEvents[0][1], before[0][1]) << c.name;
    EXPECT_EQ(m.Report.size(), reported) << c.name;
  }
}

// A drum part on channel 10 with its volume, reverb and drum set.
SongBuilder DrumPart() {
  // Program 16, volume and reverb come at tick 0; each of the 8 beats, 480 ticks apart, has kick
  // 36 and hi-hat 42, odd beats add snare 38 and hi-hat 46 half a beat later, and the volume
  // changes at tick 960.
  SongBuilder b;
  b.program(0, 16, 9).cc(0, 7, 100, 9).cc(0, 91, 40, 9);
  for (int beat = 0; beat < 8; ++beat) {
    b.note(beat * 480, 36, 100, 60, 9).note(beat * 480, 42, 80, 60, 9);
    if (beat % 2) b.note(beat * 480, 38, 100, 60, 9).note(beat * 480 + 240, 46, 70, 60, 9);
  }
  b.cc(960, 7, 90, 9);
  return b;
}

TEST(SplitToChannel, HiHatsTakeTheControllersAndMakeTheTargetADrumPart) {
  TestEngine m;
  DrumPart().build(m);
  // Key 44 does not occur in the part, so only 42 and 46 move.
  ASSERT_TRUE(SplitToChannel(m, 9, SongRhythmMode(m, 9), {42, 44, 46}, 10));
  int onTarget = 0, onSource = 0;
  for (const NoteSpan& n : NotesOf(m)) {
    const bool hat = n.Key == 42 || n.Key == 46;
    EXPECT_EQ(n.Channel, hat ? 10 : 9) << n.Key;
    // Every moved note still has its note-off.
    EXPECT_GE(n.Off, 0);
    (n.Channel == 10 ? onTarget : onSource)++;
  }
  // Hi-hats 42 on 8 beats and 46 on 4 give 12 notes on the target; kicks on 8 and snares on 4
  // leave 12 on the source.
  EXPECT_EQ(onTarget, 12);
  EXPECT_EQ(onSource, 12);
  // Every controller and program change of the source has its twin on the target, just before it.
  int copies = 0;
  for (size_t i = 0; i + 1 < m.SongEvents.size(); ++i) {
    const TEventTab& e = m.SongEvents[i];
    if (!cell::IsNonNoteChannel(e) || cell::Channel(e) != 9) continue;
    const TEventTab& twin = m.SongEvents[i - 1];
    EXPECT_EQ(twin[1], e[1] + 1);
    EXPECT_EQ(twin[2], e[2]);
    EXPECT_EQ(twin[0], 0);
    ++copies;
  }
  EXPECT_EQ(copies, 4);
  // The rhythm-part message ...40 1A 15 01 cs F7 stands before the target's first event.
  const std::vector<Bytes> sx = SysExOf(m);
  ASSERT_EQ(sx.size(), 1u);
  // Block byte 1A is channel 11 and 01 is drum map 1; the checksum is 128 minus (0x40 + 0x1A +
  // 0x15 + 0x01 = 112), which is 16, or 0x10.
  EXPECT_EQ(sx[0], (Bytes{0x41, 0x10, 0x42, 0x12, 0x40, 0x1A, 0x15, 0x01, 0x10, 0xF7}));
  EXPECT_EQ(m.SongEvents[0][1], status::SysEx);
  // The rhythm-part message is event 0 and the target's copied program change (0xC0 + 10) follows
  // it as event 1.
  EXPECT_EQ(m.SongEvents[1][1], 0xC0 + 10);
  // The report numbers channels from 1, so source index 9 is channel 10 and target 10 is channel
  // 11.
  EXPECT_EQ(m.Report.back(), "splitting of channels was done - range: SInt, source channel 10 , target channel 11");
}

// A message appears only when the target's mode in the song differs from the source's: channel 10
// is drums with no message, a target already made drums needs none, a target made melodic has that
// message rewritten in place, and drum map 2 carries over as map 2.
TEST(SplitToChannel, RhythmPartMessageOnlyWhenTheSongGivesTheTargetAnotherMode) {
  struct Case {
    const char* name;
    int source, target;
    std::vector<Bytes> before;   // SysEx of the song, at tick 0
    std::vector<Bytes> expected;
  } cases[] = {
      {"melodic to melodic: no message", 0, 1, {}, {}},
      {"melodic to channel 10: made melodic", 0, 9, {}, {RhythmPart(9, 0)}},
      {"drums to a target already made drums: no second message", 9, 10, {RhythmPart(10, 1)},
       {RhythmPart(10, 1)}},
      {"drums to a target a message made melodic: that message is rewritten", 9, 10, {RhythmPart(10, 0)},
       {RhythmPart(10, 1)}},
      {"drum map 2 source: target gets map 2", 9, 10, {RhythmPart(9, 2)}, {RhythmPart(9, 2), RhythmPart(10, 2)}},
  };
  for (const Case& c : cases) {
    TestEngine m;
    SongBuilder b;
    for (const Bytes& s : c.before) b.sysex(0, s);
    b.note(0, 42, 100, 10, c.source).note(20, 50, 100, 10, c.source).cc(5, 7, 90, c.source);
    b.build(m);
    // The mode of the source is read from the song, as the splitter passes it.
    ASSERT_TRUE(SplitToChannel(m, c.source, SongRhythmMode(m, c.source), {42}, c.target)) << c.name;
    EXPECT_EQ(SysExOf(m), c.expected) << c.name;
  }
}

// Per key, the source's and target's note-on counts and Balance add up to those from before the
// split; moved keys vanish from channel 10 and no other key appears on channel 12.
TEST(SplitToChannel, CountsPerKeyAddUp) {
  TestEngine m;
  DrumPart().build(m);
  const auto before = ChannelKeyStats(m.SongEvents, 9);
  SplitToChannel(m, 9, 1, {38, 42, 46}, 11);
  const auto source = ChannelKeyStats(m.SongEvents, 9), target = ChannelKeyStats(m.SongEvents, 11);
  for (size_t k = 0; k < 128; ++k) {
    EXPECT_EQ(before[k].NoteOns, source[k].NoteOns + target[k].NoteOns) << k;
    EXPECT_EQ(source[k].Balance + target[k].Balance, before[k].Balance) << k;
    if (k == 38 || k == 42 || k == 46) EXPECT_EQ(source[k].NoteOns, 0) << k;
    else EXPECT_EQ(target[k].NoteOns, 0) << k;
  }
}

}  // namespace
