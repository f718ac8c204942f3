// The pages of the SysEx editor as plain data: which page a message opens on
// (Decode), what the page's controls show (LoadPage) and how they are written
// back into the message (WritePage).  The window only moves these values in
// and out of its controls, and `solfex sysex describe` reads the same ones.
//
// A page is offered only when every byte it stands for is there: the maker,
// model and address bytes of its kind of message, and values its controls can
// hold.  Anything else opens on the hex page, which changes nothing by itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "EventTab.h"
#include "gs/SysExDef.h"

class TIniFile;

namespace sysex {

// In the order of the editor's page control.
enum class Page { Hex, ScaleOctave, GlobalReverb, GlobalChorus, Master, GS, MP, Name, DS };

// The fixed choices of the universal pages.
extern const std::array<const char*, 9> kReverbTypes;
extern const std::array<const char*, 6> kChorusTypes;

struct TDecoded {
  Page page = Page::Hex;
  std::string Caption;  // GS, MP, Name and DS pages: the parameter's caption
  std::string Name;     // the definition's name
  std::string ValueForm;  // how its value reads: "00+7F", "28-58", "*List"
  uint64_t Value = 0;   // value bytes, big-endian 8 bits each
  int ValueBytes = 0;
  int ValueCell = 0;
  int Offset = 0;       // display offset of value mode: 0, -64 or -8192
  // Value mode: the track bar's range.  List mode: the lines of the value
  // list (hex value, label) instead.
  bool ListMode = false;
  int Lo = 0, Hi = 127;
  std::vector<std::pair<std::string, std::string>> List;
  int MasterKind = 0;  // master page: 1 volume, 3 fine tune, 4 coarse tune
};

// The page a message opens on; definition pages need the definition file
// (null: none of them appear).
TDecoded Decode(const TEventTab& e, const TIniFile* def);

// What the controls of a page hold, in the units of the controls.
struct TPageState {
  // Scale/octave: bit k = channel k + 1; track bar positions -127..0, C to B.
  uint16_t Channels = 0;
  std::array<int, 12> Tuning{};
  // Reverb: Type and Levels[0] (time).  Chorus: Type and Levels = rate,
  // depth, feedback, send to reverb.  Type -1: nothing chosen.
  int Type = -1;
  std::array<int, 4> Levels{};
  int Master = 0;  // the master page's one bar
  // GS, MP, DS: the track bar's position (value mode) or the chosen line of
  // the list (list mode; -1 when the value is none of the list's).
  int Value = 0;
  int ListIndex = -1;
  int Channel = 0;  // MP: track bar position 0-15 (position 9 is MIDI channel 10)
  int Map = 0;      // DS: 0 MAP1, 1 MAP2
  int Note = 0;     // DS: the drum key
  std::string Name; // name page: the characters
};

// The controls of the decoded page, read from the message.
TPageState LoadPage(const TEventTab& e, const TDecoded& d);
// Writes the controls of the decoded page into the message (the checksum is
// left to FixRolandChecksum).  A choice of nothing, or a value whose bytes a
// message cannot carry, leaves the bytes it would have written as they were.
void WritePage(TEventTab& e, const TDecoded& d, const TPageState& s);

// MP page: the part nibble of a GS part address and the channel track bar's
// position (channel - 1): part 0 is MIDI channel 10, parts 1-9 channels 1-9,
// A-F channels 11-16.
int PartToPosition(int nibble);
int PositionToPart(int position);

// What `solfex sysex describe` prints about one message.
struct TDescription {
  std::string Name;     // the definition's name (Roland) or the event list's name; "unknown"
  bool Known = false;
  std::string Address;  // Roland with an address: "40 11 15"
  std::string Part;     // GS part label ("1".."16", "MAP1") or empty
  std::string Value;    // the value bytes in hex
  std::string Meaning;  // what the value means, empty when nothing says
  enum class Sum { None, Right, Wrong } Checksum = Sum::None;
  int ChecksumHave = 0, ChecksumWant = 0;
};
TDescription Describe(const TEventTab& e, const TIniFile* def);

}  // namespace sysex
