// The player on a manual timer: what leaves the MIDI output and when, against
// the song's own time.
#include <gtest/gtest.h>

#include "PlayerTestSupport.h"

namespace {
constexpr int kAll = TPlayer::kAllChannels;
int BarBeat(int bar, int beat) { return (bar << 16) | beat; }

// One note at the start of every bar, 4/4 at 480 ticks (a bar lasts 2 s at 120 BPM).
SongBuilder BarNotes(int bars, int channel = 0) {
  SongBuilder s;
  for (int b = 0; b < bars; ++b) s.note(b * 1920, 60 + b, 100, 240, channel);
  return s;
}

// A note every 120 ticks (125 ms at 120 BPM).
SongBuilder Sixteenths(int count) {
  SongBuilder s;
  for (int i = 0; i < count; ++i) s.note(i * 120, 60, 100, 60);
  return s;
}
}  // namespace

TEST(PlayerSeek, FindsTheStartEventBarBeatAndMeter) {
  struct Case {
    const char* name;
    SongBuilder song;
    int bar;
    int64_t tick;
    int barBeat;
    int offset;
    int numerator, denominator, tempo;
  };
  const Case cases[] = {
      {"bar 3 of 4/4", BarNotes(5), 3, 3840, BarBeat(3, 1), 0, 4, 2, 500000},
      {"3/4 from the start", BarNotes(1).timeSig(0, 3, 2).note(2880, 70, 90, 10), 3, 2880, BarBeat(3, 1), 0, 3, 2, 500000},
      // A time signature off the bar line is ignored: bar 3 is still at 3840.
      {"meter off the bar line", BarNotes(4).timeSig(480, 3, 2), 3, 3840, BarBeat(3, 1), 0, 4, 2, 500000},
      {"first event inside the bar", SongBuilder().note(0, 60, 90, 10).note(4000, 62, 90, 10).tempo(100, 400000), 3,
       4000, BarBeat(3, 1), 160, 4, 2, 400000},
      {"6/8: beats of an eighth", SongBuilder().timeSig(0, 6, 3).note(0, 60, 90, 10).note(1440 + 480, 62, 90, 10), 2,
       1920, BarBeat(2, 3), 0, 6, 3, 500000},
      {"past the end: the End of Track", BarNotes(2), 9, 1920 + 240, BarBeat(2, 1), 240, 4, 2, 500000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSongContainer engine;
    c.song.build(engine);
    const TSeekResult r = TPlayer::Seek(engine, c.bar);
    ASSERT_GE(r.PendingStart, 0);
    EXPECT_EQ(engine.TickOf(r.PendingStart), c.tick);
    EXPECT_EQ(r.StartBarBeat, c.barBeat);
    EXPECT_EQ(r.StartOffset, c.offset);
    EXPECT_EQ(r.StartNumerator, c.numerator);
    EXPECT_EQ(r.StartDenominator, c.denominator);
    EXPECT_EQ(r.StartTempo, c.tempo);
  }
}

TEST(Player, StartAtBarThreeSkipsEarlierEventsAndReportsTheBarFirst) {
  SongBuilder song = BarNotes(5);
  song.cc(100, 7, 90).program(200, 5).lyric(300, "La").lyric(2000, "li").lyric(3900, "lo");
  ManualPlayer p(song);
  p.player.Command(PlayerCmd::Start, (3 << 16) | kAll);
  p.RunTo(p.now + 10);

  const auto ons = p.NoteOns();
  ASSERT_FALSE(ons.empty());
  EXPECT_EQ(ons[0].bytes, (std::vector<uint8_t>{0x90, 62, 100}));  // the note of bar 3, at tick 3840
  // Nothing of the song before tick 3840: no controller 7, no program change.
  EXPECT_EQ(p.Count({0xB0, 7, 90}), 0u);
  EXPECT_TRUE(p.Midi(0xC0).empty());

  // Order: started, bar 3 beat 1, lyric count, then the first note.
  size_t started = 0, barBeat = 0, lyric = 0, firstNote = 0;
  for (size_t i = 0; i < p.log.size(); ++i) {
    const LogEntry& e = p.log[i];
    if (!e.midi && e.code == PlayerNote::Started && !started) started = i + 1;
    if (!e.midi && e.code == PlayerNote::StartBarBeat && !barBeat) barBeat = i + 1;
    if (!e.midi && e.code == PlayerNote::StartLyric && !lyric) lyric = i + 1;
    if (e.midi && e.bytes[0] == 0x90 && !firstNote) firstNote = i + 1;
  }
  ASSERT_TRUE(started && barBeat && lyric && firstNote);
  EXPECT_LT(started, barBeat);
  EXPECT_LT(barBeat, firstNote);
  EXPECT_EQ(p.Notes(PlayerNote::StartBarBeat)[0].param, BarBeat(3, 1));
  EXPECT_EQ(p.Notes(PlayerNote::StartLyric)[0].param, 1);  // two lyrics before the start, minus 1
  EXPECT_EQ(p.position.Text(), "003-01");
}

// A start at a tick inside a beat: the first event waits only its own time,
// the beats are still reported where they fall, and the start's tick is told.
TEST(Player, PlayFromTickStartsThereExactly) {
  struct Case {
    int64_t from;
    double firstNoteMs;  // after the start; 480 ticks a beat of 500 ms
    double firstBeatMs;
    int barBeat;
    int64_t startedAt;
  };
  const Case cases[] = {
      {3840, 0, 500, BarBeat(3, 1), 3840},         // on a beat
      {3600, 250, 250, BarBeat(2, 4), 3600},       // half a beat before bar 3
      {3000, 875, 375, BarBeat(2, 3), 3000},       // inside beat 3 of bar 2
      {-50, 0, 500, BarBeat(1, 1), 0},             // clamped at the song's start
      {2160, 1750, 250, BarBeat(2, 1), 2160},      // on a note's end inside a beat
  };
  for (const Case& c : cases) {
    ManualPlayer p(BarNotes(5));
    const double t0 = p.now;
    p.player.PlayFromTick(c.from);
    p.RunTo(t0 + 2000);
    const auto ons = p.NoteOns();
    ASSERT_FALSE(ons.empty()) << c.from;
    EXPECT_NEAR(ons[0].ms - t0, c.firstNoteMs, 1e-6) << c.from;
    const auto beats = p.Notes(PlayerNote::BeatNumerator);
    ASSERT_FALSE(beats.empty()) << c.from;
    EXPECT_NEAR(beats[0].ms - t0, c.firstBeatMs, 1e-6) << c.from;
    EXPECT_EQ(p.Notes(PlayerNote::StartBarBeat)[0].param, c.barBeat) << c.from;
    EXPECT_EQ(p.player.StartedAtTick(), c.startedAt) << c.from;
  }
}

TEST(Player, MutingChannelTenStopsItsNotesButNotItsControllers) {
  SongBuilder song;
  for (int i = 0; i < 16; ++i) song.note(i * 240, 36, 100, 60, 9);
  song.cc(1000, 7, 80, 9).program(1200, 3, 9).cc(2000, 10, 40, 9).note(1500, 60, 90, 100, 0);
  ManualPlayer p(song);
  p.player.Play();
  p.RunTo(p.now + 800);  // up to tick 768: four drum notes
  const size_t drumsBefore = p.NoteOns().size();
  ASSERT_EQ(drumsBefore, 4u);

  const size_t mark = p.log.size();
  p.player.Command(PlayerCmd::Mute, 9);  // channel 10 off
  ASSERT_GT(p.log.size(), mark);
  EXPECT_EQ(p.log[mark].bytes, (std::vector<uint8_t>{0xB9, 123, 0}));  // at once
  EXPECT_EQ(p.Notes(PlayerNote::Unmuted).back().param, 0xFFFF & ~(1 << 9));
  EXPECT_FALSE(p.player.ChannelOn(9));

  p.RunTo(p.now + 5000);
  size_t drumsAfter = 0;
  for (const LogEntry& e : p.NoteOns()) drumsAfter += e.bytes[0] == 0x99;
  EXPECT_EQ(drumsAfter, drumsBefore);
  EXPECT_EQ(p.Count({0xB9, 7, 80}), 1u);
  EXPECT_EQ(p.Count({0xC9, 3}), 1u);
  EXPECT_EQ(p.Count({0xB9, 10, 40}), 1u);
  EXPECT_EQ(p.Count({0x90, 60, 90}), 1u);  // other channels play on
}

TEST(Player, SpeedChangesTakeEffectAtTheNextBeat) {
  struct Case {
    const char* name;
    PlayerCmd press;
    double pressAt, releaseAt;  // ms after the start
    std::vector<std::pair<int, double>> tickAtMs;
  };
  const Case cases[] = {
      // Fast pressed inside beat 1 starts with beat 2 (500 ms); released inside
      // beat 2 (which lasts 250 ms at double speed) normal speed returns at 750 ms.
      {"fast",
       PlayerCmd::Fast,
       100,
       600,
       {{360, 375}, {480, 500}, {600, 562.5}, {720, 625}, {840, 687.5}, {960, 750}, {1080, 875}, {1200, 1000}}},
      // Slow: beat 2 lasts 1000 ms.
      {"slow", PlayerCmd::Slow, 100, 600, {{480, 500}, {600, 750}, {840, 1250}, {960, 1500}, {1080, 1625}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualPlayer p(Sixteenths(16));
    const double t0 = p.now;
    p.player.Play();
    p.RunTo(t0 + c.pressAt);
    p.player.Command(c.press);
    p.RunTo(t0 + c.releaseAt);
    p.player.Command(PlayerCmd::Normal);
    p.RunTo(t0 + 3000);
    const auto ons = p.NoteOns();
    for (auto [tick, ms] : c.tickAtMs) {
      ASSERT_LT(static_cast<size_t>(tick / 120), ons.size());
      EXPECT_NEAR(ons[static_cast<size_t>(tick / 120)].ms - t0, ms, 1e-6) << "tick " << tick;
    }
  }
}

// A tempo scale plays the whole song slower from its start (the notes as
// written), and Fast is taken times it.
TEST(Player, TempoScaleSlowsEveryTempoFromTheNextStart) {
  struct Case {
    double scale;
    bool fast;               // Fast pressed inside beat 1
    std::vector<double> ms;  // the 16th notes of ticks 0, 120, 480, 600
  } cases[] = {
      {0.75, false, {0, 166.667, 666.667, 833.333}},
      {0.5, false, {0, 250, 1000, 1250}},
      {0.5, true, {0, 250, 1000, 1125}},  // from beat 2 twice 0.5: normal speed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    ManualPlayer p(Sixteenths(16));
    p.player.SetTempoScale(c.scale);
    EXPECT_EQ(p.player.TempoScale(), c.scale);
    const double t0 = p.now;
    p.player.Play();
    if (c.fast) {
      p.RunTo(t0 + 100);
      p.player.Command(PlayerCmd::Fast);
    }
    p.RunTo(t0 + 3000);
    EXPECT_NEAR(p.player.Speed(), c.fast ? 2 * c.scale : c.scale, 1e-9);
    const auto ons = p.NoteOns();
    const int ticks[] = {0, 120, 480, 600};
    for (size_t k = 0; k < 4; ++k) {
      ASSERT_LT(static_cast<size_t>(ticks[k] / 120), ons.size());
      EXPECT_NEAR(ons[static_cast<size_t>(ticks[k] / 120)].ms - t0, c.ms[k], 1e-3) << "tick " << ticks[k];
    }
  }
}

TEST(Player, PauseAndResumeContinueFromTheSameSongTime) {
  struct Case {
    bool mutePause;
    size_t silenceMessages;
  };
  for (const Case c : {Case{true, 48}, Case{false, 0}}) {
    SCOPED_TRACE(c.mutePause);
    ManualPlayer p(Sixteenths(8));
    p.player.MutePause = c.mutePause;
    const double t0 = p.now;
    p.player.Play();
    p.RunTo(t0 + 300);  // notes at 0, 125, 250 sent
    const size_t mark = p.log.size();
    p.player.Command(PlayerCmd::Pause);
    EXPECT_TRUE(p.player.IsPlaying());
    EXPECT_TRUE(p.player.IsPaused());
    EXPECT_EQ(p.Notes(PlayerNote::State).back().param, playstate::Paused);
    size_t silence = 0;
    for (size_t i = mark; i < p.log.size(); ++i) silence += p.log[i].midi;
    EXPECT_EQ(silence, c.silenceMessages);
    EXPECT_EQ(p.Count({0xB0, 64, 0}), c.mutePause ? 2u : 1u);  // once at the start, once at the pause

    p.RunTo(t0 + 5300);  // paused: nothing moves
    EXPECT_EQ(p.NoteOns().size(), 3u);
    p.player.Command(PlayerCmd::Resume);
    EXPECT_EQ(p.Notes(PlayerNote::State).back().param, playstate::Resumed);
    p.RunTo(t0 + 6000);
    const auto ons = p.NoteOns();
    ASSERT_GE(ons.size(), 4u);
    EXPECT_NEAR(ons[3].ms - t0, 5300 + 75, 1e-6);  // song time 375 ms, 75 ms after the pause point
  }
}

TEST(Player, EndOfTrackStopsAndSendsAllSoundOff) {
  ManualPlayer p(Sixteenths(2));
  p.player.Play();
  p.RunTo(p.now + 1000);
  EXPECT_FALSE(p.player.IsPlaying());
  ASSERT_FALSE(p.Notes(PlayerNote::State).empty());
  EXPECT_EQ(p.Notes(PlayerNote::State).back().param, playstate::Stopped);
  for (int ch = 0; ch < 16; ++ch)
    EXPECT_EQ(p.Count({static_cast<uint8_t>(0xB0 + ch), 120, 0}), 1u) << ch;
  // Sound off comes last, after the last note-off.
  EXPECT_EQ(p.log.back().bytes, (std::vector<uint8_t>{0xBF, 120, 0}));
}

TEST(Player, JumpingBackEightBarsFromBarFiveStartsAtTheBeginning) {
  ManualPlayer p(BarNotes(8));
  p.player.Play(5);
  p.RunTo(p.now + 100);
  ASSERT_EQ(p.position.Bar, 5);
  const size_t mark = p.NoteOns().size();
  // What the main window does for the jump-back button.
  p.player.Command(PlayerCmd::Jump, p.position.Bar - 8);
  p.RunTo(p.now + 10);
  EXPECT_EQ(p.Notes(PlayerNote::StartBarBeat).back().param, BarBeat(1, 1));
  EXPECT_EQ(p.Notes(PlayerNote::StartLyric).back().param, -1);
  const auto ons = p.NoteOns();
  ASSERT_GT(ons.size(), mark);
  EXPECT_EQ(ons[mark].bytes, (std::vector<uint8_t>{0x90, 60, 100}));
  EXPECT_EQ(p.position.Text(), "001-01");
}

TEST(Player, TempoAndMeterChangesMoveBeatsAndEvents) {
  // 120 BPM for one bar, then 60 BPM, then 3/8 with eighth beats.
  SongBuilder song;
  song.tempo(0, 500000).note(0, 60, 90, 10).tempo(1920, 1000000).note(1920, 61, 90, 10).note(2400, 62, 90, 10);
  song.timeSig(3840, 3, 3).note(3840, 63, 90, 10).note(4080, 64, 90, 10).end(4800);
  ManualPlayer p(song);
  const double t0 = p.now;
  p.player.Play();
  p.RunTo(t0 + 20000);
  const double expected[] = {0, 2000, 3000, 6000, 6500};
  const auto ons = p.NoteOns();
  ASSERT_EQ(ons.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(ons[i].ms - t0, expected[i], 1e-6) << i;
  // Beats: 4 of 500 ms, 4 of 1000 ms, then eighths of 500 ms up to the end at 8000 ms.
  const auto beats = p.Notes(PlayerNote::BeatNumerator);
  ASSERT_EQ(beats.size(), 12u);
  EXPECT_NEAR(beats[3].ms - t0, 2000, 1e-6);
  EXPECT_NEAR(beats[4].ms - t0, 3000, 1e-6);
  EXPECT_NEAR(beats[7].ms - t0, 6000, 1e-6);
  EXPECT_EQ(beats[7].param, 4);  // the bar that ends is still in 4/4
  EXPECT_NEAR(beats[8].ms - t0, 6500, 1e-6);
  EXPECT_EQ(beats[8].param, 3);
  EXPECT_EQ(p.Notes(PlayerNote::BeatDenominator)[8].param, 3);
  EXPECT_EQ(p.position.Text(), "001-01");  // stopped at the end
}

TEST(Player, OneChannelSelectorPlaysOnlyThatChannelsNotes) {
  SongBuilder song;
  song.note(0, 60, 90, 10, 0).note(0, 62, 90, 10, 3).cc(5, 7, 100, 0);
  ManualPlayer p(song);
  p.player.Command(PlayerCmd::Start, (1 << 16) | 3);
  EXPECT_EQ(p.Notes(PlayerNote::Started)[0].param, 1 << 3);
  p.RunTo(p.now + 100);
  const auto ons = p.NoteOns();
  ASSERT_EQ(ons.size(), 1u);
  EXPECT_EQ(ons[0].bytes[0], 0x93);
  EXPECT_EQ(p.Count({0xB0, 7, 100}), 1u);
  EXPECT_EQ(p.Notes(PlayerNote::Activity)[0].param, 1 << 3);
}

TEST(Player, SysExAndLyricsGoOutButOtherMetaEventsDoNot) {
  SongBuilder song;
  song.sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}).lyric(10, "Ha").marker(20, "A");
  song.keySig(30, 2).note(40, 60, 90, 10);
  ManualPlayer p(song);
  p.player.Play();
  p.RunTo(p.now + 1000);
  EXPECT_EQ(p.Count({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}), 1u);
  EXPECT_EQ(p.Notes(PlayerNote::Lyric).size(), 1u);
  for (const LogEntry& e : p.Midi()) EXPECT_NE(e.bytes[0], 0xFF);
}

TEST(Player, RefusalsAndFailuresLeaveTheStateSound) {
  struct Case {
    const char* name;
    void (*act)(ManualPlayer&);
    int playTimer;
    size_t stateNotes;
  };
  const Case cases[] = {
      {"no valid song",
       [](ManualPlayer& p) {
         p.engine.IsValid = false;
         p.player.Play();
       },
       0, 0},
      {"timer cannot be created",
       [](ManualPlayer& p) {
         p.player.SetTimerFailure(true);
         p.player.Play();
       },
       0, 0},
      {"stop while paused is ignored",
       [](ManualPlayer& p) {
         p.player.Play();
         p.player.Command(PlayerCmd::Pause);
         p.player.Command(PlayerCmd::Stop);
       },
       -1, 1},
      {"resume without a timer stays paused",
       [](ManualPlayer& p) {
         p.player.Play();
         p.player.Command(PlayerCmd::Pause);
         p.player.SetTimerFailure(true);
         p.player.Command(PlayerCmd::Resume);
       },
       -1, 1},
      {"stop and wait from a pause",
       [](ManualPlayer& p) {
         p.player.Play();
         p.player.Command(PlayerCmd::Pause);
         p.player.StopAndWait();
       },
       0, 3},
      {"stop and wait when the timer is gone",
       [](ManualPlayer& p) {
         p.player.Play();
         p.player.Command(PlayerCmd::Pause);
         p.player.SetTimerFailure(true);
         p.player.StopAndWait();
       },
       0, 2},
      {"jump while stopped is ignored", [](ManualPlayer& p) { p.player.Command(PlayerCmd::Jump, 2); }, 0, 0},
      {"mute of a channel out of range", [](ManualPlayer& p) { p.player.Command(PlayerCmd::Mute, 16); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualPlayer p(BarNotes(4));
    c.act(p);
    EXPECT_EQ(p.player.PlayTimer(), c.playTimer);
    EXPECT_EQ(p.Notes(PlayerNote::State).size(), c.stateNotes);
    p.RunTo(p.now + 100);
    if (c.playTimer == 0 && c.stateNotes == 0) {
      EXPECT_TRUE(p.NoteOns().empty());
    }
  }
}

TEST(Player, WithoutAnOutputItPlaysSilently) {
  ManualPlayer p(Sixteenths(4));
  p.player.SetOutput(static_cast<MidiOut*>(nullptr));
  p.player.Play();
  p.RunTo(p.now + 5000);
  EXPECT_FALSE(p.player.IsPlaying());
  EXPECT_TRUE(p.Midi().empty());
  EXPECT_FALSE(p.player.SendEvent({0, 0x90, 60, 100}));
}

TEST(SongEventTimes, HonourTempoChanges) {
  SongBuilder song;
  song.note(0, 60, 90, 480).tempo(480, 250000).note(960, 61, 90, 480);
  TSongContainer engine;
  song.build(engine);
  const auto t = SongEventTimesMs(engine.SongEvents, engine.Division);
  ASSERT_EQ(t.size(), engine.SongEvents.size());
  EXPECT_DOUBLE_EQ(t.back(), 500 + 250 + 250);
}

TEST(Player, NoDriftOverFiveMinutesWithAJitteryTimer) {
  // 150 bars of sixteenths with tempo changes (about 5 minutes), the timer
  // firing every 6 ms give or take 3 ms: every note leaves less than one
  // timer period after its time, at the end as at the start.
  SongBuilder song;
  for (int bar = 0; bar < 150; ++bar) {
    if (bar % 16 == 0) song.tempo(bar * 1920, 60000000 / (110 + (bar / 16) % 3 * 10));
    for (int i = 0; i < 16; ++i) song.note(bar * 1920 + i * 120, 60, 100, 60);
  }
  struct Case {
    PlayerCmd speed;
    double factor;
  };
  for (const Case c : {Case{PlayerCmd::Normal, 1.0}, Case{PlayerCmd::Fast, 2.0}, Case{PlayerCmd::Slow, 0.5}}) {
    SCOPED_TRACE(c.factor);
    ManualPlayer p(song);
    const std::vector<double> songMs = SongEventTimesMs(p.engine.SongEvents, p.engine.Division);
    p.player.Play();
    p.player.Command(c.speed);
    uint32_t rng = 12345;
    while (p.player.IsPlaying()) {
      rng = rng * 1103515245u + 12345u;
      p.now += 3.0 + (rng >> 16) % 6000 / 1000.0;
      p.player.Tick();
    }
    const double t0 = p.Midi().front().ms;  // the song starts at the first timer tick
    const double firstBeat = 60000.0 / 110;
    size_t next = 0, checked = 0;
    double worst = 0;
    for (size_t i = 0; i < p.engine.SongEvents.size(); ++i) {
      const TEventTab& e = p.engine.SongEvents[i];
      if (!cell::IsNoteOn(e) || cell::Channel(e) != 0) continue;
      const auto ons = p.NoteOns();
      ASSERT_LT(next, ons.size());
      const double due = songMs[i] <= firstBeat ? songMs[i] : firstBeat + (songMs[i] - firstBeat) / c.factor;
      const double late = ons[next++].ms - t0 - due;
      EXPECT_GE(late, -1e-6);
      worst = std::max(worst, late);
      ++checked;
      if (checked > 50) break;  // the beginning ...
    }
    // ... and the end of the song.
    const auto ons = p.NoteOns();
    ASSERT_EQ(ons.size(), 2400u);
    size_t lastOn = 0;
    for (size_t i = 0; i < p.engine.SongEvents.size(); ++i)
      if (cell::IsNoteOn(p.engine.SongEvents[i]) && cell::Channel(p.engine.SongEvents[i]) == 0) lastOn = i;
    const double due = firstBeat + (songMs[lastOn] - firstBeat) / c.factor;
    const double lastLate = ons.back().ms - t0 - due;
    EXPECT_GE(lastLate, -1e-6);
    EXPECT_LT(lastLate, 9.0);
    EXPECT_LT(worst, 9.0);
    EXPECT_GT(songMs.back(), 4.5 * 60000);
  }
}
