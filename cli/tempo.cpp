// solfex tempo: change every tempo of a song by a number of beats per minute.
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "Command.h"
#include "SongEngine.h"
#include "SongEdit.h"

namespace {

// The three data bytes form a big-endian number of microseconds per quarter note. For example, 07
// A1 20 gives 500000, which is 120 BPM.
int TempoOf(const TEventTab& e) { return ((e[3] & 0xFF) << 16) | ((e[4] & 0xFF) << 8) | (e[5] & 0xFF); }
// Requiring a stated length of at least 3 and at least 6 elements guarantees that e[3] to e[5]
// exist before TempoOf reads them.
bool IsTempo(const TEventTab& e) { return e[1] == status::Tempo && e.size() >= 6 && e[2] >= 3; }

int Tempo(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string changeText, out;
  const bool haveChange = cli::TakeOption(args, "--change", changeText);
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  if (!haveChange) return cli::UsageError("tempo", "--change N is required");
  if (out.empty()) return cli::UsageError("tempo", "-o OUT is required");
  if (args.size() != 1) return cli::UsageError("tempo", "expected one song file");
  // errno is cleared so that a strtol overflow (ERANGE) can be told apart from a leftover value.
  errno = 0;
  char* end = nullptr;
  const long change = std::strtol(changeText.c_str(), &end, 10);
  // The value is refused if it is empty, has trailing characters such as "5x", overflowed, or lies
  // outside -32768 to 32767.
  if (changeText.empty() || *end != '\0' || errno != 0 || change < -32768 || change > 32767)
    return cli::UsageError("tempo", "--change takes a whole number of BPM from -32768 to 32767");

  return songedit::Edit(ctx, args[0], out, [change](songedit::TEdit& edit) {
    // engine is a reference to the edited song and is read again after Change, so the same loop
    // shows the new tempos.
    const TSongEngine& engine = edit.Song;
    std::vector<int> before;
    for (const TEventTab& e : engine.SongEvents)
      if (IsTempo(e)) before.push_back(TempoOf(e));
    edit.Change([change](TSongEngine& s) {
      s.GlobalTempo(static_cast<int>(change));
      return true;
    });
    // before[k] is matched with the k-th tempo event after the change. This pairing depends on
    // GlobalTempo keeping the count and order of tempo events.
    size_t k = 0;
    for (int i = 0; i < static_cast<int>(engine.SongEvents.size()); ++i) {
      const TEventTab& e = engine.SongEvents[i];
      if (!IsTempo(e)) continue;
      const int now = TempoOf(e);
      std::cout << "  " << engine.EventPositionText(i) << "  " << before[k] << " -> " << now << " us per quarter ("
                << (before[k] ? 60000000 / before[k] : 0) << " -> " << (now ? 60000000 / now : 0) << " BPM)\n";
      ++k;
    }
    return songedit::SaveSong();
  });
}

CommandRegistration reg{"tempo", "change every tempo of a song by N BPM and save it",
                        "Usage: solfex [--lang pl|en|de|nl] tempo FILE --change N -o OUT\n\n"
                        "Adds N (negative to slow down) to the beats per minute of every tempo event\n"
                        "and saves the song to OUT as format 0.  The tempo is taken in whole BPM, so\n"
                        "a fractional tempo loses its fraction even with --change 0 (93.75 BPM\n"
                        "becomes 93); no tempo goes below 10 BPM.  Prints every tempo before and\n"
                        "after, and the report lines; exit status 1 when the song could not be\n"
                        "opened or saved.\n",
                        Tempo};
}  // namespace
