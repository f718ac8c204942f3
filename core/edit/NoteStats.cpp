// Note statistics per channel, trimming of short overlaps, and the
// pitch-class content of every beat for the chord analysis.
#include <algorithm>

#include "EventCells.h"
#include "Format.h"
#include "MidiSong.h"

using cell::IsNote;
using cell::IsNoteOff;
using cell::IsNoteOn;

int TMidiSong::SectionOfMarker(const TEventTab& e) {
  if (e.size() < 3 || e[1] != status::Marker) return -1;
  const std::string text = cell::TextBytes(e);
  const auto& names = SectionNames();
  for (int s = 0; s < kSectionCount; ++s)
    if (text == names[s]) return s;
  return -1;
}

void TMidiSong::CountNotes(int section, int lowKey, int highKey) {
  if (!IsValid) return;
  ChannelStats.fill(TChannelStats{});
  std::array<int64_t, 16> sums{};
  // With a section, only the notes between its marker and the next section marker count.
  bool inside = section == -1;
  for (const TEventTab& e : SongEvents) {
    if (section != -1 && e[1] == status::Marker) {
      const int s = SectionOfMarker(e);
      if (s >= 0) inside = s == section;
    }
    if (!inside || !IsNote(e) || cell::Key(e) < lowKey || cell::Key(e) > highKey) continue;
    TChannelStats& c = ChannelStats[cell::Channel(e)];
    if (IsNoteOff(e)) {
      --c.Balance;
      continue;
    }
    const int32_t velocity = cell::Value(e);
    ++c.Balance;
    ++c.NoteOns;
    sums[cell::Channel(e)] += velocity;
    c.LowVelocity = std::min(c.LowVelocity, velocity);
    c.HighVelocity = std::max(c.HighVelocity, velocity);
    c.LowKey = std::min<int32_t>(c.LowKey, cell::Key(e));
  }
  const std::string range = SectionName(section);
  for (int ch = 0; ch < 16; ++ch) {
    TChannelStats& c = ChannelStats[ch];
    if (c.NoteOns > 0) c.AvgVelocity = static_cast<int32_t>((sums[ch] + c.NoteOns / 2) / c.NoteOns);
    if (c.Balance > 0) AddReport(Format(Msg(146), c.Balance, range, ch));
    if (c.Balance < 0) AddReport(Format(Msg(147), c.Balance, range, ch));
  }
}

void TMidiSong::TrimOverlaps(int64_t fromTick, int64_t toTick, int channel, int lowKey, int highKey) {
  TouchAll();
  if (!IsValid || channel < 0 || channel > 15) return;
  const int32_t st = 0x90 + channel;
  const int64_t sixteenth = Division / 4;
  const int last = LastIndex();
  int64_t tick = 0;
  for (int i = 0; i < last; ++i) {
    tick += SongEvents[i][0];
    if (tick >= toTick) break;
    const TEventTab& e = SongEvents[i];
    if (tick < fromTick || e[1] != st || !IsNoteOn(e) || e[2] < lowKey || e[2] > highKey) continue;
    const int32_t key = e[2];
    int64_t t = tick, otherStart = -1, offTick = -1;
    int off = -1;
    for (int j = i + 1; j < last; ++j) {
      const TEventTab& f = SongEvents[j];
      t += f[0];
      // A note-off found from here on would overlap by a sixteenth or more and
      // stay where it is: no need to look further (a part without note-offs
      // would otherwise be searched to its end for every note).
      if (otherStart >= 0 && t - otherStart >= sixteenth) break;
      if (f[1] != st || !IsNote(f)) continue;
      if (IsNoteOff(f) && f[2] == key) {
        off = j;
        offTick = t;
        break;
      }
      // Only a note that starts later: notes of a chord struck together are no overlap.
      if (IsNoteOn(f) && otherStart < 0 && t > tick && f[2] >= lowKey && f[2] <= highKey) otherStart = t;
    }
    if (off < 0 || otherStart < 0) continue;
    const int64_t overlap = offTick - otherStart;
    if (overlap > 0 && overlap < sixteenth) MoveNoteOff(off, -overlap, i);
  }
}

void TMidiSong::BeatChords(uint16_t channelMask, TAkorBaza& out) const {
  out.clear();
  if (!IsValid || SongEvents.empty()) return;
  const int last = LastIndex();
  const int64_t end = SongLength();
  TMeterWalk w = NewWalk();
  int64_t beatStart = 0, beatEnd = w.BeatLength();
  uint16_t mask = 0;
  auto closeBeat = [&]() {
    out.push_back({beatStart, mask});
    mask = 0;
    beatStart = beatEnd;
    beatEnd = beatStart + w.BeatLength();
  };
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    const int64_t t = w.NextTick(e);
    while (t >= beatEnd) closeBeat();
    // An accepted time signature lies on a beat start, so the current beat restarts there.
    if (w.Step(e)) beatEnd = beatStart + w.BeatLength();
    if (!IsNoteOn(e) || !((channelMask >> cell::Channel(e)) & 1) || e[2] >= 96) continue;
    // Only notes that sound longer than 2 ticks and have a note-off.
    int64_t ot = t;
    for (int j = i + 1; j < last; ++j) {
      const TEventTab& f = SongEvents[j];
      ot += f[0];
      if (cell::ClosesNote(f, e)) {
        if (ot - t > 2) mask = static_cast<uint16_t>(mask | (1u << (e[2] % 12)));
        break;
      }
    }
  }
  while (beatStart < end) closeBeat();
}

bool TMidiSong::IsChordMask(uint16_t mask) const {
  if (mask == 0) return false;
  for (const auto& row : ChordMasks)
    for (uint16_t m : row)
      if (m == mask) return true;
  return false;
}
