// The editing engine: timing and event primitives and the operations of the
// editing windows, on top of the song container.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Rdzen.h"

struct TChannelStats {
  int32_t Balance = 0;       // note-ons minus note-offs
  int32_t NoteOns = 0;
  int32_t LowVelocity = 127;
  int32_t AvgVelocity = 0;
  int32_t HighVelocity = 1;
  int32_t LowKey = 127;
};

class TMidi : public TRdzen {
 public:
  static constexpr int kChordKinds = 22;

  TMidi();
  ~TMidi() override = default;

  void LoadMessages(int languageBase) override;

  std::array<TChannelStats, 16> ChannelStats{};
  TChannelStats GetChannelStats(int channel) const;

  // 12 roots x 22 chord kinds, bit k = pitch class k; row r+1 is row r rotated left.
  std::array<std::array<uint16_t, kChordKinds>, 12> ChordMasks{};
  static const std::array<const char*, kChordKinds>& ChordNames();
};
