// The SysEx definition file and what it says about a Roland message.  One
// decoder turns a message's model, command and address into the section and
// key of its parameter, so the event list's names, the SysEx editor's pages
// and `solfex sysex` always agree on which definition a message has.
//
// Cells as everywhere: cell 2 holds n, the number of data bytes, cells 3 ..
// n + 2 the bytes after F0 (the last one F7).  A Roland message is 41, device,
// model, command, three address bytes, the value bytes, the checksum, F7.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EventTab.h"

class TIniFile;

namespace sysex {

// Data bytes actually present (the length cell may claim more than the record holds).
int DataCount(const TEventTab& e);

// What kind of parameter a keyed Roland address is.
enum class ParamKind {
  None,  // no key: short message or an address the file has no key form for
  Gs,    // 40 bb aa outside the part blocks
  Part,  // 40 1p-4p aa: a part parameter, the part left out of the key
  Drum,  // 41 mr nn with one value byte: drum setup of key nn
  Name,  // 41 m0 00 with twelve bytes: a drum map's name
};

struct TRolandKey {
  std::string Section = "TmpStr1";  // model and command, "4212" for a GS data set
  std::string Key = "TmpStr2";
  ParamKind Kind = ParamKind::None;
  int ValueCell = 0;   // first value byte; 0 when the message has none
  int ValueCount = 0;  // value bytes, up to the one before the checksum
  int DrumKey = -1;    // drum setup: the drum key (address byte 3)
};

// Section and key of a Roland message's parameter (for a message of more than
// nine data bytes; shorter ones keep the defaults).  Only bytes are read, so
// any event may be given.
TRolandKey RolandKeyOf(const TEventTab& e);

struct TDefinition {
  bool Found = false;
  bool HasValueForm = false;  // the value had a ':'
  std::string Name;      // the text before ':' (all of it without one)
  std::string ValueForm;  // up to 30 characters after ':'
};
// The key's definition; nothing found without a file.
TDefinition DefinitionOf(const TIniFile* def, const TRolandKey& key);

// Name of a Roland message in the event list: the definition's name with its
// ':' and the value shown as the definition reads it ("Reverb Macro:Hall 2",
// "Drum 36: Level:100"), "System Exclusive of Roland" when the file lacks it.
std::string RolandName(const TEventTab& e, const TIniFile* def);

// Value bytes as one number, big-endian 8 bits each; false when there are
// more bytes than fit (more than eight).
bool ReadValue(const TEventTab& e, int firstCell, int count, uint64_t& value);

// The range a definition's value form gives a value of `bytes` bytes ("28-58" with the
// middle shown as 0, "00+7F" as it is, anything else the full range).  Hi
// never passes what the bytes can carry (127, or 16383 for a 14-bit pair).
struct TRange {
  int Lo = 0;
  int Hi = 127;
  int Offset = 0;  // added for display: 0, -64 or -8192
};
TRange RangeOf(std::string_view form, int bytes);

// Hex text of the data bytes: two upper-case digits each, one blank between.
std::string HexText(const TEventTab& e);
// Data bytes typed as hex text: digits pair up, a lone digit before a blank or
// the end gets a leading 0, anything else is skipped; F7 is appended when the
// last byte is not F7 (an empty text gives just F7).
std::vector<int32_t> ParseHex(std::string_view text);
// The working copy of a message after its hex text changed: delta and status
// kept, data replaced.
void SetHex(TEventTab& e, std::string_view text);

// How far the definitions read a Roland message before it is applied.
enum class RolandReading {
  NotRoland,   // no Roland message (the first byte is not 41)
  Incomplete,  // under ten data bytes: no room for device, model ID, command,
               // the three address bytes, a value and the checksum
  Undefined,   // complete, but the definition file (or a missing one) has no entry for it
  Defined,
};
RolandReading ReadRoland(const TEventTab& e, const TIniFile* def);

// The definition file's own marker: only a file with [MAIN] TEST=1 names
// anything.  Returns `def` when it is marked, else null.
const TIniFile* UsableDefinitions(const TIniFile* def);

// The ready-made messages of [UNIVERSAL], in file order.
struct TReadyMessage {
  std::string Name;
  std::string Hex;
};
std::vector<TReadyMessage> ReadyMessages(const TIniFile* def);
// Indexes of the ready-made messages a filter leaves: all of them below two
// characters, else those whose lower-cased "name=hex" holds the filter.
std::vector<int> FilterReady(const std::vector<TReadyMessage>& all, std::string_view filter);

}  // namespace sysex
