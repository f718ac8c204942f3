// solfex ports: the MIDI output devices the player can use and the input ports
// a keyboard can be recorded from.
#include <iostream>

#include "Command.h"
#include "FluidSynthOut.h"
#include "MidiDevices.h"

namespace {
// Lists the MIDI output names on stdout, then an "inputs:" section, with errors and the built-in
// synth's soundfont on stderr so that stdout stays a plain list of names. The soundfont search is
// made with an empty request, so it shows what the synth would pick by default.
int Ports(const std::vector<std::string>& args, CliContext&) {
  if (!args.empty()) return cli::UsageError("ports", "no arguments expected");
  const MidiDeviceList list = ListMidiOutputs();
  // A port error is shown and the listing goes on; the exit status stays 0.
  if (!list.portError.empty()) std::cerr << "solfex ports: " << list.portError << '\n';
  for (const std::string& name : list.names) std::cout << name << '\n';
  const MidiDeviceList inputs = ListMidiInputs();
  // The inputs section is always there, so that "none" is told, not left out.
  std::cout << "\ninputs:" << (inputs.names.empty() ? " none\n" : "\n");
  for (const std::string& name : inputs.names) std::cout << name << '\n';
  const std::string font = FluidSynthOut::FindSoundFont("");
  std::cerr << "built-in synth soundfont: " << (font.empty() ? "none found" : font) << '\n';
  return 0;
}

CommandRegistration reg{"ports", "list the MIDI output devices and input ports",
                        "Usage: solfex ports\n\n"
                        "Prints the name of every MIDI output device, one a line, as the setting\n"
                        "\"midiNameOut\" and `solfex play --port` take it: the system's MIDI ports\n"
                        "(ALSA sequencer names without their client:port numbers, which change\n"
                        "between boots), then the built-in synth.  When no device has the name\n"
                        "asked for (the default \"GS\"), the built-in synth plays.  The soundfont\n"
                        "the built-in synth would use is printed on stderr.  The MIDI input ports\n"
                        "(keyboards to record from, as the setting \"midiNameIn\" takes them)\n"
                        "follow after a line \"inputs:\" (\"inputs: none\" when there are none).\n",
                        Ports};
}  // namespace
