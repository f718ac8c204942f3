#include "SongSession.h"


#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// Whether a write may go in place: the event and cell exist, and a length
// cell of a text, meta or SysEx record is never one of them.
bool WritableInPlace(const TSongEngine& song, const TCellWrite& w) {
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

bool TSongSession::ChangeStructure(const std::function<bool(TSongEngine&)>& edit, EditUndo undo,
                                   WhilePlaying playing, const std::string& name) {
  bool changed = false;
  if (playing == WhilePlaying::Stop || !player_.IsPlaying()) {
    player_.StopAndWait();
    changed = EditInSpan(edit, undo, name);
  } else {
    TEditedRange range;
    PlayingThrough([&] {
      changed = EditInSpan(edit, undo, name, &range);
      return range;
    });
  }
  if (changed) Changed();
  return changed;
}

void TSongSession::PlayingThrough(const std::function<TEditedRange()>& edit) {
  // The player plays on over a copy while the song is edited, and then over
  // the song from where it got to: it is held off only for the hand-overs.
  player_.PlayOnCopy(song_.SongEvents);
  const TEditedRange range = edit();
  player_.TakeEditedSong(range.Known, range.Start, range.Removed, range.Count);
}

bool TSongSession::EditInSpan(const std::function<bool(TSongEngine&)>& edit, EditUndo undo, const std::string& name,
                              TEditedRange* range) {
  if (undo == EditUndo::Snapshot) song_.SaveUndo();
  if (!keepHistory_ && !checkSteps_ && !range) return edit(song_);
  TEventList earlier;
  if (checkSteps_) earlier = song_.SongEvents;
  const uint16_t division = song_.Division;
  const TTextReading text = song_.TextReading();
  song_.Span.Open();
  const bool changed = edit(song_);
  size_t start = 0, count = 0;
  TEventList before;
  const bool touched = song_.Span.Close(song_.SongEvents, start, count, before);
  if (checkSteps_) CheckSpan(earlier, touched, start, count, before);
  if (range) *range = {true, touched ? start : 0, touched ? before.size() : 0, touched ? count : 0};
  // What was touched is kept even when the edit says it changed nothing, so
  // that the history never falls out of step with the song.
  if (keepHistory_ && (touched || division != song_.Division || text != song_.TextReading()))
    history_.RecordSplice(song_, start, count, std::move(before), division, NameOf(name), text);
  return changed;
}

void TSongSession::CheckSpan(const TEventList& earlier, bool touched, size_t start, size_t count,
                             const TEventList& before) const {
  bool right = true;
  const TEventList& now = song_.SongEvents;
  if (!touched) {
    right = earlier == now;
  } else if (start + before.size() > earlier.size() || start + count > now.size() ||
             earlier.size() - before.size() != now.size() - count) {
    right = false;
  } else {
    const auto at = static_cast<std::ptrdiff_t>(start);
    right = std::equal(before.begin(), before.end(), earlier.begin() + at) &&
            std::equal(earlier.begin(), earlier.begin() + at, now.begin()) &&
            std::equal(earlier.begin() + at + static_cast<std::ptrdiff_t>(before.size()), earlier.end(),
                       now.begin() + at + static_cast<std::ptrdiff_t>(count));
  }
  if (right) return;
  std::fprintf(stderr,
               "song session: an edit changed events outside the range its engine calls reported "
               "(%zu events from %zu reported, %zu before and %zu after the edit)\n",
               count, start, earlier.size(), now.size());
  std::abort();
}

bool TSongSession::RunCommand(const std::function<bool(TSongEngine&)>& edit, EditUndo undo, const std::string& name) {
  player_.StopAndWait();
  if (undo == EditUndo::Snapshot) song_.SaveUndo();
  // The command's own copy, given up once its step is made.
  TEventList before;
  if (keepHistory_) before = song_.SongEvents;
  const uint16_t division = song_.Division;
  const TTextReading text = song_.TextReading();
  const bool changed = edit(song_);
  if (keepHistory_) history_.RecordWhole(song_, std::move(before), division, NameOf(name), text);
  if (changed) Changed();
  return changed;
}

bool TSongSession::Undo() {
  player_.StopAndWait();
  if (!song_.CanUndo()) return false;
  if (TakeBack(song_.Flash.UndoEvents, song_.Flash.UndoDivision)) {
    song_.ClearUndo();
  } else {
    const uint16_t division = song_.Division;
    const TTextReading text = song_.TextReading();
    TEventList before = std::move(song_.SongEvents);
    song_.SongEvents = TEventList();
    song_.RestoreUndo();
    RecordWhole(std::move(before), division, {}, text);
  }
  Changed();
  return true;
}

bool TSongSession::RestoreSnapshot(TSnapshot& snapshot, const std::string& name) {
  if (!snapshot.Present) return false;
  snapshot.Present = false;
  player_.StopAndWait();
  if (!TakeBack(snapshot.Events, snapshot.Division)) {
    const uint16_t division = song_.Division;
    TEventList before = std::move(song_.SongEvents);
    song_.Division = snapshot.Division;
    song_.SongEvents = std::move(snapshot.Events);
    RecordWhole(std::move(before), division, name);
  }
  snapshot.Events = {};
  Changed();
  return true;
}

bool TSongSession::TakeBack(const TEventList& events, uint16_t division) {
  if (!keepHistory_) return false;
  const size_t steps = history_.StepsBackTo(song_, events, division, kTakeBackSteps);
  if (steps == 0) return false;
  for (size_t i = 0; i < steps; ++i) history_.Undo(song_);
  return true;
}

void TSongSession::RecordWhole(TEventList before, uint16_t division, const std::string& name,
                               std::optional<TTextReading> textBefore) {
  if (keepHistory_) history_.RecordWhole(song_, std::move(before), division, NameOf(name), textBefore);
}

void TSongSession::KeepHistory(bool keep, size_t budgetBytes) {
  keepHistory_ = keep;
  history_ = TEditHistory(budgetBytes);
  if (keep) history_.Reset(song_);
}

bool TSongSession::Replace(const std::function<bool(TSongEngine&)>& load) {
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
  bool moved = false;
  // The song plays on from the same song time over the changed list.
  const auto step = [&] { moved = undo ? history_.Undo(song_) : history_.Redo(song_); };
  if (player_.IsPlaying()) {
    PlayingThrough([&] {
      // The history's splice tells its range through the span.
      song_.Span.Open();
      step();
      size_t start = 0, count = 0;
      TEventList before;
      const bool touched = song_.Span.Close(song_.SongEvents, start, count, before);
      return TEditedRange{touched || !moved, start, before.size(), count};
    });
  } else {
    step();
  }
  if (!moved) return false;
  // A window's snapshot of the song as it is now has nothing left to undo.
  if (song_.CanUndo() && song_.Flash.UndoDivision == song_.Division && song_.Flash.UndoEvents == song_.SongEvents)
    song_.ClearUndo();
  Changed();
  return moved;
}

// A style's end is aligned in place with the player held off for that write
// only; the encoding and the file write then only read the events, beside
// the playing thread (which reads nothing else of the song).
bool TSongSession::Save(const std::string& path) {
  player_.Exclusive([&] { AligningEnd([&] { song_.AlignSongEnd(false); }); });
  return song_.SaveSmf(path);
}

void TSongSession::AligningEnd(const std::function<void()>& run) {
  const int last = song_.LastIndex();
  const int32_t old = last >= 0 ? song_.SongEvents[static_cast<size_t>(last)][0] : 0;
  run();
  if (!keepHistory_ || last < 0 || last != song_.LastIndex()) return;
  const int32_t now = song_.SongEvents[static_cast<size_t>(last)][0];
  // Undone first; after an undo it takes the redo steps with it.
  if (now != old) history_.RecordCells(song_, {{last, 0, old}}, {{last, 0, now}}, {}, false);
}

bool TSongSession::IsModified() {
  player_.Exclusive([&] { AligningEnd([&] { song_.AlignSongEnd(false); }); });
  return song_.IsModified();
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
