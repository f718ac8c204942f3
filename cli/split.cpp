// solfex split: chosen keys of one channel moved to another channel, the
// channel's other messages duplicated there, as the drum and note splitter does.
#include <iostream>
#include <sstream>

#include "channels/ChannelManager.h"
#include "SongEdit.h"
#include "SongSession.h"

namespace {

const char* const kName = "split";

// "42,44,46" (a trailing comma is allowed); false for anything that is not a key 0-127.
bool ParseKeys(const std::string& text, std::vector<int>& keys) {
  // Items are read between commas, so "42,44," yields 42 and 44 and stops: getline finds nothing
  // after the last comma. Any item ParseInt refuses ends the parse with false. Duplicates are
  // kept. Parsed keys are appended to what the vector already holds.
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    int64_t k = 0;
    if (!songedit::ParseInt(item, 0, 127, k)) return false;
    keys.push_back(static_cast<int>(k));
  }
  // Text with no items, such as an empty --keys value, leaves the vector empty and so counts as a
  // failure.
  return !keys.empty();
}

int Split(const std::vector<std::string>& argsIn, CliContext& ctx) {
  // The options are removed from a copy as they are taken, so whatever remains afterwards is the
  // list of song paths.
  std::vector<std::string> args = argsIn;
  std::string out, channelText, keysText, toText;
  // --output is looked for only when -o is absent, so -o wins if both are given.
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  const bool haveChannel = cli::TakeOption(args, "--channel", channelText);
  const bool haveKeys = cli::TakeOption(args, "--keys", keysText);
  const bool haveTo = cli::TakeOption(args, "--to", toText);
  if (args.size() != 1) return cli::UsageError(kName, "expected one SONG");
  if (out.empty()) return cli::UsageError(kName, "-o OUT is required");
  int source = 0, target = 0;
  if (!haveChannel || !songedit::ParseChannel(channelText, source))
    return cli::UsageError(kName, "--channel takes a channel 1-16");
  if (!haveTo || !songedit::ParseChannel(toText, target)) return cli::UsageError(kName, "--to takes a channel 1-16");
  // Moving notes onto their own channel would change nothing, so equal channels are refused before
  // the song is opened.
  if (source == target) return cli::UsageError(kName, "--to must name another channel than --channel");
  std::vector<int> keys;
  if (!haveKeys || !ParseKeys(keysText, keys)) return cli::UsageError(kName, "--keys takes keys 0-127 as K,K,...");

  return songedit::Edit(ctx, args[0], out, [&](songedit::TEdit& edit) {
    // SongRhythmMode is read from the source channel and handed over, which is how the target
    // channel gets the source's rhythm-part setting when the two kinds differ.
    edit.Change([&](TSongEngine& s) { return SplitToChannel(s, source, SongRhythmMode(s, source), keys, target); });
    return songedit::SaveSong();
  });
}

// The registration pairs the command name with its one-line summary, its help text and the handler
// Split.
CommandRegistration reg{
    kName, "move chosen keys of a channel to another channel",
    "Usage: solfex [--lang pl|en|de|nl] split SONG --channel N --keys K,K,... --to M -o OUT\n\n"
    "Moves the notes of channel N (1-16) whose keys are listed (0-127, e.g. the\n"
    "hi-hats 42,44,46 of a drum part) to channel M with their note-offs, and\n"
    "gives M a copy of every controller, program change, aftertouch and pitch\n"
    "bend of N.  When the song makes M a drum part and N a melodic one, or the\n"
    "other way round, M gets N's GS use-for-rhythm-part setting.  The song is\n"
    "saved to OUT as format 0.\n"
    "Exit status 1 when the song could not be opened or saved; 2 for a usage error.\n",
    Split};
}  // namespace
