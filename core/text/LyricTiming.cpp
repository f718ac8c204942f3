// Lyrics against the music: syllables placed on a melody's notes, and the
// lyrics with their times as an LRC file.
#include <cmath>
#include <cstdio>

#include "text/Lyrics.h"
#include "text/SongText.h"
#include "range/TickRange.h"

namespace lyrics {

// Accumulates each event's delta into an absolute tick and stops at the first tick at or past
// `to`. It returns the distinct onset ticks of note-ons on `channel` inside the range. Ticks never
// fall, so comparing with the last entry is enough to merge a chord's notes into one onset.
std::vector<int64_t> NoteOnsets(const TSongContainer& song, int channel, int64_t from, int64_t to) {
  std::vector<int64_t> out;
  int64_t tick = 0;
  for (const TEventTab& e : song.SongEvents) {
    tick += e[0];
    if (tick >= to) break;
    if (!InTickRange(tick, from, to) || !cell::IsNoteOn(e) || cell::Channel(e) != channel) continue;
    if (out.empty() || out.back() != tick) out.push_back(tick);  // a chord is one onset
  }
  return out;
}

// Syllables go one per onset, in order; the surplus on either side is reported. Example: 5
// syllables on 3 onsets gives n = 3, SyllablesLeft 2 and NotesLeft 0.
TNotePlacement PlaceSyllablesOnNotes(TMidiSong& song, const std::vector<std::string>& syllables, int channel,
                                     int64_t from, int64_t to, bool takeUndo, bool replace) {
  song.TouchAll();
  TNotePlacement r;
  if (!song.IsValid || syllables.empty()) return r;
  // A meta text's length is one data cell, so each syllable must hold 1 to 255 bytes.
  for (const std::string& s : syllables)
    if (s.empty() || s.size() > 255) {
      r.Result = InsertResult::BadSyllable;
      return r;
    }
  std::vector<int64_t> onsets = NoteOnsets(song, channel, from, to);
  if (onsets.empty()) {
    r.Result = InsertResult::NoRoom;
    r.SyllablesLeft = static_cast<int>(syllables.size());
    return r;
  }
  const size_t n = std::min(onsets.size(), syllables.size());
  r.SyllablesLeft = static_cast<int>(syllables.size() - n);
  r.NotesLeft = static_cast<int>(onsets.size() - n);
  onsets.resize(n);
  // Undo is taken only after every check has passed, so a refused call leaves no undo step behind.
  if (takeUndo) song.SaveUndo();
  // Clears the existing meta type 5 (lyric) events of the range before the new syllables go in.
  if (replace) song.DeleteMetaRange(from, to, 5);
  r.Placed = InsertSyllablesAt(song, std::vector<std::string>(syllables.begin(), syllables.begin() + static_cast<std::ptrdiff_t>(n)), onsets);
  r.Result = InsertResult::Done;
  return r;
}

// Rounds to hundredths and prints mm:ss.xx, with negative times clamped to zero. Example: 83456 ms
// gives 8346 hundredths, which prints as 01:23.46.
std::string LrcTime(double ms) {
  const long long hundredths = std::llround(std::max(0.0, ms) / 10.0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld.%02lld", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
  return buf;
}

// Returns an empty text for an invalid song or a division of 0. Each line opens with the [time] of
// its first syllable, and every syllable carries its own <time>.
std::string LyricsToLrc(const TSongContainer& song) {
  if (!song.IsValid || song.Division == 0) return {};
  std::string out, line;
  bool lineOpen = false;
  auto endLine = [&] {
    if (lineOpen) out += line + "\n";
    line.clear();
    lineOpen = false;
  };
  // The tempo map walked along the events: a tempo counts from its own tick on.
  double ms = 0, usPerQuarter = 500000;
  const bool textWords = WordsInTextEvents(song);
  for (const TEventTab& e : song.SongEvents) {
    // Time advances at 500000 µs per quarter until the first tempo. Example: a delta of 480 at
    // division 480 adds 500 ms.
    ms += static_cast<double>(e[0]) * usPerQuarter / 1000.0 / song.Division;
    if (e[1] == status::Tempo && e.size() >= 6) {
      const double us = static_cast<double>((e[3] << 16) | (e[4] << 8) | e[5]);
      // A tempo of 0 is passed over, so time keeps running at the previous tempo.
      if (us > 0) usPerQuarter = us;
      continue;
    }
    if (!IsSyllableEvent(e, textWords)) continue;
    std::string text = SongTextToUtf8(song, SyllableBytes(e, textWords));
    // A line end before the syllable closes the line before it; one after it closes its own.
    size_t lead = 0;
    while (lead < text.size() && (text[lead] == '\r' || text[lead] == '\n')) ++lead;
    if (lead > 0) endLine();
    text.erase(0, lead);
    // Blanks after the syllable's last line end ("are./ ") are never seen:
    // they open no line of their own.
    const size_t lastMark = text.find_last_of("\r\n");
    if (lastMark != std::string::npos && text.find_first_not_of(" \t", lastMark + 1) == std::string::npos)
      text.resize(lastMark + 1);
    bool ends = false;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back(), ends = true;
    // A line end inside a syllable cuts it there, as the karaoke view does.
    size_t cut;
    while ((cut = text.find_first_of("\r\n")) != std::string::npos) {
      // The part before each line end is written out and its line closed.
      if (!lineOpen) line = "[" + LrcTime(ms) + "]", lineOpen = true;
      line += "<" + LrcTime(ms) + ">" + text.substr(0, cut);
      endLine();
      text.erase(0, text.find_first_not_of("\r\n", cut) == std::string::npos ? text.size()
                                                                                : text.find_first_not_of("\r\n", cut));
    }
    if (!text.empty()) {
      if (!lineOpen) line = "[" + LrcTime(ms) + "]", lineOpen = true;
      line += "<" + LrcTime(ms) + ">" + text;
    }
    // Set when line marks were stripped from the end, so this syllable closes its own line.
    if (ends) endLine();
  }
  // Writes out a line still open after the last syllable.
  endLine();
  return out;
}

// A `[` or `<` with no closing partner is kept as plain text.
std::vector<std::string> LrcLines(std::string_view utf8, std::vector<std::string>* times) {
  std::vector<std::string> out;
  for (const std::string& raw : SplitLines(utf8)) {
    std::string text, first;
    bool tagLine = false;
    for (size_t i = 0; i < raw.size();) {
      const char open = raw[i];
      const char close = open == '[' ? ']' : open == '<' ? '>' : 0;
      const size_t end = close ? raw.find(close, i) : std::string::npos;
      if (end == std::string::npos) {
        text += raw[i++];
        continue;
      }
      const std::string tag = raw.substr(i + 1, end - i - 1);
      // A tag counts as a time when it starts with a digit; a line's first time tag becomes its
      // time.
      const bool isTime = !tag.empty() && tag[0] >= '0' && tag[0] <= '9';
      if (isTime && first.empty()) first = tag;
      // Any non-time `[..:..]` tag marks the line as metadata, and the whole line is dropped.
      if (!isTime && open == '[' && tag.find(':') != std::string::npos) tagLine = true;  // [ti:...], [ar:...]
      if (!isTime && !tagLine) text += raw.substr(i, end - i + 1);
      i = end + 1;
    }
    text = Trim(text);
    // Blank and metadata lines add nothing, so `out` and `times` stay the same length; a line
    // without a time tag gets an empty time.
    if (tagLine || text.empty()) continue;
    out.push_back(text);
    if (times) times->push_back(first);
  }
  return out;
}

}  // namespace lyrics
