// solfex video as a user runs it: wrong options, ffmpeg missing, a song
// without lyrics.
#include <gtest/gtest.h>

#include <filesystem>

#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {
// Both tools must be found, since && gives status 0 only if each command -v succeeds.
bool HaveFfmpeg() { return Shell("command -v ffmpeg && command -v ffprobe").status == 0; }
}  // namespace

TEST(VideoCommand, RefusesWhatItCannotDoAndWritesNothing) {
  TempDir dir;
  // A one-note song with a program change and no lyrics.
  const std::string song = dir.file("song.mid", SongBuilder().program(0, 0).note(0, 60, 100, 480).end(960).smf0());
  const std::string out = dir.path("out.mp4");
  struct Case {
    std::string options;
    std::string path;  // PATH for the command; empty: the test's own
    int status;
    std::string message;
  };
  // Status 2 marks options that do not parse. An odd width parses but cannot be used, and a
  // missing ffmpeg stops the run later, so both of those give status 1.
  const Case cases[] = {
      {"--size 1280", "", 2, "--size takes WIDTHxHEIGHT"},
      {"--size 1281x720", "", 1, "must be even"},
      {"--fps 0", "", 2, "--fps takes a whole number"},
      {"--background no-such-colour", "", 2, "--background takes a colour"},
      {"", dir.path("empty-bin"), 1, "apt install ffmpeg"},
  };
  // Created before the loop so the ffmpeg case has a PATH with no programs in it.
  std::filesystem::create_directories(dir.path("empty-bin"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options + " " + c.path);
    // The PATH assignment applies only to this one command.
    const std::string env = c.path.empty() ? "" : "PATH='" + c.path + "' ";
    const ShellRun r = Shell(env + SolfexExe() + " video '" + song + "' -o '" + out + "' " + c.options);
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(out));
    // A refusal may leave no temporary files in the folder either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path("")), {}), 2) << "song.mid and empty-bin only";
  }
}

TEST(VideoCommand, SongWithoutLyricsIsMadeWithItsTitleCardAndANote) {
  // Only the rendering case needs ffmpeg; the refusals above run without it.
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  TempDir dir;
  const std::string song = dir.file("plain.mid", SongBuilder().program(0, 0).note(0, 60, 100, 480).end(960).smf0());
  const std::string out = dir.path("plain.mp4");
  const ShellRun r = Shell(SolfexExe() + " video '" + song + "' -o '" + out + "' --size 320x180 --fps 10");
  ASSERT_EQ(r.status, 0) << r.output;
  // The summary counts the frames rendered at the requested rate.
  EXPECT_NE(r.output.find(" frames at 10 fps"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("no lyrics"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(out));
}
