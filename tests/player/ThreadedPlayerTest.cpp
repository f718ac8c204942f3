// The player on its real thread: commands from this thread while it plays,
// and nothing is sent once a stop has returned.  Also run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Player.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"

namespace {
using namespace std::chrono_literals;

// 1.5 s at 480 BPM-ish pace: a note every 30 ticks on two channels, lyrics and tempo changes.
SongBuilder BusySong() {
  SongBuilder s;
  s.tempo(0, 250000);
  for (int i = 0; i < 96; ++i) {
    s.note(i * 30, 60 + i % 12, 100, 20, i % 2 ? 9 : 0);
    if (i % 8 == 0) s.lyric(i * 30, "la").cc(i * 30, 7, 100, 9);
  }
  s.tempo(1440, 200000);
  return s;
}

bool WaitFor(const std::function<bool()>& cond, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!cond()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}
}  // namespace

TEST(ThreadedPlayer, CommandsWhilePlayingAndStopIsFinal) {
  TSongContainer engine;
  BusySong().build(engine);
  RecordingMidiOut out;
  TPlayer player(engine);
  player.SetOutput(&out);
  std::atomic<int> beats{0}, stops{0}, lyrics{0};
  player.SetNotify([&](PlayerNote code, int param) {
    if (code == PlayerNote::BeatNumerator) ++beats;
    if (code == PlayerNote::Lyric) ++lyrics;
    if (code == PlayerNote::State && param == playstate::Stopped) ++stops;
  });
  player.MutePause = true;
  player.Play();
  ASSERT_TRUE(player.IsPlaying());
  std::this_thread::sleep_for(60ms);
  player.Command(PlayerCmd::Fast);
  player.Command(PlayerCmd::Mute, 9);
  std::this_thread::sleep_for(40ms);
  player.Command(PlayerCmd::Pause);
  EXPECT_TRUE(player.IsPaused());
  player.Command(PlayerCmd::Jump, 1);
  player.Command(PlayerCmd::Resume);
  player.Command(PlayerCmd::Mute, (1 << 16) | 9);
  std::this_thread::sleep_for(40ms);
  player.Command(PlayerCmd::Normal);
  player.StopAndWait();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(stops.load(), 1);
  const size_t sent = out.Messages().size();
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(out.Messages().size(), sent);  // nothing after the stop returned
  EXPECT_GT(lyrics.load(), 0);
}

TEST(ThreadedPlayer, PlaysToTheEndByItselfAndCanPlayAgain) {
  TSongContainer engine;
  SongBuilder().tempo(0, 100000).note(0, 60, 100, 96).note(192, 62, 100, 96).build(engine);
  RecordingMidiOut out;
  TPlayer player(engine);
  player.SetOutput(&out);
  std::atomic<int> stops{0};
  player.SetNotify([&](PlayerNote code, int param) {
    if (code == PlayerNote::State && param == playstate::Stopped) ++stops;
  });
  for (int round = 1; round <= 2; ++round) {
    const double t0 = SteadyMs();
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return !player.IsPlaying(); }, 2000ms));
    player.FlushNotifications();  // handed on by the player's notice thread
    EXPECT_EQ(stops.load(), round);
    // The song lasts 60 ms: never early; the lateness goal is measured by the
    // benchmark, here only a gross fault (waiting for a later beat) is caught.
    const auto msgs = out.Messages();
    double lastNoteOff = 0;
    for (const auto& m : msgs)
      if (m.bytes.size() == 3 && m.bytes[0] == 0x90 && m.bytes[2] == 0) lastNoteOff = m.ms;
    EXPECT_GE(lastNoteOff - t0, 60.0);
    EXPECT_LT(lastNoteOff - t0, 60.0 + 400.0);
    out.Clear();
  }
}

TEST(ThreadedPlayer, DestroyingAPlayingPlayerStopsIt) {
  TSongContainer engine;
  SongBuilder().note(0, 60, 100, 48000).build(engine);
  RecordingMidiOut out;
  {
    TPlayer player(engine);
    player.SetOutput(&out);
    player.Play();
    std::this_thread::sleep_for(10ms);
    player.Command(PlayerCmd::Pause);
  }
  const size_t sent = out.Messages().size();
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(out.Messages().size(), sent);
}
