// Opening a song the way every face of the program does (the window, every
// solfex command): read the file, then turn the Text events of a karaoke file
// into lyrics, because such files keep their words as Text events, which the
// clean-up passes would otherwise remove as plain texts.  Those are every
// format 1 song, and a format 0 song marked Soft Karaoke (an "@K" Text event)
// that has no Lyric events.
#pragma once

#include <string>

class TMidiSong;

// Reads `path` into `song` (report lines appended as the reader writes them)
// and runs Text to Lyric on a karaoke song as above.  Returns IsValid.
bool OpenSongFile(TMidiSong& song, const std::string& path);

// The same for the window: a file that is no song (or cannot be read) leaves
// the song that is loaded as it was, with the reason as its last report line.
bool OpenSongFileOrKeep(TMidiSong& song, const std::string& path);
