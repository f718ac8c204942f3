// The singer's view: pages, syllable times, count-in and title card.
#include <gtest/gtest.h>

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

// Ticks taken in any order through the walking lookup give the times the
// searching one gives: rising, on a tempo change, back before it, far ahead.
TEST(SingerView, WalkingTempoLookupAgreesWithTheSearch) {
  TestEngine song;
  SongBuilder().tempo(0, 500000).tempo(960, 250000).tempo(4800, 600000).lyric(9600, "a").build(song);
  const TTempoMap map(song);
  const int64_t ticks[] = {0, 100, 959, 960, 961, 3000, 4800, 20000, 500, 960, 4799, 7000, 7000, 100000, -5};
  size_t hint = 0;
  for (int64_t t : ticks) {
    SCOPED_TRACE(t);
    EXPECT_EQ(map.TickToMs(t, hint), map.TickToMs(t));
  }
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
      for (double ms : {-10.0, 0.0, s.TitleEndMs, last / 3, last / 2, last, last + 5000})
        ASSERT_EQ(FrameAt(s, ms).Lines.size(), static_cast<size_t>(lines));
    }
  }
}

}  // namespace
