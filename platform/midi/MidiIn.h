// One open MIDI input: a keyboard or a test's script.  Standard library only,
// so the recorder in the player and its tests stay free of Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Receives one message (status byte first) and the steady-clock time it
// arrived at, in the milliseconds of SteadyMs().  Called on the input's own
// thread (or on the thread that feeds a scripted source); it must never set
// the receiver of the same input.
using MidiInReceiver = std::function<void(const std::vector<uint8_t>& bytes, double steadyMs)>;

class MidiIn {
 public:
  virtual ~MidiIn();

  // Replaces the receiver.  Once it returns, the old receiver is never called
  // again (a delivery under way is waited for), so its owner may go.
  void SetReceiver(MidiInReceiver receiver);

  virtual std::string Name() const = 0;

 protected:
  // Hands one message to the receiver, if there is one.
  void Deliver(const std::vector<uint8_t>& bytes, double steadyMs);
  // Backends call this first thing in their destructor: no delivery after it.
  void Detach();

 private:
  std::mutex mutex_;
  MidiInReceiver receiver_;
};

// A message of a script: what a player on the keyboard would send, `atMs`
// after the script starts.
struct ScriptedMessage {
  double atMs = 0;
  std::vector<uint8_t> bytes;
};

// The input of the tests: plays a script on a thread of its own, each
// message delivered with the steady-clock time it was due at (as a port
// stamps the time of arrival), or takes messages fed by the test itself.
class ScriptedMidiIn : public MidiIn {
 public:
  ScriptedMidiIn() = default;
  ~ScriptedMidiIn() override;
  ScriptedMidiIn(const ScriptedMidiIn&) = delete;
  ScriptedMidiIn& operator=(const ScriptedMidiIn&) = delete;

  std::string Name() const override { return "Scripted input"; }

  // Starts playing the script at steady-clock `startMs` (waits for a script
  // already playing to end first).
  void Play(std::vector<ScriptedMessage> script, double startMs);
  // Returns once the script has been delivered.
  void Wait();
  // Delivers one message now, on the caller's thread.
  void Feed(const std::vector<uint8_t>& bytes, double steadyMs) { Deliver(bytes, steadyMs); }

 private:
  std::thread thread_;
};
