// The notes of a song as (channel, key, start, end) spans, for comparing the
// outcome of editing operations without spelling out every delta.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <tuple>
#include <vector>

#include "Rdzen.h"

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
inline std::vector<NoteSpan> NotesOf(const TRdzen& song) {
  std::vector<NoteSpan> out;
  const auto& ev = song.SongEvents;
  std::vector<int64_t> ticks(ev.size());
  int64_t t = 0;
  for (size_t i = 0; i < ev.size(); ++i) ticks[i] = t += ev[i][0];
  std::vector<bool> taken(ev.size(), false);
  for (size_t i = 0; i < ev.size(); ++i) {
    const TEventTab& e = ev[i];
    if (e[1] < 0x90 || e[1] > 0x9F || e[3] == 0) continue;
    NoteSpan n{e[1] & 0x0F, e[2], ticks[i], -1};
    for (size_t j = i + 1; j < ev.size(); ++j)
      if (!taken[j] && ev[j][1] == e[1] && ev[j][2] == e[2] && ev[j][3] == 0) {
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
inline std::vector<int64_t> TicksOf(const TRdzen& song, int32_t statusCell) {
  std::vector<int64_t> out;
  int64_t t = 0;
  for (const TEventTab& e : song.SongEvents) {
    t += e[0];
    if (e[1] == statusCell) out.push_back(t);
  }
  return out;
}
