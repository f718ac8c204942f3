// solfex revoice: Super Revoice over songs from the shell, after "Validation
// SMF" as the program's F4 does, with the user's map and settings (or the
// shipped ones).
#include <iostream>

#include "Command.h"
#include "files/IniFile.h"
#include "gs/RevoiceMap.h"
#include "Settings.h"
#include "SongBatch.h"
#include "ValidationSettings.h"

namespace {

// Runs Super Revoice over files and folders through songbatch::Run, with an optional Validation
// SMF pass first. Options, settings and the map are all checked before any song is touched. Run
// calls the first lambda to prepare each song's engine (messages, changed-format text, validation
// options), and that lambda can skip the song. The second lambda then validates and revoices as
// one session command.
const char* const kName = "revoice";

int Revoice(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out, mapFile;
  // || short-circuits: --output is looked for only when -o is absent, and haveOut is true for
  // either one.
  const bool haveOut = cli::TakeOption(args, "-o", out) || cli::TakeOption(args, "--output", out);
  const bool inPlace = cli::TakeFlag(args, "--in-place");
  const bool force = cli::TakeFlag(args, "--force");
  const bool recursive = cli::TakeFlag(args, "-r") || cli::TakeFlag(args, "--recursive");
  songbatch::Pace pace;
  std::string paceError;
  if (!songbatch::TakePace(args, pace, paceError)) return cli::UsageError(kName, paceError);
  const bool defaults = cli::TakeFlag(args, "--defaults");
  const bool noValidate = cli::TakeFlag(args, "--no-validate");
  const bool haveMap = cli::TakeOption(args, "--map", mapFile);
  // Every known option has been taken by now, so anything left that starts with '-' is unknown; a
  // lone "-" passes as a name.
  for (const std::string& a : args)
    if (a.size() > 1 && a[0] == '-') return cli::UsageError(kName, "unknown option '" + a + "'");
  if (args.empty()) return cli::UsageError(kName, "expected at least one FILE or folder");
  if (haveOut && inPlace) return cli::UsageError(kName, "-o and --in-place exclude each other");

  TSettings settings;
  if (!defaults) TSettings::LoadDefault(settings);
  // Validation runs unless --no-validate is given or oSRV is non-zero. With --defaults the
  // settings stay as constructed, since nothing is loaded.
  const bool validate = !noValidate && settings.oSRV == 0;
  // The map: the one given, else the user's own copy, else the shipped one.
  const std::string dataDir = DataDir();
  // --map wins. --defaults takes revoice.ini straight from the data folder, and otherwise
  // RevoiceMapFile picks the file from that folder.
  const std::string mapPath = haveMap ? mapFile : defaults ? dataDir + "revoice.ini" : RevoiceMapFile(dataDir);
  TIniFile map;
  if (!map.Load(mapPath)) {
    std::cerr << "solfex revoice: cannot read the map " << mapPath << "\n";
    return 1;
  }
  // A file without any of the map's sections (not a revoice.ini or .srv) is no map.
  bool holdsMap = false;
  // Any one of revoice::kSections is enough to count as a map.
  for (const char* section : revoice::kSections) holdsMap = holdsMap || map.SectionExists(section);
  if (!holdsMap) {
    std::cerr << "solfex revoice: " << mapPath
              << " holds no Super Revoice map (none of its sections [STOPIEN1], [STOPIEN2], [DRUM], [GLOBAL])\n";
    return 1;
  }
  std::string changedFormat;
  // Message 789 of the chosen language, when a message source exists, later replaces the engine's
  // changed-format text; an empty result leaves the engine's own text.
  if (ctx.messages) ctx.messages->Lookup(ctx.languageBase, 789, changedFormat);

  songbatch::Batch batch{kName, out, haveOut, inPlace, force, recursive, pace};
  return songbatch::Run(
      batch, args,
      [&](TSongEngine& engine) {
        engine.SetMessageSource(ctx.messages);
        engine.LoadMessages(ctx.languageBase);
        if (!changedFormat.empty()) engine.RevoiceChangedFormat = changedFormat;
        engine.Options = settings.Validation;
        // The song is skipped (false) after message 172 only when validation is on and the engine
        // has no dictionary.
        if (!validate || engine.DictionaryPresent) return true;
        songbatch::Out() << "  " << engine.Msg(172) << "\n";
        return false;
      },
      [&](TSongSession& session, TSongEngine& engine) {
        bool ok = true;
        // The heading is pushed to the report before the command runs, so it comes ahead of the
        // validation lines.
        if (validate) engine.Report.push_back(cli::UiText(ctx, 972, "-----begin-----validation"));
        session.RunCommand([&](TSongEngine& s) {
          if (validate) ok = s.RunValidation();
          if (validate && ok) s.Report.push_back(cli::UiText(ctx, 959, "validation SMF was done"));
          // Revoicing runs only after a successful validation, or when there is no validation; a
          // failed validation leaves ok false, and that is what Run gets back.
          if (ok) s.SuperRevoice(map);
          // The command lambda returns true even when validation fails, so the failure reaches Run
          // only through ok.
          return true;
        });
        return ok;
      });
}

CommandRegistration reg{
    kName, "Super Revoice on songs (files or folders)",
    "Usage: solfex [--lang pl|en|de|nl] revoice [-r] FILE|FOLDER... [-o OUT | --in-place [--force]]\n"
    "                                        [--no-validate] [--map FILE] [--defaults]\n"
    "                                        [-j N] [--quiet]\n\n"
    "Re-dresses each song by the Super Revoice map as the program's F4 does:\n"
    "voices by GM program (two levels for channels on one program), volumes to\n"
    "the map's average, reverb and chorus sends into its ranges, fixed sends on\n"
    "the drum and bass channels, and a marker text once.  \"Validation SMF\" runs\n"
    "first, with the stored settings, unless the settings say \"Only Super\n"
    "Revoice\" or --no-validate is given.\n\n"
    "  --map FILE       the map to use (a revoice.ini or an exported .srv file);\n"
    "                   by default the user's own revoice.ini in the configuration\n"
    "                   folder, else the one shipped with the program\n"
    "  --defaults       the settings and map of a first start\n"
    "  FOLDER, -r, -o, --in-place, --force, -j N, --quiet  as for solfex validate\n\n"
    "Exit status: 0 all songs done, 1 some failed, 2 usage error, 130 stopped by\n"
    "Ctrl+C.\n",
    Revoice};
}  // namespace
