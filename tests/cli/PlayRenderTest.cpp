// solfex render, play and ports as a user runs them, on a machine that may
// have no sound card and no MIDI ports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "SongContainer.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {
std::string DemoSong() {
  std::string exe = SOLFEX_EXE;
  return exe.substr(0, exe.rfind('/') + 1) + "demo.mid";
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Length of a song in ms with its tempo changes, from the events the engine reads.
double SongMs(const std::string& path) {
  TSongContainer engine;
  engine.LoadSmf(path);
  if (!engine.IsValid) return -1;
  double ms = 0, usPerTick = 500000.0 / engine.Division;
  for (const TEventTab& e : engine.SongEvents) {
    ms += e[0] * usPerTick / 1000.0;
    if (e[1] == status::Tempo) usPerTick = ((e[3] << 16) | (e[4] << 8) | e[5]) / static_cast<double>(engine.Division);
  }
  return ms;
}
}  // namespace

TEST(RenderCommand, WavLastsAsLongAsTheSongAndIsNotSilent) {
  TempDir dir;
  // 480 ticks at 120 BPM, then 960 ticks at 240 BPM: exactly one second.
  const std::string tempoSong =
      dir.file("tempo.mid", SongBuilder().program(0, 0).note(0, 60, 110, 400).tempo(480, 250000).note(480, 64, 110, 960)
                                .end(1440)
                                .smf0());
  struct Case {
    std::string song;
    double expectedMs;
  };
  const Case cases[] = {{DemoSong(), SongMs(DemoSong())}, {tempoSong, 1000.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.song);
    ASSERT_GT(c.expectedMs, 0);
    const std::string wav = dir.path("out.wav");
    const ShellRun r = Shell(SolfexExe() + " render " + c.song + " " + wav);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<uint8_t> b = TempDir::read(wav);
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le32(b, 24), 44100u);
    const uint32_t dataBytes = Le32(b, 40);
    EXPECT_EQ(dataBytes, b.size() - 44);
    EXPECT_EQ(dataBytes / 4, static_cast<uint32_t>(std::llround(c.expectedMs * 44.1)));
    int peak = 0;
    for (size_t i = 44; i + 1 < b.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(b[i] | (b[i + 1] << 8)))));
    EXPECT_GT(peak, 1000);
  }
}

TEST(RenderCommand, FailuresAreReported) {
  TempDir dir;
  const std::string song = dir.file("a.mid", SongBuilder().note(0, 60, 100, 480).smf0());
  const std::string junk = dir.file("junk.mid", std::string("not a song"));
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {song + " " + dir.path("o.wav") + " --soundfont /nonexistent.sf2", 1, "Soundfont not found"},
      {junk + " " + dir.path("o.wav"), 1, "could not be opened"},
      {song + " /nonexistent-dir/o.wav", 1, "cannot write"},
      {song, 2, "expected"},
  };
  for (const Case& c : cases) {
    const ShellRun r = Shell(SolfexExe() + " render " + c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

TEST(PlayCommand, WithoutSoundItSaysSoAndEnds) {
  TempDir dir;
  const std::string song = dir.file("a.mid", SongBuilder().note(0, 60, 100, 480).smf0());
  const ShellRun r = Shell(SolfexExe() + " play " + song + " --port 'No Such Port' --audio-driver no-such-driver");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("No MIDI instrument"), std::string::npos) << r.output;
}

TEST(PlayCommand, PlaysToTheEndShowingBars) {
  TempDir dir;
  // Two bars at 480 BPM: half a second.  FluidSynth's file driver stands in
  // for a sound card and writes fluidsynth.wav into the current folder.
  const std::string song =
      dir.file("a.mid", SongBuilder().tempo(0, 125000).note(0, 60, 100, 480).note(1920, 62, 100, 480).smf0());
  const ShellRun r =
      Shell("cd '" + dir.path("") + "' && " + SolfexExe() + " play " + song + " --from 2 --audio-driver file");
  if (r.output.find("No MIDI instrument") != std::string::npos) GTEST_SKIP() << r.output;
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("bar 002-01"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\nend\n"), std::string::npos) << r.output;
}

TEST(PortsCommand, ListsTheBuiltInSynth) {
  const ShellRun r = Shell(SolfexExe() + " ports");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("Built-in synth (FluidSynth)\n"), std::string::npos) << r.output;
  // The inputs are always told, "none" when there are none.
  EXPECT_NE(r.output.find("\ninputs:"), std::string::npos) << r.output;
}
