/*
 * Sends every outgoing MIDI message through one mutex to a backend's DoShort or DoLong. Short
 * masks the data bytes and sizes the message from its status. Long passes System Exclusive bytes
 * as they are. SendEvent turns a song event's int32 cells into one of the two, and builds System
 * Exclusive in a stack buffer.
 */
#include "MidiOut.h"

#include <array>
#include <chrono>

#include "EventCells.h"
#include "TsanMutex.h"

// Counts from the steady clock's epoch, so only differences between two readings mean anything.
double SteadyMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

MidiOut::~MidiOut() { ForgetMutex(&mutex_); }

void MidiOut::Short(uint8_t status, uint8_t data1, uint8_t data2) {
  // Data bytes are masked to 7 bits so that a value above 127 cannot look like a status byte; the
  // status itself is passed as given.
  const uint8_t bytes[3] = {status, static_cast<uint8_t>(data1 & 0x7F), static_cast<uint8_t>(data2 & 0x7F)};
  std::lock_guard<std::mutex> lock(mutex_);
  // Only the status byte and the count of data bytes that cell::DataBytes gives for it leave, so a
  // short message sends fewer than the three bytes built.
  DoShort(bytes, 1 + static_cast<size_t>(cell::DataBytes(status)));
}

void MidiOut::Long(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  DoLong(bytes.data(), bytes.size());
}

bool MidiOut::SendEvent(std::span<const int32_t> e) {
  if (e.size() < 2) return false;
  const int32_t status = e[1];
  if (cell::IsChannelStatus(status)) {
    const int n = cell::DataBytes(status);
    if (static_cast<int>(e.size()) < 2 + n) return false;
    Short(static_cast<uint8_t>(status), static_cast<uint8_t>(e[2]), n == 2 ? static_cast<uint8_t>(e[3]) : 0);
    return true;
  }
  if (status == 240) {
    if (e.size() < 3) return false;
    // Cell 2 is the length; never read past the cells that are really there.
    size_t n = e[2] < 0 ? 0 : static_cast<size_t>(e[2]);
    // Example: cells {delta, 240, 10, a, b, c, d, e} give e.size() - 3 = 5, so n drops from 10 to
    // 5 and 6 bytes go out with the leading 0xF0.
    if (n > e.size() - 3) n = e.size() - 3;
    // The playing thread sends these: a message of common size is put
    // together on the stack, without asking the heap.
    std::array<uint8_t, 512> small;
    std::vector<uint8_t> large;
    uint8_t* bytes = small.data();
    // Up to 511 payload bytes fit in the stack array, with the one byte the leading 0xF0 needs.
    if (n + 1 > small.size()) {
      large.resize(n + 1);
      bytes = large.data();
    }
    bytes[0] = 0xF0;
    for (size_t i = 0; i < n; ++i) bytes[1 + i] = static_cast<uint8_t>(e[3 + i]);
    std::lock_guard<std::mutex> lock(mutex_);
    DoLong(bytes, n + 1);
    return true;
  }
  return false;
}

void MidiOut::ControllerAll(uint8_t controller, uint8_t value) {
  // Statuses 0xB0 to 0xBF are control change on channels 0 to 15.
  for (int ch = 0; ch < 16; ++ch) Short(static_cast<uint8_t>(0xB0 + ch), controller, value);
}
