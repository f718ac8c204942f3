// Helpers of the GS layer tests: an engine with a dictionary given as text,
// and songs read back as absolute-tick rows.
#pragma once

#include <string>
#include <vector>

#include "SongEngine.h"
#include "files/IniFile.h"
#include "SongBuilder.h"
#include "TestEngine.h"

// [MAIN] TEST=1 and nothing else: every lookup gives its default.
inline const char* kEmptyDictionary = "[MAIN]\nTEST=1\n";

struct GsEngine : TestEngine {
  explicit GsEngine(const std::string& dictionary = kEmptyDictionary) { UseDictionary(dictionary); }
  void UseDictionary(const std::string& text) {
    Dictionary->LoadFromString(text);
    DictionaryPresent = Dictionary->ReadBool("MAIN", "TEST", false);
  }
  // Report lines added after `from`.
  std::vector<std::string> ReportFrom(size_t from) const {
    return std::vector<std::string>(Report.begin() + static_cast<long>(from), Report.end());
  }
};

// One event as {absolute tick, status, data cells...} (SysEx and meta: the
// length cell is left out, as SongBuilder takes them).
using Row = std::vector<int>;

inline std::vector<Row> Rows(const TEventList& events, bool withEnd = false) {
  std::vector<Row> out;
  long long t = 0;
  for (const TEventTab& e : events) {
    t += e[0];
    if (e[1] == status::EndOfTrack && !withEnd) continue;
    Row r{static_cast<int>(t), e[1]};
    const size_t from = (cell::IsSysEx(e) || cell::IsMeta(e)) ? 3 : 2;
    for (size_t i = from; i < e.size(); ++i) r.push_back(e[i]);
    out.push_back(r);
  }
  return out;
}

inline long long EndTick(const TEventList& events) {
  long long t = 0;
  for (const TEventTab& e : events) t += e[0];
  return t;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l == text) return true;
  return false;
}
