// Timed lyrics over karaoke songs of 10,000, 100,000 and 1,000,000 events (a
// syllable on every quarter note of a melody, chords on four channels, a
// tempo change every 64 bars): the enhanced LRC of the song read back and
// imported in its place, the UltraStar export, and a shift of every
// syllable.  Each is one menu command: the biggest must stay under a second.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "text/Lyrics.h"
#include "SongBuilder.h"
#include "karaoke/TimedLyrics.h"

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
    b.lyric(t, q % 6 == 5 ? "la\r" : "la ");
    b.note(t, 55 + static_cast<int>(q % 12), 100, 400);
    for (int c = 1; c <= 4; ++c) b.note(t, 40 + c * 5, 80, 460, c);
    made += 1 + 2 + 8;
  }
  b.build(*song);
  return *song;
}

void Copy(const TMidiSong& from, TMidiSong& to) {
  to.SongEvents = from.SongEvents;
  to.Division = from.Division;
  to.IsValid = true;
}

void BM_ImportEnhancedLrc(benchmark::State& state) {
  const TMidiSong& song = Song(state.range(0));
  const std::string lrc = lyrics::LyricsToLrc(song);
  for (auto _ : state) {
    state.PauseTiming();
    TMidiSong copy;
    Copy(song, copy);
    state.ResumeTiming();
    const timedlyrics::TReadResult r = timedlyrics::ReadTimedLyricsFile(lrc);
    const timedlyrics::TImportResult ir = timedlyrics::ImportTimedLyrics(copy, r.Lyrics);
    benchmark::DoNotOptimize(ir.Placed);
  }
  state.counters["events"] = static_cast<double>(song.SongEvents.size());
}
BENCHMARK(BM_ImportEnhancedLrc)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ExportUltraStar(benchmark::State& state) {
  const TMidiSong& song = Song(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(timedlyrics::LyricsToUltraStar(song).size());
}
BENCHMARK(BM_ExportUltraStar)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ShiftEverySyllable(benchmark::State& state) {
  const TMidiSong& song = Song(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    TMidiSong copy;
    Copy(song, copy);
    state.ResumeTiming();
    benchmark::DoNotOptimize(timedlyrics::ShiftSyllablesMs(copy, 0, 250));
  }
}
BENCHMARK(BM_ShiftEverySyllable)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
