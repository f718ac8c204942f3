// Steps 3-6 and 9 of "Validation SMF": NRPN to controllers, RPN/NRPN to GS
// exclusive, GS exclusive to controllers, volume to expression, bank reset.
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "SongEngine.h"
#include "validation/PassEdit.h"

using namespace gs;

namespace {
// 0xFFFF stands for no selection: both bytes exceed 127, so Valid rejects it.
constexpr int kNone = 0xFFFF;

// Current NRPN and RPN number of each channel.
struct ParamState {
  std::array<int, 16> nrpn, rpn;
  ParamState() {
    nrpn.fill(kNone);
    rpn.fill(kNone);
  }
  // Each setter replaces one byte: SetMsb(0xFFFF, 1) gives 0x01FF, still invalid, and a following
  // SetLsb with 8 gives 0x0108.
  static int SetMsb(int n, int v) { return (n & 0x00FF) | ((v & 0xFF) << 8); }
  static int SetLsb(int n, int v) { return (n & 0xFF00) | (v & 0xFF); }
  // Handles CC 99, 98, 101, 100; false for any other controller.
  bool Select(int ch, int controller, int value) {
    switch (controller) {
      // Selecting either byte of one kind clears the other kind, so a data entry applies to the
      // kind selected last.
      case 99: nrpn[ch] = SetMsb(nrpn[ch], value); rpn[ch] = kNone; return true;
      case 98: nrpn[ch] = SetLsb(nrpn[ch], value); rpn[ch] = kNone; return true;
      case 101: rpn[ch] = SetMsb(rpn[ch], value); nrpn[ch] = kNone; return true;
      case 100: rpn[ch] = SetLsb(rpn[ch], value); nrpn[ch] = kNone; return true;
      default: return false;
    }
  }
  static bool Valid(int n) { return (n >> 8) < 128 && (n & 0xFF) < 128; }
};

// Numbers are compared whole, so a core RPN also needs an MSB of 0.
bool CoreRpn(int rpn) { return rpn == 0 || rpn == 1 || rpn == 2 || rpn == 5; }

std::string Hex4(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04X", v & 0xFFFF);
  return buf;
}
std::string Hex2(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
  return buf;
}

// A part parameter message: at least thirteen cells, 0x41, 0x42 and 0x12 at cells 3, 5 and 6, and
// address 0x40 with a second byte of 0x10-0x4F.
bool IsGsPartMessage(const TEventTab& e) {
  return e[1] == status::SysEx && e.size() >= 13 && e[3] == 0x41 && e[5] == 0x42 && e[6] == 0x12 && e[7] == 0x40 &&
         e[8] >= 0x10 && e[8] <= 0x4F;
}
int DataBytes(const TEventTab& e) { return static_cast<int>(e.size()) - 3; }
}  // namespace

void TSongEngine::NrpnToControllers() {
  TouchAll();
  if (!IsValid) return;
  PassEdit edit(SongEvents);
  ParamState ps;
  // [NRPNtoCC] answers by NRPN number; asked once per number and run.
  std::vector<int16_t> mapped(0x8000, -1);
  auto lookup = [&](int n) {
    if (mapped[n] < 0) mapped[n] = static_cast<int16_t>(DictHexStrict("NRPNtoCC", Hex4(n), "FF"));
    return static_cast<int>(mapped[n]);
  };
  try {
    for (size_t i = 0; i < edit.Last(); ++i) {
      TEventTab& e = edit[i];
      if (!cell::Is(e, Kind::Controller)) continue;
      const int ch = Channel(e), c = e[2], v = e[3];
      // Selection controllers are removed; a selection is re-inserted only in front of a data
      // entry that still needs it.
      if (ps.Select(ch, c, v)) {
        edit.Delete(i);
        continue;
      }
      const int nrpn = ps.nrpn[ch], rpn = ps.rpn[ch];
      if (c == 6) {
        if (ParamState::Valid(nrpn)) {
          // A mapped NRPN turns the data entry into that controller with the same value: a lookup
          // of 0x47 makes CC 6 value 64 into CC 71 value 64; 128 or higher keeps CC 6 behind a
          // fresh NRPN selection.
          const int to = lookup(nrpn);
          if (to < 128) {
            e[2] = to;
          } else {
            edit.InsertBefore(i, Cc(ch, 99, nrpn >> 8));
            edit.InsertBefore(i, Cc(ch, 98, nrpn & 0xFF));
          }
        } else if (CoreRpn(rpn)) {
          edit.InsertBefore(i, Cc(ch, 101, 0));
          edit.InsertBefore(i, Cc(ch, 100, rpn & 0xFF));
        } else {
          edit.Delete(i);
        }
      } else if (c == 38) {
        // The LSB stays only when the NRPN lookup is exactly 0xFF or, with no valid NRPN, the RPN
        // is a core one.
        bool keep = false;
        if (ParamState::Valid(nrpn))
          keep = lookup(nrpn) == 0xFF;
        else
          keep = CoreRpn(rpn);
        if (!keep) edit.Delete(i);
      } else if (c == 96 || c == 97) {
        if (CoreRpn(rpn)) {
          edit.InsertBefore(i, Cc(ch, 101, 0));
          edit.InsertBefore(i, Cc(ch, 100, rpn & 0xFF));
        } else {
          edit.Delete(i);
        }
      }
    }
  } catch (const DictionaryValueError& err) {
    // Edits made before the failing lookup are committed, then the error is reported.
    edit.Commit();
    ReportDictionaryError(err.section, err.key, err.value);
    return;
  }
  edit.Commit();
  AddReport(Msg(173));
}

void TSongEngine::ParametersToExclusive() {
  TouchAll();
  if (!IsValid) return;
  PassEdit edit(SongEvents);
  ParamState ps;
  std::array<int, 16> bend;
  // Each part's pitch bend range as its GS value, 64 plus the RPN 0 value; 0x42 is a range of 2.
  bend.fill(0x42);
  int rpnCount = 0, nrpnCount = 0;
  // [NRPNtoMP]: 255 = not converted.  A value that would give SysEx data
  // bytes above 0x7F is not converted either.
  std::vector<int> target(0x8000, -1);
  auto lookup = [&](int n) {
    if (target[n] < 0) {
      // Numbers below 0x1400 are looked up by four hex digits, e.g. "0108"; higher ones by their
      // MSB and "rr", e.g. 0x1A25 as "1Arr".
      const std::string key = n < 0x1400 ? Hex4(n) : Hex2(n >> 8) + "rr";
      const std::string text = DictString("NRPNtoMP", key, "");
      int f = DictHex("NRPNtoMP", key, "", 4, 255);
      // Entries shorter than four characters, and low-number targets with a byte of 0x80 or more,
      // count as 255.
      if (text.size() < 4 || (n < 0x1400 && ((f >> 8) >= 0x80 || (f & 0xFF) >= 0x80))) f = 255;
      target[n] = f;
    }
    return target[n];
  };
  for (size_t i = 0; i < edit.Last(); ++i) {
    TEventTab& e = edit[i];
    // A GS message at block 2, address 0x10 records that part's current range, so later increments
    // start from it.
    if (IsGsPartMessage(e) && DataBytes(e) == 10 && (e[8] >> 4) == 2 && e[9] == 0x10) {
      bend[PartDigitToChannel(e[8] & 15)] = e[10];
      continue;
    }
    if (!cell::Is(e, Kind::Controller)) continue;
    const int ch = Channel(e), c = e[2], v = e[3];
    const int digit = ChannelToPartDigit(ch);
    // The selection is always tracked; its event goes only when the matching conversion option is
    // on.
    if (c == 99 || c == 98) {
      ps.Select(ch, c, v);
      if (Options.bNRPNtoEx) edit.Delete(i);
      continue;
    }
    if (c == 101 || c == 100) {
      ps.Select(ch, c, v);
      if (Options.bRPNtoEx) edit.Delete(i);
      continue;
    }
    const int nrpn = ps.nrpn[ch], rpn = ps.rpn[ch];
    if (c == 6) {
      if (ParamState::Valid(nrpn)) {
        if (!Options.bNRPNtoEx) continue;
        const int f = lookup(nrpn);
        if (f == 255) {
          edit.InsertBefore(i, Cc(ch, 99, nrpn >> 8));
          edit.InsertBefore(i, Cc(ch, 98, nrpn & 0xFF));
        } else if (nrpn < 0x1400) {
          // Low NRPNs become part parameters: target 0x2115 on part digit 3 gives address 0x40,
          // 0x23, 0x15 with the data entry value.
          ReplaceByGs(e, 0x40, ((f >> 8) & 0xF0) + digit, f & 0xFF, v);
          ++nrpnCount;
        } else {
          // Higher NRPNs become drum parameters: the map is the target mod 16, plus 0x10 except on
          // channel index 9, and the NRPN LSB is the key.
          ReplaceByGs(e, 0x41, (f % 16) + (ch == 9 ? 0x00 : 0x10), nrpn & 0xFF, v);
          ++nrpnCount;
        }
      } else if ((rpn >> 8) == 0 && (rpn & 0xFF) <= 5) {
        if (!Options.bRPNtoEx) continue;
        if (rpn == 0) {
          // RPN 0 becomes the part's bend range, capped at 24: a value of 2 gives 66, a value of
          // 30 gives 88.
          bend[ch] = 64 + std::min(v, 24);
          ReplaceByGs(e, 0x40, 0x20 + digit, 0x10, bend[ch]);
          ++rpnCount;
        } else {
          edit.InsertBefore(i, Cc(ch, 101, 0));
          edit.InsertBefore(i, Cc(ch, 100, rpn & 0xFF));
        }
      } else {
        edit.Delete(i);
      }
    } else if (c == 38) {
      if (ParamState::Valid(nrpn) && (!Options.bNRPNtoEx || lookup(nrpn) == 255)) continue;
      // The LSB goes for RPNs above 5, when no RPN is selected (as after a converted NRPN), and
      // for RPN 0 once its MSB became exclusive.
      if ((rpn >> 8) != 0 || (rpn & 0xFF) >= 6 || (Options.bRPNtoEx && rpn == 0)) edit.Delete(i);
    } else if (c == 96 || c == 97) {
      if (!CoreRpn(rpn)) {
        edit.Delete(i);
      } else if (Options.bRPNtoEx) {
        if (rpn == 0) {
          // Steps the tracked range by one within 0-127, e.g. 66 to 67 for an increment, and
          // writes it as exclusive.
          bend[ch] = std::clamp(bend[ch] + (c == 96 ? 1 : -1), 0, 127);
          ReplaceByGs(e, 0x40, 0x20 + digit, 0x10, bend[ch]);
          ++rpnCount;
        } else {
          edit.InsertBefore(i, Cc(ch, 101, 0));
          edit.InsertBefore(i, Cc(ch, 100, rpn & 0xFF));
        }
      }
    }
  }
  edit.Commit();
  ReportMsg(174, {rpnCount, nrpnCount});
}

void TSongEngine::ExclusiveToControllers() {
  TouchAll();
  if (!IsValid) return;
  int count = 0;
  std::array<int, 128> mapped;
  mapped.fill(-1);
  for (size_t i = 0; i + 1 < SongEvents.size(); ++i) {
    TEventTab& e = SongEvents[i];
    if (!IsGsPartMessage(e) || (e[8] >> 4) != 1) continue;
    const int n = DataBytes(e);
    if (n != 10 && n != 11) continue;
    const int ch = PartDigitToChannel(e[8] & 15);
    const int a3 = e[9], first = e[10], second = e[11];
    auto become = [&](int statusCell, std::initializer_list<int32_t> data) {
      TEventTab r{e[0], statusCell};
      r.insert(r.end(), data);
      e.swap(r);
      ++count;
    };
    if (a3 == 0x00) {
      // A tone number carries bank and program; a one-byte form has no program.
      if (n == 11) become(0xC0 + ch, {second % 128});
    } else if (a3 == 0x13) {
      // Value 1 becomes CC 127, any other value CC 126, both with data 0.
      become(0xB0 + ch, {first == 1 ? 127 : 126, 0});
    } else if (a3 == 0x1C) {
      // A value that is 0 modulo 128 stays exclusive.
      if (first % 128 != 0) become(0xB0 + ch, {10, first % 128});
    } else {
      // [MPtoCC] is asked once per address; 128 or higher leaves the message unchanged.
      if (mapped[a3 & 127] < 0) mapped[a3 & 127] = DictHex("MPtoCC", Hex2(a3), "", 2, 255);
      const int to = mapped[a3 & 127];
      if (to < 128) become(0xB0 + ch, {to, first % 128});
    }
  }
  ReportMsg(175, {count});
}

void TSongEngine::VolumeToExpression() {
  TouchAll();
  if (!IsValid) return;
  // The pass does nothing when any marker's text is a known section name.
  for (size_t i = 0; i < SongEvents.size(); ++i)
    if (SongEvents[i][1] == status::Marker && SectionIndex(EventText(static_cast<int>(i))) != -1) return;
  int v0 = 0, x0 = 0;
  try {
    v0 = DictHexStrict("ControlChange", "7", "64");
    x0 = DictHexStrict("ControlChange", "11", "7F");
  } catch (const DictionaryValueError& err) {
    ReportDictionaryError(err.section, err.key, err.value);
    return;
  }
  // A dictionary mark (FF unknown, F0, F1) is no level: start from the GS
  // power-on levels then, never from a value above 127.
  if (v0 > 127) v0 = 100;
  if (x0 > 127) x0 = 127;
  // Effective level v*x/127 rounded half to even: 100 and 127 give 100, 100 and 64 give 50
  // (6400/127 = 50.4).
  auto level = [](int v, int x) { return static_cast<int>(RoundHalfEven(static_cast<int64_t>(v) * x, 127)); };
  std::array<int, 16> vol, expr, eff, high;
  std::array<bool, 16> started{};
  std::array<size_t, 16> firstCc7{}, firstCc11{};
  vol.fill(v0);
  expr.fill(x0);
  eff.fill(level(v0, x0));
  high.fill(-1);
  PassEdit edit(SongEvents);
  // CC 11 events after each channel's first note (their values are rescaled at the end).
  std::vector<size_t> expressions;
  for (size_t i = 0; i < edit.Last(); ++i) {
    TEventTab& e = edit[i];
    if (cell::IsNote(e)) {
      const int ch = Channel(e);
      if (!started[ch]) {
        started[ch] = true;
        high[ch] = eff[ch];
        // At a channel's first note a CC 7 and a CC 11 with the effective level so far go in front
        // of it; high starts from that level.
        firstCc7[ch] = edit.InsertBefore(i, Cc(ch, 7, 0));  // value set at the end
        firstCc11[ch] = edit.InsertBefore(i, Cc(ch, 11, eff[ch]));
      }
    } else if (cell::Is(e, Kind::Controller) && (e[2] == 11 || e[2] == 7)) {
      const int ch = Channel(e);
      (e[2] == 11 ? expr : vol)[ch] = e[3];
      eff[ch] = level(vol[ch], expr[ch]);
      if (started[ch]) {
        e[2] = 11;
        e[3] = eff[ch];
        high[ch] = std::max(high[ch], eff[ch]);
        expressions.push_back(i);
      } else {
        edit.Delete(i);
      }
    }
  }
  auto rescale = [&](TEventTab& e) {
    const int h = high[e[1] & 15];
    // Each channel's highest level maps to 127 and its CC 7 takes that highest: high 100 turns 50
    // into 64 (50*127/100 = 63.5, to even), and 100*64/127 rounds back to 50.
    e[3] = h > 0 ? static_cast<int>(RoundHalfEven(static_cast<int64_t>(e[3]) * 127, h)) : 127;
  };
  for (size_t i : expressions) rescale(edit[i]);
  for (int ch = 0; ch < 16; ++ch)
    if (started[ch]) {
      rescale(edit.Inserted(firstCc11[ch]));
      edit.Inserted(firstCc7[ch])[3] = high[ch];
    }
  edit.Commit();
  AddReport(Msg(176));
}

void TSongEngine::BanksToGeneralMidi() {
  TouchAll();
  if (!IsValid) return;
  int count = 0;
  for (TEventTab& e : SongEvents)
    if (cell::Is(e, Kind::Controller) && (e[2] == 0 || e[2] == 32)) {
      // Every bank select in the song gets value 0 and is counted.
      e[3] = 0;
      ++count;
    }
  ReportMsg(187, {count});
}
