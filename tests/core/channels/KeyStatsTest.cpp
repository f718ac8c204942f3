// Per-key note figures of a channel and the GS rhythm-part message.
#include <gtest/gtest.h>

#include "SongEngine.h"
#include "channels/KeyStats.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

TEST(ChannelKeyStats, EveryKeyAgreesWithCountNotesOverThatKey) {
  SongBuilder b;
  // Channel 10: kick and snare with several velocities, a hanging note, and
  // notes of other channels on the same keys that must not count.
  b.note(0, 36, 100, 10, 9).note(100, 36, 61, 10, 9).note(200, 38, 90, 10, 9).noteOn(300, 42, 70, 9);
  b.note(0, 36, 20, 10, 0).note(50, 38, 127, 10, 3);
  TestEngine e;
  b.build(e);
  const auto keys = ChannelKeyStats(e.SongEvents, 9);
  for (int key = 0; key < 128; ++key) {
    SCOPED_TRACE(key);
    e.CountNotes(-1, key, key);
    const TChannelStats& c = e.ChannelStats[9];
    const TKeyStats& k = keys[static_cast<size_t>(key)];
    EXPECT_EQ(k.NoteOns, c.NoteOns);
    EXPECT_EQ(k.Balance, c.Balance);
    EXPECT_EQ(k.LowVelocity, c.LowVelocity);
    EXPECT_EQ(k.HighVelocity, c.HighVelocity);
    EXPECT_EQ(k.AvgVelocity, c.AvgVelocity);
  }
  // The keys together give the figures of the whole channel and of a key range.
  for (auto [low, high] : {std::pair{0, 127}, std::pair{37, 42}}) {
    e.CountNotes(-1, low, high);
    const TChannelStats& c = e.ChannelStats[9];
    const TKeyStats all = CombinedKeyStats(keys, low, high);
    EXPECT_EQ(all.NoteOns, c.NoteOns);
    EXPECT_EQ(all.Balance, c.Balance);
    EXPECT_EQ(all.LowVelocity, c.LowVelocity);
    EXPECT_EQ(all.HighVelocity, c.HighVelocity);
    EXPECT_EQ(all.AvgVelocity, c.AvgVelocity);
  }
  EXPECT_EQ(keys[36].AvgVelocity, 81);  // (100 + 61) / 2 rounded half up
  EXPECT_EQ(keys[42].Balance, 1);
  EXPECT_EQ(ChannelKeyStats(e.SongEvents, 16)[36].NoteOns, 0);
  // All channels in one pass give each channel's own record.
  const auto every = EveryChannelKeyStats(e.SongEvents);
  ASSERT_EQ(every.size(), 16u);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(every[static_cast<size_t>(c)], ChannelKeyStats(e.SongEvents, c)) << c;
}

TEST(GsRhythmPartData, BlocksAndChecksumsAsAModuleReadsThem) {
  struct Case {
    int channel, map;
    int32_t block, checksum;
  } cases[] = {
      {9, 1, 0x10, 0x1A},  // channel 10 as drum map 1: 40 10 15 01
      {0, 2, 0x11, 0x18},  // channel 1 as drum map 2
      {10, 0, 0x1A, 0x11},  // channel 11 back to a normal part
      {15, 1, 0x1F, 0x0B},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    const std::vector<int32_t> data = GsRhythmPartData(c.channel, c.map);
    ASSERT_EQ(data, (std::vector<int32_t>{10, 0x41, 0x10, 0x42, 0x12, 0x40, c.block, 0x15, c.map, c.checksum, 0xF7}));
    // The engine reads the channel back from the event, and its own checksum fix agrees.
    TestEngine e;
    SongBuilder().sysex(0, std::vector<int32_t>(data.begin() + 1, data.end())).build(e);  // it adds the length
    EXPECT_EQ(e.GsRhythmPartChannel(0), c.channel);
    TEventTab fixed = e.SongEvents[0];
    TMidiSong::FixRolandChecksum(fixed);
    EXPECT_EQ(fixed, e.SongEvents[0]);
  }
  EXPECT_TRUE(GsRhythmPartData(16, 1).empty());
  EXPECT_TRUE(GsRhythmPartData(9, 3).empty());
}

TEST(SetGsRhythmPart, ReplacesTheChannelsMessageWhereverItStandsOrInsertsOne) {
  // SongBuilder adds the length cell itself.
  const auto bytes = [](int channel, int map) {
    const std::vector<int32_t> d = GsRhythmPartData(channel, map);
    return std::vector<int32_t>(d.begin() + 1, d.end());
  };
  const std::vector<int32_t> ch4Normal = bytes(3, 0), ch11Drum = bytes(10, 1);
  struct Case {
    const char* name;
    bool earlyMessage, lateMessage, otherChannelMessage;
    int mode, insertAt;
    int expectIndex;     // index of the written message, -1 none
    int expectAdded;     // events added to the song
  } cases[] = {
      {"none: inserted before the given index", false, false, false, 2, 1, 1, 1},
      {"one after the notes is replaced, not duplicated", false, true, false, 1, 1, 3, 0},
      {"of two, the last one takes the value", true, true, false, 2, 1, 4, 0},
      {"another channel's message is not this channel's", false, false, true, 1, 1, 1, 1},
      {"none and no place given: nothing", false, false, false, 1, -1, -1, 0},
      {"no such mode", false, true, false, 3, 1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SongBuilder b;
    b.program(0, 5, 3);
    if (c.earlyMessage) b.sysex(0, ch4Normal);
    b.note(0, 60, 100, 480, 3);
    if (c.otherChannelMessage) b.sysex(960, ch11Drum);
    if (c.lateMessage) b.sysex(960, ch4Normal);
    TestEngine e;
    b.build(e);
    const TEventList before = e.SongEvents;
    EXPECT_EQ(e.SetGsRhythmPart(3, c.mode, c.insertAt), c.expectIndex);
    EXPECT_EQ(e.SongEvents.size(), before.size() + static_cast<size_t>(c.expectAdded));
    if (c.expectIndex < 0) {
      EXPECT_EQ(e.SongEvents, before);
      continue;
    }
    const TEventTab& m = e.SongEvents[static_cast<size_t>(c.expectIndex)];
    bool rhythm = false;
    EXPECT_EQ(TMidiSong::GsRhythmPartChannelOf(m, rhythm), 3);
    EXPECT_EQ(m[10], c.mode);
    TEventTab fixed = m;
    TMidiSong::FixRolandChecksum(fixed);
    EXPECT_EQ(fixed, m);
    EXPECT_EQ(e.FindGsRhythmPart(3), c.expectIndex);
    if (c.otherChannelMessage) {
      EXPECT_EQ(e.FindGsRhythmPart(10), e.LastIndex() - 1);
    }
  }
}

}  // namespace
