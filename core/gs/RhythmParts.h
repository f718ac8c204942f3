// Which channels are rhythm parts at a point of the song: channel 10 from the
// start, then whatever the GS "use for rhythm part" messages say as they come.
// Fed the events in song order, so a transposition or a key shift can leave
// the drums alone exactly where the module plays them as drums.
#pragma once

#include <array>

#include "MidiSong.h"

class TRhythmParts {
 public:
  TRhythmParts() { Reset(); }
  void Reset() {
    rhythm_.fill(false);
    rhythm_[9] = true;
  }
  // Takes the event's message when it is a GS use-for-rhythm-part; true then.
  bool Feed(const TEventTab& e) {
    if (e.size() < 2 || e[1] != status::SysEx) return false;
    bool rhythm = false;
    const int channel = TMidiSong::GsRhythmPartChannelOf(e, rhythm);
    if (channel < 0 || channel > 15) return false;
    rhythm_[static_cast<size_t>(channel)] = rhythm;
    return true;
  }
  bool IsRhythm(int channel) const { return channel >= 0 && channel < 16 && rhythm_[static_cast<size_t>(channel)]; }
  const std::array<bool, 16>& Channels() const { return rhythm_; }

 private:
  std::array<bool, 16> rhythm_{};
};
