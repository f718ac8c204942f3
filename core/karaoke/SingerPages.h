// What a singer sees of the song at any moment: the lyric lines paged as the
// karaoke page pages them (fewer lines a page), each syllable with the time
// it is sung from and until (tempo map; until the next syllable, or the end of
// its own melody note when that comes sooner), a count-in before a line that
// follows a long pause, and a title card before the first syllable.  The
// drawing (a window, or frames of a video) only measures and paints what
// FrameAt returns, so every face of the program shows the same thing.
//
// Built once per song (one walk over the events); FrameAt halves its way to
// the moment and never walks the song.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/Lyrics.h"

class TMidiSong;

namespace singer {

constexpr int kMinLines = 2;
constexpr int kMaxLines = 4;
// A line after a longer pause gets a count-in of this many beats.
constexpr double kLongPauseMs = 4000;
constexpr int kCountInBeats = 4;

// Milliseconds of ticks and back, tempo changes honoured (normal speed).
class TTempoMap {
 public:
  TTempoMap() = default;
  explicit TTempoMap(const TMidiSong& song);
  double TickToMs(int64_t tick) const;
  int64_t MsToTick(double ms) const;  // the tick sounding at ms
  double QuarterMsAt(int64_t tick) const;

 private:
  struct TPoint {
    int64_t Tick;
    double Ms;
    double MsPerTick;
  };
  std::vector<TPoint> points_{{0, 0.0, 500000.0 / 1000.0 / 480}};
  int division_ = 480;
};

struct TSingerSyllable {
  std::string Text;  // UTF-8, one piece of a record (records are cut at their CRs)
  int Line = 0;      // line of the page
  int Record = 0;    // index in TSingerSong::Records
};

struct TSingerSong {
  int LinesPerPage = kMinLines;
  std::vector<lyrics::TLyricLine> Records;  // the karaoke page's records, this many lines a page
  std::vector<std::vector<TSingerSyllable>> Pieces;  // of each record; none for an "@" tag
  std::vector<double> StartMs, EndMs;                 // of each record
  // Of each record that starts a line after a pause longer than kLongPauseMs:
  // the beat of its count-in in ms; 0 for every other record.
  std::vector<double> CountInBeatMs;
  TTempoMap Tempo;
  // The title card: the "@T" tags (title first, then who wrote it), else the
  // sequence name and the copyright, else the file's name.  "@" tags are
  // never drawn: "@L" (the language) is only kept here.
  std::vector<std::string> Title;
  std::string Language;
  double TitleEndMs = 0;  // the title card shows before this time
  bool HasLyrics = false;
  // The melody's notes by onset, and the run of them sung on each page
  // (indexed by page; page 0 and pages without notes are empty runs).
  struct TNote {
    double StartMs = 0, EndMs = 0;
    int Key = 0;
  };
  struct TNoteRun {
    size_t From = 0, To = 0;  // [From, To) of Melody
  };
  std::vector<TNote> Melody;
  std::vector<TNoteRun> PageNotes;
};

// linesPerPage is clamped to kMinLines..kMaxLines.  The melody is the notes of
// melodyChannel (0-15), or with -1 those of the karaoke checker's melody channel.
TSingerSong BuildSingerSong(const TMidiSong& song, int linesPerPage, int melodyChannel = -1);

struct TFrameSyllable {
  std::string Text;
  double Fill = 0;  // 0 still to sing .. 1 sung
  double StartMs = 0, EndMs = 0;
  int Record = 0;
};
struct TFrameLine {
  std::vector<TFrameSyllable> Syllables;
  int CountIn = 0;  // dots left before the line's first syllable, 0 none
  bool Preview = false;
};
struct TFrame {
  bool TitleCard = false;
  bool NoLyrics = false;
  int Page = 1;
  int Current = -1;              // the record being sung (the karaoke page's rule)
  std::vector<TFrameLine> Lines;  // LinesPerPage lines, top to bottom
};

// The view at song time ms.  The page turns when the karaoke page turns it:
// when its current syllable (CurrentLyricAt) is the first of the next page.
TFrame FrameAt(const TSingerSong& song, double ms);

// The pitch bars of a frame: the melody's notes of the page shown, each on
// the key it sounds at (moved by keyShift semitones, kept in 0-127), how far
// it is sung at that moment, and the one sounding then lit.
struct TPitchBar {
  double StartMs = 0, EndMs = 0;
  int Key = 0;
  double Fill = 0;  // 0 still to sing .. 1 sung
  bool Lit = false;
};
struct TPitchBars {
  std::vector<TPitchBar> Bars;  // by onset
  double FromMs = 0, ToMs = 0;  // the time the bars span: the page's first onset to its last end
  int LowKey = 0, HighKey = -1;  // the page's range of keys (empty when there are no bars)
};
TPitchBars PitchBarsAt(const TSingerSong& song, const TFrame& frame, double ms, int keyShift = 0);

// The texts the page's font must fit: its lines and the next page's first line.
std::vector<std::string> FitLines(const TSingerSong& song, int page);

}  // namespace singer
