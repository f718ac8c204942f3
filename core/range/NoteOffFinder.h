// Finding the note-off of a note ("the first later Note On of the same status
// and key with velocity 0, that is not taken yet") without walking forward
// from every note.  A walk is cheap for a note that has its note-off a few
// events later, but a drum part without note-offs makes every search run to
// the end of the song; on a long song that is quadratic.
//
// Valid while the song's order does not change.  Note-offs are bucketed by
// their status and key when the finder is made; a note-off that is taken
// (re-channelled, transposed, claimed or deleted) leaves its bucket, and a
// note-off that an operation gives a new status or key is always taken, so
// the buckets hold exactly the note-offs a search may still find.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "EventCells.h"
#include "SongContainer.h"

// The note a note-off ends: the nearest earlier Note On of the same status and
// key with a velocity; -1 when there is none.
inline int NoteOnBefore(const TEventList& ev, int offIndex) {
  if (offIndex <= 0 || offIndex >= static_cast<int>(ev.size()) || ev[offIndex].size() < 4) return -1;
  const TEventTab& off = ev[offIndex];
  for (int i = offIndex - 1; i >= 0; --i) {
    const TEventTab& e = ev[i];
    if (cell::IsNoteOn(e) && cell::ClosesNote(off, e)) return i;
  }
  return -1;
}

// The note-off of the note at `onIndex`: the first later Note On of the same
// channel and key with velocity 0 before the End of Track; -1 when there is none.
inline int NoteOffAfter(const TEventList& ev, int onIndex) {
  if (onIndex < 0 || onIndex >= static_cast<int>(ev.size()) || ev[onIndex].size() < 4) return -1;
  const TEventTab& on = ev[onIndex];
  const int last = static_cast<int>(ev.size()) - 1;
  for (int j = onIndex + 1; j < last; ++j)
    if (cell::ClosesNote(ev[j], on)) return j;
  return -1;
}

class NoteOffFinder {
 public:
  explicit NoteOffFinder(const TEventList& ev) : ev_(ev), slotOf_(ev.size(), -1), posOf_(ev.size(), -1) {
    const int last = static_cast<int>(ev.size()) - 1;
    lists_.resize(16 * 128);
    for (int i = 0; i < last; ++i) {
      const int s = Slot(ev[i]);
      if (s < 0 || ev[i][3] != 0) continue;
      slotOf_[i] = s;
      posOf_[i] = static_cast<int>(lists_[s].size());
      lists_[s].push_back(i);
    }
    next_.resize(lists_.size());
    for (size_t s = 0; s < lists_.size(); ++s) {
      next_[s].resize(lists_[s].size() + 1);
      for (size_t p = 0; p < next_[s].size(); ++p) next_[s][p] = static_cast<int>(p);
    }
  }

  // Index of the first untaken note-off after index i matching the note at i
  // (its status and key as they are now); -1 when there is none.
  int Find(int i) {
    const TEventTab& on = ev_[i];
    const int s = Slot(on);
    if (s < 0) return Walk(i);
    const std::vector<int>& list = lists_[s];
    const int p = static_cast<int>(std::upper_bound(list.begin(), list.end(), i) - list.begin());
    const int q = Root(s, p);
    return q < static_cast<int>(list.size()) ? list[q] : -1;
  }

  // The note-off at event index j can no longer be found.
  void Take(int j) {
    if (j < 0 || j >= static_cast<int>(slotOf_.size()) || slotOf_[j] < 0) return;
    next_[slotOf_[j]][posOf_[j]] = posOf_[j] + 1;
  }

 private:
  static int Slot(const TEventTab& e) {
    if (!cell::Is(e, cell::Kind::NoteOn) || e[2] < 0 || e[2] > 127) return -1;
    return cell::Channel(e) * 128 + cell::Key(e);
  }
  // First untaken position at or after p (path halving keeps it near constant).
  int Root(int s, int p) {
    std::vector<int>& nx = next_[s];
    while (nx[p] != p) {
      nx[p] = nx[nx[p]];
      p = nx[p];
    }
    return p;
  }
  // A key outside 0-127 has no bucket: the plain forward search.
  int Walk(int i) const { return NoteOffAfter(ev_, i); }

  const TEventList& ev_;
  std::vector<std::vector<int>> lists_;  // event indices of the note-offs per status and key
  std::vector<std::vector<int>> next_;   // per bucket: union-find over the untaken positions
  std::vector<int> slotOf_, posOf_;
};
