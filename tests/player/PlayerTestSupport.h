// A player on a manual timer and a clock the test moves, with every MIDI
// message and notification in one log in the order they happened.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Player.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"

struct LogEntry {
  double ms = 0;
  bool midi = false;
  std::vector<uint8_t> bytes;  // midi
  PlayerNote code{};           // notification
  int param = 0;
};

class ManualPlayer {
 public:
  explicit ManualPlayer(const SongBuilder& song) : out([this] { return now; }), player(engine) {
    song.build(engine);
    // Manual timer: everything runs on the test's thread, the log needs no lock.
    out.SetTap([this](const RecordedMessage& m) {
      log.push_back({m.ms, true, m.bytes, {}, 0});
    });
    player.SetOutput(&out);
    player.SetClock([this] { return now; });
    player.SetManualTimer(true);
    player.SetNotify([this](PlayerNote code, int param) {
      log.push_back({now, false, {}, code, param});
      position.Apply(code, param);
    });
  }

  ~ManualPlayer() {
    player.StopAndWait();
    out.SetTap({});
  }

  // Moves the clock to `ms`, sending everything on the exact time it is due.
  void RunTo(double ms) {
    for (;;) {
      const double due = player.Tick();
      if (!(due <= ms)) break;
      now = due > now ? due : now;
    }
    now = ms;
    player.Tick();
  }

  // MIDI messages (optionally only those with this status), in order.
  std::vector<LogEntry> Midi(int statusByte = -1) const {
    std::vector<LogEntry> r;
    for (const LogEntry& e : log)
      if (e.midi && (statusByte < 0 || e.bytes[0] == statusByte)) r.push_back(e);
    return r;
  }
  std::vector<LogEntry> Notes(PlayerNote code) const {
    std::vector<LogEntry> r;
    for (const LogEntry& e : log)
      if (!e.midi && e.code == code) r.push_back(e);
    return r;
  }
  // Sounding Note Ons (velocity above 0).
  std::vector<LogEntry> NoteOns() const {
    std::vector<LogEntry> r;
    for (const LogEntry& e : log)
      if (e.midi && cell::KindOf(e.bytes[0]) == cell::Kind::NoteOn && e.bytes.size() == 3 && e.bytes[2] > 0) r.push_back(e);
    return r;
  }
  size_t Count(std::vector<uint8_t> bytes) const {
    size_t n = 0;
    for (const LogEntry& e : log) n += e.midi && e.bytes == bytes;
    return n;
  }

  double now = 1000;  // an arbitrary clock origin: the player must not assume 0
  TSongContainer engine;
  RecordingMidiOut out;
  TPlayer player;
  TPlayPosition position;
  std::vector<LogEntry> log;
};
