// solfex harmony as a user runs it: a chord channel and the melody clean-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "SongEngine.h"
#include "NoteView.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

// Keys of channel `channel`'s notes in the saved song, in order.
std::vector<int> KeysIn(const std::string& path, int channel) {
  TSongEngine e;
  e.LoadSmf(path);
  std::vector<int> keys;
  for (const NoteSpan& n : NotesOf(e))
    if (n.Channel == channel) keys.push_back(n.Key);
  return keys;
}

TEST(HarmonyCommand, ChordsAndMelodyCleanUp) {
  TempDir dir;
  SongBuilder song;
  // Melody on channel 1: two glued-together notes; accompaniment C then F on channel 2.
  song.note(0, 72, 100, 480).note(480, 72, 100, 480).cc(0, 1, 40);
  for (int beat = 0; beat < 8; ++beat)
    for (int key : beat < 4 ? std::vector<int>{60, 64, 67} : std::vector<int>{65, 69, 72})
      song.note(beat * 480, key, 90, 470, 1);
  const std::string in = dir.file("in.mid", song.smf0());
  const std::string out = dir.path("out.mid");
  struct Case {
    const char* args;
    int status;
    int channel;               // 0-15 of the notes to look at
    std::vector<int> keys;     // empty: no file expected
  } cases[] = {
      {"--chords-from 2 --to 5", 0, 4, {60, 64, 67, 60, 65, 69}},
      {"--auto --to 5", 0, 4, {60, 64, 67, 60, 65, 69}},
      {"--melody 1 --glue", 0, 0, {72}},
      {"--melody 1 --legato --pause 10", 0, 0, {72, 72}},
      {"--chords-from 2 --to 2", 1, 0, {}},  // channel 2 is not free
      {"--chords-from 2", 2, 0, {}},
      {"--auto --chord-names --to 5", 2, 0, {}},
      {"--glue", 2, 0, {}},
      {"--melody 1 --pause 5", 2, 0, {}},
      {"--melody 17 --glue", 2, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::filesystem::remove(out);
    const ShellRun r = Shell(SolfexExe() + " harmony '" + in + "' " + c.args + " -o '" + out + "'");
    EXPECT_EQ(r.status, c.status) << r.output;
    if (c.keys.empty()) {
      EXPECT_FALSE(std::filesystem::exists(out));
    } else {
      EXPECT_EQ(KeysIn(out, c.channel), c.keys);
    }
  }
  // Modulators go with the clean-up; the report says how many.
  const ShellRun r = Shell(SolfexExe() + " harmony '" + in + "' --melody 1 --remove-modulators -o '" + out + "'");
  EXPECT_NE(r.output.find("modulators been removed - channel: 1, amount: 1"), std::string::npos) << r.output;
}

}  // namespace
