// Opening a song the way every face of the program does (the window, every
// solfex command): read the file, then turn the Text events of a format 1 file
// into lyrics, because karaoke files of that format keep their words as Text
// events, which the clean-up passes would otherwise remove as plain texts.
#pragma once

#include <string>

class TMidi;

// Reads `path` into `song` (report lines appended as the reader writes them)
// and runs Text to Lyric on a format 1 song.  Returns IsValid.
bool OpenSongFile(TMidi& song, const std::string& path);

// The same for the window: a file that is no song (or cannot be read) leaves
// the song that is loaded as it was, with the reason as its last report line.
bool OpenSongFileOrKeep(TMidi& song, const std::string& path);
