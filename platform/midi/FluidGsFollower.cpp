#include "FluidGsFollower.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kReverbSendCc = 91, kChorusSendCc = 93;
// FluidSynth's default modulators: CC91 and CC93 add up to this much send
// (in 0.1 % units) on top of what the soundfont sets.
constexpr double kSendModAmount = 200.0;

// Channel of a GS part block byte 1p: p = 0 is channel 10, 1-9 channels 1-9,
// A-F channels 11-16.
int ChannelOfPart(int p) { return p == 0 ? 9 : (p <= 9 ? p - 1 : p); }

// The Roland checksum: address and data bytes plus the sum are 0 modulo 128.
bool ChecksumRight(const uint8_t* from, const uint8_t* to, uint8_t sum) {
  int s = sum;
  for (const uint8_t* p = from; p < to; ++p) s += *p;
  return (s & 0x7F) == 0;
}
}  // namespace

FluidGsFollower::FluidGsFollower(fluid_synth_t* synth) : synth_(synth) {
  voices_.resize(static_cast<size_t>(std::max(fluid_synth_get_polyphony(synth), 1)) + 1);
  Reset();
}

void FluidGsFollower::Reset() {
  for (size_t c = 0; c < channels_.size(); ++c) {
    Channel& ch = channels_[c];
    ch.rhythm = c == 9;
    ch.nrpnMsb = ch.nrpnLsb = -1;
    ch.keyShift = gs::kDefaultKeyShift;
    ch.fine = gs::kDefaultPartFine;
    ClearDrumKeys(ch);
  }
  masterTune_ = {0, 4, 0, 0};
  masterVolume_ = 1.0;
  masterKeyShift_ = gs::kDefaultKeyShift;
  masterPan_ = gs::kDefaultMasterPan;
  reverb_ = gs::kReverbMacros[gs::kDefaultReverbMacro];
  chorus_ = gs::kChorusMacros[gs::kDefaultChorusMacro];
  ApplyGain();
  ApplyMasterPan();
  ApplyReverb();
  ApplyChorus();
  ApplyAllChannelGens();
}

void FluidGsFollower::ClearDrumKeys(Channel& c) {
  if (!c.anyDrumKey) return;
  for (DrumKey& k : c.drumKeys) k.fill(gs::kUnset);
  c.anyDrumKey = false;
}

// --- channel messages --------------------------------------------------------------------

bool FluidGsFollower::NoteOn(int channel, int key, int velocity) {
  Channel& ch = channels_[static_cast<size_t>(channel & 15)];
  if (!ch.rhythm || !ch.anyDrumKey) return false;
  const DrumKey& k = ch.drumKeys[static_cast<size_t>(key & 127)];
  if (std::all_of(k.begin(), k.end(), [](uint8_t v) { return v == gs::kUnset; })) return false;
  fluid_synth_noteon(synth_, channel, key, velocity);
  // The voices this note-on started: those of the key with the newest id
  // (every note-on gives its voices one new id).  Nothing has been rendered
  // from them yet, so they start with the key's parameters.
  fluid_synth_get_voicelist(synth_, voices_.data(), static_cast<int>(voices_.size()), -1);
  unsigned int newest = 0;
  bool found = false;
  for (fluid_voice_t* v : voices_) {
    if (!v) break;
    if (fluid_voice_get_channel(v) == channel && fluid_voice_get_key(v) == key && fluid_voice_is_on(v)) {
      if (!found || fluid_voice_get_id(v) > newest) newest = fluid_voice_get_id(v);
      found = true;
    }
  }
  for (fluid_voice_t* v : voices_) {
    if (!v) break;
    if (fluid_voice_get_channel(v) == channel && fluid_voice_get_key(v) == key && fluid_voice_is_on(v) &&
        fluid_voice_get_id(v) == newest)
      AdjustVoice(v, channel, k);
  }
  // FluidSynth hands voice changes to its renderer when an API call ends;
  // the voice calls are not API calls, so one follows before any rendering.
  int unused = 0;
  fluid_synth_get_cc(synth_, channel, 0, &unused);
  return true;
}

void FluidGsFollower::AdjustVoice(fluid_voice_t* voice, int channel, const DrumKey& k) {
  using namespace gs;
  if (k[kDrumPitch] != kUnset) {
    fluid_voice_gen_incr(voice, GEN_COARSETUNE, static_cast<float>(k[kDrumPitch] - 64));
    fluid_voice_update_param(voice, GEN_COARSETUNE);
  }
  if (k[kDrumLevel] != kUnset) {
    fluid_voice_gen_incr(voice, GEN_ATTENUATION, static_cast<float>(DrumLevelCentibels(k[kDrumLevel])));
    fluid_voice_update_param(voice, GEN_ATTENUATION);
  }
  if (k[kDrumPan] != kUnset) {
    int pan = k[kDrumPan];
    if (pan == 0) {  // random
      randomPan_ = randomPan_ * 1103515245u + 12345u;
      pan = 1 + static_cast<int>((randomPan_ >> 16) % 127);
    }
    fluid_voice_gen_set(voice, GEN_PAN, static_cast<float>(PanUnits(pan)));
    fluid_voice_update_param(voice, GEN_PAN);
  }
  // The sends are fractions of the part's send (soundfont value + CC91/93).
  const struct {
    int slot, gen, cc;
  } sends[] = {{kDrumReverb, GEN_REVERBSEND, kReverbSendCc}, {kDrumChorus, GEN_CHORUSSEND, kChorusSendCc}};
  for (const auto& s : sends) {
    if (k[static_cast<size_t>(s.slot)] == kUnset) continue;
    int cc = 0;
    fluid_synth_get_cc(synth_, channel, s.cc, &cc);
    const double fromCc = kSendModAmount * cc / 128.0;
    const double whole = fluid_voice_gen_get(voice, s.gen) + fromCc;
    const double wanted = whole * k[static_cast<size_t>(s.slot)] / 127.0;
    fluid_voice_gen_set(voice, s.gen, static_cast<float>(wanted - fromCc));
    fluid_voice_update_param(voice, s.gen);
  }
}

void FluidGsFollower::Controller(int channel, int controller, int value) {
  Channel& ch = channels_[static_cast<size_t>(channel & 15)];
  switch (controller) {
    case 99: ch.nrpnMsb = value; break;
    case 98: ch.nrpnLsb = value; break;
    case 101:
    case 100: ch.nrpnMsb = ch.nrpnLsb = -1; break;
    case 6: {
      if (!ch.rhythm || ch.nrpnMsb < 0 || ch.nrpnLsb < 0) break;
      const auto* slot = std::find(gs::kDrumNrpnMsb.begin(), gs::kDrumNrpnMsb.end(), ch.nrpnMsb);
      if (slot == gs::kDrumNrpnMsb.end()) break;
      if (!ch.anyDrumKey) {
        for (DrumKey& k : ch.drumKeys) k.fill(gs::kUnset);
        ch.anyDrumKey = true;
      }
      ch.drumKeys[static_cast<size_t>(ch.nrpnLsb & 127)][static_cast<size_t>(slot - gs::kDrumNrpnMsb.begin())] =
          static_cast<uint8_t>(value & 127);
      break;
    }
    case 121:
      // FluidSynth clears the channel's generator offsets with the controllers.
      ApplyChannelGens(channel);
      break;
    default: break;
  }
}

void FluidGsFollower::Program(int channel) {
  // On a rhythm channel a program change is a kit change: the new kit
  // starts from its own drum instrument settings.
  Channel& ch = channels_[static_cast<size_t>(channel & 15)];
  if (ch.rhythm) ClearDrumKeys(ch);
}

// --- system exclusive -----------------------------------------------------------------------

void FluidGsFollower::SysEx(const uint8_t* b, size_t n) {
  if (n < 2 || b[0] != 0xF0) return;
  if (b[n - 1] == 0xF7) --n;
  // Universal: GM system on (and GM2 on, GM off) reset; master volume.
  if (n >= 5 && b[1] == 0x7E && b[3] == 0x09 && b[4] >= 0x01 && b[4] <= 0x03) {
    Reset();
    return;
  }
  if (n >= 7 && b[1] == 0x7F && b[3] == 0x04 && b[4] == 0x01) {
    masterVolume_ = (b[5] | (b[6] << 7)) / 16383.0;
    ApplyGain();
    return;
  }
  // Roland GS data set: 41 dev 42 12 a1 a2 a3 data... sum.  Device 10H (the
  // synth's id) or 7FH (all).
  if (n < 10 || b[1] != 0x41 || (b[2] != 0x10 && b[2] != 0x7F) || b[3] != 0x42 || b[4] != 0x12) return;
  if (!ChecksumRight(b + 5, b + n - 1, b[n - 1])) return;
  RolandSet(b[5], b[6], b[7], b + 8, n - 9);
}

void FluidGsFollower::RolandSet(int a1, int a2, int a3, const uint8_t* data, size_t count) {
  if (a1 != 0x40) return;
  if (a2 == 0x00 && a3 == gs::kResetAddress) {
    Reset();
    return;
  }
  bool gain = false, pan = false, reverb = false, chorus = false, gens = false;
  // Consecutive bytes go to consecutive addresses.
  for (size_t i = 0; i < count; ++i) {
    const int address = a3 + static_cast<int>(i);
    const uint8_t v = data[i] & 0x7F;
    if (a2 == 0x00) {
      SetSystem(address, v);
      gain |= address == gs::kMasterVolume;
      pan |= address == gs::kMasterPan;
      gens |= address != gs::kMasterVolume && address != gs::kMasterPan;
    } else if (a2 == 0x01) {
      SetPatchCommon(address, v);
      reverb |= address >= gs::kReverbFirst && address <= gs::kReverbLast;
      chorus |= address >= gs::kChorusFirst && address <= gs::kChorusLast;
    } else if ((a2 & 0xF0) == 0x10) {
      SetPart(ChannelOfPart(a2 & 0x0F), address, v);
    }
  }
  if (gain) ApplyGain();
  if (pan) ApplyMasterPan();
  if (reverb) ApplyReverb();
  if (chorus) ApplyChorus();
  if (gens) ApplyAllChannelGens();
}

void FluidGsFollower::SetSystem(int address, uint8_t v) {
  if (address >= gs::kMasterTune && address < gs::kMasterTune + 4)
    masterTune_[static_cast<size_t>(address - gs::kMasterTune)] = v & 0x0F;
  else if (address == gs::kMasterVolume)
    masterVolume_ = v / 127.0;
  else if (address == gs::kMasterKeyShift)
    masterKeyShift_ = std::clamp<uint8_t>(v, 0x28, 0x58);
  else if (address == gs::kMasterPan)
    masterPan_ = std::max<uint8_t>(v, 1);
}

void FluidGsFollower::SetPatchCommon(int address, uint8_t v) {
  switch (address) {
    case 0x30: {
      // A macro first gives every reverb parameter its value for the macro.
      reverb_ = gs::kReverbMacros[v & 7];
      break;
    }
    case 0x31: reverb_.character = v & 7; break;
    case 0x32: reverb_.preLpf = v & 7; break;
    case 0x33: reverb_.level = v; break;
    case 0x34: reverb_.time = v; break;
    case 0x35: reverb_.delayFeedback = v; break;
    case 0x38: chorus_ = gs::kChorusMacros[v & 7]; break;
    case 0x39: chorus_.preLpf = v & 7; break;
    case 0x3A: chorus_.level = v; break;
    case 0x3B: chorus_.feedback = v; break;
    case 0x3C: chorus_.delay = v; break;
    case 0x3D: chorus_.rate = v; break;
    case 0x3E: chorus_.depth = v; break;
    case 0x3F: chorus_.sendToReverb = v; break;
    default: break;
  }
}

void FluidGsFollower::SetPart(int channel, int address, uint8_t v) {
  Channel& ch = channels_[static_cast<size_t>(channel)];
  switch (address) {
    case gs::kPartRhythm: {
      // FluidSynth switches the channel's drum mode itself; a new kit
      // starts from its defaults.
      ch.rhythm = v != 0;
      ClearDrumKeys(ch);
      ApplyChannelGens(channel);
      break;
    }
    case gs::kPartKeyShift:
      ch.keyShift = std::clamp<uint8_t>(v, 0x28, 0x58);
      ApplyChannelGens(channel);
      break;
    case gs::kPartFineHigh:
      ch.fine = ((v & 0x0F) << 4) | (ch.fine & 0x0F);
      ApplyChannelGens(channel);
      break;
    case gs::kPartFineLow:
      ch.fine = (ch.fine & 0xF0) | (v & 0x0F);
      ApplyChannelGens(channel);
      break;
    // What a GS part level, pan and sends are: the channel's CC7, CC10, CC91, CC93.
    case gs::kPartLevel: fluid_synth_cc(synth_, channel, 7, v); break;
    case gs::kPartPan: {
      int pan = v;
      if (pan == 0) {  // random
        randomPan_ = randomPan_ * 1103515245u + 12345u;
        pan = 1 + static_cast<int>((randomPan_ >> 16) % 127);
      }
      fluid_synth_cc(synth_, channel, 10, pan);
      break;
    }
    case gs::kPartReverb: fluid_synth_cc(synth_, channel, kReverbSendCc, v); break;
    case gs::kPartChorus: fluid_synth_cc(synth_, channel, kChorusSendCc, v); break;
    default: break;
  }
}

// --- onto FluidSynth --------------------------------------------------------------------------

void FluidGsFollower::ApplyGain() {
  fluid_synth_set_gain(synth_, static_cast<float>(gs::kBaseGain * gs::VolumeFactor(masterVolume_ * 127.0)));
}

void FluidGsFollower::ApplyMasterPan() {
  // A balance, not a pan offset of each voice: a soundfont's stereo samples
  // are already panned hard to their sides, and an offset would only move
  // the right one to the middle.  Towards one side the other fades out.
  const double toRight = (masterPan_ - 64) / 63.0;  // -1 (1: left) .. 1 (127: right)
  leftGain_.store(static_cast<float>(std::clamp(1.0 - toRight, 0.0, 1.0)), std::memory_order_relaxed);
  rightGain_.store(static_cast<float>(std::clamp(1.0 + toRight, 0.0, 1.0)), std::memory_order_relaxed);
}

void FluidGsFollower::ApplyBalance(int16_t* frames, size_t count) const {
  const float gains[2] = {LeftGain(), RightGain()};
  if (gains[0] == 1.0f && gains[1] == 1.0f) return;
  for (size_t i = 0; i < count * 2; ++i)
    frames[i] = static_cast<int16_t>(std::lround(frames[i] * gains[i & 1]));
}

void FluidGsFollower::ApplyReverb() {
  const gs::FluidReverb f = gs::ToFluid(reverb_);
  fluid_synth_set_reverb_group_roomsize(synth_, -1, f.roomsize);
  fluid_synth_set_reverb_group_damp(synth_, -1, f.damp);
  fluid_synth_set_reverb_group_width(synth_, -1, f.width);
  fluid_synth_set_reverb_group_level(synth_, -1, f.level);
}

void FluidGsFollower::ApplyChorus() {
  const gs::FluidChorus f = gs::ToFluid(chorus_);
  fluid_synth_set_chorus_group_nr(synth_, -1, f.voices);
  fluid_synth_set_chorus_group_level(synth_, -1, f.level);
  fluid_synth_set_chorus_group_speed(synth_, -1, f.speedHz);
  fluid_synth_set_chorus_group_depth(synth_, -1, f.depthMs);
  fluid_synth_set_chorus_group_type(synth_, -1, FLUID_CHORUS_MOD_SINE);
}

void FluidGsFollower::ApplyChannelGens(int channel) {
  const Channel& ch = channels_[static_cast<size_t>(channel)];
  // Generator offsets FluidSynth adds to every voice of the channel.
  const int masterTune = (masterTune_[0] << 12) | (masterTune_[1] << 8) | (masterTune_[2] << 4) | masterTune_[3];
  const double cents = gs::MasterTuneCents(masterTune) + gs::PartFineCents(ch.fine);
  // Key shifts move the notes of melodic parts; a drum kit keeps its keys.
  const int semitones = ch.rhythm ? 0 : (masterKeyShift_ - 0x40) + (ch.keyShift - 0x40);
  fluid_synth_set_gen(synth_, channel, GEN_FINETUNE, static_cast<float>(cents));
  fluid_synth_set_gen(synth_, channel, GEN_COARSETUNE, static_cast<float>(semitones));
}

void FluidGsFollower::ApplyAllChannelGens() {
  for (int c = 0; c < 16; ++c) ApplyChannelGens(c);
}
