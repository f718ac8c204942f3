// Inserting, deleting and moving events: every other event keeps its tick.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "MidiSong.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

// (label, tick) of every event: a controller event is labelled by its value,
// a note-on by 1000 + key, a note-off by 2000 + key, the End of Track by 9999,
// anything else by its status.
using Layout = std::vector<std::pair<int, int64_t>>;
Layout LayoutOf(const TMidiSong& m) {
  Layout out;
  // Adding up the deltas gives absolute ticks, so a layout does not depend on how the gaps are
  // split between events.
  int64_t t = 0;
  for (const TEventTab& e : m.SongEvents) {
    t += e[0];
    int label = e[1];
    if (cell::Is(e, cell::Kind::Controller)) label = e[3];
    else if (cell::IsNote(e)) label = (cell::IsNoteOn(e) ? 1000 : 2000) + e[2];
    else if (e[1] == status::EndOfTrack) label = 9999;
    out.push_back({label, t});
  }
  return out;
}

TEST(InsertEvent, BeforeTakesTheTickOfTheEventThere) {
  TestEngine e;
  SongBuilder().cc(100, 7, 1).cc(300, 7, 2).build(e);
  // Inserted before index 1, the new event takes tick 300 and the old event there keeps tick 300
  // with a delta of 0.
  ASSERT_TRUE(e.InsertEventBefore(1, 0xB0, {7, 3}));
  EXPECT_EQ(LayoutOf(e), (Layout{{1, 100}, {3, 300}, {2, 300}, {9999, 300}}));
  // Status 0xFF05 is a meta event, given as a length cell (2) followed by its data cells.
  ASSERT_TRUE(e.InsertEventBefore(3, 0xFF05, {2, 'l', 'a'}));  // before the End of Track
  EXPECT_EQ(LayoutOf(e).back(), (std::pair<int, int64_t>{9999, 300}));
  // The stored event is delta, status, length and data; its delta is 0 because the End of Track
  // before it already sits at 300.
  EXPECT_EQ(e.SongEvents[3], (TEventTab{0, 0xFF05, 2, 'l', 'a'}));
  // A long text keeps its length cell above 255.
  std::vector<int32_t> longText(301, 'a');
  // The length cell may be 300, unlike a data cell, where 256 is refused; it matches the 300 'a'
  // cells after it.
  longText[0] = 300;
  EXPECT_TRUE(e.InsertEventBefore(0, 0xFF01, longText));
}

TEST(InsertEvent, AfterGoesAtTheSameTickAndTheSongEndsThere) {
  TestEngine e;
  SongBuilder().cc(100, 7, 1).cc(300, 7, 2).end(500).build(e);
  // Inserted after index 0, the new event gets that event's tick of 100.
  ASSERT_TRUE(e.InsertEventAfter(0, 0xB0, {7, 3}));
  EXPECT_EQ(LayoutOf(e), (Layout{{1, 100}, {3, 100}, {2, 300}, {9999, 500}}));
  // Index 2 is the last event before the End of Track, at tick 300, so the End of Track moves back
  // from 500 to 300.
  ASSERT_TRUE(e.InsertEventAfter(2, 0xC0, {5}));
  EXPECT_EQ(LayoutOf(e).back(), (std::pair<int, int64_t>{9999, 300}));
}

TEST(InsertEvent, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    bool after;
    int index;
    int32_t statusCell;
    std::vector<int32_t> data;
  };
  // With two controller events, index 2 is the End of Track. Data cells must lie in 0..255, a
  // program change takes one data byte, and a SysEx length cell of 5 does not match its 3 data
  // cells.
  const Case cases[] = {
      {"after the End of Track", true, 2, 0xB0, {7, 1}},
      {"before past the End of Track", false, 3, 0xB0, {7, 1}},
      {"negative index", false, -1, 0xB0, {7, 1}},
      {"data cell 256", false, 0, 0xB0, {7, 256}},
      {"negative data cell", true, 0, 0xB0, {7, -1}},
      {"no data", false, 0, 0xB0, {}},
      {"Note Off status is never stored", false, 0, 0x80, {60, 0}},
      {"program change with two bytes", false, 0, 0xC0, {1, 2}},
      {"second End of Track", false, 0, status::EndOfTrack, {0}},
      {"SysEx length cell not matching", false, 0, status::SysEx, {5, 0x41, 0xF7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().cc(0, 7, 1).cc(10, 7, 2).build(e);
    const TEventList before = e.SongEvents;
    EXPECT_FALSE(c.after ? e.InsertEventAfter(c.index, c.statusCell, c.data)
                         : e.InsertEventBefore(c.index, c.statusCell, c.data));
    EXPECT_EQ(e.SongEvents, before);
  }
  TestEngine e;
  SongBuilder().cc(0, 7, 1).build(e);
  // A song marked not valid refuses edits; its 2 events are the controller event and the End of
  // Track.
  e.IsValid = false;
  EXPECT_FALSE(e.InsertEventBefore(0, 0xB0, {7, 1}));
  EXPECT_EQ(e.SongEvents.size(), 2u);
}

TEST(DeleteEvent, TheNextEventKeepsItsTick) {
  TestEngine e;
  SongBuilder().cc(100, 7, 1).cc(300, 7, 2).cc(450, 7, 3).end(600).build(e);
  // The deleted delta of 200 is added to the next event's delta, so that event stays at 450.
  ASSERT_TRUE(e.DeleteEvent(1));
  EXPECT_EQ(LayoutOf(e), (Layout{{1, 100}, {3, 450}, {9999, 600}}));
  // The last event before the End of Track: the song now ends at the new last event.
  ASSERT_TRUE(e.DeleteEvent(1));
  EXPECT_EQ(LayoutOf(e), (Layout{{1, 100}, {9999, 100}}));
  // The End of Track (index 1) and indexes outside the song are refused.
  EXPECT_FALSE(e.DeleteEvent(1));  // the End of Track stays
  EXPECT_FALSE(e.DeleteEvent(2));
  EXPECT_FALSE(e.DeleteEvent(-1));
  EXPECT_EQ(e.SongEvents.size(), 2u);
}

TEST(DeleteEvent, RefusedWhenTheMergedDeltaWouldNotFitTheFile) {
  TestEngine e;
  // Absolute ticks here are at or near 0x0FFFFFFF, the largest delta a standard MIDI file can
  // store.
  SongBuilder().cc(0x0FFFFFFF, 7, 1).cc(0x0FFFFFFF + 10, 7, 2).cc(0x0FFFFFFF + 20, 7, 3).build(e);
  // Deleting event 0 would add its delta of 0x0FFFFFFF to this one's 0x0FFFFFFF, which no delta
  // can hold, so the call is refused.
  e.SongEvents[1][0] = 0x0FFFFFFF;  // a gap as large as the file allows after event 0
  const TEventList before = e.SongEvents;
  EXPECT_FALSE(e.DeleteEvent(0));
  EXPECT_EQ(e.SongEvents, before);
}

TEST(DeleteNote, TakesItsNoteOffAlong) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 480).note(100, 62, 90, 100).note(600, 60, 80, 100).build(e);
  // The note at tick 0 and its note-off at 480 go together; the later note on the same key 60
  // keeps both its ticks.
  ASSERT_TRUE(e.DeleteNote(0));
  EXPECT_EQ(LayoutOf(e), (Layout{{1062, 100}, {2062, 200}, {1060, 600}, {2060, 700}, {9999, 700}}));
  const size_t reportLines = e.Report.size();
  // Index 1 now holds the note-off of key 62, so the call is refused and no report line is added.
  EXPECT_FALSE(e.DeleteNote(1));  // a note-off is not a note
  EXPECT_EQ(e.Report.size(), reportLines);
}

TEST(DeleteNote, WithoutNoteOffReportsIt) {
  TestEngine e;
  // The note-on at tick 0 has no note-off of its own before the End of Track.
  SongBuilder().noteOn(0, 60, 100).cc(50, 7, 1).note(100, 61, 1, 10).build(e);
  ASSERT_TRUE(e.DeleteNote(0));
  EXPECT_EQ(LayoutOf(e), (Layout{{1, 50}, {1061, 100}, {2061, 110}, {9999, 110}}));
  EXPECT_EQ(e.Report.back(), "for the removed note wasn't found NoteOff event");
}

TEST(DeleteMetaRange, RemovesOneTypeInsideTheRange) {
  TestEngine e;
  SongBuilder().lyric(0, "a").lyric(100, "b").cc(100, 7, 1).text(150, 1, "t").lyric(200, "c").lyric(300, "d").build(e);
  // Type 0x85 stands for 0x05.
  EXPECT_EQ(e.DeleteMetaRange(100, 300, 0x85), 2);
  EXPECT_EQ(LayoutOf(e),
            (Layout{{0xFF05, 0}, {1, 100}, {0xFF01, 150}, {0xFF05, 300}, {9999, 300}}));
  // Removing the last event before the End of Track ends the song at the new last event.
  EXPECT_EQ(e.DeleteMetaRange(300, 301, 5), 1);
  EXPECT_EQ(LayoutOf(e).back(), (std::pair<int, int64_t>{9999, 150}));
  // With no event of type 0x51, 0 is returned.
  EXPECT_EQ(e.DeleteMetaRange(0, 1000, 0x51), 0);

  // A merged gap the file could not hold: nothing is deleted.
  TestEngine big;
  // Removing the lyric would leave the controller event with a delta of 2 * 0x0FFFFFFF.
  SongBuilder().lyric(0x0FFFFFFF, "a").cc(int64_t{0x0FFFFFFF} * 2, 7, 1).build(big);
  const TEventList before = big.SongEvents;
  EXPECT_EQ(big.DeleteMetaRange(0, int64_t{1} << 40, 5), 0);
  EXPECT_EQ(big.SongEvents, before);
}

TEST(MoveEvent, PassesNeighboursByTick) {
  // a, b at 0; c, d at 100; e at 200.
  const Layout start{{1, 0}, {2, 0}, {3, 100}, {4, 100}, {5, 200}, {9999, 200}};
  struct Case {
    const char* name;
    int index;
    int64_t ticks;
    int result;
    Layout after;
  };
  // The result is the event's new index. Moving later puts it before the events already at its new
  // tick, and moving earlier puts it after them, so d moved to 0 lands at index 2, after a and b.
  // A target below tick 0 is placed at 0 ahead of everything, the End of Track and a zero move
  // keep their index, and a bad index gives -1.
  const Case cases[] = {
      {"later: stops before the events at the new tick", 1, 100, 1,
       {{1, 0}, {2, 100}, {3, 100}, {4, 100}, {5, 200}, {9999, 200}}},
      {"later: passes the events at its old tick", 0, 100, 1,
       {{2, 0}, {1, 100}, {3, 100}, {4, 100}, {5, 200}, {9999, 200}}},
      {"later: passes events before the new tick", 2, 50, 3,
       {{1, 0}, {2, 0}, {4, 100}, {3, 150}, {5, 200}, {9999, 200}}},
      {"earlier: stops after the events at the new tick", 4, -100, 4,
       {{1, 0}, {2, 0}, {3, 100}, {4, 100}, {5, 100}, {9999, 200}}},
      {"earlier: passes the events at its old tick", 3, -100, 2,
       {{1, 0}, {2, 0}, {4, 0}, {3, 100}, {5, 200}, {9999, 200}}},
      {"earlier: to tick 0 after the events there", 2, -100, 2,
       {{1, 0}, {2, 0}, {3, 0}, {4, 100}, {5, 200}, {9999, 200}}},
      {"before tick 0: first event at tick 0", 3, -500, 0,
       {{4, 0}, {1, 0}, {2, 0}, {3, 100}, {5, 200}, {9999, 200}}},
      {"beyond the last event: the song ends with it", 1, 1000, 4,
       {{1, 0}, {3, 100}, {4, 100}, {5, 200}, {2, 1000}, {9999, 1000}}},
      {"the last event later", 4, 50, 4, {{1, 0}, {2, 0}, {3, 100}, {4, 100}, {5, 250}, {9999, 250}}},
      {"the End of Track never moves", 5, -100, 5, start},
      {"zero ticks", 2, 0, 2, start},
      {"index past the song", 6, 10, -1, start},
      {"negative index", -1, 10, -1, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().cc(0, 7, 1).cc(0, 7, 2).cc(100, 7, 3).cc(100, 7, 4).cc(200, 7, 5).build(e);
    ASSERT_EQ(LayoutOf(e), start);
    EXPECT_EQ(e.MoveEvent(c.index, c.ticks), c.result);
    EXPECT_EQ(LayoutOf(e), c.after);
  }
}

TEST(MoveEvent, RemovingTheLastEventEndsTheSongAtTheNewLastOne) {
  TestEngine e;
  SongBuilder().cc(0, 7, 1).cc(100, 7, 2).cc(200, 7, 3).build(e);
  // c moves from 200 to 50 past b at 100, so the End of Track moves back to b's tick of 100.
  EXPECT_EQ(e.MoveEvent(2, -150), 1);
  EXPECT_EQ(LayoutOf(e), (Layout{{1, 0}, {3, 50}, {2, 100}, {9999, 100}}));
}

TEST(MoveNoteOff, KeepsTheNoteAtLeastOneTickAndStopsAtItsLimits) {
  using Build = std::function<void(SongBuilder&)>;
  struct Case {
    const char* name;
    Build build;
    int off, on;
    int64_t ticks, result;
    Layout after;
  };
  // The arguments are note-off index, ticks and note-on index. A noteOn with velocity 0 serves as
  // a note-off. An early move is held one tick after its note-on, and a late one stops at the next
  // note-on of the same key or at the End of Track. A marker named "Main A" stops it but one named
  // "Verse" does not. Every case here expects 0 for an earlier move and the ticks actually moved
  // for a later one. In the first case the End of Track stays at 960 after the note-off leaves.
  const Case cases[] = {
      {"1000 ticks earlier than its note-on: 1 tick long",
       [](SongBuilder& b) { b.noteOn(480, 60, 100).cc(500, 7, 1).noteOn(960, 60, 0); }, 2, 0, -1000, 0,
       {{1060, 480}, {2060, 481}, {1, 500}, {9999, 960}}},
      {"earlier: goes before the events at and after the new tick",
       [](SongBuilder& b) { b.noteOn(0, 60, 100).cc(50, 7, 1).cc(60, 7, 2).cc(80, 7, 3).noteOn(100, 60, 0); }, 4, 0,
       -40, 0, {{1060, 0}, {1, 50}, {2060, 60}, {2, 60}, {3, 80}, {9999, 100}}},
      {"earlier: a chord note struck together stays in front",
       [](SongBuilder& b) { b.note(0, 60, 100, 100).note(0, 64, 100, 100); }, 2, 0, -1000, 0,
       {{1060, 0}, {1064, 0}, {2060, 1}, {2064, 100}, {9999, 100}}},
      {"later within its gap", [](SongBuilder& b) { b.note(0, 60, 100, 100).cc(300, 7, 1); }, 1, 0, 50, 50,
       {{1060, 0}, {2060, 150}, {1, 300}, {9999, 300}}},
      {"later: stops at the next start of the same key",
       [](SongBuilder& b) { b.note(0, 60, 100, 100).cc(200, 7, 1).note(300, 60, 90, 100); }, 1, 0, 1000, 200,
       {{1060, 0}, {1, 200}, {2060, 300}, {1060, 300}, {2060, 400}, {9999, 400}}},
      {"later: another key does not stop it",
       [](SongBuilder& b) { b.note(0, 60, 100, 100).note(200, 62, 90, 300); }, 1, 0, 150, 150,
       {{1060, 0}, {1062, 200}, {2060, 250}, {2062, 500}, {9999, 500}}},
      {"later: stops at a section marker",
       [](SongBuilder& b) { b.note(0, 60, 100, 100).marker(250, "Main A").cc(300, 7, 1); }, 1, 0, 500, 150,
       {{1060, 0}, {2060, 250}, {0xFF06, 250}, {1, 300}, {9999, 300}}},
      {"later: stops at the end of the song",
       [](SongBuilder& b) { b.note(0, 60, 100, 100).marker(250, "Verse").cc(300, 7, 1); }, 1, 0, 500, 200,
       {{1060, 0}, {0xFF06, 250}, {1, 300}, {2060, 300}, {9999, 300}}},
      {"not a note-off", [](SongBuilder& b) { b.note(0, 60, 100, 100); }, 0, 0, 50, 0,
       {{1060, 0}, {2060, 100}, {9999, 100}}},
      {"note-on index after the note-off", [](SongBuilder& b) { b.note(0, 60, 100, 100).cc(200, 7, 1); }, 1, 2,
       -50, 0, {{1060, 0}, {2060, 100}, {1, 200}, {9999, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder b;
    c.build(b);
    b.build(e);
    EXPECT_EQ(e.MoveNoteOff(c.off, c.ticks, c.on), c.result);
    EXPECT_EQ(LayoutOf(e), c.after);
    // Every delta must remain 0 or above after the event is moved.
    for (const TEventTab& ev : e.SongEvents) EXPECT_GE(ev[0], 0);
  }
}

TEST(ChangeDivision, MultipliesOrDividesWhenExact) {
  struct Case {
    const char* name;
    std::vector<int64_t> ticks;
    int newDivision;
    bool done;
    int division;
  };
  // From a division of 480: 1000 uses the whole factor 2 and gives 960, 700 gives factor 1 and is
  // refused, 480/320 = 1.5 is not whole, and halving needs every delta to be even (725 - 480 = 245
  // is odd). 0x8000 has the top bit set, which a standard MIDI file reads as SMPTE timing, and
  // doubling 0x0FFFFFFF / 2 + 1 passes the largest delta.
  const Case cases[] = {
      {"double", {0, 480, 720}, 960, true, 960},
      {"not a multiple: the whole factor", {0, 480, 720}, 1000, true, 960},
      {"factor 1", {0, 480, 720}, 700, false, 480},
      {"halve", {0, 480, 720}, 240, true, 240},
      {"an odd delta cannot be halved", {0, 480, 725}, 240, false, 480},
      {"not a divisor", {0, 480, 720}, 320, false, 480},
      {"same", {0, 480}, 480, false, 480},
      {"SMPTE range", {0, 480}, 0x8000, false, 480},
      {"zero", {0, 480}, 0, false, 480},
      {"a delta past the file's limit", {0, 0x0FFFFFFF / 2 + 1}, 960, false, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder b(480);
    for (size_t i = 0; i < c.ticks.size(); ++i) b.cc(c.ticks[i], 7, static_cast<int>(i));
    b.build(e);
    const TEventList before = e.SongEvents;
    EXPECT_EQ(e.ChangeDivision(c.newDivision), c.done);
    EXPECT_EQ(e.Division, c.division);
    // Each delta must be scaled by division/480; multiplying both sides avoids dividing, and for a
    // refused call the division stays 480, so the deltas must be unchanged.
    for (size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(int64_t{e.SongEvents[i][0]} * 480, int64_t{before[i][0]} * c.division) << i;
  }
}

TEST(GlobalTempo, IntegerBeatsPerMinute) {
  struct Case { int us, change, result; };
  // The tempo is read as whole BPM = 60000000 / us before the change is added: 640000 gives 93.75,
  // kept as 93, and 60000000 / 93 = 645161; 120 + 10 = 130 gives 461538; 120 - 200 is raised to
  // 10, giving 6000000.
  const Case cases[] = {
      {500000, 0, 500000},     // 120 BPM
      {640000, 0, 645161},     // 93.75 BPM loses its fraction
      {500000, 10, 461538},    // 130 BPM
      {500000, -200, 6000000}, // never below 10 BPM
      {1, 0, 1},
  };
  for (const Case& c : cases) {
    TestEngine e;
    SongBuilder().tempo(0, c.us).tempo(100, c.us).cc(200, 7, 1).build(e);
    e.GlobalTempo(c.change);
    for (int i : {0, 1}) {
      const TEventTab& t = e.SongEvents[i];
      // The three tempo bytes follow the length cell and form a big-endian number.
      EXPECT_EQ((t[3] << 16) | (t[4] << 8) | t[5], c.result) << c.us << " " << c.change;
    }
    EXPECT_EQ(e.Report.back(), "modification tempo was done successfully");
  }
  TestEngine zero;
  SongBuilder().tempo(0, 0).build(zero);
  zero.GlobalTempo(5);  // a zero tempo is left alone rather than divided by
  EXPECT_EQ(zero.SongEvents[0], (TEventTab{0, 0xFF51, 3, 0, 0, 0}));
}

}  // namespace
