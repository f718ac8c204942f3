// The multi-editor paints one screen of a channel: a full repaint of a dense
// screen (16 bars visible, 100,000 notes and 1,000,000 events in the song)
// and the jump to the song's end must each fit in a 16 ms frame.  The screen
// is found through the song's position index, never by a walk from the start.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "MidiSong.h"
#include "PianoRollView.h"
#include "SongBuilder.h"

namespace {
constexpr int kEvents = 1000000;
constexpr int kNotes = 100000;
constexpr int kBarTicks = 1920;
constexpr int kTicksPerPixel = 24;
constexpr int kWidth = 16 * kBarTicks / kTicksPerPixel;  // 16 bars: 1280 pixels

TSongEngine& BigSong() {
  static TSongEngine song;
  static bool built = false;
  if (!built) {
    SongBuilder b;
    const int bars = 1000;
    const int notesPerBar = kNotes / bars;  // 100 notes of channel 1 in every bar
    const int othersPerBar = (kEvents - 2 * kNotes) / bars;
    for (int bar = 0; bar < bars; ++bar) {
      const int64_t t0 = int64_t{bar} * kBarTicks;
      if (bar % 8 == 0) b.marker(t0, "Marker " + std::to_string(bar / 8));
      if (bar % 50 == 0) b.timeSig(t0, 4, 2);
      b.program(t0, bar % 128, 0);
      for (int n = 0; n < notesPerBar; ++n)
        b.note(t0 + n * kBarTicks / notesPerBar, 40 + (n * 7) % 40, 90, kBarTicks / notesPerBar / 2, 0);
      // Controllers of the lane and of the other channels fill the rest.
      for (int k = 0; k < othersPerBar - 1; ++k)
        b.cc(t0 + k * kBarTicks / othersPerBar, k % 3 == 0 ? 7 : 11, k % 128, k % 16);
    }
    b.build(song);
    built = true;
  }
  return song;
}

struct Screen {
  TSongEngine& song = BigSong();
  TSongPositionIndex index;
  TPianoRollState state;
  QImage image{kWidth, pianoroll::kHeight, QImage::Format_ARGB32_Premultiplied};
  Screen() {
    index.Build(song.SongEvents, song.Division);
    state.TicksPerPixel = kTicksPerPixel;
    state.LaneController = 7;
    state.GridStep = pianoroll::GridStep(song.Division, pianoroll::Grid::SixteenthTriplet);
    state.NoteOffs = true;
  }
  void Paint() {
    QPainter p(&image);
    DrawPianoRoll(p, kWidth, song, index, state);
  }
};

void BM_RepaintDenseScreen(benchmark::State& st) {
  Screen s;
  s.state.LeftTick = int64_t{500} * kBarTicks;
  for (auto _ : st) s.Paint();
  st.counters["events"] = static_cast<double>(s.song.SongEvents.size());
}
BENCHMARK(BM_RepaintDenseScreen)->Unit(benchmark::kMillisecond);

// From the start to the last screen: the scroll bar jumps, the screen repaints.
void BM_ScrollToSongEnd(benchmark::State& st) {
  Screen s;
  const int64_t end = s.index.LastTick() - int64_t{kWidth} * kTicksPerPixel;
  for (auto _ : st) {
    st.PauseTiming();
    s.state.LeftTick = 0;
    s.Paint();
    st.ResumeTiming();
    s.state.LeftTick = end;
    s.Paint();
  }
}
BENCHMARK(BM_ScrollToSongEnd)->Unit(benchmark::kMillisecond);

// After every change of the song the index is built again, in one pass.
void BM_IndexRebuild(benchmark::State& st) {
  TSongEngine& song = BigSong();
  TSongPositionIndex index;
  for (auto _ : st) index.Build(song.SongEvents, song.Division);
}
BENCHMARK(BM_IndexRebuild)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
