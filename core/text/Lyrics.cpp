#include "text/Lyrics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "timing/BarBeatText.h"
#include "text/Cp1250.h"
#include "text/SongText.h"
#include "range/TickRange.h"

namespace lyrics {

namespace {

constexpr char kCR = 13;
constexpr char kLF = 10;

bool IsLyric(const TEventTab& e) { return e.size() >= 3 && e[1] == status::Lyric; }

void SetEventChars(TEventTab& e, const std::string& s) {
  e.resize(3);
  e[2] = static_cast<int32_t>(s.size());
  for (unsigned char c : s) e.push_back(c);
}

std::vector<int32_t> LyricData(const std::string& s) {
  std::vector<int32_t> data{static_cast<int32_t>(s.size())};
  for (unsigned char c : s) data.push_back(c);
  return data;
}

// Inserts a lyric directly after `prev` (or at the start when prev is -1) and
// moves it to `tick`.  Going after the previous syllable keeps syllables that
// share a tick in their order.  Returns the new index, -1 when refused.
int PlaceLyric(TMidiSong& song, int prev, const std::string& text, int64_t tick) {
  const std::vector<int32_t> data = LyricData(text);
  int idx;
  if (prev < 0) {
    if (!song.InsertEventBefore(0, status::Lyric, data)) return -1;
    idx = 0;
  } else {
    if (!song.InsertEventAfter(prev, status::Lyric, data)) return -1;
    idx = prev + 1;
  }
  return song.MoveEvent(idx, tick - song.TickOf(idx));
}

// Meta text lengths are one data cell, so a syllable holds 1-255 characters.
bool StorableSyllable(const std::string& s) { return !s.empty() && s.size() <= 255; }

}  // namespace

// ---- where the words are ------------------------------------------------------

bool IsKaraokeTag(const TEventTab& e) {
  return e.size() >= 4 && (e[1] == status::Text || e[1] == status::Lyric) && e[2] >= 1 && e[3] == '@';
}

bool WordsInTextEvents(const TSongContainer& song) {
  bool header = false;
  for (const TEventTab& e : song.SongEvents) {
    if (e.size() < 3) continue;
    if (e[1] == status::Lyric) return false;
    if (e[1] == status::Text && e[2] >= 2 && e.size() >= 5 && e[3] == '@' && e[4] == 'K') header = true;
  }
  return header;
}

bool IsSyllableEvent(const TEventTab& e, bool textWords) {
  if (e.size() < 3) return false;
  if (!textWords) return e[1] == status::Lyric;
  return e[1] == status::Text && !IsKaraokeTag(e);
}

std::string SyllableBytes(const TEventTab& e, bool textWords) {
  std::string s = cell::TextBytes(e);
  // As Text to Lyric turns them: every "/" and "\\" of the words.
  if (textWords && e[1] == status::Text)
    for (char& c : s) {
      if (c == '/') c = kCR;
      else if (c == '\\') c = kLF;
    }
  return s;
}

// ---- paged lines -------------------------------------------------------------------

std::vector<TLyricLine> BuildLyricLines(const TSongContainer& song, int linesPerPage) {
  std::vector<TLyricLine> out;
  linesPerPage = std::max(1, linesPerPage);
  const bool textWords = WordsInTextEvents(song);
  int line = 0, page = 1;
  auto nextLine = [&](bool pageEnd) {
    if (pageEnd || ++line >= linesPerPage) {
      line = 0;
      ++page;
    }
  };
  int64_t tick = 0;
  size_t lyricCount = 0;
  for (const TEventTab& e : song.SongEvents) lyricCount += IsSyllableEvent(e, textWords) ? 1 : 0;
  out.reserve(lyricCount);
  for (size_t i = 0; i < song.SongEvents.size(); ++i) {
    const TEventTab& e = song.SongEvents[i];
    tick += e[0];
    if (!IsSyllableEvent(e, textWords)) continue;
    const std::string raw = SyllableBytes(e, textWords);
    // The line ends: a CR, a LF or a CR LF pair each end one line; a LF in
    // them ends the page too.
    std::vector<bool> pageEnds;  // one per line end, in order
    std::string text;
    for (size_t k = 0; k < raw.size(); ++k) {
      if (raw[k] == kCR || raw[k] == kLF) {
        const bool pair = raw[k] == kCR && k + 1 < raw.size() && raw[k + 1] == kLF;
        pageEnds.push_back(raw[k] == kLF || pair);
        text += kCR;
        if (pair) ++k;
      } else {
        text += raw[k];
      }
    }
    // Blanks after the syllable's last line end ("are./ ") are never seen:
    // they put nothing on the next line.
    if (const size_t last = text.find_last_of(kCR); last != std::string::npos &&
                                                   text.find_first_not_of(" \t", last + 1) == std::string::npos)
      text.resize(last + 1);
    // Karaoke files mark a new line at the start of its first syllable: that
    // mark ends the line before, so the syllable opens the next one (the
    // song's first syllable has no line before it to end).
    size_t lead = 0;
    while (lead < text.size() && text[lead] == kCR) ++lead;
    if (!out.empty())
      for (size_t k = 0; k < lead; ++k) nextLine(pageEnds[k]);
    TLyricLine rec;
    rec.Line = line;
    rec.Page = page;
    rec.Event = static_cast<int>(i);
    rec.Tick = tick;
    rec.Text = FirstChars(song.TextEncoding, std::string_view(text).substr(lead), kMaxLineText);
    for (size_t k = lead, n = lead; k < text.size(); ++k)
      if (text[k] == kCR) nextLine(pageEnds[n++]);
    out.push_back(std::move(rec));
  }
  return out;
}

int PreviewFromLine(int linesPerPage) { return std::max(1, linesPerPage - 2); }

std::vector<TViewItem> LyricViewItems(const std::vector<TLyricLine>& lines, int current, int linesPerPage) {
  std::vector<TViewItem> out;
  const int n = static_cast<int>(lines.size());
  if (n == 0) return out;
  const int from = PreviewFromLine(linesPerPage);
  const int c = std::min(current, n - 1);
  const int page = c >= 0 ? lines[c].Page : 1;
  const int line = c >= 0 ? lines[c].Line : 0;
  int start;
  if (line < from) {
    start = c >= 0 ? c : 0;
    while (start > 0 && lines[start - 1].Page == page) --start;
  } else {
    // Near the page's end the singer reads ahead: the next page's first
    // line takes the place of the lines already sung.
    start = c;
    while (start > 0 && lines[start - 1].Page == page && lines[start - 1].Line >= from) --start;
    for (int i = c + 1; i < n && lines[i].Page <= page + 1; ++i)
      if (lines[i].Page == page + 1 && lines[i].Line == 0) out.push_back({i, false, true});
  }
  for (int i = start; i < n && lines[i].Page == page; ++i) out.push_back({i, i == c, false});
  return out;
}

std::vector<TViewPiece> LyricViewPieces(const std::vector<TLyricLine>& lines, int current, int linesPerPage) {
  std::vector<TViewPiece> out;
  for (const TViewItem& it : LyricViewItems(lines, current, linesPerPage)) {
    const TLyricLine& rec = lines[static_cast<size_t>(it.Record)];
    int line = rec.Line;
    size_t from = 0;
    for (;;) {
      const size_t cr = rec.Text.find(kCR, from);
      const std::string piece = rec.Text.substr(from, cr == std::string::npos ? std::string::npos : cr - from);
      if (!piece.empty() && line < linesPerPage) out.push_back({line, piece, it.Current, it.Record});
      if (cr == std::string::npos) break;
      ++line;
      from = cr + 1;
    }
  }
  return out;
}

std::vector<std::string> PageLines(const std::vector<TLyricLine>& lines, int page, int linesPerPage) {
  std::vector<std::string> out(static_cast<size_t>(std::max(1, linesPerPage)));
  for (const TLyricLine& rec : lines) {
    if (rec.Page != page) continue;
    int line = rec.Line;
    for (char c : rec.Text) {
      if (c == kCR) ++line;
      else if (line < linesPerPage) out[static_cast<size_t>(line)] += c;
    }
  }
  return out;
}

int CurrentLyricAt(const std::vector<TLyricLine>& lines, int64_t tick) {
  // Records are in song order, so their ticks never fall.
  const auto it = std::upper_bound(lines.begin(), lines.end(), tick + kCurrentLyricLead,
                                   [](int64_t t, const TLyricLine& l) { return t < l.Tick; });
  return static_cast<int>(it - lines.begin()) - 1;
}

// ---- memo text -----------------------------------------------------------------------

std::string Trim(std::string_view line) {
  size_t b = 0, e = line.size();
  while (b < e && static_cast<unsigned char>(line[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(line[e - 1]) <= 32) --e;
  return std::string(line.substr(b, e - b));
}

std::vector<std::string> CutSyllables(const std::vector<std::string>& memoLines) {
  std::string text;
  for (const std::string& l : memoLines) text += Trim(l) + "\r\n";
  std::string marked;
  for (char c : text) {
    if (c == '\n')
      marked += '-';
    else if (c == ' ')
      marked += "_-";
    else
      marked += c;
  }
  std::replace(marked.begin(), marked.end(), '_', ' ');
  if (marked.empty() || marked.back() != '-') marked += '-';
  std::vector<std::string> out;
  std::string piece;
  for (char c : marked) {
    if (c == '-') {
      if (!piece.empty()) out.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  return out;
}

std::vector<std::string> DivideLines(const std::vector<std::string>& memoLines, TSplitFn split,
                                     std::vector<int>* failed) {
  std::vector<std::string> out;
  for (const std::string& l : memoLines) {
    std::string t = Trim(l);
    if (!t.empty()) out.push_back(std::move(t));
  }
  for (size_t i = 0; i < out.size(); ++i) {
    std::array<char, kSplitBuffer> buffer{};
    char* p = buffer.data();
    // The library stops at a NUL; such a line is not split at all.
    if (out[i].find('\0') == std::string::npos && split(out[i].c_str(), &p, kSplitBuffer) == -1) {
      out[i] = std::string(buffer.data());
    } else if (failed) {
      failed->push_back(static_cast<int>(i));
    }
  }
  return out;
}

std::vector<std::string> DivideUtf8Lines(const std::vector<std::string>& utf8Lines, TSplitFn split,
                                         std::vector<int>* failed) {
  // 0x81 has no character in code page 1250, so no line of it holds the byte.
  constexpr char kStandIn = '\x81';
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> runs;
  for (const std::string& l : utf8Lines) {
    std::string cp;
    std::vector<std::string> lineRuns;
    bool inRun = false;
    for (size_t pos = 0; pos < l.size();) {
      const size_t start = pos;
      char32_t c = 0;
      uint8_t byte = 0;
      const bool decoded = DecodeUtf8(l, pos, c);
      if (!decoded) pos = start + 1;
      if (decoded && UnicodeToCp1250(c, byte) && byte != static_cast<uint8_t>(kStandIn)) {
        cp.push_back(static_cast<char>(byte));
        inRun = false;
        continue;
      }
      if (!inRun) {
        cp.push_back(kStandIn);
        lineRuns.emplace_back();
      }
      lineRuns.back().append(l, start, pos - start);
      inRun = true;
    }
    // DivideLines drops the lines that are blank; so do these, to keep both in step.
    if (Trim(cp).empty()) continue;
    lines.push_back(std::move(cp));
    runs.push_back(std::move(lineRuns));
  }
  const std::vector<std::string> divided = DivideLines(lines, split, failed);
  std::vector<std::string> out;
  for (size_t i = 0; i < divided.size() && i < runs.size(); ++i) {
    std::string utf8;
    size_t run = 0;
    for (char b : divided[i]) {
      if (b == kStandIn && run < runs[i].size()) utf8 += runs[i][run++];
      else utf8 += Cp1250ToUtf8(std::string_view(&b, 1));
    }
    out.push_back(std::move(utf8));
  }
  return out;
}

// ---- placing in time -------------------------------------------------------------------

int64_t RangeTextToTick(const TMidiSong& song, std::string_view text) {
  const TBarBeatText p = ParseBarBeatText(text);
  return song.BarBeatToTick(p.Bar, p.Beat);
}

InsertResult InsertSyllables(TMidiSong& song, const std::vector<std::string>& syllables, int64_t from, int64_t to,
                             bool takeUndo) {
  song.TouchAll();
  const int64_t n = static_cast<int64_t>(syllables.size());
  if (!song.IsValid || n == 0) return InsertResult::NothingToInsert;
  if (to - from < n) return InsertResult::NoRoom;
  if (!std::all_of(syllables.begin(), syllables.end(), StorableSyllable)) return InsertResult::BadSyllable;
  const int64_t step = n == 1 ? 0 : (to - from) / (n - 1);
  std::vector<int64_t> ticks;
  for (int64_t k = 0; k < n; ++k) ticks.push_back(from + k * step);
  if (takeUndo) song.SaveUndo();
  InsertSyllablesAt(song, syllables, ticks);
  return InsertResult::Done;
}

int InsertSyllablesAt(TMidiSong& song, const std::vector<std::string>& syllables, const std::vector<int64_t>& ticks) {
  if (!song.IsValid || song.SongEvents.empty()) return 0;
  const size_t n = std::min(syllables.size(), ticks.size());
  int prev = -1, done = 0;
  for (size_t k = 0; k < n; ++k) {
    if (!StorableSyllable(syllables[k])) continue;
    const int idx = PlaceLyric(song, prev, syllables[k], std::max<int64_t>(0, ticks[k]));
    if (idx < 0) continue;
    prev = idx;
    ++done;
  }
  return done;
}

std::vector<double> TakesAtNormalSpeed(const std::vector<double>& takesMs, double startMs, double startSpeed,
                                       const std::vector<TSpeedChange>& changes) {
  std::vector<double> out;
  out.reserve(takesMs.size());
  for (const double take : takesMs) {
    double songMs = 0, from = startMs, speed = startSpeed;
    for (const TSpeedChange& c : changes) {
      if (c.AtMs >= take) break;
      if (c.AtMs > from) songMs += (c.AtMs - from) * speed;
      from = std::max(from, c.AtMs);
      speed = c.Speed;
    }
    if (take > from) songMs += (take - from) * speed;
    out.push_back(startMs + songMs);
  }
  return out;
}

std::vector<int64_t> TakesToTicks(const TMidiSong& song, const std::vector<double>& takesMs, double startMs,
                                  int startBar) {
  if (!song.IsValid || song.Division == 0 || takesMs.empty()) return {};
  return TakesToTicksFrom(song, takesMs, startMs, song.BarBeatToTick(startBar, 1), true);
}

std::vector<int64_t> TakesToTicksFrom(const TMidiSong& song, const std::vector<double>& takesMs, double startMs,
                                      int64_t start, bool sixteenths) {
  std::vector<int64_t> out;
  if (!song.IsValid || song.Division == 0 || takesMs.empty()) return out;
  start = std::max<int64_t>(0, start);
  // Tempo segments from the start on: a tempo of 0 would stop time, so such
  // an event is passed over.
  struct Segment {
    int64_t Tick;
    double MsPerTick;
  };
  std::vector<Segment> segs;
  int32_t tempo = 500000;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    if (e[1] != status::Tempo || e.size() < 6) continue;
    const int32_t t = (e[3] << 16) | (e[4] << 8) | e[5];
    if (t <= 0) continue;
    if (tick <= start) {
      tempo = t;
    } else {
      const double ms = t / static_cast<double>(song.Division) / 1000.0;
      if (!segs.empty() && segs.back().Tick == tick) segs.back().MsPerTick = ms;
      else segs.push_back({tick, ms});
    }
  }
  segs.insert(segs.begin(), {start, tempo / static_cast<double>(song.Division) / 1000.0});
  // Time accumulated before each segment's first tick.
  std::vector<double> before(segs.size(), 0.0);
  for (size_t i = 1; i < segs.size(); ++i)
    before[i] = before[i - 1] + static_cast<double>(segs[i].Tick - segs[i - 1].Tick) * segs[i - 1].MsPerTick;
  // Time of tick t counts t itself: tick start + c carries c + 1 ticks.
  auto timeOf = [&](size_t s, int64_t t) {
    return before[s] + static_cast<double>(t - segs[s].Tick + 1) * segs[s].MsPerTick;
  };
  const int64_t sixteenth = song.Division / 4;
  int64_t last = start - 1;
  for (double take : takesMs) {
    const double ms = take - startMs;
    int64_t found = -1;
    for (size_t s = 0; s < segs.size() && found < 0; ++s) {
      const bool lastSeg = s + 1 == segs.size();
      if (!lastSeg && timeOf(s, segs[s + 1].Tick - 1) < ms) continue;
      int64_t c = static_cast<int64_t>(std::ceil((ms - before[s]) / segs[s].MsPerTick)) - 1;
      c = std::max<int64_t>(c, 0);
      int64_t t = segs[s].Tick + c;
      // Floating point may land one tick off the first tick that reaches the take.
      while (timeOf(s, t) < ms) ++t;
      while (t > segs[s].Tick && timeOf(s, t - 1) >= ms) --t;
      found = t;
    }
    found = std::max(found, last + 1);  // one take per tick
    last = found;
    out.push_back(sixteenths && sixteenth > 0 ? found - found % sixteenth : found);
  }
  return out;
}

int DragKeySignature(TMidiSong& song, int index, int64_t ticks) {
  if (!song.ValidIndex(index) || song.SongEvents[index][1] != status::KeySignature) return index;
  return song.MoveEvent(index, song.Quantize(ticks, song.Division / 4));
}

// ---- range tools -------------------------------------------------------------------

std::vector<int> LyricsInRange(const TSongContainer& song, int64_t from, int64_t to) {
  std::vector<int> out;
  if (!song.IsValid) return out;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents))
    if (IsLyric(e) && InTickRange(tick, from, to)) out.push_back(static_cast<int>(i));
  return out;
}

int CopyLyrics(TMidiSong& song, int64_t from, int64_t to, int64_t target) {
  song.TouchAll();
  struct Copy {
    std::vector<int32_t> Data;
    int64_t Offset;
  };
  std::vector<Copy> copies;
  for (int i : LyricsInRange(song, from, to)) {
    const TEventTab& e = song.SongEvents[i];
    copies.push_back({std::vector<int32_t>(e.begin() + 2, e.end()), song.TickOf(i) - from});
  }
  if (copies.empty()) return 0;
  song.SaveUndo();
  // Last first, each to the front of the events at its tick, so that copies
  // sharing a tick keep their order.
  for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
    if (!song.InsertEventBefore(0, status::Lyric, it->Data)) continue;
    song.MoveEvent(0, std::max<int64_t>(0, target + it->Offset) - song.TickOf(0));
  }
  return static_cast<int>(copies.size());
}

int ShiftLyrics(TMidiSong& song, int64_t from, int64_t to, int64_t ticks) {
  song.TouchAll();
  std::vector<int> found = LyricsInRange(song, from, to);
  if (found.empty() || ticks == 0) return 0;
  song.SaveUndo();
  // Later first when moving later and earlier first when moving earlier: a
  // moved lyric then only passes events whose indices are already done.
  if (ticks > 0) std::reverse(found.begin(), found.end());
  // A lyric that would go before the start stops at tick 0 after those already
  // there, so that lyrics piling up at the start keep their order.
  for (int i : found) song.MoveEvent(i, std::max<int64_t>(ticks, -song.TickOf(i)));
  return static_cast<int>(found.size());
}

int DeleteLyrics(TMidiSong& song, int64_t from, int64_t to) {
  song.TouchAll();
  if (!song.IsValid) return 0;
  song.SaveUndo();
  return song.DeleteMetaRange(from, to, 5);
}

// ---- song-wide commands ----------------------------------------------------------------

int TextToLyric(TMidiSong& song) {
  song.TouchAll();
  if (!song.IsValid) return 0;
  int changed = 0;
  for (TEventTab& e : song.SongEvents) {
    if (e.size() < 3 || e[1] != status::Text) continue;
    // "@" opens the information tags of karaoke files (@T title, @L language,
    // @KMIDI KARAOKE FILE...): they are not words to sing.
    if (e.size() > 3 && e[3] == '@') continue;
    e[1] = status::Lyric;
    for (size_t i = 3; i < e.size(); ++i) {
      if (e[i] == '/') e[i] = kCR;
      else if (e[i] == '\\') e[i] = kLF;
    }
    ++changed;
  }
  song.Report.push_back(song.Msg(182));
  return changed;
}

namespace {
// Plain letter of each accented code page 1250 byte, 0 for the others.
constexpr std::array<char, 256> MakePlainTable() {
  std::array<char, 256> t{};
  struct Row {
    char Plain;
    const char* Bytes;
  };
  constexpr Row rows[] = {
      {'A', "\xA5\xC1\xC2\xC3\xC4"}, {'a', "\xB9\xE1\xE2\xE3\xE4"}, {'B', "\xDF"},
      {'C', "\xC6\xC7\xC8"},         {'c', "\xE6\xE7\xE8"},         {'D', "\xCF\xD0"},
      {'d', "\xEF\xF0"},             {'E', "\xC9\xCA\xCB\xCC"},     {'e', "\xE9\xEA\xEB\xEC"},
      {'I', "\xCD\xCE"},             {'i', "\xED\xEE"},             {'L', "\xA3\xBC\xC5"},
      {'l', "\xB3\xBE\xE5"},         {'N', "\xD1\xD2"},             {'n', "\xF1\xF2"},
      {'O', "\xD3\xD4\xD5\xD6"},     {'o', "\xF3\xF4\xF5\xF6"},     {'R', "\xC0\xD8"},
      {'r', "\xE0\xF8"},             {'S', "\x8A\x8C\xAA"},         {'s', "\x9A\x9C\xBA"},
      {'T', "\x8D\xDE"},             {'t', "\x9D\xFE"},             {'U', "\xD9\xDA\xDB\xDC"},
      {'u', "\xB5\xF9\xFA\xFB\xFC"}, {'Y', "\xDD"},                 {'y', "\xFD"},
      {'Z', "\x8E\x8F\xAF"},         {'z', "\x9E\x9F\xBF"},
  };
  for (const Row& r : rows)
    for (const char* p = r.Bytes; *p; ++p) t[static_cast<unsigned char>(*p)] = r.Plain;
  return t;
}
constexpr std::array<char, 256> kPlain = MakePlainTable();

// Upper-case partner of each small letter of the code page, 0 for the others.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> t{};
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
  const unsigned char pairs[][2] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F},
                                    {0xB3, 0xA3}, {0xB9, 0xA5}, {0xBA, 0xAA}, {0xBE, 0xBC}, {0xBF, 0xAF}};
  for (const auto& p : pairs) t[p[0]] = p[1];
  for (int c = 0xE0; c <= 0xFE; ++c)
    if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 0x20);  // 0xF7 is the division sign
  return t;
}
constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();
constexpr std::array<unsigned char, 256> MakeLowerTable() {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c)
    if (kUpper[c]) t[kUpper[c]] = static_cast<unsigned char>(c);
  return t;
}
constexpr std::array<unsigned char, 256> kLower = MakeLowerTable();
}  // namespace

namespace {
// A code page 1250 character map applied to each character of a stored text.
// In a UTF-8 song a character is mapped through its code page byte; one the
// code page lacks stays as it is.  `changed` counts the characters mapped.
std::string MapChars(TTextEncoding encoding, const std::string& text, char (*map)(char), int& changed) {
  std::string out;
  out.reserve(text.size());
  if (encoding == TTextEncoding::Cp1250) {
    for (char c : text) {
      const char m = map(c);
      changed += m != c;
      out.push_back(m);
    }
    return out;
  }
  if (encoding != TTextEncoding::Utf8) {
    // Mapped as UTF-8 and written back; a text whose mapped characters would
    // not fit stays as it was.
    int n = 0;
    std::string stored;
    if (!Utf8ToSongText(encoding, MapChars(TTextEncoding::Utf8, SongTextToUtf8(encoding, text), map, n), stored))
      return text;
    changed += n;
    return stored;
  }
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    char32_t cp;
    uint8_t byte;
    if (!DecodeUtf8(text, pos, cp)) pos = start + 1;
    else if (UnicodeToCp1250(cp, byte) && map(static_cast<char>(byte)) != static_cast<char>(byte)) {
      AppendUtf8(out, Cp1250ToUnicode(static_cast<uint8_t>(map(static_cast<char>(byte)))));
      ++changed;
      continue;
    }
    out.append(text, start, pos - start);
  }
  return out;
}

char LowerAbove64(char c) { return static_cast<unsigned char>(c) > 64 ? ToLower1250(c) : c; }
char UpperAbove64(char c) { return static_cast<unsigned char>(c) > 64 ? ToUpper1250(c) : c; }
}  // namespace

char PlainLetter(char c) {
  const char p = kPlain[static_cast<unsigned char>(c)];
  return p ? p : c;
}
char ToUpper1250(char c) {
  const unsigned char u = kUpper[static_cast<unsigned char>(c)];
  return u ? static_cast<char>(u) : c;
}
char ToLower1250(char c) {
  const unsigned char l = kLower[static_cast<unsigned char>(c)];
  return l ? static_cast<char>(l) : c;
}

int RemoveDiacritics(TMidiSong& song) {
  song.TouchAll();
  if (!song.IsValid) return 0;
  int replaced = 0;
  for (TEventTab& e : song.SongEvents) {
    if (e.size() < 3 || e[1] < status::Meta + 1 || e[1] > status::Meta + 7) continue;
    int here = 0;
    const std::string plain = MapChars(song.TextEncoding, cell::TextBytes(e), PlainLetter, here);
    if (here == 0) continue;
    SetEventChars(e, plain);
    replaced += here;
  }
  song.Report.push_back(song.Msg(183));
  return replaced;
}

void FormatLyrics(TMidiSong& song, LyricCase mode) {
  song.TouchAll();
  if (!song.IsValid) return;
  int prev = -1;
  for (int i = 0; i < song.LastIndex();) {
    TEventTab& e = song.SongEvents[i];
    if (!IsLyric(e)) {
      ++i;
      continue;
    }
    std::string s = cell::TextBytes(e);
    // "/" ends a line, "\\" a page (a LF, as Lyric events keep it).
    for (char& c : s) {
      if (c == '/') c = kCR;
      else if (c == '\\') c = kLF;
    }
    if (const size_t nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
    size_t crs = 0;
    while (crs < s.size() && (s[crs] == kCR || s[crs] == kLF)) ++crs;
    const std::string marks = s.substr(0, crs);
    s.erase(0, crs);
    if (crs > 0 && prev >= 0) {
      std::string p = cell::TextBytes(song.SongEvents[prev]);
      // A meta text's length is one data cell: what would pass 255 stays off.
      p.append(marks, 0, std::min(crs, 255 - std::min<size_t>(p.size(), 255)));
      SetEventChars(song.SongEvents[prev], p);
    }
    if (s.empty()) {
      song.DeleteEvent(i);
      continue;
    }
    int cased = 0;
    if (mode == LyricCase::Lower) s = MapChars(song.TextEncoding, s, LowerAbove64, cased);
    if (mode == LyricCase::Upper) s = MapChars(song.TextEncoding, s, UpperAbove64, cased);
    SetEventChars(song.SongEvents[i], s);
    prev = i;
    ++i;
  }
  song.Report.push_back(song.Msg(184));
}

// ---- text files ---------------------------------------------------------------------

std::string LyricText(const TSongContainer& song) {
  std::string out;
  if (!song.IsValid) return out;
  const bool textWords = WordsInTextEvents(song);
  for (const TEventTab& e : song.SongEvents)
    if (IsSyllableEvent(e, textWords)) out += SyllableBytes(e, textWords);
  return out;
}

std::vector<std::string> LyricTextLines(const TSongContainer& song) {
  const std::string all = LyricText(song);
  std::string_view text = all;
  // The line mark of the first syllable ends no line: the words start at once.
  while (!text.empty() && (text.front() == kCR || text.front() == kLF)) text.remove_prefix(1);
  return SplitLines(text);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  std::string cur;
  bool pending = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out.push_back(cur);
      cur.clear();
      pending = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
      pending = true;
    }
  }
  if (pending) out.push_back(cur);
  return out;
}

std::string TextFileToUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return std::string(bytes);
  }
  std::vector<std::string> hints;
  if (!InterfaceLanguage().empty()) hints.push_back(InterfaceLanguage());
  return DecodeLenient(DetectEncoding(bytes, hints).Encoding, bytes);
}

std::string LinesToFile(const std::vector<std::string>& utf8Lines) {
  std::string out;
  for (const std::string& l : utf8Lines) out += l + "\r\n";
  return out;
}

}  // namespace lyrics
