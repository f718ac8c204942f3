// The vocal harmony creator's operations: the melody channel's clean-up
// (gluing, modulator removal) and the chord channel built from the
// accompaniment's notes or from chord name events.  Each is one pass over
// the song; deletions are marked and removed in one splice.
#include <algorithm>

#include "Format.h"
#include "MidiSong.h"
#include "range/EventSplice.h"

namespace {
constexpr int32_t kChordNameStatus = 0xFF7F;  // sequencer specific meta event

// An event on `channel` counts when it is polyphonic or channel aftertouch, or a controller
// numbered 1, 2, 76, 77 or 78 in cell 2.
bool IsModulatorOf(const TEventTab& e, int channel) {
  if (!cell::IsOnChannel(e, channel)) return false;
  switch (cell::KindOf(e)) {
    case cell::Kind::PolyAftertouch:
    case cell::Kind::ChannelAftertouch: return true;
    case cell::Kind::Controller: {
      const int cc = e[2];
      return cc == 1 || cc == 2 || cc == 76 || cc == 77 || cc == 78;
    }
    default: return false;
  }
}

// A block chord of the mask's pitch classes from key 60 up, `length` ticks
// long, as absolute-tick events for MergeEvents.
void AddBlockChord(TEventList& out, int64_t tick, uint16_t mask, int channel, int velocity, int64_t length) {
  // Bits 0, 4 and 7 give keys 60, 64 and 67. Each note ends with a velocity-0 event of the same
  // status, `length` ticks later.
  const int32_t st = cell::NoteStatus(channel);
  for (int k = 0; k < 12; ++k) {
    if (!((mask >> k) & 1)) continue;
    out.push_back({static_cast<int32_t>(tick), st, 60 + k, velocity});
    out.push_back({static_cast<int32_t>(tick + length), st, 60 + k, 0});
  }
}

// Layout B chord type byte to the chord table's type, -1 when unknown.
int ChordTypeB(int byte) {
  switch (byte) {
    case 0: case 4: return 0;
    case 1: case 6: return 1;
    case 2: case 3: case 5: return 2;
    case 7: return 17;
    case 8: case 12: return 7;
    case 9: return 8;
    case 10: case 13: case 14: return 9;
    case 11: return 10;
    case 15: case 16: return 11;
    case 17: return 15;
    case 18: return 21;
    case 19: case 22: case 23: case 24: case 25: case 26: case 27: return 12;
    case 20: return 14;
    case 21: return 13;
    case 28: return 19;
    case 29: return 18;
    case 32: return 4;
    case 33: return 5;
    case 35: return 3;
    case 36: return 20;
    case 37: return 16;
    default: return -1;
  }
}

bool HasChordNameLayout(const TEventTab& e, int b1, int b2, int b3) {
  // At least ten cells are required, so cells 6 and 7, which ChordNameMask reads, always exist.
  return e.size() >= 10 && e[1] == kChordNameStatus && e[2] == 7 && e[3] == b1 && e[4] == b2 && e[5] == b3;
}
}  // namespace

// Division 480 gives 120 ticks. Division 2 gives 0, which is raised to 1, so no chord note ends at
// the tick where it starts.
int64_t TMidiSong::ChordNoteLength() const { return std::max<int64_t>(1, Division / 4); }

int TMidiSong::GlueNotes(int channel) {
  TouchAll();
  if (!IsValid || channel < 0 || channel > 15) return 0;
  const int last = LastIndex();
  std::vector<uint8_t> gone(SongEvents.size(), 0);
  int count = 0;
  for (int i = 0; i < last; ++i) {
    const TEventTab& off = SongEvents[i];
    // Only a velocity-0 Note On on `channel` starts a search, and one already taken as a partner
    // is passed over.
    if (gone[i] || !cell::IsNoteOff(off) || !cell::Is(off, cell::Kind::NoteOn) || cell::Channel(off) != channel)
      continue;
    // The same key struck again at this very tick continues the note.
    for (int j = i + 1; j < last && SongEvents[j][0] == 0; ++j) {
      const TEventTab& on = SongEvents[j];
      // The partner needs the same status, hence the same channel, and the same key. Marking both
      // joins two notes of key 60 that meet at one tick into one note, and the break lets each
      // note-off take at most one note-on.
      if (gone[j] || !cell::IsNoteOn(on) || on[1] != off[1] || on[2] != off[2]) continue;
      gone[j] = gone[i] = 1;
      ++count;
      break;
    }
  }
  splice::RemoveMarked(SongEvents, gone);
  AddReport(Format(Msg(163), channel + 1, count));
  return count;
}

int TMidiSong::RemoveModulators(int channel) {
  TouchAll();
  if (!IsValid || channel < 0 || channel > 15) return 0;
  const int last = LastIndex();
  std::vector<uint8_t> gone(SongEvents.size(), 0);
  int count = 0;
  for (int i = 0; i < last; ++i)
    if (IsModulatorOf(SongEvents[i], channel)) {
      gone[i] = 1;
      ++count;
    }
  splice::RemoveMarked(SongEvents, gone);
  AddReport(Format(Msg(185), channel + 1, count));
  return count;
}

// Beats without a chord do not reset `lastChord`, so the sequence C, none, C, G counts 2.
int TMidiSong::ChordChanges(const TAkorBaza& beats) const {
  int changes = 0;
  int lastChord = -1;
  for (const TChordBeat& b : beats)
    if (IsChordMask(b.Mask) && b.Mask != lastChord) {
      ++changes;
      lastChord = b.Mask;
    }
  return changes;
}

// Chooses, among the channels in `mask`, the set whose merged beats give the most chord changes,
// writes that set into `mask` and returns its count.
int TMidiSong::CountChords(uint16_t& mask) const {
  if (!IsValid) return 0;
  TAkorBaza beats;
  std::array<int, 16> n{};
  for (int i = 0; i < 16; ++i)
    if ((mask >> i) & 1) {
      BeatChords(static_cast<uint16_t>(1u << i), beats);
      n[i] = ChordChanges(beats);
    }
  int r = 9;
  for (int i = 0; i < 16; ++i)
    if (n[i] > n[r]) r = i;
  uint16_t candidates = 0;
  const int floor = n[r];
  for (int i = 0; i < 16; ++i) {
    // With a leader of 20 changes, a channel with 5 gives 25 and stays, while one with 4 gives
    // exactly 20 and is dropped. Channels outside `mask` have 0 and never stay.
    if (n[i] * 5 > floor) {  // more than a fifth of the leader's chords
      candidates = static_cast<uint16_t>(candidates | (1u << i));
    } else {
      n[i] = 0;
    }
  }
  int best = 0;
  for (;;) {
    const bool lastRound = std::all_of(n.begin(), n.end(), [](int x) { return x == 0; });
    BeatChords(candidates, beats);
    const int together = ChordChanges(beats);
    // `best` starts at 0, so the first set always lands in `mask`. A later, smaller set that
    // reaches the same count replaces it.
    if (together >= best) {
      mask = candidates;
      best = together;
    }
    if (lastRound) break;
    // The next set tried is the best set so far minus the leader, and zeroing the leader's count
    // lets the rescan pick the next strongest. With A at 10 and B at 5, the sets tried are A+B,
    // then the best without A, then the best without B; that last one is tried after every count
    // is 0.
    candidates = static_cast<uint16_t>(mask & ~(1u << r));
    n[r] = 0;
    for (int i = 0; i < 16; ++i)
      if (n[i] > n[r]) r = i;
  }
  return best;
}

// Repeated chords are skipped as in ChordChanges. When no note was made, the count is returned
// with nothing merged or reported.
int TMidiSong::CompileChords(uint16_t mask, int target) {
  TouchAll();
  if (!IsValid || target < 0 || target > 15) return 0;
  TAkorBaza beats;
  BeatChords(mask, beats);
  TEventList notes;
  int count = 0, lastChord = -1;
  const int64_t length = ChordNoteLength();
  for (const TChordBeat& b : beats) {
    if (!IsChordMask(b.Mask) || b.Mask == lastChord) continue;
    AddBlockChord(notes, b.Tick, b.Mask, target, 120, length);
    ++count;
    lastChord = b.Mask;
  }
  if (notes.empty()) return count;
  MergeEvents(notes, 0);
  AddReport(Format(Msg(164), count));
  return count;
}

int TMidiSong::CompileChordNames(int target) {
  TouchAll();
  if (!IsValid || target < 0 || target > 15) return 0;
  TEventList notes;
  int count = 0, lastMask = -1;
  const int64_t length = ChordNoteLength();
  const int last = LastIndex();
  int64_t tick = 0;
  for (int i = 0; i < last; ++i) {
    // Summing the delta cells gives the absolute tick that MergeEvents takes.
    tick += SongEvents[i][0];
    if (SongEvents[i][1] != kChordNameStatus) continue;
    const int m = ChordNameMask(i);
    // 0xFFFF marks an event that ChordNameMask cannot read.
    if (m == 0xFFFF || m == lastMask) continue;
    AddBlockChord(notes, tick, static_cast<uint16_t>(m), target, 80, length);
    ++count;
    lastMask = m;
  }
  if (count == 0) return 0;
  MergeEvents(notes, 0);
  AddReport(Format(Msg(164), count));
  return count;
}

// Channels that a GS rhythm-part message marks as rhythm are cleared. Non-SysEx events get 255,
// which fails the range test, and a message that makes 9 a normal part does not add 9 back.
uint16_t TMidiSong::AutoChordChannels() const {
  uint16_t mask = 0xFFFF & ~(1u << 9);
  if (!IsValid) return mask;
  const int last = LastIndex();
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    bool rhythm = false;
    const int c = e[1] == status::SysEx ? GsRhythmPartChannelOf(e, rhythm) : 255;
    if (c <= 15 && rhythm) mask = static_cast<uint16_t>(mask & ~(1u << c));
  }
  return mask;
}

int TMidiSong::CountChordNameEvents() const {
  if (!IsValid) return 0;
  int count = 0;
  const int last = LastIndex();
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    if (HasChordNameLayout(e, 0x42, 0x60, 0x08) || HasChordNameLayout(e, 0x43, 0x7B, 0x01)) ++count;
  }
  return count;
}

int TMidiSong::ChordNameMask(int index) const {
  if (!ValidIndex(index)) return 0xFFFF;
  const TEventTab& e = SongEvents[static_cast<size_t>(index)];
  int root = -1, type = -1;
  // In layout A the type is in cell 6 and the root 0-11 in cell 7. Types 22 and 23 become 20 and
  // 21, and any other type above 19 leaves -1.
  if (HasChordNameLayout(e, 0x42, 0x60, 0x08)) {
    const int b4 = e[6], b5 = e[7];
    if (b5 >= 0 && b5 <= 11) root = b5;
    if (b4 >= 0 && b4 <= 19) type = b4;
    else if (b4 == 22) type = 20;
    else if (b4 == 23) type = 21;
  } else if (HasChordNameLayout(e, 0x43, 0x7B, 0x01) || HasChordNameLayout(e, 0x43, 0x73, 0x09)) {
    static const int kLetter[8] = {-1, 0, 2, 4, 5, 7, 9, 11};  // C D E F G A B
    // The low nibble is the letter 1-7 (C to B) and the high nibble the accidental, with 3 meaning
    // none. So 0x45 is G raised to 8, and 0x21 is C lowered to -1, which becomes 11.
    const int letter = e[6] & 0x0F, accidental = (e[6] >> 4) & 0x0F;
    if (e[6] >= 0 && e[6] <= 0x7F && letter >= 1 && letter <= 7 && accidental <= 6)
      root = ((kLetter[letter] + accidental - 3) % 12 + 12) % 12;  // C flat is B, not -1
    type = ChordTypeB(e[7]);
  }
  if (root < 0 || type < 0) return 0xFFFF;
  return ChordMasks[static_cast<size_t>(root)][static_cast<size_t>(type)];
}

// Gathers for one channel its note count, the bank and program in force at its first sounding
// note, modulator use, bend range, aftertouch peaks and rhythm mode.
TMelodyInfo TMidiSong::MelodyInfo(int channel) const {
  TMelodyInfo info;
  if (!IsValid || channel < 0 || channel > 15) return info;
  info.RhythmMode = channel == 9 ? 1 : 0;
  int msb = 0, lsb = 0, program = 0;
  bool noteSeen = false;
  const int last = LastIndex();
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    bool rhythm = false;
    if (e[1] == status::SysEx && GsRhythmPartChannelOf(e, rhythm) == channel) {
      // The map in cell 10 sets the mode, or the rhythm flag does when the message is shorter;
      // channel 9 starts in rhythm mode.
      info.RhythmMode = e.size() > 10 ? e[10] : (rhythm ? 1 : 0);
      continue;
    }
    if (!cell::IsOnChannel(e, channel)) continue;
    switch (cell::KindOf(e)) {
      case cell::Kind::NoteOn:
        if (e[3] > 0) {
          ++info.Notes;
          if (!noteSeen) {
            noteSeen = true;
            info.BankMsb = msb;
            info.BankLsb = lsb;
            info.Program = program;
          }
        }
        break;
      case cell::Kind::Controller:
        // Bank and program events after the first sounding note are ignored. With no sounding note
        // at all, the last ones seen are reported.
        if (!noteSeen && e[2] == 0) msb = e[3];
        if (!noteSeen && e[2] == 32) lsb = e[3];
        if (IsModulatorOf(e, channel)) info.Modulators = true;
        break;
      case cell::Kind::Program:
        if (!noteSeen) program = e[2];
        break;
      case cell::Kind::PitchBend: {
        const int v = cell::BendValue(e);
        info.LowBend = std::min(info.LowBend, v);
        info.HighBend = std::max(info.HighBend, v);
        break;
      }
      case cell::Kind::PolyAftertouch: info.MaxPolyAftertouch = std::max(info.MaxPolyAftertouch, e[3]); break;
      case cell::Kind::ChannelAftertouch: info.MaxChannelAftertouch = std::max(info.MaxChannelAftertouch, e[2]); break;
      default: break;
    }
  }
  if (!noteSeen) {
    info.BankMsb = msb;
    info.BankLsb = lsb;
    info.Program = program;
  }
  return info;
}
