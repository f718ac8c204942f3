// Syllables placed on a melody's notes, and lyrics as LRC.
#include <gtest/gtest.h>

#include "text/Lyrics.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

// Lyric events as (tick, text).
std::vector<std::pair<int64_t, std::string>> Lyrics(const TSongContainer& song) {
  std::vector<std::pair<int64_t, std::string>> out;
  int64_t tick = 0;
  for (const TEventTab& e : song.SongEvents) {
    tick += e[0];
    if (e[1] == status::Lyric) out.emplace_back(tick, cell::TextBytes(e));
  }
  return out;
}

// Seven onsets on channel 1, the fifth a chord of two notes; channel 2 and a
// note before bar 1 of the range must not count.
SongBuilder Melody() {
  SongBuilder b;
  const int64_t at[] = {480, 960, 1440, 1920, 2400, 2880, 3360};
  for (int64_t t : at) b.note(t, 60, 90, 240, 0);
  b.note(2400, 64, 90, 240, 0);  // struck with the fifth
  b.note(600, 50, 90, 100, 1);   // another channel
  b.note(100, 62, 90, 100, 0);   // before the range
  return b;
}

TEST(PlaceSyllablesOnNotes, OnePerOnsetInOrderAndTheRestReported) {
  const std::vector<std::string> twinkle = lyrics::CutSyllables({"Twin-kle twin-kle lit-tle star"});
  ASSERT_EQ(twinkle.size(), 7u);
  std::vector<std::string> eight = twinkle;
  eight.back() = "star ";
  eight.push_back("end\r");
  std::vector<std::string> six(twinkle.begin(), twinkle.begin() + 6);
  struct Case {
    const char* name;
    std::vector<std::string> syllables;
    int placed, syllablesLeft, notesLeft;
  } cases[] = {
      {"seven on seven", twinkle, 7, 0, 0},
      {"eight on seven: the eighth is reported", eight, 7, 1, 0},
      {"six on seven: a note is reported", six, 6, 0, 1},
  };
  const int64_t onsets[] = {480, 960, 1440, 1920, 2400, 2880, 3360};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine song;
    Melody().build(song);
    const TEventList before = song.SongEvents;
    const lyrics::TNotePlacement r = lyrics::PlaceSyllablesOnNotes(song, c.syllables, 0, 480, 4000);
    EXPECT_EQ(r.Result, lyrics::InsertResult::Done);
    EXPECT_EQ(r.Placed, c.placed);
    EXPECT_EQ(r.SyllablesLeft, c.syllablesLeft);
    EXPECT_EQ(r.NotesLeft, c.notesLeft);
    const auto placed = Lyrics(song);
    ASSERT_EQ(static_cast<int>(placed.size()), c.placed);
    for (int k = 0; k < c.placed; ++k) {
      EXPECT_EQ(placed[static_cast<size_t>(k)].first, onsets[k]);
      EXPECT_EQ(placed[static_cast<size_t>(k)].second, c.syllables[static_cast<size_t>(k)]);
    }
    // One undo step takes them all back.
    song.RestoreUndo();
    EXPECT_EQ(song.SongEvents, before);
  }
}

TEST(PlaceSyllablesOnNotes, RefusedWithoutNotesOrWithAnUnstorableSyllable) {
  struct Case {
    const char* name;
    std::vector<std::string> syllables;
    int channel;
    lyrics::InsertResult result;
  } cases[] = {
      {"a channel without notes", {"la"}, 5, lyrics::InsertResult::NoRoom},
      {"an empty syllable", {"la", ""}, 0, lyrics::InsertResult::BadSyllable},
      {"nothing to place", {}, 0, lyrics::InsertResult::NothingToInsert},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine song;
    Melody().build(song);
    const TEventList before = song.SongEvents;
    EXPECT_EQ(lyrics::PlaceSyllablesOnNotes(song, c.syllables, c.channel, 0, 4000).Result, c.result);
    EXPECT_EQ(song.SongEvents, before);
  }
}

TEST(LrcTime, HundredthsRounded) {
  struct Case {
    double ms;
    const char* text;
  } cases[] = {{0, "00:00.00"}, {1234.4, "00:01.23"}, {1235, "00:01.24"}, {61005, "01:01.01"}, {-5, "00:00.00"},
               {6000000, "100:00.00"}};
  for (const Case& c : cases) EXPECT_EQ(lyrics::LrcTime(c.ms), c.text) << c.ms;
}

TEST(LyricsToLrc, EachLineAtItsFirstSyllableThroughATempoChange) {
  // 480 ticks a quarter: 120 BPM (500 ms) until tick 960, then 60 BPM (1000 ms).
  SongBuilder b;
  b.tempo(0, 500000).tempo(960, 1000000);
  b.lyric(480, "Twin").lyric(720, "kle ").lyric(1440, "star\r");  // the tempo changes inside the line
  b.lyric(1920, "\rhow ").lyric(2400, "I");
  TestEngine song;
  b.build(song);
  // 480 -> 500 ms, 720 -> 750, 1440 -> 1000 + 1000 = 2000, 1920 -> 3000, 2400 -> 4000.
  EXPECT_EQ(lyrics::LyricsToLrc(song),
            "[00:00.50]<00:00.50>Twin<00:00.75>kle <00:02.00>star\n"
            "[00:03.00]<00:03.00>how <00:04.00>I\n");
}

// Blanks after a syllable's line end are never seen: no timed blank line for
// them (twinkle.kar's "are./ "), in either convention.
TEST(LyricsToLrc, BlanksAfterALineEndOpenNoLine) {
  const std::string expected = "[00:00.50]<00:00.50>How <00:00.75>I <00:01.00>won<00:01.25>der <00:01.50>what\n"
                               "[00:01.75]<00:01.75>you <00:02.00>are.\n"
                               "[00:02.25]<00:02.25>Up\n";
  const char* const words[] = {"How ", "I ", "won", "der ", "what", "/you ", "are./ ", "Up"};
  TestEngine lyric, soft;
  SongBuilder l, t;
  t.text(0, 0x01, "@KMIDI KARAOKE FILE");
  for (int k = 0; k < 8; ++k) {
    std::string w = words[k];
    t.text(480 + 240 * k, 0x01, w);
    for (char& c : w)
      if (c == '/') c = '\r';
    l.lyric(480 + 240 * k, w);
  }
  l.build(lyric);
  t.build(soft);
  EXPECT_EQ(lyrics::LyricsToLrc(lyric), expected);
  EXPECT_EQ(lyrics::LyricsToLrc(soft), expected);
}

TEST(LrcLines, TimesAndTagsComeOffTheLines) {
  const std::string file =
      "\xEF\xBB\xBF[ti:Twinkle]\r\n[ar:Trad.]\n"
      "[00:00.50]<00:00.50>Twin<00:00.75>kle <00:02.00>star\n"
      "\n"
      "[00:03.00]How I [wonder]\n"
      "plain line\n";
  std::vector<std::string> times;
  const std::vector<std::string> lines = lyrics::LrcLines(lyrics::TextFileToUtf8(file), &times);
  EXPECT_EQ(lines, (std::vector<std::string>{"Twinkle star", "How I [wonder]", "plain line"}));
  EXPECT_EQ(times, (std::vector<std::string>{"00:00.50", "00:03.00", ""}));
}

}  // namespace

namespace {
// Every range tool takes the same events of "002-01 thru 003-01": those from
// its first tick up to, not including, its last.  A note or lyric on the
// "thru" beat belongs to the next range.
TEST(RangeRule, EveryToolTakesFromUpToNotIncludingTheEnd) {
  const int64_t from = 1920, to = 3840;  // 002-01 and 003-01 at 480 ticks in 4/4
  struct Case {
    int64_t tick;
    bool taken;
  } cases[] = {{from - 1, false}, {from, true}, {to - 1, true}, {to, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tick);
    auto song = [&c](TestEngine& e, bool withLyric) {
      SongBuilder b;
      b.note(c.tick, 60, 90, 10).note(5000, 62, 90, 10);
      if (withLyric) b.lyric(c.tick, "la");
      b.build(e);
    };
    TestEngine read;
    song(read, true);
    EXPECT_EQ(!lyrics::NoteOnsets(read, 0, from, to).empty(), c.taken) << "syllables on notes";
    EXPECT_EQ(!lyrics::LyricsInRange(read, from, to).empty(), c.taken) << "karaoke copy and shift";
    TestEngine placed;
    song(placed, false);
    EXPECT_EQ(lyrics::PlaceSyllablesOnNotes(placed, {"la"}, 0, from, to).Placed, c.taken ? 1 : 0) << "On notes";
    TestEngine deleted;
    song(deleted, true);
    EXPECT_EQ(deleted.DeleteMetaRange(from, to, 5), c.taken ? 1 : 0) << "karaoke delete";
    TestEngine moved;
    song(moved, false);
    moved.TransposeRange(from, to, 127, 0, 12, 0);  // the multi-editor's and solfex range's transposition
    bool transposed = false;
    for (const TEventTab& e : moved.SongEvents) transposed |= cell::IsNoteOn(e) && e[2] == 72;
    EXPECT_EQ(transposed, c.taken) << "multi-editor";
  }
}
}  // namespace
