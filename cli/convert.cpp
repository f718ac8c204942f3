// solfex convert: open songs and save them as the program does (format 0),
// one song to a file or many (folders) into a folder.
#include <filesystem>
#include <iostream>

#include "Command.h"
#include "SongBatch.h"
#include "SongEngine.h"

namespace {
int Convert(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out;
  // The || short-circuits: --output is looked for only when -o is absent.
  const bool haveOut = cli::TakeOption(args, "-o", out) || cli::TakeOption(args, "--output", out);
  const bool recursive = cli::TakeFlag(args, "-r") || cli::TakeFlag(args, "--recursive");
  songbatch::Pace pace;
  std::string paceError;
  // Pace options are taken out before the unknown-option check below, so they are not flagged.
  if (!songbatch::TakePace(args, pace, paceError)) return cli::UsageError("convert", paceError);
  // Any remaining argument that starts with "-" and is longer than one character is unknown; a
  // lone "-" passes as a name.
  for (const std::string& a : args)
    if (a.size() > 1 && a[0] == '-') return cli::UsageError("convert", "unknown option '" + a + "'");
  std::error_code ec;
  // With the error_code overload, a path that is missing or unreadable counts as not a folder
  // instead of throwing, so IN OUT with a file as IN takes the single-song path.
  if (!haveOut && args.size() == 2 && !std::filesystem::is_directory(args[0], ec)) {
    // One song to one file.
    TSongEngine engine;
    if (!cli::OpenSong(engine, ctx, args[0])) return 1;
    // All the lines from opening are printed before the save, and then only the last line, which
    // is the save's own report.
    for (const std::string& line : engine.Report) std::cout << line << '\n';
    const bool saved = engine.SaveSmf(args[1]);
    std::cout << engine.Report.back() << '\n';
    return saved ? 0 : 1;
  }
  // Two arguments with the first a folder: the second becomes the output folder.
  if (!haveOut && args.size() == 2) {
    out = args.back();
    args.pop_back();
  } else if (!haveOut) {
    // Several inputs, or a single one, need -o to name the output folder.
    return cli::UsageError("convert", "expected IN and OUT, or FOLDER|FILE... -o FOLDER");
  }
  if (args.empty()) return cli::UsageError("convert", "expected a FOLDER or FILE to convert");
  songbatch::Batch batch{"convert", out, true, false, false, recursive, pace};
  return songbatch::Run(
      batch, args,
      [&](TSongEngine& engine) {
        // Each batch engine gets the same message source and language as the single-song path.
        engine.SetMessageSource(ctx.messages);
        engine.LoadMessages(ctx.languageBase);
        return true;
      },
      [](TSongSession&, TSongEngine&) { return true; });
}

CommandRegistration reg{"convert", "open songs and save them as format 0",
                        "Usage: solfex [--lang pl|en|de|nl] convert IN OUT\n"
                        "       solfex [--lang pl|en|de|nl] convert [-r] [-j N] [--quiet] FOLDER OUTFOLDER\n"
                        "       solfex [--lang pl|en|de|nl] convert [-r] [-j N] [--quiet] FOLDER|FILE... -o OUTFOLDER\n\n"
                        "Opens IN (format 0 or 1 MIDI file, karaoke file or style) and saves it to OUT\n"
                        "as a format 0 file: all tracks merged into one, note-offs as Note On with\n"
                        "velocity 0, no running status.  A style keeps its CASM, OTSc and FNRc chunks\n"
                        "and its end is padded to a whole beat.  OUT is replaced only when the whole\n"
                        "file was written.  Prints the report lines; exit status 1 on failure.\n\n"
                        "Given a folder (with -r also the folders inside) or several songs, saves\n"
                        "each song into the output folder under its own name (its place below the\n"
                        "folder kept), with each song's report lines under its name; -j N songs at\n"
                        "once (default: one per core), the lines in the songs' order; a progress\n"
                        "line on a terminal unless --quiet.  Ctrl+C finishes the songs in hand and\n"
                        "stops (exit status 130).\n",
                        Convert};
}  // namespace
