// Lookups of the instrument definition and drum key names.
#include <gtest/gtest.h>

#include "text/EventListText.h"
#include "gs/InstrumentDef.h"
#include "MidiSong.h"
#include "SongBuilder.h"

namespace {
const char* kDef =
    "[MAIN]\nTEST=1\nKey[0,25]=E\n"
    "[VOICE]\nPatch[0]=Cap\nbank[8]=Var8\nPatch[1024]=V1024\nPatch[130]=V130\nPatch[x]=Bad\nPatch[65535]=Bad\n"
    "[DRUM]\nPatch[0]=Sets\nPatch[oops]=Bad\n"
    "[Cap]\n0=Piano 1\n1=X\n4=E.Piano 1\n"
    "[Var8]\n4=Detuned EP 1\n"
    "[V1024]\n5=Detuned EP 2\n"
    "[V130]\n0=Bank 130 piano\n"
    "[Bad]\n4=never listed\n"
    "[Sets]\n0=STANDARD\n25=TR-808\n26=X\n"
    "[LayerVoice]\n000030=40,80,127,\n000031=40,80,127\n000032=\n"
    "[LayerDrum]\n1924=64;127;\n";

struct DefFixture : ::testing::Test {
  InstrumentDefFile def;
  void SetUp() override { ASSERT_TRUE(def.OpenText(kDef)); }
};
}  // namespace

TEST_F(DefFixture, CapitalListSkipsProgramsNamedX) {
  const auto list = def.CapitalPrograms();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].number, 0);
  EXPECT_EQ(list[1].number, 4);
  EXPECT_EQ(list[1].name, "E.Piano 1");
}

TEST_F(DefFixture, VariationsFollowFileOrderAndSkipMalformedKeys) {
  const auto v = def.Variations(4);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].msb, 0);
  EXPECT_EQ(v[0].lsb, 0);
  EXPECT_EQ(v[1].msb, 0);
  EXPECT_EQ(v[1].lsb, 8);
  EXPECT_EQ(v[1].name, "Detuned EP 1");
  // A program missing from one bank is listed only where it exists.
  EXPECT_EQ(def.Variations(5).size(), 1u);
  EXPECT_EQ(def.Variations(5)[0].msb, 8);
}

TEST_F(DefFixture, DrumBanksAndSets) {
  const auto banks = def.DrumBanks();
  ASSERT_EQ(banks.size(), 1u);
  EXPECT_EQ(banks[0].name, "Sets");
  const auto sets = def.DrumSets("Sets");
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[1].number, 25);
  EXPECT_EQ(def.DrumKeyMap(0, 25), "E");
  EXPECT_EQ(def.DrumKeyMap(0, 26), "X");
}

TEST_F(DefFixture, VoiceNamesFallBackToValue) {
  struct Case {
    int bank, program;
    const char* name;
  } cases[] = {{0, 0, "Piano 1"}, {130, 0, "Bank 130 piano"}, {1024, 5, "Detuned EP 2"},
               {1024, 6, "value"}, {77, 0, "value"}};
  for (const Case& c : cases) EXPECT_EQ(def.VoiceName(c.bank, c.program), c.name) << c.bank << "/" << c.program;
}

TEST_F(DefFixture, LayerLists) {
  struct Case {
    int msb, lsb, program;
    std::vector<int> layers;
  } cases[] = {
      {0, 0, 48, {40, 80, 127}},  // trailing separator: three layers
      {0, 0, 49, {40, 80}},       // without it the last number is lost
      {0, 0, 50, {}},             // present but empty
      {0, 0, 51, {127}},          // missing: default "127,"
  };
  for (const Case& c : cases) EXPECT_EQ(def.VoiceLayers(c.msb, c.lsb, c.program), c.layers) << c.program;
  EXPECT_EQ(def.DrumLayers(25, 36), (std::vector<int>{64, 127}));
  EXPECT_EQ(def.DrumLayers(0, 36), (std::vector<int>{127}));
}

TEST(InstrumentDef, KeysAndBracketNumbers) {
  EXPECT_EQ(InstrumentDefFile::VoiceLayerKey(0, 0, 48), "000030");
  EXPECT_EQ(InstrumentDefFile::VoiceLayerKey(8, 1, 127), "08017F");
  EXPECT_EQ(InstrumentDefFile::DrumLayerKey(25, 36), "1924");
  struct Case {
    const char* key;
    bool ok;
    int number;
  } cases[] = {{"Patch[0]", true, 0},   {"anything[1024]", true, 1024}, {"Patch[]", false, 0},
               {"Patch[12a]", false, 0}, {"Patch[65535]", false, 0},    {"Patch[7", false, 0},
               {"Patch7]", false, 0},    {"P[1][2]", true, 1}};
  for (const Case& c : cases) {
    int n = -1;
    EXPECT_EQ(InstrumentDefFile::BracketNumber(c.key, n), c.ok) << c.key;
    if (c.ok) {
      EXPECT_EQ(n, c.number) << c.key;
    }
  }
}

TEST(InstrumentDef, DrumKeyNames) {
  DrumKeyFile keys;
  keys.OpenText("[e]\n36=Kick\n");
  EXPECT_EQ(keys.InstrumentName("E", 36, "---"), "Kick");  // letter case does not matter
  EXPECT_EQ(keys.InstrumentName("E", 37, "---"), "---");
  EXPECT_EQ(keys.InstrumentName("X", 36, "X"), "X");
}

TEST(InstrumentDef, MissingOrInvalidFileGivesDefaults) {
  InstrumentDefFile def;
  EXPECT_FALSE(def.Open("/nonexistent/none.def"));
  EXPECT_TRUE(def.CapitalPrograms().empty());
  EXPECT_EQ(def.VoiceName(0, 0), "value");
  EXPECT_EQ(def.SysExDefName(), "exclusive.ini");
  EXPECT_FALSE(def.OpenText("[MAIN]\nTEST=0\n"));
}

// A program change after bank select 8/0 on its channel is named from Patch[1024].
TEST_F(DefFixture, ProgramChangeUsesBankOfItsChannel) {
  TMidiSong song;
  SongBuilder()
      .cc(0, 0, 8, 0)
      .cc(0, 32, 0, 0)
      .cc(0, 0, 1, 1)  // another channel's bank does not count
      .program(10, 5, 0)
      .program(10, 5, 1)
      .cc(20, 0, 1, 0)
      .cc(20, 32, 2, 0)
      .program(30, 0, 0)
      .build(song);
  TEventListText text(song);
  text.Instruments = &def;
  EXPECT_EQ(text.Data(3), "Detuned EP 2 [6]");
  EXPECT_EQ(text.Data(4), "value [6]");
  EXPECT_EQ(text.Data(7), "Bank 130 piano [1]");
}

// A program change on a rhythm part names a drum set: channel 10, and any
// channel a GS "use for rhythm part" message makes one, from that point on.
TEST_F(DefFixture, ProgramChangeOnARhythmPartNamesADrumSet) {
  // GS: use for rhythm part of the part of `block` (0x10 = channel 10, 0x11 =
  // channel 1, 0x1A = channel 11): 1 map 1, 0 off.
  auto rhythmPart = [](int block, int map) {
    std::vector<int32_t> d = {0x41, 0x10, 0x42, 0x12, 0x40, block, 0x15, map, 0, 0xF7};
    const int sum = 0x40 + block + 0x15 + map;
    d[8] = (128 - sum % 128) % 128;
    return d;
  };
  TMidiSong song;
  SongBuilder()
      .program(0, 25, 9)                  // 0: channel 10
      .program(0, 25, 0)                  // 1: channel 1, a melody part
      .sysex(10, rhythmPart(0x11, 1))     // 2: channel 1 becomes a rhythm part
      .sysex(10, rhythmPart(0x10, 0))     // 3: channel 10 a melody part
      .program(20, 25, 0)                 // 4
      .program(20, 25, 9)                 // 5
      .cc(30, 0, 8, 0)                    // 6: a bank without its own drum list
      .program(40, 0, 0)                  // 7
      .program(40, 3, 0)                  // 8: no such set
      .build(song);
  TEventListText text(song);
  text.Instruments = &def;
  struct Case {
    int index;
    const char* data;
  } cases[] = {{0, "TR-808 [26]"}, {1, "value [26]"}, {4, "TR-808 [26]"},
               {5, "value [26]"},  {7, "STANDARD [1]"}, {8, "value [4]"}};
  for (const Case& c : cases) EXPECT_EQ(text.Data(c.index), c.data) << c.index;
  EXPECT_TRUE(text.RhythmPartBefore(2, 9));
  EXPECT_FALSE(text.RhythmPartBefore(4, 9));
  EXPECT_TRUE(text.RhythmPartBefore(4, 0));
}

TEST(InstrumentDef, ShippedDefinitionsAreUsable) {
  const std::string dir = ExecutableDir();
  InstrumentDefFile gs;
  ASSERT_TRUE(gs.Open(dir + "instrdef/SC-88pro.def"));
  EXPECT_EQ(gs.CapitalPrograms().size(), 128u);
  EXPECT_EQ(gs.VoiceName(8 * 128, 0), "Piano 1w");
  EXPECT_GE(gs.Variations(0).size(), 3u);
  DrumKeyFile keys;
  ASSERT_TRUE(keys.Open(dir + "drumkey.ini"));
  for (const auto& bank : gs.DrumBanks())
    for (const auto& set : gs.DrumSets(bank.name)) {
      const std::string map = gs.DrumKeyMap(bank.number, set.number);
      EXPECT_NE(map, "X") << set.name;
      EXPECT_NE(keys.InstrumentName(map, 40, "---"), "---") << map;
    }
  InstrumentDefFile gm;
  EXPECT_TRUE(gm.Open(dir + "instrdef/GM.def"));
  EXPECT_EQ(gm.CapitalPrograms().size(), 128u);
}
