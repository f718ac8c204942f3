// solfex lyrics as a user runs it: lyrics printed in UTF-8, the song-wide
// lyric commands saved to a new file.
#include <gtest/gtest.h>

#include <string>

#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

const std::string kExe = SolfexExe();

// "Zażółć" in code page 1250.
const std::string kZazolc = "Za\xBF\xF3\xB3\xE6";

TEST(LyricsCommand, PrintsLinesOfFormat0And1Songs) {
  TempDir dir;
  SongBuilder song;
  song.lyric(0, "Ala ").lyric(100, "ma\r").lyric(200, kZazolc + " ").lyric(300, "kota");
  const std::string smf0 = dir.file("a.mid", song.smf0());
  // Format 1: the text events of the second track are the lyrics.
  SongBuilder words;
  words.text(0, 0x01, "Hello/").text(10, 0x01, "World");
  const std::string smf1 = dir.file("b.kar", SongBuilder::File({SongBuilder::Track(SongBuilder().events()),
                                                                 SongBuilder::Track(words.events())},
                                                                1));
  struct Case {
    std::string path, output;
  } cases[] = {{smf0, "Ala ma\nZażółć kota\n"}, {smf1, "Hello\nWorld\n"}};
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
  const char* cases[] = {"--format title -o OUT", "--format cr", "-o OUT", "--format cr --remove-diacritics -o OUT",
                         "--bogus"};
  for (std::string options : cases) {
    if (const size_t p = options.find("OUT"); p != std::string::npos) options.replace(p, 3, "'" + out + "'");
    const ShellRun r = Shell(kExe + " lyrics '" + in + "' " + options);
    EXPECT_EQ(r.status, 2) << options << "\n" << r.output;
  }
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(Shell(kExe + " lyrics '" + dir.path("missing.mid") + "'").status, 1);
}

}  // namespace
