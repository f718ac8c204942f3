#include "SongSession.h"

#include <algorithm>

namespace {
// Whether a write may go in place: the event and cell exist, and a length
// cell of a text, meta or SysEx record is never one of them.
bool WritableInPlace(const TGSmid& song, const TCellWrite& w) {
  if (!song.ValidIndex(w.Index)) return false;
  const TEventTab& e = song.SongEvents[static_cast<size_t>(w.Index)];
  if (w.Cell < 0 || w.Cell >= static_cast<int>(e.size())) return false;
  if (w.Cell == 0) return w.Value >= 0 && w.Value <= 0x0FFFFFFF;
  const bool channelMessage = cell::IsChannelStatus(e[1]);
  if (!channelMessage) return w.Cell >= 3 && w.Value >= 0 && w.Value <= 255;
  // A channel message keeps its kind (and so its size); its channel may change.
  if (w.Cell == 1) return cell::IsChannelStatus(w.Value) && cell::KindOf(w.Value) == cell::KindOf(e[1]);
  return w.Value >= 0 && w.Value <= 127;
}
}  // namespace

TSongSession::TSongSession() = default;

TSongSession::~TSongSession() { player_.StopAndWait(); }

bool TSongSession::WriteValues(const std::vector<TCellWrite>& writes, EditUndo undo, const std::string& name) {
  if (!song_.IsValid || writes.empty()) return false;
  for (const TCellWrite& w : writes)
    if (!WritableInPlace(song_, w)) return false;
  // Values that are already there change nothing: no undo step, no notice.
  const bool any = std::any_of(writes.begin(), writes.end(), [&](const TCellWrite& w) {
    return song_.SongEvents[static_cast<size_t>(w.Index)][static_cast<size_t>(w.Cell)] != w.Value;
  });
  if (!any) return true;
  if (undo == EditUndo::Snapshot) song_.SaveUndo();
  std::vector<TEditHistory::TCell> old, now;
  player_.Exclusive([&] {
    for (const TCellWrite& w : writes) {
      TEventTab& e = song_.SongEvents[static_cast<size_t>(w.Index)];
      if (keepHistory_) {
        old.push_back({w.Index, w.Cell, e[static_cast<size_t>(w.Cell)]});
        now.push_back({w.Index, w.Cell, w.Value});
      }
      // A sounding note that moves to another key or channel is ended first.
      if (cell::IsNote(e) && (w.Cell == 1 || w.Cell == 2) && e[static_cast<size_t>(w.Cell)] != w.Value)
        player_.EndNoteLocked(cell::Channel(e), cell::Key(e));
      e[static_cast<size_t>(w.Cell)] = w.Value;
    }
  });
  // A write that a window can undo on its own is a step of its own.
  if (keepHistory_) history_.RecordCells(song_, old, now, NameOf(name), undo != EditUndo::Snapshot);
  Changed();
  return true;
}

bool TSongSession::ChangeStructure(const std::function<bool(TGSmid&)>& edit, EditUndo undo,
                                   WhilePlaying playing, const std::string& name) {
  if (playing == WhilePlaying::Stop || !player_.IsPlaying()) return RunCommand(edit, undo, name);
  bool changed = false;
  player_.Exclusive([&] {
    const int64_t tick = player_.NextTickLocked();
    if (undo == EditUndo::Snapshot) song_.SaveUndo();
    changed = edit(song_);
    if (changed) player_.ResyncLocked(tick);
  });
  if (changed) {
    Record(name);
    Changed();
  }
  return changed;
}

bool TSongSession::RunCommand(const std::function<bool(TGSmid&)>& edit, EditUndo undo, const std::string& name) {
  player_.StopAndWait();
  if (undo == EditUndo::Snapshot) song_.SaveUndo();
  const bool changed = edit(song_);
  if (changed) {
    Record(name);
    Changed();
  }
  return changed;
}

bool TSongSession::Undo() {
  player_.StopAndWait();
  if (!song_.CanUndo()) return false;
  if (TakeBack(song_.Flash.UndoEvents, song_.Flash.UndoDivision)) {
    song_.ClearUndo();
  } else {
    song_.RestoreUndo();
    Record({});
  }
  Changed();
  return true;
}

bool TSongSession::RestoreSnapshot(TSnapshot& snapshot, const std::string& name) {
  if (!snapshot.Present) return false;
  snapshot.Present = false;
  player_.StopAndWait();
  if (!TakeBack(snapshot.Events, snapshot.Division)) {
    song_.Division = snapshot.Division;
    song_.SongEvents = std::move(snapshot.Events);
    Record(name);
  }
  snapshot.Events = {};
  Changed();
  return true;
}

bool TSongSession::TakeBack(const TEventList& events, uint16_t division) {
  if (!keepHistory_) return false;
  // A change that reached the song without a record is a step of its own.
  history_.Record(song_, {});
  const size_t steps = history_.StepsBackTo(events, division, kTakeBackSteps);
  if (steps == 0) return false;
  for (size_t i = 0; i < steps; ++i) history_.Undo(song_);
  return true;
}

void TSongSession::Record(const std::string& name) {
  if (keepHistory_) history_.Record(song_, NameOf(name));
}

void TSongSession::KeepHistory(bool keep, size_t budgetBytes) {
  keepHistory_ = keep;
  history_ = TEditHistory(budgetBytes);
  if (keep) history_.Reset(song_);
}

bool TSongSession::Replace(const std::function<bool(TGSmid&)>& load) {
  player_.StopAndWait();
  if (!load(song_)) return false;
  ClearHistory();
  Changed();
  return true;
}

void TSongSession::ClearHistory() {
  if (keepHistory_) history_.Reset(song_);
}

bool TSongSession::UndoStep() { return HistoryStep(true); }
bool TSongSession::RedoStep() { return HistoryStep(false); }

bool TSongSession::HistoryStep(bool undo) {
  if (!keepHistory_) return false;
  bool moved = false, changed = false;
  // The song plays on from the same song time over the changed list.
  const auto step = [&] {
    // A change that reached the song without a record (saving aligns a
    // style's end) is a step of its own: undone first, and after an undo
    // it takes the redo steps with it.
    changed = history_.Record(song_, {});
    if (undo || !changed) moved = undo ? history_.Undo(song_) : history_.Redo(song_);
  };
  if (player_.IsPlaying()) {
    player_.Exclusive([&] {
      const int64_t tick = player_.NextTickLocked();
      step();
      if (moved) player_.ResyncLocked(tick);
    });
  } else {
    step();
  }
  if (!moved && !changed) return false;
  // A window's snapshot of the song as it is now has nothing left to undo.
  if (song_.CanUndo() && song_.Flash.UndoDivision == song_.Division && song_.Flash.UndoEvents == song_.SongEvents)
    song_.ClearUndo();
  Changed();
  return moved;
}

bool TSongSession::Save(const std::string& path) {
  bool saved = false;
  player_.Exclusive([&] { saved = song_.SaveSmf(path); });
  return saved;
}

bool TSongSession::IsModified() {
  bool modified = false;
  player_.Exclusive([&] { modified = song_.IsModified(); });
  return modified;
}

int TSongSession::Subscribe(std::function<void()> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void TSongSession::Unsubscribe(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                   listeners_.end());
}

void TSongSession::Changed() {
  // A listener may subscribe or unsubscribe others while being told.
  const auto listeners = listeners_;
  for (const auto& l : listeners) l.second();
}
