// The solfex command-line tool: each subcommand lives in its own source file
// and registers itself with a static CommandRegistration.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class MessageSource;
class TSongEngine;

struct CliContext {
  int languageBase = 2000;           // --lang, English by default
  const MessageSource* messages = nullptr;  // the translation files beside the executable
  std::string programDir;            // with trailing '/'
  int encoding = -1;                 // --encoding: a TTextEncoding read for every song, -1 detected
};

using CommandFn = std::function<int(const std::vector<std::string>& args, CliContext& ctx)>;

struct CommandInfo {
  std::string name;
  std::string summary;  // one line for `solfex --help`
  std::string help;     // the whole text for `solfex NAME --help`
  CommandFn run;
};

struct CommandRegistration {
  CommandRegistration(std::string name, std::string summary, std::string help, CommandFn run);
};

const std::vector<CommandInfo>& RegisteredCommands();

// Small helpers shared by the subcommands.
namespace cli {
// True when args holds "--help" or "-h".
bool WantsHelp(const std::vector<std::string>& args);
// Removes "--name VALUE" (or "--name=VALUE") from args; returns whether it was there.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value);
// Removes a flag "--name" from args; returns whether it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& name);
// Prints "solfex NAME: message" to stderr and returns 2 (usage error).
int UsageError(const std::string& command, const std::string& message);
// Opens a song as the program does (Text to Lyric for format 1), with the
// report in the chosen language; prints the report lines to stderr when it is
// not a song.  --encoding, when given, names how its words are read.
bool OpenSong(TSongEngine& engine, const CliContext& ctx, const std::string& path);
// Reads the song's words in the encoding --encoding named, if it named one.
void ApplyEncoding(TSongEngine& engine, const CliContext& ctx);
// Message `id` of the interface in the chosen language, `english` without one.
std::string UiText(const CliContext& ctx, int id, const char* english);
}  // namespace cli
