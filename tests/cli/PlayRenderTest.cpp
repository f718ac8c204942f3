// solfex render, play and ports as a user runs them, on a machine that may
// have no sound card and no MIDI ports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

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

namespace {
// Samples of a 16-bit WAV file as `solfex render` writes it.
std::vector<int16_t> WavSamples(const std::string& path) {
  const std::vector<uint8_t> b = TempDir::read(path);
  std::vector<int16_t> out;
  for (size_t i = 44; i + 1 < b.size(); i += 2) out.push_back(static_cast<int16_t>(b[i] | (b[i + 1] << 8)));
  return out;
}
// How far under the music their difference lies, in dB (+inf when identical).
double DifferenceBelowMusicDb(const std::vector<int16_t>& music, const std::vector<int16_t>& other) {
  double m = 0, d = 0;
  const size_t n = std::max(music.size(), other.size());
  for (size_t i = 0; i < n; ++i) {
    const double a = i < music.size() ? music[i] : 0, b = i < other.size() ? other[i] : 0;
    m += a * a;
    d += (a - b) * (a - b);
  }
  return d == 0 ? INFINITY : 10 * std::log10(m / d);
}
// The soundfonts the built-in synth may pick that this machine has.
std::vector<std::string> SoundFonts() {
  std::vector<std::string> out;
  for (const char* p : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                        "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"})
    if (std::filesystem::exists(p)) out.emplace_back(p);
  return out;
}
// A sung song: melody with its syllables on channel 1, chords on 2, bass on
// 3, drums on 10 and on channel 11 made a GS rhythm part.
SongBuilder SungSong(bool withMelody) {
  SongBuilder s;
  s.tempo(0, 600000).keySig(0, 1).program(0, 52, 0).program(0, 0, 1).program(0, 33, 2);
  s.sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x1A, 0x15, 0x01, 0x10, 0xF7});
  const int melody[] = {67, 69, 71, 72, 74, 72, 71, 69};
  for (int b = 0; b < 8; ++b) {
    const int t = b * 480;
    if (withMelody) s.note(t, melody[b], 100, 400, 0).lyric(t, b % 2 ? "la " : "lo");
    s.note(t, 55, 70, 460, 1).note(t, 59, 70, 460, 1).note(t, 43, 90, 300, 2).note(t, 36, 100, 100, 9);
    s.note(t + 240, 42, 90, 100, 10);
  }
  return s.end(8 * 480 + 480);
}
}  // namespace

// A shaped render sounds as the song made so by hand: without its melody
// for --melody off, keyed by `solfex key` for --key.  The unshaped render
// must differ from that song, or a render that ignored the option would pass.
TEST(RenderCommand, ShapedRenderSoundsAsTheSongMadeSo) {
  TempDir dir;
  const std::string sung = dir.file("sung.mid", SungSong(true).smf0());
  const std::string bare = dir.file("bare.mid", SungSong(false).smf0());
  const std::string keyed = dir.path("keyed.mid");
  const ShellRun made = Shell(SolfexExe() + " key " + sung + " --semitones 2 -o " + keyed);
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<std::string> fonts = SoundFonts();
  if (fonts.empty()) GTEST_SKIP() << "no soundfont installed";
  struct Case {
    const char* options;
    std::string soundsAs;
  };
  const Case cases[] = {
      {" --melody off", bare},                     // the melody channel found from the syllables
      {" --melody off --melody-channel 1", bare},  // and given
      {" --key 2", keyed},
  };
  auto render = [&dir](const std::string& song, const std::string& wav, const std::string& options) {
    const ShellRun r = Shell(SolfexExe() + " render " + song + " " + dir.path(wav) + options);
    EXPECT_EQ(r.status, 0) << r.output;
    return WavSamples(dir.path(wav));
  };
  for (const std::string& sf : fonts) {
    const std::string font = " --soundfont " + sf;
    const std::vector<int16_t> plain = render(sung, "plain.wav", font);
    for (const Case& c : cases) {
      SCOPED_TRACE(sf + c.options);
      const std::vector<int16_t> music = render(c.soundsAs, "music.wav", font);
      EXPECT_GE(DifferenceBelowMusicDb(music, render(sung, "shaped.wav", c.options + font)), 40.0);
      EXPECT_LT(DifferenceBelowMusicDb(music, plain), 20.0);
    }
  }
}

TEST(RenderCommand, TempoStretchesTheWav) {
  TempDir dir;
  const std::string song = dir.file("s.mid", SongBuilder().note(0, 60, 100, 1900).tempo(960, 400000).end(1920).smf0());
  ShellRun r = Shell(SolfexExe() + " render " + song + " " + dir.path("slow.wav") + " --tempo 80");
  ASSERT_EQ(r.status, 0) << r.output;
  r = Shell(SolfexExe() + " render " + song + " " + dir.path("plain.wav"));
  ASSERT_EQ(r.status, 0) << r.output;
  const double plain = static_cast<double>(WavSamples(dir.path("plain.wav")).size());
  EXPECT_NEAR(static_cast<double>(WavSamples(dir.path("slow.wav")).size()), plain / 0.8, 4.0);
}

TEST(PlaybackOptions, WrongValuesAreUsageErrors) {
  TempDir dir;
  const std::string song = dir.file("a.mid", SongBuilder().note(0, 60, 100, 480).smf0());
  struct Case {
    std::string args;
    const char* says;
  } cases[] = {
      {"render " + song + " o.wav --key 13", "--key takes"},
      {"render " + song + " o.wav --tempo 49", "--tempo takes"},
      {"play " + song + " --melody loud", "--melody takes"},
      {"render " + song + " o.wav --melody-channel 17", "--melody-channel takes"},
      {"key " + song + " --semitones 2 --tempo 401 -o o.mid", "--tempo takes"},
      {"video " + song + " -o o.mp4 --pitch-bars left", "--pitch-bars takes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ShellRun r = Shell(SolfexExe() + " " + c.args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

TEST(KeyCommand, RefusalNamesChannelAndBarAndWritesNothing) {
  TempDir dir;
  const std::string song = dir.file("a.mid", SongBuilder().note(0, 60, 100, 480).note(1920, 120, 100, 480, 3).smf0());
  const ShellRun r = Shell(SolfexExe() + " key " + song + " --semitones 9 -o " + dir.path("o.mid"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("channel 4 in bar 2"), std::string::npos) << r.output;
  EXPECT_FALSE(std::filesystem::exists(dir.path("o.mid")));
}
