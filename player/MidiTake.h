// A take played on a MIDI keyboard, turned into song events: the times the
// messages arrived at become ticks over the song's tempo map, the keyboard's
// channel becomes the edited one, notes still held at the stop are closed
// there, and the whole take goes into the song in one splice.
#pragma once

#include <cstdint>
#include <vector>

#include "Player.h"
#include "SongContainer.h"

// Song time (milliseconds at normal speed from tick 0) and ticks, both ways,
// over the song's tempo changes.  Built once per take: each look-up halves
// the list of tempo changes instead of walking the song.
class TTempoMap {
 public:
  explicit TTempoMap(const TSongContainer& song);
  double MsAt(int64_t tick) const;
  // The nearest tick to a song time (never below 0).
  int64_t TickAt(double ms) const;
  // Where a moment reported by the player lies in the song.
  int64_t TickOf(const TSongTime& at) const { return TickAt(MsAt(at.BeatTick) + at.SongMs); }

 private:
  struct Segment {
    int64_t Tick;
    double Ms;         // song time at Tick
    double MsPerTick;
  };
  std::vector<Segment> segments_;
};

// One message as it arrived: its tick and its bytes (status first).
struct TPlayedMessage {
  int64_t Tick = 0;
  std::vector<uint8_t> Bytes;
};

struct TTakeOptions {
  int Channel = 0;      // the channel the take is written to
  bool Merge = false;   // false: what the channel had in the take's range goes
  int64_t Grid = 0;     // note-ons moved to the nearest multiple; 0: as played
};

// A song event by absolute tick: status cell and data cells.
struct TTakeEvent {
  int64_t Tick = 0;
  int32_t Status = 0;
  std::vector<int32_t> Data;
  bool operator==(const TTakeEvent&) const = default;
};

// The take's events in order of tick (arrival order at equal ticks): notes
// (a Note Off becomes a Note On of velocity 0), key and channel pressure,
// controllers and pitch bend, on the options' channel; program changes,
// System Exclusive and system messages are left out.  A quantized note-on
// takes its note-off along, so the note keeps the length it was played
// with.  A note-off with no note-on before it is dropped; a note still held
// is closed at `stopTick` (or one tick after its start when that is later).
std::vector<TTakeEvent> BuildTake(const std::vector<TPlayedMessage>& played, const TTakeOptions& options,
                                  int64_t stopTick);

// Puts the take into the song between `from` and `to`.  Replacing, the
// channel's notes that start in [from, to) (with their note-offs) and its
// other recorded kinds of messages in that range go first.  The take's
// note-offs go in front of the events already at their tick, everything
// else behind them; the End of Track moves behind the last event.  Returns
// whether the song changed.
bool WriteTake(TSongContainer& song, const std::vector<TTakeEvent>& take, const TTakeOptions& options, int64_t from,
               int64_t to);
