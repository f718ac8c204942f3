// Encodes a video from raw frames and raw audio by running Debian's ffmpeg
// as a child process: frames go down one pipe (its standard input), 16-bit
// stereo PCM down another (its descriptor 3), so that nothing is ever kept
// in memory or in a folder of images whatever the length of the song.
//
// The output is written to a temporary file beside the target and renamed
// over it only when ffmpeg ends well; a failure or Cancel removes it, so an
// old file of that name stays as it was.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

struct FfmpegVideoFormat {
  int width = 1280;
  int height = 720;
  int fps = 30;
  int sampleRate = 44100;  // stereo, 16-bit, little endian
  std::string preset = "veryfast";
};

class FfmpegEncoder {
 public:
  FfmpegEncoder() = default;
  ~FfmpegEncoder();  // aborts an encoding that was not finished
  FfmpegEncoder(const FfmpegEncoder&) = delete;
  FfmpegEncoder& operator=(const FfmpegEncoder&) = delete;

  // The ffmpeg executable found on PATH, or empty.
  static std::string FindFfmpeg();

  // Starts ffmpeg writing an MP4 (H.264 and AAC) for `outputPath`. False with
  // a reason when ffmpeg is missing or the folder cannot be written; nothing
  // is left behind then.
  bool Start(const FfmpegVideoFormat& format, const std::string& outputPath, std::string& error);

  // One frame of width x height pixels, 4 bytes a pixel in B, G, R, A order
  // (a QImage of Format_RGB32 on this machine), rows without padding.
  // Blocks while ffmpeg is busy; false when ffmpeg has gone.
  bool WriteFrame(const uint8_t* bgra, size_t bytes);
  // Interleaved stereo samples; may be called from another thread than
  // WriteFrame (the two pipes are read by ffmpeg in its own order).
  bool WriteAudio(const int16_t* samples, size_t count);
  void CloseVideo();
  void CloseAudio();

  // Closes both pipes, waits for ffmpeg and, when it ended well, moves the
  // file into place. False with ffmpeg's own message otherwise (the partial
  // file removed). With keepOutput false (the caller's side failed) the file
  // is removed whatever ffmpeg says, and error holds what it said.
  bool Finish(std::string& error, bool keepOutput = true);
  // Stops ffmpeg at once and removes the partial file.
  void Abort();
  // Only ends the ffmpeg process, so that a write blocked on another thread
  // returns; safe from any thread. Abort or Finish still follow.
  void Kill();

  const std::string& TemporaryPath() const { return tempPath_; }

 private:
  bool WriteAll(int fd, const void* data, size_t bytes);
  void ReadErrors();
  int Wait();
  void Cleanup();

  std::atomic<pid_t> pid_{-1};
  int videoFd_ = -1;
  int audioFd_ = -1;
  int errorFd_ = -1;
  std::thread errorReader_;
  std::mutex errorMutex_;
  std::string errorText_;  // the last few kilobytes ffmpeg wrote to its error output
  std::string outputPath_;
  std::string tempPath_;
};
