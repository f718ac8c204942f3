// solfex octave: one channel's notes moved by whole octaves, inside a key
// range (rule) or outside it (exception), as the octave window does.
#include <iostream>

#include "SongEdit.h"
#include "SongSession.h"

namespace {

// Parses the octave command's options and checks them all before the song is opened, then runs one
// ChangeOctave edit through songedit::Edit and saves the result to the output file. The key range
// defaults to the whole 0-127, so without --keys every note of the channel is a candidate.
// --except turns the choice to the notes outside the range, which is why it needs --keys. When the
// engine moves nothing, the song is not saved and the command exits 1.
const char* const kName = "octave";

int Octave(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out, channelText, octavesText, keys;
  // -o is tried first, and --output is only looked for when -o is absent.
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  const bool haveChannel = cli::TakeOption(args, "--channel", channelText);
  const bool haveOctaves = cli::TakeOption(args, "--octaves", octavesText);
  const bool haveKeys = cli::TakeOption(args, "--keys", keys);
  const bool except = cli::TakeFlag(args, "--except");
  if (args.size() != 1) return cli::UsageError(kName, "expected one SONG");
  if (out.empty()) return cli::UsageError(kName, "-o OUT is required");
  int channel = 0;
  if (!haveChannel || !songedit::ParseChannel(channelText, channel))
    return cli::UsageError(kName, "--channel takes a channel 1-16");
  int64_t octaves = 0, lo = 0, hi = 127;
  // The range check lets 0 through, so it is refused on its own: a move by no octaves would change
  // nothing.
  if (!haveOctaves || !songedit::ParseInt(octavesText, -2, 2, octaves) || octaves == 0)
    return cli::UsageError(kName, "--octaves takes -2, -1, 1 or 2");
  if (haveKeys && !songedit::ParsePair(keys, 0, 127, lo, hi)) return cli::UsageError(kName, "--keys takes LO-HI of 0-127");
  if (except && !haveKeys) return cli::UsageError(kName, "--except needs --keys");

  return songedit::Edit(ctx, args[0], out, [&](songedit::TEdit& edit) {
    bool done = false;
    edit.Change([&](TSongEngine& s) {
      // The last argument is true for the rule (keys inside lo-hi) and false for the exception.
      // done carries the engine's answer out of the lambda, which also returns it to Change.
      done = s.ChangeOctave(channel, static_cast<int>(lo), static_cast<int>(hi), static_cast<int>(octaves), !except);
      return done;
    });
    if (done) return songedit::SaveSong();
    // The message is printed only when the edit reported nothing, so a refusal the engine has
    // already put in the report is not told twice.
    if (edit.Reported() == 0)
      std::cerr << "solfex octave: channel " << channel + 1 << " has no notes to move; nothing was changed\n";
    return songedit::Stop(1);
  });
}

CommandRegistration reg{
    kName, "move a channel's notes by whole octaves",
    "Usage: solfex [--lang pl|en|de|nl] octave SONG --channel N --octaves K\n"
    "                                   [--keys LO-HI [--except]] -o OUT\n\n"
    "Moves the notes of channel N (1-16) by K octaves (-2 to 2): those with keys\n"
    "LO-HI (0-127 by default), or with --except all the others, the keys LO and HI\n"
    "themselves included.  A move that would take a note outside 0-127 is refused\n"
    "(with --except each side on its own).  The song is saved to OUT as format 0.\n"
    "Exit status 1 when the song could not be opened or saved or nothing moved;\n"
    "2 for a usage error.\n",
    Octave};
}  // namespace
