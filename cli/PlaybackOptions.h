// The singer's playback options shared by render, play and video: --key N,
// --tempo PERCENT, --melody off|soft|normal|strong, --melody-channel N.
#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "karaoke/KaraokeCheck.h"
#include "PlaybackShape.h"
#include "SongEdit.h"

namespace cli {

inline constexpr const char* kPlaybackOptionsHelp =
    "  --key N             play N semitones higher or lower (-12 to 12); the rhythm\n"
    "                      parts stay as they are\n"
    "  --tempo PERCENT     play at PERCENT % of the song's tempo (50 to 150)\n"
    "  --melody LEVEL      the guide melody off, soft (12 dB under), normal or\n"
    "                      strong (6 dB over, no velocity past 127)\n"
    "  --melody-channel N  the melody's channel (1-16); by default the karaoke\n"
    "                      checker's: the channel whose notes carry the syllables\n";

// Takes the options out of `args`; false after printing a usage error (status 2).
inline bool TakePlaybackOptions(std::vector<std::string>& args, const std::string& command, TPlaybackSettings& s,
                                int& status) {
  std::string key, tempo, melody, channel;
  const bool haveKey = TakeOption(args, "--key", key);
  const bool haveTempo = TakeOption(args, "--tempo", tempo);
  const bool haveMelody = TakeOption(args, "--melody", melody);
  const bool haveChannel = TakeOption(args, "--melody-channel", channel);
  int64_t v = 0;
  if (haveKey) {
    if (!songedit::ParseInt(key, TPlaybackSettings::kMinKey, TPlaybackSettings::kMaxKey, v)) {
      status = UsageError(command, "--key takes a whole number of semitones from -12 to 12");
      return false;
    }
    s.Key = static_cast<int>(v);
  }
  if (haveTempo) {
    if (!songedit::ParseInt(tempo, TPlaybackSettings::kMinTempo, TPlaybackSettings::kMaxTempo, v)) {
      status = UsageError(command, "--tempo takes a percentage from 50 to 150");
      return false;
    }
    s.TempoPercent = static_cast<int>(v);
  }
  if (haveMelody && !ParseMelodyLevel(melody, s.Melody)) {
    status = UsageError(command, "--melody takes off, soft, normal or strong");
    return false;
  }
  if (haveChannel && !songedit::ParseChannel(channel, s.MelodyChannel)) {
    status = UsageError(command, "--melody-channel takes a channel 1-16");
    return false;
  }
  return true;
}

// With a melody level asked and no channel given, the checker's melody
// channel; says so when the song has none.
inline void FindMelodyChannel(const TMidiSong& song, const std::string& command, TPlaybackSettings& s) {
  if (s.Melody == MelodyLevel::Normal || s.MelodyChannel >= 0) return;
  s.MelodyChannel = karaoke::CheckKaraoke(song).MelodyChannel;
  if (s.MelodyChannel < 0)
    std::cerr << "solfex " << command << ": the song has no melody channel; --melody changes nothing\n";
}

}  // namespace cli
