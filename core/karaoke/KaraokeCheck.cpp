/*
 * Checks a song for what keeps it from being sung well, and makes the fixes that checking finds.
 * CheckKaraoke walks the event list once. On that walk it adds up milliseconds from the tempo
 * events and gathers each channel's note onsets (a chord counts as one onset) and every lyric
 * syllable. It then takes or picks the melody channel, matches sung syllables to melody onsets and
 * rebuilds the lyric view's lines from carriage returns. It adds findings, sorts them into song
 * order and stamps their bar-beat positions. MelodyChannelOf repeats only the part of that walk
 * the channel choice needs and shares PickMelody with CheckKaraoke. ApplyFixes turns the Move and
 * Remove fixes of findings into one removal and one placement of lyric events.
 */
#include "KaraokeCheck.h"

#include <algorithm>
#include <cmath>

#include "text/Cp1250.h"
#include "EventCells.h"
#include "gs/Names.h"
#include "range/EventSplice.h"

namespace karaoke {

// Each entry names a settable field through a pointer to member, with the limits Min..Max it may
// take. MelodyChannel is not among them.
const std::array<TCheckOptions::TValue, 8> TCheckOptions::kValues = {{
    {"OnsetTolerance", &TCheckOptions::OnsetTolerance, 1, 1024},
    {"MoveRange", &TCheckOptions::MoveRange, 1, 1024},
    {"MinGapMs", &TCheckOptions::MinGapMs, 0, 10000},
    {"MaxLineChars", &TCheckOptions::MaxLineChars, 1, 1000},
    {"MinReadMs", &TCheckOptions::MinReadMs, 0, 60000},
    {"LowestKey", &TCheckOptions::LowestKey, 0, 127},
    {"HighestKey", &TCheckOptions::HighestKey, 0, 127},
    {"MaxSpan", &TCheckOptions::MaxSpan, 0, 127},
}};

// Only BadCharacter and NoMelody are errors, and only NoteWithoutSyllable and NoTitle are notes.
// Every other kind reaches default and is a warning, so a kind added without a case here is a
// warning too.
TSeverity SeverityOf(TKind kind) {
  switch (kind) {
    case TKind::BadCharacter:
    case TKind::NoMelody: return TSeverity::Error;
    case TKind::NoteWithoutSyllable:
    case TKind::NoTitle: return TSeverity::Note;
    default: return TSeverity::Warning;
  }
}

const char* KindName(TKind kind) {
  // The array is indexed by the kind's value, so its order must follow TKind's enumerators one for
  // one, and kind values are expected to be below kKinds.
  static const char* const names[kKinds] = {"off-note",   "note-without-syllable", "same-onset",  "too-close",
                                            "empty-syllable", "bad-character",     "long-line",   "line-too-soon",
                                            "out-of-range", "too-wide",            "no-melody",   "no-title"};
  return names[static_cast<int>(kind)];
}

const char* SeverityName(TSeverity severity) {
  switch (severity) {
    case TSeverity::Error: return "error";
    case TSeverity::Warning: return "warning";
    default: return "note";
  }
}

// Message numbers follow the kinds' values consecutively, so reordering TKind also changes which
// message tells each kind.
int MessageOf(TKind kind) { return 344 + static_cast<int>(kind); }

const char* EnglishText(TKind kind) {
  // The placeholders in each text must match, in order and count, what MessageArgs returns for
  // that kind. OutOfRange takes a count and then a note name. TooWide takes two names and then a
  // span. Every other kind gets Value, which a text without a placeholder simply leaves unused.
  static const char* const texts[kKinds] = {
      "Syllable %d ticks off the melody's nearest note",
      "Melody note without a syllable",
      "Second syllable on one note",
      "Syllables %d ms apart: too close to read",
      "Empty syllable",
      "A character the song's text cannot hold",
      "Line of %d characters: too long for the lyric view",
      "Line shown %d ms before it is sung: too late to read",
      "%d melody notes outside the singable range (farthest %s)",
      "Melody from %s to %s: %d semitones, too wide to sing",
      "Lyrics, but the melody has no notes",
      "The song has no title (no @T tag, no sequence name)",
  };
  return texts[static_cast<int>(kind)];
}

std::vector<std::string> MessageArgs(const TFinding& f) {
  switch (f.Kind) {
    case TKind::OutOfRange: return {std::to_string(f.Value), NoteName(f.Key)};
    case TKind::TooWide: return {NoteName(f.Key2), NoteName(f.Key), std::to_string(f.Value)};
    default: return {std::to_string(f.Value)};
  }
}

// Scans the message once and puts the next argument in place of each "%d" or "%s", whichever
// letter it has. When the arguments run out, further placeholders are copied as written, and any
// other "%x" stays as is. Example: "%d notes (farthest %s)" with {"3", "A"} gives "3 notes
// (farthest A)".
std::string FillMessage(const std::string& message, const std::vector<std::string>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '%' && i + 1 < message.size() && (message[i + 1] == 'd' || message[i + 1] == 's') &&
        next < args.size()) {
      out += args[next++];
      ++i;
      continue;
    }
    out += message[i];
  }
  return out;
}

std::string ShownText(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '\r' || c == '\n') c = '/';
  return out;
}

// True when any finding is an error or a warning; an empty list gives false.
bool TCheckReport::AboveNotes() const {
  return std::any_of(Findings.begin(), Findings.end(),
                     [](const TFinding& f) { return f.Severity != TSeverity::Note; });
}

namespace {

// One lyric event as the walk saw it: its index in SongEvents, its tick, its time in milliseconds
// under the tempo in force so far, and its raw bytes.
struct TSyllable {
  int Event;
  int64_t Tick;
  double Ms;
  std::string Bytes;
  bool Sung;  // holds a character other than blanks and line ends
};

// Every note-on of one channel at one tick, merged; Low and High are the chord's lowest and
// highest keys.
struct TOnset {
  int64_t Tick;
  double Ms;
  int Event;  // the first note of the onset
  int Low, High;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// Only CR ends a lyric line here. LF is skipped like a blank by HasSung and TrimBlanks, but it
// opens no line.
bool IsLineEnd(char c) { return c == '\r'; }

// False for an empty string, and for one made only of blanks, CRs and LFs.
bool HasSung(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return !IsBlank(c) && !IsLineEnd(c) && c != '\n'; });
}

// Whether every character of the stored text has a place in the encoding:
// code page 1250 leaves five bytes undefined, UTF-8 needs well-formed sequences.
bool HoldsEveryCharacter(TTextEncoding encoding, const std::string& s) {
  // A code page 1250 byte at or above 0x80 counts as undefined when Cp1250ToUnicode returns it
  // unchanged. Bytes below 0x80 pass without a lookup.
  if (encoding == TTextEncoding::Utf8) return IsValidUtf8(s);
  for (char c : s) {
    const auto b = static_cast<uint8_t>(c);
    if (b >= 0x80 && Cp1250ToUnicode(b) == b) return false;
  }
  return true;
}

// In code page 1250 each byte is one character. Any other encoding is counted as UTF-8: every byte
// that is not a continuation byte (10xxxxxx) counts, so a two-byte "é" counts once.
size_t CharCount(TTextEncoding encoding, const std::string& s) {
  if (encoding == TTextEncoding::Cp1250) return s.size();
  size_t n = 0;
  for (char c : s)
    if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Strips spaces, tabs and LFs from both ends, but keeps CRs.
std::string TrimBlanks(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (IsBlank(s[b]) || s[b] == '\n')) ++b;
  while (e > b && (IsBlank(s[e - 1]) || s[e - 1] == '\n')) --e;
  return s.substr(b, e - b);
}

// Index of the onset nearest to `tick` (earlier one on a tie); -1 when none.
int Nearest(const std::vector<TOnset>& onsets, int64_t tick) {
  if (onsets.empty()) return -1;
  const auto it = std::lower_bound(onsets.begin(), onsets.end(), tick,
                                   [](const TOnset& o, int64_t t) { return o.Tick < t; });
  const int hi = static_cast<int>(it - onsets.begin());
  if (hi == static_cast<int>(onsets.size())) return hi - 1;
  if (hi == 0) return 0;
  return tick - onsets[hi - 1].Tick <= onsets[hi].Tick - tick ? hi - 1 : hi;
}

// One line of the lyric view: every line end starts the next, five a page.
struct TLine {
  // The line's characters without its CRs, joined across the syllables on it.
  std::string Text;
  int FirstRecord = -1;  // first syllable that opens on this line (leading line ends skipped)
  int FirstSung = -1;    // first syllable with characters on it
  int LastSung = -1;
};

}  // namespace

namespace {

// The melody channel: the one whose onsets carry the most sung syllables
// (within `tol` ticks of one).  Onsets have Tick and High, syllables Tick and
// Sung; both lists are in tick order.
template <class Onset, class Syllable>
int PickMelody(const std::array<std::vector<Onset>, 16>& onsets, const std::vector<Syllable>& syl, int64_t tol) {
  // best starts at -1, so the first non-empty channel wins even with no syllables on it. The
  // result is -1 only when every channel except index 9 is empty.
  int melody = -1;
  int best = -1;
  size_t bestOnsets = 0;
  double bestMean = 0;
  for (int c = 0; c < 16; ++c) {
    const std::vector<Onset>& on = onsets[static_cast<size_t>(c)];
    // Index 9 is channel 10, the drums; an empty channel cannot be chosen.
    if (c == 9 || on.empty()) continue;
    // One walk along both lists finds the onsets on either side of each syllable.
    int n = 0;
    size_t hi = 0;
    for (const Syllable& s : syl) {
      while (hi < on.size() && on[hi].Tick < s.Tick) ++hi;
      // hi stops at the first onset at or after the syllable, so on[hi] and on[hi-1] are its
      // neighbours after and before. A sung syllable counts when either neighbour is strictly less
      // than tol ticks away. Since both lists are sorted, hi never moves back, and each channel
      // costs one pass.
      if (s.Sung && ((hi < on.size() && on[hi].Tick - s.Tick < tol) || (hi > 0 && s.Tick - on[hi - 1].Tick < tol))) ++n;
    }
    double mean = 0;
    for (const Onset& o : on) mean += o.High;
    // The mean of the chords' top keys; it is used only to break ties.
    mean /= static_cast<double>(on.size());
    // Most syllables first; of channels that carry as many, the one with
    // the fewest onsets left over, then the higher voice (a bass or an
    // accompaniment doubling the tune has more notes or lies lower).
    if (n > best || (n == best && (on.size() < bestOnsets || (on.size() == bestOnsets && mean > bestMean)))) {
      best = n;
      bestOnsets = on.size();
      bestMean = mean;
      melody = c;
    }
  }
  return melody;
}

// A whole note is Division*4 ticks, divided by the option's note value. Example: Division 480 and
// the default 64 give 1920/64 = 30 ticks. An option of 0 or below divides by 1, and the result is
// at least 1.
int64_t OnsetTolerance(const TMidiSong& song, const TCheckOptions& opt) {
  return std::max<int64_t>(1, int64_t{song.Division} * 4 / std::max(1, opt.OnsetTolerance));
}

}  // namespace

// An invalid song, or one with Division 0, gives an empty report with MelodyChannel -1.
TCheckReport CheckKaraoke(const TMidiSong& song, const TCheckOptions& opt) {
  TCheckReport r;
  if (!song.IsValid || song.Division == 0) return r;

  // ---- the one walk ------------------------------------------------------------
  std::vector<TSyllable> syl;
  std::array<std::vector<TOnset>, 16> onsets;
  bool titled = false, nameSeen = false;
  // Starts at 500000 µs per quarter, the MIDI default of 120 beats per minute, until a tempo event
  // changes it.
  double ms = 0, usPerQuarter = 500000;
  int64_t tick = 0;
  // Milliseconds per tick are usPerQuarter / 1000 / Division. This holds the part that does not
  // depend on tempo. Example: 500000 at Division 480 gives about 1.0417 ms per tick.
  const double msPerTickUnit = 1.0 / 1000.0 / song.Division;
  const auto& ev = song.SongEvents;
  for (size_t i = 0; i < ev.size(); ++i) {
    const TEventTab& e = ev[i];
    // Time advances before the event itself is read, so a tempo event changes only the deltas that
    // follow it.
    tick += e[0];
    ms += static_cast<double>(e[0]) * usPerQuarter * msPerTickUnit;
    // Shorter events still move the clock on but are otherwise ignored.
    if (e.size() < 3) continue;
    const int32_t st = e[1];
    // Statuses 0x90-0x9F are note-ons on channels 0-15; entries that cell::IsNoteOn rejects add no
    // onset.
    if (st >= 0x90 && st <= 0x9F) {
      if (!cell::IsNoteOn(e)) continue;
      std::vector<TOnset>& on = onsets[static_cast<size_t>(st & 0x0F)];
      const int key = cell::Key(e);
      if (!on.empty() && on.back().Tick == tick) {  // a chord is one onset
        on.back().Low = std::min(on.back().Low, key);
        on.back().High = std::max(on.back().High, key);
      } else {
        on.push_back({tick, ms, static_cast<int>(i), key, key});
      }
    } else if (st == status::Lyric) {
      std::string bytes = cell::TextBytes(e);
      const bool sung = HasSung(bytes);
      syl.push_back({static_cast<int>(i), tick, ms, std::move(bytes), sung});
    } else if (st == status::Tempo) {
      if (e.size() >= 6) {
        // The three data bytes form microseconds per quarter, high byte first. A tempo of zero is
        // ignored, so the earlier rate stays in force.
        const double us = static_cast<double>((e[3] << 16) | (e[4] << 8) | e[5]);
        if (us > 0) usPerQuarter = us;
      }
    } else if (st == status::Text && !titled) {
      const std::string t = cell::TextBytes(e);
      // An "@T" text event gives a title only when something other than blanks and line ends
      // follows the tag.
      if (t.size() > 2 && t[0] == '@' && t[1] == 'T' && HasSung(t.substr(2))) titled = true;
    } else if (st == status::TrackName && !nameSeen && tick == 0) {
      nameSeen = true;  // the sequence name: the first track's name
      if (HasSung(cell::TextBytes(e))) titled = true;
    }
  }
  r.Syllables = static_cast<int>(syl.size());
  std::vector<TFinding>& out = r.Findings;
  // Appends a finding with its severity from SeverityOf and returns a reference to it. push_back
  // may reallocate, so the reference holds only until the next add, and each caller fills its
  // fields before adding another.
  auto add = [&](TKind kind, int64_t at, int event, int channel = -1) -> TFinding& {
    TFinding f;
    f.Kind = kind;
    f.Severity = SeverityOf(kind);
    f.Tick = at;
    f.Event = event;
    f.Channel = channel;
    out.push_back(std::move(f));
    return out.back();
  };

  // ---- the melody channel ----------------------------------------------------------
  const int64_t tol = OnsetTolerance(song, opt);
  // The same formula as the tolerance, applied to MoveRange. Example: Division 480 and the default
  // 8 give 1920/8 = 240 ticks.
  const int64_t range = std::max<int64_t>(0, int64_t{song.Division} * 4 / std::max(1, opt.MoveRange));
  int melody = -1;
  // A channel set in the options is used even when it has no onsets, in which case NoMelody can
  // follow.
  if (opt.MelodyChannel >= 0 && opt.MelodyChannel < 16) {
    melody = opt.MelodyChannel;
    r.ChannelGiven = true;
  } else {
    melody = PickMelody(onsets, syl, tol);
  }
  // An empty list stands in when no channel exists, so later steps test mel.empty() rather than
  // melody.
  const std::vector<TOnset> none;
  const std::vector<TOnset>& mel = melody >= 0 ? onsets[static_cast<size_t>(melody)] : none;
  r.MelodyChannel = melody;

  // ---- syllables against the melody -----------------------------------------------
  std::vector<int> sung;  // indices into syl
  for (int k = 0; k < static_cast<int>(syl.size()); ++k)
    if (syl[static_cast<size_t>(k)].Sung) sung.push_back(k);
  // NoTitle is reported only for songs that have lyric events at all.
  if (!titled && !syl.empty()) add(TKind::NoTitle, 0, -1);
  if (!sung.empty() && mel.empty())
    add(TKind::NoMelody, syl[static_cast<size_t>(sung[0])].Tick, syl[static_cast<size_t>(sung[0])].Event, melody);

  // The onset each sung syllable sits on (-1: none).
  std::vector<int> on(sung.size(), -1);
  std::vector<int> takenBy(mel.size(), -1);
  for (size_t k = 0; k < sung.size(); ++k) {
    const TSyllable& s = syl[static_cast<size_t>(sung[k])];
    const int n = Nearest(mel, s.Tick);
    if (n >= 0 && std::llabs(mel[static_cast<size_t>(n)].Tick - s.Tick) < tol) {
      on[k] = n;
      if (takenBy[static_cast<size_t>(n)] < 0) takenBy[static_cast<size_t>(n)] = static_cast<int>(k);
      ++r.SyllablesOnMelody;
    }
  }
  // Stops two off-note syllables from being moved to the same free onset; earlier syllables claim
  // first.
  std::vector<uint8_t> claimed(mel.size(), 0);  // onsets given to earlier fixes
  for (size_t k = 0; k < sung.size(); ++k) {
    const TSyllable& s = syl[static_cast<size_t>(sung[k])];
    if (!mel.empty() && on[k] < 0) {
      TFinding& f = add(TKind::OffNote, s.Tick, s.Event, melody);
      f.Text = s.Bytes;
      const int n = Nearest(mel, s.Tick);
      // mel is not empty here, so Nearest gives a real index. Value is the distance to that onset
      // in ticks, clamped to INT32_MAX.
      f.Value = static_cast<int>(std::min<int64_t>(std::llabs(mel[static_cast<size_t>(n)].Tick - s.Tick), INT32_MAX));
      // The nearest free onset within reach that keeps the syllables in order.
      const int64_t after = k > 0 ? syl[static_cast<size_t>(sung[k - 1])].Tick : -1;
      const int64_t before = k + 1 < sung.size() ? syl[static_cast<size_t>(sung[k + 1])].Tick : INT64_MAX;
      auto usable = [&](int m) {
        const TOnset& o = mel[static_cast<size_t>(m)];
        return takenBy[static_cast<size_t>(m)] < 0 && !claimed[static_cast<size_t>(m)] && o.Tick > after &&
               o.Tick < before;
      };
      // first is the first onset at or after the syllable. The backward scan takes the first
      // usable onset within range. The forward scan takes its first usable one only when it is
      // strictly closer, so equal distances go to the earlier onset. Example with range 240: a
      // syllable at 1000 with usable onsets at 900 and 1100 moves to 900.
      const int first = static_cast<int>(
          std::lower_bound(mel.begin(), mel.end(), s.Tick, [](const TOnset& o, int64_t t) { return o.Tick < t; }) -
          mel.begin());
      int bestOnset = -1;
      int64_t bestDist = INT64_MAX;
      for (int m = first - 1; m >= 0 && s.Tick - mel[static_cast<size_t>(m)].Tick <= range; --m)
        if (usable(m)) {
          bestOnset = m;
          bestDist = s.Tick - mel[static_cast<size_t>(m)].Tick;
          break;
        }
      for (int m = first; m < static_cast<int>(mel.size()) && mel[static_cast<size_t>(m)].Tick - s.Tick <= range; ++m)
        if (usable(m)) {
          if (mel[static_cast<size_t>(m)].Tick - s.Tick < bestDist) bestOnset = m;
          break;
        }
      if (bestOnset >= 0) {
        claimed[static_cast<size_t>(bestOnset)] = 1;
        f.Fix = TFix::Move;
        f.FixTick = mel[static_cast<size_t>(bestOnset)].Tick;
      }
    }
    if (k == 0) continue;
    const TSyllable& p = syl[static_cast<size_t>(sung[k - 1])];
    // SameOnset is tested before TooClose, so a syllable sharing its predecessor's onset gets only
    // that finding. The on[k] >= 0 test keeps two off-note syllables (both -1) from matching.
    if (on[k] >= 0 && on[k] == on[k - 1]) {
      TFinding& f = add(TKind::SameOnset, s.Tick, s.Event, melody);
      f.Text = s.Bytes;
    } else if (s.Ms - p.Ms < opt.MinGapMs) {
      TFinding& f = add(TKind::TooClose, s.Tick, s.Event, melody);
      f.Text = s.Bytes;
      f.Value = static_cast<int>(std::lround(s.Ms - p.Ms));
    }
  }

  // ---- each syllable's characters, and the lines ---------------------------------
  std::vector<TLine> lines(1);
  for (int k = 0; k < static_cast<int>(syl.size()); ++k) {
    const TSyllable& s = syl[static_cast<size_t>(k)];
    // A syllable without sung characters is still kept when it holds a CR, since it breaks a line;
    // otherwise it is empty and its fix removes it.
    if (!s.Sung && s.Bytes.find('\r') == std::string::npos) {
      TFinding& f = add(TKind::EmptySyllable, s.Tick, s.Event);
      f.Text = s.Bytes;
      f.Fix = TFix::Remove;
    }
    if (!HoldsEveryCharacter(song.TextEncoding, s.Bytes)) {
      TFinding& f = add(TKind::BadCharacter, s.Tick, s.Event);
      f.Text = s.Bytes;
    }
    // Each CR opens a new line. The first syllable that puts a non-CR character on a line becomes
    // that line's FirstRecord, even when the character is a blank.
    bool leading = true;
    for (char c : s.Bytes) {
      if (IsLineEnd(c)) {
        lines.emplace_back();
        continue;
      }
      if (leading && lines.back().FirstRecord < 0) lines.back().FirstRecord = k;
      leading = false;
      lines.back().Text += c;
    }
    // A syllable of only CRs, or with no bytes, becomes the first record of the line it leaves
    // open, so that line gets an appearance time.
    if (leading && lines.back().FirstRecord < 0) lines.back().FirstRecord = k;
    if (s.Sung) {
      // A syllable counts on the line where its first character is.
      size_t i = 0, ends = 0;
      while (i < s.Bytes.size() && (IsLineEnd(s.Bytes[i]) || IsBlank(s.Bytes[i]) || s.Bytes[i] == '\n'))
        ends += IsLineEnd(s.Bytes[i++]) ? 1 : 0;
      size_t total = 0;
      for (char c : s.Bytes) total += IsLineEnd(c) ? 1 : 0;
      // The line is counted back from the newest: total - ends CRs follow the first character, so
      // it sits that many lines before the last. Example: "\r ab\rcd" has total 2 and ends 1, so
      // it counts on the line before the newest.
      TLine& line = lines[lines.size() - 1 - (total - ends)];
      if (line.FirstSung < 0) line.FirstSung = k;
      line.LastSung = k;
    }
  }
  const auto msOf = [&](int k) { return syl[static_cast<size_t>(k)].Ms; };
  constexpr int kPerPage = 5;
  for (size_t n = 0; n < lines.size(); ++n) {
    const TLine& line = lines[n];
    if (line.FirstSung < 0) continue;
    const TSyllable& first = syl[static_cast<size_t>(line.FirstSung)];
    const std::string text = TrimBlanks(line.Text);
    const size_t chars = CharCount(song.TextEncoding, text);
    // The count comes after TrimBlanks, so blanks and LFs at the ends of the line are not counted.
    if (chars > static_cast<size_t>(opt.MaxLineChars)) {
      TFinding& f = add(TKind::LongLine, first.Tick, first.Event);
      f.Text = text;
      f.Value = static_cast<int>(std::min<size_t>(chars, INT32_MAX));
    }
    // When the view shows the line: the first page before the song starts;
    // a page's first line as the fourth line of the page before is sung; its
    // other lines when the page turns.
    const size_t page = n / kPerPage, row = n % kPerPage;
    // Lines of the first page are shown before the song starts, so they are never too soon.
    if (page == 0) continue;
    double shown = first.Ms;
    bool previewed = false;
    // When the previous page's fourth line has no record, its fifth line's is used. If neither has
    // one, the line falls back to the page turn.
    if (row == 0) {
      for (size_t m = (page - 1) * kPerPage + 3; m < page * kPerPage && !previewed; ++m)
        if (lines[m].FirstRecord >= 0) {
          shown = msOf(lines[m].FirstRecord);
          previewed = true;
        }
    }
    // The page turns at the first record found on this page's lines up to this one. If there is
    // none, shown stays at the line's own first syllable, which leaves 0 ms to read.
    if (!previewed)  // the line shows when its page turns
      for (size_t m = page * kPerPage; m <= n; ++m)
        if (lines[m].FirstRecord >= 0) {
          shown = msOf(lines[m].FirstRecord);
          break;
        }
    // Example with MinReadMs 1000: shown at 20000 ms and sung at 20600 ms gives Value 600. A
    // negative gap is reported as 0.
    if (first.Ms - shown < opt.MinReadMs) {
      TFinding& f = add(TKind::LineTooSoon, first.Tick, first.Event);
      f.Text = first.Bytes;
      f.Value = static_cast<int>(std::lround(std::max(0.0, first.Ms - shown)));
    }
  }

  // Onsets of a line that no syllable takes.
  if (!mel.empty()) {
    for (const TLine& line : lines) {
      // Only lines with at least two sung syllables are scanned. The window runs from the first
      // syllable's tick to the last one's, each pulled in by tol, so onsets the end syllables sit
      // near are left out. Example with tol 30 and syllables at 1000 and 2000: onsets from 1030 to
      // 1970.
      if (line.FirstSung < 0 || line.LastSung <= line.FirstSung) continue;
      const int64_t from = syl[static_cast<size_t>(line.FirstSung)].Tick + tol;
      const int64_t to = syl[static_cast<size_t>(line.LastSung)].Tick - tol;
      // upper_bound on from - 1 gives the first onset at or after from.
      auto it = std::upper_bound(mel.begin(), mel.end(), from - 1,
                                 [](int64_t t, const TOnset& o) { return t < o.Tick; });
      for (; it != mel.end() && it->Tick <= to; ++it) {
        // An onset any sung syllable owns in takenBy is skipped; Key is the chord's top.
        if (takenBy[static_cast<size_t>(it - mel.begin())] >= 0) continue;
        TFinding& f = add(TKind::NoteWithoutSyllable, it->Tick, it->Event, melody);
        f.Key = it->High;
      }
    }
  }

  // ---- the melody's range ------------------------------------------------------------
  if (!mel.empty() && !sung.empty()) {
    // The sung part: from the first syllable's onset to the last one's.
    const int64_t firstTick = syl[static_cast<size_t>(sung.front())].Tick - tol;
    const int64_t lastTick = syl[static_cast<size_t>(sung.back())].Tick + tol;
    // begin is the first onset at or after firstTick, and end is one past the last onset at or
    // before lastTick.
    const size_t begin = static_cast<size_t>(
        std::lower_bound(mel.begin(), mel.end(), firstTick, [](const TOnset& o, int64_t t) { return o.Tick < t; }) -
        mel.begin());
    const size_t end = static_cast<size_t>(
        std::upper_bound(mel.begin(), mel.end(), lastTick, [](int64_t t, const TOnset& o) { return t < o.Tick; }) -
        mel.begin());
    // When begin == end the loops do nothing, and the begin < end test below skips TooWide.
    size_t lo = begin, hi = begin;
    for (size_t k = begin; k < end; ++k) {
      if (mel[k].Low < mel[lo].Low) lo = k;
      if (mel[k].High > mel[hi].High) hi = k;
    }
    // Positive when the chord reaches below LowestKey or above HighestKey, by the larger overhang.
    // Example with 40..84: a chord from 38 to 60 has excess 2.
    const auto excess = [&](const TOnset& o) {
      return std::max(opt.LowestKey - o.Low, o.High - opt.HighestKey);
    };
    for (size_t k = begin; k < end;) {
      if (excess(mel[k]) <= 0) {
        ++k;
        continue;
      }
      // A run of notes out of range is one finding, named by its farthest note.
      TFinding& f = add(TKind::OutOfRange, mel[k].Tick, mel[k].Event, melody);
      size_t m = k, far = k;
      for (; m < end && excess(mel[m]) > 0; ++m)
        if (excess(mel[m]) > excess(mel[far])) far = m;
      f.Value = static_cast<int>(m - k);
      // Gives the farthest chord's Low when its low overhang is at least the high one, otherwise
      // its High.
      f.Key = opt.LowestKey - mel[far].Low >= mel[far].High - opt.HighestKey ? mel[far].Low : mel[far].High;
      k = m;
    }
    // The span runs from the lowest Low to the highest High, which can belong to different onsets.
    // Example: 79 over 52 is 27, more than 24, so TooWide with Value 27.
    if (begin < end && mel[hi].High - mel[lo].Low > opt.MaxSpan) {
      TFinding& f = add(TKind::TooWide, mel[hi].Tick, mel[hi].Event, melody);
      f.Value = mel[hi].High - mel[lo].Low;
      f.Key = mel[hi].High;
      f.Key2 = mel[lo].Low;
    }
  }

  // ---- song order and positions -----------------------------------------------------
  std::stable_sort(out.begin(), out.end(), [](const TFinding& a, const TFinding& b) {
    const bool wa = a.Event < 0, wb = b.Event < 0;
    if (wa != wb) return wa;
    return a.Tick < b.Tick;
  });
  // The walk only moves forward. It steps over each event that starts before the finding's tick,
  // so the ascending order from the sort lets one pass serve every finding.
  TMeterWalk walk(song.Division);
  size_t next = 0;
  for (TFinding& f : out) {
    while (next < ev.size() && walk.NextTick(ev[next]) < f.Tick) walk.Step(ev[next++]);
    f.BarBeat = TMeterWalk::BarBeatText(walk.At(f.Tick)).Str();
  }
  // Counts are indexed by the kind's value, after all findings are in.
  for (const TFinding& f : out) ++r.Counts[static_cast<size_t>(f.Kind)];
  return r;
}

int MelodyChannelOf(const TMidiSong& song, const TCheckOptions& opt) {
  if (!song.IsValid || song.Division == 0) return -1;
  if (opt.MelodyChannel >= 0 && opt.MelodyChannel < 16) return opt.MelodyChannel;
  // The walk of CheckKaraoke down to what the choice needs: onset ticks and
  // top keys, and the ticks of the sung syllables.
  struct TOnsetTop {
    int64_t Tick;
    int High;
  };
  struct TSungAt {
    int64_t Tick;
    bool Sung;
  };
  std::array<std::vector<TOnsetTop>, 16> onsets;
  std::vector<TSungAt> sung;
  int64_t tick = 0;
  for (const TEventTab& e : song.SongEvents) {
    tick += e[0];
    if (e.size() < 3) continue;
    const int32_t st = e[1];
    if (st >= 0x90 && st <= 0x9F) {
      if (!cell::IsNoteOn(e)) continue;
      std::vector<TOnsetTop>& on = onsets[static_cast<size_t>(st & 0x0F)];
      const int key = cell::Key(e);
      if (!on.empty() && on.back().Tick == tick) on.back().High = std::max(on.back().High, key);
      else on.push_back({tick, key});
    } else if (st == status::Lyric) {
      // HasSung on the stored characters, without copying them.
      const size_t n = e[2] < 0 ? 0 : std::min<size_t>(static_cast<size_t>(e[2]), e.size() - 3);
      bool any = false;
      for (size_t k = 0; k < n && !any; ++k) {
        const char c = static_cast<char>(e[3 + k] & 0xFF);
        any = !IsBlank(c) && !IsLineEnd(c) && c != '\n';
      }
      // Only sung syllables are kept, since PickMelody counts no others, so the choice matches
      // CheckKaraoke's.
      if (any) sung.push_back({tick, true});
    }
  }
  return PickMelody(onsets, sung, OnsetTolerance(song, opt));
}

int ApplyFixes(TMidiSong& song, const std::vector<TFinding>& findings) {
  // TouchAll runs before the validity test, so it is called for an invalid song too.
  song.TouchAll();
  if (!song.IsValid) return 0;
  TEventList& ev = song.SongEvents;
  const int n = static_cast<int>(ev.size());
  std::vector<uint8_t> gone(static_cast<size_t>(n), 0);
  std::vector<std::pair<int, int64_t>> moves;
  std::vector<int> removes;
  for (const TFinding& f : findings) {
    // A finding is used only when it has a fix and its event is below n - 1 and is a lyric event.
    // The first finding for an event wins, and later ones for it are skipped.
    if (f.Fix == TFix::None || f.Event < 0 || f.Event >= n - 1 || gone[static_cast<size_t>(f.Event)]) continue;
    if (ev[static_cast<size_t>(f.Event)][1] != status::Lyric) continue;
    gone[static_cast<size_t>(f.Event)] = 1;
    if (f.Fix == TFix::Move) moves.emplace_back(f.Event, f.FixTick);
    else removes.push_back(f.Event);
  }
  // Nothing to do returns 0 before the event list is touched.
  if (moves.empty() && removes.empty()) return 0;
  // A removed syllable's spaces stay between the words: they go to the
  // syllable before it unless that one ends its line.
  std::sort(removes.begin(), removes.end());
  for (int i : removes) {
    const std::string spaces = cell::TextBytes(ev[static_cast<size_t>(i)]);
    if (spaces.empty()) continue;
    for (int j = i - 1; j >= 0; --j) {
      TEventTab& p = ev[static_cast<size_t>(j)];
      if (p[1] != status::Lyric || gone[static_cast<size_t>(j)]) continue;
      const std::string text = cell::TextBytes(p);
      if (!text.empty() && text.back() != '\r' && text.size() + spaces.size() <= 255) {
        // The length cell is rewritten, and the event is cut back to its three header cells and
        // old text, before the spaces are appended byte by byte.
        p[2] = static_cast<int32_t>(text.size() + spaces.size());
        p.resize(3 + text.size());
        for (char c : spaces) p.push_back(static_cast<uint8_t>(c));
      }
      break;
    }
  }
  std::vector<splice::Placed> placed;
  placed.reserve(moves.size());
  // Each moved event is copied with its target tick and its position among the moves. RemoveMarked
  // then drops every marked event, moved ones included. The stable sort keeps moves to one tick in
  // finding order for PlaceEvents.
  for (const auto& [index, to] : moves)
    placed.push_back({to, false, ev[static_cast<size_t>(index)], static_cast<int64_t>(placed.size())});
  splice::RemoveMarked(ev, gone);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const splice::Placed& a, const splice::Placed& b) { return a.Tick < b.Tick; });
  splice::PlaceEvents(ev, placed);
  return static_cast<int>(moves.size() + removes.size());
}

}  // namespace karaoke
