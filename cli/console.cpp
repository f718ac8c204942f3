// solfex console: each channel's starting set-up as the mixing console reads
// it (voice, levels, pan, sound controllers, rhythm mode, key range), and
// settings written back the way the console's Apply writes them.
#include <cstdio>
#include <iostream>
#include <sstream>

#include "channels/MixerSetup.h"
#include "gs/Names.h"
#include "SongEdit.h"
#include "SongSession.h"

namespace {

const char* const kName = "console";

// The names --set takes, each with where it lives in the model.
struct Setting {
  const char* name;
  // An index into the channel's Sound and SoundEvent arrays, 0-7.
  int sound;  // slot of Sound, -1 none
  // An argument to the channel's Level, 0-3; when both fields are -1, TakeSet handles the name by
  // itself.
  int level;  // fader mode, -1 none
};
// The sound slots 0-7 run in the order of the table columns res, rel, att, cut, dec, vdp, vrt,
// vdl, so what --set writes is what PrintTable shows in that column.
const Setting kSettings[] = {
    {"volume", -1, 0},        {"reverb", -1, 1},        {"chorus", -1, 2},       {"variation", -1, 3},
    {"pan", -1, -1},          {"program", -1, -1},      {"msb", -1, -1},         {"lsb", -1, -1},
    {"mode", -1, -1},         {"resonance", 0, -1},     {"release", 1, -1},      {"attack", 2, -1},
    {"cutoff", 3, -1},        {"decay", 4, -1},         {"vibrato-depth", 5, -1}, {"vibrato-rate", 6, -1},
    {"vibrato-delay", 7, -1},
};
// The position in this list is the slot in a drum key's Current, and it is also the column order
// of the drum table.
const char* const kDrumNames[5] = {"level", "pan", "reverb", "chorus", "pitch"};

// A value that the channel changes after its first note gets a "*", which the footnote of
// PrintTable explains; TakeSet refuses to set such values.
std::string Cell(int value, int32_t event) {
  std::string s = std::to_string(value);
  if (event == mixer::kLate) s += "*";
  return s;
}

// The three names match what --set mode accepts, so a listed mode can be written back as shown.
std::string ModeText(int mode) {
  switch (mode) {
    case 0: return "voice";
    case 1: return "drum1";
    case 2: return "drum2";
    default: return "?" + std::to_string(mode);  // a byte no voice type has: plays as a normal part
  }
}

void PrintTable(const TMixerSetup& s) {
  std::printf("%-3s %5s %-6s %-7s %4s %4s %4s %4s %4s %4s %4s %4s %4s %4s %4s %4s %4s %4s  %s\n", "ch", "notes",
              "type", "bank", "prog", "vol", "pan", "rev", "cho", "var", "res", "rel", "att", "cut", "dec", "vdp",
              "vrt", "vdl", "keys");
  for (int c = 0; c < 16; ++c) {
    const TChannelSetup& ch = s.ChannelSetup[static_cast<size_t>(c)];
    const int notes = s.Notes[static_cast<size_t>(c)].NoteOns;
    // Channels without a Note On are left out of the table.
    if (notes == 0) continue;
    char bank[16];
    std::snprintf(bank, sizeof bank, "%d-%d", ch.BankMsb, ch.BankLsb);
    std::string prog = std::to_string(ch.Program + 1) + (ch.LateProgram ? "+" : "");
    // The low byte holds the lowest key and the bits above it the highest: a KeyRange of 72*256+36
    // prints NoteName(36)..NoteName(72).
    std::string keys = std::string(NoteName(ch.KeyRange & 0xFF)) + ".." + NoteName(ch.KeyRange >> 8);
    std::printf("%-3d %5d %-6s %-7s %4s %4d %4s %4d %4d %4d", c + 1, notes, ModeText(ch.RhythmMode).c_str(), bank,
                prog.c_str(), RoundLevel(ch.Volume), Cell(ch.Pan, ch.PanEvent).c_str(), RoundLevel(ch.Reverb),
                RoundLevel(ch.Chorus), RoundLevel(ch.Variation));
    for (size_t k = 0; k < 8; ++k) std::printf(" %4s", Cell(ch.Sound[k], ch.SoundEvent[k]).c_str());
    std::printf("  %s\n", keys.c_str());
  }
  bool header = false;
  for (int key = 0; key < 128; ++key) {
    const TDrumKeySetup& d = s.DrumKeySetup[static_cast<size_t>(key)];
    bool any = false;
    // A key is listed when at least one of its events is non-negative; keys with only negative
    // events stay out of the table.
    for (int32_t e : d.Event) any = any || e >= 0;
    if (!any) continue;
    // The drum header is printed once, before the first key listed, and only when some key is
    // listed.
    if (!header) std::printf("\nchannel 10 drum parameters:\n%-4s %5s %5s %5s %5s %5s\n", "key", "level", "pan", "rev",
                             "cho", "pitch");
    header = true;
    std::printf("%-4d", key);
    for (size_t p = 0; p < 5; ++p) {
      // A parameter still at mixer::kDrumDefault shows as "-" and not as a number.
      if (d.Current[p] == mixer::kDrumDefault) std::printf(" %5s", "-");
      else std::printf(" %5d", d.Current[p]);
    }
    std::printf("\n");
  }
  std::printf("\n* changes after the channel's first note (not settable); + a program change follows the first note\n");
}

bool ParseByte(const std::string& text, int64_t min, int64_t max, int& out) {
  int64_t v = 0;
  if (!songedit::ParseInt(text, min, max, v)) return false;
  // Callers use this only with bounds of 0..128 at most, so the value fits in int and in the later
  // uint8_t casts.
  out = static_cast<int>(v);
  return true;
}

// "CH:name=V,name=V"; an error text, empty when taken.
std::string TakeSet(const std::string& text, TMixerSetup& s) {
  const size_t colon = text.find(':');
  int c = 0;
  // The channel before the colon is counted 1-16 and stored 0-15, as ParseChannel returns it.
  if (colon == std::string::npos || !songedit::ParseChannel(text.substr(0, colon), c))
    return "--set takes CH:NAME=VALUE,... with a channel 1-16";
  TChannelSetup& ch = s.ChannelSetup[static_cast<size_t>(c)];
  std::stringstream in(text.substr(colon + 1));
  std::string item;
  bool any = false;
  while (std::getline(in, item, ',')) {
    const size_t eq = item.find('=');
    const std::string name = item.substr(0, eq);
    const Setting* found = nullptr;
    // The search runs over the whole table; the names are unique, so at most one entry matches.
    for (const Setting& st : kSettings)
      if (name == st.name) found = &st;
    if (eq == std::string::npos || !found) return "unknown setting \"" + item + "\"";
    const std::string value = item.substr(eq + 1);
    int v = 0;
    if (name == "program") {
      // The user counts programs 1-128; the model stores 0-127.
      if (!ParseByte(value, 1, 128, v)) return "program takes 1-128";
      ch.Program = static_cast<uint8_t>(v - 1);
    } else if (name == "mode") {
      if (value == "voice") v = 0;
      else if (value == "drum1") v = 1;
      else if (value == "drum2") v = 2;
      else return "mode takes voice, drum1 or drum2";
      ch.RhythmMode = static_cast<uint8_t>(v);
    } else {
      if (!ParseByte(value, 0, 127, v)) return name + " takes 0-127";
      // The level branch is tried first; no table entry has both a level and a sound.
      if (found->level >= 0) {
        // volume, reverb, chorus and variation are stored as a float fader value.
        ch.Level(found->level) = static_cast<float>(v);
      } else if (found->sound >= 0) {
        // The early-event check runs before anything is written, so a refused sound setting leaves
        // that value unchanged.
        if (ch.SoundEvent[static_cast<size_t>(found->sound)] == mixer::kLate)
          return "channel " + std::to_string(c + 1) + " changes " + name + " after its first note: it cannot be set";
        ch.Sound[static_cast<size_t>(found->sound)] = v;
      } else if (name == "pan") {
        if (ch.PanEvent == mixer::kLate)
          return "channel " + std::to_string(c + 1) + " changes pan after its first note: it cannot be set";
        ch.Pan = static_cast<uint8_t>(v);
      } else if (name == "msb") {
        ch.BankMsb = static_cast<uint8_t>(v);
      } else {
        ch.BankLsb = static_cast<uint8_t>(v);
      }
    }
    // Items before a failing one are already written into `setup`, but Console then stops without
    // saving, so nothing partial reaches OUT.
    any = true;
  }
  // "3:" has nothing after the colon, reads no item and is rejected here.
  return any ? std::string() : "--set names no setting";
}

// "KEY:level=V,pan=V,reverb=V,chorus=V,pitch=V" of channel 10.
std::string TakeDrum(const std::string& text, TMixerSetup& s) {
  const size_t colon = text.find(':');
  int key = 0;
  if (colon == std::string::npos || !ParseByte(text.substr(0, colon), 0, 127, key))
    return "--drum takes KEY:NAME=VALUE,... with a key 0-127";
  std::stringstream in(text.substr(colon + 1));
  std::string item;
  bool any = false;
  while (std::getline(in, item, ',')) {
    const size_t eq = item.find('=');
    int slot = -1;
    for (int p = 0; p < 5; ++p)
      if (item.substr(0, eq) == kDrumNames[p]) slot = p;
    int v = 0;
    if (eq == std::string::npos || slot < 0) return "unknown drum parameter \"" + item + "\"";
    if (!ParseByte(item.substr(eq + 1), 0, 127, v)) return item.substr(0, eq) + " takes 0-127";
    // Unlike the channel settings, drum parameters have no late-change check and are always
    // written into Current.
    s.DrumKeySetup[static_cast<size_t>(key)].Current[static_cast<size_t>(slot)] = static_cast<uint8_t>(v);
    any = true;
  }
  return any ? std::string() : "--drum names no parameter";
}

int Console(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  std::string out, text;
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  std::vector<std::string> sets, drums;
  while (cli::TakeOption(args, "--set", text)) sets.push_back(text);
  while (cli::TakeOption(args, "--drum", text)) drums.push_back(text);
  // Options come out first, so exactly one SONG must remain in any position.
  if (args.size() != 1) return cli::UsageError(kName, "expected one SONG");
  const bool editing = !sets.empty() || !drums.empty();
  // -o goes with editing only: editing without it is refused, and so is -o for a plain listing.
  if (editing && out.empty()) return cli::UsageError(kName, "-o OUT is required with --set or --drum");
  if (!editing && !out.empty()) return cli::UsageError(kName, "-o OUT needs --set or --drum");

  // A listing also goes through Edit to open the song; Stop(0) then ends the round without
  // writing, so the empty `out` is never used.
  return songedit::Edit(ctx, args[0], out, [&](songedit::TEdit& edit) {
    TMixerSetup setup;
    // The edits go on top of what the song already sets, so every setting not named keeps its
    // value when ApplySetup writes it back.
    ReadSetup(edit.Song, setup);
    if (!editing) {
      PrintTable(setup);
      return songedit::Stop(0);
    }
    for (const std::string& s : sets)
      if (const std::string error = TakeSet(s, setup); !error.empty()) return songedit::Stop(cli::UsageError(kName, error));
    for (const std::string& d : drums)
      if (const std::string error = TakeDrum(d, setup); !error.empty()) return songedit::Stop(cli::UsageError(kName, error));
    // ApplySetup runs through the session's command, so its report lines are printed like those of
    // any change.
    edit.Change([&](TSongEngine& s) {
      ApplySetup(s, setup);
      return true;
    });
    // Saved either way; the status tells whether the whole setup was applied.
    const bool complete = edit.Reported() > 0 && edit.Song.Report.back() == edit.Song.MixerAppliedText;
    return songedit::SaveSong(complete ? 0 : 1);
  });
}

CommandRegistration reg{
    kName, "show or set each channel's starting set-up (mixing console)",
    "Usage: solfex [--lang pl|en|de|nl] console SONG\n"
    "       solfex [--lang pl|en|de|nl] console SONG [--set CH:NAME=V,...]... [--drum KEY:NAME=V,...]... -o OUT\n\n"
    "Without --set, prints what each channel with notes sets before its first\n"
    "note, as the mixing console shows it: rhythm mode, bank MSB-LSB, program\n"
    "(1-128), volume, pan, reverb, chorus and variation sends, the sound\n"
    "controllers (resonance, release, attack, cutoff, decay, vibrato depth, rate,\n"
    "delay) and the key range; then channel 10's drum parameters the song sets.\n\n"
    "With --set (repeatable), the settings of channel CH (1-16) are applied as the\n"
    "console's Apply does: an event that sets the value before the first note is\n"
    "changed in place, later volume/reverb/chorus/variation changes of the channel\n"
    "follow in proportion, what is missing is inserted before the first note.\n"
    "Names: volume reverb chorus variation pan msb lsb (0-127), program (1-128),\n"
    "mode (voice, drum1, drum2), resonance release attack cutoff decay\n"
    "vibrato-depth vibrato-rate vibrato-delay (0-127).\n"
    "--drum KEY:NAME=V sets a drum instrument parameter of channel 10 (KEY 0-127;\n"
    "level pan reverb chorus pitch, 0-127).  The song is saved to OUT as format 0.\n"
    "Exit status 1 when the song could not be opened or saved, or a setting could\n"
    "not be written (the report names it; the rest is saved); 2 for a usage error.\n",
    Console};
}  // namespace
