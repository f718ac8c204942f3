// solfex video: the song with its lyrics as an MP4 video (H.264 and AAC), the
// sound from the built-in synth as `solfex render` makes it, the picture the
// singer's view drawn at each frame's song time, encoded by ffmpeg.
#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <string>
#include <chrono>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include "Command.h"
#include "SongEngine.h"
#include "text/Lyrics.h"
#include "PlaybackOptions.h"
#include "SingerPainter.h"
#include "VideoExport.h"

namespace {
bool ParseSize(const std::string& text, int& width, int& height) {
  char x = 0;
  char rest = 0;
  // The trailing %c only matches if something follows the height, so "1280x720" converts 3 items
  // and passes, while "1280x720p" converts 4 and fails. Only the letter x or X may separate the
  // two numbers.
  return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && (x == 'x' || x == 'X');
}

int Video(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string output, size, fps, background, soundFont, pitchBars;
  // Each option left out stays an empty string, and the defaults in VideoExportOptions then apply.
  cli::TakeOption(args, "-o", output);
  cli::TakeOption(args, "--size", size);
  cli::TakeOption(args, "--fps", fps);
  cli::TakeOption(args, "--background", background);
  cli::TakeOption(args, "--soundfont", soundFont);
  const bool havePitchBars = cli::TakeOption(args, "--pitch-bars", pitchBars);
  TPlaybackSettings playback;
  // When the playback options are wrong, TakePlaybackOptions has set the exit status in status,
  // and that status is returned.
  if (int status = 0; !cli::TakePlaybackOptions(args, "video", playback, status)) return status;
  if (args.size() != 1 || output.empty()) return cli::UsageError("video", "a song file and -o OUT.mp4 expected");

  VideoExportOptions options;
  options.soundFont = soundFont;
  if (havePitchBars) {
    const char* places[] = {"off", "above", "below"};
    // std::find compares each C string with the std::string by content. The position found becomes
    // the number: off 0, above 1, below 2.
    const auto it = std::find(std::begin(places), std::end(places), pitchBars);
    if (it == std::end(places)) return cli::UsageError("video", "--pitch-bars takes off, above or below");
    options.pitchBars = static_cast<int>(it - std::begin(places));
  }
  if (!size.empty() && !ParseSize(size, options.width, options.height))
    return cli::UsageError("video", "--size takes WIDTHxHEIGHT, for example 1280x720");
  if (!fps.empty()) {
    char* end = nullptr;
    // An empty --fps never reaches this point. A value with text after the number fails on *end,
    // and one outside 1-120 fails on the range check.
    const long n = std::strtol(fps.c_str(), &end, 10);
    if (*end || n < 1 || n > 120) return cli::UsageError("video", "--fps takes a whole number from 1 to 120");
    options.fps = static_cast<int>(n);
  }

  TSongEngine engine;
  if (!cli::OpenSong(engine, ctx, args[0])) {
    std::cerr << "solfex video: " << args[0] << " could not be opened as a song\n";
    return 1;
  }
  // The melody channel is settled here, before playback is copied into the options and later into
  // the painter settings.
  cli::FindMelodyChannel(engine, "video", playback);
  options.playback = playback;

  // Pictures are drawn without a screen.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt's own notes and warnings ("XDG_RUNTIME_DIR not set", font warnings)
  // are not the tool's answer: they stay out of its output unless asked for
  // with SOLFEX_QT_MESSAGES=1.
  const char* qtMessages = std::getenv("SOLFEX_QT_MESSAGES");
  // The handler is replaced unless SOLFEX_QT_MESSAGES is exactly "1", and it keeps only critical
  // and fatal messages.
  if (!qtMessages || std::string(qtMessages) != "1")
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
    });
  // QGuiApplication keeps a reference to argc, so argc and argv must live as long as app does;
  // here they share its scope. app is created after QT_QPA_PLATFORM is set, because the platform
  // is chosen at construction, and before the painter draws.
  int argc = 1;
  char name[] = "solfex";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  TSingerSettings settings;
  options.background = settings.Background;
  if (!background.empty()) {
    const QString value = QString::fromStdString(background);
    // An existing file is tried before a colour name, so a file called "navy" in the working
    // folder is taken as a picture.
    if (QFileInfo(value).isFile())
      options.backgroundImage = value;
    else if (QColor(value).isValid())
      options.background = QColor(value);
    else
      return cli::UsageError("video", "--background takes a colour (#203060, navy) or a picture file");
  }
  // The painter is given the background that VideoBackground works out from the colour or picture
  // chosen above.
  settings.Background = VideoBackground(options);
  settings.PitchBars = options.pitchBars;
  settings.MelodyChannel = playback.MelodyChannel;
  TSingerPainter painter(engine, settings);
  painter.SetKeyShift(playback.Key);
  // This is worked out before encoding, so that a note can follow the summary when the video has
  // only the title card.
  const bool noLyrics = lyrics::BuildLyricLines(engine).empty();

  // The progress percentage is drawn only on a terminal, so redirected error output stays free of
  // carriage-return lines.
  const bool showProgress = isatty(STDERR_FILENO);
  const auto started = std::chrono::steady_clock::now();
  VideoExportResult result;
  std::string error;
  int lastPercent = -1;
  // Run calls the paint lambda with each frame's song time in milliseconds and the progress lambda
  // as frames are done; the result and any error come back through result and error.
  const bool ok = TVideoExport::Run(
      engine.SongEvents, engine.Division, options,
      [&painter](QPainter& p, const QRect& area, double ms) { painter.Paint(p, area, ms); }, output,
      [&](int64_t done, int64_t total) {
        // The product is done in 64 bits before dividing. A percentage is printed only when it
        // changes, overwriting the last one with \r.
        const int percent = static_cast<int>(done * 100 / total);
        if (showProgress && percent != lastPercent) {
          lastPercent = percent;
          std::fprintf(stderr, "\r%3d%%", percent);
        }
      },
      nullptr, result, error);
  // The percentage is blanked out, so that the summary or error message starts on a clean line.
  if (showProgress) std::fputs("\r    \r", stderr);
  if (!ok) {
    std::cerr << "solfex video: " << error << '\n';
    return 1;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char line[400];
  // snprintf cuts the summary at the buffer's 400 bytes instead of overrunning it.
  std::snprintf(line, sizeof line,
                "%s: %lld frames at %d fps, %.3f s (the song's %.3f s and its tail), %dx%d, made in %.1f s with %s\n",
                output.c_str(), static_cast<long long>(result.frames), options.fps, result.videoSeconds,
                result.songSeconds, options.width, options.height, wall, result.soundFont.c_str());
  std::cout << line;
  if (noLyrics) std::cout << "note: the song has no lyrics; the video shows its title card\n";
  return 0;
}

// The help text is built as a std::string so that the shared playback options help can be inserted
// in the middle.
CommandRegistration reg{"video", "make a karaoke video (MP4) of a song with its lyrics",
                        "Usage: solfex video SONG -o OUT.mp4 [--size 1280x720] [--fps 30]\n"
                        "                    [--background COLOR|IMAGE] [--soundfont SF2]\n"
                        "                    [--key N] [--tempo PERCENT] [--melody LEVEL]\n"
                        "                    [--melody-channel N] [--pitch-bars off|above|below]\n\n"
                        "Opens the song as the program does and makes a video any TV plays:\n"
                        "H.264 pictures and AAC sound in MP4.  The sound is the built-in synth's,\n"
                        "as `solfex render` makes it; the picture is the singer's view at each\n"
                        "frame's song time (frame N shows song time N / fps exactly), so picture\n"
                        "and sound never drift apart.  The video lasts as long as the song plus\n"
                        "two seconds for the last notes to die away.  Encoded by ffmpeg (the\n"
                        "Debian package ffmpeg), fed through pipes; the file appears only when\n"
                        "the video is whole.\n"
                        "  -o OUT.mp4          the video file\n"
                        "  --size WxH          picture size (default 1280x720; even numbers)\n"
                        "  --fps N             frames a second, 1-120 (default 30)\n"
                        "  --background C|IMG  a colour (#203060, navy) or a picture shown\n"
                        "                      behind the lyrics\n"
                        "  --soundfont SF2     soundfont of the built-in synth\n"
                        "  --pitch-bars PLACE  the melody's notes of each page as bars on a pitch\n"
                        "                      scale, above or below the lines, or off (default\n"
                        "                      below; none when the song has no melody)\n"
                        + std::string(cli::kPlaybackOptionsHelp) +
                        "Exit status 1 when the song cannot be opened, ffmpeg or a soundfont is\n"
                        "missing, or the video cannot be written; 2 for wrong options.  Qt's own\n"
                        "warnings are left out unless SOLFEX_QT_MESSAGES=1 is set.\n",
                        Video};
}  // namespace
