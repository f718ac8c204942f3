// The demo song through the built-in synth offline, event by event as
// `solfex render` renders it, with the GS messages it sets followed.
//
// Goal: at least 40 times real time (counter "x_real_time": seconds of song
// per second of CPU).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "FluidSynthOut.h"
#include "SongEngine.h"
#include "Player.h"
#include "smf/SongOpen.h"

namespace {
constexpr int kRate = 44100;

void BM_RenderDemoSong(benchmark::State& state) {
  TSongEngine engine;
  if (!OpenSongFile(engine, SOLFEX_DEMO_SONG)) {
    state.SkipWithError("the demo song does not open");
    return;
  }
  const std::vector<double> times = SongEventTimesMs(engine.SongEvents, engine.Division);
  double songSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FluidSynthOptions o;
    o.live = false;
    o.sampleRate = kRate;
    std::string error;
    auto synth = FluidSynthOut::Create(o, error);
    if (!synth) {
      state.SkipWithError(error.c_str());
      return;
    }
    std::vector<int16_t> pcm;
    state.ResumeTiming();
    const int64_t frames = synth->RenderEvents(engine.SongEvents, times, pcm);
    benchmark::DoNotOptimize(pcm.data());
    songSeconds = static_cast<double>(frames) / kRate;
  }
  state.counters["x_real_time"] =
      benchmark::Counter(songSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// CPU time: the machines this runs on are often shared, and the rate is the
// synth's work, not the wait for a core.
BENCHMARK(BM_RenderDemoSong)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
