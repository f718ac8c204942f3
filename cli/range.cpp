// solfex range: the multi-editor's range operations on a song, with the range
// given in bars and beats as the editor's fields show them ("005-01").
#include <iostream>
#include <limits>
#include <sstream>

#include "SongSession.h"
#include "Format.h"
#include "SongEdit.h"

namespace {

// Takes every option off the argument list and checks the operation and all values that do not
// depend on the song. Only then is the song opened through songedit::Edit, where bars and beats
// are turned into ticks by the engine. rescale works on the whole song and ignores the range.
// chord only prints and never saves. Every other operation is one engine call inside edit.Change,
// saved only when the edit reported something. Usage errors found after opening leave through
// songedit::Stop.
const char* const kName = "range";

// "7,10,64-67" or "all": controller numbers into the filter.
bool ParseControllers(const std::string& text, TControllerFilter& f) {
  // "all" sets every controller 0-127. Otherwise each comma item is one number or a LO-HI pair, so
  // "7,64-66" sets 7, 64, 65 and 66.
  if (text == "all") {
    for (int c = 0; c < 128; ++c) f.SetController(c, true);
    return true;
  }
  std::stringstream in(text);
  std::string item;
  bool any = false;
  while (std::getline(in, item, ',')) {
    int64_t lo = 0, hi = 0;
    // A single number is tried first, so "64" becomes 64-64. Only when that fails is the item read
    // as a range, and an item that is neither fails the whole list.
    if (songedit::ParseInt(item, 0, 127, lo)) hi = lo;
    else if (!songedit::ParsePair(item, 0, 127, lo, hi)) return false;
    for (int64_t c = lo; c <= hi; ++c) f.SetController(static_cast<int>(c), true);
    any = true;
  }
  // any stays false only when getline yields no item at all, and that also counts as a failure.
  return any;
}

// "poly,program,pressure,bend": the kinds of channel message into the filter.
bool ParseKinds(const std::string& text, TControllerFilter& f) {
  std::stringstream in(text);
  std::string item;
  bool any = false;
  while (std::getline(in, item, ',')) {
    // Kinds are stored by index: poly 0, program 1, pressure 2, bend 3. An unknown word fails the
    // whole list.
    if (item == "poly") f.SetKind(0, true);
    else if (item == "program") f.SetKind(1, true);
    else if (item == "pressure") f.SetKind(2, true);
    else if (item == "bend") f.SetKind(3, true);
    else return false;
    any = true;
  }
  return any;
}

// Raw option texts, kept as strings so that an absent option (empty) can be told from a given one
// before each is parsed.
struct Options {
  std::string from, to, channel, keys, gates, at, toChannel, controllers, kinds, grid, tolerance, selector, maxPause,
      controller;
  bool relative = false, extend = false;
};

int Range(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  Options o;
  std::string out;
  if (!cli::TakeOption(args, "-o", out)) cli::TakeOption(args, "--output", out);
  cli::TakeOption(args, "--from", o.from);
  cli::TakeOption(args, "--to", o.to);
  cli::TakeOption(args, "--channel", o.channel);
  cli::TakeOption(args, "--keys", o.keys);
  cli::TakeOption(args, "--gates", o.gates);
  cli::TakeOption(args, "--at", o.at);
  cli::TakeOption(args, "--to-channel", o.toChannel);
  cli::TakeOption(args, "--controllers", o.controllers);
  cli::TakeOption(args, "--kinds", o.kinds);
  cli::TakeOption(args, "--grid", o.grid);
  cli::TakeOption(args, "--tolerance", o.tolerance);
  cli::TakeOption(args, "--selector", o.selector);
  cli::TakeOption(args, "--max-pause", o.maxPause);
  cli::TakeOption(args, "--controller", o.controller);
  o.relative = cli::TakeFlag(args, "--relative");
  o.extend = cli::TakeFlag(args, "--extend");
  if (args.size() < 2) return cli::UsageError(kName, "expected SONG and an operation");
  const std::string song = args[0], op = args[1];
  // rest holds only the operation's own arguments, which follow SONG and OPERATION once the
  // options are gone.
  const std::vector<std::string> rest(args.begin() + 2, args.end());
  const bool known = op == "transpose" || op == "gate" || op == "legato" || op == "copy" || op == "delete" ||
                     op == "quantize" || op == "paste-bars" || op == "cut-bars" || op == "chord" || op == "rescale";
  if (!known) return cli::UsageError(kName, "unknown operation '" + op + "'");
  const bool takesValue = op == "transpose" || op == "gate" || op == "rescale";
  // transpose, gate and rescale take exactly one value and the others none, so "delete 5" is
  // refused with "unexpected '5'".
  if (rest.size() != (takesValue ? 1u : 0u))
    return cli::UsageError(kName, takesValue ? op + (op == "rescale" ? " takes one range LO-HI" : " takes one number")
                                             : "unexpected '" + rest[0] + "'");
  if (op == "rescale" && o.controller.empty()) return cli::UsageError(kName, "rescale needs --controller");
  // chord only prints, so it alone runs without -o.
  if (op != "chord" && out.empty()) return cli::UsageError(kName, "-o OUT is required");
  const bool bars = op == "paste-bars" || op == "cut-bars";
  if (bars && (o.from.empty() || o.to.empty())) return cli::UsageError(kName, op + " needs --from and --to");
  if ((op == "copy" || op == "paste-bars") && o.at.empty()) return cli::UsageError(kName, op + " needs --at");
  if (op == "quantize" && o.grid.empty()) return cli::UsageError(kName, "quantize needs --grid");

  // Everything that does not need the song is checked before it is opened.
  int64_t fromBar = 1, fromBeat = 1, toBar = 0, toBeat = 0, atBar = 0, atBeat = 0;
  // Defaults: the range starts at bar 1 beat 1. toBar stays 0 until --to is parsed, and the end of
  // the song is used later when --to is absent.
  if (!o.from.empty() && !songedit::ParseBarBeat(o.from, fromBar, fromBeat))
    return cli::UsageError(kName, "--from takes a bar and beat such as 005-01");
  if (!o.to.empty() && !songedit::ParseBarBeat(o.to, toBar, toBeat))
    return cli::UsageError(kName, "--to takes a bar and beat such as 009-01");
  if (!o.at.empty() && !songedit::ParseBarBeat(o.at, atBar, atBeat))
    return cli::UsageError(kName, "--at takes a bar and beat such as 017-01");
  // toChannel -1 means no --to-channel, and copy then writes back into the source channel.
  int channel = 0, toChannel = -1;
  if (!o.channel.empty() && !songedit::ParseChannel(o.channel, channel))
    return cli::UsageError(kName, "--channel takes 1-16");
  if (!o.toChannel.empty() && !songedit::ParseChannel(o.toChannel, toChannel))
    return cli::UsageError(kName, "--to-channel takes 1-16");
  // Key and gate filters default to everything: keys 0-127 and gates from 0 to the largest int32
  // tick count.
  int64_t lo = 0, hi = 127, minGate = 0, maxGate = std::numeric_limits<int32_t>::max();
  if (!o.keys.empty() && !songedit::ParsePair(o.keys, 0, 127, lo, hi))
    return cli::UsageError(kName, "--keys takes LO-HI, keys 0-127");
  if (!o.gates.empty() && !songedit::ParsePair(o.gates, 0, std::numeric_limits<int32_t>::max(), minGate, maxGate))
    return cli::UsageError(kName, "--gates takes MIN-MAX in ticks");
  TControllerFilter filter;
  if (!o.controllers.empty() && !ParseControllers(o.controllers, filter))
    return cli::UsageError(kName, "--controllers takes numbers 0-127 and ranges (7,10,64-67) or all");
  if (!o.kinds.empty() && !ParseKinds(o.kinds, filter))
    return cli::UsageError(kName, "--kinds takes a list of poly,program,pressure,bend");
  // selector defaults to 5, the middle of 1-9. maxPause defaults to the largest int32, the widest
  // pause the option accepts.
  int64_t value = 0, tolerance = 0, selector = 5, maxPause = std::numeric_limits<int32_t>::max();
  if (op == "transpose" && !songedit::ParseInt(rest[0], -127, 127, value))
    return cli::UsageError(kName, "semitones are a whole number from -127 to 127");
  // Absolute gate times run from 1 to 2^30 ticks. With --relative the value may go down to -2^30
  // to shorten notes.
  if (op == "gate" && !songedit::ParseInt(rest[0], o.relative ? -(int64_t{1} << 30) : 1, int64_t{1} << 30, value))
    return cli::UsageError(kName, "the gate time is a number of ticks (at least 1 unless --relative)");
  if (!o.tolerance.empty() && !songedit::ParseInt(o.tolerance, 0, 9, tolerance))
    return cli::UsageError(kName, "--tolerance takes 0-9");
  if (!o.selector.empty() && !songedit::ParseInt(o.selector, 1, 9, selector))
    return cli::UsageError(kName, "--selector takes 1-9");
  if (!o.maxPause.empty() && !songedit::ParseInt(o.maxPause, 0, std::numeric_limits<int32_t>::max(), maxPause))
    return cli::UsageError(kName, "--max-pause takes a number of ticks");
  int64_t controller = 0, newLow = 0, newHigh = 0;
  if (!o.controller.empty() && !songedit::ParseInt(o.controller, 0, 127, controller))
    return cli::UsageError(kName, "--controller takes 0-127");
  if (op == "rescale" && !songedit::ParsePair(rest[0], 0, 127, newLow, newHigh))
    return cli::UsageError(kName, "rescale takes the new range LO-HI, values 0-127");

  return songedit::Edit(ctx, song, out, [&](songedit::TEdit& edit) {
    TSongEngine& engine = edit.Song;
    if (op == "rescale") {
      // The whole song's values of one controller: the range options do not apply.
      int changed = 0;
      edit.Change([&](TSongEngine& s) {
        // changed counts the control changes that were rescaled. The lambda returns true only when
        // there were any, and zero ends with exit 1 without saving.
        changed = s.RescaleController(channel, static_cast<int>(controller), static_cast<int>(newLow),
                                      static_cast<int>(newHigh));
        return changed > 0;
      });
      if (changed == 0) {
        std::cerr << "solfex range: channel " << channel + 1 << " has no control change " << controller
                  << "; nothing was changed\n";
        return songedit::Stop(1);
      }
      std::cout << "rescaled " << changed << " control changes " << controller << " of channel " << channel + 1
                << " to " << newLow << "-" << newHigh << '\n';
      return songedit::SaveSong();
    }
    // Grid: ticks, or a note value 1/N of a whole note.
    int64_t grid = 0;
    if (op == "quantize") {
      int64_t n = 0;
      // 1/N splits a whole note of Division * 4 ticks N ways, so with Division 480, "1/16" gives
      // 1920 / 16 = 120 ticks. An N that does not divide Division * 4 exactly falls through to the
      // plain tick parse.
      if (o.grid.rfind("1/", 0) == 0 && songedit::ParseInt(o.grid.substr(2), 1, 128, n) && engine.Division * 4 % n == 0)
        grid = engine.Division * 4 / n;
      else if (!songedit::ParseInt(o.grid, 1, std::numeric_limits<int32_t>::max(), grid))
        return songedit::Stop(cli::UsageError(kName, "--grid takes ticks or a note value such as 1/16"));
    }
    // Bars and beats become ticks through the engine from this song's own data, so the same
    // "005-01" can be a different tick in another song.
    const int64_t from = engine.BarBeatToTick(fromBar, fromBeat);
    // Without --to the range runs to the end of the song, its last tick included.
    const int64_t to = o.to.empty() ? engine.SongLength() + 1 : engine.BarBeatToTick(toBar, toBeat);
    const int64_t at = o.at.empty() ? 0 : engine.BarBeatToTick(atBar, atBeat);
    // A reversed range such as --from 009-01 --to 005-01 is refused. So is to equal to from, which
    // leaves no tick because to is excluded.
    if (to <= from) {
      std::cerr << "solfex range: the range ends before it begins (" << engine.TickToBarBeatText(from) << " to "
                << engine.TickToBarBeatText(to) << "); nothing was changed\n";
      return songedit::Stop(1);
    }

    // Short names for the engine calls below; lo and hi are already within 0-127, so the int casts
    // keep their values.
    const int c = channel, l = static_cast<int>(lo), h = static_cast<int>(hi);
    if (op == "chord") {
      std::string name;
      // chord only reads the range, and Stop(0) ends without saving.
      engine.RangeChordName(from, to, c, name);
      std::cout << name << '\n';
      return songedit::Stop(0);
    }
    edit.Change([&](TSongEngine& s) {
      // The engine calls take the upper bound of each pair before the lower one (h before l,
      // maxGate before minGate) and the channel last. The lambda always returns true, so whether
      // anything changed is judged from the report afterwards.
      if (op == "transpose") s.TransposeRange(from, to, h, l, static_cast<int>(value), c);
      else if (op == "gate") s.SetGateTime(from, to, maxGate, minGate, h, l, !o.relative, value, c);
      else if (op == "legato") s.MakeLegato(from, to, maxGate, minGate, h, l, o.extend, maxPause, c);
      else if (op == "copy") s.CopyEvents(from, to, h, l, filter, toChannel < 0 ? c : toChannel, c, at);
      else if (op == "delete") s.DeleteEvents(from, to, h, l, filter, c);
      else if (op == "quantize")
        s.QuantizeNotes(from, to, h, l, static_cast<int>(tolerance), static_cast<int>(selector), grid, c);
      else if (op == "paste-bars") s.PasteBars(from, to, at);
      else s.CutBars(from, to);
      return true;
    });
    // A run that put nothing in the report counts as no change, and no file is written.
    if (edit.Reported() == 0) {
      std::cerr << "solfex range: nothing was changed\n";
      return songedit::Stop(1);
    }
    // A refused transposition changes nothing: no file is written.
    if (op == "transpose" && engine.Report.back() == Format(engine.Msg(143), from, to, c + 1))
      return songedit::Stop(1);
    return songedit::SaveSong();
  });
}

CommandRegistration reg{
    kName, "transpose, gate, legato, copy, delete or quantize the notes of a range; paste or cut bars; rescale a controller",
    "Usage: solfex [--lang pl|en|de|nl] range SONG OPERATION [ARGS] [OPTIONS] -o OUT\n\n"
    "The range runs from --from up to (not including) --to, each a bar and beat\n"
    "as the multi-editor shows them (\"005-01\", or \"5\" for beat 1 of bar 5); by\n"
    "default from the start to the end of the song.  Operations on notes take\n"
    "--channel N (1-16, default 1) and --keys LO-HI (default 0-127).\n\n"
    "Operations:\n"
    "  transpose N         moves the notes N semitones; refused when one would\n"
    "                      leave 0-127\n"
    "  gate T [--relative] sets the notes' length to T ticks (with --relative\n"
    "                      lengthens or shortens them by T); --gates MIN-MAX takes\n"
    "                      only notes of such lengths\n"
    "  legato [--extend] [--max-pause T] [--gates MIN-MAX]\n"
    "                      lengthens each note up to the next one; past a pause of\n"
    "                      more than T ticks the note stays (or with --extend gets\n"
    "                      the nearest whole note value)\n"
    "  copy --at BAR-BEAT [--to-channel N] [--controllers LIST] [--kinds LIST]\n"
    "                      mixes a copy of the notes (and chosen messages) in at\n"
    "                      --at; LIST of controllers: 7,10,64-67 or all; kinds:\n"
    "                      poly,program,pressure,bend\n"
    "  delete [--controllers LIST] [--kinds LIST]\n"
    "                      removes the notes (and chosen messages)\n"
    "  quantize --grid G [--tolerance 0-9] [--selector 1-9]\n"
    "                      moves notes to the grid (G ticks, or 1/16 and the like);\n"
    "                      the selector (default 5) splits each grid cell into the\n"
    "                      part moved back and the part moved forward\n"
    "  paste-bars --at BAR-BEAT\n"
    "                      inserts a copy of the range (every event) at --at and\n"
    "                      pushes the rest of the song later\n"
    "  cut-bars            removes the range (every event) and closes the gap\n"
    "  chord               prints the chord the notes of the range form\n"
    "  rescale LO-HI --controller N\n"
    "                      brings every value of controller N on the channel, in\n"
    "                      the whole song, from its present range to LO-HI (moved\n"
    "                      when both are equally wide, else scaled)\n\n"
    "The song is saved to OUT as format 0.  Prints the report lines; exit status 1\n"
    "when the song could not be opened or saved or the operation was refused.\n",
    Range};
}  // namespace
