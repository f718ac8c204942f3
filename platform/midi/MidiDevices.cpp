/*
 * Lists and opens MIDI devices. The output list is the system's ports with the built-in synth
 * added last. Opening an output tries the port of that exact name first and falls back to
 * FluidSynth, while inputs go straight to the port backend.
 */
#include "MidiDevices.h"

#include "RtMidiIn.h"
#include "RtMidiOut.h"

MidiDeviceList ListMidiOutputs() {
  MidiDeviceList list;
  RtMidiOutPort::PortNames(list.names, list.portError);
  list.names.push_back(BuiltInSynthName());
  return list;
}

std::unique_ptr<MidiOut> OpenMidiOutput(const std::string& name, const OpenMidiOptions& options,
                                        std::string& error) {
  if (name != BuiltInSynthName()) {
    std::vector<std::string> ports;
    std::string portError;
    if (RtMidiOutPort::PortNames(ports, portError)) {
      for (const std::string& p : ports) {
        if (p != name) continue;
        if (auto port = RtMidiOutPort::Open(name, error)) return port;
        return nullptr;  // the named device exists but failed: say so, do not switch silently
      }
    }
  }
  // Reached for the built-in synth's own name, for a name no port has, and when the ports cannot
  // be listed at all.
  auto synth = FluidSynthOut::Create(options.synth, error);
  if (!synth) error = "No MIDI instrument: " + error;
  return synth;
}

MidiDeviceList ListMidiInputs() {
  MidiDeviceList list;
  RtMidiInPort::PortNames(list.names, list.portError);
  return list;
}

std::unique_ptr<MidiIn> OpenMidiInput(const std::string& name, std::string& error) {
  return RtMidiInPort::Open(name, error);
}
