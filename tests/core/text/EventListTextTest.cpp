// Texts of the event list columns.
#include <gtest/gtest.h>

#include "text/EventListText.h"
#include "files/IniFile.h"
#include "MidiSong.h"
#include "SongBuilder.h"

namespace {
std::vector<int32_t> GsReset() { return {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}; }
// A GS data set of one value byte at 40 aa bb (checksum not checked here).
std::vector<int32_t> Gs(int a, int b, int v) { return {0x41, 0x10, 0x42, 0x12, 0x40, a, b, v, 0x00, 0xF7}; }

// Keys are addresses in which N stands for the part and RR for a drum note. A "-" range is shown
// signed around its middle, and a "+" range as it is. Cases 2 and 3 show this: 0x40 gives 0 and
// 0x64 gives 100. A value starting with * names a section of value names.
const char* kSysDef =
    "[MAIN]\nTEST=1\n[4212]\n0A007F=GS Reset\n0A0130=Reverb Macro:*Rev\n0A1N1C=Part Panpot:00-7F\n"
    "0A1N19=Part Level:00+7F\n0A12RR=Level:00+7F\n0B1N00=Tone Number:0000+7F7F\n0B1N01=Pitch:0000-7F7F\n"
    "[*Rev]\n04=Hall 2\n";
}  // namespace

// Channels are shown from 1, so status 0xA2 is channel 3, and a Note On with velocity 0 is named
// Note Off. Pitch bend is MSB × 128 + LSB − 8192: (0, 64) gives 0 and (127, 127) gives 16383 −
// 8192 = 8191. Tempo 500000 shows as 120. Meta events without a name show their bytes in hex, each
// followed by a space. Build adds the End of Track at index 16, and an index past the end gives an
// empty name.
TEST(EventListText, RowTexts) {
  TMidiSong song;
  SongBuilder()
      .noteOn(0, 60, 100)
      .noteOn(0, 61, 0)
      .event(0, 0xA2, {64, 33})
      .cc(0, 7, 100)
      .cc(0, 32, 3)
      .cc(0, 3, 1)
      .event(0, 0xD0, {55})
      .pitchBend(0, 0, 64)
      .pitchBend(0, 127, 127)
      .tempo(0, 500000)
      .keySig(0, -2, 1)
      .keySig(0, 9, 0)
      .keySig(0, -8, 1)
      .lyric(0, "la\rla")
      .meta(0, 0x7F, {1, 2})
      .meta(0, 0x33, {0xAB})
      .build(song);
  TEventListText t(song);
  struct Case {
    int index;
    const char* channel;
    const char* name;
    const char* data;
  } cases[] = {
      {0, "1", "Note  On  [C3]", "veloc [100]"},
      {1, "1", "Note  Off [C#3]", "veloc [0]"},
      {2, "3", "Poli After  [E3]", "value [33]"},
      {3, "1", "Main Volume     [7]", "value [100]"},
      {4, "1", "Bank Select LSB[32]", "bank [3]"},
      {5, "1", "CC (unknown)    [3]", "value [1]"},
      {6, "1", "Channel After", "value [55]"},
      {7, "1", "Pitch Bend", "value [0]"},
      {8, "1", "Pitch Bend", "value [8191]"},
      {9, "", "Tempo", "120"},
      {10, "", "Key Signature", "G-min"},
      {11, "", "Key Signature", "9-Maj"},  // outside the table: the number itself
      {12, "", "Key Signature", "-8-min"},
      {13, "", "Lyric", "la\x95la"},
      {14, "", "Specyfic sequencer-Meta Event", "01 02 "},
      {15, "", "Unknown META event", "AB "},
      {16, "", "End of Track", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.Channel(c.index), c.channel) << c.index;
    EXPECT_EQ(t.Name(c.index), c.name) << c.index;
    EXPECT_EQ(t.Data(c.index), c.data) << c.index;
  }
  EXPECT_EQ(t.Name(99), "");
}

// The 3/4 bar starts at 1920, so 2400 is one beat of 480 into it and gets the * mark. 3360 = 1920
// + 3 × 480 starts bar 3.
TEST(EventListText, TimeSignaturesOffTheBarLineAreMarked) {
  TMidiSong song;
  SongBuilder().timeSig(0, 4, 2).timeSig(1920, 3, 2).timeSig(2400, 6, 3).timeSig(3360, 6, 3).build(song);
  TEventListText t(song);
  EXPECT_EQ(t.Data(0), "4/4");
  EXPECT_EQ(t.Data(1), "3/4");
  EXPECT_EQ(t.Data(2), "6/8*");  // a beat into the 3/4 bar
  EXPECT_EQ(t.Data(3), "6/8");
  EXPECT_EQ(t.Position(3), "003:01:000");
}

TEST(EventListText, PositionsMatchTheEngineAcrossCheckpoints) {
  TMidiSong song;
  SongBuilder b;
  int64_t tick = 0;
  // Deltas of 37 to 41 ticks put the meter at event 700 wherever it falls, while the one at event
  // 1500 is moved back to a multiple of 1920.
  for (int i = 0; i < 3000; ++i) {
    b.noteOn(tick, 60, 1);
    if (i == 700) b.timeSig(tick, 3, 2);       // off or on a bar line, whatever falls
    if (i == 1500) b.timeSig(tick - tick % 1920, 6, 3);
    tick += 37 + i % 5;
  }
  b.build(song);
  TEventListText t(song);
  // From the end backwards and from the start forwards: checkpoints must not matter.
  for (int i = song.LastIndex(); i >= 0; i -= 97) EXPECT_EQ(t.Position(i), song.EventPositionText(i)) << i;
  for (int i = 0; i <= song.LastIndex(); i += 89) EXPECT_EQ(t.Position(i), song.EventPositionText(i)) << i;
}

// The last note is at 999 × 480 = 479520, which is 249 bars of 1920 plus 1440: bar 250, beat 4.
// After the insert, the same note is at index 1000, and its 1440 left over is one 960-tick beat
// plus 480: "250:02:480".
TEST(EventListText, InvalidateFollowsAnEdit) {
  TMidiSong song;
  SongBuilder b;
  for (int i = 0; i < 1000; ++i) b.noteOn(i * 480, 60, 1);
  b.build(song);
  TEventListText t(song);
  EXPECT_EQ(t.Position(999), "250:04:000");
  ASSERT_TRUE(song.InsertEventBefore(0, status::TimeSignature, {4, 2, 2, 24, 8}));
  song.SongEvents[0][4] = 1;  // 2/2: beats of 960 ticks
  song.SongEvents[0][3] = 2;
  // The cells were changed directly on SongEvents, so the text object is told to compute positions
  // again before it is read.
  t.Invalidate();
  EXPECT_EQ(t.Position(1000), song.EventPositionText(1000));
  EXPECT_EQ(t.Position(1000), "250:02:480");
}

TEST(EventListText, SysExNamesAndPartLabels) {
  TIniFile def;
  def.LoadFromString(kSysDef);
  TMidiSong song;
  SongBuilder()
      .sysex(0, GsReset())
      .sysex(0, Gs(0x01, 0x30, 0x04))
      .sysex(0, Gs(0x1A, 0x1C, 0x40))
      .sysex(0, Gs(0x10, 0x19, 0x64))
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x41, 0x12, 0x24, 0x64, 0x00, 0xF7})
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x13, 0x00, 0x01, 0x05, 0x00, 0xF7})
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x13, 0x01, 0x00, 0x00, 0x00, 0xF7})
      .sysex(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7})
      .sysex(0, {0x7F, 0x7F, 0x04, 0x01, 0x00, 0x7F, 0xF7})
      .sysex(0, {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7})
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7E, 0x00, 0x42, 0xF7})
      .sysex(0, {0x41, 0x10, 0xF7, 0x00})
      .build(song);
  TEventListText t(song);
  // With a definition attached, names come from its keys. Tone Number takes two 7-bit bytes, 1 ×
  // 128 + 5 = 133, and Pitch with bytes 00 00 gives 0 − 8192.
  t.SysExDef = &def;
  struct Case {
    int index;
    const char* channel;
    const char* name;
  } cases[] = {
      {0, "", "GS Reset"},
      {1, "", "Reverb Macro:Hall 2"},
      {2, "11", "Part Panpot:0"},
      {3, "10", "Part Level:100"},
      {4, "MAP2", "Drum 36: Level:100"},
      {5, "3", "Tone Number:133"},  // two value bytes: 1 x 128 + 5
      {6, "3", "Pitch:-8192"},
      {7, "", "GM System On"},
      {8, "", "Universal Master Volume"},
      {9, "", "Yamaha XG System Exclusive"},
      {10, "", "System Exclusive of Roland"},  // no such key
      {11, "", "System Exclusive of Roland"},  // short: section TmpStr1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.Channel(c.index), c.channel) << c.index;
    EXPECT_EQ(t.Name(c.index), c.name) << c.index;
  }
  // Without a definition, every Roland message gets the generic name, and Data shows the raw
  // bytes.
  t.SysExDef = nullptr;
  EXPECT_EQ(t.Name(0), "System Exclusive of Roland");
  EXPECT_EQ(t.Data(0), "41 10 42 12 40 00 7F 00 41 F7 ");
  // A file not marked as a definition file ([MAIN] TEST=1) names nothing,
  // as the SysEx editor reads nothing from it.
  for (const char* marker : {"[MAIN]\nTEST=0\n", "[MAIN]\n", ""}) {
    TIniFile unmarked;
    unmarked.LoadFromString(marker + std::string(kSysDef).substr(std::string("[MAIN]\nTEST=1\n").size()));
    t.SysExDef = &unmarked;
    EXPECT_EQ(t.Name(0), "System Exclusive of Roland") << marker;
    EXPECT_EQ(t.Name(1), "System Exclusive of Roland") << marker;
  }
}

// The label's number is the first program of its group as the cases fix them: 7 falls under 004,
// 111 under 104 and 127 under 120. Program 128 is out of range, and the drum flag gives the drum
// label whatever the program.
TEST(EventListText, ProgramGroupLabels) {
  struct Case {
    int program;
    bool drum;
    const char* label;
  } cases[] = {{0, false, "GM000#Melody: "}, {7, false, "GM004#Melody: "},  {19, false, "GM019#Melody: "},
               {75, false, "GM075#Melody: "}, {111, false, "GM104#Melody: "}, {127, false, "GM120#Melody: "},
               {128, false, "BLAD#Error: "},  {5, true, "DRUM#Drums: "}};
  for (const Case& c : cases) EXPECT_EQ(evlist::ProgramGroupLabel(c.program, c.drum), c.label) << c.program;
}
