// Step 7 of "Validation SMF": follow every channel parameter from the GS
// power-on state and drop the events that set a value already in force.
#include <memory>

#include "SongEngine.h"
#include "timing/MeterWalk.h"
#include "validation/PassEdit.h"
#include "validation/PowerOnState.h"

using namespace gs;

void TSongEngine::RemoveDuplicateEvents() {
  TouchAll();
  if (!IsValid) return;
  // The power-on state is built from the engine's dictionary; when that throws, the error is
  // reported and the song is left as it was.
  std::unique_ptr<PowerOnState> state;
  try {
    state = std::make_unique<PowerOnState>(*this);
  } catch (const DictionaryValueError& err) {
    ReportDictionaryError(err.section, err.key, err.value);
    return;
  }
  PassEdit edit(SongEvents);
  TMeterWalk walk(Division);
  int count = 0;
  // Kept values start at -1, which no tempo in whole beats per minute can equal, so the first
  // usable tempo always stays.
  int tempo = -1, sigNum = -1, sigDen = -1;
  // Only removals through this lambda are counted for the report; the bank selects deleted below
  // are not.
  auto drop = [&](size_t i) {
    edit.Delete(i);
    ++count;
  };
  for (size_t i = 0; i < edit.Last(); ++i) {
    TEventTab& e = edit[i];
    const int st = e[1];
    // A duplicate bar-line signature has the meter in force, so dropping it
    // leaves every later bar line where it was.
    const bool onBar = walk.Step(e);
    if (st == status::Tempo) {
      if (e.size() < 6) continue;
      const int us = (e[3] << 16) | (e[4] << 8) | e[5];
      if (us <= 0) continue;
      // Tempos are compared in whole bpm after integer division: 500000 and 499999 microseconds
      // both give 120, so the second of them is dropped.
      const int bpm = 60000000 / us;
      if (bpm == tempo)
        drop(i);
      else
        tempo = bpm;
    } else if (st == status::TimeSignature) {
      // A signature off a bar line is left in place and does not change the remembered meter.
      if (!onBar) continue;
      if (e[3] == sigNum && e[4] == sigDen) {
        drop(i);
      } else {
        sigNum = e[3];
        sigDen = e[4];
        // A kept signature is rewritten to seven cells with the fixed values 4, 24 and 8 in cells
        // 2, 5 and 6.
        e.resize(7);
        e[2] = 4;
        e[5] = 24;
        e[6] = 8;
      }
    } else if (cell::IsChannelStatus(st) && cell::KindOf(st) != Kind::NoteOn) {
      ChannelState& c = state->channels[cell::ChannelOf(st)];
      const Kind kind = cell::KindOf(st);
      if (kind == Kind::ChannelAftertouch) {
        if (e.size() < 3) continue;
        if (e[2] == c.pressure)
          drop(i);
        else
          c.pressure = e[2];
      } else if (kind == Kind::PitchBend) {
        if (e.size() < 4) continue;
        const int v = e[3] * 256 + e[2];
        if (v == c.bend)
          drop(i);
        else
          c.bend = v;
      } else if (kind == Kind::PolyAftertouch) {
        if (e.size() < 4) continue;
        int& slot = c.polyAt[e[2] & 127];
        if (e[3] == slot)
          drop(i);
        else
          slot = e[3];
      } else if (kind == Kind::Controller) {
        if (e.size() < 4 || e[2] > 127) continue;
        const int k = e[2];
        // Bank selects only update the channel's bank and are always deleted; they come back only
        // in front of a program change that is kept.
        if (k == 0 || k == 32) {
          (k == 0 ? c.bankMsb : c.bankLsb) = e[3];
          edit.Delete(i);  // bank selects come back in front of their program change
          continue;
        }
        // CC 127 shares slot 126 with CC 126, so the two mode controllers form one state that
        // records which of them came last.
        const int slot = (k == 127) ? 126 : k;
        const int mark = state->ccDefaults[slot];
        if (mark == kMarkNever) continue;
        int value = e[3];
        // Switch controllers 64-67 are first forced to 0 or 127, so values 80 and 100 count as the
        // same setting.
        if (k >= 64 && k <= 67) {
          value = e[3] > 63 ? 127 : 0;
          e[3] = value;
        } else if (k == 126 || k == 127) {
          e[3] = 0;
          value = k;  // the mode controller itself is the state
        }
        if (value == c.cc[slot] || mark == kMarkAlways)
          drop(i);
        else
          c.cc[slot] = value;
      } else if (kind == Kind::Program) {
        if (e.size() < 3) continue;
        // The program key folds in the bank: MSB 1, LSB 0, program 5 gives 65541, so the same
        // program under another bank is kept.
        const int bp = (c.bankMsb * 256 + c.bankLsb) * 256 + e[2];
        if (bp == c.program) {
          drop(i);
        } else {
          c.program = bp;
          const int ch = cell::ChannelOf(st);
          edit.InsertBefore(i, Cc(ch, 0, c.bankMsb));
          edit.InsertBefore(i, Cc(ch, 32, c.bankLsb));
        }
      }
    } else if (st == status::SysEx) {
      const int n = static_cast<int>(e.size()) - 3;
      if (n < 10 || ClassifySysEx(e) != 3 || e[5] != 0x42 || e[6] != 0x12) continue;
      const int a1 = e[7], a2 = e[8], a3 = e[9];
      if (a1 == 0x40 && a2 >= 0x10 && a2 <= 0x4F) {
        ChannelState& c = state->channels[PartDigitToChannel(a2 & 15)];
        const int block = a2 >> 4;
        int* slot = nullptr;
        int value = 0;
        // Ten data cells carry one value; eleven carry a two-byte value, accepted only at three
        // addresses of block 1. A null slot leaves the message in place.
        if (n == 10) {
          slot = c.PartSlot(block, a3);
          value = e[10];
        } else if (n == 11 && block == 1 && (a3 == 0x00 || a3 == 0x17 || a3 == 0x2A)) {
          slot = c.PartSlot(1, a3);
          value = e[10] * 256 + e[11];
        }
        if (!slot) continue;
        if (*slot == value)
          drop(i);
        else
          *slot = value;
      } else if (a1 == 0x41 && n == 10) {
        // Drum parameters: the high nibble of the second address byte picks map 0 or 1, the low
        // nibble a parameter 1-9, and the third byte the key.
        const int map = a2 >> 4, param = a2 & 15;
        if (map > 1 || param < 1 || param > 9) continue;
        int& slot = state->Drum(map, a3 & 127, param);
        if (slot == e[10])
          drop(i);
        else
          slot = e[10];
      }
    }
  }
  edit.Commit();
  ReportMsg(177, {count});
}
