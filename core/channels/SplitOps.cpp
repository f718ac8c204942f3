// Splitting chosen keys of one channel off to another channel (the drum and
// note splitter): one walk re-channels the notes, one splice adds the copies
// of the channel's other messages.
#include <array>

#include "../range/EventSplice.h"
#include "../range/NoteOffFinder.h"
#include "Format.h"
#include "MidiSong.h"

void TMidiSong::SplitChannel(int source, const std::vector<int>& keys, int target) {
  TouchAll();
  if (!IsValid || source < 0 || source > 15 || target < 0 || target > 15 || source == target || keys.empty()) return;
  std::array<bool, 128> chosen{};
  for (int k : keys)
    if (k >= 0 && k <= 127) chosen[static_cast<size_t>(k)] = true;
  const int last = LastIndex();
  NoteOffFinder offs(SongEvents);
  // The copies go in front of their originals at the same tick; collected
  // first so that the song is rebuilt once, not shifted once per copy.
  std::vector<splice::Indexed> copies;
  for (int i = 0; i < last; ++i) {
    TEventTab& e = SongEvents[static_cast<size_t>(i)];
    if (!cell::IsOnChannel(e, source)) continue;
    if (cell::IsNoteOn(e)) {
      const int key = cell::Key(e);
      if (key < 0 || key > 127 || !chosen[static_cast<size_t>(key)]) continue;
      const int off = offs.Find(i);
      if (off >= 0) {
        SongEvents[static_cast<size_t>(off)][1] = cell::NoteStatus(target);
        offs.Take(off);
      }
      e[1] = cell::NoteStatus(target);
    } else if (cell::IsNonNoteChannel(e)) {
      TEventTab copy = e;
      copy[1] = cell::StatusOf(cell::KindOf(e), target);
      copies.push_back({i, std::move(copy)});
    }
  }
  splice::InsertBefore(SongEvents, copies);
  AddReport(Format(Msg(160), SectionName(-1), source + 1, target + 1));
}
