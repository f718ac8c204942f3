// One open MIDI output: the player, auditions and previews all send through it.
// Standard library only, so the player and its tests stay free of Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

// Milliseconds of the steady clock: the time base of the player and of the
// recording sink.
double SteadyMs();

class MidiOut {
 public:
  virtual ~MidiOut();

  // Both may be called from the player thread and the UI thread at once:
  // a backend sees one message at a time.
  void Short(uint8_t status, uint8_t data1, uint8_t data2 = 0);
  // A whole System Exclusive message, 0xF0 .. 0xF7.
  void Long(const std::vector<uint8_t>& bytes);
  // Sends one song event (cells: delta, status, data...).  Channel messages
  // and System Exclusive go out; meta events never do.  False when nothing was sent.
  bool SendEvent(std::span<const int32_t> event);

  // Controller c with value v on all 16 channels.
  void ControllerAll(uint8_t controller, uint8_t value);

  virtual std::string Name() const = 0;

 protected:
  virtual void DoShort(const uint8_t* bytes, size_t count) = 0;
  virtual void DoLong(const uint8_t* bytes, size_t count) = 0;

 private:
  std::mutex mutex_;
};
