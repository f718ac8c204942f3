// solfex channel: whole-channel operations (copy, move, merge, swap, delete,
// transpose) on a song, saved to a new file.
#include <iostream>
#include <sstream>

#include "SongSession.h"
#include "SongEdit.h"

namespace {

// Every usage error below is reported under this name, and the help text is registered under it at
// the end of the file.
const char* const kName = "channel";

// "note,poly,mod,breath,cc,pressure,bend,sysex": what a merge carries over.
bool ParseCarry(const std::string& text, MergeOptions& o) {
  // Every kind starts off, so only the kinds named in the list are carried; the default options
  // used without --carry are never touched here.
  o = MergeOptions{false, false, false, false, false, false, false, false};
  std::stringstream in(text);
  std::string item;
  bool any = false;
  // The list is split on commas, so "note,,cc" yields an empty item that matches no kind and fails
  // the whole parse.
  while (std::getline(in, item, ',')) {
    if (item == "note") o.Note = true;
    else if (item == "poly") o.PolyAftertouch = true;
    else if (item == "mod") o.Modulation = true;
    else if (item == "breath") o.Breath = true;
    else if (item == "cc") o.ControlChange = true;
    else if (item == "pressure") o.ChannelAftertouch = true;
    else if (item == "bend") o.PitchBend = true;
    else if (item == "sysex") o.SysExPart = true;
    else return false;
    any = true;
  }
  // Non-empty text either sets a flag or fails, so this is false only for an empty list.
  return any;
}

int Channel(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out, carry, keys;
  // -o wins; --output is looked for only when -o is absent.
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  const bool haveCarry = cli::TakeOption(args, "--carry", carry);
  const bool haveKeys = cli::TakeOption(args, "--keys", keys);
  if (args.size() < 2) return cli::UsageError(kName, "expected SONG and an operation");
  const std::string song = args[0], op = args[1];
  const std::vector<std::string> rest(args.begin() + 2, args.end());
  if (out.empty()) return cli::UsageError(kName, "-o OUT is required");
  // The options are checked against the operation before any channel is parsed, so a stray --carry
  // or --keys fails even when the channels are fine.
  if (haveCarry && op != "merge") return cli::UsageError(kName, "--carry belongs to merge");
  if (haveKeys && op != "transpose") return cli::UsageError(kName, "--keys belongs to transpose");

  // These four operations take SRC and DST; delete and transpose take one channel each.
  const bool two = op == "copy" || op == "move" || op == "merge" || op == "swap";
  int a = 0, b = 0;
  // Without --keys, lo and hi span every key 0-127, so transpose moves all of the channel's notes.
  int64_t semitones = 0, lo = 0, hi = 127;
  MergeOptions options;
  if (two) {
    if (rest.size() != 2) return cli::UsageError(kName, op + " takes two channels (1-16)");
    if (!songedit::ParseChannel(rest[0], a) || !songedit::ParseChannel(rest[1], b))
      return cli::UsageError(kName, "channels are numbered 1-16");
    // The same channel on both sides is refused here, before the song is opened.
    if (a == b) return cli::UsageError(kName, "the two channels must differ");
    if (haveCarry && !ParseCarry(carry, options))
      return cli::UsageError(kName, "--carry takes a list of note,poly,mod,breath,cc,pressure,bend,sysex");
  } else if (op == "delete") {
    if (rest.size() != 1 || !songedit::ParseChannel(rest[0], a))
      return cli::UsageError(kName, "delete takes one channel (1-16)");
  } else if (op == "transpose") {
    if (rest.size() != 2 || !songedit::ParseChannel(rest[0], a))
      return cli::UsageError(kName, "transpose takes a channel (1-16) and a number of semitones");
    // The range -127..127 keeps the later int8_t cast exact.
    if (!songedit::ParseInt(rest[1], -127, 127, semitones))
      return cli::UsageError(kName, "semitones are a whole number from -127 to 127");
    if (haveKeys && !songedit::ParsePair(keys, 0, 127, lo, hi))
      return cli::UsageError(kName, "--keys takes LO-HI, keys 0-127");
  } else {
    return cli::UsageError(kName, "unknown operation '" + op + "'");
  }

  // The song is opened only after every argument has parsed, so a usage error never reads or
  // writes a file.
  return songedit::Edit(ctx, song, out, [&](songedit::TEdit& edit) {
    // A marker that only transpose overwrites; for the other operations it survives and the song
    // is saved.
    int32_t result = 0xEEEE;
    edit.Change([&](TSongEngine& s) {
      if (op == "copy") s.CopyChannel(a, b);
      else if (op == "move") s.MoveChannel(a, b);
      else if (op == "merge") s.MergeChannels(a, b, options);
      else if (op == "swap") s.ExchangeChannels(a, b);
      else if (op == "delete") s.DeleteChannel(a);
      else result = s.TransposeChannel(a, static_cast<int>(hi), static_cast<int>(lo), static_cast<int8_t>(semitones));
      // The lambda returns true whatever the operation does; the transpose outcome comes back
      // through `result` instead.
      return true;
    });
    // Stops without writing OUT; the report lines of the change were already printed by Change.
    if (result == -1) return songedit::Stop(1);
    // Any value other than -1, 0 and the marker means transpose moved nothing, and the song is not
    // saved.
    if (result != 0xEEEE) {
      // Nothing moved: tell what there is, so that the keys can be chosen.
      if (result == 127)
        std::cerr << "solfex channel: channel " << a + 1 << " has no notes with keys " << lo << "-" << hi << '\n';
      else
        std::cerr << "solfex channel: 0 semitones change nothing; the notes span keys " << (result & 0xFF) << "-"
                  << (result >> 8) << '\n';
      return songedit::Stop(1);
    }
    // Reached by the five other operations and by a transpose that returned 0.
    return songedit::SaveSong();
  });
}

CommandRegistration reg{
    kName, "copy, move, merge, swap, delete or transpose a whole channel",
    "Usage: solfex [--lang pl|en|de|nl] channel SONG OPERATION ARGS... -o OUT\n\n"
    "Operations (channels are numbered 1-16):\n"
    "  copy SRC DST        adds a copy of every note, channel message and part\n"
    "                      SysEx of SRC on DST (what DST has stays)\n"
    "  move SRC DST        moves SRC onto DST\n"
    "  merge SRC DST [--carry LIST]\n"
    "                      carries the chosen kinds of SRC over to DST and deletes\n"
    "                      the rest of SRC; LIST of note,poly,mod,breath,cc,pressure,\n"
    "                      bend,sysex (all by default); program changes never go over\n"
    "  swap A B            exchanges two channels\n"
    "  delete CH           removes a channel's notes, messages and part SysEx\n"
    "  transpose CH N [--keys LO-HI]\n"
    "                      moves the notes of CH (with keys LO-HI, 0-127 by default)\n"
    "                      N semitones; refused when a note would leave 0-127\n\n"
    "System Exclusive messages that set up the channel as a part (GS, XG and\n"
    "others) follow it, with their checksums mended.  The song is saved to OUT as\n"
    "format 0.  Prints the report lines; exit status 1 when the song could not be\n"
    "opened or saved or the operation was refused or changed nothing.\n",
    Channel};
}  // namespace
