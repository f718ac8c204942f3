// solfex split as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>

#include "SongEngine.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

// Channel (1-16) of every note-on and the number of SysEx messages of the saved song.
std::pair<std::vector<std::pair<int, int>>, int> Read(const std::string& path) {
  TSongEngine e;
  e.LoadSmf(path);
  std::vector<std::pair<int, int>> notes;
  int sysex = 0;
  for (const TEventTab& ev : e.SongEvents) {
    // Channels are reported as 1-16 to match the command's arguments.
    if (cell::IsNoteOn(ev)) notes.emplace_back(cell::Key(ev), cell::Channel(ev) + 1);
    sysex += ev[1] == status::SysEx;
  }
  return {notes, sysex};
}

TEST(SplitCommand, KeysMoveAndTheTargetBecomesADrumPart) {
  TempDir dir;
  SongBuilder song;
  // Controller 7 and keys 36, 42 and 46 on channel 10 (index 9), and key 60 on channel 1.
  song.cc(0, 7, 100, 9).note(0, 36, 100, 10, 9).note(10, 42, 100, 10, 9).note(20, 46, 100, 10, 9).note(30, 60, 90, 10, 0);
  const std::string in = dir.file("in.mid", song.smf0());
  const std::string out = dir.path("out.mid");
  // Moving keys from channel 10 makes the target a drum part, which shows as one SysEx in the
  // saved song; moving from channel 1 adds none. A trailing comma in --keys is accepted. A target
  // equal to the source, key 128, a non-number, channel 17 or a missing --to are usage errors.
  struct Case {
    const char* args;
    int status;
    std::vector<std::pair<int, int>> notes;  // empty: no file expected
    int sysex;
  } cases[] = {
      {"--channel 10 --keys 42,46 --to 11", 0, {{36, 10}, {42, 11}, {46, 11}, {60, 1}}, 1},
      {"--channel 10 --keys 42, --to 11", 0, {{36, 10}, {42, 11}, {46, 10}, {60, 1}}, 1},
      {"--channel 1 --keys 60 --to 2", 0, {{36, 10}, {42, 10}, {46, 10}, {60, 2}}, 0},
      {"--channel 10 --keys 42 --to 10", 2, {}, 0},
      {"--channel 10 --keys 42,128 --to 11", 2, {}, 0},
      {"--channel 10 --keys x --to 11", 2, {}, 0},
      {"--channel 17 --keys 42 --to 11", 2, {}, 0},
      {"--channel 10 --keys 42", 2, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Cleared so that a refused run can be told apart from an earlier success.
    std::filesystem::remove(out);
    const ShellRun r = Shell(SolfexExe() + " split '" + in + "' " + c.args + " -o '" + out + "'");
    EXPECT_EQ(r.status, c.status) << r.output;
    if (c.notes.empty()) {
      EXPECT_FALSE(std::filesystem::exists(out));
    } else {
      const auto [notes, sysex] = Read(out);
      EXPECT_EQ(notes, c.notes);
      EXPECT_EQ(sysex, c.sysex);
    }
  }
  // A two-byte file is no song: the run gives status 1 and writes no output.
  const ShellRun bad = Shell(SolfexExe() + " split '" + dir.file("bad.mid", std::string("MT")) + "' --channel 1 --keys 1 --to 2 -o '" + out + "'");
  EXPECT_EQ(bad.status, 1);
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
