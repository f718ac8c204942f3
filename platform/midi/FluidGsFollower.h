// The GS messages FluidSynth ignores, followed for the built-in synth as near
// as FluidSynth's API allows (the values and curves are in GsTables.h):
// reverb and chorus macros and parameters, master volume, pan, tune and key
// shift, the GM master volume, part level, pan, sends, key shift and fine
// tune written by SysEx, and the drum instrument NRPNs of rhythm channels.
// GS reset, GM system on and a kit change bring back the defaults.
// Only the built-in synth uses it: external ports get the song as it is.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GsTables.h"

typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_voice_t fluid_voice_t;

class FluidGsFollower {
 public:
  // Sets the GS power-on state on the synth.
  explicit FluidGsFollower(fluid_synth_t* synth);

  // Each is called for a message after FluidSynth has had it, except the
  // note-on: NoteOn plays it itself and says so with true.
  bool NoteOn(int channel, int key, int velocity);
  void Controller(int channel, int controller, int value);
  void Program(int channel);
  // A whole System Exclusive message from 0xF0.
  void SysEx(const uint8_t* bytes, size_t count);

  // The master pan: a balance of the synth's whole stereo output (dry sound
  // and effects), as gains for the left and right side.  Safe to read from
  // the audio thread while messages arrive on another.
  float LeftGain() const { return leftGain_.load(std::memory_order_relaxed); }
  float RightGain() const { return rightGain_.load(std::memory_order_relaxed); }
  // Applies the balance to interleaved 16-bit stereo frames.
  void ApplyBalance(int16_t* frames, size_t count) const;

 private:
  using DrumKey = std::array<uint8_t, gs::kDrumSlots>;
  struct Channel {
    bool rhythm = false;
    int nrpnMsb = -1, nrpnLsb = -1;  // -1: no NRPN selected (or an RPN is)
    uint8_t keyShift = gs::kDefaultKeyShift;
    int fine = gs::kDefaultPartFine;
    bool anyDrumKey = false;
    std::array<DrumKey, 128> drumKeys{};
  };

  void Reset();
  void ClearDrumKeys(Channel& c);
  void RolandSet(int a1, int a2, int a3, const uint8_t* data, size_t count);
  void SetSystem(int address, uint8_t value);
  void SetPatchCommon(int address, uint8_t value);
  void SetPart(int channel, int address, uint8_t value);
  void ApplyGain();
  void ApplyMasterPan();
  void ApplyReverb();
  void ApplyChorus();
  void ApplyChannelGens(int channel);
  void ApplyAllChannelGens();
  void AdjustVoice(fluid_voice_t* voice, int channel, const DrumKey& k);

  fluid_synth_t* synth_;
  std::array<Channel, 16> channels_{};
  std::array<uint8_t, 4> masterTune_{0, 4, 0, 0};
  double masterVolume_ = 1.0;  // 0..1 of full scale, before the volume curve
  uint8_t masterKeyShift_ = gs::kDefaultKeyShift, masterPan_ = gs::kDefaultMasterPan;
  gs::Reverb reverb_{};
  gs::Chorus chorus_{};
  std::atomic<float> leftGain_{1.0f}, rightGain_{1.0f};
  uint32_t randomPan_ = 12345;
  std::vector<fluid_voice_t*> voices_;
};
