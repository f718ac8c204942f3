// Velocities and keys of one channel: the velocity and key editor's and the
// octave window's operations.
#include <algorithm>
#include <cmath>

#include "Format.h"
#include "MidiSong.h"
#include "range/NoteOffFinder.h"

namespace {
// A note-on of the given channel, as cell::IsNoteOn and cell::Channel judge it.
bool IsSoundingNoteOf(const TEventTab& e, int channel) { return cell::IsNoteOn(e) && cell::Channel(e) == channel; }
}  // namespace

void TMidiSong::ScaleVelocities(int channel, int highKey, int lowKey, int newHigh, int newLow) {
  TouchAll();
  if (!IsValid || channel < 0 || channel > 15) return;
  // CountNotes limited to lowKey..highKey fills ChannelStats, so low and high are the velocity
  // bounds of just the keys being edited.
  CountNotes(-1, lowKey, highKey);
  const int low = ChannelStats[static_cast<size_t>(channel)].LowVelocity;
  const int high = ChannelStats[static_cast<size_t>(channel)].HighVelocity;
  enum class Mode { Set, Shift, Scale } mode = Mode::Scale;
  // Equal new bounds set every velocity to newLow, an unchanged span shifts by newHigh - high, and
  // anything else scales by ratio (old span / new span).
  if (newHigh == newLow) mode = Mode::Set;
  else if (high - low == newHigh - newLow) mode = Mode::Shift;
  const float ratio = mode == Mode::Scale ? static_cast<float>(high - low) / static_cast<float>(newHigh - newLow) : 0.0f;
  for (TEventTab& e : SongEvents) {
    if (!IsSoundingNoteOf(e, channel) || e[2] < lowKey || e[2] > highKey) continue;
    int v = e[3];
    if (mode == Mode::Set) v = newLow;
    else if (mode == Mode::Shift) v = v + newHigh - high;
    else if (ratio != 0.0f) v = newLow + static_cast<int>(std::nearbyint((v - low) / static_cast<double>(ratio)));
    else v = static_cast<int>(std::nearbyint(newLow + (newHigh - newLow) * 0.5));
    // The floor of 1 keeps each note-on from getting velocity 0.
    e[3] = std::clamp(v, 1, 127);
  }
  AddReport(Format(Msg(145), SectionName(-1), channel + 1, lowKey, highKey));
}

bool TMidiSong::TransposeKeys(int channel, const std::array<int8_t, 128>& shift) {
  TouchAll();
  if (!IsValid || channel < 0 || channel > 15) return false;
  const int last = LastIndex();
  // The first pass only checks: one key shifted out of 0..127 reports and returns before any event
  // changes.
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[static_cast<size_t>(i)];
    if (!IsSoundingNoteOf(e, channel) || e[2] < 0 || e[2] > 127) continue;
    const int to = e[2] + shift[static_cast<size_t>(e[2])];
    if (to < 0 || to > 127) {
      AddReport(Format(Msg(141), SectionName(-1), channel + 1));
      return false;
    }
  }
  NoteOffFinder offs(SongEvents);
  for (int i = 0; i < last; ++i) {
    TEventTab& e = SongEvents[static_cast<size_t>(i)];
    if (!IsSoundingNoteOf(e, channel) || e[2] < 0 || e[2] > 127) continue;
    const int by = shift[static_cast<size_t>(e[2])];
    if (by == 0) continue;
    // The matching note-off moves with its note-on and is taken, so a later note-on of the same
    // key cannot get it too.
    const int off = offs.Find(i);
    if (off >= 0) {
      SongEvents[static_cast<size_t>(off)][2] += by;
      offs.Take(off);
    }
    e[2] += by;
  }
  AddReport(Format(Msg(162), SectionName(-1), channel + 1));
  return true;
}

bool TMidiSong::ChangeOctave(int channel, int lowKey, int highKey, int octaves, bool rule) {
  TouchAll();
  if (!IsValid || channel < 0 || channel > 15 || octaves == 0 || octaves < -2 || octaves > 2) return false;
  const auto s = static_cast<int8_t>(octaves * 12);
  if (rule) return TransposeChannel(channel, highKey, lowKey, s) == 0xEEEE;
  bool done = false;
  if (s < 0) {
    // With rule unset, only the keys outside lowKey..highKey move; each call comes before "||
    // done", so both always run.
    done = TransposeChannel(channel, lowKey, 0, s) == 0xEEEE;
    done = TransposeChannel(channel, 127, highKey, s) == 0xEEEE || done;
  } else {
    done = TransposeChannel(channel, 127, highKey, s) == 0xEEEE;
    done = TransposeChannel(channel, lowKey, 0, s) == 0xEEEE || done;
  }
  return done;
}
