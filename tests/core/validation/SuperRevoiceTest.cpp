// Super Revoice by a map: voices on two levels, volumes, reverb and chorus
// ranges, drum and bass sends, the marker text.
#include <gtest/gtest.h>

#include "files/IniFile.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

// Only the steps named switched on.
TIniFile Map(const std::string& steps, const std::string& more) {
  // Each of the five step switches goes into the GLOBAL section as 1 when its name occurs anywhere
  // in steps, else as 0. For example, steps "VolChck" gives VolChck=1 and the other four =0, and
  // an empty steps switches all of them off.
  std::string text = "[GLOBAL]\n";
  for (const char* s : {"VolChck", "RevChck", "ChrChck", "DrumBassChck", "VoiceChck"})
    text += std::string(s) + "=" + (steps.find(s) != std::string::npos ? "1" : "0") + "\n";
  TIniFile map;
  // The case's own sections and keys in more follow the GLOBAL section in the same text, so a
  // single load reads both.
  map.LoadFromString(text + more);
  return map;
}

// (channel, controller or -1 for program, value) of the channel messages.
std::vector<std::array<int, 3>> Controls(const TSongContainer& song) {
  std::vector<std::array<int, 3>> out;
  for (const TEventTab& e : song.SongEvents) {
    // A controller gives its controller number (e[2]) and value (e[3]). A program change gives -1
    // and its program (e[2]). Notes and all other events are skipped, so the expected lists hold
    // only these messages, in song order.
    if (cell::Is(e, cell::Kind::Controller)) out.push_back({cell::Channel(e), e[2], e[3]});
    if (cell::Is(e, cell::Kind::Program)) out.push_back({cell::Channel(e), -1, e[2]});
  }
  return out;
}

TEST(SuperRevoice, Voices) {
  // Each case gives a song, the map sections added to the switches, the channel messages expected
  // afterwards, and the "changed voice" report lines expected.
  struct Case {
    const char* name;
    SongBuilder song;
    std::string map;
    std::vector<std::array<int, 3>> expected;
    std::vector<std::string> report;
  } cases[] = {
      {"entry with both bank selects: bank, program, volume and the report",
       SongBuilder().cc(0, 0, 0).cc(0, 32, 0).program(0, 0).cc(0, 7, 100).note(10, 60, 90, 10),
       "[STOPIEN1]\n000000=EC080019\n",
       {{0, 0, 8}, {0, 32, 0}, {0, -1, 25}, {0, 7, 80}},
       {"changed voice 0-0-0 to 8-0-25 on channel No. 1"}},
      {"a later program change without bank selects is looked up on the song's own bank",
       SongBuilder().cc(0, 0, 0).cc(0, 32, 0).program(0, 0).note(10, 60, 90, 10).program(100, 0).note(110, 60, 90, 10),
       "[STOPIEN1]\n000000=EC080019\n",
       {{0, 0, 8}, {0, 32, 0}, {0, -1, 25}, {0, -1, 25}},
       {"changed voice 0-0-0 to 8-0-25 on channel No. 1"}},
      {"without bank selects only the program changes",
       SongBuilder().program(0, 0).cc(0, 7, 100).note(10, 60, 90, 10), "[STOPIEN1]\n000000=EC080019\n",
       {{0, -1, 25}, {0, 7, 100}}, {}},
      {"a bank 2 voice is not replaced",
       SongBuilder().cc(0, 0, 2).cc(0, 32, 0).program(0, 0).note(10, 60, 90, 10), "[STOPIEN1]\n000000=EC080019\n",
       {{0, 0, 2}, {0, 32, 0}, {0, -1, 0}}, {}},
      {"an entry of 0x80 never replaces", SongBuilder().program(0, 5).note(10, 60, 90, 10),
       "[STOPIEN1]\n000005=00008005\n", {{0, -1, 5}}, {}},
      {"two channels on one program: the louder takes level 1",
       SongBuilder().program(0, 0, 0).program(0, 0, 1).note(10, 60, 60, 10, 0).note(10, 64, 110, 10, 1),
       "[STOPIEN1]\n000000=00000001\n[STOPIEN2]\n000000=00000002\n", {{0, -1, 2}, {1, -1, 1}}, {}},
      {"drum channel by the drum map, other drums never",
       SongBuilder()
           .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x1A, 0x15, 0x01, 0x10, 0xF7})
           .program(0, 3, 9).program(0, 3, 10).note(10, 36, 90, 10, 9).note(10, 36, 90, 10, 10),
       "[DRUM]\n000003=00000000\n", {{9, -1, 0}, {10, -1, 3}}, {}},
  };
  // A fresh engine for each case keeps one case's song, report and revoice state out of the next
  // case.
  for (const Case& c : cases) {
    TestEngine e;
    c.song.build(e);
    // Report lines written while the song was built come before from and are left out of the
    // comparison.
    const size_t from = e.Report.size();
    // Only VoiceChck is on, so the volume, reverb, chorus and drum-bass steps cannot change the
    // controllers being compared.
    e.SuperRevoice(Map("VoiceChck", c.map));
    EXPECT_EQ(Controls(e), c.expected) << c.name;
    std::vector<std::string> report(e.Report.begin() + static_cast<long>(from), e.Report.end());
    // Only the "changed voice" lines are compared; any other report lines the revoice writes are
    // dropped.
    std::erase_if(report, [](const std::string& l) { return l.find("changed voice") == std::string::npos; });
    EXPECT_EQ(report, c.report) << c.name;
  }
}

TEST(SuperRevoice, VolumesAndSends) {
  // steps names the switches that are on, in any order, because Map matches them as substrings;
  // map holds the extra keys those steps read.
  struct Case {
    const char* name;
    SongBuilder song;
    std::string steps, map;
    std::vector<std::array<int, 3>> expected;
  } cases[] = {
      {"volumes to the target average", SongBuilder().cc(0, 7, 80).cc(0, 7, 120, 1).note(10, 60, 90, 10),
       "VolChck", "VOLUME=40\n", {{0, 7, 51}, {1, 7, 77}}},
      {"reverb range 20-60 into 40-80",
       SongBuilder().cc(0, 91, 20).cc(0, 91, 40, 1).cc(0, 91, 60, 2).note(10, 60, 90, 10), "RevChck",
       "REVERB=2850\n", {{0, 91, 40}, {1, 91, 60}, {2, 91, 80}}},
      {"equal sends go to the middle of the range", SongBuilder().cc(0, 93, 30).cc(0, 93, 30, 1).note(10, 60, 90, 10),
       "ChrChck", "CHORUS=2850\n", {{0, 93, 60}, {1, 93, 60}}},
      {"no send on a normal channel: the drum's stays",
       SongBuilder().cc(0, 91, 0, 9).note(10, 36, 90, 10, 9), "RevChck", "REVERB=2850\n", {{9, 91, 0}}},
      {"the bass's send lies outside the range of the normal channels and does not widen it",
       SongBuilder().cc(0, 91, 40).cc(0, 91, 60, 1).cc(0, 91, 5, 2).cc(0, 91, 100, 9)
           .note(10, 60, 90, 10, 0).note(10, 64, 90, 10, 1).note(10, 33, 90, 10, 2).note(10, 36, 90, 10, 9),
       "RevChck", "REVERB=2850\n", {{0, 91, 40}, {1, 91, 80}, {2, 91, 0}, {9, 91, 127}}},
      {"drum and bass sends",
       SongBuilder().cc(0, 91, 5, 9).cc(0, 93, 5, 9).cc(0, 91, 5, 2).cc(0, 93, 5, 2).cc(0, 91, 5, 0)
           .note(10, 36, 90, 10, 9).note(10, 33, 90, 10, 2).note(10, 60, 90, 10, 0),
       "DrumBassChck", "DRUMREV=30\nDRUMCHO=01\n",
       {{9, 91, 0x30}, {9, 93, 1}, {2, 91, 0}, {2, 93, 10}, {0, 91, 5}}},
  };
  for (const Case& c : cases) {
    TestEngine e;
    c.song.build(e);
    // Unlike the Voices test, each case here picks its own steps, so a case can show one step
    // working alone.
    e.SuperRevoice(Map(c.steps, c.map));
    EXPECT_EQ(Controls(e), c.expected) << c.name;
  }
}

// Revoicing the same song twice must still leave exactly one marker text, and that marker must sit
// on the event just before LastIndex().
TEST(SuperRevoice, MarkerTextOnce) {
  TestEngine e;
  SongBuilder().note(0, 60, 90, 10).build(e);
  const TIniFile map = Map("", "");
  e.SuperRevoice(map);
  e.SuperRevoice(map);
  int markers = 0;
  for (const TEventTab& ev : e.SongEvents)
    if (ev[1] == status::Text && cell::TextBytes(ev) == TSongEngine::RevoiceMarkerText()) ++markers;
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(e.SongEvents[e.LastIndex() - 1][1], status::Text);
}

}  // namespace
