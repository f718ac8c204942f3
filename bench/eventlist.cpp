// The event list paints one screen of rows at a time: the texts of 40 rows
// anywhere in a song of 1,000,000 events must take well under 5 ms.
#include <benchmark/benchmark.h>

#include <random>

#include "text/EventListText.h"
#include "files/IniFile.h"
#include "gs/InstrumentDef.h"
#include "MidiSong.h"
#include "SongBuilder.h"

namespace {
constexpr int kEvents = 1000000;
constexpr int kRows = 40;

TMidiSong& BigSong() {
  static TMidiSong song;
  static bool built = false;
  if (!built) {
    SongBuilder b;
    int64_t tick = 0;
    int count = 0;
    for (int bar = 0; count < kEvents; ++bar) {
      // A meter change now and then, some on a bar line and some not.
      if (bar % 50 == 0) {
        b.timeSig(tick, bar % 100 == 0 ? 3 : 4, 2);
        ++count;
      }
      if (bar % 37 == 0) {
        b.timeSig(tick + 240, 6, 3);
        ++count;
      }
      b.cc(tick, 0, bar % 3, bar % 16)
          .program(tick, bar % 128, bar % 16)
          .sysex(tick, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x64, 0x00, 0xF7});
      count += 3;
      for (int n = 0; n < 8 && count < kEvents; ++n, count += 2) b.note(tick + n * 240, 48 + n, 90, 200, n % 16);
      tick += 1920;
    }
    b.build(song);
    built = true;
  }
  return song;
}

void PaintScreen(TEventListText& text, int first, benchmark::State& state) {
  size_t chars = 0;
  for (int r = first; r < first + kRows; ++r) {
    chars += text.Offset(r).size() + text.Position(r).size() + text.Channel(r).size() + text.Name(r).size() +
             text.Data(r).size();
  }
  benchmark::DoNotOptimize(chars);
  (void)state;
}

// Screens at random places after the checkpoints exist (the usual painting).
void BM_ScreenAnywhere(benchmark::State& state) {
  TMidiSong& song = BigSong();
  InstrumentDefFile def;
  def.Open(ExecutableDir() + "instrdef/SC-88pro.def");
  TEventListText text(song);
  text.Instruments = &def;
  const int last = song.LastIndex() - kRows;
  PaintScreen(text, last, state);  // one full walk builds the checkpoints
  std::mt19937 rng(5);
  for (auto _ : state) PaintScreen(text, static_cast<int>(rng() % static_cast<unsigned>(last)), state);
}
BENCHMARK(BM_ScreenAnywhere)->Unit(benchmark::kMicrosecond);

// The first screen at the end of the song right after an edit: the checkpoints
// are rebuilt by one walk over the whole song.
void BM_FirstScreenAtEndAfterEdit(benchmark::State& state) {
  TMidiSong& song = BigSong();
  TEventListText text(song);
  const int last = song.LastIndex() - kRows;
  for (auto _ : state) {
    text.Invalidate();
    PaintScreen(text, last, state);
  }
}
BENCHMARK(BM_FirstScreenAtEndAfterEdit)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
