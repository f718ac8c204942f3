// Steps 1 and 2 of "Validation SMF": notes much softer than the loudest of
// their channel, and events that cannot sound or are not wanted.
#include <array>

#include "SongEngine.h"
#include "text/Lyrics.h"
#include "timing/MeterWalk.h"
#include "validation/PassEdit.h"

using namespace gs;

void TSongEngine::RemoveUnneededNotes() {
  TouchAll();
  if (!IsValid) return;
  CountNotes(-1, 0, 127);
  std::array<int, 16> threshold{}, bank{};
  std::array<bool, 16> removable{};
  for (int ch = 0; ch < 16; ++ch) {
    const int high = ChannelStats[ch].HighVelocity;
    threshold[ch] = high < 16 ? 1 : static_cast<int>(RoundHalfEven(high, 16));
    removable[ch] = true;
  }
  PassEdit edit(SongEvents);
  // Note-offs still owed to deleted notes, per status and key: the first
  // note-off of the key after a deleted note goes with it.
  std::array<std::array<int, 128>, 16> owed{};
  int removed = 0;
  for (size_t i = 0; i < edit.Last(); ++i) {
    TEventTab& e = edit[i];
    if (cell::IsNote(e)) {
      const int ch = Channel(e), key = e[2] & 127;
      if (IsNoteOff(e)) {
        if (owed[ch][key] > 0) {
          --owed[ch][key];
          edit.Delete(i);
        }
      } else if (removable[ch] && e[3] < threshold[ch]) {
        edit.Delete(i);
        ++owed[ch][key];
        ++removed;
      }
    } else if (cell::Is(e, Kind::Controller)) {
      const int ch = Channel(e);
      if (e[2] == 0) bank[ch] = e[3] * 256 + bank[ch] % 256;
      if (e[2] == 32) bank[ch] = (bank[ch] - bank[ch] % 256) + e[3];
    } else if (cell::Is(e, Kind::Program)) {
      const int ch = Channel(e);
      // SC-88 "sound effect" map (bank 8, LSB 0-32): soft notes there are meant.
      removable[ch] = !(bank[ch] >= 0x0800 && bank[ch] <= 0x0820);
    }
  }
  for (int ch = 0; ch < 16; ++ch)
    for (int key = 0; key < 128; ++key)
      for (int n = 0; n < owed[ch][key]; ++n) AddReport(Msg(150));
  edit.Commit();
  ReportMsg(170, {removed});
}

void TSongEngine::RemoveUnneededEvents() {
  TouchAll();
  if (!IsValid) return;
  CountNotes(-1, 0, 127);
  std::array<int, 16> noteOns{};
  for (int ch = 0; ch < 16; ++ch) noteOns[ch] = ChannelStats[ch].NoteOns;
  auto silent = [&](int ch) { return noteOns[ch] == 0; };
  const bool textWords = lyrics::WordsInTextEvents(*this);

  PassEdit edit(SongEvents);
  TMeterWalk walk(Division);
  for (size_t i = 0; i < edit.Last(); ++i) {
    TEventTab& e = edit[i];
    const int st = e[1];
    // Off-bar time signatures do not change the meter, so deleting them as we
    // go gives the same walk as asking for each one from the start.
    const bool onBar = walk.Step(e);
    bool del = false;
    if (cell::IsChannel(e) && !cell::IsNote(e)) {
      del = silent(Channel(e));
    } else if (st == status::SysEx) {
      switch (ClassifySysEx(e)) {
        case 0: del = Options.mUniNonReal; break;
        case 9: del = Options.mUniRealTim; break;
        case 1: case 2: case 5: case 11: del = Options.mYamahaSysE; break;
        case 3:
          if (Options.mRolandSysE) {
            del = true;
          } else if (e.size() >= 13 && e[5] == 0x42 && e[6] == 0x12 && e[7] == 0x40 && e[8] >= 0x10 &&
                     e[8] <= 0x4F) {
            del = silent(PartDigitToChannel(e[8] & 15));
          }
          break;
        default: del = Options.mOtherManuf; break;
      }
    } else if (cell::IsMeta(e)) {
      switch (cell::MetaType(e)) {
        case 0x00: del = Options.mSeqNo; break;
        // The "@" tags of karaoke files (title, artist, language, the Soft
        // Karaoke header) and a Soft Karaoke song's words are the song's
        // data, never removable comments.
        case 0x01: del = Options.mText && !lyrics::IsKaraokeTag(e) && !lyrics::IsSyllableEvent(e, textWords); break;
        case 0x02: del = Options.mCopyr; break;
        case 0x03: del = Options.mSeqNa; break;
        case 0x04: del = Options.mInstr; break;
        case 0x05: del = Options.mLyric; break;
        case 0x06: del = Options.mMarke; break;
        case 0x07: del = Options.mCuePo; break;
        case 0x20: del = Options.mMIDCh; break;
        case 0x21: del = Options.mMIDPo; break;
        case 0x54: del = Options.mSMTPE; break;
        case 0x59: del = Options.mKeySi; break;
        case 0x7F: del = Options.mSpeci; break;
        case 0x58: del = !onBar; break;
        case 0x2F: case 0x51: del = false; break;
        default: del = true; break;
      }
    }
    if (del) edit.Delete(i);
  }
  edit.Commit();
  AddReport(Msg(171));
}
