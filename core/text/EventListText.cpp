/*
 * Builds the text of each event-list column for a song: offset, bar/beat position, channel, event
 * name and data. The evlist helpers turn raw cells into labels; they read missing cells as 0 and
 * count only the data cells that are really present. Position, voice names and the time-signature
 * mark depend on every earlier event: the meter walk, each channel's bank and the rhythm-part
 * bits. StateBefore rebuilds this state with Step, starting from cached checkpoints taken every
 * kStride events rather than from the first event. The Utf8 variants convert the code page 1250
 * results for display.
 */
#include "text/EventListText.h"

#include <cstdio>

#include "EventCells.h"
#include "files/IniFile.h"
#include "gs/InstrumentDef.h"
#include "MidiSong.h"
#include "gs/Names.h"
#include "text/Cp1250.h"
#include "text/SongText.h"
#include "gs/SysExDef.h"

namespace evlist {
namespace {
const char kHex[] = "0123456789ABCDEF";

// Gives the low byte as two uppercase hex digits. For example 58 gives "3A"; bits above the low
// byte are dropped.
std::string Hex2(int v) { return {kHex[(v >> 4) & 0xF], kHex[v & 0xF]}; }

// A cell past the end of the record reads as 0, so a short record yields zeros instead of a read
// out of bounds.
int Cell(const TEventTab& e, size_t i) { return i < e.size() ? e[i] : 0; }
// Data byte k (0-based) of a SysEx or meta event: cell 3 + k.
int D(const TEventTab& e, int k) { return Cell(e, 3 + static_cast<size_t>(k)); }
// Returns the smaller of the length cell and the number of cells after cell 2. For example a
// length of 10 with 6 cells present gives 6. A negative length cell gives a negative count, so
// loops over the data do not run.
int DataCount(const TEventTab& e) {
  // The length cell may disagree with the record; trust only what is there.
  const int n = e.size() > 2 ? e[2] : 0;
  const int have = e.size() > 3 ? static_cast<int>(e.size()) - 3 : 0;
  return n < have ? n : have;
}
}  // namespace

// Takes the meta type as the low byte of the status. A type missing from this list returns
// nullptr, which Name shows as UnknownMetaText.
const char* MetaName(int type) {
  switch (type) {
    case 0x00: return "Sequence Number";
    case 0x01: return "Text";
    case 0x02: return "Copyright";
    case 0x03: return "Sequence Name";
    case 0x04: return "Instrument";
    case 0x05: return "Lyric";
    case 0x06: return "Marker";
    case 0x07: return "Cue Point";
    case 0x20: return "MIDI Channel";
    case 0x21: return "MIDI Port";
    case 0x2F: return "End of Track";
    case 0x51: return "Tempo";
    case 0x54: return "SMTPE Offset";
    case 0x58: return "Time Signature";
    case 0x59: return "Key Signature";
    case 0x7F: return "Specyfic sequencer-Meta Event";
    default: return nullptr;
  }
}

std::string KeySignatureText(int sharpsByte, int mode) {
  static const char* const kMajor[15] = {"Cb", "Gb", "Db", "Ab", "Eb", "Hb", "F", "C",
                                         "G",  "D",  "A",  "E",  "H",  "F#", "C#"};
  static const char* const kMinor[15] = {"Ab", "Eb", "Hb", "F",  "C",  "G",  "D", "A",
                                         "E",  "H",  "F#", "C#", "G#", "D#", "A#"};
  // The byte is read as signed, so 0xFD gives -3. That selects index 4, which is "Eb-Maj" for mode
  // 0 or "C-min" for any other mode.
  const int sf = static_cast<int8_t>(static_cast<uint8_t>(sharpsByte));
  // A broken file may carry any byte: show its number rather than read past the table.
  const std::string key = (sf < -7 || sf > 7) ? std::to_string(sf) : (mode == 0 ? kMajor : kMinor)[sf + 7];
  return key + (mode == 0 ? "-Maj" : "-min");
}

std::string GsPartLabel(const TEventTab& e) {
  const int n = DataCount(e);
  // A label is given only when ClassifySysEx gives 3, there are more than 9 data bytes and data
  // bytes 2 and 3 hold the listed values. Anything else gets an empty label.
  if (TMidiSong::ClassifySysEx(e) != 3 || n <= 9 || D(e, 2) != 0x42 || D(e, 3) != 0x12) return {};
  const int d5 = D(e, 5);
  if (D(e, 4) == 0x40) {
    // The high nibble of data byte 5 must be 1 to 4. The low nibble maps 0 to "10", 1 to 9 to
    // themselves and 10 to 15 one higher, so 0x1A gives "11".
    const int block = d5 >> 4, part = d5 & 0xF;
    if (block < 1 || block > 4) return {};
    if (part == 0) return "10";
    return std::to_string(part <= 9 ? part : part + 1);
  }
  // The high nibble counts from 1 here, so 0x00 gives "MAP1" and 0x10 gives "MAP2".
  if (D(e, 4) == 0x41) return "MAP" + std::to_string((d5 >> 4) + 1);
  return {};
}

std::string SysExName(const TEventTab& e, const TIniFile* sysexDef) {
  const int n = DataCount(e);
  // Only classes 0 and 9 are split further, by data count and data bytes 2 and 3. Class 3 is named
  // by the Roland definitions, and any class not listed falls to the generic name.
  switch (TMidiSong::ClassifySysEx(e)) {
    case 0:
      if (n == 5 && D(e, 2) == 9) {
        if (D(e, 3) == 1) return "GM System On";
        if (D(e, 3) == 2) return "GM System Off";
        if (D(e, 3) == 3) return "GM2 System On";
      }
      if (n == 20 && D(e, 2) == 8 && D(e, 3) == 8) return "Universal Scale/Octave Tuning";
      return "Universal Non Real Time Messages";
    case 1: return "Yamaha XG System Exclusive";
    case 2: return "Yamaha Clavinova Compliance";
    case 4:
    case 6: return "System Exclusive of Korg";
    case 5: return "System Exclusive of Yamaha";
    case 11: return "Yamaha XG Works ON";
    case 9:
      if (n == 7) {
        if (D(e, 3) == 1) return "Universal Master Volume";
        if (D(e, 3) == 3) return "Universal Master Fine Tune";
        if (D(e, 3) == 4) return "Universal Master Coarse Tune";
      }
      if (n == 14) return "Universal Global Reverb";
      if (n == 20) return "Universal Global Chorus";
      return "Universal Real Time Messages";
    case 3: return sysex::RolandName(e, sysexDef);
    default: return "System Exclusive";
  }
}

std::string ProgramGroupLabel(int program, bool drum) {
  // The drum check comes before the range check, so a drum channel is labelled even when its
  // program is out of range.
  if (drum) return "DRUM#Drums: ";
  if (program < 0 || program >= 128) return "BLAD#Error: ";
  // First program of the group of every program number.
  static const unsigned char kGroup[128] = {
      0,   0,   0,   0,   4,   4,   6,   4,   8,   8,   8,   8,   8,   8,   8,   8,   16,  16,  16,
      19,  16,  21,  22,  23,  24,  24,  26,  26,  26,  29,  29,  29,  32,  33,  33,  33,  33,  33,
      33,  33,  40,  40,  40,  40,  40,  45,  46,  47,  48,  48,  48,  48,  52,  52,  52,  55,  56,
      56,  56,  56,  56,  61,  61,  61,  64,  64,  64,  64,  68,  68,  68,  68,  72,  72,  72,  75,
      72,  72,  72,  79,  80,  80,  80,  80,  80,  80,  80,  80,  88,  88,  88,  88,  88,  88,  88,
      88,  96,  96,  96,  96,  96,  96,  96,  96,  104, 105, 104, 104, 104, 109, 110, 104, 112, 112,
      112, 112, 112, 112, 112, 112, 120, 120, 120, 120, 120, 120, 120, 120};
  char buf[8];
  // The buffer has room for "GM", three digits and the terminator. For example program 0 reads
  // kGroup[0] = 0 and gives "GM000#Melody: ".
  std::snprintf(buf, sizeof buf, "GM%03d", kGroup[program]);
  return std::string(buf) + "#Melody: ";
}

// Each cell from `first` on becomes its low byte in hex followed by a space, so a non-empty result
// ends with a space.
std::string HexCells(const TEventTab& e, size_t first) {
  std::string out;
  out.reserve((e.size() > first ? e.size() - first : 0) * 3);
  for (size_t i = first; i < e.size(); ++i) {
    out += Hex2(e[i] & 0xFF);
    out += ' ';
  }
  return out;
}

}  // namespace evlist

// --- column texts ------------------------------------------------------------

bool TEventListText::Step(State& st, const TEventTab& e) const {
  // A record without a status cell changes no state and reports false.
  if (e.size() < 2) return false;
  const int32_t s = e[1];
  if (cell::Is(e, cell::Kind::Controller)) {
    uint16_t& bank = st.bank[cell::ChannelOf(s)];
    // Controller 0 replaces the high seven bits and controller 32 the low seven. For example, from
    // bank 0, controller 0 with value 1 gives 128, and then controller 32 with value 5 gives 133.
    if (e[2] == 0) bank = static_cast<uint16_t>((e[3] & 0x7F) * 128 + bank % 128);
    else if (e[2] == 32) bank = static_cast<uint16_t>((bank & ~0x7F) | (e[3] & 0x7F));
  }
  if (s == status::SysEx) {
    bool rhythm = false;
    const int channel = TMidiSong::GsRhythmPartChannelOf(e, rhythm);
    // A returned channel of 16 or more changes no rhythm bit.
    if (channel < 16) {
      if (rhythm) st.rhythm = static_cast<uint16_t>(st.rhythm | (1u << channel));
      else st.rhythm = static_cast<uint16_t>(st.rhythm & ~(1u << channel));
    }
  }
  // The result is what the meter walk reports for this event. TimeSignatureTakesEffect passes it
  // on.
  return st.walk.Step(e);
}

// Checkpoint k holds the state before event k*kStride. With a stride S, index 2S+3 copies
// checkpoint 2 and steps three events. The cache is built only from the events as they stand, so a
// checkpoint describes only the events that were present when it was taken.
TEventListText::State TEventListText::StateBefore(int index) {
  const int size = static_cast<int>(song_.SongEvents.size());
  // An index past the end is clamped, so the state covers the whole song.
  if (index > size) index = size;
  if (checkpoints_.empty()) checkpoints_.push_back(State{TMeterWalk(song_.Division), {}});
  const size_t want = static_cast<size_t>(index / kStride);
  // Extend the checkpoints from the last one up to the needed one.
  while (checkpoints_.size() <= want) {
    State st = checkpoints_.back();
    const int from = static_cast<int>(checkpoints_.size() - 1) * kStride;
    // The events needed here all exist: a checkpoint is built only up to index/kStride, and index
    // is at most the size.
    for (int i = from; i < from + kStride; ++i) Step(st, song_.SongEvents[static_cast<size_t>(i)]);
    checkpoints_.push_back(st);
  }
  State st = checkpoints_[want];
  for (int i = static_cast<int>(want) * kStride; i < index; ++i) Step(st, song_.SongEvents[static_cast<size_t>(i)]);
  return st;
}

void TEventListText::BarBeatTick(int index, int64_t& bar, int64_t& beat, int64_t& tick) {
  State st = StateBefore(index);
  // The event itself is stepped too, so its own delta counts toward the position shown.
  if (song_.ValidIndex(index)) Step(st, song_.SongEvents[static_cast<size_t>(index)]);
  const TBarBeat p = st.walk.At(st.walk.Tick());
  bar = p.Bar;
  beat = p.Beat;
  tick = p.Tick;
}

bool TEventListText::TimeSignatureTakesEffect(int index) {
  if (!song_.ValidIndex(index)) return false;
  State st = StateBefore(index);
  return Step(st, song_.SongEvents[static_cast<size_t>(index)]);
}

// The channel is masked to 0-15, so channel 17 reads channel 1's bank.
int TEventListText::BankBefore(int index, int channel) { return StateBefore(index).bank[channel & 0xF]; }

bool TEventListText::RhythmPartBefore(int index, int channel) {
  return (StateBefore(index).rhythm >> (channel & 0xF)) & 1;
}

std::string TEventListText::Offset(int index) const {
  if (!song_.ValidIndex(index)) return {};
  // Shows the raw delta cell, not the absolute tick.
  return std::to_string(song_.SongEvents[static_cast<size_t>(index)][0]);
}

std::string TEventListText::Position(int index) {
  if (!song_.ValidIndex(index)) return {};
  TBarBeat p;
  BarBeatTick(index, p.Bar, p.Beat, p.Tick);
  return TMeterWalk::PositionText(p).Str();
}

std::string TEventListText::Channel(int index) const {
  if (!song_.ValidIndex(index)) return {};
  const TEventTab& e = song_.SongEvents[static_cast<size_t>(index)];
  if (e.size() < 2) return {};
  // Channel statuses show a 1-based channel, so channel 0 shows as "1".
  if (cell::IsChannelStatus(e[1])) return std::to_string(cell::ChannelOf(e[1]) + 1);
  if (e[1] == status::SysEx) return evlist::GsPartLabel(e);
  return {};
}

std::string TEventListText::Name(int index) const {
  if (!song_.ValidIndex(index)) return {};
  const TEventTab& e = song_.SongEvents[static_cast<size_t>(index)];
  if (e.size() < 2) return UnknownMidiText;
  const int32_t s = e[1];
  const int d1 = evlist::Cell(e, 2), d2 = evlist::Cell(e, 3);
  switch (cell::KindOf(s)) {
    // A Note On with velocity 0 is shown as a Note Off.
    case cell::Kind::NoteOn: return (d2 > 0 ? "Note  On  [" : "Note  Off [") + std::string(NoteName(d1 & 0x7F)) + "]";
    case cell::Kind::PolyAftertouch: return "Poli After  [" + std::string(NoteName(d1 & 0x7F)) + "]";
    case cell::Kind::Controller: return std::string(ControllerNames[static_cast<size_t>(d1 & 0x7F)]);
    case cell::Kind::Program: return "Program Change";
    case cell::Kind::ChannelAftertouch: return "Channel After";
    case cell::Kind::PitchBend: return "Pitch Bend";
    default: break;
  }
  // Only a definition file marked as one names Roland messages.
  if (s == status::SysEx) return evlist::SysExName(e, sysex::UsableDefinitions(SysExDef));
  if (cell::IsMetaStatus(s)) {
    // Meta statuses are named by their low byte.
    const char* name = evlist::MetaName(s & 0xFF);
    return name ? name : UnknownMetaText;
  }
  return UnknownMidiText;
}

std::string TEventListText::VoiceText(int index) {
  // Called only from Data for a Program event whose index has already been checked. The bank and
  // rhythm bit come from the state before this event.
  const TEventTab& e = song_.SongEvents[static_cast<size_t>(index)];
  const int program = evlist::Cell(e, 2);
  const State st = StateBefore(index);
  const int channel = cell::ChannelOf(e[1]);
  const int bank = st.bank[channel];
  const bool drums = (st.rhythm >> channel) & 1;
  // Without instrument definitions the name is "value". The program shows 1-based, so program 0
  // shows "[1]".
  const std::string name = !Instruments ? std::string("value")
                           : drums      ? Instruments->DrumSetName(bank, program)
                                        : Instruments->VoiceName(bank, program);
  return name + " [" + std::to_string(program + 1) + "]";
}

std::string TEventListText::Data(int index) {
  if (!song_.ValidIndex(index)) return {};
  const TEventTab& e = song_.SongEvents[static_cast<size_t>(index)];
  if (e.size() < 2) return {};
  const int32_t s = e[1];
  const int d1 = evlist::Cell(e, 2), d2 = evlist::Cell(e, 3);
  switch (cell::KindOf(s)) {
    case cell::Kind::NoteOn: return "veloc [" + std::to_string(d2) + "]";
    case cell::Kind::PolyAftertouch: return "value [" + std::to_string(d2) + "]";
    case cell::Kind::Controller: return (d1 == 0 || d1 == 32 ? "bank [" : "value [") + std::to_string(d2) + "]";
    case cell::Kind::Program: return VoiceText(index);
    case cell::Kind::ChannelAftertouch: return "value [" + std::to_string(d1) + "]";
    // The two seven-bit data bytes form a 14-bit value centred on 8192. For example d1 = 0 and d2
    // = 64 give 0, and d1 = d2 = 127 give 8191.
    case cell::Kind::PitchBend: return "value [" + std::to_string(d2 * 128 + d1 - 8192) + "]";
    default: break;
  }
  if (cell::IsText(e)) {
    std::string text;
    const int n = evlist::DataCount(e);
    text.reserve(static_cast<size_t>(n));
    // The loop runs over DataCount, so a length cell larger than the record never reads past it.
    for (int k = 0; k < n; ++k) {
      const char c = static_cast<char>(evlist::D(e, k) & 0xFF);
      text += c == '\r' ? '\x95' : c;
    }
    return text;
  }
  if (s == status::Tempo) {
    // The three data bytes form microseconds per quarter note. 60000000 divided by that gives
    // beats per minute, so 500000 shows as 120.
    const int64_t us = (evlist::D(e, 0) << 16) | (evlist::D(e, 1) << 8) | evlist::D(e, 2);
    // A tempo of 0 microseconds cannot be played; show 0 instead of dividing by it.
    return std::to_string(us > 0 ? 60000000 / us : 0);
  }
  if (s == status::TimeSignature) {
    const int power = evlist::D(e, 1);
    // Data bytes 3 and 6 show "6/8". A power of 31 or more is written as "2^n" instead of being
    // computed. The "*" marks a time signature for which the meter walk's step reports false.
    const std::string denominator = power < 31 ? std::to_string(1LL << power) : "2^" + std::to_string(power);
    return std::to_string(evlist::D(e, 0)) + "/" + denominator + (TimeSignatureTakesEffect(index) ? "" : "*");
  }
  if (s == status::KeySignature) return evlist::KeySignatureText(evlist::D(e, 0), evlist::D(e, 1));
  return evlist::HexCells(e, 3);
}

std::string TEventListText::NameUtf8(int index) const { return Cp1250ToUtf8(Name(index)); }

std::string TEventListText::DataUtf8(int index) {
  if (!song_.ValidIndex(index)) return {};
  const TEventTab& e = song_.SongEvents[static_cast<size_t>(index)];
  // Only meta types 0x01 to 0x07 (Text to Cue Point in MetaName) use the song's text conversion;
  // every other event converts its code page 1250 Data text.
  if (e.size() < 2 || e[1] < status::Meta + 0x01 || e[1] > status::Meta + 0x07) return Cp1250ToUtf8(Data(index));
  // A CR shows as a bullet, as in the code page 1250 text.
  std::string text = SongTextToUtf8(song_, EventTextBytes(e));
  std::string out;
  out.reserve(text.size());
  // Replacing CR byte by byte is enough, because a CR byte never appears inside a multi-byte UTF-8
  // sequence.
  for (char c : text) {
    if (c == '\r') out += "\xE2\x80\xA2";
    else out += c;
  }
  return out;
}
