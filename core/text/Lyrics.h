// The karaoke editor's lyric operations: the paged lyric lines, placing
// syllables in time (even spread, real-time takes), copy/shift/delete of a
// range with undo, the text tools (cutting into syllables, Divide through the
// syllable splitter, Text to Lyric, Remove diacritics, Lyric formatting) and
// lyric text files.  Text here is code page 1250 unless a name says UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "MidiSong.h"

namespace lyrics {

// ---- the paged lyric lines ------------------------------------------------
struct TLyricLine {
  int Line = 0;      // 0-4 within its page
  int Page = 1;      // from 1
  std::string Text;  // at most 50 characters of the event
  int Event = -1;    // index in SongEvents
  int64_t Tick = 0;
};
constexpr int kLinesPerPage = 5;
constexpr size_t kMaxLineText = 50;

// One record per sung syllable in song order (SyllableBytes); every CR ends a
// line, five lines a page (the singer's view pages the same text with fewer
// lines a page).  A LF, or a CR LF pair, ends the page: the next line opens
// the next page; in the record's Text it is kept as one CR.  Line ends at the
// start of a syllable end the line before it: the record opens the next line
// and its Text leaves them out.
std::vector<TLyricLine> BuildLyricLines(const TSongContainer& song, int linesPerPage = kLinesPerPage);

// ---- where the words are ------------------------------------------------------
// A karaoke song keeps its words either in Lyric events (a CR ends a line, a
// LF a page) or, as Soft Karaoke files do, in Text events that open with "/"
// (new line) or "\" (new page), announced by the "@KMIDI KARAOKE FILE" tag.
// True for the second kind: a Text event opening "@K" and no Lyric event.
bool WordsInTextEvents(const TSongContainer& song);
// "@" opens the information tags of karaoke files (@T title, @L language,
// @K...): never words to sing.
bool IsKaraokeTag(const TEventTab& e);
// Whether the event is a sung syllable of a song whose words are where
// `textWords` (WordsInTextEvents) says.
bool IsSyllableEvent(const TEventTab& e, bool textWords);
// A syllable's bytes as a Lyric event holds them: of a Text event every "/"
// becomes CR and every "\" LF, as Text to Lyric turns them.
std::string SyllableBytes(const TEventTab& e, bool textWords);

// What the lyric view draws while `current` is sung: records in drawing
// order.  Preview records (the next page's first line shown in place of the
// current page's first lines) come first.  With five lines a page the preview
// starts at the fourth line; with fewer, at the last but one (the second of
// two or three lines).
struct TViewItem {
  int Record = 0;
  bool Current = false;
  bool Preview = false;
};
std::vector<TViewItem> LyricViewItems(const std::vector<TLyricLine>& lines, int current,
                                     int linesPerPage = kLinesPerPage);
// The first line from which the next page is previewed.
int PreviewFromLine(int linesPerPage);

// The view's text as drawn: each record's text cut at its CRs into pieces,
// each on its line (0-4), in drawing order.
struct TViewPiece {
  int Line = 0;
  std::string Text;
  bool Current = false;
  int Record = -1;  // the record (syllable) the piece is part of
};
std::vector<TViewPiece> LyricViewPieces(const std::vector<TLyricLine>& lines, int current,
                                        int linesPerPage = kLinesPerPage);
// The lines of a page as text, each record's text cut at its CRs.
std::vector<std::string> PageLines(const std::vector<TLyricLine>& lines, int page, int linesPerPage = kLinesPerPage);

// Index of the syllable sung at `tick`: lyrics at or before tick + 100, minus 1.
constexpr int64_t kCurrentLyricLead = 100;
int CurrentLyricAt(const std::vector<TLyricLine>& lines, int64_t tick);

// ---- the memo text ----------------------------------------------------------
// Trims blanks and control characters (bytes up to 32) at both ends.
std::string Trim(std::string_view line);
// The memo lines cut into syllables: blanks end a syllable (and stay on it),
// "-" breaks a word, "_" is a blank inside a syllable, the last syllable of a
// line ends with CR.
std::vector<std::string> CutSyllables(const std::vector<std::string>& memoLines);

using TSplitFn = int32_t (*)(const char*, char**, uint16_t);
constexpr uint16_t kSplitBuffer = 512;
// Trims the lines, drops the empty ones and splits each with the syllable
// splitter.  A line whose split does not fit the buffer stays as it was and
// its index (in the result) goes to `failed`.
std::vector<std::string> DivideLines(const std::vector<std::string>& memoLines, TSplitFn split,
                                     std::vector<int>* failed = nullptr);
// As DivideLines, for lines in UTF-8 in any script: the splitter reads code
// page 1250, so every run of characters that code page lacks reaches it as one
// byte none of its rules reads (a Cyrillic or Chinese word is never broken)
// and comes back as it was.  The result is UTF-8.
std::vector<std::string> DivideUtf8Lines(const std::vector<std::string>& utf8Lines, TSplitFn split,
                                         std::vector<int>* failed = nullptr);

// ---- placing syllables in time ---------------------------------------------
// Tick of a range text "bbb-bb" (bar before "-", two beat characters after,
// beat 1 when not a number); -1 without a valid song.
int64_t RangeTextToTick(const TMidiSong& song, std::string_view text);

enum class InsertResult { Done, NothingToInsert, NoRoom, BadSyllable };
// Spreads the syllables evenly from `from` to `to` (first at from, last at
// to), after taking the undo snapshot like the range tools (unless the caller
// took it already).  NoRoom (message 586) when to - from is below their
// number; BadSyllable when one does not fit a lyric event.  Nothing changes
// unless Done.
InsertResult InsertSyllables(TMidiSong& song, const std::vector<std::string>& syllables, int64_t from, int64_t to,
                             bool takeUndo = true);
// Inserts syllable k at ticks[k] for as many as both lists have; returns how many.
int InsertSyllablesAt(TMidiSong& song, const std::vector<std::string>& syllables, const std::vector<int64_t>& ticks);

// Syllables on a melody: one per note onset of `channel` with tick in
// [from, to) (the range rule of core/range/TickRange.h), in order; notes struck
// together are one onset.  What is left over on either side is counted, never
// dropped silently.  With `replace` the lyrics already in the range go first;
// otherwise the new syllables join them.  Takes the undo snapshot unless the
// caller took it.  Nothing changes unless Done.
struct TNotePlacement {
  InsertResult Result = InsertResult::NothingToInsert;
  int Placed = 0;
  int SyllablesLeft = 0;  // syllables after the last onset
  int NotesLeft = 0;      // onsets after the last syllable
};
std::vector<int64_t> NoteOnsets(const TSongContainer& song, int channel, int64_t from, int64_t to);
TNotePlacement PlaceSyllablesOnNotes(TMidiSong& song, const std::vector<std::string>& syllables, int channel,
                                     int64_t from, int64_t to, bool takeUndo = true, bool replace = false);

// Real-time takes to ticks: `takesMs` are clock times, `startMs` the clock of
// the last start or jump, `startBar` its bar.  Each take gets the first tick
// whose time (tempo map from the start bar on) is not below it, one take per
// tick, then snapped down to a sixteenth.
std::vector<int64_t> TakesToTicks(const TMidiSong& song, const std::vector<double>& takesMs, double startMs,
                                  int startBar);
// The same from any tick the play started at (a start inside a bar), snapped
// down to a sixteenth only when asked.
std::vector<int64_t> TakesToTicksFrom(const TMidiSong& song, const std::vector<double>& takesMs, double startMs,
                                      int64_t startTick, bool sixteenths);

// A change of the playing speed (1 normal, 2 fast, 0.5 slow) that took effect
// at clock time AtMs.
struct TSpeedChange {
  double AtMs = 0;
  double Speed = 1;
};
// Takes sung while the song played at other speeds than normal, as the clock
// times they would have had at normal speed: the song time that passed from
// `startMs` (played at `startSpeed`, then at each change in turn) added to
// `startMs`.  TakesToTicks then finds the ticks they were sung at.
std::vector<double> TakesAtNormalSpeed(const std::vector<double>& takesMs, double startMs, double startSpeed,
                                       const std::vector<TSpeedChange>& changes);

// ---- timeline mouse edits --------------------------------------------------------
// Moves a dragged key signature by the drag distance snapped to a sixteenth;
// returns its new index.
int DragKeySignature(TMidiSong& song, int index, int64_t ticks);

// ---- range tools with undo -------------------------------------------------------
// Lyrics with tick in [from, to): their indices in song order.
std::vector<int> LyricsInRange(const TSongContainer& song, int64_t from, int64_t to);
// Copies the range's lyrics to `target` keeping their offsets; takes the undo
// snapshot.  Returns how many (0: nothing copied, no snapshot).
int CopyLyrics(TMidiSong& song, int64_t from, int64_t to, int64_t target);
// Moves the range's lyrics by `ticks`; takes the undo snapshot unless there is
// nothing to move or ticks is 0.  Returns how many were moved.
int ShiftLyrics(TMidiSong& song, int64_t from, int64_t to, int64_t ticks);
// Deletes the range's lyrics after taking the undo snapshot; returns how many.
int DeleteLyrics(TMidiSong& song, int64_t from, int64_t to);

// ---- song-wide text commands -----------------------------------------------
// Text events become lyrics, "/" becomes CR (a line end) and "\" LF (a page
// end); "@" tags of karaoke files stay Text events.  Returns how many; adds message 182 to the report.
int TextToLyric(TMidiSong& song);
// Plain letters for the accented ones in every text-like meta event (0x01-0x07);
// adds message 183.  Returns how many characters were replaced.
int RemoveDiacritics(TMidiSong& song);
char PlainLetter(char c);
enum class LyricCase { Keep, Lower, Upper };
// "/" becomes CR and "\" LF; leading line ends go to the end of the previous
// lyric (a LF stays a LF: the page end is kept), empty lyrics are deleted, then the case is changed; adds message 184.
void FormatLyrics(TMidiSong& song, LyricCase mode);
char ToUpper1250(char c);
char ToLower1250(char c);

// ---- text files ---------------------------------------------------------------
// All lyric characters of the song in order (empty without a valid song).
std::string LyricText(const TSongContainer& song);
// The song's lyric text cut into lines at CR, from the first sung line on.
std::vector<std::string> LyricTextLines(const TSongContainer& song);
// Cuts text into lines at CR, LF or CR LF; a trailing line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);
// The bytes of a text file as UTF-8: as they are when they are valid UTF-8
// (a byte order mark dropped), otherwise read in the encoding the detector
// tells (text/TextEncoding.h) with the interface's language as a hint; code
// page 1250 when nothing tells.
std::string TextFileToUtf8(std::string_view bytes);
// The lines as a text file: each followed by CR LF.
std::string LinesToFile(const std::vector<std::string>& utf8Lines);

// ---- LRC ------------------------------------------------------------------------
// The lyrics as an LRC file in UTF-8: one line per lyric line, "[mm:ss.xx]"
// (its first syllable's time) and each syllable after its "<mm:ss.xx>", the
// times from the song's tempo map.  Empty without lyrics.
std::string LyricsToLrc(const TSongContainer& song);
// "mm:ss.xx" of a time in milliseconds (rounded to hundredths).
std::string LrcTime(double ms);
// An LRC file's lyric lines: time tags taken out (the line's first one kept
// in `times`, empty for a line without one), tag lines ("[ti:...]") and
// empty lines dropped.
std::vector<std::string> LrcLines(std::string_view utf8, std::vector<std::string>* times = nullptr);

}  // namespace lyrics
