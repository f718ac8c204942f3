#include "smf/SongOpen.h"

#include "text/Lyrics.h"
#include "MidiSong.h"

namespace {
bool HasEvent(const TSongContainer& song, int32_t wanted) {
  for (const TEventTab& e : song.SongEvents)
    if (e.size() >= 3 && e[1] == wanted) return true;
  return false;
}

// A Soft Karaoke song announces itself by the "@K" tag in a Text event
// ("@KMIDI KARAOKE FILE").
bool IsSoftKaraoke(const TSongContainer& song) {
  for (const TEventTab& e : song.SongEvents)
    if (e.size() >= 5 && e[1] == status::Text && e[3] == '@' && e[4] == 'K') return true;
  return false;
}

void WordsToLyrics(TMidiSong& song) {
  song.TouchAll();
  if (!song.IsValid) return;
  // Format 0 songs often carry chord names or comments as Text events beside
  // their lyrics; only a Soft Karaoke song without lyrics keeps its words there.
  const bool words = song.SmfFormat == 1 || (song.SmfFormat == 0 && IsSoftKaraoke(song) && !HasEvent(song, status::Lyric));
  if (words) lyrics::TextToLyric(song);
}
}  // namespace

bool OpenSongFile(TMidiSong& song, const std::string& path) {
  song.LoadSmf(path);
  WordsToLyrics(song);
  return song.IsValid;
}

bool OpenSongFileOrKeep(TMidiSong& song, const std::string& path) {
  if (!song.LoadSmfKeepingSong(path)) return false;
  WordsToLyrics(song);
  return true;
}
