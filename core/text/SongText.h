// The text encoding of a song.  Karaoke songs of this program's world hold
// their texts as code page 1250 bytes; newer files are written in UTF-8.
// Which one a song uses is decided once, when it is read, and every edge that
// shows a text or stores a new one goes through here, so that the bytes of
// the texts nobody edits never change.
#pragma once

#include <string>
#include <string_view>

#include "SongContainer.h"

// UTF-8 when every text event with bytes above 127 is valid UTF-8 and at
// least one holds a multi-byte character; code page 1250 otherwise.
TTextEncoding DetectTextEncoding(const TEventList& events);

// Whether an event is a text of the song (meta types 0x01-0x0F).
bool IsTextEvent(const TEventTab& e);
// The characters of a text event as they are stored.
std::string EventTextBytes(const TEventTab& e);

// Stored text to UTF-8.  In a UTF-8 song a byte that starts no valid
// character is read as code page 1250, so nothing is ever dropped.
std::string SongTextToUtf8(TTextEncoding encoding, std::string_view bytes);
inline std::string SongTextToUtf8(const TSongContainer& song, std::string_view bytes) {
  return SongTextToUtf8(song.TextEncoding, bytes);
}
// UTF-8 to text to store.  False when the input is not valid UTF-8 or, in a
// code page 1250 song, a character has no byte there (badChar names it).
bool Utf8ToSongText(TTextEncoding encoding, std::string_view utf8, std::string& out,
                    std::string* badChar = nullptr);
inline bool Utf8ToSongText(const TSongContainer& song, std::string_view utf8, std::string& out,
                           std::string* badChar = nullptr) {
  return Utf8ToSongText(song.TextEncoding, utf8, out, badChar);
}
// Whether a character can be stored in a song of that encoding.
bool SongTextHolds(TTextEncoding encoding, char32_t cp);
// The first `chars` characters of a stored text (a UTF-8 character is never cut).
std::string FirstChars(TTextEncoding encoding, std::string_view bytes, size_t chars);
