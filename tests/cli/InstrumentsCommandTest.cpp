// solfex instruments on .ins and .midnam files written here from the formats'
// descriptions: the listing line by line, and the refusals naming the line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Shell.h"
#include "TempDir.h"

namespace {

// Resolved once when the test binary starts, so every command in this file runs the same solfex
// executable.
const std::string kExe = SolfexExe();

// Splits on '\n' with getline, which drops each newline and adds no empty element after a final
// one; a '\r' would stay at the end of its line, so the exact comparisons below also prove the
// tool prints bare '\n'.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// CRLF lines, a CP1252 name (0xE9), BasedOn in both kinds of list, banks as
// MSB*128+LSB and by MSB only, a list numbered 1-128, a drum kit instrument.
std::string InsFile() {
  // Entries are numbered 1 to 128, from "1=Tone 1" to "128=Tone 128"; the listing expects each one
  // lower, from program 0 named Tone 1 to program 127 named Tone 128.
  std::string one;
  for (int n = 1; n <= 128; ++n) one += std::to_string(n) + "=Tone " + std::to_string(n) + "\r\n";
  // Every line ends in CRLF. The .Controller Names list is wired to Test GS by Control=Std, yet
  // the expected listing holds no line for it.
  return "; instruments for the test\r\n"
         ".Patch Names\r\n"
         "[GS Capital]\r\n0=Piano 1\r\n1=Piano 2\r\n"
         "[GS Var 8]\r\nBasedOn=GS Capital\r\n0=Piano 1w\r\n"
         "[One Based]\r\n" + one +
         "[Kits]\r\n0=Standard\r\n8=Room\r\n"
         ".Note Names\r\n"
         "[Standard Keys]\r\n36=Kick 1\r\n38=Snare 1\r\n"
         "[Room Keys]\r\nBasedOn=Standard Keys\r\n38=Room Snare\r\n"
         ".Controller Names\r\n[Std]\r\n7=Volume\r\n"
         ".Instrument Definitions\r\n"
         "[Test GS]\r\nPatch[0]=GS Capital\r\nPatch[1024]=GS Var 8\r\nPatch[1025]=One Based\r\nControl=Std\r\n"
         "[Test Drums]\r\nPatch[*]=Kits\r\nKey[*,0]=Standard Keys\r\nKey[*,8]=Room Keys\r\nDrum[*,*]=1\r\n"
         "[Caf\xE9 MSB]\r\nBankSelMethod=1\r\nPatch[8]=GS Capital\r\n";
}

TEST(InstrumentsCommand, ListsAnInsFileLineByLine) {
  TempDir dir;
  const std::string path = dir.file("test.ins", InsFile());
  // The path is wrapped in single quotes because the command line goes through a shell.
  const ShellRun r = Shell(kExe + " instruments '" + path + "'");
  ASSERT_EQ(r.status, 0) << r.output;
  // Columns are kind, instrument, bank MSB, bank LSB, program and name. Patch[1024] is 8*128+0, so
  // MSB 8 and LSB 0. GS Var 8 replaces program 0 and takes program 1 from GS Capital through
  // BasedOn.
  std::vector<std::string> expected = {
      "patch\tTest GS\t0\t0\t0\tPiano 1", "patch\tTest GS\t0\t0\t1\tPiano 2",
      "patch\tTest GS\t8\t0\t0\tPiano 1w", "patch\tTest GS\t8\t0\t1\tPiano 2"};
  // Patch[1025] is 8*128+1, so MSB 8 and LSB 1. This list starts at entry 1, so entry n is printed
  // as program n-1.
  for (int n = 0; n < 128; ++n) expected.push_back("patch\tTest GS\t8\t1\t" + std::to_string(n) + "\tTone " + std::to_string(n + 1));
  // Patch[*] prints both bank columns as *. Drum lines add a key column and are listed for kit
  // programs 0 and 8; Room Keys keeps key 36 from Standard Keys and replaces 38. With
  // BankSelMethod=1, Patch[8] is bank MSB 8 with any LSB. The CP1252 byte in that instrument's
  // name is expected converted, not copied as it is.
  const std::vector<std::string> drums = {
      "patch\tTest Drums\t*\t*\t0\tStandard",      "patch\tTest Drums\t*\t*\t8\tRoom",
      "drum\tTest Drums\t*\t*\t0\t36\tKick 1",     "drum\tTest Drums\t*\t*\t0\t38\tSnare 1",
      "drum\tTest Drums\t*\t*\t8\t36\tKick 1",     "drum\tTest Drums\t*\t*\t8\t38\tRoom Snare",
      "patch\tCaf\xC3\xA9 MSB\t8\t*\t0\tPiano 1", "patch\tCaf\xC3\xA9 MSB\t8\t*\t1\tPiano 2"};
  // Instruments appear in the order the file defines them.
  expected.insert(expected.end(), drums.begin(), drums.end());
  const std::vector<std::string> got = Lines(r.output);
  // Checking the sizes first keeps the loop from indexing past the end of expected.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;

  const ShellRun one = Shell(kExe + " instruments '" + path + "' --instrument 'Test Drums'");
  EXPECT_EQ(one.status, 0);
  // The filter keeps only the named instrument's lines, which are the first six of the drum table.
  EXPECT_EQ(Lines(one.output), std::vector<std::string>(drums.begin(), drums.begin() + 6));
  const ShellRun none = Shell(kExe + " instruments '" + path + "' --instrument Nothing");
  // An unknown instrument name is a refusal with status 1, not a usage error.
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.output.find("no instrument \"Nothing\""), std::string::npos) << none.output;
}

TEST(InstrumentsCommand, RefusesABrokenFileNamingTheLine) {
  TempDir dir;
  // A chain of BasedOn far deeper than any real file nests.
  std::string deep = ".Patch Names\n";
  // Builds lists L0 to L99999, each based on the next one, a chain of 100000 links.
  for (int k = 0; k < 100000; ++k) deep += "[L" + std::to_string(k) + "]\nBasedOn=L" + std::to_string(k + 1) + "\n";
  // The last list closes the chain, and an instrument uses L0 so the chain gets walked. The
  // refusal points at the third line, the BasedOn of [L0] where the walk begins.
  deep += "[L100000]\n0=x\n.Instrument Definitions\n[I]\nPatch[0]=L0\n";
  // The message is looked for right after the file path, so its number is the line of the input
  // that caused the refusal. Examples: "nonsense" on the fourth line; "200=One" on the third,
  // outside 0-127; a BasedOn on the third line naming a missing list or closing the loop A to B to
  // A; the Patch line on the sixth. A file holding only a comment has no line to name and says ":
  // no instrument".
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // what stderr says after the file name
  } cases[] = {
      {"no-equals.ins", ".Patch Names\n[A]\n0=One\nnonsense\n", ":4: expected NAME=VALUE, [SECTION] or .PART"},
      {"program.ins", ".Patch Names\n[A]\n200=One\n", ":3: '200' is no program 0-127"},
      {"based-on.ins", ".Patch Names\n[A]\nBasedOn=Missing\n0=x\n.Instrument Definitions\n[I]\nPatch[0]=A\n",
       ":3: BasedOn names no list: Missing"},
      {"loop.ins", ".Patch Names\n[A]\nBasedOn=B\n[B]\nBasedOn=A\n.Instrument Definitions\n[I]\nPatch[0]=A\n",
       ":3: BasedOn=B leads back to [A]"},
      {"patch-list.ins", ".Patch Names\n[A]\n0=x\n.Instrument Definitions\n[I]\nPatch[0]=B\n", ":6: Patch[] names no patch list: B"},
      {"bank.ins", ".Patch Names\n[A]\n0=x\n.Instrument Definitions\n[I]\nPatch[x]=A\n", ":6: Patch[BANK] needs a bank"},
      {"before.ins", "[A]\n0=x\n", ":1: [A] stands before any"},
      {"empty.ins", "; nothing\n", ": no instrument"},
      {"deep.ins", deep, ":3: BasedOn lists nest deeper than 64"},
      {"bad.midnam", "<MIDINameDocument><MasterDeviceNames>\n<Model>X</Model>\n</Oops>", ":3: not MIDNAM XML"},
      {"list.midnam",
       "<MIDINameDocument><MasterDeviceNames><Model>X</Model>\n<ChannelNameSet Name=\"A\">\n"
       "<PatchBank Name=\"B\"><UsesPatchNameList Name=\"Missing\"/></PatchBank>\n</ChannelNameSet></MasterDeviceNames></MIDINameDocument>",
       ":3: PatchBank \"B\" uses no known PatchNameList: Missing"},
      {"note.midnam",
       "<MIDINameDocument><MasterDeviceNames><Model>X</Model>\n<NoteNameList Name=\"N\">\n<Note Number=\"300\" Name=\"x\"/>\n"
       "</NoteNameList></MasterDeviceNames></MIDINameDocument>",
       ":3: Note Number must be 0-127"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.file(c.name, c.text);
    const ShellRun r = Shell(kExe + " instruments '" + path + "'");
    EXPECT_EQ(r.status, 1) << c.name << ": " << r.output;
    // Matching the path together with the message ties the reported number to this file and not to
    // some other number in the output.
    EXPECT_NE(r.output.find(path + c.message), std::string::npos) << c.name << ": " << r.output;
  }
  // A .mid file, or no file at all, is a usage error with status 2, unlike the refusals above,
  // which exit with 1.
  EXPECT_EQ(Shell(kExe + " instruments song.mid").status, 2);
  EXPECT_EQ(Shell(kExe + " instruments").status, 2);
}

TEST(InstrumentsCommand, ListsAMidnamDocument) {
  TempDir dir;
  std::string numbered;
  // These Patch elements are numbered 1 to 128 and carry no ProgramChange attribute; they are
  // expected as programs 0 to 127.
  for (int n = 1; n <= 128; ++n) numbered += "<Patch Number=\"" + std::to_string(n) + "\" Name=\"N" + std::to_string(n) + "\"/>";
  // The instrument column comes from Model, not from Manufacturer or the ChannelNameSet name.
  // Capital sets CC 0 and CC 32 to 0 and uses a PatchNameList defined after the ChannelNameSet.
  // Var 8 sends only CC 0, so its LSB prints as *; Drums sends no bank commands, so both columns
  // print as *. The second Capital patch takes program 1 from PatchMIDICommands. A Note inside a
  // NoteGroup counts like a direct one, and &amp; prints as &.
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE MIDINameDocument PUBLIC \"-//MIDI Manufacturers Association//DTD MIDINameDocument 1.0//EN\" "
      "\"http://www.midi.org/dtds/MIDINameDocument10.dtd\">\n"
      "<MIDINameDocument><Author>test</Author><MasterDeviceNames>\n"
      "<Manufacturer>Roland</Manufacturer><Model>SC Test</Model>\n"
      "<ChannelNameSet Name=\"All\"><AvailableForChannels><AvailableChannel Channel=\"1\" Available=\"true\"/></AvailableForChannels>\n"
      "<PatchBank Name=\"Capital\"><MIDICommands><ControlChange Control=\"0\" Value=\"0\"/>"
      "<ControlChange Control=\"32\" Value=\"0\"/></MIDICommands><UsesPatchNameList Name=\"Capital Tones\"/></PatchBank>\n"
      "<PatchBank Name=\"Var 8\"><MIDICommands><ControlChange Control=\"0\" Value=\"8\"/></MIDICommands>"
      "<PatchNameList Name=\"Var 8\"><Patch Number=\"1\" Name=\"Piano 1w\" ProgramChange=\"0\"/></PatchNameList></PatchBank>\n"
      "<PatchBank Name=\"Numbered\"><MIDICommands><ControlChange Control=\"0\" Value=\"16\"/>"
      "<ControlChange Control=\"32\" Value=\"2\"/></MIDICommands><PatchNameList Name=\"Numbered\">" + numbered +
      "</PatchNameList></PatchBank>\n"
      "<PatchBank Name=\"Drums\"><PatchNameList Name=\"Kits\"><Patch Number=\"1\" Name=\"Standard\" ProgramChange=\"0\">"
      "<UsesNoteNameList Name=\"Std Keys\"/></Patch></PatchNameList></PatchBank>\n"
      "</ChannelNameSet>\n"
      "<PatchNameList Name=\"Capital Tones\"><Patch Number=\"001\" Name=\"Piano 1\" ProgramChange=\"0\"/>"
      "<Patch Number=\"002\" Name=\"Piano 2\"><PatchMIDICommands><ProgramChange Number=\"1\"/></PatchMIDICommands></Patch>"
      "</PatchNameList>\n"
      "<NoteNameList Name=\"Std Keys\"><NoteGroup Name=\"Kicks\"><Note Number=\"36\" Name=\"Kick 1\"/></NoteGroup>"
      "<Note Number=\"38\" Name=\"Snare &amp; Rim\"/></NoteNameList>\n"
      "</MasterDeviceNames></MIDINameDocument>\n";
  const std::string path = dir.file("sc.midnam", text);
  const ShellRun r = Shell(kExe + " instruments '" + path + "'");
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::string> expected = {"patch\tSC Test\t0\t0\t0\tPiano 1", "patch\tSC Test\t0\t0\t1\tPiano 2",
                                       "patch\tSC Test\t8\t*\t0\tPiano 1w"};
  // CC 0 = 16 and CC 32 = 2 give bank 16/2, and each entry numbered n is printed as program n-1.
  for (int n = 0; n < 128; ++n) expected.push_back("patch\tSC Test\t16\t2\t" + std::to_string(n) + "\tN" + std::to_string(n + 1));
  // UsesNoteNameList on the Drums patch turns that list's notes into drum lines under its program
  // 0.
  expected.push_back("patch\tSC Test\t*\t*\t0\tStandard");
  expected.push_back("drum\tSC Test\t*\t*\t0\t36\tKick 1");
  expected.push_back("drum\tSC Test\t*\t*\t0\t38\tSnare & Rim");
  const std::vector<std::string> got = Lines(r.output);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
}

}  // namespace

// Banks and patches nested where they do not belong (each grows a list the
// reader was still pointing into): read or refused, never a crash.
TEST(InstrumentsCommand, NestedBanksAndPatchesAreReadOrRefused) {
  TempDir dir;
  const std::string head = "<MIDINameDocument><MasterDeviceNames><Model>X</Model><ChannelNameSet Name=\"A\">\n";
  const std::string tail = "</ChannelNameSet></MasterDeviceNames></MIDINameDocument>\n";
  // Three shapes: a PatchBank inside a PatchNameList; several PatchBanks inside a Patch that
  // another Patch follows; and a PatchNameList named like its parent, nested in one of its
  // Patches, which a bank later uses.
  const std::string bodies[] = {
      "<PatchBank Name=\"A\"><PatchNameList><PatchBank Name=\"B\">"
      "<Patch Number=\"1\" Name=\"p\" ProgramChange=\"0\"/></PatchBank></PatchNameList></PatchBank>\n",
      "<PatchBank Name=\"A\"><PatchNameList><Patch Number=\"1\" Name=\"p\" ProgramChange=\"0\">"
      "<PatchBank Name=\"B\"><PatchNameList><Patch Number=\"2\" Name=\"q\" ProgramChange=\"1\"/></PatchNameList></PatchBank>"
      "<PatchBank Name=\"C\"/><PatchBank Name=\"D\"/><PatchBank Name=\"E\"/></Patch>"
      "<Patch Number=\"3\" Name=\"r\" ProgramChange=\"2\"/></PatchNameList></PatchBank>\n",
      "<PatchNameList Name=\"L\"><Patch Number=\"1\" Name=\"p\" ProgramChange=\"0\">"
      "<PatchNameList Name=\"L\"><Patch Number=\"2\" Name=\"q\" ProgramChange=\"1\"/></PatchNameList>"
      "<UsesNoteNameList Name=\"N\"/></Patch></PatchNameList>"
      "<PatchBank Name=\"B\"><UsesPatchNameList Name=\"L\"/></PatchBank>\n",
  };
  // k numbers the files nested1 to nested3 and labels each failure.
  int k = 0;
  for (const std::string& body : bodies) {
    const std::string path = dir.file("nested" + std::to_string(++k) + ".midnam", head + body + tail);
    const ShellRun r = Shell(kExe + " instruments '" + path + "'");
    // Any status other than 0 or 1 fails the test, so a crash or abort is caught, while both
    // reading the file and refusing it pass.
    EXPECT_TRUE(r.status == 0 || r.status == 1) << k << ": " << r.status << " " << r.output;
  }
}
