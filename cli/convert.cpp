// solfex convert: open a song and save it as the program does (format 0).
#include <iostream>

#include "Command.h"
#include "SongEngine.h"

namespace {
int Convert(const std::vector<std::string>& args, CliContext& ctx) {
  if (args.size() != 2) return cli::UsageError("convert", "expected IN and OUT");
  TSongEngine engine;
  if (!cli::OpenSong(engine, ctx, args[0])) return 1;
  for (const std::string& line : engine.Report) std::cout << line << '\n';
  const bool saved = engine.SaveSmf(args[1]);
  std::cout << engine.Report.back() << '\n';
  return saved ? 0 : 1;
}

CommandRegistration reg{"convert", "open a song and save it as format 0",
                        "Usage: solfex [--lang pl|en|de|nl] convert IN OUT\n\n"
                        "Opens IN (format 0 or 1 MIDI file, karaoke file or style) and saves it to OUT\n"
                        "as a format 0 file: all tracks merged into one, note-offs as Note On with\n"
                        "velocity 0, no running status.  A style keeps its CASM, OTSc and FNRc chunks\n"
                        "and its end is padded to a whole beat.  OUT is replaced only when the whole\n"
                        "file was written.  Prints the report lines; exit status 1 on failure.\n",
                        Convert};
}  // namespace
