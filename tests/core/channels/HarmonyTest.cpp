// The vocal harmony creator's operations: gluing, modulator removal, chord
// detection and the chord channel, chord name events.
#include <gtest/gtest.h>

#include "NoteView.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

// Keeps NotesOf's order and drops every other channel, so the expected lists name only channel
// `channel`'s spans; a song with notes only on channel 1 gives an empty list for channel 0.
std::vector<NoteSpan> NotesOn(const TSongContainer& song, int channel) {
  std::vector<NoteSpan> out;
  for (const NoteSpan& n : NotesOf(song))
    if (n.Channel == channel) out.push_back(n);
  return out;
}

// Each case glues channel 0 on a fresh engine and checks the count, the remaining spans, the
// unchanged song length and the report, which names the channel one-based. Spans read as channel,
// key, on tick and off tick. A note ending at 470 while the next starts at 480 is not glued. Three
// touching notes take two joins and leave one span from 0 to 720.
TEST(GlueNotes, JoinsOnlyANoteThatEndsWhereTheSameKeyStartsAgain) {
  struct Case {
    const char* name;
    SongBuilder song;
    int glued;
    std::vector<NoteSpan> notes;
  } cases[] = {
      {"note-off stored before the next note-on", SongBuilder().note(0, 64, 100, 480).note(480, 64, 90, 480), 1,
       {{0, 64, 0, 960}}},
      {"another key is not glued", SongBuilder().note(0, 64, 100, 480).note(480, 65, 90, 480), 0,
       {{0, 64, 0, 480}, {0, 65, 480, 960}}},
      {"next note-on stored before the note-off",
       SongBuilder().noteOn(0, 64, 100).noteOn(480, 64, 90).event(480, 0x90, {64, 0}).event(960, 0x90, {64, 0}), 0,
       {{0, 64, 0, 480}, {0, 64, 480, 960}}},
      {"a pause between the notes", SongBuilder().note(0, 64, 100, 470).note(480, 64, 90, 480), 0,
       {{0, 64, 0, 470}, {0, 64, 480, 960}}},
      {"three in a row become one", SongBuilder().note(0, 64, 100, 240).note(240, 64, 90, 240).note(480, 64, 80, 240),
       2, {{0, 64, 0, 720}}},
      {"other channel untouched", SongBuilder().note(0, 64, 100, 480, 1).note(480, 64, 90, 480, 1), 0,
       {}},
  };
  // A new engine per case, so one case's song and report lines cannot leak into the next.
  for (const Case& c : cases) {
    TestEngine e;
    c.song.build(e);
    // Taken before gluing because joining notes must not move the end of the song.
    const int64_t length = e.SongLength();
    EXPECT_EQ(e.GlueNotes(0), c.glued) << c.name;
    EXPECT_EQ(NotesOn(e, 0), c.notes) << c.name;
    EXPECT_EQ(e.SongLength(), length) << c.name;
    EXPECT_EQ(e.Report.back(), "gluing of notes was done - channel: 1, amount: " + std::to_string(c.glued)) << c.name;
  }
}

// Of the six controller or pressure events, only the four on channel 0 that act as modulators go:
// controller 1, controller 77, key aftertouch and channel aftertouch. Channel 0's volume and
// channel 3's controller 1 stay, which gives the expected count of 4.
TEST(RemoveModulators, OnlyTheMelodyChannelsModulators) {
  TestEngine e;
  SongBuilder()
      .cc(0, 1, 64)      // modulation: goes
      .cc(0, 7, 100)     // volume: stays
      .cc(10, 77, 5)     // vibrato depth: goes
      .event(20, 0xA0, {60, 30})  // key aftertouch: goes
      .event(30, 0xD0, {40})      // channel aftertouch: goes
      .cc(0, 1, 64, 3)   // another channel's modulation: stays
      .note(0, 60, 100, 480)
      .build(e);
  EXPECT_EQ(e.RemoveModulators(0), 4);
  EXPECT_EQ(e.Report.back(), "modulators been removed - channel: 1, amount: 4");
  // Collects the status and two data cells of each non-note channel event still in the song;
  // channel 3's event shows as status 0xB3.
  std::vector<std::vector<int32_t>> left;
  for (const TEventTab& ev : e.SongEvents)
    if (cell::IsNonNoteChannel(ev)) left.push_back({ev[1], ev[2], ev[3]});
  EXPECT_EQ(left, (std::vector<std::vector<int32_t>>{{0xB0, 7, 100}, {0xB3, 1, 64}}));
  // The song still ends at the note's off tick, 480, after the controllers are removed.
  EXPECT_EQ(e.SongLength(), 480);
}

// C-E-G for four beats, then F-A-C for four beats, on a piano channel.
SongBuilder TwoChords(int division = 480, int channel = 0) {
  // Each note is cut 10 ticks short of the next beat so the notes do not touch. At a division
  // below 20 the full division is used, so lengths never reach zero or below: at division 3 the
  // notes last 3 ticks.
  SongBuilder b(division);
  for (int beat = 0; beat < 8; ++beat) {
    const int64_t t = int64_t{beat} * division;
    for (int key : beat < 4 ? std::vector<int>{60, 64, 67} : std::vector<int>{65, 69, 72})
      b.note(t, key, 90, division >= 20 ? division - 10 : division, channel);
  }
  return b;
}

// CountChords takes the channel mask by reference and here leaves it at channel 0 alone. The
// chords go to channel 5 as closed blocks: F-A-C comes back as 60, 65 and 69. They start at 0 and
// 1920 (four beats of 480) and last 480 / 4 = 120 ticks, each at velocity 120.
TEST(CompileChords, OneClosedBlockChordPerChange) {
  TestEngine e;
  TwoChords().build(e);
  uint16_t mask = 1;
  EXPECT_EQ(e.CountChords(mask), 2);
  EXPECT_EQ(mask, 1);
  EXPECT_EQ(e.CompileChords(mask, 5), 2);
  EXPECT_EQ(e.Report.back(), "the channel of chords has been added, amount of chords: 2");
  const std::vector<NoteSpan> expected = {{5, 60, 0, 120},    {5, 64, 0, 120},    {5, 67, 0, 120},
                                          {5, 60, 1920, 2040}, {5, 65, 1920, 2040}, {5, 69, 1920, 2040}};
  EXPECT_EQ(NotesOn(e, 5), expected);
  for (const TEventTab& ev : e.SongEvents)
    if (cell::IsNoteOn(ev) && cell::Channel(ev) == 5) {
      EXPECT_EQ(cell::Value(ev), 120);
    }
}

// With a division of 3 the sixteenth rounds to 0 ticks; each written note must still last at least
// one tick.
TEST(CompileChords, NotesAtLeastOneTickAtATinyDivision) {
  TestEngine e;
  TwoChords(3).build(e);  // a sixteenth of 3 ticks is 0 ticks
  uint16_t mask = 1;
  e.CountChords(mask);
  ASSERT_EQ(e.CompileChords(mask, 5), 2);
  for (const NoteSpan& n : NotesOn(e, 5)) EXPECT_GE(n.Off - n.On, 1) << n;
}

// Two single notes make no chord, so both the song's events and the number of report lines must
// stay exactly as they were.
TEST(CompileChords, NoChordWritesNothing) {
  TestEngine e;
  SongBuilder().note(0, 60, 90, 470).note(480, 62, 90, 470).build(e);
  const TEventList before = e.SongEvents;
  const size_t reports = e.Report.size();
  uint16_t mask = 1;
  EXPECT_EQ(e.CountChords(mask), 0);
  EXPECT_EQ(e.CompileChords(mask, 5), 0);
  EXPECT_EQ(e.SongEvents, before);
  EXPECT_EQ(e.Report.size(), reports);
}

// TwoChords puts the C and F chords on channel 9. Channel 4 plays D-F#-A triads but is a drum part
// through the SysEx. Only channel 2 may stay in the automatic mask, and after counting, the mask
// holds bit 2 alone.
TEST(CountChords, AutoLeavesOutChannelTenAndDrumParts) {
  TestEngine e;
  SongBuilder b = TwoChords(480, 9);
  // Channel 4 switched to a drum map by a GS message; channel 2 holds the chords.
  b.sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x15, 0x15, 0x01, 0x15, 0xF7});
  for (int beat = 0; beat < 8; ++beat) {
    b.note(beat * 480, 62, 90, 470, 4).note(beat * 480, 66, 90, 470, 4).note(beat * 480, 69, 90, 470, 4);
    for (int key : beat < 4 ? std::vector<int>{60, 64, 67} : std::vector<int>{62, 65, 69}) b.note(beat * 480, key, 90, 470, 2);
  }
  b.build(e);
  const uint16_t automatic = e.AutoChordChannels();
  EXPECT_FALSE(automatic & (1u << 9));
  EXPECT_FALSE(automatic & (1u << 4));
  EXPECT_TRUE(automatic & (1u << 2));
  uint16_t mask = automatic;
  EXPECT_EQ(e.CountChords(mask), 2);
  EXPECT_EQ(mask, 1u << 2);
}

// Each case gives the engine a new song whose event 0 is the chord-name meta event. The expected
// value is an entry of the engine's own ChordMasks table by root and type, or 0xFFFF when the
// event is refused.
TEST(ChordNameMask, LayoutsRootsAndTypes) {
  TestEngine e;
  const auto& masks = e.ChordMasks;
  struct Case {
    const char* name;
    std::vector<int32_t> data;
    int expected;
  } cases[] = {
      {"layout B: 0x34 type 8 is F minor", {0x43, 0x7B, 0x01, 0x34, 8, 0, 0}, masks[5][7]},
      {"layout B: C flat (0x21) is B major", {0x43, 0x7B, 0x01, 0x21, 0, 0, 0}, masks[11][0]},
      {"layout B: C sharp (0x41)", {0x43, 0x73, 0x09, 0x41, 0, 0, 0}, masks[1][0]},
      {"layout A: type 22 is table type 20", {0x42, 0x60, 0x08, 22, 9, 0, 0}, masks[9][20]},
      {"layout A: root above 11", {0x42, 0x60, 0x08, 0, 12, 0, 0}, 0xFFFF},
      {"layout B: unknown type byte", {0x43, 0x7B, 0x01, 0x31, 30, 0, 0}, 0xFFFF},
      {"layout B: letter 0", {0x43, 0x7B, 0x01, 0x30, 0, 0, 0}, 0xFFFF},
      {"layout B: accidental 7", {0x43, 0x7B, 0x01, 0x71, 0, 0, 0}, 0xFFFF},
      {"six data bytes", {0x43, 0x7B, 0x01, 0x31, 0, 0}, 0xFFFF},
      {"another maker", {0x41, 0x7B, 0x01, 0x31, 0, 0, 0}, 0xFFFF},
  };
  for (const Case& c : cases) {
    SongBuilder().meta(0, 0x7F, c.data).build(e);
    EXPECT_EQ(e.ChordNameMask(0), c.expected) << c.name;
  }
}

// Three chord-name events are counted, but only two chords are written, since the second C repeats
// the first. The notes go to channel 7 at velocity 80 and last 120 ticks each: C as 60, 64 and 67
// at tick 0, and G as 62, 67 and 71 at tick 1920.
TEST(CompileChordNames, ChangesOnlyAtVelocity80) {
  TestEngine e;
  SongBuilder()
      .meta(0, 0x7F, {0x43, 0x7B, 0x01, 0x31, 0, 0, 0})     // C
      .meta(960, 0x7F, {0x43, 0x7B, 0x01, 0x31, 0, 0, 0})   // C again: no change
      .meta(1920, 0x7F, {0x42, 0x60, 0x08, 0, 7, 0, 0})     // G
      .note(0, 72, 100, 3000)
      .build(e);
  EXPECT_EQ(e.CountChordNameEvents(), 3);
  EXPECT_EQ(e.CompileChordNames(7), 2);
  const std::vector<NoteSpan> expected = {{7, 60, 0, 120},     {7, 64, 0, 120},     {7, 67, 0, 120},
                                          {7, 62, 1920, 2040}, {7, 67, 1920, 2040}, {7, 71, 1920, 2040}};
  EXPECT_EQ(NotesOn(e, 7), expected);
  for (const TEventTab& ev : e.SongEvents)
    if (cell::IsNoteOn(ev) && cell::Channel(ev) == 7) {
      EXPECT_EQ(cell::Value(ev), 80);
    }
}

// Bank and program are read only before the first note, so the program at 200 is not the voice.
// The bends run from 0 as -8192 to 0x50 * 128 - 8192 = 2048, taking the second data byte as the
// high one. Controller 2 counts as a modulator. Channel 9 reports rhythm mode 1.
TEST(MelodyInfo, VoiceBendAftertouchAndModulators) {
  TestEngine e;
  SongBuilder()
      .cc(0, 0, 8)
      .cc(0, 32, 1)
      .program(0, 24)
      .note(10, 60, 100, 100)
      .program(200, 40)  // after the first note: not the voice
      .pitchBend(300, 0, 0)
      .pitchBend(310, 0, 0x50)
      .event(320, 0xD0, {33})
      .cc(330, 2, 5)
      .note(400, 62, 100, 100)
      .build(e);
  const TMelodyInfo info = e.MelodyInfo(0);
  EXPECT_EQ(info.Notes, 2);
  EXPECT_EQ(info.BankMsb, 8);
  EXPECT_EQ(info.BankLsb, 1);
  EXPECT_EQ(info.Program, 24);
  EXPECT_EQ(info.RhythmMode, 0);
  EXPECT_EQ(info.LowBend, -8192);
  EXPECT_EQ(info.HighBend, 0x50 * 128 - 8192);
  EXPECT_EQ(info.MaxChannelAftertouch, 33);
  EXPECT_TRUE(info.Modulators);
  EXPECT_EQ(e.MelodyInfo(9).RhythmMode, 1);
}

}  // namespace
