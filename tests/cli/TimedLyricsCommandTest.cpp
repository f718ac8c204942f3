// solfex lyrics --import, --ultrastar, --ass, --convention and --shift as a
// user runs them: what is printed, the exit status, and that a refused file
// writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

// Path of the solfex executable, fetched once when the test binary starts; every command below
// begins with it.
const std::string kExe = SolfexExe();

// 120 bpm, four quarter notes on channel 1 from 1 s on, no lyrics unless asked.
SongBuilder Song(bool withLyrics) {
  SongBuilder b;
  // A tempo of 500000 microseconds per quarter is 120 bpm. The "@T" text becomes the title, which
  // the --ultrastar case expects as #TITLE:Timed.
  b.tempo(0, 500000).text(0, 0x01, "@TTimed");
  // The notes start at ticks 960, 1440, 1920 and 2400 and each lasts 400 ticks. The --ass case
  // renders that length as \k42, about 0.42 s.
  for (int n = 0; n < 4; ++n) b.note(960 + n * 480, 60 + n, 100, 400, 0);
  // One existing syllable, so the --replace case reports "in place of 1".
  if (withLyrics) b.lyric(960, "old\r");
  b.end(9600);
  return b;
}

TEST(TimedLyricsCommand, ImportRefusesBadFilesAndWritesNothing) {
  TempDir dir;
  const std::string empty = dir.file("empty.mid", Song(false).smf0());
  const std::string sung = dir.file("sung.mid", Song(true).smf0());
  // Two syllables timed at 1.00 and 1.50, the same times as the first two note starts; the --snap
  // case expects 0 of them snapped.
  const std::string good = dir.file("good.lrc", std::string("[00:01.00]<00:01.00>do <00:01.50>re\n"));
  const std::string back = dir.file("back.lrc", std::string("[00:01.00]do<00:03.00>re<00:02.00>mi\n"));
  // Binary song bytes under an .lrc name, so the refusal has to come from the content and not the
  // extension.
  const std::string binary = dir.file("song.lrc", Song(false).smf0());
  struct Case {
    std::string song, file, extra;
    int status;
    std::string expected;
  } cases[] = {
      {empty, good, "", 0, "imported 2 syllables\n"},
      {sung, good, "", 1, "the song has lyrics already; --replace replaces them"},
      {sung, good, "--replace --snap", 0, "imported 2 syllables, 0 snapped to melody notes, in place of 1\n"},
      {empty, back, "", 1, "back.lrc: Line 1: the time 00:02.00 comes before the time of the syllable ahead of it"},
      {empty, back, "--lang de", 1, "Zeile 1: die Zeit 00:02.00 liegt vor der Zeit der vorigen Silbe"},
      {empty, binary, "", 1, "song.lrc: Line 1: this is not a text file"},
  };
  for (const Case& c : cases) {
    const std::string out = dir.path("out.mid");
    // Removed before each run so the existence check below reflects only this case.
    std::filesystem::remove(out);
    // Paths are single-quoted for the shell, while extra is left unquoted so it can carry several
    // options.
    const ShellRun r = Shell(kExe + " lyrics '" + c.song + "' --import '" + c.file + "' " + c.extra + " -o '" + out + "'");
    EXPECT_EQ(r.status, c.status) << c.file << "\n" << r.output;
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.file << "\n" << r.output;
    // The output must exist exactly when the command succeeds; a refused file leaves nothing
    // behind.
    EXPECT_EQ(std::filesystem::exists(out), c.status == 0) << c.file;
  }
}

// The words' encoding on the command line: named by info, chosen by
// --encoding, converted by --to-encoding, and Chinese words refused by a code
// page song unless it is converted to UTF-8 in the same run.
TEST(TimedLyricsCommand, TheWordsEncoding) {
  TempDir dir;
  SongBuilder russian = Song(false);
  // The cases below expect info to detect these single-byte words as windows-1251 and lyrics to
  // print them as UTF-8.
  russian.lyric(960, "\xCA\xE0\xEB\xE8\xED\xEA\xE0 \xEC\xEE\xFF, \xEA\xE0\xEB\xE8\xED\xEA\xE0\r");
  const std::string ru = dir.file("ru.mid", russian.smf0());
  const std::string empty = dir.file("empty.mid", Song(false).smf0());
  const std::string gbk = dir.file("zh.lrc", std::string("[00:01.00]\xD4\xC2\xC1\xC1\xB4\xFA\xB1\xED\xCE\xD2\xB5\xC4\xD0\xC4\n"));
  // One output path shared by every case, cleared before each run.
  const std::string out = dir.path("out.mid");
  struct Case {
    std::string command;
    int status;
    std::string expected;
    // Whether the case must leave the output file behind.
    bool written;
  } cases[] = {
      {"info '" + ru + "'", 0, "text encoding: windows-1251 (detected)", false},
      {"--encoding koi8-r info '" + ru + "'", 0, "text encoding: KOI8-R (chosen)", false},
      {"lyrics '" + ru + "'", 0, "Калинка моя, калинка\n", false},
      {"lyrics '" + ru + "' --to-encoding utf-8 -o '" + out + "'", 0, "converted from windows-1251 to UTF-8", true},
      {"lyrics '" + ru + "' --to-encoding cp1250 -o '" + out + "'", 1, "\"К\" cannot be written in windows-1250", false},
      {"lyrics '" + empty + "' --import '" + gbk + "' -o '" + out + "'", 1, "--to-encoding utf-8 converts them first", false},
      {"lyrics '" + empty + "' --import '" + gbk + "' --to-encoding utf-8 -o '" + out + "'", 0, "imported 1 syllables", true},
      {"--encoding nonsense info '" + ru + "'", 2, "unknown encoding 'nonsense'", false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(out);
    const ShellRun r = Shell(kExe + " " + c.command);
    EXPECT_EQ(r.status, c.status) << c.command << "\n" << r.output;
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.command << "\n" << r.output;
    EXPECT_EQ(std::filesystem::exists(out), c.written) << c.command;
  }
  // The loop's last case removed the output again, so the successful import is rerun to have a
  // file to read back.
  ASSERT_EQ(Shell(kExe + " lyrics '" + empty + "' --import '" + gbk + "' --to-encoding utf-8 -o '" + out + "'").status, 0);
  const ShellRun shown = Shell(kExe + " lyrics '" + out + "'");
  // Compared whole, so the converted words are printed exactly once with nothing else.
  EXPECT_EQ(shown.output, "月亮代表我的心\n");
}

TEST(TimedLyricsCommand, ExportsConventionAndShift) {
  TempDir dir;
  const std::string song = dir.file("song.mid", Song(false).smf0());
  // Three syllables on two lines, at 1.00, 1.50 and 2.00 s.
  const std::string lrc = dir.file("in.lrc", std::string("[00:01.00]<00:01.00>do <00:01.50>re\n[00:02.00]<00:02.00>mi\n"));
  const std::string sung = dir.path("sung.mid");
  // Asserted because every later command reads sung.mid.
  ASSERT_EQ(Shell(kExe + " lyrics '" + song + "' --import '" + lrc + "' -o '" + sung + "'").status, 0);
  struct Case {
    std::string args;
    std::string expected;
  } cases[] = {
      // 120 bpm: #BPM 240, a beat a 32nd note.
      {"--ultrastar", "#TITLE:Timed\n#ARTIST:\n#BPM:240.00\n#GAP:1000\n: 0 7 0 do \n: 8 7 1 re\n- 15\n: 16 4 2 mi\nE\n"},
      // A second's lead-in; each line's last syllable lasts as its note.
      {"--ass", "Dialogue: 0,0:00:00.00,0:00:01.92,Default,,0,0,0,karaoke,{\\k100}{\\k50}do {\\k42}re\n"
                "Dialogue: 0,0:00:01.00,0:00:02.42,Default,,0,0,0,karaoke,{\\k100}{\\k42}mi\n"},
      {"--lrc", "[00:01.00]<00:01.00>do <00:01.50>re\n[00:02.00]<00:02.00>mi\n"},
  };
  for (const Case& c : cases) {
    const ShellRun r = Shell(kExe + " lyrics '" + sung + "' " + c.args);
    EXPECT_EQ(r.status, 0) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.args << "\n" << r.output;
  }
  const std::string soft = dir.path("soft.mid");
  const ShellRun conv = Shell(kExe + " lyrics '" + sung + "' --convention soft -o '" + soft + "'");
  EXPECT_EQ(conv.status, 0) << conv.output;
  // Three matches the three syllables imported from in.lrc.
  EXPECT_NE(conv.output.find("3 syllables rewritten as Soft Karaoke Text events"), std::string::npos) << conv.output;
  // Opened again, the Soft Karaoke words read as the same lyrics at the same times.
  EXPECT_NE(Shell(kExe + " lyrics '" + soft + "' --lrc").output.find(cases[2].expected), std::string::npos);
  const std::string shifted = dir.path("shifted.mid");
  // The expected LRC below traces the shift: do stays at 1.00, re moves from 1.50 to 1.75, and mi
  // moves from 2.00 to 2.25, so 250 ms is added to the later two only.
  const ShellRun sh = Shell(kExe + " lyrics '" + sung + "' --shift 250 --from 1-4 -o '" + shifted + "'");
  EXPECT_EQ(sh.status, 0) << sh.output;
  EXPECT_NE(Shell(kExe + " lyrics '" + shifted + "' --lrc").output.find("[00:01.00]<00:01.00>do <00:01.75>re\n[00:02.25]<00:02.25>mi\n"),
            std::string::npos);
  // A non-numeric shift is an option error, status 2, like the unknown encoding case.
  EXPECT_EQ(Shell(kExe + " lyrics '" + sung + "' --shift soon -o '" + shifted + "'").status, 2);
}

}  // namespace
