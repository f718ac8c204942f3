/*
 * Lists and opens the system's MIDI input ports through RtMidi, matching ports by StablePortName
 * so that a stored name still finds its port after the numbers change. MakeIn first probes the
 * ALSA sequencer quietly on Linux, then builds an RtMidiIn with a silent error callback and
 * refuses the dummy API. An opened port owns its RtMidiIn through Impl. RtMidi's thread calls
 * Arrived, which stamps each message with SteadyMs and passes it to Deliver.
 */
#include "RtMidiIn.h"

#include <rtmidi/RtMidi.h>

#if defined(__linux__)
#include <alsa/asoundlib.h>
#endif

#include "MidiOut.h"
#include "RtMidiOut.h"

struct RtMidiInPort::Impl {
  std::unique_ptr<RtMidiIn> in;
};

namespace {
void QuietError(RtMidiError::Type, const std::string&, void*) {}

#if defined(__linux__)
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

std::unique_ptr<RtMidiIn> MakeIn(std::string& error) {
#if defined(__linux__)
  // RtMidi prints before it throws when the sequencer is missing: ask ALSA first, quietly.
  snd_lib_error_set_handler(QuietAlsa);
  snd_seq_t* seq = nullptr;
  // The client is opened only as a probe and closed at once; RtMidi opens its own.
  if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
    error = "No ALSA sequencer (/dev/snd/seq): no MIDI ports";
    return nullptr;
  }
  snd_seq_close(seq);
#endif
  try {
    auto in = std::make_unique<RtMidiIn>(RtMidi::UNSPECIFIED, "Solfex GS");
    in->setErrorCallback(QuietError, nullptr);
    // The dummy API has no ports, so it is reported as no MIDI system at all.
    if (in->getCurrentApi() == RtMidi::RTMIDI_DUMMY) {
      error = "No MIDI system (ALSA sequencer) available";
      return nullptr;
    }
    return in;
  } catch (const RtMidiError& e) {
    error = e.getMessage();
    return nullptr;
  }
}
}  // namespace

bool RtMidiInPort::PortNames(std::vector<std::string>& names, std::string& error) {
  names.clear();
  auto in = MakeIn(error);
  if (!in) return false;
  try {
    const unsigned n = in->getPortCount();
    for (unsigned i = 0; i < n; ++i) names.push_back(StablePortName(in->getPortName(i)));
  } catch (const RtMidiError& e) {
    error = e.getMessage();
    return false;
  }
  return true;
}

void RtMidiInPort::Arrived(double, std::vector<unsigned char>* message, void* self) {
  // RtMidi's own time stamps are deltas; the recorder needs the steady clock.
  const double now = SteadyMs();
  // A null message is dropped; self is the RtMidiInPort given to setCallback in Open.
  if (message) static_cast<RtMidiInPort*>(self)->Deliver(*message, now);
}

std::unique_ptr<RtMidiInPort> RtMidiInPort::Open(const std::string& name, std::string& error) {
  auto in = MakeIn(error);
  if (!in) return nullptr;
  try {
    const unsigned n = in->getPortCount();
    for (unsigned i = 0; i < n; ++i) {
      if (StablePortName(in->getPortName(i)) != name) continue;
      std::unique_ptr<RtMidiInPort> port(new RtMidiInPort);
      in->ignoreTypes(true, true, true);
      // The callback is set before the port is opened; when opening fails, the return frees both
      // port and in.
      in->setCallback(&RtMidiInPort::Arrived, port.get());
      in->openPort(i, "Solfex GS input");
      if (!in->isPortOpen()) {
        error = "Cannot open MIDI port " + name;
        return nullptr;
      }
      port->impl_ = std::make_unique<Impl>();
      port->impl_->in = std::move(in);
      port->name_ = name;
      return port;
    }
  } catch (const RtMidiError& e) {
    error = e.getMessage();
    return nullptr;
  }
  // Also reached when the system has no input ports at all.
  error = "No MIDI input port named " + name;
  return nullptr;
}

RtMidiInPort::~RtMidiInPort() {
  // cancelCallback comes before closePort so Arrived no longer reaches this object while it is
  // torn down; RtMidi errors are swallowed because an exception leaving a destructor would end the
  // program.
  Detach();
  if (impl_ && impl_->in) {
    try {
      impl_->in->cancelCallback();
      impl_->in->closePort();
    } catch (const RtMidiError&) {
    }
  }
}
