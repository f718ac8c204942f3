// Texts of the event list columns (offset, M:B:T, channel, event, data), shared
// by the main window's grid and `solfex list`.  Texts are code page 1250 bytes
// like the song's own text; callers convert at the screen or terminal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "timing/MeterWalk.h"
#include "SongContainer.h"

class InstrumentDefFile;
class TIniFile;

namespace evlist {

// "Sequence Number" ... for a meta type; nullptr when the type has no name.
const char* MetaName(int type);
// "C-Maj", "G-min"; a value outside -7..7 shows as its number ("9-Maj").
std::string KeySignatureText(int sharpsByte, int mode);
// GS part label of a Roland data set ("1".."16", "10", "MAP1"), empty otherwise.
std::string GsPartLabel(const TEventTab& e);
// Name of a System Exclusive event; Roland messages are looked up in the
// SysEx definition file (may be null).
std::string SysExName(const TEventTab& e, const TIniFile* sysexDef);
// "GM000#Melody: ", "DRUM#Drums: ", "BLAD#Error: ".
std::string ProgramGroupLabel(int program, bool drum);
// Two upper-case hex digits and a blank per cell from `first` on.
std::string HexCells(const TEventTab& e, size_t first);

}  // namespace evlist

// Computes the column texts of events of one song.  Positions and banks come
// from checkpoints of the meter walk kept every kStride events, so a row far
// into a long song costs at most kStride steps; any edit must call Invalidate.
class TEventListText {
 public:
  static constexpr int kStride = 256;

  explicit TEventListText(const TSongContainer& song) : song_(song) {}

  const InstrumentDefFile* Instruments = nullptr;  // voice names
  const TIniFile* SysExDef = nullptr;              // Roland SysEx names (only from a file with [MAIN] TEST=1)
  std::string UnknownMidiText = "Unknown MIDI event";
  std::string UnknownMetaText = "Unknown META event";

  // Forget the checkpoints (the song changed).
  void Invalidate() { checkpoints_.clear(); }

  std::string Offset(int index) const;
  std::string Position(int index);
  std::string Channel(int index) const;
  std::string Name(int index) const;
  std::string Data(int index);
  // The same as UTF-8 for the screen and the terminal: a text event's
  // characters read in the song's text encoding, the rest from code page 1250.
  std::string NameUtf8(int index) const;
  std::string DataUtf8(int index);

  // Bar, beat (both from 1) and tick within the beat of an event.
  void BarBeatTick(int index, int64_t& bar, int64_t& beat, int64_t& tick);
  // True when a time signature at `index` lies on a bar line and takes effect.
  bool TimeSignatureTakesEffect(int index);
  // Bank number (MSB * 128 + LSB) of a channel just before event `index`.
  int BankBefore(int index, int channel);
  // Voice name shown for the program change at `index`: name + " [" program+1 "]".
  std::string VoiceText(int index);
  // Whether a channel is a rhythm part just before event `index`: channel
  // 10 unless a GS "use for rhythm part" message says otherwise.
  bool RhythmPartBefore(int index, int channel);

 private:
  struct State {
    TMeterWalk walk;
    uint16_t bank[16] = {};
    uint16_t rhythm = 1 << 9;  // one bit per channel
  };
  // Applies one event to the state; returns whether it is a time signature that took effect.
  bool Step(State& st, const TEventTab& e) const;
  // State before event `index` (index may equal the song size).
  State StateBefore(int index);

  const TSongContainer& song_;
  std::vector<State> checkpoints_;  // checkpoints_[k]: state before event k * kStride
};
