// The batch round of the commands that work through songs or folders of
// songs (validate, revoice, lyrics --check, convert of a folder): the song
// files of the arguments (folders by their song files, with -r also those of
// the folders inside), one song session each, the report lines, and the
// result saved to -o OUT (a file for one song, else a folder where each song
// keeps its place) or over the song with --in-place.
//
// Songs are worked on by -j N threads at once (default: one per core); each
// song's lines are gathered and printed in the songs' order, so the output is
// the same whatever N.  Ctrl+C lets the songs in hand finish (their files are
// saved whole or not at all) and starts no other.  On a terminal a progress
// line on standard error tells how far the batch is.
#pragma once

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SongEngine.h"
#include "smf/SongOpen.h"
#include "SongRound.h"
#include "SongSession.h"

namespace songbatch {

namespace fs = std::filesystem;

// How the songs of a batch are worked on: how many at once, and whether a
// progress line may be shown.
struct Pace {
  unsigned Jobs = 0;   // 0: one per core
  bool Quiet = false;  // --quiet: no progress line
};

struct Batch {
  std::string Name;  // the command, for its messages
  std::string Out;
  bool HaveOut = false;
  bool InPlace = false;
  bool Force = false;
  bool Recursive = false;
  Pace Pacing;  // -j N, --quiet
};

using songround::IsSongFile;
using songround::Lower;
using songround::OutputPath;
using songround::SongInputs;

inline unsigned DefaultJobs() { return songround::DefaultJobs(); }

// Takes -j N, -jN, --jobs N and --quiet out of the arguments.  False (with
// `error` set) when the number is not a whole number from 1.
inline bool TakePace(std::vector<std::string>& args, Pace& pace, std::string& error) {
  pace.Jobs = DefaultJobs();
  for (size_t i = 0; i < args.size();) {
    std::string value;
    size_t take = 0;
    const std::string& a = args[i];
    if (a == "-j" || a == "--jobs") {
      if (i + 1 >= args.size()) {
        error = a + " expects a number of songs to work on at once";
        return false;
      }
      value = args[i + 1];
      take = 2;
    } else if (a.rfind("--jobs=", 0) == 0) {
      value = a.substr(7);
      take = 1;
    } else if (a.size() > 2 && a.rfind("-j", 0) == 0) {
      value = a.substr(2);
      take = 1;
    } else if (a == "--quiet" || a == "-q") {
      pace.Quiet = true;
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    } else {
      ++i;
      continue;
    }
    const bool digits = !value.empty() && value.size() < 6 &&
                        std::all_of(value.begin(), value.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (!digits || std::stoi(value) < 1) {
      error = "-j expects a number from 1, not '" + value + "'";
      return false;
    }
    pace.Jobs = static_cast<unsigned>(std::stoi(value));
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i + take));
  }
  return true;
}

namespace detail {
inline std::atomic<bool>& Interrupted() {
  static std::atomic<bool> flag{false};
  return flag;
}
inline void OnInterrupt(int) { Interrupted().store(true); }
inline thread_local std::ostream* songOut = nullptr;
inline thread_local std::ostream* songErr = nullptr;

// Ctrl+C (and a polite kill) while the batch runs: remembered, not fatal.
class InterruptGuard {
 public:
  InterruptGuard() {
    Interrupted().store(false);
    struct sigaction sa {};
    sa.sa_handler = OnInterrupt;
    sigemptyset(&sa.sa_mask);
    // A signal the shell told this process to ignore (as for `cmd &`) stays ignored.
    sigaction(SIGINT, nullptr, &oldInt_);
    sigaction(SIGTERM, nullptr, &oldTerm_);
    if (oldInt_.sa_handler != SIG_IGN) sigaction(SIGINT, &sa, nullptr);
    if (oldTerm_.sa_handler != SIG_IGN) sigaction(SIGTERM, &sa, nullptr);
  }
  ~InterruptGuard() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

 private:
  struct sigaction oldInt_ {}, oldTerm_ {};
};

inline std::string Clock(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char text[32];
  if (s >= 3600)
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  return text;
}

// The progress line: "[done/total] song  time left", cut to the terminal.
class ProgressLine {
 public:
  explicit ProgressLine(bool shown) : shown_(shown), start_(std::chrono::steady_clock::now()) {}
  void Show(size_t done, size_t total, const std::string& song) {
    if (!shown_) return;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    std::string line = "[" + std::to_string(done) + "/" + std::to_string(total) + "] " + song;
    std::string left;
    if (done > 0 && done < total) left = "  " + Clock(elapsed / static_cast<double>(done) * static_cast<double>(total - done)) + " left";
    struct winsize ws {};
    size_t width = 80;
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) width = ws.ws_col;
    width = width > 1 ? width - 1 : 1;
    if (line.size() + left.size() > width) {
      const size_t room = width > left.size() + 4 ? width - left.size() - 3 : 0;
      // Keep the end of the song's path, where its name is.
      const size_t head = line.find(']') + 2;
      if (room > head) line = line.substr(0, head) + "..." + line.substr(line.size() - (room - head));
      else line = line.substr(0, std::min(line.size(), width));
    }
    std::string text = "\r" + line + left + "\033[K";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    drawn_ = true;
  }
  void Clear() {
    if (!drawn_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    drawn_ = false;
  }

 private:
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_;
};
}  // namespace detail

// Where the song being worked on writes its lines: inside `ForEachSong`'s
// work, that song's own buffer; elsewhere standard output.
inline std::ostream& Out() { return detail::songOut ? *detail::songOut : std::cout; }
// The same for its lines on standard error, printed with the song's others.
inline std::ostream& Err() { return detail::songErr ? *detail::songErr : std::cerr; }

// Calls work(i) for every input on pace.Jobs threads, each song's lines (what
// it writes to Out()) printed to standard output in the inputs' order.
// Returns 0 when every song was worked on, 1 when the work of some song
// failed with an exception (reported on standard error), and 130 when Ctrl+C
// stopped it: the songs begun were finished, the others not started, and a
// line on standard error says so.
inline int ForEachSong(const std::string& command, const std::vector<fs::path>& inputs, const Pace& pace,
                        const std::function<void(size_t)>& work) {
  detail::InterruptGuard guard;
  const size_t total = inputs.size();
  struct Text {
    std::string Out, Err;
  };
  std::vector<Text> texts(total);
  std::atomic<bool> thrown{false};
  detail::ProgressLine progress(!pace.Quiet && isatty(STDERR_FILENO) && total > 1);
  bool wrote = false;
  const size_t printed = songround::Run(
      total, pace.Jobs, detail::Interrupted(),
      [&](size_t i) {
        std::ostringstream out, err;
        detail::songOut = &out;
        detail::songErr = &err;
        try {
          work(i);
        } catch (const std::exception& e) {
          // One song that cannot be worked on (no memory for it, a file system
          // error) is reported with the others, and the batch goes on.
          err << "solfex " << command << ": " << inputs[i].string() << ": " << e.what() << '\n';
          thrown.store(true);
        }
        detail::songOut = nullptr;
        detail::songErr = nullptr;
        texts[i] = Text{out.str(), err.str()};
      },
      [&](size_t i) {
        // Every song finished is printed in order.
        if (!wrote) progress.Clear();
        wrote = true;
        std::cout << texts[i].Out;
        if (!texts[i].Err.empty()) {
          std::cout.flush();
          std::cerr << texts[i].Err;
        }
        texts[i] = Text{};
      },
      [&](size_t i) {
        if (wrote) std::cout.flush();
        wrote = false;
        progress.Show(i, total, inputs[i].string());
      });
  std::cout.flush();
  progress.Clear();
  if (detail::Interrupted().load() && printed < total) {
    std::cerr << "solfex " << command << ": stopped after " << printed << " of " << total << " songs\n";
    return 130;
  }
  return thrown.load() ? 1 : 0;
}

// Runs `work` on every song; `prepare` readies the engine before the song is
// opened.  Either returns false for a song that failed (its lines written to
// Out()).  The exit status: 0 every song done, 1 some failed, 130 stopped by
// Ctrl+C.
inline int Run(const Batch& b, const std::vector<std::string>& args, const std::function<bool(TSongEngine&)>& prepare,
               const std::function<bool(TSongSession&, TSongEngine&)>& work) {
  const std::vector<fs::path> inputs = SongInputs(args, b.Recursive);
  // One input may go to an output file; several go into an output folder.
  bool outIsDir = false;
  if (b.HaveOut) {
    std::error_code ec;
    outIsDir = inputs.size() != 1 || fs::is_directory(b.Out, ec) || (!b.Out.empty() && b.Out.back() == '/');
    if (outIsDir) {
      fs::create_directories(b.Out, ec);
      if (!fs::is_directory(b.Out, ec)) {
        std::cerr << "solfex " << b.Name << ": cannot create the folder " << b.Out << "\n";
        return 1;
      }
    }
  }
  std::vector<char> failedSongs(inputs.size(), 0);
  const int end = ForEachSong(b.Name, inputs, b.Pacing, [&](size_t index) {
    const fs::path& input = inputs[index];
    std::ostream& out = Out();
    TSongSession session;
    TSongEngine& engine = session.Song();
    out << input.string() << ":\n";
    if (!prepare(engine)) {
      failedSongs[index] = 1;
      return;
    }
    OpenSongFile(engine, input.string());
    const bool ok = engine.IsValid && work(session, engine);
    for (const std::string& line : engine.Report) out << "  " << line << '\n';
    if (!ok) {
      failedSongs[index] = 1;
      return;
    }
    std::string target;
    if (b.InPlace) target = input.string();
    if (b.HaveOut) target = outIsDir ? OutputPath(fs::path(b.Out), input, args) : b.Out;
    std::error_code same;
    if (!target.empty() && engine.TrackErrors && !b.Force && fs::equivalent(target, input, same)) {
      // The file holds more than could be read: writing over it would lose that.
      out << "  not saved over the file: some of its tracks could not be read whole (--force saves anyway)\n";
      failedSongs[index] = 1;
      return;
    }
    if (!target.empty()) {
      const bool saved = engine.SaveSmf(target);
      out << "  " << engine.Report.back() << '\n';
      if (!saved) failedSongs[index] = 1;
    }
  });
  if (end == 130) return end;
  if (inputs.empty()) std::cout << "no song files found\n";
  return end != 0 || std::count(failedSongs.begin(), failedSongs.end(), 1) > 0 ? 1 : 0;
}

}  // namespace songbatch
