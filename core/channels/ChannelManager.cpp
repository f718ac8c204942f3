// The channels manager's reading of the song and its transposition command.
#include "channels/ChannelManager.h"

#include <algorithm>
#include <bit>
#include <map>

namespace {
// Indexed by pitch class with 0 as C; a 1 marks the five black keys, C#, D#, F#, G# and A#.
constexpr int kNoteOnlyBlackKeys[12] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0};

// Tonic pitch class of a key signature value (minor keys looked up three
// rows on, on the unsigned byte: 1-3 flats minor give 256-258).
int Tonic(int value) {
  // Major keys use the sharps byte as it is, and a minor key adds 3 first. Example: one sharp
  // gives 7 (G), and A minor, 0 + 3, gives 9. Bytes not listed give 0.
  switch (value) {
    case 0: case 256: return 0;
    case 1: case 257: return 7;
    case 2: case 258: return 2;
    case 3: return 9;
    case 4: return 4;
    case 5: case 249: return 11;
    case 6: case 250: return 6;
    case 7: case 251: return 1;
    case 8: case 252: return 8;
    case 9: case 253: return 3;
    case 10: case 254: return 10;
    case 255: return 5;
    default: return 0;
  }
}

// Spelling of the tonic rows (minor keys three rows on): sharps going up,
// flats going down where both spellings exist.
constexpr int kUp[15] = {0, 7, 2, 253, 4, 255, 6, 1, 252, 3, 254, 5, 0, 7, 2};
// Indexed by the new tonic, plus 3 for minor, so rows 12-14 are reached only by minor keys on
// tonics 9-11.
constexpr int kDown[15] = {0, 251, 2, 253, 4, 255, 250, 1, 252, 3, 254, 249, 0, 251, 2};
}  // namespace

int SongRhythmMode(const TMidiSong& song, int channel) {
  const int at = song.FindGsRhythmPart(channel);
  // Byte 10 of the matching SysEx record holds the mode, masked to 7 bits.
  if (at >= 0) return song.SongEvents[static_cast<size_t>(at)][10] & 0x7F;
  return channel == 9 ? 1 : 0;
}

TChannelSummaries ChannelSummaries(const TMidiSong& song, const TPendingShift& pending) {
  TChannelSummaries out{};
  // Set before the validity check, so an invalid song still reports channel 9 as a drum channel.
  for (int c = 0; c < 16; ++c) out[static_cast<size_t>(c)].RhythmMode = c == 9 ? 1 : 0;
  if (!song.IsValid) return out;
  std::array<bool, 16> noteSeen{};
  std::array<int, 16> msb{}, lsb{}, high{}, low{};
  // Lowest keys start at 127 and highest at 0, so min and max take the first note's key.
  low.fill(127);
  const int last = song.LastIndex();
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    if (e[1] == status::SysEx) {
      bool rhythm = false;
      const int c = TMidiSong::GsRhythmPartChannelOf(e, rhythm);
      if (c < 16) out[static_cast<size_t>(c)].RhythmMode = e[10] & 0x7F;
      continue;
    }
    if (!cell::IsChannel(e)) continue;
    const auto c = static_cast<size_t>(cell::Channel(e));
    TChannelSummary& s = out[c];
    switch (cell::KindOf(e)) {
      case cell::Kind::NoteOn:
        if (!cell::IsNoteOn(e)) break;
        noteSeen[c] = true;
        ++s.Notes;
        high[c] = std::max(high[c], cell::Key(e));
        low[c] = std::min(low[c], cell::Key(e));
        break;
      case cell::Kind::Controller:
        if (cell::Key(e) == 0) msb[c] = cell::Value(e);
        if (cell::Key(e) == 32) lsb[c] = cell::Value(e);
        break;
      case cell::Kind::Program:
        // The bank values are the latest CC 0 and CC 32 seen before the program change. A program
        // change after any note only sets LateProgram, so Program keeps the earlier value.
        if (noteSeen[c]) {
          s.LateProgram = true;
        } else {
          s.Program = cell::Value(e);
          s.BankMsb = msb[c];
          s.BankLsb = lsb[c];
        }
        break;
      default:
        break;
    }
  }
  for (size_t c = 0; c < 16; ++c)
    out[c].KeyRange = out[c].Notes > 0 ? high[c] * 256 + low[c] : 127;
  CountBlackKeys(song, pending, out);
  return out;
}

void CountBlackKeys(const TMidiSong& song, const TPendingShift& pending, TChannelSummaries& summaries) {
  std::array<uint16_t, 16> marked{};
  const int last = song.LastIndex();
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    if (!cell::IsNoteOn(e)) continue;
    const auto c = static_cast<size_t>(cell::Channel(e));
    // The shifted key taken as a byte, as the count always has.
    const int pc = static_cast<uint8_t>(cell::Key(e) + pending[c]) % 12;
    // One bit per pitch class, so popcount counts distinct black keys, not notes: ten C# notes
    // count as 1. Example of the byte cast: key 5 shifted by -12 is 249, which is pitch class 9.
    if (kNoteOnlyBlackKeys[pc]) marked[c] = static_cast<uint16_t>(marked[c] | (1u << pc));
  }
  for (size_t c = 0; c < 16; ++c)
    summaries[c].BlackKeys = summaries[c].RhythmMode == 0 ? std::popcount(marked[c]) : 0;
}

int MajorityTransposition(const TChannelSummaries& summaries, const TPendingShift& pending) {
  std::map<int, int> held;
  int n = 0;
  for (size_t c = 0; c < 16; ++c) {
    // Only melodic channels with notes vote, and a channel with pending 0 votes for 0.
    if (summaries[c].Notes == 0 || summaries[c].RhythmMode != 0) continue;
    ++n;
    ++held[pending[c]];
  }
  for (const auto& [value, count] : held)
    if (count > n / 2) return value;
  return 0;
}

int TransposedKeySignature(int sharpsByte, int minor, int semitones) {
  const int sf = sharpsByte & 0xFF;
  const int tonic = Tonic(minor ? sf + 3 : sf);
  // The double modulo keeps negative shifts in 0-11. Example: C major shifted by -1 gives n = 11,
  // row 11 of kDown, which is 249.
  const int n = ((tonic + semitones) % 12 + 12) % 12;
  const int row = minor ? n + 3 : n;
  return semitones >= 0 ? kUp[row] : kDown[row];
}

TTransposeBounds TranspositionBounds(const TChannelSummaries& summaries, const TPendingShift& pending) {
  TTransposeBounds b;
  for (size_t c = 0; c < 16; ++c) {
    const int p = pending[c];
    b.LowKey[c] = 0;
    b.HighKey[c] = 127;
    if (summaries[c].Notes == 0) continue;
    // A shift that would push the lowest note below 0 limits the range to keys that can move. Low
    // key 5 with -7 gives LowKey 7, so keys 5 and 6 are left where they are.
    if (p < 0 && summaries[c].LowKey() + p < 0) {
      b.LowKey[c] = -p;
      b.EdgeNotes = true;
    }
    if (p > 0 && summaries[c].HighKey() + p > 127) {
      b.HighKey[c] = 127 - p;
      b.EdgeNotes = true;
    }
  }
  return b;
}

TTransposeResult TransposeChannels(TMidiSong& song, const TChannelSummaries& summaries, const TPendingShift& pending) {
  song.TouchAll();
  TTransposeResult r;
  if (!song.IsValid) return r;
  const TTransposeBounds b = TranspositionBounds(summaries, pending);
  for (int c = 0; c < 16; ++c) {
    const auto i = static_cast<size_t>(c);
    if (pending[i] == 0) continue;
    // TransposeChannel returns -1 when the selected notes would still leave 0-127, and that
    // channel is then unchanged.
    if (song.TransposeChannel(c, b.HighKey[i], b.LowKey[i], pending[i]) == -1) r.Refused = true;
  }
  // Computed from pending alone, so a refused channel still counts toward the majority.
  r.Majority = MajorityTransposition(summaries, pending);
  if (r.Majority == 0) return r;
  const int last = song.LastIndex();
  for (int i = 0; i < last; ++i) {
    TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    // Records shorter than five cells, or with a data length under 2, are skipped.
    if (e[1] != status::KeySignature || e.size() < 5 || e[2] < 2) continue;
    const int now = TransposedKeySignature(e[3], e[4], r.Majority);
    if (now != (e[3] & 0xFF)) ++r.KeySignaturesChanged;
    e[3] = now;
  }
  return r;
}

int FirstSetupEvent(const TMidiSong& song, int channel) {
  const int last = song.LastIndex();
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    if (!cell::IsOnChannel(e, channel)) continue;
    const cell::Kind k = cell::KindOf(e);
    if (k == cell::Kind::NoteOn || k == cell::Kind::Controller || k == cell::Kind::Program) return i;
  }
  return last;
}

bool SplitToChannel(TMidiSong& song, int source, int sourceMode, const std::vector<int>& keys, int target) {
  song.TouchAll();
  const size_t before = song.Report.size();
  song.SplitChannel(source, keys, target);
  // SplitChannel's success is read from its report: no new line means nothing was split, and the
  // rhythm mode is left alone.
  if (song.Report.size() == before) return false;
  // The mode the song gives the target now, not the one its number
  // suggests: a target already a drum part needs no second message.
  if (SongRhythmMode(song, target) != sourceMode) song.SetGsRhythmPart(target, sourceMode, FirstSetupEvent(song, target));
  return true;
}
