// Per-key note figures of a channel and the GS rhythm-part message.
#include <gtest/gtest.h>

#include "GS.h"
#include "KeyStats.h"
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
    TMidi::FixRolandChecksum(fixed);
    EXPECT_EQ(fixed, e.SongEvents[0]);
  }
  EXPECT_TRUE(GsRhythmPartData(16, 1).empty());
  EXPECT_TRUE(GsRhythmPartData(9, 3).empty());
}

}  // namespace
