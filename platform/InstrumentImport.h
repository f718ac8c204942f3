// Instrument definition files that users already have: Cakewalk .ins files
// and MIDNAM (.midnam) documents, read into voices and drum kits, listed as
// the `solfex instruments` command prints them, and turned into the
// program's own definition text (gs/InstrumentDef.h) and drum key names, so
// that every window names voices and drum keys from them.
//
// .ins: CP1252 text, CRLF or LF; parts ".Patch Names", ".Note Names",
// ".Instrument Definitions" (also written "[Patch Names]" ...), lists of
// number=name with BasedOn=, instruments with Patch[bank]=, Key[bank,program]=,
// Drum[bank,program]=1 and BankSelMethod= (0 MSB*128+LSB, 1 MSB only, 2 LSB
// only, 3 program change only); * stands for any bank or program.  A patch
// list numbered 1-128 (128 present, 0 absent) is read as 0-127.
// MIDNAM: PatchBank with the ControlChange 0 and 32 of its MIDICommands and a
// PatchNameList (its own or by UsesPatchNameList), Patch with ProgramChange
// (or its PatchMIDICommands' ProgramChange, else Number), NoteNameList and a
// patch's UsesNoteNameList for its drum kit.  QXmlStreamReader reads the XML.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace instruments {

struct TPatch {
  int Msb = -1, Lsb = -1;  // -1: the byte is not set
  int Program = 0;         // 0-127 as sent
  std::string Name;        // UTF-8
};

struct TDrumKit {
  int Msb = -1, Lsb = -1, Program = 0;
  std::string Name;                              // the kit's patch name
  std::vector<std::pair<int, std::string>> Keys;  // key 0-127, name (UTF-8)
};

struct TInstrument {
  std::string Name;
  std::vector<TPatch> Patches;
  std::vector<TDrumKit> Kits;
};

struct TImport {
  std::vector<TInstrument> Instruments;
  int ErrorLine = 0;  // 1-based, 0 for the file as a whole
  std::string Error;  // empty when read
};

// Files larger than this are refused before they are read.
constexpr size_t kMaxFileBytes = size_t{8} << 20;

bool ReadIns(std::string_view bytes, TImport& out);
bool ReadMidnam(std::string_view bytes, TImport& out);
// By the file's extension (.ins, .midnam, .midnm); false with Error set.
bool ReadFile(const std::string& path, TImport& out);
bool IsImportable(const std::string& path);

// "patch\tINSTRUMENT\tMSB\tLSB\tPROGRAM\tNAME" and
// "drum\tINSTRUMENT\tMSB\tLSB\tPROGRAM\tKEY\tNAME" lines, * for a byte not set.
std::vector<std::string> Listing(const TInstrument& instrument);

// The program's definition text for the instrument (bank MSB*128+LSB, a byte
// not set as 0), naming its drum key maps "<prefix><kit>"; and the drum key
// names of those maps, as drumkey.ini sections.  Names in code page 1250.
std::string DefinitionText(const TInstrument& instrument, const std::string& prefix);
std::string DrumKeyText(const TInstrument& instrument, const std::string& prefix);

// The instrument a setting names: "FILE" or "FILE#INSTRUMENT".
std::pair<std::string, std::string> SplitSetting(const std::string& setting);

}  // namespace instruments
