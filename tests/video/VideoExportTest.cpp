// The video export through the real ffmpeg: streams, length, frame timing,
// and every way it can fail leaving no file behind.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "FfmpegEncoder.h"
#include "MidiSong.h"
#include "SingerPainter.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"
#include "VideoExport.h"

namespace {
bool HaveFfmpeg() { return !FfmpegEncoder::FindFfmpeg().empty() && Shell("command -v ffprobe").status == 0; }

// Two seconds at 120 BPM: four quarter notes.
TEventList TwoSecondSong() {
  SongBuilder b;
  b.tempo(0, 500000).program(0, 0);
  for (int i = 0; i < 4; ++i) b.note(i * 480, 60 + 2 * i, 100, 400);
  return b.end(1920).events();
}

// A white bar from the left whose width says the song time of the frame.
void TimeBar(QPainter& p, const QRect& area, double songMs) {
  const int w = static_cast<int>(area.width() * songMs / 4000.0);
  p.fillRect(QRect(0, 0, w, area.height()), Qt::white);
}

// The white columns of the first row of the frame shown at `seconds`.
int BarWidthAt(const std::string& video, double seconds, int width) {
  char cmd[512];
  std::snprintf(cmd, sizeof cmd,
                "ffmpeg -v error -ss %.4f -i '%s' -frames:v 1 -f rawvideo -pix_fmt gray - 2>/dev/null", seconds,
                video.c_str());
  const std::string gray = Shell(cmd).output;
  if (gray.size() < static_cast<size_t>(width) * 8) return -1;
  const size_t row = static_cast<size_t>(width) * 4;  // a row away from the edge of the picture
  int n = 0;
  for (int x = 0; x < width; ++x) n += static_cast<unsigned char>(gray[row + static_cast<size_t>(x)]) > 128;
  return n;
}

VideoExportOptions SmallVideo() {
  VideoExportOptions o;
  o.width = 160;
  o.height = 96;
  o.fps = 10;
  o.tailSeconds = 1.0;
  return o;
}

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

TEST(VideoExport, StreamsLengthAndFrameTimes) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  TempDir dir;
  const std::string out = dir.path("song.mp4");
  VideoExportResult result;
  std::string error;
  ASSERT_TRUE(TVideoExport::Run(TwoSecondSong(), 480, SmallVideo(), TimeBar, out, nullptr, nullptr, result, error))
      << error;
  EXPECT_EQ(result.frames, 30);  // (2 s of song + 1 s of tail) x 10 fps
  EXPECT_NEAR(result.songSeconds, 2.0, 1e-9);

  const std::string streams = Shell("ffprobe -v error -count_frames -show_entries stream=codec_type,nb_read_frames "
                                  "-of csv=p=0 '" + out + "'").output;
  EXPECT_NE(streams.find("video,30"), std::string::npos) << streams;
  EXPECT_NE(streams.find("audio"), std::string::npos) << streams;
  EXPECT_EQ(std::count(streams.begin(), streams.end(), '\n'), 2) << streams;
  const double duration = std::atof(Shell("ffprobe -v error -show_entries format=duration -of csv=p=0 '" + out + "'").output.c_str());
  EXPECT_NEAR(duration, 3.0, 0.1) << "one frame is 0.1 s";

  // Frame n shows song time n / fps: the bar's width at a few times.
  for (double seconds : {0.5, 1.0, 2.0}) {
    const int expected = static_cast<int>(160 * seconds / 4.0);
    EXPECT_NEAR(BarWidthAt(out, seconds, 160), expected, 2) << "at " << seconds << " s";
  }
}

TEST(VideoExport, FailuresLeaveNoFileAndKeepTheOldOne) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  struct Case {
    const char* name;
    const char* expected;  // part of the message
  };
  const Case cases[] = {
      {"ffmpeg missing", "apt install ffmpeg"},
      {"folder cannot be written", "cannot write in"},
      {"encoder fails", "No space left on device"},
      {"cancel halfway", "cancelled"},
  };
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string folder = dir.path("out");
    std::filesystem::create_directories(folder);
    std::string out = folder + "/song.mp4";
    TempDir tools;
    std::atomic<bool> cancel{false};
    TVideoExport::Progress progress;
    const std::string name = c.name;
    if (name == "ffmpeg missing") {
      setenv("PATH", tools.path("").c_str(), 1);
    } else if (name == "folder cannot be written") {
      if (geteuid() == 0) {
        // Permissions do not stop root: a folder of a read-only file system does.
        folder = "/proc/self";
        out = folder + "/song.mp4";
      } else {
        chmod(folder.c_str(), 0555);
      }
    } else if (name == "encoder fails") {
      const std::string fake = tools.file("ffmpeg", "#!/bin/sh\nhead -c 100000 >/dev/null\n"
                                                    "echo 'song.mp4: No space left on device' >&2\nexit 1\n");
      chmod(fake.c_str(), 0755);
      setenv("PATH", (tools.path("") + ":" + savedPath).c_str(), 1);
    } else {
      progress = [&](int64_t done, int64_t total) {
        if (done >= total / 2) cancel = true;
      };
    }
    const bool ownFolder = folder != "/proc/self";
    if (ownFolder) {
      std::ofstream(out) << "old";
      chmod(folder.c_str(), name == "folder cannot be written" ? 0555 : 0755);
    }
    VideoExportResult result;
    std::string error;
    EXPECT_FALSE(TVideoExport::Run(TwoSecondSong(), 480, SmallVideo(), TimeBar, out, progress, &cancel, result, error));
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    if (ownFolder) {
      chmod(folder.c_str(), 0755);
      EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"song.mp4"});
      std::stringstream kept;
      kept << std::ifstream(out).rdbuf();
      EXPECT_EQ(kept.str(), "old");
    }
  }
}

// A line of three syllables, one a second from 1 s, each over a note as long.
SongBuilder SungLine() {
  SongBuilder b;
  b.tempo(0, 500000).text(0, 0x03, "Video test");
  const char* syllables[] = {"Sing ", "a ", "song"};
  for (int i = 0; i < 3; ++i) b.lyric(960 * (i + 1), syllables[i]).note(960 * (i + 1), 60 + i, 100, 960);
  return b.end(3840);
}

// The frame decoded from the video at `seconds`, as RGB.
QImage FrameAt(const std::string& video, double seconds, int width, int height) {
  char cmd[512];
  std::snprintf(cmd, sizeof cmd, "ffmpeg -v error -ss %.4f -i '%s' -frames:v 1 -f rawvideo -pix_fmt rgb24 - 2>/dev/null",
                seconds, video.c_str());
  const std::string rgb = Shell(cmd).output;
  if (rgb.size() != static_cast<size_t>(width) * height * 3) return {};
  return QImage(reinterpret_cast<const uchar*>(rgb.data()), width, height, width * 3, QImage::Format_RGB888).copy();
}

TEST(VideoExport, SyllableHalfSungAtHalfItsTime) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  TMidiSong song;
  SungLine().build(song);
  TSingerSettings settings;
  auto painter = std::make_shared<TSingerPainter>(song, settings);
  VideoExportOptions options;
  options.width = 640;
  options.height = 360;
  options.fps = 10;
  options.background = settings.Background;
  TempDir dir;
  const std::string out = dir.path("line.mp4");
  VideoExportResult result;
  std::string error;
  ASSERT_TRUE(TVideoExport::Run(
      song.SongEvents, song.Division, options,
      [painter](QPainter& p, const QRect& area, double ms) { painter->Paint(p, area, ms); }, out, nullptr, nullptr,
      result, error))
      << error;

  // "a " is sung from 2 s to 3 s: at 2.5 s (frame 25) its left half is in the sung colour.
  const QRect area(0, 0, 640, 360);
  const auto boxes = painter->SyllableBoxes(area, 2500);
  const auto a = std::find_if(boxes.begin(), boxes.end(), [](const auto& b) { return b.Text == "a "; });
  ASSERT_NE(a, boxes.end());
  EXPECT_NEAR(a->Fill, 0.5, 0.01);
  const QImage frame = FrameAt(out, 2.5, 640, 360);
  ASSERT_FALSE(frame.isNull());
  // Columns of the syllable's glyph pixels: yellow-ish (sung) or white-ish (to sing), by the blue channel.
  int lastSung = -1, firstToSing = 10000;
  for (int x = a->Box.left(); x <= a->Box.right(); ++x)
    for (int y = a->Box.top(); y <= a->Box.bottom(); ++y) {
      const QColor c = frame.pixelColor(x, y);
      if (c.red() > 170 && c.green() > 140 && c.blue() < 110) lastSung = std::max(lastSung, x);
      if (c.red() > 190 && c.green() > 190 && c.blue() > 190) firstToSing = std::min(firstToSing, x);
    }
  const int half = a->Box.left() + a->Box.width() / 2;
  EXPECT_GE(lastSung, a->Box.left()) << "no sung pixels";
  EXPECT_NEAR(lastSung, half, 4);
  EXPECT_NEAR(firstToSing, half, 4);
}

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
