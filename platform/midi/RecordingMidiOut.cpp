/*
 * Records each outgoing message in a locked list, stamped with an injectable clock, and hands each
 * one to an optional tap while the lock is still held. Messages returns a copy, so callers never
 * see the list change under them.
 */
#include "RecordingMidiOut.h"

#include "TsanMutex.h"

RecordingMidiOut::RecordingMidiOut(std::function<double()> clock) : clock_(clock ? std::move(clock) : SteadyMs) {}

RecordingMidiOut::~RecordingMidiOut() { ForgetMutex(&mutex_); }

std::vector<RecordedMessage> RecordingMidiOut::Messages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_;
}

void RecordingMidiOut::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  messages_.clear();
}

void RecordingMidiOut::SetTap(std::function<void(const RecordedMessage&)> tap) {
  std::lock_guard<std::mutex> lock(mutex_);
  tap_ = std::move(tap);
}

void RecordingMidiOut::DoShort(const uint8_t* bytes, size_t count) { Record(bytes, count); }
void RecordingMidiOut::DoLong(const uint8_t* bytes, size_t count) { Record(bytes, count); }

void RecordingMidiOut::Record(const uint8_t* bytes, size_t count) {
  // The clock is read before this sink's lock is taken; concurrent senders are already ordered by
  // MidiOut's own mutex around DoShort and DoLong.
  RecordedMessage m{clock_(), std::vector<uint8_t>(bytes, bytes + count)};
  std::lock_guard<std::mutex> lock(mutex_);
  messages_.push_back(m);
  // The tap runs under mutex_, so it must not call Messages, Clear or SetTap on this sink.
  if (tap_) tap_(messages_.back());
}
