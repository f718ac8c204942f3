// Shared by the editing subcommands (channel, range, octave...): argument
// parsing in the forms the windows use and the open-edit-save round of one
// song, so that each command is its own change and little else.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "timing/BarBeatText.h"
#include "Command.h"
#include "SongEngine.h"
#include "SongSession.h"

namespace songedit {

// A whole number in [min, max]; false for anything else.
inline bool ParseInt(const std::string& text, int64_t min, int64_t max, int64_t& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || v < min || v > max) return false;
  out = v;
  return true;
}

// "005-01" (bar and beat, as the bar-beat fields show them) or "5" (beat 1).
inline bool ParseBarBeat(const std::string& text, int64_t& bar, int64_t& beat) {
  const TBarBeatText p = ParseBarBeatText(text);
  if (!p.Exact || p.Bar < 1 || p.Bar > 999999 || p.Beat < 1) return false;
  bar = p.Bar;
  beat = p.Beat;
  return true;
}

// "LO-HI" of two numbers in [min, max], LO <= HI.
inline bool ParsePair(const std::string& text, int64_t min, int64_t max, int64_t& lo, int64_t& hi) {
  const size_t dash = text.find('-', 1);
  if (dash == std::string::npos) return false;
  return ParseInt(text.substr(0, dash), min, max, lo) && ParseInt(text.substr(dash + 1), min, max, hi) && lo <= hi;
}

// A channel as the user counts them, 1-16, returned as 0-15.
inline bool ParseChannel(const std::string& text, int& channel) {
  int64_t v = 0;
  if (!ParseInt(text, 1, 16, v)) return false;
  channel = static_cast<int>(v - 1);
  return true;
}

// Prints the report lines from `first` on.
inline void PrintReport(const TSongEngine& engine, size_t first) {
  for (size_t i = first; i < engine.Report.size(); ++i) std::cout << engine.Report[i] << '\n';
}

// What a command's change asks of the round: save the song and then exit
// with `Status`, or stop with `Status` and write nothing.
struct TOutcome {
  bool Save = true;
  int Status = 0;
};
inline TOutcome SaveSong(int status = 0) { return {true, status}; }
inline TOutcome Stop(int status) { return {false, status}; }

// The opened song as a command's change sees it.
class TEdit {
 public:
  explicit TEdit(TSongSession& session) : Session(session), Song(session.Song()) {}
  TSongSession& Session;
  TSongEngine& Song;

  // Runs the change through the song session, then prints the report lines
  // it added; what `change` returns.
  bool Change(const std::function<bool(TSongEngine&)>& change) {
    first_ = Song.Report.size();
    const bool changed = Session.RunCommand(change);
    PrintReport(Song, first_);
    return changed;
  }
  // How many report lines the change added.
  size_t Reported() const { return Song.Report.size() - first_; }

 private:
  size_t first_ = 0;
};

// One edit round: opens the song at `path` as the program does (printing why
// when it cannot), lets `fn` check and change it, and saves it atomically to
// `out` when `fn` asks, printing the outcome; the exit status.
inline int Edit(const CliContext& ctx, const std::string& path, const std::string& out,
                const std::function<TOutcome(TEdit&)>& fn) {
  TSongSession session;
  TSongEngine& engine = session.Song();
  if (!cli::OpenSong(engine, ctx, path)) return 1;
  TEdit edit(session);
  const TOutcome outcome = fn(edit);
  if (!outcome.Save) return outcome.Status;
  const bool saved = engine.SaveSmf(out);
  std::cout << engine.Report.back() << '\n';
  return saved ? outcome.Status : 1;
}

}  // namespace songedit
