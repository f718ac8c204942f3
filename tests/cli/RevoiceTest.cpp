// solfex revoice as a user runs it: one song by a map, and a folder of real songs.
#include <gtest/gtest.h>

#include <filesystem>

#include "SongEngine.h"
#include "NoteView.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

TEST(RevoiceCommand, MapValidationAndUsage) {
  TempDir dir;
  SongBuilder song;
  // Bank selects 0 and 32 and program 0 give the voice 0-0-0 that the map's single entry replaces,
  // as the first case's message shows.
  song.cc(0, 0, 0).cc(0, 32, 0).program(0, 0).cc(0, 7, 100).note(10, 60, 90, 480);
  const std::string in = dir.file("in.mid", song.smf0());
  const std::string map = dir.file("map.srv", std::string("[STOPIEN1]\n000000=EC080019\n"));
  // Readable but not a map, so the run must fail before it changes any voice.
  const std::string notMap = dir.file("passwd", std::string("root:x:0:0:root:/root:/bin/bash\n"));
  const std::string out = dir.path("out.mid");
  struct Case {
    std::string args;
    int status;
    // Every string in says must appear in the output, and none in never may.
    std::vector<std::string> says, never;
  } cases[] = {
      {"--defaults --no-validate --map " + map, 0, {"changed voice 0-0-0 to 8-0-25 on channel No. 1"}, {"validation"}},
      {"--defaults --map " + map, 0, {"-----begin-----validation", "changed voice"}, {}},
      {"--defaults --map " + dir.path("none.srv"), 1, {"cannot read the map"}, {}},
      {"--defaults --map " + notMap, 1, {"holds no Super Revoice map"}, {"changed voice"}},
      {"--defaults --in-place", 2, {"exclude each other"}, {}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(out);
    const ShellRun r = Shell(SolfexExe() + " revoice '" + in + "' " + c.args + " -o '" + out + "'");
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
    for (const std::string& s : c.says) EXPECT_NE(r.output.find(s), std::string::npos) << c.args << "\n" << r.output;
    for (const std::string& s : c.never) EXPECT_EQ(r.output.find(s), std::string::npos) << c.args << "\n" << r.output;
    // Only successful runs have an output file to check.
    if (c.status != 0) continue;
    TSongEngine e;
    e.LoadSmf(out);
    ASSERT_TRUE(e.IsValid) << c.args;
    int marker = 0;
    for (const TEventTab& ev : e.SongEvents)
      marker += ev[1] == status::Text && cell::TextBytes(ev) == TSongEngine::RevoiceMarkerText();
    EXPECT_EQ(marker, 1) << c.args;
  }
}

// Every real song that opens comes out of Super Revoice reopening cleanly,
// every note closed.
TEST(RevoiceCommand, FolderOfRealSongs) {
  // Skipped when the environment names no corpus folder.
  const char* corpus = std::getenv("SOLFEX_CORPUS");
  if (!corpus || !std::filesystem::is_directory(corpus)) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  TempDir dir;
  // Its status is not asserted: the checks are on the files written, each of which must reopen
  // with every note ending at or after its start; the output is shown if no file was written.
  const ShellRun r = Shell(SolfexExe() + " revoice --defaults -r '" + corpus + "' -o '" + dir.path("out") + "'");
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path("out"))) {
    if (!entry.is_regular_file()) continue;
    TSongEngine e;
    e.LoadSmf(entry.path().string());
    EXPECT_TRUE(e.IsValid) << entry.path();
    for (const NoteSpan& n : NotesOf(e)) EXPECT_GE(n.Off, n.On) << entry.path() << " " << n;
    ++checked;
  }
  EXPECT_GT(checked, 0) << r.output;
}

}  // namespace
