// Changes of the song while the player plays it on its own thread: values in
// place, inserts and deletes, whole-song commands.  Run under ThreadSanitizer
// by ./test; checked against what left the MIDI output.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>

#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "SongSession.h"
#include "text/SongText.h"

namespace {

// Notes of key 60 on channel 1, each sounding 100 of every 120 ticks, and a
// volume controller between them; 20 ms a quarter note, so 1000 notes play in
// about 5 s.
SongBuilder Busy(int notes) {
  SongBuilder s;
  s.tempo(0, 20000);
  for (int i = 0; i < notes; ++i) s.note(i * 120, 60, 100, 100).cc(i * 120 + 110, 7, 10);
  return s;
}

// Index of the last note-on at or before `tick` and of its note-off.
bool NoteAround(const TSongEngine& song, int64_t tick, int& on, int& off) {
  on = off = -1;
  int64_t t = 0;
  for (int i = 0; i < static_cast<int>(song.SongEvents.size()); ++i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    t += e[0];
    if (t > tick) break;
    if (cell::IsNoteOn(e)) on = i;
  }
  if (on < 0) return false;
  const TEventTab& note = song.SongEvents[static_cast<size_t>(on)];
  for (int i = on + 1; i < static_cast<int>(song.SongEvents.size()); ++i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    if (e[1] == note[1] && e[2] == note[2] && e[3] == 0) {
      off = i;
      return true;
    }
  }
  return false;
}

int64_t PlayingTick(TSongSession& session) {
  int64_t tick = -1;
  session.Player().Exclusive([&] { tick = session.Player().NextTickLocked(); });
  return tick;
}

TEST(SongSession, ChangesWhilePlayingReachTheOutputAndLeaveNoNoteHanging) {
  TSongSession session;
  Busy(1000).build(session.Song());
  RecordingMidiOut out;
  session.Player().SetOutput(&out);
  int changes = 0;
  session.Subscribe([&] { ++changes; });
  session.Player().Play(1);

  // Keys of sounding notes moved an octave up, again and again.
  int moved = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < until && session.Player().IsPlaying()) {
    int on = -1, off = -1;
    const int64_t tick = PlayingTick(session);
    if (tick > 0 && NoteAround(session.Song(), tick, on, off)) {
      const int32_t key = session.Song().SongEvents[static_cast<size_t>(on)][2] == 60 ? 72 : 60;
      ASSERT_TRUE(session.WriteValues({{on, 2, key}, {off, 2, key}}));
      ++moved;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(700));
  }
  EXPECT_GT(moved, 50);

  // Every volume value of the song becomes 99: nothing sent later carries 10.
  std::vector<TCellWrite> volumes;
  for (int i = 0; i < static_cast<int>(session.Song().SongEvents.size()); ++i)
    if (cell::Is(session.Song().SongEvents[static_cast<size_t>(i)], cell::Kind::Controller)) volumes.push_back({i, 3, 99});
  ASSERT_TRUE(session.WriteValues(volumes));
  const double volumesWritten = SteadyMs();

  // An insert ahead of the player while it plays on: it is sent when reached.
  const int64_t at = PlayingTick(session) + 480;
  ASSERT_TRUE(session.ChangeStructure(
      [&](TSongEngine& song) {
        int on = -1, off = -1;
        return NoteAround(song, at, on, off) && song.InsertEventBefore(on, 0xC0, {33});
      },
      EditUndo::None, WhilePlaying::KeepPlaying));
  EXPECT_TRUE(session.Player().IsPlaying());

  // A whole-song command stops the player; the song then plays on transposed.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(session.RunCommand([](TSongEngine& song) {
    return song.TransposeChannel(0, 127, 0, 2) == 0xEEEE;
  }));
  EXPECT_FALSE(session.Player().IsPlaying());
  session.Player().Play(30);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  session.Player().StopAndWait();
  EXPECT_EQ(changes, moved + 3);

  // What left the output, in order: no key is struck again while it still
  // sounds (a note left hanging), every volume after the write is 99, the
  // program change went out, and the notes after the command are transposed.
  std::array<std::array<int, 128>, 16> sounding{};
  bool programSent = false, transposedSent = false;
  for (const RecordedMessage& m : out.Messages()) {
    const auto& b = m.bytes;
    const bool controller = b.size() == 3 && cell::KindOf(b[0]) == cell::Kind::Controller;
    if (controller && (b[1] == 120 || b[1] == 123)) sounding[cell::ChannelOf(b[0])] = {};
    if (controller && b[1] == 7 && m.ms > volumesWritten) {
      EXPECT_EQ(b[2], 99) << "at " << m.ms << " ms";
    }
    if (b.size() == 2 && b[0] == 0xC0 && b[1] == 33) programSent = true;
    const cell::Kind kind = cell::KindOf(b[0]);
    if (b.size() != 3 || (kind != cell::Kind::NoteOn && kind != cell::Kind::NoteOff)) continue;
    int& n = sounding[cell::ChannelOf(b[0])][b[1]];
    if (kind == cell::Kind::NoteOn && b[2] > 0) {
      EXPECT_EQ(n, 0) << "key " << int(b[1]) << " struck again at " << m.ms << " ms while it still sounds";
      ++n;
      transposedSent = transposedSent || b[1] == 62 || b[1] == 74;
    } else if (n > 0) {
      --n;
    }
  }
  EXPECT_TRUE(programSent);
  EXPECT_TRUE(transposedSent);
}

TEST(SongSession, RefusedWritesChangeNothing) {
  TSongSession session;
  SongBuilder().note(0, 60, 100, 480).text(0, 0x01, "ab").build(session.Song());
  const TEventList before = session.Song().SongEvents;
  int changes = 0;
  session.Subscribe([&] { ++changes; });
  struct Case {
    const char* name;
    std::vector<TCellWrite> writes;
  } cases[] = {
      {"no such event", {{99, 3, 1}}},
      {"no such cell", {{0, 4, 1}}},
      {"a note-on becomes a controller", {{0, 1, 0xB0}}},
      {"a text's length cell", {{1, 2, 5}}},
      {"a data byte above 127", {{0, 3, 128}}},
      {"one bad write spoils all", {{0, 2, 61}, {0, 3, -1}}},
  };
  for (const Case& c : cases) EXPECT_FALSE(session.WriteValues(c.writes)) << c.name;
  EXPECT_EQ(session.Song().SongEvents, before);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(session.WriteValues({{0, 1, 0x93}, {1, 3, 'x'}}));
  EXPECT_EQ(changes, 1);
}

}  // namespace

namespace {

// A session whose player runs on a manual timer and a clock the test moves.
struct ManualSession {
  double now = 0;
  TSongSession session;
  RecordingMidiOut out{[this] { return now; }};
  std::vector<std::pair<double, int>> starts;  // StartBarBeat notices: when, bar << 16 | beat

  explicit ManualSession(const SongBuilder& song) {
    song.build(session.Song());
    session.KeepHistory(true);
    TPlayer& p = session.Player();
    p.SetOutput(&out);
    p.SetClock([this] { return now; });
    p.SetManualTimer(true);
    p.SetNotify([this](PlayerNote code, int param) {
      if (code == PlayerNote::StartBarBeat) starts.emplace_back(now, param);
    });
  }
  ~ManualSession() { session.Player().StopAndWait(); }

  void RunTo(double ms) {
    for (;;) {
      const double due = session.Player().Tick();
      if (!(due <= ms)) break;
      now = std::max(now, due);
    }
    now = ms;
    session.Player().Tick();
  }
  // Sounding note-ons sent after `ms`: key and time.
  std::vector<std::pair<int, double>> NoteOnsAfter(double ms) const {
    std::vector<std::pair<int, double>> r;
    for (const RecordedMessage& m : out.Messages())
      if (m.ms > ms && m.bytes.size() == 3 && (m.bytes[0] & 0xF0) == 0x90 && m.bytes[2] > 0)
        r.emplace_back(m.bytes[1], m.ms);
    return r;
  }
};

}  // namespace

// An edit that changes the list's length while the song plays (an insert or
// delete, Edit > Undo or Redo of one) leaves the song playing on from the
// same song time: no stop, no rewind to 001-01, the next note on its time.
TEST(SongSession, LengthChangesWhilePlayingKeepTheSongTime) {
  // 120 BPM at 480 ticks a quarter: a tick lasts 500/480 ms, a beat 500 ms.
  // Note n (key 60 + n) starts on beat n and lasts an eighth; a volume
  // controller stands at tick 100.
  SongBuilder song;
  song.tempo(0, 500000).cc(100, 7, 90);
  for (int n = 0; n < 16; ++n) song.note(n * 480, 60 + n, 100, 240);
  song.end(16 * 480);
  auto insertProgram = [](TSongSession& s) {
    return s.ChangeStructure([](TSongEngine& g) { return g.InsertEventAt(1000, true, 0xC0, {5}) >= 0; });
  };
  struct Case {
    const char* name;
    std::function<void(TSongSession&)> before;  // made before playing
    std::function<bool(TSongSession&)> change;  // made while playing
    size_t events;                              // the song's events after it
  } cases[] = {
      {"delete behind the player", {},
       [](TSongSession& s) {
         return s.ChangeStructure([](TSongEngine& g) { return g.DeleteEvent(1); }, EditUndo::None, WhilePlaying::KeepPlaying);
       },
       34},
      {"insert ahead of the player", {},
       [](TSongSession& s) {
         return s.ChangeStructure([](TSongEngine& g) { return g.InsertEventAt(4000, true, 0xC0, {7}) >= 0; },
                                  EditUndo::None, WhilePlaying::KeepPlaying);
       },
       36},
      {"Edit > Undo of an insert", [&](TSongSession& s) { insertProgram(s); }, [](TSongSession& s) { return s.UndoStep(); },
       35},
      {"Edit > Redo of an insert",
       [&](TSongSession& s) {
         insertProgram(s);
         s.UndoStep();
       },
       [](TSongSession& s) { return s.RedoStep(); }, 36},
      {"Edit > Undo of a whole-song command",
       [](TSongSession& s) {
         s.RunCommand([](TSongEngine& g) {
           g.DeleteEvents(0, 480, 127, 0, {}, 0);
           return true;
         });
       },
       [](TSongSession& s) { return s.UndoStep(); }, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualSession m(song);
    if (c.before) c.before(m.session);
    m.session.Player().Play(1);
    // Bar 2, beat 3 (tick 2880 = 3000 ms), just after its note started.
    m.RunTo(3010);
    const size_t startsBefore = m.starts.size();
    ASSERT_TRUE(c.change(m.session));
    EXPECT_EQ(m.session.Song().SongEvents.size(), c.events);
    EXPECT_TRUE(m.session.Player().IsPlaying());
    m.RunTo(4100);
    // It plays on from where it was: the position it reports is 002-03 ...
    ASSERT_GT(m.starts.size(), startsBefore);
    EXPECT_EQ(m.starts.back().second, (2 << 16) | 3);
    // ... and the next notes are those of beats 7 and 8, each on its time.
    const auto after = m.NoteOnsAfter(3010);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].first, 67);
    EXPECT_NEAR(after[0].second, 3500, 15);
    EXPECT_EQ(after[1].first, 68);
    EXPECT_NEAR(after[1].second, 4000, 15);
  }
}

// The player plays on while a change of the list's length is being made (it
// is not held off the song for the edit) and then goes over to the edited
// song where it stands: what it sends from then on is the edited song's, no
// event is sent twice, and a sounding note whose note-off the edit removed
// still ends.
TEST(SongSession, PlaysOnThroughALengthChangeAndGoesOverToTheEditedSong) {
  // Note n (key 60 + n) on beat n (500 ms a beat), an eighth long.
  SongBuilder song;
  song.tempo(0, 500000);
  for (int n = 0; n < 16; ++n) song.note(n * 480, 60 + n, 100, 240);
  song.end(16 * 480);
  // Index of the note-on or note-off of `key`.
  auto find = [](const TSongEngine& g, int key, bool on) {
    for (int i = 0; i < static_cast<int>(g.SongEvents.size()); ++i) {
      const TEventTab& e = g.SongEvents[static_cast<size_t>(i)];
      if ((on ? cell::IsNoteOn(e) : cell::IsNoteOff(e)) && cell::Key(e) == key) return i;
    }
    return -1;
  };
  struct Case {
    const char* name;
    double playedDuringEdit;  // the clock the player reaches while the edit runs
    std::function<bool(TSongEngine&)> edit;
    std::vector<std::pair<int, double>> ons;   // note-ons (key, ms) after 3010 ms up to 4100 ms
    std::vector<std::pair<int, double>> offs;  // note-offs (key, ms) in that time
    bool programAt3500;                        // the inserted program change sent at 3500 ms
  } cases[] = {
      {"the sounding note's note-off deleted ahead of the player", 3010,
       [&](TSongEngine& g) { return g.DeleteEvent(find(g, 66, false)); },
       {{67, 3500}, {68, 4000}}, {{66, 3010}, {67, 3750}}, false},
      {"a program change inserted ahead while the player passes a note-off", 3300,
       [](TSongEngine& g) { return g.InsertEventAt(3360, true, 0xC0, {33}) >= 0; },
       {{67, 3500}, {68, 4000}}, {{66, 3250}, {67, 3750}}, true},
      {"a note deleted behind the player while it plays on", 3300,
       [&](TSongEngine& g) { return g.DeleteNote(find(g, 61, true)); },
       {{67, 3500}, {68, 4000}}, {{66, 3250}, {67, 3750}}, false},
      {"the next note deleted while the player plays on", 3300,
       [&](TSongEngine& g) { return g.DeleteNote(find(g, 67, true)); },
       {{68, 4000}}, {{66, 3250}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualSession m(song);
    m.session.Player().Play(1);
    m.RunTo(3010);  // note 66 sounds
    ASSERT_TRUE(m.session.ChangeStructure(
        [&](TSongEngine& g) {
          m.RunTo(c.playedDuringEdit);  // the player is not held off meanwhile
          return c.edit(g);
        },
        EditUndo::None, WhilePlaying::KeepPlaying));
    m.RunTo(4100);
    EXPECT_EQ(m.starts.back().second, (2 << 16) | 3);
    std::vector<std::pair<int, double>> ons, offs;
    bool program = false;
    for (const RecordedMessage& msg : m.out.Messages()) {
      if (msg.ms < 3010 || msg.bytes.empty()) continue;
      const uint8_t kind = msg.bytes[0] & 0xF0;
      if (kind == 0xC0 && msg.bytes[1] == 33) program = std::abs(msg.ms - 3500) < 1;
      if ((kind != 0x90 && kind != 0x80) || msg.bytes.size() != 3) continue;
      (kind == 0x90 && msg.bytes[2] > 0 ? ons : offs).emplace_back(msg.bytes[1], std::round(msg.ms));
    }
    EXPECT_EQ(ons, c.ons);
    EXPECT_EQ(offs, c.offs);
    EXPECT_EQ(program, c.programAt3500);
  }
}

// A window's own Undo takes its step back from the history: Edit > Undo after
// it undoes the change before, and never puts the window's change back; Redo
// puts it back.  Values that are already there make no step.
TEST(SongSession, WindowUndoTakesItsStepBackFromTheHistory) {
  const SongBuilder song = SongBuilder().note(0, 60, 100, 480).cc(960, 7, 90).note(1920, 62, 100, 480);
  struct Case {
    const char* name;
    std::function<void(TSongSession&)> prior;   // a change before, its own step
    std::function<void(TSongSession&)> change;  // the window's change, with its snapshot
    const char* priorName;
  } cases[] = {
      {"a structural change", {},
       [](TSongSession& s) {
         s.ChangeStructure([](TSongEngine& g) { return g.DeleteNote(0); }, EditUndo::Snapshot, WhilePlaying::Stop, "Delete");
       },
       "Insert"},
      {"a value written in place", {}, [](TSongSession& s) { s.WriteValues({{3, 3, 20}}, EditUndo::Snapshot, "Move"); },
       "Insert"},
      {"a second value of the same cell: its own step",
       [](TSongSession& s) { s.WriteValues({{3, 3, 20}}, EditUndo::Snapshot, "Move"); },
       [](TSongSession& s) { s.WriteValues({{3, 3, 30}}, EditUndo::Snapshot, "Move"); }, "Move"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSongSession s;
    song.build(s.Song());
    s.KeepHistory(true);
    // Earlier changes made elsewhere: the steps before the window's.
    ASSERT_TRUE(s.ChangeStructure([](TSongEngine& g) { return g.InsertEventAt(100, true, 0xC0, {5}) >= 0; },
                                  EditUndo::None, WhilePlaying::Stop, "Insert"));
    if (c.prior) c.prior(s);
    const TEventList earlier = s.Song().SongEvents;
    c.change(s);
    const TEventList changed = s.Song().SongEvents;
    const size_t steps = s.History().Steps();
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Song().SongEvents, earlier);
    EXPECT_EQ(s.History().Steps(), steps - 1);
    EXPECT_EQ(s.History().UndoName(), c.priorName);
    EXPECT_TRUE(s.History().CanRedo());
    // Edit > Undo now undoes the earlier change, never the window's Undo
    // (which would put the window's change back).
    ASSERT_TRUE(s.UndoStep());
    EXPECT_NE(s.Song().SongEvents, changed);
    EXPECT_NE(s.Song().SongEvents, earlier);
    ASSERT_TRUE(s.RedoStep());
    EXPECT_EQ(s.Song().SongEvents, earlier);
    ASSERT_TRUE(s.RedoStep());
    EXPECT_EQ(s.Song().SongEvents, changed);
  }
}

TEST(SongSession, UnchangedValuesAndEmptyChangesMakeNoStep) {
  TSongSession s;
  SongBuilder().note(0, 60, 100, 480).cc(960, 7, 90).build(s.Song());
  s.KeepHistory(true);
  int notices = 0;
  s.Subscribe([&] { ++notices; });
  EXPECT_TRUE(s.WriteValues({{2, 3, 90}}, EditUndo::Snapshot, "Apply"));
  EXPECT_TRUE(s.ChangeStructure([](TSongEngine&) { return true; }, EditUndo::None, WhilePlaying::Stop, "Apply"));
  EXPECT_TRUE(s.RunCommand([](TSongEngine&) { return true; }, EditUndo::None, "Apply"));
  EXPECT_FALSE(s.History().CanUndo());
  EXPECT_FALSE(s.Song().CanUndo());  // no window snapshot for nothing either
  EXPECT_EQ(notices, 2);            // the two commands told; the unchanged value did not
}

// How the words are read goes back and forth with the step that changed it
// (a conversion), and stays as the user chose it through the undo of a step
// that did not change it.
TEST(SongSession, TheWordsReadingFollowsItsStep) {
  const TTextReading detected1251{TTextEncoding::Cp1251, TTextEncodingSource::Detected};
  const TTextReading chosenKoi{TTextEncoding::Koi8R, TTextEncodingSource::Chosen};
  const TTextReading chosen1252{TTextEncoding::Cp1252, TTextEncodingSource::Chosen};
  const TTextReading utf8{TTextEncoding::Utf8, TTextEncodingSource::Chosen};
  const auto convert = [](TTextEncoding to) {
    return [to](TSongSession& s) {
      return s.ChangeStructure([to](TSongEngine& g) { return ConvertSongText(g, to); }, EditUndo::Snapshot,
                               WhilePlaying::Stop, "Convert");
    };
  };
  const auto insert = [](TSongSession& s) {
    return s.ChangeStructure([](TSongEngine& g) { return g.InsertEventAt(100, true, 0xC0, {5}) >= 0; },
                             EditUndo::Snapshot, WhilePlaying::Stop, "Insert");
  };
  struct Case {
    const char* name;
    const char* words;
    TTextReading start;
    std::function<bool(TSongSession&)> change;
    bool history;  // Edit > Undo from the history; else the window's one-level undo
    TTextReading changed;
  } cases[] = {
      {"a detected code page converted", "\xCA\xE0\xEB\xE8\xED\xEA\xE0", detected1251, convert(TTextEncoding::Utf8), true,
       utf8},
      {"a chosen code page converted", "\xEB\xC1\xCC\xC9\xCE\xCB\xC1", chosenKoi, convert(TTextEncoding::Utf8), true, utf8},
      {"the same through the window's undo", "\xEB\xC1\xCC\xC9\xCE\xCB\xC1", chosenKoi, convert(TTextEncoding::Utf8),
       false, utf8},
      {"plain ASCII words: only the reading changes", "la la", detected1251, convert(TTextEncoding::Cp1252), true,
       chosen1252},
      {"UTF-8 bytes read as a chosen code page, another edit", "\xC3\xB3", chosen1252, insert, true, chosen1252},
      {"the same through the window's undo", "\xC3\xB3", chosen1252, insert, false, chosen1252},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSongSession s;
    SongBuilder().note(0, 60, 100, 480).lyric(0, c.words).build(s.Song());
    s.Song().SetTextReading(c.start);
    s.KeepHistory(c.history);
    const TEventList before = s.Song().SongEvents;
    ASSERT_TRUE(c.change(s));
    EXPECT_EQ(s.Song().TextReading(), c.changed);
    ASSERT_TRUE(c.history ? s.UndoStep() : s.Undo());
    EXPECT_EQ(s.Song().SongEvents, before);
    EXPECT_EQ(s.Song().TextReading(), c.start);
    if (!c.history) continue;
    ASSERT_TRUE(s.RedoStep());
    EXPECT_EQ(s.Song().TextReading(), c.changed);
  }
}
