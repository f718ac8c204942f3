/*
 * Keeps note tallies per key. AddNote updates one key's note-on count, velocity sum, velocity
 * range and on/off balance, and Average rounds each mean. CombinedKeyStats folds a key range into
 * one record, and GsRhythmPartData builds the cells of a GS rhythm-part message.
 */
#include "channels/KeyStats.h"

#include <algorithm>

namespace {
void AddNote(std::array<TKeyStats, 128>& keys, const TEventTab& e) {
  if (cell::Key(e) < 0 || cell::Key(e) > 127) return;
  TKeyStats& k = keys[static_cast<size_t>(cell::Key(e))];
  if (cell::IsNoteOff(e)) {
    --k.Balance;
    return;
  }
  ++k.Balance;
  ++k.NoteOns;
  k.VelocitySum += cell::Value(e);
  k.LowVelocity = std::min(k.LowVelocity, cell::Value(e));
  k.HighVelocity = std::max(k.HighVelocity, cell::Value(e));
}

// Adding half the count before dividing rounds half up: velocities 100 and 101 sum to 201, and 202
// / 2 gives 101.
void Average(std::array<TKeyStats, 128>& keys) {
  for (TKeyStats& k : keys)
    if (k.NoteOns > 0) k.AvgVelocity = static_cast<int32_t>((k.VelocitySum + k.NoteOns / 2) / k.NoteOns);
}
}  // namespace

std::array<TKeyStats, 128> ChannelKeyStats(const TEventList& events, int channel) {
  std::array<TKeyStats, 128> keys{};
  if (channel < 0 || channel > 15) return keys;
  for (const TEventTab& e : events)
    if (cell::IsNote(e) && cell::Channel(e) == channel) AddNote(keys, e);
  Average(keys);
  return keys;
}

std::vector<std::array<TKeyStats, 128>> EveryChannelKeyStats(const TEventList& events) {
  std::vector<std::array<TKeyStats, 128>> channels(16);
  for (const TEventTab& e : events)
    if (cell::IsNote(e)) AddNote(channels[static_cast<size_t>(cell::Channel(e))], e);
  for (auto& keys : channels) Average(keys);
  return channels;
}

TKeyStats CombinedKeyStats(const std::array<TKeyStats, 128>& keys, int lowKey, int highKey) {
  TKeyStats all;
  // The range is clipped to 0-127, and Balance is summed even for keys that have only note-offs.
  for (int key = std::max(lowKey, 0); key <= std::min(highKey, 127); ++key) {
    const TKeyStats& k = keys[static_cast<size_t>(key)];
    all.Balance += k.Balance;
    if (k.NoteOns == 0) continue;
    all.NoteOns += k.NoteOns;
    all.VelocitySum += k.VelocitySum;
    all.LowVelocity = std::min(all.LowVelocity, k.LowVelocity);
    all.HighVelocity = std::max(all.HighVelocity, k.HighVelocity);
  }
  if (all.NoteOns > 0) all.AvgVelocity = static_cast<int32_t>((all.VelocitySum + all.NoteOns / 2) / all.NoteOns);
  return all;
}

std::vector<int32_t> GsRhythmPartData(int channel, int map) {
  if (channel < 0 || channel > 15 || map < 0 || map > 2) return {};
  // GS parts: channel 10 is part 0 (block 0x10), channels 1-9 parts 1-9, 11-16 parts A-F.
  const int32_t block = 0x10 + (channel == 9 ? 0 : channel < 9 ? channel + 1 : channel);
  // For channel 9 with map 1, the block is 0x10 and the sum is 0x40 + 0x10 + 0x15 + 1 = 102,
  // giving checksum 26. The outer modulo turns 128 into 0.
  const int32_t sum = 0x40 + block + 0x15 + map;
  const int32_t checksum = (128 - sum % 128) % 128;
  // The leading 10 counts the cells after it.
  return {10, 0x41, 0x10, 0x42, 0x12, 0x40, block, 0x15, map, checksum, 0xF7};
}
