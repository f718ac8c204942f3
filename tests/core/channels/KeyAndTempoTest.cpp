// A song moved to another key and tempo: which notes move, the key
// signatures' new spelling, the tempi, and the refusal that changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "channels/KeyAndTempo.h"
#include "channels/KeyStats.h"
#include "NoteView.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

using Bytes = std::vector<int32_t>;

Bytes RhythmPart(int channel, int map) {
  const std::vector<int32_t> d = GsRhythmPartData(channel, map);
  return Bytes(d.begin() + 1, d.end());
}

// Key names as musicians write them; minor keys in lower case.
const std::map<std::string, int>& Sharps() {
  static const std::map<std::string, int> m{
      {"Cb", -7}, {"Gb", -6}, {"Db", -5}, {"Ab", -4}, {"Eb", -3}, {"Bb", -2}, {"F", -1}, {"C", 0},
      {"G", 1},   {"D", 2},   {"A", 3},   {"E", 4},   {"B", 5},   {"F#", 6},  {"C#", 7},
      {"ab", -7}, {"eb", -6}, {"bb", -5}, {"f", -4},  {"c", -3},  {"g", -2},  {"d", -1}, {"a", 0},
      {"e", 1},   {"b", 2},   {"f#", 3},  {"c#", 4},  {"g#", 5},  {"d#", 6},  {"a#", 7}};
  return m;
}
bool IsMinor(const std::string& name) { return std::islower(static_cast<unsigned char>(name[0])) != 0; }

TEST(MovedKeySignature, EveryKeyMajorAndMinor) {
  struct Case {
    const char* from;
    int semitones;
    const char* to;
  } cases[] = {
      // up a minor third: the fifteen major keys, then the fifteen minor ones
      {"Cb", 3, "D"},  {"Gb", 3, "A"},  {"Db", 3, "E"},  {"Ab", 3, "B"},  {"Eb", 3, "F#"}, {"Bb", 3, "Db"},
      {"F", 3, "Ab"},  {"C", 3, "Eb"},  {"G", 3, "Bb"},  {"D", 3, "F"},   {"A", 3, "C"},   {"E", 3, "G"},
      {"B", 3, "D"},   {"F#", 3, "A"},  {"C#", 3, "E"},
      {"ab", 3, "b"},  {"eb", 3, "f#"}, {"bb", 3, "c#"}, {"f", 3, "g#"},  {"c", 3, "d#"},  {"g", 3, "bb"},
      {"d", 3, "f"},   {"a", 3, "c"},   {"e", 3, "g"},   {"b", 3, "d"},   {"f#", 3, "a"},  {"c#", 3, "e"},
      {"g#", 3, "b"},  {"d#", 3, "f#"}, {"a#", 3, "c#"},
      // down a whole tone: the six-accidental key is spelled with flats
      {"Ab", -2, "Gb"}, {"E", -2, "D"}, {"C", -2, "Bb"}, {"f", -2, "eb"}, {"C#", -2, "B"}, {"Cb", -2, "A"},
      // whole octaves keep the key as written; twelve and one more moves it
      {"C#", 12, "C#"}, {"Cb", -24, "Cb"}, {"a#", 0, "a#"}, {"G", 15, "Bb"}, {"G", -9, "Bb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " by " + std::to_string(c.semitones));
    ASSERT_EQ(IsMinor(c.from), IsMinor(c.to));
    EXPECT_EQ(MovedKeySignature(Sharps().at(c.from), IsMinor(c.from), c.semitones), Sharps().at(c.to));
  }
}

int Tempo(const TEventTab& e) { return (e[3] << 16) | (e[4] << 8) | e[5]; }

TEST(ChangeKeyAndTempo, MelodicChannelsMoveRhythmPartsStay) {
  // channel 1 melody, 10 drums, 11 a GS rhythm part from tick 0, 3 made a
  // rhythm part in the middle of the song (its later notes stay), 12 made a
  // melodic part again after having been drums; poly pressure follows its note.
  TestEngine m;
  SongBuilder()
      .keySig(0, 1, 0).tempo(0, 500000).sysex(0, RhythmPart(10, 1))
      .note(0, 60, 100, 480, 0).event(100, 0xA0, {60, 50})
      .note(0, 36, 100, 100, 9)
      .note(0, 38, 100, 100, 10)
      .note(0, 64, 100, 100, 2).sysex(1000, RhythmPart(2, 1)).note(1100, 40, 100, 100, 2)
      .sysex(0, RhythmPart(11, 1)).note(10, 42, 100, 10, 11).sysex(1500, RhythmPart(11, 0)).note(1600, 50, 90, 10, 11)
      .tempo(1920, 400000).keySig(1920, -3, 1)
      .build(m);
  const TKeyTempoResult r = ChangeKeyAndTempo(m, 3, 80);
  ASSERT_TRUE(r.Done);
  EXPECT_EQ(r.Notes, 3);
  const std::vector<NoteSpan> expected{
      {0, 63, 0, 480}, {2, 67, 0, 100}, {9, 36, 0, 100}, {10, 38, 0, 100}, {11, 42, 10, 20},
      {2, 40, 1100, 1200}, {11, 53, 1600, 1610}};
  std::vector<NoteSpan> got = NotesOf(m);
  std::vector<NoteSpan> want = expected;
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
  std::vector<int> tempi, keys, pressure;
  for (const TEventTab& e : m.SongEvents) {
    if (e[1] == status::Tempo) tempi.push_back(Tempo(e));
    if (e[1] == status::KeySignature) keys.push_back(e[3] > 127 ? e[3] - 256 : e[3]);
    if ((e[1] & 0xF0) == 0xA0) pressure.push_back(e[2]);
  }
  EXPECT_EQ(tempi, (std::vector<int>{625000, 500000}));
  EXPECT_EQ(keys, (std::vector<int>{-2, 6}));  // G -> Bb, c -> d#
  EXPECT_EQ(pressure, (std::vector<int>{63}));
}

TEST(ChangeKeyAndTempo, ANoteOutOfRangeRefusesEverything) {
  struct Case {
    int semitones;
    int channel;  // the refused one, 0-15
    int64_t bar;
    int key;
  } cases[] = {
      {+8, 4, 3, 128},   // key 120 on channel 5 in bar 3
      {-6, 1, 2, -1},    // key 5 on channel 2 in bar 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.semitones);
    TestEngine m;
    SongBuilder()
        .tempo(0, 500000).keySig(0, 0).note(0, 60, 100, 100, 0)
        .note(1920, 5, 100, 100, 1).note(3840, 120, 100, 100, 4)
        .note(0, 127, 100, 10, 9)  // drums never refuse
        .build(m);
    const TEventList before = m.SongEvents;
    const TKeyTempoResult r = ChangeKeyAndTempo(m, c.semitones, 120);
    EXPECT_FALSE(r.Done);
    EXPECT_EQ(r.RefusedChannel, c.channel);
    EXPECT_EQ(r.RefusedBar, c.bar);
    EXPECT_EQ(r.RefusedKey, c.key);
    EXPECT_EQ(m.SongEvents, before);
  }
}

TEST(ChangeKeyAndTempo, TempoOnlyLeavesNotesAndKeysAlone) {
  TestEngine m;
  SongBuilder().tempo(0, 600000).keySig(0, 2, 0).note(0, 127, 100, 100, 0).build(m);
  const TKeyTempoResult r = ChangeKeyAndTempo(m, 0, 150);
  ASSERT_TRUE(r.Done);
  EXPECT_EQ(r.Tempi, 1);
  EXPECT_EQ(NotesOf(m), (std::vector<NoteSpan>{{0, 127, 0, 100}}));
  for (const TEventTab& e : m.SongEvents) {
    if (e[1] == status::Tempo) {
      EXPECT_EQ(Tempo(e), 400000);
    }
    if (e[1] == status::KeySignature) {
      EXPECT_EQ(e[3], 2);
    }
  }
}

}  // namespace
