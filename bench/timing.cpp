// Timing operations on a song of 100,000 events with several time
// signatures: they run for every painted row and every mouse move.  The
// "allocs" counter must stay 0 for the position texts.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "MidiSong.h"
#include "SongBuilder.h"

namespace {
// Counts every call of the replaced global operator new in the process. The benchmarks read it
// before and after their loops. Relaxed order is enough because only the totals are compared.
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocation functions; GCC cannot see
// that malloc and free pair up behind them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // std::malloc(0) may return null. Asking for at least 1 byte means null always marks a failed
  // allocation, which then throws std::bad_alloc.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Both deletes release with std::free because the operator new above takes its memory from
// std::malloc. The sized form ignores the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// 100,000 events: notes every eighth, a meter change on a bar line every 16
// bars (4/4, 3/4, 6/8, 7/8 in turn) and a controller now and then.
const TMidiSong& Song() {
  // Built on the first call by the lambda and never freed, so every benchmark in the process times
  // the same song.
  static TMidiSong* song = [] {
    auto* m = new TMidiSong;
    SongBuilder b(480);
    struct Meter { int num, den, bar; };
    // den is the power of two of the beat unit (2 quarter, 3 eighth), and bar is its length at 480
    // ticks a quarter: 4/4 is 4 × 480 = 1920, 3/4 is 1440, 6/8 is 6 × 240 = 1440, and 7/8 is 1680.
    const Meter meters[] = {{4, 2, 1920}, {3, 2, 1440}, {6, 3, 1440}, {7, 3, 1680}};
    int64_t tick = 0;
    size_t events = 0;
    // Each block is one meter change followed by 16 bars. The limits under 100,000 leave room for
    // the event or the note pair about to be added, so the total stays just under 100,000.
    for (int block = 0; events < 100000 - 1; ++block) {
      const Meter& mt = meters[block % 4];
      b.timeSig(tick, mt.num, mt.den);
      ++events;
      for (int bar = 0; bar < 16 && events < 100000 - 3; ++bar) {
        // One note every 240 ticks, an eighth, so a 4/4 bar holds 8 notes and a 7/8 bar 7. The
        // pitch steps up from 48 and comes back after 24 steps.
        for (int64_t t = 0; t < mt.bar && events < 100000 - 3; t += 240) {
          b.note(tick + t, 48 + static_cast<int>((t / 240) % 24), 90, 200);
          events += 2;
        }
        // A controller at the first tick of bars 0, 4, 8 and 12 of each block.
        if (bar % 4 == 0 && events < 100000 - 3) {
          b.cc(tick, 7, 100);
          ++events;
        }
        tick += mt.bar;
      }
    }
    b.build(*m);
    return m;
  }();
  return *song;
}

void BM_EventPositionText_LastEvent(benchmark::State& state) {
  const TMidiSong& m = Song();
  const int last = m.LastIndex();
  const long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(m.EventPosition(last));
  // Allocations per iteration: any allocation made by the call under test leaves this above 0.
  state.counters["allocs"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["events"] = static_cast<double>(m.SongEvents.size());
}
BENCHMARK(BM_EventPositionText_LastEvent)->Unit(benchmark::kMicrosecond);

void BM_EventPositionText_LastEvent_String(benchmark::State& state) {
  const TMidiSong& m = Song();
  const int last = m.LastIndex();
  const long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(m.EventPositionText(last));
  state.counters["allocs"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EventPositionText_LastEvent_String)->Unit(benchmark::kMicrosecond);

void BM_TickToBarBeatText_LastTick(benchmark::State& state) {
  const TMidiSong& m = Song();
  const int64_t end = m.SongLength();
  const long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(m.TickToBarBeat(end));
  state.counters["allocs"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TickToBarBeatText_LastTick)->Unit(benchmark::kMicrosecond);

void BM_TickToBarBeatText_LastTick_String(benchmark::State& state) {
  const TMidiSong& m = Song();
  const int64_t end = m.SongLength();
  const long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(m.TickToBarBeatText(end));
  state.counters["allocs"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TickToBarBeatText_LastTick_String)->Unit(benchmark::kMicrosecond);

void BM_BarBeatToTick_LastBar(benchmark::State& state) {
  const TMidiSong& m = Song();
  // std::atoll reads the number at the start of the text, and that number is taken as the bar.
  const int64_t lastBar = std::atoll(m.TickToBarBeat(m.SongLength()).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(m.BarBeatToTick(lastBar, 2));
}
BENCHMARK(BM_BarBeatToTick_LastBar)->Unit(benchmark::kMicrosecond);

// One bar later and back again, from the middle of the song.
void BM_MoveEvent_OneBarInTheMiddle(benchmark::State& state) {
  static TMidiSong m;
  // An empty builder readies m at 480 ticks a quarter, and then the shared song's events are
  // copied in. m is static, so the copy keeps living after the benchmark ends.
  SongBuilder(480).build(m);
  m.SongEvents = Song().SongEvents;
  const int middle = m.LastIndex() / 2;
  const long before = gAllocations.load();
  for (auto _ : state) {
    // MoveEvent returns the event's new index, and the second move starts from it. Moving 1920
    // ticks forward and back again leaves the song as it was at the start of each iteration, so
    // every iteration counts as two moves.
    const int moved = m.MoveEvent(middle, 1920);
    benchmark::DoNotOptimize(m.MoveEvent(moved, -1920));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["allocs"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MoveEvent_OneBarInTheMiddle)->Unit(benchmark::kMicrosecond);

// The list command's walk: every event's position in one pass.
void BM_WalkWholeSong(benchmark::State& state) {
  const TMidiSong& m = Song();
  for (auto _ : state) {
    // A fresh walk for each pass. Step is fed the events in list order, and At(Tick()) gives the
    // current event's position.
    TMeterWalk w(m.Division);
    for (const TEventTab& e : m.SongEvents) {
      w.Step(e);
      benchmark::DoNotOptimize(TMeterWalk::PositionText(w.At(w.Tick())));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(m.SongEvents.size()));
}
BENCHMARK(BM_WalkWholeSong)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
