// What a singer asks of the playback without changing the song: another key,
// another tempo and the guide melody louder, softer or away.  The shaper
// turns each song event into what is sent; the player applies it as it plays
// and the offline renders apply it to the whole list, so both sound alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gs/RhythmParts.h"
#include "SongContainer.h"

enum class MelodyLevel : int { Off = 0, Soft = 1, Normal = 2, Strong = 3 };

struct TPlaybackSettings {
  static constexpr int kMinKey = -12, kMaxKey = 12;
  static constexpr int kMinTempo = 50, kMaxTempo = 150;
  int Key = 0;            // semitones
  int TempoPercent = 100;
  MelodyLevel Melody = MelodyLevel::Normal;
  int MelodyChannel = -1;  // 0-15; -1: no melody channel known
  bool IsPlain() const { return Key == 0 && TempoPercent == 100 && (Melody == MelodyLevel::Normal || MelodyChannel < 0); }
  bool operator==(const TPlaybackSettings&) const = default;
};

// "off", "soft", "normal", "strong".
bool ParseMelodyLevel(const std::string& text, MelodyLevel& level);
const char* MelodyLevelName(MelodyLevel level);
// The velocity a melody note is sent with: soft is 12 dB under (half the
// velocity: a GS module's and FluidSynth's velocity curve is close to the
// square), strong 6 dB over (times the square root of two, at most 127);
// 0 for off.
int MelodyVelocity(int velocity, MelodyLevel level);

// One channel message as it goes out.
struct TShapedMessage {
  bool Send = true;     // false: nothing goes out for this event
  bool Changed = false; // true: send Status/Data1/Data2 instead of the event
  uint8_t Status = 0, Data1 = 0, Data2 = 0;
};

class TPlaybackShaper {
 public:
  TPlaybackShaper() { Reset(); }
  // The start of the song: channel 10 the only rhythm part, nothing sounding.
  void Reset();
  // An event passed over without being played (before a start point): only
  // the rhythm parts follow it.
  void Follow(const TEventTab& e) { rhythm_.Feed(e); }
  // What goes out for song event `e` (any event; only channel messages are
  // changed).  A note-off goes out at the key its note-on was sent with, so
  // a change of key while a note sounds never leaves it hanging.
  TShapedMessage Shape(const TEventTab& e, const TPlaybackSettings& s);
  // Every sounding note was silenced.
  void ForgetNotes();
  // The key a note of the song on `channel`, `key` was sent with; -1 when it is not sounding.
  int SentKey(int channel, int key) const;

 private:
  TRhythmParts rhythm_;
  // Per channel and song key: the key last sent for it (-1 none, -2 not sent) and how many sound.
  std::array<std::array<int16_t, 128>, 16> sent_{};
  std::array<std::array<uint8_t, 128>, 16> count_{};
};

// A whole song shaped for an offline render: the events to send (meta events
// kept for the tempo they carry) and their times in milliseconds with the
// tempo percentage applied.
void ShapeSongForRender(const TEventList& events, int division, const TPlaybackSettings& s, TEventList& outEvents,
                        std::vector<double>& outTimesMs);
