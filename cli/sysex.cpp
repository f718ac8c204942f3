// solfex sysex: what the SysEx definition file says about System Exclusive
// messages, and the Roland checksums of a song set right, as the SysEx editor
// does on OK.
#include <cctype>
#include <cstdio>
#include <iostream>

#include "files/IniFile.h"
#include "gs/InstrumentDef.h"
#include "timing/MeterWalk.h"
#include "SongEdit.h"
#include "SongSession.h"
#include "gs/SysExDef.h"
#include "gs/SysExPages.h"

namespace {

const char* const kName = "sysex";

// The check allows spaces, so one quoted argument such as "41 10 42" passes. An empty argument
// also passes, because the loop has nothing to reject.
bool IsHexArgument(const std::string& s) {
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ' ') return false;
  return true;
}

// The vector is taken by value, so removing a leading F0 leaves the caller's bytes alone. For
// example, F0 41 10 F7 becomes {0, SysEx, 3, 41, 10, F7}. The length counts every byte after F0,
// including F7.
TEventTab MessageOf(std::vector<int32_t> bytes) {
  if (!bytes.empty() && bytes.front() == 0xF0) bytes.erase(bytes.begin());
  TEventTab e{0, status::SysEx, static_cast<int32_t>(bytes.size())};
  e.insert(e.end(), bytes.begin(), bytes.end());
  return e;
}

void Print(const std::string& head, const TEventTab& e, const TIniFile* def) {
  const sysex::TDescription d = sysex::Describe(e, def);
  // The stored message has no F0, as MessageOf shows, so F0 is written in front of the hex text.
  std::cout << head << "F0 " << sysex::HexText(e) << '\n';
  std::cout << "  name:     " << d.Name << '\n';
  if (!d.Part.empty()) std::cout << "  part:     " << d.Part << '\n';
  if (!d.Address.empty()) std::cout << "  address:  " << d.Address << '\n';
  // The value line appears when either part exists, and " = " joins the two parts only when both
  // are present.
  if (!d.Value.empty() || !d.Meaning.empty()) {
    std::cout << "  value:    " << d.Value;
    if (!d.Meaning.empty()) std::cout << (d.Value.empty() ? "" : " = ") << d.Meaning;
    std::cout << '\n';
  }
  char sum[64];
  // A checksum line is printed only for the Right and Wrong states; any other state prints
  // nothing. Masking with 0xFF keeps each sum to two hex digits.
  if (d.Checksum == sysex::TDescription::Sum::Right) {
    std::snprintf(sum, sizeof sum, "%02X right", d.ChecksumHave & 0xFF);
    std::cout << "  checksum: " << sum << '\n';
  } else if (d.Checksum == sysex::TDescription::Sum::Wrong) {
    std::snprintf(sum, sizeof sum, "%02X wrong, should be %02X", d.ChecksumHave & 0xFF, d.ChecksumWant & 0xFF);
    std::cout << "  checksum: " << sum << '\n';
  }
}

int Describe(std::vector<std::string> args, const CliContext& ctx, const TIniFile* def) {
  // --song is removed first, so the error text and the branch taken depend on it and not on where
  // it stood.
  const bool songs = cli::TakeFlag(args, "--song");
  if (args.empty()) return cli::UsageError(kName, songs ? "expected a SONG" : "expected the message's bytes in hex");
  if (!songs) {
    std::string text;
    for (const std::string& a : args) {
      if (!IsHexArgument(a)) return cli::UsageError(kName, "not hexadecimal bytes: " + a);
      // The arguments are joined with spaces, so bytes split across several arguments parse as one
      // text.
      text += a + ' ';
    }
    // Several messages may follow each other: each ends with F7.
    std::vector<int32_t> bytes = sysex::ParseHex(text), one;
    // Bytes are collected into one message until an F7. For example, "F0 41 F7 F7" prints F0 41 F7
    // once, and the second, lone F7 is skipped.
    for (int32_t b : bytes) {
      one.push_back(b);
      if (b != 0xF7) continue;
      // A bare F7, or F0 F7 with nothing between, is an empty message and is not printed.
      if (!(one.size() == 1 || (one.size() == 2 && one[0] == 0xF0))) Print("", MessageOf(one), def);
      one.clear();
    }
    return 0;
  }
  int status = 0;
  for (const std::string& path : args) {
    TSongEngine engine;
    if (!cli::OpenSong(engine, ctx, path)) {
      // A song that fails to open sets exit status 1, but the remaining songs are still described.
      status = 1;
      continue;
    }
    TMeterWalk walk(engine.Division);
    for (size_t i = 0; i < engine.SongEvents.size(); ++i) {
      const TEventTab& e = engine.SongEvents[i];
      // The walk steps over every event, not only SysEx ones, so that its tick and meter stay
      // current. It steps before the test, so the position shown includes this event.
      walk.Step(e);
      if (!cell::IsSysEx(e)) continue;
      Print(path + " #" + std::to_string(i) + " " + TMeterWalk::PositionText(walk.At(walk.Tick())).Str() + ": ", e,
            def);
    }
  }
  return status;
}

int Fix(std::vector<std::string> args, const CliContext& ctx) {
  std::string out;
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  if (args.size() != 1) return cli::UsageError(kName, "expected one SONG");
  if (out.empty()) return cli::UsageError(kName, "-o OUT is required");
  return songedit::Edit(ctx, args[0], out, [](songedit::TEdit& edit) {
    int fixed = 0;
    edit.Change([&](TSongEngine& s) {
      // The lambda returns whether any checksum changed. The count is printed even when it is 0,
      // and saving is still requested.
      fixed = s.FixRolandChecksums();
      return fixed > 0;
    });
    std::cout << fixed << (fixed == 1 ? " Roland checksum" : " Roland checksums") << " set right\n";
    return songedit::SaveSong();
  });
}

int Sysex(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  // The default instrument definition is looked up beside the program. --def is taken before the
  // action word, so it may stand anywhere on the line; fix never reads it.
  std::string defPath = ctx.programDir + "instrdef/SC-88pro.def";
  cli::TakeOption(args, "--def", defPath);
  if (args.empty()) return cli::UsageError(kName, "expected describe or fix");
  const std::string action = args.front();
  args.erase(args.begin());
  if (action == "fix") return Fix(args, ctx);
  if (action != "describe") return cli::UsageError(kName, "expected describe or fix, not " + action);
  // The definition file the instrument definition names, as the program opens it.
  InstrumentDefFile instruments;
  instruments.Open(defPath);
  // The SysEx definition path comes from the instrument definition and is resolved against the
  // program's folder.
  TIniFile def(ctx.programDir + instruments.SysExDefName());
  // A definition file counts as usable only when it holds [MAIN] TEST set true. Otherwise Describe
  // still runs, but gets nullptr instead of the file.
  const bool usable = def.ReadBool("MAIN", "TEST", false);
  if (!usable) std::cerr << "solfex sysex: no usable SysEx definition file " << def.FileName() << '\n';
  return Describe(args, ctx, usable ? &def : nullptr);
}

// The lambda adapts Sysex to the handler signature the registration expects.
CommandRegistration reg{
    kName, "describe System Exclusive messages, set Roland checksums right",
    "Usage: solfex sysex [--def FILE.def] describe HEX...\n"
    "       solfex sysex [--def FILE.def] describe --song SONG...\n"
    "       solfex sysex fix SONG -o OUT\n\n"
    "describe HEX...   the message's bytes in hex, F0 optional (\"41 10 42 12 40 00\n"
    "                  7F 00 41 F7\"); several messages follow each other, each\n"
    "                  ending with F7 (a missing last F7 is added)\n"
    "describe --song   every System Exclusive message of the songs, with its index\n"
    "                  and bar:beat:tick position\n"
    "For each message: its name from the SysEx definition file (\"unknown\" when\n"
    "the file does not know a Roland parameter), the GS part, the address, the\n"
    "value and what it means, and whether the Roland checksum is right.  The\n"
    "definition file is the one the instrument definition names (SYSDEF, by\n"
    "default exclusive.ini beside the program); --def chooses the instrument\n"
    "definition (instrdef/SC-88pro.def by default).\n\n"
    "fix SONG -o OUT   every Roland checksum of the song set right, saved as a\n"
    "                  format 0 file to OUT\n",
    [](const std::vector<std::string>& args, CliContext& ctx) { return Sysex(args, ctx); }};

}  // namespace
