// Super Revoice: a whole song re-dressed by the user's map — voices by GM
// program on two levels, volumes to a target average, reverb and chorus
// sends into target ranges, fixed sends on the drum and bass channels.
#include <cmath>

#include "Format.h"
#include "SongEngine.h"
#include "files/IniFile.h"
#include "gs/RevoiceMap.h"

#ifndef SOLFEX_PUBLISHER_ADDRESS
#define SOLFEX_PUBLISHER_ADDRESS ""
#endif

namespace {

using revoice::HexOr;

struct Voice {
  int Msb = 0, Lsb = 0, Program = 0;
  bool operator==(const Voice&) const = default;
};

// A map entry VVMMLLPP: the voice and the volume change in percent.
struct MapEntry {
  Voice To;
  int Percent = 0;
};

// The entry of a program; a missing one keeps the current voice.
MapEntry Lookup(const TIniFile& map, const char* section, int program, const Voice& current) {
  const revoice::TEntry none{0, current.Msb, current.Lsb, current.Program};
  const revoice::TEntry e = revoice::ReadEntry(map, section, program, none);
  return {{e.Msb, e.Lsb, e.Program}, e.Percent};
}

int Clamp127(double v) { return static_cast<int>(std::clamp(std::nearbyint(v), 0.0, 127.0)); }

// Maps every value of one controller from the range [lo, hi] into the target.
void MapRange(TEventList& events, int last, int controller, int lo, int hi, int tMin, int tMax) {
  const int w = hi - lo, W = tMax - tMin;
  const float x = W != 0 ? static_cast<float>(w) / static_cast<float>(W) : 0.0f;
  for (int i = 0; i < last; ++i) {
    TEventTab& e = events[i];
    if (!cell::Is(e, cell::Kind::Controller) || e[2] != controller) continue;
    double v = e[3];
    if (W == w) v = e[3] + (tMax - hi);
    else if (tMin == tMax) v = tMax;
    else if (x != 0.0f) v = tMin + std::nearbyint((e[3] - lo) / static_cast<double>(x));
    else v = tMin + std::nearbyint(W / 2.0);
    e[3] = Clamp127(v);
  }
}

}  // namespace

std::string TSongEngine::RevoiceMarkerText() {
  const std::string address = SOLFEX_PUBLISHER_ADDRESS;
  return address.empty() ? "auto revoice in Solfex" : "auto revoice in Solfex " + address;
}

TRevoiceAnalysis TSongEngine::MeasureForRevoice() const {
  TRevoiceAnalysis a;
  if (!IsValid) return a;
  const int last = LastIndex();
  a.Drum.fill(false);
  a.Drum[9] = true;
  std::array<int, 16> msb{}, lsb{};
  std::array<int64_t, 16> velocitySum{};
  std::array<int, 16> lowNotes{};  // keys 26-43: the bass's
  int64_t volumeSum = 0, volumes = 0;
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    bool rhythm = false;
    if (e[1] == status::SysEx) {
      const int c = GsRhythmPartChannelOf(e, rhythm);
      if (c <= 15) a.Drum[static_cast<size_t>(c)] = rhythm;
      continue;
    }
    if (!cell::IsChannel(e)) continue;
    const size_t c = static_cast<size_t>(cell::Channel(e));
    switch (cell::KindOf(e)) {
      case cell::Kind::NoteOn:
        if (e[3] > 0) {
          ++a.Notes[c];
          velocitySum[c] += e[3];
          if (e[2] >= 26 && e[2] <= 43) ++lowNotes[c];
        }
        break;
      case cell::Kind::Controller:
        if (e[2] == 0) msb[c] = e[3];
        if (e[2] == 32) lsb[c] = e[3];
        if (e[2] == 7) {
          volumeSum += e[3];
          ++volumes;
        }
        break;
      case cell::Kind::Program:
        if (a.FirstVoice[c][2] == 255) a.FirstVoice[c] = {msb[c], lsb[c], e[2]};
        break;
      default: break;
    }
  }
  // Bass: the channel, not drum, with the most notes of keys 26-43 (the first on a tie).
  int most = 0;
  for (size_t c = 0; c < 16; ++c)
    if (!a.Drum[c] && lowNotes[c] > most) {
      most = lowNotes[c];
      a.Bass = static_cast<int>(c);
    }
  // The ranges of the sends are measured on the normal channels only: the
  // drum and bass sends get fixed values of their own.
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = SongEvents[i];
    if (!cell::Is(e, cell::Kind::Controller) || (e[2] != 91 && e[2] != 93)) continue;
    const size_t c = static_cast<size_t>(cell::Channel(e));
    if (a.Drum[c] || static_cast<int>(c) == a.Bass) continue;
    auto& range = e[2] == 91 ? a.Reverb : a.Chorus;
    range.first = std::min(range.first, static_cast<int>(e[3]));
    range.second = std::max(range.second, static_cast<int>(e[3]));
  }
  for (size_t c = 0; c < 16; ++c)
    a.AverageVelocity[c] = a.Notes[c] > 0 ? static_cast<double>(velocitySum[c]) / static_cast<double>(a.Notes[c]) : 0;
  a.AverageVolume = volumes > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(volumeSum) / static_cast<double>(volumes))) : 0;
  return a;
}

TRevoiceAnalysis TSongEngine::AnalyseForRevoice() {
  TRevoiceAnalysis a = MeasureForRevoice();
  if (!IsValid) return a;
  // The count of the bass notes as the other commands make it: its report
  // tells of notes without their note-off among them.
  CountNotes(-1, 26, 43);
  return a;
}

void TSongEngine::SuperRevoice(const TIniFile& map) {
  TouchAll();
  if (!IsValid) return;
  const TRevoiceAnalysis a = AnalyseForRevoice();
  const int last = LastIndex();
  auto step = [&map](const char* key) { return map.ReadBool(revoice::kGlobal, key, true); };

  // Volume to the target average.
  if (step("VolChck") && a.AverageVolume != 0) {
    const int target = HexOr(map, revoice::kGlobal, "VOLUME", a.AverageVolume);
    const float ratio = static_cast<float>(target) / static_cast<float>(a.AverageVolume);
    for (int i = 0; i < last; ++i) {
      TEventTab& e = SongEvents[i];
      if (cell::Is(e, cell::Kind::Controller) && e[2] == 7) e[3] = std::min(127, Clamp127(e[3] * static_cast<double>(ratio)));
    }
  }
  // Reverb and chorus sends into their target ranges.  No send on a normal
  // channel (the range still empty) leaves every send as it is.
  auto sends = [&](const char* enabled, const char* key, int controller, std::pair<int, int> c) {
    if (!step(enabled) || c.first > c.second || (c.first == 0 && c.second == 0)) return;
    const int t = HexOr(map, revoice::kGlobal, key, c.first * 256 + c.second);
    const int tMin = (t >> 8) & 0xFF, tMax = t & 0xFF;
    if (tMin == c.first && tMax == c.second) return;
    MapRange(SongEvents, last, controller, c.first, c.second, tMin, tMax);
  };
  sends("RevChck", "REVERB", 91, a.Reverb);
  sends("ChrChck", "CHORUS", 93, a.Chorus);
  // Fixed sends of the drum channels and the bass channel.
  if (step("DrumBassChck")) {
    const int drumRev = HexOr(map, revoice::kGlobal, "DRUMREV", 0x24), drumCho = HexOr(map, revoice::kGlobal, "DRUMCHO", 0);
    const int basRev = HexOr(map, revoice::kGlobal, "BASREV", 0), basCho = HexOr(map, revoice::kGlobal, "BASCHO", 0x0A);
    for (int i = 0; i < last; ++i) {
      TEventTab& e = SongEvents[i];
      if (!cell::Is(e, cell::Kind::Controller) || (e[2] != 91 && e[2] != 93)) continue;
      const int c = cell::Channel(e);
      if (a.Drum[static_cast<size_t>(c)]) e[3] = std::clamp(e[2] == 91 ? drumRev : drumCho, 0, 127);
      else if (c == a.Bass) e[3] = std::clamp(e[2] == 91 ? basRev : basCho, 0, 127);
    }
  }
  // Voices by the map, two levels for channels that start on one program.
  if (step("VoiceChck")) {
    std::array<int, 16> level{};
    level.fill(1);
    for (int i = 0; i < 16; ++i) {
      if (a.Drum[static_cast<size_t>(i)] || a.Notes[static_cast<size_t>(i)] == 0) continue;
      int loudest = i;
      bool paired = false;
      for (int j = i + 1; j < 16; ++j) {
        if (a.Drum[static_cast<size_t>(j)] || a.Notes[static_cast<size_t>(j)] == 0) continue;
        if (a.FirstVoice[static_cast<size_t>(j)][2] != a.FirstVoice[static_cast<size_t>(i)][2]) continue;
        level[static_cast<size_t>(i)] = level[static_cast<size_t>(j)] = 2;
        paired = true;
        if (a.AverageVelocity[static_cast<size_t>(j)] > a.AverageVelocity[static_cast<size_t>(loudest)]) loudest = j;
      }
      if (paired) level[static_cast<size_t>(loudest)] = 1;
    }
    // The bank as the song's own bank selects set it: a replaced voice does not
    // change it, so that a later program change of the same program without
    // bank selects of its own is looked up as the first one was and gets the
    // same new program (the rewritten bank selects still stand for it).
    std::array<Voice, 16> bank{};
    std::array<int, 16> msbAt{}, lsbAt{};
    msbAt.fill(-1);
    lsbAt.fill(-1);
    std::array<double, 16> factor{};
    factor.fill(1.0);
    for (int i = 0; i < last; ++i) {
      TEventTab& e = SongEvents[i];
      if (!cell::IsChannel(e)) continue;
      const size_t c = static_cast<size_t>(cell::Channel(e));
      if (cell::Is(e, cell::Kind::Controller) && (e[2] == 0 || e[2] == 32)) {
        (e[2] == 0 ? bank[c].Msb : bank[c].Lsb) = e[3];
        (e[2] == 0 ? msbAt[c] : lsbAt[c]) = i;
        continue;
      }
      if (!cell::Is(e, cell::Kind::Program)) continue;
      const Voice current{bank[c].Msb, bank[c].Lsb, e[2]};
      const bool plainBank = current.Lsb == 0 && (current.Msb == 0 || current.Msb == 121);
      MapEntry to{current, 0};
      if (a.Drum[c]) {
        if (c == 9 && current.Lsb == 0 && (current.Msb == 0 || current.Msb == 120 || current.Msb == 127))
          to = Lookup(map, revoice::kDrum, current.Program, current);
      } else if (plainBank) {
        to = Lookup(map, level[c] == 1 ? revoice::kLevel1 : revoice::kLevel2, current.Program, current);
      }
      if (!(to.To == current) && to.To.Program < 128 && to.To.Msb < 128 && to.To.Lsb < 128) {
        e[2] = to.To.Program;
        if (msbAt[c] >= 0 && lsbAt[c] >= 0) {
          SongEvents[static_cast<size_t>(msbAt[c])][3] = to.To.Msb;
          SongEvents[static_cast<size_t>(lsbAt[c])][3] = to.To.Lsb;
          factor[c] = 1.0 + to.Percent / 100.0;
          AddReport(Format(RevoiceChangedFormat, current.Msb, current.Lsb, current.Program, to.To.Msb, to.To.Lsb, to.To.Program,
                           static_cast<int>(c) + 1));
        }
      }
      msbAt[c] = lsbAt[c] = -1;
    }
    for (int i = 0; i < last; ++i) {
      TEventTab& e = SongEvents[i];
      if (cell::Is(e, cell::Kind::Controller) && e[2] == 7)
        e[3] = Clamp127(e[3] * factor[static_cast<size_t>(cell::Channel(e))]);
    }
  }
  // The marker of the pass, once.
  const std::string marker = RevoiceMarkerText();
  const int end = LastIndex();
  const bool marked = end > 0 && SongEvents[end - 1][1] == status::Text &&
                      SongEvents[end - 1][2] == static_cast<int32_t>(marker.size());
  if (!marked) {
    std::vector<int32_t> data{static_cast<int32_t>(marker.size())};
    for (unsigned char ch : marker) data.push_back(ch);
    InsertEventBefore(end, status::Text, data);
  }
}
