// A karaoke video of a song: the sound rendered by the built-in synth as
// `solfex render` renders it, the picture drawn frame by frame at each
// frame's song time, both streamed to ffmpeg. Draws with QtGui only, so the
// command-line tool and the window share it.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "PlaybackShape.h"
#include "SongContainer.h"

struct VideoExportOptions {
  int width = 1280;
  int height = 720;
  int fps = 30;
  QColor background = QColor(0, 0, 0);
  QString backgroundImage;  // drawn scaled to cover the frame; empty: the colour
  std::string soundFont;    // empty: the built-in synth's own choice
  double tailSeconds = 2.0; // the release of the last notes after the song's end
  TPlaybackSettings playback;  // key, tempo and melody of the sound; the picture follows the tempo
  // The picture's pitch bars: 0 none, 1 above the lines, 2 below (drawn by
  // the frame painter, on the key of the sound).
  int pitchBars = 2;
};

struct VideoExportResult {
  int64_t frames = 0;
  double songSeconds = 0;    // to the song's End of Track
  double videoSeconds = 0;   // frames / fps
  std::string soundFont;
};

class TVideoExport {
 public:
  // Draws the picture of song time `songMs` over the background, in `area`.
  using FramePainter = std::function<void(QPainter& painter, const QRect& area, double songMs)>;
  // Told after each frame; may be called often (every frame).
  using Progress = std::function<void(int64_t framesDone, int64_t framesTotal)>;

  // The number of frames of a song of `songMs` at `fps` with its tail.
  static int64_t FrameCount(double songMs, int fps, double tailSeconds);

  // Writes `outputPath`. False with a message when ffmpeg is missing, the
  // folder cannot be written, the synth has no soundfont, the encoder fails
  // or `cancel` becomes true; no file is left behind then and an old file of
  // that name is kept. `events` is the export's own copy: the song may be
  // edited while the export runs.
  static bool Run(const TEventList& events, int division, const VideoExportOptions& options,
                  const FramePainter& paint, const std::string& outputPath, const Progress& progress,
                  const std::atomic<bool>* cancel, VideoExportResult& result, std::string& error);
};

// The singer's view background over an export's background: its colour, or
// a veil that darkens its picture a little under the text.
inline QColor VideoBackground(const VideoExportOptions& options) {
  return options.backgroundImage.isEmpty() ? options.background : QColor(0, 0, 0, 96);
}
