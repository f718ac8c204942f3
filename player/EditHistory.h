// Many-step undo and redo of the song's changes.
//
// A step keeps what its change touched and nothing more: a splice (the events
// that stood where the change put others, with where and how many), or the
// cells written in place.  The history keeps no copy of the song: a
// structural edit is told which events it touched by the engine calls that
// made it (EditSpan.h); a command over the whole song compares the song with
// the copy it took before it ran, and keeps the events between the first and
// the last difference.  Values written in place (a fader, a note's key) are
// kept as the cells they changed, and a run of writes to the same cells under
// the same name is one step, so a fader dragged through a hundred values is
// undone at once.
//
// The steps together stay within a memory budget; the oldest go first, and a
// change bigger than the whole budget empties the history (it cannot be undone
// from here; a window's own one-level undo still works).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "SongContainer.h"

class TEditHistory {
 public:
  static constexpr size_t kDefaultBudget = size_t{64} << 20;

  explicit TEditHistory(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

  // Forgets every step and takes the song as it is now as the starting point.
  void Reset(const TSongContainer& song);
  // A change that replaced `before` (`count` events from `start` now) and the
  // division `division`.  The events both ends share with the song are left
  // out of the step.  `textBefore`: how the texts were read before the
  // change, when the change may have altered it (a conversion of the words);
  // undo and redo then bring that reading back with the bytes.  Returns false
  // when nothing changed.
  bool RecordSplice(const TSongContainer& song, size_t start, size_t count, TEventList before, uint16_t division,
                    const std::string& name, std::optional<TTextReading> textBefore = std::nullopt);
  // A change over the whole song: `before` is the whole list as it was.
  bool RecordWhole(const TSongContainer& song, TEventList before, uint16_t division, const std::string& name,
                   std::optional<TTextReading> textBefore = std::nullopt);
  // Cell writes already made to the song: `old` holds each cell's earlier
  // value, in the order written.
  struct TCell {
    int Index = -1;
    int Cell = 0;
    int32_t Value = 0;
  };
  // `join`: a further write to the same cells under the same name joins the
  // last step (a fader dragged); a write that starts a window's undo step
  // does not.
  void RecordCells(const TSongContainer& song, const std::vector<TCell>& old, const std::vector<TCell>& now,
                   const std::string& name, bool join = true);
  // How many of the last steps, undone together, bring the song as recorded
  // back to `events` (at most `limit`); 0 when none do.  A window's own undo
  // takes its steps back this way instead of adding one that redoes them.
  size_t StepsBackTo(const TSongContainer& song, const TEventList& events, uint16_t division, size_t limit) const;

  // What a step did, for a name when its change came without one.
  enum class Kind { None, Values, Insert, Delete, Change };
  Kind UndoKind() const;
  Kind RedoKind() const;

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  const std::string& UndoName() const;
  const std::string& RedoName() const;
  bool Undo(TSongContainer& song);
  bool Redo(TSongContainer& song);

  // Bytes the steps hold: the whole of what the history keeps.
  size_t Bytes() const { return bytes_; }
  size_t Budget() const { return budget_; }
  size_t Steps() const { return undo_.size(); }

 private:
  struct TStep {
    std::string Name;
    // A splice: `Events` go back in place of `Count` events from `Start`.
    size_t Start = 0, Count = 0;
    TEventList Events;
    uint16_t Division = 0;
    // The reading of the texts on the other side of the step, when the step
    // changed it (a reading chosen after the step stays through its undo).
    bool TextChanged = false;
    TTextReading Text;
    // Or cells: `Cells` are written back (then they hold the other values).
    bool CellStep = false;
    std::vector<TCell> Cells, Other;
    size_t Bytes = 0;
  };

  static size_t BytesOf(const TStep& s);
  // Kind of a step on the undo side (redo steps hold the inverse splice).
  static Kind KindOf(const TStep& s, bool undoSide);
  // Applies a step to the song; the step becomes its inverse.
  void Apply(TSongContainer& song, TStep& step);
  // Takes the last step of `from`, applies it and keeps its inverse on `to`.
  bool Move(TSongContainer& song, std::deque<TStep>& from, std::deque<TStep>& to);
  void Push(TStep step);
  void Trim();

  size_t budget_;
  size_t bytes_ = 0;
  bool ready_ = false;
  std::deque<TStep> undo_, redo_;
};
