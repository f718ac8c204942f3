/*
 * Turns the bytes of a SysEx event into the section and key of a Roland parameter, reads that
 * key's entry in the definition file, and builds the event list's name from it. It also converts
 * between a message and its hex text, and reads the ready-made messages and the file's marker.
 * RolandKeyOf must run before DefinitionOf, because the key it builds is what the lookup uses, and
 * both RolandName and ReadRoland follow that order. DataCount keeps every cell read within the
 * record.
 */
#include "gs/SysExDef.h"

#include <algorithm>
#include <cstdio>

#include "files/IniFile.h"
#include "SongContainer.h"

namespace sysex {
namespace {
const char kHex[] = "0123456789ABCDEF";

// Only the low eight bits of `v` are shown, so 0x1AB gives "AB".
std::string Hex2(int32_t v) { return {kHex[(v >> 4) & 0xF], kHex[v & 0xF]}; }

// The length of a key: two digits, more for a message longer than 255 bytes
// so that it can never pass for a short one.
std::string HexLength(int n) {
  char buf[16];
  // "%02X" pads to two digits but never cuts: 10 gives "0A", 300 gives "12C".
  std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(n));
  return buf;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A whole hex number of at most six digits; false for anything else.
bool ParseHexNumber(std::string_view text, int& value) {
  // Six digits at most keep the result below 16^6, well inside an int.
  if (text.empty() || text.size() > 6) return false;
  int v = 0;
  for (char c : text) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    v = v * 16 + d;
  }
  value = v;
  return true;
}

// Lowers ASCII letters only; other bytes pass unchanged.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}
}  // namespace

int DataCount(const TEventTab& e) {
  // A record of 8 cells whose length cell says 10 gives 5, the cells 3..7 it holds; a negative
  // length gives 0.
  if (e.size() < 3 || e[2] < 0) return 0;
  return static_cast<int>(std::min<size_t>(static_cast<size_t>(e[2]), e.size() - 3));
}

TRolandKey RolandKeyOf(const TEventTab& e) {
  TRolandKey k;
  const int n = DataCount(e);
  // Cell 3 is the maker byte, cells 5 and 6 model and command, cells 7 to 9 the address; ten data
  // bytes hold at least one value byte.
  if (n <= 9 || e[1] != status::SysEx || e[3] != 0x41) return k;
  const int32_t model = e[5], command = e[6], a1 = e[7], a2 = e[8], a3 = e[9];
  k.Section = Hex2(model) + Hex2(command);
  k.ValueCell = 10;
  k.ValueCount = n - 9;  // cells 10 .. n; the checksum and F7 follow
  if (a1 == 0x40 && a2 >= 0x10 && a2 <= 0x4F) {
    // Example: 41 10 42 12 40 11 15 vv sum F7 has n = 10, so Section "4212" and Key "0A1N15". The
    // part digit 1 becomes "N", so all parts share one key.
    k.Key = HexLength(n) + kHex[a2 >> 4] + "N" + Hex2(a3);
    k.Kind = ParamKind::Part;
  } else if (a1 == 0x40) {
    k.Key = HexLength(n) + Hex2(a2) + Hex2(a3);
    k.Kind = ParamKind::Gs;
  } else if (a1 == 0x41 && n == 10) {
    // A drum setup address keeps its key number out of the key ("RR") and in DrumKey, so every
    // drum key shares one entry.
    k.Key = HexLength(n) + Hex2(a2) + "RR";
    k.Kind = ParamKind::Drum;
    k.DrumKey = a3;
  } else if (a1 == 0x41 && n == 21) {
    k.Key = HexLength(n) + Hex2(a2) + Hex2(a3);
    k.Kind = ParamKind::Name;
  }
  return k;
}

TDefinition DefinitionOf(const TIniFile* def, const TRolandKey& key) {
  TDefinition d;
  if (!def || !def->ValueExists(key.Section, key.Key)) return d;
  d.Found = true;
  const std::string value = def->ReadString(key.Section, key.Key);
  const size_t colon = value.find(':');
  if (colon == std::string::npos) {
    d.Name = value;
    return d;
  }
  d.HasValueForm = true;
  d.Name = value.substr(0, colon);
  // At most 30 characters of the form are kept.
  d.ValueForm = value.substr(colon + 1, 30);
  return d;
}

std::string RolandName(const TEventTab& e, const TIniFile* def) {
  const TRolandKey k = RolandKeyOf(e);
  const TDefinition d = DefinitionOf(def, k);
  if (!d.Found) return "System Exclusive of Roland";
  const std::string prefix = k.Kind == ParamKind::Drum ? "Drum " + std::to_string(k.DrumKey) + ": " : "";
  if (!d.HasValueForm) return prefix + d.Name;
  std::string hex;
  // The `c > 0` test stops a key without value bytes (ValueCell 0) from reading any cell.
  for (int c = k.ValueCell; c > 0 && c < k.ValueCell + k.ValueCount; ++c) hex += Hex2(e[static_cast<size_t>(c)]);
  std::string shown;
  if (d.ValueForm.find('*') != std::string::npos) {
    // A form with '*' names a list section whose keys are the value bytes in hex, e.g. "01"; a
    // value missing there shows as empty.
    shown = def->ReadString(d.ValueForm, hex, "");
  } else if (hex.size() == 2) {
    int v = e[10];
    // A '-' form centres one byte on 64, so 0x40 reads as 0.
    if (d.ValueForm.find('-') != std::string::npos) v -= 64;
    shown = std::to_string(v);
  } else if (hex.size() == 4) {
    // Two value bytes are one 14-bit number, centred on 8192 by a '-' form; other lengths show no
    // number.
    int v = (e[10] & 0x7F) * 128 + (e[11] & 0x7F);
    if (d.ValueForm.find('-') != std::string::npos) v -= 8192;
    shown = std::to_string(v);
  }
  return prefix + d.Name + ":" + shown;
}

bool ReadValue(const TEventTab& e, int firstCell, int count, uint64_t& value) {
  // Eight bytes at most fit the 64-bit result; zero bytes give 0 and true.
  if (count < 0 || count > 8 || firstCell < 0 || static_cast<size_t>(firstCell + count) > e.size()) return false;
  uint64_t v = 0;
  // Big-endian: the cells 01 02 give 0x0102.
  for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<uint64_t>(e[static_cast<size_t>(firstCell + i)] & 0xFF);
  value = v;
  return true;
}

TRange RangeOf(std::string_view form, int bytes) {
  // One value byte carries 0..127, a 14-bit pair 0..16383.
  const int max = bytes == 2 ? 16383 : 127;
  TRange r;
  r.Hi = max;
  size_t sep = form.find('-');
  const bool middle = sep != std::string_view::npos;
  if (!middle) sep = form.find('+');
  if (sep == std::string_view::npos) return r;  // the full range as it is
  // "28-58" with one byte: Lo 0x28 = 40, Hi 0x58 = 88, Offset -64, shown as -24..24. A '+' form
  // keeps Offset 0.
  if (middle) r.Offset = bytes == 2 ? -8192 : -64;
  int lo = 0, hi = max;
  // A side that does not read as hex falls back to the end of the full range.
  if (!ParseHexNumber(form.substr(0, sep), lo)) lo = 0;
  if (!ParseHexNumber(form.substr(sep + 1), hi)) hi = max;
  r.Lo = std::clamp(lo, 0, max);
  r.Hi = std::clamp(hi, 0, max);
  // A reversed form such as "58-28" gives the same range as "28-58".
  if (r.Lo > r.Hi) std::swap(r.Lo, r.Hi);
  return r;
}

std::string HexText(const TEventTab& e) {
  const int n = DataCount(e);
  std::string out;
  out.reserve(static_cast<size_t>(n) * 3);
  for (int i = 0; i < n; ++i) {
    if (i) out += ' ';
    out += Hex2(e[static_cast<size_t>(3 + i)]);
  }
  return out;
}

std::vector<int32_t> ParseHex(std::string_view text) {
  std::vector<int32_t> bytes;
  int pending = -1;
  for (char c : text) {
    const int d = HexDigit(c);
    if (d >= 0) {
      // Two digits in a row make a byte, so "4110" gives 41 10, and "41 1 2F" gives 41 01 2F.
      if (pending < 0) {
        pending = d;
      } else {
        bytes.push_back(pending * 16 + d);
        pending = -1;
      }
    } else if (c == ' ' && pending >= 0) {
      bytes.push_back(pending);
      pending = -1;
    }
  }
  if (pending >= 0) bytes.push_back(pending);
  // The closing F7 is added only when the last byte is not already F7.
  if (bytes.empty() || bytes.back() != 0xF7) bytes.push_back(0xF7);
  return bytes;
}

void SetHex(TEventTab& e, std::string_view text) {
  const std::vector<int32_t> bytes = ParseHex(text);
  // A record too short to hold them gets delta 0 and SysEx status.
  const int32_t delta = e.size() > 0 ? e[0] : 0;
  const int32_t st = e.size() > 1 ? e[1] : status::SysEx;
  e.resize(0, 0);
  e.reserve(3 + bytes.size());
  e.push_back(delta);
  e.push_back(st);
  // The length cell is the new byte count, with the F7 that ParseHex adds.
  e.push_back(static_cast<int32_t>(bytes.size()));
  for (int32_t b : bytes) e.push_back(b);
}

RolandReading ReadRoland(const TEventTab& e, const TIniFile* def) {
  // The checks come in this order so that a short or non-SysEx record reads NotRoland before any
  // length test.
  if (e.size() < 4 || e[1] != status::SysEx || DataCount(e) < 1 || e[3] != 0x41) return RolandReading::NotRoland;
  if (DataCount(e) < 10) return RolandReading::Incomplete;
  return DefinitionOf(def, RolandKeyOf(e)).Found ? RolandReading::Defined : RolandReading::Undefined;
}

const TIniFile* UsableDefinitions(const TIniFile* def) {
  // The marker is read as a bool with false as default, so a file without [MAIN] TEST names
  // nothing.
  return def && def->ReadBool("MAIN", "TEST", false) ? def : nullptr;
}

std::vector<TReadyMessage> ReadyMessages(const TIniFile* def) {
  std::vector<TReadyMessage> out;
  // No file gives an empty list.
  if (!def) return out;
  for (auto& [name, hex] : def->ReadSectionValues("UNIVERSAL")) out.push_back({name, hex});
  return out;
}

std::vector<int> FilterReady(const std::vector<TReadyMessage>& all, std::string_view filter) {
  std::vector<int> out;
  const std::string f = Lower(std::string(filter));
  for (size_t i = 0; i < all.size(); ++i)
    if (f.size() < 2 || Lower(all[i].Name + "=" + all[i].Hex).find(f) != std::string::npos)
      out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace sysex
