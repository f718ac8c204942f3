/*
 * Reads timed lyrics files (LRC and UltraStar) into syllables timed in milliseconds, writes them
 * into a MIDI song as syllable events, and exports the song's syllables as UltraStar or ASS text.
 * File bytes go through DecodeText to UTF-8, then ReadLrc or ReadUltraStar, chosen by
 * LooksLikeUltraStar, build a TTimedLyrics. ImportTimedLyrics checks that result with
 * CheckAgainstSong, turns milliseconds into ticks with TTempoMap, may snap the ticks to a melody
 * channel, and adds line marks in the song's convention before it removes the old syllable events
 * and splices in the new ones. Every reader and writer of the song's syllables first asks
 * SongConvention whether they are Lyric events ending in CR/LF or Text events opened by "/" and
 * "\" behind an "@K" header. Shifting and retiming take syllables out and place them again through
 * RemoveEvents and PlaceTexts, so the list stays in tick order and the song keeps its length.
 */
#include "TimedLyrics.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "text/Cp1250.h"
#include "text/Lyrics.h"
#include "text/SongText.h"
#include "karaoke/KaraokeCheck.h"
#include "range/EventSplice.h"

namespace timedlyrics {

namespace {

// In the Lyric convention a CR ends a line and an LF ends a page, both as SongSyllables reads them
// and as ImportTimedLyrics writes them.
constexpr char kCR = 13;
constexpr char kLF = 10;

bool IsLineMark(char c) { return c == kCR || c == kLF; }

TReadResult Fault(TFault f, int line, std::string detail = {}) {
  TReadResult r;
  r.Fault = f;
  r.Line = line;
  r.Detail = std::move(detail);
  return r;
}

// The first cell is the byte count, followed by one cell per byte read as unsigned 0..255; for
// example "ab" gives {2, 97, 98}. This is the layout that SetChars writes from cell 2 on.
std::vector<int32_t> TextData(const std::string& s) {
  std::vector<int32_t> data{static_cast<int32_t>(s.size())};
  for (unsigned char c : s) data.push_back(c);
  return data;
}

// Cells 0 and 1, the delta and the status, are kept. The length goes into cell 2 and the bytes
// follow it, and the resize drops any longer old text first.
void SetChars(TEventTab& e, const std::string& s) {
  e.resize(3);
  e[2] = static_cast<int32_t>(s.size());
  for (unsigned char c : s) e.push_back(c);
}

// Text events that begin with "@" are header tags such as "@T" or "@K". CollectSyllables skips
// them, so a header never counts as a syllable.
bool IsTag(const std::string& text) { return !text.empty() && text[0] == '@'; }

// A whole or decimal number with "." or "," as the point; false for anything else.
bool ParseNumber(std::string_view text, double& out) {
  // Blanks are trimmed at both ends and a comma becomes the point, so " 1,5 " reads 1.5. Because
  // strtod must use up the whole string, "12abc" is false, and isfinite turns away inf and nan.
  std::string s(text);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(0, 1);
  std::replace(s.begin(), s.end(), ',', '.');
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (*end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// At most 12 characters, sign included, keeps v far inside the range of long long. A sign on its
// own, an empty string and any blank give false.
bool ParseWhole(std::string_view text, long long& out) {
  if (text.empty() || text.size() > 12) return false;
  size_t i = 0;
  bool neg = false;
  if (text[0] == '-' || text[0] == '+') neg = text[0] == '-', i = 1;
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  out = neg ? -v : v;
  return true;
}

// "mm:ss", "mm:ss.x", "mm:ss.xx", "mm:ss.xxx" (also ":" before the fraction).
bool ParseLrcTime(std::string_view t, double& ms) {
  // The colon must be at position 1 to 4, so minutes have one to four digits.
  const size_t colon = t.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 4) return false;
  long long minutes = 0;
  // The sign has to be refused here because ParseWhole would accept one.
  if (!ParseWhole(t.substr(0, colon), minutes) || minutes < 0 || t[0] == '-' || t[0] == '+') return false;
  std::string_view rest = t.substr(colon + 1);
  // The fraction may follow "." or ":", so "01:02:50" reads as 1:02.50.
  size_t sep = rest.find_first_of(".:");
  std::string_view secText = rest.substr(0, sep);
  // Seconds take one or two digits and are not held below 60.
  if (secText.empty() || secText.size() > 2) return false;
  long long seconds = 0;
  // "[00:75.00]" is 1:15, as players read it.
  if (!ParseWhole(secText, seconds) || secText[0] == '-' || secText[0] == '+') return false;
  double fraction = 0;
  if (sep != std::string_view::npos) {
    std::string_view f = rest.substr(sep + 1);
    if (f.empty() || f.size() > 3) return false;
    long long v = 0;
    if (!ParseWhole(f, v) || f[0] == '-' || f[0] == '+') return false;
    // The fraction is scaled by its digit count: "5" gives 0.5, "50" gives 0.50 and "050" gives
    // 0.05. For example "01:02.5" becomes (60 + 2 + 0.5) * 1000 = 62500 ms.
    fraction = static_cast<double>(v) / std::pow(10.0, static_cast<double>(f.size()));
  }
  ms = (static_cast<double>(minutes) * 60.0 + static_cast<double>(seconds) + fraction) * 1000.0;
  return true;
}

std::vector<std::string> FileLines(std::string_view utf8) {
  // Every line, the empty ones too, so an index is the file's line number - 1.
  std::vector<std::string> out(1);
  // CRLF counts as one break, and a lone CR or LF as one each. Empty input gives one empty line,
  // and a trailing break adds a final empty line.
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The syllable bytes as written to the song: its text and the marks.
struct TSongSyllable {
  int Event;
  int64_t Tick;
  std::string Bytes;
};

std::vector<TSongSyllable> CollectSyllables(const TSongContainer& song, int32_t statusCell) {
  std::vector<TSongSyllable> out;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    // Events with fewer than 3 cells have no length cell and are passed over. Only Text events are
    // tested for "@" tags, so a Lyric event that starts with "@" is still a syllable. Results come
    // in list order.
    if (e.size() < 3 || e[1] != statusCell) continue;
    std::string bytes = cell::TextBytes(e);
    if (statusCell == status::Text && IsTag(bytes)) continue;
    out.push_back({static_cast<int>(i), tick, std::move(bytes)});
  }
  return out;
}

// Takes the events out (indices ascending) in one pass; every other event,
// the End of Track too, keeps its tick, so the song keeps its length.
void RemoveEvents(TMidiSong& song, const std::vector<int>& indices) {
  // The indices must ascend without repeats, because next only moves on when it matches. The delta
  // of a removed event is carried to the next kept one, so every kept event keeps its absolute
  // tick. For example, deltas 10, 5, 7 with the middle one removed become 10, 12. The last event
  // is never removed, even when it is listed.
  if (indices.empty()) return;
  TEventList kept;
  kept.reserve(song.SongEvents.size() - indices.size());
  int64_t carried = 0;
  size_t next = 0;
  for (size_t i = 0; i < song.SongEvents.size(); ++i) {
    TEventTab& e = song.SongEvents[i];
    if (next < indices.size() && static_cast<size_t>(indices[next]) == i && static_cast<int>(i) != song.LastIndex()) {
      carried += e[0];
      ++next;
      continue;
    }
    e[0] = static_cast<int32_t>(e[0] + carried);
    carried = 0;
    kept.push_back(std::move(e));
  }
  song.SongEvents = std::move(kept);
}

// Puts text events at their ticks in one splice, each behind the events
// already at its tick and in the list's order there; the End of Track stays
// where it was.  `ticks` ascending.
void PlaceTexts(TMidiSong& song, int32_t statusCell, const std::vector<int64_t>& ticks,
                const std::vector<std::string>& texts) {
  // Each new event is delta 0, the status, then TextData. After and Seq ask the splice to put it
  // behind the events already at its tick, in list order among the new ones. The song's length is
  // measured before and after, and the last event's delta absorbs the difference. For example, an
  // end of 1000 that becomes 1010 with a final delta of 30 takes that delta to 20, so the end is
  // 1000 again. If the final delta is smaller than the overshoot, the song stays longer.
  const int64_t end = song.SongLength();
  std::vector<splice::Placed> list(ticks.size());
  for (size_t k = 0; k < ticks.size(); ++k) {
    list[k].Tick = ticks[k];
    list[k].After = true;
    list[k].Seq = static_cast<int64_t>(k);
    list[k].Event.push_back(0);
    list[k].Event.push_back(statusCell);
    for (int32_t c : TextData(texts[k])) list[k].Event.push_back(c);
  }
  splice::PlaceEvents(song.SongEvents, list);
  const int64_t now = song.SongLength();
  int32_t& endDelta = song.SongEvents.back()[0];
  if (now < end) endDelta = static_cast<int32_t>(endDelta + (end - now));
  else if (now > end && endDelta >= now - end) endDelta = static_cast<int32_t>(endDelta - (now - end));
}

// The melody: the channel (drums aside) whose onsets lie within `tolerance`
// ticks of the most of `ticks`.
int GuessMelody(const TSongContainer& song, const std::vector<int64_t>& ticks, int64_t tolerance) {
  // Channel 9 is skipped. For each candidate channel, each tick counts once when an onset lies
  // within plus or minus tolerance, found by lower_bound on the channel's onsets, which
  // lower_bound needs in ascending order. Ties keep the lower channel because the test is strict.
  // The result is -1 when no onset is near any tick, and SnapToMelody then leaves the ticks alone.
  int best = -1, bestCount = 0;
  for (int ch = 0; ch < 16; ++ch) {
    if (ch == 9) continue;
    const std::vector<int64_t> on = lyrics::NoteOnsets(song, ch, 0, std::numeric_limits<int64_t>::max());
    if (on.empty()) continue;
    int count = 0;
    for (int64_t t : ticks) {
      auto it = std::lower_bound(on.begin(), on.end(), t - tolerance);
      if (it != on.end() && *it <= t + tolerance) ++count;
    }
    if (count > bestCount) best = ch, bestCount = count;
  }
  return best;
}

}  // namespace

// ---- tempo map --------------------------------------------------------------------------

TTempoMap::TTempoMap(const TSongContainer& song) {
  // A division of 0 or 0xFFFF falls back to 480 ticks a quarter. The first segment uses 500 ms a
  // quarter, the MIDI default of 120 BPM, until the song's first tempo event.
  const double division = song.Division > 0 && song.Division != 0xFFFF ? song.Division : 480;
  division_ = division;
  segs_.push_back({0, 0.0, 500.0 / division});
  if (!song.IsValid) return;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    if (e[1] != status::Tempo || e.size() < 6) continue;
    // The tempo is three big-endian bytes in cells 3 to 5, giving microseconds per quarter. A
    // value of zero is skipped.
    const int32_t us = (e[3] << 16) | (e[4] << 8) | e[5];
    if (us <= 0) continue;
    const double msPerTick = us / 1000.0 / division;
    Segment& last = segs_.back();
    // Two tempos at the same tick leave one segment with the later rate. Otherwise a new segment
    // starts at the milliseconds reached by running the previous rate up to this tick. For
    // example, with division 480 and 500 ms a quarter, a tempo at tick 960 starts at 1000 ms.
    if (last.Tick == tick) {
      last.MsPerTick = msPerTick;
    } else {
      segs_.push_back({tick, last.Ms + static_cast<double>(tick - last.Tick) * last.MsPerTick, msPerTick});
    }
  }
}

size_t TTempoMap::SegmentOfTick(int64_t tick) const {
  // This finds the last segment whose Tick is at or before tick. Ticks before the first segment
  // use the first, and TickToMs then extrapolates backwards from it.
  auto it = std::upper_bound(segs_.begin(), segs_.end(), tick, [](int64_t t, const Segment& s) { return t < s.Tick; });
  return it == segs_.begin() ? 0 : static_cast<size_t>(it - segs_.begin()) - 1;
}

double TTempoMap::TickToMs(int64_t tick) const {
  const Segment& s = segs_[SegmentOfTick(tick)];
  return s.Ms + static_cast<double>(tick - s.Tick) * s.MsPerTick;
}

int64_t TTempoMap::MsToTick(double ms) const {
  // Zero, negative values and NaN all give 0, because the test is written as !(ms > 0). Otherwise
  // the search finds the last segment that starts at or before ms, and the result is rounded to
  // the nearest tick.
  if (!(ms > 0)) return 0;
  auto it = std::upper_bound(segs_.begin(), segs_.end(), ms, [](double m, const Segment& s) { return m < s.Ms; });
  const Segment& s = *(it == segs_.begin() ? segs_.begin() : it - 1);
  const double ticks = (ms - s.Ms) / s.MsPerTick;
  // Far-off times are capped at half the int64 range, so adding s.Tick cannot overflow.
  if (ticks > 1e15) return std::numeric_limits<int64_t>::max() / 2;
  int64_t t = s.Tick + std::llround(ticks);
  // Nearest across a tempo change: the tick before the next segment may be nearer.
  if (it != segs_.end() && t >= it->Tick) t = it->Tick;
  return std::max<int64_t>(t, 0);
}

// The rate of each segment, 60000 divided by ms per quarter, is taken up to and including
// upToTick, so 500 ms a quarter gives 120. Later tempo changes are ignored. A song without tempo
// events gives the default 120.
double TTempoMap::FastestBpm(int64_t upToTick) const {
  double fastest = 0;
  for (const Segment& s : segs_) {
    if (s.Tick > upToTick) break;
    fastest = std::max(fastest, 60000.0 / (s.MsPerTick * division_));
  }
  return fastest;
}

// ---- messages ----------------------------------------------------------------------------

int MessageOf(TFault fault) {
  // Each fault has a fixed message number. None gives 0, as does any value outside the switch.
  switch (fault) {
    case TFault::None: return 0;
    case TFault::NotText: return 1200;
    case TFault::UnknownEncoding: return 1201;
    case TFault::TooLarge: return 1202;
    case TFault::BadTime: return 1203;
    case TFault::TimeGoesBack: return 1204;
    case TFault::PastSongEnd: return 1205;
    case TFault::BadHeader: return 1206;
    case TFault::BadNoteLine: return 1207;
    case TFault::Duet: return 1208;
    case TFault::NoLyrics: return 1209;
    case TFault::CharNotStorable: return 1210;
    case TFault::AmbiguousEncoding: return 4500;
    case TFault::Utf16: return 4501;
  }
  return 0;
}

// The texts hold at most one %d, the line, and one %s, the detail, and FaultText fills both in.
// Faults with no line of their own, such as TooLarge or NoLyrics, have no %d.
const char* EnglishText(TFault fault) {
  switch (fault) {
    case TFault::None: return "";
    case TFault::NotText: return "Line %d: this is not a text file";
    case TFault::UnknownEncoding: return "Line %d: unknown text encoding (%s); save the file as UTF-8";
    case TFault::TooLarge: return "The file is too large to be lyrics";
    case TFault::BadTime: return "Line %d: the time \"%s\" cannot be read";
    case TFault::TimeGoesBack: return "Line %d: the time %s comes before the time of the syllable ahead of it";
    case TFault::PastSongEnd: return "Line %d: the time %s is past the end of the song";
    case TFault::BadHeader: return "Line %d: %s is missing or not a number";
    case TFault::BadNoteLine: return "Line %d: \"%s\" is no note, line break or header";
    case TFault::Duet: return "Line %d: duets (a second singer) cannot be imported";
    case TFault::NoLyrics: return "The file holds no timed lyrics";
    case TFault::CharNotStorable: return "Line %d: \"%s\" cannot be written in the song's code page";
    case TFault::AmbiguousEncoding:
      return "The file's text encoding cannot be told: its words read differently as %s; name the encoding (--encoding)";
    case TFault::Utf16: return "The file is UTF-16, which is not read; save it as UTF-8";
  }
  return "";
}

// These are the numbers that ReadLrc records as warnings. Any other number gives an empty text.
const char* EnglishWarning(int message) {
  switch (message) {
    case 4502: return "Line %d: an untimed line was skipped: \"%s\"";
    case 4503: return "Line %d: the offset \"%s\" is no number and was left out";
  }
  return "";
}

// The warning's line and detail are put into a result, so warnings use the same fill-in as faults.
std::string WarningText(const std::string& message, const TWarning& w) {
  TReadResult r;
  r.Line = w.Line;
  r.Detail = w.Detail;
  return FaultText(message, r);
}

// Only %d and %s are replaced. Any other % and a % at the very end pass through unchanged. The
// detail goes in verbatim and is never read as a format.
std::string FaultText(const std::string& message, const TReadResult& r) {
  std::string out;
  for (size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '%' && i + 1 < message.size() && (message[i + 1] == 'd' || message[i + 1] == 's')) {
      out += message[i + 1] == 'd' ? std::to_string(r.Line) : r.Detail;
      ++i;
    } else {
      out += message[i];
    }
  }
  return out;
}

// ---- decoding -------------------------------------------------------------------------------

namespace {
// The value of an UltraStar "#ENCODING:" header, empty without one.
std::string UltraStarEncoding(std::string_view bytes) {
  // Lines are scanned while they start with "#". An empty line does not end the header, which
  // matters because the byte after a CR in CRLF leaves an empty line between CR and LF. The key is
  // matched without regard to case over its first 10 characters and the value is trimmed. A bare
  // "#ENCODING:" with nothing after it is not matched.
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line[0] != '#') break;  // the header is over
    if (line.size() > 10) {
      std::string key(line.substr(0, 10));
      for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (key == "#ENCODING:") {
        std::string_view v = line.substr(10);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
        return std::string(v);
      }
    }
    pos = end + 1;
  }
  return {};
}

// This counts lines the way the control scan in DecodeText does: an LF, or a CR not followed by an
// LF, starts a new line, so CRLF counts once.
int LineOfOffset(std::string_view bytes, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < bytes.size(); ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
  return line;
}
}  // namespace

// The checks run in this order: size, UTF-16 byte-order mark, control bytes, then the choice of
// encoding, then strict decoding. The encoding is taken from the first of these that gives one: a
// UTF-8 BOM, the caller's option, an UltraStar "#ENCODING:" header, and finally detection hinted
// by the interface language. utf8 is left empty on every failure.
TReadResult DecodeText(std::string_view bytes, std::string& utf8, const TReadOptions& options) {
  utf8.clear();
  if (bytes.size() > kMaxFileBytes) return Fault(TFault::TooLarge, 0);
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
    return Fault(TFault::Utf16, 1, "UTF-16");
  int line = 1;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
    // The scan runs on the raw bytes before decoding, so bytes of 128 and up pass whatever the
    // encoding. Tab, CR, LF and form feed are the only control bytes allowed.
    if (c < 32 && c != '\t' && c != '\r' && c != '\n' && c != '\f') return Fault(TFault::NotText, line);
    if (c == 127) return Fault(TFault::NotText, line);
  }
  TReadResult ok;
  // The BOM is removed so it is not decoded as text. It also outranks an encoding named in the
  // options.
  const bool bom = bytes.substr(0, 3) == "\xEF\xBB\xBF";
  if (bom) bytes.remove_prefix(3);
  TTextEncoding named = TTextEncoding::Utf8;
  bool haveNamed = bom;
  if (!haveNamed && options.HaveEncoding) {
    named = options.Encoding;
    haveNamed = true;
  }
  if (!haveNamed) {
    if (const std::string header = UltraStarEncoding(bytes); !header.empty()) {
      if (!ParseEncodingName(header, named)) return Fault(TFault::UnknownEncoding, 1, header);
      haveNamed = true;
    }
  }
  if (!haveNamed) {
    std::vector<std::string> hints;
    if (!InterfaceLanguage().empty()) hints.push_back(InterfaceLanguage());
    const TEncodingGuess g = DetectEncoding(bytes, hints, TTextEncoding::Cp1250);
    if (!g.Sure) {
      // The candidate names, joined by ", ", fill the %s of the message.
      std::string names;
      for (TTextEncoding e : g.Candidates) names += (names.empty() ? "" : ", ") + std::string(EncodingName(e));
      return Fault(TFault::AmbiguousEncoding, 0, names);
    }
    named = g.Encoding;
  }
  size_t bad = 0;
  if (!DecodeStrict(named, bytes, utf8, &bad)) {
    char hex[8];
    // bad is an offset into the view after the BOM was removed, and LineOfOffset counts in that
    // same view.
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(bytes[bad]));
    utf8.clear();
    return Fault(TFault::UnknownEncoding, LineOfOffset(bytes, bad), std::string(hex) + " in " + EncodingName(named));
  }
  ok.Encoding = EncodingName(named);
  return ok;
}

bool LooksLikeUltraStar(std::string_view utf8) {
  // A line starting with "#BPM", or a note line such as ": 0 ..." or "* 12 ...", marks the file as
  // UltraStar. Everything else is read as LRC.
  for (const std::string& l : FileLines(utf8)) {
    if (l.rfind("#BPM", 0) == 0) return true;
    if (l.size() > 2 && (l[0] == ':' || l[0] == '*') && l[1] == ' ' && l[2] >= '0' && l[2] <= '9') return true;
  }
  return false;
}

// ---- LRC ---------------------------------------------------------------------------------------

TReadResult ReadLrc(std::string_view utf8) {
  // Each line of the file gives one Entry, or one for each of its leading times. Timed entries
  // carry word times from "<mm:ss.xx>" tags. Untimed ones keep their raw text in Plain and are
  // split into words only after sorting, once the next entry's time is known.
  struct Entry {
    double Ms;
    int Line;
    bool Timed;  // words carry their own times
    std::vector<TTimedSyllable> Words;
    std::string Plain;
  };
  std::vector<Entry> entries;
  // Only the last readable [offset:] counts, and it applies to every line, including ones above
  // it, because it is subtracted after the whole file has been read. A positive offset makes the
  // lyrics earlier.
  double offset = 0;
  const std::vector<std::string> lines = FileLines(utf8);
  std::vector<TWarning> warnings;
  for (size_t n = 0; n < lines.size(); ++n) {
    const int lineNo = static_cast<int>(n) + 1;
    const std::string& raw = lines[n];
    std::vector<double> lineTimes;
    size_t i = 0;
    // Leading tags: times of the line, or a tag line "[ar:...]".
    bool tagLine = false;
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
    while (i < raw.size() && raw[i] == '[') {
      const size_t close = raw.find(']', i);
      // An unclosed "[" fails the whole file and shows up to 20 characters from it.
      if (close == std::string::npos) return Fault(TFault::BadTime, lineNo, raw.substr(i, 20));
      const std::string tag = raw.substr(i + 1, close - i - 1);
      // A tag that starts with a digit is a time; any other tag makes this a tag line.
      if (!tag.empty() && tag[0] >= '0' && tag[0] <= '9') {
        double ms = 0;
        if (!ParseLrcTime(tag, ms)) return Fault(TFault::BadTime, lineNo, tag);
        lineTimes.push_back(ms);
      } else {
        tagLine = true;
        if (tag.rfind("offset:", 0) == 0) {
          double v = 0;
          if (ParseNumber(std::string_view(tag).substr(7), v)) offset = v;
          else warnings.push_back({4503, lineNo, tag.substr(7, 20)});
        }
      }
      i = close + 1;
    }
    // A line with only non-time tags is skipped silently, even if text follows the tags.
    if (tagLine && lineTimes.empty()) continue;
    const std::string rest = raw.substr(i);
    if (lineTimes.empty()) {
      if (!IsBlank(rest)) warnings.push_back({4502, lineNo, raw.substr(0, 40)});
      continue;
    }
    // The entry is sung from its first leading time, and at starts there as the running time of
    // the words.
    Entry en{lineTimes[0], lineNo, false, {}, {}};
    // The words: "<mm:ss.xx>text" pieces; text before the first tag is sung at the line's time.
    size_t p = 0;
    double at = lineTimes[0];
    std::string text;
    bool anyWordTime = false;
    // One blank between words: none before a line's first word or after a
    // word that ends in one, runs of them as one.
    auto flush = [&] {
      // Runs of blanks collapse to one space, and a piece may start with a blank only after a word
      // that does not already end in one. For example, "  hello   " as the first piece gives
      // "hello ". A piece of blanks alone is appended to the word before it.
      auto endsBlank = [](const std::string& x) { return !x.empty() && (x.back() == ' ' || x.back() == '\t'); };
      std::string t;
      for (char c : text) {
        if (c == ' ' || c == '\t') {
          if (t.empty() ? en.Words.empty() || endsBlank(en.Words.back().Text) : endsBlank(t)) continue;
          c = ' ';
        }
        t += c;
      }
      if (!t.empty() && !IsBlank(t)) en.Words.push_back({at, t, false, false, lineNo, 0});
      else if (!t.empty() && !en.Words.empty()) en.Words.back().Text += t;
      text.clear();
    };
    while (p < rest.size()) {
      // A "<" or "[" that is not closed, or whose tag does not start with a digit, stays in the
      // text as a plain character.
      if (rest[p] == '<' || rest[p] == '[') {
        // "<mm:ss.xx>", or "[mm:ss.xx]" inside the line as players read it.
        const size_t close = rest.find(rest[p] == '<' ? '>' : ']', p);
        const std::string tag = close == std::string::npos ? std::string() : rest.substr(p + 1, close - p - 1);
        if (close != std::string::npos && !tag.empty() && tag[0] >= '0' && tag[0] <= '9') {
          double ms = 0;
          if (!ParseLrcTime(tag, ms)) return Fault(TFault::BadTime, lineNo, tag);
          flush();
          // A word a little ahead of its line's time is sung at the line's.
          if (en.Words.empty() && ms < at && at - ms <= 500) ms = at;
          // Words within a line must not go back in time, apart from the 500 ms allowance for the
          // first word.
          if (ms < at) return Fault(TFault::TimeGoesBack, lineNo, tag);
          at = ms;
          anyWordTime = true;
          p = close + 1;
          continue;
        }
      }
      text += rest[p++];
    }
    flush();
    if (en.Words.empty()) continue;  // a line that only clears the screen
    en.Timed = anyWordTime;
    // Plain keeps the raw rest of the line, because untimed lines are split into words again after
    // sorting.
    if (!anyWordTime) en.Plain = rest;
    // A line with several leading times is copied once for each extra time, with its word times
    // moved by the difference. For example, "[00:10.00][00:40.00]la" gives entries at 10000 and
    // 40000 ms.
    for (size_t k = 1; k < lineTimes.size(); ++k) {
      Entry copy = en;
      const double d = lineTimes[k] - lineTimes[0];
      copy.Ms = lineTimes[k];
      for (TTimedSyllable& w : copy.Words) w.Ms += d;
      entries.push_back(std::move(copy));
    }
    entries.push_back(std::move(en));
  }
  // Lines sung in time order, whatever their order in the file.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Ms < b.Ms; });
  TReadResult r;
  r.Warnings = std::move(warnings);
  double last = -1;
  for (size_t k = 0; k < entries.size(); ++k) {
    Entry& en = entries[k];
    // Untimed words are split at spaces only, and a piece of blanks attaches to the word before
    // it. They are spread evenly up to the next entry's start, or over 300 ms a word after the
    // last entry. For example, three words at 10000 with the next line at 13000 get 10000, 11000
    // and 12000.
    if (!en.Timed) {
      // One syllable per word, spread over the line's time.
      std::vector<std::string> words;
      std::string w;
      for (char c : en.Plain) {
        w += c;
        if (c == ' ') {
          if (!IsBlank(w)) words.push_back(w);
          else if (!words.empty()) words.back() += w;
          w.clear();
        }
      }
      if (!w.empty()) {
        if (!IsBlank(w)) words.push_back(w);
        else if (!words.empty()) words.back() += w;
      }
      if (words.empty()) continue;
      const double span = k + 1 < entries.size() ? std::max(0.0, entries[k + 1].Ms - en.Ms)
                                                 : 300.0 * static_cast<double>(words.size());
      en.Words.clear();
      for (size_t j = 0; j < words.size(); ++j)
        en.Words.push_back({en.Ms + span * static_cast<double>(j) / static_cast<double>(words.size()), words[j], false,
                            false, en.Line, 0});
    }
    // The offset is subtracted and the result held at 0 or above. Times must never go back across
    // lines either, and the message shows the time as written in the file by adding the offset
    // back.
    for (TTimedSyllable& s : en.Words) {
      s.Ms -= offset;
      if (s.Ms < 0) s.Ms = 0;
      if (s.Ms < last) return Fault(TFault::TimeGoesBack, s.SourceLine, lyrics::LrcTime(s.Ms + offset));
      last = s.Ms;
      r.Lyrics.Syllables.push_back(std::move(s));
    }
    // The entry always added at least one syllable here, so back() is its own last word.
    r.Lyrics.Syllables.back().EndsLine = true;
  }
  if (r.Lyrics.Syllables.empty()) return Fault(TFault::NoLyrics, 0);
  return r;
}

// ---- UltraStar -------------------------------------------------------------------------------------

TReadResult ReadUltraStar(std::string_view utf8, int voice) {
  // Note times are gap + (base + start) * 15000 / bpm, in milliseconds. With voice 0 every note is
  // read but a second singer fails the file. With voice n only the notes after "Pn" are read.
  TReadResult r;
  int currentVoice = 1;
  double bpm = 0, gap = 0;
  bool relative = false;
  long long base = 0;  // relative mode: the beat each line counts from
  int bpmLine = 0;
  const std::vector<std::string> lines = FileLines(utf8);
  double last = -1;
  for (size_t n = 0; n < lines.size(); ++n) {
    const int lineNo = static_cast<int>(n) + 1;
    const std::string& l = lines[n];
    if (IsBlank(l)) continue;
    const char kind = l[0];
    if (kind == '#') {
      const size_t colon = l.find(':');
      if (colon == std::string::npos) continue;
      std::string key = l.substr(1, colon - 1);
      for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const std::string value = l.substr(colon + 1);
      if (key == "BPM") {
        // BPM must be positive and at most 100000, because it divides every beat.
        if (!ParseNumber(value, bpm) || !(bpm > 0) || bpm > 100000) return Fault(TFault::BadHeader, lineNo, "#BPM");
        bpmLine = lineNo;
      } else if (key == "GAP") {
        // GAP is in milliseconds and may be negative; negative note times are held at 0 below.
        if (!ParseNumber(value, gap) || std::fabs(gap) > 1e9) return Fault(TFault::BadHeader, lineNo, "#GAP");
      } else if (key == "RELATIVE") {
        // Only a value starting with "YES" or "yes" turns relative mode on.
        relative = value.rfind("YES", 0) == 0 || value.rfind("yes", 0) == 0;
      } else if (key == "TITLE") {
        r.Lyrics.Title = value;
      } else if (key == "ARTIST") {
        r.Lyrics.Artist = value;
      }
      continue;
    }
    // "E" ends the song, and any lines after it are ignored.
    if (kind == 'E') break;
    if (kind == 'P') {
      // "P1", "P2": the singer of the notes that follow.  A file with P1
      // alone is no duet.
      long long v = 0;
      std::string_view num(l);
      num.remove_prefix(1);
      while (!num.empty() && num.front() == ' ') num.remove_prefix(1);
      while (!num.empty() && (num.back() == ' ' || num.back() == '\t')) num.remove_suffix(1);
      if (!ParseWhole(num, v) || v < 1 || v > 3) return Fault(TFault::BadNoteLine, lineNo, l.substr(0, 20));
      currentVoice = static_cast<int>(v);
      if (currentVoice != 1 && voice == 0) return Fault(TFault::Duet, lineNo);
      // Each voice counts its beats on its own.
      last = -1;
      base = 0;
      continue;
    }
    // Notes and line breaks of other voices are skipped, so they set no line ends.
    if (voice != 0 && currentVoice != voice) continue;
    // A #BPM header must come before the first note or break of the chosen voice.
    if (bpmLine == 0) return Fault(TFault::BadHeader, lineNo, "#BPM");
    // Fields after the kind, separated by single blanks; a note's text is the rest of the line.
    auto field = [&](size_t& pos, long long& v) {
      while (pos < l.size() && l[pos] == ' ') ++pos;
      const size_t start = pos;
      while (pos < l.size() && l[pos] != ' ' && l[pos] != '\t') ++pos;
      return ParseWhole(std::string_view(l).substr(start, pos - start), v);
    };
    // For example, #BPM:300 gives 50 ms a beat.
    const double msPerBeat = 15000.0 / bpm;
    // A break "- a [b]" ends the previous syllable's line. In relative mode base moves on by b
    // when it is given, otherwise by a.
    if (kind == '-') {
      size_t pos = 1;
      long long a = 0, b = 0;
      if (!field(pos, a)) return Fault(TFault::BadNoteLine, lineNo, l.substr(0, 20));
      const bool hasB = field(pos, b);
      if (!r.Lyrics.Syllables.empty()) r.Lyrics.Syllables.back().EndsLine = true;
      if (relative) base += hasB ? b : a;
      continue;
    }
    if (kind != ':' && kind != '*' && kind != 'F' && kind != 'R' && kind != 'G')
      return Fault(TFault::BadNoteLine, lineNo, l.substr(0, 20));
    size_t pos = 1;
    long long start = 0, length = 0, pitch = 0;
    if (!field(pos, start) || !field(pos, length) || !field(pos, pitch))
      return Fault(TFault::BadNoteLine, lineNo, l.substr(0, 20));
    // pos stands on the one character after the pitch, and the text starts after it. So ": 0 4 60
    // la" gives "la", and ": 0 4 60  ~" gives " ~".
    std::string text = pos < l.size() ? l.substr(pos + 1) : std::string();
    // For example, a gap of 1000, #BPM:300 and start 20 give 1000 + 20 * 50 = 2000 ms.
    const double ms = gap + static_cast<double>(base + start) * msPerBeat;
    // Order is checked before empty texts are skipped, so silent notes must keep time order as
    // well.
    if (ms < last) return Fault(TFault::TimeGoesBack, lineNo, std::to_string(start));
    last = ms;
    if (text.empty() || IsBlank(text)) continue;
    // A syllable that is a tilde itself is written after one blank (" ~"),
    // which sets it apart from a held note.
    if (text.size() >= 2 && text[0] == ' ' && text[1] == '~') {
      r.Lyrics.Syllables.push_back({std::max(0.0, ms), text.substr(1), false, false, lineNo, 0});
      continue;
    }
    // A held note: "~" continues the syllable before it.
    if (text[0] == '~') {
      std::string more = text.substr(1);
      // A held note adds its text to the syllable before it. A held note with no syllable before
      // it starts one.
      if (!r.Lyrics.Syllables.empty() && !IsBlank(more)) r.Lyrics.Syllables.back().Text += more;
      else if (r.Lyrics.Syllables.empty() && !IsBlank(more)) r.Lyrics.Syllables.push_back({std::max(0.0, ms), more, false, false, lineNo, 0});
      continue;
    }
    r.Lyrics.Syllables.push_back({std::max(0.0, ms), text, false, false, lineNo, 0});
  }
  if (r.Lyrics.Syllables.empty()) return Fault(TFault::NoLyrics, 0);
  // The last syllable always ends a line, even without a final break.
  r.Lyrics.Syllables.back().EndsLine = true;
  return r;
}

TReadResult ReadTimedLyricsFile(std::string_view bytes, const TReadOptions& options) {
  std::string utf8;
  TReadResult d = DecodeText(bytes, utf8, options);
  // A decoding fault is returned as is. The encoding name is copied onto the reader's result
  // whether or not the reading worked.
  if (!d.Ok()) return d;
  TReadResult r = LooksLikeUltraStar(utf8) ? ReadUltraStar(utf8, options.Voice) : ReadLrc(utf8);
  r.Encoding = d.Encoding;
  return r;
}

// ---- the song's syllables -----------------------------------------------------------------------------

TConvention SongConvention(const TSongContainer& song) {
  // The first Lyric event makes the song Rp017 at once. Otherwise a Text event starting "@K" makes
  // it Soft, and a song with neither is Rp017.
  bool softHeader = false;
  for (const TEventTab& e : song.SongEvents) {
    if (e.size() < 3) continue;
    if (e[1] == status::Lyric) return TConvention::Rp017;
    if (e[1] == status::Text && e[2] >= 2 && e.size() >= 5 && e[3] == '@' && e[4] == 'K') softHeader = true;
  }
  return softHeader ? TConvention::Soft : TConvention::Rp017;
}

// The result lists the indices of the convention's syllable events in list order, which is what
// RemoveEvents needs.
std::vector<int> SyllableEvents(const TSongContainer& song) {
  std::vector<int> out;
  if (!song.IsValid) return out;
  const int32_t st = SongConvention(song) == TConvention::Soft ? status::Text : status::Lyric;
  for (const TSongSyllable& s : CollectSyllables(song, st)) out.push_back(s.Event);
  return out;
}

bool HasSyllables(const TSongContainer& song) { return !SyllableEvents(song).empty(); }

std::vector<TTimedSyllable> SongSyllables(const TSongContainer& song) {
  std::vector<TTimedSyllable> out;
  if (!song.IsValid) return out;
  const TTempoMap map(song);
  const bool soft = SongConvention(song) == TConvention::Soft;
  bool pendingLine = false, pendingPage = false;
  // Before the first syllable this does nothing. A page end once set is never cleared.
  auto markPrevious = [&](bool page) {
    if (!out.empty()) {
      out.back().EndsLine = true;
      out.back().EndsPage = out.back().EndsPage || page;
    }
  };
  for (TSongSyllable& s : CollectSyllables(song, soft ? status::Text : status::Lyric)) {
    std::string b = s.Bytes;
    if (soft) {
      // In the Soft convention a leading "/" ends the previous syllable's line and a leading "\"
      // ends its line and page.
      if (!b.empty() && (b[0] == '/' || b[0] == '\\')) {
        markPrevious(b[0] == '\\');
        b.erase(0, 1);
      }
    } else {
      // Leading CR or LF marks end the previous syllable's line, and an LF also ends its page.
      size_t lead = 0;
      while (lead < b.size() && IsLineMark(b[lead])) {
        markPrevious(b[lead] == kLF);
        ++lead;
      }
      b.erase(0, lead);
      // A line end inside a syllable with only blanks after it ends the
      // syllable's line: those blanks are never seen.
      const size_t lastMark = b.find_last_of("\r\n");
      // For example, "la\r  " is cut to "la\r", so the CR counts as trailing.
      if (lastMark != std::string::npos && IsBlank(std::string_view(b).substr(lastMark + 1))) b.resize(lastMark + 1);
      pendingLine = pendingPage = false;
      // Trailing marks end this syllable's own line once it has been added below. If the syllable
      // turns out empty, they end the line of the one before it.
      while (!b.empty() && IsLineMark(b.back())) {
        pendingLine = true;
        pendingPage = pendingPage || b.back() == kLF;
        b.pop_back();
      }
      // Marks left in the middle of a syllable are dropped and do not break the line.
      b.erase(std::remove_if(b.begin(), b.end(), IsLineMark), b.end());
    }
    // A syllable made only of marks adds no entry, but its marks still take effect.
    if (!b.empty()) {
      TTimedSyllable t;
      t.Tick = s.Tick;
      t.Ms = map.TickToMs(s.Tick);
      t.Text = SongTextToUtf8(song, b);
      out.push_back(std::move(t));
    }
    if (pendingLine) markPrevious(pendingPage);
    pendingLine = pendingPage = false;
  }
  return out;
}

// ---- import ------------------------------------------------------------------------------------------------

int SnapToMelody(const TSongContainer& song, std::vector<int64_t>& ticks, int channel, double toleranceMs) {
  // Each tick moves to the nearest onset, before or after it, when that onset is within
  // toleranceMs measured in milliseconds, so tempo changes are taken into account. Ties go to the
  // earlier onset, because it is tested second and wins on <=. No tick ends up before the tick
  // before it, so the order is kept. Only ticks moved by snapping are counted.
  if (channel < 0 || channel > 15 || !song.IsValid) return 0;
  const TTempoMap map(song);
  const std::vector<int64_t> on = lyrics::NoteOnsets(song, channel, 0, std::numeric_limits<int64_t>::max());
  int snapped = 0;
  int64_t previous = 0;
  for (int64_t& t : ticks) {
    const double ms = map.TickToMs(t);
    auto it = std::lower_bound(on.begin(), on.end(), t);
    int64_t best = -1;
    // The small margin lets an onset exactly at the tolerance count.
    double bestDist = toleranceMs + 1e-9;
    for (auto c : {it, it == on.begin() ? on.end() : it - 1}) {
      // An onset before the previous result is passed over, so that snapping cannot reorder
      // syllables.
      if (c == on.end() || *c < previous) continue;
      const double d = std::fabs(map.TickToMs(*c) - ms);
      if (d <= bestDist) best = *c, bestDist = d;
    }
    if (best >= 0 && best != t) {
      t = best;
      ++snapped;
    }
    t = std::max(t, previous);
    previous = t;
  }
  return snapped;
}

TReadResult CheckAgainstSong(const TSongContainer& song, const TTimedLyrics& lyrics, std::vector<std::string>* stored) {
  // Each syllable must lie no later than the song's end plus 0.5 ms, and must convert to the
  // song's code page. On a failure, stored holds the bytes of the syllables before it.
  if (!song.IsValid || lyrics.Syllables.empty()) return Fault(TFault::NoLyrics, 0);
  const TTempoMap map(song);
  const double endMs = map.TickToMs(song.SongLength());
  for (const TTimedSyllable& s : lyrics.Syllables) {
    if (s.Ms > endMs + 0.5) return Fault(TFault::PastSongEnd, s.SourceLine, lyrics::LrcTime(s.Ms));
    std::string bytes, bad;
    if (!Utf8ToSongText(song, s.Text, bytes, &bad)) return Fault(TFault::CharNotStorable, s.SourceLine, bad);
    if (stored) stored->push_back(std::move(bytes));
  }
  return {};
}

TImportResult ImportTimedLyrics(TMidiSong& song, const TTimedLyrics& lyrics, const TImportOptions& options) {
  TImportResult r;
  if (!song.IsValid) {
    r.Check = Fault(TFault::NoLyrics, 0);
    return r;
  }
  if (lyrics.Syllables.empty()) {
    r.Check = Fault(TFault::NoLyrics, 0);
    return r;
  }
  const TTempoMap map(song);
  const int64_t end = song.SongLength();
  const bool soft = SongConvention(song) == TConvention::Soft;
  // Everything is checked and worked out before the song is touched.
  std::vector<int64_t> ticks;
  std::vector<std::string> bytes;
  r.Check = CheckAgainstSong(song, lyrics, &bytes);
  if (!r.Check.Ok()) return r;
  // Ticks are capped at the song's end, so a time that rounds past the last tick stays inside the
  // song.
  for (const TTimedSyllable& s : lyrics.Syllables) ticks.push_back(std::min(map.MsToTick(s.Ms), end));
  if (options.Snap) {
    // The tolerance in ticks is SnapToleranceMs measured from the song's start, so it follows the
    // tempo there.
    const int64_t tol = std::max<int64_t>(0, map.MsToTick(options.SnapToleranceMs));
    const int melody = options.MelodyChannel >= 0 && options.MelodyChannel < 16
                           ? options.MelodyChannel
                           : GuessMelody(song, ticks, tol);
    r.Snapped = SnapToMelody(song, ticks, melody, options.SnapToleranceMs);
  }
  // Line ends in the song's convention: a CR ending the line's last syllable,
  // or a "/" opening the next line's first (the first syllable opens a page).
  for (size_t k = 0; k < bytes.size(); ++k) {
    if (soft) {
      if (k == 0) bytes[k].insert(0, 1, '\\');
      else if (lyrics.Syllables[k - 1].EndsPage) bytes[k].insert(0, 1, '\\');
      else if (lyrics.Syllables[k - 1].EndsLine) bytes[k].insert(0, 1, '/');
    } else if (lyrics.Syllables[k].EndsLine) {
      bytes[k] += lyrics.Syllables[k].EndsPage ? kLF : kCR;
    }
    // A syllable's text is cut to 255 bytes.
    if (bytes[k].size() > 255) bytes[k].resize(255);
  }
  // The old syllables are looked up before any edit, while their indices are still valid.
  // RemoveEvents runs before PlaceTexts so the new events are not among those removed.
  const std::vector<int> old = SyllableEvents(song);
  r.Replaced = static_cast<int>(old.size());
  song.TouchAll();  // the old syllables go and the new ones come anywhere in the song
  RemoveEvents(song, old);
  PlaceTexts(song, soft ? status::Text : status::Lyric, ticks, bytes);
  r.Placed = static_cast<int>(bytes.size());
  return r;
}

// ---- UltraStar export -----------------------------------------------------------------------------------------

namespace {

struct TMelodyNote {
  int64_t On, Off;
  int Key;
};

// Notes are built from note on and off events of one channel. A second note-on of a key that is
// still sounding ends the first at that tick. Notes never ended last until the song's end. The
// result is in onset order, and a negative channel gives no notes.
std::vector<TMelodyNote> MelodyNotes(const TSongContainer& song, int channel) {
  std::vector<TMelodyNote> out;
  if (channel < 0) return out;
  std::vector<int> open(128, -1);
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    if (e[1] < 0x80 || e[1] > 0x9F || (e[1] & 0x0F) != channel || e.size() < 4) continue;
    const int key = e[2] & 0x7F;
    if (cell::IsNoteOn(e)) {
      if (open[key] >= 0) out[static_cast<size_t>(open[key])].Off = tick;
      open[key] = static_cast<int>(out.size());
      out.push_back({tick, -1, key});
    } else if (open[key] >= 0) {
      out[static_cast<size_t>(open[key])].Off = tick;
      open[key] = -1;
    }
  }
  const int64_t end = song.SongLength();
  for (TMelodyNote& n : out)
    if (n.Off < 0) n.Off = end;
  return out;
}

// Line breaks become blanks, so a title or font name cannot start a new line of the file being
// written.
std::string FileSafe(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// "@T" tags of a karaoke file: the first is the title, the second the
// artist; without them the first track name is the title.
void TitleAndArtist(const TSongContainer& song, std::string& title, std::string& artist) {
  // The "@T" tags are kept in order. Only the first TrackName event is used.
  std::vector<std::string> tags;
  std::string name;
  for (const TEventTab& e : song.SongEvents) {
    if (e.size() < 3) continue;
    const std::string t = cell::TextBytes(e);
    if (e[1] == status::Text && t.rfind("@T", 0) == 0) tags.push_back(SongTextToUtf8(song, t.substr(2)));
    else if (e[1] == status::TrackName && name.empty()) name = SongTextToUtf8(song, t);
  }
  title = FileSafe(tags.empty() ? name : tags[0]);
  artist = FileSafe(tags.size() > 1 ? tags[1] : std::string());
}

}  // namespace

double UltraStarBpm(const std::vector<double>& times, double gapMs, double songBpm) {
  // The largest distance of a time from its nearest beat, stopping early
  // once it passes the limit.
  auto worst = [&](double bpm) {
    // Each time is measured against the nearest beat of a grid anchored at gapMs. For example, at
    // 120 BPM a beat is 125 ms, and with a gap of 1000 a time of 1130 is 5 ms from 1125.
    const double beat = 15000.0 / bpm;
    double w = 0;
    for (double t : times) {
      const double d = std::fabs(gapMs + std::round((t - gapMs) / beat) * beat - t);
      w = std::max(w, d);
      if (w > kUltraStarToleranceMs) break;
    }
    return w;
  };
  auto fits = [&](double bpm) { return bpm > 0 && worst(bpm) <= kUltraStarToleranceMs; };
  auto twoDecimals = [](double b) { return std::round(b * 100.0) / 100.0; };
  // The song's own tempo and its whole multiples put the syllables of a song
  // on its grid: the slowest of them in the usual range that fits.
  if (songBpm > 0) {
    // Multiples are tried from 1 to 64, each rounded to two decimals. They stop at the top of the
    // range, and those below its bottom are skipped.
    for (int m = 1; m <= 64; ++m) {
      const double b = twoDecimals(songBpm * m);
      if (b > kUltraStarMaxBpm) break;
      if (b >= kUltraStarMinBpm && fits(b)) return b;
    }
  }
  // Otherwise the slowest value of the usual range that fits; past it, one
  // fine enough for any timing (a beat of twice the tolerance).
  for (long long c = std::llround(kUltraStarMinBpm * 100); c <= std::llround(kUltraStarMaxBpm * 100); ++c)
    if (fits(static_cast<double>(c) / 100.0)) return static_cast<double>(c) / 100.0;
  // A beat of twice the tolerance leaves every time within the tolerance of a beat. Rounding the
  // BPM up keeps the beat from being any longer.
  return std::ceil(15000.0 / (2 * kUltraStarToleranceMs) * 100.0) / 100.0;
}

std::string LyricsToUltraStar(const TSongContainer& song) {
  const std::vector<TTimedSyllable> syl = SongSyllables(song);
  if (syl.empty()) return {};
  const TTempoMap map(song);
  // The gap is the first syllable's time rounded, so the first note starts at beat 0.
  const long long gap = std::llround(syl.front().Ms);
  std::vector<double> times;
  for (const TTimedSyllable& s : syl) times.push_back(s.Ms);
  const double bpm = UltraStarBpm(times, static_cast<double>(gap), map.FastestBpm(syl.back().Tick));
  const double msPerBeat = 15000.0 / bpm;
  const int melody = karaoke::CheckKaraoke(static_cast<const TMidiSong&>(song)).MelodyChannel;
  const std::vector<TMelodyNote> notes = MelodyNotes(song, melody);
  std::string title, artist;
  TitleAndArtist(song, title, artist);
  char buf[96];
  std::string out;
  out += "#TITLE:" + title + "\n";
  out += "#ARTIST:" + artist + "\n";
  std::snprintf(buf, sizeof buf, "#BPM:%.2f\n", bpm);
  out += buf;
  out += "#GAP:" + std::to_string(gap) + "\n";
  auto beatOf = [&](double ms) { return std::llround((ms - static_cast<double>(gap)) / msPerBeat); };
  // Syllables and notes both ascend by tick, so struck only moves forward and the whole walk is
  // linear.
  size_t struck = 0;  // notes struck at or before the syllable (both walk forward)
  for (size_t k = 0; k < syl.size(); ++k) {
    const TTimedSyllable& s = syl[k];
    const long long start = beatOf(s.Ms);
    // The melody note sounding at the syllable: the last one struck at or
    // before it that still sounds (a few back at most, a melody has few voices).
    while (struck < notes.size() && notes[struck].On <= s.Tick) ++struck;
    const TMelodyNote* under = nullptr;
    // At most 8 notes back are searched for one still sounding at the syllable.
    for (size_t j = struck; j > 0 && struck - j < 8 && !under; --j)
      if (notes[j - 1].Off > s.Tick) under = &notes[j - 1];
    // The last syllable has no next one, so it is given 4 beats.
    long long next = k + 1 < syl.size() ? beatOf(syl[k + 1].Ms) : start + 4;
    // A syllable ends at its melody note's end or at the next syllable, whichever comes first, and
    // lasts at least one beat.
    long long stop = under ? beatOf(map.TickToMs(under->Off)) : next;
    stop = std::min(stop, next);
    const long long length = std::max<long long>(1, stop - start);
    // Pitch is counted from key 60, middle C. It is 0 when no note sounds.
    const int pitch = under ? under->Key - 60 : 0;
    std::snprintf(buf, sizeof buf, ": %lld %lld %d ", start, length, pitch);
    // A tilde opening a syllable would read as a held note: one blank before
    // it tells it apart.
    out += std::string(buf) + (s.Text[0] == '~' ? " " : "") + s.Text + "\n";
    // A line break goes at the beat where the line's last syllable stops.
    if (s.EndsLine && k + 1 < syl.size()) out += "- " + std::to_string(std::max(start + length, start + 1)) + "\n";
  }
  out += "E\n";
  return out;
}

// ---- ASS export ----------------------------------------------------------------------------------------------------

std::string LyricsToAss(const TSongContainer& song, const TSingerLook& look) {
  // The result has one Dialogue line per sung line. Its \k durations are in centiseconds and add
  // up from the moment the line is shown.
  const std::vector<TTimedSyllable> syl = SongSyllables(song);
  if (syl.empty()) return {};
  auto colour = [](uint32_t rgb) {
    char b[16];
    // ASS colours are written &HAABBGGRR, so the RGB bytes are swapped. For example, 0x112233
    // becomes &H00332211.
    std::snprintf(b, sizeof b, "&H00%02X%02X%02X", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return std::string(b);
  };
  auto time = [](double ms) {
    const long long cs = std::llround(std::max(0.0, ms) / 10.0);
    char b[32];
    // For example, 3723450 ms is 372345 cs, which is written 1:02:03.45.
    std::snprintf(b, sizeof b, "%lld:%02lld:%02lld.%02lld", cs / 360000, cs / 6000 % 60, cs / 100 % 60, cs % 100);
    return std::string(b);
  };
  std::string title, artist;
  TitleAndArtist(song, title, artist);
  std::string out = "[Script Info]\nTitle: " + title + "\nScriptType: v4.00+\nPlayResX: 1280\nPlayResY: 720\n\n";
  out += "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, "
         "Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, "
         "Alignment, MarginL, MarginR, MarginV, Encoding\n";
  out += "Style: Default," + FileSafe(look.Font) + "," + std::to_string(look.FontSize) + "," + colour(look.SungRgb) + "," +
         colour(look.UnsungRgb) + "," + colour(look.OutlineRgb) + "," + colour(look.BackgroundRgb) +
         ",0,0,0,0,100,100,0,0,1,3,0,2,40,40,60,1\n\n";
  out += "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";
  // The last syllable of a line lasts as its melody note does (never into
  // the next line); without a note a second at most.
  const int melody = karaoke::CheckKaraoke(static_cast<const TMidiSong&>(song)).MelodyChannel;
  const std::vector<TMelodyNote> notes = MelodyNotes(song, melody);
  const TTempoMap map(song);
  auto noteEndMs = [&](const TTimedSyllable& s) {
    // The note struck last at or before the syllable that still sounds.
    auto it = std::upper_bound(notes.begin(), notes.end(), s.Tick,
                               [](int64_t t, const TMelodyNote& n) { return t < n.On; });
    for (int back = 0; it != notes.begin() && back < 8; ++back) {
      --it;
      if (it->Off > s.Tick) return map.TickToMs(it->Off);
    }
    return -1.0;
  };
  size_t first = 0;
  double previousStart = 0;  // the previous line's first syllable
  for (size_t k = 0; k < syl.size(); ++k) {
    // Only the last syllable of a line, or of the song, is handled here. first marks where that
    // line began.
    if (!syl[k].EndsLine && k + 1 < syl.size()) continue;
    const double noteEnd = noteEndMs(syl[k]);
    // For example, a last syllable at 5000 ms with its note ending at 5600 ends the line at 5600.
    // Without such a note the line ends at 5000 + kAssLastSyllableMs, and either way it ends no
    // later than the next line's first syllable.
    double lineEnd = noteEnd > syl[k].Ms ? noteEnd : syl[k].Ms + kAssLastSyllableMs;
    if (k + 1 < syl.size()) lineEnd = std::min(lineEnd, syl[k + 1].Ms);
    // The line shows kAssLeadInMs before it is sung, never before the line
    // ahead of it is sung (two lines on the screen at most) nor before 0.
    const double shown = std::max({0.0, syl[first].Ms - kAssLeadInMs, first > 0 ? previousStart : 0.0});
    std::string text;
    const long long shownCs = std::llround(shown / 10.0);
    long long sungCs = 0;
    // The lead-in: an empty syllable until the first is sung.
    const long long leadCs = std::max<long long>(0, std::llround(syl[first].Ms / 10.0) - shownCs);
    if (leadCs > 0) text += "{\\k" + std::to_string(leadCs) + "}";
    sungCs = leadCs;
    for (size_t j = first; j <= k; ++j) {
      const double until = j < k ? syl[j + 1].Ms : lineEnd;
      // Durations from rounded ends, so the \k sum never drifts from the times.
      const long long endCs = std::llround(until / 10.0) - shownCs;
      const long long dur = std::max<long long>(0, endCs - sungCs);
      sungCs += dur;
      std::string t = syl[j].Text;
      // Braces are replaced so a syllable cannot open an ASS override block.
      for (char& c : t)
        if (c == '{' || c == '}') c = ' ';
      text += "{\\k" + std::to_string(dur) + "}" + t;
    }
    out += "Dialogue: 0," + time(shown) + "," + time(lineEnd) + ",Default,,0,0,0,karaoke," + text + "\n";
    // The next line is not shown before this line's first syllable, which keeps at most two lines
    // on screen.
    previousStart = syl[first].Ms;
    first = k + 1;
  }
  return out;
}

// ---- conventions ----------------------------------------------------------------------------------------------------

int ConvertConvention(TMidiSong& song, TConvention to) {
  // The result is the number of syllables rewritten. A song already in the target convention is
  // left untouched and gives 0.
  if (!song.IsValid || SongConvention(song) == to) return 0;
  song.TouchAll();  // rewrites syllables anywhere in the song
  int done = 0;
  if (to == TConvention::Rp017) {
    const std::vector<TSongSyllable> syl = CollectSyllables(song, status::Text);
    int prev = -1;
    for (const TSongSyllable& s : syl) {
      std::string b = s.Bytes;
      char mark = 0;
      // A leading "/" becomes a CR and "\" becomes an LF. In the Lyric convention the mark belongs
      // at the end of the previous syllable.
      if (!b.empty() && (b[0] == '/' || b[0] == '\\')) mark = b[0] == '/' ? kCR : kLF, b.erase(0, 1);
      if (mark && prev >= 0) {
        std::string p = cell::TextBytes(song.SongEvents[static_cast<size_t>(prev)]);
        // The mark is added to the previous syllable only while that text is under 255 bytes. The
        // first syllable has none before it and keeps the mark at its front.
        if (p.size() < 255) SetChars(song.SongEvents[static_cast<size_t>(prev)], p + mark);
      } else if (mark) {
        b.insert(0, 1, mark);
      }
      TEventTab& e = song.SongEvents[static_cast<size_t>(s.Event)];
      SetChars(e, b);
      e[1] = status::Lyric;
      prev = s.Event;
      ++done;
    }
    // Players that find the Soft Karaoke header read the Text events: it goes.
    std::vector<int> headers;
    // The header events are gathered after the rewrite so the syllable indices used above stay
    // valid. The last event is never taken.
    for (int i = 0; i < song.LastIndex(); ++i) {
      const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
      if (e.size() >= 5 && e[1] == status::Text && e[3] == '@' && e[4] == 'K') headers.push_back(i);
    }
    RemoveEvents(song, headers);
    return done;
  }
  const std::vector<TSongSyllable> syl = CollectSyllables(song, status::Lyric);
  char carried = 0;  // the mark the syllable before left for this one
  for (const TSongSyllable& s : syl) {
    std::string b = s.Bytes;
    char mark = carried;
    size_t lead = 0;
    while (lead < b.size() && IsLineMark(b[lead])) {
      // Leading marks become this syllable's mark. An LF gives "\" and wins over a CR.
      if (b[lead] == kLF || mark == 0) mark = b[lead] == kLF ? '\\' : '/';
      ++lead;
    }
    // The mark left by the previous syllable's trailing CR or LF is merged in, and "\" wins over
    // "/".
    if (carried) mark = carried == '\\' || mark == '\\' ? '\\' : '/';
    b.erase(0, lead);
    carried = 0;
    while (!b.empty() && IsLineMark(b.back())) {
      // Trailing marks are carried to the next syllable, because the Soft convention puts them at
      // the start of the following line.
      if (b.back() == kLF || carried == 0) carried = b.back() == kLF ? '\\' : '/';
      b.pop_back();
    }
    b.erase(std::remove_if(b.begin(), b.end(), IsLineMark), b.end());
    if (mark) b.insert(0, 1, mark);
    TEventTab& e = song.SongEvents[static_cast<size_t>(s.Event)];
    SetChars(e, b);
    e[1] = status::Text;
    ++done;
  }
  // The "@K" header is added at the very start when the song does not yet read as Soft. Without
  // it, SongConvention would still see the song as Rp017.
  if (done > 0 && SongConvention(song) != TConvention::Soft)
    song.InsertEventBefore(0, status::Text, TextData("@KMIDI KARAOKE FILE"));
  return done;
}

// ---- timing shift -----------------------------------------------------------------------------------------------------

namespace {

// Puts the syllables `moving` at `ticks` (one each): taken out and placed
// again, so that the song stays in time order. False when none moves.
bool MoveSyllables(TMidiSong& song, bool soft, const std::vector<TSongSyllable>& moving,
                   const std::vector<int64_t>& ticks) {
  // Nothing is edited when no tick changes. The event indices are gathered before RemoveEvents,
  // which shifts them.
  bool any = false;
  for (size_t k = 0; k < moving.size(); ++k) any = any || ticks[k] != moving[k].Tick;
  if (!any) return false;
  std::vector<int> gone;
  std::vector<std::string> texts;
  for (const TSongSyllable& s : moving) {
    gone.push_back(s.Event);
    texts.push_back(s.Bytes);
  }
  RemoveEvents(song, gone);
  PlaceTexts(song, soft ? status::Text : status::Lyric, ticks, texts);
  return true;
}

// Syllables before fromTick stay where they are. The others get newTick of their tick, held
// between the last unmoved syllable's tick and the song's length.
int ShiftSyllables(TMidiSong& song, int64_t fromTick, const std::function<int64_t(int64_t)>& newTick) {
  if (!song.IsValid) return 0;
  song.TouchAll();  // syllables move anywhere after fromTick
  const bool soft = SongConvention(song) == TConvention::Soft;
  const std::vector<TSongSyllable> syl = CollectSyllables(song, soft ? status::Text : status::Lyric);
  int64_t floor = 0;
  // The song's length is a walk of the whole list: once, not once a syllable.
  const int64_t length = song.SongLength();
  std::vector<TSongSyllable> moving;
  std::vector<int64_t> ticks;
  for (const TSongSyllable& s : syl) {
    if (s.Tick < fromTick) {
      floor = s.Tick;
      continue;
    }
    const int64_t t = std::clamp(newTick(s.Tick), floor, length);
    moving.push_back(s);
    ticks.push_back(t);
  }
  if (!MoveSyllables(song, soft, moving, ticks)) return 0;
  return static_cast<int>(moving.size());
}

}  // namespace

int ShiftSyllablesMs(TMidiSong& song, int64_t fromTick, double ms) {
  const TTempoMap map(song);
  // The shift is made in time, not in ticks, so it follows tempo changes. For example, +500 ms at
  // 500 ms a quarter and division 480 moves a syllable 480 ticks later.
  return ShiftSyllables(song, fromTick, [&](int64_t t) { return map.MsToTick(map.TickToMs(t) + ms); });
}

int ShiftSyllablesTicks(TMidiSong& song, int64_t fromTick, int64_t ticks) {
  return ShiftSyllables(song, fromTick, [&](int64_t t) { return t + ticks; });
}

// The given ticks apply to the syllables from first on, and later ones keep their ticks. Each is
// held between the one before it and the song's length, which keeps the order.
int RetimeSyllables(TMidiSong& song, size_t first, const std::vector<int64_t>& ticks) {
  if (!song.IsValid || ticks.empty()) return 0;
  song.TouchAll();  // syllables move anywhere after the first
  const bool soft = SongConvention(song) == TConvention::Soft;
  const std::vector<TSongSyllable> syl = CollectSyllables(song, soft ? status::Text : status::Lyric);
  if (first >= syl.size()) return 0;
  const int64_t length = song.SongLength();
  int64_t floor = first > 0 ? syl[first - 1].Tick : 0;
  std::vector<TSongSyllable> moving;
  std::vector<int64_t> to;
  for (size_t k = first; k < syl.size(); ++k) {
    // The new times, then the syllables after them where they were, none
    // before the one ahead of it.
    const int64_t want = k - first < ticks.size() ? ticks[k - first] : syl[k].Tick;
    const int64_t t = std::clamp(want, floor, length);
    floor = t;
    moving.push_back(syl[k]);
    to.push_back(t);
  }
  if (!MoveSyllables(song, soft, moving, to)) return 0;
  // The count is of syllables given new ticks, no more than exist from first on.
  return static_cast<int>(std::min(ticks.size(), syl.size() - first));
}

}  // namespace timedlyrics
