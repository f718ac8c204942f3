// The module check: what a real Sound Canvas (or a faithful emulator) does
// with a song that the file itself does not show.
//
//  - The wire.  MIDI runs at 31,250 baud: 3,125 bytes a second, 0.32 ms a
//    byte.  The song's messages are sent in order, each as soon as its tick
//    is due and the wire is free, a channel message without its status byte
//    when it repeats the one before (running status; a SysEx ends it).  A
//    set-up message still on the wire when the next note of its channel is
//    due, or a burst holding set-up messages that makes a note wait more than
//    10 ms, is a finding: that is where the module reports "MIDI Buff. Full"
//    or plays the note with the old sound.
//  - The reset gap.  After a GS reset, GM System On or SC-88 System Mode Set
//    the module needs about 50 ms before it takes the next message.
//  - The voice the model lacks.  A bank select MSB/LSB and program that the
//    model's map does not hold; the module plays the sub-capital tone (the
//    same program in the bank rounded down to a multiple of 8) or, when that
//    is missing too, the capital tone of bank 0, which the finding names.
//  - The mode.  An SC-88 System Mode Set sent to a model without such a mode,
//    or a song that picks voices only the SC-88 map holds but sends only a GS
//    reset, which leaves an SC-88 in whatever mode it was.
//
// ApplyModuleFixes spreads the set-up before the song's first note (order
// kept, notes keep their ticks; one empty bar in front when the lead-in is
// too short), spreads a busy set-up burst later in the song (a reset and
// what follows it, or more than the wire takes before the next note) up to
// that note when it fits there, leaves 50 ms after each reset and replaces a
// missing voice by its capital tone, in one rewrite of the event list.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MidiSong.h"

class InstrumentDefFile;

namespace module {

// The time one byte takes on the wire, in microseconds.
constexpr int64_t kByteMicros = 320;
// The rest a module needs after a reset.
constexpr int64_t kResetGapMicros = 50000;
// How late a note may come before a burst counts.
constexpr int64_t kLateMicros = 10000;

// What the check knows of a model: its voices by bank and program, its drum
// sets, whether bank select LSB picks a map and whether it has the SC-88
// system modes.  Read from a definition file: [MAIN] Model, Maps (how many
// maps bank select LSB may pick, 0 when the model ignores LSB) and
// SystemMode (1 when it knows SC-88 System Mode Set); [VOICE] Patch[MSB*128+LSB]
// sections of program=name, [DRUM] Patch[0] the drum sets.
struct TModuleMap {
  std::string Model;   // "SC-55"
  int Maps = 0;
  bool SystemMode = false;
  // [MAIN] Partial=1: the map lists only part of the model's voices, so a
  // voice it lacks is only a note and the fix leaves it.
  bool Partial = false;
  // Bank (MSB*128+LSB as the file writes it) -> program -> name.
  std::map<int, std::map<int, std::string>> Voices;
  std::map<int, std::string> DrumSets;
  // The SC-55 map, which bank select LSB 1 picks on a model with maps (and
  // against which the check tells the voices only the SC-88 map holds).
  const TModuleMap* Base = nullptr;

  static TModuleMap FromDef(const InstrumentDefFile& def);
  // The bank the file keys a MSB/LSB pair by: LSB counts only for a model
  // with maps, and LSB 0 is the model's own map.  -1 for an LSB past the maps.
  int BankKey(int msb, int lsb) const;
  bool HasVoice(int msb, int lsb, int program) const;
  // The capital tone's MSB for a voice the model lacks.
  int CapitalMsb(int msb, int lsb, int program) const;
  std::string VoiceName(int msb, int lsb, int program) const;
  bool HasDrumSet(int program) const { return DrumSets.empty() || DrumSets.count(program) > 0; }
  int FallbackDrumSet(int program) const;
};

enum class TKind {
  WireLate,      // a set-up message still on the wire when its channel's next note is due
  NoteLate,      // a burst with set-up messages makes a note wait more than 10 ms
  ResetGap,      // less than 50 ms after a reset
  MissingVoice,  // a bank and program the model does not have
  MissingDrums,  // a drum set the model does not have
  NoSystemMode,  // SC-88 System Mode Set on a model without it
  NeedsMode,     // voices of the SC-88 map after only a GS reset
};
constexpr int kKinds = 7;
enum class TSeverity { Error, Warning, Note };

TSeverity SeverityOf(TKind kind);
// Short stable names for the command line ("wire-late").
const char* KindName(TKind kind);
const char* SeverityName(TSeverity severity);
// The English message of a kind, with %1, %2... for MessageArgs.
const char* EnglishText(TKind kind);

struct TFinding {
  TKind Kind = TKind::WireLate;
  TSeverity Severity = TSeverity::Warning;  // SeverityOf(Kind), a note for a voice a partial map lacks
  int64_t Tick = 0;
  std::string BarBeat;
  int Channel = -1;  // 0-15, -1 for a SysEx or the song
  int Event = -1;    // index in SongEvents
  int64_t Micros = 0;  // how late, or how short the gap
  int Msb = 0, Lsb = 0, Program = 0;
  int FallbackMsb = 0;     // the capital tone's bank (MissingVoice) or drum set (MissingDrums)
  std::string Fallback;    // its name
};

// The fillings of a finding's message; `model` names the model ("SC-55").
std::vector<std::string> MessageArgs(const TFinding& f, const std::string& model);
// The message filled in: "%1" -> args[0] ...
std::string FillMessage(const std::string& text, const std::vector<std::string>& args);

struct TReport {
  std::vector<TFinding> Findings;
  bool AboveNotes() const;
  int Count(TKind kind) const;
};

// Kind of a SysEx for the check: 1 GS reset, 2 GM System On, 3 SC-88 System
// Mode Set, 0 anything else.
int ResetKind(const TEventTab& e);

TReport CheckModule(const TMidiSong& song, const TModuleMap& map);

struct TFixResult {
  int Moved = 0;      // set-up messages given a later tick
  int Revoiced = 0;   // voices replaced by their capital tone
  bool BarAdded = false;
  // Busy set-up bursts after the first note left as they were: spread, they
  // would not have left before the next note (or tempo change), and notes
  // are never moved.
  int NoRoom = 0;
  bool Changed() const { return Moved > 0 || Revoiced > 0 || BarAdded; }
};
// Whether ApplyModuleFixes has a fix for the finding on this map (the modes
// have none; a voice a partial map lacks is left).
bool HasFix(const TFinding& finding, const TModuleMap& map);
// Changes song.SongEvents (touching all of it) when there is anything to fix.
// With `only` (a finding of CheckModule on this song), fixes just that one:
// its voice, or the burst it belongs to (the lead-in or one later burst).
TFixResult ApplyModuleFixes(TMidiSong& song, const TModuleMap& map, const TFinding* only = nullptr);

}  // namespace module
