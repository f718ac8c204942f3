// MIDI ports of the system through RtMidi (the ALSA sequencer on Linux).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MidiOut.h"

class RtMidiOutPort : public MidiOut {
 public:
  // Names of the output ports in port order, without ALSA's client:port
  // numbers.  False with a reason when the MIDI system cannot be reached.
  static bool PortNames(std::vector<std::string>& names, std::string& error);
  // Opens the first port whose stored name equals name.
  static std::unique_ptr<RtMidiOutPort> Open(const std::string& name, std::string& error);
  ~RtMidiOutPort() override;

  std::string Name() const override { return name_; }

 protected:
  void DoShort(const uint8_t* bytes, size_t count) override;
  void DoLong(const uint8_t* bytes, size_t count) override;

 private:
  RtMidiOutPort() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string name_;
};

// "FLUID Synth (1234):Synth input port (1234:0) 128:0" -> without the trailing
// client:port numbers, which change between boots.
std::string StablePortName(const std::string& rtmidiName);
