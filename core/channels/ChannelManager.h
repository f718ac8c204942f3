// What the channels manager and the splitter read of the song and the
// commands they run on it, shared with `solfex split` and tested without a
// window: the per-channel summary, the transposition of chosen channels with
// the key signatures following the majority, and a split that leaves the
// target channel in the rhythm mode of the part it receives.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "MidiSong.h"

struct TChannelSummary {
  int RhythmMode = 0;  // 0 melodic, else the drum map of the channel's GS message
  int BankMsb = 0, BankLsb = 0, Program = 0;  // before the first note
  bool LateProgram = false;                   // a program change after the first note
  int Notes = 0;                              // Note Ons with a velocity
  int KeyRange = 127;                         // highest key * 256 + lowest key
  int BlackKeys = 0;                          // black-key pitch classes, 0 for drums
  int HighKey() const { return KeyRange >> 8; }
  int LowKey() const { return KeyRange & 0xFF; }
};

using TPendingShift = std::array<int8_t, 16>;  // semitones per channel, -12..12
using TChannelSummaries = std::array<TChannelSummary, 16>;

// The rhythm mode the song gives a channel: the value of its last GS
// use-for-rhythm-part message, else 1 for channel 9 (MIDI 10) and 0 for the others.
int SongRhythmMode(const TMidiSong& song, int channel);

// All sixteen records in one walk; the black keys counted with the pending
// transposition added.
TChannelSummaries ChannelSummaries(const TMidiSong& song, const TPendingShift& pending = {});
// Only the black-key counts, for a changed pending transposition.
void CountBlackKeys(const TMidiSong& song, const TPendingShift& pending, TChannelSummaries& summaries);

// The pending value held by more than half of the melodic channels with
// notes (unchecked ones count with 0); 0 when no value is held that often.
int MajorityTransposition(const TChannelSummaries& summaries, const TPendingShift& pending);
// The sharps/flats byte (249-255 for -7..-1) of a key signature moved by
// `semitones`; `minor` 0 major, 1 minor.
int TransposedKeySignature(int sharpsByte, int minor, int semitones);

struct TTransposeBounds {
  std::array<int, 16> LowKey{}, HighKey{};
  bool EdgeNotes = false;  // some channel keeps notes that would leave 0-127
};
TTransposeBounds TranspositionBounds(const TChannelSummaries& summaries, const TPendingShift& pending);

struct TTransposeResult {
  bool Refused = false;        // a channel was left as it was
  int Majority = 0;
  int KeySignaturesChanged = 0;
};
// Transposes each channel with a pending value within its bounds, then
// rewrites every key signature for the majority transposition.  A majority
// of 0 leaves the key signatures alone: nothing was transposed for them.
TTransposeResult TransposeChannels(TMidiSong& song, const TChannelSummaries& summaries, const TPendingShift& pending);

// Index of the first Note On (any velocity), controller or program change on
// `channel`; the End of Track when there is none.
int FirstSetupEvent(const TMidiSong& song, int channel);

// SplitChannel, then the target gets the source's rhythm mode when the song
// gives it another one: its GS message is rewritten where it stands or a new
// one goes before its first set-up event.  False when nothing was split.
bool SplitToChannel(TMidiSong& song, int source, int sourceMode, const std::vector<int>& keys, int target);

