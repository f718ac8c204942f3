#include "gs/ModuleCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "gs/InstrumentDef.h"
#include "files/IniFile.h"

namespace module {

namespace {

// ---- the model's map ------------------------------------------------------------------

std::map<int, std::string> ProgramNames(const InstrumentDefFile& def, const std::string& section) {
  std::map<int, std::string> out;
  for (const auto& [key, value] : def.Ini()->ReadSectionValues(section)) {
    if (key.empty() || key.size() > 3 || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const int program = std::stoi(key);
    if (program <= 127 && !InstrumentDefFile::IsMissing(value)) out[program] = value;
  }
  return out;
}

// ---- time ------------------------------------------------------------------------------

// Microseconds of every tick by the song's tempo events.
class TTempoMap {
 public:
  TTempoMap(const TEventList& events, int division) : division_(std::max(1, division)) {
    int64_t tick = 0;
    for (const TEventTab& e : events) {
      tick += e[0];
      if (cell::MetaType(e) == 0x51 && e.size() >= 6) {
        const int64_t us = (int64_t{e[3] & 0xFF} << 16) | ((e[4] & 0xFF) << 8) | (e[5] & 0xFF);
        if (us <= 0) continue;
        const int64_t at = MicrosOf(tick);
        if (!points_.empty() && points_.back().Tick == tick) points_.pop_back();
        points_.push_back({tick, at, us});
      }
    }
  }
  int64_t MicrosOf(int64_t tick) const {
    const TPoint& p = PointAt(tick);
    // 128 bits: a song of huge deltas at a slow tempo must not overflow.
    const __int128 micros = static_cast<__int128>(tick - p.Tick) * p.UsPerQuarter / division_ + p.Micros;
    return micros > INT64_MAX / 2 ? INT64_MAX / 2 : static_cast<int64_t>(micros);
  }
  // The first tick whose time is not before `micros`.
  int64_t TickAtOrAfter(int64_t micros) const {
    TPoint p{0, 0, 500000};
    for (const TPoint& q : points_)
      if (q.Micros <= micros) p = q;
    int64_t tick = p.Tick + static_cast<int64_t>(static_cast<__int128>(micros - p.Micros) * division_ / p.UsPerQuarter);
    for (int k = 0; k < 4 && MicrosOf(tick) < micros; ++k) ++tick;
    return tick;
  }

 private:
  struct TPoint {
    int64_t Tick, Micros, UsPerQuarter;
  };
  const TPoint& PointAt(int64_t tick) const {
    static const TPoint start{0, 0, 500000};
    const TPoint* p = &start;
    // Tempo changes are few; the last at or before the tick counts.
    auto it = std::upper_bound(points_.begin(), points_.end(), tick,
                               [](int64_t t, const TPoint& q) { return t < q.Tick; });
    if (it != points_.begin()) p = &*(it - 1);
    return *p;
  }
  int division_;
  std::vector<TPoint> points_;
};

// ---- the wire --------------------------------------------------------------------------

struct TSent {
  size_t Index;
  int64_t Tick;
  int64_t Due, Start, End;
  int Bytes;
  int Channel;  // -1 for a SysEx
  bool Setup;   // anything but a note
  bool NoteOn;
  int Reset;    // ResetKind
};

// Every message as the module receives it, in the song's order.
std::vector<TSent> Wire(const TEventList& events, const TTempoMap& tempo) {
  std::vector<TSent> out;
  int64_t tick = 0, free = 0;
  int32_t running = -1;
  for (size_t i = 0; i < events.size(); ++i) {
    const TEventTab& e = events[i];
    tick += e[0];
    int bytes = 0;
    TSent s{i, tick, 0, 0, 0, 0, -1, false, false, 0};
    if (cell::IsChannel(e)) {
      bytes = cell::DataBytes(e[1]) + (e[1] == running ? 0 : 1);
      running = e[1];
      s.Channel = cell::Channel(e);
      s.NoteOn = cell::IsNoteOn(e);
      s.Setup = !cell::IsNote(e);
    } else if (cell::IsSysEx(e)) {
      bytes = 1 + std::max(0, std::min<int>(e[2], static_cast<int>(e.size()) - 3));
      running = -1;
      s.Setup = true;
      s.Reset = ResetKind(e);
    } else {
      continue;
    }
    s.Bytes = bytes;
    s.Due = tempo.MicrosOf(tick);
    s.Start = std::max(s.Due, free);
    s.End = s.Start + bytes * kByteMicros;
    free = s.End;
    out.push_back(s);
  }
  return out;
}

int BarTicks(const TMidiSong& song) {
  int64_t tick = 0;
  for (const TEventTab& e : song.SongEvents) {
    tick += e[0];
    if (tick > 0) break;
    int32_t beat = 0, beats = 0;
    if (cell::MetaType(e) == 0x58 && TSongContainer::TimeSignatureMeter(e, song.Division, beat, beats))
      return beat * beats;
  }
  return 4 * std::max<int>(1, song.Division);
}

}  // namespace

// ---- the map -----------------------------------------------------------------------------

TModuleMap TModuleMap::FromDef(const InstrumentDefFile& def) {
  TModuleMap m;
  m.Model = def.Read("MAIN", "Model", "");
  m.Maps = std::clamp(def.Ini()->ReadInteger("MAIN", "Maps", 0), 0, 127);
  m.SystemMode = def.Ini()->ReadBool("MAIN", "SystemMode", false);
  m.Partial = def.Ini()->ReadBool("MAIN", "Partial", false);
  for (const auto& [key, section] : def.Ini()->ReadSectionValues("VOICE")) {
    int bank = 0;
    if (!InstrumentDefFile::BracketNumber(key, bank) || bank > 16383) continue;
    for (auto& [program, name] : ProgramNames(def, section)) m.Voices[bank][program] = name;
  }
  const std::string drums = def.Read("DRUM", "Patch[0]", "");
  if (!drums.empty()) m.DrumSets = ProgramNames(def, drums);
  return m;
}

int TModuleMap::BankKey(int msb, int lsb) const {
  if (Maps == 0) return msb * 128;
  if (lsb > Maps) return -1;
  return Voices.count(msb * 128 + lsb) ? msb * 128 + lsb : msb * 128;
}

bool TModuleMap::HasVoice(int msb, int lsb, int program) const {
  if (Maps >= 1 && lsb == 1 && Base) return Base->HasVoice(msb, 0, program);
  const int key = BankKey(msb, lsb);
  if (key < 0) return false;
  auto it = Voices.find(key);
  return it != Voices.end() && it->second.count(program) > 0;
}

int TModuleMap::CapitalMsb(int msb, int lsb, int program) const {
  // The sub-capital tone (the bank rounded down to a multiple of 8), else the capital tone.
  const int sub = msb & ~7;
  return sub > 0 && HasVoice(sub, std::min(lsb, Maps), program) ? sub : 0;
}

std::string TModuleMap::VoiceName(int msb, int lsb, int program) const {
  const int key = BankKey(msb, lsb);
  auto it = Voices.find(key < 0 ? 0 : key);
  if (it == Voices.end()) return {};
  auto p = it->second.find(program);
  return p == it->second.end() ? std::string() : p->second;
}

int TModuleMap::FallbackDrumSet(int program) const {
  for (int p = program & ~7; p > 0; p -= 8)
    if (DrumSets.count(p)) return p;
  return 0;
}

// ---- kinds -------------------------------------------------------------------------------

TSeverity SeverityOf(TKind kind) {
  switch (kind) {
    case TKind::ResetGap:
      return TSeverity::Error;
    default:
      return TSeverity::Warning;
  }
}

const char* KindName(TKind kind) {
  static const char* const names[kKinds] = {"wire-late",     "note-late",      "reset-gap", "missing-voice",
                                            "missing-drums", "no-system-mode", "needs-mode"};
  return names[static_cast<int>(kind)];
}

const char* SeverityName(TSeverity severity) {
  static const char* const names[] = {"error", "warning", "note"};
  return names[static_cast<int>(severity)];
}

const char* EnglishText(TKind kind) {
  static const char* const texts[kKinds] = {
      "Still on the wire %1 ms after the next note of its channel is due",
      "The set-up before this note makes it %1 ms late",
      "The next message follows the reset after %1 ms; the module needs 50 ms",
      "Bank %1/%2 program %3 is not on the %4; it plays the capital tone %5 (bank %6)",
      "Drum set %1 is not on the %2; it plays %3 (%4)",
      "The %1 has no SC-88 system modes: the System Mode Set is ignored",
      "Voices of the SC-88 map after a GS reset alone: send System Mode Set or bank LSB"};
  return texts[static_cast<int>(kind)];
}

std::vector<std::string> MessageArgs(const TFinding& f, const std::string& model) {
  auto ms = [](int64_t micros) {
    const int64_t tenths = (micros + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  };
  switch (f.Kind) {
    case TKind::WireLate:
    case TKind::NoteLate:
    case TKind::ResetGap:
      return {ms(f.Micros)};
    case TKind::MissingVoice:
      return {std::to_string(f.Msb), std::to_string(f.Lsb), std::to_string(f.Program + 1), model, f.Fallback, std::to_string(f.FallbackMsb)};
    case TKind::MissingDrums:
      return {std::to_string(f.Program + 1), model, std::to_string(f.FallbackMsb + 1), f.Fallback};
    case TKind::NoSystemMode:
      return {model};
    default:
      return {};
  }
}

std::string FillMessage(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(text[i + 1] - '1');
      if (n < args.size()) out += args[n];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool TReport::AboveNotes() const {
  return std::any_of(Findings.begin(), Findings.end(),
                     [](const TFinding& f) { return f.Severity != TSeverity::Note; });
}

int TReport::Count(TKind kind) const {
  return static_cast<int>(std::count_if(Findings.begin(), Findings.end(), [kind](const TFinding& f) { return f.Kind == kind; }));
}

int ResetKind(const TEventTab& e) {
  if (!cell::IsSysEx(e)) return 0;
  std::vector<int> b;
  for (size_t i = 3; i < e.size(); ++i) b.push_back(e[i] & 0xFF);
  auto at = [&b](size_t i) { return i < b.size() ? b[i] : -1; };
  if (at(0) == 0x41 && at(2) == 0x42 && at(3) == 0x12) {
    if (at(4) == 0x40 && at(5) == 0x00 && at(6) == 0x7F && at(7) == 0x00) return 1;
    if (at(4) == 0x00 && at(5) == 0x00 && at(6) == 0x7F && (at(7) == 0x00 || at(7) == 0x01)) return 3;
  }
  if (at(0) == 0x7E && at(2) == 0x09 && (at(3) == 0x01 || at(3) == 0x03)) return 2;
  return 0;
}

// ---- the check ------------------------------------------------------------------------

namespace {

// Voices chosen in the song: one per program change, with the bank select
// events that made it.
struct TChoice {
  size_t Index;
  int64_t Tick;
  int Channel, Msb, Lsb, Program;
  int MsbEvent, LsbEvent;  // -1 when none was sent
};

std::vector<TChoice> Choices(const TEventList& events) {
  std::vector<TChoice> out;
  std::array<int, 16> msb{}, lsb{}, msbEvent{}, lsbEvent{};
  msbEvent.fill(-1);
  lsbEvent.fill(-1);
  int64_t tick = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    const TEventTab& e = events[i];
    tick += e[0];
    if (ResetKind(e) != 0) {
      msb.fill(0);
      lsb.fill(0);
      msbEvent.fill(-1);
      lsbEvent.fill(-1);
      continue;
    }
    const cell::Kind kind = cell::KindOf(e);
    if (kind == cell::Kind::None) continue;
    const int c = cell::Channel(e);
    if (kind == cell::Kind::Controller && cell::Key(e) == 0) {
      msb[c] = cell::Value(e) & 0x7F;
      msbEvent[c] = static_cast<int>(i);
    } else if (kind == cell::Kind::Controller && cell::Key(e) == 32) {
      lsb[c] = cell::Value(e) & 0x7F;
      lsbEvent[c] = static_cast<int>(i);
    } else if (kind == cell::Kind::Program) {
      out.push_back({i, tick, c, msb[c], lsb[c], cell::Value(e) & 0x7F, msbEvent[c], lsbEvent[c]});
    }
  }
  return out;
}

}  // namespace

TReport CheckModule(const TMidiSong& song, const TModuleMap& map) {
  TReport report;
  if (!song.IsValid || song.SongEvents.empty()) return report;
  const TTempoMap tempo(song.SongEvents, song.Division);
  const std::vector<TSent> wire = Wire(song.SongEvents, tempo);
  auto add = [&](TFinding f) {
    f.Severity = f.Kind == TKind::MissingVoice && map.Partial ? TSeverity::Note : SeverityOf(f.Kind);
    f.BarBeat = song.TickToBarBeatText(f.Tick);
    report.Findings.push_back(std::move(f));
  };

  // The next note of each channel from every message on (a later tick only:
  // a message at its note's own tick is meant to go with it).
  constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
  std::vector<int64_t> nextNote(wire.size(), kNever);
  {
    std::array<int64_t, 16> next;
    next.fill(kNever);
    std::array<int64_t, 16> group;
    group.fill(kNever);
    int64_t groupTick = -1;
    for (size_t k = wire.size(); k-- > 0;) {
      const TSent& s = wire[k];
      if (s.Tick != groupTick) {
        for (int c = 0; c < 16; ++c) next[static_cast<size_t>(c)] = std::min(next[static_cast<size_t>(c)], group[static_cast<size_t>(c)]);
        group.fill(kNever);
        groupTick = s.Tick;
      }
      if (s.NoteOn) group[static_cast<size_t>(s.Channel)] = s.Due;
      if (s.Setup) nextNote[k] = s.Channel >= 0 ? next[static_cast<size_t>(s.Channel)] : *std::min_element(next.begin(), next.end());
    }
  }

  int64_t lastWireTick = -1, lastLateTick = -1;
  // The time the burst's set-up messages took on the wire so far: a note
  // counts as late by them only for as long as they held it.
  int64_t burstSetup = 0;
  int64_t burstEnd = 0;
  for (size_t k = 0; k < wire.size(); ++k) {
    const TSent& s = wire[k];
    if (s.Due >= burstEnd) burstSetup = 0;  // the wire was idle: a new burst
    burstEnd = s.End;
    if (k > 0 && wire[k - 1].Reset != 0 && s.Start - wire[k - 1].End < kResetGapMicros) {
      TFinding f;
      f.Kind = TKind::ResetGap;
      f.Tick = s.Tick;
      f.Event = static_cast<int>(s.Index);
      f.Channel = s.Channel;
      f.Micros = s.Start - wire[k - 1].End;
      add(f);
    }
    if (s.Setup && nextNote[k] != kNever && s.End > nextNote[k] && s.Tick != lastWireTick) {
      TFinding f;
      f.Kind = TKind::WireLate;
      f.Tick = s.Tick;
      f.Event = static_cast<int>(s.Index);
      f.Channel = s.Channel;
      f.Micros = s.End - nextNote[k];
      add(f);
      lastWireTick = s.Tick;
    }
    if (s.NoteOn && std::min(burstSetup, s.Start - s.Due) > kLateMicros && s.Tick != lastLateTick) {
      TFinding f;
      f.Kind = TKind::NoteLate;
      f.Tick = s.Tick;
      f.Event = static_cast<int>(s.Index);
      f.Channel = s.Channel;
      f.Micros = std::min(burstSetup, s.Start - s.Due);
      add(f);
      lastLateTick = s.Tick;
    }
    if (s.Setup) burstSetup += s.End - s.Start;
  }

  // Voices and modes.
  bool gsReset = false, modeSet = false;
  for (const TSent& s : wire) {
    if (s.Reset == 1) gsReset = true;
    if (s.Reset != 3) continue;
    modeSet = true;
    if (!map.SystemMode) {
      TFinding f;
      f.Kind = TKind::NoSystemMode;
      f.Tick = s.Tick;
      f.Event = static_cast<int>(s.Index);
      add(f);
    }
  }
  const std::string model = map.Model.empty() ? "model" : map.Model;
  for (const TChoice& c : Choices(song.SongEvents)) {
    TFinding f;
    f.Tick = c.Tick;
    f.Event = static_cast<int>(c.Index);
    f.Channel = c.Channel;
    f.Msb = c.Msb;
    f.Lsb = c.Lsb;
    f.Program = c.Program;
    if (c.Channel == 9) {
      if (map.HasDrumSet(c.Program)) continue;
      f.Kind = TKind::MissingDrums;
      f.FallbackMsb = map.FallbackDrumSet(c.Program);
      auto it = map.DrumSets.find(f.FallbackMsb);
      f.Fallback = it == map.DrumSets.end() ? "" : it->second;
      add(f);
      continue;
    }
    if (map.Voices.empty() || map.HasVoice(c.Msb, c.Lsb, c.Program)) continue;
    f.Kind = TKind::MissingVoice;
    f.FallbackMsb = map.CapitalMsb(c.Msb, c.Lsb, c.Program);
    f.Fallback = map.VoiceName(f.FallbackMsb, 0, c.Program);
    add(f);
  }
  // A song that picks voices only the SC-88 map holds, after a GS reset
  // alone: the module keeps whichever mode it was left in.
  if (map.SystemMode && map.Base && gsReset && !modeSet) {
    for (const TChoice& c : Choices(song.SongEvents)) {
      if (c.Channel == 9 || c.Lsb != 0 || !map.HasVoice(c.Msb, 0, c.Program) || map.Base->HasVoice(c.Msb, 0, c.Program))
        continue;
      TFinding f;
      f.Kind = TKind::NeedsMode;
      f.Tick = c.Tick;
      f.Event = static_cast<int>(c.Index);
      f.Channel = c.Channel;
      f.Msb = c.Msb;
      f.Program = c.Program;
      add(f);
      break;
    }
  }
  std::stable_sort(report.Findings.begin(), report.Findings.end(),
                   [](const TFinding& a, const TFinding& b) { return a.Tick < b.Tick; });
  return report;
}

// ---- the fixes -------------------------------------------------------------------------

namespace {

TEventList Rebuild(const TEventList& events, const std::vector<int64_t>& ticks) {
  std::vector<size_t> order(events.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&ticks](size_t a, size_t b) { return ticks[a] < ticks[b]; });
  TEventList out;
  out.reserve(events.size());
  int64_t last = 0;
  for (size_t i : order) {
    TEventTab e = events[i];
    e[0] = static_cast<int32_t>(ticks[i] - last);
    last = ticks[i];
    out.push_back(std::move(e));
  }
  return out;
}

bool IsSent(const TEventTab& e) { return cell::IsChannel(e) || cell::IsSysEx(e); }

bool IsWireKind(TKind kind) { return kind == TKind::WireLate || kind == TKind::NoteLate || kind == TKind::ResetGap; }

// The wire and reset findings of an event list (no map: voices not checked).
std::vector<TFinding> WireFindings(const TEventList& events, int division) {
  TMidiSong probe;
  probe.SongEvents = events;
  probe.Division = division;
  probe.IsValid = true;
  std::vector<TFinding> out;
  for (TFinding& f : CheckModule(probe, TModuleMap{}).Findings)
    if (IsWireKind(f.Kind)) out.push_back(std::move(f));
  return out;
}

// The bytes a message takes on the wire after the one before (running status).
int WireBytes(const TEventTab& e, int32_t& running) {
  if (cell::IsChannel(e)) {
    const int bytes = cell::DataBytes(e[1]) + (e[1] == running ? 0 : 1);
    running = e[1];
    return bytes;
  }
  running = -1;
  return 1 + std::max(0, std::min<int>(e[2], static_cast<int>(e.size()) - 3));
}

// What ends a burst after the first note: a note (notes keep their ticks and
// set-up never passes one), a tempo change (the times would change) or the
// end of a track.
bool EndsBurst(const TEventTab& e) {
  const int meta = cell::MetaType(e);
  return cell::IsNote(e) || meta == 0x51 || meta == 0x2F;
}

// The set-up bursts after the song's first note that hold a flagged event
// (or end at one): each message given the tick at which it leaves when the
// one before has left (50 ms after a reset), when the burst has then left
// before the note that ends it; otherwise the burst stays as it was and
// counts in `noRoom`.  Returns how many messages got a later tick.
int SpreadLaterBursts(TEventList& events, int division, const std::vector<char>& flagged, int& noRoom) {
  size_t firstIndex = events.size();
  for (size_t i = 0; i < events.size(); ++i)
    if (cell::IsNoteOn(events[i])) {
      firstIndex = i;
      break;
    }
  if (firstIndex >= events.size()) return 0;
  const TTempoMap tempo(events, division);
  std::vector<int64_t> ticks = cell::AbsoluteTicks(events);
  int moved = 0;
  // The wire as the messages so far left it.
  int64_t free = 0;
  bool afterReset = false;
  int32_t running = -1;
  auto send = [&](size_t k) {
    const int64_t start = std::max(free, tempo.MicrosOf(ticks[k]));
    free = start + WireBytes(events[k], running) * kByteMicros;
    afterReset = ResetKind(events[k]) != 0;
  };
  size_t i = 0;
  while (i < events.size()) {
    if (i <= firstIndex || !IsSent(events[i]) || cell::IsNote(events[i])) {
      if (IsSent(events[i])) send(i);
      ++i;
      continue;
    }
    size_t end = i;
    while (end < events.size() && !EndsBurst(events[end])) ++end;
    bool busy = false;
    for (size_t k = i; k <= end && k < events.size(); ++k) busy = busy || flagged[k] != 0;
    if (busy) {
      const bool toNote = end < events.size() && cell::IsNote(events[end]);
      const int64_t endTick = end < events.size() ? ticks[end] : std::numeric_limits<int64_t>::max() / 4;
      const int64_t last = toNote ? endTick - 1 : endTick;  // a message at its note's tick goes with the note
      std::vector<int64_t> spread(ticks.begin() + static_cast<std::ptrdiff_t>(i), ticks.begin() + static_cast<std::ptrdiff_t>(end));
      int64_t wireFree = free, lastEnd = free;
      bool reset = afterReset, fits = true;
      int32_t status = running;
      for (size_t k = i; k < end && fits; ++k) {
        if (!IsSent(events[k])) continue;
        int64_t start = std::max(wireFree, tempo.MicrosOf(ticks[k]));
        if (reset) start = std::max(start, lastEnd + kResetGapMicros);
        const int64_t tick = std::max(ticks[k], tempo.TickAtOrAfter(start));
        if (tick > last) {
          fits = false;
          break;
        }
        spread[k - i] = tick;
        start = std::max(start, tempo.MicrosOf(tick));
        wireFree = lastEnd = start + WireBytes(events[k], status) * kByteMicros;
        reset = ResetKind(events[k]) != 0;
      }
      if (fits && toNote && wireFree + (reset ? kResetGapMicros : 0) > tempo.MicrosOf(endTick)) fits = false;
      if (fits) {
        for (size_t k = i; k < end; ++k)
          if (spread[k - i] != ticks[k]) {
            ticks[k] = spread[k - i];
            ++moved;
          }
      } else {
        ++noRoom;
      }
    }
    for (size_t k = i; k < end; ++k)
      if (IsSent(events[k])) send(k);
    i = end;
  }
  if (moved > 0) events = Rebuild(events, ticks);
  return moved;
}

}  // namespace

bool HasFix(const TFinding& finding, const TModuleMap& map) {
  switch (finding.Kind) {
    case TKind::WireLate:
    case TKind::NoteLate:
    case TKind::ResetGap:
    case TKind::MissingDrums:
      return true;
    case TKind::MissingVoice:
      return !map.Partial && !map.Voices.empty();
    default:
      return false;
  }
}

TFixResult ApplyModuleFixes(TMidiSong& song, const TModuleMap& map, const TFinding* only) {
  TFixResult r;
  if (!song.IsValid || song.SongEvents.size() < 2) return r;
  if (only && (!HasFix(*only, map) || only->Event < 0 || static_cast<size_t>(only->Event) >= song.SongEvents.size()))
    return r;
  TEventList events = song.SongEvents;
  const bool voices = !only || only->Kind == TKind::MissingVoice || only->Kind == TKind::MissingDrums;
  const bool wire = !only || IsWireKind(only->Kind);

  // The voices: the bank select that chose a missing voice gets its capital tone.
  for (const TChoice& c : voices ? Choices(events) : std::vector<TChoice>{}) {
    if (only && static_cast<int>(c.Index) != only->Event) continue;
    if (c.Channel == 9) {
      if (map.HasDrumSet(c.Program)) continue;
      events[c.Index][2] = map.FallbackDrumSet(c.Program);
      ++r.Revoiced;
      continue;
    }
    if (map.Voices.empty() || map.Partial || map.HasVoice(c.Msb, c.Lsb, c.Program)) continue;
    bool changed = false;
    if (map.BankKey(c.Msb, c.Lsb) < 0 && c.LsbEvent >= 0) {
      events[static_cast<size_t>(c.LsbEvent)][3] = 0;
      changed = true;
    }
    const int capital = map.CapitalMsb(c.Msb, std::min(c.Lsb, map.Maps), c.Program);
    if (c.MsbEvent >= 0 && events[static_cast<size_t>(c.MsbEvent)][3] != capital) {
      events[static_cast<size_t>(c.MsbEvent)][3] = capital;
      changed = true;
    }
    if (changed) ++r.Revoiced;
  }

  std::vector<int64_t> ticks = cell::AbsoluteTicks(events);
  // The lead-in: every message sent before the song's first note.
  int64_t first = -1;
  size_t firstIndex = 0;
  for (size_t i = 0; i < events.size(); ++i)
    if (cell::IsNoteOn(events[i])) {
      first = ticks[i];
      firstIndex = i;
      break;
    }
  // A song without notes (a set-up file): all of it is the lead-in, with no
  // note to be ready for.
  if (first < 0) {
    first = std::numeric_limits<int64_t>::max() / 4;
    firstIndex = events.size();
  }
  const int division = std::max<int>(1, song.Division);
  // The lead-in: the set-up before the first note, and at the first note's
  // tick the channel messages of channels with no note yet at that tick
  // (tracks merged into one list put one track's first note among the other
  // tracks' set-up); those may move in front of the first note.
  std::vector<char> leadIn(events.size(), 0), early(events.size(), 0);
  if (first >= 0) {
    std::array<bool, 16> sounding{};
    for (size_t i = 0; i < events.size() && ticks[i] <= first; ++i) {
      const TEventTab& e = events[i];
      if (cell::IsNote(e)) {
        sounding[static_cast<size_t>(cell::Channel(e))] = true;
      } else if (IsSent(e)) {
        if (i < firstIndex) leadIn[i] = 1;
        else if (cell::IsChannel(e) && !sounding[static_cast<size_t>(cell::Channel(e))]) leadIn[i] = early[i] = 1;
      }
    }
  }
  // Only when the check finds the wire or a reset too busy up to the first note.
  const bool onlyLeadIn = only && first >= 0 && only->Tick <= first;
  bool busy = false;
  if (first >= 0 && wire) {
    if (only) {
      busy = onlyLeadIn;
    } else {
      for (const TFinding& f : WireFindings(events, song.Division))
        if (f.Tick <= first) busy = true;
    }
  }
  if (busy) {
    auto spread = [&](std::vector<int64_t>& t, int64_t note) {
      const TTempoMap tempo(Rebuild(events, t), division);
      int64_t free = 0, lastEnd = 0, lastTick = 0;
      bool afterReset = false;
      int32_t running = -1;
      for (size_t i = 0; i < events.size(); ++i) {
        const TEventTab& e = events[i];
        if (!leadIn[i]) continue;
        const int bytes = WireBytes(e, running);
        // A message from among the first notes leaves as soon as the wire is free.
        int64_t start = early[i] ? free : std::max(free, tempo.MicrosOf(t[i]));
        if (afterReset) start = std::max(start, lastEnd + kResetGapMicros);
        const int64_t tick = std::min(tempo.TickAtOrAfter(start), note - 1);
        t[i] = std::max(lastTick, early[i] ? tick : std::max(t[i], tick));
        lastTick = t[i];
        start = std::max(start, tempo.MicrosOf(t[i]));
        free = lastEnd = start + bytes * kByteMicros;
        afterReset = ResetKind(e) != 0;
      }
      return free + (afterReset ? kResetGapMicros : 0) <= tempo.MicrosOf(note);
    };
    std::vector<int64_t> spreadTicks = ticks;
    if (!spread(spreadTicks, first)) {
      // Too short a lead-in: one empty bar in front of everything but the
      // song's heading (tempo, meter, names at its start) and the set-up,
      // which then has that bar too.
      const int bar = BarTicks(song);
      for (size_t i = 0; i < events.size(); ++i) {
        const bool heading = ticks[i] == 0 && cell::IsMeta(events[i]) && cell::MetaType(events[i]) != 0x05;
        const bool setup = leadIn[i] != 0;
        if (!heading && !setup) ticks[i] += bar;
      }
      first += bar;
      r.BarAdded = true;
      spreadTicks = ticks;
      spread(spreadTicks, first);
    }
    // An end of track stays behind what comes before it.
    int64_t latest = 0;
    for (size_t i = 0; i < events.size(); ++i) {
      if (cell::MetaType(events[i]) == 0x2F) spreadTicks[i] = std::max(spreadTicks[i], latest);
      latest = std::max(latest, spreadTicks[i]);
      if (spreadTicks[i] != ticks[i] && IsSent(events[i])) ++r.Moved;
    }
    events = Rebuild(events, spreadTicks);
  }

  // The bursts after the first note that the check finds too busy.
  if (first >= 0 && wire && !onlyLeadIn) {
    std::vector<char> flagged(events.size(), 0);
    auto flag = [&](TKind kind, int event) {
      if (event < 0 || static_cast<size_t>(event) >= events.size()) return;
      size_t k = static_cast<size_t>(event);
      // A late note: the set-up ahead of it (past the notes of its tick) made it late.
      if (kind == TKind::NoteLate)
        while (k > 0 && cell::IsNote(events[k])) --k;
      flagged[k] = 1;
    };
    if (only) {
      flag(only->Kind, only->Event);
    } else {
      for (const TFinding& f : WireFindings(events, song.Division)) flag(f.Kind, f.Event);
    }
    r.Moved += SpreadLaterBursts(events, division, flagged, r.NoRoom);
  }
  if (!r.Changed()) return r;
  song.TouchAll();
  song.SongEvents = std::move(events);
  return r;
}

}  // namespace module
