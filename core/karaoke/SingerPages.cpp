/*
 * Turns a song into what the singer's view draws: a tempo map between ticks and milliseconds, the
 * title, and the lyric records split into pieces per line. It also works out each record's time to
 * fill, the count-in beats and the melody notes each page shows. BuildSingerSong computes all of
 * this once. FrameAt, PitchBarsAt and FitLines then read the built TSingerSong for a given time or
 * page without going back to the events. The melody channel comes from the caller or from
 * karaoke::MelodyChannelOf, so the view shows the channel the checker would pick.
 */
#include "SingerPages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "EventCells.h"
#include "KaraokeCheck.h"
#include "MidiSong.h"
#include "text/SongText.h"

namespace singer {

namespace {
constexpr char kCR = 13;

// The three data bytes form microseconds per quarter, high byte first; a short event gives 0,
// which callers skip.
int TempoUs(const TEventTab& e) { return e.size() >= 6 ? (e[3] << 16) | (e[4] << 8) | e[5] : 0; }

std::string TrimmedUtf8(const TMidiSong& song, const std::string& bytes) {
  return lyrics::Trim(SongTextToUtf8(song, bytes));
}
}  // namespace

// ---- tempo map -----------------------------------------------------------------

TTempoMap::TTempoMap(const TMidiSong& song) {
  // Without a division, 480 is assumed. The map starts at tick 0 with the MIDI default of 500000
  // µs per quarter.
  division_ = song.Division > 0 ? song.Division : 480;
  points_ = {{0, 0.0, 500000.0 / 1000.0 / division_}};
  int64_t tick = 0;
  for (const TEventTab& e : song.SongEvents) {
    if (e.size() < 2) continue;
    tick += e[0];
    if (e[1] != status::Tempo) continue;
    const int us = TempoUs(e);
    if (us <= 0) continue;
    const TPoint& last = points_.back();
    // A new point's time comes from the previous point's rate. A tempo at the same tick replaces
    // that point's rate instead, so the ticks stay strictly increasing. Example at Division 480: a
    // tempo of 600000 at tick 960 gives a point at 1000 ms with 1.25 ms per tick.
    const double ms = last.Ms + static_cast<double>(tick - last.Tick) * last.MsPerTick;
    const double perTick = us / 1000.0 / division_;
    if (tick == last.Tick) points_.back().MsPerTick = perTick;
    else points_.push_back({tick, ms, perTick});
  }
}

// Finds the last point at or before the tick and goes on linearly at its rate; a negative tick
// uses the first point.
double TTempoMap::TickToMs(int64_t tick) const {
  const auto it = std::upper_bound(points_.begin(), points_.end(), tick,
                                   [](int64_t t, const TPoint& p) { return t < p.Tick; });
  const TPoint& p = it == points_.begin() ? points_.front() : *(it - 1);
  return p.Ms + static_cast<double>(tick - p.Tick) * p.MsPerTick;
}

int64_t TTempoMap::MsToTick(double ms) const {
  // Zero, negative or NaN times give 0. The 1e-9 keeps a time computed from an exact tick from
  // flooring to the tick before.
  if (!(ms > 0)) return 0;
  const auto it = std::upper_bound(points_.begin(), points_.end(), ms,
                                   [](double m, const TPoint& p) { return m < p.Ms; });
  const TPoint& p = it == points_.begin() ? points_.front() : *(it - 1);
  return p.Tick + static_cast<int64_t>(std::floor((ms - p.Ms) / p.MsPerTick + 1e-9));
}

double TTempoMap::QuarterMsAt(int64_t tick) const {
  const auto it = std::upper_bound(points_.begin(), points_.end(), tick,
                                   [](int64_t t, const TPoint& p) { return t < p.Tick; });
  const TPoint& p = it == points_.begin() ? points_.front() : *(it - 1);
  return p.MsPerTick * division_;
}

// ---- the song as sung ------------------------------------------------------------

namespace {

struct TNote {
  int64_t On, Off;
  int Key;
};

// The melody's notes by onset: what each syllable is sung on.
std::vector<TNote> MelodyNotes(const TMidiSong& song, int channel) {
  std::vector<TNote> notes;
  if (channel < 0) return notes;
  std::vector<std::vector<size_t>> open(128);
  int64_t tick = 0;
  for (const TEventTab& e : song.SongEvents) {
    if (e.size() < 2) continue;
    tick += e[0];
    if (!cell::IsNote(e) || cell::Channel(e) != channel) continue;
    const int key = cell::Key(e) & 0x7F;
    if (cell::IsNoteOn(e)) {
      open[static_cast<size_t>(key)].push_back(notes.size());
      notes.push_back({tick, -1, key});
    } else if (!open[static_cast<size_t>(key)].empty()) {
      notes[open[static_cast<size_t>(key)].front()].Off = tick;
      open[static_cast<size_t>(key)].erase(open[static_cast<size_t>(key)].begin());
    }
  }
  for (TNote& n : notes)
    if (n.Off < 0) n.Off = n.On;
  return notes;
}

void ReadTitle(const TMidiSong& song, TSingerSong& out) {
  std::vector<std::string> tags;
  std::string name, copyright;
  bool copyrightSeen = false;
  int64_t tick = 0;
  for (const TEventTab& e : song.SongEvents) {
    if (e.size() < 3) continue;
    tick += e[0];
    if (e[1] != status::Text && e[1] != status::TrackName && e[1] != status::Copyright) continue;
    const std::string bytes = cell::TextBytes(e);
    if (e[1] == status::Text && bytes.size() > 2 && bytes[0] == '@') {
      if (bytes[1] == 'T') {
        const std::string t = TrimmedUtf8(song, bytes.substr(2));
        if (!t.empty()) tags.push_back(t);
      } else if (bytes[1] == 'L' && out.Language.empty()) {
        out.Language = TrimmedUtf8(song, bytes.substr(2));
      }
    } else if (e[1] == status::TrackName && tick == 0) {
      // The sequence name is the first track's name.  Merging a format 1
      // file puts a later track's events first at equal ticks, so there it
      // is the last name at the start.
      if (name.empty() || song.SmfFormat == 1) name = TrimmedUtf8(song, bytes);
    } else if (e[1] == status::Copyright && !copyrightSeen) {
      copyrightSeen = true;
      copyright = TrimmedUtf8(song, bytes);
    }
  }
  if (!tags.empty()) {
    out.Title = tags;
  } else {
    for (const std::string& t : {name, copyright})
      if (!t.empty()) out.Title.push_back(t);
  }
  if (out.Title.empty() && !song.FileName.empty()) {
    // Nothing names the song: its file does.
    std::string file = song.FileName.substr(song.FileName.find_last_of("/\\") + 1);
    const size_t dot = file.find_last_of('.');
    if (dot != std::string::npos && dot > 0) file.erase(dot);
    out.Title.push_back(SongTextToUtf8(TTextEncoding::Utf8, file));
  }
}

// The notes sung on each page: from its first syllable's onset to its last
// syllable's, and the notes that follow those on without a rest longer than
// `gap` (a melisma on the last syllable), never into the next page's words.
void PageMelody(TSingerSong& out, const std::vector<TNote>& melody, int64_t tolerance, int64_t gap) {
  // Melody holds the same notes in milliseconds, index for index, so the From..To ranges index
  // both lists.
  for (const TNote& m : melody)
    out.Melody.push_back({out.Tempo.TickToMs(m.On), out.Tempo.TickToMs(m.Off), m.Key});
  struct TSpan {
    int64_t First = -1, Last = -1;
  };
  std::vector<TSpan> spans;
  for (size_t r = 0; r < out.Records.size(); ++r) {
    // Only records with pieces mark a span. A page number below 0 counts as page 0.
    if (out.Pieces[r].empty()) continue;
    const size_t page = static_cast<size_t>(std::max(0, out.Records[r].Page));
    if (spans.size() <= page) spans.resize(page + 1);
    if (spans[page].First < 0) spans[page].First = out.Records[r].Tick;
    spans[page].Last = out.Records[r].Tick;
  }
  out.PageNotes.assign(spans.size(), {});
  for (size_t p = 0; p < spans.size(); ++p) {
    if (spans[p].First < 0) continue;
    int64_t next = INT64_MAX;
    for (size_t q = p + 1; q < spans.size() && next == INT64_MAX; ++q)
      if (spans[q].First >= 0) next = spans[q].First - tolerance;
    size_t i = static_cast<size_t>(std::lower_bound(melody.begin(), melody.end(), spans[p].First - tolerance,
                                                    [](const TNote& a, int64_t t) { return a.On < t; }) -
                                   melody.begin());
    const size_t from = i;
    int64_t heldUntil = -1;
    for (; i < melody.size() && melody[i].On < next; ++i) {
      // Notes up to the last syllable plus tolerance are sung. After that, a note carries the page
      // on only if it starts at most gap ticks after the latest end so far. Example: with gap 480
      // and notes held until 2000, a note at 2400 continues the page and one at 2500 ends it.
      const bool sung = melody[i].On <= spans[p].Last + tolerance;
      if (!sung && melody[i].On > heldUntil + gap) break;
      heldUntil = std::max(heldUntil, melody[i].Off);
    }
    // A half-open range into Melody.
    out.PageNotes[p] = {from, i};
  }
}

}  // namespace

TSingerSong BuildSingerSong(const TMidiSong& song, int linesPerPage, int melodyChannel) {
  TSingerSong out;
  out.LinesPerPage = std::clamp(linesPerPage, kMinLines, kMaxLines);
  if (!song.IsValid) return out;
  out.Tempo = TTempoMap(song);
  ReadTitle(song, out);
  out.Records = lyrics::BuildLyricLines(song, out.LinesPerPage);
  const size_t n = out.Records.size();
  out.Pieces.resize(n);
  out.StartMs.resize(n);
  out.EndMs.resize(n);
  out.CountInBeatMs.assign(n, 0.0);

  for (size_t r = 0; r < n; ++r) {
    const lyrics::TLyricLine& rec = out.Records[r];
    out.StartMs[r] = out.Tempo.TickToMs(rec.Tick);
    // "@" opens the information tags of karaoke files: never words to sing.
    if (!rec.Text.empty() && rec.Text[0] == '@') continue;
    int line = rec.Line;
    size_t from = 0;
    for (;;) {
      const size_t cr = rec.Text.find(kCR, from);
      const std::string piece = rec.Text.substr(from, cr == std::string::npos ? std::string::npos : cr - from);
      if (!piece.empty()) out.Pieces[r].push_back({SongTextToUtf8(song, piece), line, static_cast<int>(r)});
      if (cr == std::string::npos) break;
      ++line;
      from = cr + 1;
    }
    if (!out.Pieces[r].empty()) out.HasLyrics = true;
  }

  // Each syllable fills until the next one starts, or until its own melody
  // note ends when that is sooner.
  const int channel = melodyChannel >= 0 && melodyChannel < 16 ? melodyChannel : karaoke::MelodyChannelOf(song);
  const std::vector<TNote> melody = MelodyNotes(song, channel);
  // A 32nd note: Division 480 gives 60 ticks, and the result is at least 1.
  const int64_t tolerance = std::max(1, song.Division / 8);
  double sungUntil = 0;
  bool firstSung = true;
  // The start of the next record with words, for each record (-1: none).
  std::vector<double> nextWords(n, -1);
  // Filled backward so each record sees the start of the nearest later record with pieces; the
  // last record keeps -1.
  for (size_t r = n; r-- > 1;) nextWords[r - 1] = out.Pieces[r].empty() ? nextWords[r] : out.StartMs[r];
  for (size_t r = 0; r < n; ++r) {
    const lyrics::TLyricLine& rec = out.Records[r];
    const double start = out.StartMs[r];
    double end = nextWords[r];
    const auto note = std::lower_bound(melody.begin(), melody.end(), rec.Tick - tolerance,
                                       [](const TNote& a, int64_t t) { return a.On < t; });
    // A syllable is on a note when the first note starting at or after tick - tolerance starts no
    // later than tick + tolerance.
    const bool onNote = note != melody.end() && note->On <= rec.Tick + tolerance;
    if (onNote) {
      const double noteEnd = out.Tempo.TickToMs(note->Off);
      if (end < 0 || noteEnd < end) end = noteEnd;
    } else {
      // Without a note the last syllable of a line holds half a bar at most.
      const bool endsLine = r + 1 == n || out.Records[r + 1].Line != rec.Line || out.Records[r + 1].Page != rec.Page;
      // The cap is two quarters from the start at the tempo in force. It applies to a line's last
      // syllable, and to any syllable with no words after it.
      const double cap = start + 2 * out.Tempo.QuarterMsAt(rec.Tick);
      if (end < 0 || (endsLine && end > cap)) end = cap;
    }
    // An end never falls before its start.
    out.EndMs[r] = std::max(start, end);
    if (out.Pieces[r].empty()) continue;
    const bool startsLine = firstSung || r == 0 || out.Records[r - 1].Line != rec.Line ||
                            out.Records[r - 1].Page != rec.Page;
    // A line that starts after more than kLongPauseMs since the last sung end gets a count-in, one
    // quarter per beat.
    if (startsLine && start - sungUntil > kLongPauseMs) out.CountInBeatMs[r] = out.Tempo.QuarterMsAt(rec.Tick);
    sungUntil = out.EndMs[r];
    firstSung = false;
  }

  // gap is one quarter: a rest up to Division ticks still carries a melisma on.
  PageMelody(out, melody, tolerance, std::max<int64_t>(1, song.Division));

  double first = -1;
  for (size_t r = 0; r < n && first < 0; ++r)
    if (!out.Pieces[r].empty()) first = out.StartMs[r];
  // The title shows until the first lines come up to be read: at most the
  // count-in's pause before the first syllable, at least half the time to it.
  if (first > 0) out.TitleEndMs = first - std::min(kLongPauseMs, first / 2);
  return out;
}

// Without lyrics, or before TitleEndMs, the frame is only the title card with empty lines.
// Otherwise the record current at ms picks the view's items, and each item that is not a preview
// sets the page. Fill goes from 0 to 1 across StartMs..EndMs, and a zero-length record fills at
// once. Example: start 1000, end 1500, ms 1250 gives 0.5.
TFrame FrameAt(const TSingerSong& song, double ms) {
  TFrame f;
  f.Lines.resize(static_cast<size_t>(song.LinesPerPage));
  if (!song.HasLyrics) {
    f.TitleCard = f.NoLyrics = true;
    return f;
  }
  if (ms < song.TitleEndMs) {
    f.TitleCard = true;
    return f;
  }
  const int current = lyrics::CurrentLyricAt(song.Records, song.Tempo.MsToTick(ms));
  f.Current = current;
  const auto items = lyrics::LyricViewItems(song.Records, current, song.LinesPerPage);
  for (const lyrics::TViewItem& it : items) {
    const size_t r = static_cast<size_t>(it.Record);
    if (!it.Preview) f.Page = song.Records[r].Page;
    const double start = song.StartMs[r], end = song.EndMs[r];
    double fill = 0;
    if (!it.Preview && ms >= start) fill = end > start ? std::min(1.0, (ms - start) / (end - start)) : 1.0;
    for (const TSingerSyllable& p : song.Pieces[r]) {
      // Pieces on lines past the page's count are not drawn.
      if (p.Line < 0 || p.Line >= song.LinesPerPage) continue;
      TFrameLine& line = f.Lines[static_cast<size_t>(p.Line)];
      line.Preview = it.Preview;
      if (line.Syllables.empty() && song.CountInBeatMs[r] > 0 && ms < start) {
        // Counts the beats left before the line's first syllable and shows them only up to
        // kCountInBeats. Example: 1200 ms early at 500 ms per beat gives 3 dots.
        const int dots = static_cast<int>(std::ceil((start - ms) / song.CountInBeatMs[r]));
        if (dots <= kCountInBeats) line.CountIn = dots;
      }
      line.Syllables.push_back({p.Text, fill, start, end, p.Record});
    }
  }
  return f;
}

TPitchBars PitchBarsAt(const TSingerSong& song, const TFrame& frame, double ms, int keyShift) {
  TPitchBars out;
  // Nothing is drawn for the title card, or for a page with no note range.
  if (frame.TitleCard || frame.Page < 0 || static_cast<size_t>(frame.Page) >= song.PageNotes.size()) return out;
  const TSingerSong::TNoteRun run = song.PageNotes[static_cast<size_t>(frame.Page)];
  for (size_t i = run.From; i < run.To; ++i) {
    const TSingerSong::TNote& n = song.Melody[i];
    TPitchBar b;
    b.StartMs = n.StartMs;
    b.EndMs = n.EndMs;
    // Keys are shifted and then clamped to 0..127. FromMs is the first bar's start because notes
    // are in onset order, while ToMs is the latest end of any bar.
    b.Key = std::clamp(n.Key + keyShift, 0, 127);
    if (ms >= n.StartMs) b.Fill = n.EndMs > n.StartMs ? std::min(1.0, (ms - n.StartMs) / (n.EndMs - n.StartMs)) : 1.0;
    b.Lit = ms >= n.StartMs && ms < n.EndMs;
    if (out.Bars.empty()) {
      out.FromMs = b.StartMs;
      out.ToMs = b.EndMs;
      out.LowKey = out.HighKey = b.Key;
    }
    out.ToMs = std::max(out.ToMs, b.EndMs);
    out.LowKey = std::min(out.LowKey, b.Key);
    out.HighKey = std::max(out.HighKey, b.Key);
    out.Bars.push_back(b);
  }
  return out;
}

std::vector<std::string> FitLines(const TSingerSong& song, int page) {
  // Gives LinesPerPage texts for the page, then the next page's first line as one extra entry.
  std::vector<std::string> out(static_cast<size_t>(song.LinesPerPage));
  std::string next;
  // Pages never go back along the records: start at the page's first one.
  const auto first = std::lower_bound(song.Records.begin(), song.Records.end(), page,
                                      [](const lyrics::TLyricLine& r, int p) { return r.Page < p; });
  for (size_t r = static_cast<size_t>(first - song.Records.begin()); r < song.Records.size(); ++r) {
    const int p = song.Records[r].Page;
    if (p < page) continue;
    if (p > page + 1) break;
    for (const TSingerSyllable& s : song.Pieces[r]) {
      if (p == page && s.Line < song.LinesPerPage) out[static_cast<size_t>(s.Line)] += s.Text;
      else if (p == page + 1 && s.Line == 0) next += s.Text;
    }
  }
  out.push_back(next);
  return out;
}

}  // namespace singer
