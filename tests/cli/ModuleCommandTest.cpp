// solfex module as a user runs it: findings under each song, the exit status,
// usage errors, and --fix saving a song that then checks clean.
#include <gtest/gtest.h>

#include <string>

#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

const std::string kExe = SolfexExe();
const std::vector<int32_t> kGsReset = {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};

// A note right after a GS reset, and a variation bank the SC-55 lacks.
SongBuilder Song(bool problems) {
  SongBuilder b;
  b.tempo(0, 500000).timeSig(0, 4, 2);
  if (problems) {
    b.sysex(0, kGsReset).cc(0, 0, 24, 0).program(0, 2, 0).note(10, 60, 100, 240, 0);
  } else {
    b.sysex(0, kGsReset).cc(480, 0, 8, 0).program(480, 0, 0).note(1920, 60, 100, 240, 0);
  }
  return b;
}

TEST(ModuleCommand, PrintsFindingsAndStatus) {
  TempDir dir;
  const std::string bad = dir.file("bad.mid", Song(true).smf0());
  const std::string good = dir.file("good.mid", Song(false).smf0());
  // A GS reset in the middle with its note 5 ms behind it: no room to wait.
  const std::string tight =
      dir.file("tight.mid", SongBuilder().note(0, 60, 100, 480, 0).sysex(960, kGsReset).note(965, 60, 100, 240, 0).smf0());
  struct Case {
    std::string args;
    int status;
    std::string expected;  // a piece of the output
  } cases[] = {
      {"'" + bad + "' --model sc55", 1, "001-01 error reset-gap ch1 The next message follows the reset after"},
      {"'" + bad + "' --model sc55", 1,
       "001-01 warning missing-voice ch1 Bank 24/0 program 3 is not on the SC-55; it plays the capital tone Piano 3 (bank 0)"},
      {"'" + bad + "' --model sc55", 1, "reset-gap: 1\n"},
      {"'" + good + "' --model sc55", 0, "1 songs checked for the SC-55\n"},
      {"'" + good + "' --model SC88PRO", 0, "for the SC-88Pro"},
      {"'" + bad + "' --model sc55 --lang de", 1, "Fehler reset-gap"},
      {"'" + tight + "' --model sc55 --fix -o '" + dir.path("tight-fixed.mid") + "'", 1,
       "fixed: 0 set-up messages spread, 0 voices replaced; 1 set-up bursts left as they are: no room before their next note\n"
       "  after the fixes: 001-03 error reset-gap"},
      {"'" + bad + "'", 2, "--model expected"},
      {"'" + bad + "' --model sc99", 2, "unknown model 'sc99'"},
      {"'" + bad + "' --model sc55 --fix", 2, "--fix goes with -o OUT"},
      {"'" + bad + "' --model sc55 --bogus", 2, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    const ShellRun r = Shell(kExe + " module " + c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.args << "\n" << r.output;
  }
}

TEST(ModuleCommand, FixSavesASongThatChecksClean) {
  TempDir dir;
  const std::string bad = dir.file("bad.mid", Song(true).smf0());
  const std::string fixedPath = dir.path("fixed.mid");
  const ShellRun r = Shell(kExe + " module '" + bad + "' --model sc55 --fix -o '" + fixedPath + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("fixed: 2 set-up messages spread, 1 voices replaced; one empty bar added in front"), std::string::npos)
      << r.output;
  const ShellRun again = Shell(kExe + " module '" + fixedPath + "' --model sc55");
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(again.output.find("reset-gap"), std::string::npos) << again.output;
}

}  // namespace
