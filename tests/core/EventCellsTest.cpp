// The event vocabulary every layer reads cells with.
#include <gtest/gtest.h>

#include <vector>

#include "EventCells.h"
#include "SongContainer.h"
#include "SongBuilder.h"

using cell::Kind;

namespace {

// One row per event: its cells, the kind expected, the note flags and the channel.
struct Case {
  const char* name;
  TEventTab e;
  Kind kind;
  bool noteOn, noteOff;
  int channel;  // -1: not a channel message
};

// A note-on with velocity 0 keeps Kind::NoteOn but counts as a note-off. An event with fewer cells
// than its status needs gets Kind::None and no channel, and SysEx and meta events carry no
// channel.
const Case kCases[] = {
    {"note on", {0, 0x93, 60, 100}, Kind::NoteOn, true, false, 3},
    {"note on velocity 0 closes", {0, 0x93, 60, 0}, Kind::NoteOn, false, true, 3},
    {"raw note off closes", {0, 0x8F, 60, 64}, Kind::NoteOff, false, true, 15},
    {"note on short of its velocity", {0, 0x90, 60}, Kind::None, false, false, -1},
    {"controller", {0, 0xB1, 7, 100}, Kind::Controller, false, false, 1},
    {"controller short of its value", {0, 0xB1, 7}, Kind::None, false, false, -1},
    {"program has one data byte", {0, 0xC9, 5}, Kind::Program, false, false, 9},
    {"channel aftertouch", {0, 0xD2, 40}, Kind::ChannelAftertouch, false, false, 2},
    {"pitch bend", {0, 0xE0, 0, 64}, Kind::PitchBend, false, false, 0},
    {"poly aftertouch", {0, 0xA4, 60, 3}, Kind::PolyAftertouch, false, false, 4},
    {"SysEx", {0, 240, 2, 0x7E, 0xF7}, Kind::None, false, false, -1},
    {"lyric", {0, 0xFF05, 1, 'a'}, Kind::None, false, false, -1},
    {"status only", {0, 0x90}, Kind::None, false, false, -1},
};

TEST(EventCells, KindsNotesAndChannels) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cell::KindOf(c.e), c.kind);
    EXPECT_EQ(cell::IsNoteOn(c.e), c.noteOn);
    EXPECT_EQ(cell::IsNoteOff(c.e), c.noteOff);
    EXPECT_EQ(cell::IsNote(c.e), c.noteOn || c.noteOff);
    // Channel accessors are checked only on channel messages. Among those, IsNonNoteChannel must
    // be the exact complement of IsNote.
    EXPECT_EQ(cell::IsChannel(c.e), c.channel >= 0);
    if (c.channel >= 0) {
      EXPECT_EQ(cell::Channel(c.e), c.channel);
      EXPECT_TRUE(cell::IsOnChannel(c.e, c.channel));
      EXPECT_EQ(cell::IsNonNoteChannel(c.e), !cell::IsNote(c.e));
    }
  }
}

TEST(EventCells, ValuesOfOneAndTwoByteMessages) {
  EXPECT_EQ(cell::Value(TEventTab{0, 0x90, 60, 100}), 100);
  EXPECT_EQ(cell::Value(TEventTab{0, 0xC0, 5}), 5);
  EXPECT_EQ(cell::Value(TEventTab{0, 0xD0, 40}), 40);
  // The bend value is centred: LSB 0 and MSB 64 give 64*128 - 8192 = 0, and MSB 0 gives -8192.
  EXPECT_EQ(cell::BendValue(TEventTab{0, 0xE0, 0, 64}), 0);
  EXPECT_EQ(cell::BendValue(TEventTab{0, 0xE0, 0, 0}), -8192);
  // The data byte count follows the status: one for program (0xC_), two for pitch bend (0xE_).
  EXPECT_EQ(cell::DataBytes(0xC3), 1);
  EXPECT_EQ(cell::DataBytes(0xE3), 2);
}

TEST(EventCells, NoteOffClosesOnlyItsChannelAndKey) {
  const TEventTab on{0, 0x92, 60, 100};
  // Only a velocity 0 note-on or a raw note-off on the same channel and key closes the note.
  // Velocity 1 on the same key does not close it.
  EXPECT_TRUE(cell::ClosesNote(TEventTab{0, 0x92, 60, 0}, on));
  EXPECT_TRUE(cell::ClosesNote(TEventTab{0, 0x82, 60, 64}, on));
  EXPECT_FALSE(cell::ClosesNote(TEventTab{0, 0x93, 60, 0}, on));
  EXPECT_FALSE(cell::ClosesNote(TEventTab{0, 0x92, 61, 0}, on));
  EXPECT_FALSE(cell::ClosesNote(TEventTab{0, 0x92, 60, 1}, on));
}

TEST(EventCells, StatusOfAChannelOutsideMatchesNoNote) {
  EXPECT_EQ(cell::NoteStatus(3), 0x93);
  EXPECT_EQ(cell::StatusOf(Kind::Controller, 15), 0xBF);
  // Channel 16 is outside 0 to 15; the test requires only that the resulting status is not read as
  // a note-on.
  EXPECT_NE(cell::KindOf(cell::NoteStatus(16)), Kind::NoteOn);
}

TEST(EventCells, MetaTypesAndTexts) {
  // The cells are the meta type 0xFF05, then a length of 3, then the bytes. The last cell holds
  // 0x1B9, of which TextBytes keeps only the low byte 0xB9.
  const TEventTab lyric{0, 0xFF05, 3, 'l', 'a', 0x1B9};
  EXPECT_EQ(cell::MetaType(lyric), 5);
  EXPECT_TRUE(cell::IsText(lyric));
  EXPECT_EQ(cell::TextBytes(lyric), std::string("la\xB9"));
  // A tempo meta event (type 0x51) is not text.
  EXPECT_FALSE(cell::IsText(TEventTab{0, 0xFF51, 3, 7, 0xA1, 0x20}));
  // MetaType is -1 for any event that is not a meta event.
  EXPECT_EQ(cell::MetaType(TEventTab{0, 0x90, 60, 0}), -1);
  // A length cell that claims more than there is, or less than nothing.
  EXPECT_EQ(cell::TextBytes(TEventTab{0, 0xFF01, 9, 'a', 'b'}), "ab");
  EXPECT_EQ(cell::TextBytes(TEventTab{0, 0xFF01, -1, 'a'}), "");
  EXPECT_EQ(cell::TextBytes(TEventTab{0, 0xFF01}), "");
}

TEST(EventCells, TicksOfAList) {
  TSongContainer song;
  SongBuilder().note(0, 60, 100, 480).cc(240, 7, 90).note(960, 62, 90, 10).build(song);
  // Absolute ticks are the running sum of each event's delta cell e[0].
  const std::vector<int64_t> ticks = cell::AbsoluteTicks(song.SongEvents);
  ASSERT_EQ(ticks.size(), song.SongEvents.size());
  size_t n = 0;
  // Each step yields the index, the absolute tick and a reference into the list itself, as the
  // address check shows.
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    EXPECT_EQ(i, n);
    EXPECT_EQ(tick, song.TickOf(static_cast<int>(i)));
    EXPECT_EQ(tick, ticks[i]);
    EXPECT_EQ(&e, &song.SongEvents[i]);
    ++n;
  }
  EXPECT_EQ(n, song.SongEvents.size());
  // The last event's tick equals the song length.
  EXPECT_EQ(ticks.back(), song.SongLength());
  // The body may change the event it is given.
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents))
    if (cell::IsNoteOn(e)) e[3] = 1;
  for (const TEventTab& e : song.SongEvents) EXPECT_FALSE(cell::IsNoteOn(e) && e[3] != 1);
  const TEventList empty;
  EXPECT_TRUE(cell::AbsoluteTicks(empty).empty());
  // An empty list yields no steps; entering the body fails the test.
  for (const auto& step : cell::WithTicks(empty)) ADD_FAILURE() << step.index;
}

}  // namespace
