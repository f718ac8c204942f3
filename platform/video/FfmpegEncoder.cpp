/*
 * Runs ffmpeg as a child through posix_spawn with three pipes: frames into its descriptor 0, PCM
 * into its descriptor 3, and its descriptor 2 back to a reader thread that keeps the tail of what
 * it says. Start checks the format, creates the temporary output file, builds the pipes and the
 * arguments, and spawns. WriteFrame and WriteAudio push bytes with SIGPIPE blocked. Finish closes
 * both inputs, waits, and renames the temporary file over the target on success. Abort and the
 * destructor kill the child, and Cleanup closes the descriptors left open and deletes the
 * temporary file while its path is still set.
 */
#include "FfmpegEncoder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Passed to posix_spawn so that ffmpeg inherits this process's environment.
extern char** environ;

namespace {
// Pipe ends are moved above the standard descriptors and 3, so that the
// child's dup2 onto 0, 2 and 3 always makes a new descriptor (one without
// close-on-exec).
int MoveHigh(int fd) {
  if (fd < 0) return fd;
  // The lowest free descriptor at 10 or above; on failure -1 comes back and the original is closed
  // all the same.
  const int high = fcntl(fd, F_DUPFD_CLOEXEC, 10);
  close(fd);
  return high;
}

bool MakePipe(int& readEnd, int& writeEnd) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  readEnd = MoveHigh(fds[0]);
  writeEnd = MoveHigh(fds[1]);
  // On failure one end may already be open; Start closes all six ends through CloseFd and Cleanup.
  return readEnd >= 0 && writeEnd >= 0;
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Examples: "out.mp4" gives ".", "/x.mp4" gives "/", "a/b/x.mp4" gives "a/b".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ffmpeg's last few lines that say something, joined.
std::string LastLines(const std::string& text, size_t lines) {
  std::vector<std::string> said;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(begin, end - begin);
    // Lines holding only spaces and tabs are dropped, and so is the empty line between the two
    // characters of "\r\n".
    if (line.find_first_not_of(" \t") != std::string::npos) said.push_back(line);
    begin = end + 1;
  }
  std::string out;
  // Example: five lines a to e with lines = 3 start at index 2 and give "c; d; e".
  for (size_t i = said.size() > lines ? said.size() - lines : 0; i < said.size(); ++i)
    out += (out.empty() ? "" : "; ") + said[i];
  return out;
}
}  // namespace

FfmpegEncoder::~FfmpegEncoder() {
  // pid_ above zero means a child was started and has not yet been waited for.
  if (pid_ > 0) Abort();
}

std::string FfmpegEncoder::FindFfmpeg() {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::string dirs = path;
  size_t begin = 0;
  // The <= lets a trailing colon yield one last empty entry, which, like any empty entry, means
  // the current folder.
  while (begin <= dirs.size()) {
    size_t end = dirs.find(':', begin);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(begin, end - begin);
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/ffmpeg";
    struct stat st {};
    // The file must be regular and executable by this process, so a folder named ffmpeg is passed
    // over.
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
    begin = end + 1;
  }
  return {};
}

bool FfmpegEncoder::Start(const FfmpegVideoFormat& format, const std::string& outputPath, std::string& error) {
  const std::string ffmpeg = FindFfmpeg();
  if (ffmpeg.empty()) {
    error = "ffmpeg was not found: install the Debian package ffmpeg (apt install ffmpeg)";
    return false;
  }
  // Both sides must be even for the yuv420p output chosen below.
  if (format.width < 16 || format.height < 16 || format.width % 2 || format.height % 2 || format.width > 7680 ||
      format.height > 4320) {
    error = "the picture size must be even, from 16x16 to 7680x4320";
    return false;
  }
  if (format.fps < 1 || format.fps > 120) {
    error = "the frame rate must be from 1 to 120";
    return false;
  }
  outputPath_ = outputPath;
  // The temporary file is made here rather than by ffmpeg, so that a folder
  // that cannot be written is told plainly and before any work is done.
  std::string pattern = FolderOf(outputPath) + "/." + NameOf(outputPath) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int tempFd = mkstemp(name.data());
  if (tempFd < 0) {
    error = "cannot write in " + FolderOf(outputPath) + ": " + std::strerror(errno);
    return false;
  }
  // mkstemp creates the file with mode 0600; 0644 gives the renamed output ordinary permissions.
  fchmod(tempFd, 0644);
  close(tempFd);
  tempPath_ = name.data();

  int videoRead = -1, audioRead = -1, errorWrite = -1;
  // Each pipe keeps one end in a member (videoFd_, audioFd_, errorFd_) and gives the other end to
  // the child.
  if (!MakePipe(videoRead, videoFd_) || !MakePipe(audioRead, audioFd_) || !MakePipe(errorFd_, errorWrite)) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    CloseFd(videoRead);
    CloseFd(audioRead);
    CloseFd(errorWrite);
    Cleanup();
    return false;
  }

  const std::string size = std::to_string(format.width) + "x" + std::to_string(format.height);
  const std::vector<std::string> args = {
      ffmpeg, "-hide_banner", "-nostats", "-loglevel", "error", "-y",
      // the pictures: raw frames on standard input
      "-thread_queue_size", "64", "-f", "rawvideo", "-pix_fmt", "bgra", "-s", size, "-framerate",
      std::to_string(format.fps), "-i", "pipe:0",
      // the sound: raw PCM on descriptor 3
      "-thread_queue_size", "1024", "-f", "s16le", "-ar", std::to_string(format.sampleRate), "-ac", "2", "-i",
      "pipe:3", "-map", "0:v:0", "-map", "1:a:0", "-c:v", "libx264", "-preset", format.preset, "-crf", "20",
      "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "192k", "-movflags", "+faststart", "-f", "mp4", tempPath_};
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, videoRead, 0);
  // ffmpeg's standard output goes to /dev/null; the video goes only to the file named last in
  // args.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errorWrite, 2);
  posix_spawn_file_actions_adddup2(&actions, audioRead, 3);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The child starts with no signals blocked and SIGPIPE at its default action, whatever this
  // process has set.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, ffmpeg.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The child's ends are closed here whatever rc is, so that this process holds none of them once
  // ffmpeg exits.
  CloseFd(videoRead);
  CloseFd(audioRead);
  CloseFd(errorWrite);
  if (rc == 0) pid_ = pid;
  if (rc != 0) {
    error = "cannot start " + ffmpeg + ": " + std::strerror(rc);
    Cleanup();
    return false;
  }
  // Started only after a successful spawn, so Wait has a child to reap before it joins the thread.
  errorReader_ = std::thread([this] { ReadErrors(); });
  return true;
}

void FfmpegEncoder::ReadErrors() {
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(errorFd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // End-of-file, or an error other than EINTR, ends the thread.
    if (n <= 0) break;
    std::lock_guard<std::mutex> lock(errorMutex_);
    errorText_.append(buffer, static_cast<size_t>(n));
    // Past 16384 bytes only the last 8192 are kept, so the text stays bounded over a long
    // encoding.
    if (errorText_.size() > 16384) errorText_.erase(0, errorText_.size() - 8192);
  }
}

bool FfmpegEncoder::WriteAll(int fd, const void* data, size_t bytes) {
  if (fd < 0) return false;
  // A pipe whose reader has gone must give an error here, not a signal that
  // ends the whole program.
  sigset_t pipeSignal, old;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  // The mask belongs to this thread only, and the old mask is restored before returning.
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
  const char* p = static_cast<const char*>(data);
  bool ok = true;
  while (bytes > 0) {
    const ssize_t n = write(fd, p, bytes);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) {
        const timespec zero{0, 0};
        // The SIGPIPE raised by the failed write stays pending while blocked; draining it here
        // keeps it from being delivered once the old mask is back.
        while (sigtimedwait(&pipeSignal, nullptr, &zero) > 0) {
        }
      }
      ok = false;
      break;
    }
    // A short write continues from where it stopped.
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return ok;
}

bool FfmpegEncoder::WriteFrame(const uint8_t* bgra, size_t bytes) { return WriteAll(videoFd_, bgra, bytes); }

bool FfmpegEncoder::WriteAudio(const int16_t* samples, size_t count) {
  // count is in samples, two for each stereo frame.
  return WriteAll(audioFd_, samples, count * sizeof(int16_t));
}

void FfmpegEncoder::CloseVideo() { CloseFd(videoFd_); }
void FfmpegEncoder::CloseAudio() { CloseFd(audioFd_); }

int FfmpegEncoder::Wait() {
  const pid_t pid = pid_.load();
  if (pid <= 0) return -1;
  int status = 0;
  // waitpid is retried only when a signal interrupts it.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  // The reader is joined only after the child is reaped, so it has taken in whatever ffmpeg wrote.
  if (errorReader_.joinable()) errorReader_.join();
  CloseFd(errorFd_);
  // Examples: a normal exit gives its own status, and death by SIGKILL (9) gives 137; no child
  // gives -1 above.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

bool FfmpegEncoder::Finish(std::string& error, bool keepOutput) {
  CloseVideo();
  CloseAudio();
  const int status = Wait();
  // With keepOutput false, a zero status still fails and removes the file; a nonzero status takes
  // the branch below and reports ffmpeg's last lines.
  if (!keepOutput && status == 0) {
    error = "ffmpeg stopped reading its input";
    Cleanup();
    return false;
  }
  if (status != 0) {
    std::string said;
    {
      std::lock_guard<std::mutex> lock(errorMutex_);
      said = LastLines(errorText_, 3);
    }
    error = "ffmpeg failed (exit status " + std::to_string(status) + ")" + (said.empty() ? "" : ": " + said);
    Cleanup();
    return false;
  }
  // The temporary file sits in the target's folder, so rename replaces the target in one step.
  if (std::rename(tempPath_.c_str(), outputPath_.c_str()) != 0) {
    error = "cannot write " + outputPath_ + ": " + std::strerror(errno);
    Cleanup();
    return false;
  }
  // Cleared so that neither Cleanup nor the destructor removes the finished output.
  tempPath_.clear();
  return true;
}

void FfmpegEncoder::Kill() {
  const pid_t pid = pid_.load();
  // Only the signal is sent here; reaping is left to Wait, through Abort or Finish.
  if (pid > 0) kill(pid, SIGKILL);
}

void FfmpegEncoder::Abort() {
  Kill();
  CloseVideo();
  CloseAudio();
  // The pipes are closed before Wait, so the reader thread and the child can end.
  Wait();
  Cleanup();
}

void FfmpegEncoder::Cleanup() {
  CloseFd(videoFd_);
  CloseFd(audioFd_);
  CloseFd(errorFd_);
  // After a successful rename tempPath_ is empty, so the output is left alone.
  if (!tempPath_.empty()) std::remove(tempPath_.c_str());
  tempPath_.clear();
}
