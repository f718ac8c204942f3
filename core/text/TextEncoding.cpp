/*
 * Maps each supported text encoding to its names and an iconv converter, converts bytes to and
 * from UTF-8, and guesses which encoding a piece of lyric bytes uses. The kInfo table drives
 * naming, name parsing and converter slots. Converters are opened lazily per thread and reset
 * before each reuse, and Convert drives them through a 1024-byte buffer for both directions, while
 * UTF-8 itself is only validated and copied. DetectEncoding first settles plain-ASCII and valid
 * UTF-8 input, then maps uchardet's answer onto the table and weighs it against language hints. It
 * scores candidates by an oddness count over their lenient readings and marks the result unsure
 * when equally plausible readings give different text.
 */
#include "text/TextEncoding.h"

#include <iconv.h>
#include <uchardet.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

#include "text/Cp1250.h"

namespace {

// One row per encoding; the row order is the order AllTextEncodings and EncodingNameList report,
// and a row's index is also its converter slot in TConverters.
struct TInfo {
  TTextEncoding Encoding;
  const char* Name;    // shown
  const char* Iconv;   // the converter's name (a superset Windows uses where there is one)
  const char* Aliases; // more names, separated by '|', compared without case and punctuation
  bool SingleByte;
};

// ParseEncodingName scans these rows top to bottom and takes the first match, so a name listed
// under two rows resolves to the earlier one.
constexpr TInfo kInfo[] = {
    {TTextEncoding::Utf8, "UTF-8", "UTF-8", "utf8|unicode", false},
    {TTextEncoding::Cp1250, "windows-1250", "CP1250", "cp1250|1250|win1250|ms-ee", true},
    {TTextEncoding::Cp1251, "windows-1251", "CP1251", "cp1251|1251|win1251", true},
    {TTextEncoding::Cp1252, "windows-1252", "CP1252", "cp1252|1252|win1252|ansi", true},
    {TTextEncoding::Cp1253, "windows-1253", "CP1253", "cp1253|1253|win1253|iso-8859-7|greek", true},
    {TTextEncoding::Cp1254, "windows-1254", "CP1254", "cp1254|1254|win1254|iso-8859-9|latin5", true},
    {TTextEncoding::Cp1255, "windows-1255", "CP1255", "cp1255|1255|win1255|iso-8859-8|hebrew", true},
    {TTextEncoding::Cp1256, "windows-1256", "CP1256", "cp1256|1256|win1256|iso-8859-6|arabic", true},
    {TTextEncoding::Cp1257, "windows-1257", "CP1257", "cp1257|1257|win1257|iso-8859-13", true},
    {TTextEncoding::Cp1258, "windows-1258", "CP1258", "cp1258|1258|win1258", true},
    {TTextEncoding::Iso8859_1, "ISO-8859-1", "ISO-8859-1", "latin1|l1|iso8859-1", true},
    {TTextEncoding::Iso8859_2, "ISO-8859-2", "ISO-8859-2", "latin2|l2|iso8859-2", true},
    {TTextEncoding::Iso8859_5, "ISO-8859-5", "ISO-8859-5", "iso8859-5|cyrillic", true},
    {TTextEncoding::Iso8859_15, "ISO-8859-15", "ISO-8859-15", "latin9|latin0|iso8859-15", true},
    {TTextEncoding::Koi8R, "KOI8-R", "KOI8-R", "koi8", true},
    {TTextEncoding::Koi8U, "KOI8-U", "KOI8-U", "koi8u", true},
    {TTextEncoding::ShiftJis, "Shift_JIS", "CP932", "sjis|shiftjis|cp932|ms932|windows-31j", false},
    {TTextEncoding::Gb18030, "GB18030", "GB18030", "gbk|gb2312|cp936|euc-cn|hz-gb-2312", false},
    {TTextEncoding::Big5, "Big5", "CP950", "big5-hkscs|cp950", false},
    {TTextEncoding::EucKr, "EUC-KR", "CP949", "cp949|uhc|ks_c_5601-1987|korean", false},
    {TTextEncoding::Tis620, "TIS-620", "TIS-620", "tis620|cp874|windows-874|iso-8859-11|thai", true},
};

// Linear search; an encoding not in the table gets row 1, the windows-1250 entry.
const TInfo& InfoOf(TTextEncoding e) {
  for (const TInfo& i : kInfo)
    if (i.Encoding == e) return i;
  return kInfo[1];
}

// Lower case without '-', '_', ' ', '.'.
std::string Folded(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '-' || c == '_' || c == ' ' || c == '.') continue;
    // Only ASCII letters are lowered and other bytes pass through unchanged, so "Windows-1252"
    // folds to "windows1252" and a UTF-8 name keeps its multi-byte characters as they are.
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return out;
}

// One converter per direction and encoding, opened on first use.
struct TConverters {
  // Indexed by row of kInfo; (iconv_t)-1 marks a slot not yet opened, and also one whose
  // iconv_open failed, since that is iconv_open's failure value, so a failed open is tried again
  // on the next Get.
  std::array<iconv_t, std::size(kInfo)> From{}, To{};
  TConverters() {
    From.fill(reinterpret_cast<iconv_t>(-1));
    To.fill(reinterpret_cast<iconv_t>(-1));
  }
  ~TConverters() {
    for (iconv_t cd : From)
      if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    for (iconv_t cd : To)
      if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
  // Returns 0 when e is not in the table.
  static size_t Slot(TTextEncoding e) {
    for (size_t i = 0; i < std::size(kInfo); ++i)
      if (kInfo[i].Encoding == e) return i;
    return 0;
  }
  iconv_t Get(TTextEncoding e, bool decoding) {
    iconv_t& cd = (decoding ? From : To)[Slot(e)];
    // Decoding converts from the row's iconv name to UTF-8, encoding the other way; resetting a
    // reused converter keeps shift state left by an earlier call out of this one.
    if (cd == reinterpret_cast<iconv_t>(-1))
      cd = decoding ? iconv_open("UTF-8", InfoOf(e).Iconv) : iconv_open(InfoOf(e).Iconv, "UTF-8");
    else
      iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    return cd;
  }
};

iconv_t Converter(TTextEncoding e, bool decoding) {
  // thread_local because an iconv descriptor carries conversion state and must not be used by two
  // threads at once; each thread's set is closed when that thread ends.
  thread_local TConverters converters;
  return converters.Get(e, decoding);
}

// Runs the converter over in[pos..]; stops at the end or at a sequence it
// cannot convert (pos then points at it, answer false).  Flushes at the end.
bool Convert(iconv_t cd, std::string_view in, size_t& pos, std::string& out) {
  // A converter that could not be opened converts nothing: pos stays where it was and the answer
  // is false.
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char buffer[1024];
  bool ok = true;
  while (pos < in.size()) {
    char* src = const_cast<char*>(in.data() + pos);
    size_t srcLeft = in.size() - pos;
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    // iconv advances src and shrinks srcLeft itself; E2BIG only means the buffer filled, so the
    // loop appends the buffer and calls again.
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // errno is saved at once, before append or other calls can change it.
    const int err = errno;
    // pos is derived from what iconv left unread, so after a failure it marks the offending
    // sequence; with 10 input bytes and 3 left unread, pos becomes 7.
    pos = in.size() - srcLeft;
    // Output produced before a failure is kept, so callers receive the text up to the bad
    // sequence.
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r == static_cast<size_t>(-1) && err != E2BIG) {
      ok = false;  // EILSEQ, or EINVAL: a sequence cut at the end
      break;
    }
  }
  // A character the converter still holds back (code page 1258 waits for a
  // combining mark) comes out now.
  char* dst = buffer;
  size_t dstLeft = sizeof buffer;
  // A null input asks iconv to emit any pending output and return to the initial state.
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buffer, static_cast<size_t>(dst - buffer));
  return ok;
}

}  // namespace

const std::vector<TTextEncoding>& AllTextEncodings() {
  // Built once from the table on first call, in table order.
  static const std::vector<TTextEncoding> all = [] {
    std::vector<TTextEncoding> v;
    for (const TInfo& i : kInfo) v.push_back(i.Encoding);
    return v;
  }();
  return all;
}

const char* EncodingName(TTextEncoding encoding) { return InfoOf(encoding).Name; }

bool IsSingleByte(TTextEncoding encoding) { return InfoOf(encoding).SingleByte; }

// Tries the folded display name, the folded iconv name, then each folded alias; "Windows 1252"
// folds to "windows1252" and matches the display name "windows-1252". An empty or all-punctuation
// name is rejected, and encoding is written only on success.
bool ParseEncodingName(std::string_view name, TTextEncoding& encoding) {
  const std::string want = Folded(name);
  if (want.empty()) return false;
  for (const TInfo& i : kInfo) {
    if (Folded(i.Name) == want || Folded(i.Iconv) == want) {
      encoding = i.Encoding;
      return true;
    }
    std::string_view aliases = i.Aliases;
    while (!aliases.empty()) {
      const size_t bar = aliases.find('|');
      if (Folded(aliases.substr(0, bar)) == want) {
        encoding = i.Encoding;
        return true;
      }
      // npos means the last alias has just been tried.
      if (bar == std::string_view::npos) break;
      aliases.remove_prefix(bar + 1);
    }
  }
  return false;
}

std::string EncodingNameList() {
  std::string out;
  for (const TInfo& i : kInfo) out += (out.empty() ? "" : ", ") + std::string(i.Name);
  return out;
}

// UTF-8 is only validated and copied, never passed through iconv, and on failure utf8 stays empty.
// Other encodings go through the decoding converter, and on failure utf8 keeps what was converted
// before the bad sequence while badAt gets Convert's stopping offset.
bool DecodeStrict(TTextEncoding encoding, std::string_view bytes, std::string& utf8, size_t* badAt) {
  utf8.clear();
  if (encoding == TTextEncoding::Utf8) {
    size_t pos = 0;
    char32_t cp;
    while (pos < bytes.size()) {
      const size_t start = pos;
      if (!DecodeUtf8(bytes, pos, cp)) {
        if (badAt) *badAt = start;
        return false;
      }
    }
    utf8.assign(bytes);
    return true;
  }
  size_t pos = 0;
  if (Convert(Converter(encoding, true), bytes, pos, utf8)) return true;
  if (badAt) *badAt = pos;
  return false;
}

std::string DecodeLenient(TTextEncoding encoding, std::string_view bytes) {
  std::string out;
  // Reserves half again the input size for characters that grow when written as UTF-8.
  out.reserve(bytes.size() + bytes.size() / 2);
  if (encoding == TTextEncoding::Utf8) {
    size_t pos = 0;
    while (pos < bytes.size()) {
      const size_t start = pos;
      char32_t cp;
      if (DecodeUtf8(bytes, pos, cp)) {
        out.append(bytes.substr(start, pos - start));
      } else {
        // A byte that starts no valid UTF-8 sequence is read as its code page 1250 character and
        // decoding resumes at the very next byte, so every input byte yields output.
        AppendUtf8(out, Cp1250ToUnicode(static_cast<uint8_t>(bytes[start])));
        pos = start + 1;
      }
    }
    return out;
  }
  const bool single = IsSingleByte(encoding);
  size_t pos = 0;
  // Each failure appends one character for the failing byte, skips that byte and lets Convert
  // resume; the loop ends once Convert reaches the end cleanly.
  while (pos < bytes.size()) {
    // Fetched again each round, which resets the converter's state before resuming after the
    // skipped byte.
    iconv_t cd = Converter(encoding, true);
    // When the converter cannot be opened, the whole input is read as code page 1250 instead.
    if (cd == reinterpret_cast<iconv_t>(-1)) return Cp1250ToUtf8(bytes);
    if (Convert(cd, bytes, pos, out)) break;
    // In a single-byte encoding the byte value becomes the code point, so a byte 0x81 the code
    // page leaves undefined becomes U+0081; a multi-byte encoding gets U+FFFD.
    AppendUtf8(out, single ? static_cast<char32_t>(static_cast<uint8_t>(bytes[pos])) : char32_t{0xFFFD});
    ++pos;
  }
  return out;
}

// The whole input is validated before any conversion, so for malformed UTF-8 out stays empty and
// badChar is the single byte where the bad sequence starts.
bool EncodeText(TTextEncoding encoding, std::string_view utf8, std::string& out, std::string* badChar) {
  out.clear();
  size_t check = 0;
  char32_t cp;
  while (check < utf8.size()) {
    const size_t start = check;
    if (!DecodeUtf8(utf8, check, cp)) {
      if (badChar) *badChar = std::string(utf8.substr(start, 1));
      return false;
    }
  }
  if (encoding == TTextEncoding::Utf8) {
    out.assign(utf8);
    return true;
  }
  size_t pos = 0;
  while (pos < utf8.size()) {
    // Convert resumes at pos each round; on failure pos is the first byte of the character the
    // converter could not write.
    if (Convert(Converter(encoding, false), utf8, pos, out)) return true;
    size_t end = pos;
    // Moves end past that character and leaves it in cp.
    DecodeUtf8(utf8, end, cp);
    // A byte the code page leaves undefined was read as its own code point:
    // it goes back as that byte.
    std::string probe;
    const char byte = static_cast<char>(cp);
    // Reverses DecodeLenient: a code point U+0080..U+00FF whose value, as a lone byte, the strict
    // decoder rejects can only have come from an undefined byte, so that byte is written back,
    // e.g. U+0081 goes out as 0x81.
    if (IsSingleByte(encoding) && cp >= 0x80 && cp <= 0xFF &&
        !DecodeStrict(encoding, std::string_view(&byte, 1), probe)) {
      out.push_back(byte);
      pos = end;
      continue;
    }
    // badChar holds the whole character, all of its UTF-8 bytes.
    if (badChar) *badChar = std::string(utf8.substr(pos, end - pos));
    return false;
  }
  return true;
}

bool EncodingHolds(TTextEncoding encoding, char32_t cp) {
  // UTF-8 holds any Unicode scalar value: below 0x110000 and outside the surrogate range.
  if (encoding == TTextEncoding::Utf8) return cp < 0x110000 && (cp < 0xD800 || cp > 0xDFFF);
  std::string utf8, out;
  AppendUtf8(utf8, cp);
  // Any other encoding is asked by encoding the one character and seeing whether that succeeds.
  return EncodeText(encoding, utf8, out);
}

// Steps over `chars` characters by lead-byte length without checking trail bytes, except in UTF-8,
// where an invalid sequence counts as one byte. Shift_JIS leads 0x81–0x9F and 0xE0–0xFC take two
// bytes; a GB18030 lead takes four bytes when the next byte is 0x30–0x39, else two; Big5 and
// EUC-KR leads 0x81–0xFE take two; every other encoding takes one byte each.
size_t PrefixBytes(TTextEncoding encoding, std::string_view bytes, size_t chars) {
  size_t pos = 0;
  for (size_t n = 0; n < chars && pos < bytes.size(); ++n) {
    const auto b = static_cast<uint8_t>(bytes[pos]);
    size_t len = 1;
    switch (encoding) {
      case TTextEncoding::Utf8: {
        char32_t cp;
        size_t p = pos;
        len = DecodeUtf8(bytes, p, cp) ? p - pos : 1;
        break;
      }
      case TTextEncoding::ShiftJis:
        len = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
        break;
      case TTextEncoding::Gb18030:
        if (b >= 0x81 && b <= 0xFE) {
          const auto b2 = pos + 1 < bytes.size() ? static_cast<uint8_t>(bytes[pos + 1]) : 0;
          len = (b2 >= 0x30 && b2 <= 0x39) ? 4 : 2;
        }
        break;
      case TTextEncoding::Big5:
      case TTextEncoding::EucKr:
        len = b >= 0x81 && b <= 0xFE ? 2 : 1;
        break;
      default:
        break;
    }
    // Clamped so a lead byte at the very end cannot push the answer past the input.
    pos = std::min(bytes.size(), pos + len);
  }
  return pos;
}

// ---- telling the encoding -----------------------------------------------------------

std::string LanguageCode(std::string_view tagOrLocale) {
  std::string s = Folded(tagOrLocale);
  // The text is folded first, so "@L" arrives as "@l" and is stripped: "@LPOLSKI" becomes
  // "polski".
  if (s.rfind("@l", 0) == 0) s.erase(0, 2);
  struct Lang {
    const char* code;
    const char* prefixes;  // '|' separated
  };
  static constexpr Lang kLangs[] = {
      {"pl", "pl|pol"}, {"en", "en|eng"}, {"de", "de|deu|ger"}, {"nl", "nl|ned|nld|dut"},
      {"fr", "fr|fra|fre"}, {"es", "es|esp|spa"}, {"pt", "pt|por"}, {"it", "it|ita"},
      {"ru", "ru|rus"}, {"uk", "uk|ukr"}, {"bg", "bg|bul"}, {"sr", "sr|srp|ser"},
      {"be", "be|bel"}, {"el", "el|ell|gre"}, {"tr", "tr|tur"}, {"vi", "vi|vie"},
      {"ja", "ja|jap|jpn"}, {"zh", "zh|chi|zho"}, {"ko", "ko|kor"}, {"th", "th|tha"},
      {"cs", "cs|cze|ces"}, {"sk", "sk|slo|slk"}, {"hu", "hu|hun"}, {"hr", "hr|hrv|cro"},
      {"sl", "sl|slv"}, {"ro", "ro|rum|ron"}, {"he", "he|heb"}, {"ar", "ar|ara"},
      {"lt", "lt|lit"}, {"lv", "lv|lav"}, {"et", "et|est"}, {"sv", "sv|swe"},
      {"da", "da|dan"}, {"no", "no|nor"}, {"fi", "fi|fin"},
  };
  // A locale ("pl_PL.UTF-8") is the two letters before '_'; a tag a word.
  const size_t cut = std::min(tagOrLocale.find('_'), tagOrLocale.size());
  // The split is found on the unfolded text: "pl_PL.UTF-8" has '_' at index 2 and yields "pl", and
  // any two-character text is taken whole as a code such as "de".
  const bool locale = cut == 2 || (tagOrLocale.size() == 2);
  if (locale) s = Folded(tagOrLocale.substr(0, 2));
  // The first row with a matching entry wins; "english" starts with the prefix "eng" and gives
  // "en".
  for (const Lang& l : kLangs) {
    std::string_view p = l.prefixes;
    while (!p.empty()) {
      const size_t bar = p.find('|');
      const std::string_view one = p.substr(0, bar);
      // Two-letter codes match only whole; longer prefixes start a word.
      if ((one.size() == 2 && s == one) || (one.size() > 2 && s.rfind(one, 0) == 0)) return l.code;
      if (bar == std::string_view::npos) break;
      p.remove_prefix(bar + 1);
    }
  }
  return {};
}

std::vector<TTextEncoding> EncodingsOfLanguage(std::string_view code) {
  using E = TTextEncoding;
  struct Row {
    const char* codes;
    std::vector<E> encodings;
  };
  static const Row kRows[] = {
      {"pl|cs|sk|hu|hr|sl|ro", {E::Cp1250, E::Iso8859_2}},
      {"ru|bg|sr|be", {E::Cp1251, E::Koi8R, E::Iso8859_5}},
      {"uk", {E::Cp1251, E::Koi8U}},
      {"en|de|nl|fr|es|pt|it|sv|da|no|fi", {E::Cp1252, E::Iso8859_15, E::Iso8859_1}},
      {"el", {E::Cp1253}}, {"tr", {E::Cp1254}}, {"he", {E::Cp1255}}, {"ar", {E::Cp1256}},
      {"lt|lv|et", {E::Cp1257}}, {"vi", {E::Cp1258}}, {"ja", {E::ShiftJis}},
      {"zh", {E::Gb18030, E::Big5}}, {"ko", {E::EucKr}}, {"th", {E::Tis620}},
  };
  // Only two-letter codes are looked up; a code is searched as a substring of each row's '|' list,
  // and the first row that holds it wins, its encodings returned usual-first.
  if (code.size() != 2) return {};
  for (const Row& r : kRows)
    if (std::string_view(r.codes).find(code) != std::string_view::npos) return r.encodings;
  return {};
}

namespace {

// One string shared by SetInterfaceLanguage and InterfaceLanguage, created on first use.
std::string& InterfaceLanguageSlot() {
  static std::string lang;
  return lang;
}

// Turns uchardet's charset name into a table encoding; the Japanese sets and ASCII named here give
// false, so such an answer is treated as no answer, and e is then left as it was.
bool Map(std::string_view said, TTextEncoding& e) {
  const std::string s = Folded(said);
  // Windows files, not the ISO sets uchardet names for the same letters.
  if (s == "iso88591") return e = TTextEncoding::Cp1252, true;
  if (s == "iso88597") return e = TTextEncoding::Cp1253, true;
  if (s == "iso88599") return e = TTextEncoding::Cp1254, true;
  if (s == "iso88598" || s == "iso88598i") return e = TTextEncoding::Cp1255, true;
  if (s == "ibm866" || s == "ibm855" || s == "maccyrillic") return e = TTextEncoding::Cp1251, true;
  if (s == "eucjp" || s == "iso2022jp") return false;
  if (s == "ascii") return false;
  return ParseEncodingName(said, e);
}

// The script and case of a letter, as far as telling code pages apart needs.
enum class TScript { None, Latin, Cyrillic, Greek };
// Latin covers the ASCII letters and U+00C0–U+024F apart from the multiplication and division
// signs; Cyrillic and Greek are their basic blocks.
TScript ScriptOf(char32_t cp) {
  if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7))
    return TScript::Latin;
  if (cp >= 0x400 && cp <= 0x4FF) return TScript::Cyrillic;
  if (cp >= 0x386 && cp <= 0x3FF) return TScript::Greek;
  return TScript::None;
}
// Lower and upper case are judged only in Latin-1, basic Cyrillic and basic Greek; letters outside
// these ranges count as neither.
bool IsLower(char32_t cp) {
  return (cp >= 'a' && cp <= 'z') || (cp >= 0xDF && cp <= 0xFF && cp != 0xF7) || (cp >= 0x430 && cp <= 0x45F) ||
         (cp >= 0x3AC && cp <= 0x3CE);
}
bool IsUpper(char32_t cp) {
  return (cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) || (cp >= 0x400 && cp <= 0x42F) ||
         (cp >= 0x386 && cp <= 0x3AB);
}

// How many characters of the text no lyric would hold: control codes, box
// drawing, the symbols a wrong code page turns letters into, and words that
// change script or turn to capitals in their middle.
int Oddness(TTextEncoding e, std::string_view bytes) {
  // Scores the lenient reading, lower meaning likelier: 5 for an unreadable byte or U+FFFD, 3 for
  // a C1 control or box drawing, 2 for a letter whose script differs from the letter just before
  // it, 1 for lower-to-upper case inside a script or a listed symbol. A Cyrillic letter right
  // after a Latin one thus adds 2.
  const std::string text = DecodeLenient(e, bytes);
  int odd = 0;
  size_t pos = 0;
  char32_t cp, prev = 0;
  while (pos < text.size()) {
    if (!DecodeUtf8(text, pos, cp)) {
      ++pos;
      odd += 5;
      continue;
    }
    const TScript script = ScriptOf(cp), prevScript = ScriptOf(prev);
    if (script != TScript::None && prevScript != TScript::None) {
      if (script != prevScript) odd += 2;
      else if (IsLower(prev) && IsUpper(cp)) odd += 1;
    }
    // prev is updated for every character, so a space or digit between two letters clears the
    // script and case comparison.
    prev = cp;
    if (cp == 0xFFFD) odd += 5;
    else if (cp >= 0x80 && cp <= 0x9F) odd += 3;
    else if (cp >= 0x2500 && cp <= 0x25FF) odd += 3;
    else if (cp == 0x2219 || cp == 0x221A || cp == 0x2248 || cp == 0x2264 || cp == 0x2265 || cp == 0x2320 ||
             cp == 0x2321 || cp == 0x00A4 || cp == 0x00A6 || cp == 0x00A8 || cp == 0x00AC || cp == 0x00AF ||
             (cp >= 0x00B1 && cp <= 0x00B4) || cp == 0x00B6 || cp == 0x00B8 || cp == 0x00B9 ||
             (cp >= 0x00BC && cp <= 0x00BE) || cp == 0x00D7 || cp == 0x00F7 || cp == 0x02C6 || cp == 0x02C7 ||
             (cp >= 0x02D8 && cp <= 0x02DD) || cp == 0x0192 || cp == 0x2020 || cp == 0x2021 || cp == 0x2030 ||
             cp == 0x2039 || cp == 0x203A)
      odd += 1;
  }
  return odd;
}

enum class TFamily { Latin, Cyrillic, Other };
// Groups code pages whose readings compete with each other; Other means uchardet's answer gets no
// neighbours added.
TFamily FamilyOf(TTextEncoding e) {
  switch (e) {
    case TTextEncoding::Cp1250: case TTextEncoding::Cp1252: case TTextEncoding::Cp1254:
    case TTextEncoding::Cp1257: case TTextEncoding::Iso8859_1: case TTextEncoding::Iso8859_2:
    case TTextEncoding::Iso8859_15:
      return TFamily::Latin;
    case TTextEncoding::Cp1251: case TTextEncoding::Koi8R: case TTextEncoding::Koi8U:
    case TTextEncoding::Iso8859_5:
      return TFamily::Cyrillic;
    default:
      return TFamily::Other;
  }
}

// Keeps first-added order, which later decides ties.
void AddOnce(std::vector<TTextEncoding>& v, TTextEncoding e) {
  if (std::find(v.begin(), v.end(), e) == v.end()) v.push_back(e);
}

}  // namespace

void SetInterfaceLanguage(std::string languageCode) { InterfaceLanguageSlot() = std::move(languageCode); }
const std::string& InterfaceLanguage() { return InterfaceLanguageSlot(); }

TEncodingGuess DetectEncoding(std::string_view bytes, const std::vector<std::string>& hints, TTextEncoding fallback) {
  TEncodingGuess g;
  g.Encoding = fallback;
  int high = 0;
  // Counts bytes at or above 0x80; both the ASCII shortcut and the evidence threshold below rely
  // on this count.
  for (char c : bytes) high += static_cast<uint8_t>(c) >= 0x80;
  if (high == 0) return g;  // every encoding reads it alike
  // Text with high bytes that is valid UTF-8 is taken as UTF-8, and Sure stays true.
  if (IsValidUtf8(bytes)) {
    g.Encoding = TTextEncoding::Utf8;
    return g;
  }
  std::vector<TTextEncoding> hinted;
  // Hints are expanded in order, each language to its usual encodings, duplicates dropped.
  for (const std::string& h : hints)
    for (TTextEncoding e : EncodingsOfLanguage(h)) AddOnce(hinted, e);

  // The deleter frees the detector on every return path; if uchardet_new returns null, detection
  // is skipped and saidKnown stays false.
  std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> ud(uchardet_new(), uchardet_delete);
  TTextEncoding said = fallback;
  bool saidKnown = false;
  if (ud && uchardet_handle_data(ud.get(), bytes.data(), bytes.size()) == 0) {
    uchardet_data_end(ud.get());
    const char* name = uchardet_get_charset(ud.get());
    g.DetectorSaid = name ? name : "";
    // Not valid UTF-8 (checked above), whatever the detector says.
    saidKnown = !g.DetectorSaid.empty() && Map(g.DetectorSaid, said) && said != TTextEncoding::Utf8;
  }

  // The encodings in play, in order of preference on a tie.
  std::vector<TTextEncoding> order;
  // With a known answer: the answer first, then hinted encodings of its family, then every table
  // encoding of that family; an answer of family Other, such as Shift_JIS, stands alone.
  if (saidKnown) {
    AddOnce(order, said);
    for (TTextEncoding e : hinted)
      if (FamilyOf(e) == FamilyOf(said) && FamilyOf(e) != TFamily::Other) AddOnce(order, e);
    if (FamilyOf(said) != TFamily::Other)
      for (TTextEncoding e : AllTextEncodings())
        if (FamilyOf(e) == FamilyOf(said)) AddOnce(order, e);
  } else {
    // Without an answer: the hints, then the fallback, then windows-1252 and windows-1251.
    for (TTextEncoding e : hinted) AddOnce(order, e);
    AddOnce(order, fallback);
    for (TTextEncoding e : {TTextEncoding::Cp1252, TTextEncoding::Cp1251}) AddOnce(order, e);
  }
  // The comparison is strict, so on a tie the earlier encoding in order is kept.
  TTextEncoding best = order.front();
  int bestOdd = Oddness(best, bytes);
  for (TTextEncoding e : order) {
    const int odd = Oddness(e, bytes);
    if (odd < bestOdd) best = e, bestOdd = odd;
  }

  // Sure when uchardet answered and had enough to go on, or when every
  // other reader in play gives the same text.
  std::vector<TTextEncoding> others = hinted;
  // Rivals for certainty: the hints, the fallback, the detector's answer and code pages 1250, 1251
  // and 1252.
  AddOnce(others, fallback);
  if (saidKnown) AddOnce(others, said);
  for (TTextEncoding e : {TTextEncoding::Cp1250, TTextEncoding::Cp1251, TTextEncoding::Cp1252}) AddOnce(others, e);
  const std::string bestText = DecodeLenient(best, bytes);
  std::vector<TTextEncoding> differing;
  for (TTextEncoding e : others) {
    // A rival makes the result doubtful only when it scores no worse than best yet decodes to
    // different text.
    if (e == best || Oddness(e, bytes) > bestOdd) continue;
    if (DecodeLenient(e, bytes) != bestText) AddOnce(differing, e);
  }
  // A known detector answer with at least four high bytes counts as enough evidence, whatever the
  // rivals say.
  const bool enough = saidKnown && high >= 4;
  // Where a hinted encoding or the default reads the very same words, it is
  // the one named.
  for (TTextEncoding e : hinted)
    if (e != best && Oddness(e, bytes) == bestOdd && DecodeLenient(e, bytes) == bestText) {
      best = e;
      break;
    }
  // Identical readings are named after a hint first, then the fallback: if windows-1252 wins but
  // windows-1250 is hinted and reads the same bytes to the same text, windows-1250 is named.
  if (best != fallback && std::find(hinted.begin(), hinted.end(), best) == hinted.end() &&
      Oddness(fallback, bytes) == bestOdd && DecodeLenient(fallback, bytes) == bestText)
    best = fallback;
  g.Encoding = best;
  // When unsure, the pick is the first hinted encoding scoring zero, else the fallback, but never
  // one scoring worse than best; Candidates lists that pick, then best, then the differing rivals.
  if (!enough && !differing.empty()) {
    g.Sure = false;
    // A guess: the hinted reading that holds the text, else the default.
    g.Encoding = fallback;
    for (TTextEncoding e : hinted)
      if (Oddness(e, bytes) == 0) {
        g.Encoding = e;
        break;
      }
    if (Oddness(g.Encoding, bytes) > bestOdd) g.Encoding = best;
    g.Candidates.push_back(g.Encoding);
    AddOnce(g.Candidates, best);
    for (TTextEncoding e : differing) AddOnce(g.Candidates, e);
  }
  return g;
}
