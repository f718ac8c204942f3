// The SysEx editor's pages as data: the address decoder shared with the event
// list, the choice of page, the page encoder, the hex text, and the SysEx
// definition file that ships with the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "text/EventListText.h"
#include "files/IniFile.h"
#include "gs/InstrumentDef.h"
#include "MidiSong.h"
#include "SongBuilder.h"
#include "gs/SysExDef.h"
#include "gs/SysExPages.h"
#include "TestEngine.h"

using sysex::Page;

namespace {

// A SysEx event from its data bytes (the bytes after F0, F7 included).
TEventTab Msg(std::vector<int32_t> bytes) {
  // SysEx cell layout: first cell 0, status, data byte count, then the data bytes; SetHex keeps
  // the first cell and rewrites the count.
  TEventTab e{0, status::SysEx, static_cast<int32_t>(bytes.size())};
  e.insert(e.end(), bytes.begin(), bytes.end());
  return e;
}
// Skips the three leading cells, giving the data bytes with the final F7.
std::vector<int32_t> Bytes(const TEventTab& e) { return {e.begin() + 3, e.end()}; }

// A GS data set 41 10 42 12 a1 a2 a3 value... with its checksum.
TEventTab Gs(int a1, int a2, int a3, std::vector<int32_t> value) {
  std::vector<int32_t> b{0x41, 0x10, 0x42, 0x12, a1, a2, a3};
  b.insert(b.end(), value.begin(), value.end());
  // A 0 placeholder for the checksum, which FixRolandChecksum then fills, so every Gs message
  // carries a right checksum.
  b.push_back(0);
  b.push_back(0xF7);
  TEventTab e = Msg(b);
  TMidiSong::FixRolandChecksum(e);
  return e;
}

// Loaded once on first use and shared by every test in this file.
const TIniFile& ShippedDef() {
  static TIniFile def(DataDir() + "exclusive.ini");
  return def;
}

// A small file with the kinds of definitions the shipped one has not.
const TIniFile& OddDef() {
  // *Four holds one entry a message can carry (00010203) and one it cannot, with a byte over 7F
  // (00000080), which the encoder test uses.
  static TIniFile def = [] {
    TIniFile d;
    d.LoadFromString(
        "[MAIN]\nTEST=1\n[4212]\n0A1N15=Use For Rhythm Part:*Rhythm\n0A0130=Reverb Macro:*Rev\n"
        "0B1N00=Tone Number:0000+7F7F\n0D0010=Four Bytes:*Four\n0A21RR=Map Three:00+7F\n"
        "0A01RR=Play Note Number:00+7F\n150000=Drum Name:00+7F\n0A0005=Key Shift:28-58\n"
        "[*Rhythm]\n00=OFF\n01=MAP1\n02=MAP2\n[*Rev]\n04=Hall 2\n[*Four]\n00010203=ok\n00000080=bad\n");
    return d;
  }();
  return def;
}

// Key = the data byte count in hex, then the second and third address bytes; a part-block byte
// (0x11, 0x4F here) shows its low digit as N, a drum address its note as RR. Worked: one value
// byte gives 7 + 1 + 2 = 10 data bytes, hence 0A1N15; 257 value bytes give 266 = 0x10A, hence
// 10A0100; a 12-byte name gives 21 = 0x15, hence 151000.
TEST(SysExDef, OneDecoderOfTheAddress) {
  struct Case {
    TEventTab e;
    const char* section;
    const char* key;
    sysex::ParamKind kind;
  } cases[] = {
      {Gs(0x40, 0x11, 0x15, {1}), "4212", "0A1N15", sysex::ParamKind::Part},
      {Gs(0x40, 0x4F, 0x20, {1}), "4212", "0A4N20", sysex::ParamKind::Part},
      {Gs(0x40, 0x01, 0x30, {4}), "4212", "0A0130", sysex::ParamKind::Gs},
      {Gs(0x40, 0x50, 0x30, {4}), "4212", "0A5030", sysex::ParamKind::Gs},  // past the part blocks
      {Gs(0x41, 0x12, 0x24, {100}), "4212", "0A12RR", sysex::ParamKind::Drum},
      {Gs(0x41, 0x10, 0x00, std::vector<int32_t>(12, 'A')), "4212", "151000", sysex::ParamKind::Name},
      {Gs(0x41, 0x10, 0x00, {1, 2}), "4212", "TmpStr2", sysex::ParamKind::None},  // drum block, neither form
      {Gs(0x00, 0x00, 0x7F, {0}), "4212", "TmpStr2", sysex::ParamKind::None},
      {Gs(0x40, 0x00, 0x00, {0, 4, 0, 0}), "4212", "0D0000", sysex::ParamKind::Gs},
      // A long message keeps all digits of its length, never passing for a short one.
      {Gs(0x40, 0x01, 0x00, std::vector<int32_t>(257, 0x20)), "4212", "10A0100", sysex::ParamKind::Gs},
      {Msg({0x41, 0x10, 0x42, 0xF7}), "TmpStr1", "TmpStr2", sysex::ParamKind::None},
      {Msg({0x43, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x01, 0x00, 0xF7}), "TmpStr1", "TmpStr2",
       sysex::ParamKind::None},
  };
  for (const Case& c : cases) {
    const sysex::TRolandKey k = sysex::RolandKeyOf(c.e);
    EXPECT_EQ(k.Section, c.section) << sysex::HexText(c.e);
    EXPECT_EQ(k.Key, c.key) << sysex::HexText(c.e);
    EXPECT_EQ(k.Kind, c.kind) << sysex::HexText(c.e);
  }
}

TEST(SysExDef, HexTextIsParsedAsFarAsItGoes) {
  struct Case {
    const char* text;
    std::vector<int32_t> bytes;
  } cases[] = {
      {"41 10 42 12 40 00 7F 00 41", {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}},
      {"7e 7f 9 1", {0x7E, 0x7F, 0x09, 0x01, 0xF7}},
      {"7E7F0901F7", {0x7E, 0x7F, 0x09, 0x01, 0xF7}},
      {"412", {0x41, 0x02, 0xF7}},         // odd length: the last digit alone
      {"41x1,0 zz", {0x41, 0x10, 0xF7}},   // stray characters are skipped
      {"", {0xF7}},
      {"f7", {0xF7}},
  };
  for (const Case& c : cases) {
    // Pairs of hex digits in either case make bytes, other characters are skipped, and the result
    // ends in one F7 whether or not the text gives it.
    EXPECT_EQ(sysex::ParseHex(c.text), c.bytes) << c.text;
    TEventTab e{123, status::SysEx, 1, 0xF7};
    sysex::SetHex(e, c.text);
    // SetHex keeps the first cell (123 here) and sets the count cell to the new byte count.
    EXPECT_EQ(e[0], 123);
    EXPECT_EQ(e[2], static_cast<int32_t>(c.bytes.size()));
    EXPECT_EQ(Bytes(e), c.bytes);
  }
  // Two uppercase digits per byte, space-separated, F7 included.
  EXPECT_EQ(sysex::HexText(Msg({0x7E, 0x7F, 0x09, 0x01, 0xF7})), "7E 7F 09 01 F7");
}

TEST(SysExDef, RangesOfValueForms) {
  struct Case {
    const char* form;
    int bytes, lo, hi, offset;
  } cases[] = {
      {"28-58", 1, 0x28, 0x58, -64},   {"00+7F", 1, 0, 127, 0},     {"Foo", 1, 0, 127, 0},
      {"00+FF", 1, 0, 127, 0},         {"0000+3FFF", 2, 0, 16383, 0}, {"0000+7F7F", 2, 0, 16383, 0},
      {"0000-7F7F", 2, 0, 16383, -8192}, {"10+zz", 1, 16, 127, 0},  {"", 2, 0, 16383, 0},
  };
  for (const Case& c : cases) {
    // lo+hi gives no offset; lo-hi shows values shifted by -64 for one byte or -8192 for two; hi
    // is capped at 127 or 16383, and text that does not parse falls back to that full range,
    // keeping a lo that did parse (10+zz → 16..127).
    const sysex::TRange r = sysex::RangeOf(c.form, c.bytes);
    EXPECT_EQ(r.Lo, c.lo) << c.form;
    EXPECT_EQ(r.Hi, c.hi) << c.form;
    EXPECT_EQ(r.Offset, c.offset) << c.form;
  }
}

TEST(SysExPages, PageChosenByMakerModelAndAddress) {
  // Seven header bytes, twelve 0x40 tuning bytes and F7 make the 20 bytes the scale/octave page
  // expects.
  std::vector<int32_t> scale{0x7E, 0x7F, 0x08, 0x08, 0x03, 0x7F, 0x7F};
  for (int k = 0; k < 12; ++k) scale.push_back(0x40);
  scale.push_back(0xF7);
  std::vector<int32_t> notScale = scale;
  // Only the third byte differs, which drops the message to the Hex page.
  notScale[2] = 0x09;
  std::vector<int32_t> yamaha20 = scale;
  yamaha20[0] = 0x43;
  // 14 bytes; index 8 holds 1 and index 10 the type 4, the cells the next two variants change.
  const std::vector<int32_t> reverb{0x7F, 0x7F, 0x04, 0x05, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x04, 0x01, 0x40, 0xF7};
  std::vector<int32_t> reverbType9 = reverb;
  reverbType9[10] = 9;
  std::vector<int32_t> chorusAsReverb = reverb;
  // Index 8 set to 2, the chorus slot, in a message of reverb length.
  chorusAsReverb[8] = 0x02;
  const std::vector<int32_t> chorus{0x7F, 0x7F, 0x04, 0x05, 0x01, 0x01, 0x01, 0x01, 0x02, 0x00,
                                    0x02, 0x01, 0x03, 0x02, 0x13, 0x03, 0x08, 0x04, 0x00, 0xF7};
  std::vector<int32_t> chorusType6 = chorus;
  chorusType6[10] = 6;
  struct Case {
    const char* what;
    TEventTab e;
    Page page;
    // Checked only when given.
    std::string caption = {};
  } cases[] = {
      {"scale/octave", Msg(scale), Page::ScaleOctave},
      {"20 bytes of 7E, not a scale/octave tuning", Msg(notScale), Page::Hex},
      {"20 bytes of another maker", Msg(yamaha20), Page::Hex},
      {"master volume", Msg({0x7F, 0x7F, 0x04, 0x01, 0x00, 0x64, 0xF7}), Page::Master},
      {"master fine tune", Msg({0x7F, 0x7F, 0x04, 0x03, 0x00, 0x40, 0xF7}), Page::Master},
      {"master balance: no bar for it", Msg({0x7F, 0x7F, 0x04, 0x02, 0x00, 0x40, 0xF7}), Page::Hex},
      {"7 bytes of MIDI machine control", Msg({0x7F, 0x7F, 0x06, 0x01, 0x00, 0x64, 0xF7}), Page::Hex},
      {"7 bytes of Yamaha", Msg({0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0xF7}), Page::Hex},
      {"global reverb", Msg(reverb), Page::GlobalReverb},
      {"reverb type past the list", Msg(reverbType9), Page::Hex},
      {"chorus slot in a reverb's length", Msg(chorusAsReverb), Page::Hex},
      {"global chorus", Msg(chorus), Page::GlobalChorus},
      {"chorus type past the list", Msg(chorusType6), Page::Hex},
      {"part parameter", Gs(0x40, 0x11, 0x15, {1}), Page::MP, "Use For Rhythm Part"},
      {"GS parameter", Gs(0x40, 0x01, 0x30, {4}), Page::GS, "Reverb Macro"},
      {"drum setup", Gs(0x41, 0x02, 36, {100}), Page::DS, "Drum 36: Level"},
      {"drum setup of map 2", Gs(0x41, 0x12, 38, {100}), Page::DS, "Drum 38: Level"},
      {"patch name", Gs(0x40, 0x01, 0x00, std::vector<int32_t>(16, 'x')), Page::Name, "Patch Name"},
      {"drum map name", Gs(0x41, 0x00, 0x00, std::vector<int32_t>(12, 'y')), Page::Name, "Drum Name"},
      {"name with a control character", Gs(0x40, 0x01, 0x00, std::vector<int32_t>(16, 1)), Page::Hex},
      {"name only: master tune", Gs(0x40, 0x00, 0x00, {0, 4, 0, 0}), Page::Hex},
      {"address the file lacks", Gs(0x40, 0x01, 0x7E, {1}), Page::Hex},
      {"value outside the range", Gs(0x40, 0x00, 0x05, {0x10}), Page::Hex},
      {"value byte over 7F", Gs(0x40, 0x11, 0x19, {0x90}), Page::Hex},
      {"14-bit value", Gs(0x40, 0x11, 0x00, {0x01, 0x05}), Page::MP, "Tone Number"},
      {"14-bit value with a byte over 7F", Gs(0x40, 0x11, 0x00, {0x01, 0x85}), Page::Hex},
      {"another model", Msg({0x41, 0x10, 0x16, 0x12, 0x40, 0x11, 0x15, 0x01, 0x19, 0xF7}), Page::Hex},
      {"a request, not a data set", Msg({0x41, 0x10, 0x42, 0x11, 0x40, 0x11, 0x15, 0x01, 0x19, 0xF7}), Page::Hex},
      {"no F7 at the end", Msg({0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x01, 0x19, 0x00}), Page::Hex},
      {"too short", Msg({0x7F, 0xF7}), Page::Hex},
  };
  for (const Case& c : cases) {
    const sysex::TDecoded d = sysex::Decode(c.e, &ShippedDef());
    EXPECT_EQ(d.page, c.page) << c.what;
    if (!c.caption.empty()) {
      EXPECT_EQ(d.Caption, c.caption) << c.what;
    }
    // Without a definition file only the pages that need none appear.
    const Page bare = sysex::Decode(c.e, nullptr).page;
    // Without a file, a page at or after GS in the Page order may fall back to Hex, while pages
    // before GS must come out the same, so the enum keeps the file-free pages first.
    EXPECT_TRUE(bare == c.page || (bare == Page::Hex && c.page >= Page::GS)) << c.what;
  }
  // A map the chooser cannot show, a list mode, and what the value list says.
  EXPECT_EQ(sysex::Decode(Gs(0x41, 0x21, 36, {1}), &OddDef()).page, Page::Hex);
  // OddDef gives 150000 a plain range instead of a name, and Decode still answers Hex.
  EXPECT_EQ(sysex::Decode(Gs(0x41, 0x00, 0x00, std::vector<int32_t>(12, 'A')), &OddDef()).page, Page::Hex);
  // 40 1A 15 with one value byte is key 0A1N15, which OddDef ties to the *Rhythm list, so the page
  // is in list mode.
  const sysex::TDecoded list = sysex::Decode(Gs(0x40, 0x1A, 0x15, {2}), &OddDef());
  EXPECT_TRUE(list.ListMode);
  // Value 2 is the third entry of *Rhythm (00, 01, 02), index 2; a value with no entry gives -1.
  EXPECT_EQ(sysex::LoadPage(Gs(0x40, 0x1A, 0x15, {2}), list).ListIndex, 2);
  EXPECT_EQ(sysex::LoadPage(Gs(0x40, 0x1A, 0x15, {5}), list).ListIndex, -1);  // shows "unknown"
}

// The page encoder: what each page writes for a change of its controls.
TEST(SysExPages, EncoderWritesThePageIntoTheMessage) {
  std::vector<int32_t> scale{0x7E, 0x7F, 0x08, 0x08, 0x00, 0x00, 0x00};
  for (int k = 0; k < 12; ++k) scale.push_back(0x40);
  scale.push_back(0xF7);
  std::vector<int32_t> scaleOut = scale;
  scaleOut[4] = 0x02;  // channel 16
  scaleOut[5] = 0x01;  // channel 8
  scaleOut[6] = 0x41;  // channels 1 and 7
  scaleOut[7] = 0x00;  // C -64 cents
  scaleOut[18] = 0x7F; // B +63 cents
  std::vector<int32_t> dsScale = scale;
  dsScale[4] = 0x7C;  // bits above the two channel bits stay
  std::vector<int32_t> dsScaleOut = dsScale;
  dsScaleOut[4] = 0x7D;
  const std::vector<int32_t> reverb{0x7F, 0x7F, 0x04, 0x05, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x04, 0x01, 0x40, 0xF7};
  std::vector<int32_t> reverbOut = reverb;
  reverbOut[10] = 8;
  reverbOut[12] = 100;
  std::vector<int32_t> reverbTimeOnly = reverb;
  reverbTimeOnly[12] = 10;
  const std::vector<int32_t> chorus{0x7F, 0x7F, 0x04, 0x05, 0x01, 0x01, 0x01, 0x01, 0x02, 0x00,
                                    0x02, 0x01, 0x03, 0x02, 0x13, 0x03, 0x08, 0x04, 0x00, 0xF7};
  std::vector<int32_t> chorusOut = chorus;
  chorusOut[10] = 5;
  chorusOut[12] = 1;
  chorusOut[14] = 2;
  chorusOut[16] = 3;
  chorusOut[18] = 4;
  auto gs = [](int a1, int a2, int a3, std::vector<int32_t> v) { return Bytes(Gs(a1, a2, a3, std::move(v))); };
  // Without the checksum: FixRolandChecksum is the caller's next step.
  auto raw = [](int a1, int a2, int a3, std::vector<int32_t> v, int sum) {
    std::vector<int32_t> b{0x41, 0x10, 0x42, 0x12, a1, a2, a3};
    b.insert(b.end(), v.begin(), v.end());
    b.push_back(sum);
    b.push_back(0xF7);
    return b;
  };
  // The checksums, read from the messages' bytes (after F0).
  const int rhythmSum = gs(0x40, 0x11, 0x15, {1})[8];
  const int toneSum = gs(0x40, 0x11, 0x00, {0, 0})[9];
  const int drumSum = gs(0x41, 0x02, 36, {100})[8];
  const int fourSum = gs(0x40, 0x00, 0x10, {0, 0, 0, 0})[11];
  // Three letters, then 13 blanks inserted after them to fill the 16 name bytes, then the old
  // checksum of the 16-x message, since WritePage leaves the checksum alone.
  std::vector<int32_t> nameOut = raw(0x40, 0x01, 0x00, {'A', 'b', 'c'}, 0);
  nameOut.insert(nameOut.begin() + 10, 13, ' ');
  nameOut[nameOut.size() - 2] = gs(0x40, 0x01, 0x00, std::vector<int32_t>(16, 'x'))[23];
  struct Case {
    const char* what;
    std::vector<int32_t> in;
    const TIniFile* def;
    std::function<void(sysex::TPageState&)> change;
    std::vector<int32_t> out;
  } cases[] = {
      {"scale/octave", scale, nullptr,
       [](sysex::TPageState& s) {
         // Bits 0, 6, 7 and 15 are channels 1, 7, 8 and 16, packed seven to a byte from the last:
         // index 6 holds bits 0–6 (0x41), index 5 bits 7–13 (0x01), index 4 bits 14–15 (bit 15 →
         // 0x02).
         s.Channels = 1 | 1 << 6 | 1 << 7 | 1 << 15;
         s.Tuning[0] = 0;
         s.Tuning[11] = -127;
       },
       scaleOut},
      {"scale/octave keeps the upper bits of the channel byte", dsScale, nullptr,
       [](sysex::TPageState& s) { s.Channels |= 1 << 14; }, dsScaleOut},
      {"reverb", reverb, nullptr,
       [](sysex::TPageState& s) {
         // Type goes to index 10 and the first level to index 12.
         s.Type = 8;
         s.Levels[0] = 100;
       },
       reverbOut},
      {"reverb with no type chosen keeps the type", reverb, nullptr,
       [](sysex::TPageState& s) {
         // -1 means no type chosen: index 10 keeps 4 and only the level at index 12 changes.
         s.Type = -1;
         s.Levels[0] = 10;
       },
       reverbTimeOnly},
      {"chorus", chorus, nullptr,
       [](sysex::TPageState& s) {
         // Type to index 10, the four levels to indices 12, 14, 16 and 18.
         s.Type = 5;
         s.Levels = {1, 2, 3, 4};
       },
       chorusOut},
      {"master", {0x7F, 0x7F, 0x04, 0x04, 0x00, 0x40, 0xF7}, nullptr, [](sysex::TPageState& s) { s.Master = 70; },
       {0x7F, 0x7F, 0x04, 0x04, 0x00, 70, 0xF7}},
      {"part: channel 11 rewrites the part nibble", gs(0x40, 0x11, 0x15, {1}), &ShippedDef(),
       [](sysex::TPageState& s) { s.Channel = 10; }, raw(0x40, 0x1A, 0x15, {1}, rhythmSum)},
      {"part: channel 10 is part 0", gs(0x40, 0x11, 0x15, {1}), &ShippedDef(),
       [](sysex::TPageState& s) { s.Channel = 9; }, raw(0x40, 0x10, 0x15, {1}, rhythmSum)},
      {"part: a list choice", gs(0x40, 0x11, 0x15, {1}), &ShippedDef(),
       [](sysex::TPageState& s) { s.ListIndex = 2; }, raw(0x40, 0x11, 0x15, {2}, rhythmSum)},
      {"part: no list choice keeps the value", gs(0x40, 0x11, 0x15, {1}), &ShippedDef(),
       [](sysex::TPageState& s) { s.ListIndex = -1; }, raw(0x40, 0x11, 0x15, {1}, rhythmSum)},
      {"14-bit value", gs(0x40, 0x11, 0x00, {0, 0}), &ShippedDef(),
       [](sysex::TPageState& s) { s.Value = 200; }, raw(0x40, 0x11, 0x00, {0x01, 0x48}, toneSum)},
      {"14-bit value never puts a byte over 7F", gs(0x40, 0x11, 0x00, {0, 0}), &OddDef(),
       [](sysex::TPageState& s) { s.Value = 0x7F7F; }, raw(0x40, 0x11, 0x00, {0x7F, 0x7F}, toneSum)},
      {"four list bytes, big-endian", gs(0x40, 0x00, 0x10, {0, 0, 0, 0}), &OddDef(),
       [](sysex::TPageState& s) { s.ListIndex = 0; }, raw(0x40, 0x00, 0x10, {0, 1, 2, 3}, fourSum)},
      {"a list value a message cannot carry keeps the old one", gs(0x40, 0x00, 0x10, {0, 0, 0, 0}), &OddDef(),
       [](sysex::TPageState& s) { s.ListIndex = 1; }, gs(0x40, 0x00, 0x10, {0, 0, 0, 0})},
      {"drum: map 2 and key 40", gs(0x41, 0x02, 36, {100}), &ShippedDef(),
       [](sysex::TPageState& s) {
         // Map 1 sets the high digit of the second address byte (0x02 → 0x12), Note the third
         // byte, Value the data byte.
         s.Map = 1;
         s.Note = 40;
         s.Value = 90;
       },
       raw(0x41, 0x12, 40, {90}, drumSum)},
      {"drum: no map chosen keeps the map", gs(0x41, 0x12, 36, {100}), &ShippedDef(),
       [](sysex::TPageState& s) { s.Map = -1; }, gs(0x41, 0x12, 36, {100})},
      {"name: blanks after the text", gs(0x40, 0x01, 0x00, std::vector<int32_t>(16, 'x')), &ShippedDef(),
       [](sysex::TPageState& s) { s.Name = "Abc"; }, nameOut},
  };
  for (const Case& c : cases) {
    TEventTab e = Msg(c.in);
    const sysex::TDecoded d = sysex::Decode(e, c.def);
    // Every case must open a page; a Hex result would leave nothing to encode.
    ASSERT_NE(d.page, Page::Hex) << c.what;
    sysex::TPageState s = sysex::LoadPage(e, d);
    // Unchanged controls give back the same message.
    sysex::WritePage(e, d, s);
    // Writing the loaded state unchanged must give back the input byte for byte.
    EXPECT_EQ(Bytes(e), c.in) << c.what;
    c.change(s);
    sysex::WritePage(e, d, s);
    EXPECT_EQ(Bytes(e), c.out) << c.what;
    // No written byte may pass 7F except the final F7, which the 0x80 list entry and the capped
    // 14-bit value test.
    for (int32_t b : Bytes(e)) EXPECT_TRUE(b <= 0x7F || b == 0xF7) << c.what;
  }
}

TEST(SysExPages, ChannelPositionsOfParts) {
  // The two mappings are inverse over all 16 parts; part 0 sits at position 9, part 1 at 0, part
  // 10 keeps 10, the nibble order PartSysEx in the module check test builds.
  for (int part = 0; part < 16; ++part) EXPECT_EQ(sysex::PositionToPart(sysex::PartToPosition(part)), part);
  EXPECT_EQ(sysex::PartToPosition(0), 9);
  EXPECT_EQ(sysex::PartToPosition(1), 0);
  EXPECT_EQ(sysex::PartToPosition(0xA), 10);
}

TEST(SysExPages, DescribeNamesValueAndChecksum) {
  struct Case {
    TEventTab e;
    const char* name;
    const char* address;
    const char* meaning;
    sysex::TDescription::Sum sum;
  } cases[] = {
      {Gs(0x40, 0x00, 0x7F, {0}), "GS Reset", "40 00 7F", "", sysex::TDescription::Sum::Right},
      {Gs(0x40, 0x1A, 0x15, {1}), "Use For Rhythm Part", "40 1A 15", "MAP1", sysex::TDescription::Sum::Right},
      {Gs(0x40, 0x11, 0x16, {0x34}), "Pitch Key Shift", "40 11 16", "-12", sysex::TDescription::Sum::Right},
      {Gs(0x40, 0x00, 0x05, {0x10}), "Master Key-Shift", "40 00 05", "-48 (outside -24..24)",
       sysex::TDescription::Sum::Right},
      {Gs(0x41, 0x02, 36, {100}), "Drum 36: Level", "41 02 24", "100", sysex::TDescription::Sum::Right},
      {Msg({0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00, 0xF7}), "GS Reset", "40 00 7F", "",
       sysex::TDescription::Sum::Wrong},
      {Gs(0x40, 0x01, 0x7E, {1}), "unknown", "40 01 7E", "", sysex::TDescription::Sum::Right},
      {Msg({0x7F, 0x7F, 0x04, 0x01, 0x00, 0x64, 0xF7}), "Universal Master Volume", "", "100",
       sysex::TDescription::Sum::None},
      {Msg({0x7E, 0x7F, 0x09, 0x01, 0xF7}), "GM System On", "", "", sysex::TDescription::Sum::None},
      // 20 bytes of real-time scale tuning: no chorus, whatever its length says.
      {Msg({0x7F, 0x7F, 0x08, 0x08, 0x03, 0x7F, 0x7F, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40,
            0x40, 0x40, 0xF7}),
       "Universal Real Time Messages", "", "", sysex::TDescription::Sum::None},
      {Msg({0x00, 0x20, 0x33, 0x01, 0xF7}), "unknown", "", "", sysex::TDescription::Sum::None},
  };
  for (const Case& c : cases) {
    // Meaning follows the value form: 0x34 under an offset range reads 52 - 64 = -12, Master
    // Key-Shift 0x10 reads 16 - 64 = -48 and is flagged outside -24..24; the drum address shows
    // note 36 as 24 in hex.
    const sysex::TDescription d = sysex::Describe(c.e, &ShippedDef());
    EXPECT_EQ(d.Name, c.name) << sysex::HexText(c.e);
    EXPECT_EQ(d.Address, c.address) << sysex::HexText(c.e);
    EXPECT_EQ(d.Meaning, c.meaning) << sysex::HexText(c.e);
    EXPECT_EQ(d.Checksum, c.sum) << sysex::HexText(c.e);
  }
  const sysex::TDescription wrong =
      sysex::Describe(Msg({0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00, 0xF7}), &ShippedDef());
  // Have is the byte found, Want the Roland sum: 40 + 00 + 7F + 00 = 0xBF, and 128 - (0xBF mod
  // 128) = 128 - 63 = 0x41.
  EXPECT_EQ(wrong.ChecksumHave, 0x00);
  EXPECT_EQ(wrong.ChecksumWant, 0x41);
}

TEST(SysExPages, ReadyMessagesAndTheirFilter) {
  const std::vector<sysex::TReadyMessage> all = sysex::ReadyMessages(&ShippedDef());
  ASSERT_GT(all.size(), 10u);
  EXPECT_EQ(sysex::FilterReady(all, "g").size(), all.size());  // one letter lists them all
  // FilterReady returns indices into the list; "gs reset" must match exactly one, whose hex
  // follows.
  const std::vector<int> reset = sysex::FilterReady(all, "gs reset");
  ASSERT_EQ(reset.size(), 1u);
  EXPECT_EQ(all[static_cast<size_t>(reset[0])].Hex, "41 10 42 12 40 00 7F 00 41 F7");
  EXPECT_EQ(sysex::FilterReady(all, "7f 00 41").size(), 1u);  // the hex counts too
  EXPECT_TRUE(sysex::FilterReady(all, "no such thing").empty());
}

// The file that ships with the program: accepted, every ready-made message
// well formed, every page reachable, every list named, every template usable.
TEST(SysExPages, ShippedDefinitionFile) {
  const TIniFile& def = ShippedDef();
  // The shipped file must carry TEST=1 in MAIN, as the test texts here do.
  ASSERT_TRUE(def.ReadBool("MAIN", "TEST", false));
  std::set<Page> pages;
  for (const sysex::TReadyMessage& m : sysex::ReadyMessages(&def)) {
    // A count of 0 until SetHex fills the bytes.
    TEventTab e{0, status::SysEx, 0};
    sysex::SetHex(e, m.Hex);
    EXPECT_EQ(sysex::HexText(e), m.Hex) << m.Name;  // two digits a byte, F7 written out
    TEventTab fixed = e;
    TMidiSong::FixRolandChecksum(fixed);
    // FixRolandChecksum must find nothing to change in any ready-made message.
    EXPECT_EQ(fixed, e) << m.Name << ": checksum";
    pages.insert(sysex::Decode(e, &def).page);
  }
  // The set keeps distinct pages, so nine means each page opens from at least one message.
  EXPECT_EQ(pages.size(), 9u) << "every page opens from some ready-made message";
  for (const char* key : {"150000", "151000", "190100", "0A1N15", "0A0130", "0A0138", "0A02RR"})
    EXPECT_TRUE(def.ValueExists("4212", key)) << key;
  for (const auto& [key, value] : def.ReadSectionValues("4212")) {
    const size_t colon = value.find(':');
    const size_t star = value.find('*');
    // A value with both ':' and '*' names a list after the colon (e.g. *Rhythm), and that section
    // must hold entries.
    if (colon != std::string::npos && star != std::string::npos) {
      EXPECT_FALSE(def.ReadSectionValues(value.substr(colon + 1)).empty()) << key << "=" << value;
    }
  }
  const auto templates = def.ReadSectionValues("DRUM");
  ASSERT_GE(templates.size(), 6u);
  for (const auto& [name, keys] : templates) {
    EXPECT_EQ(keys.back(), ',') << name;  // a list without a final comma loses its last key
    // Every key a template lists must be a MIDI note, 0 to 127.
    for (int k : InstrumentDefFile::ParseLayers(keys)) EXPECT_TRUE(k >= 0 && k <= 127) << name;
  }
  for (const char* group : {"Hi-Hats", "Snares", "Kicks", "Toms", "Cymbals", "Percussion"})
    EXPECT_TRUE(def.ValueExists("DRUM", group)) << group;
  // Hi-Hats must give exactly keys 42, 44 and 46, in that order.
  EXPECT_EQ(InstrumentDefFile::ParseLayers(def.ReadString("DRUM", "Hi-Hats")), (std::vector<int>{42, 44, 46}));
}

TEST(SysExPages, FixRolandChecksumsOfASong) {
  TestEngine song;
  SongBuilder()
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00, 0xF7})
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7})
      .sysex(0, {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7})
      .sysex(0, {0x41, 0x10, 0xF7})
      .build(song);
  const std::vector<TEventTab> before(song.SongEvents.begin(), song.SongEvents.end());
  // Only the first message changes: the second already has 0x41, the third has another maker byte,
  // the fourth is too short; the count returned is 1.
  EXPECT_EQ(song.FixRolandChecksums(), 1);
  // Cell 11 is the checksum: three leading cells plus data index 8.
  EXPECT_EQ(song.SongEvents[0][11], 0x41);
  for (size_t i = 1; i < before.size(); ++i) EXPECT_EQ(song.SongEvents[i], before[i]) << i;
  // A second run finds nothing left to fix.
  EXPECT_EQ(song.FixRolandChecksums(), 0);
}

// Every SysEx of the real songs: described without a crash, named when the
// file knows it and "unknown" otherwise; a page that opens gives the message
// back byte for byte when nothing is changed.
TEST(SysExPages, CorpusMessages) {
  const char* dir = std::getenv("SOLFEX_CORPUS");
  if (!dir || !std::filesystem::is_directory(dir)) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  const TIniFile& def = ShippedDef();
  int messages = 0, roland = 0, named = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    TestEngine song;
    song.LoadSmf(entry.path().string());
    if (!song.IsValid) continue;
    for (const TEventTab& e : song.SongEvents) {
      if (!cell::IsSysEx(e)) continue;
      ++messages;
      SCOPED_TRACE(entry.path().string() + ": " + sysex::HexText(e));
      const sysex::TDescription d = sysex::Describe(e, &def);
      EXPECT_FALSE(d.Name.empty());
      // Counted as Roland when it has at least 4 data bytes and the first data byte (cell 3) is
      // 0x41.
      if (sysex::DataCount(e) >= 4 && e[3] == 0x41) {
        ++roland;
        const sysex::TDefinition found = sysex::DefinitionOf(&def, sysex::RolandKeyOf(e));
        // Describe's Known must agree with the definition lookup on the same key.
        EXPECT_EQ(d.Known, found.Found);
        if (found.Found) {
          ++named;
        } else {
          EXPECT_EQ(d.Name, "unknown");
        }
      }
      const sysex::TDecoded page = sysex::Decode(e, &def);
      TEventTab copy = e;
      // Even a Hex page must write the message back unchanged.
      sysex::WritePage(copy, page, sysex::LoadPage(copy, page));
      EXPECT_EQ(copy, e);
    }
  }
  // Fails when no SysEx was seen, so an empty corpus does not pass.
  EXPECT_GT(messages, 0);
  RecordProperty("sysex", messages);
  RecordProperty("roland", roland);
  RecordProperty("named", named);
}

}  // namespace
