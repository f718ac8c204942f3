/*
 * Translates song text events between their stored bytes and UTF-8 using the song's recorded
 * encoding, with code page 1250 going through its own table and the other encodings through the
 * text/TextEncoding.h routines. Detection puts together every text event's bytes and the language
 * hints, then asks the detector. Conversion works in two passes: Reencoded checks every event and
 * collects the new bytes, and only when all fit does ConvertSongText write them and switch the
 * song's encoding.
 */
#include "text/SongText.h"

#include "text/Cp1250.h"

// The text bytes start at index 3 (index 2 holds their count, as ConvertSongText writes it), so
// shorter events are never text.
bool IsTextEvent(const TEventTab& e) {
  return e.size() >= 3 && e[1] >= status::Meta + 0x01 && e[1] <= status::Meta + 0x0F;
}

std::string EventTextBytes(const TEventTab& e) {
  std::string s;
  for (size_t i = 3; i < e.size(); ++i) s.push_back(static_cast<char>(e[i]));
  return s;
}

std::string SongTextBytes(std::span<const TEventTab> events) {
  std::string all;
  for (const TEventTab& e : events) {
    if (!IsTextEvent(e)) continue;
    for (size_t i = 3; i < e.size(); ++i) all.push_back(static_cast<char>(e[i]));
    // Ends each event with a newline, so the detector sees one text per line.
    all.push_back('\n');
  }
  return all;
}

std::string SongLanguage(std::span<const TEventTab> events) {
  for (const TEventTab& e : events) {
    if (!IsTextEvent(e)) continue;
    const std::string t = EventTextBytes(e);
    // Takes the first "@L" or "@l" tag longer than two characters that yields a non-empty code.
    if (t.size() > 2 && t[0] == '@' && (t[1] == 'L' || t[1] == 'l')) {
      std::string code = LanguageCode(t);
      if (!code.empty()) return code;
    }
  }
  return {};
}

TEncodingGuess DetectSongEncoding(std::span<const TEventTab> events) {
  std::vector<std::string> hints;
  // Hints go in order: the song's tag first, then the interface language.
  if (std::string tag = SongLanguage(events); !tag.empty()) hints.push_back(tag);
  if (!InterfaceLanguage().empty()) hints.push_back(InterfaceLanguage());
  return DetectEncoding(SongTextBytes(events), hints, TTextEncoding::Cp1250);
}

TTextEncoding DetectTextEncoding(const TEventList& events) { return DetectSongEncoding(events).Encoding; }

std::string SongTextToUtf8(TTextEncoding encoding, std::string_view bytes) {
  if (encoding == TTextEncoding::Cp1250) return Cp1250ToUtf8(bytes);
  return DecodeLenient(encoding, bytes);
}

bool Utf8ToSongText(TTextEncoding encoding, std::string_view utf8, std::string& out, std::string* badChar) {
  if (encoding == TTextEncoding::Cp1250) return Utf8ToCp1250(utf8, out, badChar);
  return EncodeText(encoding, utf8, out, badChar);
}

bool SongTextHolds(TTextEncoding encoding, char32_t cp) {
  uint8_t byte;
  if (encoding == TTextEncoding::Cp1250) return UnicodeToCp1250(cp, byte);
  return EncodingHolds(encoding, cp);
}

std::string FirstChars(TTextEncoding encoding, std::string_view bytes, size_t chars) {
  if (encoding == TTextEncoding::Utf8) {
    size_t pos = 0;
    char32_t cp;
    // An invalid byte counts as one character and moves on by one byte. For example, with chars 1,
    // "é" (two bytes) gives pos 2.
    for (size_t n = 0; n < chars && pos < bytes.size(); ++n) {
      const size_t start = pos;
      if (!DecodeUtf8(bytes, pos, cp)) pos = start + 1;
    }
    return std::string(bytes.substr(0, pos));
  }
  return std::string(bytes.substr(0, PrefixBytes(encoding, bytes, chars)));
}

namespace {
// The new bytes of each text event that changes, or false at a character that does not fit.
bool Reencoded(const TSongContainer& song, TTextEncoding to, std::vector<std::pair<size_t, std::string>>* out,
               std::string* badChar) {
  for (size_t i = 0; i < song.SongEvents.size(); ++i) {
    const TEventTab& e = song.SongEvents[i];
    if (!IsTextEvent(e)) continue;
    const std::string bytes = EventTextBytes(e);
    bool high = false;
    for (char c : bytes) high = high || static_cast<uint8_t>(c) >= 0x80;
    // Events with every byte below 0x80 are left as stored.
    if (!high) continue;
    std::string stored;
    if (!Utf8ToSongText(to, SongTextToUtf8(song.TextEncoding, bytes), stored, badChar)) return false;
    // With out null only the check runs; changes are recorded only where the bytes differ.
    if (out && stored != bytes) out->emplace_back(i, std::move(stored));
  }
  return true;
}
}  // namespace

std::string FirstCharNotHeld(const TSongContainer& song, TTextEncoding to) {
  std::string bad;
  return Reencoded(song, to, nullptr, &bad) ? std::string() : bad;
}

bool ConvertSongText(TSongContainer& song, TTextEncoding to, std::string* badChar) {
  std::vector<std::pair<size_t, std::string>> changes;
  // Every event is checked before any is written, so a failure leaves the song as it was.
  if (!Reencoded(song, to, &changes, badChar)) return false;
  if (!changes.empty()) song.TouchAll();
  for (auto& [index, bytes] : changes) {
    TEventTab& e = song.SongEvents[index];
    // Keeps the first three entries, stores the new length at index 2 and appends the bytes.
    e.resize(3);
    e[2] = static_cast<int32_t>(bytes.size());
    for (char c : bytes) e.push_back(static_cast<uint8_t>(c));
  }
  // The song's encoding changes even when no event's bytes did.
  song.TextEncoding = to;
  song.TextEncodingSource = TTextEncodingSource::Chosen;
  return true;
}

