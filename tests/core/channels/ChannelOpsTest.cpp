// Whole-channel operations: copy, move, merge, exchange, delete, transpose,
// with the part System Exclusive messages following their channel.
#include <gtest/gtest.h>

#include "MidiSong.h"
#include "NoteView.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

using Notes = std::vector<NoteSpan>;
using Bytes = std::vector<int32_t>;

// A GS part parameter (bytes after 0xF0) with its checksum worked out here.
Bytes GsPart(int blockByte, int value = 1) {
  // The GS checksum is 128 minus the sum of address and data modulo 128, with the outer modulo
  // turning 128 into 0: block 0x11, value 1 gives 0x40 + 0x11 + 0x15 + 1 = 103 and checksum 25.
  const int sum = 0x40 + blockByte + 0x15 + value;
  return {0x41, 0x10, 0x42, 0x12, 0x40, blockByte, 0x15, value, (128 - sum % 128) % 128, 0xF7};
}
Bytes XgMulti(int part) { return {0x43, 0x10, 0x4C, 0x08, part, 0x07, 0x64, 0xF7}; }
// In both XG messages the part number is a single data byte at a fixed place.
Bytes XgInsertion(int part) { return {0x43, 0x10, 0x4C, 0x03, 0x00, 0x0C, part, 0xF7}; }
// 43 73 01 part message of 29 bytes: checksum over b10 .. b27.
Bytes Part437301(int part) {
  // The part sits at byte 10 counted from 1, bytes 11 to 27 are filled with their own numbers, and
  // b[k - 1] is byte k; for part 3 the sum is 3 + 323 = 326, which is 70 modulo 128, so the
  // checksum is 58.
  Bytes b{0x43, 0x73, 0x01, 0x06, 0x0B, 0x00, 0x00, 0x01, 0x06, part};
  for (int k = 11; k <= 27; ++k) b.push_back(k);
  int sum = 0;
  for (int k = 10; k <= 27; ++k) sum += b[k - 1];
  b.push_back((128 - sum % 128) % 128);
  b.push_back(0xF7);
  return b;
}
Bytes Part427F60(int part) {
  // The part sits at byte 9, and padding with 0x05 up to 23 bytes plus F7 gives 24 bytes with no
  // checksum, so a move changes only the part byte.
  Bytes b{0x42, 0x7F, 0x60, 0x00, 0x01, 0x02, 16, 0x03, part};
  while (b.size() < 23) b.push_back(0x05);
  b.push_back(0xF7);
  return b;
}
// The part sits at byte 6, with no checksum.
Bytes Part423F78(int part) { return {0x42, 0x3F, 0x78, 0x01, 0x02, part, 0x03, 0x04, 0xF7}; }

// The bytes after 0xF0 of every SysEx event, in song order.
std::vector<Bytes> SysExOf(const TMidiSong& m) {
  std::vector<Bytes> out;
  for (const TEventTab& e : m.SongEvents)
    if (e[1] == status::SysEx) out.emplace_back(e.begin() + 3, e.end());
  return out;
}

// Status of every channel message (0xA0-0xEF), in song order.
std::vector<int32_t> ChannelStatuses(const TMidiSong& m) {
  std::vector<int32_t> out;
  for (const TEventTab& e : m.SongEvents)
    if (cell::IsNonNoteChannel(e)) out.push_back(e[1]);
  return out;
}

// ---- part SysEx follows the channel -------------------------------------------

TEST(ChannelPartSysEx, MoveRewritesThePartAndItsChecksum) {
  // The GS block's low nibble names the part: channel 10 is 0, channels 1 to 9 are 1 to 9 and 11
  // to 16 are A to F, while the high nibble (block 2 in 0x24) stays; the checksum is worked out
  // again for the new byte.
  struct Case {
    const char* name;
    Bytes before;
    int source, target;
    Bytes after;
  };
  const Case cases[] = {
      {"GS part 10 to channel 1", GsPart(0x10), 9, 0, GsPart(0x11)},
      {"GS part 10 to channel 13", GsPart(0x10), 9, 12, GsPart(0x1C)},
      {"GS channel 4 to the drum channel", GsPart(0x14), 3, 9, GsPart(0x10)},
      {"GS block 2 keeps its block", GsPart(0x24), 3, 10, GsPart(0x2A)},
      {"XG multi part", XgMulti(3), 3, 5, XgMulti(5)},
      {"XG insertion part", XgInsertion(3), 3, 5, XgInsertion(5)},
      {"43 73 01 part message", Part437301(3), 3, 14, Part437301(14)},
      {"42 7F 60 00 message", Part427F60(3), 3, 7, Part427F60(7)},
      {"42 3F 78 01 message", Part423F78(3), 3, 7, Part423F78(7)},
      {"another part stays", GsPart(0x15), 3, 7, GsPart(0x15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().sysex(0, c.before).note(10, 60, 100, 10, c.source).build(e);
    e.MoveChannel(c.source, c.target);
    EXPECT_EQ(SysExOf(e), (std::vector<Bytes>{c.after}));
    // NoteSpan holds channel, key, on tick and off tick, so the note at tick 10 of length 10 ends
    // at 20 on the target.
    EXPECT_EQ(NotesOf(e), (Notes{{c.target, 60, 10, 20}}));
  }
}

// The kinds are 0 for none, 1 GS part, 2 XG multi, 3 XG insertion, 4 43 73 01, 5 42 7F 60 00 and 6
// 42 3F 78 01; one byte fewer, a GS block outside 0x10-0x4F or another XG address gives 0.
TEST(ChannelPartSysEx, KindsAreRecognisedOnlyWithTheirWholeShape) {
  struct Case {
    const char* name;
    Bytes bytes;
    int kind;
  };
  Bytes shortGs = GsPart(0x11);
  shortGs.erase(shortGs.begin() + 6);  // n = 9
  Bytes systemBlock = GsPart(0x00);    // block byte outside 0x10-0x4F
  Bytes xgOther = XgMulti(3);
  xgOther[3] = 0x02;
  Bytes shortYamaha = Part437301(3);
  shortYamaha.erase(shortYamaha.begin() + 12);  // n = 28
  const Case cases[] = {
      {"GS part", GsPart(0x11), 1},       {"GS of 9 bytes", shortGs, 0},
      {"GS system block", systemBlock, 0}, {"XG multi", XgMulti(1), 2},
      {"XG insertion", XgInsertion(1), 3}, {"XG other address", xgOther, 0},
      {"43 73 01", Part437301(1), 4},      {"43 73 01 of 28 bytes", shortYamaha, 0},
      {"42 7F 60 00", Part427F60(1), 5},   {"42 3F 78 01", Part423F78(1), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The event is built by hand as cell 0 zero, status, byte count and then the bytes, the layout
    // the kind check reads.
    TEventTab e{0, status::SysEx, static_cast<int32_t>(c.bytes.size())};
    e.insert(e.end(), c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(TMidiSong::PartSysExKind(e), c.kind);
  }
}

// ---- copy -------------------------------------------------------------------

TEST(CopyChannel, AddsTheCopiesBesideWhatIsThere) {
  TestEngine e;
  SongBuilder()
      .program(0, 5, 0)
      .sysex(0, GsPart(0x11, 7))
      .sysex(0, XgInsertion(0))
      .note(100, 60, 100, 50, 0)
      .note(100, 64, 90, 50, 2)
      .cc(200, 7, 80, 0)
      .build(e);
  e.CopyChannel(0, 2);
  // Notes are listed in song order, and the copy of note 60 comes before the original's neighbour
  // on channel 3.
  EXPECT_EQ(NotesOf(e), (Notes{{0, 60, 100, 150}, {2, 60, 100, 150}, {2, 64, 100, 150}}));
  // Each copied message stands just before its source: C2 before C0, B2 before B0.
  EXPECT_EQ(ChannelStatuses(e), (std::vector<int32_t>{0xC2, 0xC0, 0xB2, 0xB0}));
  // The GS part message is copied for part 3 with its checksum; the insertion
  // effect is not copied.
  EXPECT_EQ(SysExOf(e), (std::vector<Bytes>{GsPart(0x13, 7), GsPart(0x11, 7), XgInsertion(0)}));
  EXPECT_EQ(e.Report.back(), "channel copying was done - range: SInt, source channel: 1, target channel: 3");

  e.CopyChannel(0, 2);
  // Nothing stops a second copy, so the same copies are added again.
  EXPECT_EQ(NotesOf(e).size(), 4u);  // copying twice doubles the notes
}

// "Main A" is a section name, while "Verse 1" is not.
TEST(CopyChannel, AtASectionMarkerCopiesGoOneTickLater) {
  struct Case {
    const char* name;
    const char* marker;
    Notes copies;
    int64_t controller;
  };
  const Case cases[] = {
      // A note of one tick keeps its length; a longer one loses a tick.
      {"section marker", "Main A", {{1, 60, 481, 482}, {1, 62, 481, 482}}, 481},
      {"other marker", "Verse 1", {{1, 60, 480, 481}, {1, 62, 480, 482}}, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh engine per case keeps one marker's copies out of the other case.
    TestEngine e;
    SongBuilder()
        .marker(480, c.marker)
        .note(480, 60, 100, 1)
        .note(480, 62, 100, 2)
        .cc(480, 7, 100)
        .note(960, 64, 100, 10)
        .build(e);
    e.CopyChannel(0, 1);
    Notes copies;
    for (const NoteSpan& n : NotesOf(e))
      if (n.Channel == 1 && n.On < 960) copies.push_back(n);
    EXPECT_EQ(copies, c.copies);
    // TicksOf gives the tick of each controller on channel 2, so the copy sits at 481 after a
    // section marker and at 480 otherwise.
    EXPECT_EQ(TicksOf(e, 0xB1), (std::vector<int64_t>{c.controller}));
    // Time moves on after the marker's tick: later notes are copied in place.
    EXPECT_EQ(NotesOf(e).back(), (NoteSpan{1, 64, 960, 970}));
  }
}

// ---- merge ----------------------------------------------------------------------

TEST(MergeChannels, LeavesTheSourceEmptyWhateverTheOptions) {
  struct Case {
    const char* name;
    MergeOptions options;
    std::vector<int32_t> statuses;  // channel messages left afterwards
    Bytes gs;
  };
  // Only the first option is set.
  MergeOptions notesOnly{true, false, false, false, false, false, false, false};
  // With notes only, channel 1's program, controllers and bend are deleted, leaving channel 2's
  // own controller and the GS part unchanged; with everything, the two controllers and the bend
  // move to channel 2, the program is deleted and the GS part is rewritten from 0x11 to 0x12.
  const Case cases[] = {
      {"notes only: the rest of the source is deleted", notesOnly, {0xB1}, GsPart(0x11)},
      {"everything: controllers and bends carried, program deleted", MergeOptions{},
       {0xB1, 0xB1, 0xB1, 0xE1}, GsPart(0x12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder()
        .sysex(0, GsPart(0x11))
        .program(0, 5, 0)
        .cc(0, 1, 10, 0)
        .cc(0, 7, 10, 0)
        .cc(0, 7, 99, 1)
        .pitchBend(10, 0, 70, 0)
        .note(100, 60, 100, 50, 0)
        .noteOn(200, 61, 100, 0)  // never ended
        .note(100, 60, 100, 80, 1)
        .build(e);
    e.MergeChannels(0, 1, c.options);
    EXPECT_EQ(ChannelStatuses(e), c.statuses);
    // Every note ends on channel 2, the never-ended note-on included.
    for (const NoteSpan& n : NotesOf(e)) EXPECT_EQ(n.Channel, 1) << n;
    EXPECT_EQ(SysExOf(e), (std::vector<Bytes>{c.gs}));
    EXPECT_NE(std::find(e.Report.begin(), e.Report.end(),
                        "merged channel 1 and channel 2 in range SInt was done, recommend execute the 'Remove "
                        "duplicate notes' function"),
              e.Report.end());
  }
}

TEST(MergeChannels, WithNothingChosenTheSourceNotesGoAfterTheReport) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 50, 0).noteOn(100, 62, 100, 0).note(0, 64, 100, 50, 1).build(e);
  MergeOptions none{false, false, false, false, false, false, false, false};
  // With no option set, channel 1's notes are removed rather than moved, and the never-ended one
  // adds the third report line.
  e.MergeChannels(0, 1, none);
  EXPECT_EQ(NotesOf(e), (Notes{{1, 64, 0, 50}}));
  ASSERT_EQ(e.Report.size(), 3u);
  EXPECT_EQ(e.Report[2], "for the removed note wasn't found NoteOff event");
}

// ---- exchange ---------------------------------------------------------------------

TEST(ExchangeChannels, EachNoteKeepsItsOwnNoteOff) {
  // Both channels play key 60 with overlapping spans, 0 to 200 and 100 to 300, so pairing a
  // note-off by key alone would swap their ends.
  TestEngine e;
  SongBuilder()
      .note(0, 60, 100, 200, 0)
      .note(100, 60, 90, 200, 1)
      .program(0, 1, 0)
      .program(0, 2, 1)
      .sysex(0, XgMulti(0))
      .sysex(0, GsPart(0x12))
      .build(e);
  e.ExchangeChannels(0, 1);
  EXPECT_EQ(NotesOf(e), (Notes{{1, 60, 0, 200}, {0, 60, 100, 300}}));
  EXPECT_EQ(ChannelStatuses(e), (std::vector<int32_t>{0xC1, 0xC0}));
  // XG part 0 becomes part 1 and GS block 0x12 (channel 2) becomes 0x11 (channel 1), each
  // following its channel.
  EXPECT_EQ(SysExOf(e), (std::vector<Bytes>{XgMulti(1), GsPart(0x11)}));
  EXPECT_EQ(e.Report.back(), "channels exchange was done - section: SInt, channel: 1 and channel: 2");
}

// ---- delete -------------------------------------------------------------------------

TEST(DeleteChannel, RemovesNotesMessagesAndPartSysEx) {
  // Channel 3 (index 2) owns GS block 0x13, XG insertion part 2, a controller and a note-on with
  // no note-off; channel 4 keeps block 0x14 and its own events.
  TestEngine e;
  SongBuilder()
      .sysex(0, GsPart(0x13))
      .sysex(0, GsPart(0x14))
      .sysex(0, XgInsertion(2))
      .cc(0, 7, 100, 2)
      .cc(0, 7, 100, 3)
      .note(10, 60, 100, 20, 2)
      .noteOn(40, 62, 100, 2)
      .note(10, 60, 100, 50, 3)
      .end(1000)
      .build(e);
  e.DeleteChannel(2);
  EXPECT_EQ(SysExOf(e), (std::vector<Bytes>{GsPart(0x14)}));
  EXPECT_EQ(ChannelStatuses(e), (std::vector<int32_t>{0xB3}));
  EXPECT_EQ(NotesOf(e), (Notes{{3, 60, 10, 60}}));
  ASSERT_EQ(e.Report.size(), 3u);
  EXPECT_EQ(e.Report[1], "for the removed note wasn't found NoteOff event");
  EXPECT_EQ(e.Report[2], "channel was removed - range: SInt, number 3");
  // The end of track at tick 1000 stays where it was after the deletion.
  EXPECT_EQ(TicksOf(e, status::EndOfTrack), (std::vector<int64_t>{1000}));
}

// ---- transpose ------------------------------------------------------------------------

TEST(TransposeChannel, ResultCodes) {
  // result is -1 when refused, 0xEEEE when done, the key range packed as high times 256 plus low
  // for zero semitones, and 127 when no note lies in the keys; the notes are 20, 60, 117 and 120,
  // so +10 pushes 120 to 130 and -21 pushes 20 to -1, both refused.
  struct Case {
    const char* name;
    int channel, high, low, semitones;
    int32_t result;
    std::vector<int> keys;  // keys of channel 0 afterwards
    const char* report;     // nullptr: no line
  };
  const Case cases[] = {
      {"refused at the top of the scale", 0, 127, 0, 10, -1, {20, 60, 117, 120},
       "transposition wasn't done, pitch of notes outside the scale - section: SInt, channel: 1"},
      {"narrowed keys move and the rest stays", 0, 117, 0, 10, 0xEEEE, {30, 70, 127, 120},
       "transposition was done - range: SInt, channel: 1, notes from 0 thru 117"},
      {"down", 0, 127, 0, -20, 0xEEEE, {0, 40, 97, 100},
       "transposition was done - range: SInt, channel: 1, notes from 0 thru 127"},
      {"refused at the bottom", 0, 127, 0, -21, -1, {20, 60, 117, 120},
       "transposition wasn't done, pitch of notes outside the scale - section: SInt, channel: 1"},
      {"zero semitones gives the key range", 0, 127, 0, 0, 120 * 256 + 20, {20, 60, 117, 120}, nullptr},
      {"no notes in the keys", 0, 10, 0, 5, 127, {20, 60, 117, 120}, nullptr},
      {"channel without notes", 5, 127, 0, 5, 127, {20, 60, 117, 120}, nullptr},
      {"channel 16 matches nothing", 16, 127, 0, 5, 127, {20, 60, 117, 120}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().note(0, 20, 100, 10).note(100, 60, 100, 10).note(200, 117, 100, 10).note(300, 120, 100, 10).build(e);
    EXPECT_EQ(e.TransposeChannel(c.channel, c.high, c.low, static_cast<int8_t>(c.semitones)), c.result);
    std::vector<int> keys;
    for (const NoteSpan& n : NotesOf(e)) {
      keys.push_back(n.Key);
      // Every note-off moved with its note, so each note still lasts 10 ticks.
      EXPECT_EQ(n.Off, n.On + 10) << n;  // every note-off followed its note
    }
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(e.Report.size(), c.report ? 2u : 1u);
    if (c.report) {
      EXPECT_EQ(e.Report.back(), c.report);
    }
  }
}

// After 60 becomes 67 its note-off at tick 200 is a 67 too and comes before the second note's own
// at 300; since each note-off is taken once, the second note keeps its own and ends at 300 as 74.
TEST(TransposeChannel, ANoteOffIsTakenOnce) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 200).note(100, 67, 100, 200).build(e);
  EXPECT_EQ(e.TransposeChannel(0, 127, 0, 7), 0xEEEE);
  EXPECT_EQ(NotesOf(e), (Notes{{0, 67, 0, 200}, {0, 74, 100, 300}}));
}

// With no song loaded the result is 0, not -1 or 127.
TEST(TransposeChannel, NoSongGivesZero) {
  TestEngine e;
  EXPECT_EQ(e.TransposeChannel(0, 127, 0, 5), 0);
}

// ---- refusals -------------------------------------------------------------------------

TEST(ChannelOps, BadOrEqualChannelsChangeNothing) {
  // Equal channels, channel 16 and -1 are all refused, and then DeleteChannel on a song marked
  // invalid changes nothing either.
  TestEngine e;
  SongBuilder().note(0, 60, 100, 10).cc(0, 7, 100).sysex(0, GsPart(0x11)).build(e);
  const TEventList before = e.SongEvents;
  e.CopyChannel(0, 0);
  e.CopyChannel(0, 16);
  e.MoveChannel(16, 0);
  e.MoveChannel(0, 0);
  e.MergeChannels(0, 0, MergeOptions{});
  e.MergeChannels(-1, 0, MergeOptions{});
  e.ExchangeChannels(3, 3);
  e.ExchangeChannels(0, 16);
  e.DeleteChannel(16);
  EXPECT_EQ(e.SongEvents, before);
  // The report keeps only its first line, since no refused call here writes to it.
  EXPECT_EQ(e.Report.size(), 1u);
  e.IsValid = false;
  e.DeleteChannel(0);
  EXPECT_EQ(e.SongEvents, before);
}

}  // namespace
