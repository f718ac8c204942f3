// The Super Revoice map's value forms and its export and import.
#include <gtest/gtest.h>

#include "files/IniFile.h"
#include "gs/RevoiceMap.h"

namespace {

TIniFile FromText(const std::string& text) {
  TIniFile ini;
  ini.LoadFromString(text);
  return ini;
}

TEST(RevoiceMap, EntryForms) {
  struct Case {
    const char* text;
    revoice::TEntry entry;
    bool replaces;
  } cases[] = {
      {"EC080019", {-20, 8, 0, 25}, true},
      {"64000000", {100, 0, 0, 0}, true},
      {"9C7F7F7F", {-100, 127, 127, 127}, true},
      {"00000080", {0, 0, 0, 0x80}, false},
      {"00800005", {0, 0x80, 0, 5}, false},
  };
  for (const Case& c : cases) {
    const TIniFile map = FromText(std::string("[STOPIEN1]\n000000=") + c.text + "\n");
    const revoice::TEntry e = revoice::ReadEntry(map, revoice::kLevel1, 0, {});
    EXPECT_EQ(e, c.entry) << c.text;
    EXPECT_EQ(e.Text(), c.text);
    EXPECT_EQ(e.Replaces(), c.replaces) << c.text;
  }
  // Missing, not hexadecimal, or longer than 8 digits: the fallback.
  const TIniFile map = FromText("[STOPIEN1]\n000001=xyz\n000002=123456789\n00007F=$12\n");
  const revoice::TEntry none{0, 0, 0, 7};
  for (int program : {0, 1, 2, 127}) EXPECT_EQ(revoice::ReadEntry(map, revoice::kLevel1, program, none), none);
  EXPECT_EQ(revoice::ProgramKey(127), "00007F");
}

// What an export writes reads back, through import, as the very same file.
TEST(RevoiceMap, ExportThenImportLeavesTheMapAsItWas) {
  const std::string text =
      "; comment before the first section\r\n[GLOBAL]\r\nVOLUME=5A\r\nREVERB=2850\r\n\r\n[STOPIEN1]\r\n"
      "000000=EC080019\r\n000001=00000001\r\n\r\n[STOPIEN2]\r\n000000=00080000\r\n\r\n[DRUM]\r\n000000=00000008\r\n";
  TIniFile map = FromText(text);
  const std::string exported = revoice::ExportText(map);
  EXPECT_EQ(exported,
            "[STOPIEN1]\r\n000000=EC080019\r\n000001=00000001\r\n[STOPIEN2]\r\n000000=00080000\r\n"
            "[DRUM]\r\n000000=00000008\r\n[GLOBAL]\r\nVOLUME=5A\r\nREVERB=2850\r\n");
  EXPECT_EQ(revoice::Import(map, FromText(exported)), 4);
  EXPECT_EQ(map.ToString(), text);
}

// Only the sections the imported file brings are replaced, whole; values are
// cut to 8 characters.
TEST(RevoiceMap, ImportReplacesOnlyTheSectionsItBrings) {
  TIniFile map = FromText(
      "[GLOBAL]\nVOLUME=5A\n\n[STOPIEN1]\n000000=00000000\n000001=00000001\n\n[STOPIEN2]\n000000=00080000\n"
      "\n[DRUM]\n000000=00000000\n");
  EXPECT_EQ(revoice::Import(map, FromText("[STOPIEN1]\n000002=EC0800190000\n[OTHER]\nx=1\n")), 1);
  EXPECT_EQ(map.ReadSectionValues(revoice::kLevel1),
            (std::vector<std::pair<std::string, std::string>>{{"000002", "EC080019"}}));
  EXPECT_EQ(map.ReadString(revoice::kLevel2, "000000"), "00080000");
  EXPECT_EQ(map.ReadString(revoice::kDrum, "000000"), "00000000");
  EXPECT_EQ(map.ReadString(revoice::kGlobal, "VOLUME"), "5A");
  EXPECT_FALSE(map.SectionExists("OTHER"));
  // An empty section in the file empties the map's; a section the map lacks is added.
  TIniFile bare = FromText("[GLOBAL]\nVOLUME=5A\n");
  EXPECT_EQ(revoice::Import(bare, FromText("[GLOBAL]\n[DRUM]\n000019=00000019\n")), 2);
  EXPECT_TRUE(bare.ReadSection(revoice::kGlobal).empty());
  EXPECT_EQ(bare.ReadString(revoice::kDrum, "000019"), "00000019");
}

}  // namespace
