// What a Roland GS module does with the messages FluidSynth ignores, in one
// place: the GS defaults, the reverb and chorus macros, the drum instrument
// NRPNs, and how each GS value becomes a FluidSynth parameter.  The built-in
// synth's GS follower reads only these tables and functions; the README's
// table of GS messages says the same in words.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace gs {

// --- addresses (Roland DT1, model 42H) -------------------------------------------------
// System: 40 00 xx.
constexpr int kMasterTune = 0x00;  // four nibbles, 0018H-07E8H, 0400H = 0 cents, 0.1 cent steps
constexpr int kMasterVolume = 0x04;
constexpr int kMasterKeyShift = 0x05;  // 28H-58H = -24..+24 semitones
constexpr int kMasterPan = 0x06;       // 01H-7FH = L63..R63
constexpr int kResetAddress = 0x7F;
// Patch common: 40 01 xx, reverb 30H-35H and chorus 38H-3FH.
constexpr int kReverbFirst = 0x30, kReverbLast = 0x35;
constexpr int kChorusFirst = 0x38, kChorusLast = 0x3F;
// Part: 40 1p xx.
constexpr int kPartRhythm = 0x15, kPartKeyShift = 0x16, kPartFineHigh = 0x17, kPartFineLow = 0x18,
              kPartLevel = 0x19, kPartPan = 0x1C, kPartChorus = 0x21, kPartReverb = 0x22;
// Drum instrument NRPNs (MSB; the key is the LSB) in the order of DrumKey's slots.
enum DrumSlot { kDrumPitch, kDrumLevel, kDrumPan, kDrumReverb, kDrumChorus, kDrumSlots };
constexpr std::array<int, kDrumSlots> kDrumNrpnMsb = {0x18, 0x1A, 0x1C, 0x1D, 0x1E};
constexpr uint8_t kUnset = 0xFF;  // a drum key parameter the song has not set

// --- defaults ----------------------------------------------------------------------------
struct Reverb {
  uint8_t character, preLpf, level, time, delayFeedback;
};
struct Chorus {
  uint8_t preLpf, level, feedback, delay, rate, depth, sendToReverb;
};
// The eight reverb macros: each sets the other reverb parameters to these.
constexpr std::array<Reverb, 8> kReverbMacros = {{
    {0, 3, 64, 80, 0},   // Room 1
    {1, 4, 64, 56, 0},   // Room 2
    {2, 0, 64, 64, 0},   // Room 3
    {3, 4, 64, 72, 0},   // Hall 1
    {4, 0, 64, 64, 0},   // Hall 2
    {5, 0, 64, 88, 0},   // Plate
    {6, 0, 64, 32, 40},  // Delay
    {7, 0, 64, 64, 32},  // Panning Delay
}};
// The eight chorus macros likewise.
constexpr std::array<Chorus, 8> kChorusMacros = {{
    {0, 64, 0, 112, 3, 5, 0},     // Chorus 1
    {0, 64, 5, 80, 9, 19, 0},     // Chorus 2
    {0, 64, 8, 80, 3, 19, 0},     // Chorus 3
    {0, 64, 16, 64, 9, 16, 0},    // Chorus 4
    {0, 64, 64, 127, 2, 24, 0},   // Feedback Chorus
    {0, 64, 112, 127, 1, 5, 0},   // Flanger
    {0, 64, 0, 127, 0, 127, 0},   // Short Delay
    {0, 64, 80, 127, 0, 127, 0},  // Short Delay (FB)
}};
constexpr int kDefaultReverbMacro = 4;  // Hall 2
constexpr int kDefaultChorusMacro = 2;  // Chorus 3
constexpr uint8_t kDefaultMasterVolume = 127, kDefaultMasterPan = 64, kDefaultKeyShift = 0x40;
constexpr int kDefaultMasterTune = 0x400;
constexpr int kDefaultPartFine = 0x80;  // two nibbles, 0.1 Hz steps, 80H = 0 Hz

// --- FluidSynth counterparts ----------------------------------------------------------------
// FluidSynth's own gain at full master volume (its default).
constexpr double kBaseGain = 0.2;
// Roland's volume curve: the level squared.
inline double VolumeFactor(double level127) { return (level127 / 127.0) * (level127 / 127.0); }

// Per reverb character: how long a tail a given reverb time gives, how
// bright it stays and how wide it spreads.  FluidSynth has one reverb, a
// room: the delay characters become short rooms (it has no echo).
struct CharacterShape {
  double roomScale, damp, width;
};
constexpr std::array<CharacterShape, 8> kCharacterShapes = {{
    {0.55, 0.30, 0.5},  // Room 1
    {0.60, 0.25, 0.6},  // Room 2
    {0.65, 0.20, 0.7},  // Room 3
    {0.95, 0.15, 1.0},  // Hall 1
    {1.00, 0.10, 1.0},  // Hall 2
    {0.90, 0.00, 0.8},  // Plate
    {0.40, 0.20, 0.5},  // Delay
    {0.40, 0.20, 1.0},  // Panning Delay
}};

struct FluidReverb {
  double roomsize, damp, width, level;
};
inline FluidReverb ToFluid(const Reverb& r) {
  const CharacterShape& c = kCharacterShapes[r.character & 7];
  // The delay characters' feedback lengthens what FluidSynth can give: the tail.
  const double feedback = r.character >= 6 ? r.delayFeedback / 127.0 * 0.3 : 0.0;
  FluidReverb f;
  f.roomsize = std::clamp(c.roomScale * r.time / 127.0 + feedback, 0.0, 1.0);
  // The pre-LPF dulls what enters the reverb: FluidSynth damps its tail instead.
  f.damp = std::clamp(c.damp + (r.preLpf & 7) / 7.0 * 0.7, 0.0, 1.0);
  f.width = c.width;
  f.level = r.level / 127.0;
  return f;
}

struct FluidChorus {
  int voices;
  double level, speedHz, depthMs;
};
inline FluidChorus ToFluid(const Chorus& c) {
  FluidChorus f;
  // No feedback path in FluidSynth's chorus: more voices thicken it instead.
  f.voices = std::clamp(3 + c.feedback / 16, 1, 99);
  f.level = std::clamp(c.level / 127.0 * 4.0, 0.0, 10.0);  // 64: FluidSynth's default 2
  f.speedHz = std::clamp(c.rate * 0.122, 0.1, 5.0);
  f.depthMs = std::clamp(c.depth * 0.4, 0.0, 256.0);
  return f;
}

// Master tune (four nibbles) in cents.
inline double MasterTuneCents(int value) { return (value - kDefaultMasterTune) / 10.0; }
// A part's pitch offset fine (two nibbles, 0.1 Hz steps) in cents at A4:
// FluidSynth tunes in cents, not in hertz.
inline double PartFineCents(int value) {
  const double hz = (value - kDefaultPartFine) / 10.0;
  return 1200.0 * std::log2((440.0 + hz) / 440.0);
}
// A drum key's level as attenuation in centibels (127: the soundfont's own level).
inline double DrumLevelCentibels(int level) {
  return level <= 0 ? 1440.0 : std::min(1440.0, 400.0 * std::log10(127.0 / level));
}
// A pan value 1-127 (64 centre) in FluidSynth's pan units (-500..500).
inline double PanUnits(int pan) { return std::clamp((pan - 64) * 500.0 / 63.0, -500.0, 500.0); }

}  // namespace gs
