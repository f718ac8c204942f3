// A real karaoke song exported as a 1280x720, 30 fps karaoke video: the
// built-in synth's sound and the singer's view's pictures streamed to ffmpeg.
//
// Goal: faster than real time on a 2-core machine (counter "x_real_time":
// seconds of video per second of wall time, above 1).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "FfmpegEncoder.h"
#include "SongEngine.h"
#include "SingerPainter.h"
#include "smf/SongOpen.h"
#include "VideoExport.h"

namespace {
void BM_ExportKaraokeVideo(benchmark::State& state) {
  if (FfmpegEncoder::FindFfmpeg().empty()) {
    state.SkipWithError("ffmpeg is not installed");
    return;
  }
  TSongEngine engine;
  if (!OpenSongFile(engine, SOLFEX_BENCH_SONG)) {
    state.SkipWithError("the song does not open");
    return;
  }
  const std::string out = "/tmp/solfex-bench-" + std::to_string(getpid()) + ".mp4";
  VideoExportOptions options;  // 1280x720, 30 fps
  double videoSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TSingerPainter painter(engine, TSingerSettings{});
    VideoExportResult result;
    std::string error;
    if (!TVideoExport::Run(
            engine.SongEvents, engine.Division, options,
            [&painter](QPainter& p, const QRect& area, double ms) { painter.Paint(p, area, ms); }, out, nullptr,
            nullptr, result, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    videoSeconds += result.videoSeconds;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::remove(out.c_str());
  state.counters["video_s"] = videoSeconds / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = videoSeconds / wallSeconds;
}
BENCHMARK(BM_ExportKaraokeVideo)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
