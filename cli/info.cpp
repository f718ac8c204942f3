// solfex info: what the engine sees in a song file.
#include <cstdio>
#include <iostream>
#include <map>

#include "Command.h"
#include "SongEngine.h"
#include "text/SongText.h"
#include "smf/SongOpen.h"
#include "MessageSource.h"

namespace {

// Maps the type byte of a standard MIDI file meta event to a readable name; any type not listed
// prints as plain "meta".
const char* MetaName(int type) {
  switch (type) {
    case 0x00: return "sequence number";
    case 0x01: return "text";
    case 0x02: return "copyright";
    case 0x03: return "track name";
    case 0x04: return "instrument name";
    case 0x05: return "lyric";
    case 0x06: return "marker";
    case 0x07: return "cue point";
    case 0x20: return "channel prefix";
    case 0x21: return "port prefix";
    case 0x2F: return "end of track";
    case 0x51: return "tempo";
    case 0x54: return "SMPTE offset";
    case 0x58: return "time signature";
    case 0x59: return "key signature";
    case 0x7F: return "sequencer specific";
    default: return "meta";
  }
}

// Names only the channel message kinds other than note on and note off, which Info counts in their
// own rows before this is reached.
const char* ChannelKindName(cell::Kind kind) {
  switch (kind) {
    case cell::Kind::PolyAftertouch: return "polyphonic aftertouch";
    case cell::Kind::Controller: return "control change";
    case cell::Kind::Program: return "program change";
    case cell::Kind::ChannelAftertouch: return "channel aftertouch";
    case cell::Kind::PitchBend: return "pitch bend";
    default: return "?";
  }
}

// Report lines may hold CR LF between messages: indent the continuation.
void PrintReportLine(const std::string& line) {
  // Carriage returns are dropped, and each line feed that is not the last character is followed by
  // four spaces: "a\r\nb\r\n" becomes "a\n    b\n", then trimmed and printed as "  a\n    b".
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\r') continue;
    out.push_back(line[i]);
    if (line[i] == '\n' && i + 1 < line.size()) out += "    ";
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  std::cout << "  " << out << '\n';
}

// Each path gets a fresh engine, so nothing carries over between files; a file that fails is
// counted and the remaining files are still printed.
int Info(const std::vector<std::string>& args, CliContext& ctx) {
  if (args.empty()) return cli::UsageError("info", "no song file given");
  int failures = 0;
  for (const std::string& path : args) {
    TSongEngine engine;
    // The message source and language are set before opening so that the report lines come from
    // them.
    engine.SetMessageSource(ctx.messages);
    engine.LoadMessages(ctx.languageBase);
    // The context's encoding is applied only to a song that opened.
    if (OpenSongFile(engine, path)) cli::ApplyEncoding(engine, ctx);
    std::cout << path << ":\n";
    // A negative HeaderLength skips the header line; a header that was read is printed even when
    // the file then fails as a song.
    if (engine.HeaderLength >= 0) {
      std::cout << "  header length " << engine.HeaderLength << ", format " << engine.SmfFormat << ", tracks "
                << engine.TrackCount << ", division " << engine.Division << '\n';
    }
    if (!engine.IsValid) {
      std::cout << "  not opened as a song\n  report:\n";
      for (const std::string& line : engine.Report) PrintReportLine(line);
      ++failures;
      continue;
    }
    std::cout << "  style: " << (engine.IsStyle ? "yes" : "no") << '\n';
    size_t noteOns = 0, noteOffs = 0, sysex = 0;
    // std::map keeps the rows sorted, channel kinds by name and meta events by type.
    std::map<std::string, size_t> channel;
    std::map<int, size_t> meta;
    for (const TEventTab& e : engine.SongEvents) {
      if (cell::IsNoteOn(e)) ++noteOns;
      else if (cell::IsNoteOff(e)) ++noteOffs;
      else if (cell::IsChannel(e)) channel[ChannelKindName(cell::KindOf(e))]++;
      else if (cell::IsSysEx(e)) ++sysex;
      else if (cell::IsMeta(e)) meta[cell::MetaType(e)]++;
    }
    std::cout << "  events: " << engine.SongEvents.size() << '\n';
    std::cout << "    note on: " << noteOns << '\n';
    std::cout << "    note off: " << noteOffs << '\n';
    for (const auto& [name, count] : channel) std::cout << "    " << name << ": " << count << '\n';
    std::cout << "    system exclusive: " << sysex << '\n';
    for (const auto& [type, count] : meta) {
      char hex[8];
      // Two uppercase hex digits: type 81 prints as "51", named tempo.
      std::snprintf(hex, sizeof hex, "%02X", type);
      std::cout << "    meta " << hex << " " << MetaName(type) << ": " << count << '\n';
    }
    std::cout << "  length: " << engine.SongLength() << " ticks\n";
    std::cout << "  text encoding: " << EncodingName(engine.TextEncoding);
    if (engine.TextEncodingSource == TTextEncodingSource::Chosen) {
      std::cout << " (chosen)\n";
    } else if (engine.TextEncodingSource == TTextEncodingSource::Guessed) {
      std::string also;
      for (TTextEncoding e : DetectSongEncoding(engine.SongEvents).Candidates)
        if (e != engine.TextEncoding) also += (also.empty() ? "" : ", ") + std::string(EncodingName(e));
      std::cout << " (a guess" << (also.empty() ? "" : "; the words also read as " + also) << ")\n";
    } else {
      std::cout << " (detected)\n";
    }
    const bool modified = engine.IsModified();
    engine.Report.pop_back();  // the encoder's own line says nothing about the file
    std::cout << "  modified: " << (modified ? "yes" : "no") << '\n';
    std::cout << "  report:\n";
    for (const std::string& line : engine.Report) PrintReportLine(line);
  }
  // Exit status 1 when any file failed to open as a song, 0 when all did.
  return failures ? 1 : 0;
}

// Registers the info command with its summary, help text and handler at start-up.
CommandRegistration reg{"info", "header, event counts, length and report of songs",
                        "Usage: solfex [--lang pl|en|de|nl] info FILE...\n\n"
                        "Opens each song as the program does and prints its header words, whether it\n"
                        "is a style, the number of events of each kind, the length in ticks, whether\n"
                        "it would count as modified (its track is not stored in the form the program\n"
                        "saves), the encoding of its words (detected, a guess when the bytes read as\n"
                        "different words in other encodings too, or chosen by --encoding), and every\n"
                        "report line of the opening.\n"
                        "Exit status 1 when a file could not be opened as a song.\n",
                        Info};
}  // namespace
