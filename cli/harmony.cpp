// solfex harmony: a channel of block chords for a vocal harmony instrument,
// from the accompaniment's notes or from chord name events, and the melody
// channel's clean-up (legato, gluing, modulators), as the vocal harmony
// creator does, saved to a new file.
#include <iostream>

#include "SongEdit.h"
#include "SongSession.h"

namespace {

const char* const kName = "harmony";

// Parses the options, checks that they make at most one chord source plus any melody clean-ups,
// then runs one edit on the song and saves it to OUT. Option mistakes return the usage error
// before the song is opened.
int Harmony(const std::vector<std::string>& argsIn, CliContext& ctx) {
  // The takes below work on this copy; whatever is left after them must be the single SONG path,
  // so any leftover word starting with '-' is an unknown option.
  std::vector<std::string> args = argsIn;
  std::string out, melodyText, fromText, toText, pauseText;
  // --output is read only when -o was not given.
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  const bool haveMelody = cli::TakeOption(args, "--melody", melodyText);
  const bool haveFrom = cli::TakeOption(args, "--chords-from", fromText);
  const bool automatic = cli::TakeFlag(args, "--auto");
  const bool names = cli::TakeFlag(args, "--chord-names");
  const bool haveTo = cli::TakeOption(args, "--to", toText);
  const bool glue = cli::TakeFlag(args, "--glue");
  const bool legato = cli::TakeFlag(args, "--legato");
  const bool havePause = cli::TakeOption(args, "--pause", pauseText);
  const bool extend = cli::TakeFlag(args, "--extend");
  const bool modulators = cli::TakeFlag(args, "--remove-modulators");
  // A lone "-" has size 1, so it is not taken as an option here and counts as the SONG argument.
  for (const std::string& a : args)
    if (a.size() > 1 && a[0] == '-') return cli::UsageError(kName, "unknown option '" + a + "'");
  if (args.size() != 1) return cli::UsageError(kName, "expected one SONG");
  if (out.empty()) return cli::UsageError(kName, "-o OUT is required");
  // Counting the sources as ints lets one test refuse any pair; for example --auto with
  // --chord-names gives 2.
  const int sources = int(haveFrom) + int(automatic) + int(names);
  if (sources > 1) return cli::UsageError(kName, "give one of --chords-from, --auto and --chord-names");
  // Together with the next test, --to is required exactly when a chord source is given.
  if (sources == 1 && !haveTo) return cli::UsageError(kName, "--to K names the free channel for the chords");
  if (haveTo && sources == 0) return cli::UsageError(kName, "--to needs --chords-from, --auto or --chord-names");
  // The clean-ups are the three steps that act on the melody channel.
  const bool cleanUp = glue || legato || modulators;
  if (sources == 0 && !cleanUp) return cli::UsageError(kName, "nothing to do: give a chord source or a clean-up");
  // -1 marks a channel that was not given; ParseChannel stores the channel zero-based, as the +1
  // in the messages and the 1u << from mask show.
  int melody = -1, from = -1, to = -1;
  if (haveMelody && !songedit::ParseChannel(melodyText, melody))
    return cli::UsageError(kName, "--melody takes a channel 1-16");
  // All three clean-ups act on one channel, so they cannot run without --melody.
  if (cleanUp && melody < 0) return cli::UsageError(kName, "--glue, --legato and --remove-modulators need --melody N");
  if (haveFrom && !songedit::ParseChannel(fromText, from)) return cli::UsageError(kName, "--chords-from takes a channel 1-16");
  if (haveTo && !songedit::ParseChannel(toText, to)) return cli::UsageError(kName, "--to takes a channel 1-16");
  int64_t pause = -1;
  // The 2147483647 bound keeps the pause within a 32-bit int; 0 and negative pauses are refused.
  if (havePause && !songedit::ParseInt(pauseText, 1, 2147483647, pause))
    return cli::UsageError(kName, "--pause takes ticks, 1 or more");
  // The pause and --extend are only used by the legato step, so giving them alone is a usage
  // error.
  if ((havePause || extend) && !legato) return cli::UsageError(kName, "--pause and --extend go with --legato");

  // The lambda's return value, Stop or SaveSong, decides whether the edited song is written to
  // OUT.
  return songedit::Edit(ctx, args[0], out, [&](songedit::TEdit& edit) {
    if (to >= 0) {
      // The notes are counted first so that ChannelStats, read on the next line, holds this song's
      // counts.
      edit.Song.CountNotes(-1, 0, 127);
      // Any note-on on the target channel refuses the whole edit before anything changes, so the
      // chords never mix with existing notes.
      if (edit.Song.ChannelStats[static_cast<size_t>(to)].NoteOns > 0) {
        std::cerr << "solfex harmony: channel " << to + 1 << " has notes; choose a free channel for the chords\n";
        return songedit::Stop(1);
      }
    }
    int chords = 0;
    // All the steps run inside one Change; the lambda returns true whether or not any chord was
    // written.
    edit.Change([&](TSongEngine& s) {
      if (legato) {
        // The window's default threshold: a quarter note times two.
        const int64_t maxPause = pause > 0 ? pause : int64_t{s.Division} * 2;
        s.MakeLegato(0, 2147483647, 2147483647, 1, 127, 0, extend, maxPause, melody);
      }
      // The clean-ups run in the order legato, glue, modulators, and all of them run before any
      // chord is compiled.
      if (glue) s.GlueNotes(melody);
      if (modulators) s.RemoveModulators(melody);
      if (names) {
        // Chord name events need no source mask; the returned count is the number of chords
        // written to channel to.
        chords = s.CompileChordNames(to);
      } else if (sources == 1) {
        // The mask has one bit per zero-based channel: --chords-from 3 gives from 2 and mask
        // 0x0004, while --auto lets the engine choose the mask.
        uint16_t mask = automatic ? s.AutoChordChannels() : static_cast<uint16_t>(1u << from);
        // CountChords runs on the same mask just before CompileChords, which writes to channel to
        // and returns how many chords it wrote.
        s.CountChords(mask);
        chords = s.CompileChords(mask, to);
      }
      return true;
    });
    // A zero count only prints this note; the song is still saved, carrying any clean-ups.
    if (sources == 1 && chords == 0) std::cout << "no chord found: no chord channel was written\n";
    return songedit::SaveSong();
  });
}

// Constructed at start-up, it hands the command name, the one-line summary, the help text and
// Harmony to the command table.
CommandRegistration reg{
    kName, "a channel of block chords for vocal harmony, and the melody's clean-up",
    "Usage: solfex [--lang pl|en|de|nl] harmony SONG [--melody N]\n"
    "         [--chords-from M | --auto | --chord-names] [--to K]\n"
    "         [--legato [--pause TICKS] [--extend]] [--glue] [--remove-modulators] -o OUT\n\n"
    "As the vocal harmony creator does.  Chords, written to the free channel K\n"
    "(1-16) as one block chord per chord change:\n"
    "  --chords-from M     from the notes of channel M (and the channels found\n"
    "                      with it)\n"
    "  --auto              from every channel but channel 10 and the drum parts\n"
    "  --chord-names       from chord name events (sequencer specific)\n"
    "The melody channel N is cleaned first when asked:\n"
    "  --legato            notes extended to the next one when the pause is no\n"
    "                      longer than TICKS (default: two quarter notes);\n"
    "                      --extend rounds the other notes up to note values\n"
    "  --glue              a note that ends where the same key starts again\n"
    "                      becomes one note\n"
    "  --remove-modulators aftertouch and controllers 1, 2, 76, 77, 78 removed\n"
    "The song is saved to OUT as format 0.  Exit status 1 when the song could not\n"
    "be opened or saved or channel K has notes; 2 for a usage error.\n",
    Harmony};
}  // namespace
