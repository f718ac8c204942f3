// INI files with the rules of Windows profile functions.
#include <gtest/gtest.h>

#include "files/IniFile.h"
#include "TempDir.h"

namespace {

// CRLF lines, a key that is repeated in another case, a section name with blanks and a section
// that comes back in other case.
const char* kText =
    "; a comment\r\n"
    "[Main]\r\n"
    "Test = 1\r\n"
    "Name=  \"quoted value\"  \r\n"
    "test=2\r\n"
    "Hex=$1F\r\n"
    "Hex2=0x10\r\n"
    "Bad=12abc\r\n"
    "\r\n"
    "[ other ]\r\n"
    "key=a=b\r\n"
    "[MAIN]\r\n"
    "Late=ignored\r\n";

TEST(IniFile, ReadsLikeProfileFunctions) {
  TIniFile ini;
  // Parsed from memory, with no file behind it.
  ini.LoadFromString(kText);
  struct Case {
    const char* section;
    const char* key;
    const char* value;  // "<def>" when missing
  } cases[] = {
      {"main", "TEST", "1"},               // case-insensitive, first key wins
      {"Main", "name", "quoted value"},    // blanks and one pair of quotes go
      {"OTHER", "key", "a=b"},             // only the first '=' splits
      {"Main", "late", "<def>"},           // a repeated section is not read
      {"none", "x", "<def>"},
  };
  for (const Case& c : cases) EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.value) << c.section << "/" << c.key;
  // "$1F" is hex 31 and "0x10" is 16; "12abc" is not a whole number, so the default -7 comes back.
  EXPECT_EQ(ini.ReadInteger("main", "hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("main", "hex2", 0), 16);
  EXPECT_EQ(ini.ReadInteger("main", "bad", -7), -7);
  // The first "Test" key holds "1", which reads as true.
  EXPECT_TRUE(ini.ReadBool("main", "test", false));
  EXPECT_TRUE(ini.SectionExists("other"));
  EXPECT_TRUE(ini.ValueExists("MAIN", "hex"));
  EXPECT_FALSE(ini.ValueExists("MAIN", "late"));
  // Keys of the first [Main] only, as written: the repeated "test" and the "Late" key of [MAIN]
  // are not listed.
  EXPECT_EQ(ini.ReadSection("main"), (std::vector<std::string>{"Test", "Name", "Hex", "Hex2", "Bad"}));
  // Names come as written but without blanks, and the repeated [MAIN] is not listed a second time.
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Main", "other"}));
}

TEST(IniFile, WriteChangesOneLineAndKeepsTheRest) {
  TempDir dir;
  TIniFile ini;
  ini.Load(dir.file("a.ini", std::string(kText)));
  // The line is written again as key=value without the blanks, using the spelling given in the
  // call.
  ini.WriteString("MAIN", "TEST", "5");      // replaces the first key in place
  ini.WriteString("other", "new", "x");      // appended to its section
  ini.WriteString("Fresh", "k", "v");        // new section at the end
  ASSERT_TRUE(ini.Save());
  const std::vector<uint8_t> bytes = TempDir::read(dir.path("a.ini"));
  const std::string text(bytes.begin(), bytes.end());
  // The new key goes after the last line of its section, and the new section follows a blank line
  // at the end of the file.
  EXPECT_EQ(text,
            "; a comment\r\n[Main]\r\nTEST=5\r\nName=  \"quoted value\"  \r\ntest=2\r\nHex=$1F\r\nHex2=0x10\r\n"
            "Bad=12abc\r\n\r\n[ other ]\r\nkey=a=b\r\nnew=x\r\n[MAIN]\r\nLate=ignored\r\n\r\n[Fresh]\r\nk=v\r\n");
  TIniFile again(dir.path("a.ini"));
  EXPECT_EQ(again.ReadInteger("main", "test", 0), 5);
}

TEST(IniFile, MissingFileReadsAsEmpty) {
  // The folder does not exist, so reads give defaults and Save fails.
  TIniFile ini("/nonexistent/folder/x.ini");
  EXPECT_FALSE(ini.Exists());
  EXPECT_EQ(ini.ReadString("a", "b", "d"), "d");
  EXPECT_FALSE(ini.Save());
}

TEST(IniFile, ParseInteger) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"42", true, 42},      {"-3", true, -3},     {"$FF", true, 255},      {"$FFFFFFFF", true, -1},
               {"0x7f", true, 127},   {"", false, 0},       {"x", false, 0},         {"99999999999", false, 0},
               {" 7 ", true, 7},      {"$", false, 0},      {"-2147483648", true, -2147483647 - 1}};
  for (const Case& c : cases) {
    int v = 0;
    EXPECT_EQ(TIniFile::ParseInteger(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
