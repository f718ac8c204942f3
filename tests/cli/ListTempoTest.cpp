// solfex list and solfex tempo as a user runs them.
#include <gtest/gtest.h>

#include <sstream>

#include "SongEngine.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

// Same splitter as the other command tests: each '\n' is removed, and no empty element follows the
// final one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(ListCommand, PositionsFollowTheMeterWalk) {
  TempDir dir;
  // 3/4 on the bar line of bar 2, 6/8 off a bar line (ignored), a 6/8 on the
  // bar line of bar 4, then a note 250 ticks into it.
  const std::string song = dir.file("meter.mid", SongBuilder(480)
                                                     .timeSig(1920, 3, 2)
                                                     .timeSig(1920 + 480, 6, 3)
                                                     .cc(1920 + 480 + 120, 7, 100, 2)
                                                     .timeSig(1920 + 1440 * 2, 6, 3)
                                                     .note(1920 + 1440 * 2 + 250, 60, 90, 240, 15)
                                                     .sysex(1920 + 1440 * 2 + 490, {0x7E, 0x7F, 0x09, 0x01, 0xF7})
                                                     .smf0());
  const ShellRun run = Shell(SolfexExe() + " list " + song);
  ASSERT_EQ(run.status, 0) << run.output;
  // Columns are event index, delta, bar:beat:tick, 1-based channel, status and data. Bar 1 in 4/4
  // spans 1920 ticks and bar 2 in 3/4 spans 1440, so bar 4 starts at 4800, which is 2280 ticks
  // after the CC at 2520. In 6/8 a beat is 240 ticks, so 250 ticks in is beat 2 tick 10, and the
  // note off 490 ticks in is beat 3 tick 10. Meta and sysex data begin with their length.
  EXPECT_EQ(Lines(run.output), (std::vector<std::string>{
                                   "0\t1920\t002:01:000\t\tFF58\t4 3 2 24 8",
                                   "1\t480\t002:02:000\t\tFF58\t4 6 3 24 8",
                                   "2\t120\t002:02:120\t3\tB2\t7 100",
                                   "3\t2280\t004:01:000\t\tFF58\t4 6 3 24 8",
                                   "4\t250\t004:02:010\t16\t9F\t60 90",
                                   "5\t240\t004:03:010\t16\t9F\t60 0",
                                   "6\t0\t004:03:010\t\tF0\t5 126 127 9 1 247",
                                   "7\t0\t004:03:010\t\tFF2F\t0",
                               }));
}

TEST(ListCommand, RefusesWhatIsNotASong) {
  TempDir dir;
  const std::string junk = dir.file("junk.mid", std::string("not a midi file"));
  // A file that is not a song exits with 1; a missing argument is a usage error and exits with 2.
  EXPECT_EQ(Shell(SolfexExe() + " list " + junk).status, 1);
  EXPECT_EQ(Shell(SolfexExe() + " list").status, 2);
}

TEST(TempoCommand, ChangesEveryTempoAndSaves) {
  TempDir dir;
  const std::string song =
      dir.file("t.mid", SongBuilder(480).tempo(0, 500000).tempo(960, 640000).note(0, 60, 90, 1920).smf0());
  const std::string out = dir.path("out.mid");
  const ShellRun run = Shell(SolfexExe() + " tempo " + song + " --change 10 -o " + out);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("modification tempo was done successfully"), std::string::npos) << run.output;
  // 500000 microseconds per quarter is 120 BPM; adding 10 gives 130, and 60000000/130 truncates to
  // 461538.
  EXPECT_NE(run.output.find("500000 -> 461538"), std::string::npos) << run.output;
  TSongEngine engine;
  engine.LoadSmf(out);
  ASSERT_TRUE(engine.IsValid);
  std::vector<int> tempos;
  // The tempo value is rebuilt from the three big-endian bytes that follow the status in column 1.
  for (const TEventTab& e : engine.SongEvents)
    if (e[1] == status::Tempo) tempos.push_back((e[3] << 16) | (e[4] << 8) | e[5]);
  EXPECT_EQ(tempos, (std::vector<int>{461538, 60000000 / 103}));  // 130 BPM; 93.75 + 10 taken as 103
}

TEST(TempoCommand, UsageErrors) {
  TempDir dir;
  const std::string song = dir.file("t.mid", SongBuilder(480).tempo(0, 500000).smf0());
  // A missing --change, a missing -o, a change that is not a number and a change of 40000 are all
  // usage errors.
  for (const std::string& args : {" tempo " + song + " -o " + dir.path("o.mid"),
                                  " tempo " + song + " --change 5",
                                  " tempo " + song + " --change fast -o " + dir.path("o.mid"),
                                  " tempo " + song + " --change 40000 -o " + dir.path("o.mid")})
    EXPECT_EQ(Shell(SolfexExe() + args).status, 2) << args;
}

}  // namespace
