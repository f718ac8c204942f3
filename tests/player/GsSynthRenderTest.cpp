// The built-in synth follows the GS messages a song sets: effects, master
// volume and pan, drum instrument NRPNs, part parameters by SysEx, and the
// resets that bring back the defaults.  Each case renders two short songs
// offline, event by event as `solfex render` does, and compares what is heard.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "FluidSynthOut.h"
#include "Player.h"
#include "SongBuilder.h"

#if defined(__SANITIZE_THREAD__)
#define SKIP_UNDER_TSAN() GTEST_SKIP() << "FluidSynth is not instrumented for ThreadSanitizer"
#else
#define SKIP_UNDER_TSAN() (void)0
#endif

namespace {
constexpr int kRate = 44100;
constexpr int kDrums = 9;  // channel 10

struct Pcm {
  std::vector<int16_t> samples;  // interleaved stereo
  double Energy(double fromSec, double toSec, int side = -1) const {
    const size_t from = static_cast<size_t>(fromSec * kRate) * 2;
    const size_t to = std::min(samples.size(), static_cast<size_t>(toSec * kRate) * 2);
    double e = 0;
    for (size_t i = from; i < to; ++i)
      if (side < 0 || static_cast<int>(i % 2) == side) e += static_cast<double>(samples[i]) * samples[i];
    return e;
  }
  double Energy() const { return Energy(0, 1e9); }
};

// The song rendered as `solfex render` renders it: each event at its time,
// the synth rendered between events to the sample.
// font: empty for the program's own choice (with the GS additions on top
// where installed), else that soundfont alone.
// dry: without any reverb or chorus.
Pcm Render(const SongBuilder& song, const std::string& font, bool dry) {
  TEventList events = song.events();
  FluidSynthOptions o;
  o.live = false;
  o.sampleRate = kRate;
  o.soundFont = font;
  o.effects = !dry;
  std::string error;
  auto synth = FluidSynthOut::Create(o, error);
  EXPECT_NE(synth, nullptr) << error;
  Pcm pcm;
  if (!synth) return pcm;
  const std::vector<double> times = SongEventTimesMs(events, 480);
  synth->RenderEvents(events, times, pcm.samples);
  return pcm;
}

// A GS data set (bytes after F0), its checksum worked out.
std::vector<int32_t> Gs(int a1, int a2, int a3, std::vector<int32_t> data) {
  std::vector<int32_t> b{0x41, 0x10, 0x42, 0x12, a1, a2, a3};
  int sum = a1 + a2 + a3;
  for (int32_t d : data) {
    b.push_back(d);
    sum += d;
  }
  b.push_back((128 - sum % 128) % 128);
  b.push_back(0xF7);
  return b;
}
const std::vector<int32_t> kGsReset = Gs(0x40, 0x00, 0x7F, {0x00});

using Events = std::function<void(SongBuilder&)>;

// At tick 0 the set-up, at tick 240 (a quarter second) what is heard.
SongBuilder Song(const Events& setup, const Events& notes, int64_t end = 1440) {
  SongBuilder s;
  s.end(end);
  setup(s);
  notes(s);
  return s;
}

void Nothing(SongBuilder&) {}
// A short side stick with all the reverb it can send (the send comes after
// any reset of the set-up): its tail is the reverb's.
void DryHit(SongBuilder& s) {
  s.cc(100, 91, 127, kDrums).note(240, 37, 120, 60, kDrums).end(2400);
}
void Piano(SongBuilder& s) { s.note(240, 60, 100, 240, 0); }
void Snare(SongBuilder& s) { s.note(240, 38, 110, 120, kDrums); }
void Kick(SongBuilder& s) { s.note(240, 36, 110, 120, kDrums); }
void DrumNrpn(SongBuilder& s, int msb, int key, int value, int channel = kDrums) {
  s.cc(0, 99, msb, channel).cc(0, 98, key, channel).cc(0, 6, value, channel);
}

// Energy after the hit and its own decay: the reverb's tail (from 0.9 s).
double Tail(const Pcm& a, const Pcm& b) { return a.Energy(0.9, 10) / std::max(b.Energy(0.9, 10), 1.0); }
double Loudness(const Pcm& a, const Pcm& b) { return std::sqrt(a.Energy() / std::max(b.Energy(), 1.0)); }
// The loudest sample of a (dither alone reaches 1 or 2).
double Peak(const Pcm& a, const Pcm&) {
  int peak = 0;
  for (int16_t v : a.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}
// How much more of a than of b is on the left.
double LeftShift(const Pcm& a, const Pcm& b) {
  auto lr = [](const Pcm& p) { return p.Energy(0, 10, 0) / std::max(p.Energy(0, 10, 1), 1.0); };
  return lr(a) / std::max(lr(b), 1e-9);
}
// Energy of a - b against that of b: 0 when the two sound the same.
double Difference(const Pcm& a, const Pcm& b) {
  double e = 0;
  const size_t n = std::max(a.samples.size(), b.samples.size());
  for (size_t i = 0; i < n; ++i) {
    const double x = i < a.samples.size() ? a.samples[i] : 0, y = i < b.samples.size() ? b.samples[i] : 0;
    e += (x - y) * (x - y);
  }
  return e / std::max(b.Energy(), 1.0);
}
}  // namespace

TEST(GsSynthRender, TheBuiltInSynthFollowsGsMessages) {
  SKIP_UNDER_TSAN();
  if (FluidSynthOut::FindSoundFont("").empty()) GTEST_SKIP() << "no soundfont installed";
  const double gsCurve20 = (20.0 / 127) * (20.0 / 127);
  struct Case {
    const char* name;
    Events setupA, setupB;  // at tick 0
    Events notes;           // the same in both songs
    double (*measure)(const Pcm& a, const Pcm& b);
    double low, high;  // measure(a, b) within
    // b rendered without any reverb or chorus: what is left of a sound
    // when the effects are off (some soundfonts' drums ring on themselves,
    // and their presets send to the reverb whatever the song sends).
    bool dryB = false;
  };
  const Case cases[] = {
      {"Room 1 gives a shorter tail than Hall 2",
       [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x01, 0x30, {0})); },
       [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x01, 0x30, {4})); }, DryHit, Tail, 0, 0.7},
      {"Hall 2 is the power-on reverb", [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x01, 0x30, {4})); }, Nothing,
       DryHit, Difference, 0, 1e-6},
      {"reverb level 0 leaves no reverb", [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x01, 0x33, {0})); }, Nothing,
       DryHit, Difference, 0, 1e-6, true},
      {"the power-on reverb leaves a tail", Nothing, Nothing, DryHit, Tail, 2, 1e12, true},
      {"a longer reverb time gives a longer tail", [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x01, 0x34, {127})); },
       Nothing, DryHit, Tail, 1.3, 1e9},
      {"chorus level 0 sounds different from Chorus 3",
       [](SongBuilder& s) { s.cc(0, 93, 127, 0).sysex(0, Gs(0x40, 0x01, 0x3A, {0})); },
       [](SongBuilder& s) { s.cc(0, 93, 127, 0); }, Piano, Loudness, 0, 0.95},
      {"master volume 20 quieter by the GS curve", [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x00, 0x04, {20})); },
       Nothing, Piano, Loudness, gsCurve20 * 0.9, gsCurve20 * 1.1},
      {"GM master volume acts as the GS one", [](SongBuilder& s) { s.sysex(0, {0x7F, 0x7F, 0x04, 0x01, 0, 20, 0xF7}); },
       [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x00, 0x04, {20})); }, Piano, Loudness, 0.98, 1.02},
      {"master pan left", [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x00, 0x06, {1})); }, Nothing, Piano, LeftShift,
       20, 1e12},
      {"part level by SysEx is the channel's volume", [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x11, 0x19, {30})); },
       [](SongBuilder& s) { s.cc(0, 7, 30, 0); }, Piano, Difference, 0, 1e-6},
      {"part pan by SysEx is the channel's pan", [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x11, 0x1C, {1})); },
       [](SongBuilder& s) { s.cc(0, 10, 1, 0); }, Piano, Difference, 0, 1e-6},
      {"part key shift +12 and master key shift -12 cancel",
       [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x11, 0x16, {0x4C})).sysex(0, Gs(0x40, 0x00, 0x05, {0x34})); },
       Nothing, Piano, Difference, 0, 1e-6},
      {"part key shift changes the piano", [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x11, 0x16, {0x4C})); },
       Nothing, Piano, Difference, 0.5, 1e9},
      {"a drum key at level 0 is silent", [](SongBuilder& s) { DrumNrpn(s, 0x1A, 38, 0); }, Nothing, Snare, Peak,
       0, 2},
      {"the other keys keep their level", [](SongBuilder& s) { DrumNrpn(s, 0x1A, 38, 0); }, Nothing, Kick,
       Difference, 0, 1e-6},
      {"a drum key panned left", [](SongBuilder& s) { DrumNrpn(s, 0x1C, 38, 1); }, Nothing, Snare, LeftShift, 20,
       1e12},
      {"a drum key's pitch", [](SongBuilder& s) { DrumNrpn(s, 0x18, 38, 76); }, Nothing, Snare, Difference, 0.5,
       1e9},
      {"drum NRPNs on a melodic channel do nothing", [](SongBuilder& s) { DrumNrpn(s, 0x1A, 60, 0, 0); }, Nothing,
       Piano, Difference, 0, 1e-6},
      {"GS reset restores the reverb",
       [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x01, 0x30, {0})).sysex(10, kGsReset); }, Nothing, DryHit,
       Difference, 0, 1e-6},
      {"GS reset restores the master volume",
       [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x00, 0x04, {20})).sysex(10, kGsReset); }, Nothing, Piano,
       Difference, 0, 1e-6},
      {"GS reset restores the master pan",
       [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x00, 0x06, {1})).sysex(10, kGsReset); }, Nothing, Piano,
       Difference, 0, 1e-6},
      {"GS reset restores a drum key's level",
       [](SongBuilder& s) {
         DrumNrpn(s, 0x1A, 38, 0);
         s.sysex(10, kGsReset);
       },
       Nothing, Snare, Difference, 0, 1e-6},
      {"GS reset restores a drum key's pan",
       [](SongBuilder& s) {
         DrumNrpn(s, 0x1C, 38, 1);
         s.sysex(10, kGsReset);
       },
       Nothing, Snare, Difference, 0, 1e-6},
      {"GM system on restores the master volume",
       [](SongBuilder& s) { s.sysex(0, Gs(0x40, 0x00, 0x04, {20})).sysex(10, {0x7E, 0x7F, 0x09, 0x01, 0xF7}); },
       Nothing, Piano, Difference, 0, 1e-6},
      {"a kit change restores a drum key's level",
       [](SongBuilder& s) {
         DrumNrpn(s, 0x1A, 38, 0);
         s.program(10, 0, kDrums);
       },
       Nothing, Snare, Difference, 0, 1e-6},
      {"a wrong checksum is ignored",
       [](SongBuilder& s) { s.sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 20, 0x00, 0xF7}); }, Nothing,
       Piano, Difference, 0, 1e-6},
      {"channel 11 as a rhythm part sounds as channel 10",
       [](SongBuilder& s) {
         s.sysex(0, Gs(0x40, 0x1A, 0x15, {1})).note(240, 38, 110, 120, 10).note(480, 36, 110, 120, 10);
       },
       [](SongBuilder& s) { s.note(240, 38, 110, 120, kDrums).note(480, 36, 110, 120, kDrums); }, Nothing,
       Difference, 0, 1e-6},
      {"channel 11 as a rhythm part, then a program change",
       [](SongBuilder& s) {
         s.sysex(0, Gs(0x40, 0x1A, 0x15, {1})).program(10, 0, 10).note(240, 38, 110, 120, 10);
       },
       [](SongBuilder& s) { s.program(10, 0, kDrums).note(240, 38, 110, 120, kDrums); }, Nothing, Difference, 0,
       1e-6},
      {"drum key NRPNs act on channel 11 as a rhythm part",
       [](SongBuilder& s) {
         s.sysex(0, Gs(0x40, 0x1A, 0x15, {1}));
         DrumNrpn(s, 0x1A, 38, 0, 10);
         s.note(240, 38, 110, 120, 10);
       },
       [](SongBuilder& s) { s.note(240, 38, 110, 120, kDrums); }, Nothing, Peak, 0, 2},
  };
  // Every soundfont the program may pick: its own choice (the first found,
  // with the GS additions on top where installed) and each one alone.
  std::vector<std::string> fonts{""};
  for (const std::string& f : FluidSynthOut::InstalledSoundFonts()) fonts.push_back(f);
  for (const std::string& font : fonts) {
    SCOPED_TRACE(font.empty() ? "the soundfont found: " + FluidSynthOut::FindSoundFont("") +
                                    (FluidSynthOut::FindGsAdditions().empty() ? "" : " + " + FluidSynthOut::FindGsAdditions())
                              : "soundfont " + font);
    // Many cases share their reference song: each song is rendered once.
    // Keyed by the song's bytes as a string: GCC 12 misreads an optimised
    // compare of byte vectors as an overread.
    std::map<std::pair<std::string, bool>, Pcm> rendered;
    auto render = [&rendered, &font](const SongBuilder& song, bool dry) -> const Pcm& {
      const std::vector<uint8_t> smf = song.smf0();
      const auto key = std::make_pair(std::string(smf.begin(), smf.end()), dry);
      auto it = rendered.find(key);
      if (it == rendered.end()) it = rendered.emplace(key, Render(song, font, dry)).first;
      return it->second;
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const Pcm& a = render(Song(c.setupA, c.notes), false);
      const Pcm& b = render(Song(c.setupB, c.notes), c.dryB);
      ASSERT_GT(b.Energy(), 0) << "the reference song is silent";
      const double m = c.measure(a, b);
      EXPECT_GE(m, c.low);
      EXPECT_LE(m, c.high);
    }
  }
}
