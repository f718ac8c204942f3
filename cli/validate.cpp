// solfex validate: "Validation SMF" over songs from the shell, with the
// program's stored settings (or the defaults).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <set>

#include "SongSession.h"
#include "Command.h"
#include "text/Cp1250.h"
#include "SongEngine.h"
#include "SongBatch.h"
#include "smf/SongOpen.h"
#include "MessageSource.h"
#include "Settings.h"
#include "ValidationSettings.h"

namespace fs = std::filesystem;

namespace {
// The order matches the step numbers 1-11 and the flags array in Validate, so index i is step i+1
// in all three.
const char* const kPassNames[TSongEngine::kValidationSteps] = {
    "RemoveUnneededNotes",   "RemoveUnneededEvents",  "NrpnToControllers",     "ParametersToExclusive",
    "ExclusiveToControllers", "VolumeToExpression",   "RemoveDuplicateEvents", "ArrangeInitialControllers",
    "BanksToGeneralMidi",    "RemoveDuplicateNotes",  "CorrectGateTime"};

// Step number 1-11 of a pass name or number, 0 when unknown.
int StepOf(const std::string& word) {
  // An all-digit word is a step number, so "007" is step 7. A number outside 1 to kValidationSteps
  // gives 0.
  if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    const int n = std::stoi(word);
    return n >= 1 && n <= TSongEngine::kValidationSteps ? n : 0;
  }
  for (int i = 0; i < TSongEngine::kValidationSteps; ++i)
    if (songbatch::Lower(word) == songbatch::Lower(kPassNames[i])) return i + 1;
  return 0;
}


int Validate(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out, skip, dictionary, copyright;
  // The || short-circuits, so --output is taken only when -o is absent.
  const bool haveOut = cli::TakeOption(args, "-o", out) || cli::TakeOption(args, "--output", out);
  const bool inPlace = cli::TakeFlag(args, "--in-place");
  const bool force = cli::TakeFlag(args, "--force");
  const bool recursive = cli::TakeFlag(args, "-r") || cli::TakeFlag(args, "--recursive");
  songbatch::Pace pace;
  std::string paceError;
  // The pacing options are taken here; if one is malformed, its message becomes the usage error.
  if (!songbatch::TakePace(args, pace, paceError)) return cli::UsageError("validate", paceError);
  const bool defaults = cli::TakeFlag(args, "--defaults");
  const bool haveSkip = cli::TakeOption(args, "--skip", skip);
  const bool haveDictionary = cli::TakeOption(args, "--dictionary", dictionary);
  const bool haveCopyright = cli::TakeOption(args, "--copyright", copyright);
  // Every known option has been removed by now, so anything left that starts with '-' is unknown.
  // A lone "-" is longer than nothing but not than 1, so it stays as a file name.
  for (const std::string& a : args)
    if (a.size() > 1 && a[0] == '-') return cli::UsageError("validate", "unknown option '" + a + "'");
  if (args.empty()) return cli::UsageError("validate", "expected at least one FILE or folder");
  if (haveOut && inPlace) return cli::UsageError("validate", "-o and --in-place exclude each other");

  TSettings settings;
  // With --defaults, the settings stay as constructed, which the help calls the settings of a
  // first start.
  if (!defaults) TSettings::LoadDefault(settings);
  // steps is a reference, so turning off a flag below changes settings.Validation, which each
  // engine copies later.
  TValidationOptions& steps = settings.Validation;  // --skip below edits these
  std::set<int> skipped;
  if (haveSkip) {
    size_t start = 0;
    // Each pass takes the word up to the next comma, or to the end when there is none. Empty
    // words, as in "1,,3,", are skipped. The loop ends once start passes the end. For example,
    // "2,VolumeToExpression" gives {2, 6}.
    while (start <= skip.size()) {
      const size_t comma = std::min(skip.find(',', start), skip.size());
      const std::string word = skip.substr(start, comma - start);
      if (!word.empty()) {
        const int step = StepOf(word);
        if (step == 0) return cli::UsageError("validate", "unknown pass '" + word + "'");
        // Using a set means a step named twice, such as "6,VolumeToExpression", is skipped once.
        skipped.insert(step);
      }
      start = comma + 1;
    }
  }
  // Step 4 has two switches (NRPN and RPN); skipping it turns off both.
  bool* flags[TSongEngine::kValidationSteps] = {&steps.bUsZbeNut, &steps.bUsZbeCtrl, &steps.bNRPNtoCC, &steps.bNRPNtoEx,
                                           &steps.bExToCtrl,  &steps.bVolToExp,  &steps.bUsZduCtrl,
                                           &steps.bUklMelWst, &steps.bBankToGS,  &steps.bUsunDuble,
                                           &steps.bKorektaGT};
  // The flags are indexed from 0, so step 1 turns off flags[0].
  for (int step : skipped) *flags[step - 1] = false;
  if (skipped.count(4)) steps.bRPNtoEx = false;
  std::string copyrightCp;
  if (haveCopyright) {
    std::string bad;
    if (!Utf8ToCp1250(copyright, copyrightCp, &bad))
      return cli::UsageError("validate", "the copyright text has a character outside code page 1250: " + bad);
  }

  // The stored copyright is read once, not by every song's thread.
  const std::string storedCopyright = haveCopyright || defaults ? std::string() : StoredDefaultCopyright();
  songbatch::Batch batch{"validate", out, haveOut, inPlace, force, recursive, pace};
  // Run calls the first lambda to prepare each song's engine and the second to do the work on it.
  // Per the help, songs may be handled several at once.
  return songbatch::Run(
      batch, args,
      [&](TSongEngine& engine) {
        engine.SetMessageSource(ctx.messages);
        if (haveDictionary) engine.OpenDictionary(dictionary);
        engine.LoadMessages(ctx.languageBase);
        // The dictionary error format is replaced by UI text 990 when one exists, with the
        // engine's own format as the fallback.
        engine.DictionaryErrorFormat = cli::UiText(ctx, 990, engine.DictionaryErrorFormat.c_str());
        engine.Options = settings.Validation;
        if (haveCopyright)
          engine.DefaultCopyright = copyrightCp;
        else if (!defaults)
          engine.DefaultCopyright = storedCopyright;
        // Without a dictionary the song is not validated; message 172 is printed and false refuses
        // it.
        if (engine.DictionaryPresent) return true;
        songbatch::Out() << "  " << engine.Msg(172) << "\n";
        return false;
      },
      [&](TSongSession& session, TSongEngine& engine) {
        bool ok = true;
        engine.Report.push_back(cli::UiText(ctx, 972, "-----begin-----validation"));
        session.RunCommand([&](TSongEngine& s) {
          // The command lambda always returns true, so the validation result is carried out
          // through ok instead.
          ok = s.RunValidation();
          return true;
        });
        // The closing report line is added only when validation succeeded.
        if (ok) engine.Report.push_back(cli::UiText(ctx, 959, "validation SMF was done"));
        return ok;
      });
}

CommandRegistration reg{
    "validate", "run \"Validation SMF\" on songs (files or folders)",
    "Usage: solfex [--lang pl|en|de|nl] validate [-r] FILE|FOLDER... [-o OUT | --in-place [--force]]\n"
    "                                         [--skip PASS,...] [--defaults] [-j N] [--quiet]\n"
    "                                         [--dictionary FILE] [--copyright TEXT]\n\n"
    "Cleans each song for playback on a GS sound module, as the program's\n"
    "\"Validation SMF\" command does, and prints each file's report lines.  The\n"
    "steps, in order (skipped ones by name or number with --skip):\n"
    "   1 RemoveUnneededNotes        7 RemoveDuplicateEvents\n"
    "   2 RemoveUnneededEvents       8 ArrangeInitialControllers\n"
    "   3 NrpnToControllers          9 BanksToGeneralMidi\n"
    "   4 ParametersToExclusive     10 RemoveDuplicateNotes\n"
    "   5 ExclusiveToControllers    11 CorrectGateTime\n"
    "   6 VolumeToExpression\n"
    "Steps 2, 4, 5, 7 and 8 never run on style files.  Which steps run and what\n"
    "counts as unnecessary come from the program's stored settings (--defaults:\n"
    "the settings of a first start).\n\n"
    "  FOLDER           every .mid, .kar, .sty, .prs and .sst file in it\n"
    "  -r, --recursive  also those in the folders inside FOLDER (with -o they keep\n"
    "                   their place below the output folder)\n"
    "  -o OUT           save the result to OUT (a folder when there are several songs)\n"
    "  --in-place       save the result over each song\n"
    "                   (without -o or --in-place nothing is saved: a dry run)\n"
    "  --force          save over a song even when some of its tracks could not\n"
    "                   be read whole (what was not read is then lost)\n"
    "  --dictionary F   another dictionary than slownik.ini beside the program\n"
    "  --copyright T    copyright text written when a song has none (default: the\n"
    "                   setting DefaultCopyright of the program; none when unset)\n"
    "  -j N             work on N songs at once (default: one per core); the lines\n"
    "                   are printed in the songs' order whatever N\n"
    "  --quiet          no progress line (it is shown on standard error only when\n"
    "                   that is a terminal)\n\n"
    "A song that cannot be opened or validated is reported and the others go on.\n"
    "Ctrl+C finishes the songs in hand (a file is saved whole or not at all) and\n"
    "stops.  Exit status: 0 all songs done, 1 some failed, 2 usage error,\n"
    "130 stopped by Ctrl+C.\n",
    Validate};
}  // namespace
