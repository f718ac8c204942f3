/*
 * Fills the chord lookup table and reads per-channel statistics. The constructor derives rows 1-11
 * of ChordMasks from kRootC by rotation, so row r holds every chord kind rooted on pitch class r,
 * in kChordNames' order.
 */
#include "MidiSong.h"

namespace {
constexpr std::array<uint16_t, TMidiSong::kChordKinds> kRootC = {
    0x091, 0x291, 0x891, 0x851, 0x0A1, 0x085, 0x8A1, 0x089, 0x289, 0x489, 0x449,
    0x889, 0x491, 0x451, 0x4A1, 0x049, 0x849, 0x111, 0x511, 0x911, 0x051, 0x249};
constexpr std::array<const char*, TMidiSong::kChordKinds> kChordNames = {
    "Maj",     "Maj6", "Maj7",  "Maj7(b5)", "sus4", "sus2",    "Maj7sus4", "min",
    "min6",    "min7", "min7(b5)", "minMaj7", "7",  "7(b5)",   "7sus4",    "dim",
    "dimMaj7", "aug",  "aug7",  "augMaj7",  "(b5)", "dim7"};
}  // namespace

TMidiSong::TMidiSong() {
  ChordMasks[0] = kRootC;
  for (int r = 1; r < 12; ++r)
    for (int k = 0; k < kChordKinds; ++k) {
      const uint16_t m = ChordMasks[r - 1][k];
      // Rotates the 12-bit pitch-class set up one semitone; the top bit wraps, so 0x800 becomes
      // 0x001.
      ChordMasks[r][k] = static_cast<uint16_t>(((m << 1) | (m >> 11)) & 0xFFF);
    }
}

const std::array<const char*, TMidiSong::kChordKinds>& TMidiSong::ChordNames() { return kChordNames; }

void TMidiSong::LoadMessages(int languageBase) {
  // The container's messages load first, then 140-166 are added.
  TSongContainer::LoadMessages(languageBase);
  LoadMessageRange(languageBase, 140, 166);
}

TChannelStats TMidiSong::GetChannelStats(int channel) const {
  // A channel outside 0-15 gets default stats (LowVelocity 127, HighVelocity 1) rather than an
  // out-of-range read.
  if (channel < 0 || channel > 15) return {};
  return ChannelStats[channel];
}
