/*
 * Opens a song file into TMidi and, for a valid format 1 song, turns its Text events into lyrics.
 */
#include "SongOpen.h"

#include "Lyrics.h"
#include "Midi.h"

namespace {
void WordsToLyrics(TMidi& song) {
  if (song.IsValid && song.SmfFormat == 1) lyrics::TextToLyric(song);
}
}  // namespace

bool OpenSongFile(TMidi& song, const std::string& path) {
  song.LoadSmf(path);
  WordsToLyrics(song);
  return song.IsValid;
}

bool OpenSongFileOrKeep(TMidi& song, const std::string& path) {
  // A failed read returns before any conversion.
  if (!song.LoadSmfKeepingSong(path)) return false;
  WordsToLyrics(song);
  return true;
}
