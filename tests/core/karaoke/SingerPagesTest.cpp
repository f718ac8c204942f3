// The singer's view: pages, syllable times, count-in and title card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "text/Lyrics.h"
#include "SongBuilder.h"
#include "smf/SongOpen.h"
#include "TestEngine.h"
#include "karaoke/SingerPages.h"

namespace {

using namespace singer;

// Division 480, tempo 500000: one tick is 500/480 ms, a quarter 500 ms.
constexpr double kTickMs = 500.0 / 480;

std::string Row(const TFrameLine& line) {
  std::string s;
  for (const TFrameSyllable& syl : line.Syllables) s += syl.Text;
  return s;
}

std::vector<std::string> Rows(const TFrame& f) {
  std::vector<std::string> out;
  for (const TFrameLine& l : f.Lines) out.push_back(Row(l));
  return out;
}

// Six one-syllable lines a beat apart from tick 1920, melody notes under them.
SongBuilder SixLines() {
  SongBuilder b;
  const char* words[] = {"one\r", "two\r", "three\r", "four\r", "five\r", "six\r"};
  for (int i = 0; i < 6; ++i) {
    b.lyric(1920 + i * 480, words[i]);
    b.note(1920 + i * 480, 60, 100, 240);
  }
  return b;
}

TEST(SingerView, PagesAsTheKaraokePageTurnsThem) {
  TestEngine song;
  SixLines().build(song);
  struct Case {
    int lines;
    int64_t tick;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      // Two lines: the second line previews the next page's first one on top.
      {2, 1920, {"one", "two"}},
      {2, 2400, {"three", "two"}},
      {2, 2880 - lyrics::kCurrentLyricLead - 1, {"three", "two"}},
      {2, 2880 - lyrics::kCurrentLyricLead, {"three", "four"}},
      {3, 1920, {"one", "two", "three"}},
      {3, 2400, {"four", "two", "three"}},
      {3, 2880, {"four", "two", "three"}},
      {4, 2880, {"five", "", "three", "four"}},
      {4, 3840 - lyrics::kCurrentLyricLead, {"five", "six", "", ""}},
  };
  for (const Case& c : cases) {
    const TSingerSong s = BuildSingerSong(song, c.lines);
    const TFrame f = FrameAt(s, s.Tempo.TickToMs(c.tick));
    EXPECT_EQ(Rows(f), c.rows) << c.lines << " lines at tick " << c.tick;
    // The view's current syllable is the karaoke page's.
    EXPECT_EQ(f.Current, lyrics::CurrentLyricAt(s.Records, c.tick));
  }
}

TEST(SingerView, SyllableFillsOverItsTime) {
  struct Case {
    const char* what;
    int64_t noteLen;  // 0: no note under the syllables
    double atFraction;  // of the first syllable's time to the next one
    double fill;
  };
  const Case cases[] = {
      {"no note: until the next syllable", 0, 0.5, 0.5},
      {"a note as long as the gap", 480, 0.25, 0.25},
      {"a shorter note ends it sooner", 240, 0.25, 0.5},
      {"a shorter note: full at its end", 240, 0.5, 1.0},
      {"before its start", 480, -0.1, 0.0},
  };
  for (const Case& c : cases) {
    TestEngine song;
    SongBuilder b;
    b.lyric(960, "la ").lyric(1440, "lo\r");
    if (c.noteLen) b.note(960, 62, 100, c.noteLen).note(1440, 64, 100, c.noteLen);
    b.build(song);
    const TSingerSong s = BuildSingerSong(song, 2);
    const double ms = (960 + c.atFraction * 480) * kTickMs;
    const TFrame f = FrameAt(s, ms);
    ASSERT_FALSE(f.Lines[0].Syllables.empty()) << c.what;
    EXPECT_NEAR(f.Lines[0].Syllables[0].Fill, c.fill, 1e-6) << c.what;
  }
}

TEST(SingerView, TempoChangesTheSyllableTimes) {
  TestEngine song;
  SongBuilder().tempo(0, 500000).tempo(960, 250000).lyric(960, "a ").lyric(1920, "b\r").build(song);
  const TSingerSong s = BuildSingerSong(song, 2);
  EXPECT_DOUBLE_EQ(s.StartMs[0], 1000);
  EXPECT_DOUBLE_EQ(s.StartMs[1], 1500);  // 960 ticks at 250 ms a quarter
  EXPECT_EQ(s.Tempo.MsToTick(1250), 1440);
  EXPECT_EQ(s.Tempo.MsToTick(999.9), 959);
}

TEST(SingerView, CountInOnlyAfterALongPause) {
  struct Case {
    const char* what;
    int64_t secondLine;  // tick of the second line's first syllable
    double before;       // ms before it
    int dots;
  };
  // The first line ends with its last note at tick 480: 500 ms.
  const Case cases[] = {
      {"short pause", 480 * 8, 400, 0},  // 3.5 s of pause
      {"long pause, a beat and a bit", 480 * 10, 600, 2},
      {"long pause, under a beat", 480 * 10, 100, 1},
      {"long pause, too early for dots", 480 * 10, 2100, 0},
  };
  for (const Case& c : cases) {
    TestEngine song;
    SongBuilder()
        .lyric(0, "first ")
        .note(0, 60, 100, 240)
        .lyric(240, "line\r")
        .note(240, 60, 100, 240)
        .lyric(c.secondLine, "second\r")
        .note(c.secondLine, 62, 100, 240)
        .build(song);
    const TSingerSong s = BuildSingerSong(song, 2);
    const TFrame f = FrameAt(s, s.Tempo.TickToMs(c.secondLine) - c.before);
    ASSERT_EQ(Row(f.Lines[1]), "second") << c.what;
    EXPECT_EQ(f.Lines[1].CountIn, c.dots) << c.what;
    EXPECT_EQ(f.Lines[0].CountIn, 0) << c.what;
  }
}

TEST(SingerView, FirstLineAfterALongIntroCountsIn) {
  TestEngine song;
  SongBuilder().lyric(480 * 20, "late\r").note(480 * 20, 60, 100, 480).build(song);
  const TSingerSong s = BuildSingerSong(song, 2);
  EXPECT_TRUE(FrameAt(s, 0).TitleCard);
  EXPECT_TRUE(FrameAt(s, s.TitleEndMs - 1).TitleCard);
  const TFrame f = FrameAt(s, 10000 - 1);
  EXPECT_FALSE(f.TitleCard);
  EXPECT_EQ(Rows(f)[0], "late");
  EXPECT_EQ(f.Lines[0].CountIn, 1);
}

TEST(SingerView, LineEndsOfBothConventions) {
  struct Case {
    const char* what;
    std::vector<std::string> syllables;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"CR after a syllable", {"a\r", "b\r"}, {"a", "b"}},
      {"CR before a syllable", {"a", "\rb"}, {"a", "b"}},
      // A LF ends the page as well: the next line waits for the next page.
      {"LF ends the page", {"a\n", "b"}, {"a", ""}},
      {"CR LF is one page end", {"a\r\n", "b"}, {"a", ""}},
      {"a tag is never shown", {"@Ttitle", "a\r", "b"}, {"a", "b"}},
  };
  for (const Case& c : cases) {
    TestEngine song;
    SongBuilder b;
    for (size_t i = 0; i < c.syllables.size(); ++i) b.lyric(static_cast<int64_t>(i) * 120, c.syllables[i]);
    b.build(song);
    const TSingerSong s = BuildSingerSong(song, 2);
    EXPECT_EQ(Rows(FrameAt(s, s.TitleEndMs)), c.rows) << c.what;
  }
}

TEST(SingerView, TitleCard) {
  struct Case {
    const char* what;
    SongBuilder song;
    int format;
    std::vector<std::string> title;
    std::string language;
  };
  auto base = [] { return SongBuilder().lyric(1920 * 4, "la\r"); };
  const Case cases[] = {
      {"tags", base().text(0, 1, "@TStar").text(0, 1, "@TTrad.").text(0, 1, "@LENGL").text(0, 3, "Seq"), 0,
       {"Star", "Trad."}, "ENGL"},
      {"sequence name and copyright, format 0: the first name", base().text(0, 3, "Song").text(0, 3, "Piano").text(0, 2, "(c) Me"),
       0, {"Song", "(c) Me"}, ""},
      {"format 1: the first track's name is merged last", base().text(0, 3, "Piano").text(0, 3, "Song"), 1, {"Song"}, ""},
      {"a name later in the song is no title", base().text(480, 3, "Piano"), 0, {}, ""},
  };
  for (const Case& c : cases) {
    TestEngine song;
    c.song.build(song);
    song.SmfFormat = static_cast<uint16_t>(c.format);
    const TSingerSong s = BuildSingerSong(song, 2);
    EXPECT_EQ(s.Title, c.title) << c.what;
    EXPECT_EQ(s.Language, c.language) << c.what;
  }
}

TEST(SingerView, SongWithoutLyricsShowsItsTitleCard) {
  TestEngine song;
  SongBuilder().text(0, 3, "Instrumental").note(0, 60, 100, 480).build(song);
  const TSingerSong s = BuildSingerSong(song, 3);
  const TFrame f = FrameAt(s, 10);
  EXPECT_TRUE(f.TitleCard);
  EXPECT_TRUE(f.NoLyrics);
  EXPECT_EQ(s.Title, std::vector<std::string>{"Instrumental"});
}

// Two lines a page.  Page 1: "a b" / "c", page 2: "d" / "e"; the melody on
// channel 1 with an intro note before the words, a second note sung on "c"
// and a riff after a rest; a bass on channel 2 under it all.
SongBuilder MelodySong() {
  SongBuilder b;
  b.note(0, 50, 100, 400);  // intro
  const struct {
    int64_t tick;
    const char* text;
    int key;
  } sung[] = {{1920, "a ", 60}, {2400, "b\r", 62}, {2880, "c\r", 64}, {5760, "d\r", 67}, {6240, "e\r", 55}};
  for (const auto& s : sung) {
    b.lyric(s.tick, s.text);
    b.note(s.tick, s.key, 100, 240);
  }
  b.note(3120, 65, 100, 240);  // "c" goes on: a melisma
  b.note(4320, 70, 100, 240);  // after a rest: no word of the page is sung on it
  b.note(1920, 36, 90, 3800, 1).note(5760, 40, 90, 900, 1);
  return b;
}

TEST(SingerView, PitchBarsOfThePage) {
  TestEngine song;
  MelodySong().build(song);
  struct Case {
    const char* what;
    int channel;  // -1: the melody channel found
    int64_t tick;
    int shift;
    std::vector<int> keys;
    int lit;  // the key lit, -1 none
    double firstFill;
  };
  const Case cases[] = {
      {"first syllable, half sung", -1, 2040, 0, {60, 62, 64, 65}, 60, 0.5},
      {"the melisma after the last syllable", -1, 3130, 0, {60, 62, 64, 65}, 65, 1},
      {"a rest between notes", -1, 2700, 0, {60, 62, 64, 65}, -1, 1},
      {"the riff after the page's words", -1, 4330, 0, {60, 62, 64, 65}, -1, 1},
      {"second page, key +3", -1, 6250, 3, {70, 58}, 58, 1},
      {"a shift past the bottom stops at key 0", -1, 6250, -58, {9, 0}, 0, 1},
      {"another channel given", 1, 2040, -2, {34}, 34, 120.0 / 3800},
      {"the title card shows no bars", -1, 0, 0, {}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TSingerSong s = BuildSingerSong(song, 2, c.channel);
    const double ms = s.Tempo.TickToMs(c.tick);
    const TPitchBars bars = PitchBarsAt(s, FrameAt(s, ms), ms, c.shift);
    std::vector<int> keys;
    int lit = -1;
    for (const TPitchBar& b : bars.Bars) {
      keys.push_back(b.Key);
      if (b.Lit) lit = b.Key;
    }
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(lit, c.lit);
    if (bars.Bars.empty()) continue;
    EXPECT_NEAR(bars.Bars.front().Fill, c.firstFill, 1e-6);
    EXPECT_EQ(bars.LowKey, *std::min_element(keys.begin(), keys.end()));
    EXPECT_EQ(bars.HighKey, *std::max_element(keys.begin(), keys.end()));
    EXPECT_DOUBLE_EQ(bars.FromMs, bars.Bars.front().StartMs);
  }
}

TEST(SingerView, NoMelodyNoPitchBars) {
  TestEngine song;
  SongBuilder b;
  b.lyric(1920, "la\r").lyric(2400, "la\r");
  b.build(song);
  const TSingerSong s = BuildSingerSong(song, 2);
  EXPECT_TRUE(s.Melody.empty());
  const double ms = s.Tempo.TickToMs(1930);
  EXPECT_TRUE(PitchBarsAt(s, FrameAt(s, ms), ms, 2).Bars.empty());
}

// Every real song gives a view whose syllables end after they start and
// whose frames, from before the start to past the end, hold the page's lines.
TEST(SingerView, EveryCorpusSong) {
  const char* dir = std::getenv("SOLFEX_CORPUS");
  if (!dir || !std::filesystem::is_directory(dir)) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    TestEngine song;
    if (!OpenSongFile(song, entry.path().string())) continue;
    for (int lines = kMinLines; lines <= kMaxLines; ++lines) {
      const TSingerSong s = BuildSingerSong(song, lines);
      for (size_t r = 0; r < s.Records.size(); ++r) ASSERT_GE(s.EndMs[r], s.StartMs[r]);
      const double last = s.StartMs.empty() ? 0 : s.EndMs.back();
      for (double ms : {-10.0, 0.0, s.TitleEndMs, last / 3, last / 2, last, last + 5000}) {
        const TFrame f = FrameAt(s, ms);
        ASSERT_EQ(f.Lines.size(), static_cast<size_t>(lines));
        for (const TPitchBar& b : PitchBarsAt(s, f, ms, -12).Bars) ASSERT_TRUE(b.Key >= 0 && b.EndMs >= b.StartMs);
      }
      // Each note is shown on one page at most.
      size_t until = 0;
      for (const TSingerSong::TNoteRun& run : s.PageNotes) {
        if (run.From == run.To) continue;
        ASSERT_GE(run.From, until);
        ASSERT_LE(run.To, s.Melody.size());
        until = run.To;
      }
    }
  }
}

}  // namespace
