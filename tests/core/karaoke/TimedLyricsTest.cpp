// Timed lyrics in and out: LRC, enhanced LRC and UltraStar read into the
// song's syllables, UltraStar and ASS written, the two karaoke conventions
// and the timing shift.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "text/Lyrics.h"
#include "SongBuilder.h"
#include "smf/SongOpen.h"
#include "TestEngine.h"
#include "karaoke/TimedLyrics.h"

namespace {

using timedlyrics::TFault;

// Syllable events as (tick, bytes).
std::vector<std::pair<int64_t, std::string>> Syllables(const TSongContainer& song) {
  std::vector<std::pair<int64_t, std::string>> out;
  // Each index from SyllableEvents is a position in song.SongEvents. It is paired with that
  // event's tick and its raw text bytes, so the CR and LF markers the importer and the converters
  // write show up in the expected strings.
  for (int i : timedlyrics::SyllableEvents(song)) out.emplace_back(song.TickOf(i), cell::TextBytes(song.SongEvents[static_cast<size_t>(i)]));
  return out;
}

// 120 bpm for bar 1 (1920 ticks = 2000 ms), then twice as fast; a melody on channel 1.
SongBuilder TempoChangeSong() {
  SongBuilder b;
  // At 480 ticks a quarter, 500000 µs gives 500/480 ms a tick, so bar 1 ends at 2000 ms. From tick
  // 1920 a tick lasts 250/480 ms.
  b.tempo(0, 500000).tempo(1920, 250000);
  // A note every 240 ticks until 7680. t / 240 % 12 steps the key through 60 to 71, so
  // neighbouring notes differ in pitch.
  for (int64_t t = 0; t < 7680; t += 240) b.note(t, 60 + static_cast<int>(t / 240 % 12), 90, 200, 0);
  // Fixes the song's length at 7680 ticks. Both the import test and the shift test check that
  // length afterwards, so moving or adding syllables must not stretch the song.
  b.end(7680);
  return b;
}

TEST(TimedLyricsImport, ATempoChangeInsideALineLandsSyllablesOnBothSides) {
  // 2000 ms is the change; after it a tick lasts 250/480 ms.
  struct Case {
    const char* name;
    std::string file;
  };
  // Both files hold the same five syllables, at 1.50, 1.75, 2.00, 2.25 and 2.50 s, so both must
  // give the same ticks.
  const Case cases[] = {
      {"enhanced LRC", "[00:01.50]<00:01.50>be<00:01.75>fore <00:02.00>at <00:02.25>af<00:02.50>ter\n"},
      // #BPM 60: a beat of 250 ms, counted from #GAP 1500 ms.
      {"UltraStar", "#TITLE:x\n#BPM:60\n#GAP:1500\n: 0 1 0 be\n: 1 1 0 fore \n: 2 1 0 at \n: 3 1 0 af\n: 4 1 0 ter\nE\n"},
  };
  // Worked ticks: 1500 ms is before the change, 1500 × 480 / 500 = 1440 and 1750 → 1680. 2250 ms
  // is 250 ms past the change at tick 1920, 250 × 480 / 250 = 480, giving 2400. The last syllable
  // comes back with a CR because it ends the file's line.
  const std::vector<std::pair<int64_t, std::string>> expected = {
      {1440, "be"}, {1680, "fore "}, {1920, "at "}, {2400, "af"}, {2880, "ter\r"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine song;
    TempoChangeSong().build(song);
    // The same reader takes LRC and UltraStar bytes. Only a successful read is handed to the
    // import.
    const timedlyrics::TReadResult r = timedlyrics::ReadTimedLyricsFile(c.file);
    ASSERT_TRUE(r.Ok()) << static_cast<int>(r.Fault) << " line " << r.Line;
    // The import turns each syllable's milliseconds into ticks through the song's tempo map. Its
    // Check reports a fault the same way the read does.
    const timedlyrics::TImportResult ir = timedlyrics::ImportTimedLyrics(song, r.Lyrics);
    ASSERT_TRUE(ir.Check.Ok());
    EXPECT_EQ(Syllables(song), expected);
    EXPECT_EQ(song.SongLength(), 7680) << "the song keeps its end";
  }
}

TEST(TimedLyricsImport, LrcForms) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::pair<int64_t, std::string>> expected;  // at 120 bpm, 480 ticks: 1 ms = 0.96 tick
  };
  // Worked cases. "one two" at 1 s with the next line at 3 s splits the two seconds evenly: 1000
  // ms → 960, 2000 ms → 1920. An offset of 500 moves 1.50 s to 1.00 s (960) and 2.00 s to 1.50 s
  // (1440). A line with two time stamps is sung at both times, sorted in with the other lines.
  const Case cases[] = {
      {"plain lines: words spread until the next line",
       "[ti:Song]\n[00:01.000]one two\n[00:03.00]three\n",
       {{960, "one "}, {1920, "two\r"}, {2880, "three\r"}}},
      {"offset makes every time earlier", "[offset:500]\n[00:01.50]<00:01.50>a<00:02.00>b\n",
       {{960, "a"}, {1440, "b\r"}}},
      {"a line sung twice", "[00:01.00][00:03.00]la\n[00:02.00]mi\n",
       {{960, "la\r"}, {1920, "mi\r"}, {2880, "la\r"}}},
      {"text before the first word time is sung at the line's time", "[00:01.00]a <00:02.00>b\n",
       {{960, "a "}, {1920, "b\r"}}},
      {"a trailing end time adds no syllable", "[00:01.00]<00:01.00>a<00:02.00>\n", {{960, "a\r"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine song;
    // An empty song ending at tick 9600, 10 s at this tempo, so every case's times fit before its
    // end.
    SongBuilder().end(9600).build(song);
    // Calls the LRC reader directly rather than the reader that takes either format.
    const timedlyrics::TReadResult r = timedlyrics::ReadLrc(c.file);
    ASSERT_TRUE(r.Ok()) << static_cast<int>(r.Fault) << " line " << r.Line;
    ASSERT_TRUE(timedlyrics::ImportTimedLyrics(song, r.Lyrics).Check.Ok());
    EXPECT_EQ(Syllables(song), c.expected);
  }
}

TEST(TimedLyricsImport, BadFilesNameTheLineAndLeaveTheSongAsItWas) {
  struct Case {
    const char* name;
    std::string bytes;
    TFault fault;
    int line;
    std::string message;  // the English message as shown
  };
  const Case cases[] = {
      {"time that does not parse", "[00:01.00]<00:01.00>a\n[00:0x.00]b\n", TFault::BadTime, 2,
       "Line 2: the time \"00:0x.00\" cannot be read"},
      {"seconds past 59 run over into the minutes", "\n\n[01:75.00]b\n", TFault::PastSongEnd, 3,
       "Line 3: the time 02:15.00 is past the end of the song"},
      {"word time before the line's", "[00:02.00]<00:01.00>a\n", TFault::TimeGoesBack, 1,
       "Line 1: the time 00:01.00 comes before the time of the syllable ahead of it"},
      {"word before the word ahead", "[00:01.00]a<00:03.00>b<00:02.00>c\n", TFault::TimeGoesBack, 1,
       "Line 1: the time 00:02.00 comes before the time of the syllable ahead of it"},
      {"past the song's end", "[00:01.00]a\n[00:09.00]b\n", TFault::PastSongEnd, 2,
       "Line 2: the time 00:09.00 is past the end of the song"},
      {"UTF-16", std::string("\xFF\xFE[\0000\0", 6), TFault::Utf16, 1,
       "The file is UTF-16, which is not read; save it as UTF-8"},
      {"byte undefined in the encoding the file names", "#ENCODING:windows-1250\n#BPM:120\n: 0 1 0 a\x98\n",
       TFault::UnknownEncoding, 3, "Line 3: unknown text encoding (0x98 in windows-1250); save the file as UTF-8"},
      {"an encoding name nobody knows", "#ENCODING:klingon\n#BPM:120\n: 0 1 0 a\xE9\n", TFault::UnknownEncoding, 1,
       "Line 1: unknown text encoding (klingon); save the file as UTF-8"},
      {"bytes that read as different words", "[00:01.00]\xEA\xE0\xEB\n", TFault::AmbiguousEncoding, 0,
       "The file's text encoding cannot be told: its words read differently as windows-1250, windows-1251, windows-1252; "
       "name the encoding (--encoding)"},
      {"not text", std::string("MThd\0\0\0\6", 8), TFault::NotText, 1, "Line 1: this is not a text file"},
      {"only untimed lines", "hello\n", TFault::NoLyrics, 0, "The file holds no timed lyrics"},
      {"empty", "", TFault::NoLyrics, 0, "The file holds no timed lyrics"},
      {"character a code page 1250 song cannot hold", "[00:01.00]\xE2\x99\xAA\n", TFault::CharNotStorable, 1,
       "Line 1: \"\xE2\x99\xAA\" cannot be written in the song's code page"},
      {"UltraStar note before #BPM", "#TITLE:x\n: 0 1 0 a\n", TFault::BadHeader, 2,
       "Line 2: #BPM is missing or not a number"},
      {"UltraStar BPM not a number", "#BPM:fast\n: 0 1 0 a\n", TFault::BadHeader, 1,
       "Line 1: #BPM is missing or not a number"},
      {"UltraStar note line with a word for a number", "#BPM:120\n: 0 1 0 a\n: x 1 0 b\n", TFault::BadNoteLine, 3,
       "Line 3: \": x 1 0 b\" is no note, line break or header"},
      {"UltraStar note before the one ahead", "#BPM:120\n: 8 1 0 a\n: 4 1 0 b\n", TFault::TimeGoesBack, 3,
       "Line 3: the time 4 comes before the time of the syllable ahead of it"},
      {"UltraStar duet", "#BPM:120\nP1\n: 0 1 0 a\nP2\n: 0 1 0 b\n", TFault::Duet, 4,
       "Line 4: duets (a second singer) cannot be imported"},
      {"UltraStar past the end", "#BPM:120\n#GAP:1000\n: 0 1 0 a\n: 2000 1 0 b\n", TFault::PastSongEnd, 4,
       "Line 4: the time 04:11.00 is past the end of the song"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine song;
    // Every case imports into the same 5 s song that already holds one syllable. A time past 5 s
    // is therefore past its end, and the old syllable must survive every failure.
    SongBuilder().lyric(480, "old\r").note(480, 60, 90, 480).end(4800).build(song);  // 5 s long
    // A copy of the events, compared after each case to prove a failed read or import leaves the
    // song untouched.
    const TEventList before = song.SongEvents;
    timedlyrics::TReadResult r = timedlyrics::ReadTimedLyricsFile(c.bytes);
    // A read fault ends the case before any import. After a good read, the import's Check replaces
    // r, so one Fault and Line pair is checked either way.
    if (r.Ok()) r = timedlyrics::ImportTimedLyrics(song, r.Lyrics).Check;
    EXPECT_EQ(r.Fault, c.fault);
    EXPECT_EQ(r.Line, c.line);
    // FaultText fills the English pattern for the fault with the result's line and values, giving
    // the message exactly as shown.
    EXPECT_EQ(timedlyrics::FaultText(timedlyrics::EnglishText(r.Fault), r), c.message);
    std::string translated;
    // The fault's message key must be in the English catalogue and read the same as EnglishText,
    // so the catalogue and the built-in text stay in step.
    EXPECT_TRUE(TestMessages().Lookup(language::English, timedlyrics::MessageOf(c.fault), translated));
    EXPECT_EQ(translated, timedlyrics::EnglishText(c.fault));
    EXPECT_TRUE(song.SongEvents == before);
  }
}

// LRC and UltraStar as other players read real files.
TEST(TimedLyricsRead, AsOtherPlayersReadThem) {
  struct Case {
    const char* name;
    std::string file;
    int voice;
    std::vector<std::pair<double, std::string>> syllables;  // ms, text
    std::vector<std::string> warnings;                      // English, filled
  } cases[] = {
      {"a [time] inside a line is a word time", "[00:05.00]hello [00:06.000] world\n", 0,
       {{5000, "hello "}, {6000, "world"}}, {}},
      {"lines out of time order are sorted", "[00:03.00]<00:03.00>b\n[00:01.00]<00:01.00>a\n", 0,
       {{1000, "a"}, {3000, "b"}}, {}},
      {"untimed lines are skipped and named", "Lyrics by someone\n[00:01.00]<00:01.00>a\nwww.example.com\n", 0,
       {{1000, "a"}},
       {"Line 1: an untimed line was skipped: \"Lyrics by someone\"",
        "Line 3: an untimed line was skipped: \"www.example.com\""}},
      {"an offset that is no number", "[offset:soon]\n[00:01.00]<00:01.00>a\n", 0, {{1000, "a"}},
       {"Line 1: the offset \"soon\" is no number and was left out"}},
      {"a word a little before its line", "[00:02.00]<00:01.80>a <00:02.50>b\n", 0, {{2000, "a "}, {2500, "b"}}, {}},
      {"seconds of 60 or more", "[00:65.00]<00:65.00>a\n", 0, {{65000, "a"}}, {}},
      {"single blanks between timed words", "[00:01.00]<00:01.00> hello  <00:02.00>  world\n", 0,
       {{1000, "hello "}, {2000, "world"}}, {}},
      {"UltraStar with P1 alone is no duet", "#BPM:60\nP1\n: 0 4 0 la\nE\n", 0, {{0, "la"}}, {}},
      {"UltraStar duet, the second voice", "#BPM:60\nP1\n: 0 4 0 one\nP2\n: 4 4 0 two\nE\n", 2, {{1000, "two"}}, {}},
      {"UltraStar duet, the first voice", "#BPM:60\nP1\n: 0 4 0 one\nP2\n: 4 4 0 two\nE\n", 1, {{0, "one"}}, {}},
  };
  // The cases show the reader's leniency. A word stamped before its line is read at the line's
  // time, 1.80 s becomes 2000 ms. Seconds of 60 or more are kept as given, and runs of blanks
  // shrink to one blank after a word.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timedlyrics::TReadOptions options;
    // Voice 0 is given to every case without two singers. For the duet, 1 takes the P1 notes and 2
    // the P2 notes. The P2 note at beat 4 is 4 × 250 ms = 1000 ms at #BPM 60 with no gap.
    options.Voice = c.voice;
    const timedlyrics::TReadResult r = timedlyrics::ReadTimedLyricsFile(c.file, options);
    ASSERT_TRUE(r.Ok()) << timedlyrics::FaultText(timedlyrics::EnglishText(r.Fault), r);
    std::vector<std::pair<double, std::string>> got;
    // The read result keeps milliseconds, so times are compared before any tempo map turns them
    // into ticks.
    for (const auto& s : r.Lyrics.Syllables) got.emplace_back(s.Ms, s.Text);
    EXPECT_EQ(got, c.syllables);
    std::vector<std::string> warnings;
    for (const auto& w : r.Warnings) {
      // A warning's text is built like a fault's, and its message key is checked against the
      // English catalogue in the same way.
      warnings.push_back(timedlyrics::WarningText(timedlyrics::EnglishWarning(w.Message), w));
      std::string translated;
      EXPECT_TRUE(TestMessages().Lookup(language::English, w.Message, translated));
      EXPECT_EQ(translated, timedlyrics::EnglishWarning(w.Message));
    }
    EXPECT_EQ(warnings, c.warnings);
  }
}

// The file's encoding: a byte order mark, an UltraStar header, the user's
// word, or the detector.
TEST(TimedLyricsRead, TheFilesEncoding) {
  struct Case {
    const char* name;
    std::string file;
    bool named;
    TTextEncoding encoding;
    std::string text, told;
  } cases[] = {
      {"#ENCODING:CP1252 is honoured", "#ENCODING:CP1252\n#BPM:60\n: 0 4 0 so\xF1" "ar\xE9\n", false, TTextEncoding::Utf8,
       "soñaré", "windows-1252"},
      {"Chinese in GBK, detected", "[00:01.00]\xD4\xC2\xC1\xC1\xB4\xFA\xB1\xED\xCE\xD2\xB5\xC4\xD0\xC4\n", false,
       TTextEncoding::Utf8, "月亮代表我的心", "GB18030"},
      {"named by the user", "[00:01.00]\xEA\xE0\xEB\n", true, TTextEncoding::Cp1251, "кал", "windows-1251"},
      {"a byte order mark wins over a header", "\xEF\xBB\xBF#ENCODING:CP1250\n#BPM:60\n: 0 4 0 \xC5\xBC\n", false,
       TTextEncoding::Utf8, "ż", "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timedlyrics::TReadOptions options;
    // Encoding is used only when HaveEncoding is set. In the other cases the Utf8 value is ignored
    // and the bytes, their byte order mark or the #ENCODING header decide.
    options.HaveEncoding = c.named;
    options.Encoding = c.encoding;
    const timedlyrics::TReadResult r = timedlyrics::ReadTimedLyricsFile(c.file, options);
    ASSERT_TRUE(r.Ok()) << timedlyrics::FaultText(timedlyrics::EnglishText(r.Fault), r);
    ASSERT_EQ(r.Lyrics.Syllables.size(), 1u);
    EXPECT_EQ(r.Lyrics.Syllables[0].Text, c.text);
    // Encoding reports the name of the encoding the reader settled on, whether it was named or
    // detected.
    EXPECT_EQ(r.Encoding, c.told);
  }
}

TEST(TimedLyricsImport, EncodingsAreDetected) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"UTF-8", "[00:01.00]\xC5\xBC\xC3\xB3\xC5\x82w\n"},
      {"UTF-8 with BOM", "\xEF\xBB\xBF[00:01.00]\xC5\xBC\xC3\xB3\xC5\x82w\n"},
      {"code page 1250", "[00:01.00]\xBF\xF3\xB3w\n"},
  };
  // Three encodings of the same word must import as the same bytes at the same tick. 1.00 s at 120
  // bpm is tick 960.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine song;
    SongBuilder().end(4800).build(song);
    const timedlyrics::TReadResult r = timedlyrics::ReadTimedLyricsFile(c.bytes);
    ASSERT_TRUE(r.Ok());
    ASSERT_TRUE(timedlyrics::ImportTimedLyrics(song, r.Lyrics).Check.Ok());
    // "żółw" in the song's code page 1250.
    EXPECT_EQ(Syllables(song), (std::vector<std::pair<int64_t, std::string>>{{960, "\xBF\xF3\xB3w\r"}}));
  }
}

TEST(TimedLyricsImport, SnapMovesSyllablesToNearbyMelodyOnsetsOnly) {
  TestEngine song;
  SongBuilder b;
  // Two notes share one channel and sit at 960 and 1920. The note at 1000 uses another last
  // argument. It lies only 8 ticks from 1.05 s (tick 1008), yet "a" snaps to 960, so that note is
  // not taken as an onset.
  b.note(960, 60, 90, 400, 2).note(1920, 62, 90, 400, 2).note(1000, 40, 90, 100, 5).end(9600);
  b.build(song);
  // 1.05 s is 48 ticks after the onset at 960; 3.00 s has no onset within 120 ms.
  const timedlyrics::TReadResult r = timedlyrics::ReadLrc("[00:01.05]<00:01.05>a<00:02.10>b<00:03.00>c\n");
  ASSERT_TRUE(r.Ok());
  timedlyrics::TImportOptions opt;
  opt.Snap = true;
  const timedlyrics::TImportResult ir = timedlyrics::ImportTimedLyrics(song, r.Lyrics, opt);
  // a (1008 → 960) and b (2.10 s = 2016 → 1920) move, giving 2. c stays at 3000 ms = 2880 because
  // no onset is near it.
  EXPECT_EQ(ir.Snapped, 2);
  EXPECT_EQ(Syllables(song), (std::vector<std::pair<int64_t, std::string>>{{960, "a"}, {1920, "b"}, {2880, "c\r"}}));
}

TEST(KaraokeConvention, SoftToRp017AndBackKeepsEverySyllableAndTick) {
  TestEngine song;
  SongBuilder()
      .text(0, 1, "@KMIDI KARAOKE FILE")
      .text(0, 1, "@TTwinkle")
      .text(480, 1, "\\Twin")
      .text(720, 1, "kle ")
      .text(960, 1, "/twin")
      .text(1200, 1, "kle")
      .text(1440, 1, "\\lit")
      .text(1680, 1, "/")
      .text(1700, 1, "tle")
      .note(480, 60, 90, 1400)
      .build(song);
  // The syllables in the backslash/slash form, kept to compare after the round trip back.
  const auto soft = Syllables(song);
  ASSERT_EQ(timedlyrics::SongConvention(song), timedlyrics::TConvention::Soft);
  // The converter returns 7 here, the number of syllable events. In the Rp017 form, a marker's
  // line end moves to the end of the syllable ahead as CR (slash) or LF (backslash). "\Twin" has
  // no syllable ahead, so it keeps a leading LF. The bare "/" stays as an empty syllable so its
  // tick is not lost.
  EXPECT_EQ(timedlyrics::ConvertConvention(song, timedlyrics::TConvention::Rp017), 7);
  EXPECT_EQ(Syllables(song), (std::vector<std::pair<int64_t, std::string>>{{480, "\nTwin"},
                                                                         {720, "kle \r"},
                                                                         {960, "twin"},
                                                                         {1200, "kle\n"},
                                                                         {1440, "lit\r"},
                                                                         {1680, ""},
                                                                         {1700, "tle"}}));
  // Converting back must restore each syllable's bytes and tick exactly.
  EXPECT_EQ(timedlyrics::ConvertConvention(song, timedlyrics::TConvention::Soft), 7);
  EXPECT_EQ(Syllables(song), soft);
  // The tags stay Text events; the header is there once.
  int headers = 0, titles = 0;
  for (const TEventTab& e : song.SongEvents) {
    // Counts Text events with exactly these bytes: conversion must neither drop nor duplicate the
    // header or the title tag.
    headers += e[1] == status::Text && cell::TextBytes(e) == "@KMIDI KARAOKE FILE";
    titles += e[1] == status::Text && cell::TextBytes(e) == "@TTwinkle";
  }
  EXPECT_EQ(headers, 1);
  EXPECT_EQ(titles, 1);
}

TEST(TimingShift, MillisecondsGoThroughTheTempoMapTicksDoNot) {
  struct Case {
    const char* name;
    bool ms;
    double amount;
    int64_t from;
    std::vector<int64_t> expected;
  };
  // Syllables at 960 (1000 ms), 1920 (2000 ms, the change) and 2400 (2250 ms).
  const Case cases[] = {
      {"+250 ms from the start", true, 250, 0, {1200, 2400, 2880}},
      {"+250 ms from the second", true, 250, 1920, {960, 2400, 2880}},
      {"+240 ticks", false, 240, 0, {1200, 2160, 2640}},
      {"-2000 ms stops at the syllable ahead", true, -2000, 1920, {960, 960, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine song;
    TempoChangeSong().lyric(960, "a").lyric(1920, "b").lyric(2400, "c\r").build(song);
    // Worked ticks. +250 ms moves 1000 ms to 1250 ms (1200) and 2000 ms to 2250 ms, which past the
    // change is 1920 + 480 = 2400. A tick shift adds 240 to each tick without the tempo map. With
    // from = 1920, only syllables at or after that tick move. At −2000 ms they stop at tick 960,
    // where the syllable ahead is.
    const int moved = c.ms ? timedlyrics::ShiftSyllablesMs(song, c.from, c.amount)
                           : timedlyrics::ShiftSyllablesTicks(song, c.from, static_cast<int64_t>(c.amount));
    EXPECT_GT(moved, 0);
    const auto syl = Syllables(song);
    std::vector<int64_t> ticks;
    for (const auto& s : syl) ticks.push_back(s.first);
    EXPECT_EQ(ticks, c.expected);
    EXPECT_EQ(syl.back().second, "c\r");
    // The shift moves events without touching their length in ticks or the song's end.
    EXPECT_EQ(song.SongLength(), 7680) << "the song keeps its end";
  }
}

TEST(TimedLyricsExport, AssLinesCarryEachSyllablesDurationAndTheSingersLook) {
  TestEngine song;
  // The @T tag gives the script's Title line.
  SongBuilder().text(0, 1, "@TStar").lyric(960, "Twin").lyric(1440, "kle\r").lyric(2880, "star\r").end(9600).build(song);
  timedlyrics::TSingerLook look;
  look.Font = "DejaVu Sans";
  look.SungRgb = 0x112233;
  look.UnsungRgb = 0xFFFFFF;
  const std::string ass = timedlyrics::LyricsToAss(song, look);
  EXPECT_NE(ass.find("Title: Star\n"), std::string::npos);
  // ASS writes colours as &H, an alpha byte, then blue, green and red. So SungRgb 0x112233 appears
  // as &H00332211.
  EXPECT_NE(ass.find("Style: Default,DejaVu Sans,48,&H00332211,&H00FFFFFF,"), std::string::npos);
}

// Each line shows a second before it is sung (an empty "\k" first), never
// before the line ahead of it starts; its last syllable lasts as its melody
// note does, a second without one, never into the next line.
TEST(TimedLyricsExport, AssLinesLeadInAndLastSyllableLength) {
  struct Case {
    const char* name;
    bool melody;
    std::vector<std::string> dialogues;
  } cases[] = {
      // Syllables at 1.0 s, 1.5 s (line end) and 3.0 s; no notes.
      {"without a melody",
       false,
       {"Dialogue: 0,0:00:00.00,0:00:02.50,Default,,0,0,0,karaoke,{\\k100}{\\k50}Twin{\\k100}kle\n",
        "Dialogue: 0,0:00:02.00,0:00:04.00,Default,,0,0,0,karaoke,{\\k100}{\\k100}star\n"}},
      // kle's note lasts 750 ms, star's 250 ms.
      {"the melody's notes",
       true,
       {"Dialogue: 0,0:00:00.00,0:00:02.25,Default,,0,0,0,karaoke,{\\k100}{\\k50}Twin{\\k75}kle\n",
        "Dialogue: 0,0:00:02.00,0:00:03.25,Default,,0,0,0,karaoke,{\\k100}{\\k25}star\n"}},
  };
  for (const Case& c : cases) {
    TestEngine song;
    SongBuilder b;
    b.lyric(960, "Twin").lyric(1440, "kle\r").lyric(2880, "star\r").end(9600);
    // Note lengths: kle's 720 ticks is 750 ms, written {\k75}. star's 240 ticks is 250 ms. The
    // cases then differ only in the last syllable of each line.
    if (c.melody) b.note(960, 60, 90, 480).note(1440, 62, 90, 720).note(2880, 64, 90, 240);
    b.build(song);
    const std::string ass = timedlyrics::LyricsToAss(song);
    std::vector<std::string> got;
    // Cuts out each Dialogue line with its newline, in file order.
    for (size_t at = ass.find("Dialogue:"); at != std::string::npos; at = ass.find("Dialogue:", at + 1))
      got.push_back(ass.substr(at, ass.find('\n', at) - at + 1));
    EXPECT_EQ(got, c.dialogues) << c.name;
  }
  // A line right after the one ahead shows when that one starts.
  TestEngine close;
  // Tick 1200 is 1.25 s. b's line may not show before a's line starts at 1.00 s, so its lead-in is
  // 25 centiseconds. Its single syllable then lasts the second used without a note, ending at 2.25
  // s.
  SongBuilder().lyric(960, "a\r").lyric(1200, "b\r").end(4800).build(close);
  const std::string ass = timedlyrics::LyricsToAss(close);
  EXPECT_NE(ass.find("Dialogue: 0,0:00:01.00,0:00:02.25,Default,,0,0,0,karaoke,{\\k25}{\\k100}b\n"), std::string::npos)
      << ass;
}

TEST(TimedLyricsExport, UltraStarTakesPitchAndLengthFromTheMelody) {
  // Worked lines at a 62.5 ms beat. Twin is at 1000 ms, the gap, so beat 0. 240 ticks is 250 ms, 4
  // beats, and key 67 shows as 7. kle is 500 ms later, beat 8, its 960 ticks are 1000 ms = 16
  // beats, and key 55 shows as −5. The line break comes at 8 + 16 = 24. star at 3000 ms is beat 32
  // and has no note, so it gets length 4 and pitch 0. Of the two @T tags, the first becomes the
  // title and the second the artist.
  TestEngine song;
  SongBuilder()
      .text(0, 1, "@TStar")
      .text(0, 1, "@TTaylor")
      .note(960, 67, 90, 240, 3)
      .note(1440, 55, 90, 960, 3)
      .lyric(960, "Twin")
      .lyric(1440, "kle\r")
      .lyric(2880, "star\r")
      .end(9600)
      .build(song);
  // 120 bpm: #BPM 240 (its double, the first in the usual range), a beat of
  // 62.5 ms, a 32nd; the first syllable at 1000 ms.
  EXPECT_EQ(timedlyrics::LyricsToUltraStar(song),
            "#TITLE:Star\n#ARTIST:Taylor\n#BPM:240.00\n#GAP:1000\n"
            ": 0 4 7 Twin\n: 8 16 -5 kle\n- 24\n: 32 4 0 star\nE\n");
}

// UltraStar out and back in lands every syllable within 10 ms of its time, on
// a slow song sung loosely and on a fast one; a "~" syllable stays a syllable.
TEST(TimedLyricsExport, UltraStarRoundTripWithinTenMilliseconds) {
  struct Case {
    const char* name;
    int usPerQuarter;
    std::vector<int64_t> ticks;
  } cases[] = {
      {"slow, 52 bpm, off the grid", 1153846, {480, 611, 797, 1013, 1440, 1777, 2101, 2400, 2999, 3511}},
      {"fast, 186 bpm, triplets", 322580, {480, 640, 800, 960, 1120, 1280, 1440, 1600, 1700, 1920}},
      {"tempo change", 700000, {480, 560, 700, 990, 1441, 1920, 2013, 2222, 2501, 2880}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SongBuilder b;
    b.tempo(0, c.usPerQuarter);
    // Only the "tempo change" case adds a second tempo at tick 1440.
    if (std::string(c.name) == "tempo change") b.tempo(1440, 410000);
    const char* texts[] = {"Twin", "kle ", "~", "twin", "kle\r", "lit", "tle ", "~ ", "star", "\r"};
    // The last tick of each case gets "end\r" in place of its text, so every case ends a line.
    for (size_t k = 0; k < c.ticks.size(); ++k) b.lyric(c.ticks[k], k + 1 == c.ticks.size() ? "end\r" : texts[k]);
    b.end(9600);
    // Both songs come from the same builder: one is exported, and the other, untouched, receives
    // the import.
    TestEngine song, copy;
    b.build(song);
    b.build(copy);
    const std::string ultra = timedlyrics::LyricsToUltraStar(song);
    double bpm = 0;
    ASSERT_EQ(std::sscanf(ultra.c_str() + ultra.find("#BPM:") + 5, "%lf", &bpm), 1);
    // A beat lasts 15000 / BPM ms. This bound keeps a beat at least twice the tolerance long,
    // which at 10 ms means #BPM at most 750.
    EXPECT_LE(bpm, 15000.0 / (2 * timedlyrics::kUltraStarToleranceMs) + 0.01) << ultra;
    const timedlyrics::TReadResult r = timedlyrics::ReadTimedLyricsFile(ultra);
    ASSERT_TRUE(r.Ok()) << ultra;
    // Read back, before the song's ticks round them.
    const auto original = timedlyrics::SongSyllables(song);
    ASSERT_EQ(r.Lyrics.Syllables.size(), original.size()) << ultra;
    for (size_t k = 0; k < original.size(); ++k) {
      EXPECT_EQ(r.Lyrics.Syllables[k].Text, original[k].Text) << k;
      // Each syllable read back must sit within the tolerance of the song's own milliseconds.
      EXPECT_LE(std::fabs(r.Lyrics.Syllables[k].Ms - original[k].Ms), timedlyrics::kUltraStarToleranceMs) << k;
    }
    // After import only the texts are compared, since ticks may round.
    ASSERT_TRUE(timedlyrics::ImportTimedLyrics(copy, r.Lyrics).Check.Ok());
    const auto back = timedlyrics::SongSyllables(copy);
    ASSERT_EQ(back.size(), original.size());
    for (size_t k = 0; k < back.size(); ++k) EXPECT_EQ(back[k].Text, original[k].Text) << k;
  }
  // Real songs' #BPM lie between 200 and 600: a song on its own grid gets a multiple of its tempo.
  EXPECT_EQ(timedlyrics::UltraStarBpm({1000, 1125, 1250, 2000}, 1000, 120), 240);
  EXPECT_EQ(timedlyrics::UltraStarBpm({1000, 1250}, 1000, 60), 240);
}

// Every karaoke song of the corpus: enhanced LRC and UltraStar out and back in
// give the same syllables within the format's resolution; the conventions
// round-trip at exact ticks.
TEST(TimedLyricsCorpus, RoundTripsEveryKaraokeSong) {
  const char* dir = std::getenv("SOLFEX_CORPUS");
  // The corpus is found through the SOLFEX_CORPUS environment variable. Without it the test is
  // skipped rather than failed.
  if (!dir || !std::filesystem::is_directory(dir)) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  int songs = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    TestEngine song;
    // Files that do not open as songs, or that hold no syllables, are passed over and not counted.
    if (!OpenSongFile(song, entry.path().string()) || !timedlyrics::HasSyllables(song)) continue;
    SCOPED_TRACE(entry.path().string());
    ++songs;
    const std::vector<timedlyrics::TTimedSyllable> original = timedlyrics::SongSyllables(song);
    // The song's tempo map, used below to find how long one tick lasts at each syllable.
    const timedlyrics::TTempoMap map(song);

    struct Format {
      const char* name;
      std::string file;
      double toleranceMs;
    };
    const std::string ultra = timedlyrics::LyricsToUltraStar(song);
    double bpm = 0;
    ASSERT_EQ(std::sscanf(ultra.c_str() + ultra.find("#BPM:") + 5, "%lf", &bpm), 1);
    // Every syllable within 10 ms of its time in the file (and half a tick
    // more on the way back into the song).
    const Format formats[] = {{"enhanced LRC", lyrics::LyricsToLrc(song), 10.0},
                              {"UltraStar", ultra, timedlyrics::kUltraStarToleranceMs}};
    for (const Format& f : formats) {
      SCOPED_TRACE(f.name);
      TestEngine copy;
      // Each format is imported into a freshly opened copy, so one format's import cannot affect
      // the next.
      ASSERT_TRUE(OpenSongFile(copy, entry.path().string()));
      const timedlyrics::TReadResult r = timedlyrics::ReadTimedLyricsFile(f.file);
      ASSERT_TRUE(r.Ok()) << static_cast<int>(r.Fault) << " line " << r.Line;
      const timedlyrics::TImportResult ir = timedlyrics::ImportTimedLyrics(copy, r.Lyrics);
      ASSERT_TRUE(ir.Check.Ok()) << static_cast<int>(ir.Check.Fault) << " line " << ir.Check.Line;
      const std::vector<timedlyrics::TTimedSyllable> back = timedlyrics::SongSyllables(copy);
      // Neither format may add or drop a syllable.
      ASSERT_EQ(back.size(), original.size());
      // A LRC reader leaves one blank between words, as players show them:
      // its words are compared line by line with runs of blanks as one and
      // none at a line's ends; the other formats give every syllable back.
      const bool lrc = std::string(f.name) == "enhanced LRC";
      auto wordsOf = [](const std::vector<timedlyrics::TTimedSyllable>& syllables) {
        std::string joined;
        for (const timedlyrics::TTimedSyllable& s : syllables) joined += s.Text + (s.EndsLine ? "\n" : "");
        std::string out;
        for (char c : joined) {
          // Drops a blank at the start, after a blank or after a line end, and trims a blank
          // before a line end. " a  b \n" becomes "a b\n".
          if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '\n')) continue;
          if (c == '\n' && !out.empty() && out.back() == ' ') out.pop_back();
          out += c;
        }
        // The file's last line ends where the song's last syllable may not.
        while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
        return out;
      };
      if (lrc) {
        EXPECT_EQ(wordsOf(back), wordsOf(original));
      }
      for (size_t k = 0; k < back.size(); ++k) {
        if (!lrc) {
          EXPECT_EQ(back[k].Text, original[k].Text) << k;
        }
        // Half the length in ms of the syllable's own tick. At 500/480 ms a tick that is about
        // 0.52 ms, allowed for rounding into ticks.
        const double halfTick = (map.TickToMs(original[k].Tick + 1) - map.TickToMs(original[k].Tick)) / 2;
        EXPECT_LE(std::fabs(back[k].Ms - original[k].Ms), f.toleranceMs + halfTick + 1e-6) << k << " " << back[k].Text;
        // The file's last line ends where the song's last syllable may not.
        if (k + 1 < back.size()) {
          EXPECT_EQ(back[k].EndsLine, original[k].EndsLine) << k;
        }
      }
    }

    // A third copy tests the conventions. Soft, then Rp017, then Soft again must give the same
    // syllables as the first Soft form.
    TestEngine conv;
    ASSERT_TRUE(OpenSongFile(conv, entry.path().string()));
    ASSERT_GT(timedlyrics::ConvertConvention(conv, timedlyrics::TConvention::Soft), 0);
    const auto soft = Syllables(conv);
    ASSERT_GT(timedlyrics::ConvertConvention(conv, timedlyrics::TConvention::Rp017), 0);
    ASSERT_GT(timedlyrics::ConvertConvention(conv, timedlyrics::TConvention::Soft), 0);
    EXPECT_EQ(Syllables(conv), soft);
  }
  // At least one corpus song must have had syllables. RecordProperty writes the count into the
  // test report.
  EXPECT_GT(songs, 0);
  RecordProperty("songs", songs);
}

}  // namespace
