// Step 8 of "Validation SMF": every setup event in front of the first note of
// its channel (or of the song) leaves its place and comes back as one ordered
// block at the start: GM System On, GS Reset, the song's meta data and, per
// sounding channel, bank, program, controllers and parameter numbers.
#include <algorithm>
#include <unordered_map>
#include <memory>
#include <vector>

#include "text/Cp1250.h"
#include "SongEngine.h"
#include "text/SongText.h"
#include "validation/PassEdit.h"
#include "validation/PowerOnState.h"

using namespace gs;

namespace {
// These three group keys are laid down first, each group in gathering order; the later loops over
// the sorted list stop below the lowest of them.
constexpr uint32_t kGroupNonRealTime = 0xFFFFFFF0u;  // 2^32 - 16
constexpr uint32_t kGroupRealTime = 0xFFFFFFF1u;     // 2^32 - 15
constexpr uint32_t kGroupOther = 0xFFFFFFFEu;        // 2^32 - 2
// Short Roland messages share this key; it is not below itself, so gather never merges them, and
// it sorts above kOrderLimit, putting them after the channel setup.
constexpr uint32_t kShortRoland = (128u << 24) + 0xFFFFFFu;
// Keys below this come before the channel setup: plain addresses, which are below 2^24, and part
// parameters whose order is below 127.
constexpr uint32_t kOrderLimit = 127u << 24;  // keys below: placed before the channels

struct Gathered {
  uint32_t key;
  TEventTab message;
};

struct ParamEntry {
  int number, msb = 0, lsb = 0;
};

struct ChannelParams {
  int rpn = 0xFFFF, nrpn = 0xFFFF;
  std::vector<ParamEntry> rpns, nrpns;
  static bool Valid(int n) { return (n >> 8) < 128 && (n & 0xFF) < 128; }
  // Linear search by number; a missing entry is appended with zero MSB and LSB and created is set,
  // so each list keeps first-use order.
  static ParamEntry& Entry(std::vector<ParamEntry>& list, int number, bool& created) {
    for (ParamEntry& p : list)
      if (p.number == number) {
        created = false;
        return p;
      }
    created = true;
    list.push_back({number});
    return list.back();
  }
  void Controller(int c, int v) {
    bool created = false;
    switch (c) {
      // Selecting an NRPN byte clears the RPN and the other way round, so data entry goes to the
      // kind selected last.
      case 99: nrpn = (nrpn & 0xFF) | (v << 8); rpn = 0xFFFF; break;
      case 98: nrpn = (nrpn & 0xFF00) | v; rpn = 0xFFFF; break;
      case 101: rpn = (rpn & 0xFF) | (v << 8); nrpn = 0xFFFF; break;
      case 100: rpn = (rpn & 0xFF00) | v; nrpn = 0xFFFF; break;
      case 6:
      case 38: {
        ParamEntry* p = nullptr;
        // Data entry goes to the NRPN when one is selected, else to the RPN, else nowhere.
        if (Valid(nrpn))
          p = &Entry(nrpns, nrpn, created);
        else if (Valid(rpn))
          p = &Entry(rpns, rpn, created);
        if (p) (c == 6 ? p->msb : p->lsb) = v;
        break;
      }
      case 96:
      case 97: {
        if (!Valid(rpn)) break;
        ParamEntry& p = Entry(rpns, rpn, created);
        // Increments start a new entry from an assumed power-on value: RPN 0 goes to 3 or 1 (from
        // 2), any other RPN to 65 or 63 (from 64); an existing MSB moves by one within 0-127.
        if (created)
          p.msb = rpn == 0 ? (c == 96 ? 3 : 1) : (c == 96 ? 65 : 63);
        else
          p.msb = c == 96 ? std::min(p.msb + 1, 127) : std::max(p.msb - 1, 0);
        break;
      }
      default: break;
    }
  }
};

TEventTab Meta(int type, const std::vector<int32_t>& data) {
  TEventTab e{0, status::Meta + type, static_cast<int32_t>(data.size())};
  e.insert(e.end(), data.begin(), data.end());
  return e;
}
std::vector<int32_t> TextCells(const TEventTab& e) {
  return std::vector<int32_t>(e.begin() + 3, e.end());
}
}  // namespace

void TSongEngine::ArrangeInitialControllers() {
  TouchAll();
  if (!IsValid || SongEvents.empty()) return;
  // The division changes before any tick is read, so the block's fixed tick offsets below are
  // counted in the new one.
  ChangeDivision(480);
  std::unique_ptr<PowerOnState> state;
  try {
    state = std::make_unique<PowerOnState>(*this);
  } catch (const DictionaryValueError& err) {
    ReportDictionaryError(err.section, err.key, err.value);
    return;
  }
  // 255 marks no channel pressure, so only a stored one is written later.
  for (ChannelState& c : state->channels) c.pressure = 255;  // none stored yet
  std::array<ChannelParams, 16> params;
  std::vector<Gathered> gathered;
  std::vector<int> partOrders(16 * 256, -1);  // cache of [KolejnoscRP] by block and address
  std::unordered_map<uint32_t, size_t> byKey;  // a newer message of one address replaces the older
  // Keys below kShortRoland are kept once: a repeat replaces the stored message but keeps the
  // first one's place in the list.
  auto gather = [&](uint32_t key, TEventTab&& m) {
    if (key < kShortRoland) {
      auto [it, added] = byKey.emplace(key, gathered.size());
      if (!added) {
        gathered[it->second].message = std::move(m);
        return;
      }
    }
    gathered.push_back({key, std::move(m)});
  };

  // Stored song items.
  int sigNum = 4, sigDen = 2;
  // Default meter 4/4 (denominator as a power of two) and tempo bytes, used when the song has none
  // before its first note.
  std::vector<int32_t> tempo{0x07, 0xA1, 0x20};  // 500000
  std::vector<int32_t> keySig;
  bool haveKeySig = false;
  std::vector<int32_t> copyright, trackName;
  // Both texts are written in the song's text encoding: the setting is kept
  // in code page 1250, file names come as UTF-8.
  std::string copyrightText = DefaultCopyright;
  // When conversion fails, the code page 1250 bytes are stored unchanged.
  if (TextEncoding != TTextEncoding::Cp1250 &&
      !Utf8ToSongText(TextEncoding, Cp1250ToUtf8(DefaultCopyright), copyrightText))
    copyrightText = DefaultCopyright;
  for (unsigned char ch : copyrightText) copyright.push_back(ch);
  {
    std::string name = FileName;
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    std::string stored;
    if (!Utf8ToSongText(TextEncoding, name, stored)) stored = name;
    for (unsigned char ch : stored) trackName.push_back(ch);
  }

  PassEdit edit(SongEvents);
  bool songQuiet = true;
  std::array<bool, 16> channelQuiet;
  channelQuiet.fill(true);
  const int64_t bar44 = 4 * static_cast<int64_t>(Division);
  for (size_t i = 0; i < edit.Last(); ++i) {
    TEventTab& e = edit[i];
    const int st = e[1];
    if (st == status::Copyright || st == status::TrackName) {
      (st == status::Copyright ? copyright : trackName) = TextCells(e);
      edit.Delete(i);
    } else if (cell::IsMetaStatus(st)) {
      if (!songQuiet) continue;
      if (st == status::Tempo && e.size() >= 6) {
        tempo = {e[3], e[4], e[5]};
        edit.Delete(i);
      } else if (st == status::TimeSignature) {
        // Every signature before the first note goes, so the walk that judges
        // the next one has none of them: a bar line of 4/4 from the start.
        if (e.size() >= 5 && bar44 > 0 && edit.Tick(i) % bar44 == 0 && e[3] > 0) {
          sigNum = e[3];
          sigDen = e[4];
        }
        edit.Delete(i);
      } else if (st == status::KeySignature && e.size() >= 5) {
        keySig = {e[3], e[4]};
        haveKeySig = true;
        edit.Delete(i);
      }
    } else if (cell::KindOf(st) == Kind::NoteOn) {
      songQuiet = false;
      channelQuiet[cell::ChannelOf(st)] = false;
    } else if (cell::IsChannelStatus(st)) {
      const int ch = cell::ChannelOf(st);
      if (!channelQuiet[ch]) continue;
      ChannelState& c = state->channels[ch];
      switch (cell::KindOf(st)) {
        case Kind::PolyAftertouch: if (e.size() >= 4) c.polyAt[e[2] & 127] = e[3]; break;
        case Kind::Controller:
          if (e.size() < 4 || e[2] > 127) break;
          // Parameter number and data controllers go to the RPN/NRPN lists; CC 126 and 127 store
          // the controller number itself in slot 126.
          if (e[2] == 6 || e[2] == 38 || (e[2] >= 96 && e[2] <= 101))
            params[ch].Controller(e[2], e[3]);
          else if (e[2] == 126 || e[2] == 127)
            c.cc[126] = e[2];
          else
            c.cc[e[2]] = e[3];
          break;
        case Kind::Program: if (e.size() >= 3) c.program = e[2]; break;
        case Kind::ChannelAftertouch: if (e.size() >= 3) c.pressure = e[2]; break;
        case Kind::PitchBend: if (e.size() >= 4) c.bend = e[3] * 256 + e[2]; break;
        default: break;
      }
      // Every channel event reaching this point is removed, also kinds that are not stored above.
      edit.Delete(i);
    } else if (st == status::SysEx) {
      const int n = static_cast<int>(e.size()) - 3;
      const int cls = ClassifySysEx(e);
      auto take = [&](uint32_t key) {
        gather(key, std::move(e));
        edit.Delete(i);
      };
      if (cls == 0) {
        if (n == 5 && e[5] == 0x09)
          edit.Delete(i);  // GM System On/Off: the block has its own
        else
          take(kGroupNonRealTime);
      } else if (n == 8 && e[3] == 0x43 && (e[4] >> 4) == 1 && e[5] == 0x4C && e[6] == 0 && e[7] == 0 &&
                 e[8] == 0x7E && e[9] == 0) {
        edit.Delete(i);  // XG System On
      } else if (cls == 3) {
        if (n < 10) {
          take(kShortRoland);
          continue;
        }
        const uint32_t address = (static_cast<uint32_t>(e[7] & 0xFF) << 16) | ((e[8] & 0xFF) << 8) | (e[9] & 0xFF);
        const int a1 = e[7], a2 = e[8], a3 = e[9];
        // Other Roland messages are keyed by their 24-bit address alone, so they come before the
        // channel setup and a later one at the same address replaces an earlier one.
        if (e[5] != 0x42 || e[6] != 0x12) {
          take(address);
        } else if (n == 10 && a1 == 0x40 && a2 == 0x00 && a3 == 0x7F) {
          edit.Delete(i);  // GS Reset: the block has its own
        } else if (a1 == 0x40 && a2 >= 0x10 && a2 <= 0x4F) {
          if (!channelQuiet[PartDigitToChannel(a2 & 15)]) continue;
          int& order = partOrders[((a2 >> 4) << 8) | (a3 & 0xFF)];
          if (order < 0) order = ParameterOrder(a2 >> 4, a3 & 0xFF);
          // The key puts ParameterOrder's rank in the top byte and the address below, so sorting
          // follows that rank first and equal addresses merge.
          take((static_cast<uint32_t>(order) << 24) + address);
        } else if (a1 == 0x40) {
          take(address);
        } else if (a1 == 0x41) {
          // Drum parameters are gathered only before the song's first note and go after the
          // channel setup.
          if (songQuiet) take(kOrderLimit + address);
        } else {
          take(address);
        }
      } else if (cls == 9) {
        if (songQuiet) take(kGroupRealTime);
      } else {
        // Messages of any other class are gathered wherever they stand in the song.
        take(kGroupOther);
      }
    }
  }
  edit.Commit();

  // Room for the block: whole bars of the stored meter.
  CountNotes(-1, 0, 127);
  std::vector<int> sounding;
  for (int ch = 0; ch < 16; ++ch)
    if (ChannelStats[ch].NoteOns > 0) sounding.push_back(ch);
  const int64_t div = Division;
  // Ticks the block needs: five per gathered message plus two, the channel setup, and one and a
  // half quarters; with division 480, four gathered messages and no sounding channel that is 30 +
  // 720 = 750.
  const int64_t needed = static_cast<int64_t>(gathered.size() + 2) * 5 +
                         static_cast<int64_t>(sounding.size()) * ControllerSize() + div + div / 2;
  int64_t beat = div;
  // Beat length from the denominator power: 2 gives the division, 3 half of it, 1 twice it; with
  // division 480 a 6/8 bar is 6 x 240 = 1440 ticks.
  if (sigDen < 2) beat = div << (2 - sigDen);
  if (sigDen > 2) beat = sigDen - 2 < 31 ? div >> (sigDen - 2) : 0;
  int64_t bar = sigNum * beat;
  if (bar <= 0) bar = 4 * div;  // a meter of no length would never make room
  int64_t shift = 0;
  // The first event's delta is its absolute tick; the song moves later by whole bars until that
  // event lies at or after the needed room, e.g. first 0, needed 750, bar 1920 gives a shift of
  // 1920.
  const int64_t first = SongEvents.empty() ? 0 : SongEvents[0][0];
  while (first + shift < needed) shift += bar;

  // The block, with absolute ticks, in the order it is laid down.
  std::vector<std::pair<int64_t, TEventTab>> block;
  auto put = [&](int64_t tick, TEventTab e) { block.emplace_back(tick, std::move(e)); };
  // Meta events at tick 0, then GM System On at 1 and GS Reset at 10, ahead of everything
  // gathered.
  put(0, Meta(0x58, {sigNum, sigDen, 24, 8}));
  put(0, Meta(0x51, tempo));
  if (!trackName.empty()) put(0, Meta(0x03, trackName));
  if (!copyright.empty()) put(0, Meta(0x02, copyright));
  if (haveKeySig) put(0, Meta(0x59, keySig));
  put(1, TEventTab{0, status::SysEx, 5, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
  put(10, TEventTab{0, status::SysEx, 10, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});
  // Gathered messages start half a quarter in and sit five ticks apart; controllers follow one
  // tick apart.
  int64_t c = div / 2 + 10;
  for (uint32_t group : {kGroupNonRealTime, kGroupRealTime, kGroupOther})
    for (Gathered& g : gathered)
      if (g.key == group) {
        put(c, std::move(g.message));
        c += 5;
      }
  // A stable sort keeps gathering order among equal keys, such as the short Roland messages.
  std::stable_sort(gathered.begin(), gathered.end(), [](const Gathered& a, const Gathered& b) { return a.key < b.key; });
  size_t k = 0;
  for (; k < gathered.size() && gathered[k].key < kOrderLimit; ++k) {
    put(c, std::move(gathered[k].message));
    c += 5;
  }
  for (int ch : sounding) {
    const ChannelState& s = state->channels[ch];
    auto cc = [&](int controller, int value) { put(c++, Cc(ch, controller, value)); };
    // A value that is still a dictionary mark (never set) has nothing to write.
    if (s.cc[0] < 128 && (s.cc[0] != 0 || Options.bCC[0])) cc(0, s.cc[0]);
    if (s.cc[32] < 128 && (s.cc[32] != 0 || Options.bCC[32])) cc(32, s.cc[32]);
    // A program change is written for every sounding channel; the bank selects above are skipped
    // when zero unless the option forces them.
    put(c++, TEventTab{0, 0xC0 + ch, s.program & 127});
    // Controllers 1-126 other than 32 are written when they differ from the power-on value or are
    // forced; slot 126 writes the mode controller it holds with value 0.
    for (int k2 = 1; k2 <= 126; ++k2) {
      if (k2 == 32) continue;
      const int v = s.cc[k2];
      if (v != state->ccDefaults[k2] || Options.bCC[k2]) {
        if (k2 == 126) {
          if (v == 126 || v == 127) cc(v, 0);
        } else if (v < 128) {
          cc(k2, v);
        }
      }
    }
    // Each parameter is written in first-use order as its number selection followed by both data
    // entry bytes.
    for (const ParamEntry& p : params[ch].rpns) {
      cc(101, p.number >> 8);
      cc(100, p.number & 0xFF);
      cc(6, p.msb);
      cc(38, p.lsb);
    }
    for (const ParamEntry& p : params[ch].nrpns) {
      cc(99, p.number >> 8);
      cc(98, p.number & 0xFF);
      cc(6, p.msb);
      cc(38, p.lsb);
    }
  }
  // The remaining keys below the fixed groups come after the channel setup: drum parameters, short
  // Roland messages and any other key at or above kOrderLimit.
  for (; k < gathered.size() && gathered[k].key < kGroupNonRealTime; ++k) {
    put(c, std::move(gathered[k].message));
    c += 5;
  }
  // Poly and channel pressure and pitch bend come last, each only when it differs from its empty
  // value or from the center 0x4000.
  for (int ch : sounding) {
    const ChannelState& s = state->channels[ch];
    for (int key = 0; key < 128; ++key)
      if (s.polyAt[key] != 0) put(c++, TEventTab{0, 0xA0 + ch, key, s.polyAt[key]});
    if (s.pressure != 255) put(c++, TEventTab{0, 0xD0 + ch, s.pressure});
    if (s.bend != 0x4000) put(c++, TEventTab{0, 0xE0 + ch, s.bend & 0xFF, (s.bend >> 8) & 0xFF});
  }

  // Merge: the song moves later by `shift`; a block event goes before song
  // events at its tick and after the block events laid down before it.
  TEventList out;
  out.reserve(SongEvents.size() + block.size());
  std::vector<int64_t> ticks;
  ticks.reserve(SongEvents.size() + block.size());
  const size_t eot = SongEvents.size() - 1;
  int64_t t = shift;
  size_t b = 0;
  for (size_t i = 0; i < eot; ++i) {
    t += SongEvents[i][0];
    // A block event at or before the song event's shifted tick goes in front of it.
    for (; b < block.size() && block[b].first <= t; ++b) {
      ticks.push_back(block[b].first);
      out.push_back(std::move(block[b].second));
    }
    ticks.push_back(t);
    out.push_back(std::move(SongEvents[i]));
  }
  t += SongEvents[eot][0];
  for (; b < block.size(); ++b) {
    ticks.push_back(block[b].first);
    out.push_back(std::move(block[b].second));
  }
  // The end keeps its own tick unless block events run past it; then it takes the last of their
  // ticks, so no delta turns negative.
  ticks.push_back(std::max(t, ticks.empty() ? int64_t{0} : ticks.back()));
  out.push_back(std::move(SongEvents[eot]));
  int64_t prev = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i][0] = static_cast<int32_t>(ticks[i] - prev);
    prev = ticks[i];
  }
  SongEvents.swap(out);
  AddReport(Msg(178));
}
