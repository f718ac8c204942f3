// solfex lyrics --check as a user runs it: one line per finding, a count per
// kind, the exit status, and --fix saving the song with the fixes made.
#include <gtest/gtest.h>

#include <string>

#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

// Resolved once, so every command in this file runs the same executable.
const std::string kExe = SolfexExe();

// Four quarter notes on channel 4 with a syllable each; "mi" may lie late.
SongBuilder Song(int late) {
  // Notes start at 1920+n*480 on channel index 3, which the output calls channel 4. The third
  // syllable, reported as bar 2 beat 3, is shifted by late ticks.
  SongBuilder b;
  b.tempo(0, 500000).text(0, 0x01, "@TCheck");
  // A trailing space ends a word, and "\r" ends the line.
  const char* syllables[] = {"do ", "re ", "mi ", "fa\r"};
  for (int n = 0; n < 4; ++n) {
    b.note(1920 + n * 480, 60 + n, 100, 400, 3);
    b.lyric(1920 + n * 480 + (n == 2 ? late : 0), syllables[n]);
  }
  return b;
}

TEST(LyricsCheckCommand, PrintsFindingsCountsAndStatus) {
  TempDir dir;
  const std::string late = dir.file("late.mid", Song(40).smf0());
  const std::string clean = dir.file("clean.mid", Song(0).smf0());
  // With late set to 40, three of the four syllables fall on notes, reported as 3/4. The directory
  // case checks both songs and still exits with 1, because one of them has a finding.
  struct Case {
    std::string args;
    int status;
    std::string expected;  // a line of the output
  } cases[] = {
      {"'" + late + "'", 1, late + ": 002-03 warning off-note \"mi \" Syllable 40 ticks off the melody's nearest note\n"},
      {"'" + late + "'", 1, "\noff-note: 1\n"},
      {"'" + late + "'", 1, late + ": Melody: channel 4 (most syllables on its notes); 3/4\n"},
      {"'" + clean + "' --channel 4", 0, clean + ": Melody: channel 4 (as chosen); 4/4\n"},
      {"'" + late + "' --lang de", 1,
       late + ": 002-03 Warnung off-note \"mi \" Silbe 40 Ticks neben der nächsten Melodienote\n"},
      {"'" + dir.path("") + "'", 1, "2 songs checked\n"},
  };
  for (const Case& c : cases) {
    const ShellRun r = Shell(kExe + " lyrics " + c.args + " --check");
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
    // find, not equality, so each case checks a single line of a longer output.
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.args << "\n" << r.output;
  }
}

TEST(LyricsCheckCommand, FixSavesTheSyllableOnItsNote) {
  TempDir dir;
  const std::string in = dir.file("late.mid", Song(40).smf0());
  const std::string out = dir.path("fixed.mid");
  const ShellRun fix = Shell(kExe + " lyrics '" + in + "' --check --fix -o '" + out + "'");
  EXPECT_EQ(fix.status, 0) << fix.output;
  // After the fix, a fresh check finds all four syllables on notes.
  EXPECT_NE(fix.output.find("1 fixed"), std::string::npos) << fix.output;
  const ShellRun again = Shell(kExe + " lyrics '" + out + "' --check");
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_NE(again.output.find("4/4"), std::string::npos) << again.output;
}

TEST(LyricsCheckCommand, UsageErrorsAndUnreadableSongs) {
  TempDir dir;
  const std::string in = dir.file("late.mid", Song(40).smf0());
  // No song, --fix without -o, channel 17 outside 1-16 and an unknown option each exit with 2. A
  // missing file is a song that cannot be read, so it exits with 1.
  for (const std::string& args : {std::string("--check"), "'" + in + "' --check --fix",
                                 "'" + in + "' --check --channel 17", "'" + in + "' --check --bogus"}) {
    const ShellRun r = Shell(kExe + " lyrics " + args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
  }
  const ShellRun missing = Shell(kExe + " lyrics '" + dir.path("none.mid") + "' --check");
  EXPECT_EQ(missing.status, 1) << missing.output;
}

}  // namespace
