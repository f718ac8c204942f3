// The editing engine: timing and event primitives and the operations of the
// editing windows, on top of the song container.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "MeterWalk.h"
#include "Rdzen.h"

struct TChannelStats {
  int32_t Balance = 0;       // note-ons minus note-offs
  int32_t NoteOns = 0;
  int32_t LowVelocity = 127;
  int32_t AvgVelocity = 0;
  int32_t HighVelocity = 1;
  int32_t LowKey = 127;
};

// One beat of the chord analysis: its start tick and the pitch classes
// (bit k = key mod 12) of the notes starting in it.
struct TAkorBeat {
  int64_t Tick = 0;
  uint16_t Mask = 0;
};
using TAkorBaza = std::vector<TAkorBeat>;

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

  // --- timing (meter walk; none of these allocates) ---------------------------
  // Tick of beat `beat` of bar `bar` (both from 1); -1 without a valid song.
  int64_t BarBeatToTick(int64_t bar, int64_t beat) const;
  // "001-01" text of a tick; time signatures strictly before it count.
  TPosText TickToBarBeat(int64_t tick) const;
  std::string TickToBarBeatText(int64_t tick) const { return TickToBarBeat(tick).Str(); }
  // "001:01:000" text of an event's own tick (its own time signature counts);
  // empty for an index outside SongEvents.
  TPosText EventPosition(int index) const;
  std::string EventPositionText(int index) const { return EventPosition(index).Str(); }
  // Start of the beat holding `tick`; -1 without a valid song.
  int64_t BeatFloor(int64_t tick) const;
  // Snaps a value to the grid (see Timing.cpp for the rounding); 0 without a valid song.
  int64_t Quantize(int64_t value, int64_t grid) const;
  // Last key signature at or before `tick` within `distance` ticks; the
  // distance becomes the actual one.  -1 when none.
  int FindKeySignatureNear(int64_t tick, int64_t& distance) const;

  // --- inserting, deleting, moving (every other event keeps its tick) -------
  // `data` holds cells 2.. (for SysEx and meta events the length cell first).
  bool InsertEventBefore(int index, int32_t statusCell, const std::vector<int32_t>& data);
  bool InsertEventAfter(int index, int32_t statusCell, const std::vector<int32_t>& data);
  // False (nothing changed) for the End of Track or a bad index.
  bool DeleteEvent(int index);
  // A note-on (velocity > 0) and its note-off; false when nothing was deleted.
  bool DeleteNote(int index);
  // Deletes the meta events 0xFF00 + (type mod 128) with tick in [from, to);
  // returns how many.
  int DeleteMetaRange(int64_t fromTick, int64_t toTick, int type);
  // Moves one event by `ticks`; returns its new index (-1 for a bad index).
  int MoveEvent(int index, int64_t ticks);
  // Moves a note-off (after `noteOnIndex`) by `ticks`, never shorter than one
  // tick nor past the next start of the same key, a section marker or the end.
  // Returns the ticks actually moved for a positive request, 0 otherwise.
  int64_t MoveNoteOff(int noteOffIndex, int64_t ticks, int noteOnIndex);

  // --- song-wide edits ---------------------------------------------------------
  // False (nothing changed) when the new division cannot be reached exactly
  // enough (see EventEdit.cpp) or a delta would leave the file's range.
  bool ChangeDivision(int newDivision);
  // Adds `change` BPM to every tempo event (integer BPM, at least 10).
  void GlobalTempo(int change);

  // --- System Exclusive --------------------------------------------------------
  static int ClassifySysEx(const TEventTab& e);
  static void FixRolandChecksum(TEventTab& e);
  // Channel 0-15 that a GS "use for rhythm part" message names, else 255.
  int GsRhythmPartChannel(int index) const;

  // --- statistics and chords ---------------------------------------------------
  void CountNotes(int section, int lowKey, int highKey);
  void TrimOverlaps(int64_t fromTick, int64_t toTick, int channel, int lowKey, int highKey);
  void BeatChords(uint16_t channelMask, TAkorBaza& out) const;
  bool IsChordMask(uint16_t mask) const;

 protected:
  // A meter walk set to the song's division.
  TMeterWalk NewWalk() const { return TMeterWalk(Division); }
  // Checks the cells of a new event: status storable, data bytes 0-255,
  // length cell matching for SysEx and meta events.
  static bool EventCellsOk(int32_t statusCell, const std::vector<int32_t>& data);
  // Index of the section a Marker event names, -1 when it names none.
  static int SectionOfMarker(const TEventTab& e);
};
