// Recognising System Exclusive messages and keeping Roland checksums right.
#include <algorithm>

#include "EventCells.h"
#include "channels/KeyStats.h"
#include "MidiSong.h"

namespace {
// Number of data bytes actually present (the length cell may claim more).
int DataCount(const TEventTab& e) {
  // A missing or negative length cell counts as no data; otherwise the count is capped at the
  // cells after index 3, so e[3 + k] is in range for any k below the result.
  if (e.size() < 3 || e[2] < 0) return 0;
  return static_cast<int>(std::min<size_t>(static_cast<size_t>(e[2]), e.size() - 3));
}
}  // namespace

int TMidiSong::ClassifySysEx(const TEventTab& e) {
  if (e.size() < 2 || e[1] != status::SysEx) return -1;
  const int n = DataCount(e);
  if (n < 4) return -1;
  const int32_t d0 = e[3], d1 = e[4], d2 = e[5], d3 = e[6];
  if (n > 7 && d0 == 0x43 && (d1 & 0xF0) == 0x10 && d2 == 0x4C) return 1;
  if (d0 == 0x43 && d1 == 0x73 && d2 == 0x01) return 2;
  if (n == 13 && d0 == 0x43 && d1 == 0x76 && d2 == 0x1A && d3 == 0x10) return 11;
  if (d0 == 0x7E) return 0;
  if (d0 == 0x41) return 3;
  if (d0 == 0x42) {
    if (n > 5 && d1 == 0x7F && d2 == 0x60 && d3 == 0x00) return 6;
    if (n > 5 && d1 == 0x3F && d2 == 0x78 && d3 == 0x01) return 7;
    return 4;
  }
  if (d0 == 0x43) return 5;
  if (d0 == 0x7F) return 9;
  return -1;
}

// Roland: the bytes from the first address byte up to the checksum, plus the
// checksum, add up to a multiple of 128.
void TMidiSong::FixRolandChecksum(TEventTab& e) {
  if (e.size() < 2 || e[1] != status::SysEx) return;
  const int n = DataCount(e);
  // Only messages whose first data byte is 0x41, the Roland maker ID, and that are long enough for
  // an address, a checksum and an end byte are changed.
  if (n <= 6 || e[3] != 0x41) return;
  int sum = 0;
  // Sums data bytes 4 to n-3, skipping the header, the checksum at n-2 and the end byte; for 41 10
  // 42 12 40 00 7F 00 xx F7 the sum is 191, 191 % 128 = 63, and the checksum becomes 65; the outer
  // % 128 turns 128 into 0.
  for (int i = 4; i < n - 2; ++i) sum += e[3 + i] & 0xFF;
  e[3 + n - 2] = (128 - sum % 128) % 128;
}

int TMidiSong::FixRolandChecksums() {
  TouchAll();
  if (!IsValid) return 0;
  int changed = 0;
  for (TEventTab& e : SongEvents) {
    if (e.size() < 2 || e[1] != status::SysEx) continue;
    const int n = DataCount(e);
    if (n <= 6) continue;
    const int32_t before = e[3 + n - 2];
    FixRolandChecksum(e);
    // A message counts as changed only when its checksum byte really differs afterwards.
    if (e[3 + n - 2] != before) ++changed;
  }
  return changed;
}

int TMidiSong::GsRhythmPartChannel(int index) const {
  if (!IsValid || !ValidIndex(index)) return 255;
  bool rhythm = false;
  return GsRhythmPartChannelOf(SongEvents[index], rhythm);
}

int TMidiSong::GsRhythmPartChannelOf(const TEventTab& e, bool& rhythm) {
  if (ClassifySysEx(e) != 3 || DataCount(e) != 10) return 255;
  auto d = [&e](int k) { return e[static_cast<size_t>(3 + k)]; };
  // Exactly ten data bytes with fixed header bytes and 0xF7 last; d(7) is the value byte, and any
  // nonzero value means rhythm.
  if (d(2) != 0x42 || d(3) != 0x12 || d(4) != 0x40 || d(6) != 0x15 || d(9) != 0xF7) return 255;
  rhythm = d(7) != 0;
  const int32_t block = d(5);
  // Block 0x10 is index 9, blocks 0x11-0x19 are indexes 0-8 and 0x1A-0x1F are 10-15; for example,
  // 0x1A gives 10.
  if (block == 0x10) return 9;
  if (block >= 0x11 && block <= 0x19) return block - 0x11;
  if (block >= 0x1A && block <= 0x1F) return block - 0x10;
  return 255;
}

int TMidiSong::FindGsRhythmPart(int channel) const {
  if (!IsValid || channel < 0 || channel > 15) return -1;
  // Searching from the end finds the last such message for the channel.
  for (int i = LastIndex(); i >= 0; --i) {
    bool rhythm = false;
    if (GsRhythmPartChannelOf(SongEvents[static_cast<size_t>(i)], rhythm) == channel) return i;
  }
  return -1;
}

int TMidiSong::SetGsRhythmPart(int channel, int mode, int insertAt) {
  TouchAll();
  const std::vector<int32_t> data = GsRhythmPartData(channel, mode);
  if (!IsValid || data.empty()) return -1;
  const int found = FindGsRhythmPart(channel);
  if (found >= 0) {
    TEventTab& e = SongEvents[static_cast<size_t>(found)];
    e[10] = mode;  // the value byte; maker, device and address stay as the song has them
    FixRolandChecksum(e);
    return found;
  }
  // With no earlier message, a new one goes in at insertAt; a negative insertAt or a failed insert
  // gives -1.
  if (insertAt < 0 || !InsertEventBefore(insertAt, cell::kSysExStatus, data)) return -1;
  return insertAt;
}
