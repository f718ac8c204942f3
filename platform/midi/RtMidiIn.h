// MIDI input ports of the system through RtMidi (the ALSA sequencer on Linux).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MidiIn.h"

class RtMidiInPort : public MidiIn {
 public:
  // Names of the input ports in port order, without ALSA's client:port
  // numbers.  False with a reason when the MIDI system cannot be reached.
  static bool PortNames(std::vector<std::string>& names, std::string& error);
  // Opens the first port whose stored name equals name; messages arrive on
  // RtMidi's thread.  System Exclusive, clock and active sensing are left out.
  static std::unique_ptr<RtMidiInPort> Open(const std::string& name, std::string& error);
  ~RtMidiInPort() override;

  std::string Name() const override { return name_; }

 private:
  RtMidiInPort() = default;
  static void Arrived(double, std::vector<unsigned char>* message, void* self);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string name_;
};
