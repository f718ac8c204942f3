// Text inside songs is code page 1250 (Central European) bytes.  The screen,
// the terminal and text files speak UTF-8: convert at those edges only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Unicode code point of a code page 1250 byte.
char32_t Cp1250ToUnicode(uint8_t byte);
// The code page 1250 byte of a code point; false when the code page has none.
bool UnicodeToCp1250(char32_t cp, uint8_t& byte);

std::string Cp1250ToUtf8(std::string_view cp1250);
// Converts UTF-8 to code page 1250.  False when a character has no byte in the
// code page (badChar then holds it, as UTF-8) or the input is not valid UTF-8
// (badChar holds the offending byte sequence).
bool Utf8ToCp1250(std::string_view utf8, std::string& out, std::string* badChar = nullptr);
// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// Decodes one UTF-8 character at text[pos]; advances pos.  False when malformed.
bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& cp);
void AppendUtf8(std::string& out, char32_t cp);
