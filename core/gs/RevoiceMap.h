// The Super Revoice map ("revoice.ini" and its ".srv" exports): the names of
// its sections, the hexadecimal value forms, and the copy between two maps.
// The pass and the setup window read values by the same rules here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TIniFile;

namespace revoice {

inline constexpr const char* kLevel1 = "STOPIEN1";
inline constexpr const char* kLevel2 = "STOPIEN2";
inline constexpr const char* kDrum = "DRUM";
inline constexpr const char* kGlobal = "GLOBAL";
// The sections in the order an export writes them.
inline constexpr const char* kSections[] = {kLevel1, kLevel2, kDrum, kGlobal};

// Key of a program (or drum kit) in the voice sections: six hex digits.
std::string ProgramKey(int program);
// Upper-case hexadecimal with at least `digits` digits.
std::string Hex(uint32_t value, int digits);
// A value read as "$" + text: false when missing or not a hexadecimal number
// of at most 8 digits.
bool ReadHex(const TIniFile& map, std::string_view section, std::string_view key, int& value);
int HexOr(const TIniFile& map, std::string_view section, std::string_view key, int fallback);

// A voice map entry VVMMLLPP: volume change in percent (a signed byte),
// bank select MSB and LSB, program.
struct TEntry {
  int Percent = 0;
  int Msb = 0, Lsb = 0, Program = 0;
  static TEntry Decode(uint32_t value);
  uint32_t Encode() const;
  std::string Text() const { return Hex(Encode(), 8); }
  // An entry with 0x80 or more in PP, MM or LL never replaces anything.
  bool Replaces() const { return Program < 128 && Msb < 128 && Lsb < 128; }
  bool operator==(const TEntry&) const = default;
};
// The entry of a program as the map holds it; a missing or unreadable value
// is `fallback`.
TEntry ReadEntry(const TIniFile& map, std::string_view section, int program, const TEntry& fallback);

// Export text: "[STOPIEN1]" and its key=value lines, then STOPIEN2, DRUM
// and GLOBAL the same way (CR LF line ends, as the program always wrote).
std::string ExportText(const TIniFile& map);
// Copies into `map` each of the four sections that `source` holds: the
// section's keys are erased (the section keeps its place) and every key of
// the source's section is written with at most the first 8 characters of its
// value.  Sections the source does not hold stay as they are.  Returns how
// many sections were copied.
int Import(TIniFile& map, const TIniFile& source);

}  // namespace revoice
