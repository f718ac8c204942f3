// solfex lyrics as a user runs it: lyrics printed in UTF-8, the song-wide
// lyric commands saved to a new file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

// Resolved once, so every command in this file runs the same executable.
const std::string kExe = SolfexExe();

// "Zażółć" in code page 1250.
const std::string kZazolc = "Za\xBF\xF3\xB3\xE6";

TEST(LyricsCommand, PrintsLinesOfFormat0And1Songs) {
  TempDir dir;
  SongBuilder song;
  // "\r" closes the line "Ala ma". The code page 1250 syllable is printed in UTF-8, and the last
  // syllable is followed by a newline.
  song.lyric(0, "Ala ").lyric(100, "ma\r").lyric(200, kZazolc + " ").lyric(300, "kota");
  const std::string smf0 = dir.file("a.mid", song.smf0());
  // Format 1: the text events of the second track are the lyrics.
  SongBuilder words;
  words.text(0, 0x01, "Hello/").text(10, 0x01, "World");
  // The first track is empty, so every word comes from the Text events of the second.
  const std::string smf1 = dir.file("b.kar", SongBuilder::File({SongBuilder::Track(SongBuilder().events()),
                                                                 SongBuilder::Track(words.events())},
                                                                1));
  // Format 0 Soft Karaoke: the words are Text events after the "@K" tag.
  SongBuilder soft;
  // Here "/" and "\" each start a new line. The "/" at the very start of "/Twin" yields no empty
  // line, and the @K tag itself is not printed.
  soft.text(0, 0x01, "@KMIDI KARAOKE FILE").text(0, 0x01, "/Twin").text(10, 0x01, "kle ").text(20, 0x01, "twin")
      .text(30, 0x01, "kle\\Lit").text(40, 0x01, "tle ").text(50, 0x01, "star");
  const std::string soft0 = dir.file("c.kar", soft.smf0());
  struct Case {
    std::string path, output;
  } cases[] = {{smf0, "Ala ma\nZażółć kota\n"}, {smf1, "Hello\nWorld\n"}, {soft0, "Twinkle twinkle\nLittle star\n"}};
  for (const Case& c : cases) {
    const ShellRun r = Shell(kExe + " lyrics '" + c.path + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, c.output);
  }
}

TEST(LyricsCommand, SongWideCommandsWriteOut) {
  TempDir dir;
  SongBuilder song;
  song.lyric(0, "la").lyric(100, "/" + kZazolc).text(200, 0x01, "x/y");
  const std::string in = dir.file("in.mid", song.smf0());
  // --remove-diacritics keeps the lyric "/" as it is, while both --format forms turn it into a
  // line break. --text-to-lyric makes the Text event a lyric too: the lyric slash stays, and the
  // slash from "x/y" becomes a break.
  struct Case {
    const char* options;
    const char* printed;  // lyrics of OUT
  } cases[] = {
      {"--remove-diacritics", "la/Zazolc\n"},
      {"--format cr", "la\nZażółć\n"},
      {"--format upper", "LA\nZAŻÓŁĆ\n"},
      {"--text-to-lyric", "la/Zażółćx\ny\n"},
  };
  for (const Case& c : cases) {
    // Each case writes the same out file again and then reads it back.
    const std::string out = dir.path("out.mid");
    const ShellRun r = Shell(kExe + " lyrics '" + in + "' " + c.options + " -o '" + out + "'");
    EXPECT_EQ(r.status, 0) << c.options << "\n" << r.output;
    const ShellRun printed = Shell(kExe + " lyrics '" + out + "'");
    EXPECT_EQ(printed.output, c.printed) << c.options;
  }
}

TEST(LyricsCommand, UsageErrorsWriteNothing) {
  TempDir dir;
  const std::string in = dir.file("in.mid", SongBuilder().lyric(0, "a").smf0());
  const std::string out = dir.path("out.mid");
  // Each combination, among them -o without a command, --format without -o and two commands at
  // once, must exit with 2.
  const char* cases[] = {"--format title -o OUT", "--format cr", "-o OUT", "--format cr --remove-diacritics -o OUT",
                         "--bogus", "--place x.txt -o OUT", "--place x.txt --channel 17 -o OUT",
                         "--channel 1 --lrc", "--lrc --format cr -o OUT"};
  for (std::string options : cases) {
    // OUT becomes the quoted out path, so a case that was wrongly accepted would create the file
    // checked below.
    if (const size_t p = options.find("OUT"); p != std::string::npos) options.replace(p, 3, "'" + out + "'");
    const ShellRun r = Shell(kExe + " lyrics '" + in + "' " + options);
    EXPECT_EQ(r.status, 2) << options << "\n" << r.output;
  }
  // None of the refused cases may leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(out));
  // A song that does not exist exits with 1.
  EXPECT_EQ(Shell(kExe + " lyrics '" + dir.path("missing.mid") + "'").status, 1);
}

TEST(LyricsCommand, PlacesATextOnAMelodysNotes) {
  TempDir dir;
  SongBuilder song;
  // Seven onsets on channel 2 from bar 2 (the fifth a chord), a note on channel 1 between them.
  const int64_t at[] = {1920, 2400, 2880, 3360, 3840, 4320, 4800};
  for (int64_t t : at) song.note(t, 60, 90, 200, 1);
  song.note(3840, 64, 90, 200, 1).note(2000, 40, 90, 100, 0).note(0, 62, 90, 100, 1);
  const std::string in = dir.file("melody.mid", song.smf0());
  // "Twin-kle twin-kle lit-tle star" has seven syllables, one per onset. The second text adds
  // "won" and "der", which have no note left, so only the first line is printed.
  struct Case {
    const char* text;
    const char* printed;  // lyrics of OUT
    const char* report;   // a line the command prints
  } cases[] = {
      {"Twin-kle twin-kle lit-tle star\n", "Twinkle twinkle little star\n", "placed 7 syllables"},
      {"Twin-kle twin-kle lit-tle star\nwon-der\n", "Twinkle twinkle little star\n",
       "2 syllables had no note left, from \"won\""},
  };
  for (const Case& c : cases) {
    const std::string text = dir.file("words.txt", std::vector<uint8_t>(c.text, c.text + std::strlen(c.text)));
    const std::string out = dir.path("placed.mid");
    const ShellRun r =
        Shell(kExe + " lyrics '" + in + "' --place '" + text + "' --channel 2 --from 2-1 --lang en -o '" + out + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(c.report), std::string::npos) << r.output;
    // rfind at position 0 checks that the printed lyrics start with the expected text.
    EXPECT_EQ(Shell(kExe + " lyrics '" + out + "'").output.rfind(c.printed, 0), 0u)
        << Shell(kExe + " lyrics '" + out + "'").output;
  }
}

// Words of any script are split (a word the splitter's rules cannot read
// stays whole) and stored in the song's own encoding; a song whose encoding
// cannot hold them is left alone.
TEST(LyricsCommand, PlacesWordsOfAnyScript) {
  TempDir dir;
  struct Case {
    const char* name;
    const char* songText;  // the song's sequence name, which tells its encoding
    const char* words;
    int status;
    const char* printed;  // lyrics of OUT, or what the command says
  } cases[] = {
      {"code page 1251", "\xCA\xE0\xEB\xE8\xED\xEA\xE0 \xEC\xEE\xFF", "Ка-лин-ка ма-ма\n", 0, "Калинка мама\n"},
      {"UTF-8", "\xD0\x9A\xD0\xB0\xD0\xBB\xD0\xB8", "月亮 mama\n", 0, "月亮 mama\n"},
      {"code page 1250", "Zorba", "Ка-лин-ка\n", 1,
       "\"К\" cannot be written in windows-1250; convert the song first (--to-encoding utf-8)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SongBuilder song;
    song.text(0, 0x03, c.songText);
    // Six onsets 480 ticks apart from bar 2, with the end of the track at 7680.
    for (int i = 0; i < 6; ++i) song.note(1920 + i * 480, 60, 90, 200, 1);
    const std::string in = dir.file("script.mid", song.end(7680).smf0());
    const std::string text = dir.file("words.txt", std::vector<uint8_t>(c.words, c.words + std::strlen(c.words)));
    const std::string out = dir.path("placed.mid");
    const ShellRun r =
        Shell(kExe + " lyrics '" + in + "' --place '" + text + "' --channel 2 --from 2-1 --lang pl -o '" + out + "'");
    // Only the code page 1250 case exits with 1, since that encoding holds no Cyrillic letters.
    EXPECT_EQ(r.status, c.status) << r.output;
    if (c.status != 0) {
      EXPECT_NE(r.output.find(c.printed), std::string::npos) << r.output;
      continue;
    }
    const std::string printed = Shell(kExe + " lyrics '" + out + "'").output;
    EXPECT_EQ(printed.rfind(c.printed, 0), 0u) << printed;
  }
}

TEST(LyricsCommand, LrcOfASongThatChangesTempoMidLine) {
  TempDir dir;
  SongBuilder song;
  // Half a second per quarter until tick 960, one second after it. So tick 480 is 0.50 s and tick
  // 720 is 0.75 s. Tick 1440 is 1.00 s for the first 960 ticks plus 1.00 s for the next 480,
  // giving 2.00 s. Ticks 1920 and 2400 follow at 3.00 s and 4.00 s.
  song.tempo(0, 500000).tempo(960, 1000000);
  song.lyric(480, "Twin").lyric(720, "kle ").lyric(1440, "star\r").lyric(1920, "how ").lyric(2400, "I");
  const std::string in = dir.file("tempo.mid", song.smf0());
  // Each line tag repeats the time of its first syllable, and the "\r" after "star" starts the
  // second line.
  const std::string expected =
      "[00:00.50]<00:00.50>Twin<00:00.75>kle <00:02.00>star\n[00:03.00]<00:03.00>how <00:04.00>I\n";
  EXPECT_EQ(Shell(kExe + " lyrics '" + in + "' --lrc").output, expected);
  const std::string out = dir.path("words.lrc");
  EXPECT_EQ(Shell(kExe + " lyrics '" + in + "' --lrc -o '" + out + "'").status, 0);
  std::ifstream f(out);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()), expected);
  // A song with notes but no lyrics makes --lrc exit with 1.
  EXPECT_EQ(Shell(kExe + " lyrics '" + dir.file("none.mid", SongBuilder().note(0, 60, 9, 9).smf0()) + "' --lrc").status, 1);
}

}  // namespace
