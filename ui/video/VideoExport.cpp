#include "VideoExport.h"

#include <QImage>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "FfmpegEncoder.h"
#include "FluidSynthOut.h"
#include "Player.h"

int64_t TVideoExport::FrameCount(double songMs, int fps, double tailSeconds) {
  const double seconds = std::max(0.0, songMs) / 1000.0 + std::max(0.0, tailSeconds);
  return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(seconds * fps - 1e-9)));
}

namespace {
void DrawBackground(QPainter& p, const QRect& area, const VideoExportOptions& options, const QImage& image) {
  p.fillRect(area, options.background);
  if (image.isNull()) return;
  // Scaled to cover the whole frame, cut evenly at the sides.
  const QSize scaled = image.size().scaled(area.size(), Qt::KeepAspectRatioByExpanding);
  const QRect target(area.x() + (area.width() - scaled.width()) / 2, area.y() + (area.height() - scaled.height()) / 2,
                     scaled.width(), scaled.height());
  p.drawImage(target, image);
}
}  // namespace

bool TVideoExport::Run(const TEventList& events, int division, const VideoExportOptions& options,
                       const FramePainter& paint, const std::string& outputPath, const Progress& progress,
                       const std::atomic<bool>* cancel, VideoExportResult& result, std::string& error) {
  QImage backgroundImage;
  if (!options.backgroundImage.isEmpty()) {
    backgroundImage = QImage(options.backgroundImage);
    if (backgroundImage.isNull()) {
      error = "the background picture " + options.backgroundImage.toStdString() + " cannot be read";
      return false;
    }
  }
  FluidSynthOptions synthOptions;
  synthOptions.soundFont = options.soundFont;
  synthOptions.live = false;
  synthOptions.sampleRate = 44100;
  auto synth = FluidSynthOut::Create(synthOptions, error);
  if (!synth) return false;

  TEventList shaped;
  std::vector<double> times;
  ShapeSongForRender(events, division, options.playback, shaped, times);
  // Song time of a moment of the video: the picture follows the sound's tempo.
  const double songPerVideoMs = options.playback.TempoPercent / 100.0;
  const double songMs = times.empty() ? 0.0 : times.back();
  const int64_t frames = FrameCount(songMs, options.fps, options.tailSeconds);
  const int rate = 44100;
  const int64_t samples = frames * rate / options.fps;  // whole samples; the last frame may be a little short
  result = {};
  result.frames = frames;
  result.songSeconds = songMs / 1000.0;
  result.videoSeconds = static_cast<double>(frames) / options.fps;
  result.soundFont = synth->SoundFont();

  FfmpegVideoFormat format;
  format.width = options.width;
  format.height = options.height;
  format.fps = options.fps;
  format.sampleRate = rate;
  FfmpegEncoder encoder;
  if (!encoder.Start(format, outputPath, error)) return false;

  // The sound on a thread of its own: ffmpeg reads its two inputs in its own
  // order, and either pipe may be full while it waits for the other.
  std::atomic<bool> audioFailed{false};
  std::atomic<bool> stop{false};
  std::thread audio([&] {
    FluidSynthOut::RenderCursor cursor;
    std::vector<int16_t> pcm;
    while (cursor.frames < samples && !stop.load()) {
      pcm.clear();
      synth->RenderEventsUntil(shaped, times, cursor, std::min<int64_t>(samples, cursor.frames + 8192), pcm);
      if (!encoder.WriteAudio(pcm.data(), pcm.size())) {
        audioFailed = true;
        break;
      }
    }
    encoder.CloseAudio();
  });

  QImage frame(options.width, options.height, QImage::Format_RGB32);
  const QRect area(0, 0, options.width, options.height);
  bool videoOk = true;
  bool cancelled = false;
  for (int64_t n = 0; n < frames; ++n) {
    if (cancel && cancel->load()) {
      cancelled = true;
      break;
    }
    {
      QPainter p(&frame);
      DrawBackground(p, area, options, backgroundImage);
      // Frame n shows song time n / fps exactly, so that the picture never
      // drifts from the sound however long the song.
      paint(p, area, static_cast<double>(n) * 1000.0 / options.fps * songPerVideoMs);
    }
    if (!encoder.WriteFrame(frame.constBits(), static_cast<size_t>(frame.sizeInBytes()))) {
      videoOk = false;
      break;
    }
    if (progress) progress(n + 1, frames);
  }
  if (cancelled) {
    // ffmpeg ended first, so that an audio write blocked in its pipe returns.
    stop = true;
    encoder.Kill();
    audio.join();
    encoder.Abort();
    error = "the export was cancelled";
    return false;
  }
  if (!videoOk) stop = true;
  encoder.CloseVideo();
  audio.join();
  return encoder.Finish(error, videoOk && !audioFailed);
}
