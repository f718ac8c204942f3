/*
 * Chooses the editor page for a SysEx event from its bytes, reads that page's controls out of the
 * message, writes them back, and builds the report that `solfex sysex describe` prints. Decode
 * looks at cell 3: 7E leads to scale/octave tuning, 7F to the universal master and global reverb
 * or chorus messages, and 41 to a Roland parameter through the definition file. LoadPage and
 * WritePage both take the TDecoded that Decode returned for the same message and rely on the cells
 * it checked. Describe calls Decode and LoadPage itself and adds Roland details such as address,
 * meaning and checksum.
 */
#include "gs/SysExPages.h"

#include <algorithm>

#include "text/EventListText.h"
#include "files/IniFile.h"
#include "MidiSong.h"

namespace sysex {

// Indexed by the reverb type byte (cell 13). The "-" entries fill indexes 5 to 7, so type 8 reads
// "Hall GM".
const std::array<const char*, 9> kReverbTypes = {"Room S", "Room M", "Room L", "Hall M", "Hall L",
                                                 "-",      "-",      "-",      "Hall GM"};
// Indexed by the chorus type byte (cell 13), 0..5.
const std::array<const char*, 6> kChorusTypes = {"GM Chorus1", "GM Chorus2", "GM Chorus3",
                                                 "GM Chorus4", "FB Chorus",  "GM Flanger"};

namespace {
const char kHex[] = "0123456789ABCDEF";
std::string Hex2(int32_t v) { return {kHex[(v >> 4) & 0xF], kHex[v & 0xF]}; }

int32_t C(const TEventTab& e, int i) { return e[static_cast<size_t>(i)]; }
void Set(TEventTab& e, int i, int v) { e[static_cast<size_t>(i)] = v; }
// A MIDI data byte: 0..0x7F, high bit clear.
bool DataByte(int32_t v) { return v >= 0 && v <= 0x7F; }
int Clamp7(int v) { return std::clamp(v, 0, 127); }

// Universal global parameter control (7F dev 04 05 01 01 01 01 slot, then
// parameter and value pairs) of the reverb (slot 1) or chorus (slot 2), with
// its parameters 0.. in order.
bool GlobalParameters(const TEventTab& e, int slot, int pairs) {
  // Reverb (slot 1, two pairs) has n = 14: cell 12 = 0 and cell 13 the type, cell 14 = 1 and cell
  // 15 the time, F7 at cell 16. Chorus (five pairs) ends at cell 22 with n = 20.
  if (C(e, 5) != 0x04 || C(e, 6) != 0x05 || C(e, 7) != 1 || C(e, 8) != 1 || C(e, 9) != 1 || C(e, 10) != 1 ||
      C(e, 11) != slot)
    return false;
  for (int p = 0; p < pairs; ++p)
    if (C(e, 12 + 2 * p) != p || !DataByte(C(e, 13 + 2 * p))) return false;
  return true;
}

// The hex before "=" of a value list's line, as a number.
bool ListValue(const std::string& hex, uint64_t& value) {
  // Sixteen hex digits at most fit the 64-bit value.
  if (hex.empty() || hex.size() > 16) return false;
  uint64_t v = 0;
  for (char c : hex) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return false;
    v = v * 16 + static_cast<uint64_t>(d);
  }
  value = v;
  return true;
}

bool Printable(const TEventTab& e, int first, int count) {
  for (int i = first; i < first + count; ++i)
    if (C(e, i) < 0x20 || C(e, i) > 0x7E) return false;
  return true;
}

// The value a value-mode track bar shows: one byte as it is, two bytes as a
// 14-bit number; false when a byte is no data byte.
bool BarValue(const TEventTab& e, const TDecoded& d, int& value) {
  if (d.ValueBytes == 1 && DataByte(C(e, d.ValueCell))) {
    value = C(e, d.ValueCell);
    return true;
  }
  if (d.ValueBytes == 2 && DataByte(C(e, d.ValueCell)) && DataByte(C(e, d.ValueCell + 1))) {
    // The high byte counts 128 per step, so 40 00 gives 8192.
    value = C(e, d.ValueCell) * 128 + C(e, d.ValueCell + 1);
    return true;
  }
  return false;
}

void DecodeRoland(const TEventTab& e, const TIniFile* def, TDecoded& d) {
  const TRolandKey k = RolandKeyOf(e);
  // A message without a key form stays on the hex page.
  if (k.Kind == ParamKind::None) return;
  const TDefinition found = DefinitionOf(def, k);
  if (!found.Found) return;
  if (!found.HasValueForm) {
    // Without a value form, only a name entry whose bytes are all printable opens the name page;
    // any other entry stays on hex.
    if ((found.Name == "Patch Name" || found.Name == "Drum Name") && Printable(e, k.ValueCell, k.ValueCount)) {
      d.page = Page::Name;
      d.Caption = d.Name = found.Name;
      d.ValueCell = k.ValueCell;
      d.ValueBytes = k.ValueCount;
    }
    return;
  }
  // A name address that carries a value form gets no page.
  if (k.Kind == ParamKind::Name) return;
  TDecoded r;
  r.Name = found.Name;
  r.ValueForm = found.ValueForm;
  r.ValueCell = k.ValueCell;
  r.ValueBytes = k.ValueCount;
  if (!ReadValue(e, r.ValueCell, r.ValueBytes, r.Value)) return;  // too many bytes for one number
  if (k.Kind == ParamKind::Drum) {
    // The map chooser offers MAP1 and MAP2 only.
    if ((C(e, 8) >> 4) > 1 || !DataByte(C(e, 9))) return;
    r.page = Page::DS;
    r.Caption = "Drum " + std::to_string(C(e, 9)) + ": " + r.Name;
  } else {
    r.page = k.Kind == ParamKind::Part ? Page::MP : Page::GS;
    r.Caption = r.Name;
  }
  if (r.ValueForm.find('*') != std::string::npos) {
    r.ListMode = true;
    r.List = def->ReadSectionValues(r.ValueForm);
  } else {
    // A track bar holds one byte or a 14-bit pair; the drum page one byte.
    if (r.ValueBytes > (r.page == Page::DS ? 1 : 2)) return;
    const TRange range = RangeOf(r.ValueForm, r.ValueBytes);
    r.Lo = range.Lo;
    r.Hi = range.Hi;
    r.Offset = range.Offset;
    int v = 0;
    // A value outside the form's range, or a byte with its high bit set, stays on the hex page.
    if (!BarValue(e, r, v) || v < r.Lo || v > r.Hi) return;  // the bar could not show it
  }
  // `d` is replaced only after every check has passed, so each early return leaves the hex page.
  d = std::move(r);
}
}  // namespace

int PartToPosition(int nibble) {
  nibble &= 0xF;
  if (nibble == 0) return 9;
  // Nibble 0 gives 9 (channel 10), 1..9 give 0..8, and A..F give 10..15.
  return nibble <= 9 ? nibble - 1 : nibble;
}

int PositionToPart(int position) {
  position = std::clamp(position, 0, 15);
  // The inverse of PartToPosition: 9 gives part 0, 0 gives part 1, 10 gives part A.
  if (position == 9) return 0;
  return position < 9 ? position + 1 : position;
}

TDecoded Decode(const TEventTab& e, const TIniFile* def) {
  TDecoded d;
  const int n = DataCount(e);
  // At least four data bytes, SysEx status, and F7 as the last data byte at cell n + 2.
  if (n < 4 || e[1] != status::SysEx || C(e, n + 2) != 0xF7) return d;
  const int32_t first = C(e, 3);
  if (first == 0x7E) {
    // Scale/octave tuning: 7E dev 08 08 ff gg hh, twelve tunings, F7.
    if (n == 20 && C(e, 5) == 0x08 && C(e, 6) == 0x08 && DataByte(C(e, 7)) && DataByte(C(e, 8)) &&
        DataByte(C(e, 9)) && std::all_of(&e[10], &e[10] + 12, DataByte))
      d.page = Page::ScaleOctave;
  } else if (first == 0x7F) {
    // 7F dev 04 sub with two value bytes and F7 (n = 7). Only sub-IDs 1, 3 and 4 open the page,
    // and cell 8 is the byte its bar shows.
    if (n == 7 && C(e, 5) == 0x04 && (C(e, 6) == 1 || C(e, 6) == 3 || C(e, 6) == 4) && DataByte(C(e, 8))) {
      d.page = Page::Master;
      d.MasterKind = C(e, 6);
    } else if (n == 14 && GlobalParameters(e, 1, 2) && C(e, 13) < static_cast<int>(kReverbTypes.size())) {
      d.page = Page::GlobalReverb;
    } else if (n == 20 && GlobalParameters(e, 2, 5) && C(e, 13) < static_cast<int>(kChorusTypes.size())) {
      d.page = Page::GlobalChorus;
    }
  } else if (first == 0x41 && n > 9) {
    DecodeRoland(e, def, d);
  }
  return d;
}

TPageState LoadPage(const TEventTab& e, const TDecoded& d) {
  TPageState s;
  switch (d.page) {
    case Page::Hex: break;
    case Page::ScaleOctave:
      // Cell 9 supplies channels 1-7 (bits 0-6), cell 8 channels 8-14, and the low two bits of
      // cell 7 channels 15-16.
      s.Channels = static_cast<uint16_t>((C(e, 9) & 0x7F) | ((C(e, 8) & 0x7F) << 7) | ((C(e, 7) & 0x03) << 14));
      // Bars run -127..0, so a tuning byte of 64 sits at -64.
      for (int k = 0; k < 12; ++k) s.Tuning[static_cast<size_t>(k)] = -C(e, 10 + k);
      break;
    case Page::GlobalReverb:
      s.Type = C(e, 13);
      s.Levels[0] = C(e, 15);
      break;
    case Page::GlobalChorus:
      s.Type = C(e, 13);
      // Chorus levels are the values of pairs 1-4, at cells 15, 17, 19 and 21.
      for (int i = 0; i < 4; ++i) s.Levels[static_cast<size_t>(i)] = C(e, 15 + 2 * i);
      break;
    case Page::Master: s.Master = C(e, 8); break;
    case Page::Name:
      for (int i = 0; i < d.ValueBytes; ++i) s.Name += static_cast<char>(C(e, d.ValueCell + i));
      break;
    case Page::GS:
    case Page::MP:
    case Page::DS:
      if (d.ListMode) {
        uint64_t value = 0;
        const bool read = ReadValue(e, d.ValueCell, d.ValueBytes, value);
        // ListIndex stays -1 when the bytes do not read or no line's hex equals them.
        for (size_t i = 0; read && i < d.List.size(); ++i) {
          uint64_t v = 0;
          if (ListValue(d.List[i].first, v) && v == value) {
            s.ListIndex = static_cast<int>(i);
            break;
          }
        }
      } else {
        BarValue(e, d, s.Value);
      }
      // MP: the part nibble is the low half of cell 8.
      if (d.page == Page::MP) s.Channel = PartToPosition(C(e, 8));
      if (d.page == Page::DS) {
        s.Map = C(e, 8) >> 4;
        s.Note = C(e, 9);
      }
      break;
  }
  return s;
}

void WritePage(TEventTab& e, const TDecoded& d, const TPageState& s) {
  switch (d.page) {
    case Page::Hex: break;
    case Page::ScaleOctave:
      Set(e, 9, s.Channels & 0x7F);
      Set(e, 8, (s.Channels >> 7) & 0x7F);
      // Only the low two bits of cell 7 are channels; its other bits are kept.
      Set(e, 7, (C(e, 7) & 0xFC) | ((s.Channels >> 14) & 0x03));
      for (int k = 0; k < 12; ++k) Set(e, 10 + k, Clamp7(-s.Tuning[static_cast<size_t>(k)]));
      break;
    case Page::GlobalReverb:
      // A Type outside the table, such as -1 for nothing chosen, leaves cell 13.
      if (s.Type >= 0 && s.Type < static_cast<int>(kReverbTypes.size())) Set(e, 13, s.Type);
      Set(e, 15, Clamp7(s.Levels[0]));
      break;
    case Page::GlobalChorus:
      if (s.Type >= 0 && s.Type < static_cast<int>(kChorusTypes.size())) Set(e, 13, s.Type);
      for (int i = 0; i < 4; ++i) Set(e, 15 + 2 * i, Clamp7(s.Levels[static_cast<size_t>(i)]));
      break;
    case Page::Master: Set(e, 8, Clamp7(s.Master)); break;
    case Page::Name:
      for (int i = 0; i < d.ValueBytes; ++i) {
        // A shorter name is padded with blanks, a longer one cut to the value bytes, and any
        // non-printable character becomes a blank.
        const int c = static_cast<size_t>(i) < s.Name.size() ? static_cast<unsigned char>(s.Name[static_cast<size_t>(i)]) : ' ';
        Set(e, d.ValueCell + i, c >= 0x20 && c <= 0x7E ? c : ' ');
      }
      break;
    case Page::GS:
    case Page::MP:
    case Page::DS:
      if (d.ListMode) {
        uint64_t v = 0;
        if (s.ListIndex >= 0 && static_cast<size_t>(s.ListIndex) < d.List.size() &&
            ListValue(d.List[static_cast<size_t>(s.ListIndex)].first, v) && d.ValueBytes <= 8 &&
            (d.ValueBytes == 8 || v >> (8 * d.ValueBytes) == 0)) {
          // Big-endian over the value bytes, as it was read; a byte a message
          // cannot carry keeps the old value.
          bool fits = true;
          // Every byte must be a data byte: a list value 0x80 in one byte leaves the cell
          // unchanged.
          for (int i = 0; i < d.ValueBytes; ++i) fits = fits && ((v >> (8 * (d.ValueBytes - 1 - i))) & 0xFF) <= 0x7F;
          for (int i = 0; fits && i < d.ValueBytes; ++i)
            Set(e, d.ValueCell + i, static_cast<int>((v >> (8 * (d.ValueBytes - 1 - i))) & 0xFF));
        }
      } else if (d.ValueBytes == 1) {
        Set(e, d.ValueCell, Clamp7(s.Value));
      } else if (d.ValueBytes == 2) {
        const int v = std::clamp(s.Value, 0, 16383);
        // The 14-bit split: 8192 gives 40 00 and 16383 gives 7F 7F.
        Set(e, d.ValueCell, v >> 7);
        Set(e, d.ValueCell + 1, v & 0x7F);
      }
      // Only the part nibble changes; the high nibble of cell 8 stays.
      if (d.page == Page::MP) Set(e, 8, (C(e, 8) & 0xF0) | PositionToPart(s.Channel));
      if (d.page == Page::DS) {
        // Only MAP1 or MAP2 is written into the high nibble, which is all the page decodes.
        if (s.Map == 0 || s.Map == 1) Set(e, 8, s.Map * 16 | (C(e, 8) & 0x0F));
        Set(e, 9, Clamp7(s.Note));
      }
      break;
  }
}

TDescription Describe(const TEventTab& e, const TIniFile* def) {
  TDescription out;
  const int n = DataCount(e);
  const TDecoded d = Decode(e, def);
  const TPageState s = LoadPage(e, d);
  // Roland messages are described from the definition file directly, so a message that opens no
  // page still gets a name and a meaning.
  if (n >= 4 && C(e, 3) == 0x41) {
    const TRolandKey k = RolandKeyOf(e);
    const TDefinition found = DefinitionOf(def, k);
    if (n > 9) {
      // The address cells 7 to 9, e.g. "40 11 15".
      out.Address = Hex2(C(e, 7)) + " " + Hex2(C(e, 8)) + " " + Hex2(C(e, 9));
      for (int i = 0; i < k.ValueCount; ++i) out.Value += (i ? " " : "") + Hex2(C(e, k.ValueCell + i));
    }
    out.Part = evlist::GsPartLabel(e);
    out.Known = found.Found;
    out.Name = !found.Found ? "unknown"
               : k.Kind == ParamKind::Drum ? "Drum " + std::to_string(k.DrumKey) + ": " + found.Name
                                           : found.Name;
    if (found.HasValueForm && k.ValueCount > 0) {
      if (found.ValueForm.find('*') != std::string::npos) {
        std::string hex;
        for (int i = 0; i < k.ValueCount; ++i) hex += Hex2(C(e, k.ValueCell + i));
        // A value missing from the list is named by its section, "not in " followed by the form.
        out.Meaning = def->ValueExists(found.ValueForm, hex) ? def->ReadString(found.ValueForm, hex) : "not in " + found.ValueForm;
      } else if (k.ValueCount <= 2) {
        TDecoded bar;
        bar.ValueCell = k.ValueCell;
        bar.ValueBytes = k.ValueCount;
        const TRange range = RangeOf(found.ValueForm, k.ValueCount);
        int v = 0;
        if (BarValue(e, bar, v)) {
          // With "28-58" and one byte, 0x30 shows "-16" and 0x60 shows "32 (outside -24..24)".
          out.Meaning = std::to_string(v + range.Offset);
          if (v < range.Lo || v > range.Hi)
            out.Meaning += " (outside " + std::to_string(range.Lo + range.Offset) + ".." +
                           std::to_string(range.Hi + range.Offset) + ")";
        } else {
          out.Meaning = "not a data byte";
        }
      }
    } else if (d.page == Page::Name) {
      out.Meaning = "\"" + s.Name + "\"";
    }
    if (n > 6) {
      TEventTab fixed = e;
      // The expected checksum comes from a copy passed through FixRolandChecksum, so the event
      // itself keeps its stored byte.
      TMidiSong::FixRolandChecksum(fixed);
      out.ChecksumHave = C(e, n + 1);
      out.ChecksumWant = C(fixed, n + 1);
      out.Checksum = out.ChecksumHave == out.ChecksumWant ? TDescription::Sum::Right : TDescription::Sum::Wrong;
    }
    return out;
  }
  out.Name = evlist::SysExName(e, nullptr);
  if (n >= 4 && C(e, 3) == 0x7F) {
    // The event list names these by their length; here the page decoder,
    // which reads the sub-IDs too, has the last word.
    static const char* const kMaster[5] = {"", "Universal Master Volume", "", "Universal Master Fine Tune",
                                           "Universal Master Coarse Tune"};
    // MasterKind is 1, 3 or 4 on the master page, the filled entries of kMaster.
    out.Name = d.page == Page::Master         ? kMaster[d.MasterKind]
               : d.page == Page::GlobalReverb ? "Universal Global Reverb"
               : d.page == Page::GlobalChorus ? "Universal Global Chorus"
                                              : "Universal Real Time Messages";
  }
  // The event list's generic name counts as unknown.
  out.Known = out.Name != "System Exclusive";
  if (!out.Known) out.Name = "unknown";
  auto signedText = [](int v) { return (v > 0 ? "+" : "") + std::to_string(v); };
  switch (d.page) {
    case Page::Master:
      out.Value = Hex2(C(e, 8));
      // Volume shows its byte as it is; both tunings show it centred on 64, e.g. 0x40 gives "0".
      out.Meaning = d.MasterKind == 1 ? std::to_string(s.Master) : signedText(s.Master - 64);
      break;
    case Page::GlobalReverb:
      out.Value = Hex2(s.Type) + " " + Hex2(s.Levels[0]);
      out.Meaning = std::string(kReverbTypes[static_cast<size_t>(s.Type)]) + ", time " + std::to_string(s.Levels[0]);
      break;
    case Page::GlobalChorus:
      out.Value = Hex2(s.Type);
      for (int l : s.Levels) out.Value += " " + Hex2(l);
      out.Meaning = std::string(kChorusTypes[static_cast<size_t>(s.Type)]) + ", rate " + std::to_string(s.Levels[0]) +
                    ", depth " + std::to_string(s.Levels[1]) + ", feedback " + std::to_string(s.Levels[2]) +
                    ", send to reverb " + std::to_string(s.Levels[3]);
      break;
    case Page::ScaleOctave: {
      static const char* const kNotes[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
      std::string channels;
      for (int c = 0; c < 16; ++c)
        if ((s.Channels >> c) & 1) channels += (channels.empty() ? "" : ",") + std::to_string(c + 1);
      out.Meaning = "channels " + (channels.empty() ? std::string("none") : channels) + ";";
      for (int k = 0; k < 12; ++k) {
        out.Value += (k ? " " : "") + Hex2(-s.Tuning[static_cast<size_t>(k)]);
        // The tuning byte is shown again centred on 64, so 0x42 reads "+2".
        out.Meaning += std::string(" ") + kNotes[k] + " " + signedText(-s.Tuning[static_cast<size_t>(k)] - 64);
      }
      break;
    }
    default: break;
  }
  return out;
}

}  // namespace sysex
