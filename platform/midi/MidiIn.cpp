/*
 * One mutex guards the receiver and is held through each delivery, so replacing the receiver waits
 * for a call under way. The scripted input delivers from its own thread, sleeping until each
 * message is due.
 */
#include "MidiIn.h"

#include <chrono>

MidiIn::~MidiIn() = default;

void MidiIn::SetReceiver(MidiInReceiver receiver) {
  std::lock_guard<std::mutex> lock(mutex_);
  receiver_ = std::move(receiver);
}

void MidiIn::Deliver(const std::vector<uint8_t>& bytes, double steadyMs) {
  if (bytes.empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (receiver_) receiver_(bytes, steadyMs);
}

void MidiIn::Detach() { SetReceiver({}); }

ScriptedMidiIn::~ScriptedMidiIn() {
  // Joining first lets a playing script deliver to the end before the receiver is dropped.
  Wait();
  Detach();
}

void ScriptedMidiIn::Play(std::vector<ScriptedMessage> script, double startMs) {
  Wait();
  thread_ = std::thread([this, script = std::move(script), startMs] {
    for (const ScriptedMessage& m : script) {
      const double due = startMs + m.atMs;
      std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
              std::chrono::duration<double, std::milli>(due))));
      Deliver(m.bytes, due);
    }
  });
}

void ScriptedMidiIn::Wait() {
  if (thread_.joinable()) thread_.join();
}
