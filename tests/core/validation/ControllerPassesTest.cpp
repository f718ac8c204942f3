// Duplicate controllers from the GS power-on state, and the initial
// controller block.
#include <gtest/gtest.h>

#include "ValidationSupport.h"

namespace {

// Dictionary for an engine with a power-on state: the [ControlChange] values are hexadecimal (the
// malformed-value test's report shows this), so 7=64 makes the power-on volume 100, 91=28 makes it
// 40, and 11=7F makes it 127; the sections after it feed the GS part and order checks below.
const char* kGsDictionary =
    "[MAIN]\nTEST=1\n"
    "[ControlChange]\n0=00\n1=00\n7=64\n10=40\n11=7F\n32=00\n64=00\n71=40\n72=40\n73=40\n74=40\n91=28\n93=00\n"
    "94=00\n126=7F\n"
    "[Part1x]\n19=64646464646464646464646464646464;\n"
    "[KolejnoscRP]\n1N15=00\n";

std::vector<int32_t> Text(const std::string& s) { return std::vector<int32_t>(s.begin(), s.end()); }

// Tempo case: 500000 µs per quarter is 120 BPM and 499000 is about 120.2, so the second rounds to
// the same whole BPM and goes, while 490000 is about 122.4 and stays (0x07A120 = 500000, 0x077A10
// = 490000); sustain case: 127 and 100 are both "on", so the second repeats the first.
TEST(RemoveDuplicateEvents, ValuesAlreadyInForceGo) {
  struct Case {
    const char* what;
    const char* dictionary;
    SongBuilder song;
    std::vector<Row> expected;
    // Number the report must give, which is the count of removed events, not of rows left.
    int count;
  } cases[] = {
      {"same whole BPM", kGsDictionary, SongBuilder().tempo(0, 500000).tempo(10, 499000).tempo(20, 490000).end(30),
       {{0, status::Tempo, 0x07, 0xA1, 0x20}, {20, status::Tempo, 0x07, 0x7A, 0x10}}, 1},
      {"sustain counts as on/off", kGsDictionary, SongBuilder().cc(0, 64, 127).cc(10, 64, 100).end(30),
       {{0, 0xB0, 64, 127}}, 1},
      {"sustain marked never-duplicate", "[MAIN]\nTEST=1\n[ControlChange]\n64=F0\n",
       SongBuilder().cc(0, 64, 127).cc(10, 64, 100).end(30), {{0, 0xB0, 64, 127}, {10, 0xB0, 64, 100}}, 0},
      {"always-duplicate mark", "[MAIN]\nTEST=1\n[ControlChange]\n5=F1\n", SongBuilder().cc(0, 5, 3).end(30), {}, 1},
      {"power-on volume", kGsDictionary, SongBuilder().cc(0, 7, 100).cc(10, 7, 90).end(30), {{10, 0xB0, 7, 90}}, 1},
      {"program 0 on a fresh channel", kGsDictionary, SongBuilder().program(0, 0).end(30), {}, 1},
      {"program with its bank", kGsDictionary, SongBuilder().cc(0, 0, 8).cc(0, 32, 1).program(5, 4).end(30),
       {{5, 0xB0, 0, 8}, {5, 0xB0, 32, 1}, {5, 0xC0, 4}}, 0},
      {"GS part level of the power-on state and a repeat", kGsDictionary,
       SongBuilder()
           .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x64, 0x72, 0xF7})
           .sysex(10, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x50, 0x06, 0xF7})
           .sysex(20, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x50, 0x06, 0xF7})
           .end(30),
       {{10, 240, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x50, 0x06, 0xF7}}, 2},
      {"pitch bend and pressure", kGsDictionary,
       SongBuilder().pitchBend(0, 0, 64).pitchBend(5, 0, 65).event(10, 0xD0, {0}).event(15, 0xD0, {9}).end(30),
       {{5, 0xE0, 0, 65}, {15, 0xD0, 9}}, 2},
  };
  // Power-on volume: cc 7 = 100 at tick 0 equals the dictionary's 0x64 and goes, 90 stays; pitch
  // bend 0/64 and pressure 0 are treated as already in force, 65 and 9 stay; in the bank case
  // nothing is removed, yet both bank selects appear at tick 5, next to their program.
  for (const Case& c : cases) {
    // Each case builds its own engine from its own dictionary, so the marks F0 and F1 of one case
    // are not seen by another.
    GsEngine e(c.dictionary);
    c.song.build(e);
    e.RemoveDuplicateEvents();
    EXPECT_EQ(Rows(e.SongEvents), c.expected) << c.what;
    // The pass appends its summary as the last report line, so back() holds the count even when
    // earlier lines exist.
    EXPECT_EQ(e.Report.back(), "were removed " + std::to_string(c.count) + " duplicates of controllers") << c.what;
  }
}

TEST(RemoveDuplicateEvents, TimeSignaturesOnBarLinesAreNormalised) {
  GsEngine e(kGsDictionary);
  // The meta event at 0 gives 96 clocks and 32 thirty-seconds; the pass is expected to rewrite
  // these to 24 and 8, and with 1920 ticks per 4/4 bar, 1920 is the first bar line.
  SongBuilder().meta(0, 0x58, {4, 2, 96, 32}).timeSig(1920, 4, 2).timeSig(2400, 3, 2).timeSig(3840, 3, 2).end(4000).build(e);
  e.RemoveDuplicateEvents();
  // 4/4 at 0 (clocks and 32nds normalised), the repeat at 1920 goes, 3/4 at
  // 2400 lies off the bar line and stays as it is, 3/4 at 3840 is new.
  EXPECT_EQ(Rows(e.SongEvents), (std::vector<Row>{{0, status::TimeSignature, 4, 2, 24, 8},
                                                  {2400, status::TimeSignature, 3, 2, 24, 8},
                                                  {3840, status::TimeSignature, 3, 2, 24, 8}}));
  // Only the repeated 4/4 at 1920 counts; the normalised event at 0 is changed, not removed.
  EXPECT_EQ(e.Report.back(), "were removed 1 duplicates of controllers");
}

TEST(RemoveDuplicateEvents, MalformedControllerValueChangesNothing) {
  // 11=G0 is the bad entry the report names; the step must stop before touching the song.
  GsEngine e("[MAIN]\nTEST=1\n[ControlChange]\n10=4\n11=G0\n");
  SongBuilder().cc(0, 7, 100).cc(10, 7, 100).end(30).build(e);
  // Snapshot taken before the pass, so any edit at all, even a partial one, fails the comparison.
  const auto before = Rows(e.SongEvents);
  e.RemoveDuplicateEvents();
  EXPECT_EQ(Rows(e.SongEvents), before);
  EXPECT_EQ(e.Report.back(),
            "error in the dictionary slownik.ini: [ControlChange] 11=G0 is not a hexadecimal value, the step was "
            "stopped");
}

TEST(ArrangeInitialControllers, BlockOrderAndRoom) {
  GsEngine e(kGsDictionary);
  e.DefaultCopyright = "(c)";
  SongBuilder()
      .cc(0, 7, 100).cc(0, 10, 64).program(0, 5).cc(0, 1, 0)
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x50, 0x06, 0xF7})  // order 127: after the channels
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x00, 0x1A, 0xF7})  // order 0: before them
      .note(0, 60, 100, 480)
      .note(0, 36, 100, 480, 9)
      .build(e);
  // Set after building; the track name row is expected to hold "song", the file name without its
  // extension.
  e.FileName = "song.mid";
  e.ArrangeInitialControllers();
  std::vector<Row> expected = {
      {0, status::TimeSignature, 4, 2, 24, 8},
      {0, status::Tempo, 0x07, 0xA1, 0x20},
  };
  Row name{0, status::TrackName}, copyright{0, status::Copyright};
  for (int c : Text("song")) name.push_back(c);
  for (int c : Text("(c)")) copyright.push_back(c);
  expected.push_back(name);
  expected.push_back(copyright);
  expected.push_back({1, 240, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
  expected.push_back({10, 240, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});
  expected.push_back({250, 240, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x00, 0x1A, 0xF7});
  // Channel events start at 255 and take one tick each: 12 per channel (bank MSB, bank LSB,
  // program and nine controllers) for channels 0 and 9 gives 24, so the order-127 sysex lands at
  // 279.
  int c = 255;
  for (int ch : {0, 9}) {
    const int b = 0xB0 + ch;
    expected.push_back({c++, b, 0, 0});
    expected.push_back({c++, b, 32, 0});
    // Channel 9 gets program 0 because the song never sent it one.
    expected.push_back({c++, 0xC0 + ch, ch == 0 ? 5 : 0});
    // CC 1 at its power-on value is left out; CC 7 is written because it is
    // one of the controllers always written.
    for (auto [k, v] : std::vector<std::pair<int, int>>{{7, 100}, {10, 64}, {71, 64}, {72, 64}, {73, 64}, {74, 64},
                                                         {91, 40}, {93, 0}, {94, 0}})
      expected.push_back({c++, b, k, v});
  }
  // Sysex whose order is 127 comes after every channel event, at the tick c reached after the
  // loop.
  expected.push_back({c, 240, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x50, 0x06, 0xF7});
  // Room: 4 x 5 + 2 x 131 + 480 + 240 = 1002 ticks, so one bar.
  expected.push_back({1920, 0x90, 60, 100});
  expected.push_back({1920, 0x99, 36, 100});
  expected.push_back({2400, 0x90, 60, 0});
  expected.push_back({2400, 0x99, 36, 0});
  EXPECT_EQ(Rows(e.SongEvents), expected);
  EXPECT_EQ(e.Report.back(), "the 'Arrangement of initial controllers' was done");
}

TEST(ArrangeInitialControllers, WhatMovesAndWhatStays) {
  GsEngine e(kGsDictionary);
  SongBuilder()
      .sysex(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7})
      .sysex(0, {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7})
      .lyric(100, "la")
      .note(3840, 60, 100, 480)
      .text(4000, 0x03, "title")
      .sysex(4000, {0x7E, 0x7F, 0x09, 0x01, 0xF7})
      .cc(4000, 7, 90)  // after the first note: stays
      .build(e);
  // The song has the same short sysex at ticks 0 and 4000, an XG-style sysex, a lyric at 100 and
  // the first note at 3840.
  e.ArrangeInitialControllers();
  const auto rows = Rows(e.SongEvents);
  int gmOn = 0;
  for (const Row& r : rows) {
    // Both copies of this sysex must end up as a single event at tick 1, inside the block; the
    // check at 156 counts them.
    if (r[1] == 240 && r[2] == 0x7E) {
      ++gmOn;
      EXPECT_EQ(r[0], 1);
    }
    // The message is printed only on failure: no row may start with 0x43, so this sysex is not in
    // the song afterwards.
    EXPECT_FALSE(r[1] == 240 && r[2] == 0x43) << "XG System On stays";
    if (r[1] == status::TrackName) {
      EXPECT_EQ(r[0], 0);
    }
    // The lyric stays in the song; it is the first song event and lies
    // before the room the block needs (861 ticks), so the song moves one bar.
    if (r[1] == status::Lyric) {
      EXPECT_EQ(r[0], 100 + 1920);
    }
  }
  EXPECT_EQ(gmOn, 1);
  // The last note-off moved from 4320 by one bar, confirming the whole song shifted by 1920.
  EXPECT_EQ(rows.back(), (Row{4320 + 1920, 0x90, 60, 0}));
  // The cc 7 at 4000 comes after the first note, so it stays in the song body and only shifts by
  // the bar.
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row{4000 + 1920, 0xB0, 7, 90}), rows.end());
}

TEST(ArrangeInitialControllers, ControllersStillAtADictionaryMarkAreNotWritten) {
  // No [ControlChange] at all: every power-on value is unknown (FF), so bank
  // select and the always-written controllers have nothing valid to write;
  // a controller the song set is written.
  GsEngine e;
  SongBuilder().cc(0, 11, 90).note(0, 60, 100, 480).build(e);
  e.ArrangeInitialControllers();
  std::vector<Row> channel;
  for (const Row& r : Rows(e.SongEvents))
    if (cell::Is(r, cell::Kind::Controller) || cell::Is(r, cell::Kind::Program)) channel.push_back(r);
  // Only two channel events may remain: no bank select and no always-written controller, because
  // without [ControlChange] their values are unknown.
  ASSERT_EQ(channel.size(), 2u);
  // Program comes before the controller, as in the block order of the first test.
  EXPECT_EQ(channel[0][1], 0xC0);
  EXPECT_EQ(channel[1][1], 0xB0);
  EXPECT_EQ(channel[1][2], 11);
  EXPECT_EQ(channel[1][3], 90);
}

TEST(ArrangeInitialControllers, ParameterNumbersAndBendStateComeBackPerChannel) {
  GsEngine e(kGsDictionary);
  // Turns off every always-written controller, so only what the song set comes back.
  e.Options.bCC.fill(false);
  // Standard MIDI parameter numbers: 101/100 select RPN 0,0, 6 sets 12 and 96 increments it to 13;
  // 99/98 select NRPN 1,8 with data 70.
  SongBuilder()
      .cc(0, 101, 0).cc(0, 100, 0).cc(0, 6, 12).cc(0, 96, 0)  // bend range 12, then +1
      .cc(0, 99, 1).cc(0, 98, 8).cc(0, 6, 70)
      .pitchBend(0, 0, 70)
      .note(1920 * 2, 60, 100, 480)
      .build(e);
  e.ArrangeInitialControllers();
  std::vector<Row> channel;
  for (const Row& r : Rows(e.SongEvents))
    if (cell::IsNonNoteChannel(r) && !cell::Is(r, cell::Kind::PolyAftertouch)) channel.push_back({r[1], r[2], r.size() > 3 ? r[3] : -1});
  // Each parameter is restated with its number, data entry MSB and an LSB of 0; the increment
  // itself is not written, only its result 13.
  EXPECT_EQ(channel, (std::vector<Row>{{0xC0, 0, -1},
                                       {0xB0, 101, 0}, {0xB0, 100, 0}, {0xB0, 6, 13}, {0xB0, 38, 0},
                                       {0xB0, 99, 1}, {0xB0, 98, 8}, {0xB0, 6, 70}, {0xB0, 38, 0},
                                       {0xE0, 0, 70}}));
}

}  // namespace
