// Real-time recording from a MIDI input into one channel of the song while
// the player plays.  Messages arrive on the input's thread and are stamped
// with where the song was at their arrival (the player's song time at the
// speed it plays); the ticks are worked out and the take is written at the
// stop, in one change through the session that Undo takes back whole.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "MidiIn.h"
#include "MidiOut.h"
#include "MidiTake.h"
#include "SongSession.h"

class TMidiRecorder {
 public:
  explicit TMidiRecorder(TSongSession& session) : session_(session) {}
  ~TMidiRecorder();
  TMidiRecorder(const TMidiRecorder&) = delete;
  TMidiRecorder& operator=(const TMidiRecorder&) = delete;

  // Starts a take from `in`.  `thru` (null: none) sounds what is played on
  // the take's channel.  A take already running is dropped.
  void Start(MidiIn& in, const TTakeOptions& options, MidiOut* thru);
  bool Recording() const;
  // Messages taken so far.
  size_t Received() const;
  // Ends the take: the input is let go, notes still held are closed where
  // the song is at `stopClockMs` (where the player stopped when it has
  // stopped already), and the take goes into the song as one undoable
  // change named `name`.  Call it before stopping the player.  Returns
  // whether the song changed.
  bool Stop(const std::string& name, double stopClockMs);
  bool Stop(const std::string& name) { return Stop(name, SteadyMs()); }
  // Drops the take without writing anything.
  void Cancel();

 private:
  void Receive(const std::vector<uint8_t>& bytes, double steadyMs);
  void Detach();

  struct Arrival {
    TSongTime At;
    std::vector<uint8_t> Bytes;
  };
  TSongSession& session_;
  MidiIn* in_ = nullptr;  // the input whose receiver we are; UI thread only
  mutable std::mutex mutex_;
  bool recording_ = false;
  TTakeOptions options_;
  MidiOut* thru_ = nullptr;
  TSongTime start_;
  std::vector<Arrival> arrivals_;
};
