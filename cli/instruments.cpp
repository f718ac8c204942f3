// solfex instruments FILE.ins|FILE.midnam [--instrument NAME]: what the
// program reads from an instrument definition file, one tab-separated line
// for each voice and each named drum key.
#include <iostream>

#include "Command.h"
#include "InstrumentImport.h"

namespace {

// The command name used in every message and in the registration.
const char* const kName = "instruments";

// Reads one definition file and prints the listing of every instrument in it, or only of those
// named by --instrument; the context is not used.
int Instruments(const std::vector<std::string>& argsIn, CliContext&) {
  std::vector<std::string> args = argsIn;
  std::string only;
  const bool haveOnly = cli::TakeOption(args, "--instrument", only);
  for (const std::string& a : args)
    if (a.size() > 1 && a[0] == '-') return cli::UsageError(kName, "unknown option '" + a + "'");
  if (args.size() != 1) return cli::UsageError(kName, "expected one FILE.ins or FILE.midnam");
  const std::string& path = args[0];
  // The file kind is tested before reading, so a wrong extension is a usage error rather than a
  // read failure.
  if (!instruments::IsImportable(path)) return cli::UsageError(kName, path + ": neither a .ins nor a .midnam file");
  instruments::TImport import;
  if (!instruments::ReadFile(path, import)) {
    std::cerr << "solfex " << kName << ": " << path;
    // A positive ErrorLine is printed after the path, as in "drums.ins:12: ...".
    if (import.ErrorLine > 0) std::cerr << ':' << import.ErrorLine;
    std::cerr << ": " << import.Error << '\n';
    return 1;
  }
  bool found = false;
  for (const instruments::TInstrument& instrument : import.Instruments) {
    // The name must match exactly; every instrument with that name is listed, not only the first.
    if (haveOnly && instrument.Name != only) continue;
    found = true;
    for (const std::string& line : instruments::Listing(instrument)) std::cout << line << '\n';
  }
  // When nothing matched, exit status 1, and every instrument name the file holds is printed to
  // stderr so a correct name can be picked.
  if (haveOnly && !found) {
    std::cerr << "solfex " << kName << ": " << path << ": no instrument \"" << only << "\"; the file has:\n";
    for (const instruments::TInstrument& instrument : import.Instruments) std::cerr << "  " << instrument.Name << '\n';
    return 1;
  }
  return 0;
}

CommandRegistration reg{
    kName, "list the voices and drum keys of a .ins or .midnam file",
    "Usage: solfex instruments FILE.ins|FILE.midnam [--instrument NAME]\n\n"
    "Reads a Cakewalk instrument definition file (.ins) or a MIDNAM document\n"
    "(.midnam) as the program does when it is chosen in the playback setup, and\n"
    "lists what it read, one tab-separated line each:\n"
    "  patch INSTRUMENT MSB LSB PROGRAM NAME\n"
    "  drum  INSTRUMENT MSB LSB PROGRAM KEY NAME\n"
    "PROGRAM and KEY 0-127 as sent on the wire; * where a bank byte is not set.\n\n"
    "  --instrument NAME  only the instrument of that name\n\n"
    "Exit status: 0 read, 1 the file refused (its line and what is wrong on\n"
    "stderr) or no such instrument, 2 usage error.\n",
    Instruments};

}  // namespace
