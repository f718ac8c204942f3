// The MIDI output devices the user can choose: the system's MIDI ports and the
// built-in synth.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FluidSynthOut.h"
#include "MidiIn.h"
#include "MidiOut.h"

struct MidiDeviceList {
  std::vector<std::string> names;  // ports in port order, the built-in synth last
  std::string portError;           // why the ports could not be listed, if so
};

MidiDeviceList ListMidiOutputs();

struct OpenMidiOptions {
  FluidSynthOptions synth;  // used when the built-in synth plays
};

// Opens the device named exactly so; when no device has that name (the default
// "GS" on a machine without a GS module), the built-in synth plays.  Null with
// a reason in error when nothing could be opened.
std::unique_ptr<MidiOut> OpenMidiOutput(const std::string& name, const OpenMidiOptions& options,
                                        std::string& error);

// The system's MIDI input ports, in port order (none on a machine without a
// MIDI system: then portError says why).
MidiDeviceList ListMidiInputs();
// Opens the input port named exactly so; null with a reason when there is none.
std::unique_ptr<MidiIn> OpenMidiInput(const std::string& name, std::string& error);
