// Whole-channel operations: copy, move, merge, exchange, delete and
// transpose one MIDI channel over the whole song.  System Exclusive messages
// that name the channel as a part follow their notes.
#include "../range/EventSplice.h"
#include "../range/NoteOffFinder.h"
#include "Format.h"
#include "SongEngine.h"
#include "MidiSong.h"

using cell::IsNoteOn;

namespace {
// These are the values PartSysExKind returns. Each kind has its own channel byte in
// PartSysExChannel and SetPartSysExChannel.
enum PartKind { kNoPart = 0, kGsPart = 1, kXgMulti = 2, kXgInsertion = 3, k437301 = 4, k427F60 = 5, k423F78 = 6 };

bool ChannelOk(int c) { return c >= 0 && c <= 15; }

// Byte bk of a SysEx record (b1 follows 0xF0).
inline int32_t B(const TEventTab& e, int k) { return e[k + 2]; }

// The checksum of the 43 73 01 part message: over b10 .. b(n-2).
void Fix437301Checksum(TEventTab& e) {
  // A SysEx record keeps its byte count n in e[2], and b1 in e[3]. The checksum goes to b(n-1).
  // Example: a sum of 300 gives 300 % 128 = 44, and 128 - 44 = 84 is written; a multiple of 128
  // gives 0.
  const int n = e[2];
  int64_t sum = 0;
  for (int k = 10; k <= n - 2; ++k) sum += B(e, k);
  e[n - 1 + 2] = static_cast<int32_t>((128 - sum % 128) % 128);
}
}  // namespace

// ---- part SysEx ------------------------------------------------------------

int TMidiSong::PartSysExKind(const TEventTab& e) {
  // Returns kNoPart unless the record holds all n bytes after its three leading cells. Each kind
  // then checks the length it needs, so the channel byte read later lies inside the message.
  if (e.size() < 4 || e[1] != status::SysEx) return kNoPart;
  const int n = e[2];
  if (n < 4 || static_cast<size_t>(n) + 3 > e.size()) return kNoPart;
  if (B(e, 1) == 0x41) {
    // For GS, b6 must be 0x10-0x4F, and its low nibble is the part digit.
    if (n > 9 && B(e, 3) == 0x42 && B(e, 4) == 0x12 && B(e, 5) == 0x40 && B(e, 6) >= 0x10 && B(e, 6) <= 0x4F)
      return kGsPart;
    return kNoPart;
  }
  if (B(e, 1) == 0x43) {
    if ((B(e, 2) >> 4) == 1 && B(e, 3) == 0x4C && (n == 8 || n == 9)) {
      if (B(e, 4) == 0x08 || B(e, 4) == 0x0A) return kXgMulti;
      if (B(e, 4) == 0x03 && B(e, 6) == 0x0C) return kXgInsertion;
      return kNoPart;
    }
    // This kind needs at least 29 bytes and eight fixed bytes b2-b9. Its channel is b10, the first
    // byte the checksum covers.
    if (n >= 29 && B(e, 2) == 0x73 && B(e, 3) == 0x01 && B(e, 4) == 0x06 && B(e, 5) == 0x0B && B(e, 6) == 0x00 &&
        B(e, 7) == 0x00 && B(e, 8) == 0x01 && B(e, 9) == 0x06)
      return k437301;
    return kNoPart;
  }
  if (B(e, 1) == 0x42) {
    if (n == 24 && B(e, 2) == 0x7F && B(e, 3) == 0x60 && B(e, 4) == 0x00 && B(e, 7) == 16) return k427F60;
    if (n == 9 && B(e, 2) == 0x3F && B(e, 3) == 0x78 && B(e, 4) == 0x01) return k423F78;
  }
  return kNoPart;
}

int TMidiSong::PartSysExChannel(const TEventTab& e, int kind) {
  switch (kind) {
    // Part digit 0 maps to channel 9 and digits 1-9 to 0-8: b6 0x10 gives channel 9, and 0x1A
    // gives channel 10.
    case kGsPart: return TSongEngine::PartDigitToChannel(B(e, 6) & 0x0F);
    case kXgMulti: return B(e, 5);
    case kXgInsertion: return B(e, 7);
    case k437301: return B(e, 10);
    case k427F60: return B(e, 9);
    case k423F78: return B(e, 6);
    default: return -1;
  }
}

void TMidiSong::SetPartSysExChannel(TEventTab& e, int kind, int channel) {
  switch (kind) {
    case kGsPart:
      // Keeps the high nibble: channel 0 becomes digit 1, so 0x1A turns into 0x11. The checksum is
      // then redone through FixRolandChecksum.
      e[6 + 2] = (B(e, 6) & 0xF0) | TSongEngine::ChannelToPartDigit(channel);
      FixRolandChecksum(e);
      break;
    // These kinds get no checksum update here; only the channel byte changes.
    case kXgMulti: e[5 + 2] = channel; break;
    case kXgInsertion: e[7 + 2] = channel; break;
    case k437301:
      e[10 + 2] = channel;
      Fix437301Checksum(e);
      break;
    case k427F60: e[9 + 2] = channel; break;
    case k423F78: e[6 + 2] = channel; break;
    default: break;
  }
}

// ---- copy, move, merge, exchange, delete -----------------------------------

void TMidiSong::CopyChannel(int source, int target) {
  TouchAll();
  if (!IsValid || !ChannelOk(source) || !ChannelOk(target) || source == target) return;
  TEventList copies;
  copies.reserve(1024);
  const int last = LastIndex();
  // Copies hold absolute ticks, not deltas, in their first cell. The tick of a copied note-off
  // comes from this table.
  const std::vector<int64_t> ticks = cell::AbsoluteTicks(SongEvents);
  NoteOffFinder offs(SongEvents);
  int64_t t = 0;
  bool atMarker = false;  // still at the tick of the last section marker
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    // Any later event with a nonzero delta ends the marker's tick.
    if (e[0] > 0) atMarker = false;
    t += e[0];
    if (e[1] == status::Marker && SectionOfMarker(e) >= 0) atMarker = true;
    // A copy at a section marker's tick goes one tick later, so that it stays
    // inside the section that begins there.
    const int64_t at = atMarker ? t + 1 : t;
    if (IsNoteOn(e)) {
      if (cell::Channel(e) != source) continue;
      TEventTab on = e;
      on[0] = static_cast<int32_t>(at);
      on[1] = cell::NoteStatus(target);
      copies.push_back(std::move(on));
      const int off = offs.Find(i);
      if (off >= 0) {
        const int64_t t2 = ticks[off];
        TEventTab c = SongEvents[off];
        // The off moves one tick later only when it would otherwise not follow the shifted on.
        // Example: with a marker and a note at 480, an off at 481 becomes 482, while an off at 960
        // stays.
        c[0] = static_cast<int32_t>(atMarker && t2 - t <= 1 ? t2 + 1 : t2);
        c[1] = cell::NoteStatus(target);
        copies.push_back(std::move(c));
      }
    } else if (cell::IsNonNoteChannel(e)) {
      if (cell::Channel(e) != source) continue;
      TEventTab c = e;
      c[0] = static_cast<int32_t>(at);
      c[1] = cell::StatusOf(cell::KindOf(e), target);
      copies.push_back(std::move(c));
    } else if (e[1] == status::SysEx) {
      const int kind = PartSysExKind(e);
      // An insertion effect belongs to one part only: it is not duplicated.
      if (kind == kNoPart || kind == kXgInsertion || PartSysExChannel(e, kind) != source) continue;
      TEventTab c = e;
      c[0] = static_cast<int32_t>(at);
      SetPartSysExChannel(c, kind, target);
      copies.push_back(std::move(c));
    }
  }
  // Merged after the walk, so the indices that offs and ticks use stay valid while copying.
  MergeEvents(copies, 0);
  AddReport(Format(Msg(157), SectionName(-1), source + 1, target + 1));
}

void TMidiSong::MoveChannel(int source, int target) {
  TouchAll();
  if (!IsValid || !ChannelOk(source) || !ChannelOk(target) || source == target) return;
  const int last = LastIndex();
  NoteOffFinder offs(SongEvents);
  for (int i = 0; i < last; ++i) {
    TEventTab& e = SongEvents[i];
    if (IsNoteOn(e)) {
      if (cell::Channel(e) != source) continue;
      const int off = offs.Find(i);
      if (off >= 0) {
        SongEvents[off][1] = cell::NoteStatus(target);
        // Take keeps this off from being paired again with a later note of the same key.
        offs.Take(off);
      }
      e[1] = cell::NoteStatus(target);
    } else if (cell::IsNonNoteChannel(e)) {
      if (cell::Channel(e) == source) e[1] = cell::StatusOf(cell::KindOf(e), target);
    } else if (e[1] == status::SysEx) {
      const int kind = PartSysExKind(e);
      // Unlike in CopyChannel, insertion messages move too.
      if (kind != kNoPart && PartSysExChannel(e, kind) == source) SetPartSysExChannel(e, kind, target);
    }
  }
  AddReport(Format(Msg(158), SectionName(-1), source + 1, target + 1));
}

void TMidiSong::MergeChannels(int source, int target, const MergeOptions& options) {
  TouchAll();
  if (!IsValid || !ChannelOk(source) || !ChannelOk(target) || source == target) return;
  const int last = LastIndex();
  NoteOffFinder offs(SongEvents);
  for (int i = 0; i < last; ++i) {
    TEventTab& e = SongEvents[i];
    if (IsNoteOn(e)) {
      if (!options.Note || cell::Channel(e) != source) continue;
      const int off = offs.Find(i);
      if (off >= 0) {
        SongEvents[off][1] = cell::NoteStatus(target);
        offs.Take(off);
      }
      e[1] = cell::NoteStatus(target);
    } else if (cell::IsNonNoteChannel(e)) {
      if (cell::Channel(e) != source) continue;
      bool carry = false;
      switch (cell::KindOf(e)) {
        case cell::Kind::PolyAftertouch: carry = options.PolyAftertouch; break;
        case cell::Kind::Controller:
          // Modulation (CC 1) and breath (CC 2) have their own switches; every other controller
          // follows ControlChange.
          carry = e[2] == 1 ? options.Modulation : (e[2] == 2 ? options.Breath : options.ControlChange);
          break;
        case cell::Kind::ChannelAftertouch: carry = options.ChannelAftertouch; break;
        case cell::Kind::PitchBend: carry = options.PitchBend; break;
        default: break;  // program changes stay with the source and go below
      }
      if (carry) e[1] = cell::StatusOf(cell::KindOf(e), target);
    } else if (e[1] == status::SysEx && options.SysExPart) {
      const int kind = PartSysExKind(e);
      if (kind != kNoPart && PartSysExChannel(e, kind) == source) SetPartSysExChannel(e, kind, target);
    }
  }
  AddReport(Format(Msg(156), source + 1, target + 1, SectionName(-1)));

  // Whatever was not carried over leaves the source channel.
  std::vector<uint8_t> gone(SongEvents.size(), 0);
  NoteOffFinder left(SongEvents);
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    if (gone[i] || cell::Channel(e) != source) continue;
    if (IsNoteOn(e)) {
      gone[i] = 1;
      const int off = left.Find(i);
      if (off >= 0) {
        gone[off] = 1;
        left.Take(off);
      } else {
        // A note without an off is still removed, and the missing off is reported.
        AddReport(Msg(150));
      }
    } else if (cell::IsNonNoteChannel(e)) {
      gone[i] = 1;
    }
  }
  // One splice removes every marked event.
  splice::RemoveMarked(SongEvents, gone);
}

void TMidiSong::ExchangeChannels(int a, int b) {
  TouchAll();
  if (!IsValid || !ChannelOk(a) || !ChannelOk(b) || a == b) return;
  const int last = LastIndex();
  // A note-off given the other channel is not taken again by a later note
  // that now has that channel and key.
  NoteOffFinder offs(SongEvents);
  for (int i = 0; i < last; ++i) {
    TEventTab& e = SongEvents[i];
    if (IsNoteOn(e)) {
      const int ch = cell::Channel(e);
      if (ch != a && ch != b) continue;
      const int other = ch == a ? b : a;
      const int off = offs.Find(i);
      if (off >= 0) {
        SongEvents[off][1] = cell::NoteStatus(other);
        offs.Take(off);
      }
      e[1] = cell::NoteStatus(other);
    } else if (cell::IsNonNoteChannel(e)) {
      const int ch = cell::Channel(e);
      if (ch == a) e[1] = cell::StatusOf(cell::KindOf(e), b);
      else if (ch == b) e[1] = cell::StatusOf(cell::KindOf(e), a);
    } else if (e[1] == status::SysEx) {
      const int kind = PartSysExKind(e);
      if (kind == kNoPart) continue;
      const int part = PartSysExChannel(e, kind);
      // Each event is checked once, so a part moved from a to b is not turned back.
      if (part == a) SetPartSysExChannel(e, kind, b);
      else if (part == b) SetPartSysExChannel(e, kind, a);
    }
  }
  AddReport(Format(Msg(166), SectionName(-1), a + 1, b + 1));
}

void TMidiSong::DeleteChannel(int channel) {
  TouchAll();
  if (!IsValid || !ChannelOk(channel)) return;
  const int last = LastIndex();
  std::vector<uint8_t> gone(SongEvents.size(), 0);
  NoteOffFinder offs(SongEvents);
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    // Skips note-offs already marked along with their note.
    if (gone[i]) continue;
    if (IsNoteOn(e)) {
      if (cell::Channel(e) != channel) continue;
      gone[i] = 1;
      const int off = offs.Find(i);
      if (off >= 0) {
        gone[off] = 1;
        offs.Take(off);
      } else {
        AddReport(Msg(150));
      }
    } else if (cell::IsNonNoteChannel(e)) {
      if (cell::Channel(e) == channel) gone[i] = 1;
    } else if (e[1] == status::SysEx) {
      const int kind = PartSysExKind(e);
      // All part kinds, insertion messages included, go with the channel.
      if (kind != kNoPart && PartSysExChannel(e, kind) == channel) gone[i] = 1;
    }
  }
  splice::RemoveMarked(SongEvents, gone);
  AddReport(Format(Msg(159), SectionName(-1), channel + 1));
}

// ---- transpose -------------------------------------------------------------

int32_t TMidiSong::TransposeChannel(int channel, int highKey, int lowKey, int8_t semitones) {
  TouchAll();
  if (!IsValid) return 0;
  const int32_t st = cell::NoteStatus(channel);
  const int last = LastIndex();
  int high = 0, low = 127;
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    // Only Note Ons of this channel whose key, e[2], lies in lowKey..highKey are measured and
    // moved.
    if (e[1] != st || !IsNoteOn(e) || e[2] < lowKey || e[2] > highKey) continue;
    high = std::max(high, e[2]);
    low = std::min(low, e[2]);
  }
  const int32_t found = high * 256 + low;
  // No shift, or no note in range, returns the measured range. When there are no notes, high < low
  // and the result is 0 * 256 + 127 = 127.
  if (semitones == 0 || high < low) return found;
  // Refused before any change, so the song stays as it was.
  if (low + semitones < 0 || high + semitones > 127) {
    AddReport(Format(Msg(141), SectionName(-1), channel + 1));
    return -1;
  }
  NoteOffFinder offs(SongEvents);
  for (int i = 0; i < last; ++i) {
    TEventTab& e = SongEvents[i];
    if (e[1] != st || !IsNoteOn(e) || e[2] < lowKey || e[2] > highKey) continue;
    const int off = offs.Find(i);
    if (off >= 0) {
      // The off gets the same shift, so it still matches its note.
      SongEvents[off][2] += semitones;
      offs.Take(off);
    }
    e[2] += semitones;
  }
  AddReport(Format(Msg(140), SectionName(-1), channel + 1, lowKey, highKey));
  // 0xEEEE is above any measured range, whose largest is 127 * 256 + 127 = 0x7F7F, so a caller can
  // tell a finished transposition from a measurement.
  return 0xEEEE;
}
