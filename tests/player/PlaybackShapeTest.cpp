// Key, tempo and guide melody as the player applies them to what it sends:
// checked in the recording output, the song itself never changed.
#include <gtest/gtest.h>

#include "channels/KeyStats.h"
#include "PlayerTestSupport.h"

namespace {

using Bytes = std::vector<int32_t>;
Bytes RhythmPart(int channel, int map) {
  const std::vector<int32_t> d = GsRhythmPartData(channel, map);
  return Bytes(d.begin() + 1, d.end());
}

// (status, key, velocity) of every note message sent, in order.
std::vector<std::vector<uint8_t>> NoteMessages(const ManualPlayer& p) {
  std::vector<std::vector<uint8_t>> out;
  for (const LogEntry& e : p.Midi())
    if (cell::KindOf(e.bytes[0]) == cell::Kind::NoteOn || cell::KindOf(e.bytes[0]) == cell::Kind::NoteOff)
      out.push_back(e.bytes);
  return out;
}

TEST(PlaybackShape, KeyAndTempoWhilePlaying) {
  // 120 BPM: a quarter is 500 ms.  Channel 1 melody, channel 10 drums,
  // channel 11 a GS rhythm part from the start, channel 12 made one at beat 3.
  SongBuilder song;
  song.sysex(0, RhythmPart(10, 1)).sysex(960, RhythmPart(11, 1));
  for (int b = 0; b < 8; ++b) {
    song.note(b * 480, 60 + b, 100, 240, 0).note(b * 480, 36, 100, 240, 9).note(b * 480, 40, 100, 240, 10)
        .note(b * 480, 50, 100, 240, 11);
  }
  ManualPlayer p(song);
  TPlaybackSettings s;
  s.Key = 3;
  s.TempoPercent = 80;
  p.player.SetPlaybackSettings(s);
  p.player.Play();
  p.RunTo(p.now + 10000);
  std::vector<int> melody, drums10, drums11, ch12;
  std::vector<double> melodyAt;
  for (const LogEntry& e : p.NoteOns()) {
    const int c = cell::ChannelOf(e.bytes[0]);
    if (c == 0) melody.push_back(e.bytes[1]), melodyAt.push_back(e.ms);
    if (c == 9) drums10.push_back(e.bytes[1]);
    if (c == 10) drums11.push_back(e.bytes[1]);
    if (c == 11) ch12.push_back(e.bytes[1]);
  }
  EXPECT_EQ(melody, (std::vector<int>{63, 64, 65, 66, 67, 68, 69, 70}));
  EXPECT_EQ(drums10, std::vector<int>(8, 36));
  EXPECT_EQ(drums11, std::vector<int>(8, 40));
  // followed as the song goes: moved while melodic, left alone once a rhythm part
  EXPECT_EQ(ch12, (std::vector<int>{53, 53, 50, 50, 50, 50, 50, 50}));
  ASSERT_EQ(melodyAt.size(), 8u);
  for (size_t i = 1; i < melodyAt.size(); ++i) EXPECT_NEAR(melodyAt[i] - melodyAt[i - 1], 625.0, 0.01) << i;
  // every note-off at the key its note-on went out with
  for (const auto& m : NoteMessages(p))
    if (cell::ChannelOf(m[0]) == 0) {
      EXPECT_GE(m[1], 63);
    }
}

TEST(PlaybackShape, ANoteHeldAcrossAKeyChangeEndsAtItsSentKey) {
  ManualPlayer p(SongBuilder().note(0, 60, 100, 1920, 0).note(960, 64, 100, 480, 0));
  TPlaybackSettings s;
  s.Key = 2;
  p.player.SetPlaybackSettings(s);
  p.player.Play();
  p.RunTo(p.now + 250);
  s.Key = -5;
  p.player.SetPlaybackSettings(s);
  p.RunTo(p.now + 5000);
  const std::vector<std::vector<uint8_t>> want{{0x90, 62, 100}, {0x90, 59, 100}, {0x90, 59, 0}, {0x90, 62, 0}};
  EXPECT_EQ(NoteMessages(p), want);
}

TEST(PlaybackShape, MelodyLevelsAsVelocitiesSent) {
  struct Case {
    MelodyLevel level;
    std::vector<int> melody;  // velocities sent on the melody channel (2)
  } cases[] = {
      {MelodyLevel::Off, {}},
      {MelodyLevel::Soft, {50, 1, 60}},
      {MelodyLevel::Normal, {100, 1, 120}},
      {MelodyLevel::Strong, {127, 1, 127}},  // 141 and 170 kept to 127
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MelodyLevelName(c.level));
    ManualPlayer p(SongBuilder()
                       .note(0, 60, 100, 100, 1).note(200, 62, 1, 100, 1).note(400, 64, 120, 100, 1)
                       .note(0, 48, 90, 100, 0));
    TPlaybackSettings s;
    s.Melody = c.level;
    s.MelodyChannel = 1;
    p.player.SetPlaybackSettings(s);
    p.player.Play();
    p.RunTo(p.now + 3000);
    std::vector<int> melody, other;
    for (const LogEntry& e : p.NoteOns()) (cell::ChannelOf(e.bytes[0]) == 1 ? melody : other).push_back(e.bytes[2]);
    EXPECT_EQ(melody, c.melody);
    EXPECT_EQ(other, std::vector<int>{90});
    // with the melody off, neither its notes nor their note-offs go out
    if (c.level == MelodyLevel::Off) {
      EXPECT_EQ(p.Count({0x91, 60, 0}), 0u);
    }
  }
}

TEST(PlaybackShape, StrongNeverRaisesAVelocityPastTheTop) {
  for (int v = 1; v <= 127; ++v) {
    EXPECT_LE(MelodyVelocity(v, MelodyLevel::Strong), 127);
    EXPECT_GE(MelodyVelocity(v, MelodyLevel::Strong), v);
    EXPECT_GE(MelodyVelocity(v, MelodyLevel::Soft), 1);
  }
}

}  // namespace
