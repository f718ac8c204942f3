// Lyric operations of the karaoke editor and the lyric text tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "text/Cp1250.h"
#include "text/Lyrics.h"
#include "text/TextEncoding.h"
#include "MessageIds.h"
#include "SongBuilder.h"
#include "smf/SongOpen.h"
#include "TempDir.h"
#include "TestEngine.h"

namespace {

using namespace lyrics;

// (text, tick) of every lyric in song order.
using Lyrics = std::vector<std::pair<std::string, int64_t>>;
// Rebuilds absolute ticks by adding the delta in cell 0 of every event, lyric or not, so each
// lyric's tick includes the time of the notes and tempo events before it. A lyric's bytes are read
// from cell 3 on, and cell 2 must hold their count, so any edit that leaves a stale length cell
// fails the calling test.
Lyrics LyricsOf(const TSongContainer& song) {
  Lyrics out;
  int64_t t = 0;
  for (const TEventTab& e : song.SongEvents) {
    // The delta is added before the status check: skipping other events first would drop their
    // time and move every later lyric earlier.
    t += e[0];
    if (e[1] != status::Lyric) continue;
    std::string s;
    for (size_t i = 3; i < e.size(); ++i) s.push_back(static_cast<char>(e[i]));
    EXPECT_EQ(e[2], static_cast<int32_t>(s.size())) << "length cell of " << s;
    out.push_back({s, t});
  }
  return out;
}

// Converts a UTF-8 literal to code page 1250 bytes for the case tests; a character the code page
// lacks fails the test here rather than in the code under test.
std::string Cp(const char* utf8) {
  std::string out;
  EXPECT_TRUE(Utf8ToCp1250(utf8, out));
  return out;
}

// A 4/4 song at 480 ticks with a note every bar up to bar 5.
SongBuilder Base() {
  SongBuilder b;
  // Notes start at 0, 1920, 3840, 5760 and 7680, and the end mark sits at 9600, the start of bar
  // 6, so tests can check that the last event keeps tick 9600 after an edit.
  for (int bar = 0; bar < 5; ++bar) b.note(bar * 1920, 60, 100, 480);
  return b.end(9600);
}

// ---- placing syllables ---------------------------------------------------

TEST(LyricsInsert, ThreeSyllablesSpreadFromFirstToLastPosition) {
  TestEngine song;
  Base().build(song);
  // Bar and beat count from 1: "002-01" is one 1920-tick bar in, 1920, and "003-01" is 3840.
  const int64_t from = RangeTextToTick(song, "002-01"), to = RangeTextToTick(song, "003-01");
  const auto syl = CutSyllables({"la li lo"});
  ASSERT_EQ(InsertSyllables(song, syl, from, to), InsertResult::Done);
  // Three syllables over 1920..3840 step by (3840 - 1920) / 2 = 960. CutSyllables gives the line's
  // last syllable a CR as its line mark.
  EXPECT_EQ(LyricsOf(song), (Lyrics{{"la ", 1920}, {"li ", 2880}, {"lo\r", 3840}}));
  // Every other event keeps its tick.
  EXPECT_EQ(song.TickOf(song.LastIndex()), 9600);
}

TEST(LyricsInsert, MoreSyllablesThanTicksChangesNothing) {
  TestEngine song;
  Base().build(song);
  const TEventList before = song.SongEvents;
  // From 1920 to 1923 is 3 ticks, which is too few for four syllables, so the call is refused with
  // the list untouched. Three syllables fit, one tick apart.
  EXPECT_EQ(InsertSyllables(song, {"a", "b", "c", "d"}, 1920, 1923), InsertResult::NoRoom);
  EXPECT_EQ(song.SongEvents, before);
  EXPECT_EQ(InsertSyllables(song, {"a", "b", "c"}, 1920, 1923), InsertResult::Done);
  EXPECT_EQ(LyricsOf(song), (Lyrics{{"a", 1920}, {"b", 1921}, {"c", 1922}}));
}

TEST(LyricsInsert, SyllablesSharingATickKeepTheirOrder) {
  TestEngine song;
  Base().lyric(480, "x").build(song);
  // The return value counts the syllables inserted. Each of the three gets its own tick from the
  // second list.
  EXPECT_EQ(InsertSyllablesAt(song, {"a", "b", "c"}, {480, 480, 960}), 3);
  // New syllables go in front of what was at their tick, but after each other.
  EXPECT_EQ(LyricsOf(song), (Lyrics{{"a", 480}, {"b", 480}, {"x", 480}, {"c", 960}}));
}

TEST(LyricsInsert, OverlongSyllableRefusedBeforeAnythingIsInserted) {
  TestEngine song;
  Base().build(song);
  const TEventList before = song.SongEvents;
  // The bad syllable is second, after a valid "a". The unchanged list shows that every syllable is
  // checked before anything is written.
  EXPECT_EQ(InsertSyllables(song, {"a", std::string(256, 'x')}, 0, 1920), InsertResult::BadSyllable);
  EXPECT_EQ(song.SongEvents, before);
}

TEST(LyricsInsert, RangeTextReadsBarAndBeat) {
  TestEngine song;
  Base().build(song);
  struct Case {
    const char* text;
    int64_t tick;
  } cases[] = {{"001-01", 0}, {"002-01", 1920}, {"002-03", 2880}, {"003-xx", 3840}, {"000-01", 0}, {"002-05", 3840}};
  // "002-03" is 1920 + 2 × 480 = 2880. An unreadable beat ("xx") reads as beat 1. Bar 0 clamps to
  // tick 0. Beat 5 of a 4/4 bar runs into the next bar: 1920 + 4 × 480 = 3840.
  for (const Case& c : cases) EXPECT_EQ(RangeTextToTick(song, c.text), c.tick) << c.text;
}

// ---- real-time takes ------------------------------------------------------

TEST(LyricsTakes, ConvertedWithTheTempoMapAndSnappedToSixteenths) {
  // Tempo is microseconds per quarter note, so 480000 over 480 ticks is 1 ms per tick, and a
  // sixteenth is 120 ticks. Ticks count from the start of the given bar: in "start bar", 130 ms
  // reaches tick 129, which lands on 1920 + 120.
  struct Case {
    const char* name;
    int tempo;  // at tick 0
    int bar;
    std::vector<double> takes;  // ms after the start
    std::vector<int64_t> ticks;
  } cases[] = {
      // 1 ms per tick: tick c carries c + 1 ms, so 600 ms is tick 599.
      {"600 ms", 480000, 1, {600}, {480}},
      {"first tick", 480000, 1, {0.5, 1}, {0, 0}},
      {"one take per tick", 480000, 1, {600, 600, 600}, {480, 600, 600}},
      {"start bar", 480000, 2, {100, 130}, {1920 + 0, 1920 + 120}},
      {"default tempo", -1, 1, {1010}, {960}},  // 500000: 1010 ms reach tick 969
  };
  for (const Case& c : cases) {
    TestEngine song;
    SongBuilder b = Base();
    // A tempo of -1 adds no tempo event, so the song's default tempo applies.
    if (c.tempo > 0) b.tempo(0, c.tempo);
    b.build(song);
    std::vector<double> takes;
    // Every take and the start time are moved by 5000 ms. This shows that only the time since the
    // start counts, not the clock value.
    for (double t : c.takes) takes.push_back(5000 + t);
    EXPECT_EQ(TakesToTicks(song, takes, 5000, c.bar), c.ticks) << c.name;
  }
}

TEST(LyricsTakes, TempoChangeAfterTheStartAppliesFromItsTick) {
  TestEngine song;
  // 1 ms per tick up to 480, then 2 ms per tick; a tempo of 0 is passed over.
  Base().tempo(0, 480000).tempo(480, 960000).tempo(600, 0).build(song);
  // 480 ms fill ticks 0-479; 720 ms more reach tick 480 + 359 = 839 -> 720.
  EXPECT_EQ(TakesToTicks(song, {480.0, 1200.0}, 0, 1), (std::vector<int64_t>{360, 720}));
}

// Takes sung while Fast was held count twice the song time per clock
// millisecond from the beat the speed changed on.
TEST(LyricsTakes, SungAtAnotherSpeedCountTheSongTimeThatPassed) {
  struct Case {
    const char* name;
    double startSpeed;
    std::vector<TSpeedChange> changes;
    std::vector<double> takes, expected;
  } cases[] = {
      {"normal speed", 1, {}, {1100, 1500}, {1100, 1500}},
      {"fast from the start", 2, {}, {1100, 1500}, {1200, 2000}},
      {"fast from 1200, normal from 1400", 1, {{1200, 2}, {1400, 1}}, {1100, 1300, 1500}, {1100, 1400, 1700}},
      {"slow", 0.5, {}, {1400}, {1200}},
      {"change after every take", 1, {{2000, 2}}, {1100, 1500}, {1100, 1500}},
  };
  // Song time runs at the held speed from the last change. Fast from 1200: a take at 1300 gives
  // 1200 + 100 × 2 = 1400. Normal from 1400: 1500 gives 1200 + 200 × 2 + 100 = 1700. Slow 0.5:
  // 1400 gives 1000 + 400 × 0.5 = 1200.
  for (const Case& c : cases)
    EXPECT_EQ(TakesAtNormalSpeed(c.takes, 1000, c.startSpeed, c.changes), c.expected) << c.name;
}

TEST(LyricsTakes, InsertedAtTheirTicks) {
  TestEngine song;
  Base().tempo(0, 480000).build(song);
  const auto ticks = TakesToTicks(song, {600, 1300}, 0, 1);
  // Three syllables meet only two ticks. 600 ms gives 480, and 1300 ms is tick 1299, which snaps
  // to 1200. Two are inserted and "oke" is left out.
  EXPECT_EQ(InsertSyllablesAt(song, CutSyllables({"ka ra oke"}), ticks), 2);
  EXPECT_EQ(LyricsOf(song), (Lyrics{{"ka ", 480}, {"ra ", 1200}}));
}

// ---- paged lines and the lyric view -------------------------------------------

TEST(LyricLines, FiveCrEndedLinesMakeAPage) {
  TestEngine song;
  SongBuilder b = Base();
  for (int i = 0; i < 5; ++i) b.lyric(i * 100, "la ").lyric(i * 100 + 50, "lo\r");
  b.lyric(600, "next");
  b.build(song);
  const auto lines = BuildLyricLines(song);
  ASSERT_EQ(lines.size(), 11u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(lines[i].Page, 1) << i;
    EXPECT_EQ(lines[i].Line, i / 2) << i;
  }
  EXPECT_EQ(lines[10].Page, 2);
  EXPECT_EQ(lines[10].Line, 0);
  EXPECT_EQ(lines[10].Tick, 600);
}

TEST(LyricLines, TextCutTo50CharactersButEveryCrCounts) {
  TestEngine song;
  Base().lyric(0, std::string(60, 'a') + "\r\r").lyric(10, "b").build(song);
  const auto lines = BuildLyricLines(song);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Text, std::string(50, 'a'));
  EXPECT_EQ(lines[1].Line, 2);
}

// Karaoke files put the line mark at the start of a line's first syllable:
// that syllable opens the line, on the page the line belongs to.
TEST(LyricLines, LineMarkAtTheStartOpensTheLine) {
  struct Case {
    const char* name;
    std::vector<std::string> syllables;
    std::vector<std::string> lines;  // "page.line:text" per record
  } cases[] = {
      {"first syllable of the song", {"\rTwin", "kle"}, {"1.0:Twin", "1.0:kle"}},
      {"marks in front",
       {"\rOne ", "a", "\rTwo", "\rThree", "\rFour", "\rFive", "\rSix ", "b"},
       {"1.0:One ", "1.0:a", "1.1:Two", "1.2:Three", "1.3:Four", "1.4:Five", "2.0:Six ", "2.0:b"}},
      {"mark at the end, then in front", {"a\r", "\rb"}, {"1.0:a\r", "1.2:b"}},
      {"two marks", {"a", "\r\rb"}, {"1.0:a", "1.2:b"}},
      {"blanks after the line end", {"are.\r ", "Up"}, {"1.0:are.\r", "1.1:Up"}},
      // A LF (a Soft Karaoke "\\") ends the page: the next line opens the next page.
      {"page end in front", {"\rOne ", "\rTwo", "\nThree", "\rFour"}, {"1.0:One ", "1.1:Two", "2.0:Three", "2.1:Four"}},
      {"page end at the end", {"a\n", "b"}, {"1.0:a\r", "2.0:b"}},
      {"CR LF pair is one page end", {"a\r\n", "b\r", "c"}, {"1.0:a\r", "2.0:b\r", "2.1:c"}},
      {"page end on the page's last line", {"1\r", "2\r", "3\r", "4\r", "5\n", "6"},
       {"1.0:1\r", "1.1:2\r", "1.2:3\r", "1.3:4\r", "1.4:5\r", "2.0:6"}},
  };
  for (const Case& c : cases) {
    TestEngine song;
    SongBuilder b = Base();
    // Syllables sit 10 ticks apart, so their order in the song is their list order.
    for (size_t i = 0; i < c.syllables.size(); ++i) b.lyric(10 * static_cast<int64_t>(i), c.syllables[i]);
    b.build(song);
    std::vector<std::string> got;
    // Each record is written as "page.line:text". Line marks at the start of a syllable are left
    // out of the text. A page end at the end of a syllable shows as "\r", as in the "page end at
    // the end" case.
    for (const TLyricLine& l : BuildLyricLines(song))
      got.push_back(std::to_string(l.Page) + "." + std::to_string(l.Line) + ":" + l.Text);
    EXPECT_EQ(got, c.lines) << c.name;
  }
}

// A Soft Karaoke song whose words are still Text events (after the switch of
// convention) pages as the same song with Lyric events: "/" a line, "\\" a page.
TEST(LyricLines, SoftKaraokeTextEventsReadAsLyrics) {
  const std::vector<std::string> words = {"\\Twin", "kle ", "/Lit", "tle ", "\\How ", "I"};
  TestEngine soft, lyric;
  SongBuilder b = Base(), l = Base();
  b.text(0, 0x01, "@KMIDI KARAOKE FILE").text(0, 0x01, "@LENGL").text(0, 0x01, "@TTwinkle");
  for (size_t i = 0; i < words.size(); ++i) {
    b.text(100 + 10 * static_cast<int64_t>(i), 0x01, words[i]);
    std::string w = words[i];
    // Builds the same words as Lyric events: "/" becomes a CR line mark and "\\" an LF page end.
    // This gives the expected result for the Text-event song.
    if (w[0] == '/') w[0] = '\r';
    if (w[0] == '\\') w[0] = '\n';
    l.lyric(100 + 10 * static_cast<int64_t>(i), w);
  }
  b.build(soft);
  l.build(lyric);
  // The Text-event song counts as having its words in Text events, and the Lyric-event song does
  // not.
  EXPECT_TRUE(WordsInTextEvents(soft));
  EXPECT_FALSE(WordsInTextEvents(lyric));
  auto show = [](const TestEngine& song) {
    std::vector<std::string> got;
    for (const TLyricLine& r : BuildLyricLines(song))
      got.push_back(std::to_string(r.Page) + "." + std::to_string(r.Line) + ":" + r.Text + "@" + std::to_string(r.Tick));
    return got;
  };
  const std::vector<std::string> expected = {"1.0:Twin@100", "1.0:kle @110", "1.1:Lit@120", "1.1:tle @130",
                                             "2.0:How @140", "2.0:I@150"};
  EXPECT_EQ(show(soft), expected);
  EXPECT_EQ(show(lyric), expected);
  // Besides the paged records, the plain line texts of both songs must match.
  EXPECT_EQ(LyricTextLines(soft), LyricTextLines(lyric));
}

// What the view shows while each syllable of a karaoke song is sung: the sung
// line whole, from its first word, on the page it belongs to.
TEST(LyricView, KaraokeLinesPageAsTheyAreSung) {
  TestEngine song;
  SongBuilder b = Base();
  const std::vector<std::vector<std::string>> words = {
      {"\rTwin", "kle, ", "twin", "kle"}, {"\rLit", "tle ", "star"}, {"\rHow ", "I ", "won", "der"},
      {"\rWhat ", "you ", "are"},       {"\rUp ", "a", "bove"},     {"\rLike ", "a ", "dia", "mond"},
      {"\rIn ", "the ", "sky"}};
  int64_t tick = 0;
  for (const auto& line : words)
    for (const std::string& w : line) b.lyric(tick += 10, w);
  b.build(song);
  const auto lines = BuildLyricLines(song);
  // Fills the kLinesPerPage slots from the pieces drawn while record `current` is sung. Several
  // pieces on one line are joined in order.
  auto shown = [&](int current) {
    std::vector<std::string> view(kLinesPerPage);
    for (const TViewPiece& p : LyricViewPieces(lines, current)) view[static_cast<size_t>(p.Line)] += p.Text;
    return view;
  };
  using View = std::vector<std::string>;
  const View page1 = {"Twinkle, twinkle", "Little star", "How I wonder", "What you are", "Up above"};
  const View preview = {"Like a diamond", "", "", "What you are", "Up above"};
  const View page2 = {"Like a diamond", "In the sky", "", "", ""};
  // Indexed by sung line. On the fourth and fifth lines, slot 0 shows the next page's first line
  // and slots 1-2 are cleared, while slots 3-4 keep the lines still to be sung.
  const View expected[] = {page1, page1, page1, preview, preview, page2, page2};
  int record = 0;
  for (size_t l = 0; l < words.size(); ++l)
    for (size_t w = 0; w < words[l].size(); ++w, ++record) EXPECT_EQ(shown(record), expected[l]) << words[l][w];
  // PageLines gives one string per line of the page, without line marks. Lines the page lacks are
  // empty strings.
  EXPECT_EQ(PageLines(lines, 2), page2);
}

TEST(LyricView, PreviewOfTheNextPageFromTheFourthLine) {
  // Page 1: records 0-4 one per line; page 2: records 5 (line 0) and 6 (line 1).
  std::vector<TLyricLine> lines;
  // Fields in the order the initializer gives them: line, page, text, record, tick.
  for (int i = 0; i < 5; ++i) lines.push_back({i, 1, "l\r", i, i * 10});
  lines.push_back({0, 2, "n0\r", 5, 50});
  lines.push_back({1, 2, "n1\r", 6, 60});
  struct Case {
    int current;
    std::vector<int> records;  // drawn, in order
    std::vector<int> previews;
  } cases[] = {
      {-1, {0, 1, 2, 3, 4}, {}},
      {2, {0, 1, 2, 3, 4}, {}},  // third line: the page from its first record
      {3, {5, 3, 4}, {5}},       // fourth line: next page's first line first
      {4, {5, 3, 4}, {5}},
      {5, {5, 6}, {}},
      {99, {5, 6}, {}},  // clamped to the last record
  };
  for (const Case& c : cases) {
    std::vector<int> drawn, previews;
    int currentSeen = -1;
    for (const TViewItem& it : LyricViewItems(lines, c.current)) {
      drawn.push_back(it.Record);
      if (it.Preview) previews.push_back(it.Record);
      if (it.Current) currentSeen = it.Record;
    }
    EXPECT_EQ(drawn, c.records) << c.current;
    EXPECT_EQ(previews, c.previews) << c.current;
    // With -1 no item is marked current, so currentSeen stays -1. With 99 the current record is
    // clamped to 6, the last. std::min covers both cases.
    EXPECT_EQ(currentSeen, std::min(c.current, 6)) << c.current;
  }
}

TEST(LyricView, CurrentSyllableLooksAHundredTicksAhead) {
  std::vector<TLyricLine> lines{{0, 1, "a", 0, 0}, {0, 1, "b", 1, 500}};
  // The record current at a tick is the last one that starts at or before tick + 100: at 399 that
  // is 499, still "a", and at 400 it reaches b's 500.
  EXPECT_EQ(CurrentLyricAt(lines, 0), 0);
  EXPECT_EQ(CurrentLyricAt(lines, 399), 0);
  EXPECT_EQ(CurrentLyricAt(lines, 400), 1);
  // With no records there is no current one, so the result is -1.
  EXPECT_EQ(CurrentLyricAt({}, 400), -1);
}

// ---- timeline mouse edits --------------------------------------------------------

TEST(LyricsTimeline, KeySignatureDragSnapsToSixteenths) {
  // A sixteenth is 120 ticks. Each case drags the key signature at 1920 by a signed amount and
  // checks where it lands, on either side of where a drag begins to move it.
  struct Case {
    int64_t drag, landed;
  } cases[] = {{130, 1920 + 120}, {70, 1920}, {-59, 1920}, {-60, 1920 - 120}, {85, 1920 + 120}};
  for (const Case& c : cases) {
    TestEngine song;
    Base().keySig(1920, 2).build(song);
    int64_t d = 100;
    // Looks up the key signature from tick 1950, which is 30 ticks after it and within the
    // 100-tick distance given.
    const int idx = song.FindKeySignatureNear(1950, d);
    ASSERT_GE(idx, 0);
    // The checks read the event at the index DragKeySignature returns. They confirm it is still
    // the key signature and check its tick.
    const int moved = DragKeySignature(song, idx, c.drag);
    EXPECT_EQ(song.SongEvents[moved][1], status::KeySignature);
    EXPECT_EQ(song.TickOf(moved), c.landed) << c.drag;
  }
}

// ---- copy, shift, delete, undo ------------------------------------------------------

SongBuilder WithLyrics() { return Base().lyric(1920, "a").lyric(2400, "b").lyric(3840, "c"); }

TEST(LyricsTools, CopyKeepsOffsetsAndUndoes) {
  TestEngine song;
  WithLyrics().build(song);
  const Lyrics before = LyricsOf(song);
  // The range includes 1920 and excludes 3840, so only a and b are copied. Each keeps its offset
  // from the range start: 5760 and 5760 + 480 = 6240. The call returns 2.
  EXPECT_EQ(CopyLyrics(song, 1920, 3840, 5760), 2);
  EXPECT_EQ(LyricsOf(song), (Lyrics{{"a", 1920}, {"b", 2400}, {"c", 3840}, {"a", 5760}, {"b", 6240}}));
  ASSERT_TRUE(song.CanUndo());
  // One undo step removes both copies, since the copy was recorded as a single step.
  song.RestoreUndo();
  EXPECT_EQ(LyricsOf(song), before);
}

TEST(LyricsTools, EmptyRangeOrZeroShiftTakesNoSnapshot) {
  TestEngine song;
  WithLyrics().build(song);
  const TEventList before = song.SongEvents;
  // [0, 1920) holds no lyric, because a sits exactly at the excluded end. That call and the zero
  // shift return 0.
  EXPECT_EQ(CopyLyrics(song, 0, 1920, 5760), 0);
  EXPECT_EQ(ShiftLyrics(song, 0, 1920, 100), 0);
  EXPECT_EQ(ShiftLyrics(song, 1920, 3840, 0), 0);
  // None of the three calls recorded an undo step.
  EXPECT_FALSE(song.CanUndo());
  EXPECT_EQ(song.SongEvents, before);
}

TEST(LyricsTools, ShiftMovesTheRangeEitherWay) {
  struct Case {
    int64_t by;
    Lyrics after;
  } cases[] = {
      {500, {{"a", 2420}, {"b", 2900}, {"c", 3840}}},
      {-500, {{"a", 1420}, {"b", 1900}, {"c", 3840}}},
      {480, {{"a", 2400}, {"b", 2880}, {"c", 3840}}},   // lands on b's old tick, order kept
      {-5000, {{"a", 0}, {"b", 0}, {"c", 3840}}},        // never before tick 0
  };
  for (const Case& c : cases) {
    TestEngine song;
    WithLyrics().build(song);
    // Only a and b, in [1920, 3840), move. c at the excluded end keeps 3840. A shift to before
    // tick 0 stops at 0.
    EXPECT_EQ(ShiftLyrics(song, 1920, 3840, c.by), 2);
    EXPECT_EQ(LyricsOf(song), c.after) << c.by;
    // The end mark at 9600 keeps its tick whichever way the lyrics move.
    EXPECT_EQ(song.TickOf(song.LastIndex()), 9600);
  }
}

TEST(LyricsTools, UndoAfterDeleteOnceOnly) {
  TestEngine song;
  WithLyrics().build(song);
  const Lyrics before = LyricsOf(song);
  EXPECT_EQ(DeleteLyrics(song, 1920, 3840), 2);
  EXPECT_EQ(LyricsOf(song), (Lyrics{{"c", 3840}}));
  song.RestoreUndo();
  EXPECT_EQ(LyricsOf(song), before);
  // Restoring uses up the saved step, so a second undo has nothing left.
  EXPECT_FALSE(song.CanUndo());
  DeleteLyrics(song, 3840, 3841);
  song.RestoreUndo();
  // The first restore brings back c, deleted by the one-tick range [3840, 3841). The second
  // restore changes nothing.
  song.RestoreUndo();  // nothing left to restore
  EXPECT_EQ(LyricsOf(song), before);
}

// ---- cutting and dividing the memo ---------------------------------------------------

TEST(LyricsCut, BlanksAndBreaksMakeSyllables) {
  struct Case {
    std::vector<std::string> memo;
    std::vector<std::string> syllables;
  } cases[] = {
      {{"ala ma"}, {"ala ", "ma\r"}},
      {{"ala  ma"}, {"ala ", " ", "ma\r"}},
      {{"ma-ma"}, {"ma", "ma\r"}},
      {{"  w_dom ", "ko-t"}, {"w dom\r", "ko", "t\r"}},
      {{"a", "", "b"}, {"a\r", "\r", "b\r"}},
      {{}, {}},
  };
  // A blank ends a syllable and stays with it, so a second blank becomes a syllable of its own. A
  // hyphen splits the word and is dropped. An underscore becomes a blank inside the syllable.
  // Blanks at the line's ends are trimmed. Each memo line's last syllable gets a CR, and an empty
  // memo line becomes a lone "\r".
  for (const Case& c : cases) EXPECT_EQ(CutSyllables(c.memo), c.syllables) << ::testing::PrintToString(c.memo);
}

// Stand-in for the splitter: breaks after every "a"; fails past 10 characters.
int32_t FakeSplit(const char* line, char** buffer, uint16_t size) {
  std::string out;
  for (const char* p = line; *p; ++p) {
    out += *p;
    // A break mark goes after an "a" only when another character follows that is not a blank.
    if (*p == 'a' && p[1] && p[1] != ' ') out += '-';
  }
  // Returning 0 means the line was not split. Results of 10 bytes or more are refused, as are
  // results that leave no byte in the buffer of `size` bytes for the terminator.
  if (out.size() >= 10 || out.size() >= size) return 0;
  // Copies the text and its terminating NUL into the caller's buffer. -1 reports success.
  std::copy(out.c_str(), out.c_str() + out.size() + 1, *buffer);
  return -1;
}

TEST(LyricsDivide, TrimsDropsEmptyLinesAndKeepsLinesThatDoNotFit) {
  std::vector<int> failed;
  EXPECT_TRUE(DivideLines({}, FakeSplit, &failed).empty());
  EXPECT_TRUE(DivideLines({"  ", "\t"}, FakeSplit, &failed).empty());
  const auto out = DivideLines({" mama ", "", "  ", "banana banana"}, FakeSplit, &failed);
  // " mama " is trimmed before splitting. "banana banana" would become 17 bytes, so it is kept as
  // given.
  EXPECT_EQ(out, (std::vector<std::string>{"ma-ma", "banana banana"}));
  // The failed index is 1, the line's place in the output after blank lines are dropped, not its
  // place 3 in the input.
  EXPECT_EQ(failed, (std::vector<int>{1}));
}

// Lines in any script: the splitter sees code page 1250, and a run of
// characters it has no byte for reaches it as one byte it never breaks.
TEST(LyricsDivide, LinesInAnyScript) {
  struct Case {
    const char* name;
    std::vector<std::string> lines, divided;
    std::vector<int> failed;
  } cases[] = {
      {"code page 1250 letters", {"mama \xC5\xBC"}, {"ma-ma \xC5\xBC"}, {}},
      {"a Cyrillic \"a\" is no Latin one", {"\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0"}, {"\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0"}, {}},
      {"mixed on one line", {"\xE6\x9C\x88\xE4\xBA\xAE ama"}, {"\xE6\x9C\x88\xE4\xBA\xAE a-ma"}, {}},
      {"a word of two scripts", {"\xE1\xBB\x9D" "ama"}, {"\xE1\xBB\x9D" "a-ma"}, {}},
      {"blank lines dropped, others in step", {"\xD0\x96", " ", "", "aba"}, {"\xD0\x96", "a-ba"}, {}},
      {"too long: kept whole, in UTF-8", {"\xD0\x96 banana banana"}, {"\xD0\x96 banana banana"}, {0}},
      {"a broken byte passes through", {"a\xFF" "ba"}, {"a-\xFF" "ba"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> failed;
    EXPECT_EQ(DivideUtf8Lines(c.lines, FakeSplit, &failed), c.divided);
    EXPECT_EQ(failed, c.failed);
  }
}

// ---- song-wide text commands -----------------------------------------------------------

TEST(LyricsText, TextToLyricTurnsSlashIntoCrAndBackslashIntoLf) {
  TestEngine song;
  Base().text(0, 0x01, "Hello/World\\").text(10, 0x03, "Track/1").build(song);
  // Only the 0x01 Text event is turned into a lyric, so the count is 1. The 0x03 event stays as it
  // is.
  EXPECT_EQ(TextToLyric(song), 1);
  EXPECT_EQ(LyricsOf(song), (Lyrics{{"Hello\rWorld\n", 0}}));
  // The last report line must be the message with id 182.
  EXPECT_EQ(song.Report.back(), song.Msg(182));
}

// Opening turns the words of karaoke files into lyrics: every format 1 song,
// and a format 0 Soft Karaoke song (its "@K" tag) that has no lyrics yet.
// Texts beside lyrics (chord names, comments) stay texts, and so do the tags.
TEST(LyricsText, OpeningTurnsKaraokeWordsIntoLyrics) {
  SongBuilder soft;
  soft.text(0, 0x01, "@KMIDI KARAOKE FILE").text(0, 0x01, "@TTwinkle").text(100, 0x01, "\\Twin")
      .text(110, 0x01, "kle ").text(120, 0x01, "twin").text(130, 0x01, "kle/Lit").text(140, 0x01, "tle ")
      .text(150, 0x01, "star").text(160, 0x01, "how");
  const Lyrics sung{{"\nTwin", 100}, {"kle ", 110}, {"twin", 120}, {"kle\rLit", 130},
                    {"tle ", 140},   {"star", 150}, {"how", 160}};
  SongBuilder chords;
  chords.text(0, 0x01, "@KMIDI KARAOKE FILE").lyric(100, "la").text(100, 0x01, "A sus4/D").lyric(200, "li")
      .text(200, 0x01, "verse 2");
  SongBuilder comments;
  comments.text(0, 0x01, "made by hand/2").note(0, 60, 90, 10);
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    Lyrics lyrics;
    std::vector<std::string> texts;  // left as Text events
    bool reported;
  } cases[] = {
      {"format 0 Soft Karaoke", soft.smf0(), sung, {"@KMIDI KARAOKE FILE", "@TTwinkle"}, true},
      {"format 1 karaoke", SongBuilder::File({SongBuilder::Track(SongBuilder().events()), SongBuilder::Track(soft.events())}, 1),
       sung, {"@KMIDI KARAOKE FILE", "@TTwinkle"}, true},
      {"format 0: chord names beside the lyrics", chords.smf0(), {{"la", 100}, {"li", 200}},
       {"@KMIDI KARAOKE FILE", "A sus4/D", "verse 2"}, false},
      {"format 0 without the tag", comments.smf0(), {}, {"made by hand/2"}, false},
  };
  // Each case writes its bytes to song.mid in a temporary directory and opens that file, so the
  // conversion runs as part of opening.
  TempDir dir;
  for (const Case& c : cases) {
    TestEngine song;
    ASSERT_TRUE(OpenSongFile(song, dir.file("song.mid", c.file))) << c.name;
    EXPECT_EQ(LyricsOf(song), c.lyrics) << c.name;
    std::vector<std::string> texts;
    for (const TEventTab& e : song.SongEvents)
      if (e[1] == status::Text) texts.push_back(cell::TextBytes(e));
    EXPECT_EQ(texts, c.texts) << c.name;
    // The conversion message must appear exactly once when words were converted, and not at all
    // otherwise.
    EXPECT_EQ(std::count(song.Report.begin(), song.Report.end(), song.Msg(msg::TextToLyricDone)), c.reported ? 1 : 0)
        << c.name;
  }
}

// The "@" tags of karaoke files are the song's information: they stay texts,
// and the lyrics start with the first sung word.
TEST(LyricsText, KaraokeTagsStayTexts) {
  TestEngine song;
  Base()
      .text(0, 0x01, "@KMIDI KARAOKE FILE")
      .text(0, 0x01, "@V0100")
      .text(0, 0x01, "@LENGL")
      .text(0, 0x01, "@TTwinkle/Twinkle")
      .text(0, 0x01, "@IFree use")
      .text(0, 0x01, "@WWords")
      .text(100, 0x01, "\\Twin")
      .text(110, 0x01, "kle")
      .text(120, 0x01, "/Lit")
      .text(130, 0x01, "tle @home")
      .build(song);
  // The six "@" tags at tick 0 stay texts, and the four sung words are converted. A "@" inside a
  // word does not make it a tag.
  EXPECT_EQ(TextToLyric(song), 4);
  EXPECT_EQ(LyricsOf(song), (Lyrics{{"\nTwin", 100}, {"kle", 110}, {"\rLit", 120}, {"tle @home", 130}}));
  int texts = 0;
  for (const TEventTab& e : song.SongEvents) texts += e[1] == status::Text;
  EXPECT_EQ(texts, 6);
  // LyricTextLines joins each line's words without the line marks. This gives "Twinkle" and
  // "Little @home".
  EXPECT_EQ(LyricTextLines(song), (std::vector<std::string>{"Twinkle", "Little @home"}));
  // The first record's text has the leading page end removed.
  EXPECT_EQ(BuildLyricLines(song).front().Text, "Twin");
}

TEST(LyricsText, RemoveDiacriticsInTextLikeEventsOnly) {
  TestEngine song;
  Base()
      .lyric(0, Cp("Zażółć"))
      .text(1, 0x03, Cp("Straße"))
      .text(2, 0x07, Cp("ĄĘŚĆŹŻŃÓŁ"))
      .text(3, 0x7F, Cp("ż"))
      .build(song);
  RemoveDiacritics(song);
  auto textOf = [&](int tick) {
    for (int i = 0; i < static_cast<int>(song.SongEvents.size()); ++i)
      if (song.TickOf(i) == tick && song.SongEvents[i][1] >= status::Meta) {
        std::string s;
        for (size_t k = 3; k < song.SongEvents[i].size(); ++k) s += static_cast<char>(song.SongEvents[i][k]);
        return s;
      }
    return std::string();
  };
  EXPECT_EQ(textOf(0), "Zazolc");
  // ß becomes a plain "B".
  EXPECT_EQ(textOf(1), "StraBe");
  EXPECT_EQ(textOf(2), "AESCZZNOL");
  EXPECT_EQ(textOf(3), Cp("ż"));  // sequencer-specific data is not text
  // The report must end with the message with id 183.
  EXPECT_EQ(song.Report.back(), song.Msg(183));
}

TEST(LyricsText, FormattingMovesLeadingCrsBack) {
  struct Case {
    const char* name;
    std::vector<std::string> in;
    LyricCase mode;
    std::vector<std::string> out;
  } cases[] = {
      {"slash", {"la", "/lo"}, LyricCase::Keep, {"la\r", "lo"}},
      {"two slashes", {"la", "//lo"}, LyricCase::Keep, {"la\r\r", "lo"}},
      {"lone slash", {"la", "/", "lo"}, LyricCase::Keep, {"la\r", "lo"}},
      // A page end stays one: a LF is kept, a backslash becomes one.
      {"line feed and backslash", {"a\nb", "\\c"}, LyricCase::Keep, {"a\nb\n", "c"}},
      {"nul cuts", {std::string("ab\0cd", 5)}, LyricCase::Keep, {"ab"}},
      {"nothing before", {"/la"}, LyricCase::Keep, {"la"}},
      {"upper", {Cp("żółw")}, LyricCase::Upper, {Cp("ŻÓŁW")}},
      {"lower", {Cp("ŻÓŁW 12, OK!/")}, LyricCase::Lower, {Cp("żółw 12, ok!\r")}},
      {"upper keeps punctuation", {"a-b [x]"}, LyricCase::Upper, {"A-B [X]"}},
  };
  for (const Case& c : cases) {
    TestEngine song;
    SongBuilder b = Base();
    for (size_t i = 0; i < c.in.size(); ++i) b.lyric(100 * static_cast<int64_t>(i), c.in[i]);
    b.build(song);
    FormatLyrics(song, c.mode);
    std::vector<std::string> texts;
    for (const auto& l : LyricsOf(song)) texts.push_back(l.first);
    EXPECT_EQ(texts, c.out) << c.name;
    // Each run reports the message with id 184, and the end mark keeps its tick.
    EXPECT_EQ(song.Report.back(), song.Msg(184)) << c.name;
    EXPECT_EQ(song.TickOf(song.LastIndex()), 9600) << c.name;
  }
}

TEST(LyricsText, CaseTablesCoverPolishLetters) {
  const std::string small = Cp("ąćęłńóśźż"), capital = Cp("ĄĆĘŁŃÓŚŹŻ");
  // One byte per character in the code page, so both nine-letter strings pair up byte by byte.
  for (size_t i = 0; i < small.size(); ++i) {
    EXPECT_EQ(ToUpper1250(small[i]), capital[i]);
    EXPECT_EQ(ToLower1250(capital[i]), small[i]);
  }
  EXPECT_EQ(ToUpper1250('\xDF'), '\xDF');  // ß has no capital in the code page
  EXPECT_EQ(ToUpper1250('\xF7'), '\xF7');  // division sign
}

TEST(LyricsText, CommandsNeedAValidSong) {
  TestEngine song;
  const size_t reports = song.Report.size();
  // The engine was never given a song. Every command returns its nothing-done result and adds no
  // report line.
  EXPECT_EQ(TextToLyric(song), 0);
  EXPECT_EQ(RemoveDiacritics(song), 0);
  FormatLyrics(song, LyricCase::Upper);
  EXPECT_EQ(InsertSyllables(song, {"a"}, 0, 10), InsertResult::NothingToInsert);
  EXPECT_EQ(song.Report.size(), reports);
}

// ---- text files -----------------------------------------------------------------

TEST(LyricsFiles, Utf8OrCodePage1250) {
  struct Case {
    std::string bytes, utf8;
  } cases[] = {
      {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "Zażółć"},
      {"\xEF\xBB\xBFja", "ja"},
      {"Za\xBF\xF3\xB3\xE6", "Zażółć"},
      {"", ""},
  };
  // Valid UTF-8 is kept, and a leading byte order mark is removed. Bytes that are not UTF-8 are
  // read as code page 1250, and an empty file gives an empty string.
  for (const Case& c : cases) EXPECT_EQ(TextFileToUtf8(c.bytes), c.utf8);
}

// Text files in other code pages are read through the detector, with the
// interface's language as a hint.
TEST(LyricsFiles, OtherCodePagesThroughTheDetector) {
  struct Case {
    const char* ui;
    std::string bytes, utf8;
  } cases[] = {
      {"", "\xCA\xE0\xEB\xE8\xED\xEA\xE0, \xEA\xE0\xEB\xE8\xED\xEA\xE0, \xEA\xE0\xEB\xE8\xED\xEA\xE0 \xEC\xEE\xFF!",
       "Калинка, калинка, калинка моя!"},
      {"ru", "\xEB\xC1\xCC\xC9\xCE\xCB\xC1, \xCB\xC1\xCC\xC9\xCE\xCB\xC1 \xCD\xCF\xD1!", "Калинка, калинка моя!"},
      {"es", "\xBF" "C\xF3mo so\xF1" "ar\xE9 contigo, ma\xF1" "ana?", "¿Cómo soñaré contigo, mañana?"},
      {"pl", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", "Zażółć gęślą jaźń"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    // Sets the language hint passed to the detector for this case.
    SetInterfaceLanguage(c.ui);
    EXPECT_EQ(TextFileToUtf8(c.bytes), c.utf8);
  }
  // The interface language is process-wide, so it is reset to keep the hint from reaching later
  // tests.
  SetInterfaceLanguage("");
}

TEST(LyricsFiles, LinesAtCrLfOrEither) {
  // CR, LF and CR LF each end a line, so "\n\n" gives an empty line. A final line end does not add
  // an empty line.
  EXPECT_EQ(SplitLines("a\rb\r\nc\n\nd"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
  EXPECT_EQ(SplitLines("a\r"), (std::vector<std::string>{"a"}));
  // Each line, the last one too, is followed by CR LF.
  EXPECT_EQ(LinesToFile({"a", "b"}), "a\r\nb\r\n");
  TestEngine song;
  Base().lyric(0, "la ").lyric(5, "la\r").lyric(9, "lo").build(song);
  // The lyric texts are joined in song order with their CRs kept.
  EXPECT_EQ(LyricText(song), "la la\rlo");
}

}  // namespace
