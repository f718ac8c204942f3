// Range operations on one channel: chord names, transposition, gate time,
// legato, copy and delete through the controller filter, quantize.
#include <gtest/gtest.h>

#include "MidiSong.h"
#include "NoteView.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

using Notes = std::vector<NoteSpan>;
// Sentinel written into the output string before each call, so a check can tell whether
// RangeChordName wrote anything at all; with channel 16 the string must still hold it afterwards.
const std::string kUnset = "unset";

// ---- chord names ------------------------------------------------------------

TEST(RangeChordName, NamesTheChordOfTheRange) {
  // Every key of a case is a note at tick 0 on channel 0 with velocity 100 that lasts `length`
  // ticks; `chord` is the expected name, and "*" stands for no chord named.
  struct Case {
    const char* name;
    std::vector<int> keys;
    int64_t length;
    const char* chord;
  };
  const Case cases[] = {
      {"major triad", {60, 64, 67}, 480, "C-Maj"},
      {"a set two readings share takes the earlier kind", {60, 64, 67, 69}, 480, "C-Maj6"},
      {"minor triad", {57, 60, 64}, 480, "A-min"},
      {"symmetric chord takes the lowest root", {64, 68, 72}, 480, "C-aug"},
      {"diminished seventh", {66, 69, 72, 75}, 480, "C-dim7"},
      {"sharp root", {66, 70, 73}, 480, "F#-Maj"},
      {"notes of one tick do not count", {60, 64, 67}, 1, "*"},
      {"no chord", {60, 61}, 480, "*"},
  };
  // A fresh engine per case keeps notes of one case out of the next, and SCOPED_TRACE names the
  // failing case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder b;
    for (int k : c.keys) b.note(0, k, 100, c.length);
    b.build(e);
    std::string name = kUnset;
    e.RangeChordName(0, 480, 0, name);
    EXPECT_EQ(name, c.chord);
  }
}

// Only C, E and G on channel 0 may count: key 97, the channel 1 note and the note starting exactly
// at 480 would each spoil the "C-Maj" answer if they were taken in, so a note at `to` counts as
// outside the range 0-480.
TEST(RangeChordName, TakesOnlyTheRangeTheChannelAndKeysBelow96) {
  TestEngine e;
  SongBuilder()
      .note(0, 60, 100, 200)
      .note(0, 64, 100, 200)
      .note(0, 67, 100, 200)
      .note(0, 97, 100, 200)       // C#7: too high to count
      .note(0, 61, 100, 200, 1)    // other channel
      .note(480, 62, 100, 200)     // after the range
      .build(e);
  std::string name = kUnset;
  e.RangeChordName(0, 480, 0, name);
  EXPECT_EQ(name, "C-Maj");
  name = kUnset;
  // Channel 16 lies past 0-15, and the call then leaves the string untouched instead of writing
  // "*".
  e.RangeChordName(0, 480, 16, name);
  EXPECT_EQ(name, kUnset);
}

// ---- transposition ----------------------------------------------------------

TEST(TransposeRange, RefusesAtTheEdgesOfTheScale) {
  struct Case {
    int semitones;
    // Notes sit on keys 100 and 120, so the later one is the last returned by NotesOf.
    int top;             // highest selected key afterwards
    size_t reportLines;  // after Reset's line
    const char* line;
  };
  // +12 would move 120 to 132, past 127, so nothing moves and the top stays 120; +7 lands exactly
  // on 127 and is done; 0 semitones adds no report line. The report counts channels from 1, so
  // channel 0 shows as "channel: 1".
  const Case cases[] = {
      {12, 120, 2, "transposition wasn't done, pitch of notes outside the scale - range from: 0 thru 960, channel: 1"},
      {7, 127, 2, "transposition was done - range from: 0 thru: 960, channel: 1, notes from 0 thru 127"},
      {0, 120, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.semitones);
    TestEngine e;
    SongBuilder().note(0, 100, 90, 100).note(480, 120, 90, 100).build(e);
    // The key window is given high first, then low: here 127 down to 0, then semitones and
    // channel.
    e.TransposeRange(0, 960, 127, 0, c.semitones, 0);
    EXPECT_EQ(NotesOf(e).back().Key, c.top);
    ASSERT_EQ(e.Report.size(), c.reportLines);
    if (c.line) {
      EXPECT_EQ(e.Report.back(), c.line);
    }
  }
}

// Trace: C4 at 0-200 becomes G4 (67) first; G4 at 100-300 then looks for its note-off and must
// find the one at 300, not the changed one at 200, so it ends as key 74 at 100-300. The C4 at 1000
// lies after the range and keeps key 60.
TEST(TransposeRange, EveryNoteOffMovesOnce) {
  // C4 is transposed onto G4 while a G4 still sounds: the G4's search must
  // not take the C4's note-off, already changed to G4.
  TestEngine e;
  SongBuilder().note(0, 60, 100, 200).note(100, 67, 100, 200).note(1000, 60, 100, 10).build(e);
  e.TransposeRange(0, 960, 127, 0, 7, 0);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 67, 0, 200}, {0, 74, 100, 300}, {0, 60, 1000, 1010}}));
}

TEST(TransposeRange, KeepsToItsKeysAndChannel) {
  TestEngine e;
  SongBuilder().note(0, 40, 100, 100).note(0, 60, 100, 100).note(0, 60, 100, 100, 3).build(e);
  // The window is keys 30 to 50 on channel 0, so only key 40 moves (to 38); key 60 is above it and
  // the channel 3 note is on another channel.
  e.TransposeRange(0, 960, 50, 30, -2, 0);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 38, 0, 100}, {0, 60, 0, 100}, {3, 60, 0, 100}}));
}

// ---- gate time ----------------------------------------------------------------

TEST(SetGateTime, AbsoluteAndRelative) {
  struct Case {
    const char* name;
    bool absolute;
    int64_t value, minGate, maxGate;
    int64_t off;
    const char* count;
  };
  // The note spans 100-200, a gate of 100. Absolute 240 ends it at 340; relative -50 at 150;
  // relative -500 would give a negative gate, so it is held at one tick, ending at 101; a minimum
  // of 101 or a maximum of 99 leaves the gate of 100 outside the limits and the note untouched.
  const Case cases[] = {
      {"absolute lengthens", true, 240, 0, 10000, 340, "amount of notes: 1"},
      {"relative shortens", false, -50, 0, 10000, 150, "amount of notes: 1"},
      {"never shorter than a tick", false, -500, 0, 10000, 101, "amount of notes: 1"},
      {"gate below the minimum is skipped", true, 240, 101, 10000, 200, "amount of notes: 0"},
      {"gate above the maximum is skipped", true, 240, 0, 99, 200, "amount of notes: 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().note(100, 60, 100, 100).cc(1000, 7, 100).build(e);
    // Argument order: range, maximum gate, minimum gate, high key, low key, channel 0, absolute
    // flag, value, then a last 0.
    e.SetGateTime(0, 480, c.maxGate, c.minGate, 127, 0, c.absolute, c.value, 0);
    EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 100, c.off}}));
    // Only the count is searched for in the last report line, so the rest of its wording may
    // change without breaking these cases.
    EXPECT_NE(e.Report.back().find(c.count), std::string::npos) << e.Report.back();
  }
}

// ---- legato -------------------------------------------------------------------

TEST(MakeLegato, EndsEachNoteWhereTheNextBegins) {
  struct Case {
    const char* name;
    bool extend;
    int64_t maxPause;
    Notes expected;
  };
  // Channel 0 holds 60 at 0-100 and 62 at 480-580, a pause of 380. With no limit, 60 is stretched
  // to 480; a limit of 200 is shorter than the pause, so 60 keeps its end unless extending is
  // asked for, and then it ends at 119.
  const Case cases[] = {
      {"no pause limit", false, 2147483647, {{0, 60, 0, 480}, {0, 62, 480, 580}}},
      {"pause too long, not extended", false, 200, {{0, 60, 0, 100}, {0, 62, 480, 580}}},
      // 100 ticks is below a sixteenth (120): the note lasts 119.
      {"pause too long, extended to the nearest length", true, 200, {{0, 60, 0, 119}, {0, 62, 480, 580}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    // The channel 1 note lies inside the pause yet does not stop the stretch, so legato only looks
    // at following notes on its own channel.
    SongBuilder().note(0, 60, 100, 100).note(480, 62, 100, 100).note(200, 70, 100, 10, 1).build(e);
    e.MakeLegato(0, 1920, 10000, 0, 127, 0, c.extend, c.maxPause, 0);
    // The channel 1 note is added to each expectation and the list is sorted, so the comparison
    // does not depend on where it was pushed.
    Notes expected = c.expected;
    expected.push_back({1, 70, 200, 210});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NotesOf(e), expected);
  }
}

// A lone note has no following note to reach, so it keeps its end although the song runs to 1920,
// and the count is 0.
TEST(MakeLegato, LeavesTheLastNoteAlone) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 100).end(1920).build(e);
  e.MakeLegato(0, 1920, 10000, 0, 127, 0, false, 2147483647, 0);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 0, 100}}));
  EXPECT_NE(e.Report.back().find("amount of notes: 0"), std::string::npos);
}

// ---- copy and delete through the controller filter ----------------------------

TControllerFilter Filter(std::initializer_list<int> controllers, std::initializer_list<int> kinds) {
  // Starts from a default filter and sets only the listed bits; empty lists leave every bit as the
  // default has it.
  TControllerFilter f;
  for (int c : controllers) f.SetController(c, true);
  for (int k : kinds) f.SetKind(k, true);
  return f;
}

TEST(ControllerFilter, BitsSetAndClear) {
  TControllerFilter f = Filter({0, 31, 32, 127}, {3});
  // Controllers are bits of four 32-bit words, controller c at bit c%32 of word c/32: 0 and 31
  // give 0x80000001 in word 0, 32 gives 1 in word 1, 127 gives 0x80000000 in word 3. Kind 3 is bit
  // 3, so Kinds reads 8.
  EXPECT_EQ(f.Controllers, (std::array<uint32_t, 4>{0x80000001u, 1u, 0u, 0x80000000u}));
  EXPECT_EQ(f.Kinds, 8);
  f.SetController(31, false);
  f.SetKind(3, false);
  // 128 is past the four words; the call changes nothing, which the later check of word 0
  // confirms.
  f.SetController(128, true);  // no such controller: ignored
  EXPECT_EQ(f.Controllers[0], 1u);
  EXPECT_EQ(f.Kinds, 0);
}

// Status and first data byte of every channel event at or after `from`.
std::vector<std::tuple<int64_t, int32_t, int32_t>> ChannelEventsFrom(const TMidiSong& m, int64_t from) {
  // Each entry is (absolute tick, status byte, first data byte); e[0] is a delta, so ticks are
  // summed over the whole list before the `from` test.
  std::vector<std::tuple<int64_t, int32_t, int32_t>> out;
  int64_t t = 0;
  for (const TEventTab& e : m.SongEvents) {
    t += e[0];
    if (t >= from && cell::IsNonNoteChannel(e)) out.emplace_back(t, e[1], e[2]);
  }
  return out;
}

SongBuilder FilterSong() {
  // Channel 0 gets volume, pan, program, pitch bend, channel aftertouch and polyphonic aftertouch
  // at distinct ticks, so each filter bit shows up as one event at its own tick.
  return SongBuilder()
      .cc(0, 7, 100)
      .cc(0, 10, 64)
      .program(0, 5)
      .pitchBend(10, 0, 64)
      .event(20, 0xD0, {30})
      .event(30, 0xA0, {60, 30})
      .note(100, 60, 90, 1000)  // ends after the range
      .cc(200, 7, 90, 2)        // another channel
      .end(4000);
}

TEST(CopyEvents, TakesNotesAndTheChosenControllers) {
  struct Case {
    const char* name;
    TControllerFilter filter;
    std::vector<std::tuple<int64_t, int32_t, int32_t>> copied;
  };
  // Events keep their offset from the range start and move to channel 3: volume at 0 lands at 2000
  // as 0xB3, the bend at 10 at 2010 as 0xE3. Pan (controller 10) is never in a mask, and the
  // channel 2 controller is never copied.
  const Case cases[] = {
      {"kind bits clear and empty mask: notes only", {}, {}},
      {"volume and pitch bend", Filter({7}, {3}), {{2000, 0xB3, 7}, {2010, 0xE3, 0}}},
      {"program, channel and polyphonic aftertouch", Filter({}, {0, 1, 2}),
       {{2000, 0xC3, 5}, {2020, 0xD3, 30}, {2030, 0xA3, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    FilterSong().build(e);
    // Arguments: range 0-480, keys 127 down to 0, filter, target channel 3, source channel 0,
    // target place 2000; the report counts both channels from 1.
    e.CopyEvents(0, 480, 127, 0, c.filter, 3, 0, 2000);
    auto events = ChannelEventsFrom(e, 2000);
    EXPECT_EQ(events, c.copied);
    // The note goes along with its whole length, beyond `to`.
    EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 100, 1100}, {3, 60, 2100, 3100}}));
    EXPECT_EQ(e.Report.back(),
              "midi events were copied - range from: 0 thru: 480, channel: 1, target place: 2000, target channel: 4");
  }
}

// The copy of 0-100 placed at 1000 ends at 1100, the very tick where an existing key 60 note
// starts. Both events there use status 0x90, so their velocities tell them apart: 0 before 100
// means the new note ends before the old one starts; the other order would end the old note as
// soon as it began.
TEST(CopyEvents, ACopiedNoteEndingWhereAnotherBeginsDoesNotCutIt) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 100).note(1100, 60, 100, 50).build(e);
  e.CopyEvents(0, 480, 127, 0, {}, 0, 0, 1000);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 0, 100}, {0, 60, 1000, 1100}, {0, 60, 1100, 1150}}));
  // The copied note-off stands before the note-on already at 1100.
  int64_t t = 0;
  std::vector<int> velocitiesAt1100;
  for (const TEventTab& ev : e.SongEvents) {
    t += ev[0];
    if (t == 1100 && ev[1] == 0x90) velocitiesAt1100.push_back(ev[3]);
  }
  EXPECT_EQ(velocitiesAt1100, (std::vector<int>{0, 100}));
}

// Target channel 16 is past 0-15: the song is left as it was and no report line is added after the
// first.
TEST(CopyEvents, TargetChannelAbove15DoesNothing) {
  TestEngine e;
  FilterSong().build(e);
  const TEventList before = e.SongEvents;
  e.CopyEvents(0, 480, 127, 0, Filter({7}, {}), 16, 0, 2000);
  EXPECT_EQ(e.SongEvents, before);
  EXPECT_EQ(e.Report.size(), 1u);
}

TEST(DeleteEvents, RemovesNotesWithTheirNoteOffsAndTheChosenControllers) {
  TestEngine e;
  FilterSong().note(300, 64, 90, 10).note(300, 70, 90, 10).build(e);
  // Keys 0 to 65 on channel 0: notes 60 and 64 are removed, 70 lies above and stays; the filter
  // takes volume and the single kind bit 1.
  e.DeleteEvents(0, 480, 65, 0, Filter({7}, {1}), 0);
  // Volume and program gone; pan, bend and aftertouch stay; the other channel too.
  EXPECT_EQ(ChannelEventsFrom(e, 0), (std::vector<std::tuple<int64_t, int32_t, int32_t>>{
                                         {0, 0xB0, 10}, {10, 0xE0, 0}, {20, 0xD0, 30}, {30, 0xA0, 60}, {200, 0xB2, 7}}));
  // Notes 60 and 64 go with their note-offs (one after `to`); 70 is above the keys.
  EXPECT_EQ(NotesOf(e), (Notes{{0, 70, 300, 310}}));
  // The count covers notes only; removed controllers are not counted.
  EXPECT_EQ(e.Report.back(), "midi events were removed - range from: 0 thru: 480, channel: 1, amount of notes: 2");
  // The last note-off went, so the song ends at its new last event.
  EXPECT_EQ(TicksOf(e, status::EndOfTrack), (std::vector<int64_t>{310}));
}

// The note at 0-600 starts before the range 480-960, so its note-off at 600 stays although it lies
// inside the range. The note-on at 700 has no note-off: it is still removed and counted, and a
// line saying so comes before the summary.
TEST(DeleteEvents, NoteOffsOfEarlierNotesStayAndLoneNotesAreReported) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 600).noteOn(700, 62, 100).end(2000).build(e);
  e.DeleteEvents(480, 960, 127, 0, {}, 0);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 0, 600}}));
  // Three lines: the first, the missing note-off line, the summary.
  ASSERT_EQ(e.Report.size(), 3u);
  EXPECT_EQ(e.Report[1], "for the removed note wasn't found NoteOff event");
  EXPECT_NE(e.Report[2].find("amount of notes: 1"), std::string::npos);
}

// ---- quantize -----------------------------------------------------------------

TEST(QuantizeNotes, ToleranceAndSelector) {
  struct Case {
    const char* name;
    int64_t start;
    int tolerance, selector;
    int64_t expected;
  };
  // The grid is 120, so the lines near the notes are 240 and 360. At 250 the note is 10 past 240
  // and goes back; at 310 it is 50 short of 360 and goes forward. Tolerance 3 keeps 250 in place
  // and stops 310 at 342, 18 ticks short of 360. Selector 9 sends 310 back to 240, and selector 1
  // sends 270, only 30 past 240, forward to 360.
  const Case cases[] = {
      {"early note goes back to the line", 250, 0, 5, 240},
      {"late note goes forward to the line", 310, 0, 5, 360},
      {"within the tolerance it stays", 250, 3, 5, 250},
      {"late note stops the tolerance before the line", 310, 3, 5, 342},
      {"a high selector takes it back instead", 310, 0, 9, 240},
      {"a low selector takes it forward instead", 270, 0, 1, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().note(c.start, 60, 100, 50).cc(960, 7, 100).build(e);
    // Arguments: range 0-480, keys 127 down to 0, tolerance, selector, grid 120, channel 0.
    e.QuantizeNotes(0, 480, 127, 0, c.tolerance, c.selector, 120, 0);
    EXPECT_EQ(NotesOf(e), (Notes{{0, 60, c.expected, c.expected + 50}}));
    // A note counts only when its start changed, so the tolerance case with no move reports 0.
    const bool moved = c.expected != c.start;
    EXPECT_NE(e.Report.back().find(moved ? "amount of notes: 1" : "amount of notes: 0"), std::string::npos)
        << e.Report.back();
  }
}

TEST(QuantizeNotes, SeveralNotesOtherKeysAndChannelsStay) {
  TestEngine e;
  SongBuilder()
      .note(130, 60, 100, 50)
      .note(250, 62, 100, 50)
      .note(310, 64, 100, 50)
      .note(310, 90, 100, 50)     // above the keys
      .note(310, 64, 100, 50, 1)  // another channel
      .cc(2000, 7, 100)
      .build(e);
  // Keys 80 down to 0 on channel 0, grid 120: 130 goes to 120, 250 to 240, 310 to 360, giving
  // three; the key 90 note and the channel 1 note stay at 310. NotesOf lists notes by start, which
  // puts the moved 64 last.
  e.QuantizeNotes(0, 960, 80, 0, 0, 5, 120, 0);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 120, 170},
                               {0, 62, 240, 290},
                               {0, 90, 310, 360},
                               {1, 64, 310, 360},
                               {0, 64, 360, 410}}));
  EXPECT_NE(e.Report.back().find("amount of notes: 3"), std::string::npos) << e.Report.back();
}

TEST(QuantizeNotes, ANoteMovedBeforeTheRestartPointKeepsLaterTicksRight) {
  // The range starts off the grid: the first note goes back past the
  // controller at 245, where the scan restarts after each move.
  TestEngine e;
  // The range starts at 250, yet the note at 260 goes back to 240, before both the range start and
  // the controller at 245. The note at 370 must still go to 360, and both controllers must keep
  // their ticks, which only holds if the move before 245 is allowed for when the scan restarts.
  SongBuilder().cc(245, 7, 100).note(260, 60, 100, 50).note(370, 62, 100, 50).cc(960, 7, 90).build(e);
  e.QuantizeNotes(250, 480, 127, 0, 0, 5, 120, 0);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 240, 290}, {0, 62, 360, 410}}));
  EXPECT_EQ(TicksOf(e, 0xB0), (std::vector<int64_t>{245, 960}));
}

TEST(QuantizeNotes, ALateNoteWithoutNoteOffStays) {
  TestEngine e;
  // The note-on at 310 would go forward to 360, but without a note-off it stays; NotesOf gives -1
  // as the end of such a note.
  SongBuilder().noteOn(310, 60, 100).cc(960, 7, 100).build(e);
  e.QuantizeNotes(0, 480, 127, 0, 0, 5, 120, 0);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 310, -1}}));
  EXPECT_NE(e.Report.back().find("amount of notes: 0"), std::string::npos);
}

// ---- moving a note-on --------------------------------------------------------

TEST(MoveNoteOn, StopsAtItsLimits) {
  struct Case {
    const char* name;
    int64_t ticks;
    int64_t result;
    int64_t start;
  };
  // Note 60 at 500-600; a note-off of key 60 at 400, a "Main A" marker at 300.
  const Case cases[] = {
      {"later: one tick before its own note-off", 500, 0, 599},
      {"earlier: after an earlier note-off of its key", -200, -100, 400},
      {"earlier within the free stretch", -50, -50, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().marker(300, "Main A").note(350, 60, 100, 50).note(500, 60, 100, 100).build(e);
    // The builder places events in this order: marker, first note-on, its note-off, second
    // note-on.
    const int index = 3;  // marker, on, off, on
    // Velocity 100 rather than 0 confirms that index 3 is the second note-on and not a note-off.
    ASSERT_EQ(e.SongEvents[index][3], 100);
    EXPECT_EQ(e.MoveNoteOn(index, c.ticks), c.result);
    EXPECT_EQ(NotesOf(e).back(), (NoteSpan{0, 60, c.start, 600}));
  }
}

TEST(MoveNoteOn, SectionMarkerAndTickZeroHoldItBack) {
  TestEngine e;
  SongBuilder().marker(300, "Main A").note(500, 60, 100, 100).build(e);
  // The marker at 300 holds the note back: -400 from 500 gives only -200, and the note-on stays
  // after the marker in the list.
  EXPECT_EQ(e.MoveNoteOn(1, -400), -200);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 300, 600}}));
  EXPECT_EQ(e.SongEvents[0][1], status::Marker);  // it lands after the marker

  TestEngine f;
  SongBuilder().note(100, 60, 100, 100).build(f);
  // Tick 0 holds the note back: -400 from 100 gives -100, and the note-off stays at 200, so the
  // note grows longer.
  EXPECT_EQ(f.MoveNoteOn(0, -400), -100);
  EXPECT_EQ(NotesOf(f), (Notes{{0, 60, 0, 200}}));
  // Index 1 is that note's note-off; the call refuses it and returns 0.
  EXPECT_EQ(f.MoveNoteOn(1, -10), 0);  // a note-off is not a note-on
}

// ---- no song -----------------------------------------------------------------

TEST(RangeOps, NothingHappensWithoutAValidSong) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 100).note(300, 64, 100, 100).build(e);
  // With IsValid cleared, every operation below must leave the events as they were, the two bar
  // operations return false, and no report line is added after the first.
  e.IsValid = false;
  const TEventList before = e.SongEvents;
  e.TransposeRange(0, 960, 127, 0, 2, 0);
  e.SetGateTime(0, 960, 10000, 0, 127, 0, true, 10, 0);
  e.MakeLegato(0, 960, 10000, 0, 127, 0, false, 100000, 0);
  e.CopyEvents(0, 960, 127, 0, {}, 1, 0, 0);
  e.DeleteEvents(0, 960, 127, 0, {}, 0);
  e.QuantizeNotes(0, 960, 127, 0, 0, 5, 120, 0);
  EXPECT_FALSE(e.PasteBars(0, 480, 0));
  EXPECT_FALSE(e.CutBars(0, 480));
  EXPECT_EQ(e.SongEvents, before);
  EXPECT_EQ(e.Report.size(), 1u);
}

}  // namespace
