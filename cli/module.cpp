// solfex module SONG... --model NAME [-r] [--fix -o OUT]: the module check
// over songs and folders, each finding on one line (bar-beat, severity, kind,
// message), then a count per kind; with --fix the fixed song is saved and
// checked again.
#include <array>
#include <iostream>
#include <mutex>

#include "Command.h"
#include "gs/ModuleModels.h"
#include "SongBatch.h"
#include "SongEngine.h"
#include "SongSession.h"
#include "gs/ModuleCheck.h"
#include "gs/ModuleCheckMessages.h"

namespace {

// Name of the command, used in registration and in every error line.
const char* const kName = "module";

// Builds "BAR-BEAT SEVERITY KIND [chN] MESSAGE". The severity text sits at ModuleSeverityError
// plus the severity and the kind text at ModuleKindFirst plus the kind; the zero-based channel is
// shown plus one and left out when negative.
std::string FindingLine(const CliContext& ctx, const module::TFinding& f, const std::string& model) {
  const int severity = static_cast<int>(f.Severity);
  const std::string text = cli::UiText(ctx, msg::ModuleKindFirst + static_cast<int>(f.Kind), module::EnglishText(f.Kind));
  std::string line = f.BarBeat + ' ' +
                     cli::UiText(ctx, msg::ModuleSeverityError + severity, module::SeverityName(f.Severity)) +
                     ' ' + module::KindName(f.Kind);
  if (f.Channel >= 0) line += " ch" + std::to_string(f.Channel + 1);
  return line + ' ' + module::FillMessage(text, module::MessageArgs(f, model));
}

int Module(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out, modelName;
  const bool fix = cli::TakeFlag(args, "--fix");
  const bool recursive = cli::TakeFlag(args, "-r") || cli::TakeFlag(args, "--recursive");
  const bool haveOut = cli::TakeOption(args, "-o", out) || cli::TakeOption(args, "--output", out);
  const bool haveModel = cli::TakeOption(args, "--model", modelName);
  songbatch::Pace pace;
  std::string paceError;
  if (!songbatch::TakePace(args, pace, paceError)) return cli::UsageError(kName, paceError);
  for (const std::string& a : args)
    if (a.size() > 1 && a[0] == '-') return cli::UsageError(kName, "unknown option '" + a + "'");
  if (args.empty()) return cli::UsageError(kName, "expected SONG...");
  if (!haveModel) return cli::UsageError(kName, "--model expected (sc55, sc55mk2, sc88, sc88pro or sc8820)");
  if (fix != haveOut) return cli::UsageError(kName, "--fix goes with -o OUT");
  const modulemodels::TModel* model = modulemodels::Find(modelName);
  // Find returns null for a name it does not know.
  if (!model) return cli::UsageError(kName, "unknown model '" + modelName + "' (sc55, sc55mk2, sc88, sc88pro or sc8820)");
  modulemodels::TLoaded maps;
  std::string error;
  // The model's maps are read from instrdef/ under the program's data folder; failing that ends
  // the run with 1 before any song.
  if (!modulemodels::Load(*model, ctx.programDir + "instrdef/", maps, error)) {
    std::cerr << "solfex " << kName << ": " << error << '\n';
    return 1;
  }
  const module::TModuleMap& map = maps.Map;

  // lock guards songs, counts and above, which every song's callback adds to.
  std::mutex lock;
  std::array<int, module::kKinds> counts{};
  int songs = 0;
  bool above = false;
  songbatch::Batch batch{kName, out, haveOut, false, false, recursive, pace};
  const int status = songbatch::Run(
      batch, args,
      [&](TSongEngine& engine) {
        engine.SetMessageSource(ctx.messages);
        engine.LoadMessages(ctx.languageBase);
        return true;
      },
      [&](TSongSession& session, TSongEngine& engine) {
        module::TReport report = module::CheckModule(engine, map);
        // Finding lines go into engine.Report rather than straight to a stream.
        for (const module::TFinding& f : report.Findings) engine.Report.push_back(FindingLine(ctx, f, map.Model));
        std::array<int, module::kKinds> mine{};
        // This song's counts are taken from the first check, before any fix.
        for (const module::TFinding& f : report.Findings) ++mine[static_cast<size_t>(f.Kind)];
        if (fix) {
          module::TFixResult result;
          // Counts as a structural change only when the fixes changed something; result keeps the
          // moved, revoiced and no-room numbers.
          session.ChangeStructure([&](TSongEngine& s) { return (result = module::ApplyModuleFixes(s, map)).Changed(); });
          std::string line = cli::UiText(ctx, msg::ModuleFixed, "fixed: %1 set-up messages spread, %2 voices replaced");
          line = module::FillMessage(line, {std::to_string(result.Moved), std::to_string(result.Revoiced)});
          if (result.BarAdded) line += "; " + cli::UiText(ctx, msg::ModuleBarAdded, "one empty bar added in front: the song starts a bar later");
          // The no-room note is added only when some burst could not be spread.
          if (result.NoRoom > 0)
            line += "; " + module::FillMessage(cli::UiText(ctx, msg::ModuleNoRoom, "%1 set-up bursts left as they are: no room before their next note"),
                                               {std::to_string(result.NoRoom)});
          engine.Report.push_back(line);
          // The report is replaced by a fresh check, so the "after the fixes:" lines and
          // AboveNotes reflect the fixed song.
          report = module::CheckModule(engine, map);
          const std::string after = cli::UiText(ctx, msg::ModuleAfterFix, "after the fixes:");
          for (const module::TFinding& f : report.Findings) engine.Report.push_back(after + ' ' + FindingLine(ctx, f, map.Model));
        }
        // The lock is held only while the totals are updated; the check and the fixes run outside
        // it.
        std::lock_guard<std::mutex> guard(lock);
        ++songs;
        for (size_t k = 0; k < mine.size(); ++k) counts[k] += mine[k];
        above = above || report.AboveNotes();
        return true;
      });
  // 130 returns at once, without the totals.
  if (status == 130) return status;
  for (int k = 0; k < module::kKinds; ++k)
    if (counts[static_cast<size_t>(k)] > 0)
      std::cout << module::KindName(static_cast<module::TKind>(k)) << ": " << counts[static_cast<size_t>(k)] << '\n';
  std::cout << songs << " songs checked for the " << map.Model << '\n';
  // Exit status is 1 when the batch status is non-zero or any song has findings above notes.
  return status != 0 || above ? 1 : 0;
}

// Registered at namespace scope before main runs; main prints the help text below for --help
// instead of calling Module.
CommandRegistration reg{
    kName, "check songs for a real Sound Canvas, and fix them",
    "Usage: solfex [--lang pl|en|de|nl] module [-r] SONG|FOLDER... --model MODEL [--fix -o OUT]\n"
    "                                       [-j N] [--quiet]\n\n"
    "Checks each song for what a Roland Sound Canvas does with it:\n"
    "  wire-late       a set-up message still on the MIDI wire (3,125 bytes a\n"
    "                  second, running status counted) when the next note of\n"
    "                  its channel is due\n"
    "  note-late       a burst of set-up messages makes a note more than 10 ms late\n"
    "  reset-gap       less than 50 ms after a GS reset, GM System On or SC-88\n"
    "                  System Mode Set\n"
    "  missing-voice   a bank and program the model lacks (it plays the capital tone)\n"
    "  missing-drums   a drum set the model lacks\n"
    "  no-system-mode  an SC-88 System Mode Set sent to a model without the modes\n"
    "  needs-mode      voices of the SC-88 map after a GS reset alone\n\n"
    "  --model MODEL  sc55, sc55mk2, sc88, sc88pro or sc8820 (the maps in instrdef/)\n"
    "  --fix -o OUT   spreads the set-up before the first note (order kept, notes\n"
    "                 keep their ticks; one empty bar in front when the lead-in is\n"
    "                 too short), spreads a busy set-up burst later in the song\n"
    "                 up to its next note when it fits there (else says so; notes\n"
    "                 never move), leaves 50 ms after each reset, replaces a\n"
    "                 missing voice by its capital tone, saves to OUT (a folder\n"
    "                 for several songs) and checks again\n"
    "  FOLDER, -r     the songs of a folder (and of the folders inside)\n\n"
    "Each finding: BAR-BEAT SEVERITY KIND [chN] MESSAGE, under its song's name.\n"
    "Exit status: 0 nothing above notes, 1 findings above notes (after --fix: of\n"
    "the fixed songs) or a song not read or saved, 2 usage error, 130 stopped by\n"
    "Ctrl+C.  -j N and --quiet as for solfex validate.\n",
    Module};

}  // namespace
