/*
 * Keeps undo and redo stacks of edits to a song's events. Each step holds only what reverses it:
 * either a splice (Start, the Count of events now there, and the Events it replaced, with the old
 * division and possibly the old text reading) or a list of cells with their old and new values.
 * Apply swaps a step's data with the song's, so the same step moves between the stacks and
 * reverses again. Both stacks share one byte budget, and the oldest steps go first when it is
 * exceeded. A song that no longer fits a step leads to Reset, which empties both stacks.
 */
#include "EditHistory.h"

#include <algorithm>
#include <iterator>

namespace {
// Returned by reference for an empty stack, so it needs static storage.
const std::string kNoName;

// Compares only positions (Index and Cell), never the values.
bool SameCells(const std::vector<TEditHistory::TCell>& a, const std::vector<TEditHistory::TCell>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.Index == y.Index && x.Cell == y.Cell; });
}

// Every write of a cell step goes through this check, so a cell no longer in the song is skipped
// rather than written.
bool CellInside(const TEventList& events, const TEditHistory::TCell& c) {
  return c.Index >= 0 && static_cast<size_t>(c.Index) < events.size() && c.Cell >= 0 &&
         static_cast<size_t>(c.Cell) < events[static_cast<size_t>(c.Index)].size();
}
}  // namespace

void TEditHistory::Reset(const TSongContainer&) {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
  // A Record call made while ready_ is false only resets and records nothing.
  ready_ = true;
}

size_t TEditHistory::BytesOf(const TStep& s) {
  // An estimate: the step, its name, its cells and one TEventTab per event, plus int32 storage for
  // each event longer than TEventTab::kInline.
  size_t n = sizeof(TStep) + s.Name.size() + (s.Cells.size() + s.Other.size()) * sizeof(TCell);
  n += s.Events.size() * sizeof(TEventTab);
  for (const TEventTab& e : s.Events)
    if (e.size() > TEventTab::kInline) n += e.size() * sizeof(int32_t);
  return n;
}

bool TEditHistory::RecordSplice(const TSongContainer& song, size_t start, size_t count, TEventList before,
                                uint16_t division, const std::string& name, std::optional<TTextReading> textBefore) {
  if (!ready_) {
    Reset(song);
    return false;
  }
  const TEventList& now = song.SongEvents;
  // Written so that start + count cannot overflow.
  if (start > now.size() || count > now.size() - start) {
    // A range that is not in the song: nothing before it can be undone.
    Reset(song);
    return false;
  }
  const size_t n = before.size();
  size_t p = 0;
  while (p < n && p < count && before[p] == now[start + p]) ++p;
  size_t s = 0;
  while (s < n - p && s < count - p && before[n - 1 - s] == now[start + count - 1 - s]) ++s;
  const bool textChanged = textBefore && *textBefore != song.TextReading();
  // Nothing is recorded when the range, the division and the text reading are all unchanged.
  if (p == n && p == count && division == song.Division && !textChanged) return false;

  TStep step;
  step.Name = name;
  step.Start = start + p;
  step.Count = count - p - s;
  step.Events.assign(std::make_move_iterator(before.begin() + static_cast<std::ptrdiff_t>(p)),
                     std::make_move_iterator(before.begin() + static_cast<std::ptrdiff_t>(n - s)));
  step.Division = division;
  step.TextChanged = textChanged;
  if (textChanged) step.Text = *textBefore;
  // A new edit drops the redo stack, taking its bytes off the total first.
  for (const TStep& r : redo_) bytes_ -= r.Bytes;
  redo_.clear();
  Push(std::move(step));
  return true;
}

bool TEditHistory::RecordWhole(const TSongContainer& song, TEventList before, uint16_t division, const std::string& name,
                               std::optional<TTextReading> textBefore) {
  return RecordSplice(song, 0, song.SongEvents.size(), std::move(before), division, name, textBefore);
}

void TEditHistory::RecordCells(const TSongContainer& song, const std::vector<TCell>& old, const std::vector<TCell>& now,
                               const std::string& name, bool join) {
  if (!ready_) {
    Reset(song);
    return;
  }
  for (const TStep& r : redo_) bytes_ -= r.Bytes;
  redo_.clear();
  // Further writes to the same cells under the same name join the last step:
  // its old values stay, its new ones follow.
  if (join && !undo_.empty() && undo_.back().CellStep && undo_.back().Name == name &&
      SameCells(undo_.back().Other, now)) {
    undo_.back().Other = now;
    return;
  }
  TStep step;
  step.Name = name;
  step.CellStep = true;
  step.Cells = old;
  step.Other = now;
  Push(std::move(step));
}

void TEditHistory::Push(TStep step) {
  // The size is stored on the step so that the same amount comes off when the step leaves a stack.
  step.Bytes = BytesOf(step);
  bytes_ += step.Bytes;
  undo_.push_back(std::move(step));
  Trim();
}

void TEditHistory::Trim() {
  // The oldest undo steps go before any redo step; a single step above the budget leaves both
  // stacks empty.
  while (bytes_ > budget_ && !undo_.empty()) {
    bytes_ -= undo_.front().Bytes;
    undo_.pop_front();
  }
  while (bytes_ > budget_ && !redo_.empty()) {
    bytes_ -= redo_.front().Bytes;
    redo_.pop_front();
  }
}

TEditHistory::Kind TEditHistory::KindOf(const TStep& s, bool undoSide) {
  if (s.CellStep) return Kind::Values;
  // An undo step holds the events before the change and the count after it.
  const size_t before = undoSide ? s.Events.size() : s.Count;
  const size_t after = undoSide ? s.Count : s.Events.size();
  if (after > before && before == 0) return Kind::Insert;
  if (after < before && after == 0) return Kind::Delete;
  return Kind::Change;
}

TEditHistory::Kind TEditHistory::UndoKind() const { return undo_.empty() ? Kind::None : KindOf(undo_.back(), true); }
TEditHistory::Kind TEditHistory::RedoKind() const { return redo_.empty() ? Kind::None : KindOf(redo_.back(), false); }

const std::string& TEditHistory::UndoName() const { return undo_.empty() ? kNoName : undo_.back().Name; }
const std::string& TEditHistory::RedoName() const { return redo_.empty() ? kNoName : redo_.back().Name; }

void TEditHistory::Apply(TSongContainer& song, TStep& step) {
  if (step.CellStep) {
    // Old values go back in reverse order, so a cell written twice ends at its first value.
    for (auto c = step.Cells.rbegin(); c != step.Cells.rend(); ++c) {
      if (!CellInside(song.SongEvents, *c)) continue;
      const auto at = static_cast<size_t>(c->Index);
      // song.Span is told of each event before its cell is written.
      song.Span.Touch(song.SongEvents, at, at + 1, 1);
      song.SongEvents[static_cast<size_t>(c->Index)][static_cast<size_t>(c->Cell)] = c->Value;
    }
    // After the swap Cells holds the values just replaced, ready for the opposite move to write
    // back.
    std::swap(step.Cells, step.Other);
    return;
  }
  TEventList& events = song.SongEvents;
  // song.Span is told of the splice before the events change.
  song.Span.Touch(events, step.Start, step.Start + step.Count, step.Events.size());
  const auto at = static_cast<std::ptrdiff_t>(step.Start);
  const auto count = static_cast<std::ptrdiff_t>(step.Count);
  TEventList removed(std::make_move_iterator(events.begin() + at),
                     std::make_move_iterator(events.begin() + at + count));
  events.erase(events.begin() + at, events.begin() + at + count);
  events.insert(events.begin() + at, step.Events.begin(), step.Events.end());
  // The step now describes the reverse splice: Count is the events just put in, and Events holds
  // the ones taken out.
  step.Count = step.Events.size();
  step.Events = std::move(removed);
  // Division and text trade places in the same way, so each Apply flips the step.
  std::swap(step.Division, song.Division);
  if (step.TextChanged) {
    const TTextReading now = song.TextReading();
    song.SetTextReading(step.Text);
    step.Text = now;
  }
}

bool TEditHistory::Move(TSongContainer& song, std::deque<TStep>& from, std::deque<TStep>& to) {
  if (from.empty()) return false;
  TStep step = std::move(from.back());
  from.pop_back();
  // The bytes come off before Apply because the swap changes the step's size; they go back on
  // recomputed.
  bytes_ -= step.Bytes;
  // The splice must fit the song as it is; a song changed behind the
  // history's back cannot be undone from here.
  if (!step.CellStep && step.Start + step.Count > song.SongEvents.size()) {
    Reset(song);
    return false;
  }
  Apply(song, step);
  step.Bytes = BytesOf(step);
  bytes_ += step.Bytes;
  to.push_back(std::move(step));
  Trim();
  return true;
}

// Replays up to limit undo steps, newest first, on a copy, and returns how many steps bring it to
// events and division; 0 when none within limit do, or a splice does not fit. The song itself is
// untouched.
size_t TEditHistory::StepsBackTo(const TSongContainer& song, const TEventList& events, uint16_t division,
                                 size_t limit) const {
  if (!ready_) return 0;
  TEventList trial;
  uint16_t trialDivision = song.Division;
  bool copied = false;
  for (size_t k = 1; k <= limit && k <= undo_.size(); ++k) {
    const TStep& step = undo_[undo_.size() - k];
    if (!copied) {
      // The copy is made lazily, so with limit 0 or no steps nothing is copied.
      trial = song.SongEvents;
      copied = true;
    }
    if (step.CellStep) {
      for (auto c = step.Cells.rbegin(); c != step.Cells.rend(); ++c)
        if (CellInside(trial, *c)) trial[static_cast<size_t>(c->Index)][static_cast<size_t>(c->Cell)] = c->Value;
    } else {
      if (step.Start + step.Count > trial.size()) return 0;
      const auto at = static_cast<std::ptrdiff_t>(step.Start);
      trial.erase(trial.begin() + at, trial.begin() + at + static_cast<std::ptrdiff_t>(step.Count));
      trial.insert(trial.begin() + at, step.Events.begin(), step.Events.end());
      trialDivision = step.Division;
    }
    // Text readings are neither replayed nor compared.
    if (trialDivision == division && trial == events) return k;
  }
  return 0;
}

bool TEditHistory::Undo(TSongContainer& song) { return Move(song, undo_, redo_); }
bool TEditHistory::Redo(TSongContainer& song) { return Move(song, redo_, undo_); }
