// The meter walk: bars and beats under time signature changes.  A time
// signature counts only when it falls on a bar line of the meter before it;
// the new meter then counts from its tick.  The walker advances event by
// event, so a caller that visits the whole song (the list command, the event
// list view) pays one pass, and it never allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "SongContainer.h"

// A position text held in place ("012:03:120", "001-01"), so that painting a
// row needs no heap memory.
struct TPosText {
  char Text[48] = {};
  size_t Length = 0;
  std::string_view View() const { return {Text, Length}; }
  const char* c_str() const { return Text; }
  std::string Str() const { return std::string(Text, Length); }
  bool Empty() const { return Length == 0; }
};

struct TBarBeat {
  int64_t Bar = 1;   // from 1
  int64_t Beat = 1;  // from 1
  int64_t Tick = 0;  // within the beat
};

class TMeterWalk {
 public:
  explicit TMeterWalk(int division) { Reset(division); }

  void Reset(int division) {
    division_ = division;
    beatLength_ = division > 0 ? division : 1;  // a zero division would divide by zero
    beatsPerBar_ = 4;
    segmentStart_ = 0;
    barsBefore_ = 0;
    tick_ = 0;
  }

  // Tick of the next event if it were fed now.
  int64_t NextTick(const TEventTab& e) const { return tick_ + e[0]; }
  // Feeds the next event of the song: moves to its tick and takes its meter
  // when it is a time signature on a bar line.  True when it was taken.
  bool Step(const TEventTab& e) {
    tick_ += e[0];
    return e[1] == status::TimeSignature && Apply(e, tick_);
  }
  // Takes the meter of a time signature at `tick` (not before the current
  // segment) when it lies on a bar line.
  bool Apply(const TEventTab& e, int64_t tick) {
    const int64_t s = tick - segmentStart_;
    if (s < 0 || s % beatLength_ != 0 || (s / beatLength_) % beatsPerBar_ != 0) return false;
    int32_t len = 0, per = 0;
    if (!TSongContainer::TimeSignatureMeter(e, division_, len, per)) return false;
    barsBefore_ += s / beatLength_ / beatsPerBar_;
    segmentStart_ = tick;
    beatLength_ = len;
    beatsPerBar_ = per;
    return true;
  }

  // Position of a tick at or after the current segment start.
  TBarBeat At(int64_t tick) const {
    int64_t s = tick - segmentStart_;
    if (s < 0) s = 0;
    const int64_t beats = s / beatLength_;
    return {barsBefore_ + beats / beatsPerBar_ + 1, beats % beatsPerBar_ + 1, s % beatLength_};
  }
  // Start of the beat holding a tick at or after the current segment start.
  int64_t BeatFloor(int64_t tick) const {
    const int64_t s = tick < segmentStart_ ? 0 : tick - segmentStart_;
    return segmentStart_ + s / beatLength_ * beatLength_;
  }

  int64_t Tick() const { return tick_; }
  int64_t SegmentStart() const { return segmentStart_; }
  int64_t BarsBefore() const { return barsBefore_; }
  int32_t BeatLength() const { return beatLength_; }
  int32_t BeatsPerBar() const { return beatsPerBar_; }

  // "%03.3d-%02.2d" and "%03.3d:%02.2d:%03.3d" texts.
  static TPosText BarBeatText(const TBarBeat& p);
  static TPosText PositionText(const TBarBeat& p);

 private:
  int division_ = 0;
  int32_t beatLength_ = 1;
  int32_t beatsPerBar_ = 4;
  int64_t segmentStart_ = 0;
  int64_t barsBefore_ = 0;
  int64_t tick_ = 0;
};
