/*
 * Converts code page 1250 bytes to Unicode and back, and whole strings between code page 1250 and
 * UTF-8. Bytes below 0x80 are the same code point both ways; higher bytes go through the 128-entry
 * kHigh table, which the reverse direction searches linearly. DecodeUtf8 reads one character and
 * moves the position past it; IsValidUtf8 and Utf8ToCp1250 loop over it, and Cp1250ToUtf8 writes
 * each character with AppendUtf8.
 */
#include "text/Cp1250.h"

namespace {
// Bytes 0x80-0xFF; bytes the code page leaves undefined map to the same code point.
constexpr char16_t kHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};
}  // namespace

// A byte of 0x80 or above indexes the table at byte - 0x80, so 0x80 reads kHigh[0] and 0xFF reads
// kHigh[127].
char32_t Cp1250ToUnicode(uint8_t byte) { return byte < 0x80 ? byte : kHigh[byte - 0x80]; }

bool UnicodeToCp1250(char32_t cp, uint8_t& byte) {
  if (cp < 0x80) {
    byte = static_cast<uint8_t>(cp);
    return true;
  }
  // The first matching entry wins. The table holds char16_t values, so no code point above 0xFFFF
  // can match and every such code point returns false.
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == cp) {
      byte = static_cast<uint8_t>(0x80 + i);
      return true;
    }
  return false;
}

// The number of bytes follows the code point's range. For example 0x20AC takes three bytes:
// 0xE0|2, 0x80|0x02 and 0x80|0x2C, which gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
  std::string out;
  // This reserves one byte per input byte, so any byte of 0x80 or above, which takes two or three
  // UTF-8 bytes, makes the string grow.
  out.reserve(cp1250.size());
  for (char c : cp1250) AppendUtf8(out, Cp1250ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

// The caller must keep pos < s.size(), because s[pos] is read without a check. On any false return
// pos is left where it was.
bool DecodeUtf8(std::string_view s, size_t& pos, char32_t& cp) {
  const auto b0 = static_cast<uint8_t>(s[pos]);
  int extra;
  char32_t min;
  if (b0 < 0x80) {
    cp = b0;
    ++pos;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    cp = b0 & 0x1F, extra = 1, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    cp = b0 & 0x0F, extra = 2, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    cp = b0 & 0x07, extra = 3, min = 0x10000;
  } else {
    return false;
  }
  // All `extra` continuation bytes at pos+1..pos+extra must lie inside the string, so a sequence
  // cut off at the end fails.
  if (pos + extra >= s.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<uint8_t>(s[pos + k]);
    if ((b & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b & 0x3F);
  }
  // The minimum rejects overlong forms. For example C0 80 decodes to 0, which is below 0x80, so it
  // fails. Surrogate code points and code points past 0x10FFFF fail too.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  pos += extra + 1;
  return true;
}

bool IsValidUtf8(std::string_view text) {
  size_t pos = 0;
  char32_t cp;
  while (pos < text.size())
    if (!DecodeUtf8(text, pos, cp)) return false;
  return true;
}

// On failure `out` keeps the bytes converted so far. badChar gets one byte for malformed input and
// the whole sequence for a character the code page lacks.
bool Utf8ToCp1250(std::string_view utf8, std::string& out, std::string* badChar) {
  out.clear();
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    const size_t start = pos;
    char32_t cp;
    uint8_t byte;
    if (!DecodeUtf8(utf8, pos, cp)) {
      if (badChar) *badChar = std::string(utf8.substr(start, 1));
      return false;
    }
    if (!UnicodeToCp1250(cp, byte)) {
      if (badChar) *badChar = std::string(utf8.substr(start, pos - start));
      return false;
    }
    out.push_back(static_cast<char>(byte));
  }
  return true;
}
