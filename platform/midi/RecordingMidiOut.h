// A MIDI output that keeps every message with the time it left, for tests and
// the timing benchmark.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "MidiOut.h"

struct RecordedMessage {
  double ms = 0;  // clock of the sink when the message was sent
  std::vector<uint8_t> bytes;
};

class RecordingMidiOut : public MidiOut {
 public:
  // clock: milliseconds; steady_clock by default.
  explicit RecordingMidiOut(std::function<double()> clock = {});
  ~RecordingMidiOut() override;
  std::string Name() const override { return "Recording"; }

  std::vector<RecordedMessage> Messages() const;
  void Clear();
  // Called for each message after it is recorded (on the sending thread).
  void SetTap(std::function<void(const RecordedMessage&)> tap);

 protected:
  void DoShort(const uint8_t* bytes, size_t count) override;
  void DoLong(const uint8_t* bytes, size_t count) override;

 private:
  void Record(const uint8_t* bytes, size_t count);
  std::function<double()> clock_;
  std::function<void(const RecordedMessage&)> tap_;
  mutable std::mutex mutex_;
  std::vector<RecordedMessage> messages_;
};

