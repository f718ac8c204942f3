// The starting set-up of the 16 channels as the mixing console shows and
// edits it: what the song sets before each channel's first note (voice,
// levels, pan, sound controllers, rhythm mode) and the drum instrument
// parameters of channel 10, read in one walk of the song and written back
// by ApplySetup.  The console and `solfex console` share all of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "channels/KeyStats.h"

class TSongEngine;
class TSongContainer;

namespace mixer {
// The eight sound controllers in the order of the model's Sound slots:
// resonance, release, attack, cutoff, decay, vibrato depth, rate, delay.
constexpr std::array<int, 8> kSoundControllers = {71, 72, 73, 74, 75, 77, 76, 78};
// Levels in the order of the fader modes: volume, reverb, chorus, variation.
constexpr std::array<int, 4> kLevelControllers = {7, 91, 93, 94};
// Drum instrument parameters (NRPN MSB, the key as NRPN LSB) in the order of
// the five bytes of a key: level, pan, reverb send, chorus send, pitch.
constexpr std::array<int, 5> kDrumParameters = {0x1A, 0x1C, 0x1D, 0x1E, 0x18};
// A drum byte that the song does not set (the instrument's default applies).
constexpr uint8_t kDrumDefault = 128;
// A saved voice byte no setting can have: apply then writes the whole voice.
constexpr uint8_t kVoiceReplaced = 255;
// Event index of a setting that follows the first note: not editable.
constexpr int32_t kLate = -2;
}  // namespace mixer

struct TChannelSetup {
  bool LateProgram = false;
  uint8_t RhythmMode = 0;  // as the song holds it; only 0-2 mean something
  uint8_t BankMsb = 0, BankLsb = 0, Program = 0;
  uint8_t Pan = 64;
  // The master buttons make the levels fractional and may push them past 127.
  float Volume = 100, Reverb = 40, Chorus = 0, Variation = 0;
  int32_t VolumeEvent = -1, ReverbEvent = -1, ChorusEvent = -1, VariationEvent = -1;
  int32_t PanEvent = -1;  // mixer::kLate: not editable
  int32_t BankMsbEvent = -1, BankLsbEvent = -1, ProgramEvent = -1;
  std::array<int32_t, 8> Sound{64, 64, 64, 64, 64, 64, 64, 64};
  std::array<int32_t, 8> SoundEvent{-1, -1, -1, -1, -1, -1, -1, -1};
  int32_t RhythmEvent = -1;
  uint16_t KeyRange = 127;  // highest key * 256 + lowest key; 127 without notes

  float& Level(int mode);
  float Level(int mode) const;
  int32_t LevelEvent(int mode) const;
};

// What the song holds of each setting (levels rounded, halves to even).
struct TSavedSetup {
  uint8_t RhythmMode = 0, BankMsb = 0, BankLsb = 0, Program = 0, Pan = 64;
  std::array<uint8_t, 4> Levels{};  // volume, reverb, chorus, variation
  std::array<int32_t, 8> Sound{};
};

struct TDrumKeySetup {
  std::array<uint8_t, 5> Saved{128, 128, 128, 128, 64};
  std::array<uint8_t, 5> Current{128, 128, 128, 128, 64};
  std::array<int32_t, 5> Event{-1, -1, -1, -1, -1};
};

struct TMixerSetup {
  std::array<int32_t, 16> FirstNote{};
  std::array<TChannelSetup, 16> ChannelSetup{};
  std::array<TSavedSetup, 16> Saved{};
  std::array<TDrumKeySetup, 128> DrumKeySetup{};
  // The notes of each channel as CountNotes counts them (velocity labels).
  std::array<TKeyStats, 16> Notes{};
};

// A level rounded as the model stores it: nearest integer, halves to even.
int RoundLevel(float level);

// Rebuilds the whole model from the song in one walk.
void ReadSetup(const TSongContainer& song, TMixerSetup& setup);
// Reads the song again (another window may have changed it, or undone a
// change) and keeps the user's unapplied settings of the model read before:
// each setting that differed from what the song held then keeps its value,
// now against the events and first notes the song has now.  A setting that
// has become not editable (a pan or sound controller changed after the first
// note) drops its change.
void RereadSetup(const TSongContainer& song, TMixerSetup& setup);
// Any channel setting or drum parameter differs from what the song holds.
bool SetupChanged(const TMixerSetup& setup);

// --- applying ------------------------------------------------------------------------
// One cell of an event written in place.
struct TSetupCellWrite {
  int Index = -1;
  int Cell = 0;
  int32_t Value = 0;
};

// The values that have an event to hold them: the setting events before the
// first notes, the drum data entries, and every later level change of a
// channel scaled by the ratio of its new level to the saved one.  Pure on
// the song (the caller writes the cells, while playing if need be); the
// saved copies of what is written take the current values.  A saved level of
// 0 gives no proportion: later changes of that level are left as they are.
std::vector<TSetupCellWrite> SetupValueWrites(const TSongContainer& song, TMixerSetup& setup);

// What InsertMissingSetup did.
struct TSetupInsertResult {
  int Inserted = 0;
  // Settings that could not be written, as the report names them
  // ("channel 4 volume", "key 38 level").
  std::vector<std::string> Skipped;
};
// Whether the settings still differing need the song's length to change
// (anything but a rhythm mode whose message the song already has).
bool SetupNeedsInsert(const TSongContainer& song, const TMixerSetup& setup);
// Writes what has no event to hold it: each channel's settings right before
// its first note, the banks before the first program change, the drum
// parameters before channel 10's first note, all in one pass over the song;
// then the rhythm modes (the channel's message changed where it is, or a new
// one before the first channel event).  Saved copies follow.
TSetupInsertResult InsertMissingSetup(TSongEngine& song, TMixerSetup& setup);
// The report line of an apply: message 434, or what was skipped.
std::string SetupReport(const TSongEngine& song, const TSetupInsertResult& result);

// The whole apply on an engine that no player reads: values in place,
// insertions, the report line, and the model read again.
void ApplySetup(TSongEngine& song, TMixerSetup& setup);
