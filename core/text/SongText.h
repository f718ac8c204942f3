// The text encoding of a song.  Karaoke songs are made all over the world in
// their local code pages (this program's own in code page 1250); newer files
// are written in UTF-8.  Which one a song uses is decided once, when it is
// read (or chosen later), and every edge that shows a text or stores a new
// one goes through here, so that the bytes of the texts nobody edits never
// change.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "SongContainer.h"
#include "text/TextEncoding.h"

// The bytes of every text event (meta types 0x01-0x0F), one a line, as the
// detector reads them.
std::string SongTextBytes(std::span<const TEventTab> events);
// The language of the song's "@L" tag as a two-letter code, empty without one.
std::string SongLanguage(std::span<const TEventTab> events);
// The encoding of the song's texts (text/TextEncoding.h), with the "@L" tag
// and the interface's language as hints; code page 1250 when nothing tells.
TEncodingGuess DetectSongEncoding(std::span<const TEventTab> events);
TTextEncoding DetectTextEncoding(const TEventList& events);

// Whether an event is a text of the song (meta types 0x01-0x0F).
bool IsTextEvent(const TEventTab& e);
// The characters of a text event as they are stored.
std::string EventTextBytes(const TEventTab& e);

// Stored text to UTF-8.  A byte that starts no valid character is read as
// DecodeLenient reads it (text/TextEncoding.h), so nothing is ever dropped.
std::string SongTextToUtf8(TTextEncoding encoding, std::string_view bytes);
inline std::string SongTextToUtf8(const TSongContainer& song, std::string_view bytes) {
  return SongTextToUtf8(song.TextEncoding, bytes);
}
// UTF-8 to text to store.  False when the input is not valid UTF-8 or a
// character has no bytes in the song's encoding (badChar names it).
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

// Every text event of the song that the encoding `to` cannot hold after
// reading it in the song's encoding: the first such character, empty when all fit.
std::string FirstCharNotHeld(const TSongContainer& song, TTextEncoding to);
// The text events rewritten from the song's encoding into `to`, with the
// song then reading in `to`.  False (nothing changed) when a character does
// not fit (badChar names it).  Goes through the song's undo like any edit
// when called from an edit (player/SongSession.h).
bool ConvertSongText(TSongContainer& song, TTextEncoding to, std::string* badChar = nullptr);
