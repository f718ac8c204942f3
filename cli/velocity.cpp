// solfex velocity: the velocities of one channel's notes stretched to a new
// range or shifted, as the velocity editor does, saved to a new file.
#include <iostream>

#include "SongEdit.h"
#include "SongSession.h"

namespace {

const char* const kName = "velocity";

int Velocity(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out, channelText, stretch, shiftText, keys;
  // --output is looked for only when -o is absent.
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  const bool haveChannel = cli::TakeOption(args, "--channel", channelText);
  const bool haveStretch = cli::TakeOption(args, "--stretch", stretch);
  const bool haveShift = cli::TakeOption(args, "--shift", shiftText);
  const bool haveKeys = cli::TakeOption(args, "--keys", keys);
  if (args.size() != 1) return cli::UsageError(kName, "expected one SONG");
  if (out.empty()) return cli::UsageError(kName, "-o OUT is required");
  int channel = 0;
  if (!haveChannel || !songedit::ParseChannel(channelText, channel))
    return cli::UsageError(kName, "--channel takes a channel 1-16");
  // Equal flags mean both or neither option was given. Either way, exactly one of the two must be
  // chosen.
  if (haveStretch == haveShift) return cli::UsageError(kName, "give one of --stretch and --shift");
  // Without --keys, all keys 0-127 count.
  int64_t lo = 0, hi = 127;
  if (haveKeys && !songedit::ParsePair(keys, 0, 127, lo, hi)) return cli::UsageError(kName, "--keys takes LO-HI of 0-127");
  // --stretch NEWLO-NEWHI, or OLDLO-OLDHI:NEWLO-NEWHI where the old range must be the song's.
  int64_t oldLo = -1, oldHi = -1, newLo = 0, newHi = 0, shift = 0;
  if (haveStretch) {
    // Text before a colon is the expected old range and text after it is the new one. For example,
    // "20-100:40-90" gives old 20-100 and new 40-90. With no colon, the whole text is the new
    // range.
    const size_t colon = stretch.find(':');
    const std::string target = colon == std::string::npos ? stretch : stretch.substr(colon + 1);
    if ((colon != std::string::npos && !songedit::ParsePair(stretch.substr(0, colon), 1, 127, oldLo, oldHi)) ||
        !songedit::ParsePair(target, 1, 127, newLo, newHi))
      return cli::UsageError(kName, "--stretch takes LO-HI or OLDLO-OLDHI:LO-HI of velocities 1-127");
  } else if (!songedit::ParseInt(shiftText, -126, 126, shift)) {
    return cli::UsageError(kName, "--shift takes a whole number from -126 to 126");
  }

  return songedit::Edit(ctx, args[0], out, [&](songedit::TEdit& edit) {
    // CountNotes may report unbalanced notes: those lines are not printed.
    edit.Song.CountNotes(-1, static_cast<int>(lo), static_cast<int>(hi));
    // channel is counted from 0, which is why the messages print channel + 1.
    const TChannelStats stats = edit.Song.ChannelStats[static_cast<size_t>(channel)];
    if (stats.NoteOns == 0) {
      std::cerr << "solfex velocity: channel " << channel + 1 << " has no notes with keys " << lo << "-" << hi << '\n';
      // Stop(1) ends the command with exit status 1, and nothing is saved to OUT.
      return songedit::Stop(1);
    }
    // The old range must match the notes' present lowest and highest velocities exactly.
    if (oldLo >= 0 && (oldLo != stats.LowVelocity || oldHi != stats.HighVelocity)) {
      std::cerr << "solfex velocity: the velocities of channel " << channel + 1 << " span " << stats.LowVelocity
                << "-" << stats.HighVelocity << ", not " << oldLo << "-" << oldHi << "; nothing was changed\n";
      return songedit::Stop(1);
    }
    if (haveShift) {
      // A shift moves both ends of the present range. For example, velocities 30-100 with --shift
      // 20 become a stretch to 50-120.
      newLo = stats.LowVelocity + shift;
      newHi = stats.HighVelocity + shift;
    }
    edit.Change([&](TSongEngine& s) {
      // ScaleVelocities takes each range high end first, as hi, lo, newHi, newLo. Swapping the
      // arguments would invert the range.
      s.ScaleVelocities(channel, static_cast<int>(hi), static_cast<int>(lo), static_cast<int>(newHi),
                        static_cast<int>(newLo));
      return true;
    });
    return songedit::SaveSong();
  });
}

// The registration pairs the command name and summary with the help text and the handler Velocity.
CommandRegistration reg{
    kName, "stretch or shift the velocities of a channel's notes",
    "Usage: solfex [--lang pl|en|de|nl] velocity SONG --channel N\n"
    "                                     (--stretch [OLDLO-OLDHI:]LO-HI | --shift N)\n"
    "                                     [--keys LO-HI] -o OUT\n\n"
    "As the velocity editor does, for the notes of channel N (1-16) with keys\n"
    "LO-HI (0-127 by default):\n"
    "  --stretch LO-HI   the velocities, from the lowest to the highest the notes\n"
    "                    have now, are spread over LO-HI (a single value sets them\n"
    "                    all); with OLDLO-OLDHI: first, the notes' present range\n"
    "                    must be that one\n"
    "  --shift N         every velocity moves by N\n"
    "Velocities stay within 1-127; note-offs never change.  The song is saved to\n"
    "OUT as format 0.  Exit status 1 when the song could not be opened or saved,\n"
    "the channel has no such notes or the old range differs; 2 for a usage error.\n",
    Velocity};
}  // namespace
