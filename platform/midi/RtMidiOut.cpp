#include "RtMidiOut.h"

#include <rtmidi/RtMidi.h>

#include <cctype>

#if defined(__linux__)
#include <alsa/asoundlib.h>
#endif

struct RtMidiOutPort::Impl {
  std::unique_ptr<RtMidiOut> out;
};

std::string StablePortName(const std::string& s) {
  // Strip " <digits>:<digits>" at the end.
  size_t i = s.size();
  size_t digits = 0;
  while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i, ++digits;
  if (digits == 0 || i == 0 || s[i - 1] != ':') return s;
  --i;
  digits = 0;
  while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i, ++digits;
  if (digits == 0 || i == 0 || s[i - 1] != ' ') return s;
  return s.substr(0, i - 1);
}

namespace {
// RtMidi reports problems by exceptions and, without a callback, also prints
// them; keep its output off the terminal.
void QuietError(RtMidiError::Type, const std::string&, void*) {}

#if defined(__linux__)
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// RtMidi prints to stderr before it throws when the sequencer is missing; ask
// ALSA first, quietly.
bool AlsaSequencerPresent() {
  snd_lib_error_set_handler(QuietAlsa);
  snd_seq_t* seq = nullptr;
  if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0) return false;
  snd_seq_close(seq);
  return true;
}
#endif

std::unique_ptr<RtMidiOut> MakeOut(std::string& error) {
#if defined(__linux__)
  if (!AlsaSequencerPresent()) {
    error = "No ALSA sequencer (/dev/snd/seq): no MIDI ports";
    return nullptr;
  }
#endif
  try {
    auto out = std::make_unique<RtMidiOut>(RtMidi::UNSPECIFIED, "Solfex GS");
    out->setErrorCallback(QuietError, nullptr);
    // RtMidi falls back to a dummy API when nothing else is compiled in or reachable.
    if (out->getCurrentApi() == RtMidi::RTMIDI_DUMMY) {
      error = "No MIDI system (ALSA sequencer) available";
      return nullptr;
    }
    return out;
  } catch (const RtMidiError& e) {
    error = e.getMessage();
    return nullptr;
  }
}
}  // namespace

bool RtMidiOutPort::PortNames(std::vector<std::string>& names, std::string& error) {
  names.clear();
  auto out = MakeOut(error);
  if (!out) return false;
  try {
    const unsigned n = out->getPortCount();
    for (unsigned i = 0; i < n; ++i) names.push_back(StablePortName(out->getPortName(i)));
  } catch (const RtMidiError& e) {
    error = e.getMessage();
    return false;
  }
  return true;
}

std::unique_ptr<RtMidiOutPort> RtMidiOutPort::Open(const std::string& name, std::string& error) {
  auto out = MakeOut(error);
  if (!out) return nullptr;
  try {
    const unsigned n = out->getPortCount();
    for (unsigned i = 0; i < n; ++i) {
      if (StablePortName(out->getPortName(i)) != name) continue;
      out->openPort(i, "Solfex GS output");
      if (!out->isPortOpen()) {
        error = "Cannot open MIDI port " + name;
        return nullptr;
      }
      std::unique_ptr<RtMidiOutPort> port(new RtMidiOutPort);
      port->impl_ = std::make_unique<Impl>();
      port->impl_->out = std::move(out);
      port->name_ = name;
      return port;
    }
  } catch (const RtMidiError& e) {
    error = e.getMessage();
    return nullptr;
  }
  error = "No MIDI port named " + name;
  return nullptr;
}

RtMidiOutPort::~RtMidiOutPort() = default;

void RtMidiOutPort::DoShort(const uint8_t* bytes, size_t count) {
  try {
    impl_->out->sendMessage(bytes, count);
  } catch (const RtMidiError&) {
    // A port that went away must not stop the player.
  }
}

void RtMidiOutPort::DoLong(const uint8_t* bytes, size_t count) { DoShort(bytes, count); }
