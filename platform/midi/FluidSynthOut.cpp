#include "FluidSynthOut.h"

#include "FluidGsFollower.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#if defined(__linux__)
#include <alsa/asoundlib.h>

#include "EventCells.h"
#endif

namespace {
// FluidSynth prints its warnings to stderr; keep them away from the terminal
// and the test output, the caller reports failures itself.
void QuietLog(int, const char*, void*) {}

#if defined(__linux__)
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

void SilenceFluidLogOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
#if defined(__linux__)
    // ALSA's own complaints (no card) would otherwise reach the terminal.
    snd_lib_error_set_handler(QuietAlsa);
#endif
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, QuietLog, nullptr);
  });
}
}  // namespace

struct FluidSynthOut::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  // What FluidSynth does not do itself of the GS messages.
  std::unique_ptr<FluidGsFollower> gs;
  // The live audio driver's call for each period: the synth's output with
  // its effects mixed in, then the master balance.
  static int Process(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
    Impl& im = *static_cast<Impl*>(data);
    int result;
    if (nfx == 0 && nout >= 2) {
      float* mixed[4] = {out[0], out[1], out[0], out[1]};
      result = fluid_synth_process(im.synth, len, 4, mixed, nout, out);
    } else {
      result = fluid_synth_process(im.synth, len, nfx, fx, nout, out);
    }
    const float gains[2] = {im.gs->LeftGain(), im.gs->RightGain()};
    if (gains[0] != 1.0f || gains[1] != 1.0f) {
      auto scale = [len, &gains](int count, float* buffers[]) {
        for (int b = 0; b < count; ++b)
          if (buffers[b])
            for (int i = 0; i < len; ++i) buffers[b][i] *= gains[b & 1];
      };
      scale(nout, out);
      scale(nfx, fx);
    }
    return result;
  }
  ~Impl() {
    // The driver calls into the synth: it goes first.
    if (driver) delete_fluid_audio_driver(driver);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

namespace {
// Complete General MIDI fonts only: Debian's FluidR3_GS.sf2 holds just the
// GS additions (variation tones, SFX set) and sounds on top of a GM font.
constexpr const char* kSoundFontPlaces[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/sounds/sf3/default-GM.sf3",
};
}  // namespace

std::string FluidSynthOut::FindSoundFont(const std::string& preferred) {
  std::error_code ec;
  // A soundfont the user named is never silently replaced by another one.
  if (!preferred.empty()) return std::filesystem::is_regular_file(preferred, ec) ? preferred : std::string();
  for (const char* p : kSoundFontPlaces)
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return {};
}

std::vector<std::string> FluidSynthOut::InstalledSoundFonts() {
  std::vector<std::string> fonts, seen;
  for (const char* p : kSoundFontPlaces) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) continue;
    // default-GM.sf2 is a link to one of the others.
    const std::string real = std::filesystem::canonical(p, ec).string();
    if (ec || std::find(seen.begin(), seen.end(), real) != seen.end()) continue;
    seen.push_back(real);
    fonts.push_back(p);
  }
  return fonts;
}

std::string FluidSynthOut::FindGsAdditions() {
  std::error_code ec;
  for (const char* p : {"/usr/share/sounds/sf2/FluidR3_GS.sf2", "/usr/share/soundfonts/FluidR3_GS.sf2"})
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return {};
}

std::unique_ptr<FluidSynthOut> FluidSynthOut::Create(const FluidSynthOptions& options, std::string& error) {
  SilenceFluidLogOnce();
  const std::string font = FindSoundFont(options.soundFont);
  if (font.empty()) {
    error = options.soundFont.empty() ? "No soundfont found (install fluid-soundfont-gm or name one in the settings)"
                                      : "Soundfont not found: " + options.soundFont;
    return nullptr;
  }
  std::unique_ptr<FluidSynthOut> out(new FluidSynthOut);
  out->impl_ = std::make_unique<Impl>();
  Impl& im = *out->impl_;
  im.settings = new_fluid_settings();
  if (!im.settings) {
    error = "FluidSynth could not start";
    return nullptr;
  }
  // Roland messages of GS songs are addressed to device 10H; FluidSynth only
  // listens to them with this id.
  fluid_settings_setint(im.settings, "synth.device-id", 16);
  fluid_settings_setstr(im.settings, "synth.midi-bank-select", "gs");
  fluid_settings_setnum(im.settings, "synth.sample-rate", options.sampleRate);
  out->sampleRate_ = options.sampleRate;
  if (!options.effects) {
    fluid_settings_setint(im.settings, "synth.reverb.active", 0);
    fluid_settings_setint(im.settings, "synth.chorus.active", 0);
  }
  if (!options.live) {
    // Offline rendering is driven by the caller: no threads of its own.
    fluid_settings_setint(im.settings, "synth.cpu-cores", 1);
  }
  if (!options.audioDriver.empty() &&
      fluid_settings_setstr(im.settings, "audio.driver", options.audioDriver.c_str()) != FLUID_OK) {
    error = "Unknown audio driver: " + options.audioDriver;
    return nullptr;
  }
  im.synth = new_fluid_synth(im.settings);
  if (!im.synth) {
    error = "FluidSynth could not start";
    return nullptr;
  }
  if (fluid_synth_sfload(im.synth, font.c_str(), 1) == FLUID_FAILED) {
    error = "Cannot load soundfont: " + font;
    return nullptr;
  }
  // With the font found by us, the GS additions go on top when installed (a
  // font loaded later is asked first); without them the GM font plays alone.
  if (options.soundFont.empty()) {
    const std::string gs = FindGsAdditions();
    if (!gs.empty()) fluid_synth_sfload(im.synth, gs.c_str(), 1);
  }
  im.gs = std::make_unique<FluidGsFollower>(im.synth);
  if (options.live) {
    im.driver = new_fluid_audio_driver2(im.settings, &Impl::Process, &im);
    // A driver that takes no processing call (FluidSynth's file driver)
    // plays the synth directly: all but the master balance.
    if (!im.driver) im.driver = new_fluid_audio_driver(im.settings, im.synth);
    if (!im.driver) {
      error = "No sound output: the audio driver of the built-in synth could not start";
      return nullptr;
    }
  }
  out->soundFont_ = font;
  return out;
}

FluidSynthOut::~FluidSynthOut() = default;

std::string FluidSynthOut::Name() const { return BuiltInSynthName(); }

void FluidSynthOut::Render(int frames, std::vector<int16_t>& out) {
  if (frames <= 0) return;
  const size_t base = out.size();
  out.resize(base + static_cast<size_t>(frames) * 2);
  fluid_synth_write_s16(impl_->synth, frames, out.data() + base, 0, 2, out.data() + base, 1, 2);
  impl_->gs->ApplyBalance(out.data() + base, static_cast<size_t>(frames));
}

int64_t FluidSynthOut::RenderEvents(const TEventList& events, const std::vector<double>& timesMs,
                                    std::vector<int16_t>& out) {
  const size_t count = std::min(events.size(), timesMs.size());
  RenderCursor cursor;
  if (count > 0) RenderEventsUntil(events, timesMs, cursor, std::llround(timesMs[count - 1] * sampleRate_ / 1000.0), out);
  for (; cursor.nextEvent < count; ++cursor.nextEvent) SendEvent(events[cursor.nextEvent]);
  return cursor.frames;
}

void FluidSynthOut::RenderEventsUntil(const TEventList& events, const std::vector<double>& timesMs,
                                      RenderCursor& cursor, int64_t until, std::vector<int16_t>& out) {
  const size_t count = std::min(events.size(), timesMs.size());
  while (cursor.frames < until) {
    int64_t target = until;
    if (cursor.nextEvent < count) {
      const int64_t at = std::llround(timesMs[cursor.nextEvent] * sampleRate_ / 1000.0);
      if (at <= cursor.frames) {
        SendEvent(events[cursor.nextEvent++]);
        continue;
      }
      target = std::min(target, at);
    }
    const int n = static_cast<int>(std::min<int64_t>(target - cursor.frames, 4096));
    Render(n, out);
    cursor.frames += n;
  }
}

void FluidSynthOut::DoShort(const uint8_t* b, size_t count) {
  fluid_synth_t* s = impl_->synth;
  const int ch = cell::ChannelOf(b[0]);
  const int d1 = count > 1 ? b[1] : 0;
  const int d2 = count > 2 ? b[2] : 0;
  using cell::Kind;
  FluidGsFollower& gs = *impl_->gs;
  switch (cell::KindOf(b[0])) {
    case Kind::NoteOff: fluid_synth_noteoff(s, ch, d1); break;
    case Kind::NoteOn:
      if (!d2)
        fluid_synth_noteoff(s, ch, d1);
      else if (!gs.NoteOn(ch, d1, d2))
        fluid_synth_noteon(s, ch, d1, d2);
      break;
    case Kind::PolyAftertouch: fluid_synth_key_pressure(s, ch, d1, d2); break;
    case Kind::Controller:
      fluid_synth_cc(s, ch, d1, d2);
      gs.Controller(ch, d1, d2);
      break;
    case Kind::Program:
      fluid_synth_program_change(s, ch, d1);
      gs.Program(ch);
      break;
    case Kind::ChannelAftertouch: fluid_synth_channel_pressure(s, ch, d1); break;
    case Kind::PitchBend: fluid_synth_pitch_bend(s, ch, d1 | (d2 << 7)); break;
    default: break;
  }
}

void FluidSynthOut::DoLong(const uint8_t* b, size_t count) {
  // FluidSynth wants the message without its 0xF0 and 0xF7 frame.
  if (count < 2 || b[0] != 0xF0) return;
  size_t n = count - 1;
  if (b[count - 1] == 0xF7) --n;
  fluid_synth_sysex(impl_->synth, reinterpret_cast<const char*>(b + 1), static_cast<int>(n), nullptr, nullptr,
                    nullptr, 0);
  impl_->gs->SysEx(b, count);
}
