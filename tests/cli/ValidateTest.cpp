// solfex validate as a user runs it: on the demo song, on a song made messy on
// purpose, on folders, with a broken file among good ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>

#include "SongEngine.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

std::string ExeDir() {
#ifdef SOLFEX_EXE
  return std::filesystem::path(SOLFEX_EXE).parent_path().string() + "/";
#else
  return "./";
#endif
}

// Validate with the settings of a first start, whatever the user stored.
std::string Validate(const std::string& args) { return SolfexExe() + " validate --defaults " + args; }

struct Opened {
  bool valid = false;
  std::vector<std::string> report;
  TEventList events;
  int division = 0;
};

Opened Open(const std::string& path) {
  TSongEngine e;
  e.LoadSmf(path);
  return {e.IsValid, e.Report, e.SongEvents, e.Division};
}

using Note = std::tuple<int, int, long long>;  // channel, key, tick from the first note

// Note starts, relative to the first note (the initial block may move the song by whole bars).
std::vector<Note> Notes(const TEventList& events) {
  std::vector<Note> notes;
  long long t = 0, first = -1;
  for (const TEventTab& e : events) {
    t += e[0];
    if (cell::IsNoteOn(e)) {
      if (first < 0) first = t;
      notes.emplace_back(cell::Channel(e), cell::Key(e), t - first);
    }
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

// Every note ends after it starts and no key is struck while it still sounds.
void ExpectCleanNotes(const TEventList& events) {
  std::map<int, long long> sounding;  // channel x 128 + key -> start tick
  long long t = 0;
  for (const TEventTab& e : events) {
    t += e[0];
    if (!cell::IsNote(e)) continue;
    const int k = cell::Channel(e) * 128 + cell::Key(e);
    if (cell::IsNoteOn(e)) {
      EXPECT_EQ(sounding.count(k), 0u) << "key struck again while sounding at tick " << t;
      sounding[k] = t;
    } else {
      ASSERT_EQ(sounding.count(k), 1u) << "note-off without a note at tick " << t;
      EXPECT_GT(t, sounding[k]) << "zero-length note at tick " << t;
      sounding.erase(k);
    }
  }
  EXPECT_TRUE(sounding.empty());
}

void ExpectReopensCleanly(const std::string& path) {
  const Opened o = Open(path);
  ASSERT_TRUE(o.valid) << path;
  // Only the separator line and the "opened" line: no track errors.
  EXPECT_EQ(o.report.size(), 2u);
}

TEST(ValidateCommand, DemoSongKeepsItsNotes) {
  TempDir dir;
  const std::string demo = ExeDir() + "demo.mid";
  ASSERT_TRUE(std::filesystem::exists(demo));
  const std::string out = dir.path("demo.mid");
  const ShellRun run = Shell(Validate(demo + " -o " + out));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("-----begin-----validation"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("validation SMF was done"), std::string::npos) << run.output;
  ExpectReopensCleanly(out);
  const Opened before = Open(demo), after = Open(out);
  EXPECT_NE(run.output.find("were removed 0 unnecessary notes"), std::string::npos);
  EXPECT_NE(run.output.find("were removed 0 duplicates of notes"), std::string::npos);
  EXPECT_EQ(Notes(after.events), Notes(before.events));
  ExpectCleanNotes(after.events);
}

TEST(ValidateCommand, MessySongComesOutClean) {
  TempDir dir;
  SongBuilder song;
  song.tempo(0, 500000)
      .cc(0, 7, 100, 0).cc(0, 7, 100, 0).cc(0, 10, 64, 0).cc(0, 10, 64, 0)  // duplicates
      .cc(0, 7, 90, 5).cc(0, 91, 40, 5).program(0, 3, 5)                    // channel 6 never sounds
      .cc(100, 99, 1, 0).cc(100, 98, 8, 0).cc(100, 6, 80, 0)                // NRPN vibrato rate
      .cc(110, 99, 0x30, 0).cc(110, 98, 1, 0).cc(110, 6, 5, 0)              // NRPN nobody maps
      .note(0, 60, 100, 480)
      .note(480, 62, 100, 0)                                                // zero-length
      .note(960, 64, 100, 480).note(1200, 64, 90, 480)                      // overlapping restrike
      .note(1920, 67, 80, 240).note(1920, 67, 110, 240)                     // struck twice at once
      .note(1920, 48, 100, 960, 1)
      .noteOn(2400, 72, 100, 1)                                             // never ends
      .cc(2500, 7, 80, 0).cc(2600, 64, 127, 0).cc(2700, 64, 100, 0)
      .end(3000);
  const std::string in = dir.file("messy.mid", song.smf0());
  const std::string out = dir.path("clean.mid");
  const ShellRun run = Shell(Validate(in + " -o " + out));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("were removed 1 duplicates of notes"), std::string::npos) << run.output;
  ExpectReopensCleanly(out);

  // Every note is still there, except the second strike at the same tick.
  std::vector<Note> expected = Notes(Open(in).events);
  expected.erase(std::find(expected.begin(), expected.end(), Note{0, 67, 1920}));
  const Opened after = Open(out);
  EXPECT_EQ(Notes(after.events), expected);
  ExpectCleanNotes(after.events);

  long long t = 0;
  int cc76 = 0, sustainOn = 0;
  for (const TEventTab& e : after.events) {
    t += e[0];
    EXPECT_FALSE(cell::IsNonNoteChannel(e) && cell::Channel(e) == 5) << "event of a silent channel stays";
    if (e[1] == 0xB0 && e[2] == 76) ++cc76;
    if (e[1] == 0xB0 && e[2] == 64 && e[3] == 127) ++sustainOn;
  }
  EXPECT_EQ(cc76, 1);      // NRPN 01/08 became controller 76
  EXPECT_EQ(sustainOn, 1);  // the second sustain-on was a duplicate
}

TEST(ValidateCommand, FolderWithABrokenSongGoesOnAndFails) {
  TempDir dir;
  std::filesystem::create_directories(dir.path("songs"));
  std::filesystem::create_directories(dir.path("out"));
  dir.file("songs/a.mid", SongBuilder().note(0, 60, 100, 480).smf0());
  dir.file("songs/b.kar", std::string("not a midi file"));
  dir.file("songs/c.MID", SongBuilder().note(0, 62, 100, 480).smf0());
  dir.file("songs/notes.txt", std::string("skipped"));
  const ShellRun run = Shell(Validate(dir.path("songs") + " -o " + dir.path("out")));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("incompatible file"), std::string::npos) << run.output;
  ExpectReopensCleanly(dir.path("out/a.mid"));
  ExpectReopensCleanly(dir.path("out/c.MID"));
  EXPECT_FALSE(std::filesystem::exists(dir.path("out/b.kar")));
  EXPECT_FALSE(std::filesystem::exists(dir.path("out/notes.txt")));
}

TEST(ValidateCommand, InPlaceSkipsAndDryRun) {
  TempDir dir;
  const auto bytes = SongBuilder().note(0, 60, 100, 480).smf0();
  const std::string song = dir.file("s.mid", bytes);

  const ShellRun dry = Shell(Validate(song + " --skip ArrangeInitialControllers,10"));
  EXPECT_EQ(dry.status, 0) << dry.output;
  EXPECT_EQ(dry.output.find("Arrangement of initial controllers"), std::string::npos) << dry.output;
  EXPECT_EQ(dry.output.find("duplicates of notes"), std::string::npos) << dry.output;
  EXPECT_NE(dry.output.find("GateTime correction was done"), std::string::npos) << dry.output;
  EXPECT_EQ(TempDir::read(song), bytes);  // nothing saved without -o or --in-place

  const ShellRun inPlace = Shell(Validate(song + " --in-place"));
  EXPECT_EQ(inPlace.status, 0) << inPlace.output;
  EXPECT_NE(TempDir::read(song), bytes);
  ExpectReopensCleanly(song);

  struct Case {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {song + " --skip NoSuchPass", 2, "unknown pass 'NoSuchPass'"},
      {song + " -o x.mid --in-place", 2, "exclude each other"},
      {"", 2, "expected at least one FILE"},
      {song + " --dictionary " + dir.path("none.ini"), 1,
       "no dictionary, without dictionary Validation SMF function will not work!"},
      {dir.path("missing.mid"), 1, "no access to the file"},
  };
  for (const Case& c : cases) {
    const ShellRun r = Shell(Validate(c.args));
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
  }
}

// The stored settings choose the passes; --skip turns a pass off whatever
// they say, step 4 with both of its switches.
TEST(ValidateCommand, SkipOverridesTheStoredSettings) {
  TempDir dir;
  const std::string song = dir.file("s.mid", SongBuilder().note(0, 60, 100, 480).smf0());
  std::filesystem::create_directories(dir.path("config/Brannik"));
  dir.file("config/Brannik/Solfex GS.conf", std::string("[General]\nbRPNtoEx=true\nbNRPNtoEx=true\n"));
  const std::string env = "XDG_CONFIG_HOME=" + dir.path("config") + " ";
  const ShellRun stored = Shell(env + SolfexExe() + " validate " + song);
  EXPECT_NE(stored.output.find("RPN and 0 NRPN to Exclusive"), std::string::npos) << stored.output;
  for (const char* skip : {"4", "ParametersToExclusive"}) {
    const ShellRun skipped = Shell(env + SolfexExe() + " validate " + song + " --skip " + skip);
    EXPECT_EQ(skipped.status, 0) << skipped.output;
    EXPECT_EQ(skipped.output.find("to Exclusive"), std::string::npos) << skip << "\n" << skipped.output;
  }
}

// Karaoke files of format 1, and Soft Karaoke files of format 0, keep their
// words as Text events; validation must not take them for plain texts and
// remove them.
TEST(ValidateCommand, KaraokeWordsInTextEventsSurvive) {
  TempDir dir;
  SongBuilder music;
  music.note(0, 0, 60, 100, 480).note(0, 480, 62, 100, 480);
  SongBuilder words;
  words.text(0, 0x01, "@KMIDI KARAOKE FILE").text(0, 0x01, "/Twin").text(240, 0x01, "kle ").text(240, 0x01, "twin")
      .text(240, 0x01, "kle\\Lit").text(240, 0x01, "tle star");
  std::vector<std::string> songs = {dir.file("small.kar", SongBuilder::File({SongBuilder::Track(music.events()),
                                                                             SongBuilder::Track(words.events())},
                                                                            1)),
                                   dir.file("soft0.kar", SongBuilder(words).note(0, 60, 100, 480).smf0())};
  // Real karaoke files, where the corpus is there.
  if (const char* corpus = std::getenv("SOLFEX_CORPUS"); corpus && std::filesystem::is_directory(corpus))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus))
      if (entry.is_regular_file() && entry.path().extension() == ".kar") songs.push_back(entry.path().string());
  for (const std::string& song : songs) {
    SCOPED_TRACE(song);
    const ShellRun before = Shell(SolfexExe() + " lyrics '" + song + "'");
    ASSERT_EQ(before.status, 0) << before.output;
    ASSERT_NE(before.output.find_first_not_of("\n"), std::string::npos) << "no words to keep";
    const std::string out = dir.path("out.mid");
    const ShellRun validated = Shell(Validate("'" + song + "' -o '" + out + "'"));
    ASSERT_EQ(validated.status, 0) << validated.output;
    EXPECT_NE(validated.output.find("were changed TEXT to LYRIC events"), std::string::npos) << validated.output;
    const ShellRun after = Shell(SolfexExe() + " lyrics '" + out + "'");
    EXPECT_EQ(after.output, before.output);
  }
}

// A karaoke collection lives in subfolders: -r walks them, and each song
// keeps its place below the output folder.
TEST(ValidateCommand, RecursiveWalksSubfolders) {
  TempDir dir;
  for (const char* sub : {"songs/sub/deeper", "flat", "deep"}) std::filesystem::create_directories(dir.path(sub));
  dir.file("songs/a.mid", SongBuilder().note(0, 60, 100, 480).smf0());
  dir.file("songs/sub/b.kar", SongBuilder().note(0, 62, 100, 480).smf0());
  dir.file("songs/sub/deeper/a.mid", SongBuilder().note(0, 64, 100, 480).smf0());
  struct Case {
    std::string options, out;
    std::vector<std::string> written, notWritten;
  } cases[] = {
      {"", "flat", {"flat/a.mid"}, {"flat/b.kar", "flat/sub/b.kar"}},
      {"-r ", "deep", {"deep/a.mid", "deep/sub/b.kar", "deep/sub/deeper/a.mid"}, {"deep/b.kar"}},
  };
  for (const Case& c : cases) {
    const ShellRun run = Shell(Validate(c.options + dir.path("songs") + " -o " + dir.path(c.out)));
    EXPECT_EQ(run.status, 0) << run.output;
    for (const std::string& f : c.written) ExpectReopensCleanly(dir.path(f));
    for (const std::string& f : c.notWritten) EXPECT_FALSE(std::filesystem::exists(dir.path(f))) << f;
  }
  EXPECT_EQ(Notes(Open(dir.path("deep/sub/deeper/a.mid")).events), (std::vector<Note>{{0, 64, 0}}));
}

// A file cut short opens with what it holds; saving the validated song over
// it would lose the rest, so --in-place leaves it alone unless forced.
TEST(ValidateCommand, InPlaceLeavesAPartlyReadFileAlone) {
  TempDir dir;
  std::vector<uint8_t> bytes = SongBuilder().note(0, 60, 100, 480).note(480, 62, 100, 480).smf0();
  bytes.pop_back();  // the End of Track loses its length byte
  const std::string song = dir.file("cut.mid", bytes);

  const ShellRun refused = Shell(Validate(song + " --in-place"));
  EXPECT_EQ(refused.status, 1) << refused.output;
  EXPECT_NE(refused.output.find("--force"), std::string::npos) << refused.output;
  EXPECT_EQ(TempDir::read(song), bytes);

  const ShellRun elsewhere = Shell(Validate(song + " -o " + dir.path("copy.mid")));
  EXPECT_EQ(elsewhere.status, 0) << elsewhere.output;
  ExpectReopensCleanly(dir.path("copy.mid"));

  const ShellRun forced = Shell(Validate(song + " --in-place --force"));
  EXPECT_EQ(forced.status, 0) << forced.output;
  ExpectReopensCleanly(song);
  EXPECT_EQ(Notes(Open(song).events), (std::vector<Note>{{0, 60, 0}, {0, 62, 480}}));
}

}  // namespace
