// Timed lyrics in and out of a song: LRC (line times), enhanced LRC (a time
// per syllable, what LyricsToLrc writes) and UltraStar .txt read into
// syllables at song times; UltraStar and ASS subtitles written from the
// song's syllables; the two ways a .kar file keeps its words (Soft Karaoke
// Text events with "/" and "\" marks, or Lyric events with CR and LF); and a
// shift of the syllables' timing.
//
// Reading never touches the song: a reader gives either every syllable or
// the first fault with the file's line number.  Import checks the syllables
// against the song (its end, the characters its encoding can hold) before
// it changes anything, so a refused file leaves the song as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "MidiSong.h"
#include "text/TextEncoding.h"

namespace timedlyrics {

// ---- the tempo map -------------------------------------------------------------
// Song time of each tick from the tempo events, built in one walk.  A tempo
// counts from its own tick on; a tempo of 0 is passed over.
class TTempoMap {
 public:
  explicit TTempoMap(const TSongContainer& song);
  double TickToMs(int64_t tick) const;
  // The tick whose time is nearest to `ms` (never below 0).
  int64_t MsToTick(double ms) const;
  // The fastest tempo at or before `tick`, in quarter notes per minute.
  double FastestBpm(int64_t upToTick) const;

 private:
  struct Segment {
    int64_t Tick;
    double Ms;
    double MsPerTick;
  };
  std::vector<Segment> segs_;
  double division_ = 480;
  size_t SegmentOfTick(int64_t tick) const;
};

// ---- syllables with times ---------------------------------------------------------
struct TTimedSyllable {
  double Ms = 0;
  std::string Text;  // UTF-8, no line marks
  bool EndsLine = false;
  bool EndsPage = false;
  int SourceLine = 0;  // line of the file it came from (1-based), 0 from a song
  int64_t Tick = 0;    // from a song only
};

struct TTimedLyrics {
  std::vector<TTimedSyllable> Syllables;
  std::string Title, Artist;
};

enum class TFault {
  None,
  NotText,          // bytes no text file holds
  UnknownEncoding,  // UTF-16, or bytes code page 1250 leaves undefined
  TooLarge,
  BadTime,          // a time tag that does not parse
  TimeGoesBack,     // a time before the previous one
  PastSongEnd,      // a syllable after the song's end
  BadHeader,        // UltraStar: #BPM missing or not a positive number, #GAP not a number
  BadNoteLine,      // UltraStar: a line that is no note, break or header
  Duet,             // UltraStar: a second singer
  NoLyrics,         // nothing to import
  CharNotStorable,  // a character the song's text encoding cannot hold
  AmbiguousEncoding,  // encodings that read the words differently could not be told apart
  Utf16,            // a UTF-16 file
};

// Something a reader passed over and the user should hear of.
struct TWarning {
  int Message = 0;     // 4502 an untimed line skipped, 4503 an offset that is no number
  int Line = 0;
  std::string Detail;
};

struct TReadResult {
  TFault Fault = TFault::None;
  int Line = 0;        // 1-based; 0 for the file as a whole
  std::string Detail;  // the bad time, the character, ...
  TTimedLyrics Lyrics;
  std::vector<TWarning> Warnings;
  std::string Encoding;  // the name of the file's text encoding
  bool Ok() const { return Fault == TFault::None; }
};

struct TReadOptions {
  // The file's encoding when the user named it; else a byte order mark, an
  // UltraStar "#ENCODING:" header or the detector tells it.
  bool HaveEncoding = false;
  TTextEncoding Encoding = TTextEncoding::Utf8;
  // UltraStar duets: the voice to import (1 or 2); 0 refuses a duet.
  int Voice = 0;
};

// The message that tells a fault ("%d" the line, "%s" the detail) and its
// English text for a tool without translations.
int MessageOf(TFault fault);
const char* EnglishText(TFault fault);
std::string FaultText(const std::string& message, const TReadResult& r);
const char* EnglishWarning(int message);
std::string WarningText(const std::string& message, const TWarning& w);

// Files above this size are no lyrics: refused before they are read.
constexpr size_t kMaxFileBytes = size_t{4} << 20;

// A text file's bytes as UTF-8: UTF-8 with or without a byte order mark, the
// encoding named by the options or by an UltraStar "#ENCODING:" header, else
// what the detector tells (text/TextEncoding.h) with the interface's language
// as a hint.  Refuses bytes no text holds (NUL, most control codes), UTF-16,
// bytes the named encoding does not define, and bytes the detector cannot
// place among encodings that read them differently (the candidates named).
TReadResult DecodeText(std::string_view bytes, std::string& utf8, const TReadOptions& options = {});
// UltraStar when a line starts with "#BPM" or a note (": 0 4 0 x"), else LRC.
bool LooksLikeUltraStar(std::string_view utf8);
// Plain lines get one syllable per word, spread evenly until the next line
// (the last line's words 300 ms apart); "[offset:+ms]" moves every time
// earlier by that many ms, as players read it.  Read as players read real
// files: a "[mm:ss.xx]" inside a line is a word's time like "<mm:ss.xx>";
// lines come in time order whatever their order in the file; a line without
// a time (credits) is skipped with a warning, as is an offset that is no
// number; a word time a little (up to half a second) before its line's time
// is the line's; seconds of 60 or more run over into the minutes; blanks
// between timed words are one.
TReadResult ReadLrc(std::string_view utf8);
// One syllable per note (":", "*", "F", "R", "G"); "~" held notes join the
// syllable before; "-" ends a line; "E" ends the song.  Beats are a quarter
// of #BPM's beat, counted from #GAP ms (#RELATIVE:YES supported).  A file
// whose only voice is "P1" is no duet; a duet imports `voice` (1 or 2) and
// is refused without one.
TReadResult ReadUltraStar(std::string_view utf8, int voice = 0);
// Decode, then the reader the text looks like.
TReadResult ReadTimedLyricsFile(std::string_view bytes, const TReadOptions& options = {});

// ---- the song's syllables -----------------------------------------------------------
enum class TConvention { Soft, Rp017 };
// Soft when a Text event starts "@K" and no Lyric event is there.
TConvention SongConvention(const TSongContainer& song);
// The sung syllables in song order: Lyric events, or in a Soft Karaoke song
// the Text events that are no "@" tag.
std::vector<int> SyllableEvents(const TSongContainer& song);
// The syllables with their times and line ends, as UTF-8 (empty ones left out).
std::vector<TTimedSyllable> SongSyllables(const TSongContainer& song);

// ---- import ---------------------------------------------------------------------------
struct TImportOptions {
  bool Snap = false;        // each syllable to the nearest melody onset
  double SnapToleranceMs = 120;
  int MelodyChannel = -1;   // -1: the channel whose onsets meet the most syllables
};
struct TImportResult {
  TReadResult Check;        // a fault found against the song; nothing changed then
  int Placed = 0;
  int Snapped = 0;
  int Replaced = 0;         // syllables the song had before
};
// Moves each tick (ascending) to the nearest note onset of `channel` whose
// time lies within toleranceMs of its own, never before the tick ahead of
// it; a tick with no onset near keeps its place.  Returns how many moved.
int SnapToMelody(const TSongContainer& song, std::vector<int64_t>& ticks, int channel, double toleranceMs);
// What import would refuse in this song (a syllable past its end, a
// character its encoding cannot hold), without changing it; with `stored`,
// each syllable's text as the song keeps it.
TReadResult CheckAgainstSong(const TSongContainer& song, const TTimedLyrics& lyrics,
                             std::vector<std::string>* stored = nullptr);
// Replaces the song's syllables by the lyrics, each at the tick of its time,
// line ends in the song's convention.  Nothing changes unless Check.Ok().
TImportResult ImportTimedLyrics(TMidiSong& song, const TTimedLyrics& lyrics, const TImportOptions& options = {});
bool HasSyllables(const TSongContainer& song);

// ---- export ---------------------------------------------------------------------------
// UltraStar .txt: #BPM from UltraStarBpm, #GAP the first syllable's time;
// each syllable's pitch and length from the melody note under it (until the
// next syllable at most).  A syllable opening with "~" is written after one
// blank, so it never reads back as a held note.  Empty without syllables.
std::string LyricsToUltraStar(const TSongContainer& song);
// The #BPM that puts every time within kUltraStarToleranceMs of a beat
// counted from gapMs: the slowest whole multiple of the song's tempo
// (songBpm) in the usual range that does, else the slowest value of that
// range (two decimals) that does, else one whose beat is twice the tolerance.
constexpr double kUltraStarToleranceMs = 10;
constexpr double kUltraStarMinBpm = 200, kUltraStarMaxBpm = 600;
double UltraStarBpm(const std::vector<double>& times, double gapMs, double songBpm);

// How the singer's view draws the words; the subtitles take them over.
struct TSingerLook {
  std::string Font = "Arial";
  int FontSize = 48;
  // The singer's view's own colours unless its settings say otherwise.
  uint32_t SungRgb = 0xFFC820;    // a syllable once sung
  uint32_t UnsungRgb = 0xF4F4F4;  // before it is sung
  uint32_t OutlineRgb = 0x000000;
  uint32_t BackgroundRgb = 0x10143C;
};
// ASS subtitles: one Dialogue event per line, a "\k" (hundredths) per
// syllable.  A line shows kAssLeadInMs before its first syllable (an empty
// "\k" first), never before the line ahead of it starts; its last syllable
// lasts as its melody note (kAssLastSyllableMs without one), never into the
// next line.  Empty without syllables.
constexpr double kAssLeadInMs = 1000;
constexpr double kAssLastSyllableMs = 1000;
std::string LyricsToAss(const TSongContainer& song, const TSingerLook& look = {});

// ---- conventions ------------------------------------------------------------------------
// Rewrites the syllables in the other convention, every one at its tick:
// Soft -> Lyric events, a "/" or "\" mark becoming CR or LF at the end of the
// syllable before (or at the start of the first), the "@K" header dropped;
// Rp017 -> Text events with the marks, the "@KMIDI KARAOKE FILE" header added
// at the start.  Returns the syllables rewritten (0: nothing to do).
int ConvertConvention(TMidiSong& song, TConvention to);

// ---- timing shift -------------------------------------------------------------------------
// Moves every syllable at or after `fromTick` by `ms` of song time (each
// through the tempo map) or by `ticks`; none goes before the syllable ahead
// of `fromTick` or below tick 0.  Returns how many moved.
int ShiftSyllablesMs(TMidiSong& song, int64_t fromTick, double ms);
int ShiftSyllablesTicks(TMidiSong& song, int64_t fromTick, int64_t ticks);
// Gives the syllables from the `first` (in song order) on the new `ticks`, one
// each: a take sung again from there.  The syllables after the last new tick
// keep theirs, those it passes go with it; none goes before the syllable
// ahead.  Returns how many got new ticks (0: nothing changed).
int RetimeSyllables(TMidiSong& song, size_t first, const std::vector<int64_t>& ticks);

}  // namespace timedlyrics
