// Opening and saving big songs: a format 1 file of 16 tracks merged into one
// list, the format 0 save of the result, the undo snapshot, and `solfex
// convert` of the million-event song as a whole process.
//
// Goals for the song of 1,000,000 events: opening and merging at least 10
// million events per second, the undo snapshot under 20 ms, and `solfex
// convert` about 0.2 s wall with at most 64 MiB peak memory in a plain
// environment (no allocator tuning).
//
// `bench_smf --write-song FILE` writes that song, to time other tools on it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "SongContainer.h"
#include "SongBuilder.h"

extern char** environ;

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

size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Resident memory of this process in bytes.
size_t Resident() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

void BM_LoadSmf(benchmark::State& state) {
  const std::string path = WriteTemp(MakeFormat1(static_cast<size_t>(state.range(0))), "load.mid");
  size_t events = 0;
  TSongContainer engine;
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
  // Memory held by a loaded song, per event, apart from the file's bytes it
  // keeps: as the allocator counts it (blocks asked for, mapped ones included)
  // and as resident pages.
  engine.Reset();
  malloc_trim(0);
  const size_t heapBefore = HeapInUse();
  const size_t residentBefore = Resident();
  engine.LoadSmf(path);
  const double kept = static_cast<double>(engine.Track.FileBytes.size());
  state.counters["bytes_per_event"] =
      (static_cast<double>(HeapInUse() - heapBefore) - kept) / static_cast<double>(events);
  state.counters["resident_per_event"] =
      (static_cast<double>(Resident()) - static_cast<double>(residentBefore) - kept) / static_cast<double>(events);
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
  TSongContainer engine;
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

// The one-level undo snapshot of a loaded song (dropping the previous one is
// not part of it), taken into memory the process has not used yet.
void BM_SaveUndo(benchmark::State& state) {
  const std::string path = WriteTemp(MakeFormat1(static_cast<size_t>(state.range(0))), "undo.mid");
  TSongContainer engine;
  engine.LoadSmf(path);
  std::remove(path.c_str());
  for (auto _ : state) {
    state.PauseTiming();
    engine.ClearUndo();
    malloc_trim(0);  // the memory of the dropped snapshot goes back, as in a fresh process
    state.ResumeTiming();
    engine.SaveUndo();
    benchmark::DoNotOptimize(engine.Flash.UndoEvents.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * engine.SongEvents.size()));
}
BENCHMARK(BM_SaveUndo)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// `solfex convert` (format 1 in, format 0 out) as its own process, as a user
// runs it: wall time per run, and the peak resident memory of the process.
// The environment is passed on without GLIBC_TUNABLES, so no allocator tuning
// helps it.
void BM_ConvertProcess(benchmark::State& state) {
  const std::string solfex = ExecutableDir() + "solfex";
  if (access(solfex.c_str(), X_OK) != 0) {
    state.SkipWithError("no solfex beside the benchmark");
    return;
  }
  const size_t events = static_cast<size_t>(state.range(0));
  const std::string in = WriteTemp(MakeFormat1(events), "convert-in.mid");
  const std::string out = "/tmp/solfex-bench-convert-out.mid";
  // The child's peak memory as the kernel reports it starts from this
  // process's memory at the fork (not its peak, as a spawn sharing its memory
  // would report), which must therefore be small.
  malloc_trim(0);
  state.counters["spawner_MiB"] = static_cast<double>(Resident()) / (1024.0 * 1024.0);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "GLIBC_TUNABLES=", 15) != 0) env.push_back(*e);
  env.push_back(nullptr);
  std::string a0 = solfex, a1 = "convert", a2 = in, a3 = out;
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
  long peakKiB = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) dup2(null, 1);
      execve(argv[0], argv, env.data());
      _exit(127);
    }
    if (pid < 0) {
      state.SkipWithError("cannot start solfex");
      break;
    }
    int status = 0;
    struct rusage use {};
    wait4(pid, &status, 0, &use);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("solfex convert failed");
      break;
    }
    peakKiB = std::max(peakKiB, use.ru_maxrss);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * events));
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
  std::remove(in.c_str());
  std::remove(out.c_str());
}
BENCHMARK(BM_ConvertProcess)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MergeEvents(benchmark::State& state) {
  // Pasting a block of 1,000 events into songs of growing size.
  TSongContainer engine;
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

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-song") == 0) {
    const std::vector<uint8_t> bytes = MakeFormat1(1'000'000);
    FILE* f = std::fopen(argv[2], "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) return 1;
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
