// "Validation SMF" on a generated song of about a million events.  Goal: the
// whole command under 2 seconds.
#include <benchmark/benchmark.h>

#include <random>

#include "SongEngine.h"
#include "SongBuilder.h"

namespace {

// A busy 16-channel song: notes (some zero-length, some struck twice at one
// tick, some soft), volume and expression rides, repeated controllers,
// NRPN and RPN data entries, program changes and GS part messages.
TEventList BusySong(size_t target) {
  // A fixed seed, so the same song is built on every run.
  std::mt19937 rng(7);
  // Returns a number from 0 to n - 1.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  SongBuilder b;
  b.tempo(0, 500000).timeSig(0, 4, 2);
  // The tempo and the time signature above are counted here as 2 events.
  size_t count = 2;
  int64_t tick = 0;
  // One step adds up to 4 events, so the total may pass target by up to 3.
  while (count < target) {
    // The time moves on by 30 to 89 ticks between steps.
    tick += 30 + pick(60);
    const int ch = pick(16);
    switch (pick(10)) {
      case 0: b.cc(tick, 7, 60 + pick(60), ch); count += 1; break;
      case 1: b.cc(tick, 11, pick(128), ch).cc(tick, 11, pick(128), ch); count += 2; break;
      case 2: b.cc(tick, 99, 1, ch).cc(tick, 98, 8 + pick(2), ch).cc(tick, 6, pick(128), ch); count += 3; break;
      case 3: b.cc(tick, 101, 0, ch).cc(tick, 100, 0, ch).cc(tick, 6, 2 + pick(10), ch); count += 3; break;
      case 4: b.cc(tick, 0, pick(2) * 8, ch).program(tick, pick(128), ch); count += 2; break;
      case 5: {
        // Channel 9 gives 0, channels 0 to 8 give 1 to 9, and 10 to 15 keep their number. For
        // example, channel 3 gives 4.
        const int digit = ch == 9 ? 0 : (ch < 9 ? ch + 1 : ch);
        const int v = pick(128);
        // The last data byte before 0xF7 brings this sum up to a multiple of 128. For example,
        // with digit 1 and v 0 the sum is 64 + 16 + 1 + 25 = 106, so the byte is 22, and 106 + 22
        // = 128.
        const int sum = 0x40 + 0x10 + digit + 0x19 + v;
        b.sysex(tick, {0x41, 0x10, 0x42, 0x12, 0x40, 0x10 + digit, 0x19, v, (128 - sum % 128) % 128, 0xF7});
        count += 1;
        break;
      }
      // A length of 0 gives zero-length notes.
      case 6: b.note(tick, 40 + pick(40), 1 + pick(127), 0, ch); count += 2; break;
      // The same key struck twice at one tick on one channel, with lengths of 120 and 240 ticks.
      case 7: b.note(tick, 60, 100, 120, ch).note(tick, 60, 90, 240, ch); count += 4; break;
      default: b.note(tick, 30 + pick(60), 1 + pick(127), 10 + pick(400), ch); count += 2; break;
    }
  }
  return b.events();
}

const TEventList& Song() {
  // Built once, on the first call, and shared by both benchmarks.
  static const TEventList song = BusySong(1000000);
  return song;
}

// Clears the engine, then copies in the whole event list with a format 0, one-track header at 480
// ticks a quarter. Each iteration therefore starts from the same untouched song, and the copy is
// made outside the timed part.
void Load(TSongEngine& e) {
  e.Reset();
  e.SongEvents = Song();
  e.Division = 480;
  e.SmfFormat = 0;
  e.TrackCount = 1;
  e.HeaderLength = 6;
  e.IsValid = true;
}

void BM_WholeValidation(benchmark::State& state) {
  TSongEngine engine;
  if (!engine.DictionaryPresent) state.SkipWithError("slownik.ini not beside the benchmark");
  engine.Options.bBankToGS = true;
  engine.Options.bRPNtoEx = engine.Options.bNRPNtoEx = true;
  for (auto _ : state) {
    state.PauseTiming();
    Load(engine);
    state.ResumeTiming();
    engine.RunValidation();
    benchmark::DoNotOptimize(engine.SongEvents.data());
  }
  state.counters["events"] = static_cast<double>(Song().size());
}
// Exactly three runs of the whole command.
BENCHMARK(BM_WholeValidation)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Pass(benchmark::State& state) {
  using Pass = void (TSongEngine::*)();
  static const Pass passes[] = {&TSongEngine::RemoveUnneededNotes,   &TSongEngine::RemoveUnneededEvents,
                                &TSongEngine::NrpnToControllers,     &TSongEngine::ParametersToExclusive,
                                &TSongEngine::ExclusiveToControllers, &TSongEngine::VolumeToExpression,
                                &TSongEngine::RemoveDuplicateEvents, &TSongEngine::ArrangeInitialControllers,
                                &TSongEngine::BanksToGeneralMidi,    &TSongEngine::RemoveDuplicateNotes,
                                &TSongEngine::CorrectGateTime};
  TSongEngine engine;
  engine.Options.bRPNtoEx = engine.Options.bNRPNtoEx = true;
  // range(0) runs from 1 to 11 (DenseRange below), and subtracting 1 maps it to the 11 entries of
  // passes.
  const Pass pass = passes[state.range(0) - 1];
  for (auto _ : state) {
    state.PauseTiming();
    Load(engine);
    state.ResumeTiming();
    (engine.*pass)();
    benchmark::DoNotOptimize(engine.SongEvents.data());
  }
}
BENCHMARK(BM_Pass)->DenseRange(1, 11)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
