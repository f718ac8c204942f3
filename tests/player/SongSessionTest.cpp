// Changes of the song while the player plays it on its own thread: values in
// place, inserts and deletes, whole-song commands.  Run under ThreadSanitizer
// by ./test; checked against what left the MIDI output.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "SongSession.h"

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
bool NoteAround(const TGSmid& song, int64_t tick, int& on, int& off) {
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
      [&](TGSmid& song) {
        int on = -1, off = -1;
        return NoteAround(song, at, on, off) && song.InsertEventBefore(on, 0xC0, {33});
      },
      EditUndo::None, WhilePlaying::KeepPlaying));
  EXPECT_TRUE(session.Player().IsPlaying());

  // A whole-song command stops the player; the song then plays on transposed.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(session.RunCommand([](TGSmid& song) {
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
