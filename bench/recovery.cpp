// Crash recovery on a song of a million events: what keeping it costs the
// thread that edits (one copy of the events into a reused buffer), and the
// whole write after one edit (that copy, then encoding and an atomic write
// of the recovery file on the writer's own thread), which must be on disk
// well within 2 s of the change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "RecoveryWriter.h"
#include "SongBuilder.h"
#include "SongSession.h"

namespace {
void MillionEvents(TSongEngine& song) {
  SongBuilder().note(0, 60, 90, 10).build(song);
  const TEventTab on = song.SongEvents[0], off = song.SongEvents[1], end = song.SongEvents.back();
  song.SongEvents.clear();
  song.SongEvents.reserve(1000001);
  for (int i = 0; i < 500000; ++i) {
    song.SongEvents.push_back(on);
    song.SongEvents.push_back(off);
  }
  song.SongEvents.push_back(end);
  song.IsValid = true;
}

struct Folder {
  std::string path = (std::filesystem::temp_directory_path() / ("solfex-bench-recovery-" + std::to_string(getpid()))).string();
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// Kept after one edit: `wait` false measures the editing thread's part only.
void RecoveryAfterOneEdit(benchmark::State& state, bool wait) {
  Folder folder;
  TSongSession session;
  MillionEvents(session.Song());
  TRecoveryWriter writer(folder.path);
  writer.SetSong(folder.path + "/song.mid", session.Song());
  int velocity = 1;
  for (auto _ : state) {
    session.WriteValues({{500000, 3, velocity}});
    velocity = velocity % 120 + 1;
    writer.Keep(session.Song());
    if (wait) writer.Flush();
  }
  writer.Flush();
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(writer.PathFor(folder.path + "/song.mid")));
}

void BM_RecoveryKeepOnTheEditingThread(benchmark::State& state) { RecoveryAfterOneEdit(state, false); }
BENCHMARK(BM_RecoveryKeepOnTheEditingThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecoveryWriteAfterOneEdit(benchmark::State& state) { RecoveryAfterOneEdit(state, true); }
BENCHMARK(BM_RecoveryWriteAfterOneEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
