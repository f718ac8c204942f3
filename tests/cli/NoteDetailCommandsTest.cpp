// solfex velocity and solfex octave as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>

#include "SongEngine.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

// (key, velocity) of every note-on of channel 1 in the saved song.
std::vector<std::pair<int, int>> NotesIn(const std::string& path) {
  TSongEngine e;
  e.LoadSmf(path);
  std::vector<std::pair<int, int>> notes;
  // Channel 0 here is the user's channel 1; notes come back in the order the engine holds them,
  // which the expected lists follow.
  for (const TEventTab& ev : e.SongEvents)
    if (cell::IsNoteOn(ev) && cell::Channel(ev) == 0) notes.emplace_back(cell::Key(ev), cell::Value(ev));
  return notes;
}

TEST(NoteDetailCommands, VelocityAndOctave) {
  TempDir dir;
  SongBuilder song;
  // Keys 40, 48, 59 and 70 with velocities 40, 70, 100 and 100, so the song's velocity range is
  // 40-100, which the refused stretch case relies on.
  song.note(0, 40, 40, 10).note(100, 48, 70, 10).note(200, 59, 100, 10).note(300, 70, 100, 10);
  const std::string in = dir.file("in.mid", song.smf0());
  const std::string out = dir.path("out.mid");
  // Worked example for the first case: stretch 40-100:20-120 maps 40 to 20 and 100 to 120, and 70
  // to 20 + (70 - 40) * 100 / 60 = 70; --shift 30 stops 100 at 127, the top of the MIDI range.
  // Status 1 is a refusal on this song, 2 a rejected command line.
  struct Case {
    const char* args;
    int status;
    std::vector<std::pair<int, int>> notes;  // empty: no file expected
  } cases[] = {
      {"velocity --channel 1 --stretch 40-100:20-120", 0, {{40, 20}, {48, 70}, {59, 120}, {70, 120}}},
      {"velocity --channel 1 --shift 30", 0, {{40, 70}, {48, 100}, {59, 127}, {70, 127}}},
      {"velocity --channel 1 --shift -10 --keys 45-60", 0, {{40, 40}, {48, 60}, {59, 90}, {70, 100}}},
      {"velocity --channel 1 --stretch 10-100:20-120", 1, {}},  // the song's range is 40-100
      {"velocity --channel 2 --shift 1", 1, {}},
      {"octave --channel 1 --octaves 1 --keys 48-59", 0, {{40, 40}, {60, 70}, {71, 100}, {70, 100}}},
      {"octave --channel 1 --octaves -1 --keys 48-59 --except", 0, {{28, 40}, {36, 70}, {47, 100}, {58, 100}}},
      {"octave --channel 1 --octaves 2 --keys 60-127", 0, {{40, 40}, {48, 70}, {59, 100}, {94, 100}}},
      {"octave --channel 1 --octaves 1 --keys 100-127", 1, {}},  // no note there
      {"octave --channel 1 --octaves 3", 2, {}},
      {"velocity --channel 1", 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Removing the output first makes the exists check and the note list reflect this run only.
    std::filesystem::remove(out);
    const ShellRun r = Shell(SolfexExe() + " " + c.args + " '" + in + "' -o '" + out + "'");
    EXPECT_EQ(r.status, c.status) << r.output;
    if (c.notes.empty()) {
      EXPECT_FALSE(std::filesystem::exists(out));
    } else {
      EXPECT_EQ(NotesIn(out), c.notes);
    }
  }
}

}  // namespace
