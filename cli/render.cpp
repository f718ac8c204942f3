// solfex render: the song through the built-in synth into a WAV file, offline.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "Command.h"
#include "FluidSynthOut.h"
#include "SongEngine.h"
#include "PlaybackOptions.h"
#include "Player.h"

namespace {
// Renders a song offline into a 16-bit stereo WAV file at kRate samples a second. After the song
// is opened, ShapeSongForRender applies the playback options (key, tempo, melody) and yields the
// events with their times. A non-live FluidSynthOut renders those into one sample buffer, and
// WriteWav puts a 44-byte header in front of the samples. The printed line compares the song's
// length with the wall-clock time that shaping and rendering took.
constexpr int kRate = 44100;

// Numbers are written low byte first, as RIFF stores them, so 0x12345678 is written 78 56 34 12.
void Put32(std::ofstream& f, uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
  f.write(b, 4);
}
void Put16(std::ofstream& f, uint16_t v) {
  const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  f.write(b, 2);
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& pcm) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  // Each int16 sample takes two bytes, whichever channel it belongs to.
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8
  // of the data chunk header, 36 in all, plus the samples.
  Put32(f, 36 + dataBytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 2);  // stereo
  Put32(f, kRate);
  // The byte rate is 44100 frames a second times 4 bytes a frame (2 channels of 2 bytes), which is
  // 176400. The 4 below is that frame size and the 16 is the bits per sample.
  Put32(f, kRate * 4);
  Put16(f, 4);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, dataBytes);
  for (int16_t s : pcm) Put16(f, static_cast<uint16_t>(s));
  f.close();
  // The stream state after close tells whether every write and the final flush succeeded.
  return static_cast<bool>(f);
}

int Render(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string soundFont;
  cli::TakeOption(args, "--soundfont", soundFont);
  TPlaybackSettings playback;
  if (int status = 0; !cli::TakePlaybackOptions(args, "render", playback, status)) return status;
  if (args.size() != 2) return cli::UsageError("render", "a song file and an output WAV file expected");

  TSongEngine engine;
  if (!cli::OpenSong(engine, ctx, args[0])) {
    std::cerr << "solfex render: " << args[0] << " could not be opened as a song\n";
    return 1;
  }
  cli::FindMelodyChannel(engine, "render", playback);
  FluidSynthOptions options;
  options.soundFont = soundFont;
  options.live = false;
  options.sampleRate = kRate;
  std::string error;
  auto synth = FluidSynthOut::Create(options, error);
  if (!synth) {
    std::cerr << "solfex render: " << error << '\n';
    return 1;
  }

  // The clock starts before shaping, so the time printed covers shaping as well as rendering.
  const auto wallStart = std::chrono::steady_clock::now();
  // The song the engine holds, event by event at its own time (tempo changes
  // honoured), the synth rendered between events to the exact sample.
  // Key, tempo and melody as the player applies them.
  TEventList events;
  std::vector<double> times;
  ShapeSongForRender(engine.SongEvents, engine.Division, playback, events, times);
  std::vector<int16_t> pcm;
  const int64_t frames = synth->RenderEvents(events, times, pcm);
  // frames counts sample frames, so dividing by the rate gives the song's length; 441000 frames
  // are 10.000 s.
  const double songSeconds = static_cast<double>(frames) / kRate;
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (!WriteWav(args[1], pcm)) {
    std::cerr << "solfex render: cannot write " << args[1] << '\n';
    return 1;
  }
  int peak = 0;
  // The peak is the largest absolute sample. Casting to int first lets -32768 give 32768.
  for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  char line[200];
  std::snprintf(line, sizeof line, "%s: %.3f s of song rendered in %.3f s with %s, peak %d\n", args[1].c_str(),
                songSeconds, wallSeconds, synth->SoundFont().c_str(), peak);
  std::cout << line;
  return 0;
}

CommandRegistration reg{"render", "render a song through the built-in synth into a WAV file",
                        "Usage: solfex render SONG OUT.wav [--soundfont SF2] [--key N] [--tempo PERCENT]\n"
                        "                     [--melody LEVEL] [--melody-channel N]\n\n"
                        "Opens the song as the program does and plays the song the engine holds\n"
                        "through the built-in synth (FluidSynth) offline, faster than real time,\n"
                        "with tempo changes honoured.  OUT.wav is 44.1 kHz 16-bit stereo and lasts\n"
                        "exactly as long as the song (to its End of Track).  GS messages of the\n"
                        "song take effect (the synth answers device id 10H).\n"
                        "  --soundfont SF2  soundfont to use (default: the first GS or GM soundfont\n"
                        "                   installed, FluidR3_GM first, with the GS additions\n"
                        "                   of FluidR3_GS on top when installed)\n"
                        + std::string(cli::kPlaybackOptionsHelp) +
                        "Exit status 1 when the song cannot be opened, no soundfont is found or\n"
                        "the file cannot be written.\n",
                        Render};
}  // namespace
