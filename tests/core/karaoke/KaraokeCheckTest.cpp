// The karaoke checker: each kind of finding where it was planted, clean songs
// clean, and the fixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SongBuilder.h"
#include "smf/SongOpen.h"
#include "TestEngine.h"
#include "karaoke/KaraokeCheck.h"

namespace {

using namespace karaoke;

constexpr int kBar = 1920;  // 4/4 at 480 ticks a quarter, 120 bpm: a quarter is 500 ms

// A song as its parts: the melody (channel 1) with one syllable on each
// quarter note, four to a line, each line one bar; an accompaniment on the
// off-beats (channel 2) and drums on every quarter (channel 10).
struct KaraokeSong {
  // The number of lines; each line is one bar of four syllables.
  int Lines = 6;
  // The title is written as a text event of type 0x01.
  std::string Title = "@TClean song";
  // One key per quarter of every line, spanning 7 semitones from 62 to 69.
  std::vector<int> Keys = {62, 64, 66, 69};
  // Changes to the planted song before it is built: syllable (line, n) text, extra events.
  std::function<std::string(int line, int n, std::string text)> Syllable;
  std::function<void(SongBuilder&)> Extra;
  // When false, only the lyrics are written, with no melody, accompaniment or drums.
  bool Notes = true;

  // The lyrics start one bar in, leaving bar 0 free for an intro. For example, At(2, 1) is 1920 +
  // 3840 + 480 = 6240.
  static int64_t At(int line, int n) { return kBar + int64_t{line} * kBar + n * 480; }

  void Build(TSongEngine& song) const {
    SongBuilder b;
    // A tempo of 500000 µs per quarter in 4/4, which is what makes kBar's 500 ms a quarter hold.
    b.tempo(0, 500000).timeSig(0, 4, 2);
    if (!Title.empty()) b.text(0, 0x01, Title);
    for (int line = 0; line < Lines; ++line)
      for (int n = 0; n < 4; ++n) {
        const int64_t t = At(line, n);
        // Each syllable ends with a space except the fourth, whose carriage return ends the line.
        std::string text = n == 3 ? "la\r" : "la ";
        if (Syllable) text = Syllable(line, n, text);
        if (!text.empty()) b.lyric(t, text);  // an empty answer leaves the syllable out
        if (!Notes) continue;
        // The melody is on channel 0, the off-beat accompaniment on channel 1 at t+240, and the
        // drums on channel 9. Keys is indexed by n, so it must hold at least four entries.
        b.note(t, Keys[static_cast<size_t>(n)], 100, 400);
        b.note(t + 240, 48, 80, 200, 1);
        b.note(t, 36, 100, 60, 9);
      }
    // Extra runs after the planted song, so it can add events at any tick, including ticks already
    // in use.
    if (Extra) Extra(b);
    // The end comes one bar after the last line.
    b.end(kBar * (Lines + 2));
    b.build(song);
  }
};

struct Planted {
  TKind Kind;
  int64_t Tick;
};

struct Case {
  const char* name;
  std::function<void(KaraokeSong&)> plant;
  std::vector<Planted> expected;  // every finding above the notes, and the notes of the planted kind
};

// Keeps every finding with a severity above Note, plus Note findings of the given kind. A case can
// then expect a note-level kind without listing unrelated notes.
std::vector<Planted> Above(const TCheckReport& r, TKind alsoNotesOf) {
  std::vector<Planted> out;
  for (const TFinding& f : r.Findings)
    if (f.Severity != TSeverity::Note || f.Kind == alsoNotesOf) out.push_back({f.Kind, f.Tick});
  return out;
}

// Renders the findings as "Kind@tick " in order, so a mismatch shows up as a readable string.
std::string Describe(const std::vector<Planted>& v) {
  std::string s;
  for (const Planted& p : v) s += std::string(KindName(p.Kind)) + "@" + std::to_string(p.Tick) + " ";
  return s;
}

TEST(KaraokeCheckTest, EachKindIsFoundWhereItWasPlanted) {
  // At(2, 1) is 6240.
  const int64_t t21 = KaraokeSong::At(2, 1);
  const std::vector<Case> cases = {
      {"off note by 40 ticks",
       [](KaraokeSong& s) {
         s.Extra = [](SongBuilder& b) { b.lyric(KaraokeSong::At(2, 1) + 40, "x "); };
         // An empty return drops the syllable from its note, and Extra places "x " 40 ticks later.
         s.Syllable = [](int l, int n, std::string t) { return l == 2 && n == 1 ? std::string() : t; };
       },
       {{TKind::OffNote, t21 + 40}}},
      {"note without syllable inside a line",
       [](KaraokeSong& s) { s.Extra = [](SongBuilder& b) { b.note(KaraokeSong::At(1, 1) + 240, 64, 90, 100); }; },
       {{TKind::NoteWithoutSyllable, KaraokeSong::At(1, 1) + 240}}},
      {"two syllables on one onset",
       [](KaraokeSong& s) { s.Extra = [](SongBuilder& b) { b.lyric(KaraokeSong::At(3, 2), "ba "); }; },
       {{TKind::SameOnset, KaraokeSong::At(3, 2)}}},
      {"syllables 60 ticks apart on a grace note",
       [](KaraokeSong& s) {
         s.Extra = [](SongBuilder& b) {
           b.note(KaraokeSong::At(0, 2) + 60, 64, 90, 60);
           // The grace note and its syllable sit 60 ticks, 62.5 ms, after the syllable on the
           // quarter.
           b.lyric(KaraokeSong::At(0, 2) + 60, "i ");
         };
       },
       {{TKind::TooClose, KaraokeSong::At(0, 2) + 60}}},
      {"empty syllable and one of spaces",
       [](KaraokeSong& s) {
         s.Extra = [](SongBuilder& b) {
           b.lyric(KaraokeSong::At(4, 0) + 120, "");
           b.lyric(KaraokeSong::At(4, 2) + 120, "  ");
         };
       },
       {{TKind::EmptySyllable, KaraokeSong::At(4, 0) + 120}, {TKind::EmptySyllable, KaraokeSong::At(4, 2) + 120}}},
      {"a byte code page 1250 leaves undefined",
       [](KaraokeSong& s) {
         s.Syllable = [](int l, int n, std::string t) { return l == 1 && n == 2 ? std::string("l\x81 ") : t; };
       },
       {{TKind::BadCharacter, KaraokeSong::At(1, 2)}}},
      {"a line of 41 characters",
       [](KaraokeSong& s) {
         // The line reads "la " + 33 characters + "la " + "la", which is 41 characters. The
         // finding sits at the line's start.
         s.Syllable = [](int l, int n, std::string t) { return l == 3 && n == 1 ? std::string(32, 'a') + " " : t; };
       },
       {{TKind::LongLine, KaraokeSong::At(3, 0)}}},
      {"two empty lines: the next page shows as it is sung",
       [](KaraokeSong& s) {
         // The extra carriage returns leave two empty lines, and the finding falls on the next
         // line's first syllable.
         s.Syllable = [](int l, int n, std::string t) { return l == 2 && n == 3 ? std::string("la\r\r\r") : t; };
       },
       {{TKind::LineTooSoon, KaraokeSong::At(3, 0)}}},
      {"a melody note above the range",
       [](KaraokeSong& s) { s.Extra = [](SongBuilder& b) { b.note(KaraokeSong::At(2, 2), 85, 90, 100); }; },
       {{TKind::OutOfRange, KaraokeSong::At(2, 2)}}},
      {"a melody over two octaves",
       [](KaraokeSong& s) { s.Keys = {45, 60, 66, 72}; },
       {{TKind::TooWide, KaraokeSong::At(0, 3)}}},
      {"lyrics without notes",
       [](KaraokeSong& s) { s.Notes = false; },
       {{TKind::NoMelody, KaraokeSong::At(0, 0)}}},
      {"no title", [](KaraokeSong& s) { s.Title.clear(); }, {{TKind::NoTitle, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KaraokeSong spec;
    c.plant(spec);
    TestEngine song;
    spec.Build(song);
    const TCheckReport r = CheckKaraoke(song);
    // The last expected kind is the one whose note-level findings Above keeps.
    const TKind planted = c.expected.back().Kind;
    const std::vector<Planted> got = Above(r, planted);
    EXPECT_EQ(Describe(got), Describe(c.expected));
    // With no melody the channel is -1; otherwise the melody on channel 0 must be found.
    EXPECT_EQ(r.MelodyChannel, planted == TKind::NoMelody ? -1 : 0);
  }
}

TEST(KaraokeCheckTest, CleanSongsGiveNoErrorOrWarning) {
  struct Clean {
    const char* name;
    std::function<void(KaraokeSong&)> make;
  };
  const std::vector<Clean> cases = {
      {"plain", [](KaraokeSong&) {}},
      {"one long page turn after another", [](KaraokeSong& s) { s.Lines = 16; }},
      {"titled by its sequence name", [](KaraokeSong& s) {
         s.Title.clear();
         s.Extra = [](SongBuilder& b) { b.text(0, 0x03, "Clean song"); };
       }},
      {"an intro below the range before the first syllable is not sung", [](KaraokeSong& s) {
         s.Extra = [](SongBuilder& b) {
           // Key 28 on each quarter of bar 0, all before the first syllable at 1920.
           for (int n = 0; n < 4; ++n) b.note(n * 480, 28, 90, 400);
         };
       }},
      {"a melisma: one syllable over two notes is a note only", [](KaraokeSong& s) {
         // This is the same note the "note without syllable" case plants. Here it must stay at
         // note level, which Above lets that case see.
         s.Extra = [](SongBuilder& b) { b.note(KaraokeSong::At(1, 1) + 240, 64, 90, 100); };
       }},
  };
  for (const Clean& c : cases) {
    SCOPED_TRACE(c.name);
    KaraokeSong spec;
    c.make(spec);
    TestEngine song;
    spec.Build(song);
    const TCheckReport r = CheckKaraoke(song);
    EXPECT_FALSE(r.AboveNotes()) << Describe(Above(r, TKind::NoTitle));
    // Each of the Lines * 4 syllables must be counted as sitting on a melody note.
    EXPECT_EQ(r.SyllablesOnMelody, spec.Lines * 4);
  }
  TestEngine demo;
  // A real song file read from the test data directory.
  ASSERT_TRUE(OpenSongFile(demo, DataDir() + "demo.mid"));
  const TCheckReport r = CheckKaraoke(demo);
  EXPECT_GT(r.Syllables, 0);
  EXPECT_FALSE(r.AboveNotes()) << Describe(Above(r, TKind::NoTitle));
}

TEST(KaraokeCheckTest, TheGivenChannelIsTheMelody) {
  KaraokeSong spec;
  TestEngine song;
  spec.Build(song);
  TCheckOptions opt;
  // Channel 1 plays at t+240, so none of the 24 syllables falls on one of its notes.
  opt.MelodyChannel = 1;  // the off-beat accompaniment: every syllable is off it
  const TCheckReport r = CheckKaraoke(song, opt);
  EXPECT_TRUE(r.ChannelGiven);
  EXPECT_EQ(r.MelodyChannel, 1);
  EXPECT_EQ(r.Counts[static_cast<size_t>(TKind::OffNote)], spec.Lines * 4);
}

TEST(KaraokeCheckTest, AVoiceDoublingTheTuneIsNotTheMelody) {
  struct Double {
    const char* name;
    std::function<void(SongBuilder&)> add;
  };
  const std::vector<Double> cases = {
      {"a bass an octave below on channel 3", [](SongBuilder& b) {
         // The bass on channel 2 shares every melody onset, at keys 38 to 41.
         for (int line = 0; line < 6; ++line)
           for (int n = 0; n < 4; ++n) b.note(KaraokeSong::At(line, n), 38 + n, 90, 400, 2);
       }},
      {"chords on every eighth on channel 2", [](SongBuilder& b) {
         for (int line = 0; line < 6; ++line)
           for (int n = 0; n < 8; ++n) b.note(KaraokeSong::At(line, 0) + n * 240, 72, 90, 200, 1);
       }},
  };
  for (const Double& c : cases) {
    SCOPED_TRACE(c.name);
    KaraokeSong spec;
    spec.Extra = c.add;
    TestEngine song;
    spec.Build(song);
    // Both the full check and MelodyChannelOf must keep choosing channel 0 over the doubling
    // voice.
    EXPECT_EQ(CheckKaraoke(song).MelodyChannel, 0);
    EXPECT_EQ(MelodyChannelOf(song), 0);
  }
}

// The singer's view asks only for the melody channel: the short way must
// choose as the whole check does, on real songs too.
TEST(KaraokeCheckTest, TheMelodyAloneIsTheCheckersChoice) {
  std::vector<std::string> paths;
  // The corpus directory comes from the environment, and the test is skipped when it is unset or
  // empty.
  const char* corpus = std::getenv("SOLFEX_CORPUS");
  if (corpus && std::filesystem::is_directory(corpus))
    for (const auto& e : std::filesystem::recursive_directory_iterator(corpus)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".kar" || ext == ".mid" || ext == ".KAR" || ext == ".MID"))
        paths.push_back(e.path().string());
    }
  if (paths.empty()) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  int withMelody = 0;
  for (const std::string& path : paths) {
    TestEngine song;
    // The open result is not checked, so a song that fails to load is still compared.
    OpenSongFile(song, path);
    const int channel = CheckKaraoke(song).MelodyChannel;
    EXPECT_EQ(MelodyChannelOf(song), channel) << path;
    withMelody += channel >= 0 ? 1 : 0;
  }
  // At least one corpus song must yield a melody, so the comparison is not only between -1s.
  EXPECT_GT(withMelody, 0);
}

TEST(KaraokeCheckTest, ThresholdsMoveTheLine) {
  struct Limit {
    const char* name;
    int TCheckOptions::*field;
    int value;
    TKind kind;
    int expected;
  };
  const std::vector<Limit> cases = {
      {"a quarter note apart is too close under 600 ms", &TCheckOptions::MinGapMs, 600, TKind::TooClose, 23},
      {"lines of 11 characters are long over 10", &TCheckOptions::MaxLineChars, 10, TKind::LongLine, 6},
      {"a range up to key 68 leaves out the last note of each line", &TCheckOptions::HighestKey, 68,
       TKind::OutOfRange, 6},
      {"a span of 6 semitones is too wide", &TCheckOptions::MaxSpan, 6, TKind::TooWide, 1},
  };
  for (const Limit& c : cases) {
    SCOPED_TRACE(c.name);
    KaraokeSong spec;
    TestEngine song;
    spec.Build(song);
    TCheckOptions opt;
    opt.*c.field = c.value;
    EXPECT_EQ(CheckKaraoke(song, opt).Counts[static_cast<size_t>(c.kind)], c.expected);
  }
}

// (text, tick) of every lyric.
std::vector<std::pair<std::string, int64_t>> LyricsOf(const TSongContainer& song) {
  std::vector<std::pair<std::string, int64_t>> out;
  // WithTicks yields each event with its absolute tick.
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents))
    if (e[1] == status::Lyric) out.push_back({cell::TextBytes(e), tick});
  return out;
}

// Every event but the lyrics, with its tick.
std::vector<std::pair<int64_t, TEventTab>> OthersOf(const TSongContainer& song) {
  std::vector<std::pair<int64_t, TEventTab>> out;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    if (e[1] == status::Lyric) continue;
    // The delta cell is dropped so that moving a lyric, which changes a neighbour's delta, does
    // not count as moving that neighbour.
    TEventTab cells(e.begin() + 1, e.end());
    out.push_back({tick, cells});
  }
  return out;
}

TEST(KaraokeCheckTest, FixesMoveSyllablesOntoTheirNotesAndRemoveEmptyOnes) {
  struct FixCase {
    const char* name;
    // Syllable (2, 1) becomes "mo " placed at this offset from its note.
    int64_t offset;      // of syllable (2, 1) from its note
    // At 200 ticks late the syllable is still nearer its own note than the next one, 280 ticks
    // away. At 250 it lies beyond an eighth (240 ticks), so no move is made.
    bool fixable;        // a free onset within an eighth keeps the order
    int64_t expectedAt;  // where it ends up
  };
  const std::vector<FixCase> cases = {
      {"30 ticks late", 30, true, 0},
      {"30 ticks early", -30, true, 0},
      {"200 ticks late: still nearer its own note", 200, true, 0},
      {"an eighth and more late: out of reach", 250, false, 250},
  };
  for (const FixCase& c : cases) {
    SCOPED_TRACE(c.name);
    KaraokeSong spec;
    spec.Syllable = [](int l, int n, std::string t) { return l == 2 && n == 1 ? std::string() : t; };
    // c is captured by reference, which holds because Build runs within the same iteration.
    spec.Extra = [&c](SongBuilder& b) {
      b.lyric(KaraokeSong::At(2, 1) + c.offset, "mo ");
      // A spaces-only syllable that the fix removes by appending its text to the syllable before
      // it.
      b.lyric(KaraokeSong::At(4, 0) + 120, " ");
    };
    TestEngine song;
    spec.Build(song);
    TCheckReport r = CheckKaraoke(song);
    const auto before = OthersOf(song);
    const int made = ApplyFixes(song, r.Findings);
    const int64_t note = KaraokeSong::At(2, 1);
    const auto lyrics = LyricsOf(song);
    const auto mo = std::find_if(lyrics.begin(), lyrics.end(), [](const auto& l) { return l.first == "mo "; });
    ASSERT_NE(mo, lyrics.end());
    EXPECT_EQ(mo->second, note + c.expectedAt);
    // The spaces are always fixed. The move is added only when the syllable is within reach.
    EXPECT_EQ(made, c.fixable ? 2 : 1);  // the spaces, and the move
    // The spaces went to the syllable before them; nothing else moved.
    const auto spaced = std::find_if(lyrics.begin(), lyrics.end(), [](const auto& l) {
      return l.second == KaraokeSong::At(4, 0);
    });
    ASSERT_NE(spaced, lyrics.end());
    EXPECT_EQ(spaced->first, "la  ");
    // One syllable was taken out and "mo " put in, and the spaces were merged away, so all 24
    // remain.
    EXPECT_EQ(lyrics.size(), size_t{6 * 4});
    EXPECT_EQ(OthersOf(song), before);
    const TCheckReport after = CheckKaraoke(song);
    // After the fixes only the out-of-reach syllable is left to be reported above note level.
    EXPECT_EQ(after.AboveNotes(), !c.fixable);
  }
}

TEST(KaraokeCheckTest, AFixNeverTakesAnOnsetASyllableHoldsNorPassesItsNeighbours) {
  // "x" lies 100 ticks after (1, 1) whose note carries "la"; the next onset
  // (1, 2) is 380 ticks away, beyond an eighth: no fix.
  KaraokeSong spec;
  spec.Extra = [](SongBuilder& b) { b.lyric(KaraokeSong::At(1, 1) + 100, "x "); };
  TestEngine song;
  spec.Build(song);
  const TCheckReport r = CheckKaraoke(song);
  ASSERT_EQ(r.Counts[static_cast<size_t>(TKind::OffNote)], 1);
  // The single off-note finding must carry no fix.
  for (const TFinding& f : r.Findings)
    EXPECT_TRUE(f.Kind != TKind::OffNote || f.Fix == TFix::None);
}

TEST(KaraokeCheckTest, PositionsAreBarAndBeat) {
  KaraokeSong spec;
  spec.Extra = [](SongBuilder& b) {
    b.lyric(KaraokeSong::At(2, 1) + 40, "x ");
    b.timeSig(KaraokeSong::At(1, 0), 3, 2);  // from bar 3 on, three beats a bar
  };
  TestEngine song;
  spec.Build(song);
  const TCheckReport r = CheckKaraoke(song);
  const auto off = std::find_if(r.Findings.begin(), r.Findings.end(),
                                [](const TFinding& f) { return f.Kind == TKind::OffNote; });
  ASSERT_NE(off, r.Findings.end());
  EXPECT_EQ(off->BarBeat, song.TickToBarBeatText(off->Tick));
  // The 3/4 signature starts at 3840, bar 3, making bars 1440 ticks long, so bar 4 starts at 5280.
  // The syllable at 6280 is 1000 ticks into bar 4, in beat 3 (960 to 1440).
  EXPECT_EQ(off->BarBeat, "004-03");
}

TEST(KaraokeCheckTest, NoSongNoFindings) {
  TestEngine song;
  // An empty song gives no findings, and applying an empty list of fixes changes nothing.
  EXPECT_TRUE(CheckKaraoke(song).Findings.empty());
  EXPECT_EQ(ApplyFixes(song, {}), 0);
  // A song without lyrics is no karaoke song: not even its missing title is told.
  SongBuilder().note(0, 100, 90, 480).note(480, 20, 90, 480).build(song);
  EXPECT_TRUE(CheckKaraoke(song).Findings.empty());
}

}  // namespace
