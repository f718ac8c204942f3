// solfex console as a user runs it: the set-up table, and settings applied
// as the mixing console's Apply writes them.
#include <gtest/gtest.h>

#include <filesystem>

#include "SongEngine.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

// "B0 07 32" of every controller and program change of the saved song.
std::vector<std::string> Settings(const std::string& path) {
  TSongEngine e;
  e.LoadSmf(path);
  std::vector<std::string> out;
  for (const TEventTab& ev : e.SongEvents) {
    char buf[16];
    if (cell::Is(ev, cell::Kind::Controller))
      std::snprintf(buf, sizeof buf, "%02X %02X %02X", ev[1], ev[2], ev[3]);
    else if (cell::Is(ev, cell::Kind::Program))
      std::snprintf(buf, sizeof buf, "%02X %02X", ev[1], ev[2]);
    else
      continue;
    out.push_back(buf);
  }
  return out;
}

TEST(ConsoleCommand, ShowsAndSetsTheStartingSetUp) {
  TempDir dir;
  SongBuilder song;
  song.cc(0, 7, 100).program(0, 24).note(0, 60, 100, 100).cc(480, 7, 80).cc(480, 10, 30, 1).note(10, 40, 90, 50, 1);
  const std::string in = dir.file("in.mid", song.smf0());
  const std::string out = dir.path("out.mid");

  const ShellRun table = Shell(SolfexExe() + " console '" + in + "'");
  EXPECT_EQ(table.status, 0) << table.output;
  // Channel 1: program 25 as users count, volume 100; channel 2's pan follows its first note.
  EXPECT_NE(table.output.find("1       1 voice  0-0       25  100   64   40"), std::string::npos) << table.output;
  EXPECT_NE(table.output.find(" 64* "), std::string::npos) << table.output;

  struct Case {
    const char* args;
    int status;
    std::vector<std::string> settings;  // empty: no file expected
  } cases[] = {
      {"--set 1:volume=50,program=33", 0, {"B0 07 32", "C0 20", "B0 07 28", "B1 0A 1E"}},
      {"--set 2:chorus=10 --set 1:pan=0", 0, {"B0 07 64", "C0 18", "B0 0A 00", "B1 5D 0A", "B0 07 50", "B1 0A 1E"}},
      // Channel 4 has no note to stand before: the rest is saved, the report says what was not.
      {"--set 4:volume=10,reverb=1 --set 1:reverb=0", 1, {"B0 07 64", "C0 18", "B0 5B 00", "B0 07 50", "B1 0A 1E"}},
      {"--set 2:pan=64", 2, {}},
      {"--set 1:volume=128", 2, {}},
      {"--set 17:volume=1", 2, {}},
      {"--set 1:loudness=1", 2, {}},
      {"--drum 200:level=1", 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::filesystem::remove(out);
    const ShellRun r = Shell(SolfexExe() + " console '" + in + "' " + c.args + " -o '" + out + "'");
    EXPECT_EQ(r.status, c.status) << r.output;
    if (c.settings.empty()) {
      EXPECT_FALSE(std::filesystem::exists(out));
    } else {
      EXPECT_EQ(Settings(out), c.settings);
    }
    if (c.status == 1) {
      EXPECT_NE(r.output.find("not written: channel 4 volume, channel 4 reverb"), std::string::npos) << r.output;
    }
  }
  EXPECT_EQ(Shell(SolfexExe() + " console '" + dir.path("missing.mid") + "'").status, 1);
}

}  // namespace
