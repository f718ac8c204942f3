// What a GS module holds after power-on, per channel, as the dictionary
// describes it: the starting point of the duplicate-controller pass and of the
// initial controller block.
#pragma once

#include <array>
#include <vector>

#include "SongEngine.h"

namespace gs {

constexpr int kBlock1Slots = 0x38, kBlock2Slots = 0x5B, kBlock4Slots = 0x23;
constexpr int kMarkNever = 0xF0, kMarkAlways = 0xF1;

struct ChannelState {
  int bankMsb = 0, bankLsb = 0;  // pending bank select
  int program = 0;               // bank x 256 + program in force
  int bend = 0x4000;
  int pressure = 0;
  std::array<int, 128> polyAt{};
  std::array<int, 127> cc{};
  std::array<int, kBlock1Slots> block1{};
  std::array<int, kBlock2Slots> block2{};
  std::array<int, kBlock4Slots> block4{};

  int* PartSlot(int block, int address) {
    switch (block) {
      case 1: return address < kBlock1Slots ? &block1[address] : nullptr;
      case 2: return address < kBlock2Slots ? &block2[address] : nullptr;
      case 4: return address < kBlock4Slots ? &block4[address] : nullptr;
      default: return nullptr;
    }
  }
};

struct PowerOnState {
  std::array<ChannelState, 16> channels;
  std::array<int, 127> ccDefaults{};
  // drum map 0/1, key, parameter 1-9
  std::vector<int> drum = std::vector<int>(2 * 128 * 10, 0x82);
  int& Drum(int map, int key, int param) { return drum[(map * 128 + key) * 10 + param]; }

  // Strict [ControlChange] reads: may throw DictionaryValueError.
  explicit PowerOnState(const TSongEngine& gs) {
    for (int k = 0; k < 127; ++k) ccDefaults[k] = gs.DictHexStrict("ControlChange", std::to_string(k), "FF");
    std::array<std::array<int, 16>, kBlock1Slots> b1;
    std::array<std::array<int, 16>, kBlock2Slots> b2;
    std::array<std::array<int, 16>, kBlock4Slots> b4;
    for (int a = 0; a < kBlock1Slots; ++a) b1[a] = gs.PartDefaults(1, a);
    for (int a = 0; a < kBlock2Slots; ++a) b2[a] = gs.PartDefaults(2, a);
    for (int a = 0; a < kBlock4Slots; ++a) b4[a] = gs.PartDefaults(4, a);
    for (int ch = 0; ch < 16; ++ch) {
      ChannelState& c = channels[ch];
      c.cc = ccDefaults;
      for (int a = 0; a < kBlock1Slots; ++a) c.block1[a] = b1[a][ch];
      for (int a = 0; a < kBlock2Slots; ++a) c.block2[a] = b2[a][ch];
      for (int a = 0; a < kBlock4Slots; ++a) c.block4[a] = b4[a][ch];
    }
  }
};

}  // namespace gs
