// The one way to change the song.  The session owns the engine and the player
// and keeps every change apart from the playing thread:
//  - values written in place (a controller's value, a note's key) may arrive
//    while the song plays; they are written while the player is held off the
//    song, and a sounding note whose key or channel changes is ended first so
//    that nothing hangs;
//  - a change of the list's length or of an event's size stops the player
//    first, or, when the caller keeps playing, is made while the player plays
//    on over a copy of the events, which it then leaves for the edited song
//    at the same place (held off the song only for those two hand-overs);
//  - a command over the whole song stops the player first.
// Each change takes the one-level undo snapshot when asked and then tells
// every listener once that the song changed; listeners re-read the song and
// keep no event index across the notification.
// A change of the list's length becomes a history step from the range its
// engine calls report (EditSpan.h), so its cost follows the edit, not the
// song; a command over the whole song compares the song with a copy taken
// before it ran.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EditHistory.h"
#include "SongEngine.h"
#include "Player.h"

// One cell of one event, written in place.
struct TCellWrite {
  int Index = -1;
  int Cell = 0;
  int32_t Value = 0;
};

enum class EditUndo { None, Snapshot };
enum class WhilePlaying { Stop, KeepPlaying };

class TSongSession {
 public:
  TSongSession();
  ~TSongSession();
  TSongSession(const TSongSession&) = delete;
  TSongSession& operator=(const TSongSession&) = delete;

  // Read the song here; change it only through the calls below.
  TSongEngine& Song() { return song_; }
  const TSongEngine& Song() const { return song_; }
  TPlayer& Player() { return player_; }

  // Values in place, allowed while playing.  Refused as a whole (false,
  // nothing written) when a write names an event or cell that is not there or
  // the cell that holds a record's length; cell 0 (delta) is a value too.
  bool WriteValues(const std::vector<TCellWrite>& writes, EditUndo undo = EditUndo::None,
                   const std::string& name = {});
  // A change of the list's length or of events' sizes.  `edit` returns
  // whether it changed the song; listeners hear of it only then.  What it
  // touches must go through engine calls that report their range.
  bool ChangeStructure(const std::function<bool(TSongEngine&)>& edit, EditUndo undo = EditUndo::None,
                       WhilePlaying playing = WhilePlaying::Stop, const std::string& name = {});
  // A command over the whole song (opening, validation, channel operations).
  bool RunCommand(const std::function<bool(TSongEngine&)>& edit, EditUndo undo = EditUndo::None,
                  const std::string& name = {});
  // Restores the undo snapshot (stopping the player first).  With a history,
  // the steps that made the change since the snapshot are taken back (they
  // can be redone) rather than a new step added that would redo them.
  bool Undo();
  // A window's own one-level undo, kept by the window apart from the song's
  // snapshot, so that taking it never discards another window's.
  struct TSnapshot {
    bool Present = false;
    uint16_t Division = 0;
    TEventList Events;
  };
  TSnapshot TakeSnapshot() const { return {song_.IsValid, song_.Division, song_.SongEvents}; }
  // Puts the song back as the snapshot holds it (stopping the player first),
  // taking its steps back from the history as Undo does; the snapshot is
  // used up.
  bool RestoreSnapshot(TSnapshot& snapshot, const std::string& name = {});

  // The many-step history of Edit > Undo and Redo.  Off unless kept (the
  // command-line tool runs one command and needs none); each change made
  // through the calls above becomes a step named by the caller, or by the
  // name given to NameChanges (a menu command names what its dialogs do).
  void KeepHistory(bool keep, size_t budgetBytes = TEditHistory::kDefaultBudget);
  // Starts the history over at the song as it is.
  void ClearHistory();
  // Opening or reverting a song: a whole-song command after which the history
  // starts over (when `load` reports it replaced the song).
  bool Replace(const std::function<bool(TSongEngine&)>& load);
  void NameChanges(const std::string& name) { pendingName_ = name; }
  const TEditHistory& History() const { return history_; }
  // Compares the song after each structural edit with a copy from before it
  // and the range the edit reported; an edit that changed events outside
  // that range stops the program with a message.  On in debug builds.
  void CheckSteps(bool check) { checkSteps_ = check; }
  // While the song plays, it plays on from the same song time.
  bool UndoStep();
  bool RedoStep();
  // Saving and the change check align a style's end in place (with the
  // player held off the song for that write only); the song may play on.
  bool Save(const std::string& path);
  bool IsModified();

  // Listeners of "song changed", called on the thread that made the change.
  int Subscribe(std::function<void()> listener);
  void Unsubscribe(int id);
  // Tells every listener; the calls above do it themselves.
  void Changed();

 private:
  TSongEngine song_;
  TPlayer player_{song_};  // after the song: it stops before the song goes
  TEditHistory history_;
  bool keepHistory_ = false;
#ifdef NDEBUG
  bool checkSteps_ = false;
#else
  bool checkSteps_ = true;
#endif
  std::string pendingName_;
  // The events [Start, Start + Removed) that an edit replaced by Count events.
  struct TEditedRange {
    bool Known = false;
    size_t Start = 0, Removed = 0, Count = 0;
  };
  // Runs a structural edit with its span recorded (and told in `range` when given).
  bool EditInSpan(const std::function<bool(TSongEngine&)>& edit, EditUndo undo, const std::string& name,
                  TEditedRange* range = nullptr);
  // Runs `edit` while the player plays on without waiting for it.
  void PlayingThrough(const std::function<TEditedRange()>& edit);
  void CheckSpan(const TEventList& earlier, bool touched, size_t start, size_t count, const TEventList& before) const;
  // A whole-song replacement of the list by `before`'s successor.
  void RecordWhole(TEventList before, uint16_t division, const std::string& name,
                   std::optional<TTextReading> textBefore = std::nullopt);
  // Saving aligns a style's end in place: that write is a step of its own.
  void AligningEnd(const std::function<void()>& run);
  bool HistoryStep(bool undo);
  // Undoes the last history steps when together they lead back to `events`.
  bool TakeBack(const TEventList& events, uint16_t division);
  static constexpr size_t kTakeBackSteps = 64;
  const std::string& NameOf(const std::string& name) const { return name.empty() ? pendingName_ : name; }
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 1;
};

// Names the changes made while it lives (a dialog's edits in Edit > Undo).
class TNamedChanges {
 public:
  TNamedChanges(TSongSession& session, const std::string& name) : session_(session) { session_.NameChanges(name); }
  ~TNamedChanges() { session_.NameChanges({}); }
  TNamedChanges(const TNamedChanges&) = delete;
  TNamedChanges& operator=(const TNamedChanges&) = delete;

 private:
  TSongSession& session_;
};
