// Range and channel operations on a generated song of 200,000 events whose
// drum part has no note-offs (as many karaoke files have).  Goal: every
// whole-song operation under 100 ms, i.e. linear time; a note-off search
// walking to the end for every drum note would take minutes here.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>

#include "SongEngine.h"
#include "SongBuilder.h"

namespace {

// Generates the song from a fixed seed, so every run measures the same events. It starts with
// three events (tempo, meter, SysEx) counted as 3, then each step moves 20 to 59 ticks on and
// adds, with equal odds per case, a controller (one event), a channel-9 drum note-on (two cases
// out of six) or a note with its note-off (three cases out of six, two events); the last step can
// overshoot `target` by one.
TEventList DrumSong(size_t target) {
  std::mt19937 rng(11);
  // Yields 0 to n-1 from the generator by modulo.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  SongBuilder b;
  b.tempo(0, 500000).timeSig(0, 4, 2);
  b.sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x00, 0x1A, 0xF7});
  size_t count = 3;
  int64_t tick = 0;
  while (count < target) {
    tick += 20 + pick(40);
    switch (pick(6)) {
      case 0: b.cc(tick, 7, 60 + pick(60), pick(4)); count += 1; break;
      case 1:
      case 2: b.noteOn(tick, 35 + pick(12), 100, 9); count += 1; break;  // drum hit, never ended
      default: b.note(tick, 40 + pick(40), 1 + pick(127), 30 + pick(400), pick(4)); count += 2; break;
    }
  }
  return b.events();
}

// Built once on first use and shared by every benchmark, so only the first call pays for
// generation.
const TEventList& Song() {
  static const TEventList song = DrumSong(200000);
  return song;
}

// Every operation changes the events in place, so each timed run starts from a fresh copy of the
// same song with a fixed header (format 0, one track, 480 ticks per quarter).
void Load(TSongEngine& e) {
  e.Reset();
  e.SongEvents = Song();
  e.Division = 480;
  e.SmfFormat = 0;
  e.TrackCount = 1;
  e.HeaderLength = 6;
  e.IsValid = true;
}

// Loading happens with the timer paused, so the measured time is `op` alone; items processed are
// the song's events per iteration, so the reported rate is events per second.
void Run(benchmark::State& state, const std::function<void(TSongEngine&)>& op) {
  TSongEngine e;
  for (auto _ : state) {
    state.PauseTiming();
    Load(e);
    state.ResumeTiming();
    op(e);
    // Keeps the edited buffer observable so the operation is not optimized away.
    benchmark::DoNotOptimize(e.SongEvents.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Song().size()));
}

// 2^40 ticks: the song ends below 12 million ticks (at most 200,000 steps of at most 59 ticks), so
// a range from 0 to this covers every event.
constexpr int64_t kAll = int64_t{1} << 40;

void BM_CopyChannel(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.CopyChannel(9, 10); }); }
void BM_MoveChannel(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.MoveChannel(9, 10); }); }
void BM_MergeChannels(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.MergeChannels(9, 0, MergeOptions{}); }); }
void BM_ExchangeChannels(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.ExchangeChannels(0, 9); }); }
void BM_DeleteChannel(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.DeleteChannel(9); }); }
void BM_TransposeChannel(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.TransposeChannel(9, 127, 0, 2); }); }
void BM_TransposeRange(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.TransposeRange(0, kAll, 127, 0, 2, 9); }); }
void BM_DeleteEvents(benchmark::State& s) {
  TControllerFilter f;
  f.SetController(7, true);
  Run(s, [f](TSongEngine& e) { e.DeleteEvents(0, kAll, 127, 0, f, 9); });
}
void BM_CopyEvents(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.CopyEvents(0, kAll, 127, 0, {}, 11, 9, 0); }); }
void BM_RangeChordName(benchmark::State& s) {
  Run(s, [](TSongEngine& e) {
    std::string name;
    e.RangeChordName(0, kAll, 9, name);
  });
}
void BM_PasteBars(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.PasteBars(19200, 38400, 96000); }); }
void BM_CutBars(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.CutBars(19200, 38400 * 20); }); }
void BM_SetGateTime(benchmark::State& s) {
  Run(s, [](TSongEngine& e) { e.SetGateTime(0, kAll, 100000, 0, 127, 0, true, 200, 0); });
}
// Same arguments as `BM_QuantizeDrums` but on channel 0, whose notes all have note-offs.
void BM_QuantizeNotes(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.QuantizeNotes(0, kAll, 127, 0, 0, 5, 120, 0); }); }
// The same on the drum part, whose notes have no note-offs.
void BM_SetGateTimeDrums(benchmark::State& s) {
  Run(s, [](TSongEngine& e) { e.SetGateTime(0, kAll, 100000, 0, 127, 0, true, 200, 9); });
}
// Legato of the melody channel; on the drum part the overlap trimming that
// legato runs first still searches every note-off to the end of the song.
void BM_MakeLegato(benchmark::State& s) {
  Run(s, [](TSongEngine& e) { e.MakeLegato(0, kAll, 100000, 0, 127, 0, false, 2147483647, 0); });
}
// The quantize on channel 9, the drum part of note-ons without note-offs.
void BM_QuantizeDrums(benchmark::State& s) { Run(s, [](TSongEngine& e) { e.QuantizeNotes(0, kAll, 127, 0, 0, 5, 120, 9); }); }

// Each runs once per registration here, reported in milliseconds against the 100 ms goal.
BENCHMARK(BM_CopyChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeChannels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangeChannels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransposeChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransposeRange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeChordName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetGateTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuantizeNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetGateTimeDrums)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeLegato)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuantizeDrums)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
