// Edit > Undo and Redo: every change that passes through the session becomes a
// step that can be taken back and done again, within a memory budget.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "channels/KeyAndTempo.h"
#include "text/Lyrics.h"
#include "SongBuilder.h"
#include "smf/SongOpen.h"
#include "SongSession.h"

namespace {

// The file name carries the process id: ctest runs the two parameters of a
// test as two processes at once, and a shared file made them read each other's song.
std::string SavedBytes(TSongSession& session, const std::string& name) {
  const std::string path =
      (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name)).string();
  // The result of Save is checked without stopping the test, so a failed save still returns
  // whatever bytes could be read.
  EXPECT_TRUE(session.Save(path));
  std::ifstream in(path, std::ios::binary);
  // The whole file is read in binary mode, so the saved song can be compared byte for byte.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The temp file is removed at once; the returned bytes are the only thing that outlives the
  // call.
  std::remove(path.c_str());
  return bytes;
}

// Returns the index of the first note-on on the given channel by scanning in order, or -1 when the
// channel has no note-on.
int FirstNoteOn(const TSongEngine& song, int channel) {
  for (int i = 0; i < static_cast<int>(song.SongEvents.size()); ++i)
    if (cell::IsNoteOn(song.SongEvents[static_cast<size_t>(i)]) &&
        cell::Channel(song.SongEvents[static_cast<size_t>(i)]) == channel)
      return i;
  return -1;
}

// Each edit runs as a structural edit (its step made from the range its engine
// calls report, compared with the song by the session's check) and as a
// command over the whole song (its step found by comparing).
class TwentyEdits : public testing::TestWithParam<bool> {};

TEST_P(TwentyEdits, UndoneOneByOneGiveBackTheOpenedSong) {
  const bool structural = GetParam();
  TSongSession session;
  // The step check is switched on before history starts, so every recorded step is checked against
  // the song.
  session.CheckSteps(true);
  ASSERT_TRUE(OpenSongFile(session.Song(), SOLFEX_DEMO_SONG));
  // History starts only after the file is opened, so the opening is no step and its bytes become
  // states[0].
  session.KeepHistory(true);
  const std::string opened = SavedBytes(session, "history_opened.mid");
  // bar is four beats of Division ticks each; for example, a Division of 480 gives 1920 ticks.
  const int64_t bar = 4 * static_cast<int64_t>(session.Song().Division);
  // The range edits work on channel 0 when it has notes, and on channel 3 otherwise.
  const int melody = FirstNoteOn(session.Song(), 0) >= 0 ? 0 : 3;

  using Edit = std::function<bool(TSongEngine&)>;
  struct Step {
    const char* name;
    Edit edit;
  } steps[] = {
      {"insert a controller", [](TSongEngine& s) { return s.InsertEventBefore(5, 0xB0, {7, 90}); }},
      {"delete an event", [](TSongEngine& s) { return s.DeleteEvent(6); }},
      {"insert a default note", [](TSongEngine& s) { return s.InsertDefaultEvent(8, 0, 2); }},
      {"transpose a range", [&](TSongEngine& s) { s.TransposeRange(bar, 5 * bar, 127, 0, 2, melody); return true; }},
      {"gate time", [&](TSongEngine& s) { s.SetGateTime(bar, 3 * bar, 2147483647, 0, 127, 0, true, 60, melody); return true; }},
      {"quantize", [&](TSongEngine& s) { s.QuantizeNotes(0, 8 * bar, 127, 0, 100, 0, bar / 8, melody); return true; }},
      {"copy a range", [&](TSongEngine& s) {
         TControllerFilter f;
         s.CopyEvents(bar, 2 * bar, 127, 0, f, 12, melody, 6 * bar);
         return true;
       }},
      {"delete a range", [&](TSongEngine& s) {
         TControllerFilter f;
         s.DeleteEvents(2 * bar, 3 * bar, 127, 0, f, melody);
         return true;
       }},
      {"cut bars", [&](TSongEngine& s) { return s.CutBars(3 * bar, 4 * bar); }},
      {"paste bars", [&](TSongEngine& s) { return s.PasteBars(0, bar, 2 * bar); }},
      {"exchange channels", [](TSongEngine& s) { s.ExchangeChannels(0, 1); return true; }},
      {"copy a channel", [](TSongEngine& s) { s.CopyChannel(1, 13); return true; }},
      {"delete a channel", [](TSongEngine& s) { s.DeleteChannel(13); return true; }},
      {"octave", [](TSongEngine& s) { return s.ChangeOctave(1, 0, 127, 1, true); }},
      {"velocities", [](TSongEngine& s) { s.ScaleVelocities(1, 127, 0, 110, 40); return true; }},
      {"syllables", [&](TSongEngine& s) {
         return lyrics::InsertSyllables(s, {"la ", "la ", "la\r"}, 2 * bar, 3 * bar, false) ==
                lyrics::InsertResult::Done;
       }},
      {"lyric format", [](TSongEngine& s) { lyrics::FormatLyrics(s, lyrics::LyricCase::Upper); return true; }},
      {"tempo", [](TSongEngine& s) { s.GlobalTempo(7); return true; }},
      {"key and tempo", [](TSongEngine& s) { return ChangeKeyAndTempo(s, 2, 90).Done; }},
      {"division", [](TSongEngine& s) { return s.ChangeDivision(s.Division * 2); }},
      {"validation", [](TSongEngine& s) { return s.RunValidation(); }},
  };
  int recorded = 0;
  // states[k] holds the saved bytes after the k-th recorded step, so an undo from state k must
  // give back states[k-1].
  std::vector<std::string> states{opened};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const size_t before = session.History().Steps();
    const bool changed = structural
                             ? session.ChangeStructure(step.edit, EditUndo::None, WhilePlaying::Stop, step.name)
                             : session.RunCommand(step.edit, EditUndo::None, step.name);
    // A step is recorded only when the edit reports a change and the history has grown. This keeps
    // states and history steps one for one.
    if (!changed) continue;
    if (session.History().Steps() == before) continue;  // ran without changing anything
    ++recorded;
    // The name passed with the edit must become the name the history shows for undoing it.
    EXPECT_EQ(session.History().UndoName(), step.name);
    states.push_back(SavedBytes(session, "history_step.mid"));
  }
  // A value written in place is a step too.
  const int note = FirstNoteOn(session.Song(), 1);
  ASSERT_GE(note, 0);
  // This writes 33 into column 3 of that note-on. The write goes through the session, which makes
  // one more step and so one more state.
  ASSERT_TRUE(session.WriteValues({{note, 3, 33}}, EditUndo::None, "velocity"));
  states.push_back(SavedBytes(session, "history_step.mid"));
  // At least 15 of the 21 edits must have added a step.
  EXPECT_GE(recorded, 15) << "most edits must change the demo song";

  // Steps are undone from the last one down. After undoing step k the song must save as
  // states[k-1], and the last pass must give back the opened bytes.
  for (size_t k = states.size() - 1; k > 0; --k) {
    ASSERT_TRUE(session.UndoStep()) << k;
    ASSERT_EQ(SavedBytes(session, "history_undo.mid"), states[k - 1]) << "after undoing step " << k;
  }
  // Once every step is undone, nothing is left to undo.
  EXPECT_FALSE(session.UndoStep());
  // Redo runs until it fails. The song must then match the state after the last step.
  while (session.RedoStep()) {
  }
  EXPECT_EQ(SavedBytes(session, "history_redo.mid"), states.back());
}

INSTANTIATE_TEST_SUITE_P(EditHistory, TwentyEdits, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Structural" : "WholeSong"; });

// An edit that writes an event behind the back of the engine calls it made
// leaves a step that would undo the wrong events: the check stops there.
TEST(EditHistoryDeathTest, AnEditOutsideTheReportedRangeIsCaught) {
  // The threadsafe style re-runs the test binary for the death test, so run() builds its own
  // session inside the child process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    TSongSession session;
    session.CheckSteps(true);
    SongBuilder().cc(0, 7, 100).cc(0, 10, 64).note(0, 60, 90, 480).build(session.Song());
    session.KeepHistory(true);
    session.ChangeStructure([](TSongEngine& s) {
      s.SongEvents[0][3] = 50;  // not reported
      // The insert reports its range at index 2. The earlier write to event 0 lies outside that
      // range, so the check must stop with a message containing "outside the range".
      return s.InsertEventBefore(2, 0xC0, {5});
    });
  };
  EXPECT_DEATH(run(), "outside the range");
}

TEST(EditHistory, StepsJoinNameAndForget) {
  struct Case {
    const char* name;
    std::function<void(TSongSession&)> run;
    size_t steps;
    std::string undoName;
    TEditHistory::Kind kind;
  } cases[] = {
      {"a fader dragged through many values is one step",
       [](TSongSession& s) {
         // Fifty writes to the same cell (event 1, column 3) under the same name join into one
         // step.
         for (int v = 10; v < 60; ++v) s.WriteValues({{1, 3, v}}, EditUndo::None, "Volume");
       },
       1, "Volume", TEditHistory::Kind::Values},
      {"another cell starts a new step",
       [](TSongSession& s) {
         s.WriteValues({{1, 3, 20}}, EditUndo::None, "Volume");
         // The same name on another event (index 2) does not join, so two steps are made.
         s.WriteValues({{2, 3, 20}}, EditUndo::None, "Volume");
       },
       2, "Volume", TEditHistory::Kind::Values},
      {"a menu command names what its dialogs do",
       [](TSongSession& s) {
         // The name given here names every step made until it is reset with an empty name.
         s.NameChanges("Mixing console");
         s.ChangeStructure([](TSongEngine& g) { return g.DeleteEvent(1); });
         s.NameChanges("");
       },
       1, "Mixing console", TEditHistory::Kind::Delete},
      {"an insert without a name is known by its kind",
       [](TSongSession& s) { s.ChangeStructure([](TSongEngine& g) { return g.InsertEventBefore(1, 0xC0, {5}); }); },
       1, "", TEditHistory::Kind::Insert},
      {"a change that changes nothing is no step",
       [](TSongSession& s) { s.RunCommand([](TSongEngine&) { return true; }); }, 0, "", TEditHistory::Kind::None},
      {"a new change drops what could be redone",
       [](TSongSession& s) {
         s.WriteValues({{1, 3, 20}}, EditUndo::None, "a");
         s.UndoStep();
         // Writing after an undo removes the undone step "a" from redo, so one step "b" is left
         // and CanRedo is false.
         s.WriteValues({{2, 3, 20}}, EditUndo::None, "b");
       },
       1, "b", TEditHistory::Kind::Values},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSongSession session;
    // Each case starts from its own session on the same three-event song: two controllers, then a
    // note.
    SongBuilder().cc(0, 7, 100).cc(0, 10, 64).note(0, 60, 90, 480).build(session.Song());
    session.KeepHistory(true);
    c.run(session);
    EXPECT_EQ(session.History().Steps(), c.steps);
    EXPECT_EQ(session.History().UndoName(), c.undoName);
    EXPECT_EQ(session.History().UndoKind(), c.kind);
    // For every case, nothing can be redone at the end.
    EXPECT_FALSE(session.History().CanRedo());
  }
}

TEST(EditHistory, UndoOfAJoinedDragRestoresTheFirstValue) {
  TSongSession session;
  SongBuilder().cc(0, 7, 100).note(0, 60, 90, 480).build(session.Song());
  session.KeepHistory(true);
  // The three writes are joined into one step because they use the default undo mode and name.
  for (int v : {90, 80, 70}) session.WriteValues({{0, 3, v}});
  ASSERT_TRUE(session.UndoStep());
  // Undoing the joined step brings back the value from before the first write (100), not one of
  // the values in between.
  EXPECT_EQ(session.Song().SongEvents[0][3], 100);
  ASSERT_TRUE(session.RedoStep());
  EXPECT_EQ(session.Song().SongEvents[0][3], 70);
}

TEST(EditHistory, OpeningAgainClearsIt) {
  TSongSession session;
  SongBuilder().cc(0, 7, 100).note(0, 60, 90, 480).build(session.Song());
  session.KeepHistory(true);
  session.WriteValues({{0, 3, 50}});
  // The song is replaced by opening the demo file, and the earlier value write must no longer be
  // undoable.
  ASSERT_TRUE(session.Replace([](TSongEngine& s) { return OpenSongFile(s, SOLFEX_DEMO_SONG); }));
  EXPECT_FALSE(session.History().CanUndo());
  EXPECT_FALSE(session.UndoStep());
}

// A million events: small edits cost what they change; whole-song changes are
// dropped from the oldest on so the steps never pass the budget.
TEST(EditHistory, StaysWithinItsBudgetOnAMillionEventSong) {
  TSongSession session;
  TSongEngine& song = session.Song();
  SongBuilder().note(0, 60, 90, 10).build(song);
  // The single built note gives a note-on, a note-off and the last event to copy as templates.
  const TEventTab on = song.SongEvents[0], off = song.SongEvents[1], end = song.SongEvents.back();
  song.SongEvents.clear();
  // 500000 note pairs plus the last event make a song of 1,000,001 events.
  for (int i = 0; i < 500000; ++i) {
    song.SongEvents.push_back(on);
    song.SongEvents.push_back(off);
  }
  song.SongEvents.push_back(end);
  // The budget is 48 << 20 = 50,331,648 bytes, and two 32 MB whole-song steps would already pass
  // it.
  constexpr size_t kBudget = size_t{48} << 20;  // a whole-song step is about 32 MB
  session.KeepHistory(true, kBudget);

  session.ChangeStructure([](TSongEngine& s) { return s.DeleteEvent(500000); }, EditUndo::None, WhilePlaying::Stop, "one");
  // The step for deleting one event must stay under 4096 bytes, even on a song of a million
  // events.
  EXPECT_LT(session.History().Bytes(), size_t{4096}) << "a one-event edit keeps one event";
  for (int k = 0; k < 4; ++k) {
    session.RunCommand([](TSongEngine& s) {
      for (TEventTab& e : s.SongEvents)
        if (cell::IsNoteOn(e)) e[3] = e[3] == 90 ? 91 : 90;
      return true;
    });
    // The history is checked against the budget after each whole-song step, not only at the end.
    EXPECT_LE(session.History().Bytes(), kBudget);
  }
  EXPECT_GE(session.History().Steps(), 1u);
  // What is left still undoes.
  const int32_t velocity = song.SongEvents[0][3];
  ASSERT_TRUE(session.UndoStep());
  // The last toggle flipped event 0's velocity, so undoing the step that is left must change it
  // back.
  EXPECT_NE(song.SongEvents[0][3], velocity);
}

}  // namespace
