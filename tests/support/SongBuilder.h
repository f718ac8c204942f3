// Builds small songs in tests and benchmarks: events are given by absolute
// tick and kept in the order given at equal ticks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SongContainer.h"

class SongBuilder {
 public:
  explicit SongBuilder(int division = 480) : division_(division) {}

  // Any event: status followed by its data cells (for SysEx and meta events
  // the length cell is added here), given as a list, a vector or the cells
  // of another event.
  template <class Cells = std::vector<int32_t>>
  SongBuilder& event(int64_t tick, int32_t statusCell, const Cells& data) {
    TEventTab e{static_cast<int32_t>(tick), statusCell};
    if (statusCell == status::SysEx || statusCell >= status::Meta) e.push_back(static_cast<int32_t>(data.size()));
    e.insert(e.end(), data.begin(), data.end());
    events_.push_back(std::move(e));
    return *this;
  }
  // Note-on at tick and its note-off (Note On velocity 0) len ticks later.
  SongBuilder& note(int64_t tick, int key, int velocity, int64_t len, int channel = 0) {
    event(tick, 0x90 + channel, {key, velocity});
    return event(tick + len, 0x90 + channel, {key, 0});
  }
  SongBuilder& noteOn(int64_t tick, int key, int velocity, int channel = 0) {
    return event(tick, 0x90 + channel, {key, velocity});
  }
  SongBuilder& cc(int64_t tick, int controller, int value, int channel = 0) {
    return event(tick, 0xB0 + channel, {controller, value});
  }
  SongBuilder& program(int64_t tick, int program, int channel = 0) {
    return event(tick, 0xC0 + channel, {program});
  }
  SongBuilder& pitchBend(int64_t tick, int lsb, int msb, int channel = 0) {
    return event(tick, 0xE0 + channel, {lsb, msb});
  }
  SongBuilder& meta(int64_t tick, int type, std::vector<int32_t> data) {
    return event(tick, status::Meta + type, std::move(data));
  }
  SongBuilder& text(int64_t tick, int type, const std::string& s) {
    std::vector<int32_t> data;
    for (unsigned char c : s) data.push_back(c);
    return meta(tick, type, std::move(data));
  }
  SongBuilder& lyric(int64_t tick, const std::string& s) { return text(tick, 0x05, s); }
  SongBuilder& marker(int64_t tick, const std::string& s) { return text(tick, 0x06, s); }
  SongBuilder& tempo(int64_t tick, int usPerQuarter) {
    return meta(tick, 0x51, {(usPerQuarter >> 16) & 0xFF, (usPerQuarter >> 8) & 0xFF, usPerQuarter & 0xFF});
  }
  // numerator, denominator as a power of two (2 = quarter note).
  SongBuilder& timeSig(int64_t tick, int numerator, int denominatorPower) {
    return meta(tick, 0x58, {numerator, denominatorPower, 24, 8});
  }
  SongBuilder& keySig(int64_t tick, int sharps, int minor = 0) {
    return meta(tick, 0x59, {sharps & 0xFF, minor});
  }
  // Bytes after 0xF0, including the closing 0xF7.
  SongBuilder& sysex(int64_t tick, std::vector<int32_t> bytes) { return event(tick, status::SysEx, std::move(bytes)); }
  // End of the song: the End of Track goes at this tick (default: last event).
  SongBuilder& end(int64_t tick) {
    end_ = tick;
    return *this;
  }

  // The events in song order with deltas, End of Track last.
  TEventList events() const {
    std::vector<TEventTab> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TEventTab& a, const TEventTab& b) { return a[0] < b[0]; });
    TEventList out;
    int64_t last = 0;
    for (TEventTab e : sorted) {
      const int64_t tick = e[0];
      e[0] = static_cast<int32_t>(tick - last);
      last = tick;
      out.push_back(std::move(e));
    }
    const int64_t endTick = std::max<int64_t>(end_, last);
    out.push_back({static_cast<int32_t>(endTick - last), status::EndOfTrack, 0});
    return out;
  }

  // Puts the song into an engine as if it had been opened.
  template <class Engine>
  void build(Engine& engine) const {
    engine.Reset();
    engine.SongEvents = events();
    engine.Division = static_cast<uint16_t>(division_);
    engine.SmfFormat = 0;
    engine.TrackCount = 1;
    engine.HeaderLength = 6;
    engine.IsValid = true;
  }

  // A format 0 file of this song (running status not used).
  std::vector<uint8_t> smf0() const { return File({Track(events())}, 0); }

  // Track payload of events given with deltas.
  static std::vector<uint8_t> Track(const TEventList& evs) {
    std::vector<uint8_t> out;
    for (const TEventTab& e : evs) {
      VarLen(out, e[0]);
      if (e[1] >= status::Meta) {
        out.push_back(0xFF);
        out.push_back(static_cast<uint8_t>(e[1] & 0xFF));
        VarLen(out, e[2]);
        for (size_t i = 3; i < e.size(); ++i) out.push_back(static_cast<uint8_t>(e[i]));
      } else if (e[1] == status::SysEx) {
        out.push_back(0xF0);
        VarLen(out, e[2]);
        for (size_t i = 3; i < e.size(); ++i) out.push_back(static_cast<uint8_t>(e[i]));
      } else {
        for (size_t i = 1; i < e.size(); ++i) out.push_back(static_cast<uint8_t>(e[i]));
      }
    }
    return out;
  }
  // A whole file: header and one MTrk chunk per payload.
  static std::vector<uint8_t> File(const std::vector<std::vector<uint8_t>>& tracks, int format,
                                   int division = 480, int trackCount = -1) {
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    Word(out, format);
    Word(out, trackCount < 0 ? static_cast<int>(tracks.size()) : trackCount);
    Word(out, division);
    for (const auto& t : tracks) Chunk(out, "MTrk", t);
    return out;
  }
  static void Chunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& payload) {
    out.insert(out.end(), id, id + 4);
    const uint32_t n = static_cast<uint32_t>(payload.size());
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(n >> s));
    out.insert(out.end(), payload.begin(), payload.end());
  }
  static void Word(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
  }
  static void VarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n) out.push_back(buf[--n]);
  }

 private:
  int division_;
  int64_t end_ = 0;
  std::vector<TEventTab> events_;
};
