// The karaoke checker: one pass over a song that lists what keeps it from
// being sung well: syllables beside the melody's notes, notes of a line left
// without a syllable, syllables crowded too close to read, empty syllables,
// characters the song's text cannot hold, lines too long for the lyric view or
// shown too late to read, a melody out of a singer's range, lyrics without a
// melody and a song without a title.  Each finding carries its fix where one
// exists; ApplyFixes makes them in one splice of the event list.
//
// The pass walks the song once (tempo map, lyrics and every channel's note
// onsets together); the rest works on those short lists, so a song of a
// million events is checked in a few tens of milliseconds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MidiSong.h"

namespace karaoke {

// The thresholds.  Note values are fractions of a whole note (64: a 64th
// note, 8: an eighth), so they follow the song's division.
struct TCheckOptions {
  int OnsetTolerance = 64;  // a syllable closer than this to an onset sits on it
  int MoveRange = 8;        // the fix moves a syllable to an onset at most this far
  int MinGapMs = 80;        // syllables closer in time than this cannot be read
  // Characters of a line the singer's view shows at a readable size: at its
  // first size (960x540, two lines) its letters are 111 px high and fit 14
  // average characters (0.57 of the letter height each); the song is drawn
  // in the size its longest line fits, and a line of 40 characters keeps the
  // letters above a third of their full height (37 px, a fifteenth of the
  // picture, the size of television subtitles).
  int MaxLineChars = 40;
  int MinReadMs = 1000;     // time from a line's appearance to its first syllable
  int LowestKey = 40;       // E2 (scientific pitch; the event list names it E1)
  int HighestKey = 84;      // C6 (shown as C5)
  int MaxSpan = 24;         // semitones from the lowest to the highest melody note
  // 0-15: the melody channel; -1: the channel whose onsets carry the most
  // syllables (channel 10 never, being drums).
  int MelodyChannel = -1;

  // The settable values with their names (as stored in the settings) and limits.
  struct TValue {
    const char* Name;
    int TCheckOptions::*Field;
    int Min, Max;
  };
  static const std::array<TValue, 8> kValues;
};

enum class TKind {
  OffNote,              // a syllable on no onset of the melody
  NoteWithoutSyllable,  // an onset inside a line that no syllable takes
  SameOnset,            // a second syllable on the onset of the one before
  TooClose,             // syllables closer in time than MinGapMs
  EmptySyllable,        // no characters or spaces only
  BadCharacter,         // a character the song's text encoding cannot hold
  LongLine,             // more than MaxLineChars characters
  LineTooSoon,          // shown less than MinReadMs before its first syllable
  OutOfRange,           // melody notes outside LowestKey..HighestKey (one finding per run)
  TooWide,              // the melody spans more than MaxSpan semitones
  NoMelody,             // lyrics, but the melody has no notes
  NoTitle,              // neither an "@T" tag nor a sequence name
};
constexpr int kKinds = 12;
enum class TSeverity { Error, Warning, Note };
enum class TFix { None, Move, Remove };

TSeverity SeverityOf(TKind kind);
// A short stable name for the command line and scripts ("off-note").
const char* KindName(TKind kind);
const char* SeverityName(TSeverity severity);

struct TFinding {
  TKind Kind = TKind::OffNote;
  TSeverity Severity = TSeverity::Warning;
  int64_t Tick = 0;
  std::string BarBeat;  // "012-03"
  int Channel = -1;     // 0-15 for findings about notes and syllables on a melody, else -1
  int Event = -1;       // the syllable (or note) in SongEvents, -1 for the song as a whole
  std::string Text;     // the syllable as stored (or the line, for LongLine)
  int Value = 0;        // ticks off, ms apart, characters, ms to read, notes in the run, semitones
  int Key = -1;         // the note's key for OutOfRange (the farthest) and TooWide (the highest)
  int Key2 = -1;        // TooWide: the lowest key
  TFix Fix = TFix::None;
  int64_t FixTick = 0;  // Move: the onset the syllable goes to
};

struct TCheckReport {
  int MelodyChannel = -1;       // -1: no notes to be a melody
  bool ChannelGiven = false;    // taken from the options rather than found
  int Syllables = 0;            // lyric events
  int SyllablesOnMelody = 0;    // sung syllables on an onset of the melody
  std::vector<TFinding> Findings;  // in song order (song-wide ones first)
  std::array<int, kKinds> Counts{};
  // Errors or warnings among the findings.
  bool AboveNotes() const;
};

// ---- texts ------------------------------------------------------------------------
// The message that tells a finding (its "%d" and "%s" filled by MessageArgs,
// in order), and its English text for a tool without translations.
int MessageOf(TKind kind);
const char* EnglishText(TKind kind);
std::vector<std::string> MessageArgs(const TFinding& finding);
// Replaces the "%d" and "%s" of a message by the arguments in turn.
std::string FillMessage(const std::string& message, const std::vector<std::string>& args);
// The syllable as one line: line ends shown as "/".
std::string ShownText(const std::string& text);

TCheckReport CheckKaraoke(const TMidiSong& song, const TCheckOptions& options = {});
// The melody channel CheckKaraoke finds (-1: none), without the findings.
int MelodyChannelOf(const TMidiSong& song, const TCheckOptions& options = {});

// Makes the fixes of the findings given (others are skipped) in one pass over
// the events: a moved syllable goes in front of the events at its onset, a
// removed syllable of spaces leaves its spaces on the syllable before it when
// that one ends no line.  Every other event keeps its tick.  Findings must
// come from a check of the song as it is.  Returns how many were made.
int ApplyFixes(TMidiSong& song, const std::vector<TFinding>& findings);

}  // namespace karaoke
