// The notes of a song as (channel, key, start, end) spans, for comparing the
// outcome of editing operations without spelling out every delta.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <tuple>
#include <vector>

#include "SongContainer.h"

struct NoteSpan {
  int Channel = 0;
  int Key = 0;
  int64_t On = 0;
  int64_t Off = -1;  // -1: no note-off
  bool operator==(const NoteSpan& o) const {
    return std::tie(Channel, Key, On, Off) == std::tie(o.Channel, o.Key, o.On, o.Off);
  }
  bool operator<(const NoteSpan& o) const {
    return std::tie(On, Channel, Key, Off) < std::tie(o.On, o.Channel, o.Key, o.Off);
  }
};

inline std::ostream& operator<<(std::ostream& os, const NoteSpan& n) {
  return os << "{ch " << n.Channel << " key " << n.Key << " " << n.On << "-" << n.Off << "}";
}

// Every note-on paired with the first later note-off of its status and key
// that no earlier note-on took, sorted by start.
inline std::vector<NoteSpan> NotesOf(const TSongContainer& song) {
  std::vector<NoteSpan> out;
  const auto& ev = song.SongEvents;
  const std::vector<int64_t> ticks = cell::AbsoluteTicks(ev);
  std::vector<bool> taken(ev.size(), false);
  for (size_t i = 0; i < ev.size(); ++i) {
    const TEventTab& e = ev[i];
    if (!cell::IsNoteOn(e)) continue;
    NoteSpan n{cell::Channel(e), cell::Key(e), ticks[i], -1};
    for (size_t j = i + 1; j < ev.size(); ++j)
      if (!taken[j] && cell::ClosesNote(ev[j], e)) {
        taken[j] = true;
        n.Off = ticks[j];
        break;
      }
    out.push_back(n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Absolute tick of every event with the given status (any data).
inline std::vector<int64_t> TicksOf(const TSongContainer& song, int32_t statusCell) {
  std::vector<int64_t> out;
  for (const auto& [i, t, e] : cell::WithTicks(song.SongEvents))
    if (e[1] == statusCell) out.push_back(t);
  return out;
}
