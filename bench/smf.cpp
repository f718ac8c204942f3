// Opening and saving big songs: a format 1 file of 16 tracks merged into one
// list, and the format 0 save of the result.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <random>
#include <string>

#include "Rdzen.h"
#include "SongBuilder.h"

namespace {

// 16 tracks: track 0 tempo and meter, tracks 1-15 one channel each with notes
// and controllers, events spread so that the tracks interleave.
std::vector<uint8_t> MakeFormat1(size_t events) {
  std::vector<std::vector<uint8_t>> tracks;
  tracks.push_back(SongBuilder::Track(SongBuilder().tempo(0, 500000).timeSig(0, 4, 2).events()));
  const size_t perTrack = events / 15;
  std::mt19937 rng(7);
  for (int ch = 0; ch < 15; ++ch) {
    SongBuilder b;
    int64_t tick = ch;
    for (size_t i = 0; i + 1 < perTrack; i += 3) {
      b.cc(tick, 11, static_cast<int>(rng() % 128), ch);
      b.note(tick, 36 + static_cast<int>(rng() % 60), 1 + static_cast<int>(rng() % 127), 60 + rng() % 200, ch);
      tick += 120;
    }
    tracks.push_back(SongBuilder::Track(b.events()));
  }
  return SongBuilder::File(tracks, 1);
}

std::string WriteTemp(const std::vector<uint8_t>& bytes, const char* name) {
  const std::string path = std::string("/tmp/solfex-bench-") + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

void BM_LoadSmf(benchmark::State& state) {
  const std::string path = WriteTemp(MakeFormat1(static_cast<size_t>(state.range(0))), "load.mid");
  size_t events = 0;
  TRdzen engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.Reset();  // freeing the previous song is not part of opening
    state.ResumeTiming();
    engine.LoadSmf(path);
    events = engine.SongEvents.size();
    benchmark::DoNotOptimize(events);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * events));
  state.counters["events"] = static_cast<double>(events);
  // Heap held by a loaded song, per event.
  engine.Reset();
  malloc_trim(0);
  const size_t before = mallinfo2().uordblks;
  {
    engine.LoadSmf(path);
    const size_t after = mallinfo2().uordblks;
    state.counters["bytes_per_event"] =
        static_cast<double>(after - before - engine.Track.FileBytes.size()) / static_cast<double>(events);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_LoadSmf)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The same with the allocator keeping freed memory for the next song, as a
// long-running program reopening songs does: what is left is the engine's own
// work, without the kernel handing out fresh pages.
void BM_LoadSmfWarmHeap(benchmark::State& state) {
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  BM_LoadSmf(state);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
}
BENCHMARK(BM_LoadSmfWarmHeap)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SaveSmf(benchmark::State& state) {
  const std::string path = WriteTemp(MakeFormat1(static_cast<size_t>(state.range(0))), "save.mid");
  TRdzen engine;
  engine.LoadSmf(path);
  const std::string out = "/tmp/solfex-bench-out.mid";
  for (auto _ : state) {
    engine.SaveSmf(out);
    engine.Report.resize(1);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * engine.SongEvents.size()));
  std::remove(path.c_str());
  std::remove(out.c_str());
}
BENCHMARK(BM_SaveSmf)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_MergeEvents(benchmark::State& state) {
  // Pasting a block of 1,000 events into songs of growing size.
  TRdzen engine;
  SongBuilder b;
  for (int64_t i = 0; i < state.range(0); ++i) b.cc(i * 10, 7, 100);
  b.build(engine);
  TEventList block;
  for (int i = 0; i < 1000; ++i) block.push_back({i * 7, 0x91, 60, 100});
  for (auto _ : state) {
    state.PauseTiming();
    TEventList song = engine.SongEvents;
    state.ResumeTiming();
    engine.MergeEvents(block, state.range(0) * 5);
    state.PauseTiming();
    engine.SongEvents = std::move(song);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MergeEvents)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
