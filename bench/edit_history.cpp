// Edit > Undo on a song of a million events: what a small edit costs with the
// history kept (its step made from the range the engine reports), and an undo
// of it; what the history holds per event of the song.
#include <benchmark/benchmark.h>

#include "SongBuilder.h"
#include "SongSession.h"

namespace {

void MillionEvents(TSongSession& session) {
  TSongEngine& song = session.Song();
  SongBuilder().note(0, 60, 90, 10).build(song);
  const TEventTab on = song.SongEvents[0], off = song.SongEvents[1], end = song.SongEvents.back();
  song.SongEvents.clear();
  song.SongEvents.reserve(1000001);
  for (int i = 0; i < 500000; ++i) {
    song.SongEvents.push_back(on);
    song.SongEvents.push_back(off);
  }
  song.SongEvents.push_back(end);
}

// An event inserted in the middle and taken back by Edit > Undo.
void BM_InsertAndUndoInAMillionEvents(benchmark::State& state) {
  TSongSession session;
  MillionEvents(session);
  session.KeepHistory(true);
  for (auto _ : state) {
    session.ChangeStructure([](TSongEngine& s) { return s.InsertEventBefore(500000, 0xB0, {7, 90}); });
    session.UndoStep();
  }
  state.counters["history_bytes"] = static_cast<double>(session.History().Bytes());
  state.counters["history_bytes_per_event"] =
      static_cast<double>(session.History().Bytes()) / static_cast<double>(session.Song().SongEvents.size());
}
BENCHMARK(BM_InsertAndUndoInAMillionEvents)->Unit(benchmark::kMillisecond);

// The same edit without the history, for comparison.
void BM_InsertAndDeleteWithoutHistory(benchmark::State& state) {
  TSongSession session;
  MillionEvents(session);
  for (auto _ : state) {
    session.ChangeStructure([](TSongEngine& s) { return s.InsertEventBefore(500000, 0xB0, {7, 90}); });
    session.ChangeStructure([](TSongEngine& s) { return s.DeleteEvent(500000); });
  }
}
BENCHMARK(BM_InsertAndDeleteWithoutHistory)->Unit(benchmark::kMillisecond);

// Ten inserts spread over the song and their undo: the step spans them all.
void BM_TenSpreadInsertsAndUndoInAMillionEvents(benchmark::State& state) {
  TSongSession session;
  MillionEvents(session);
  session.KeepHistory(true);
  for (auto _ : state) {
    session.ChangeStructure([](TSongEngine& s) {
      for (int k = 0; k < 10; ++k) s.InsertEventBefore(450000 + k * 10000, 0xB0, {7, 90});
      return true;
    });
    session.UndoStep();
  }
}
BENCHMARK(BM_TenSpreadInsertsAndUndoInAMillionEvents)->Unit(benchmark::kMillisecond);

// A fader drag: a thousand in-place writes to one cell, one step.
void BM_FaderDragWithHistory(benchmark::State& state) {
  TSongSession session;
  MillionEvents(session);
  session.KeepHistory(true);
  for (auto _ : state)
    for (int v = 0; v < 1000; ++v) session.WriteValues({{0, 3, v % 128}});
}
BENCHMARK(BM_FaderDragWithHistory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
