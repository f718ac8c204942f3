// solfex range and solfex channel as a user runs them on song files.
#include <gtest/gtest.h>

#include <filesystem>

#include "SongEngine.h"
#include "NoteView.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

using Notes = std::vector<NoteSpan>;

// Loads the written song and lists its notes; a load failure counts as a test failure but does not
// stop the test.
std::vector<NoteSpan> NotesInFile(const std::string& path) {
  TSongEngine engine;
  engine.LoadSmf(path);
  EXPECT_TRUE(engine.IsValid) << path;
  return NotesOf(engine);
}

// Four bars of 4/4 at division 480, a note at the start of each on channel 1.
SongBuilder FourBars() {
  // At division 480 a 4/4 bar is 1920 ticks, so the notes start bars 1 to 4 and the song ends at
  // 7680, the end of bar 4.
  return SongBuilder()
      .timeSig(0, 4, 2)
      .note(0, 60, 100, 480)
      .note(1920, 62, 100, 480)
      .note(3840, 64, 100, 480)
      .note(5760, 65, 100, 480)
      .end(7680);
}

TEST(RangeCommand, BarsAndBeatsAsTheEditorShowsThem) {
  // Each NoteSpan reads {channel from 0, key, on tick, off tick}. Bar-beat 002-03 is tick 1920 + 2
  // * 480 = 2880, so the transpose raises only the notes at 3840 and 5760 (64 to 69, 65 to 70).
  // Cutting bar 2 pulls later notes back 1920 ticks, and pasting it at 004-01 (tick 5760) pushes
  // the last note to 7680.
  struct Case {
    const char* name;
    std::string args;
    int status;
    Notes notes;  // empty: no file written
  };
  const Case cases[] = {
      {"cut bar 2", "cut-bars --from 002-01 --to 003-01", 0,
       {{0, 60, 0, 480}, {0, 64, 1920, 2400}, {0, 65, 3840, 4320}}},
      {"paste bar 2 before bar 4", "paste-bars --from 2 --to 3 --at 004-01", 0,
       {{0, 60, 0, 480}, {0, 62, 1920, 2400}, {0, 64, 3840, 4320}, {0, 62, 5760, 6240}, {0, 65, 7680, 8160}}},
      {"transpose from beat 3 of bar 2 on", "transpose 5 --from 002-03", 0,
       {{0, 60, 0, 480}, {0, 62, 1920, 2400}, {0, 69, 3840, 4320}, {0, 70, 5760, 6240}}},
      {"end before start", "cut-bars --from 003-01 --to 002-01", 1, {}},
      {"transposition out of the scale", "transpose 100", 1, {}},
      {"channel 17", "transpose 1 --channel 17", 2, {}},
      {"bar 0", "cut-bars --from 000-01 --to 002-01", 2, {}},
      {"unknown operation", "shuffle", 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder per case gives each run an untouched input and no leftover output.
    TempDir dir;
    const std::string song = dir.file("in.mid", FourBars().smf0());
    const std::string out = dir.path("out.mid");
    const ShellRun run = Shell(SolfexExe() + " range " + song + " " + c.args + " -o " + out);
    EXPECT_EQ(run.status, c.status) << run.output;
    if (c.notes.empty()) {
      EXPECT_FALSE(std::filesystem::exists(out));
    } else {
      EXPECT_EQ(NotesInFile(out), c.notes);
    }
  }
}

TEST(RangeCommand, ChordAndCopyWithControllers) {
  TempDir dir;
  const std::string song = dir.file(
      "in.mid",
      SongBuilder().note(0, 60, 100, 400).note(0, 64, 100, 400).note(0, 67, 100, 400).cc(0, 7, 90).cc(0, 10, 64).smf0());
  // Without -o, chord only prints the name of what sounds up to bar 2: the three notes C, E and G
  // give C-Maj.
  const ShellRun chord = Shell(SolfexExe() + " range " + song + " chord --to 002-01");
  EXPECT_EQ(chord.status, 0);
  EXPECT_EQ(chord.output, "C-Maj\n");

  const std::string out = dir.path("out.mid");
  // Copies bar 1 to bar 3 (tick 3840) on channel 3, carrying controller 7 only.
  const ShellRun copy =
      Shell(SolfexExe() + " range " + song + " copy --to 002-01 --at 003-01 --to-channel 3 --controllers 7 -o " + out);
  ASSERT_EQ(copy.status, 0) << copy.output;
  EXPECT_NE(copy.output.find("target place: 3840, target channel: 3"), std::string::npos) << copy.output;
  TSongEngine engine;
  engine.LoadSmf(out);
  int volumes = 0, pans = 0;
  for (const TEventTab& e : engine.SongEvents) {
    // 0xB2 is a controller on channel index 2, the user's channel 3, and e[2] is its number: the
    // copied volume (7) must appear once, and the pan (10), which --controllers does not list,
    // must not appear.
    if (e[1] == 0xB2 && e[2] == 7) ++volumes;
    if (e[1] == 0xB2 && e[2] == 10) ++pans;
  }
  EXPECT_EQ(volumes, 1);
  EXPECT_EQ(pans, 0);
  // Three original notes and three copies.
  EXPECT_EQ(NotesOf(engine).size(), 6u);
}

TEST(ChannelCommand, MergeEmptiesTheSourceAndMendsTheChecksum) {
  TempDir dir;
  // GS part 2 (channel 2) reverb send, checksum worked out by hand.
  const std::vector<int32_t> gs{0x41, 0x10, 0x42, 0x12, 0x40, 0x12, 0x1A, 0x28, 0x6C, 0xF7};
  const std::string song = dir.file("in.mid", SongBuilder()
                                                  .sysex(0, gs)
                                                  .program(0, 10, 1)
                                                  .note(0, 60, 100, 100, 1)
                                                  .note(0, 64, 100, 100, 0)
                                                  .smf0());
  const std::string out = dir.path("out.mid");
  const ShellRun run = Shell(SolfexExe() + " channel " + song + " merge 2 1 -o " + out);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("merged channel 2 and channel 1"), std::string::npos) << run.output;
  TSongEngine engine;
  engine.LoadSmf(out);
  EXPECT_EQ(NotesOf(engine), (Notes{{0, 60, 0, 100}, {0, 64, 0, 100}}));
  for (const TEventTab& e : engine.SongEvents) {
    EXPECT_NE(e[1], 0xC1);  // the program change went with the source
    // The message bytes after F0 start at e[3], so e[8] is the address byte that names the part
    // and e[11] is the checksum.
    if (e[1] == status::SysEx) {
      // Part 1 now, checksum 0x6D: 128 - (0x40 + 0x11 + 0x1A + 0x28) mod 128.
      EXPECT_EQ(e[8], 0x11);
      EXPECT_EQ(e[11], 0x6D);
    }
  }
}

TEST(ChannelCommand, RefusalsWriteNothing) {
  // Status 1 is a refusal that the song causes, 2 a rejected command line; neither may leave an
  // output file.
  struct Case {
    const char* name;
    std::string args;
    int status;
  };
  const Case cases[] = {
      {"transposition out of the scale", "transpose 1 100", 1},
      {"no notes in the keys", "transpose 1 2 --keys 0-10", 1},
      {"same channel twice", "swap 3 3", 2},
      {"channel 0", "delete 0", 2},
      {"carry of another operation", "copy 1 2 --carry note", 2},
      {"unknown carry", "merge 1 2 --carry notes", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string song = dir.file("in.mid", FourBars().smf0());
    const std::string out = dir.path("out.mid");
    const ShellRun run = Shell(SolfexExe() + " channel " + song + " " + c.args + " -o " + out);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

}  // namespace
