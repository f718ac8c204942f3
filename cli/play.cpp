// solfex play: plays a song in the terminal on a MIDI output, showing bar and beat.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include "Command.h"
#include "SongEngine.h"
#include "MidiDevices.h"
#include "PlaybackOptions.h"
#include "Player.h"
#include "Settings.h"

namespace {
// Plays one song through a TPlayer on a MIDI output chosen by --port or by the stored settings,
// and prints the bar and beat as they change. The player reports from its own thread through a
// callback that only queues. The loop here drains that queue every 10 ms until the song stops,
// playback never starts, or SIGINT sets gInterrupted. The previous SIGINT handler is put back
// before returning.
std::atomic<bool> gInterrupted{false};
// The handler only sets the atomic flag, and the polling loop reads it.
void OnSigInt(int) { gInterrupted = true; }

int Play(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string port, from, soundFont, driver;
  const bool hasPort = cli::TakeOption(args, "--port", port);
  cli::TakeOption(args, "--from", from);
  cli::TakeOption(args, "--soundfont", soundFont);
  cli::TakeOption(args, "--audio-driver", driver);
  TPlaybackSettings playback;
  if (int status = 0; !cli::TakePlaybackOptions(args, "play", playback, status)) return status;
  if (args.size() != 1) return cli::UsageError("play", args.empty() ? "no song file given" : "one song file expected");
  int bar = 1;
  if (!from.empty()) {
    char* end = nullptr;
    const long v = std::strtol(from.c_str(), &end, 10);
    // *end catches trailing characters, so "5x" is refused; "12" gives bar 12, while "0" and
    // "70000" fall outside 1-65535.
    if (*end || v < 1 || v > 65535) return cli::UsageError("play", "--from needs a bar number from 1");
    bar = static_cast<int>(v);
  }
  {
    TSettings settings;
    TSettings::LoadDefault(settings);
    // A given --port wins over the setting, even an empty one; the soundfont falls back to the
    // setting only when it is empty.
    if (!hasPort) port = settings.midiNameOut.toStdString();
    if (soundFont.empty()) soundFont = settings.SoundFont.toStdString();
  }

  TSongEngine engine;
  if (!cli::OpenSong(engine, ctx, args[0])) {
    std::cerr << "solfex play: " << args[0] << " could not be opened as a song\n";
    return 1;
  }

  cli::FindMelodyChannel(engine, "play", playback);
  TPlayer player(engine);
  player.SetPlaybackSettings(playback);
  OpenMidiOptions options;
  options.synth.soundFont = soundFont;
  options.synth.audioDriver = driver;
  std::string error;
  auto out = OpenMidiOutput(port, options, error);
  if (!out) {
    std::cerr << "solfex play: " << error << '\n';
    return 1;
  }
  player.SetOutput(std::move(out));
  std::cerr << "playing on " << player.Output()->Name() << " (Ctrl+C stops)\n";

  // Notifications arrive on the player's thread: queue them for this one.
  std::mutex mutex;
  std::deque<std::pair<PlayerNote, int>> queue;
  player.SetNotify([&](PlayerNote code, int param) {
    std::lock_guard<std::mutex> lock(mutex);
    queue.emplace_back(code, param);
  });
  // The flag is reset before the handler is installed, so a flag left set earlier in the process
  // does not end this run at once.
  gInterrupted = false;
  auto previous = std::signal(SIGINT, OnSigInt);
  player.Play(bar);
  player.FlushNotifications();  // "started" (or not) is in the queue before the first look
  TPlayPosition position;
  bool started = false;
  for (;;) {
    std::deque<std::pair<PlayerNote, int>> batch;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Swapping under the lock keeps the lock short; the batch is handled without it while the
      // player thread keeps queuing.
      batch.swap(queue);
    }
    bool changed = false, stopped = false;
    for (auto [code, param] : batch) {
      if (code == PlayerNote::Started) started = true;
      if (code == PlayerNote::State && param == playstate::Stopped) {
        stopped = true;
        continue;  // keep the last bar on the screen
      }
      // Apply says whether the shown position changed, so the line is reprinted only then, with \r
      // overwriting the previous one.
      changed |= position.Apply(code, param);
    }
    if (changed) std::cout << "\rbar " << position.Text() << std::flush;
    // started is sticky, so !started can end the loop only while no Started has been seen; on the
    // first pass that means playback did not begin.
    if (stopped || !started || gInterrupted) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The flag is read before StopAndWait, so the closing word tells a Ctrl+C apart from the song's
  // own end.
  const bool interrupted = gInterrupted.load();
  player.StopAndWait();
  player.SetNotify({});  // the queue goes out of scope before the player
  std::signal(SIGINT, previous);
  std::cout << (interrupted ? "\nstopped\n" : "\nend\n");
  // Exit is 0 once playback has started, even when Ctrl+C stopped it, and 1 when it never began.
  return started ? 0 : 1;
}

CommandRegistration reg{"play", "play a song on a MIDI output, showing bar and beat",
                        "Usage: solfex play SONG [--port NAME] [--from BAR] [--soundfont SF2]\n"
                        "                   [--audio-driver NAME] [--key N] [--tempo PERCENT]\n"
                        "                   [--melody LEVEL] [--melody-channel N]\n\n"
                        "Plays the song to its end or until Ctrl+C, printing the bar and beat\n"
                        "(\"003-01\") as they pass.\n"
                        "  --port NAME   output device as `solfex ports` lists it; default: the\n"
                        "                setting \"midiNameOut\" (\"GS\").  When no device has that\n"
                        "                name, the built-in synth (FluidSynth) plays.\n"
                        "  --from BAR    start at this bar (from 1)\n"
                        "  --soundfont   soundfont of the built-in synth (default: the setting\n"
                        "                \"SoundFont\", else the first GS or GM soundfont\n"
                        "                installed, FluidR3_GM first, with the GS additions\n"
                        "                of FluidR3_GS on top when installed)\n"
                        "  --audio-driver  FluidSynth audio driver (default: FluidSynth's own)\n"
                        + std::string(cli::kPlaybackOptionsHelp) +
                        "Exit status 1 when the song cannot be opened or nothing can play it.\n",
                        Play};
}  // namespace
