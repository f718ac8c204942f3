// The built-in synth: FluidSynth with a GS or GM soundfont, played live through
// FluidSynth's default audio driver or rendered offline.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MidiOut.h"
#include "SongContainer.h"

struct FluidSynthOptions {
  std::string soundFont;    // empty: look in the usual places
  std::string audioDriver;  // empty: FluidSynth's default
  bool live = true;         // false: no audio driver, frames come from Render
  double sampleRate = 44100;
  // false: no reverb and no chorus at all, whatever the song or the
  // soundfont's presets send (the dry sound, to compare a render with).
  bool effects = true;
};

class FluidSynthOut : public MidiOut {
 public:
  // Null with a reason in error when the soundfont or the audio output is missing.
  static std::unique_ptr<FluidSynthOut> Create(const FluidSynthOptions& options, std::string& error);
  ~FluidSynthOut() override;

  std::string Name() const override;
  const std::string& SoundFont() const { return soundFont_; }
  // Offline: renders frames of interleaved 16-bit stereo into out (appended).
  void Render(int frames, std::vector<int16_t>& out);
  // Offline: each event sent at its time (timesMs, one an event), the synth
  // rendered between events to the exact sample; returns the frames rendered.
  int64_t RenderEvents(const TEventList& events, const std::vector<double>& timesMs,
                       std::vector<int16_t>& out);
  // The same in steps, for a render streamed piece by piece: renders up to
  // frame `until`, sending the events due before it; the cursor keeps where
  // it stopped. Past the last event the synth goes on sounding (release tails).
  struct RenderCursor {
    size_t nextEvent = 0;
    int64_t frames = 0;
  };
  void RenderEventsUntil(const TEventList& events, const std::vector<double>& timesMs, RenderCursor& cursor,
                         int64_t until, std::vector<int16_t>& out);
  double SampleRate() const { return sampleRate_; }

  // The soundfont to use: the given one (empty when it does not exist), or
  // without one the first of the usual Debian places (GS sets before GM ones).
  static std::string FindSoundFont(const std::string& preferred);
  // Every complete soundfont installed in the usual places, in the order
  // FindSoundFont tries them (one path per file).
  static std::vector<std::string> InstalledSoundFonts();
  // Debian's GS additions to the Fluid font (played on top of a GM font), or empty.
  static std::string FindGsAdditions();

 protected:
  void DoShort(const uint8_t* bytes, size_t count) override;
  void DoLong(const uint8_t* bytes, size_t count) override;

 private:
  FluidSynthOut() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string soundFont_;
  double sampleRate_ = 44100;
};

// Name under which the built-in synth appears in the device list.
inline const char* BuiltInSynthName() { return "Built-in synth (FluidSynth)"; }
