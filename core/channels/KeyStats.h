// Note statistics of one channel, key by key, in one pass over the song: what
// the multi-editor, the velocity editor and the voice editor show for each key
// (the same figures CountNotes gives for one key, without a walk per key).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "SongContainer.h"

struct TKeyStats {
  int32_t NoteOns = 0;        // Note On with a velocity
  int32_t Balance = 0;        // note-ons minus note-offs
  int32_t LowVelocity = 127;  // 127 when the key has no note
  int32_t HighVelocity = 1;   // 1 when the key has no note
  int32_t AvgVelocity = 0;    // rounded half up
  int64_t VelocitySum = 0;
  bool operator==(const TKeyStats&) const = default;
};

// One record per key 0-127 of `channel` (0-15); all empty for another channel.
std::array<TKeyStats, 128> ChannelKeyStats(const TEventList& events, int channel);
// The same records of all sixteen channels, still in one pass: [channel][key].
std::vector<std::array<TKeyStats, 128>> EveryChannelKeyStats(const TEventList& events);
// The keys lowKey..highKey of such a record taken together: the figures
// CountNotes gives for the channel over that key range.
TKeyStats CombinedKeyStats(const std::array<TKeyStats, 128>& keys, int lowKey, int highKey);

// The GS message that makes `channel` (0-15) a normal part (map 0) or a rhythm
// part with drum map 1 or 2: F0 41 10 42 12 40 1p 15 mm cs F7, p the GS part
// digit of the channel, cs the Roland checksum.  As the data cells of a song
// event: its length first, F0 not stored.  Empty for a channel or map outside
// those ranges.
std::vector<int32_t> GsRhythmPartData(int channel, int map);
