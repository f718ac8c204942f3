#include "SongOpen.h"

#include "Lyrics.h"
#include "Midi.h"

bool OpenSongFile(TMidi& song, const std::string& path) {
  song.LoadSmf(path);
  if (song.IsValid && song.SmfFormat == 1) lyrics::TextToLyric(song);
  return song.IsValid;
}
