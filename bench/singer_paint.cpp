// One paint of the singer's view on a 1080p image, in the middle of a full
// line of a song of 10, 1,000 and 100,000 lines, without and with the
// melody's pitch bars: the window paints at the
// screen's refresh and the video export once a frame, so a paint must take
// well under 2 ms whatever the song's length.  Building the view (once per
// change of the song) is measured beside it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>

#include "SingerPainter.h"
#include "SongBuilder.h"

namespace {

// Lines of eight syllables a beat apart, a note under each, a rest of a bar
// after every line; a tempo change every 64 lines.
const TMidiSong& Song(int64_t lines) {
  static std::map<int64_t, std::unique_ptr<TMidiSong>> songs;
  auto& song = songs[lines];
  if (song) return *song;
  song = std::make_unique<TMidiSong>();
  SongBuilder b(480);
  b.text(0, 0x01, "@TBenchmark song").text(0, 0x01, "@TThe band");
  const char* syllables[] = {"Twin", "kle, ", "twin", "kle, ", "lit", "tle ", "star, ", "how\r"};
  for (int64_t l = 0; l < lines; ++l) {
    const int64_t t = 1920 + l * 480 * 12;
    if (l % 64 == 0) b.tempo(t, 450000 + static_cast<int>(l / 64 % 3) * 50000);
    for (int s = 0; s < 8; ++s) {
      b.lyric(t + s * 480, syllables[s]);
      b.note(t + s * 480, 60 + s, 100, 400);
      b.note(t + s * 480, 48, 80, 460, 1);
    }
  }
  b.build(*song);
  return *song;
}

// Paints frames of a 1080p picture at half of the fifth syllable of the
// middle line, after a first paint (that one fits the song's font once: not
// a frame's work).
void PaintFrames(benchmark::State& state, TSingerSettings::TPitchBars bars, int keyShift) {
  const TMidiSong& song = Song(state.range(0));
  TSingerSettings settings;
  settings.PitchBars = bars;
  TSingerPainter painter(song, settings);
  painter.SetKeyShift(keyShift);
  QImage image(1920, 1080, QImage::Format_RGB32);
  const int64_t line = state.range(0) / 2;
  const double ms = painter.View().Tempo.TickToMs(1920 + line * 480 * 12 + 4 * 480 + 240);
  if (bars != TSingerSettings::NoPitchBars && painter.PitchBarBoxes(image.rect(), ms).empty())
    state.SkipWithError("no pitch bars drawn");
  {
    QPainter p(&image);
    painter.Paint(p, image.rect(), ms);
  }
  for (auto _ : state) {
    QPainter p(&image);
    painter.Paint(p, image.rect(), ms);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_PaintFullLine1080p(benchmark::State& state) { PaintFrames(state, TSingerSettings::NoPitchBars, 0); }
BENCHMARK(BM_PaintFullLine1080p)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same with the melody's pitch bars under the lines, on a moved key.
void BM_PaintWithPitchBars1080p(benchmark::State& state) { PaintFrames(state, TSingerSettings::PitchBarsBelow, -2); }
BENCHMARK(BM_PaintWithPitchBars1080p)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_BuildView(benchmark::State& state) {
  const TMidiSong& song = Song(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(singer::BuildSingerSong(song, 2));
}
BENCHMARK(BM_BuildView)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
