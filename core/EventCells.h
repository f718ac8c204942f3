// Reading event cells: what an event is, in one vocabulary for every layer,
// so that nobody tests status bits by hand.  An event is any run of int32
// cells with size() and operator[]: cell 0 delta, cell 1 status (0x90-0xEF
// channel message, 240 SysEx, 0xFF00 + type meta), cells 2.. data.  The
// status functions also take a raw MIDI status byte, as the outputs see it.
// Every event function checks the cells it reads exist, so a short or
// malformed event is simply "not that kind".
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cell {

// The kind of a channel message: the high nibble of its status.
enum class Kind : int32_t {
  None = 0,
  NoteOff = 0x80,  // never stored in a song: the reader turns it into NoteOn velocity 0
  NoteOn = 0x90,
  PolyAftertouch = 0xA0,
  Controller = 0xB0,
  Program = 0xC0,
  ChannelAftertouch = 0xD0,
  PitchBend = 0xE0,
};

constexpr int32_t kSysExStatus = 240;
constexpr int32_t kMetaStatus = 0xFF00;

// ---- a status cell or a MIDI status byte ------------------------------------------
constexpr bool IsChannelStatus(int32_t st) { return st >= 0x80 && st <= 0xEF; }
constexpr Kind KindOf(int32_t st) { return IsChannelStatus(st) ? static_cast<Kind>(st & 0xF0) : Kind::None; }
constexpr int ChannelOf(int32_t st) { return st & 0x0F; }
// Channel 0-15; one outside is not masked, so its status matches no event of that kind.
constexpr int32_t StatusOf(Kind kind, int channel) { return static_cast<int32_t>(kind) + channel; }
// Status cell of a note on a channel (a note-off is the same with velocity 0).
constexpr int32_t NoteStatus(int channel) { return StatusOf(Kind::NoteOn, channel); }
// Data bytes after a channel status: 1 for program change and channel aftertouch.
constexpr int DataBytes(int32_t st) {
  const Kind k = static_cast<Kind>(st & 0xF0);
  return k == Kind::Program || k == Kind::ChannelAftertouch ? 1 : 2;
}
constexpr bool IsMetaStatus(int32_t st) { return st >= kMetaStatus && st <= 0xFFFF; }

// ---- events -------------------------------------------------------------------------
template <class E>
concept Cells = requires(const E& e) {
  { e.size() } -> std::convertible_to<std::size_t>;
  { e[0] } -> std::convertible_to<int32_t>;
};

// A channel message with all its data cells.
template <Cells E>
bool IsChannel(const E& e) {
  return e.size() >= 3 && IsChannelStatus(e[1]) && e.size() >= static_cast<std::size_t>(2 + DataBytes(e[1]));
}
// Kind of a channel message, None for anything else.
template <Cells E>
Kind KindOf(const E& e) {
  return IsChannel(e) ? KindOf(static_cast<int32_t>(e[1])) : Kind::None;
}
template <Cells E>
bool Is(const E& e, Kind kind) {
  return KindOf(e) == kind;
}
// Note On with velocity > 0.
template <Cells E>
bool IsNoteOn(const E& e) {
  return Is(e, Kind::NoteOn) && e[3] > 0;
}
// Note On with velocity 0, or Note Off.
template <Cells E>
bool IsNoteOff(const E& e) {
  return Is(e, Kind::NoteOff) || (Is(e, Kind::NoteOn) && e[3] == 0);
}
// Either of the two.
template <Cells E>
bool IsNote(const E& e) {
  return Is(e, Kind::NoteOn) || Is(e, Kind::NoteOff);
}
// Channel 0-15 of a channel message (check IsChannel first).
template <Cells E>
int Channel(const E& e) {
  return ChannelOf(e[1]);
}
// Aftertouch, controller, program change or pitch bend: a channel message that is no note.
template <Cells E>
bool IsNonNoteChannel(const E& e) {
  return IsChannel(e) && !IsNote(e);
}
// A channel message on channel `channel`.
template <Cells E>
bool IsOnChannel(const E& e, int channel) {
  return IsChannel(e) && Channel(e) == channel;
}
// Key of a note or polyphonic aftertouch, controller number of a controller,
// program of a program change: the first data byte.
template <Cells E>
int Key(const E& e) {
  return e[2];
}
// Velocity of a note, value of a controller or aftertouch, program of a
// program change: the last data byte.
template <Cells E>
int Value(const E& e) {
  return DataBytes(e[1]) == 1 ? e[2] : e[3];
}
// Pitch bend -8192..8191.
template <Cells E>
int BendValue(const E& e) {
  return e[3] * 128 + e[2] - 8192;
}
// The note-off that closes note-on `on`: same channel, same key.
template <Cells E, Cells F>
bool ClosesNote(const E& off, const F& on) {
  return IsNoteOff(off) && Channel(off) == Channel(on) && Key(off) == Key(on);
}

template <Cells E>
bool IsSysEx(const E& e) {
  return e.size() >= 3 && e[1] == kSysExStatus;
}
template <Cells E>
bool IsMeta(const E& e) {
  return e.size() >= 3 && IsMetaStatus(e[1]);
}
// Meta type 0-255, -1 for anything but a meta event.
template <Cells E>
int MetaType(const E& e) {
  return IsMeta(e) ? e[1] - kMetaStatus : -1;
}
// A text meta event (types 1-7: text, copyright, track name, instrument, lyric, marker, cue).
template <Cells E>
bool IsText(const E& e) {
  const int t = MetaType(e);
  return t >= 1 && t <= 7;
}
// Bytes of a SysEx or meta event as the length cell gives them, never past
// the cells that are there.
template <Cells E>
std::string TextBytes(const E& e) {
  if (e.size() < 3) return {};
  const std::size_t have = e.size() - 3;
  const std::size_t n = e[2] < 0 ? 0 : static_cast<std::size_t>(e[2]) < have ? static_cast<std::size_t>(e[2]) : have;
  std::string s;
  s.reserve(n);
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(e[3 + i] & 0xFF));
  return s;
}

// ---- ticks of a list ------------------------------------------------------------------
// Absolute tick of every event: the sum of the deltas up to and including it.
template <class List>
std::vector<int64_t> AbsoluteTicks(const List& events) {
  std::vector<int64_t> ticks(events.size());
  int64_t t = 0;
  for (std::size_t i = 0; i < events.size(); ++i) ticks[i] = t += events[i][0];
  return ticks;
}

// The walk over a list with each event's absolute tick:
//   for (const auto& [i, tick, e] : WithTicks(song.SongEvents)) ...
// The tick is taken when the iterator reaches an event, so an event may be
// changed in the loop body (not the list's length).
template <class List>
class WithTicks {
 public:
  using Event = decltype(std::declval<List&>()[0]);
  struct Step {
    std::size_t index;
    int64_t tick;
    Event event;
  };
  class Iterator {
   public:
    Iterator(List& list, std::size_t i) : list_(&list), i_(i) { Load(); }
    Step operator*() const { return Step{i_, tick_, (*list_)[i_]}; }
    Iterator& operator++() {
      ++i_;
      Load();
      return *this;
    }
    bool operator!=(const Iterator& o) const { return i_ != o.i_; }

   private:
    void Load() {
      if (i_ < list_->size()) tick_ += (*list_)[i_][0];
    }
    List* list_;
    std::size_t i_;
    int64_t tick_ = 0;
  };
  explicit WithTicks(List& list) : list_(list) {}
  Iterator begin() const { return Iterator(list_, 0); }
  Iterator end() const { return Iterator(list_, list_.size()); }

 private:
  List& list_;
};
template <class List>
WithTicks(List&) -> WithTicks<List>;

}  // namespace cell
