// solfex lyrics: the lyrics of a song as the karaoke page's Save text writes
// them, and the song-wide lyric commands of the Tools menu, headless.
#include <iostream>

#include "SongSession.h"
#include "Command.h"
#include "SongText.h"
#include "GS.h"
#include "Lyrics.h"

namespace {

int Lyrics(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out, format;
  const bool hasOut = cli::TakeOption(args, "-o", out) || cli::TakeOption(args, "--output", out);
  const bool toLyric = cli::TakeFlag(args, "--text-to-lyric");
  const bool plain = cli::TakeFlag(args, "--remove-diacritics");
  const bool hasFormat = cli::TakeOption(args, "--format", format);
  if (args.size() != 1) return cli::UsageError("lyrics", "expected one SONG");
  if (!args[0].empty() && args[0][0] == '-') return cli::UsageError("lyrics", "unknown option '" + args[0] + "'");
  const int commands = toLyric + plain + hasFormat;
  if (commands > 1) return cli::UsageError("lyrics", "give one of --text-to-lyric, --remove-diacritics, --format");
  if (commands == 1 && !hasOut) return cli::UsageError("lyrics", "a command needs -o OUT");
  if (commands == 0 && hasOut) return cli::UsageError("lyrics", "-o OUT needs a command");
  lyrics::LyricCase mode = lyrics::LyricCase::Keep;
  if (hasFormat) {
    if (format == "lower") mode = lyrics::LyricCase::Lower;
    else if (format == "upper") mode = lyrics::LyricCase::Upper;
    else if (format != "cr") return cli::UsageError("lyrics", "--format takes cr, lower or upper");
  }

  TSongSession session;
  TGSmid& engine = session.Song();
  if (!cli::OpenSong(engine, ctx, args[0])) return 1;

  if (commands == 0) {
    for (const std::string& line : lyrics::LyricTextLines(engine))
      std::cout << SongTextToUtf8(engine, line) << '\n';
    return 0;
  }
  session.RunCommand([&](TGSmid& s) {
    if (toLyric) lyrics::TextToLyric(s);
    if (plain) lyrics::RemoveDiacritics(s);
    if (hasFormat) lyrics::FormatLyrics(s, mode);
    return true;
  });
  const bool saved = engine.SaveSmf(out);
  std::cout << engine.Report.back() << '\n';
  return saved ? 0 : 1;
}

CommandRegistration reg{
    "lyrics", "print a song's lyrics or run the lyric commands",
    "Usage: solfex [--lang pl|en|de|nl] lyrics SONG\n"
    "       solfex [--lang ...] lyrics SONG --text-to-lyric | --remove-diacritics |\n"
    "                                      --format cr|lower|upper  -o OUT\n\n"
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
    "Exit status 1 when the song cannot be opened or saved, 2 for a usage error.\n",
    Lyrics};

}  // namespace
