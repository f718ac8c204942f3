// solfex lyrics: the lyrics of a song as the karaoke page's Save text writes
// them (or as LRC), the song-wide lyric commands of the Tools menu, and a
// text placed on a melody's notes, headless.
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>

#include "files/AtomicFile.h"
#include "Command.h"
#include "SongEngine.h"
#include "text/Lyrics.h"
#include "LyricsCheck.h"
#include "MessageSource.h"
#include "SongEdit.h"
#include "SongSession.h"
#include "text/SongText.h"
#include "karaoke/TimedLyrics.h"
#include "sylabix.h"

namespace {

// An empty LRC counts as a song without lyrics; without -o the text goes to standard output, and
// with it to OUT in one atomic write.
int WriteLrc(const TSongEngine& engine, bool toFile, const std::string& out) {
  const std::string lrc = lyrics::LyricsToLrc(engine);
  if (lrc.empty()) {
    std::cerr << "solfex lyrics: the song has no lyrics\n";
    return 1;
  }
  if (!toFile) {
    std::cout << lrc;
    return 0;
  }
  // Any result other than Ok is reported as a failure to write, with exit status 1.
  if (WriteFileAtomically(out, lrc.data(), lrc.size()) != AtomicWriteResult::Ok) {
    std::cerr << "solfex lyrics: cannot write " << out << '\n';
    return 1;
  }
  return 0;
}

// A text (LRC, UltraStar, ASS) to standard output or to FILE, whole or not at all.
int WriteText(const std::string& text, bool toFile, const std::string& out) {
  // An empty text means the export found no lyrics, which is refused just as in WriteLrc.
  if (text.empty()) {
    std::cerr << "solfex lyrics: the song has no lyrics\n";
    return 1;
  }
  if (!toFile) {
    std::cout << text;
    return 0;
  }
  if (WriteFileAtomically(out, text.data(), text.size()) != AtomicWriteResult::Ok) {
    std::cerr << "solfex lyrics: cannot write " << out << '\n';
    return 1;
  }
  return 0;
}

// LRC, enhanced LRC or UltraStar in place of the song's lyrics, one change.
int ImportFile(TSongSession& session, const CliContext& ctx, const std::string& path, bool replace,
               const timedlyrics::TImportOptions& options, const timedlyrics::TReadOptions& readOptions,
               const TTextEncoding* toEncoding, const std::string& out) {
  // The order is read, parse, check the words against the song's encoding, convert if asked, check
  // again, refuse existing lyrics without --replace, import in one change and save.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "solfex lyrics: cannot read " << path << '\n';
    return 1;
  }
  std::string bytes;
  char buf[65536];
  // Reads in 64 KiB blocks; the gcount test keeps the last partial block. Reading stops once more
  // than kMaxFileBytes have come in, so at most one block past that limit is held.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    bytes.append(buf, static_cast<size_t>(in.gcount()));
    if (bytes.size() > timedlyrics::kMaxFileBytes) break;
  }
  // Prints the fault in the UI language, falling back to the English text, with the path first;
  // returns exit status 1.
  auto fail = [&](const timedlyrics::TReadResult& r) {
    const std::string text = cli::UiText(ctx, timedlyrics::MessageOf(r.Fault), timedlyrics::EnglishText(r.Fault));
    std::cerr << "solfex lyrics: " << path << ": " << timedlyrics::FaultText(text, r) << '\n';
    return 1;
  };
  const timedlyrics::TReadResult read = timedlyrics::ReadTimedLyricsFile(bytes, readOptions);
  if (!read.Ok()) {
    // A duet is refused like any other fault, but first gets a hint naming --voice.
    if (read.Fault == timedlyrics::TFault::Duet) std::cerr << "solfex lyrics: --voice 1 or --voice 2 imports one singer\n";
    return fail(read);
  }
  // Warnings are printed but do not stop the import.
  for (const timedlyrics::TWarning& w : read.Warnings)
    std::cerr << "solfex lyrics: " << path << ": "
              << timedlyrics::WarningText(cli::UiText(ctx, w.Message, timedlyrics::EnglishWarning(w.Message)), w) << '\n';
  // Words the song's encoding cannot hold: with --to-encoding the song's
  // words are converted first, in the same change.
  if (toEncoding) {
    // With --to-encoding, every word the song already holds must fit the target, or the import
    // stops before any change.
    std::string bad = FirstCharNotHeld(session.Song(), *toEncoding);
    if (!bad.empty()) {
      std::cerr << "solfex lyrics: \"" << bad << "\" cannot be written in " << EncodingName(*toEncoding) << '\n';
      return 1;
    }
  }
  const TTextEncoding songEncoding = session.Song().TextEncoding;
  // The encoding is swapped only so that CheckAgainstSong judges the file's words as the converted
  // song would store them; the next line restores it before anything changes.
  if (toEncoding) session.Song().TextEncoding = *toEncoding;  // checked as the converted song will hold them
  const timedlyrics::TReadResult fitsNow = timedlyrics::CheckAgainstSong(session.Song(), read.Lyrics);
  session.Song().TextEncoding = songEncoding;
  // Words the current encoding cannot hold, with no --to-encoding given, get a hint toward
  // converting as well as the fault.
  if (!fitsNow.Ok() && fitsNow.Fault == timedlyrics::TFault::CharNotStorable && !toEncoding) {
    fail(fitsNow);
    std::cerr << "solfex lyrics: the song's words are in " << EncodingName(songEncoding)
              << "; --to-encoding utf-8 converts them first\n";
    return 1;
  }
  if (!fitsNow.Ok()) return fail(fitsNow);
  // The conversion runs only when the target differs from the song's encoding, as its own snapshot
  // change before the import.
  if (toEncoding && *toEncoding != songEncoding)
    session.ChangeStructure([&](TSongEngine& s) { return ConvertSongText(s, *toEncoding); }, EditUndo::Snapshot);
  // The lyrics are checked again against the song as it now stands, after any conversion.
  if (const timedlyrics::TReadResult fits = timedlyrics::CheckAgainstSong(session.Song(), read.Lyrics); !fits.Ok())
    return fail(fits);
  // Existing lyrics are kept unless --replace is given; this check comes after a conversion, which
  // is then not saved because the function returns before SaveSmf.
  if (timedlyrics::HasSyllables(session.Song()) && !replace) {
    std::cerr << "solfex lyrics: the song has lyrics already; --replace replaces them\n";
    return 1;
  }
  timedlyrics::TImportResult r;
  // The change is kept only when the import's check is Ok; otherwise that fault is printed and
  // nothing is saved.
  session.ChangeStructure(
      [&](TSongEngine& s) {
        r = timedlyrics::ImportTimedLyrics(s, read.Lyrics, options);
        return r.Check.Ok();
      },
      EditUndo::Snapshot);
  if (!r.Check.Ok()) return fail(r.Check);
  std::cout << "imported " << r.Placed << " syllables";
  // The snapped count is printed only with --snap, and the replaced count only when it is above
  // zero.
  if (options.Snap) std::cout << ", " << r.Snapped << " snapped to melody notes";
  if (r.Replaced > 0) std::cout << ", in place of " << r.Replaced;
  std::cout << '\n';
  // Exit status 0 only when the song was saved to OUT.
  return session.Song().SaveSmf(out) ? 0 : 1;
}

// The words of the song rewritten in another encoding, one change; refused
// (nothing written) when a character has no place there.
int ConvertEncoding(TSongSession& session, TTextEncoding to, const std::string& out) {
  TSongEngine& engine = session.Song();
  // The starting encoding is kept for the message, because the change rewrites
  // engine.TextEncoding.
  const TTextEncoding from = engine.TextEncoding;
  // The check runs before any change, so a refusal leaves the song untouched and writes no file.
  std::string bad = FirstCharNotHeld(engine, to);
  if (!bad.empty()) {
    std::cerr << "solfex lyrics: \"" << bad << "\" cannot be written in " << EncodingName(to) << "; nothing was written\n";
    return 1;
  }
  session.ChangeStructure([&](TSongEngine& s) { return ConvertSongText(s, to); }, EditUndo::Snapshot);
  std::cout << "the words were converted from " << EncodingName(from) << " to " << EncodingName(to) << '\n';
  // engine is the session's song, so the save writes the converted words.
  return engine.SaveSmf(out) ? 0 : 1;
}

// The text file's lines split into syllables as Divide does, then one
// syllable per note onset of the channel from `fromText` on.
int PlaceText(TSongSession& session, const std::string& textPath, int channel, const std::string& fromText,
              int languageBase, const std::string& out) {
  TSongEngine& engine = session.Song();
  std::ifstream in(textPath, std::ios::binary);
  if (!in) {
    std::cerr << "solfex lyrics: cannot read " << textPath << '\n';
    return 1;
  }
  // The whole file is read as raw bytes; TextFileToUtf8 then turns them into UTF-8 before the
  // split into lines.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int> failed;
  // A Polish languageBase picks _Alhedo235 and any other picks _Alhedo335; failed collects the
  // zero-based indexes of the lines that could not be split.
  std::vector<std::string> divided = lyrics::DivideUtf8Lines(lyrics::SplitLines(lyrics::TextFileToUtf8(bytes)),
                                                             languageBase == language::Polish ? _Alhedo235 : _Alhedo335,
                                                             &failed);
  for (int i : failed) std::cerr << "solfex lyrics: line " << i + 1 << " was too long to split; kept whole\n";
  // The syllables go in in the song's own encoding.
  for (std::string& l : divided) {
    std::string stored, bad;
    // Each divided line is stored in the song's encoding before the cut; the first character it
    // cannot hold stops everything before any change.
    if (!Utf8ToSongText(engine, l, stored, &bad)) {
      std::cerr << "solfex lyrics: \"" << bad << "\" cannot be written in " << EncodingName(engine.TextEncoding)
                << "; convert the song first (--to-encoding utf-8)\n";
      return 1;
    }
    l = std::move(stored);
  }
  // The syllables are cut from the lines as already stored in the song's encoding.
  const std::vector<std::string> syllables = lyrics::CutSyllables(divided);

  int64_t fromBar = 1, fromBeat = 1;
  // --from is optional and defaults to bar 1, beat 1; a malformed value returns 2, the usage-error
  // status, even though the text file was already read.
  if (!fromText.empty() && !songedit::ParseBarBeat(fromText, fromBar, fromBeat)) {
    std::cerr << "solfex lyrics: --from takes BAR-BEAT\n";
    return 2;
  }
  // E.g. --from 5-3 turns bar 5, beat 3 into the tick where placing starts.
  const int64_t from = engine.BarBeatToTick(fromBar, fromBeat);
  lyrics::TNotePlacement r;
  session.ChangeStructure(
      [&](TSongEngine& s) {
        // The int64 maximum as the end tick leaves no upper limit, so syllables go on every note
        // from the start tick to the end of the song.
        r = lyrics::PlaceSyllablesOnNotes(s, syllables, channel, from, std::numeric_limits<int64_t>::max());
        return r.Result == lyrics::InsertResult::Done;
      });
  // Only Done goes on to the report and the save; every other result returns 1 and writes nothing.
  switch (r.Result) {
    case lyrics::InsertResult::NothingToInsert: std::cerr << "solfex lyrics: the text has no syllables\n"; return 1;
    case lyrics::InsertResult::BadSyllable: std::cerr << "solfex lyrics: a syllable is longer than 255 bytes\n"; return 1;
    case lyrics::InsertResult::NoRoom:
      std::cerr << "solfex lyrics: channel " << channel + 1 << " has no notes from " << engine.TickToBarBeatText(from) << " on\n";
      return 1;
    case lyrics::InsertResult::Done: break;
  }
  std::cout << "placed " << r.Placed << " syllables on the notes of channel " << channel + 1 << " from "
            << engine.TickToBarBeatText(from) << '\n';
  if (r.SyllablesLeft > 0) {
    // syllables[r.Placed] is the first syllable left out: with 10 syllables and 7 placed it is
    // index 7, the eighth.
    std::cout << r.SyllablesLeft << " syllables had no note left, from \""
              << SongTextToUtf8(engine, syllables[static_cast<size_t>(r.Placed)]) << "\" on; they were not placed\n";
  }
  if (r.NotesLeft > 0) std::cout << r.NotesLeft << " notes had no syllable left\n";
  // Leftover syllables or notes do not fail the command; the song is saved with what was placed.
  return engine.SaveSmf(out) ? 0 : 1;
}

// --check is handed off to the checker before any option is parsed here.
int Lyrics(const std::vector<std::string>& argsIn, CliContext& ctx) {
  if (WantsLyricsCheck(argsIn)) return RunLyricsCheck(argsIn, ctx);
  std::vector<std::string> args = argsIn;
  std::string out, format, placeFile, channelText, fromText, importFile, convention, shiftText, toleranceText;
  // --output is tried only when -o was not found.
  const bool hasOut = cli::TakeOption(args, "-o", out) || cli::TakeOption(args, "--output", out);
  const bool toLyric = cli::TakeFlag(args, "--text-to-lyric");
  const bool plain = cli::TakeFlag(args, "--remove-diacritics");
  const bool hasFormat = cli::TakeOption(args, "--format", format);
  const bool lrc = cli::TakeFlag(args, "--lrc");
  const bool ultrastar = cli::TakeFlag(args, "--ultrastar");
  const bool ass = cli::TakeFlag(args, "--ass");
  const bool place = cli::TakeOption(args, "--place", placeFile);
  const bool import = cli::TakeOption(args, "--import", importFile);
  const bool snap = cli::TakeFlag(args, "--snap");
  const bool hasTolerance = cli::TakeOption(args, "--tolerance", toleranceText);
  const bool replace = cli::TakeFlag(args, "--replace");
  const bool hasConvention = cli::TakeOption(args, "--convention", convention);
  const bool shift = cli::TakeOption(args, "--shift", shiftText);
  const bool hasChannel = cli::TakeOption(args, "--channel", channelText);
  const bool hasFrom = cli::TakeOption(args, "--from", fromText);
  std::string voiceText;
  const bool hasVoice = cli::TakeOption(args, "--voice", voiceText);
  std::string toEncodingName;
  const bool toEncoding = cli::TakeOption(args, "--to-encoding", toEncodingName);
  if (args.size() != 1) return cli::UsageError("lyrics", "expected one SONG");
  // Only the single leftover word is tested for a leading '-'; any more leftovers fail the count
  // above as "expected one SONG".
  if (!args[0].empty() && args[0][0] == '-') return cli::UsageError("lyrics", "unknown option '" + args[0] + "'");
  // --to-encoding counts as a command only on its own; with --import it becomes part of the
  // import, so "--import f --to-encoding utf-8" counts as one command.
  const int commands = toLyric + plain + hasFormat + place + import + hasConvention + shift + (toEncoding && !import);
  // The exports may go without -o, as they print to standard output then.
  const int exports = lrc + ultrastar + ass;
  if (commands + exports > 1)
    return cli::UsageError("lyrics",
                           "give one of --text-to-lyric, --remove-diacritics, --format, --place, --import, "
                           "--convention, --shift, --to-encoding, --lrc, --ultrastar, --ass");
  // Every command saves a changed song, so it needs an output path.
  if (commands == 1 && !hasOut) return cli::UsageError("lyrics", "a command needs -o OUT");
  if (commands == 0 && exports == 0 && hasOut)
    return cli::UsageError("lyrics", "-o OUT needs a command or --lrc, --ultrastar, --ass");
  if (hasChannel && !place && !import) return cli::UsageError("lyrics", "--channel goes with --place or --import");
  if (hasFrom && !place && !shift) return cli::UsageError("lyrics", "--from goes with --place or --shift");
  if (hasVoice && !import) return cli::UsageError("lyrics", "--voice goes with --import");
  timedlyrics::TReadOptions readOptions;
  if (hasVoice) {
    if (voiceText != "1" && voiceText != "2") return cli::UsageError("lyrics", "--voice takes 1 or 2");
    // "1" becomes voice 1 and "2" voice 2; no other text reaches here.
    readOptions.Voice = voiceText[0] - '0';
  }
  // A negative ctx.encoding leaves the reader's encoding unset, as when no --encoding was given.
  if (ctx.encoding >= 0) {
    readOptions.HaveEncoding = true;
    readOptions.Encoding = static_cast<TTextEncoding>(ctx.encoding);
  }
  if ((snap || hasTolerance || replace) && !import)
    return cli::UsageError("lyrics", "--snap, --tolerance and --replace go with --import");
  int channel = 0;
  // --place needs a channel, and ParseChannel stores it zero-based, so --channel 1 gives 0.
  if (place && (!hasChannel || !songedit::ParseChannel(channelText, channel)))
    return cli::UsageError("lyrics", "--place needs --channel 1-16");
  timedlyrics::TImportOptions importOptions;
  importOptions.Snap = snap;
  // For --import the channel is optional; it is only set in the import options when given.
  if (import && hasChannel) {
    if (!songedit::ParseChannel(channelText, channel)) return cli::UsageError("lyrics", "--channel takes 1-16");
    importOptions.MelodyChannel = channel;
  }
  if (hasTolerance) {
    int64_t ms = 0;
    if (!songedit::ParseInt(toleranceText, 0, 10000, ms)) return cli::UsageError("lyrics", "--tolerance takes 0-10000 ms");
    importOptions.SnapToleranceMs = static_cast<double>(ms);
  }
  // Rp017 is the target unless --convention soft is given; "rp017" keeps it, and any other word is
  // refused.
  timedlyrics::TConvention target = timedlyrics::TConvention::Rp017;
  if (hasConvention) {
    if (convention == "soft") target = timedlyrics::TConvention::Soft;
    else if (convention != "rp017") return cli::UsageError("lyrics", "--convention takes soft or rp017");
  }
  int64_t shiftMs = 0;
  if (shift && !songedit::ParseInt(shiftText, -3600000, 3600000, shiftMs))
    return cli::UsageError("lyrics", "--shift takes milliseconds, e.g. 250 or -120");
  // --lang (before or after the command) picks the splitting rules: Polish, else English.
  const int languageBase = ctx.languageBase == language::Polish ? language::Polish : language::English;
  // Keep is the mode for "cr", which only rewrites line ends; lower and upper also change the
  // case.
  lyrics::LyricCase mode = lyrics::LyricCase::Keep;
  if (hasFormat) {
    if (format == "lower") mode = lyrics::LyricCase::Lower;
    else if (format == "upper") mode = lyrics::LyricCase::Upper;
    else if (format != "cr") return cli::UsageError("lyrics", "--format takes cr, lower or upper");
  }

  TTextEncoding encodingTarget = TTextEncoding::Utf8;
  if (toEncoding && !ParseEncodingName(toEncodingName, encodingTarget))
    return cli::UsageError("lyrics", "--to-encoding takes one of " + EncodingNameList());

  TSongSession session;
  TSongEngine& engine = session.Song();
  if (!cli::OpenSong(engine, ctx, args[0])) return 1;
  // The conversion on its own returns here, before any export or other command.
  if (toEncoding && !import) return ConvertEncoding(session, encodingTarget, out);

  // The exports only read the song and never save it.
  if (lrc) return WriteLrc(engine, hasOut, out);
  if (ultrastar) return WriteText(timedlyrics::LyricsToUltraStar(engine), hasOut, out);
  if (ass) return WriteText(timedlyrics::LyricsToAss(engine), hasOut, out);
  if (place) return PlaceText(session, placeFile, channel, fromText, languageBase, out);
  if (import)
    return ImportFile(session, ctx, importFile, replace, importOptions, readOptions,
                      toEncoding ? &encodingTarget : nullptr, out);
  if (hasConvention) {
    int rewritten = 0;
    // The change is kept only when at least one syllable was rewritten, but the count is printed
    // and the song saved either way.
    session.ChangeStructure([&](TSongEngine& s) { return (rewritten = timedlyrics::ConvertConvention(s, target)) > 0; },
                            EditUndo::Snapshot);
    std::cout << rewritten << " syllables rewritten as " << (target == timedlyrics::TConvention::Soft ? "Soft Karaoke Text events" : "RP-017 Lyric events") << '\n';
    return engine.SaveSmf(out) ? 0 : 1;
  }
  if (shift) {
    int64_t bar = 1, beat = 1;
    if (hasFrom && !songedit::ParseBarBeat(fromText, bar, beat)) return cli::UsageError("lyrics", "--from takes BAR-BEAT");
    // Without --from the shift starts at tick 0, the song's start.
    const int64_t from = hasFrom ? engine.BarBeatToTick(bar, beat) : 0;
    int moved = 0;
    session.ChangeStructure(
        [&](TSongEngine& s) { return (moved = timedlyrics::ShiftSyllablesMs(s, from, static_cast<double>(shiftMs))) > 0; },
        EditUndo::Snapshot);
    std::cout << moved << " syllables shifted by " << shiftMs << " ms from " << engine.TickToBarBeatText(from) << '\n';
    return engine.SaveSmf(out) ? 0 : 1;
  }
  // With no command and no export, each karaoke line is printed, converted from the song's
  // encoding to UTF-8.
  if (commands == 0) {
    for (const std::string& line : lyrics::LyricTextLines(engine))
      std::cout << SongTextToUtf8(engine, line) << '\n';
    return 0;
  }
  // At this point exactly one of the three flags is set, because the command count allows only one
  // command.
  session.RunCommand([&](TSongEngine& s) {
    if (toLyric) lyrics::TextToLyric(s);
    if (plain) lyrics::RemoveDiacritics(s);
    if (hasFormat) lyrics::FormatLyrics(s, mode);
    return true;
  });
  const bool saved = engine.SaveSmf(out);
  // The report's last line is printed whether or not the save worked; the exit status follows the
  // save.
  std::cout << engine.Report.back() << '\n';
  return saved ? 0 : 1;
}

// Registers the lyrics command with its summary, help text and handler at start-up.
CommandRegistration reg{
    "lyrics", "print a song's lyrics or run the lyric commands",
    "Usage: solfex [--lang pl|en|de|nl] lyrics SONG\n"
    "       solfex [--lang ...] lyrics SONG --text-to-lyric | --remove-diacritics |\n"
    "                                      --format cr|lower|upper  -o OUT\n"
    "       solfex lyrics SONG --lrc | --ultrastar | --ass [-o FILE]\n"
    "       solfex [--encoding NAME] lyrics SONG --import FILE [--snap [--tolerance MS]\n"
    "                          [--channel N]] [--replace] [--voice 1|2]\n"
    "                          [--to-encoding NAME] -o OUT\n"
    "       solfex lyrics SONG --convention soft|rp017 -o OUT\n"
    "       solfex lyrics SONG --shift MS [--from BAR-BEAT] -o OUT\n"
    "       solfex [--encoding NAME] lyrics SONG --to-encoding NAME -o OUT\n"
    "       solfex lyrics SONG --place TEXTFILE --channel N [--from BAR-BEAT]\n"
    "                          [--lang pl|en] -o OUT\n"
    "       solfex lyrics SONG... --check [--channel N] [-r] [--fix -o OUT]\n"
    "                          [-j N] [--quiet]\n\n"
    "Opens SONG as the program does (the text events of a format 1 file become\n"
    "lyrics).  Without a command, prints the lyrics in UTF-8, one line for every\n"
    "line of the karaoke text (a carriage return ends a line), as Save text writes\n"
    "them.  With a command, runs it over the whole song and saves it to OUT as\n"
    "format 0:\n"
    "  --text-to-lyric      text events become lyrics, '/' and '\\' line ends\n"
    "  --remove-diacritics  accented letters of every text event become plain ones\n"
    "  --format cr          line feeds and slashes become line ends, a line end that\n"
    "                       starts a syllable moves to the syllable before it, empty\n"
    "                       syllables go; lower and upper also change the case\n"
    "  --lrc                the lyrics as LRC (UTF-8) on standard output or in FILE:\n"
    "                       one line per lyric line with its start [mm:ss.xx] and\n"
    "                       each syllable's time <mm:ss.xx>, from the tempo map\n"
    "  --ultrastar          the lyrics as an UltraStar .txt: #BPM the song's fastest\n"
    "                       tempo (a beat is at most a 16th note), #GAP the first\n"
    "                       syllable's time, pitch and length from the melody\n"
    "  --ass                the lyrics as ASS subtitles, one line per event, a \\k\n"
    "                       duration per syllable\n"
    "  --import FILE        LRC, enhanced LRC or UltraStar .txt as the song's lyrics\n"
    "                       at the file's times through the tempo map.  The file's\n"
    "                       encoding: a byte order mark, an UltraStar #ENCODING,\n"
    "                       --encoding, else detected; bytes that read as\n"
    "                       different words in several encodings are refused with\n"
    "                       the candidates named.  Untimed lines are skipped and\n"
    "                       named; --voice picks one singer of an UltraStar duet;\n"
    "                       --to-encoding utf-8 converts the song's words first\n"
    "                       when the file's cannot be written in its encoding;\n"
    "                       --replace when the song has lyrics;\n"
    "                       --snap moves each syllable to the nearest melody onset\n"
    "                       within --tolerance ms (120); a bad file is named with\n"
    "                       its line number and nothing is written\n"
    "  --convention soft    the words as Soft Karaoke Text events (\"/\" new line,\n"
    "                       \"\\\" new page, the \"@KMIDI KARAOKE FILE\" header);\n"
    "               rp017   as Lyric events with CR for a new line, LF a new page\n"
    "  --to-encoding NAME   rewrites every text of the song in encoding NAME (utf-8,\n"
    "                       windows-1250, ...); refused when a character has no\n"
    "                       place there.  --encoding NAME (before or after the\n"
    "                       command) reads the song's words in NAME in place of\n"
    "                       the detected encoding, for every command\n"
    "  --shift MS           moves every syllable from BAR-BEAT on (the start by\n"
    "                       default) by MS milliseconds of song time\n"
    "  --place TEXTFILE     splits the text into syllables (Polish or English rules,\n"
    "                       by --lang pl or en) and places one on\n"
    "                       each note onset of channel N from BAR-BEAT on (the\n"
    "                       song's start by default); notes struck together take\n"
    "                       one syllable; syllables or notes left over are named\n"
    "  --check              the karaoke checker over the songs (folders: their songs,\n"
    "                       with -r also those inside): one line per finding (file,\n"
    "                       bar-beat, severity, kind, syllable, what is wrong), then\n"
    "                       a count per kind; the melody is channel N, else the\n"
    "                       channel whose notes carry the most syllables; exit\n"
    "                       status 1 when an error or warning was found\n"
    "  --fix -o OUT         also makes every fix (syllables moved onto their notes,\n"
    "                       empty ones removed) and saves to OUT (a folder for\n"
    "                       several songs)\n"
    "  -j N, --quiet        with --check: N songs at once (default: one per core),\n"
    "                       the lines in the songs' order; no progress line\n"
    "Exit status 1 when the song cannot be opened or saved (or has no lyrics for\n"
    "--lrc, or no notes for --place), 2 for a usage error.\n",
    Lyrics};

}  // namespace
