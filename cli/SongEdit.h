// Shared by the editing subcommands (channel, range): argument parsing in the
// forms the windows use and the open-edit-save round of one song.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "BarBeatText.h"
#include "Command.h"
#include "GS.h"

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

// Opens the song for an edit; prints why when it cannot.
inline bool Open(TGSmid& engine, const CliContext& ctx, const std::string& path) {
  return cli::OpenSong(engine, ctx, path);
}

// Prints the report lines from `first` on.
inline void PrintReport(const TGSmid& engine, size_t first) {
  for (size_t i = first; i < engine.Report.size(); ++i) std::cout << engine.Report[i] << '\n';
}

// Saves the edited song and prints the outcome; the exit status.
inline int Save(TGSmid& engine, const std::string& out) {
  const bool saved = engine.SaveSmf(out);
  std::cout << engine.Report.back() << '\n';
  return saved ? 0 : 1;
}

}  // namespace songedit
