// solfex list: every event of a song with its position, as the event list shows it.
#include <cstdio>
#include <iostream>
#include <string>

#include "Command.h"
#include "text/Cp1250.h"
#include "text/EventListText.h"
#include "SongEngine.h"
#include "files/IniFile.h"
#include "gs/InstrumentDef.h"
#include "timing/MeterWalk.h"

namespace {

// Appends one event's line: index, delta, position, channel, status, data.
void AppendLine(std::string& out, int index, const TEventTab& e, const TPosText& pos) {
  // The fixed columns go into head; e[0] is the delta, e[1] the status, and the data cells run
  // from e[2] on.
  char head[96];
  const int32_t st = e[1];
  // The channel column stays empty unless the status is a channel status, so it is empty for SysEx
  // and meta events.
  char channel[12] = "";
  if (cell::IsChannelStatus(st)) std::snprintf(channel, sizeof channel, "%d", cell::ChannelOf(st) + 1);
  // n is the number of characters written and sets how much of head is appended; a status of 0x90
  // prints as "90".
  const int n = std::snprintf(head, sizeof head, "%d\t%d\t%s\t%s\t%X\t", index, e[0], pos.c_str(), channel,
                              static_cast<unsigned>(st));
  out.append(head, static_cast<size_t>(n));
  for (size_t i = 2; i < e.size(); ++i) {
    char cell[16];
    // Only the first data cell has no leading space, so cells 60 and 100 print as "60 100".
    const int m = std::snprintf(cell, sizeof cell, i == 2 ? "%d" : " %d", e[i]);
    out.append(cell, static_cast<size_t>(m));
  }
  out.push_back('\n');
}

// args is taken by value because the takes below remove what they match.
int List(std::vector<std::string> args, CliContext& ctx) {
  // --texts: the event list's channel, event and data columns too, named
  // through the instrument definition and the SysEx definition file.
  const bool texts = cli::TakeFlag(args, "--texts");
  // The default definition path sits under the program's folder; --def replaces it, though it is
  // only read with --texts.
  std::string defPath = ctx.programDir + "instrdef/SC-88pro.def";
  cli::TakeOption(args, "--def", defPath);
  if (args.size() != 1) return cli::UsageError("list", "expected one song file");
  TSongEngine engine;
  // OpenSong reports its own failure; the exit status is then 1.
  if (!cli::OpenSong(engine, ctx, args[0])) return 1;
  InstrumentDefFile instruments;
  TIniFile sysexDef;
  TEventListText listText(engine);
  // Without --texts the definition and SysEx files are never read, and listText gets neither
  // pointer.
  if (texts) {
    instruments.Open(defPath);
    // The SysEx definition file is the one named by the instrument definition, looked up in the
    // program's folder.
    sysexDef.Load(ctx.programDir + instruments.SysExDefName());
    listText.Instruments = &instruments;
    listText.SysExDef = &sysexDef;
  }
  // One walk over the song: each event's position comes from the one before.
  TMeterWalk walk(engine.Division);
  std::string out;
  out.reserve(1 << 16);
  const int count = static_cast<int>(engine.SongEvents.size());
  for (int i = 0; i < count; ++i) {
    const TEventTab& e = engine.SongEvents[i];
    // Step must see every event in song order before At is asked for this event's tick, since each
    // position builds on the previous one.
    walk.Step(e);
    AppendLine(out, i, e, TMeterWalk::PositionText(walk.At(walk.Tick())));
    if (texts) {
      // The line's newline is removed so that the three text columns extend the same line, which
      // then gets its newline back.
      out.pop_back();
      out += '\t' + listText.Channel(i) + '\t' + listText.NameUtf8(i) + '\t' +
             listText.DataUtf8(i) + '\n';
    }
    // Once the buffer passes 65024 bytes, i.e. 512 short of the 65536 reserved, it is written out
    // and emptied, so a long song streams in pieces.
    if (out.size() > (1 << 16) - 512) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  // After the final flush, any write error on standard output gives exit status 1.
  return std::ferror(stdout) ? 1 : 0;
}

// Registers the list command with its summary, help text and handler at start-up.
CommandRegistration reg{"list", "every event of a song with its bar:beat:tick position",
                        "Usage: solfex [--lang pl|en|de|nl] list [--texts [--def FILE.def]] FILE\n\n"
                        "Opens the song as the program does and prints one line per event, in song\n"
                        "order, with tab-separated columns:\n"
                        "  index     position of the event in the song, from 0\n"
                        "  delta     ticks since the previous event\n"
                        "  position  bar:beat:tick (\"012:03:120\"); a time signature changes the\n"
                        "            meter only when it falls on a bar line\n"
                        "  channel   1-16, empty for System Exclusive and meta events\n"
                        "  status    in hex: 90-EF channel message, F0 System Exclusive, FFnn meta\n"
                        "  data      the data cells in decimal (for SysEx and meta events the\n"
                        "            length first)\n"
                        "With --texts three more columns follow, as the program's event list shows\n"
                        "them: channel (1-16, or the GS part of a Roland SysEx), event name and\n"
                        "data (voice names from the instrument definition, by default\n"
                        "instrdef/SC-88pro.def beside the program, or --def FILE.def).\n"
                        "Exit status 1 when the file could not be opened as a song (its report goes\n"
                        "to standard error).\n",
                        List};
}  // namespace
