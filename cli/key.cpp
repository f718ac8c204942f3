// solfex key: the song moved to another key (and tempo) as Song > Key and tempo does.
#include <iostream>

#include "channels/KeyAndTempo.h"
#include "SongEdit.h"

namespace {

// The command name used in every usage error and in the registration.
const char* const kName = "key";

// --semitones is required (-24 to 24) and --tempo is optional; percent stays 100 when --tempo is
// absent, so every tempo is set to 100 % of itself.
int Key(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out, semitonesText, tempoText;
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  const bool haveSemitones = cli::TakeOption(args, "--semitones", semitonesText);
  const bool haveTempo = cli::TakeOption(args, "--tempo", tempoText);
  if (args.size() != 1) return cli::UsageError(kName, "expected one SONG");
  if (out.empty()) return cli::UsageError(kName, "-o OUT is required");
  int64_t semitones = 0, percent = 100;
  // A missing --semitones gives the same usage error as a bad value, so the option is required;
  // "--semitones 25" is refused.
  if (!haveSemitones || !songedit::ParseInt(semitonesText, -24, 24, semitones))
    return cli::UsageError(kName, "--semitones takes a whole number from -24 to 24");
  if (haveTempo && !songedit::ParseInt(tempoText, kKeyTempoMinPercent, kKeyTempoMaxPercent, percent))
    return cli::UsageError(kName, "--tempo takes a percentage from 25 to 400");

  return songedit::Edit(ctx, args[0], out, [&](songedit::TEdit& edit) {
    // The result is declared outside the Change so that it can be reported after the change has
    // run.
    TKeyTempoResult r;
    edit.Change([&](TSongEngine& s) {
      r = ChangeKeyAndTempo(s, static_cast<int>(semitones), static_cast<int>(percent));
      // The Change lambda returns the result's Done flag.
      return r.Done;
    });
    // RefusedChannel is zero-based, hence the +1; the function returns Stop(1) instead of
    // SaveSong, so no file is written.
    if (r.RefusedChannel >= 0) {
      std::cerr << "solfex key: a note of channel " << r.RefusedChannel + 1 << " in bar " << r.RefusedBar
                << " would get key " << r.RefusedKey << ", outside 0-127; nothing was changed\n";
      return songedit::Stop(1);
    }
    // For example "  412 notes moved by -2 semitones, 1 key signatures changed, 3 tempi set to 100
    // %".
    std::cout << "  " << r.Notes << " notes moved by " << semitones << " semitones, " << r.KeySignatures
              << " key signatures changed, " << r.Tempi << " tempi set to " << percent << " %\n";
    return songedit::SaveSong();
  });
}

// Registers the key command with its summary, help text and handler at start-up.
CommandRegistration reg{
    kName, "move a song to another key and tempo",
    "Usage: solfex [--lang pl|en|de|nl] key SONG --semitones N [--tempo PERCENT] -o OUT\n\n"
    "Moves every note and polyphonic key pressure of the melodic channels by N\n"
    "semitones (-24 to 24); channel 10 and the channels a GS \"use for rhythm part\"\n"
    "message makes drums stay as they are, from that message on.  Every key\n"
    "signature gets the new key, spelled with the fewest sharps or flats.  With\n"
    "--tempo every tempo becomes PERCENT % (25 to 400) of what it was.  A note\n"
    "that would leave keys 0-127 refuses the whole change: the channel and bar are\n"
    "named and nothing is written.  The song is saved to OUT as format 0.\n"
    "Exit status 1 when the song could not be opened or saved or the move was\n"
    "refused; 2 for a usage error.\n",
    Key};
}  // namespace
