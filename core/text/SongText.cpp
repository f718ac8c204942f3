#include "text/SongText.h"

#include "text/Cp1250.h"

bool IsTextEvent(const TEventTab& e) {
  return e.size() >= 3 && e[1] >= status::Meta + 0x01 && e[1] <= status::Meta + 0x0F;
}

std::string EventTextBytes(const TEventTab& e) {
  std::string s;
  for (size_t i = 3; i < e.size(); ++i) s.push_back(static_cast<char>(e[i]));
  return s;
}

TTextEncoding DetectTextEncoding(const TEventList& events) {
  bool multiByte = false;
  for (const TEventTab& e : events) {
    if (!IsTextEvent(e)) continue;
    bool high = false;
    for (size_t i = 3; i < e.size() && !high; ++i) high = (e[i] & 0xFF) > 127;
    if (!high) continue;
    if (!IsValidUtf8(EventTextBytes(e))) return TTextEncoding::Cp1250;
    multiByte = true;
  }
  return multiByte ? TTextEncoding::Utf8 : TTextEncoding::Cp1250;
}

std::string SongTextToUtf8(TTextEncoding encoding, std::string_view bytes) {
  if (encoding == TTextEncoding::Cp1250) return Cp1250ToUtf8(bytes);
  std::string out;
  out.reserve(bytes.size());
  size_t pos = 0;
  while (pos < bytes.size()) {
    const size_t start = pos;
    char32_t cp;
    if (DecodeUtf8(bytes, pos, cp)) {
      out.append(bytes.substr(start, pos - start));
    } else {
      AppendUtf8(out, Cp1250ToUnicode(static_cast<uint8_t>(bytes[start])));
      pos = start + 1;
    }
  }
  return out;
}

bool Utf8ToSongText(TTextEncoding encoding, std::string_view utf8, std::string& out, std::string* badChar) {
  if (encoding == TTextEncoding::Cp1250) return Utf8ToCp1250(utf8, out, badChar);
  out.clear();
  size_t pos = 0;
  char32_t cp;
  while (pos < utf8.size()) {
    const size_t start = pos;
    if (!DecodeUtf8(utf8, pos, cp)) {
      if (badChar) *badChar = std::string(utf8.substr(start, 1));
      return false;
    }
  }
  out.assign(utf8);
  return true;
}

bool SongTextHolds(TTextEncoding encoding, char32_t cp) {
  uint8_t byte;
  return encoding == TTextEncoding::Utf8 || UnicodeToCp1250(cp, byte);
}

std::string FirstChars(TTextEncoding encoding, std::string_view bytes, size_t chars) {
  if (encoding == TTextEncoding::Cp1250) return std::string(bytes.substr(0, chars));
  size_t pos = 0;
  char32_t cp;
  for (size_t n = 0; n < chars && pos < bytes.size(); ++n) {
    const size_t start = pos;
    if (!DecodeUtf8(bytes, pos, cp)) pos = start + 1;
  }
  return std::string(bytes.substr(0, pos));
}
