// The karaoke checker over karaoke songs of 10,000, 100,000 and 1,000,000
// events: a melody with a syllable on every quarter note (every 50th one 40
// ticks late, every 97th line too long), chords on four channels, drums and a
// tempo change every 64 bars.  The window checks again after every change of
// the song, so a check of the biggest must stay well under 100 ms.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "SongBuilder.h"
#include "karaoke/KaraokeCheck.h"

namespace {

const TMidiSong& Song(int64_t events) {
  static std::map<int64_t, TMidiSong*> songs;
  TMidiSong*& song = songs[events];
  if (song) return *song;
  song = new TMidiSong;
  SongBuilder b(480);
  b.text(0, 0x01, "@TBenchmark song");
  int64_t made = 1;
  for (int64_t q = 0; made < events - 16; ++q) {
    const int64_t t = q * 480;
    if (q % 256 == 0) b.tempo(t, 400000 + static_cast<int>(q / 256 % 5) * 50000), ++made;
    const int n = static_cast<int>(q % 6);
    std::string syllable = n == 5 ? "la\r" : (q % 582 == 1 ? "laaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa " : "la ");
    b.lyric(t + (q % 50 == 7 ? 40 : 0), syllable);
    b.note(t, 55 + static_cast<int>(q % 12), 100, 400);
    for (int c = 1; c <= 4; ++c) b.note(t, 40 + c * 5, 80, 460, c);
    b.note(t, 36, 100, 60, 9);
    made += 1 + 2 + 8 + 2;
  }
  b.build(*song);
  return *song;
}

void BM_CheckKaraoke(benchmark::State& state) {
  const TMidiSong& song = Song(state.range(0));
  size_t findings = 0;
  for (auto _ : state) {
    const karaoke::TCheckReport r = karaoke::CheckKaraoke(song);
    findings = r.Findings.size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["events"] = static_cast<double>(song.SongEvents.size());
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckKaraoke)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Fix all: every late syllable moved onto its note in one splice.
void BM_FixAll(benchmark::State& state) {
  const TMidiSong& song = Song(state.range(0));
  const karaoke::TCheckReport r = karaoke::CheckKaraoke(song);
  for (auto _ : state) {
    state.PauseTiming();
    TMidiSong copy;
    copy.SongEvents = song.SongEvents;
    copy.Division = song.Division;
    copy.IsValid = true;
    state.ResumeTiming();
    benchmark::DoNotOptimize(karaoke::ApplyFixes(copy, r.Findings));
  }
}
BENCHMARK(BM_FixAll)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
