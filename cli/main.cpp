// solfex: the headless face of Solfex GS.  Batch work on songs from the shell.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "Command.h"
#include "SongEngine.h"
#include "QtMessageSource.h"
#include "SongContainer.h"
#include "smf/SongOpen.h"
#include "text/TextEncoding.h"

namespace {
// A function-local static is built on first use, so registrations made by static objects in other
// files find it ready whatever order they are initialised in.
std::vector<CommandInfo>& Registry() {
  static std::vector<CommandInfo> commands;
  return commands;
}

void PrintUsage(std::ostream& out) {
  out << "Usage: solfex [--lang pl|en|de|nl] COMMAND [ARGS...]\n"
         "  or:  solfex COMMAND --help\n"
         "  or:  solfex --version\n\n"
         "Commands:\n";
  for (const CommandInfo& c : RegisteredCommands()) {
    out << "  " << c.name;
    // Pads names to 12 columns: "module" gets six spaces plus the separating one, while a name of
    // 12 or more characters gets only the single space.
    for (size_t i = c.name.size(); i < 12; ++i) out << ' ';
    out << ' ' << c.summary << '\n';
  }
  out << "\nOptions:\n"
         "  --lang pl|en|de|nl  language of the report lines (English by default)\n"
         "  --encoding NAME     how the songs' words are read (UTF-8, windows-1250 to\n"
         "                      1258, ISO-8859-1/2/5/15, KOI8-R/U, Shift_JIS, GB18030,\n"
         "                      Big5, EUC-KR, TIS-620) in place of what is detected\n"
         "  --help              this text\n"
         "  --version           the version of Solfex GS\n";
}
}  // namespace

// Meant for namespace-scope objects, such as reg in module.cpp, so each command is in the registry
// before main runs.
CommandRegistration::CommandRegistration(std::string name, std::string summary, std::string help,
                                         CommandFn run) {
  Registry().push_back({std::move(name), std::move(summary), std::move(help), std::move(run)});
}

// Sorts the one shared vector by name on every call, so usage and lookup both see the commands in
// alphabetical order.
const std::vector<CommandInfo>& RegisteredCommands() {
  std::vector<CommandInfo>& r = Registry();
  std::sort(r.begin(), r.end(), [](const CommandInfo& a, const CommandInfo& b) { return a.name < b.name; });
  return r;
}

namespace cli {
// Help is wanted when --help or -h stands anywhere among the command's arguments.
bool WantsHelp(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

// Accepts both "NAME VALUE" and "NAME=VALUE" and removes only the first match. {"-o","x","a"}
// gives "x" and leaves {"a"}; a NAME in last place, with no value after it, is not taken and stays
// in args.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name && i + 1 < args.size()) {
      value = args[i + 1];
      args.erase(args.begin() + i, args.begin() + i + 2);
      return true;
    }
    // rfind from position 0 succeeds only on a prefix match.
    if (args[i].rfind(name + "=", 0) == 0) {
      value = args[i].substr(name.size() + 1);
      args.erase(args.begin() + i);
      return true;
    }
  }
  return false;
}

// Removes only the first occurrence of the flag.
bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i] == name) {
      args.erase(args.begin() + i);
      return true;
    }
  return false;
}

// Messages are set before opening so the engine's report lines come in the chosen language; the
// encoding is applied after opening so it replaces the detected one.
bool OpenSong(TSongEngine& engine, const CliContext& ctx, const std::string& path) {
  engine.SetMessageSource(ctx.messages);
  engine.LoadMessages(ctx.languageBase);
  if (OpenSongFile(engine, path)) {
    ApplyEncoding(engine, ctx);
    return true;
  }
  for (const std::string& line : engine.Report) std::cerr << line << '\n';
  return false;
}

void ApplyEncoding(TSongEngine& engine, const CliContext& ctx) {
  // A negative value means no --encoding was given.
  if (ctx.encoding < 0) return;
  engine.TextEncoding = static_cast<TTextEncoding>(ctx.encoding);
  engine.TextEncodingSource = TTextEncodingSource::Chosen;
}

std::string UiText(const CliContext& ctx, int id, const char* english) {
  std::string text;
  // With no message source, or no entry for this id in this language, the English text is used.
  if (ctx.messages && ctx.messages->Lookup(ctx.languageBase, id, text)) return text;
  return english;
}

int UsageError(const std::string& command, const std::string& message) {
  std::cerr << "solfex " << command << ": " << message << "\n"
            << "Try 'solfex " << command << " --help'.\n";
  // 2 is the usage-error exit status for every command.
  return 2;
}
}  // namespace cli

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CliContext ctx;
  ctx.programDir = DataDir();
  std::string lang;
  // --lang may stand before or after the command.
  if (cli::TakeOption(args, "--lang", lang)) {
    // FromCode returns 0 for a code it does not know.
    ctx.languageBase = language::FromCode(lang);
    if (ctx.languageBase == 0) {
      std::cerr << "solfex: unknown language '" << lang << "' (use pl, en, de or nl)\n";
      return 2;
    }
  }
  // The interface's language is a hint for telling the songs' encodings.
  if (!lang.empty()) SetInterfaceLanguage(lang);
  else if (const char* env = std::getenv("LANG"); env && *env) SetInterfaceLanguage(LanguageCode(env));
  std::string encodingName;
  if (cli::TakeOption(args, "--encoding", encodingName)) {
    TTextEncoding e;
    if (!ParseEncodingName(encodingName, e)) {
      std::cerr << "solfex: unknown encoding '" << encodingName << "' (use one of " << EncodingNameList() << ")\n";
      return 2;
    }
    // Kept as an integer; ApplyEncoding casts it back, and the negative default means none chosen.
    ctx.encoding = static_cast<int>(e);
  }
  // --version counts only as the first remaining argument.
  if (!args.empty() && args[0] == "--version") {
    std::cout << "solfex (Solfex GS) " SOLFEX_VERSION "\n";
    return 0;
  }
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(std::cout);
    // Bare "solfex" is a usage error (2), while asking for help is a success (0).
    return args.empty() ? 2 : 0;
  }
  // The message source lives on main's stack and ctx holds only a pointer to it, which stays valid
  // through the command's run.
  QtMessageSource messages(ctx.programDir + "translations");
  ctx.messages = &messages;
  // The first remaining argument is the command; the rest go to it.
  const std::string name = args[0];
  args.erase(args.begin());
  for (const CommandInfo& c : RegisteredCommands()) {
    if (c.name != name) continue;
    if (cli::WantsHelp(args)) {
      std::cout << c.help;
      if (!c.help.empty() && c.help.back() != '\n') std::cout << '\n';
      return 0;
    }
    return c.run(args, ctx);
  }
  std::cerr << "solfex: unknown command '" << name << "'\n";
  PrintUsage(std::cerr);
  return 2;
}
