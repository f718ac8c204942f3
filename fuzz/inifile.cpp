// Any bytes as an INI data file, read the way the program reads its data
// files, and as a SysEx definition file: its ready-made messages and a message
// of every page decoded against it.  Nothing may crash, a page must give its
// message back unchanged when nothing is edited, and a file written out must
// read back with the same sections and values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/IniFile.h"
#include "gs/InstrumentDef.h"
#include "MidiSong.h"
#include "gs/SysExDef.h"
#include "gs/SysExPages.h"

namespace {
TEventTab Msg(std::vector<int32_t> bytes) {
  TEventTab e{0, status::SysEx, static_cast<int32_t>(bytes.size())};
  e.insert(e.end(), bytes.begin(), bytes.end());
  return e;
}

void Check(const TEventTab& e, const TIniFile& def) {
  (void)sysex::RolandName(e, &def);
  (void)sysex::Describe(e, &def);
  const sysex::TDecoded d = sysex::Decode(e, &def);
  TEventTab copy = e;
  sysex::WritePage(copy, d, sysex::LoadPage(copy, d));
  if (copy != e) std::abort();
  // Whatever the controls hold, no written data byte leaves 0-127 unless it was there.
  sysex::TPageState wild;
  wild.Value = 1 << 20;
  wild.ListIndex = static_cast<int>(d.List.size()) - 1;
  wild.Channel = 99;
  wild.Map = 7;
  wild.Note = 300;
  wild.Type = 40;
  wild.Master = -5;
  sysex::WritePage(copy, d, wild);
  for (size_t i = 3; i < copy.size(); ++i)
    if (copy[i] != e[i] && (copy[i] < 0 || copy[i] > 0x7F)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TIniFile ini;
  ini.LoadFromString(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& section : ini.ReadSections()) {
    for (const auto& [key, value] : ini.ReadSectionValues(section)) {
      (void)ini.ReadInteger(section, key, 0);
      (void)InstrumentDefFile::ParseLayers(value);
    }
  }
  TIniFile again;
  again.LoadFromString(ini.ToString());
  if (again.ReadSections() != ini.ReadSections()) std::abort();
  for (const std::string& section : ini.ReadSections())
    if (again.ReadSectionValues(section) != ini.ReadSectionValues(section)) std::abort();

  for (const sysex::TReadyMessage& m : sysex::ReadyMessages(&ini)) {
    TEventTab e{0, status::SysEx, 0};
    sysex::SetHex(e, m.Hex);
    TMidiSong::FixRolandChecksum(e);
    Check(e, ini);
  }
  const std::vector<int32_t> kinds[] = {
      {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x01, 0x19, 0xF7},
      {0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0B, 0xF7},
      {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x00, 0x01, 0x05, 0x29, 0xF7},
      {0x41, 0x10, 0x42, 0x12, 0x41, 0x12, 0x24, 0x64, 0x25, 0xF7},
      {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x3C, 0xF7},
      {0x41, 0x10, 0x42, 0x12, 0x41, 0x00, 0x00, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 0x00, 0xF7},
  };
  for (const std::vector<int32_t>& k : kinds) Check(Msg(k), ini);
  return 0;
}
