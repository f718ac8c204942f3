/*
 * Reads and writes the hexadecimal values of a voice map held in a TIniFile. Keys and values are
 * formatted in printf-style hex, values are parsed digit by digit, and an entry packs four bytes
 * into one 32-bit word. Whole sections can be exported as text or copied from another map.
 */
#include "gs/RevoiceMap.h"

#include "Format.h"
#include "files/IniFile.h"

namespace revoice {

std::string ProgramKey(int program) { return Format("%06X", program); }

std::string Hex(uint32_t value, int digits) { return Format("%0*X", digits, value); }

bool ReadHex(const TIniFile& map, std::string_view section, std::string_view key, int& value) {
  const std::string text = map.ReadString(section, key);
  // An empty value or one of more than 8 digits fails, so the digits always fit in 32 bits; both
  // letter cases are accepted.
  if (text.empty() || text.size() > 8) return false;
  uint32_t v = 0;
  for (char c : text) {
    const int d = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  // Eight digits can go past INT_MAX; ReadEntry casts back to uint32_t, so FF0A0005 still decodes
  // to Percent -1, Msb 10, Lsb 0, Program 5.
  value = static_cast<int>(v);
  return true;
}

int HexOr(const TIniFile& map, std::string_view section, std::string_view key, int fallback) {
  int v = 0;
  return ReadHex(map, section, key, v) ? v : fallback;
}

TEntry TEntry::Decode(uint32_t v) {
  TEntry e;
  // The top byte goes through uint8_t to int8_t, so 0x80-0xFF become negative percents.
  e.Percent = static_cast<int8_t>(static_cast<uint8_t>((v >> 24) & 0xFF));
  e.Msb = static_cast<int>((v >> 16) & 0xFF);
  e.Lsb = static_cast<int>((v >> 8) & 0xFF);
  e.Program = static_cast<int>(v & 0xFF);
  return e;
}

uint32_t TEntry::Encode() const {
  return (static_cast<uint32_t>(static_cast<uint8_t>(static_cast<int8_t>(Percent))) << 24) |
         (static_cast<uint32_t>(Msb & 0xFF) << 16) | (static_cast<uint32_t>(Lsb & 0xFF) << 8) |
         static_cast<uint32_t>(Program & 0xFF);
}

TEntry ReadEntry(const TIniFile& map, std::string_view section, int program, const TEntry& fallback) {
  int v = 0;
  return ReadHex(map, section, ProgramKey(program), v) ? TEntry::Decode(static_cast<uint32_t>(v)) : fallback;
}

std::string ExportText(const TIniFile& map) {
  std::string out;
  for (const char* section : kSections) {
    out += "[" + std::string(section) + "]\r\n";
    for (const auto& [key, value] : map.ReadSectionValues(section)) out += key + "=" + value + "\r\n";
  }
  return out;
}

int Import(TIniFile& map, const TIniFile& source) {
  int copied = 0;
  for (const char* section : kSections) {
    if (!source.SectionExists(section)) continue;
    // Key by key, so that the section stays where it is in the file.
    for (const std::string& key : map.ReadSection(section))
      while (map.ValueExists(section, key)) map.DeleteKey(section, key);
    for (const auto& [key, value] : source.ReadSectionValues(section))
      map.WriteString(section, key, value.substr(0, 8));
    ++copied;
  }
  return copied;
}

}  // namespace revoice
