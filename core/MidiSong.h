// The editing engine: timing and event primitives and the operations of the
// editing windows, on top of the song container.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "timing/MeterWalk.h"
#include "SongContainer.h"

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
struct TChordBeat {
  int64_t Tick = 0;
  uint16_t Mask = 0;
};
using TAkorBaza = std::vector<TChordBeat>;

// What the vocal harmony creator shows of its melody channel: notes, the
// voice before the first note, rhythm mode, bend range, aftertouch maxima
// and whether modulation controllers (1, 2, 76, 77, 78) are present.
struct TMelodyInfo {
  int Notes = 0;
  int BankMsb = 0, BankLsb = 0, Program = 0;
  int RhythmMode = 0;
  int LowBend = 0, HighBend = 0;  // -8192..8191, both from 0
  int MaxPolyAftertouch = 0, MaxChannelAftertouch = 0;
  bool Modulators = false;
};

// ---- range and channel operations: types (RangeOps, ChannelOps) ----------
// Which non-note channel events a range copy or delete takes: kind bits
// (0 polyphonic aftertouch, 1 program change, 2 channel aftertouch, 3 pitch
// bend) and one bit per controller (word k bit n = controller 32k + n).
struct TControllerFilter {
  uint8_t Kinds = 0;
  std::array<uint32_t, 4> Controllers{};
  void SetKind(int bit, bool on);
  void SetController(int controller, bool on);
  // True for a 0xA0-0xEF event of a kind or controller that is chosen.
  bool Selects(const TEventTab& e) const;
};

// What a channel merge carries over to the target channel.
struct MergeOptions {
  bool Note = true;
  bool PolyAftertouch = true;
  bool Modulation = true;     // controller 1
  bool Breath = true;         // controller 2
  bool ControlChange = true;  // every other controller
  bool ChannelAftertouch = true;
  bool PitchBend = true;
  bool SysExPart = true;
};
// ---- end of range and channel operation types -----------------------------

class TMidiSong : public TSongContainer {
 public:
  static constexpr int kChordKinds = 22;

  TMidiSong();
  ~TMidiSong() override = default;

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
  // Snaps a value to the grid (see timing/Timing.cpp for the rounding); 0 without a valid song.
  int64_t Quantize(int64_t value, int64_t grid) const;
  // Last key signature at or before `tick` within `distance` ticks; the
  // distance becomes the actual one.  -1 when none.
  int FindKeySignatureNear(int64_t tick, int64_t& distance) const;

  // --- inserting, deleting, moving (every other event keeps its tick) -------
  // `data` holds cells 2.. (for SysEx and meta events the length cell first).
  bool InsertEventBefore(int index, int32_t statusCell, const std::vector<int32_t>& data);
  bool InsertEventAfter(int index, int32_t statusCell, const std::vector<int32_t>& data);
  // Gives the event at `index` new status and data cells; its delta stays, so
  // it keeps its tick.  Refused as InsertEventBefore refuses; never the End of Track.
  bool ReplaceEvent(int index, int32_t statusCell, const std::vector<int32_t>& data);
  // The insert dialog's default events, in its list's order: 0 a two-tick
  // note of key 64, 1 program, 2 channel aftertouch, 3 key aftertouch,
  // 4 controller, 5 pitch bend (centre), 6 tempo 120, 7 time signature 4/4,
  // 8 text "TEKST", 9 SysEx 41 10 42 F7, 10 key signature C major.
  bool InsertDefaultEvent(int index, int item, int channel);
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
  // enough (see edit/EventEdit.cpp) or a delta would leave the file's range.
  bool ChangeDivision(int newDivision);
  // Adds `change` BPM to every tempo event (integer BPM, at least 10).
  void GlobalTempo(int change);

  // --- System Exclusive --------------------------------------------------------
  static int ClassifySysEx(const TEventTab& e);
  static void FixRolandChecksum(TEventTab& e);
  // FixRolandChecksum on every SysEx of the song in one pass; returns how
  // many checksums it changed.
  int FixRolandChecksums();
  // Channel 0-15 that a GS "use for rhythm part" message names, else 255.
  int GsRhythmPartChannel(int index) const;
  // The same for one event; `rhythm` tells whether it makes the channel a
  // rhythm part (map 1 or 2) or a normal one (0).
  static int GsRhythmPartChannelOf(const TEventTab& e, bool& rhythm);
  // Index of the last use-for-rhythm-part message for `channel` anywhere in
  // the song (the one a module ends up obeying), -1 when there is none.
  int FindGsRhythmPart(int channel) const;
  // Sets the channel's rhythm mode (0 normal part, 1 or 2 drum map).  The
  // channel's existing message, wherever it stands, takes the new value, so a
  // song never ends up with two that disagree; without one a new message goes
  // before `insertAt` (each caller knows where its set-up belongs; nothing is
  // inserted for a negative index).  Returns the message's index, -1 when
  // nothing was written.
  int SetGsRhythmPart(int channel, int mode, int insertAt);

  // --- statistics and chords ---------------------------------------------------
  void CountNotes(int section, int lowKey, int highKey);
  void TrimOverlaps(int64_t fromTick, int64_t toTick, int channel, int lowKey, int highKey);
  void BeatChords(uint16_t channelMask, TAkorBaza& out) const;
  bool IsChordMask(uint16_t mask) const;

  // --- vocal harmony (core/channels/HarmonyOps.cpp) -------------------------
  // A note-off followed at its tick by a note-on of the same key becomes one
  // note with the next; report 163.  Returns how many joins were made.
  int GlueNotes(int channel);
  // Deletes the channel's aftertouch and controllers 1, 2, 76, 77, 78; report 185.
  int RemoveModulators(int channel);
  // Chord changes of a beat list: records that are chords and differ from the last one.
  int ChordChanges(const TAkorBaza& beats) const;
  // The most chord changes a subset of the channels in `mask` gives, dropping
  // the channels one by one; `mask` becomes that subset.
  int CountChords(uint16_t& mask) const;
  // One block chord (keys 60-71, velocity 120, a sixteenth long) per chord
  // change of the channels in `mask`, on channel `target`; report 164.
  int CompileChords(uint16_t mask, int target);
  // The same from chord name events (velocity 80).
  int CompileChordNames(int target);
  // Chord mask of a chord name event (sequencer specific, layouts 42 60 08,
  // 43 7B 01, 43 73 09), 0xFFFF when it is none.
  int ChordNameMask(int index) const;
  // Channels whose notes feed the automatic chord detection: all but
  // channel 10 and the channels a GS message switches to a drum map.
  uint16_t AutoChordChannels() const;
  // Chord name events counted for the window (layouts 42 60 08 and 43 7B 01).
  int CountChordNameEvents() const;
  TMelodyInfo MelodyInfo(int channel) const;
  // Length of a compiled chord's notes: a sixteenth, at least one tick.
  int64_t ChordNoteLength() const;

  // ---- range and channel operations (core/range, core/channels) -----------
  // Bit n of a byte or a word on or off; the range dialog fills filters with them.
  static void SetBit(uint8_t& value, int n, bool on);
  static void SetBit(uint32_t& value, int n, bool on);

  // Range operations over [from, to) ticks on one channel 0-15; keys lo..hi.
  // Chord of the notes in the range ("C-Maj", "*" for none); `name` is left
  // as it is for a channel above 15.
  void RangeChordName(int64_t from, int64_t to, int channel, std::string& name) const;
  void TransposeRange(int64_t from, int64_t to, int hi, int lo, int semitones, int channel);
  void SetGateTime(int64_t from, int64_t to, int64_t maxGate, int64_t minGate, int hi, int lo, bool absolute,
                   int64_t value, int channel);
  void MakeLegato(int64_t from, int64_t to, int64_t maxGate, int64_t minGate, int hi, int lo, bool extend,
                  int64_t maxPause, int channel);
  void CopyEvents(int64_t from, int64_t to, int hi, int lo, const TControllerFilter& filter, int targetChannel,
                  int sourceChannel, int64_t targetTick);
  void DeleteEvents(int64_t from, int64_t to, int hi, int lo, const TControllerFilter& filter, int channel);
  void QuantizeNotes(int64_t from, int64_t to, int hi, int lo, int tolerance, int selector, int64_t grid,
                     int channel);
  // Moves a note-on, never past its own note-off nor before an earlier note-off
  // of its key, a section marker or tick 0.  Returns the ticks moved for a
  // negative request (0 or negative), 0 for a positive one.
  int64_t MoveNoteOn(int index, int64_t ticks);
  // Copy of [from, to) inserted at `target`, the song from there on pushed
  // later; and the cut of [from, to) closing the gap.  False (nothing changed)
  // without a song or when from >= to, from < 0 or target < 0.
  bool PasteBars(int64_t from, int64_t to, int64_t target);
  bool CutBars(int64_t from, int64_t to);

  // Multi-editor edits (core/range/RollEdits.cpp).
  // Start tick of a note drawn at the mouse tick: the mouse tick itself with
  // no grid, else the grid line at or before it; never below 0.
  static int64_t RollNoteStart(int64_t mouseTick, int64_t grid);
  // Inserts one event at an absolute tick, in front of the events already at
  // that tick or behind them; every other event keeps its tick.  Returns its
  // index, -1 when refused (cells as InsertEventBefore checks them).
  int InsertEventAt(int64_t tick, bool behindOthers, int32_t statusCell, const std::vector<int32_t>& data);
  // A note drawn with the mouse: a note-on with velocity 100 at
  // RollNoteStart, behind the events at its tick, as long as one grid step
  // (a quarter note with no grid), its note-off in front of the events at its
  // end.  Returns the note-on's index, -1 when refused.
  int InsertRollNote(int64_t mouseTick, int64_t grid, int key, int channel);
  // Every control change `controller` of the channel, in the whole song,
  // brought from its present range to newLow..newHigh: moved when the ranges
  // are equally wide, all set to newHigh when the new range is one value,
  // else scaled (halves to even); results limited to 0-127.  Returns how many
  // events it wrote.
  int RescaleController(int channel, int controller, int newLow, int newHigh);
  // Where a channel's new rhythm-part message goes: its first note, bank
  // select (controller 0 or 32) or program change; -1 without one.
  int RhythmSwitchIndex(int channel) const;
  // Rhythm: the channel's message says drum map 2 (map 1 on channel 10).
  // Normal: channel 10's message says 0; any other channel, normal without
  // one, loses its messages.  True when the song changed.
  bool SetChannelRhythm(int channel, bool rhythm);

  // Whole-channel operations (channels 0-15), part SysEx kept in step.
  void CopyChannel(int source, int target);
  void MoveChannel(int source, int target);
  void MergeChannels(int source, int target, const MergeOptions& options);
  void ExchangeChannels(int a, int b);
  void DeleteChannel(int channel);
  // -1 refused, 0xEEEE transposed, else high key x 256 + low key of the notes
  // found (127 when none); 0 without a song.
  int32_t TransposeChannel(int channel, int highKey, int lowKey, int8_t semitones);
  // The notes of the listed keys of `source` go to `target` with their
  // note-offs; every other channel message of `source` gets a copy on
  // `target` right in front of it.  One pass; report 160.  Nothing for a song
  // that is not valid, equal channels, a channel of 16 or more or no key.
  void SplitChannel(int source, const std::vector<int>& keys, int target);

  // --- note detail operations ---------------------------------------------------
  // Velocities of the channel's notes with keys lowKey..highKey brought from
  // their present range to newLow..newHigh: all set to newLow when the new
  // range is one value, moved when it is as wide as the old one, else scaled
  // (halves to even), clamped to 1-127.  Note-offs never change.  Report 145.
  void ScaleVelocities(int channel, int highKey, int lowKey, int newHigh, int newLow);
  // Each note of the channel with key k moves to k + shift[k], its note-off
  // with it.  Refused as a whole (report 141, false) when a note would leave
  // 0-127; report 162 when done.
  bool TransposeKeys(int channel, const std::array<int8_t, 128>& shift);
  // Whole octaves (-2..2) for the notes with keys lowKey..highKey (rule) or
  // for those outside it, both bounds included (exception), the part in the
  // shift's direction first so that no note moves twice.  Each part is refused
  // alone (report 141) when it would leave 0-127.  True when a part was done.
  bool ChangeOctave(int channel, int lowKey, int highKey, int octaves, bool rule);

  // Part SysEx: the six kinds of System Exclusive that name a channel as a
  // part.  Kind 1-6 (GS part parameter, XG multi part, XG insertion part,
  // 43 73 01, 42 7F 60 00, 42 3F 78 01) or 0; the part as a channel 0-15 (or
  // the raw byte for the kinds that store it as is).
  static int PartSysExKind(const TEventTab& e);
  static int PartSysExChannel(const TEventTab& e, int kind);
  // Writes a channel into the part byte and mends the checksum where the kind has one.
  static void SetPartSysExChannel(TEventTab& e, int kind, int channel);

 protected:
  // MoveNoteOn for a caller that knows the note-on's tick (saves a walk);
  // `movedTo`, when given, receives the note-on's index afterwards.
  int64_t MoveNoteOnAt(int index, int64_t tick, int64_t ticks, int* movedTo = nullptr);

 public:
  // ---- end of range and channel operations --------------------------------

 protected:
  // A meter walk set to the song's division.
  TMeterWalk NewWalk() const { return TMeterWalk(Division); }
  // Checks the cells of a new event: status storable, data bytes 0-255,
  // length cell matching for SysEx and meta events.
  static bool EventCellsOk(int32_t statusCell, const std::vector<int32_t>& data);
  // Index of the section a Marker event names, -1 when it names none.
  static int SectionOfMarker(const TEventTab& e);
};
