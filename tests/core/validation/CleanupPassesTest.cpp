// The clean-up passes of "Validation SMF": unnecessary notes and events,
// NRPN/RPN conversions, exclusive to controllers, volume to expression.
#include <gtest/gtest.h>

#include "ValidationSupport.h"

namespace {

// The fixed leading bytes of the GS message that the bend range becomes; the value, the checksum
// and 0xF7 are appended after them.
const std::vector<int> kGsBend = {0x41, 0x10, 0x42, 0x12, 0x40, 0x21, 0x10};

TEST(GsDictionary, PresenceAndLookups) {
  // With TEST=0 the dictionary counts as absent, and loading the messages adds exactly one report
  // line saying so.
  GsEngine off("[MAIN]\nTEST=0\n[ControlChange]\n7=64\n");
  EXPECT_FALSE(off.DictionaryPresent);
  const size_t before = off.Report.size();
  off.LoadMessages(language::English);
  ASSERT_EQ(off.Report.size(), before + 1);
  EXPECT_EQ(off.Report.back(), "no dictionary, without dictionary Validation SMF function will not work!");

  // Each [Part1x] value is 32 hex digits, one byte for each of 16 parts, and is read only when ';'
  // follows them; otherwise every part gets 0x82, as for a missing key.
  GsEngine e(
      "[MAIN]\nTEST=1\n[Part1x]\n19=64646464646464646464646464646464;\n"
      "1A=64646464646464646464646464646464\n[KolejnoscRP]\n1N15=05\n[NRPNtoCC]\n0108=4C\n");
  EXPECT_TRUE(e.DictionaryPresent);
  EXPECT_EQ(e.PartDefaults(1, 0x19)[0], 0x64);
  EXPECT_EQ(e.PartDefaults(1, 0x19)[15], 0x64);
  EXPECT_EQ(e.PartDefaults(1, 0x1A)[3], 0x82);  // no ';' at position 33
  EXPECT_EQ(e.PartDefaults(2, 0x10)[0], 0x82);  // missing key
  // A key missing from [KolejnoscRP] gives order 127.
  EXPECT_EQ(e.ParameterOrder(1, 0x15), 5);
  EXPECT_EQ(e.ParameterOrder(1, 0x16), 127);
  EXPECT_EQ(e.DictHexStrict("nrpntocc", "0108", "FF"), 0x4C);  // names ignore letter case
  // A missing key gives the fallback, written in hex, so "FF" gives 0xFF.
  EXPECT_EQ(e.DictHexStrict("NRPNtoCC", "0109", "FF"), 0xFF);
}

TEST(GsDictionary, PartDigitsAndChannels) {
  struct Case {
    int digit, channel;
  } cases[] = {{0, 9}, {1, 0}, {9, 8}, {0xA, 10}, {0xF, 15}};
  // Digit 0 maps to channel 9, digits 1 to 9 to channels 0 to 8, and A to F to channels 10 to 15,
  // in both directions.
  for (const Case& c : cases) {
    EXPECT_EQ(TSongEngine::PartDigitToChannel(c.digit), c.channel) << c.digit;
    EXPECT_EQ(TSongEngine::ChannelToPartDigit(c.channel), c.digit) << c.channel;
  }
}

TEST(GsDictionary, ShippedDictionaryIsPresentAndWellFormed) {
  TestEngine e;  // slownik.ini beside the test program
  ASSERT_TRUE(e.DictionaryPresent);
  // Every ControlChange key from 0 to 126 must read without throwing.
  for (int k = 0; k < 127; ++k) EXPECT_NO_THROW(e.DictHexStrict("ControlChange", std::to_string(k), "FF")) << k;
  EXPECT_EQ(e.DictHexStrict("NRPNtoCC", "0108", "FF"), 76);
  EXPECT_EQ(e.PartDefaults(1, 0x15)[9], 1);  // channel 10 is the rhythm part
  EXPECT_EQ(e.PartDefaults(1, 0x15)[0], 0);
  EXPECT_EQ(e.ControllerSize(), 131);
}

// The threshold is the channel's loudest velocity divided by 16, rounded half to even and at least
// 1; a note below it is removed. So 127 gives 8, 104 gives 6.5, which rounds to 6, and 15 gives 1,
// which keeps velocity 1.
TEST(RemoveUnneededNotes, ThresholdFollowsTheLoudestNoteOfTheChannel) {
  struct Case {
    int loudest, soft;
    bool removed;
  } cases[] = {
      {127, 7, true}, {127, 8, false}, {127, 1, true},  // 127 / 16 = 7.94 -> 8
      {120, 7, true}, {120, 8, false},                 // 7.5 -> 8 (halves to even)
      {104, 5, true}, {104, 6, false},                 // 6.5 -> 6
      {100, 5, true}, {100, 6, false},                 // 6.25 -> 6
      {15, 1, false},                                  // below 16: threshold 1
  };
  for (const Case& c : cases) {
    GsEngine e;
    SongBuilder().note(0, 60, c.loudest, 100).note(200, 62, c.soft, 100).build(e);
    e.RemoveUnneededNotes();
    // Each note is a note-on and a note-off, and one more event remains beside them.
    const size_t notes = c.removed ? 2 : 4;
    EXPECT_EQ(e.SongEvents.size(), notes + 1) << c.loudest << " " << c.soft;
    EXPECT_EQ(e.Report.back(), "were removed " + std::to_string(c.removed ? 1 : 0) + " unnecessary notes");
  }
}

TEST(RemoveUnneededNotes, SoundEffectBankKeepsItsSoftNotes) {
  GsEngine e;
  SongBuilder()
      .cc(0, 0, 8).cc(0, 32, 0).program(0, 5)
      .note(10, 60, 127, 100).note(20, 61, 3, 100)
      .note(30, 62, 3, 100, 1).note(40, 63, 127, 100, 1)
      .build(e);
  // Channel 2's loudest note is 127, so its threshold is 8 and velocity 3 goes; channel 1 keeps it
  // under bank 8/0 with program 5.
  e.RemoveUnneededNotes();
  const auto rows = Rows(e.SongEvents);
  int soft = 0;
  for (const Row& r : rows)
    if (cell::IsNoteOn(r) && cell::Value(r) == 3) ++soft;
  EXPECT_EQ(soft, 1);  // channel 1 keeps its soft note, channel 2 loses it
  EXPECT_EQ(e.Report.back(), "were removed 1 unnecessary notes");
}

TEST(RemoveUnneededEvents, SilentChannelsAndUnwantedKinds) {
  GsEngine e;
  SongBuilder()
      .cc(0, 7, 100, 0)                                                          // sounding channel: kept
      .cc(0, 7, 100, 3)                                                          // silent channel: removed
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x14, 0x19, 0x64, 0x6F, 0xF7})    // part of channel 4: removed
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x64, 0x72, 0xF7})    // part of channel 1: kept
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7})    // GS Reset: kept
      .sysex(0, {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7})                // Yamaha: removed
      .text(0, 0x01, "text").lyric(0, "la").text(0, 0x08, "x")
      .timeSig(480, 3, 2)                                                        // off the bar line: removed
      .note(0, 60, 100, 480)
      .build(e);
  e.RemoveUnneededEvents();
  const auto rows = Rows(e.SongEvents);
  // Six rows remain: the controller, the channel 1 part message, the GS Reset, the lyric, and the
  // note-on and note-off; the other two texts are gone.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], (Row{0, 0xB0, 7, 100}));
  EXPECT_EQ(rows[1][6], 0x40);
  EXPECT_EQ(rows[1][7], 0x11);
  EXPECT_EQ(rows[2][7], 0x00);
  EXPECT_EQ(rows[3][1], status::Lyric);
  EXPECT_EQ(e.Report.back(), "were removed redundant controllers");

  GsEngine all;
  // With mRolandSysE set, even the GS Reset is removed, leaving only the note's two events.
  all.Options.mRolandSysE = true;
  SongBuilder().sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}).note(0, 60, 100, 10).build(all);
  all.RemoveUnneededEvents();
  EXPECT_EQ(Rows(all.SongEvents).size(), 2u);
}

// The "@" tags of karaoke files and the words of a Soft Karaoke song are the
// song's data: removing text events leaves them, in either convention.
TEST(RemoveUnneededEvents, KaraokeTagsAndSoftKaraokeWordsStay) {
  struct Case {
    const char* name;
    bool lyrics;  // the words as Lyric events (else Soft Karaoke Text events)
  } cases[] = {{"Lyric events", true}, {"Soft Karaoke Text events", false}};
  for (const Case& c : cases) {
    GsEngine e;
    SongBuilder b;
    b.text(0, 0x01, "@KMIDI KARAOKE FILE").text(0, 0x01, "@LENGL").text(0, 0x01, "@TRodeo").text(0, 0x01, "@TGarth")
        .text(0, 0x01, "made with a sequencer");
    if (c.lyrics) b.lyric(100, "\nRo").lyric(200, "de\r").lyric(300, "o");
    else b.text(100, 0x01, "\\Ro").text(200, 0x01, "de").text(300, 0x01, "/o");
    b.note(0, 60, 100, 480).build(e);
    e.RemoveUnneededEvents();
    std::vector<std::string> texts;
    for (const TEventTab& ev : e.SongEvents)
      if (ev[1] == status::Text || ev[1] == status::Lyric) texts.push_back(cell::TextBytes(ev));
    // The words stay exactly as written, their leading "\\", "/" and "\n" and trailing "\r"
    // included.
    const std::vector<std::string> words =
        c.lyrics ? std::vector<std::string>{"\nRo", "de\r", "o"} : std::vector<std::string>{"\\Ro", "de", "/o"};
    // The four "@" tags stay in every case, in their order and before the words.
    std::vector<std::string> expected = {"@KMIDI KARAOKE FILE", "@LENGL", "@TRodeo", "@TGarth"};
    // Beside Lyric events a text is a comment; in a Soft Karaoke song every
    // Text event that is no tag is words.
    if (!c.lyrics) expected.push_back("made with a sequencer");
    expected.insert(expected.end(), words.begin(), words.end());
    EXPECT_EQ(texts, expected) << c.name;
  }
}

TEST(NrpnToControllers, MappedNrpnBecomesOneController) {
  struct Case {
    const char* dictionary;
    std::vector<Row> expected;
  } cases[] = {
      {"[MAIN]\nTEST=1\n[NRPNtoCC]\n0108=4C\n", {{0, 0xB0, 76, 70}}},
      {"[MAIN]\nTEST=1\n[NRPNtoCC]\n0108=FF\n", {{0, 0xB0, 99, 1}, {0, 0xB0, 98, 8}, {0, 0xB0, 6, 70}}},
      {kEmptyDictionary, {{0, 0xB0, 99, 1}, {0, 0xB0, 98, 8}, {0, 0xB0, 6, 70}}},
  };
  for (const Case& c : cases) {
    GsEngine e(c.dictionary);
    SongBuilder().cc(0, 99, 1).cc(0, 98, 8).cc(0, 6, 70).end(10).build(e);
    e.NrpnToControllers();
    EXPECT_EQ(Rows(e.SongEvents), c.expected) << c.dictionary;
    EXPECT_EQ(e.Report.back(), "the 'Change NRPN to CC' (71, 72, 73, 74, 75) was done");
    // The End of Track stays at tick 10 after the events in front of it are merged.
    EXPECT_EQ(EndTick(e.SongEvents), 10);
  }
}

TEST(NrpnToControllers, DataEntryIsPrecededByItsOwnSelection) {
  GsEngine e;
  SongBuilder()
      .cc(0, 101, 0).cc(0, 100, 0).cc(10, 6, 12).cc(20, 38, 0)  // bend range: kept, selection repeated
      .cc(30, 6, 5)                                             // still RPN 0/0: selection again
      .cc(40, 101, 0).cc(40, 100, 3).cc(50, 6, 1)               // RPN 0/3: no use, deleted
      .cc(60, 96, 0)                                            // increment of RPN 0/3: deleted
      .end(100)
      .build(e);
  e.NrpnToControllers();
  // The selection at tick 0 is moved to tick 10 just before its data entry, and repeated at 30
  // before the second one; the LSB at 20 needs no new selection.
  EXPECT_EQ(Rows(e.SongEvents), (std::vector<Row>{{10, 0xB0, 101, 0},
                                                  {10, 0xB0, 100, 0},
                                                  {10, 0xB0, 6, 12},
                                                  {20, 0xB0, 38, 0},
                                                  {30, 0xB0, 101, 0},
                                                  {30, 0xB0, 100, 0},
                                                  {30, 0xB0, 6, 5}}));
  // The event in front of the End of Track went: the song now ends at tick 30.
  EXPECT_EQ(EndTick(e.SongEvents), 30);
}

TEST(NrpnToControllers, MalformedDictionaryValueStopsThePassAndNamesIt) {
  GsEngine e("[MAIN]\nTEST=1\n[NRPNtoCC]\n0108=4C\n0109=ZZ\n");
  SongBuilder()
      .cc(0, 99, 1).cc(0, 98, 8).cc(0, 6, 70)     // done before the error
      .cc(10, 99, 1).cc(10, 98, 9).cc(10, 6, 5)   // the error: selection already gone
      .cc(20, 99, 1).cc(20, 98, 10)               // after it: untouched
      .note(30, 60, 100, 10)
      .build(e);
  e.NrpnToControllers();
  // A bad value sets DictionaryError and stops the pass where it is.
  EXPECT_TRUE(e.DictionaryError);
  EXPECT_EQ(e.Report.back(),
            "error in the dictionary slownik.ini: [NRPNtoCC] 0109=ZZ is not a hexadecimal value, the step was stopped");
  const auto rows = Rows(e.SongEvents);
  ASSERT_GE(rows.size(), 4u);
  // The first NRPN was already converted, the second lost its selection before the bad value was
  // read, and the third is left as it was.
  EXPECT_EQ(rows[0], (Row{0, 0xB0, 76, 70}));
  EXPECT_EQ(rows[1], (Row{10, 0xB0, 6, 5}));
  EXPECT_EQ(rows[2], (Row{20, 0xB0, 99, 1}));
  EXPECT_EQ(rows[3], (Row{20, 0xB0, 98, 10}));
}

TEST(ParametersToExclusive, PitchBendSensitivityBecomesTheGsBendMessage) {
  struct Case {
    int semitones, value;
  } cases[] = {{12, 0x4C}, {30, 0x58}, {0, 0x40}};
  for (const Case& c : cases) {
    GsEngine e;
    e.Options.bRPNtoEx = true;
    SongBuilder().cc(0, 101, 0, 0).cc(0, 100, 0, 0).cc(0, 6, c.semitones, 0).cc(0, 38, 0, 0).end(10).build(e);
    e.ParametersToExclusive();
    const auto rows = Rows(e.SongEvents);
    ASSERT_EQ(rows.size(), 1u) << c.semitones;
    Row expected{0, 240};
    expected.insert(expected.end(), kGsBend.begin(), kGsBend.end());
    const int sum = 0x40 + 0x21 + 0x10 + c.value;
    // Checksum over the address bytes and the value: for 12 the sum is 0x40 + 0x21 + 0x10 + 0x4C =
    // 189, 189 % 128 = 61, and 128 - 61 = 67 = 0x43.
    expected.insert(expected.end(), {c.value, (128 - sum % 128) % 128, 0xF7});
    EXPECT_EQ(rows[0], expected);
    EXPECT_EQ(e.Report.back(), "were changed 1 RPN and 0 NRPN to Exclusive");
  }
}

TEST(ParametersToExclusive, NrpnThroughThePartParameterMap) {
  GsEngine e("[MAIN]\nTEST=1\n[NRPNtoMP]\n0108=1030\n18rr=0001\n");
  e.Options.bNRPNtoEx = true;
  SongBuilder()
      .cc(0, 99, 1, 2).cc(0, 98, 8, 2).cc(0, 6, 0x50, 2)        // vibrato rate of channel 3
      .cc(10, 99, 0x18, 9).cc(10, 98, 36, 9).cc(10, 6, 0x3C, 9) // drum pitch of key 36 on channel 10
      .cc(20, 99, 1, 2).cc(20, 98, 9, 2).cc(20, 6, 0x10, 2)     // not in the map: selection back
      .end(30)
      .build(e);
  e.ParametersToExclusive();
  const auto rows = Rows(e.SongEvents);
  ASSERT_EQ(rows.size(), 5u);
  // Channel 3 (index 2) is part digit 3, so the address is 0x13 0x30; checksum 0x40 + 0x13 + 0x30
  // + 0x50 = 211, 211 % 128 = 83, and 128 - 83 = 45 = 0x2D.
  EXPECT_EQ(rows[0], (Row{0, 240, 0x41, 0x10, 0x42, 0x12, 0x40, 0x13, 0x30, 0x50, 0x2D, 0xF7}));
  EXPECT_EQ(rows[1], (Row{10, 240, 0x41, 0x10, 0x42, 0x12, 0x41, 0x01, 36, 0x3C, 0x5E, 0xF7}));
  // An NRPN missing from the map gets its selection written back before its data entry, on its own
  // channel (0xB2).
  EXPECT_EQ(rows[2], (Row{20, 0xB2, 99, 1}));
  EXPECT_EQ(rows[3], (Row{20, 0xB2, 98, 9}));
  EXPECT_EQ(rows[4], (Row{20, 0xB2, 6, 0x10}));
  EXPECT_EQ(e.Report.back(), "were changed 0 RPN and 2 NRPN to Exclusive");
}

TEST(ExclusiveToControllers, GsPartMessagesWithAChannelMessage) {
  struct Case {
    std::vector<int> sysex;
    Row expected;  // empty: unchanged
  } cases[] = {
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x10, 0x00, 0x08, 0x19, 0x7F, 0xF7}, {0, 0xC9, 25}},  // tone number, channel 10
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x13, 0x00, 0x1C, 0xF7}, {0, 0xB0, 126, 0}},    // mono
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x1A, 0x13, 0x01, 0x02, 0xF7}, {0, 0xBA, 127, 0}},    // poly, channel 11
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x1C, 0x20, 0x73, 0xF7}, {0, 0xB0, 10, 0x20}},  // panpot
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x1C, 0x00, 0x13, 0xF7}, {}},                   // random pan
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x50, 0x06, 0xF7}, {0, 0xB0, 7, 0x50}},   // part level by [MPtoCC]
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x1A, 0x50, 0x05, 0xF7}, {}},                   // not in [MPtoCC]
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x00, 0x05, 0x2A, 0xF7}, {}},                   // tone number without program
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x21, 0x10, 0x42, 0x0D, 0xF7}, {}},                   // block 0x2x
  };
  // Byte 5 of each message is 0x1 followed by the part digit, which picks the channel: 0x10 is
  // digit 0, so channel 9 (0xC9), and 0x1A is channel 10 (0xBA).
  for (const Case& c : cases) {
    GsEngine e("[MAIN]\nTEST=1\n[MPtoCC]\n19=07\n");
    SongBuilder().sysex(0, c.sysex).end(10).build(e);
    e.ExclusiveToControllers();
    const auto rows = Rows(e.SongEvents);
    ASSERT_EQ(rows.size(), 1u);
    if (c.expected.empty()) {
      // Unchanged means the row is still exclusive (240) and the report counts 0.
      EXPECT_EQ(rows[0][1], 240) << c.sysex[6];
      EXPECT_EQ(e.Report.back(), "were changed 0 Exclusive to CC/PC");
    } else {
      EXPECT_EQ(rows[0], c.expected) << c.sysex[6];
      EXPECT_EQ(e.Report.back(), "were changed 1 Exclusive to CC/PC");
    }
  }
}

TEST(VolumeToExpression, OneVolumeAndExpressionForTheLevels) {
  GsEngine e;
  SongBuilder().cc(0, 7, 100).cc(0, 11, 127).note(10, 60, 100, 10).cc(100, 7, 50).note(200, 62, 100, 10).build(e);
  e.VolumeToExpression();
  // 50 against the volume of 100 becomes expression 50 * 127 / 100 = 63.5, rounded to 64; the
  // levels are written at tick 10, where the first note starts.
  EXPECT_EQ(Rows(e.SongEvents), (std::vector<Row>{{10, 0xB0, 7, 100},
                                                  {10, 0xB0, 11, 127},
                                                  {10, 0x90, 60, 100},
                                                  {20, 0x90, 60, 0},
                                                  {100, 0xB0, 11, 64},
                                                  {200, 0x90, 62, 100},
                                                  {210, 0x90, 62, 0}}));
  EXPECT_EQ(e.Report.back(), "the 'Volume to Expression' was done");
}

TEST(VolumeToExpression, LoudestLevelBecomesTheVolume) {
  // Dictionary volume 100, expression 127; the song raises the volume to 127
  // after the first note: the loudest level (127) becomes the volume and
  // every expression is scaled against it.
  GsEngine e;
  SongBuilder().note(0, 60, 100, 10).cc(100, 7, 127).cc(200, 11, 64).end(300).build(e);
  e.VolumeToExpression();
  // The first expression is 100 * 127 / 127 = 100; the raised volume becomes expression 127, and
  // the later 64 stays as it is against a volume of 127.
  EXPECT_EQ(Rows(e.SongEvents), (std::vector<Row>{{0, 0xB0, 7, 127},
                                                  {0, 0xB0, 11, 100},
                                                  {0, 0x90, 60, 100},
                                                  {10, 0x90, 60, 0},
                                                  {100, 0xB0, 11, 127},
                                                  {200, 0xB0, 11, 64}}));
}

TEST(VolumeToExpression, StyleSectionsLeaveTheSongAlone) {
  GsEngine e;
  // The "Main A" marker makes the song a style: neither its events nor its report lines change.
  SongBuilder().marker(0, "Main A").cc(0, 7, 90).note(10, 60, 100, 10).build(e);
  const auto before = Rows(e.SongEvents);
  const size_t lines = e.Report.size();
  e.VolumeToExpression();
  EXPECT_EQ(Rows(e.SongEvents), before);
  EXPECT_EQ(e.Report.size(), lines);
}

TEST(BanksToGeneralMidi, EveryBankSelectBecomesZero) {
  GsEngine e;
  SongBuilder().cc(0, 0, 8).cc(0, 32, 0).cc(0, 0, 0, 1).program(0, 5).note(0, 60, 100, 10).build(e);
  // All three bank selects are set to 0, the one already 0 among them, and the report counts 3.
  e.BanksToGeneralMidi();
  for (const Row& r : Rows(e.SongEvents))
    if (cell::Is(r, cell::Kind::Controller)) {
      EXPECT_EQ(r[3], 0);
    }
  EXPECT_EQ(e.Report.back(), "were changed 3 other banks to banks of General Midi");
}

TEST(RunValidation, StyleFilesSkipTheirSteps) {
  struct Case {
    bool style;
    std::vector<std::string> expected;
  } cases[] = {
      {false,
       {"were removed 0 unnecessary notes", "were removed redundant controllers",
        "the 'Change NRPN to CC' (71, 72, 73, 74, 75) was done", "were changed 0 RPN and 0 NRPN to Exclusive",
        "were changed 0 Exclusive to CC/PC", "the 'Volume to Expression' was done",
        "were removed 0 duplicates of controllers", "the 'Arrangement of initial controllers' was done",
        "were changed 0 other banks to banks of General Midi", "were removed 0 duplicates of notes",
        "GateTime correction was done - Gate Time MAX: 0 notes, Gate Time MIN: 0 notes, redundant NoteOff were "
        "removed: 0 notes"}},
      {true,
       {"were removed 0 unnecessary notes", "the 'Change NRPN to CC' (71, 72, 73, 74, 75) was done",
        "the 'Volume to Expression' was done", "were changed 0 other banks to banks of General Midi",
        "were removed 0 duplicates of notes",
        "GateTime correction was done - Gate Time MAX: 0 notes, Gate Time MIN: 0 notes, redundant NoteOff were "
        "removed: 0 notes"}},
  };
  // The RPN and bank options are on so that their steps run; a style writes 6 of the 11 report
  // lines, and progress is reported 12 times in either case, ending at 12.
  for (const Case& c : cases) {
    GsEngine e;
    e.Options.bRPNtoEx = true;
    e.Options.bBankToGS = true;
    SongBuilder().note(1920, 60, 100, 480).build(e);
    e.IsStyle = c.style;
    const size_t from = e.Report.size();
    std::vector<int> progress;
    EXPECT_TRUE(e.RunValidation([&](int n) { progress.push_back(n); }));
    EXPECT_EQ(e.ReportFrom(from), c.expected);
    EXPECT_EQ(progress.size(), 12u);
    EXPECT_EQ(progress.back(), 12);
  }
}

TEST(RunValidation, StopsAtAMalformedDictionaryValue) {
  GsEngine e("[MAIN]\nTEST=1\n[ControlChange]\n7=XX\n");
  // Velocity 2 against 127 falls below the threshold of 8, so the first step removes one note
  // before the bad value is read.
  SongBuilder().note(0, 60, 2, 10).note(0, 62, 127, 10, 0).build(e);
  const size_t from = e.Report.size();
  EXPECT_FALSE(e.RunValidation());
  const auto lines = e.ReportFrom(from);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "were removed 1 unnecessary notes");  // done before the error, stays done
  EXPECT_EQ(lines.back(),
            "error in the dictionary slownik.ini: [ControlChange] 7=XX is not a hexadecimal value, the step was "
            "stopped");
  // No step after the error runs, so the duplicate-notes line is missing.
  EXPECT_FALSE(HasLine(lines, "were removed 0 duplicates of notes"));
}

}  // namespace

namespace {

TEST(TimeSignatureOnBarLine, OnlyBarLinesOfTheMeterBeforeCount) {
  GsEngine e;
  SongBuilder()
      .timeSig(0, 4, 2)      // 0: on the bar line
      .timeSig(480, 3, 2)    // 1: beat 2 of 4/4: off
      .timeSig(1920, 3, 2)   // 2: bar 2 of 4/4
      .timeSig(2880, 6, 3)   // 3: 960 ticks into 3/4, whose bars are 1440 long: off
      .timeSig(3360, 6, 3)   // 4: 1920 + 1440: bar line of 3/4
      .note(4000, 60, 100, 10)
      .build(e);
  struct Case {
    int index, expected;
  } cases[] = {{0, 0x0402}, {1, -1}, {2, 0x0302}, {3, -1}, {4, 0x0603}, {5, -1}};
  // An index on a bar line gives the numerator in the high byte and the denominator in the low one
  // (4/2 gives 0x0402); any other index, including the note at 5, gives -1.
  for (const Case& c : cases) EXPECT_EQ(e.TimeSignatureOnBarLine(c.index), c.expected) << c.index;
}

TEST(ParametersToExclusive, IncrementAndDataEntryLsbOfTheBendRange) {
  GsEngine e;
  e.Options.bRPNtoEx = true;
  SongBuilder()
      .cc(0, 101, 0).cc(0, 100, 0).cc(10, 96, 0)  // +1 from the GS default (0x42)
      .cc(20, 38, 5)                               // LSB of RPN 0/0 with the conversion on: goes
      .cc(30, 101, 0).cc(30, 100, 1).cc(40, 6, 64).cc(50, 38, 0)  // fine tuning stays a data entry
      .end(60)
      .build(e);
  e.ParametersToExclusive();
  // The increment raises the GS default 0x42 to 0x43; checksum 0x40 + 0x21 + 0x10 + 0x43 = 180,
  // 180 % 128 = 52, and 128 - 52 = 76.
  const int sum = 0x40 + 0x21 + 0x10 + 0x43;
  // The message takes the tick of the increment, the selection at 0 and the LSB at 20 are gone,
  // and RPN 0/1 keeps its selection and data entries.
  EXPECT_EQ(Rows(e.SongEvents), (std::vector<Row>{{10, 240, 0x41, 0x10, 0x42, 0x12, 0x40, 0x21, 0x10, 0x43,
                                                   (128 - sum % 128) % 128, 0xF7},
                                                  {40, 0xB0, 101, 0},
                                                  {40, 0xB0, 100, 1},
                                                  {40, 0xB0, 6, 64},
                                                  {50, 0xB0, 38, 0}}));
  EXPECT_EQ(e.Report.back(), "were changed 1 RPN and 0 NRPN to Exclusive");
}

}  // namespace
