/*
 * Builds and applies the mixer model of a song. ReadSetup walks the events once and records, per
 * channel, the voice, levels, pan and sound controllers set before its first note, plus GS rhythm
 * modes and channel 10 drum NRPN values. Each value keeps the index of its event and a Saved copy
 * of what was read, and SetupChanged compares edited values with those copies. ApplySetup first
 * overwrites existing events through SetupValueWrites, then inserts events for whatever is still
 * unsaved through InsertMissingSetup, reports, and reads the model again so its indices match the
 * edited song.
 */
#include "MixerSetup.h"

#include <algorithm>
#include <cmath>

#include "Format.h"
#include "SongEngine.h"
#include "range/EventSplice.h"

namespace {
// With delta, status and length in cells 0 to 2, the map byte of the GS message lands in cell 10.
constexpr int kRhythmValueCell = 10;  // F0 41 10 42 12 40 1p 15 vv: vv is cell 10

const char* const kLevelNames[4] = {"volume", "reverb", "chorus", "variation"};
const char* const kSoundNames[8] = {"resonance", "release", "attack",        "cutoff",
                                    "decay",     "vibrato depth", "vibrato rate", "vibrato delay"};
const char* const kDrumNames[5] = {"level", "pan", "reverb", "chorus", "pitch"};

bool IsByte7(int v) { return v >= 0 && v <= 127; }

std::string ChannelItem(int c, const char* what) { return Format("channel %d %s", c + 1, what); }
}  // namespace

// Modes 0-3 are volume, reverb, chorus and variation, the order of kLevelNames; any other mode
// gives Volume.
float& TChannelSetup::Level(int mode) {
  switch (mode) {
    case 1: return Reverb;
    case 2: return Chorus;
    case 3: return Variation;
    default: return Volume;
  }
}

// The const form reuses the reference form, which only selects a field.
float TChannelSetup::Level(int mode) const { return const_cast<TChannelSetup*>(this)->Level(mode); }

int32_t TChannelSetup::LevelEvent(int mode) const {
  switch (mode) {
    case 1: return ReverbEvent;
    case 2: return ChorusEvent;
    case 3: return VariationEvent;
    default: return VolumeEvent;
  }
}

// Under the default rounding mode, nearbyint sends halves to even: 64.5 gives 64 and 65.5 gives
// 66.
int RoundLevel(float level) { return static_cast<int>(std::nearbyint(level)); }

namespace {
// Clamped to 0-255 to fit the byte of the saved copy.
uint8_t SavedLevel(float level) { return static_cast<uint8_t>(std::clamp(RoundLevel(level), 0, 255)); }

void SaveChannel(const TChannelSetup& c, TSavedSetup& s) {
  s.RhythmMode = c.RhythmMode;
  s.BankMsb = c.BankMsb;
  s.BankLsb = c.BankLsb;
  s.Program = c.Program;
  s.Pan = c.Pan;
  for (int m = 0; m < 4; ++m) s.Levels[static_cast<size_t>(m)] = SavedLevel(c.Level(m));
  s.Sound = c.Sound;
}

int32_t& LevelEventRef(TChannelSetup& c, int mode) {
  switch (mode) {
    case 1: return c.ReverbEvent;
    case 2: return c.ChorusEvent;
    case 3: return c.VariationEvent;
    default: return c.VolumeEvent;
  }
}
}  // namespace

// Starts from a fresh model with no first notes and channel 9 in rhythm mode 1, which a GS message
// in the song can override.
void ReadSetup(const TSongContainer& song, TMixerSetup& setup) {
  setup = TMixerSetup{};
  setup.FirstNote.fill(-1);
  setup.ChannelSetup[9].RhythmMode = 1;
  // Holds bank selects seen before a channel's first note until a program change adopts them.
  struct Pending {
    int Msb = 0, MsbIndex = -1, Lsb = 0, LsbIndex = -1;
  };
  std::array<Pending, 16> bank{};
  // Holds channel 9's selected NRPN, with the parameter in the high byte and the key in the low
  // byte; 0xFFFF means none.
  uint16_t nrpn = 0xFFFF;
  const int last = song.IsValid ? song.LastIndex() : 0;
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    if (cell::IsSysEx(e)) {
      bool rhythm = false;
      const int r = TMidiSong::GsRhythmPartChannelOf(e, rhythm);
      // Such a message counts wherever it lies, and the last one for a channel wins.
      if (r >= 0 && r < 16 && static_cast<int>(e.size()) > kRhythmValueCell) {
        setup.ChannelSetup[static_cast<size_t>(r)].RhythmEvent = i;
        setup.ChannelSetup[static_cast<size_t>(r)].RhythmMode = static_cast<uint8_t>(e[kRhythmValueCell] & 0x7F);
      }
      continue;
    }
    if (!cell::IsChannel(e)) continue;
    const int c = cell::Channel(e);
    TChannelSetup& ch = setup.ChannelSetup[static_cast<size_t>(c)];
    // Stays true until this channel's first Note On; most settings are read only while it holds.
    const bool before = setup.FirstNote[static_cast<size_t>(c)] < 0;
    switch (cell::KindOf(e)) {
      case cell::Kind::NoteOn:
        if (before) setup.FirstNote[static_cast<size_t>(c)] = i;
        break;
      case cell::Kind::Controller: {
        const int n = cell::Key(e), v = cell::Value(e);
        if (n == 0 || n == 32) {
          if (!before) break;
          Pending& p = bank[static_cast<size_t>(c)];
          (n == 0 ? p.Msb : p.Lsb) = v;
          (n == 0 ? p.MsbIndex : p.LsbIndex) = i;
        } else if (const auto lv = std::find(mixer::kLevelControllers.begin(), mixer::kLevelControllers.end(), n);
                   lv != mixer::kLevelControllers.end()) {
          // The last level controller before the first note wins, and its index is kept for
          // writing.
          if (!before) break;
          const int mode = static_cast<int>(lv - mixer::kLevelControllers.begin());
          ch.Level(mode) = static_cast<float>(v);
          LevelEventRef(ch, mode) = i;
        } else if (n == 10) {
          // A pan after the first note marks the setting as late. That keeps InsertMissingSetup
          // from inserting a pan and RereadSetup from carrying a pan edit over.
          if (before) {
            ch.Pan = static_cast<uint8_t>(v & 0x7F);
            ch.PanEvent = i;
          } else {
            ch.PanEvent = mixer::kLate;
          }
        } else if (n >= 71 && n <= 78) {
          // The slot is the controller's position in kSoundControllers, and a late one is marked
          // the same way as pan.
          const auto slot = static_cast<size_t>(
              std::find(mixer::kSoundControllers.begin(), mixer::kSoundControllers.end(), n) -
              mixer::kSoundControllers.begin());
          if (before) {
            ch.Sound[slot] = v;
            ch.SoundEvent[slot] = i;
          } else {
            ch.SoundEvent[slot] = mixer::kLate;
          }
        } else if (c == 9) {
          // Controller 99 sets the parameter, 98 sets the key, and 100 or 101 clear the selection.
          // A data entry after a clear reads key 0xFF, which is above 127, and is ignored; the
          // same happens before any 98.
          if (n == 99) {
            nrpn = static_cast<uint16_t>(((v & 0xFF) << 8) | (nrpn & 0x00FF));
          } else if (n == 98) {
            nrpn = static_cast<uint16_t>((nrpn & 0xFF00) | (v & 0xFF));
          } else if (n == 100 || n == 101) {
            nrpn = 0xFFFF;
          } else if (n == 6 && before) {
            const int key = nrpn & 0xFF, parameter = nrpn >> 8;
            const auto p = std::find(mixer::kDrumParameters.begin(), mixer::kDrumParameters.end(), parameter);
            // Only data entries before channel 9's first note and for a listed parameter are kept,
            // per key and parameter slot.
            if (key < 128 && p != mixer::kDrumParameters.end()) {
              const auto slot = static_cast<size_t>(p - mixer::kDrumParameters.begin());
              TDrumKeySetup& d = setup.DrumKeySetup[static_cast<size_t>(key)];
              d.Current[slot] = static_cast<uint8_t>(v & 0x7F);
              d.Event[slot] = i;
            }
          }
        }
        break;
      }
      case cell::Kind::Program:
        // A program change before the first note adopts the pending bank values and their event
        // indices; a later one only sets LateProgram.
        if (before) {
          const Pending& p = bank[static_cast<size_t>(c)];
          ch.BankMsb = static_cast<uint8_t>(p.Msb & 0x7F);
          ch.BankLsb = static_cast<uint8_t>(p.Lsb & 0x7F);
          ch.BankMsbEvent = p.MsbIndex;
          ch.BankLsbEvent = p.LsbIndex;
          ch.ProgramEvent = i;
          ch.Program = static_cast<uint8_t>(cell::Value(e) & 0x7F);
        } else {
          ch.LateProgram = true;
        }
        break;
      default: break;
    }
  }
  // The note figures and key ranges: the engine's per-key records.
  const auto keys = EveryChannelKeyStats(song.SongEvents);
  for (size_t c = 0; c < 16; ++c) {
    TChannelSetup& ch = setup.ChannelSetup[c];
    // A bank select without a program change before the first note: its
    // events can be written, its values are not the channel's voice.
    if (ch.ProgramEvent < 0) {
      ch.BankMsbEvent = bank[c].MsbIndex;
      ch.BankLsbEvent = bank[c].LsbIndex;
    }
    int low = 127, high = 0;
    for (int key = 0; key < 128; ++key)
      if (keys[c][static_cast<size_t>(key)].NoteOns > 0) {
        low = std::min(low, key);
        high = std::max(high, key);
      }
    // The high key goes in the upper byte, so keys 36 to 84 give 84 * 256 + 36 = 21540, and a
    // channel without notes gives 127.
    ch.KeyRange = static_cast<uint16_t>(high * 256 + low);
    setup.Notes[c] = CombinedKeyStats(keys[c], 0, 127);
    SaveChannel(ch, setup.Saved[c]);
  }
  // Drum values just read count as saved.
  for (TDrumKeySetup& d : setup.DrumKeySetup) d.Saved = d.Current;
}

// Rereads the song but keeps each edit the old model had not yet saved: wherever the old current
// value differed from its Saved copy, it replaces the freshly read value.
void RereadSetup(const TSongContainer& song, TMixerSetup& setup) {
  const TMixerSetup old = setup;
  ReadSetup(song, setup);
  for (size_t c = 0; c < 16; ++c) {
    const TChannelSetup& was = old.ChannelSetup[c];
    const TSavedSetup& wasSaved = old.Saved[c];
    TChannelSetup& ch = setup.ChannelSetup[c];
    TSavedSetup& s = setup.Saved[c];
    if (was.RhythmMode != wasSaved.RhythmMode) ch.RhythmMode = was.RhythmMode;
    // kVoiceReplaced in Saved makes all three voice values differ from whatever is read, so the
    // next apply writes the program and both banks.
    if (wasSaved.Program == mixer::kVoiceReplaced) {
      // A voice the voice editor returned: apply writes all of it.
      s.Program = s.BankMsb = s.BankLsb = mixer::kVoiceReplaced;
      ch.Program = was.Program;
      ch.BankMsb = was.BankMsb;
      ch.BankLsb = was.BankLsb;
    } else {
      if (was.Program != wasSaved.Program) ch.Program = was.Program;
      if (was.BankMsb != wasSaved.BankMsb) ch.BankMsb = was.BankMsb;
      if (was.BankLsb != wasSaved.BankLsb) ch.BankLsb = was.BankLsb;
    }
    // Pan and sound edits are dropped when the new reading marks them late.
    if (was.Pan != wasSaved.Pan && ch.PanEvent != mixer::kLate) ch.Pan = was.Pan;
    for (int m = 0; m < 4; ++m)
      if (RoundLevel(was.Level(m)) != wasSaved.Levels[static_cast<size_t>(m)]) ch.Level(m) = was.Level(m);
    for (size_t k = 0; k < 8; ++k)
      if (was.Sound[k] != wasSaved.Sound[k] && ch.SoundEvent[k] != mixer::kLate) ch.Sound[k] = was.Sound[k];
  }
  for (size_t key = 0; key < 128; ++key) {
    const TDrumKeySetup& was = old.DrumKeySetup[key];
    TDrumKeySetup& d = setup.DrumKeySetup[key];
    for (size_t p = 0; p < 5; ++p)
      if (was.Current[p] != was.Saved[p]) d.Current[p] = was.Current[p];
  }
}

// Levels are compared after rounding, so 63.6 and a saved 64 are equal.
bool SetupChanged(const TMixerSetup& setup) {
  for (size_t c = 0; c < 16; ++c) {
    const TChannelSetup& ch = setup.ChannelSetup[c];
    const TSavedSetup& s = setup.Saved[c];
    if (ch.RhythmMode != s.RhythmMode || ch.BankMsb != s.BankMsb || ch.BankLsb != s.BankLsb ||
        ch.Program != s.Program || ch.Pan != s.Pan || ch.Sound != s.Sound)
      return true;
    for (int m = 0; m < 4; ++m)
      if (RoundLevel(ch.Level(m)) != s.Levels[static_cast<size_t>(m)]) return true;
  }
  for (const TDrumKeySetup& d : setup.DrumKeySetup)
    if (d.Current != d.Saved) return true;
  return false;
}

// Turns edits that already have an event into cell writes. The event at the recorded index must
// still have the kind, channel and controller the model expects, and the value must fit 0-127.
// Each write updates Saved, so whatever stays changed is what InsertMissingSetup has to add.
std::vector<TSetupCellWrite> SetupValueWrites(const TSongContainer& song, TMixerSetup& setup) {
  std::vector<TSetupCellWrite> writes;
  if (!song.IsValid) return writes;
  const auto& ev = song.SongEvents;
  // A write into an event that is what the model says it is (kind, channel
  // and controller); anything else (a model older than the song) is left alone.
  auto eventAt = [&](int index, cell::Kind kind, size_t channel) {
    if (!song.ValidIndex(index)) return false;
    const TEventTab& e = ev[static_cast<size_t>(index)];
    return cell::Is(e, kind) && static_cast<size_t>(cell::Channel(e)) == channel;
  };
  auto controllerOf = [&](size_t channel, int index, int controller) {
    return eventAt(index, cell::Kind::Controller, channel) && cell::Key(ev[static_cast<size_t>(index)]) == controller;
  };
  auto write = [&](int index, int cellNo, int value) { writes.push_back({index, cellNo, value}); };

  // The ratios use Saved before the writes below update it.
  std::array<std::array<float, 4>, 16> ratio{};
  std::array<std::array<bool, 4>, 16> scale{};
  for (size_t c = 0; c < 16; ++c) {
    TChannelSetup& ch = setup.ChannelSetup[c];
    for (int m = 0; m < 4; ++m) {
      float& level = ch.Level(m);
      // Levels above 127 are cut back in the model itself.
      level = std::min(level, 127.0f);
      const uint8_t saved = setup.Saved[c].Levels[static_cast<size_t>(m)];
      // Nothing is in proportion to a level of 0: later changes stay.
      scale[c][static_cast<size_t>(m)] = saved > 0;
      // With a saved level of 100 and a level of 50, (6350 + 1) / (12700 + 1) is about 0.5, so a
      // later 80 becomes 40; the +1 keeps the divisor above 0.
      ratio[c][static_cast<size_t>(m)] = (level * 127.0f + 1.0f) / (static_cast<float>(saved) * 127.0f + 1.0f);
    }
  }

  for (size_t c = 0; c < 16; ++c) {
    TChannelSetup& ch = setup.ChannelSetup[c];
    TSavedSetup& s = setup.Saved[c];
    auto controllerAt = [&](int index, int controller) { return controllerOf(c, index, controller); };
    // Controller values go to cell 3, and the program number goes to cell 2.
    if (ch.BankMsb != s.BankMsb && controllerAt(ch.BankMsbEvent, 0) && IsByte7(ch.BankMsb)) {
      write(ch.BankMsbEvent, 3, ch.BankMsb);
      s.BankMsb = ch.BankMsb;
    }
    if (ch.BankLsb != s.BankLsb && controllerAt(ch.BankLsbEvent, 32) && IsByte7(ch.BankLsb)) {
      write(ch.BankLsbEvent, 3, ch.BankLsb);
      s.BankLsb = ch.BankLsb;
    }
    if (ch.Program != s.Program && eventAt(ch.ProgramEvent, cell::Kind::Program, c) && IsByte7(ch.Program)) {
      write(ch.ProgramEvent, 2, ch.Program);
      s.Program = ch.Program;
    }
    if (ch.Pan != s.Pan && controllerAt(ch.PanEvent, 10) && IsByte7(ch.Pan)) {
      write(ch.PanEvent, 3, ch.Pan);
      s.Pan = ch.Pan;
    }
    for (int m = 0; m < 4; ++m) {
      const int v = RoundLevel(ch.Level(m));
      const int32_t at = ch.LevelEvent(m);
      if (v != s.Levels[static_cast<size_t>(m)] && controllerAt(at, mixer::kLevelControllers[static_cast<size_t>(m)]) &&
          IsByte7(v)) {
        write(at, 3, v);
        s.Levels[static_cast<size_t>(m)] = static_cast<uint8_t>(v);
      }
    }
    for (size_t k = 0; k < 8; ++k) {
      if (ch.Sound[k] != s.Sound[k] && controllerAt(ch.SoundEvent[k], mixer::kSoundControllers[k]) &&
          IsByte7(ch.Sound[k])) {
        write(ch.SoundEvent[k], 3, ch.Sound[k]);
        s.Sound[k] = ch.Sound[k];
      }
    }
  }

  for (TDrumKeySetup& d : setup.DrumKeySetup) {
    for (size_t p = 0; p < 5; ++p) {
      // Drum values go to the data entry on channel 9 at the recorded index.
      if (d.Current[p] == d.Saved[p] || !controllerOf(9, d.Event[p], 6) || d.Current[p] > 127) continue;
      write(d.Event[p], 3, d.Current[p]);
      d.Saved[p] = d.Current[p];
    }
  }

  // Later level changes in proportion; the setting event itself was written above.
  const int last = song.LastIndex();
  for (int i = 0; i < last; ++i) {
    const TEventTab& e = ev[static_cast<size_t>(i)];
    if (!cell::Is(e, cell::Kind::Controller)) continue;
    const auto lv = std::find(mixer::kLevelControllers.begin(), mixer::kLevelControllers.end(), cell::Key(e));
    if (lv == mixer::kLevelControllers.end()) continue;
    const auto c = static_cast<size_t>(cell::Channel(e));
    const int mode = static_cast<int>(lv - mixer::kLevelControllers.begin());
    // Only events after the channel's setting event are scaled, and none when the saved level was
    // 0.
    if (!scale[c][static_cast<size_t>(mode)] || i <= setup.ChannelSetup[c].LevelEvent(mode)) continue;
    const float scaled = static_cast<float>(cell::Value(e)) * ratio[c][static_cast<size_t>(mode)];
    // Results are kept within 0-127 and written only when they change.
    const int v = std::clamp(RoundLevel(scaled), 0, 127);
    if (v != cell::Value(e)) write(i, 3, v);
  }
  return writes;
}

namespace {
// The first event at or after `from` that `pred` takes, else the End of Track.
template <class Pred>
int FirstWhere(const TSongContainer& song, Pred pred) {
  // Scans up to the last index and returns that last index when nothing matches.
  const int last = song.LastIndex();
  for (int i = 0; i < last; ++i)
    if (pred(song.SongEvents[static_cast<size_t>(i)])) return i;
  return last;
}

bool RhythmChanged(const TMixerSetup& setup, size_t c) {
  return setup.ChannelSetup[c].RhythmMode != setup.Saved[c].RhythmMode;
}
}  // namespace

// Works on a copy, so `setup` is left as it was; values already written by SetupValueWrites count
// as saved there.
bool SetupNeedsInsert(const TSongContainer& song, const TMixerSetup& setup) {
  TMixerSetup probe = setup;
  for (size_t c = 0; c < 16; ++c) {
    // A rhythm mode the song has a message for is a value in place.
    if (RhythmChanged(probe, c) && song.ValidIndex(probe.ChannelSetup[c].RhythmEvent))
      probe.Saved[c].RhythmMode = probe.ChannelSetup[c].RhythmMode;
  }
  return SetupChanged(probe);
}

// Adds events for values that still differ from Saved. Each event is queued with its insertion
// index, a group and a running order; all are sorted and inserted in one splice, and rhythm modes
// are then set through SetGsRhythmPart. Every queued or set value updates Saved, and whatever
// cannot be placed is named in Skipped.
TSetupInsertResult InsertMissingSetup(TSongEngine& song, TMixerSetup& setup) {
  song.TouchAll();
  TSetupInsertResult result;
  if (!song.IsValid || song.SongEvents.empty()) return result;
  // Sort keys of one index: banks, then a channel's settings, then the drum
  // parameters; within a group the order of `order`.
  struct Item {
    splice::Indexed Insert;
    int Group = 0;
    int Order = 0;
  };
  std::vector<Item> items;
  auto controller = [](int c, int n, int v) {
    return TEventTab{0, cell::StatusOf(cell::Kind::Controller, c), n, v};
  };
  int order = 0;
  // Each channel's first note as the song has it now: a model read before
  // another window changed the song must not place its settings at old indices.
  std::array<int, 16> firstNote{};
  // A channel without a Note On keeps -1, and want() then skips its settings.
  firstNote.fill(-1);
  for (int i = 0, last = song.LastIndex(); i < last; ++i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    if (cell::Is(e, cell::Kind::NoteOn) && firstNote[static_cast<size_t>(cell::Channel(e))] < 0)
      firstNote[static_cast<size_t>(cell::Channel(e))] = i;
  }

  // Channel settings right before each first note: program change, then the
  // levels, pan and sound controllers in the order a GS module expects them.
  std::array<int, 16> programAt{};
  programAt.fill(-1);
  for (size_t c = 0; c < 16; ++c) {
    TChannelSetup& ch = setup.ChannelSetup[c];
    TSavedSetup& s = setup.Saved[c];
    const int f = firstNote[c];
    const int ci = static_cast<int>(c);
    std::vector<std::pair<TEventTab, std::string>> block;
    // Queues a setting only when it differs. With no first note, or a value above 127, the setting
    // is named in Skipped and its Saved value stays as it was.
    auto want = [&](bool differs, int value, TEventTab e, std::string what) {
      if (!differs) return false;
      if (f < 0 || !song.ValidIndex(f) || !IsByte7(value)) {
        result.Skipped.push_back(std::move(what));
        return false;
      }
      block.emplace_back(std::move(e), std::move(what));
      return true;
    };
    // The program change comes first in the block, ahead of the levels.
    if (want(ch.Program != s.Program, ch.Program, TEventTab{0, cell::StatusOf(cell::Kind::Program, ci), ch.Program},
             ChannelItem(ci, "program")))
      s.Program = ch.Program;
    if (want(RoundLevel(ch.Volume) != s.Levels[0], RoundLevel(ch.Volume), controller(ci, 7, RoundLevel(ch.Volume)),
             ChannelItem(ci, kLevelNames[0])))
      s.Levels[0] = static_cast<uint8_t>(RoundLevel(ch.Volume));
    // A pan that changes after the first note is not the channel's to set.
    if (ch.PanEvent != mixer::kLate &&
        want(ch.Pan != s.Pan, ch.Pan, controller(ci, 10, ch.Pan), ChannelItem(ci, "pan")))
      s.Pan = ch.Pan;
    for (int m = 1; m < 4; ++m) {
      const int v = RoundLevel(ch.Level(m));
      if (want(v != s.Levels[static_cast<size_t>(m)], v, controller(ci, mixer::kLevelControllers[static_cast<size_t>(m)], v),
               ChannelItem(ci, kLevelNames[m])))
        s.Levels[static_cast<size_t>(m)] = static_cast<uint8_t>(v);
    }
    // 75, 74, 73, 72, 71, 76, 77, 78 as they read before the note.
    static constexpr size_t kSoundOrder[8] = {4, 3, 2, 1, 0, 6, 5, 7};
    for (size_t k : kSoundOrder) {
      // A sound controller changed after the first note is not inserted, just as with pan.
      if (ch.SoundEvent[k] == mixer::kLate) continue;
      if (want(ch.Sound[k] != s.Sound[k], ch.Sound[k], controller(ci, mixer::kSoundControllers[k], ch.Sound[k]),
               ChannelItem(ci, kSoundNames[k])))
        s.Sound[k] = ch.Sound[k];
    }
    for (auto& [e, what] : block) {
      // A queued program change is noted so that the banks go before it.
      if (cell::Is(e, cell::Kind::Program)) programAt[c] = f;
      // Group 1 places channel settings after any banks at the same index.
      items.push_back({{f, std::move(e)}, 1, order++});
    }
  }

  // Banks before the first program change of the song, the inserted ones
  // counted: channel 15 first, each MSB before its LSB.
  int firstProgram = FirstWhere(song, [](const TEventTab& e) { return cell::Is(e, cell::Kind::Program); });
  // Banks go at the first program change, existing or inserted, or at the last index when there is
  // none. For example, an inserted program at 12 and an existing one at 20 put every bank at 12,
  // ahead of that program because group 0 sorts first. Bank values are queued even when the
  // channel has no note.
  for (int at : programAt)
    if (at >= 0) firstProgram = std::min(firstProgram, at);
  // Counting down gives channel 15's banks the lowest order numbers.
  for (int c = 15; c >= 0; --c) {
    TChannelSetup& ch = setup.ChannelSetup[static_cast<size_t>(c)];
    TSavedSetup& s = setup.Saved[static_cast<size_t>(c)];
    if (ch.BankMsb != s.BankMsb) {
      if (IsByte7(ch.BankMsb)) {
        items.push_back({{firstProgram, controller(c, 0, ch.BankMsb)}, 0, order++});
        s.BankMsb = ch.BankMsb;
      } else {
        result.Skipped.push_back(ChannelItem(c, "bank MSB"));
      }
    }
    if (ch.BankLsb != s.BankLsb) {
      if (IsByte7(ch.BankLsb)) {
        items.push_back({{firstProgram, controller(c, 32, ch.BankLsb)}, 0, order++});
        s.BankLsb = ch.BankLsb;
      } else {
        result.Skipped.push_back(ChannelItem(c, "bank LSB"));
      }
    }
  }

  // Drum parameters before channel 10's first Note On: highest key first,
  // within a key pitch, chorus, reverb, pan, level, each as NRPN and data entry.
  const int drumAt = FirstWhere(song, [](const TEventTab& e) { return e.size() >= 2 && e[1] == 0x99; });
  // The index is that of the first event with status 0x99, a Note On on channel 10.
  for (int key = 127; key >= 0; --key) {
    TDrumKeySetup& d = setup.DrumKeySetup[static_cast<size_t>(key)];
    for (int p = 4; p >= 0; --p) {
      const auto slot = static_cast<size_t>(p);
      if (d.Current[slot] == d.Saved[slot]) continue;
      if (d.Current[slot] > 127) {
        result.Skipped.push_back(Format("key %d %s", key, kDrumNames[p]));
        continue;
      }
      // Uses the same 99, 98, 6 sequence that ReadSetup parses, so the values read back.
      items.push_back({{drumAt, controller(9, 99, mixer::kDrumParameters[slot])}, 2, order++});
      items.push_back({{drumAt, controller(9, 98, key)}, 2, order++});
      items.push_back({{drumAt, controller(9, 6, d.Current[slot])}, 2, order++});
      d.Saved[slot] = d.Current[slot];
    }
  }

  // All indices refer to the song before insertion, so a single splice after sorting keeps them
  // valid; ties sort by group, then by order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.Insert.Index != b.Insert.Index) return a.Insert.Index < b.Insert.Index;
    if (a.Group != b.Group) return a.Group < b.Group;
    return a.Order < b.Order;
  });
  std::vector<splice::Indexed> list;
  list.reserve(items.size());
  for (Item& it : items) list.push_back(std::move(it.Insert));
  result.Inserted = splice::InsertBefore(song.SongEvents, list);

  // Rhythm modes: the channel's message where the song has it, else a new
  // one before the first channel event (channel 15's first).
  const int rhythmAt = FirstWhere(song, [](const TEventTab& e) {
    const cell::Kind k = cell::KindOf(e);
    return k == cell::Kind::NoteOn || k == cell::Kind::Controller || k == cell::Kind::Program;
  });
  // rhythmAt is found after the insertion, so it sees the new events.
  for (size_t c = 0; c < 16; ++c) {
    TChannelSetup& ch = setup.ChannelSetup[c];
    if (!RhythmChanged(setup, c)) continue;
    const bool had = song.FindGsRhythmPart(static_cast<int>(c)) >= 0;
    // Maps above 2 and failed calls are skipped, leaving Saved unchanged.
    if (ch.RhythmMode > 2 || song.SetGsRhythmPart(static_cast<int>(c), ch.RhythmMode, rhythmAt) < 0) {
      result.Skipped.push_back(ChannelItem(static_cast<int>(c), "rhythm mode"));
      continue;
    }
    // Only new messages count as inserted; a message changed in place does not.
    if (!had) ++result.Inserted;
    setup.Saved[c].RhythmMode = ch.RhythmMode;
  }
  return result;
}

std::string SetupReport(const TSongEngine& song, const TSetupInsertResult& result) {
  if (result.Skipped.empty()) return song.MixerAppliedText;
  std::string list;
  // The skipped items are joined with commas into the skip format.
  for (const std::string& s : result.Skipped) list += (list.empty() ? "" : ", ") + s;
  return Format(song.MixerSkippedFormat, list);
}

// Writes to existing events first, inserts only what is still unsaved, reports, then rereads the
// song, since insertions move the indices the model holds.
void ApplySetup(TSongEngine& song, TMixerSetup& setup) {
  song.TouchAll();
  if (!song.IsValid) return;
  for (const TSetupCellWrite& w : SetupValueWrites(song, setup))
    song.SongEvents[static_cast<size_t>(w.Index)][static_cast<size_t>(w.Cell)] = w.Value;
  TSetupInsertResult result;
  if (SetupChanged(setup)) result = InsertMissingSetup(song, setup);
  song.Report.push_back(SetupReport(song, result));
  ReadSetup(song, setup);
}
