// SysEx classes, Roland checksums, GS rhythm parts, note counts, overlap
// trimming and the pitch classes of every beat.
#include <gtest/gtest.h>

#include "MidiSong.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

// Builds a SysEx event as cells: delta 0, the SysEx status, a length cell equal to the payload
// size, then the payload bytes, so the maker byte sits at cell 3.
TEventTab SysEx(std::vector<int32_t> bytes) {
  TEventTab e{0, status::SysEx, static_cast<int32_t>(bytes.size())};
  e.insert(e.end(), bytes.begin(), bytes.end());
  return e;
}

// The 7- and 8-byte Yamaha cases and the 12- and 13-byte ones differ only in length, so the class
// depends on the exact byte count as well as on the header bytes.
TEST(SysEx, Classes) {
  struct Case { const char* name; std::vector<int32_t> bytes; int cls; };
  const Case cases[] = {
      {"too short", {0x41, 0x10, 0xF7}, -1},
      {"XG parameter change", {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}, 1},
      {"XG-like but only 7 bytes", {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0xF7}, 5},
      {"Yamaha 73 01", {0x43, 0x73, 0x01, 0x00, 0xF7}, 2},
      {"Yamaha 13 bytes 76 1A 10", {0x43, 0x76, 0x1A, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}, 11},
      {"Yamaha 76 1A 10 of 12 bytes", {0x43, 0x76, 0x1A, 0x10, 0, 0, 0, 0, 0, 0, 0, 0xF7}, 5},
      {"universal non-real-time", {0x7E, 0x7F, 0x09, 0x01, 0xF7}, 0},
      {"Roland", {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}, 3},
      {"Korg 7F 60 00", {0x42, 0x7F, 0x60, 0x00, 0x01, 0xF7}, 6},
      {"Korg 3F 78 01", {0x42, 0x3F, 0x78, 0x01, 0x01, 0xF7}, 7},
      {"Korg 7F 60 00 of 5 bytes", {0x42, 0x7F, 0x60, 0x00, 0xF7}, 4},
      {"Yamaha other", {0x43, 0x10, 0x27, 0x30, 0xF7}, 5},
      {"universal real-time", {0x7F, 0x7F, 0x04, 0x01, 0xF7}, 9},
      {"other maker", {0x47, 0x10, 0x27, 0x30, 0xF7}, -1},
  };
  // Streaming the case name makes a failure name the row that failed.
  for (const Case& c : cases) EXPECT_EQ(TMidiSong::ClassifySysEx(SysEx(c.bytes)), c.cls) << c.name;
  // A controller event is no SysEx and gets -1, the same as an unknown maker.
  EXPECT_EQ(TMidiSong::ClassifySysEx(TEventTab{0, 0xB0, 0x41, 0}), -1);
  TEventTab lying = SysEx({0x41, 0x10, 0x42, 0x12, 0xF7});
  lying[2] = 200;  // a length cell claiming more than there is
  // The length cell overstates the payload, and the expected class is still 3.
  EXPECT_EQ(TMidiSong::ClassifySysEx(lying), 3);
}

// The checksum goes in the cell before F7 and is worked from the address and data bytes after
// 0x12. For a GS reset, 40+00+7F+00 is 0xBF, 0xBF mod 128 is 0x3F, and 128-0x3F gives 0x41. A sum
// that is a multiple of 128, like 0x80, gives 0. Whatever the slot held before is replaced.
TEST(SysEx, RolandChecksum) {
  struct Case { std::vector<int32_t> bytes; int32_t checksum; };
  const Case cases[] = {
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00, 0xF7}, 0x41},  // GS reset
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x01, 0x55, 0xF7}, 0x40},  // sum 0xC0, a multiple of 0x40
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x40, 0x00, 0x00, 0x13, 0xF7}, 0x00},  // sum 0x80
  };
  for (const Case& c : cases) {
    TEventTab e = SysEx(c.bytes);
    TMidiSong::FixRolandChecksum(e);
    // The checksum must land second to last, with F7 left as the final cell.
    EXPECT_EQ(e[e.size() - 2], c.checksum);
    EXPECT_EQ(e.back(), 0xF7);
  }
  // Not Roland, or too short: unchanged.
  for (const TEventTab& e : {SysEx({0x43, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00, 0xF7}),
                             SysEx({0x41, 0x10, 0x42, 0x12, 0x40, 0xF7})}) {
    TEventTab copy = e;
    TMidiSong::FixRolandChecksum(copy);
    EXPECT_EQ(copy, e);
  }
}

// The block byte of address 40 1x 15 names a part. 0x10 is channel 9, 0x11 to 0x19 are channels 0
// to 8, and 0x1A to 0x1F are channels 10 to 15. So 0x1A gives 0x1A-0x10 = 10. Blocks outside 0x10
// to 0x1F give 255.
TEST(SysEx, GsRhythmPartChannel) {
  struct Case { int32_t block; int channel; };
  const Case cases[] = {{0x10, 9}, {0x11, 0}, {0x19, 8}, {0x1A, 10}, {0x1F, 15}, {0x20, 255}, {0x0F, 255}};
  for (const Case& c : cases) {
    TestEngine e;
    SongBuilder().sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, c.block, 0x15, 0x02, 0x00, 0xF7}).build(e);
    // The built message carries 0x00 as a checksum placeholder; it is replaced by the correct
    // value before the query.
    TMidiSong::FixRolandChecksum(e.SongEvents[0]);
    EXPECT_EQ(e.GsRhythmPartChannel(0), c.channel) << std::hex << c.block;
  }
  TestEngine e;
  SongBuilder()
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x16, 0x02, 0x00, 0xF7})  // another parameter
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x02, 0x00, 0x00, 0xF7})  // 11 bytes
      .build(e);
  // A different parameter (0x16) and an 11-byte message both give 255. So do End of Track and an
  // index past the song, which give 255 rather than failing.
  EXPECT_EQ(e.GsRhythmPartChannel(0), 255);
  EXPECT_EQ(e.GsRhythmPartChannel(1), 255);
  EXPECT_EQ(e.GsRhythmPartChannel(2), 255);   // the End of Track
  EXPECT_EQ(e.GsRhythmPartChannel(30), 255);  // outside the song
}

TEST(CountNotes, PerChannelWithBalanceReports) {
  TestEngine e;
  SongBuilder()
      .note(0, 60, 100, 100, 0)
      .note(10, 50, 31, 100, 0)
      .note(20, 70, 20, 100, 0)  // above the key range
      .noteOn(30, 40, 90, 3)     // no note-off
      .event(40, 0x95, {40, 0})  // a note-off without note
      .event(41, 0x95, {41, 0})
      .build(e);
  // This song has no markers. Only keys up to 65 are counted, so key 70 is left out of channel 0's
  // stats.
  e.CountNotes(-1, 0, 65);
  const TChannelStats c0 = e.GetChannelStats(0);
  EXPECT_EQ(c0.Balance, 0);
  EXPECT_EQ(c0.NoteOns, 2);
  EXPECT_EQ(c0.LowVelocity, 31);
  EXPECT_EQ(c0.HighVelocity, 100);
  // The two counted velocities are 100 and 31, and (100+31)/2 is 65.5, which is reported as 66.
  EXPECT_EQ(c0.AvgVelocity, 66);  // 65.5 rounds up
  EXPECT_EQ(c0.LowKey, 50);
  // Balance is note-ons minus note-offs. Channel 3 has one unmatched on; channel 5 has two offs
  // with no note.
  EXPECT_EQ(e.GetChannelStats(3).Balance, 1);
  EXPECT_EQ(e.GetChannelStats(5).Balance, -2);
  const TChannelStats idle = e.GetChannelStats(7);
  // A channel with no notes keeps starting values: low at 127, high at 1, and average 0.
  EXPECT_EQ(idle.LowVelocity, 127);
  EXPECT_EQ(idle.HighVelocity, 1);
  EXPECT_EQ(idle.LowKey, 127);
  EXPECT_EQ(idle.AvgVelocity, 0);
  ASSERT_GE(e.Report.size(), 2u);
  // The two imbalances are reported as the last two report lines, in channel order.
  EXPECT_EQ(e.Report[e.Report.size() - 2], "too much NoteOn ( 1 ) - range: SInt, channel: 3");
  EXPECT_EQ(e.Report.back(), "too much NoteOff ( -2 ) - range: SInt, channel: 5");
}

TEST(CountNotes, OnlyInsideTheSection) {
  TestEngine e;
  SongBuilder()
      .note(0, 60, 100, 10)
      .marker(100, "Main B")
      .note(110, 61, 50, 10)
      .marker(200, "Verse")  // not a section name: Main B goes on
      .note(210, 62, 70, 10)
      .marker(300, "Fill In AA")
      .note(310, 63, 90, 10)
      .build(e);
  // Section 1 starts at the "Main B" marker. "Verse" does not end it, but "Fill In AA" does, so
  // only the notes at 110 (velocity 50) and 210 (velocity 70) count, averaging 60.
  e.CountNotes(1, 0, 127);
  EXPECT_EQ(e.GetChannelStats(0).NoteOns, 2);
  EXPECT_EQ(e.GetChannelStats(0).AvgVelocity, 60);
  e.CountNotes(12, 0, 127);  // a section the song does not have
  // NoteOns falls from 2 to 0, so each call resets the stats before counting.
  EXPECT_EQ(e.GetChannelStats(0).NoteOns, 0);
}

TEST(TrimOverlaps, CutsShortOverlapsOnly) {
  TestEngine e;
  SongBuilder(480)
      .note(0, 60, 100, 500)     // overlaps the next by 20 (< 120): trimmed to 480
      .note(480, 62, 100, 1000)  // overlaps by 520: left alone
      .note(960, 64, 100, 100)
      .note(2000, 65, 100, 100)  // a chord struck together is no overlap
      .note(2000, 69, 100, 50)
      .build(e);
  // The second note starts inside the first. Only an overlap shorter than 120 ticks is cut back to
  // the next note's start.
  e.TrimOverlaps(0, 5000, 0, 0, 127);
  int64_t t = 0;
  std::vector<std::pair<int, int64_t>> offs;
  for (const TEventTab& ev : e.SongEvents) {
    // Cell 0 is a delta, so summing deltas gives each event's absolute tick.
    t += ev[0];
    if (cell::IsNoteOff(ev) && cell::Channel(ev) == 0) offs.push_back({ev[2], t});
  }
  // The note-offs are listed in event order. Key 64 ends at 1060, before the untouched 62 at 1480.
  EXPECT_EQ(offs, (std::vector<std::pair<int, int64_t>>{{60, 480}, {64, 1060}, {62, 1480}, {69, 2050}, {65, 2100}}));
  // The trimmed note-off comes before the next note's start.
  EXPECT_EQ(e.SongEvents[1], (TEventTab{480, 0x90, 60, 0}));
  EXPECT_EQ(e.SongEvents[2], (TEventTab{0, 0x90, 62, 100}));
}

TEST(BeatChords, PitchClassesPerBeat) {
  TestEngine e;
  SongBuilder(480)
      .note(0, 60, 100, 400)
      .note(0, 64, 100, 400)
      .note(10, 67, 100, 2)       // too short
      .note(480, 62, 100, 100, 1) // channel 1 is outside the mask
      .note(500, 96, 100, 100)    // key 96 and above do not count
      .noteOn(960, 69, 100)       // no note-off
      .note(1000, 71, 100, 100)
      .timeSig(1920, 6, 3)
      .note(1920 + 250, 65, 100, 100)
      .end(1920 + 480)
      .build(e);
  TAkorBaza beats;
  // Mask 0x0001 selects channel 0 only. Each beat's mask sets bit key % 12 for the notes counted
  // on it.
  e.BeatChords(0x0001, beats);
  std::vector<std::pair<int64_t, uint16_t>> got;
  for (const TChordBeat& b : beats) got.push_back({b.Tick, b.Mask});
  // At 0, keys 60 and 64 set bits 0 and 4. At 960, only key 71 (bit 11) counts, because 69 has no
  // note-off. From 1920 the 6/8 signature makes beats 240 ticks long, so key 65 at 2170 sets bit 5
  // on the beat at 2160.
  EXPECT_EQ(got, (std::vector<std::pair<int64_t, uint16_t>>{
                     {0, 0x011}, {480, 0}, {960, 1u << 11}, {1440, 0}, {1920, 0}, {2160, 1u << 5}}));
  // 0x091 has bits 0, 4 and 7 set: C, E and G.
  EXPECT_TRUE(e.IsChordMask(0x091));
  EXPECT_FALSE(e.IsChordMask(0));
}

TEST(ChordMasks, EveryRootOfEveryKind) {
  TestEngine e;
  struct Case { uint16_t mask; bool chord; };
  const Case cases[] = {
      {0x091, true},   // C major
      {0x122, true},   // C# major
      {0x89, true},    // C minor
      {0x848, true},   // B major (B D# F#)
      {0x003, false},  // C and C#
      {0xFFF, false},
  };
  // Roots other than C, such as C# and B, are expected to be matched as well. Neither two adjacent
  // pitch classes nor all twelve count as a chord.
  for (const Case& c : cases) EXPECT_EQ(e.IsChordMask(c.mask), c.chord) << std::hex << c.mask;
}

}  // namespace
