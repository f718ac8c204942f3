// Bulk removal and insertion of events in one pass each.  Deleting or
// inserting events one at a time shifts the whole song per event, which is
// quadratic on big songs; these give the same song in linear time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "EventCells.h"
#include "SongContainer.h"

namespace splice {

// Removes every event whose mark is set, as a run of DeleteEvent calls in any
// order would: each removed delta goes to the next kept event, and when the
// event in front of the End of Track goes, the End of Track's delta becomes 0.
// The End of Track itself is never removed.  Returns how many were removed.
inline int RemoveMarked(TEventList& ev, const std::vector<uint8_t>& gone) {
  if (ev.empty()) return 0;
  const int last = static_cast<int>(ev.size()) - 1;
  int64_t carry = 0;
  int out = 0, removed = 0;
  bool lastRemoved = false;
  for (int i = 0; i < last; ++i) {
    TEventTab& e = ev[i];
    lastRemoved = gone[i] != 0 && carry + e[0] <= TSongContainer::kMaxVarLen;
    if (lastRemoved) {
      carry += e[0];
      ++removed;
      continue;
    }
    e[0] = static_cast<int32_t>(std::min<int64_t>(e[0] + carry, TSongContainer::kMaxVarLen));
    carry = 0;
    if (out != i) ev[out] = std::move(e);
    ++out;
  }
  if (removed == 0) return 0;
  TEventTab& eot = ev[last];
  if (lastRemoved) eot[0] = 0;
  ev[out] = std::move(eot);
  ev.resize(out + 1);
  return removed;
}

// A new event for PlaceEvents: its absolute tick and whether it goes behind
// the events already at that tick (`After`) or in front of them.  `Seq` is the
// order in which one-at-a-time insertion would have made them.
struct Placed {
  int64_t Tick = 0;
  bool After = false;
  TEventTab Event;  // cell 0 is ignored
  int64_t Seq = 0;
};

// Inserts the events at their ticks, each keeping the song's other ticks: at
// one tick the "front" newcomers come first, then the events already there,
// then the "after" newcomers; newcomers of one group keep the list's order.
// A tick below 0 counts as a front placement at tick 0.  `list` must be
// sorted by tick.
//
// The End of Track ends where one-at-a-time insertion leaves it: each new
// event is made at the start and moved to its tick; moving it past every
// other event puts the End of Track right behind it, and an "after" event
// gets there by moving to the next tick and one tick back, which leaves the
// End of Track at that next tick.
inline void PlaceEvents(TEventList& ev, std::vector<Placed>& list) {
  if (list.empty()) return;
  if (ev.empty()) ev.push_back({0, status::EndOfTrack, 0});
  int64_t endTick = 0;
  for (const TEventTab& e : ev) endTick += e[0];
  int64_t lastTick = ev.size() > 1 ? endTick - ev.back()[0] : -1;  // -1: no event but the End of Track
  {
    std::vector<const Placed*> bySeq;
    bySeq.reserve(list.size());
    for (const Placed& p : list) bySeq.push_back(&p);
    std::stable_sort(bySeq.begin(), bySeq.end(), [](const Placed* a, const Placed* b) { return a->Seq < b->Seq; });
    for (const Placed* p : bySeq) {
      const int64_t tick = std::max<int64_t>(p->Tick, 0);
      const int64_t reach = p->After ? std::max<int64_t>(p->Tick + 1, 0) : tick;
      if (lastTick < reach) endTick = reach;
      lastTick = std::max(lastTick, tick);
    }
  }
  for (Placed& p : list)
    if (p.Tick < 0) {
      p.Tick = 0;
      p.After = false;
    }
  TEventTab eot = std::move(ev.back());
  ev.pop_back();
  TEventList out;
  out.reserve(ev.size() + list.size() + 1);
  int64_t prev = 0, at = 0;
  size_t j = 0;
  auto emitNew = [&](Placed& p) {
    p.Event[0] = static_cast<int32_t>(p.Tick - prev);
    prev = p.Tick;
    out.push_back(std::move(p.Event));
  };
  std::vector<size_t> afterHere;
  const size_t n = ev.size();
  size_t i = 0;
  while (i < n) {
    at += ev[i][0];
    // Newcomers of earlier ticks, then the front ones of this tick.
    while (j < list.size() && list[j].Tick < at) emitNew(list[j++]);
    afterHere.clear();
    for (; j < list.size() && list[j].Tick == at; ++j) {
      if (list[j].After)
        afterHere.push_back(j);
      else
        emitNew(list[j]);
    }
    // Every song event of this tick, then the "after" newcomers.
    do {
      TEventTab& e = ev[i];
      e[0] = static_cast<int32_t>(at - prev);
      prev = at;
      out.push_back(std::move(e));
      ++i;
    } while (i < n && ev[i][0] == 0);
    for (size_t a : afterHere) emitNew(list[a]);
  }
  for (; j < list.size(); ++j) emitNew(list[j]);
  eot[0] = static_cast<int32_t>(std::max<int64_t>(endTick - prev, 0));
  out.push_back(std::move(eot));
  ev = std::move(out);
}

// A new event for InsertBefore: it goes in front of the event now at
// `Index`, taking that event's tick.
struct Indexed {
  int Index = 0;
  TEventTab Event;  // cell 0 is ignored
};

// Inserts every event in front of its index at once, as InsertEventBefore
// would one by one: the first newcomer in front of an event takes its delta,
// the others and the event itself get 0.  Newcomers of one index keep the
// list's order (the list must be sorted by index, stably).  An index outside
// the song is left out.  Returns how many were inserted.
inline int InsertBefore(TEventList& ev, std::vector<Indexed>& list) {
  const int n = static_cast<int>(ev.size());
  size_t j = 0;
  while (j < list.size() && list[j].Index < 0) ++j;
  if (j == list.size() || list[j].Index >= n) return 0;
  TEventList out;
  out.reserve(ev.size() + list.size());
  int inserted = 0;
  for (int i = 0; i < n; ++i) {
    TEventTab& e = ev[static_cast<size_t>(i)];
    bool first = true;
    for (; j < list.size() && list[j].Index == i; ++j) {
      list[j].Event[0] = first ? e[0] : 0;
      if (first) e[0] = 0;
      first = false;
      out.push_back(std::move(list[j].Event));
      ++inserted;
    }
    out.push_back(std::move(e));
  }
  ev = std::move(out);
  return inserted;
}

}  // namespace splice
