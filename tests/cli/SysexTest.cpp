// solfex sysex describe and fix as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "SongEngine.h"
#include "files/IniFile.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "gs/SysExDef.h"
#include "TempDir.h"

namespace {

TEST(SysexCommand, DescribesNameAddressValueAndChecksum) {
  // Bytes are hex in either case, and one digit is allowed; F0 is added in front and F7 at the end
  // where missing, and each F7 ends a message. Checksum example: 40 1A 15 01 sums to 112, and 128
  // - 112 = 16, so 00 is wrong and 10 is right.
  struct Case {
    const char* args;
    const char* expected;
  } cases[] = {
      {"41 10 42 12 40 00 7F 00 41 F7",
       "F0 41 10 42 12 40 00 7F 00 41 F7\n  name:     GS Reset\n  address:  40 00 7F\n  value:    00\n"
       "  checksum: 41 right\n"},
      {"F0 41 10 42 12 40 1A 15 01 00 F7",
       "F0 41 10 42 12 40 1A 15 01 00 F7\n  name:     Use For Rhythm Part\n  part:     11\n  address:  40 1A 15\n"
       "  value:    01 = MAP1\n  checksum: 00 wrong, should be 10\n"},
      {"41 10 42 12 40 01 7E 01 40",  // the file has no such parameter; F7 added
       "F0 41 10 42 12 40 01 7E 01 40 F7\n  name:     unknown\n  address:  40 01 7E\n  value:    01\n"
       "  checksum: 40 right\n"},
      {"7e 7f 9 1 F7 7F 7F 04 01 00 64 F7",  // two messages
       "F0 7E 7F 09 01 F7\n  name:     GM System On\nF0 7F 7F 04 01 00 64 F7\n  name:     Universal Master Volume\n"
       "  value:    64 = 100\n"},
      {"00 20 33 01 F7", "F0 00 20 33 01 F7\n  name:     unknown\n"},
  };
  for (const Case& c : cases) {
    const ShellRun run = Shell(SolfexExe() + " sysex describe " + c.args);
    EXPECT_EQ(run.status, 0) << c.args;
    EXPECT_EQ(run.output, c.expected) << c.args;
  }
}

TEST(SysexCommand, UsageErrors) {
  TempDir dir;
  const std::string song = dir.file("s.mid", SongBuilder().sysex(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}).smf0());
  // A missing subcommand, missing bytes, a non-hex byte, an unknown subcommand, and fix without
  // its input or without -o are all usage errors; a song that does not load gives status 1.
  for (const std::string& args : {std::string(" sysex"), std::string(" sysex describe"),
                                  std::string(" sysex describe 41 zz F7"), std::string(" sysex check 41"),
                                  " sysex fix " + song, " sysex fix -o " + dir.path("o.mid")})
    EXPECT_EQ(Shell(SolfexExe() + args).status, 2) << args;
  EXPECT_EQ(Shell(SolfexExe() + " sysex describe --song " + dir.file("junk.mid", std::string("junk"))).status, 1);
}

TEST(SysexCommand, FixSetsEveryRolandChecksumRight) {
  TempDir dir;
  // Of the three Roland messages, the first (00) and third (7F) are wrong. The second is right: 40
  // 11 15 01 sums to 103, and 128 - 103 = 25 = 0x19. The Yamaha message is left as it is.
  const std::string song = dir.file("s.mid", SongBuilder()
                                                 .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00, 0xF7})
                                                 .note(0, 60, 100, 480)
                                                 .sysex(480, {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x01, 0x19, 0xF7})
                                                 .sysex(480, {0x41, 0x10, 0x42, 0x12, 0x40, 0x1A, 0x15, 0x02, 0x7F, 0xF7})
                                                 .sysex(960, {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7})
                                                 .smf0());
  const std::string out = dir.path("fixed.mid");
  const ShellRun run = Shell(SolfexExe() + " sysex fix " + song + " -o " + out);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("2 Roland checksums set right"), std::string::npos) << run.output;
  TSongEngine before, after;
  before.LoadSmf(song);
  after.LoadSmf(out);
  ASSERT_TRUE(after.IsValid);
  // Fixing may change no event but by its checksum: every event must equal the input's after the
  // library's own checksum fix.
  ASSERT_EQ(after.SongEvents.size(), before.SongEvents.size());
  for (size_t i = 0; i < after.SongEvents.size(); ++i) {
    TEventTab expected = before.SongEvents[i];
    TMidiSong::FixRolandChecksum(expected);
    EXPECT_EQ(after.SongEvents[i], expected) << i;
  }
  // e[11] is the checksum byte. 40 00 7F 00 sums to 191, 191 mod 128 = 63, and 128 - 63 = 65 =
  // 0x41; at index 4, the 40 1A 15 02 message sums to 113, which gives 15 = 0x0F.
  EXPECT_EQ(after.SongEvents[0][11], 0x41);
  EXPECT_EQ(after.SongEvents[4][11], 0x0F);
}

// Every SysEx of the real songs, described by one run over the whole corpus:
// no crash, one description per message, Roland parameters named by the
// definition file or "unknown".
TEST(SysexCommand, DescribesEverySysExOfTheCorpus) {
  const char* dir = std::getenv("SOLFEX_CORPUS");
  if (!dir || !std::filesystem::is_directory(dir)) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  // The test takes the names it expects from this definition file.
  TIniFile def(DataDir() + "exclusive.ini");
  std::string files;
  std::vector<std::string> expected;  // the name line of every message, in order
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    TSongEngine song;
    song.LoadSmf(entry.path().string());
    if (!song.IsValid) continue;
    // Only songs that load are passed on, so the run should describe exactly the messages
    // collected here.
    files += " '" + entry.path().string() + "'";
    for (const TEventTab& e : song.SongEvents) {
      if (!cell::IsSysEx(e)) continue;
      // A Roland message has at least four data bytes with 0x41 as the first byte after F0; drum
      // parameters are named with their key in front.
      if (sysex::DataCount(e) >= 4 && e[3] == 0x41) {
        const sysex::TRolandKey key = sysex::RolandKeyOf(e);
        const sysex::TDefinition found = sysex::DefinitionOf(&def, key);
        const std::string prefix =
            key.Kind == sysex::ParamKind::Drum ? "Drum " + std::to_string(key.DrumKey) + ": " : "";
        expected.push_back("  name:     " + (found.Found ? prefix + found.Name : std::string("unknown")));
      } else {
        // A placeholder that keeps positions aligned; for these messages only the number of name
        // lines is checked.
        expected.push_back("");  // named by the engine's own tables
      }
    }
  }
  ASSERT_FALSE(expected.empty());
  // One command runs over every file, with the paths quoted.
  const ShellRun run = Shell(SolfexExe() + " sysex describe --song" + files);
  ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
  std::istringstream lines(run.output);
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("  name:     ", 0) == 0) names.push_back(line);
  ASSERT_EQ(names.size(), expected.size());
  for (size_t i = 0; i < names.size(); ++i) {
    if (!expected[i].empty()) {
      EXPECT_EQ(names[i], expected[i]) << i;
    }
  }
}

}  // namespace
