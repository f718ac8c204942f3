// The text encodings a song's words may be written in: their names, reading
// and writing through the C library's iconv, and telling which one a piece
// of text uses (valid UTF-8 first, then uchardet, the detector media players
// use for subtitles, with a language as a hint).  Code page 1250 is the
// default whenever nothing else can be told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SongContainer.h"

// Every encoding, in the order menus list them.
const std::vector<TTextEncoding>& AllTextEncodings();
// The name shown and accepted ("UTF-8", "windows-1251", "Shift_JIS", ...).
const char* EncodingName(TTextEncoding encoding);
// A name as people write it ("cp1252", "Windows-1252", "1252", "latin1",
// "utf8", "sjis", "gbk", "koi8-r", ...), case and punctuation aside.
bool ParseEncodingName(std::string_view name, TTextEncoding& encoding);
// All accepted names of the list, for a message ("UTF-8, windows-1250, ...").
std::string EncodingNameList();
// One byte per character.
bool IsSingleByte(TTextEncoding encoding);

// Bytes to UTF-8.  Strict: false at the first byte sequence the encoding
// does not define (badAt its offset).  Lenient: such a byte is read as the
// code point of its value in a single-byte encoding (in UTF-8 as its code page
// 1250 character), as U+FFFD in a multi-byte one; nothing is dropped.
bool DecodeStrict(TTextEncoding encoding, std::string_view bytes, std::string& utf8, size_t* badAt = nullptr);
std::string DecodeLenient(TTextEncoding encoding, std::string_view bytes);
// UTF-8 to bytes.  False when the input is not valid UTF-8 or a character has
// no bytes in the encoding (badChar holds it, as UTF-8).
bool EncodeText(TTextEncoding encoding, std::string_view utf8, std::string& out, std::string* badChar = nullptr);
// Whether one character can be written in the encoding.
bool EncodingHolds(TTextEncoding encoding, char32_t cp);
// Bytes of the first `chars` characters, never cutting a character.
size_t PrefixBytes(TTextEncoding encoding, std::string_view bytes, size_t chars);

// ---- telling the encoding ---------------------------------------------------------
// A language as a two-letter code from a karaoke "@L" tag ("@LENGL",
// "@LPOLSKI", "@LRUS", ...) or a locale name ("pl_PL.UTF-8", "de"); empty
// when unknown.
std::string LanguageCode(std::string_view tagOrLocale);
// The encodings texts of a language are usually written in (first the usual one).
std::vector<TTextEncoding> EncodingsOfLanguage(std::string_view languageCode);

struct TEncodingGuess {
  TTextEncoding Encoding = TTextEncoding::Cp1250;
  // False when encodings that read the bytes differently could not be told
  // apart; Candidates then names them (the chosen one first).
  bool Sure = true;
  std::vector<TTextEncoding> Candidates;
  // What uchardet named, empty when it could not tell.
  std::string DetectorSaid;
};
// Hints are two-letter language codes, the strongest first (the song's "@L"
// tag, then the interface's language).  Bytes below 128 only, or valid
// UTF-8, are sure; else uchardet's answer is checked against its
// neighbours (the Latin code pages, KOI8-R and -U, ...) by how many
// characters read as no word holds them (control codes, box drawing, stray
// symbols), and against the hinted encodings.
TEncodingGuess DetectEncoding(std::string_view bytes, const std::vector<std::string>& hints,
                              TTextEncoding fallback = TTextEncoding::Cp1250);

// The interface's language, a hint for every detection (set once by the
// program from its locale; empty: none).
void SetInterfaceLanguage(std::string languageCode);
const std::string& InterfaceLanguage();
