// The mixing console's model: each channel's starting set-up read from the
// song, and apply writing it back (in place, in proportion, or inserted).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "channels/MixerSetup.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

// "tick: B0 07 64" for every event but the End of Track (SysEx: F0 and its
// bytes; meta: FF, type and data).
std::vector<std::string> Lines(const TSongContainer& song) {
  // Turns each event's delta ticks into a running absolute tick. It stops before LastIndex, which
  // leaves out the closing End of Track event.
  std::vector<std::string> out;
  int64_t tick = 0;
  for (int i = 0; i < song.LastIndex(); ++i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    tick += e[0];
    std::string line = std::to_string(tick) + ":";
    char buf[8];
    // For SysEx and meta events the dump starts at cell 3, past the length cell, so "FF 51 07 A1
    // 20" is a tempo of 0x07A120 = 500000. Channel events print their data from cell 2.
    const bool sysex = e[1] == status::SysEx, meta = cell::IsMeta(e);
    if (meta) line += " FF";
    std::snprintf(buf, sizeof buf, " %02X", sysex ? 0xF0 : static_cast<int>(e[1] & 0xFF));
    line += buf;
    for (size_t k = sysex || meta ? 3 : 2; k < e.size(); ++k) {
      std::snprintf(buf, sizeof buf, " %02X", static_cast<int>(e[k]));
      line += buf;
    }
    out.push_back(line);
  }
  return out;
}

using Bytes = std::vector<int32_t>;
// The checksum makes the address and data bytes sum to a multiple of 128. For block 0x13 and value
// 1, sum = 0x40 + 0x13 + 0x15 + 1 = 105, giving 128 - 105 = 23 = 0x17; the outer % 128 turns a sum
// of exactly 128 into 0, not 128.
Bytes GsRhythm(int blockByte, int value) {
  const int sum = 0x40 + blockByte + 0x15 + value;
  return {0x41, 0x10, 0x42, 0x12, 0x40, blockByte, 0x15, value, (128 - sum % 128) % 128, 0xF7};
}

// Each case reads the set-up, edits it, applies it, then compares the whole event dump.
// SetupChanged must be true before apply and false after it.
TEST(MixerSetup, ApplyWritesInsertsAndScales) {
  struct Case {
    const char* name;
    SongBuilder song;
    std::function<void(TMixerSetup&)> edit;
    std::vector<std::string> expected;
  };
  // Volume changes are scaled by new over old: at 50 / 100, 127 becomes 63.5 and is written as
  // 0x40, and 80 becomes 40. Chorus changes after the first note are not scaled.
  const Case cases[] = {
      {"a late volume moved to 50 scales every change and is inserted before the first note",
       SongBuilder().note(0, 60, 100, 100).cc(480, 7, 100).cc(960, 7, 127).cc(1440, 7, 80),
       [](TMixerSetup& s) {
         EXPECT_EQ(s.ChannelSetup[0].Volume, 100);
         EXPECT_EQ(s.ChannelSetup[0].VolumeEvent, -1);
         s.ChannelSetup[0].Volume = 50;
       },
       {"0: B0 07 32", "0: 90 3C 64", "100: 90 3C 00", "480: B0 07 32", "960: B0 07 40", "1440: B0 07 28"}},
      {"a volume set before the note moved to 127 carries its ratio to later changes",
       SongBuilder().cc(0, 7, 100).note(0, 60, 100, 100).cc(480, 7, 90).cc(960, 7, 100),
       [](TMixerSetup& s) { s.ChannelSetup[0].Volume = 127; },
       {"0: B0 07 7F", "0: 90 3C 64", "100: 90 3C 00", "480: B0 07 72", "960: B0 07 7F"}},
      {"a chorus moved from 0 to 10 leaves later chorus changes as they were",
       SongBuilder().note(0, 60, 100, 100).cc(480, 93, 20).cc(960, 93, 0).cc(1440, 93, 50),
       [](TMixerSetup& s) { s.ChannelSetup[0].Chorus = 10; },
       {"0: B0 5D 0A", "0: 90 3C 64", "100: 90 3C 00", "480: B0 5D 14", "960: B0 5D 00", "1440: B0 5D 32"}},
      {"drum map 1 on channel 3 inserts the rhythm-part message before the first channel event",
       SongBuilder().tempo(0, 500000).cc(0, 7, 100, 1).note(10, 60, 100, 100, 2),
       [](TMixerSetup& s) { s.ChannelSetup[2].RhythmMode = 1; },
       {"0: FF 51 07 A1 20", "0: F0 41 10 42 12 40 13 15 01 17 F7", "0: B1 07 64", "10: 92 3C 64",
        "110: 92 3C 00"}},
      {"key 38 at level 100 inserts its NRPN before channel 10's first note",
       SongBuilder().note(0, 60, 100, 100).note(240, 36, 100, 10, 9),
       [](TMixerSetup& s) { s.DrumKeySetup[38].Current[0] = 100; },
       {"0: 90 3C 64", "100: 90 3C 00", "240: B9 63 1A", "240: B9 62 26", "240: B9 06 64", "240: 99 24 64",
        "250: 99 24 00"}},
      {"drum parameters read from the highest key down, pitch first within a key",
       SongBuilder().note(0, 36, 100, 10, 9),
       [](TMixerSetup& s) {
         // Key 40 is written before key 38, and within key 38 the NRPN for Current[4] (0x18) comes
         // before the one for Current[0] (0x1A).
         s.DrumKeySetup[38].Current[0] = 90;
         s.DrumKeySetup[38].Current[4] = 70;
         s.DrumKeySetup[40].Current[1] = 0;
       },
       {"0: B9 63 1C", "0: B9 62 28", "0: B9 06 00", "0: B9 63 18", "0: B9 62 26", "0: B9 06 46", "0: B9 63 1A",
        "0: B9 62 26", "0: B9 06 5A", "0: 99 24 64", "10: 99 24 00"}},
      {"a drum parameter the song sets is written in place",
       SongBuilder().cc(0, 99, 0x1C, 9).cc(0, 98, 38, 9).cc(0, 6, 10, 9).note(0, 38, 100, 10, 9),
       [](TMixerSetup& s) {
         // The read takes the value from the song's data-entry controller that follows the key's
         // NRPN pair.
         EXPECT_EQ(s.DrumKeySetup[38].Current[1], 10);
         s.DrumKeySetup[38].Current[1] = 64;
       },
       {"0: B9 63 1C", "0: B9 62 26", "0: B9 06 40", "0: 99 26 64", "10: 99 26 00"}},
      {"a pan change after the first note leaves the channel's pan out",
       SongBuilder().note(0, 60, 100, 100).cc(480, 10, 20),
       [](TMixerSetup& s) {
         // A pan first set after the first note reads as kLate, and apply writes nothing for it.
         EXPECT_EQ(s.ChannelSetup[0].PanEvent, mixer::kLate);
         s.ChannelSetup[0].Pan = 100;
       },
       {"0: 90 3C 64", "100: 90 3C 00", "480: B0 0A 14"}},
      {"two channels without program changes each get theirs before their own first note",
       SongBuilder().note(0, 60, 100, 100, 0).note(240, 62, 100, 100, 1),
       [](TMixerSetup& s) {
         s.ChannelSetup[0].Program = 5;
         s.ChannelSetup[1].Program = 7;
       },
       {"0: C0 05", "0: 90 3C 64", "100: 90 3C 00", "240: C1 07", "240: 91 3E 64", "340: 91 3E 00"}},
      {"a new voice brings its bank before the first program change, all settings in order",
       SongBuilder().note(0, 60, 100, 100),
       [](TMixerSetup& s) {
         // Inserted settings come in the order bank MSB, bank LSB, program, pan, reverb and then
         // the sound controllers. Sound[2] is written as controller 73 (0x49) and Sound[7] as
         // controller 78 (0x4E).
         TChannelSetup& c = s.ChannelSetup[0];
         c.Program = 24;
         c.BankMsb = 8;
         c.BankLsb = 2;
         c.Pan = 30;
         c.Reverb = 60;
         c.Sound[2] = 70;  // attack
         c.Sound[7] = 50;  // vibrato delay
       },
       {"0: B0 00 08", "0: B0 20 02", "0: C0 18", "0: B0 0A 1E", "0: B0 5B 3C", "0: B0 49 46", "0: B0 4E 32",
        "0: 90 3C 64", "100: 90 3C 00"}},
      {"a voice the song sets is written in place, bank and program",
       SongBuilder().cc(0, 0, 0).cc(0, 32, 0).program(0, 0).note(0, 60, 100, 100),
       [](TMixerSetup& s) {
         s.ChannelSetup[0].BankMsb = 16;
         s.ChannelSetup[0].Program = 40;
       },
       {"0: B0 00 10", "0: B0 20 00", "0: C0 28", "0: 90 3C 64", "100: 90 3C 00"}},
      {"the channel's rhythm message is changed where it stands",
       SongBuilder().note(0, 60, 100, 100, 2).sysex(480, GsRhythm(0x13, 1)),
       [](TMixerSetup& s) {
         // Index 2 is the SysEx, after the note-on and note-off. It is rewritten in place with
         // value 2, and its checksum drops to 0x16.
         EXPECT_EQ(s.ChannelSetup[2].RhythmMode, 1);
         EXPECT_EQ(s.ChannelSetup[2].RhythmEvent, 2);
         s.ChannelSetup[2].RhythmMode = 2;
       },
       {"0: 92 3C 64", "100: 92 3C 00", "480: F0 41 10 42 12 40 13 15 02 16 F7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine song;
    c.song.build(song);
    TMixerSetup setup;
    ReadSetup(song, setup);
    c.edit(setup);
    EXPECT_TRUE(SetupChanged(setup));
    ApplySetup(song, setup);
    EXPECT_EQ(Lines(song), c.expected);
    EXPECT_FALSE(SetupChanged(setup));
    EXPECT_EQ(song.Report.back(), "mixing console - performed successfully");
  }
}

// Without RereadSetup, every stale index would point at a different event of the rebuilt song. The
// expected dumps show those values inserted before each channel's first note instead: channel 1's
// volume 80 and program 7 at tick 240, while the old C1 05 and B0 07 64 stay.
TEST(MixerSetup, AModelOlderThanTheSongWritesOnlyIntoItsOwnEvents) {
  // The model is read from the song with a marker in front; then another
  // window brings back the song without it (its Undo), so every index the
  // model holds points one event further than it should.
  struct Case {
    const char* name;
    bool reread;  // the console reads the song again before applying
    std::function<void(TMixerSetup&)> edit;
    std::vector<std::string> expected;
  };
  auto withMarker = [](bool marker) {
    SongBuilder b;
    if (marker) b.marker(0, "intro");
    return b;
  };
  auto song = [&](bool marker) {
    return withMarker(marker)
                                .cc(0, 7, 100, 0)
                                .cc(0, 7, 90, 1)
                                .program(0, 5, 1)
                                .cc(0, 10, 20, 1)
                                .note(0, 60, 100, 100, 0)
                                .note(240, 62, 100, 100, 1);
  };
  const Case cases[] = {
      {"read again: only channel 1's volume changes and its pan goes before its own note", true,
       [](TMixerSetup& s) {
         s.ChannelSetup[0].Volume = 50;
         s.ChannelSetup[0].Pan = 30;
         s.ChannelSetup[1].Program = 7;
       },
       {"0: B0 07 32", "0: B1 07 5A", "0: C1 07", "0: B1 0A 14", "0: B0 0A 1E", "0: 90 3C 64", "100: 90 3C 00",
        "240: 91 3E 64", "340: 91 3E 00"}},
      {"not read again: no value lands in another channel's or kind's event", false,
       [](TMixerSetup& s) {
         s.ChannelSetup[0].Volume = 50;  // its stale index names channel 2's volume
         s.ChannelSetup[1].Volume = 80;  // its stale index names a program change
         s.ChannelSetup[1].Program = 7;  // its stale index names a pan
       },
       {"0: B0 07 64", "0: B1 07 5A", "0: C1 05", "0: B1 0A 14", "0: B0 07 32", "0: 90 3C 64", "100: 90 3C 00",
        "240: C1 07", "240: B1 07 50", "240: 91 3E 64", "340: 91 3E 00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine engine;
    // The model is read from the song with the marker, and then the engine is given the song
    // without it.
    song(true).build(engine);
    ASSERT_TRUE(cell::IsMeta(engine.SongEvents[0]));
    TMixerSetup setup;
    ReadSetup(engine, setup);
    c.edit(setup);
    song(false).build(engine);
    if (c.reread) RereadSetup(engine, setup);
    ApplySetup(engine, setup);
    EXPECT_EQ(Lines(engine), c.expected);
  }
}

// The last volume before the note (110) is the value read. Chorus and pan default to 0 and 64.
// Controller 74 fills Sound[3], and controller 73 at tick 400 marks Sound[2] as late. KeyRange is
// high * 256 + low = 72 * 256 + 60. The average velocity is (90 + 30) / 2 = 60. The block-0x12
// SysEx gives channel 1 rhythm mode 5.
TEST(MixerSetup, ReadsTheSetUpBeforeEachFirstNote) {
  TestEngine song;
  SongBuilder()
      .cc(0, 0, 8, 3)
      .cc(0, 32, 1, 3)
      .program(0, 24, 3)
      .cc(0, 7, 90, 3)
      .cc(0, 7, 110, 3)  // the last one before the note counts
      .cc(0, 91, 50, 3)
      .cc(0, 74, 80, 3)
      .note(10, 60, 90, 100, 3)
      .note(200, 72, 30, 100, 3)
      .program(400, 30, 3)
      .cc(400, 73, 10, 3)
      .cc(0, 0, 1, 5)  // a bank without a program change: its events, not its values
      .note(20, 64, 100, 10, 5)
      .sysex(0, GsRhythm(0x12, 5))  // a rhythm byte no voice type has
      .build(song);
  TMixerSetup s;
  ReadSetup(song, s);
  const TChannelSetup& c = s.ChannelSetup[3];
  EXPECT_EQ(c.Program, 24);
  EXPECT_EQ(c.BankMsb, 8);
  EXPECT_EQ(c.BankLsb, 1);
  EXPECT_EQ(c.Volume, 110);
  EXPECT_EQ(c.Reverb, 50);
  EXPECT_EQ(c.Chorus, 0);
  EXPECT_EQ(c.Pan, 64);
  EXPECT_EQ(c.Sound[3], 80);
  EXPECT_GE(c.SoundEvent[3], 0);
  EXPECT_EQ(c.SoundEvent[2], mixer::kLate);
  EXPECT_TRUE(c.LateProgram);
  EXPECT_EQ(c.KeyRange, 72 * 256 + 60);
  EXPECT_EQ(s.Notes[3].NoteOns, 2);
  EXPECT_EQ(s.Notes[3].AvgVelocity, 60);
  EXPECT_EQ(s.ChannelSetup[5].BankMsb, 0);
  EXPECT_GE(s.ChannelSetup[5].BankMsbEvent, 0);
  EXPECT_EQ(s.ChannelSetup[9].RhythmMode, 1);  // channel 10 plays drums unless told otherwise
  EXPECT_EQ(s.ChannelSetup[1].RhythmMode, 5);
  EXPECT_EQ(s.FirstNote[0], -1);
  EXPECT_FALSE(SetupChanged(s));

  // Nothing changed: the report line, and the song as it was (the odd rhythm byte too).
  const TEventList before = song.SongEvents;
  // With nothing edited, apply must leave every event as it was, including the rhythm value 5 that
  // was read.
  ApplySetup(song, s);
  EXPECT_EQ(song.SongEvents, before);
  EXPECT_EQ(song.Report.back(), "mixing console - performed successfully");
}

// Channel 3 has no note for its volume to go before, and rhythm mode 9 is not written. The report
// lists both one-based, while channel 0's volume 90 is inserted as usual.
TEST(MixerSetup, ReportNamesWhatCouldNotBeWritten) {
  TestEngine song;
  SongBuilder().note(0, 60, 100, 100).build(song);
  TMixerSetup s;
  ReadSetup(song, s);
  s.ChannelSetup[3].Volume = 80;   // channel 4 has no note to stand before
  s.ChannelSetup[0].Volume = 90;   // this one goes in
  s.ChannelSetup[0].RhythmMode = 9;
  ApplySetup(song, s);
  EXPECT_EQ(Lines(song), (std::vector<std::string>{"0: B0 07 5A", "0: 90 3C 64", "100: 90 3C 00"}));
  EXPECT_EQ(song.Report.back(),
            "mixing console - performed, but not written: channel 4 volume, channel 1 rhythm mode");
}

// 1.053 to the sixth power is about 1.363, so the volume becomes 136.3 and is limited to 127. The
// later 120, scaled by the same ratio, is limited to 127 too.
TEST(MixerSetup, MasterLevelsAboveTheTopAreLimited) {
  TestEngine song;
  SongBuilder().cc(0, 7, 100).note(0, 60, 100, 100).cc(480, 7, 120).build(song);
  TMixerSetup s;
  ReadSetup(song, s);
  s.ChannelSetup[0].Volume = 100 * 1.053f * 1.053f * 1.053f * 1.053f * 1.053f * 1.053f;  // 136.3
  ApplySetup(song, s);
  EXPECT_EQ(Lines(song), (std::vector<std::string>{"0: B0 07 7F", "0: 90 3C 64", "100: 90 3C 00", "480: B0 07 7F"}));
}

// A song with no events gets no written events and no mixing-console report line.
TEST(MixerSetup, AnInvalidSongIsLeftAlone) {
  TestEngine song;
  TMixerSetup s;
  ReadSetup(song, s);
  s.ChannelSetup[0].Volume = 10;
  ApplySetup(song, s);
  EXPECT_TRUE(song.SongEvents.empty());
  EXPECT_TRUE(song.Report.empty() || song.Report.back().find("mixing") == std::string::npos);
}

}  // namespace
