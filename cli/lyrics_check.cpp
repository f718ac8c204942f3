// solfex lyrics SONG... --check [--channel N] [-r] [--fix -o OUT]: every
// finding of the karaoke checker on one line (file, bar-beat, severity, kind,
// the syllable and what is wrong), then a count per kind.  The thresholds are
// the checker window's, from the program's settings.
#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>

#include "Command.h"
#include "SongEngine.h"
#include "KaraokeCheckSettings.h"
#include "karaoke/KaraokeCheckMessages.h"
#include "LyricsCheck.h"
#include "SongBatch.h"
#include "SongEdit.h"
#include "SongSession.h"
#include "text/SongText.h"

namespace {

// Looks up the translated text for a finding's kind by the kind's message id, and falls back to
// the English text the karaoke module gives for that kind.
std::string KindText(const CliContext& ctx, karaoke::TKind kind) {
  return cli::UiText(ctx, karaoke::MessageOf(kind), karaoke::EnglishText(kind));
}

// The severity's integer value serves both as an offset from msg::SeverityError and as an index
// into english, so values 0, 1 and 2 come out as error, warning and note.
std::string SeverityText(const CliContext& ctx, karaoke::TSeverity s) {
  static const char* const english[] = {"error", "warning", "note"};
  return cli::UiText(ctx, msg::SeverityError + static_cast<int>(s), english[static_cast<int>(s)]);
}

}  // namespace

// True when any argument is --check or --fix, so --fix alone also leads here.
bool WantsLyricsCheck(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--check" || a == "--fix"; });
}

// The flags and options are taken out of a copy of the arguments first; whatever is left must be
// song files or folders.
int RunLyricsCheck(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  cli::TakeFlag(args, "--check");
  const bool fix = cli::TakeFlag(args, "--fix");
  const bool recursive = cli::TakeFlag(args, "-r") || cli::TakeFlag(args, "--recursive");
  songbatch::Pace pace;
  std::string paceError;
  if (!songbatch::TakePace(args, pace, paceError)) return cli::UsageError("lyrics", paceError);
  std::string out, channelText;
  const bool hasOut = cli::TakeOption(args, "-o", out) || cli::TakeOption(args, "--output", out);
  const bool hasChannel = cli::TakeOption(args, "--channel", channelText);
  // Every option has to be consumed above, because any leftover argument starting with '-' is
  // refused, a lone "-" included.
  for (const std::string& a : args)
    if (!a.empty() && a[0] == '-') return cli::UsageError("lyrics", "unknown option '" + a + "' for --check");
  if (args.empty()) return cli::UsageError("lyrics", "--check expected SONG...");
  // --fix and -o must come together: both or neither.
  if (fix != hasOut) return cli::UsageError("lyrics", "--fix goes with -o OUT");
  // Starts from the stored checker settings; --channel overrides only the melody channel.
  karaoke::TCheckOptions options = StoredKaraokeCheckOptions();
  if (hasChannel) {
    int channel = 0;
    if (!songedit::ParseChannel(channelText, channel)) return cli::UsageError("lyrics", "--channel takes 1-16");
    options.MelodyChannel = channel;
  }

  namespace fs = std::filesystem;
  const std::vector<fs::path> inputs = songbatch::SongInputs(args, recursive);
  bool outIsDir = false;
  if (fix) {
    std::error_code ec;
    // OUT is a folder when there is not exactly one input, when it already is a directory, or when
    // it ends in '/'. One song with "-o fixed.mid" writes that file; two songs make and fill a
    // folder. Failures go into ec rather than throwing.
    outIsDir = inputs.size() != 1 || fs::is_directory(out, ec) || (!out.empty() && out.back() == '/');
    if (outIsDir) fs::create_directories(out, ec);
  }
  // What each song found, added up in the songs' order once all are done.
  struct Result {
    // Indexed by the integer value of karaoke::TKind.
    std::array<int, karaoke::kKinds> Counts{};
    // Checked: the song opened. Failed: it could not be opened or saved. Above: after any fix, the
    // last report has findings above notes.
    bool Checked = false, Failed = false, Above = false;
  };
  // One slot per input, addressed by the index ForEachSong passes in, so each song writes only its
  // own entry.
  std::vector<Result> results(inputs.size());
  const int end = songbatch::ForEachSong("lyrics", inputs, pace, [&](size_t index) {
    const fs::path& input = inputs[index];
    Result& result = results[index];
    std::ostream& lines = songbatch::Out();
    // Each song gets a fresh session and engine, so nothing carries over between songs.
    TSongSession session;
    TSongEngine& engine = session.Song();
    const std::string name = input.string();
    engine.SetMessageSource(ctx.messages);
    engine.LoadMessages(ctx.languageBase);
    // On failure the engine's report lines go to the error stream, and the song counts as failed,
    // not checked.
    if (!OpenSongFile(engine, name)) {
      for (const std::string& line : engine.Report) songbatch::Err() << line << '\n';
      result.Failed = true;
      return;
    }
    result.Checked = true;
    karaoke::TCheckReport report = karaoke::CheckKaraoke(engine, options);
    lines << name << ": ";
    // A negative channel means no melody channel; otherwise it is printed one-based, so channel 0
    // shows as "channel 1".
    if (report.MelodyChannel < 0) {
      lines << cli::UiText(ctx, msg::NoMelodyChannel, "No melody channel");
    } else {
      const std::string how = report.ChannelGiven ? cli::UiText(ctx, msg::MelodyGiven, "Melody: channel %d (as chosen)")
                                                  : cli::UiText(ctx, msg::MelodyFound, "Melody: channel %d (most syllables on its notes)");
      lines << karaoke::FillMessage(how, {std::to_string(report.MelodyChannel + 1)});
    }
    // Syllables on the melody's notes over all syllables, such as "; 120/124".
    lines << "; " << report.SyllablesOnMelody << '/' << report.Syllables << '\n';
    for (const karaoke::TFinding& f : report.Findings) {
      lines << name << ": " << f.BarBeat << ' ' << SeverityText(ctx, f.Severity) << ' ' << karaoke::KindName(f.Kind);
      // The syllable is quoted when it has text, and also for an empty-syllable finding, so that
      // finding still shows its quotes.
      if (!f.Text.empty() || f.Kind == karaoke::TKind::EmptySyllable)
        lines << " \"" << karaoke::ShownText(SongTextToUtf8(engine, f.Text)) << '"';
      lines << ' ' << karaoke::FillMessage(KindText(ctx, f.Kind), karaoke::MessageArgs(f)) << '\n';
      // Counts are taken from the first check, before any fix.
      ++result.Counts[static_cast<size_t>(f.Kind)];
    }
    if (fix) {
      int made = 0;
      // The change reports a structural change only when ApplyFixes made at least one fix; made
      // keeps that number for the line below.
      session.ChangeStructure([&](TSongEngine& s) { return (made = karaoke::ApplyFixes(s, report.Findings)) > 0; });
      // For a folder, songbatch::OutputPath builds the name under OUT from the input; otherwise
      // OUT itself is the target.
      const std::string target = outIsDir ? songbatch::OutputPath(fs::path(out), input, args) : out;
      songbatch::Out() << name << ": " << made << " fixed\n";
      // The song is saved even when nothing was fixed; on failure the engine's last report line
      // says why.
      if (!engine.SaveSmf(target)) {
        songbatch::Err() << "solfex lyrics: " << engine.Report.back() << '\n';
        result.Failed = true;
        return;
      }
      // Checked again so that Above reflects the saved song, while the printed lines and counts
      // stay those found before fixing.
      report = karaoke::CheckKaraoke(engine, options);
    }
    result.Above = report.AboveNotes();
  });
  // 130 returns at once, without the totals.
  if (end == 130) return end;
  std::array<int, karaoke::kKinds> counts{};
  int songs = 0, failed = 0;
  bool above = false;
  for (const Result& r : results) {
    for (size_t k = 0; k < counts.size(); ++k) counts[k] += r.Counts[k];
    songs += r.Checked;
    failed += r.Failed;
    above = above || r.Above;
  }
  // Kinds that were never found are not listed.
  for (int k = 0; k < karaoke::kKinds; ++k)
    if (counts[static_cast<size_t>(k)] > 0)
      std::cout << karaoke::KindName(static_cast<karaoke::TKind>(k)) << ": " << counts[static_cast<size_t>(k)] << '\n';
  std::cout << songs << " songs checked";
  if (failed > 0) std::cout << ", " << failed << " could not be read or saved";
  std::cout << '\n';
  if (inputs.empty()) std::cout << "no song files found\n";
  // Exit status is 1 when any song has findings above notes, any song failed, or the batch ended
  // with a non-zero status; usage errors have already returned 2 above.
  return above || failed > 0 || end != 0 ? 1 : 0;
}
