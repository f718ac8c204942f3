// Recording from a MIDI keyboard: the take's events worked out without a
// player, then a scripted keyboard played on its own thread while the song
// plays on the player's (run under ThreadSanitizer by ./test).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "MidiIn.h"
#include "MidiRecorder.h"
#include "MidiTake.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "SongSession.h"

namespace {
using namespace std::chrono_literals;

// Builds a Note On: the zero-based channel goes into the low four bits of the status byte, so
// On(60, 90, 5) gives {0x95, 60, 90}.
std::vector<uint8_t> On(int key, int velocity, int channel = 0) {
  return {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key), static_cast<uint8_t>(velocity)};
}
// The release velocity is always 64. A take drops it anyway, because BuildTake writes every Note
// Off as a Note On with velocity 0.
std::vector<uint8_t> Off(int key, int channel = 0) {
  return {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 64};
}
// Builds a Control Change on status 0xB0 plus the channel. Cc(64, 127, 5) is the sustain pedal
// pressed on channel 5, as the phrase below uses it.
std::vector<uint8_t> Cc(int controller, int value, int channel = 0) {
  return {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(controller), static_cast<uint8_t>(value)};
}

// The song's events on one channel, by absolute tick.
std::vector<TTakeEvent> ChannelEvents(const TSongContainer& song, int channel) {
  // Each event keeps its status in the second cell and its data after it. The first cell is not
  // copied, because the absolute tick comes from WithTicks.
  std::vector<TTakeEvent> out;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    if (!cell::IsOnChannel(e, channel)) continue;
    out.push_back({tick, e[1], std::vector<int32_t>(e.begin() + 2, e.end())});
  }
  return out;
}

// Gives the tick of the last End of Track found, or 0 if the song has none.
int64_t EndTick(const TSongContainer& song) {
  int64_t tick = 0;
  for (const auto& [i, t, e] : cell::WithTicks(song.SongEvents))
    if (e[1] == status::EndOfTrack) tick = t;
  return tick;
}

// Checks the condition before the deadline, then sleeps 1 ms between checks. Returns false only
// once the limit has passed with the condition still false.
bool WaitFor(const std::function<bool()>& cond, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!cond()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}
}  // namespace

// Worked numbers at 480 ticks a quarter. At 120 BPM, tick 480 is 500 ms and tick 960 is 1000 ms.
// At 60 BPM, the 240 ticks up to 1200 add 500 ms. The zero tempo at 1200 changes nothing, so 1440
// is 2000 ms. At 240 BPM, 480 more ticks add 250 ms.
TEST(MidiInputTempoMap, TicksAndTimesAcrossTempoChanges) {
  TSongContainer song;
  // 120 BPM, 60 BPM from tick 960, 240 BPM from 1440; a tempo of 0 is passed over.
  SongBuilder().tempo(0, 500000).tempo(960, 1000000).tempo(1200, 0).tempo(1440, 250000).end(4000).build(song);
  const TTempoMap map(song);
  struct Case {
    int64_t tick;
    double ms;
  } cases[] = {{0, 0}, {480, 500}, {960, 1000}, {1200, 1500}, {1440, 2000}, {1920, 2250}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(map.MsAt(c.tick), c.ms) << c.tick;
    EXPECT_EQ(map.TickAt(c.ms), c.tick) << c.ms;
  }
  EXPECT_EQ(map.TickAt(1000.9), 960);  // nearest tick: 0.45 of a tick at 60 BPM
  EXPECT_EQ(map.TickAt(-5), 0);
  // The pair is a tick plus milliseconds after it: 500 ms after tick 960 at 60 BPM is 240 ticks,
  // giving 1200.
  EXPECT_EQ(map.TickOf({960, 500}), 1200);
}

// The take is written to channel 3 whatever channel was played, so every status ends in 3. In the
// grid case of 120, the note-on at 130 moves to 120 and its off moves from 330 to 320. The note-on
// at 250 moves to 240 and its off to 250. With the stop at 9, the note started at 9 is closed one
// tick later, at 10.
TEST(MidiInputTake, PlayedMessagesBecomeTheChannelsEvents) {
  struct Case {
    const char* name;
    std::vector<TPlayedMessage> played;
    int64_t grid;
    int64_t stop;
    std::vector<TTakeEvent> expected;
  } cases[] = {
      {"keyboard channel replaced, Note Off becomes velocity 0",
       {{10, On(60, 90, 5)}, {200, Off(60, 5)}, {210, {0xE5, 0, 0x50}}, {220, {0xD5, 33}}, {230, {0xA5, 60, 7}}},
       0, 1000,
       {{10, 0x93, {60, 90}}, {200, 0x93, {60, 0}}, {210, 0xE3, {0, 0x50}}, {220, 0xD3, {33}}, {230, 0xA3, {60, 7}}}},
      {"held notes closed at the stop, sustain kept",
       {{0, Cc(64, 127)}, {100, On(60, 90)}, {150, On(64, 80)}, {300, Off(64)}},
       0, 960,
       {{0, 0xB3, {64, 127}}, {100, 0x93, {60, 90}}, {150, 0x93, {64, 80}}, {300, 0x93, {64, 0}}, {960, 0x93, {60, 0}}}},
      {"quantized note-ons keep their length",
       {{130, On(60, 90)}, {330, Off(60)}, {250, On(62, 90)}, {260, Off(62)}},
       120, 1000,
       {{120, 0x93, {60, 90}}, {240, 0x93, {62, 90}}, {250, 0x93, {62, 0}}, {320, 0x93, {60, 0}}}},
      {"stray note-off, program change and system messages left out",
       {{5, Off(61)}, {6, {0xC0, 5}}, {7, {0xF8}}, {8, {0xB0, 7}}, {9, On(61, 1)}},
       0, 9,
       {{9, 0x93, {61, 1}}, {10, 0x93, {61, 0}}}},
      {"the same key struck twice closes in order",
       {{0, On(60, 90)}, {10, On(60, 91)}, {20, Off(60)}, {30, Off(60)}},
       0, 100,
       {{0, 0x93, {60, 90}}, {10, 0x93, {60, 91}}, {20, 0x93, {60, 0}}, {30, 0x93, {60, 0}}}},
  };
  // Each case builds its take alone. The stop tick closes any note still held, and the output is
  // ordered by tick.
  for (const Case& c : cases) {
    TTakeOptions options;
    options.Channel = 3;
    options.Grid = c.grid;
    EXPECT_EQ(BuildTake(c.played, options, c.stop), c.expected) << c.name;
  }
}

// The take is written between ticks 400 and 1000. Replace drops channel 3's note at 480 and
// controller at 500 in that range. It keeps the program change at 600, the note at 100 ending at
// 300, and the note at 1200. Merge keeps all of them.
TEST(MidiInputTake, ReplaceOrMergeWithWhatTheChannelHad) {
  // Channel 3: a note inside the take's range, one starting before it and
  // ending inside, one after; a volume controller and a program change inside.
  const SongBuilder before = SongBuilder()
                                 .program(0, 5, 3)
                                 .note(100, 50, 70, 200, 3)
                                 .note(480, 52, 70, 100, 3)
                                 .cc(500, 7, 90, 3)
                                 .program(600, 6, 3)
                                 .note(480, 40, 60, 100, 0)
                                 .note(1200, 55, 70, 100, 3)
                                 .end(1920);
  const std::vector<TTakeEvent> take = {{480, 0x93, {60, 100}}, {960, 0x93, {60, 0}}};
  struct Case {
    bool merge;
    std::vector<TTakeEvent> expected;  // channel 3 afterwards
  } cases[] = {
      {false,
       {{0, 0xC3, {5}}, {100, 0x93, {50, 70}}, {300, 0x93, {50, 0}}, {480, 0x93, {60, 100}}, {600, 0xC3, {6}},
        {960, 0x93, {60, 0}}, {1200, 0x93, {55, 70}}, {1300, 0x93, {55, 0}}}},
      {true,
       {{0, 0xC3, {5}}, {100, 0x93, {50, 70}}, {300, 0x93, {50, 0}}, {480, 0x93, {52, 70}}, {480, 0x93, {60, 100}},
        {500, 0xB3, {7, 90}}, {580, 0x93, {52, 0}}, {600, 0xC3, {6}}, {960, 0x93, {60, 0}}, {1200, 0x93, {55, 70}},
        {1300, 0x93, {55, 0}}}},
  };
  for (const Case& c : cases) {
    TSongContainer song;
    before.build(song);
    TTakeOptions options;
    options.Channel = 3;
    options.Merge = c.merge;
    // A fresh song is built for each case so the two writes never stack.
    ASSERT_TRUE(WriteTake(song, take, options, 400, 1000));
    EXPECT_EQ(ChannelEvents(song, 3), c.expected) << (c.merge ? "merge" : "replace");
    EXPECT_EQ(ChannelEvents(song, 0).size(), 2u);  // other channels untouched
    EXPECT_EQ(EndTick(song), 1920);
  }
  // A take past the end moves the End of Track behind it.
  TSongContainer song;
  before.build(song);
  // The take starts past the End of Track at 1920. The End of Track moves to the take's last event
  // at 2100, not to the stop tick 2200, and stays the song's last event.
  ASSERT_TRUE(WriteTake(song, {{2000, 0x93, {60, 100}}, {2100, 0x93, {60, 0}}}, {3, true, 0}, 1920, 2200));
  EXPECT_EQ(EndTick(song), 2100);
  EXPECT_EQ(song.SongEvents.back()[1], status::EndOfTrack);
}

// A phrase played on a scripted keyboard (channel 5) while the song plays
// from bar 2 at 120 BPM; recorded into channel 2, replacing what was there.
TEST(MidiInputRecording, PhraseLandsAtItsSongTicksAtNormalAndHalfSpeed) {
  struct Played {
    double songMs;  // from the start of bar 2, at normal speed
    std::vector<uint8_t> bytes;
  };
  const std::vector<Played> phrase = {
      {300, Cc(64, 127, 5)}, {313, On(60, 90, 5)}, {520, Off(60, 5)}, {540, {0xE5, 0, 0x50}},
      {625, On(62, 80, 5)},  {777, Off(62, 5)},    {800, On(64, 70, 5)}, {1051, Cc(64, 0, 5)},
  };
  // Key 64 is struck at 800 and never released, so the recorder closes it at tickAt(1200).
  const double stopSongMs = 1200;  // key 64 still held
  constexpr int64_t kBar2 = 1920;
  // At 120 BPM, 500 ms is 480 ticks. For example, 313 ms becomes 1920 + round(300.48) = 2220.
  auto tickAt = [](double songMs) { return kBar2 + std::llround(songMs * 480 / 500); };
  for (const double speed : {1.0, 0.5}) {
    SCOPED_TRACE(speed);
    TSongSession session;
    SongBuilder song;
    song.tempo(0, 500000);
    // The channel 2 note at 960 lies before the take and the one at 6000 after its stop at tick
    // 3072. The one at 2400 falls inside the take and is replaced.
    for (int beat = 0; beat < 24; ++beat) song.note(beat * 480, 36, 100, 240, 0);
    song.note(960, 67, 60, 240, 2).note(2400, 67, 60, 240, 2).note(6000, 67, 60, 240, 2).end(11520);
    song.build(session.Song());
    // Kept to check that one Undo restores the song exactly.
    const TEventList original = session.Song().SongEvents;
    RecordingMidiOut out;
    TPlayer& player = session.Player();
    player.SetOutput(&out);
    // Atomic because the notify callback runs on the player's thread while this thread polls it.
    std::atomic<bool> started{false};
    player.SetNotify([&](PlayerNote code, int) {
      if (code == PlayerNote::StartBarBeat) started = true;
    });
    ScriptedMidiIn keyboard;
    TMidiRecorder recorder(session);
    player.Play(2);
    // The slow speed is asked for before recording, but as wallAfterStart assumes, it only starts
    // at the next beat.
    if (speed != 1.0) player.Command(PlayerCmd::Slow);
    TTakeOptions options;
    options.Channel = 2;
    recorder.Start(keyboard, options, &out);
    ASSERT_TRUE(WaitFor([&] { return started.load(); }, 5s));
    // The wall clock of a song time: the first beat always plays at normal
    // speed, a requested speed starts at the next beat.
    auto wallAfterStart = [speed](double songMs) { return songMs <= 500 ? songMs : 500 + (songMs - 500) / speed; };
    // Works back from the player's current song time to the wall time at which bar 2 began, so the
    // script can be laid out against that point.
    const double now = SteadyMs();
    const TSongTime at = player.SongTimeAt(now);
    ASSERT_EQ(at.BeatTick, kBar2);
    const double start = now - wallAfterStart(at.SongMs);
    std::vector<ScriptedMessage> script;
    for (const Played& p : phrase) script.push_back({wallAfterStart(p.songMs), p.bytes});
    // The keyboard sends each message on its own thread at start plus its wall offset. Wait
    // returns once all of them have gone out.
    keyboard.Play(script, start);
    keyboard.Wait();
    const double stopAt = start + wallAfterStart(stopSongMs);
    // SteadyMs values are taken as milliseconds on the steady clock's own epoch, so stopAt
    // converts straight into a time_point.
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double, std::milli>(stopAt))));
    // Every message counts as received because the song was playing the whole time.
    EXPECT_EQ(recorder.Received(), phrase.size());
    // Stop writes the take as one undoable step under the given name and stops the player.
    ASSERT_TRUE(recorder.Stop("Recording", stopAt));
    EXPECT_FALSE(player.IsPlaying());

    const std::vector<TTakeEvent> expected = {
        {960, 0x92, {67, 60}},          {1200, 0x92, {67, 0}},           // before the take: kept
        {tickAt(300), 0xB2, {64, 127}}, {tickAt(313), 0x92, {60, 90}},  {tickAt(520), 0x92, {60, 0}},
        {tickAt(540), 0xE2, {0, 0x50}}, {tickAt(625), 0x92, {62, 80}},  {tickAt(777), 0x92, {62, 0}},
        {tickAt(800), 0x92, {64, 70}},  {tickAt(1051), 0xB2, {64, 0}},  {tickAt(stopSongMs), 0x92, {64, 0}},
        {6000, 0x92, {67, 60}},         {6240, 0x92, {67, 0}},           // after the stop: kept
    };
    const std::vector<TTakeEvent> got = ChannelEvents(session.Song(), 2);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      // One tick of slack allows for thread scheduling and for rounding the time to a tick.
      EXPECT_NEAR(static_cast<double>(got[i].Tick), static_cast<double>(expected[i].Tick), 1.0) << i;
      EXPECT_EQ(got[i].Status, expected[i].Status) << i;
      EXPECT_EQ(got[i].Data, expected[i].Data) << i;
    }
    // Thru: heard on the output on the take's channel as it was played.
    int heard = 0;
    // The note played on channel 5 must reach the output once, rewritten to channel 2 (0x92).
    for (const RecordedMessage& m : out.Messages())
      if (m.bytes.size() == 3 && m.bytes[0] == 0x92 && m.bytes[1] == 60 && m.bytes[2] == 90) ++heard;
    EXPECT_EQ(heard, 1);
    // The take is one step back.
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Song().SongEvents, original);
  }
}

// With the player stopped, the fed note is not counted and Stop writes nothing, so it returns
// false and the song stays as it was.
TEST(MidiInputRecording, NothingPlayedWhileStoppedIsWritten) {
  TSongSession session;
  SongBuilder().note(0, 60, 100, 480).end(1920).build(session.Song());
  const TEventList original = session.Song().SongEvents;
  ScriptedMidiIn keyboard;
  TMidiRecorder recorder(session);
  recorder.Start(keyboard, {}, nullptr);
  keyboard.Feed(On(62, 100), SteadyMs());
  EXPECT_EQ(recorder.Received(), 0u);
  EXPECT_FALSE(recorder.Stop("Recording"));
  EXPECT_EQ(session.Song().SongEvents, original);
}

// The song ends under a held key: the note closes where the song stopped.
TEST(MidiInputRecording, HeldNoteClosesWhereTheSongEnded) {
  TSongSession session;
  // Half a second: one bar at 480 BPM.
  SongBuilder().tempo(0, 125000).note(0, 36, 100, 240, 0).end(1920).build(session.Song());
  RecordingMidiOut out;
  session.Player().SetOutput(&out);
  ScriptedMidiIn keyboard;
  TMidiRecorder recorder(session);
  session.Player().Play(1);
  recorder.Start(keyboard, {1, false, 0}, nullptr);
  // Waits until the song has moved past 0, so the fed note lands inside the song.
  ASSERT_TRUE(WaitFor([&] { return session.Player().SongTimeAt(SteadyMs()).SongMs > 0; }, 5s));
  keyboard.Feed(On(60, 100), SteadyMs());
  // The player stops on its own at the End of Track. The note is still held at that point.
  ASSERT_TRUE(WaitFor([&] { return !session.Player().IsPlaying(); }, 5s));
  ASSERT_TRUE(recorder.Stop("Recording"));
  const std::vector<TTakeEvent> got = ChannelEvents(session.Song(), 1);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].Data, (std::vector<int32_t>{60, 100}));
  // The held note closes at the song's end tick, not at the later Stop, and the End of Track does
  // not move.
  EXPECT_EQ(got[1], (TTakeEvent{1920, 0x91, {60, 0}}));
  EXPECT_EQ(EndTick(session.Song()), 1920);
}
